// Moment-curvature curves of a concrete or steel-pipe section from its materials: one
// curve of up to 150 points for every axial thrust of the section's list, with the depth
// of the neutral axis, edge strains and peak stresses of every point, and the nominal
// moment capacity of every curve.
#include "section/moment_curvature.h"

#include <cmath>
#include <cstdint>

#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "section/section_model.h"
#include "section/section_slices.h"

namespace kavro {

namespace {

constexpr std::int32_t kPoints = static_cast<std::int32_t>(Max_MC_Points);
constexpr long kN = Max_Slices;

using Slice_Row = FArray<double, 1, Max_Slices>;

bool US_Run() { return M.options.IUNITS == USCS; }

// First curvature of a concrete section: 1.25e-6 rad/in for every whole 24 in of its
// depth or width (rounded, halves up), so that wide sections reach their capacity in about
// as many points as narrow ones.
double First_Concrete_Curvature(const Pile_Section& S) {
  const bool us = M.options.IUNITS == USCS;
  const double inches = us ? S.Section_Diameter : S.Section_Diameter / Meters_Per_Inch;
  const double N = std::fmax(1.0, std::round(inches / 24.0));
  return (us ? 1.25e-6 : 4.9212598425196856e-5) / N;
}

// The signed largest stress, and the stress of the largest magnitude with its sign (of
// equal magnitudes the first slice).
double Largest(const Slice_Row& s) {
  double v = s(1);
  for (long i = 2; i <= kN; ++i)
    if (s(i) > v) v = s(i);
  return v;
}
double Largest_Magnitude(const Slice_Row& s) {
  double v = s(1);
  for (long i = 2; i <= kN; ++i)
    if (std::fabs(s(i)) > std::fabs(v)) v = s(i);
  return v;
}

// The bars or strands in the balanced state of point (j, i), at their centres: a bar k
// at depth d_k below the compression edge is strained (dn - d_k) phi. Reinforcing bars
// have yielded once that strain reaches fy / Es; returns the stress of largest magnitude
// (of equal magnitudes the first bar's). The slices a bar spans would not do: its outer
// slice yields before its centre, and slices without bars are no steel at all.
double Bars_At_Balance(std::int32_t j, std::int32_t i) {
  const double dn = M.section_curves.rd_NA_Depth(j, i), phi = M.section_curves.rd_Curvature(j, i);
  const double top = M.section_model.SliceY(0);
  const bool bars = M.section_model.i_Material_Code == Material_Bars;
  const double yield_strain = bars ? M.section_model.rd_Bar_Fy / M.section_model.rd_Bar_E : 0.0;
  std::int32_t n = M.section_model.NumBars;
  if (n > Max_Bars) n = static_cast<std::int32_t>(Max_Bars);
  double largest = 0.0;
  for (long k = 1; k <= n; ++k) {
    const double e = (dn - (top - M.section_model.Bar_Positions.y(k))) * phi;
    const double s = fn_Bar_Stress(e);
    if (k == 1 || std::fabs(s) > std::fabs(largest)) largest = s;
    if (bars && std::fabs(e) >= yield_strain) M.section_model.b_Steel_Yielded = true;
  }
  return largest;
}

// Peak values of point (j, i), by the parts the section holds: concrete, casing and core
// from the slice state the search left, the bars from the balanced state; and the most
// tensile bar strain of a round reinforced-concrete section, formed afresh for the point
// (no other section shows a "T").
void Store_Peak_Values(std::int32_t j, std::int32_t i) {
  const std::int32_t g = M.section_model.i_Geometry_Code;
  const std::int32_t material = M.section_model.i_Material_Code;
  const bool reinforced =
      material == Material_Bars &&
      (g == Geometry_Rectangle || g == Geometry_Circle || g == Geometry_Cased_Circle);
  const bool steel_column =
      reinforced || g == Geometry_Cased_Circle_With_Core || Is_Strand_Material(material);
  const double steel = steel_column || material == Material_Bars ? Bars_At_Balance(j, i) : 0.0;
  if (steel_column) {
    M.section_curves.rd_Max_Concrete_Stress(j, i) = Largest(M.section_model.Concrete_Slice_Stress);
    M.section_curves.rd_Max_Steel_Stress(j, i) = steel;
  }
  if ((g == Geometry_Cased_Circle && material == Material_Bars) ||
      g == Geometry_Cased_Circle_With_Core || g == Geometry_Pipe)
    M.section_curves.rd_Max_Casing_Stress(j, i) =
        Largest_Magnitude(M.section_model.Casing_Slice_Stress);
  if (g == Geometry_Cased_Circle_With_Core)
    M.section_curves.rd_Max_Core_Stress(j, i) =
        Largest_Magnitude(M.section_model.Core_Slice_Stress);

  double strain = 0.0;
  if (g == Geometry_Circle && material == Material_Bars && M.section_model.NumBars >= 2) {
    // Strain of bar k at its depth D/2 - y_k below the compression edge.
    const double dn = M.section_curves.rd_NA_Depth(j, i);
    const double phi = M.section_curves.rd_Curvature(j, i);
    const double half = M.section_model.rd_Depth / 2.0;
    std::int32_t n = M.section_model.NumBars;
    if (n > Max_Bars) n = static_cast<std::int32_t>(Max_Bars);
    for (long k = 1; k <= n; ++k) {
      const double e = (dn - (half - M.section_model.Bar_Positions.y(k))) * phi;
      if (k == 1 || e < strain) strain = e;
    }
  }
  M.section_curves.rd_Rebar_Strain(j, i) = strain;
}

// Run message and stop rule of point (j, i); pipe_limit is the pipe's strain limit.
bool Message_And_Stop(std::int32_t j, std::int32_t i, double pipe_limit) {
  const std::int32_t g = M.section_model.i_Geometry_Code;
  const double comp = M.section_curves.rd_Comp_Strain(j, i);
  char msg[3] = {' ', ' ', ' '};
  if (M.section_model.b_Section_Cracked) msg[0] = 'C';
  if (M.section_model.b_Steel_Yielded) msg[1] = 'Y';
  if (g < Geometry_Pipe && M.section_curves.rd_Rebar_Strain(j, i) < -0.005 && comp >= 0.003)
    msg[2] = 'T';
  bool stop = false;
  if (g != Geometry_Pipe) {
    if (comp >= fn_Crushing_Strain()) stop = true;
    // A prestressed curve ends where its compression zone shrinks through 0.1 D; under
    // tension the neutral axis lies near or above the top from the start, or once the
    // concrete cracks, and such a curve runs on to its strain stop.
    const double limit = 0.1 * M.section_model.rd_Depth, dn = M.section_curves.rd_NA_Depth(j, i);
    if (Is_Strand_Material(M.section_model.i_Material_Code) && i >= 2 && dn >= 0.0 && dn < limit &&
        M.section_curves.rd_NA_Depth(j, i - 1) >= limit) {
      stop = true;
      msg[1] = 'Z';
    }
  } else {
    const double edge =
        std::fmax(std::fabs(comp), std::fabs(M.section_curves.rd_Tens_Strain(j, i)));
    if (pipe_limit <= edge) stop = true;
  }
  if (M.section_curves.rd_Moment(j, i) <= 0.0) stop = true;
  M.section_curves.Run_Message(j, i) = std::string_view(msg, 3);
  return stop;
}

// The stiffness look-up of a pile analysis reads point 2 of every curve.
void Report_One_Point_Curve(std::int32_t s, std::int32_t j) {
  const Fmt_Text problem =
      format("(A,I0,A,I0,A)", {"Problem:  The moment-curvature curve of section ", s,
                               " for axial thrust no. ", j, " has a single point."});
  Write_Message_Block(
      {"", "", msg::One_Point_Curve.heading, "", problem.view(),
       "          The bending stiffness of the pile is read from the second point of every curve.",
       "", "Solution: Change the axial thrust or the properties of the section.", ""});
  Record_Error(msg::One_Point_Curve);
}

// Points of thrust j until a stop rule holds or 150 are computed. Returns false on error.
bool Compute_Curve(std::int32_t j, std::int32_t& mode, double phi1) {
  const bool pipe = M.section_model.i_Geometry_Code == Geometry_Pipe;
  const double P = M.section_thrusts.Section_Thrust(j);
  M.section_curves.i_Current_Thrust = j;

  double first = phi1, pipe_limit = 0.0;
  if (pipe) {
    const double f = US_Run() ? Psi_Per_Ksi : 1.0;  // psi to ksi
    const double Fy = M.section_model.Pipe_Fy / f, E = M.section_model.Pipe_E / f;
    const double axial = P / (E * M.section_model.Pipe_Steel_Area);
    first = (1.7 * Fy / E - axial) / M.section_model.Pipe_Radius / 80.0;
    pipe_limit = 5.0 * Fy / E - axial;
  }

  M.section_model.b_Steel_Yielded = false;
  if (!pipe && P < 0.0 && P < M.section_model.Cracking_Tension_Load) {
    // Tension beyond the cracking load: the concrete carries no tension, and the strands
    // take the thrust from the start.
    M.section_model.b_Section_Cracked = true;
    M.section_model.b_Fully_Cracked = true;
    if (M.section_model.Bar_Area_Sum > 0.0)
      M.section_model.Prestress_Steel_Strain =
          P / (M.section_model.Bar_Area_Sum * M.section_model.rd_Bar_E);
    if (M.section_model.Prestress_Steel_Area > 0.0)
      M.section_model.Prestress_Steel_Strain =
          P / (M.section_model.Prestress_Steel_Area * M.section_model.rd_Bar_E);
  } else {
    M.section_model.b_Section_Cracked = false;
    M.section_model.b_Fully_Cracked = false;
  }
  M.section_model.rd_NA_Start = M.section_model.rd_Depth / 2.0;
  M.section_curves.rd_NA_Depth(j, 1) = 0.0;
  Write_Moment_Curvature_Heading(mode);

  // The slice layout and materials stay as they are for all points of the curve.
  Quick_Axial_Force quick;
  Prepare_Quick_Axial_Force(quick);
  double step = first;
  std::int32_t i = 0;
  bool stop = false;
  bool unbalanced = false;
  double unbalanced_phi = 0.0;  // the curvature no depth balances
  do {
    ++i;
    M.section_curves.i_curve = i;
    if (i == 1) {
      M.section_curves.rd_Curvature(j, 1) = first;
      step = first;
    } else {
      if (i == 40) step = step * 2.0;
      if (i == 80) step = step * 4.0;
      if (i == 120) step = step * 6.0;
      M.section_curves.rd_Curvature(j, i) = M.section_curves.rd_Curvature(j, i - 1) + step;
    }
    if (!Find_Neutral_Axis(j, quick)) {
      if (Failed()) return false;
      // The section no longer carries the thrust at this curvature: the curve ends at
      // its last balanced point, as the crushing stop would end it, and the run goes on.
      unbalanced = true;
      unbalanced_phi = M.section_curves.rd_Curvature(j, i);
      --i;
      break;
    }
    Store_Peak_Values(j, i);
    Compute_Section_Moment(j);
    stop = Message_And_Stop(j, i, pipe_limit);
  } while (!stop && i < kPoints);
  M.section_curves.i_Curve_Points(j) = i;

  Compute_Nominal_Moment_Capacity(j, P);
  Write_Curve_Rows(j);
  if (unbalanced) Write_Unbalanced_Curve_End(j, unbalanced_phi);
  if (i == kPoints && !pipe && P >= 0.0 && !M.options.PrintSummaryOnly) {
    Write_Warning_305_Block(j);
    Add_Warning(msg::Too_Many_Curve_Points);
  }
  if (i == 1 && Pile_Analysis()) {
    Report_One_Point_Curve(M.run.i_Current_Section, j);
    return false;
  }
  return true;
}

// The thrusts the section can carry. With bending properties only the others are dropped
// from the section's list, and the run's list stays whole for the sections after it; in
// a pile analysis the first thrust beyond a capacity stops the run. Returns false on
// error.
bool Settle_Thrust_List() {
  std::int32_t n = M.section_thrusts.i_Section_Thrusts;
  if (n < 0) n = 0;
  if (n > Max_Thrusts) n = static_cast<std::int32_t>(Max_Thrusts);
  const double Pn = M.section_model.Nominal_Compression_Capacity;
  const double Pt = M.section_model.Nominal_Tension_Capacity;
  if (!Pile_Analysis()) {
    // A section without tensile capacity (no bars) still bends without a thrust.
    const bool keep_zero = Pt == 0.0;
    std::int32_t m = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
      const double W = M.section_thrusts.Section_Thrust(k);
      const bool inside = (Pt < W || (keep_zero && W == 0.0)) && W < Pn;
      if (inside) M.section_thrusts.Section_Thrust(++m) = W;  // in place: m <= k
    }
    for (long k = m + 1; k <= Max_Thrusts; ++k) M.section_thrusts.Section_Thrust(k) = 0.0;
    M.section_thrusts.i_Section_Thrusts = m;
    Write_Thrust_List_Block(n, m);
    return true;
  }
  for (std::int32_t k = 1; k <= n; ++k) {
    const double W = M.section_thrusts.Section_Thrust(k);
    if (W > Pn) {
      Report_Thrust_Beyond_Capacity(M.options.UseLRFD ? msg::LRFD_Thrust_Above_Compression_Capacity
                                                      : msg::Thrust_Above_Compression_Capacity,
                                    k);
      return false;
    }
    if (W < Pt) {
      Report_Thrust_Beyond_Capacity(M.options.UseLRFD ? msg::LRFD_Thrust_Above_Tension_Capacity
                                                      : msg::Thrust_Above_Tension_Capacity,
                                    k);
      return false;
    }
  }
  M.section_thrusts.i_Section_Thrusts = n;
  Write_Thrust_List_Block(n, n);
  return true;
}

// The curves, capacities and thrusts of section s for the solver and the LRFD table. With
// bending properties only the run's list is not the section's: it stays as it is.
void Store_Curves(std::int32_t s) {
  const double f = US_Run() ? Pounds_Per_Kip : 1.0;  // capacities in inch-pounds
  const bool pile_analysis = Pile_Analysis();
  for (std::int32_t j = 1; j <= M.section_thrusts.i_Section_Thrusts; ++j) {
    const std::int32_t m = M.section_curves.i_Curve_Points(j);
    M.mc_tables.i_MC_Points(s, j) = m;
    for (std::int32_t i = 1; i <= m; ++i) {
      M.mc_tables.MC_Moment(s, j, i) = M.section_curves.rd_Moment(j, i);
      M.mc_tables.MC_EI(s, j, i) = M.section_curves.rd_EI(j, i);
      M.mc_tables.MC_Curvature(s, j, i) = M.section_curves.rd_Curvature(j, i);
    }
    M.mc_tables.Nominal_Moment_Capacity(s, j) = M.section_curves.rd_Mcap(j) * f;
    if (pile_analysis) M.axial_thrusts.Axial_Thrust(j) = M.section_thrusts.Section_Thrust(j);
  }
}

}  // namespace

