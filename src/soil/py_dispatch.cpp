/*
 * Maps each layer's soil type to the routine of its p-y criterion through one constant table,
 * which is checked while compiling to hold exactly one row for each type that has a criterion.
 * Check_Soil_Layer_Criteria runs over the layers first: it records which layers move with the soil
 * and rejects the first layer above the pile tip whose type has no criterion.
 * Compute_PY_Layer_Pass then walks the layers from the top. For each one it sets the node range
 * that the criterion's point loop reads, calls the routine, and keeps the count of rock-like
 * layers that later layers and the equivalent depth read. Compute_PY_All_Layers wraps the pass
 * and, on the first iteration, clears moduli that are not a number.
 */
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "model/depth_side.h"
#include "model/model.h"
#include "report/errors.h"
#include "report/files.h"
#include "soil/py_frame.h"
#include "soil/soil.h"

namespace kavro {

namespace {

// Each criterion with its routine; a layer's soil type names its row.
struct Criterion_Row {
  Soil_Type type;
  PY_Criterion_Routine compute;
};
// The table is searched one row after another by type and the first match is returned, so the
// order of rows does not matter. The compile-time check below keeps each type to a single row.
constexpr Criterion_Row kCriteria[] = {
    {Soil_Type::Soft_Clay, Compute_PY_Soft_Clay},
    {Soil_Type::Soft_Clay_With_J, Compute_PY_Soft_Clay_With_J},
    {Soil_Type::Stiff_Clay_With_Free_Water, Compute_PY_Stiff_Clay_With_Free_Water},
    {Soil_Type::Stiff_Clay_Without_Free_Water, Compute_PY_Stiff_Clay_Without_Free_Water},
    {Soil_Type::Stiff_Clay_Without_Free_Water_With_K,
     Compute_PY_Stiff_Clay_Without_Free_Water_With_K},
    {Soil_Type::Sand_Reese, Compute_PY_Sand_Reese},
    {Soil_Type::API_Sand, Compute_PY_API_Sand},
    {Soil_Type::Liquefied_Sand, Compute_PY_Liquefied_Sand},
    {Soil_Type::Hybrid_Liquefied_Sand, Compute_PY_Hybrid_Liquefied_Sand},
    {Soil_Type::Cemented_Silt, Compute_PY_Cemented_C_Phi_Soil},
    {Soil_Type::User_PY_Curves, Compute_PY_User_Input_Curves},
    {Soil_Type::Weak_Rock, Compute_PY_Weak_Rock},
    {Soil_Type::Vuggy_Limestone, Compute_PY_Vuggy_Limestone},
    {Soil_Type::Massive_Rock, Compute_PY_Massive_Rock},
    {Soil_Type::Loess, Compute_PY_Loess},
    {Soil_Type::Piedmont_Residual, Compute_PY_Piedmont_Residual},
    {Soil_Type::Elastic_Subgrade, Compute_PY_Elastic_Subgrade}};
// Every soil type that has a criterion has one row, and no other type has one.
constexpr bool One_Row_Per_Criterion() {
  // Walks every enumerator numbered from 0 to the last soil type. A type that has a criterion but
  // no row, or a row listed twice, makes the check false and stops the build.
  for (std::int32_t k = 0; k <= Soil_Type_Number(Last_Soil_Type); ++k) {
    const Soil_Type t = static_cast<Soil_Type>(k);
    std::size_t rows = 0;
    for (const Criterion_Row& row : kCriteria)
      if (row.type == t) ++rows;
    if (rows != (Has_Criterion(t) ? 1u : 0u)) return false;
  }
  return true;
}
// Adding a criterion needs both a row here and Has_Criterion true for its type, or the build
// fails.
static_assert(One_Row_Per_Criterion(), "one row per criterion");

// The row of layer L's soil type, or none.
const Criterion_Row* Criterion_Row_Of_Layer(std::int32_t L) {
  // Returns null when the type has no row; fn_PY_Criterion_Of_Layer turns that into
  // Soil_Type::None.
  const Soil_Type type = fn_Layer_Soil_Type(L);
  for (const Criterion_Row& row : kCriteria) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

}  // namespace

Soil_Type fn_PY_Criterion_Of_Layer(std::int32_t L) {
  const Criterion_Row* row = Criterion_Row_Of_Layer(L);
  return row ? row->type : Soil_Type::None;
}

PY_Criterion_Routine fn_PY_Criterion_Routine(Soil_Type type) {
  for (const Criterion_Row& row : kCriteria) {
    if (row.type == type) return row.compute;
  }
  return nullptr;
}

bool Check_Soil_Layer_Criteria() {
  // A layer whose top lies on the tip's vertical depth, within rounding, is passed over as
  // one below it.
  const double tip = fn_Vertical_Tip_Depth();
  // The soil-movement flag is set before the layer is tested. When the loop returns early at an
  // offending layer, the layers after it keep whatever flag they had before.
  for (std::int32_t L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L) {
    M.soil_layers.b_Layer_Moves_With_Soil(L) = fn_PY_Criterion_Applies_Soil_Movement(L);
    // A layer is skipped when it has a criterion or when its top is not above the tip. A top that
    // lies on the tip within the tolerance counts as On, not Above, so a layer starting exactly at
    // the tip is not reported.
    if (fn_PY_Criterion_Of_Layer(L) != Soil_Type::None ||
        fn_Side_Of_Boundary(M.soil_layers.Layer_Top(L), tip,
                            fn_Boundary_Tolerance_Before_Division()) != Depth_Side::Above)
      continue;
    // Widened to long long for the I0 edit descriptor of the message.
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
    // Only the first such layer is reported; the check then stops with false.
    Record_Error(msg::Soil_Type_Without_Criterion);
    return false;
  }
  return true;
}

bool fn_PY_Criterion_Applies_Soil_Movement(std::int32_t L) {
  switch (fn_PY_Criterion_Of_Layer(L)) {
    case Soil_Type::None:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Loess:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Frozen_Soil:  // no criterion: named None above
      return false;
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Weak_Rock:
    case Soil_Type::Cemented_Silt:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
      return true;
  }
  // Reached only for a value outside the listed enumerators.
  return true;
}

bool Call_PY_Criterion(std::int32_t L) {
  const Criterion_Row* row = Criterion_Row_Of_Layer(L);
  if (!row) return false;
  row->compute(L);
  return true;
}

void Update_Rock_Layer_Bookkeeping(std::int32_t L) {
  switch (fn_PY_Criterion_Of_Layer(L)) {
    // Example: when weak rock is layer 1, the count goes from 0 to 1 and the layer is flagged.
    // When massive rock is layer 1, the layer stays unflagged because the count was 0 at the test,
    // and only then does the count become 1.
    case Soil_Type::Weak_Rock:  // weak rock marks itself
      M.soil_layers.i_Rock_Layer_Count += 1;
      M.soil_layers.b_Below_Rock_Layer(L) = true;
      break;
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Elastic_Subgrade:  // other rock-like layers
      if (M.soil_layers.i_Rock_Layer_Count > 0) M.soil_layers.b_Below_Rock_Layer(L) = true;
      M.soil_layers.i_Rock_Layer_Count += 1;
      break;
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Cemented_Silt:
    case Soil_Type::Loess:
      // A soil below any rock-like layer of this pass is flagged, but it does not raise the count.
      if (M.soil_layers.i_Rock_Layer_Count > 0) M.soil_layers.b_Below_Rock_Layer(L) = true;
      break;
    case Soil_Type::User_PY_Curves:  // user p-y curves and codes without criterion
    case Soil_Type::Frozen_Soil:
    case Soil_Type::None:
      break;
  }
}

bool Compute_PY_Layer_Pass() {
  // The count is reset so that it covers only the layers of this pass; fn_PY_Equivalent_Depth
  // returns zg once it is nonzero.
  M.soil_layers.i_Rock_Layer_Count = 0;
  for (std::int32_t L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L) {
    // A layer that holds no node is passed over without a message.
    if (M.soil_layers.i_TopNodeInLayer(L) == 0) continue;
    // The criterion's PY_Point_Loop reads this range, so it must be set before the call.
    M.soil_layers.i_First_Node_py = M.soil_layers.i_TopNodeInLayer(L);
    M.soil_layers.i_Last_Node_py = M.soil_layers.i_BottomNodeInLayer(L);
    const Soil_Type criterion = fn_PY_Criterion_Of_Layer(L);
    Call_PY_Criterion(L);
    // For user p-y curves the status test and the rock bookkeeping are both skipped.
    if (criterion == Soil_Type::User_PY_Curves) continue;
    // The pass stops at the first layer whose criterion set the error status; the layers below it
    // are not computed.
    if (Failed()) return false;
    Update_Rock_Layer_Bookkeeping(L);
  }
  return true;
}

void Compute_PY_All_Layers(std::int32_t iteration) {
  if (!Compute_PY_Layer_Pass()) return;
  // Only on the first iteration is a modulus that is not a number replaced by 0. A failed pass
  // returns before this point, so the moduli are then left as they are.
  if (iteration == 1) {
    for (std::int32_t j = 1; j <= M.nodes.i_Number_of_Nodes; ++j) {
      if (std::isnan(M.nodes.Node_Es(j))) M.nodes.Node_Es(j) = 0.0;
    }
  }
}

}  // namespace kavro
