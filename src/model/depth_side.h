// Which side of a boundary of the input a depth lies on: a layer's top or bottom, a
// section's bottom, the ground surface, a point of a soil, multiplier or soil-movement
// profile, the pile tip. A depth and a boundary typed as the same round number can differ
// in their last bits after the products that form them (3.2 ft x 12 against 8 x 4.8 in,
// 7.6 ft x 12 against 19 x 4.8 in, 12 ft x 0.3048 against 3.6576 m): within
// Boundary_Tolerance() of the boundary the depth lies on it, and the caller's rule says
// which side holds it (a node on a layer boundary belongs to the lower layer, a node on a
// section boundary to the upper section). Every comparison of a computed depth with a
// boundary of the input goes through fn_Side_Of_Boundary.
#pragma once

#include <cmath>

#include "model/model.h"

namespace kavro {

// The tolerance as a fraction of the increment length: some 1e9 times the rounding of the
// deepest node of the longest pile, and a millionth of the spacing that the node layout
// resolves, so that no depth meant to differ from a boundary is taken to lie on it.
inline constexpr double Boundary_Tolerance_Of_Increment = 1e-6;

// The tolerance of the current node layout; 0 (an exact comparison) before the pile is
// divided.
inline double fn_Boundary_Tolerance() {
  return Boundary_Tolerance_Of_Increment * M.nodes.Increment_Length;
}

// The tolerance of the layout the run is going to make, for a check made before the pile
// is divided (the increment length then still holds an earlier layout's).
inline double fn_Boundary_Tolerance_Before_Division() {
  const std::int32_t increments = M.options.NumberPileIncrements;
  return increments >= 1 ? Boundary_Tolerance_Of_Increment * (M.geometry.Pile_Length / increments)
                         : 0.0;
}

// The vertical depth of the pile tip below the pile head, as the node layout forms the
// tip's: the pile length, a distance along the pile, times the cosine of the batter. The
// soil profile, the printed curves and the layering correction end at this depth, not at
// the pile length, which a battered pile reaches only along its axis.
inline double fn_Vertical_Tip_Depth() {
  return M.geometry.Pile_Length * std::cos(M.geometry.Pile_Batter_Angle);
}

enum class Depth_Side { Above, On, Below };

// The side of `boundary` that `depth` lies on, within `tolerance`. A depth that is not a
// number lies below every boundary, as no ordered comparison holds for it.
inline Depth_Side fn_Side_Of_Boundary(double depth, double boundary, double tolerance) {
  if (depth < boundary - tolerance) return Depth_Side::Above;
  if (depth <= boundary + tolerance) return Depth_Side::On;
  return Depth_Side::Below;
}

// The same within the tolerance of the current node layout.
inline Depth_Side fn_Side_Of_Boundary(double depth, double boundary) {
  return fn_Side_Of_Boundary(depth, boundary, fn_Boundary_Tolerance());
}

inline bool fn_On_Boundary(double depth, double boundary) {
  return fn_Side_Of_Boundary(depth, boundary) == Depth_Side::On;
}
inline bool fn_At_Or_Below(double depth, double boundary) {
  return fn_Side_Of_Boundary(depth, boundary) != Depth_Side::Above;
}
inline bool fn_At_Or_Above(double depth, double boundary) {
  const Depth_Side side = fn_Side_Of_Boundary(depth, boundary);
  return side == Depth_Side::Above || side == Depth_Side::On;
}
inline bool fn_Below(double depth, double boundary) {
  return fn_Side_Of_Boundary(depth, boundary) == Depth_Side::Below;
}
inline bool fn_Above(double depth, double boundary) {
  return fn_Side_Of_Boundary(depth, boundary) == Depth_Side::Above;
}

}  // namespace kavro
