// Moment-curvature curves of a steel pipe and a reinforced drilled shaft against closed
// forms and hand calculations: the curvature schedule, the initial stiffness, the first
// yield, cracking and stop points, the nominal capacity against a stress block and a fine
// strain-compatibility integration, the cracked start under tension, the thrust list of
// each analysis mode with Runtime Errors 24 to 27, and the capacity rule and curve look-up
// on curves made by hand.
#include "section/moment_curvature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"
#include "section/curve_fixture.h"
#include "section/section_slices.h"
#include "support/balance.h"

namespace kavro::test {
namespace {

// Multiple of the first curvature at point i: steps of 1 to point 39, then 2, 8 and 48
// times the first from points 40, 80 and 120.
double Schedule(std::int32_t i) {
  if (i < 40) return i;
  if (i < 80) return 39.0 + 2.0 * (i - 39);
  if (i < 120) return 119.0 + 8.0 * (i - 79);
  return 439.0 + 48.0 * (i - 119);
}

// The shaft's bars: 12 on a circle of radius (36 - 1.128)/2 - 3 from angle 0.
constexpr double kBar_Circle = (36.0 - 1.128) / 2.0 - 3.0;
double Bar_Y(int k) { return kBar_Circle * std::sin(2.0 * Pi * (k - 1) / 12.0); }

// Concrete law of the shaft (ksi): parabola to 4 ksi at 1.7 f'c / Ec, straight to 0.85 f'c
// at 0.0038, 0.001 beyond; no tension once the section has cracked.
const double kEc = 57.0 * std::sqrt(4000.0);
const double kEps0 = 1.7 * 4.0 / kEc;
double Concrete(double e) {
  if (e <= 0.0) return 0.0;
  if (e > 0.0038) return 0.001;
  const double x = e / kEps0;
  if (x < 1.0) return 4.0 * (2.0 * x - x * x);
  return 4.0 - 0.6 * (e - kEps0) / (0.0038 - kEps0);
}
double Bar_Stress(double e) { return std::fmax(-60.0, std::fmin(60.0, 29000.0 * e)); }

// Area of the circle of radius 18 within a of its top, and the height of its centroid
// above the centre.
void Segment(double a, double& area, double& centroid) {
  const double r = 18.0;
  const double t = 2.0 * std::acos((r - a) / r);
  area = r * r / 2.0 * (t - std::sin(t));
  centroid = 4.0 * r * std::pow(std::sin(t / 2.0), 3) / (3.0 * (t - std::sin(t)));
}

using kavro::testing::Balance;

// Nominal moment of the shaft without thrust by the rectangular stress block: 0.85 f'c
// over a depth of 0.85 c, the bars at the strains of 0.003 at the top, the concrete the
// bars displace taken out.
double Stress_Block_Moment() {
  double moment = 0.0;
  auto force = [&moment](double c) {
    double area = 0.0, centroid = 0.0;
    Segment(0.85 * c, area, centroid);
    double F = 0.85 * 4.0 * area;
    moment = F * centroid;
    for (int k = 1; k <= 12; ++k) {
      const double depth = 18.0 - Bar_Y(k);
      double s = Bar_Stress(0.003 * (c - depth) / c);
      if (depth < 0.85 * c) s -= 0.85 * 4.0;
      F += s;
      moment += s * Bar_Y(k);
    }
    return F;
  };
  force(Balance(force, 1.0, 36.0));
  return moment;
}

// Moment of the shaft at a top strain of 0.003 under thrust P, by the laws above over
// 4000 strips of exact width, the bars' concrete taken out.
double Strain_Compatibility_Moment(double P) {
  double moment = 0.0;
  auto force = [&moment, P](double c) {
    const int n = 4000;
    const double h = 36.0 / n, phi = 0.003 / c;
    double F = 0.0;
    moment = 0.0;
    for (int i = 0; i < n; ++i) {
      const double y = 18.0 - (i + 0.5) * h;
      const double f = Concrete(phi * (c - (18.0 - y))) * 2.0 * std::sqrt(324.0 - y * y) * h;
      F += f;
      moment += f * y;
    }
    for (int k = 1; k <= 12; ++k) {
      const double e = phi * (c - (18.0 - Bar_Y(k)));
      const double s = Bar_Stress(e) - Concrete(e);
      F += s;
      moment += s * Bar_Y(k);
    }
    return F - P;
  };
  force(Balance(force, 1.0, 60.0));
  return moment;
}

// A rectangle 24 in deep and 18 in wide, f'c 5 ksi, 8 bars of 0.79 sq. in. (1.0 in): three
// on each face at y = +-9 in (x = -6, 0, 6) and one at each side on the middle (x = +-6),
// fy 60 ksi, Es 29000 ksi (psi as read).
constexpr double kRect_Bar_X[8] = {-6.0, 0.0, 6.0, -6.0, 6.0, -6.0, 0.0, 6.0};
constexpr double kRect_Bar_Y[8] = {9.0, 9.0, 9.0, 0.0, 0.0, -9.0, -9.0, -9.0};
void Rectangle_With_Eight_Bars() {
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Rectangular_Concrete;
  S.Section_Length = 480.0;
  S.Rect_Depth = 24.0;
  S.Rect_Width = 18.0;
  S.Concrete_fc = 5000.0;
  S.b_Default_Tensile_Strength = true;
  S.Aggregate_Size = 0.75;
  S.b_Rebar_In_Circle = false;
  S.NumBars = 8;
  for (int k = 1; k <= 8; ++k) {
    S.Bar_Index(k) = 8;
    S.Bar_Diameter(k) = 1.0;
    S.Bar_Area(k) = 0.79;
    S.Bar_X(k) = kRect_Bar_X[k - 1];
    S.Bar_Y(k) = kRect_Bar_Y[k - 1];
  }
  S.Rebar_Yield_Stress = 60000.0;
  S.Steel_Modulus = 29e6;
}
// Its nominal axial capacity 0.85 f'c (Ag - As) + fy As.
constexpr double kRect_Pn = 0.85 * 5.0 * (432.0 - 8.0 * 0.79) + 60.0 * 8.0 * 0.79;

// Moment of the rectangle at a top strain of 0.003 under thrust P: the concrete law of
// f'c 5 ksi over 4800 strips, the bars at their centres with the concrete they displace
// taken out.
double Rectangle_Moment_At_0003(double P) {
  const double Ec = 57.0 * std::sqrt(5000.0), eps0 = 1.7 * 5.0 / Ec;
  auto concrete = [eps0](double e) {
    if (e <= 0.0) return 0.0;
    if (e > 0.0038) return 0.001;
    const double x = e / eps0;
    if (x < 1.0) return 5.0 * (2.0 * x - x * x);
    return 5.0 - 0.75 * (e - eps0) / (0.0038 - eps0);
  };
  double moment = 0.0;
  auto force = [&](double c) {
    const int n = 4800;
    const double h = 24.0 / n, phi = 0.003 / c;
    double F = 0.0;
    moment = 0.0;
    for (int i = 0; i < n; ++i) {
      const double y = 12.0 - (i + 0.5) * h;
      const double f = concrete(phi * (c - (12.0 - y))) * 18.0 * h;
      F += f;
      moment += f * y;
    }
    for (int k = 0; k < 8; ++k) {
      const double e = phi * (c - (12.0 - kRect_Bar_Y[k]));
      const double s = (Bar_Stress(e) - concrete(e)) * 0.79;
      F += s;
      moment += s * kRect_Bar_Y[k];
    }
    return F - P;
  };
  force(Balance(force, 1.0, 200.0));
  return moment;
}

// Every point of curve 1 balances its thrust, and its stored moment, stiffness and edge
// strains are those of its depth and curvature; a concrete moment never falls.
void Expect_Consistent_Curve(double D, bool concrete) {
  double P = M.section_thrusts.Section_Thrust(1);
  for (std::int32_t i = 1; i <= M.section_curves.i_Curve_Points(1); ++i) {
    SCOPED_TRACE(i);
    M.section_curves.i_Current_Thrust = 1;
    M.section_curves.i_curve = i;
    double x = M.section_curves.rd_NA_Depth(1, i);
    M.section_model.rd_NA_Trial = x;
    EXPECT_LT(std::fabs(fn_Axial_Force_Residual(x, P)), 2e-4);
    const double phi = M.section_curves.rd_Curvature(1, i);
    EXPECT_DOUBLE_EQ(M.section_curves.rd_EI(1, i), M.section_curves.rd_Moment(1, i) / phi);
    EXPECT_DOUBLE_EQ(M.section_curves.rd_Comp_Strain(1, i), x * phi);
    EXPECT_DOUBLE_EQ(M.section_curves.rd_Tens_Strain(1, i), (x - D) * phi);
    if (concrete && i > 1) {
      EXPECT_GE(M.section_curves.rd_Moment(1, i), M.section_curves.rd_Moment(1, i - 1));
    }
  }
}

using Curves = Curve_Test;

// The pipe bends elastically at E I until the outer slice (centroid 11.88 in from the
// centre) reaches Fy / E at point 44, and stops at the first point whose edge strain
// passes 5 Fy / E; its capacity approaches Fy Z.
TEST_F(Curves, SteelPipeUnderNoThrust) {
  Pipe();
  Compute();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const double phi1 = 1.7 * kPipe_Fy / kPipe_E / 12.0 / 80.0;
  EXPECT_NEAR(M.section_curves.rd_Curvature(1, 1), 2.198e-6, 5e-10);
  const std::int32_t m = M.section_curves.i_Curve_Points(1);
  for (std::int32_t i = 1; i <= m; ++i)
    EXPECT_NEAR(M.section_curves.rd_Curvature(1, i), Schedule(i) * phi1, 1e-12 * Schedule(i) * phi1)
        << i;
  for (std::int32_t i : {1, 2})
    EXPECT_NEAR(M.section_curves.rd_EI(1, i), Pipe_EI(), 2e-5 * Pipe_EI()) << i;

  const double ey = kPipe_Fy / kPipe_E;
  ASSERT_EQ(First_With(1, 1, 'Y'), 44);
  EXPECT_LT(M.section_curves.rd_Curvature(1, 43) * 11.88, ey);
  EXPECT_GE(M.section_curves.rd_Curvature(1, 44) * 11.88, ey);
  ASSERT_EQ(m, 94);
  EXPECT_LT(M.section_curves.rd_Curvature(1, 93) * 12.0, 5.0 * ey);
  EXPECT_GE(M.section_curves.rd_Curvature(1, 94) * 12.0, 5.0 * ey);
  EXPECT_GE(M.section_curves.rd_Mcap(1), 0.98 * Pipe_Fy_Z());
  EXPECT_LE(M.section_curves.rd_Mcap(1), Pipe_Fy_Z());
  EXPECT_EQ(M.section_curves.rd_Mcap(1), M.section_curves.rd_Moment(1, m));
  Expect_Consistent_Curve(24.0, false);

  // Stored for the solver: kip units, the capacity in inch-pounds.
  EXPECT_EQ(M.mc_tables.i_MC_Points(1, 1), m);
  EXPECT_EQ(M.mc_tables.MC_EI(1, 1, 2), M.section_curves.rd_EI(1, 2));
  EXPECT_EQ(M.mc_tables.MC_Moment(1, 1, m), M.section_curves.rd_Moment(1, m));
  EXPECT_EQ(M.mc_tables.Nominal_Moment_Capacity(1, 1), 1000.0 * M.section_curves.rd_Mcap(1));
  EXPECT_EQ(find_line(report(), "Concrete Properties:"), -1);
}

// The shaft starts at 6.25e-7 rad/in with the initial stiffness of its concrete law and
// bars, cracks at point 11 (11 x 6.25e-7 x 18 in first passes the cracking strain), and
// reaches 0 to 3 percent above the stress-block moment.
TEST_F(Curves, ShaftUnderNoThrust) {
  Shaft();
  Compute();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const double phi1 = 6.25e-7;
  const std::int32_t m = M.section_curves.i_Curve_Points(1);
  for (std::int32_t i = 1; i <= m; ++i)
    EXPECT_NEAR(M.section_curves.rd_Curvature(1, i), Schedule(i) * phi1, 1e-12 * Schedule(i) * phi1)
        << i;

  double bars = 0.0;  // sum of A y^2
  for (int k = 1; k <= 12; ++k) bars += Bar_Y(k) * Bar_Y(k);
  const double Ig = Pi * std::pow(36.0, 4) / 64.0;
  const double EI = (2.0 * 4.0 / kEps0) * (Ig - bars) + 29000.0 * bars;
  EXPECT_NEAR(EI, 3.806e8, 0.0005e8);
  EXPECT_NEAR(M.section_curves.rd_EI(1, 1), EI, 0.005 * EI);

  const double crack = 1.154e-4;
  EXPECT_EQ(First_With(1, 0, 'C'), 11);
  EXPECT_LT(10 * phi1 * 18.0, crack);
  EXPECT_GT(11 * phi1 * 18.0, crack);

  const double hand = Stress_Block_Moment();
  EXPECT_NEAR(hand, 9677.0, 1.0);
  EXPECT_GE(M.section_curves.rd_Mcap(1), hand);
  EXPECT_LE(M.section_curves.rd_Mcap(1), 1.03 * hand);
  EXPECT_EQ(M.section_curves.rd_Mcap_Strain(1), 0.003);
  Expect_Consistent_Curve(36.0, true);

  // "T": the lowest bar (y = -14.436 in) strained beyond -0.005 while the compression edge
  // is at 0.003 or more.
  bool tension_controlled = false;
  for (std::int32_t i = 1; i <= m; ++i) {
    const double bar = (M.section_curves.rd_NA_Depth(1, i) - (18.0 + kBar_Circle)) *
                       M.section_curves.rd_Curvature(1, i);
    EXPECT_NEAR(M.section_curves.rd_Rebar_Strain(1, i), bar, 1e-12) << i;
    const bool T = bar < -0.005 && M.section_curves.rd_Comp_Strain(1, i) >= 0.003;
    EXPECT_EQ(M.section_curves.Run_Message(1, i).view()[2], T ? 'T' : ' ') << i;
    tension_controlled = tension_controlled || T;
  }
  EXPECT_TRUE(tension_controlled);
}

// A shaft inside a casing forms no bar strain of its own, whatever the shaft before it
// left: no point shows "T".
TEST_F(Curves, CasedShaftShowsNoTensionControl) {
  Shaft();
  Compute();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Cased_Shaft;
  S.Casing_Wall_Thickness = 0.5;
  S.Casing_Yield_Stress = 36000.0;
  S.Casing_Modulus = 29e6;
  Compute();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  ASSERT_GT(M.section_curves.rd_Comp_Strain(1, M.section_curves.i_Curve_Points(1)), 0.003);
  for (std::int32_t i = 1; i <= M.section_curves.i_Curve_Points(1); ++i) {
    EXPECT_EQ(M.section_curves.rd_Rebar_Strain(1, i), 0.0) << i;
    EXPECT_EQ(M.section_curves.Run_Message(1, i).view()[2], ' ') << i;
  }
}

// Under 1000 kips of compression the capacity is that of the section's own laws at a top
// strain of 0.003, integrated finely.
TEST_F(Curves, ShaftUnderCompressionMatchesAStrainCompatibilityIntegration) {
  Shaft();
  Use_Thrusts({1000.0});
  Compute();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const double expected = Strain_Compatibility_Moment(1000.0);
  EXPECT_NEAR(M.section_curves.rd_Mcap(1), expected, 0.005 * expected);
  EXPECT_EQ(M.section_curves.rd_Mcap_Strain(1), 0.003);
  EXPECT_EQ(M.warnings.Warning_Count(355), 0);
  Expect_Consistent_Curve(36.0, true);
}

// Four bars of 0.2 sq. in.: the compression strain never reaches 0.003, the curve runs to
// 1927 times its first curvature, and the capacity is that of point 149. Warning 305 at
// both thrusts, warning 355 only under compression.
TEST_F(Curves, UnderReinforcedShaftRunsToItsLastPoint) {
  Shaft(1, 4, 0.5, 0.2);
  for (double P : {0.0, 10.0}) {
    SCOPED_TRACE(P);
    M.warnings.Warning_Count.fill(0);
    Use_Thrusts({P});
    Compute();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    ASSERT_EQ(M.section_curves.i_Curve_Points(1), 150);
    EXPECT_NEAR(M.section_curves.rd_Curvature(1, 150), 1927.0 * 6.25e-7, 1e-15);
    EXPECT_LT(M.section_curves.rd_Comp_Strain(1, 150), 0.003);
    EXPECT_EQ(M.section_curves.rd_Mcap(1), M.section_curves.rd_Moment(1, 149));
    EXPECT_EQ(M.section_curves.rd_Mcap_Strain(1), M.section_curves.rd_Comp_Strain(1, 149));
    EXPECT_EQ(M.warnings.Warning_Count(305), 1);
    EXPECT_EQ(M.warnings.Warning_Count(355), P > 0.0 ? 1 : 0);
  }
  EXPECT_NE(find_line(report(),
                      "Warning: 150 values were calculated for moment-curvature for "
                      "axial thrust 1."),
            -1);
}

// "Y" and the largest steel stress come from the bars at their centres in the balanced
// state of each point: bar k at depth 18 - y_k is strained (dn - 18 + y_k) phi, yields
// once that reaches 60 / 29000, and the column shows the bar stress of largest magnitude.
// The shaft's bars first yield at points 83, 39 and 87 under 0, -600 and 2000 kips (the
// outer slice of the bottom bar, and slices without bars, would show it earlier).
struct Bar_Yield_Case {
  const char* name;
  double thrust;  // kips
  std::int32_t first_yield;
};
void PrintTo(const Bar_Yield_Case& c, std::ostream* os) { *os << c.name; }

class Bar_Yield : public Curve_Test, public ::testing::WithParamInterface<Bar_Yield_Case> {};

TEST_P(Bar_Yield, FirstYieldAndSteelStressAtTheBarCentres) {
  const Bar_Yield_Case& c = GetParam();
  Shaft();
  Use_Thrusts({c.thrust});
  Compute();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const double ey = 60.0 / 29000.0;
  bool yielded = false;
  std::int32_t first = 0;
  for (std::int32_t i = 1; i <= M.section_curves.i_Curve_Points(1); ++i) {
    SCOPED_TRACE(i);
    const double dn = M.section_curves.rd_NA_Depth(1, i), phi = M.section_curves.rd_Curvature(1, i);
    double largest = 0.0;
    for (int k = 1; k <= 12; ++k) {
      const double e = (dn - (18.0 - Bar_Y(k))) * phi;
      if (std::fabs(Bar_Stress(e)) > std::fabs(largest)) largest = Bar_Stress(e);
      if (std::fabs(e) >= ey) yielded = true;
    }
    if (yielded && first == 0) first = i;
    EXPECT_NEAR(M.section_curves.rd_Max_Steel_Stress(1, i), largest, 1e-9);
    EXPECT_EQ(M.section_curves.Run_Message(1, i).view()[1], yielded ? 'Y' : ' ');
  }
  EXPECT_EQ(first, c.first_yield);
  EXPECT_EQ(First_With(1, 1, 'Y'), c.first_yield);
}

INSTANTIATE_TEST_SUITE_P(Thrusts, Bar_Yield,
                         ::testing::Values(Bar_Yield_Case{"NoThrust", 0.0, 83},
                                           Bar_Yield_Case{"Tension600", -600.0, 39},
                                           Bar_Yield_Case{"Compression2000", 2000.0, 87}),
                         [](const auto& p) { return std::string(p.param.name); });

// Beyond the cracking load (-458.5 kips) the first point is cracked; short of it not.
TEST_F(Curves, TensionBeyondTheCrackingLoadStartsCracked) {
  Shaft();
  for (double P : {-500.0, -400.0}) {
    SCOPED_TRACE(P);
    Use_Thrusts({P});
    Compute();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_NEAR(M.section_model.Cracking_Tension_Load, -458.5, 0.01);
    EXPECT_EQ(M.section_curves.Run_Message(1, 1).view()[0], P < -458.5 ? 'C' : ' ');
  }
}

// 719 kips of tension (capacity 720): from point 80 (127 x 6.25e-7 rad/in) no depth
// balances the thrust; the curve ends at point 79, says so, and the run goes on.
TEST_F(Curves, TensionNearTheCapacityEndsTheCurveAtItsLastBalancedPoint) {
  M.options.i_Analysis_Type = Analysis_Type_EI_Only;
  Shaft();
  Use_Thrusts({-719.0});
  Compute();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.section_curves.i_Curve_Points(1), 79);
  EXPECT_EQ(M.mc_tables.i_MC_Points(1, 1), 79);
  Expect_Consistent_Curve(36.0, true);
  const auto rep = report();
  EXPECT_EQ(find_line(rep, "**** Runtime Error No. 16 ****"), -1);
  EXPECT_NE(find_line(rep,
                      "The curve for axial thrust -719.000 kips ends at point 79: no neutral "
                      "axis balances the thrust at curvature 7.93750E-05 rad/in."),
            -1);
  EXPECT_NE(find_line(rep,
                      "   Summary of Results for Nominal (Unfactored) Moment Capacity for "
                      "Section 1"),
            -1);
}

// The rectangle at 0.85 Pn (1860.1 kips): from point 81 (135 x 1.25e-6 rad/in) no depth
// balances the thrust, the compression edge at 0.0036 to 0.0038 at point 80. Its curve ends there,
// the curve at 0 kips after it is computed too, and the capacity is the moment at 0.003 on the
// curve, as a strain-compatibility integration of the section's laws gives it.
TEST_F(Curves, CompressionCurveThatCannotBalanceEndsAtItsLastBalancedPoint) {
  Rectangle_With_Eight_Bars();
  const double P = 0.85 * kRect_Pn;
  EXPECT_NEAR(P, 1860.089, 0.0005);
  Use_Thrusts({P, 0.0});
  Compute();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(M.section_model.Nominal_Compression_Capacity, kRect_Pn, 1e-9);
  ASSERT_EQ(M.section_curves.i_Curve_Points(1), 80);
  EXPECT_GE(M.section_curves.rd_Comp_Strain(1, 80), 0.0036);
  EXPECT_LT(M.section_curves.rd_Comp_Strain(1, 80), 0.0038);
  EXPECT_EQ(M.section_curves.rd_Mcap_Strain(1), 0.003);
  const double expected = Rectangle_Moment_At_0003(P);
  EXPECT_NEAR(M.section_curves.rd_Mcap(1), expected, 0.001 * expected);
  Expect_Consistent_Curve(24.0, true);

  EXPECT_EQ(M.mc_tables.i_MC_Points(1, 1), 80);
  EXPECT_GT(M.mc_tables.i_MC_Points(1, 2), 1);
  const double at_zero = Rectangle_Moment_At_0003(0.0);
  EXPECT_NEAR(M.section_curves.rd_Mcap(2), at_zero, 0.005 * at_zero);
  EXPECT_NE(find_line(report(),
                      "The curve for axial thrust 1860.089 kips ends at point 80: no "
                      "neutral axis balances the thrust at curvature 1.68750E-04 rad/in."),
            -1);
}

// A micropile (type 14) has no dimensions or materials to cut its curves from: with
// bending properties only its section stops the run with Input Data Error 44.
TEST_F(Curves, MicropileSectionStopsTheRun) {
  M.options.i_Analysis_Type = Analysis_Type_EI_Only;
  M.sections.i_Number_of_Sections = 2;
  Shaft(1);
  Compute(1);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  M.sections.Pile_Section(2).i_Section_Type = Section_Micropile;
  Compute(2);
  EXPECT_EQ(M.run.i_Error_Status, 144);
  const std::vector<std::string> block = {
      "",
      "",
      "**** Input Data Error No. 44 ****",
      "",
      "Problem:  Section 2 is a micropile section (type 14), whose bending properties cannot be "
      "computed.",
      "",
      "Solution: Describe the section by another section type.",
      ""};
  const auto msg = messages();
  ASSERT_GE(msg.size(), block.size());
  EXPECT_EQ(std::vector<std::string>(msg.end() - static_cast<long>(block.size()), msg.end()),
            block);
  const auto rep = report();
  EXPECT_EQ(rep.back(), "Kavro ended prematurely due to input error number INP00044");
  EXPECT_NE(find_line(rep, block[4]), -1);
  Expect_Block_Place(msg::Micropile_Section);
}

// First curvature: 1.25e-6 rad/in for every whole 24 in (rounded, halves up) of the
// section's diameter, in rad/m in SI runs.
struct First_Curvature_Case {
  const char* name;
  bool si;
  double diameter;  // in or m
  double phi1;      // rad/in or rad/m
};

class First_Curvature : public Curve_Test,
                        public ::testing::WithParamInterface<First_Curvature_Case> {};

TEST_P(First_Curvature, FollowsTheWidth) {
  const First_Curvature_Case& c = GetParam();
  Shaft();
  Pile_Section& S = M.sections.Pile_Section(1);
  S.Section_Diameter = c.diameter;
  if (c.si) {
    Use_Units(SI);
    S.Concrete_fc = 4.0 * 6894.757291;
    S.b_Default_Tensile_Strength = true;
    S.Aggregate_Size = 0.019;
    S.Circle_Bar_Diameter = 0.02865;
    S.Circle_Bar_Area = 6.45e-4;
    S.Rebar_Cover = 0.0762;
    S.Rebar_Yield_Stress = 60.0 * 6894.757291;
    S.Steel_Modulus = 2.0e8;
  }
  Compute();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(M.section_curves.rd_Curvature(1, 1), c.phi1, 1e-12 * c.phi1);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, First_Curvature,
    ::testing::Values(First_Curvature_Case{"Us12", false, 12.0, 1.25e-6},
                      First_Curvature_Case{"Us24", false, 24.0, 1.25e-6},
                      First_Curvature_Case{"Us30", false, 30.0, 1.25e-6},
                      First_Curvature_Case{"Us36", false, 36.0, 1.25e-6 / 2.0},
                      First_Curvature_Case{"Us60", false, 60.0, 1.25e-6 / 3.0},
                      First_Curvature_Case{"Si36Inches", true, 0.9144, 1.25e-6 / 0.0254 / 2.0},
                      First_Curvature_Case{"Si60Inches", true, 1.524, 1.25e-6 / 0.0254 / 3.0}),
    [](const ::testing::TestParamInfo<First_Curvature_Case>& p) { return p.param.name; });

// ---------------------------------------------------------------------------------------
// Thrust lists
// ---------------------------------------------------------------------------------------

// With bending properties only the thrusts strictly inside the capacities stay in the
// section's list (the pipe's capacities are +-1328.894 kips); the run's list stays whole
// for the sections after it, and the plot count is its length, in which the M_vs_EI
// entries of every section are counted.
TEST_F(Curves, BendingPropertiesOnlyKeepThrustsInsideTheCapacities) {
  M.options.i_Analysis_Type = Analysis_Type_EI_Only;
  Pipe();
  Use_Thrusts({-2000.0, 0.0, 500.0, 2000.0});
  Compute();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.section_thrusts.i_Section_Thrusts, 2);
  EXPECT_EQ(M.section_thrusts.i_Listed_Thrusts, 4);
  EXPECT_EQ(M.section_thrusts.Section_Thrust(1), 0.0);
  EXPECT_EQ(M.section_thrusts.Section_Thrust(2), 500.0);
  EXPECT_EQ(M.axial_thrusts.i_Number_of_Thrusts, 4);
  const double whole[4] = {-2000.0, 0.0, 500.0, 2000.0};
  for (long t = 1; t <= 4; ++t) EXPECT_EQ(M.axial_thrusts.Axial_Thrust(t), whole[t - 1]);
  EXPECT_EQ(M.section_thrusts.Section_Thrust(3), 0.0);
  EXPECT_EQ(M.section_thrusts.Section_Thrust(4), 0.0);
  const auto rep = report();
  const long dropped =
      find_line(rep,
                "The following computations were performed only for the axial thrust values in the "
                "valid range.");
  ASSERT_NE(dropped, -1);
  EXPECT_EQ(rep[dropped - 1], "");
  EXPECT_NE(find_line(rep, "Number of Axial Thrust Force Values Determined from Input Data = 2"),
            -1);
  EXPECT_EQ(plot()[0],
            record("    4", "Line 3d : Number of axial thrusts for EI-only computations"));
  EXPECT_EQ(M.mc_tables.i_MC_Points(1, 2), M.section_curves.i_Curve_Points(2));
}

