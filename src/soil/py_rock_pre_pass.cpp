// The starting soil moduli of a solution and the rock pre-pass.
//
// The set-up of a solution is written as a layer loop nested in the node loop: each node
// gets its initial modulus, then every vuggy-limestone (and massive-rock) layer that holds
// nodes is evaluated whole, with its bookkeeping. Every one of those evaluations sees the
// same inputs (deflections 0, the same soil movements and elastic stiffnesses), so the
// layers' nodes end with the moduli of one evaluation; only the flags, the rock-layer count
// and the warning counts carry the repetition. This pass evaluates each such layer once and
// then applies what the other node steps would have added, so that its cost is one
// evaluation per rock node instead of one per rock node and pile node.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/depth_side.h"
#include "model/model.h"
#include "soil/py_frame.h"
#include "soil/soil.h"

namespace kavro {

namespace {

// Initial secant soil modulus of a node at or below the ground surface (internal units).
constexpr double kInitial_Soil_Modulus = 50000.0;

bool Takes_Part(std::int32_t L, Rock_Pre_Pass_Codes codes) {
  if (M.soil_layers.i_TopNodeInLayer(L) == 0) return false;
  const Soil_Type t = fn_Layer_Soil_Type(L);
  if (t == Soil_Type::Vuggy_Limestone) return true;
  return t == Soil_Type::Massive_Rock &&
         codes == Rock_Pre_Pass_Codes::Vuggy_Limestone_And_Massive_Rock;
}

// Warning counts before the evaluation, to tell what it registered.
FArray<std::int32_t, 1, Max_Warning_Number> Counts_Before;

// Every warning the evaluation registered, registered `repeats` more times: the counts
// stop at the cap, and the count of the number registered last is the registry's latest
// count, as after the same registrations one by one.
void Repeat_Registered_Warnings(std::int64_t repeats) {
  const std::int32_t last = M.warnings.i_Last_Warning_Number;
  if (last == 0) return;
  for (long n = 1; n <= Max_Warning_Number; ++n) {
    const std::int64_t k =
        static_cast<std::int64_t>(M.warnings.Warning_Count(n)) - Counts_Before(n);
    if (k <= 0) continue;
    const std::int64_t c = M.warnings.Warning_Count(n) + repeats * k;
    M.warnings.Warning_Count(n) =
        static_cast<std::int32_t>(std::min<std::int64_t>(c, Max_Warning_Count));
  }
  M.warnings.i_Warnings_Counted = M.warnings.Warning_Count(last);
}

}  // namespace

bool Set_Initial_Soil_Moduli(Rock_Pre_Pass_Codes codes) {
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  for (std::int32_t j = 1; j <= n; ++j) {
    M.nodes.Node_Es(j) = fn_At_Or_Below(M.nodes.Node_Z(j), M.geometry.Ground_Surface_Depth)
                             ? kInitial_Soil_Modulus
                             : 0.0;
  }
  if (n < 1) return true;

  std::int64_t layers = 0;
  for (std::int32_t L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L)
    layers += Takes_Part(L, codes);
  if (layers == 0) return true;

  std::copy(M.warnings.Warning_Count.data(),
            M.warnings.Warning_Count.data() + M.warnings.Warning_Count.size(),
            Counts_Before.data());
  M.warnings.i_Last_Warning_Number = 0;

  // The first node step. The count of rock-like layers is not reset: it runs on from the
  // last pass.
  for (std::int32_t L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L) {
    if (!Takes_Part(L, codes)) continue;
    M.soil_layers.i_First_Node_py = M.soil_layers.i_TopNodeInLayer(L);
    M.soil_layers.i_Last_Node_py = M.soil_layers.i_BottomNodeInLayer(L);
    Call_PY_Criterion(L);
    if (M.soil_layers.i_Rock_Layer_Count > 0) M.soil_layers.b_Below_Rock_Layer(L) = true;
    if (Failed()) return false;
    M.soil_layers.i_Rock_Layer_Count += 1;
  }

  // The other n - 1 node steps: the count is positive from the first layer on, so every
  // such layer is flagged.
  const std::int64_t repeats = n - 1;
  if (repeats == 0) return true;
  for (std::int32_t L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L) {
    if (Takes_Part(L, codes)) M.soil_layers.b_Below_Rock_Layer(L) = true;
  }
  M.soil_layers.i_Rock_Layer_Count += static_cast<std::int32_t>(repeats * layers);
  Repeat_Registered_Warnings(repeats);
  return true;
}

}  // namespace kavro