void Compute_Nominal_Moment_Capacity(std::int32_t j, double P) {
  const std::int32_t m = M.section_curves.i_Curve_Points(j);
  if (M.section_model.i_Geometry_Code == Geometry_Pipe) {
    M.section_curves.rd_Mcap(j) = M.section_curves.rd_Moment(j, m);
    return;
  }
  std::int32_t k = 1;
  if (m >= 2) {
    while (k < m - 1 && !(M.section_curves.rd_Comp_Strain(j, k + 1) >= 0.003)) ++k;
    const double e1 = M.section_curves.rd_Comp_Strain(j, k),
                 e2 = M.section_curves.rd_Comp_Strain(j, k + 1);
    const double M1 = M.section_curves.rd_Moment(j, k), M2 = M.section_curves.rd_Moment(j, k + 1);
    if (e2 > 0.003 && M2 > 0.0) {
      M.section_curves.rd_Mcap(j) = M1 + (M2 - M1) * (0.003 - e1) / (e2 - e1);
      M.section_curves.rd_Mcap_Strain(j) = 0.003;
      return;
    }
  }
  M.section_curves.rd_Mcap(j) = M.section_curves.rd_Moment(j, k);
  M.section_curves.rd_Mcap_Strain(j) = M.section_curves.rd_Comp_Strain(j, k);
  if (P > 0.0) Add_Warning(msg::Under_Reinforced_Section);
}