// A list of which nothing stays computes no curve, and leaves the run its list.
TEST_F(Curves, BendingPropertiesOnlyWithEveryThrustOutside) {
  M.options.i_Analysis_Type = Analysis_Type_EI_Only;
  Pipe();
  Use_Thrusts({-1328.894 * 2.0, 5000.0});
  Compute();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.section_thrusts.i_Section_Thrusts, 0);
  EXPECT_EQ(M.axial_thrusts.i_Number_of_Thrusts, 2);
  const auto rep = report();
  EXPECT_NE(find_line(rep, "Number of Axial Thrust Force Values Determined from Input Data = 0"),
            -1);
  const long table = find_line(rep, "----         ----------------          ----------------");
  ASSERT_NE(table, -1);
  EXPECT_EQ(rep[table + 1], "");  // no rows
  for (const auto& r : plot()) EXPECT_EQ(r.find("Line 4acd"), std::string::npos);
}

// A thrust beyond a capacity stops a pile analysis at the first such thrust of the list,
// compression tested first, with its block in the report only. The block names the load
// case whose thrust it is (the list is sorted, the cases are not), or the LRFD combination
// whose factored thrust it is; a thrust of no case (input curves) by its place in the list.
struct Beyond_Case {
  const char* name;
  bool lrfd;
  std::vector<double> thrusts;
  std::vector<double>
      cases;  // axial loads of the load cases (lb), or each combination's thrust index
  std::vector<std::string> block;  // from the header line on
  std::string code;
};

