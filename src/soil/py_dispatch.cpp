#include <cmath>
#include <string_view>

#include "model/model.h"
#include "report/errors.h"
#include "report/files.h"
#include "soil/py_frame.h"
#include "soil/soil.h"

namespace kavro {

namespace {

// The criteria in the order every dispatcher numbers them, each as the number of its
// soil-type code (Soil_Type_Code_Texts).
constexpr std::int32_t kCriterion_Code_Number[17] = {
    1,  2,  3,  4,  5,  6, 7, 8, 9,  // soft clay to hybrid liquefied sand, in code order
    15, 17,                          // cemented silt, user p-y
    10, 11, 13, 14, 12, 16};         // weak rock, vuggy limestone, massive rock, loess, Piedmont,
                                     // elastic subgrade

constexpr int kUser_PY = 11;

}  // namespace

int fn_PY_Criterion_Of_Layer(std::int32_t L) {
  const std::string_view code = fn_Layer_Code(L);
  for (int c = 0; c < 17; ++c) {
    if (code == Soil_Type_Code_Texts[kCriterion_Code_Number[c] - 1]) return c + 1;
  }
  return 0;
}

bool Check_Soil_Layer_Criteria() {
  // The tip's vertical depth as the node layout forms it.
  const double tip = M.geometry.Pile_Length * std::cos(M.geometry.Pile_Batter_Angle);
  for (std::int32_t L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L) {
    M.soil_layers.b_Layer_Moves_With_Soil(L) = fn_PY_Criterion_Applies_Soil_Movement(L);
    if (fn_PY_Criterion_Of_Layer(L) != 0 || !(M.soil_layers.Layer_Top(L) < tip)) continue;
    const long long type = M.soil_layers.i_SoilLayer_py_Type(L);
    for (Text_File* f : {&Message_File, &Report_File}) {
      f->blank_lines(2);
      f->line(msg::Soil_Type_Without_Criterion.heading);
      f->end_line();
      f->write("(A,I0,A,I0,A,A,A)", {"Problem:  Soil layer ", static_cast<long long>(L),
                                     " is of soil type ", type, " (", fn_Layer_Code(L), "),"});
      f->line("          for which no p-y criterion is available, so the layer would give");
      f->line("          the pile no defined soil resistance.");
      f->line("Solution: Specify for this layer a soil type that has a p-y criterion.");
      f->end_line();
    }
    Record_Error(msg::Soil_Type_Without_Criterion);
    return false;
  }
  return true;
}

bool fn_PY_Criterion_Applies_Soil_Movement(std::int32_t L) {
  switch (fn_PY_Criterion_Of_Layer(L)) {
    case 0:
    case 13:
    case 14:
    case 15:
    case 16:
      return false;
    default:
      return true;
  }
}

bool Call_PY_Criterion(std::int32_t L) {
  switch (fn_PY_Criterion_Of_Layer(L)) {
    case 1:
      Compute_PY_Soft_Clay(L);
      return true;
    case 2:
      Compute_PY_Soft_Clay_With_J(L);
      return true;
    case 3:
      Compute_PY_Stiff_Clay_With_Free_Water(L);
      return true;
    case 4:
      Compute_PY_Stiff_Clay_Without_Free_Water(L);
      return true;
    case 5:
      Compute_PY_Stiff_Clay_Without_Free_Water_With_K(L);
      return true;
    case 6:
      Compute_PY_Sand_Reese(L);
      return true;
    case 7:
      Compute_PY_API_Sand(L);
      return true;
    case 8:
      Compute_PY_Liquefied_Sand(L);
      return true;
    case 9:
      Compute_PY_Hybrid_Liquefied_Sand(L);
      return true;
    case 10:
      Compute_PY_Cemented_C_Phi_Soil(L);
      return true;
    case 11:
      Compute_PY_User_Input_Curves(L);
      return true;
    case 12:
      Compute_PY_Weak_Rock(L);
      return true;
    case 13:
      Compute_PY_Vuggy_Limestone(L);
      return true;
    case 14:
      Compute_PY_Massive_Rock(L);
      return true;
    case 15:
      Compute_PY_Loess(L);
      return true;
    case 16:
      Compute_PY_Piedmont_Residual(L);
      return true;
    case 17:
      Compute_PY_Elastic_Subgrade(L);
      return true;
    default:
      return false;
  }
}

void Update_Rock_Layer_Bookkeeping(std::int32_t L) {
  switch (fn_PY_Criterion_Of_Layer(L)) {
    case 12:  // weak rock marks itself
      M.soil_layers.i_Rock_Layer_Count += 1;
      M.soil_layers.b_Below_Rock_Layer(L) = true;
      break;
    case 13:
    case 14:
    case 16:
    case 17:  // other rock-like layers
      if (M.soil_layers.i_Rock_Layer_Count > 0) M.soil_layers.b_Below_Rock_Layer(L) = true;
      M.soil_layers.i_Rock_Layer_Count += 1;
      break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 15:
      if (M.soil_layers.i_Rock_Layer_Count > 0) M.soil_layers.b_Below_Rock_Layer(L) = true;
      break;
    default:  // user p-y curves and codes without criterion
      break;
  }
}

bool Compute_PY_Layer_Pass() {
  M.soil_layers.i_Rock_Layer_Count = 0;
  for (std::int32_t L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L) {
    // A layer that holds no node is passed over without a message.
    if (M.soil_layers.i_TopNodeInLayer(L) == 0) continue;
    M.soil_layers.i_First_Node_py = M.soil_layers.i_TopNodeInLayer(L);
    M.soil_layers.i_Last_Node_py = M.soil_layers.i_BottomNodeInLayer(L);
    const int criterion = fn_PY_Criterion_Of_Layer(L);
    Call_PY_Criterion(L);
    if (criterion == kUser_PY) continue;
    if (Failed()) return false;
    Update_Rock_Layer_Bookkeeping(L);
  }
  return true;
}

void Compute_PY_All_Layers(std::int32_t iteration) {
  if (!Compute_PY_Layer_Pass()) return;
  if (iteration == 1) {
    for (std::int32_t j = 1; j <= M.nodes.i_Number_of_Nodes; ++j) {
      if (std::isnan(M.nodes.Node_Es(j))) M.nodes.Node_Es(j) = 0.0;
    }
  }
}

}  // namespace kavro
