// The neutral axis that balances the axial thrust of a curve point, and the section
// moment, bending stiffness and edge strains of the balanced state.
#include <cmath>
#include <cstdint>

#include "model/model.h"
#include "report/errors.h"
#include "report/files.h"
#include "section/moment_curvature.h"
#include "section/section_slices.h"

namespace kavro {

namespace {

constexpr std::int32_t kMax_Iterations = 1000;

// Runtime Error 16 goes to the report only.
void Report_No_Neutral_Axis() {
  Report_File.line(msg::No_Neutral_Axis.heading);
  Report_File.end_line();
  Report_File.line("Location of neutral axis was not found within 1,000 iterations.");
  Report_File.line("Convergence for location of neutral axis is not possible.");
  Record_Error(msg::No_Neutral_Axis);
}

}  // namespace

double fn_Axial_Force_Residual(double& x, double& P) {
  Compute_Axial_Thrust_Force(x);
  return M.section_model.Total_Axial_Force - P;
}

bool Find_Neutral_Axis(std::int32_t& j) {
  Quick_Axial_Force quick;
  Prepare_Quick_Axial_Force(quick);
  return Find_Neutral_Axis(j, quick);
}

bool Find_Neutral_Axis(std::int32_t& j, Quick_Axial_Force& quick) {
  const bool us = M.options.IUNITS == USCS;
  const double h = us ? 1e-7 : 2.54e-9;          // derivative step
  const double tolerance = us ? 1e-6 : 2.54e-8;  // on the Newton step
  // A depth whose step is small is a balance only when its force meets the thrust: where
  // the force does not change with the depth (every bar yielded, the concrete cracked) the
  // steps stay small while the residual does not shrink.
  const double balance = 1e-5 * (M.section_model.Nominal_Compression_Capacity -
                                 M.section_model.Nominal_Tension_Capacity);
  double P = M.section_thrusts.Section_Thrust(j);
  const double D = M.section_model.rd_Depth;

  double x = M.section_model.rd_NA_Start;
  if (std::fabs(x) > D) {
    x = D / 2.0;
    M.section_model.rd_NA_Start = x;
  }
  // The trials need the force alone; the slice state is formed once, for the last one.
  const bool fast = Set_Quick_Axial_Force_Point(quick);

  double last_trial = x, last_above = x;
  auto leave_slice_state = [&] {
    if (!fast) return;
    const double trial = M.section_model.rd_NA_Trial;
    M.section_model.rd_NA_Trial = last_trial;
    Compute_Axial_Thrust_Force(last_above);
    M.section_model.rd_NA_Trial = trial;
  };

  double best_x = x, best_f = 0.0;
  for (std::int32_t k = 1;; ++k) {
    // The concrete laws take the edge strain of all three evaluations from x.
    M.section_model.rd_NA_Trial = x;
    const double below = x - h, above = x + h;
    double F0 = 0.0, F_minus = 0.0, F_plus = 0.0;
    Quick_Axial_Forces(quick, x, below, above, F0, F_minus, F_plus);
    const double f0 = F0 - P, f_minus = F_minus - P, f_plus = F_plus - P;
    last_trial = x;
    last_above = above;
    if (k == 1 || std::fabs(f0) < std::fabs(best_f)) {
      best_x = x;
      best_f = f0;
    }
    const double d = (f_plus - f_minus) / (2.0 * h);
    const double s = d == 0.0 ? 1e-8 : -f0 / d;
    x = x + s;
    M.section_model.rd_NA_Start = x;
    M.section_model.rd_NA_Trial = x;
    if (k >= kMax_Iterations) {
      leave_slice_state();
      // Past the first point the section has carried the thrust at a smaller curvature:
      // the curve ends there, and the driver says so.
      if (M.section_curves.i_curve <= 1) Report_No_Neutral_Axis();
      return false;
    }
    if (std::fabs(s) > tolerance) continue;
    if (std::fabs(f0) > std::fabs(best_f)) {
      x = best_x;  // an earlier iterate balanced better: go on from there
      continue;
    }
    if (!(std::fabs(f0) <= balance)) continue;
    break;
  }
  leave_slice_state();
  M.section_curves.rd_NA_Depth(j, M.section_curves.i_curve) = x;
  return true;
}

void Compute_Section_Moment(std::int32_t& j) {
  const std::int32_t i = M.section_curves.i_curve;
  const std::int32_t g = M.section_model.i_Geometry_Code;
  M.section_model.Concrete_Moment = 0.0;
  M.section_model.Inner_Concrete_Moment = 0.0;
  M.section_model.Rebar_Moment = 0.0;
  M.section_model.Core_Moment = 0.0;
  M.section_model.Casing_Moment = 0.0;

  // Every concrete geometry sums concrete and bars, then the parts it has, in this order.
  bool casing = false, core = false, inner = false;
  bool concrete = true;
  switch (g) {
    case Geometry_Rectangle:
    case Geometry_Circle:
    case Geometry_Polygon:
    case Geometry_Polygon_With_Void:
      break;
    case Geometry_Rectangle_With_Void:
      core = true;
      break;
    case Geometry_Circle_With_Void:
      core = inner = true;
      break;
    case Geometry_Cased_Circle:
      casing = true;
      break;
    case Geometry_Cased_Circle_With_Core:
      casing = core = inner = true;
      break;
    default:
      concrete = false;
      break;  // the pipe, or a code no section type has
  }
  double moment =
      M.section_curves.rd_Moment(j, i);  // a geometry without parts keeps what is stored
  if (g == Geometry_Pipe) {
    Compute_Steel_Pipe_Moment();
    moment = M.section_model.Casing_Moment;
  } else if (concrete) {
    Compute_Concrete_Moment();
    Compute_Rebar_Moment();
    moment = M.section_model.Concrete_Moment + M.section_model.Rebar_Moment;
    if (casing) {
      Compute_Casing_Moment();
      moment = moment + M.section_model.Casing_Moment;
    }
    if (core) {
      Compute_Core_Moment();
      moment = moment + M.section_model.Core_Moment;
    }
    if (inner) {
      Compute_Concrete_Moment_Inside_Core();
      moment = moment + M.section_model.Inner_Concrete_Moment;
    }
  }

  const bool pipe = g == Geometry_Pipe;
  // A concrete curve keeps its largest moment: past the peak the section softens, and the
  // curve's stiffness is read as a secant.
  if (!pipe && i >= 2 && M.section_curves.rd_Moment(j, i - 1) > moment)
    moment = M.section_curves.rd_Moment(j, i - 1);
  M.section_curves.rd_Moment(j, i) = moment;
  const double phi = M.section_curves.rd_Curvature(j, i);
  M.section_curves.rd_EI(j, i) = moment / phi;
  const double yn = M.section_curves.rd_NA_Depth(j, i);
  const double prestrain = !pipe && Is_Strand_Material(M.section_model.i_Material_Code)
                               ? M.section_model.Prestress_Concrete_Strain
                               : 0.0;
  M.section_curves.rd_Comp_Strain(j, i) = prestrain + yn * phi;
  M.section_curves.rd_Tens_Strain(j, i) = (yn - M.section_model.rd_Depth) * phi;
}

}  // namespace kavro
