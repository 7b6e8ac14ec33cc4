// The p-y curves reported at the specified output depths, after load case 1 has
// converged. The output depths borrow the first node slots (their distances along the
// pile) and the layers' node ranges while the criteria run in print mode; the regular
// nodes are rebuilt afterwards.
#include "model/depth_side.h"
#include "model/model.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

void Rebuild_Pile_Nodes() {
  const std::int32_t m = M.options.NumberPileIncrements;
  M.nodes.Increment_Length = M.geometry.Pile_Length / m;
  M.nodes.i_Number_of_Nodes = m + 1;
  for (std::int32_t j = 1; j <= m + 1; ++j) M.nodes.Node_X(j) = (j - 1) * M.nodes.Increment_Length;
  M.nodes.Node_X(m + 1) = M.geometry.Pile_Length;
  Assign_Nodes_To_Layers(M.nodes.i_Number_of_Nodes);
  Assign_Nodes_To_Sections(M.nodes.i_Number_of_Nodes);
}

// Input Data Error 23 (an output depth above the ground surface): reported, not fatal.
void Report_Depth_Above_Ground(std::int32_t k) {
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(msg::PY_Depth_Above_Ground.heading);
    f->end_line();
    f->write("(A,I0)",
             {"p-y curves cannot be generated at depth number ", static_cast<long long>(k)});
    f->write("(A,F0.3,1X,A)", {"The specified depth for the generated p-y curve is ",
                               M.py_depths.PY_Depth(k), M.labels.Label_Length.view()});
    f->line("This depth is above the ground surface for this soil profile.");
    f->end_line();
    f->write("(A,F0.3,1X,A,A)",
             {"The elevation of the ground surface is ", M.geometry.Ground_Surface_Depth,
              M.labels.Label_Length.view(), " below the top of the pile."});
    f->end_line();
  }
  Plot_File.write("(ES15.7,I5,T105,A)",
                  {M.py_depths.PY_Depth(k), 0, "Line 7:  p-y curve depth, no. p-y points"});
}

}  // namespace

void Compute_PY_At_Output_Depths() {
  const std::int32_t n = M.py_depths.i_Number_of_PY_Depths;
  Plot_File.write("(I5,T105,A)",
                  {static_cast<long long>(n), "Line 6 : number of output p-y curves"});
  Message_File.end_line();
  Message_File.line("Computing p-y curves for output at user-specified depths.");
  Write_Section_Heading("p-y Curves Reported for Specified Depths");

  for (std::int32_t k = 1; k <= n; ++k) {
    if (fn_Above(M.py_depths.PY_Depth(k), M.geometry.Ground_Surface_Depth)) {
      Report_Depth_Above_Ground(k);
      Rebuild_Pile_Nodes();
      return;
    }
    // The printed depth is vertical; the pile's properties there are those at its distance
    // along the pile, as a node's.
    M.py_depths.PY_Print_Depth(k) = M.py_depths.PY_Depth(k);
    M.nodes.Node_X(k) = fn_Distance_Along_Pile(M.py_depths.PY_Depth(k));
  }

  Assign_PY_Output_Depths_To_Layers(n);
  for (std::int32_t L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L) {
    // The criteria use the equivalent depth only where the solution did.
    M.soil_layers.i_Rock_Layer_Count = M.soil_layers.b_Below_Rock_Layer(L) ? 1 : 0;
    if (M.soil_layers.i_TopNodeInLayer(L) == 0) continue;
    M.soil_layers.i_First_Node_py = M.soil_layers.i_TopNodeInLayer(L);
    M.soil_layers.i_Last_Node_py = M.soil_layers.i_BottomNodeInLayer(L);
    Call_PY_Criterion(L);
    if (Failed()) return;
    Report_File.blank_lines(3);
  }
  Rebuild_Pile_Nodes();
}

}  // namespace kavro
