// The axial force of the section at a trial neutral-axis depth, part by part in the order
// of its geometry code, and the component moments of the same slice forces about the
// middle of the section depth.
#include <cstdint>

#include "model/model.h"
#include "section/section_slices.h"

namespace kavro {

namespace {

constexpr long kN = Max_Slices;

double Lever_Arm(long i) { return M.rd_Depth / 2.0 - M.SliceCentroidDepth(i); }

void Sum_Concrete_Force() {
  double sum = 0.0;
  for (long i = 1; i <= kN; ++i) sum = sum + M.Concrete_Slice_Area(i) * M.Concrete_Slice_Stress(i);
  M.Concrete_Force = sum;
}

void Sum_Inner_Concrete_Force() {
  double sum = 0.0;
  for (long i = 1; i <= kN; ++i) {
    sum = sum + M.Inner_Concrete_Slice_Area(i) * M.Inner_Concrete_Slice_Stress(i);
  }
  M.Inner_Concrete_Force = sum;
}

// Over the core's own slices only.
void Sum_Core_Force() {
  double sum = 0.0;
  for (long i = M.Core_Top_Slice; i <= M.Core_Bottom_Slice; ++i) {
    M.Core_Slice_Force(i) = M.Core_Slice_Area(i) * M.Core_Slice_Stress(i);
    sum = sum + M.Core_Slice_Force(i);
  }
  M.Core_Force = sum;
}

}  // namespace

void Compute_Rebar_Force() {
  double sum = 0.0;
  for (long i = 1; i <= kN; ++i) {
    M.Rebar_Slice_Force(i) = M.Rebar_Slice_Area(i) * M.Rebar_Slice_Stress(i);
    sum = sum + M.Rebar_Slice_Force(i);
  }
  M.Rebar_Force = sum;
}

void Compute_Casing_Force() {
  double sum = 0.0;
  for (long i = 1; i <= kN; ++i) {
    M.Casing_Slice_Force(i) = M.Casing_Slice_Area(i) * M.Casing_Slice_Stress(i);
    sum = sum + M.Casing_Slice_Force(i);
  }
  M.Casing_Force = sum;
}

void Compute_Axial_Thrust_Force(double dn) {
  Compute_Slice_Strains(M.rd_Curvature(M.i_Current_Thrust, M.i_curve), dn);
  switch (M.i_Geometry_Code) {
    case 1:
    case 3:
    case 10:
      Compute_Concrete_Stresses();
      Compute_Rebar_Stresses();
      Sum_Concrete_Force();
      Compute_Rebar_Force();
      M.Total_Axial_Force = M.Concrete_Force + M.Rebar_Force;
      break;
    case 2:
      Compute_Concrete_Stresses();
      Compute_Rebar_Stresses();
      Compute_Core_Stresses();
      Sum_Concrete_Force();
      Compute_Rebar_Force();
      Sum_Core_Force();
      M.Total_Axial_Force = M.Concrete_Force + M.Rebar_Force + M.Core_Force;
      break;
    case 5:
      Compute_Concrete_Stresses();
      Sum_Concrete_Force();
      Compute_Rebar_Stresses();
      Compute_Rebar_Force();
      Compute_Core_Stresses();
      Sum_Core_Force();
      Compute_Concrete_Stresses_Inside_Core();
      Sum_Inner_Concrete_Force();
      M.Total_Axial_Force = M.Concrete_Force + M.Rebar_Force + M.Core_Force + M.Inner_Concrete_Force;
      break;
    case 6:
      Compute_Concrete_Stresses();
      Sum_Concrete_Force();
      Compute_Casing_Stresses();
      Compute_Casing_Force();
      Compute_Rebar_Stresses();
      Compute_Rebar_Force();
      M.Total_Axial_Force = M.Concrete_Force + M.Casing_Force + M.Rebar_Force;
      break;
    case 7:
      Compute_Concrete_Stresses();
      Sum_Concrete_Force();
      Compute_Casing_Stresses();
      Compute_Casing_Force();
      Compute_Rebar_Stresses();
      Compute_Rebar_Force();
      Compute_Core_Stresses();
      Sum_Core_Force();
      Compute_Concrete_Stresses_Inside_Core();
      Sum_Inner_Concrete_Force();
      M.Total_Axial_Force = M.Rebar_Force + M.Core_Force + M.Inner_Concrete_Force +
                            M.Concrete_Force + M.Casing_Force;
      break;
    case 9:
      Compute_Casing_Stresses();
      Compute_Casing_Force();
      M.Total_Axial_Force = M.Casing_Force;
      break;
    case 11:
      Compute_Concrete_Stresses();
      Sum_Concrete_Force();
      Compute_Rebar_Stresses();
      Compute_Rebar_Force();
      M.Total_Axial_Force = M.Concrete_Force + M.Rebar_Force;
      break;
    default:
      break;  // no section type has another geometry code
  }
}

void Compute_Concrete_Moment() {
  double sum = 0.0;
  for (long i = 1; i <= kN; ++i) {
    sum = sum + M.Concrete_Slice_Stress(i) * M.Concrete_Slice_Area(i) * Lever_Arm(i);
  }
  M.Concrete_Moment = sum;
}

void Compute_Concrete_Moment_Inside_Core() {
  double sum = 0.0;
  for (long i = 1; i <= kN; ++i) {
    sum = sum + M.Inner_Concrete_Slice_Stress(i) * M.Inner_Concrete_Slice_Area(i) * Lever_Arm(i);
  }
  M.Inner_Concrete_Moment = sum;
}

void Compute_Rebar_Moment() {
  double sum = 0.0;
  for (long i = 1; i <= kN; ++i) sum = sum + M.Rebar_Slice_Force(i) * Lever_Arm(i);
  M.Rebar_Moment = sum;
}

void Compute_Core_Moment() {
  double sum = 0.0;
  for (long i = M.Core_Top_Slice; i <= M.Core_Bottom_Slice; ++i) {
    sum = sum + M.Core_Slice_Force(i) * Lever_Arm(i);
  }
  M.Core_Moment = sum;
}

void Compute_Casing_Moment() {
  double sum = 0.0;
  for (long i = 1; i <= kN; ++i) sum = sum + M.Casing_Slice_Force(i) * Lever_Arm(i);
  M.Casing_Moment = sum;
}

// The wall of a steel pipe is its casing.
void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }

}  // namespace kavro
