// Axial force and component moments of sections at a strain profile, against hand
// calculations and closed forms of bending about the middle of the section.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "section/section_slices.h"
#include "section/slice_fixture.h"

namespace kavro::test {
namespace {

// f'c = 4 ksi: the peak strain, the straight line beyond it, and the initial parabola.
const double kEps0 = 1.7 * 4.0 / (57.0 * std::sqrt(4000.0));
double Line_Stress(double e) { return 4.0 - 0.15 * 4.0 * (e - kEps0) / (0.0038 - kEps0); }

// Moment of a circle of radius R bent about its centre by phi, in the rising parabola
// fc (2x - x|x|), x = e / eps0 (no cracks): 2 fc phi / eps0 (pi R^4 / 4) minus
// fc phi^2 / eps0^2 times the integral of |y|^3 over the circle, 8 R^5 / 15.
double Parabola_Moment(double R, double phi) {
  return 2.0 * 4.0 * phi / kEps0 * (Pi * std::pow(R, 4) / 4.0) -
         4.0 * phi * phi / (kEps0 * kEps0) * (8.0 * std::pow(R, 5) / 15.0);
}

class Forces : public Slice_Test {
 protected:
  void SetUp() override {
    Slice_Test::SetUp();
    M.section_model.rd_Fc = 4.0;
  }
  // The 36 in shaft with 12 bars of 1.0 sq. in. on a radius of 14.436 in.
  static void Shaft_With_Bars() {
    Round_Shaft(36.0);
    Bars_On_Circle(12, 1.128, 1.0, 36.0, 3.0);
    Initialize_EI_Vars(0.0, 0.0);
  }
  static void Evaluate(double phi, double dn) {
    At_Point(phi, dn);
    Compute_Axial_Thrust_Force(dn);
  }
};

// A neutral axis 2e6 in away at 1e-9 rad/in: about 0.002 everywhere, the concrete on the
// straight line beyond its peak (3.96434 ksi), the bars at 58 ksi: 4683.6 kips. Five times
// deeper every slice is beyond 0.0038: 0.001 ksi on the concrete, the bars at their yield
// stress (the yield flag of bars is the curve's, from their centres).
TEST_F(Forces, RoundShaftUnderUniformStrain) {
  Shaft_With_Bars();
  const double concrete = Pi * 18.0 * 18.0 - 12.0;

  Evaluate(1e-9, 2e6);
  const double e = (2e6 - 18.0) * 1e-9;  // at the middle; the profile is linear
  EXPECT_NEAR(M.section_model.Concrete_Force, Line_Stress(e) * concrete, 1e-6);
  EXPECT_NEAR(M.section_model.Rebar_Force, 29000.0 * e * 12.0, 1e-6);
  EXPECT_NEAR(M.section_model.Total_Axial_Force,
              M.section_model.Concrete_Force + M.section_model.Rebar_Force, 1e-9);
  EXPECT_NEAR(M.section_model.Total_Axial_Force, 3.96434 * concrete + 58.0 * 12.0, 0.05);
  EXPECT_NEAR(M.section_model.Total_Axial_Force, 4683.6, 0.05);
  EXPECT_FALSE(M.section_model.b_Steel_Yielded);
  const double first = M.section_model.Total_Axial_Force;
  Compute_Axial_Thrust_Force(2e6);  // nothing accumulates from one evaluation to the next
  EXPECT_EQ(M.section_model.Total_Axial_Force, first);

  Evaluate(1e-9, 5e6);
  EXPECT_NEAR(M.section_model.Concrete_Force, 0.001 * concrete, 1e-10);
  EXPECT_NEAR(M.section_model.Rebar_Force, 720.0, 1e-10);
  EXPECT_NEAR(M.section_model.Total_Axial_Force, 0.001 * concrete + 720.0, 1e-9);
  EXPECT_FALSE(M.section_model.b_Steel_Yielded);

  // Without prestress and curvature there is no strain, whatever the trial depth.
  Evaluate(0.0, 7.0);
  EXPECT_EQ(M.section_model.Total_Axial_Force, 0.0);
  EXPECT_EQ(Sum(M.section_model.SliceStrain), 0.0);
}

// The pipe about its middle, elastic: no axial force, M = E phi I of the ring, from the
// wall alone (a steel pipe's force is its casing force).
TEST_F(Forces, SteelPipeBendsAboutItsMiddle) {
  Steel_Pipe(24.0, 0.5, 36.0, 29000.0);
  Initialize_EI_Vars(0.0, 0.0);
  M.section_model.Concrete_Force = 123.0;
  M.section_model.Rebar_Force = 45.0;
  Evaluate(1e-5, 12.0);
  EXPECT_NEAR(M.section_model.Total_Axial_Force, 0.0, 1e-10);
  EXPECT_EQ(M.section_model.Total_Axial_Force, M.section_model.Casing_Force);
  EXPECT_EQ(M.section_model.Concrete_Force, 123.0);
  EXPECT_EQ(M.section_model.Rebar_Force, 45.0);
  EXPECT_FALSE(M.section_model.b_Steel_Yielded);
  Compute_Steel_Pipe_Moment();
  const double EphiI = 29000.0 * 1e-5 * Ring_Inertia(24.0, 0.5);
  EXPECT_NEAR(M.section_model.Casing_Moment, EphiI, 2e-5 * EphiI);
  EXPECT_NEAR(EphiI, 739.3, 0.05);

  // Uniformly compressed to twice its yield strain: the squash load.
  Evaluate(1e-9, 2.0 * 36.0 / 29000.0 / 1e-9);
  EXPECT_NEAR(M.section_model.Total_Axial_Force, 36.0 * Ring(24.0, 0.5), 1e-9);
  EXPECT_TRUE(M.section_model.b_Steel_Yielded);
}

// Concrete moments against closed forms: a plain shaft bent about its centre (rising
// parabola, no crack) and a rectangle all on the straight line beyond the peak, whose
// stress falls linearly with the strain, so M = k phi w d^3/12 (1 - 1/N^2), k < 0.
TEST_F(Forces, ConcreteMomentsAboutTheMiddle) {
  Round_Shaft(36.0);
  Initialize_EI_Vars(0.0, 0.0);
  Evaluate(1e-6, 18.0);
  EXPECT_FALSE(M.section_model.b_Section_Cracked);
  EXPECT_NEAR(M.section_model.Concrete_Force, 0.0, 1e-9);
  Compute_Concrete_Moment();
  const double shaft = Parabola_Moment(18.0, 1e-6);
  EXPECT_NEAR(M.section_model.Concrete_Moment, shaft, 3e-4 * shaft);

  Reset_Slice_Model();
  Rectangle(24.0, 18.0);
  Initialize_EI_Vars(0.0, 0.0);
  Evaluate(1e-6, 2400.0);
  EXPECT_NEAR(M.section_model.Concrete_Force, 432.0 * Line_Stress((2400.0 - 12.0) * 1e-6), 1e-9);
  Compute_Concrete_Moment();
  const double k = -0.15 * 4.0 / (0.0038 - kEps0);
  const double rectangle = k * 1e-6 * 18.0 * std::pow(24.0, 3) / 12.0 * (1.0 - 1e-4);
  EXPECT_NEAR(M.section_model.Concrete_Moment, rectangle, 1e-9 * std::fabs(rectangle));
  EXPECT_LT(M.section_model.Concrete_Moment, 0.0);
}

// Elastic bars about the middle of the shaft: E phi sum A y^2, to the spread of each bar
// over its slices.
TEST_F(Forces, RebarMomentOfElasticBars) {
  Shaft_With_Bars();
  Evaluate(1e-5, 18.0);
  Compute_Rebar_Moment();
  const double expected = 29000.0 * 1e-5 * 12.0 * 14.436 * 14.436 / 2.0;
  EXPECT_NEAR(M.section_model.Rebar_Moment, expected, 1.5e-3 * expected);
}

// Casing, bars, core and the concrete inside it, each at its own law: a uniform strain of
// 0.002 yields the casing (36 ksi) and core (50 ksi), leaves the bars at 58 ksi and both
// concretes on the straight line. Bent about the middle, the rings carry E phi I and the
// concrete inside the core the parabola's moment.
TEST_F(Forces, CasingBarsCoreAndConcreteInsideIt) {
  for (bool filled : {true, false}) {
    SCOPED_TRACE(filled);
    Reset_Slice_Model();
    M.section_model.rd_Fc = 4.0;
    Cased_Shaft(48.0, 0.5, 24.0, 0.5, filled);
    Bars_On_Circle(8, 1.0, 0.79, 47.0, 3.0);
    Initialize_EI_Vars(0.0, 0.0);
    const double bars = 8.0 * 0.79;
    const double concrete = Circle(47.0) - Circle(24.0) - bars;
    const double inner = filled ? Circle(23.0) : 0.0;

    Evaluate(1e-9, 2e6);
    const double e = (2e6 - 24.0) * 1e-9;
    EXPECT_NEAR(M.section_model.Casing_Force, 36.0 * Ring(48.0, 0.5), 1e-9);
    EXPECT_NEAR(M.section_model.Core_Force, 50.0 * Ring(24.0, 0.5), 1e-9);
    EXPECT_NEAR(M.section_model.Rebar_Force, 29000.0 * e * bars, 1e-6);
    EXPECT_NEAR(M.section_model.Concrete_Force, Line_Stress(e) * concrete, 1e-5);
    EXPECT_NEAR(M.section_model.Inner_Concrete_Force, Line_Stress(e) * inner, 1e-5);
    EXPECT_NEAR(M.section_model.Total_Axial_Force,
                M.section_model.Rebar_Force + M.section_model.Core_Force +
                    M.section_model.Inner_Concrete_Force + M.section_model.Concrete_Force +
                    M.section_model.Casing_Force,
                1e-9);
    EXPECT_TRUE(M.section_model.b_Steel_Yielded);

    Evaluate(1e-6, 24.0);
    Compute_Casing_Moment();
    Compute_Core_Moment();
    Compute_Concrete_Moment_Inside_Core();
    const double casing = 29000.0 * 1e-6 * Ring_Inertia(48.0, 0.5);
    const double core = 29000.0 * 1e-6 * Ring_Inertia(24.0, 0.5);
    EXPECT_NEAR(M.section_model.Casing_Moment, casing, 5e-5 * casing);
    EXPECT_NEAR(M.section_model.Core_Moment, core, 1e-4 * core);
    const double inside = filled ? Parabola_Moment(11.5, 1e-6) : 0.0;
    EXPECT_NEAR(M.section_model.Inner_Concrete_Moment, inside, 1e-3 * Parabola_Moment(11.5, 1e-6));
  }
}

// The void of a hollow round prestressed pile is a core without steel: no force, no moment.
TEST_F(Forces, VoidCarriesNothing) {
  Round_Prestressed(24.0, 12.0);
  M.section_model.rd_Bar_E = 28000.0;
  M.section_model.rd_Bar_Fy = 270.0;
  Bars_On_Circle(8, 0.5, 0.153, 24.0, 3.0);
  Initialize_EI_Vars(0.0, 0.0);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  Evaluate(1e-4, 12.0);
  EXPECT_EQ(M.section_model.Core_Force, 0.0);
  Compute_Core_Moment();
  EXPECT_EQ(M.section_model.Core_Moment, 0.0);
  EXPECT_NEAR(M.section_model.Total_Axial_Force,
              M.section_model.Concrete_Force + M.section_model.Rebar_Force, 1e-9);
}

// A prestressed section at zero curvature carries its strand force: PCI 270 strands at
// the strain after losses, elastic at 28500 ksi while the strand modulus is 28000 ksi:
// 28500 eps_s As = -28500 / 28000 Pe = -1.018 Pe (kips).
TEST_F(Forces, StrandsAtZeroCurvatureCarryThePrestress) {
  Round_Prestressed(24.0, 0.0);
  M.section_model.rd_Fc = 6.0;
  M.section_model.rd_Bar_E = 28000.0;
  M.section_model.rd_Bar_Fy = 270.0;
  M.section_model.rd_Initial_Prestress = 180000.0;  // pounds
  M.section_model.rd_Prestress_Loss = 0.2;
  Bars_On_Circle(8, 0.5, 0.153, 24.0, 3.0);
  Initialize_EI_Vars(0.0, 0.0);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  Evaluate(0.0, 12.0);
  const double Pe = 144.0;  // kips
  EXPECT_NEAR(M.section_model.Total_Axial_Force, -28500.0 / 28000.0 * Pe, 1e-9);
  EXPECT_NEAR(M.section_model.Total_Axial_Force, -1.018 * Pe, 0.001 * Pe);
  EXPECT_EQ(M.section_model.Concrete_Force, 0.0);
}

// Core stresses outside the core's slices are 0: after a section with a large core, the
// stresses of a smaller one leave nothing of the earlier core in the other slices.
TEST_F(Forces, SmallerCoreAfterALargerOneLeavesNoStressBehind) {
  Cased_Shaft(48.0, 0.5, 36.0, 0.5, true);
  Initialize_EI_Vars(0.0, 0.0);
  Evaluate(1e-4, 24.0);  // the large core yields at +-50 ksi near its edges
  ASSERT_EQ(M.section_model.Core_Slice_Stress(M.section_model.Core_Top_Slice), 50.0);

  Reset_Slice_Model();
  M.section_model.rd_Fc = 4.0;
  Cased_Shaft(48.0, 0.5, 12.0, 0.5, true);
  Initialize_EI_Vars(0.0, 0.0);
  Evaluate(1e-4, 24.0);
  double peak = 0.0;
  for (long i = 1; i <= 100; ++i) {
    if (i < M.section_model.Core_Top_Slice || i > M.section_model.Core_Bottom_Slice) {
      EXPECT_EQ(M.section_model.Core_Slice_Stress(i), 0.0) << i;
    }
    peak = std::fmax(peak, std::fabs(M.section_model.Core_Slice_Stress(i)));
  }
  // The small core's top and bottom slices lie 6 in from the middle: 17.4 ksi.
  EXPECT_NEAR(peak, 29000.0 * 1e-4 * 6.0, 1e-9);
}

}  // namespace
}  // namespace kavro::test