class Thrust_Beyond : public Curve_Test, public ::testing::WithParamInterface<Beyond_Case> {};

TEST_P(Thrust_Beyond, CapacityStopsTheRun) {
  const Beyond_Case& c = GetParam();
  Pipe();
  Use_Thrusts({});
  M.options.UseLRFD = c.lrfd;
  for (double t : c.thrusts) {
    if (c.lrfd) {
      M.axial_thrusts.LRFD_Thrust(++M.axial_thrusts.i_Number_of_LRFD_Thrusts) = t;
    } else {
      M.axial_thrusts.Axial_Thrust(++M.axial_thrusts.i_Number_of_Thrusts) = t;
    }
  }
  M.load_cases.i_Number_of_Load_Cases = 0;
  M.lrfd_combinations.i_Number_of_Combinations = 0;
  for (double v : c.cases) {
    if (c.lrfd) {
      M.lrfd_combinations.i_LRFD_Thrust_Index(++M.lrfd_combinations.i_Number_of_Combinations) =
          static_cast<std::int32_t>(v);
    } else {
      M.load_cases.Axial_Thrust_Load(++M.load_cases.i_Number_of_Load_Cases) = v;
    }
  }
  Compute();
  EXPECT_EQ(M.run.i_Error_Status, 200 + std::stoi(c.code.substr(3)));
  const auto rep = report();
  const long at = find_line(rep, c.block[0]);
  ASSERT_GE(at, 2);
  EXPECT_EQ(rep[at - 1], "");
  EXPECT_EQ(rep[at - 2], "");
  for (std::size_t k = 1; k < c.block.size(); ++k) EXPECT_EQ(rep[at + k], c.block[k]) << k;
  const std::size_t end = at + c.block.size();
  ASSERT_LT(end + 2, rep.size());
  EXPECT_EQ(rep[end + 2], "Kavro ended prematurely due to runtime error number " + c.code);
  for (const auto& l : messages()) EXPECT_EQ(l.find("Runtime Error"), std::string::npos);
  for (const auto& r : plot()) EXPECT_EQ(r.find("Line 4acd"), std::string::npos);
}