void Interpolate_Curve_Table(std::int32_t& r, double& x, double& y, const Curve_Table& X,
                             const Curve_Table& Y, std::int32_t& m) {
  static FArray<double, 1, Max_MC_Points> Xw, Yw;
  Xw.fill(0.0);
  Yw.fill(0.0);
  const std::int32_t n = m < 0 ? 0 : (m > kPoints ? kPoints : m);
  for (std::int32_t p = 1; p <= n; ++p) {
    Xw(p) = X(r, p);
    Yw(p) = Y(r, p);
  }
  std::int32_t k = 1;
  while (x > Xw(k + 1) && k + 2 <= n) ++k;
  if (k + 1 == n) {
    y = Yw(n);
  } else if (Xw(k + 1) == Xw(k)) {
    y = Yw(k);  // an interval of equal moments has no slope to follow
  } else {
    y = Yw(k) + (x - Xw(k)) * (Yw(k + 1) - Yw(k)) / (Xw(k + 1) - Xw(k));
  }
}

void Compute_Moment_Curvature(std::int32_t& mode) {
  const std::int32_t s = M.run.i_Current_Section;
  Pile_Section& S = M.sections.Pile_Section(s);
  const double phi1 = First_Concrete_Curvature(S);

  Initialize_EI_Vars(0.0, 0.0);
  if (Failed()) return;
  if (Is_Strand_Material(M.section_model.i_Material_Code)) {
    const double f = US_Run() ? Pounds_Per_Kip : 1.0;  // pounds
    S.Axial_Compression_Capacity = M.section_model.Nominal_Compression_Capacity * f;
    S.Axial_Tension_Capacity = M.section_model.Nominal_Tension_Capacity * f;
  }
  Write_Concrete_Properties();

  if (!Settle_Thrust_List()) return;
  Write_Thrust_Table();
  Write_Run_Message_Definitions(mode);
  M.section_curves.rd_Max_Steel_Stress.fill(0.0);

  const std::int32_t n = M.section_thrusts.i_Section_Thrusts;
  for (std::int32_t j = 1; j <= n; ++j) {
    if (j > 1 && M.section_thrusts.Section_Thrust(j) != M.section_thrusts.Section_Thrust(j - 1)) {
      Initialize_EI_Vars(0.0, 0.0);  // the prestress state of the new thrust too
      if (Failed()) return;
    }
    if (!Compute_Curve(j, mode, phi1)) return;
  }

  Store_Curves(s);
  Write_Curve_Records(s);
  if (Failed()) return;
  Write_Capacity_Summary(s);
}

}  // namespace kavro
