#include "model/model.h"

namespace kavro {

// Constant-initialised: no code runs for the model when the library is loaded.
constinit Model M;

namespace {

// Calls f(model quantity, its unconverted copy) for every quantity that the US customary
// conversion scales in place. The depths of printed p-y curves are not among them: every
// run starts without them.
template <typename F>
void For_Each_Converted_Quantity(F f) {
  f(M.geometry.Pile_Length, M.unconverted.Unconverted_Pile_Length);
  f(M.geometry.Ground_Surface_Depth, M.unconverted.Unconverted_Ground_Surface_Depth);
  f(M.soil_layers.Layer_Top, M.unconverted.Unconverted_Layer_Top);
  f(M.soil_layers.Layer_Bottom, M.unconverted.Unconverted_Layer_Bottom);
  f(M.soil_profile.Profile_Depth, M.unconverted.Unconverted_Profile_Depth);
  f(M.soil_profile.Unit_Weight_Depth, M.unconverted.Unconverted_Unit_Weight_Depth);
  f(M.soil_profile.Soil_Strength, M.unconverted.Unconverted_Soil_Strength);
  f(M.soil_profile.Residual_Strength, M.unconverted.Unconverted_Residual_Strength);
  f(M.soil_profile.Unit_Weight, M.unconverted.Unconverted_Unit_Weight);
  f(M.soil_movements.Movement_Depth, M.unconverted.Unconverted_Movement_Depth);
  f(M.property_profile.Prop_Depth, M.unconverted.Unconverted_Prop_Depth);
  f(M.group_action.Modifier_Depth, M.unconverted.Unconverted_Modifier_Depth);
  f(M.user_py.UserPY_Depth, M.unconverted.Unconverted_UserPY_Depth);
  f(M.lrfd_loads.LRFD_Dist_Depth, M.unconverted.Unconverted_LRFD_Dist_Depth);
  for (long k = 1; k <= Max_Sections; ++k) {
    Pile_Section& s = M.sections.Pile_Section(k);
    f(s.Section_Length, M.unconverted.Unconverted_Section_Length(k));
    f(s.Section_Top, M.unconverted.Unconverted_Section_Top(k));
    f(s.Section_Bottom, M.unconverted.Unconverted_Section_Bottom(k));
  }
}

}  // namespace

void Save_Unconverted_Input() {
  For_Each_Converted_Quantity([](const auto& value, auto& copy) { copy = value; });
  M.unconverted.b_Unconverted_Held = true;
}

void Save_Input_Load_Cases() {
  M.held.Held_Load_Cases = M.load_cases;
  M.held.b_Load_Cases_Held = true;
}

void Save_Input_Subgrade_Moduli() {
  M.held.Held_Layer_k_Top = M.soil_layers.Layer_k_Top;
  M.held.Held_Layer_k_Bottom = M.soil_layers.Layer_k_Bottom;
  M.held.b_Subgrade_k_Held = true;
}

void Save_Input_Profile_Depths() {
  M.held.Held_Profile_Depth = M.soil_profile.Profile_Depth;
  M.held.Held_Unit_Weight_Depth = M.soil_profile.Unit_Weight_Depth;
  M.held.Held_UserPY_Depth = M.user_py.UserPY_Depth;
  M.held.b_Layer_Top_Points_Held = true;
}

void Reset_Run_Model() {
  // Before the unconverted input: a US customary conversion has held the same depths
  // there, in the input's units, and they are the ones to keep.
  if (M.held.b_Layer_Top_Points_Held) {
    M.soil_profile.Profile_Depth = M.held.Held_Profile_Depth;
    M.soil_profile.Unit_Weight_Depth = M.held.Held_Unit_Weight_Depth;
    M.user_py.UserPY_Depth = M.held.Held_UserPY_Depth;
    M.held.b_Layer_Top_Points_Held = false;
  }
  // A record that this run's input omits keeps what the previous input said, in that
  // input's units: never its converted values, which this run would convert again.
  if (M.unconverted.b_Unconverted_Held) {
    For_Each_Converted_Quantity([](auto& value, const auto& copy) { value = copy; });
    M.unconverted.b_Unconverted_Held = false;
  }
  if (M.held.b_Load_Cases_Held) {
    M.load_cases = M.held.Held_Load_Cases;
    M.held.b_Load_Cases_Held = false;
  }
  if (M.held.b_Convergence_Tolerance_Held) {
    M.options.ConvergenceTolerance = M.held.Held_Convergence_Tolerance;
    M.held.b_Convergence_Tolerance_Held = false;
  }
  if (M.held.b_Buckling_Max_Load_Held) {
    M.analysis_control.Buckling_Max_Load = M.held.Held_Buckling_Max_Load;
    M.held.b_Buckling_Max_Load_Held = false;
  }
  if (M.held.b_Subgrade_k_Held) {
    M.soil_layers.Layer_k_Top = M.held.Held_Layer_k_Top;
    M.soil_layers.Layer_k_Bottom = M.held.Held_Layer_k_Bottom;
    M.held.b_Subgrade_k_Held = false;
  }

  for (long k = 1; k <= Soil_Type_Codes; ++k)
    M.soil_types.Soil_Type_Code(k) = Soil_Type_Code_Texts[k - 1];

  // What every run starts without, in this order. Everything else (the other options, the
  // title, the load, soil and section records, the moment-curvature tables, the thrust
  // lists) keeps what the previous run in the process left: an input that omits an option
  // or a section runs with the previous value.
  M.property_profile.i_Number_of_Property_Points = 0;
  M.at_depth.i_Node_Properties = 0;  // kept for the nodes of a layout of this run's pile only

  // The warning registry is cleared here and only here: not again when a load case
  // starts, so warnings raised before or between load cases reach the summary, the
  // closing line of the runtime message file and the run status alike.
  M.warnings.Warning_Count.clear();
  M.warnings.i_Warnings_Counted = 0;
  M.warnings.b_Warning_Text_Printed.clear();

  M.run.i_Error_Status = 0;

  M.options.PrintSummaryOnly = false;
  M.options.Printing_Increment = 1;  // the full report prints every node unless the input says
  M.options.PrintNarrowReport = false;
  // The count goes with the switch: a static run has one cycle, whatever the run before it
  // counted (a cyclic input reads its own count).
  M.options.Loading_CYCLIC = false;
  M.options.Number_of_Cycles = 1.0;

  M.run.b_Stiffness_Run = false;
  M.run.b_Head_Loads_Only = false;
  M.run.i_Options_Passed_Over = 0;
  M.comma_values.i_Count = 0;

  M.py_point.PY_J_Soft_Clay = 0.5;

  M.nodes.Node_Y.clear();  // all slots, the node below the tip included
  // Read before the first solution of a case (the head row of the first bending-stiffness
  // update): a run must not start from the shape or moments of the run before it.
  M.iteration.Y_Above_Head.clear();
  M.nodes.Node_Moment.clear();
  M.soil_layers.i_Rock_Layer_Count = 0;

  M.case_results.Section_Max_Moment.clear();
  M.case_results.Section_Max_Shear.clear();
  M.case_results.i_Section_Max_Moment_Node.clear();  // with their maxima: a section without moment
  M.case_results.i_Section_Max_Shear_Node.clear();   // has no node of an earlier run
  M.case_results.Case_Node_Y.clear();
  M.case_results.Case_Node_Moment.clear();
  M.case_results.Case_Node_Shear.clear();
  M.case_results.Case_Node_p.clear();
  M.case_results.Case_Node_EI.clear();

  // The layering correction gives every layer of the run its own value before the first
  // load case; -10000 marks a layer it has not reached.
  M.soil_layers.Layer_Equivalent_Depth(1) = 0.0;
  for (long L = 2; L <= Max_Layers; ++L) M.soil_layers.Layer_Equivalent_Depth(L) = -10000.0;

  // The below-rock flag of every layer, the first included: a flag left by an earlier run
  // must not change this run's notes.
  M.soil_layers.b_Below_Rock_Layer.clear();
  M.soil_layers.b_Layer_Moves_With_Soil.clear();

  // File names never carry over: a NAMES.DAT of fewer than four lines gives a blank name
  // (and its error), never the previous run's files; likewise a report name list shorter
  // than the last one leaves no stale name behind.
  M.files.Input_File_Name.clear();
  M.files.Report_File_Name.clear();
  M.files.Plot_File_Name.clear();
  M.files.Message_File_Name.clear();
  for (long k = 1; k <= Max_MEI_Reports; ++k) M.files.MEI_Report_Names(k).clear();
  M.files.i_Number_of_MEI_Reports = 0;
  M.files.i_MEI_Names_Reason = 0;
  M.files.b_MEI_Report_Opened.clear();

  // The p-y output depths: a run that asks for p-y curves without giving depths must not
  // reuse an earlier run's depths (already converted to internal units).
  M.py_depths.i_Number_of_PY_Depths = 0;
  M.py_depths.PY_Depth.clear();
  M.py_depths.PY_Y_Count.clear();
  M.py_depths.PY_Y_Values.clear();
  M.py_depths.PY_Print_Depth.clear();
}

}  // namespace kavro