const std::string kSolution =
    "Solution: Change the properties of the section to increase the axial structural capacity.";
// A compression capacity also names the likeliest cause of one far too small: section
// sizes typed in feet (US customary runs; SI runs: in meters).
const std::string kSizes_1 =
    "          Section sizes are read in inches (pile lengths and depths in feet): a section";
const std::string kSizes_2 =
    "          typed in feet has an axial capacity about 144 times too small.";

INSTANTIATE_TEST_SUITE_P(
    Errors, Thrust_Beyond,
    ::testing::Values(
        Beyond_Case{"Compression",
                    false,
                    {0.0, 1400.0},
                    {1400000.0, 0.0},
                    {"**** Runtime Error No. 24 ****", "",
                     "Problem:  The axial thrust load for load case no. 1 exceeds the axial "
                     "structural capacity in compression.",
                     "          Axial thrust load                  =        1400.000 kips    ",
                     "          Nominal axial compressive capacity =        1328.894 kips    ", "",
                     kSolution, kSizes_1, kSizes_2, ""},
                    "RUN00024"},
        Beyond_Case{"Tension",
                    false,
                    {-1400.0, 2000.0},
                    {2000000.0, 2000000.0, -1400000.0},
                    {"**** Runtime Error No. 25 ****", "",
                     "Problem:  The axial thrust load for load case no. 3 exceeds the axial "
                     "structural capacity in tension.",
                     "          Axial thrust load              =       -1400.000 kips    ",
                     "          Nominal axial tensile capacity =       -1328.894 kips    ", "",
                     kSolution, ""},
                    "RUN00025"},
        Beyond_Case{"ThrustOfNoLoadCase",
                    false,
                    {0.0, 1400.0},
                    {0.0, 1399999.0},
                    {"**** Runtime Error No. 24 ****", "",
                     "Problem:  The axial thrust no. 2 exceeds the axial structural capacity in "
                     "compression.",
                     "          Axial thrust load                  =        1400.000 kips    ",
                     "          Nominal axial compressive capacity =        1328.894 kips    ", "",
                     kSolution, kSizes_1, kSizes_2, ""},
                    "RUN00024"},
        Beyond_Case{"LrfdCompression",
                    true,
                    {0.0, 1400.0},
                    {1, 1, 2, 2},
                    {"**** Runtime Error No. 26 ****", "",
                     "Problem:  The axial thrust loading for LRFD load case no. 3 exceeds the "
                     "nominal axial compression capacity.",
                     "          Factored axial thrust loading      =        1400.000 kips    ",
                     "          Nominal axial compression capacity =        1328.894 kips    ", "",
                     kSolution, kSizes_1, kSizes_2, ""},
                    "RUN00026"},
        Beyond_Case{"LrfdTension",
                    true,
                    {-1400.0},
                    {1},
                    {"**** Runtime Error No. 27 ****", "",
                     "Problem:  The axial thrust load for LRFD load case no. 1 exceeds the "
                     "nominal axial tension capacity.",
                     "          Factored axial thrust load     =       -1400.000 kips    ",
                     "          Nominal axial tensile capacity =       -1328.894 kips    ", "",
                     kSolution, ""},
                    "RUN00027"}),
    [](const ::testing::TestParamInfo<Beyond_Case>& p) { return p.param.name; });

