// The neutral-axis search of one curve point and the section moment of its balanced
// state: the start rules, one Newton step from a balanced start, the step over a zero
// derivative, a point that cannot be balanced, and the running maximum and prestress
// strain of the stored point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/model.h"
#include "section/moment_curvature.h"
#include "section/section_slices.h"
#include "section/slice_fixture.h"

namespace kavro::test {
namespace {

class Search : public Slice_Test {
 protected:
  void SetUp() override {
    Slice_Test::SetUp();
    M.section_curves.rd_NA_Depth.fill(-7.0);  // what an earlier curve left
  }
  // The shaft of 12 bars of 1.0 sq. in. (capacities 4139.978 and -720 kips).
  static void Shaft() {
    Round_Shaft(36.0);
    Bars_On_Circle(12, 1.128, 1.0, 36.0, 3.0);
    Set_Up(4139.978, -720.0);
  }
  static void Pipe() {
    Steel_Pipe(24.0, 0.5, 36.0, 29000.0);
    Set_Up(1328.894, -1328.894);
  }
  static void Set_Up(double compression, double tension) {
    Initialize_EI_Vars(0.0, 0.0);
    M.section_model.Nominal_Compression_Capacity = compression;
    M.section_model.Nominal_Tension_Capacity = tension;
  }
  // Point 1 of thrust 1 at curvature phi and thrust P, searched from `start`.
  static double Search_From(double start, double phi, double P) {
    M.section_thrusts.Section_Thrust(1) = P;
    M.section_curves.i_Current_Thrust = 1;
    M.section_curves.i_curve = 1;
    M.section_curves.rd_Curvature(1, 1) = phi;
    M.section_model.rd_NA_Start = start;
    std::int32_t j = 1;
    Find_Neutral_Axis(j);
    return M.section_curves.rd_NA_Depth(1, 1);
  }
  static double Residual(double x, double P) {
    M.section_model.rd_NA_Trial = x;
    return fn_Axial_Force_Residual(x, P);
  }
};

// A start farther from the compression edge than the depth restarts at half the depth.
TEST_F(Search, StartBeyondTheDepthRestartsAtHalfDepth) {
  Shaft();
  const double from_middle = Search_From(18.0, 1e-5, 100.0);
  for (double start : {40.0, -37.0}) {
    EXPECT_EQ(Search_From(start, 1e-5, 100.0), from_middle) << start;
    EXPECT_EQ(M.section_model.rd_NA_Start, from_middle);
  }
  EXPECT_LT(std::fabs(Residual(from_middle, 100.0)), 2e-4);
}

// From a balanced depth the first step is below the tolerance: the result is the start
// plus one Newton step of the central difference.
TEST_F(Search, BalancedStartTakesOneNewtonStep) {
  Shaft();
  const double x = Search_From(18.0, 2e-5, 0.0);
  const double h = 1e-7;
  const double f0 = Residual(x, 0.0);
  M.section_model.rd_NA_Trial = x;  // the edge strain of all three evaluations
  double below = x - h, above = x + h, P = 0.0;
  const double d =
      (fn_Axial_Force_Residual(above, P) - fn_Axial_Force_Residual(below, P)) / (2.0 * h);
  EXPECT_EQ(Search_From(x, 2e-5, 0.0), x + -f0 / d);
}

// Without curvature no slice is strained and the force does not change with the depth:
// without thrust the search ends after one step of 1e-8; with a thrust it can never
// balance and ends in Runtime Error 16 at the 1,000th iteration, storing nothing.
TEST_F(Search, ZeroDerivativeStepsOnceOrCannotBalance) {
  Pipe();
  EXPECT_EQ(Search_From(5.0, 0.0, 0.0), 5.0 + 1e-8);
  EXPECT_EQ(M.run.i_Error_Status, 0);

  M.section_curves.rd_NA_Depth(1, 1) = -7.0;
  Search_From(5.0, 0.0, 100.0);
  EXPECT_EQ(M.run.i_Error_Status, 216);
  EXPECT_EQ(M.section_curves.rd_NA_Depth(1, 1), -7.0);
  EXPECT_NEAR(M.section_model.rd_NA_Start, 5.0 + 1000 * 1e-8, 1e-12);
  const auto rep = report();
  const long at = find_line(rep, "**** Runtime Error No. 16 ****");
  ASSERT_NE(at, -1);
  ASSERT_LT(at + 6, static_cast<long>(rep.size()));
  EXPECT_EQ(rep[at + 1], "");
  EXPECT_EQ(rep[at + 2], "Location of neutral axis was not found within 1,000 iterations.");
  EXPECT_EQ(rep[at + 3], "Convergence for location of neutral axis is not possible.");
  EXPECT_EQ(rep[at + 6], "Kavro ended prematurely due to runtime error number RUN00016");
  for (const auto& l : messages()) EXPECT_EQ(l.find("Runtime Error"), std::string::npos);
  Expect_Block_Place(msg::No_Neutral_Axis);
}

// 719 kips of tension on the shaft (capacity 720) at the curvature of point 80: from a
// depth above the section every bar has yielded and the cracked concrete carries nothing,
// so the force is flat there and 1 kip short of the thrust. The search does not stop on
// its small step but ends in Runtime Error 16.
TEST_F(Search, TensionNearTheCapacityCannotBalance) {
  Shaft();
  M.section_model.b_Fully_Cracked = true;
  M.section_model.b_Section_Cracked = true;
  const double phi = 119.0 * 6.25e-7;
  M.section_curves.rd_Curvature(1, 1) = phi;
  EXPECT_EQ(Residual(-30.0 - 1e-7, -719.0), Residual(-30.0 + 1e-7, -719.0));
  EXPECT_NEAR(Residual(-30.0, -719.0), -1.0, 1e-9);
  Search_From(-30.0, phi, -719.0);
  EXPECT_EQ(M.run.i_Error_Status, 216);
  EXPECT_EQ(M.section_curves.rd_NA_Depth(1, 1), -7.0);
}

// The stored moment of a concrete point is never below the point before; a pipe's may
// fall. The compression strain carries the prestress of a section with strands only.
TEST_F(Search, SectionMomentKeepsTheLargestMomentOfConcreteCurves) {
  struct Case {
    const char* what;
    bool pipe;
    std::int32_t material;
    double previous;  // moment of point 1
  } cases[] = {
      {"reinforced, moment falls", false, Material_Bars, 1e9},
      {"reinforced, moment rises", false, Material_Bars, -1e9},
      {"strands", false, Material_Strand_270, 1e9},
      {"pipe, moment falls", true, Material_Steel, 1e9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.pipe) {
      Pipe();
    } else {
      Shaft();
    }
    const double D = c.pipe ? 24.0 : 36.0;
    M.section_model.i_Material_Code = c.material;
    M.section_model.Prestress_Concrete_Strain = 0.0004;
    M.section_curves.i_Current_Thrust = 1;
    M.section_curves.i_curve = 2;
    M.section_curves.rd_Moment(1, 1) = c.previous;
    M.section_curves.rd_Curvature(1, 2) = 1e-5;
    M.section_curves.rd_NA_Depth(1, 2) = 10.0;
    M.section_model.rd_NA_Trial = 10.0;
    Compute_Axial_Thrust_Force(10.0);
    std::int32_t j = 1;
    Compute_Section_Moment(j);
    const double own = c.pipe ? M.section_model.Casing_Moment
                              : M.section_model.Concrete_Moment + M.section_model.Rebar_Moment;
    EXPECT_GT(own, 0.0);
    EXPECT_EQ(M.section_curves.rd_Moment(1, 2), !c.pipe && c.previous > own ? c.previous : own);
    EXPECT_EQ(M.section_curves.rd_EI(1, 2), M.section_curves.rd_Moment(1, 2) / 1e-5);
    EXPECT_DOUBLE_EQ(M.section_curves.rd_Comp_Strain(1, 2),
                     (Is_Strand_Material(c.material) ? 0.0004 : 0.0) + 10.0 * 1e-5);
    EXPECT_DOUBLE_EQ(M.section_curves.rd_Tens_Strain(1, 2), (10.0 - D) * 1e-5);
  }
}

}  // namespace
}  // namespace kavro::test
