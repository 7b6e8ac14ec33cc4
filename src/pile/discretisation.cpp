// Node maps of the pile: which pile section and which soil layer every node belongs to,
// and the lateral soil movement at every node.
#include <cmath>
#include <cstdint>

#include "model/depth_side.h"
#include "model/model.h"
#include "pile/pile_numerics.h"

namespace kavro {

namespace {

// Steps shared by the node and the output-depth assignment; `depth` gives the vertical
// depth of point j that is compared with the layer boundaries, `tip` that of the pile tip.
// A point on a boundary, within the tolerance of fn_Side_Of_Boundary, belongs to the lower
// layer; only a point at the tip (the deepest) stays in the layer whose bottom it lies on,
// and so does a point on the bottom of the last layer. With `pass_over_empty` a
// layer whose first point lies on its bottom and belongs to the layer below holds no
// point; otherwise it takes that point as its first and ends one point above it, an
// empty range. Either way no point takes that layer's soil, and nothing is written: a
// layer thinner than the point spacing is no fault of the run.
template <typename Depth>
void Assign_Points_To_Layers(std::int32_t n, Depth depth, double tip, bool pass_over_empty) {
  constexpr long kSlots = decltype(M.soil_layers.i_TopNodeInLayer)::hi();
  for (long L = 1; L <= kSlots; ++L) {
    M.soil_layers.i_TopNodeInLayer(L) = 0;
    M.soil_layers.i_BottomNodeInLayer(L) = 0;
  }
  if (n < 1) return;

  const std::int32_t layers = M.soil_layers.i_Number_of_Layers;
  auto stays_on_bottom = [&](std::int32_t k, std::int32_t L) {
    return L == layers || fn_On_Boundary(depth(k), tip);
  };
  std::int32_t last_assigned = 0;
  for (std::int32_t L = 1; L <= layers; ++L) {
    std::int32_t j = n;
    for (std::int32_t k = 1; k <= n; ++k) {
      if (fn_At_Or_Below(depth(k), M.soil_layers.Layer_Top(L))) {
        j = k;
        break;
      }
    }
    const Depth_Side first = fn_Side_Of_Boundary(depth(j), M.soil_layers.Layer_Bottom(L));
    // The layer lies between two points.
    if (first == Depth_Side::Below) continue;
    if (pass_over_empty && first == Depth_Side::On && !stays_on_bottom(j, L)) continue;
    M.soil_layers.i_TopNodeInLayer(L) = j;
    last_assigned = L;
    // The layer holds the deepest point.
    const Depth_Side deepest = fn_Side_Of_Boundary(depth(n), M.soil_layers.Layer_Bottom(L));
    if (deepest == Depth_Side::Above || (deepest == Depth_Side::On && stays_on_bottom(n, L))) break;
  }
  if (last_assigned == 0) return;

  M.soil_layers.i_BottomNodeInLayer(last_assigned) = n;
  for (std::int32_t L = 1; L < last_assigned; ++L) {
    if (M.soil_layers.i_TopNodeInLayer(L) == 0) continue;
    for (std::int32_t next = L + 1; next <= last_assigned; ++next) {
      if (M.soil_layers.i_TopNodeInLayer(next) != 0) {
        M.soil_layers.i_BottomNodeInLayer(L) = M.soil_layers.i_TopNodeInLayer(next) - 1;
        break;
      }
    }
  }
}

}  // namespace

void Assign_Nodes_To_Sections(std::int32_t n) {
  const std::int32_t ns = M.sections.i_Number_of_Sections;
  constexpr long kSections = decltype(M.nodes.i_First_Node_Of_Section)::hi();
  // A section that holds no node must not keep the range of an earlier layout.
  for (long s = 1; s <= kSections; ++s) {
    M.nodes.i_First_Node_Of_Section(s) = 0;
    M.nodes.i_Last_Node_Of_Section(s) = 0;
  }

  if (ns <= 1) {
    M.nodes.i_Node_Section.fill(1);
    M.nodes.i_First_Node_Of_Section(1) = 1;
    M.nodes.i_Last_Node_Of_Section(1) = n;
    return;
  }

  M.nodes.i_Node_Section(1) = 1;
  for (std::int32_t j = 2; j <= n; ++j) {
    // The section whose properties the node takes: a node on a boundary belongs to the
    // upper section, whatever rounding the boundary or the node's distance carries.
    const std::int32_t section = fn_Section_At_Depth(M.nodes.Node_X(j));
    M.nodes.i_Node_Section(j) = section >= 1 && section <= ns ? section : ns;
  }

  M.nodes.i_First_Node_Of_Section(1) = 1;
  M.nodes.i_Last_Node_Of_Section(ns) = n;
  for (std::int32_t s = 2; s <= ns; ++s) {
    for (std::int32_t j = 1; j <= n; ++j) {
      if (M.nodes.i_Node_Section(j) == s) {
        M.nodes.i_First_Node_Of_Section(s) = j;
        break;
      }
    }
  }
  // Node 1 ends section 1 when that section holds no other node (a top section shorter
  // than one increment): its plastic moment is written over its nodes' range.
  for (std::int32_t s = 1; s <= ns - 1; ++s) {
    for (std::int32_t j = 1; j <= n - 1; ++j) {
      if (M.nodes.i_Node_Section(j) == s && M.nodes.i_Node_Section(j + 1) != s) {
        M.nodes.i_Last_Node_Of_Section(s) = j;
        break;
      }
    }
  }
}

void Assign_Nodes_To_Layers(std::int32_t n) {
  // The last node is the tip.
  Assign_Points_To_Layers(
      n, [](std::int32_t j) { return M.nodes.Node_Z(j); }, n >= 1 ? M.nodes.Node_Z(n) : 0.0, false);
}

void Assign_PY_Output_Depths_To_Layers(std::int32_t n) {
  // A printed curve on a layer boundary is the lower layer's, as a node there; a layer
  // whose only printed depth lies on its bottom prints none.
  Assign_Points_To_Layers(
      n, [](std::int32_t j) { return M.py_depths.PY_Print_Depth(j); }, fn_Vertical_Tip_Depth(),
      true);
}

std::int32_t fn_PY_Layer_Of_Node(std::int32_t i) {
  for (std::int32_t L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L) {
    if (M.soil_layers.i_TopNodeInLayer(L) == 0) continue;
    if (M.soil_layers.i_TopNodeInLayer(L) <= i && i <= M.soil_layers.i_BottomNodeInLayer(L))
      return L;
  }
  return 0;
}

void Compute_Soil_Movements_At_Nodes(std::int32_t n, std::int32_t p) {
  constexpr double kSameDepth = 1e-5;  // two profile points closer than this share a depth
  const std::int32_t m = M.soil_movements.i_Movement_Points(p);
  if (m < 2) {  // no profile to interpolate in
    for (std::int32_t i = 1; i <= n; ++i) M.nodes.Node_Soil_Movement(i) = 0.0;
    return;
  }
  auto D = [p](std::int32_t k) { return M.soil_movements.Movement_Depth(k, p); };
  auto S = [p](std::int32_t k) { return M.soil_movements.Soil_Movement(k, p); };

  std::int32_t k = 2;
  for (std::int32_t i = 1; i <= n; ++i) {
    const double x = M.nodes.Node_X(i);
    // A node on the first or the last depth of the profile, within rounding, takes the
    // movement there.
    if (fn_Above(x, D(1)) || fn_Below(x, D(m))) {
      M.nodes.Node_Soil_Movement(i) = 0.0;
      continue;
    }
    while (k < m && fn_Above(D(k), x)) ++k;
    const double d1 = D(k - 1), d2 = D(k);
    double movement;
    if (std::fabs(d2 - d1) >= kSameDepth) {
      movement = S(k - 1) + (x - d1) * (S(k) - S(k - 1)) / (d2 - d1);
    } else {
      movement = 0.5 * (S(k - 1) + S(k));
    }
    // A node at a depth the profile gives twice (a step) takes the mean of the two
    // movements there, whichever side of the step the segment search stopped on.
    if (k < m && std::fabs(D(k + 1) - d2) < kSameDepth && fn_On_Boundary(x, d2)) {
      movement = 0.5 * (S(k) + S(k + 1));
    } else if (k >= 3 && std::fabs(d1 - D(k - 2)) < kSameDepth && fn_On_Boundary(x, d1)) {
      movement = 0.5 * (S(k - 2) + S(k - 1));
    }
    M.nodes.Node_Soil_Movement(i) = movement;
  }
}

}  // namespace kavro