// ---------------------------------------------------------------------------------------
// Capacity rule and curve look-up on curves made by hand
// ---------------------------------------------------------------------------------------

struct Capacity_Case {
  const char* name;
  std::int32_t geometry;
  std::vector<double> strain, moment;
  double P;
  double capacity, capacity_strain;
  bool warning;
};

class Capacity_Rule : public Curve_Test, public ::testing::WithParamInterface<Capacity_Case> {};

TEST_P(Capacity_Rule, TakesTheMomentAtTheStrainOf0003) {
  const Capacity_Case& c = GetParam();
  M.section_model.i_Geometry_Code = c.geometry;
  M.section_curves.rd_Mcap_Strain(1) = -1.0;  // what an earlier curve left
  M.section_curves.i_Curve_Points(1) = static_cast<std::int32_t>(c.strain.size());
  for (std::size_t i = 0; i < c.strain.size(); ++i) {
    M.section_curves.rd_Comp_Strain(1, static_cast<long>(i + 1)) = c.strain[i];
    M.section_curves.rd_Moment(1, static_cast<long>(i + 1)) = c.moment[i];
  }
  M.section_curves.rd_Comp_Strain(1, static_cast<long>(c.strain.size() + 1)) = 0.01;  // never read
  M.section_curves.rd_Moment(1, static_cast<long>(c.strain.size() + 1)) = 1e9;
  Compute_Nominal_Moment_Capacity(1, c.P);
  EXPECT_DOUBLE_EQ(M.section_curves.rd_Mcap(1), c.capacity);
  EXPECT_EQ(M.section_curves.rd_Mcap_Strain(1), c.capacity_strain);
  EXPECT_EQ(M.warnings.Warning_Count(355), c.warning ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Capacity_Rule,
    ::testing::Values(
        // 100 + (300 - 100) (0.003 - 0.002) / (0.004 - 0.002)
        Capacity_Case{"Crossing",
                      Geometry_Circle,
                      {0.001, 0.002, 0.004},
                      {50, 100, 300},
                      10.0,
                      200.0,
                      0.003,
                      false},
        Capacity_Case{"ExactlyAtTheStrain",
                      Geometry_Circle,
                      {0.001, 0.002, 0.003, 0.0035},
                      {50, 100, 300, 310},
                      10.0,
                      100.0,
                      0.002,
                      true},
        Capacity_Case{"NeverReachedTakesPointBeforeTheLast",
                      Geometry_Circle,
                      {0.001, 0.0015, 0.002},
                      {50, 100, 120},
                      10.0,
                      100.0,
                      0.0015,
                      true},
        Capacity_Case{"NeverReachedUnderTension",
                      Geometry_Circle,
                      {0.001, 0.0015, 0.002},
                      {50, 100, 120},
                      -10.0,
                      100.0,
                      0.0015,
                      false},
        Capacity_Case{"CrossingWithoutPositiveMoment",
                      Geometry_Circle,
                      {0.001, 0.004},
                      {-5, -1},
                      0.0,
                      -5.0,
                      0.001,
                      false},
        Capacity_Case{"OnePoint", Geometry_Circle, {0.0039}, {-16.5}, 10.0, -16.5, 0.0039, true},
        Capacity_Case{"PipeTakesItsLastMoment",
                      Geometry_Pipe,
                      {0.001, 0.004, 0.005},
                      {50, 300, 280},
                      10.0,
                      280.0,
                      -1.0,
                      false}),
    [](const ::testing::TestParamInfo<Capacity_Case>& p) { return p.param.name; });

struct Lookup_Case {
  const char* name;
  std::vector<double> x, y;
  double at, expected;
};

class Curve_Lookup : public ::testing::TestWithParam<Lookup_Case> {};

TEST_P(Curve_Lookup, InterpolatesOnTheIntervalOfTheValue) {
  const Lookup_Case& c = GetParam();
  static Curve_Table X, Y;
  X.fill(7.0);  // what other rows and later points hold
  Y.fill(7.0);
  std::int32_t r = 3, m = static_cast<std::int32_t>(c.x.size());
  for (std::size_t i = 0; i < c.x.size(); ++i) {
    X(r, static_cast<long>(i + 1)) = c.x[i];
    Y(r, static_cast<long>(i + 1)) = c.y[i];
  }
  double x = c.at, y = 0.0;
  Interpolate_Curve_Table(r, x, y, X, Y, m);
  EXPECT_DOUBLE_EQ(y, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Curve_Lookup,
    ::testing::Values(
        Lookup_Case{"InsideTheSecondInterval", {10, 20, 30, 40}, {5, 4, 2, 1}, 25, 3},
        Lookup_Case{"BelowTheSecondPointOnTheFirst", {10, 20, 30, 40}, {5, 4, 2, 1}, 5, 5.5},
        Lookup_Case{"InTheLastIntervalTakesTheLastPoint", {10, 20, 30, 40}, {5, 4, 2, 1}, 35, 1},
        Lookup_Case{"BeyondTheCurve", {10, 20, 30, 40}, {5, 4, 2, 1}, 99, 1},
        // The running maximum of a concrete curve repeats a moment.
        Lookup_Case{"EqualMomentsOfTheFirstInterval", {10, 10, 30, 40}, {5, 4, 2, 1}, 10, 5}),
    [](const ::testing::TestParamInfo<Lookup_Case>& p) { return p.param.name; });

}  // namespace
}  // namespace kavro::test
