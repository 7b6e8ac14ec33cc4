#include "model/model.h"

namespace kavro {

// Constant-initialised: no code runs for the model when the library is loaded.
constinit Model M;

void Reset_Run_Model() {
  for (long k = 1; k <= Soil_Type_Codes; ++k) M.Soil_Type_Code(k) = Soil_Type_Code_Texts[k - 1];

  // What every run starts without, in this order. Everything else (the other options, the
  // title, the load, soil and section records, the moment-curvature tables, the thrust
  // lists) keeps what the previous run in the process left: an input that omits an option
  // or a section runs with the previous value.
  M.i_Number_of_Property_Points = 0;

  // The warning registry is cleared here and only here: not again when a load case
  // starts, so warnings raised before or between load cases reach the summary, the
  // closing line of the runtime message file and the run status alike.
  M.Warning_Count.clear();
  M.i_Warnings_Counted = 0;
  M.b_Warning_Text_Printed.clear();

  M.i_Error_Status = 0;

  M.PrintSummaryOnly = false;
  M.b_Print_Full_Report = true;
  M.PrintNarrowReport = false;
  M.Loading_CYCLIC = false;

  M.b_Stiffness_Run = false;

  M.PY_J_Soft_Clay = 0.5;

  M.Node_Y.clear();  // all slots, the node below the tip included

  M.Section_Max_Moment.clear();
  M.Section_Max_Shear.clear();
  M.Case_Node_Y.clear();
  M.Case_Node_Moment.clear();
  M.Case_Node_Shear.clear();
  M.Case_Node_p.clear();
  M.Case_Node_EI.clear();

  // The layering correction gives every layer of the run its own value before the first
  // load case; -10000 marks a layer it has not reached.
  M.Layer_Equivalent_Depth(1) = 0.0;
  for (long L = 2; L <= Max_Layers; ++L) M.Layer_Equivalent_Depth(L) = -10000.0;

  // The below-rock flag of every layer, the first included: a flag left by an earlier run
  // must not change this run's notes.
  M.b_Below_Rock_Layer.clear();

  // File names never carry over: a NAMES.DAT of fewer than four lines gives a blank name
  // (and its error), never the previous run's files; likewise a report name list shorter
  // than the last one leaves no stale name behind.
  M.Input_File_Name.clear();
  M.Report_File_Name.clear();
  M.Plot_File_Name.clear();
  M.Message_File_Name.clear();
  for (long k = 1; k <= Max_MEI_Reports; ++k) M.MEI_Report_Names(k).clear();
  M.i_Number_of_MEI_Reports = 0;

  // The p-y output depths: a run that asks for p-y curves without giving depths must not
  // reuse an earlier run's depths (already converted to internal units).
  M.i_Number_of_PY_Depths = 0;
  M.PY_Depth.clear();
  M.PY_Y_Count.clear();
  M.PY_Y_Values.clear();
  M.PY_Print_Depth.clear();
}

}  // namespace kavro
