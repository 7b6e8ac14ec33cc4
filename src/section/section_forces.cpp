// The axial force of the section at a trial neutral-axis depth, part by part in the order
// of its geometry code, and the component moments of the same slice forces about the
// middle of the section depth.
#include <cstdint>

#include "model/model.h"
#include "section/section_slices.h"

namespace kavro {

namespace {

// Every slice row is summed over all of its entries, 1 to Max_Slices, unless a part passes its own
// range.
constexpr long kN = Max_Slices;

using Slice_Row = FArray<double, 1, Max_Slices>;

// Distance from the middle of the section depth to the slice centroid, positive for slices above
// the middle: with rd_Depth 20 and a centroid depth of 4 the arm is 10 - 4 = 6.
double Lever_Arm(long i) {
  return M.section_model.rd_Depth / 2.0 - M.section_model.SliceCentroidDepth(i);
}

// Sum of area x stress over all slices.
double Force_Of(const Slice_Row& area, const Slice_Row& stress) {
  // The per-slice products are not kept, so the moment of these parts is recomputed from stress
  // and area by Moment_Of.
  double sum = 0.0;
  for (long i = 1; i <= kN; ++i) sum = sum + area(i) * stress(i);
  return sum;
}

// Slice forces area x stress over slices first..last, and their sum.
double Slice_Forces(const Slice_Row& area, const Slice_Row& stress, Slice_Row& force, long first,
                    long last) {
  // Each slice force is stored in the force row so that Moment_Of_Forces can reuse it; entries
  // outside first..last are left as an earlier call wrote them.
  double sum = 0.0;
  for (long i = first; i <= last; ++i) {
    force(i) = area(i) * stress(i);
    sum = sum + force(i);
  }
  return sum;
}

// Moments about the middle of the depth: of stress x area, or of slice forces.
double Moment_Of(const Slice_Row& stress, const Slice_Row& area) {
  // Multiplies the same stress and area rows that Force_Of summed, so the moment matches the force
  // of the last stress computation.
  double sum = 0.0;
  for (long i = 1; i <= kN; ++i) sum = sum + stress(i) * area(i) * Lever_Arm(i);
  return sum;
}
double Moment_Of_Forces(const Slice_Row& force, long first, long last) {
  // Reads forces stored by Slice_Forces, so it is only current after the matching force routine
  // has run for the same trial depth.
  double sum = 0.0;
  for (long i = first; i <= last; ++i) sum = sum + force(i) * Lever_Arm(i);
  return sum;
}

void Sum_Concrete_Force() {
  M.section_model.Concrete_Force =
      Force_Of(M.section_model.Concrete_Slice_Area, M.section_model.Concrete_Slice_Stress);
}
void Sum_Inner_Concrete_Force() {
  M.section_model.Inner_Concrete_Force = Force_Of(M.section_model.Inner_Concrete_Slice_Area,
                                                  M.section_model.Inner_Concrete_Slice_Stress);
}
// Over the core's own slices only.
void Sum_Core_Force() {
  // Only the core's slice range is written and summed; Compute_Core_Moment reads the same range,
  // so stale entries outside it never enter either sum.
  M.section_model.Core_Force =
      Slice_Forces(M.section_model.Core_Slice_Area, M.section_model.Core_Slice_Stress,
                   M.section_model.Core_Slice_Force, M.section_model.Core_Top_Slice,
                   M.section_model.Core_Bottom_Slice);
}

// A part's stresses, then its force.
void Concrete_Part() {
  // Stresses must come first because the force sum reads the stress row they fill.
  Compute_Concrete_Stresses();
  Sum_Concrete_Force();
}
void Rebar_Part() {
  Compute_Rebar_Stresses();
  Compute_Rebar_Force();
}
void Casing_Part() {
  Compute_Casing_Stresses();
  Compute_Casing_Force();
}
void Core_Part() {
  Compute_Core_Stresses();
  Sum_Core_Force();
}
void Inner_Concrete_Part() {
  Compute_Concrete_Stresses_Inside_Core();
  Sum_Inner_Concrete_Force();
}

}  // namespace

void Compute_Rebar_Force() {
  // Fills Rebar_Slice_Force, which Compute_Rebar_Moment later turns into the bar moment.
  M.section_model.Rebar_Force =
      Slice_Forces(M.section_model.Rebar_Slice_Area, M.section_model.Rebar_Slice_Stress,
                   M.section_model.Rebar_Slice_Force, 1, kN);
}

void Compute_Casing_Force() {
  M.section_model.Casing_Force =
      Slice_Forces(M.section_model.Casing_Slice_Area, M.section_model.Casing_Slice_Stress,
                   M.section_model.Casing_Slice_Force, 1, kN);
}

void Compute_Axial_Thrust_Force(double dn) {
  // Strains come from the curvature of the current thrust and curve at trial depth dn; every
  // stress routine below reads them, so this call must come first.
  Compute_Slice_Strains(
      M.section_curves.rd_Curvature(M.section_curves.i_Current_Thrust, M.section_curves.i_curve),
      dn);
  // The geometry code decides which parts exist, and the total axial force is the sum of the
  // forces of those parts only.
  switch (M.section_model.i_Geometry_Code) {
    case Geometry_Rectangle:
    case Geometry_Circle:
    case Geometry_Polygon:
      Compute_Concrete_Stresses();
      Compute_Rebar_Stresses();
      Sum_Concrete_Force();
      Compute_Rebar_Force();
      M.section_model.Total_Axial_Force =
          M.section_model.Concrete_Force + M.section_model.Rebar_Force;
      break;
    // A rectangle with a void adds the core force but has no concrete inside the core.
    case Geometry_Rectangle_With_Void:
      Compute_Concrete_Stresses();
      Compute_Rebar_Stresses();
      Compute_Core_Stresses();
      Sum_Concrete_Force();
      Compute_Rebar_Force();
      Sum_Core_Force();
      M.section_model.Total_Axial_Force =
          M.section_model.Concrete_Force + M.section_model.Rebar_Force + M.section_model.Core_Force;
      break;
    case Geometry_Circle_With_Void:
      Concrete_Part();
      Rebar_Part();
      Core_Part();
      Inner_Concrete_Part();
      M.section_model.Total_Axial_Force = M.section_model.Concrete_Force +
                                          M.section_model.Rebar_Force + M.section_model.Core_Force +
                                          M.section_model.Inner_Concrete_Force;
      break;
    // A cased circle without a core adds the casing force to the concrete and bars.
    case Geometry_Cased_Circle:
      Concrete_Part();
      Casing_Part();
      Rebar_Part();
      M.section_model.Total_Axial_Force = M.section_model.Concrete_Force +
                                          M.section_model.Casing_Force +
                                          M.section_model.Rebar_Force;
      break;
    // The geometry with a core sums all five parts: concrete, casing, bars, core wall and the
    // concrete inside it.
    case Geometry_Cased_Circle_With_Core:
      Concrete_Part();
      Casing_Part();
      Rebar_Part();
      Core_Part();
      Inner_Concrete_Part();
      M.section_model.Total_Axial_Force = M.section_model.Rebar_Force + M.section_model.Core_Force +
                                          M.section_model.Inner_Concrete_Force +
                                          M.section_model.Concrete_Force +
                                          M.section_model.Casing_Force;
      break;
    case Geometry_Pipe:
      // A pipe has only its steel wall, which is modelled as the casing.
      Casing_Part();
      M.section_model.Total_Axial_Force = M.section_model.Casing_Force;
      break;
    case Geometry_Polygon_With_Void:
      // This geometry sums concrete and bars only, the same parts as the solid geometries.
      Concrete_Part();
      Rebar_Part();
      M.section_model.Total_Axial_Force =
          M.section_model.Concrete_Force + M.section_model.Rebar_Force;
      break;
    default:
      break;  // no section type has another geometry code
  }
}

void Compute_Concrete_Moment() {
  // Uses the concrete stresses left by Compute_Axial_Thrust_Force, so it gives the moment at the
  // last trial depth.
  M.section_model.Concrete_Moment =
      Moment_Of(M.section_model.Concrete_Slice_Stress, M.section_model.Concrete_Slice_Area);
}

void Compute_Concrete_Moment_Inside_Core() {
  M.section_model.Inner_Concrete_Moment = Moment_Of(M.section_model.Inner_Concrete_Slice_Stress,
                                                    M.section_model.Inner_Concrete_Slice_Area);
}

void Compute_Rebar_Moment() {
  // Uses the bar forces stored by Compute_Rebar_Force, so the rebar force must be computed before
  // this moment.
  M.section_model.Rebar_Moment = Moment_Of_Forces(M.section_model.Rebar_Slice_Force, 1, kN);
}

void Compute_Core_Moment() {
  M.section_model.Core_Moment =
      Moment_Of_Forces(M.section_model.Core_Slice_Force, M.section_model.Core_Top_Slice,
                       M.section_model.Core_Bottom_Slice);
}

void Compute_Casing_Moment() {
  // Uses the casing forces stored by Compute_Casing_Force, which a pipe wall also fills.
  M.section_model.Casing_Moment = Moment_Of_Forces(M.section_model.Casing_Slice_Force, 1, kN);
}

// The wall of a steel pipe is its casing.
void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }

}  // namespace kavro
