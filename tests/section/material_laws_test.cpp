// Concrete parameters and the material laws of the section model: every law at its break
// points and on each side of them, in both unit systems, and the run flags.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model.h"
#include "section/section_slices.h"
#include "section/slice_fixture.h"

namespace kavro::test {
namespace {

// f'c = 4000 psi by the psi rules: Ec = 57000 sqrt(fc), rupture -7.5 sqrt(fc) (reinforced)
// or -4 sqrt(fc) (prestressed), peak strain 1.7 fc / Ec, and the strain at which the
// tension parabola reaches the rupture stress.
const double kEc_psi = 57000.0 * std::sqrt(4000.0);
const double kEps0 = 1.7 * 4000.0 / kEc_psi;
double Crack_Strain(double Fr_psi) { return -kEps0 * (1.0 - std::sqrt(1.0 + Fr_psi / 4000.0)); }

struct Parameter_Case {
  const char* name;
  std::int32_t units;
  std::int32_t material;
  double Fr_psi;
};

class Concrete_Parameters : public Slice_Test,
                            public ::testing::WithParamInterface<Parameter_Case> {};

TEST_P(Concrete_Parameters, OfFourKsiConcrete) {
  const Parameter_Case& c = GetParam();
  M.options.IUNITS = c.units;
  M.section_model.i_Material_Code = c.material;
  const double unit = c.units == USCS ? 1.0 / 1000.0 : kKPa / 1000.0;  // per psi
  M.section_model.rd_Fc = 4000.0 * unit;
  Compute_Confined_Concrete_Parameters(2);
  EXPECT_NEAR(M.section_model.rd_Ec, kEc_psi * unit, 1e-12 * kEc_psi * unit);
  EXPECT_NEAR(M.section_model.rd_Fr, c.Fr_psi * unit, 1e-12 * 500.0 * unit);
  EXPECT_NEAR(M.section_model.rd_Eps0, kEps0, 1e-16);
  EXPECT_NEAR(M.section_model.rd_Eps_Crack, Crack_Strain(c.Fr_psi), 1e-16);
  EXPECT_NEAR(M.section_model.rd_Fc, 4000.0 * unit, 1e-12 * 4000.0 * unit);
  // The figures as an engineer reads them.
  EXPECT_NEAR(M.section_model.rd_Eps0, 0.0018863, 5e-8);
  EXPECT_NEAR(M.section_model.rd_Ec, c.units == USCS ? 3605.0 : 24.856e6,
              c.units == USCS ? 0.5 : 1e3);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, Concrete_Parameters,
    ::testing::Values(
        Parameter_Case{"ReinforcedUS", USCS, Material_Bars, -7.5 * std::sqrt(4000.0)},
        Parameter_Case{"PrestressedUS", USCS, Material_Strand_270, -4.0 * std::sqrt(4000.0)},
        Parameter_Case{"ReinforcedSI", SI, Material_Bars, -7.5 * std::sqrt(4000.0)},
        Parameter_Case{"PrestressedSI", SI, Material_Deformed_Bars, -4.0 * std::sqrt(4000.0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Slice_Test, ConcreteParametersOfTheOtherLaws) {
  M.section_model.rd_Fc = 4.0;
  M.section_model.rd_Ec = 123.0;
  M.section_model.rd_Fr = -1.0;
  M.section_model.rd_Eps0 = 0.002;
  Compute_Confined_Concrete_Parameters(1);  // no concrete: only the modulus goes
  EXPECT_EQ(M.section_model.rd_Ec, 0.0);
  EXPECT_EQ(M.section_model.rd_Fr, -1.0);
  EXPECT_EQ(M.section_model.rd_Eps0, 0.002);
  M.section_model.rd_Ec = 123.0;
  Compute_Confined_Concrete_Parameters(3);  // no such law: nothing
  EXPECT_EQ(M.section_model.rd_Ec, 123.0);
}

// ---------------------------------------------------------------------------------------
// Concrete
// ---------------------------------------------------------------------------------------

struct Stress_Case {
  const char* name;
  double strain;  // of every slice
  double ksi;     // expected stress at f'c = 4 ksi
  bool cracked;
};

// Uniform strain over the section, no curvature: the edge strain cracks nothing.
class Concrete_Law : public Slice_Test, public ::testing::WithParamInterface<Stress_Case> {
 protected:
  void Evaluate(std::int32_t units) {
    M.options.IUNITS = units;
    M.section_model.rd_Fc = units == USCS ? 4.0 : 4.0 * kKPa;
    Compute_Confined_Concrete_Parameters(2);
    Round_Shaft(36.0);
    M.section_model.rd_Depth = 36.0;
    At_Point(0.0, 18.0);
    M.section_model.SliceStrain.fill(GetParam().strain);
    M.section_model.b_Section_Cracked = !GetParam().cracked;  // the law sets it afresh
    Compute_Concrete_Stresses();
  }
};

TEST_P(Concrete_Law, StressAtAStrain) {
  const Stress_Case& c = GetParam();
  for (std::int32_t units : {USCS, SI}) {
    SCOPED_TRACE(units);
    Evaluate(units);
    // The residual 0.001 is the same number in either unit.
    const double expected = c.ksi == 0.001 || units == USCS ? c.ksi : c.ksi * kKPa;
    const double tolerance = 1e-11 * (units == USCS ? 1.0 : kKPa);
    EXPECT_NEAR(M.section_model.Concrete_Slice_Stress(1), expected, tolerance);
    EXPECT_NEAR(M.section_model.Concrete_Slice_Stress(100), c.cracked ? 0.0 : expected, tolerance);
    EXPECT_EQ(M.section_model.b_Section_Cracked, c.cracked);
  }
}

// Meeting values: fc at the peak strain (parabola and straight line), 0.85 fc at 0.0038,
// then the residual; the tension parabola up to the rupture stress, 0 beyond.
INSTANTIATE_TEST_SUITE_P(
    Strains, Concrete_Law,
    ::testing::Values(Stress_Case{"ResidualBeyond0038", 0.0038 + 1e-6, 0.001, false},
                      Stress_Case{"EightyFivePercentAt0038", 0.0038, 3.4, false},
                      Stress_Case{"LineBelow0038", 0.0038 - 1e-6, 3.4003135239963176, false},
                      Stress_Case{"LineAbovePeak", 0.0018862708850127174 * (1.0 + 1e-6),
                                  3.999999408608814, false},
                      Stress_Case{"PeakStrain", 0.0018862708850127174, 4.0, false},
                      Stress_Case{"ParabolaBelowPeak", 0.0018862708850127174 * (1.0 - 1e-6),
                                  3.999999999996, false},
                      Stress_Case{"Parabola", 0.001, 3.116950937997453, false},
                      Stress_Case{"Zero", 0.0, 0.0, false},
                      Stress_Case{"SmallTension", -5e-5, -0.20924806593101453, false},
                      Stress_Case{"TensionJustBeforeRupture", -0.00011537031245258208 * 0.999,
                                  -0.47388225614741963, false},
                      Stress_Case{"TensionPastRupture", -0.00011537031245258208 * 1.001, 0.0,
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

class Concrete_Cracking : public Slice_Test {
 protected:
  void SetUp() override {
    Slice_Test::SetUp();
    M.section_model.rd_Fc = 4.0;
    Compute_Confined_Concrete_Parameters(2);
    Round_Shaft(36.0);
    M.section_model.rd_Depth = 36.0;
  }
};

// Cracking spreads from the compression edge: after the first cracked slice every slice
// on the tension side carries nothing, even one whose strain alone would not crack it.
TEST_F(Concrete_Cracking, SpreadsDownwardsFromTheFirstCrackedSlice) {
  At_Point(0.0, 18.0);
  for (long i = 1; i <= 100; ++i)
    M.section_model.SliceStrain(i) = i <= 40 ? 0.001 : (i == 41 ? -0.001 : -1e-5);
  M.section_model.SliceStrain(30) = -1e-5;  // above the crack: carries its tension
  Compute_Concrete_Stresses();
  EXPECT_TRUE(M.section_model.b_Section_Cracked);
  EXPECT_LT(M.section_model.Concrete_Slice_Stress(30), 0.0);
  EXPECT_NEAR(M.section_model.Concrete_Slice_Stress(40), 3.116950937997453, 1e-12);
  for (long i = 41; i <= 100; ++i) EXPECT_EQ(M.section_model.Concrete_Slice_Stress(i), 0.0) << i;
}

// An edge strain beyond the cracking strain cracks the whole tension side at once; the
// edge strain of the point is kept, with the precompression of a prestressed section only.
TEST_F(Concrete_Cracking, EdgeStrainPastTheCrackingStrain) {
  At_Point(1e-5, 0.0);  // edge strain (0 - 36) 1e-5 = -3.6e-4
  M.section_model.SliceStrain.fill(-1e-5);
  M.section_model.Prestress_Concrete_Strain =
      2e-4;  // an earlier prestressed section's, ignored here
  Compute_Concrete_Stresses();
  EXPECT_TRUE(M.section_model.b_Section_Cracked);
  for (long i = 1; i <= 100; ++i) EXPECT_EQ(M.section_model.Concrete_Slice_Stress(i), 0.0) << i;
  EXPECT_NEAR(M.section_curves.rd_Tens_Strain(1, 1), -3.6e-4, 1e-18);

  // With strands the precompression lifts the edge above the cracking strain.
  M.section_model.i_Material_Code = Material_Strand_270;
  Compute_Concrete_Stresses();
  EXPECT_NEAR(M.section_curves.rd_Tens_Strain(1, 1), -3.6e-4 + 2e-4, 1e-18);
  M.section_model.Prestress_Concrete_Strain = 3e-4;
  Compute_Concrete_Stresses();
  EXPECT_FALSE(M.section_model.b_Section_Cracked);
  EXPECT_NEAR(M.section_model.Concrete_Slice_Stress(1), -0.04229930176751778, 1e-12);
}

// A tensile thrust beyond the cracking load: every tension slice, zero strain included,
// carries nothing; without it a zero strain cracks nothing.
TEST_F(Concrete_Cracking, FullyCrackedSectionCarriesNoTension) {
  At_Point(0.0, 18.0);
  for (long i = 1; i <= 100; ++i)
    M.section_model.SliceStrain(i) = i <= 50 ? 0.001 : (i <= 60 ? 0.0 : -1e-6);
  M.section_model.b_Fully_Cracked = false;
  Compute_Concrete_Stresses();
  EXPECT_FALSE(M.section_model.b_Section_Cracked);
  EXPECT_EQ(M.section_model.Concrete_Slice_Stress(55), 0.0);
  EXPECT_LT(M.section_model.Concrete_Slice_Stress(70), 0.0);

  M.section_model.b_Fully_Cracked = true;
  Compute_Concrete_Stresses();
  EXPECT_TRUE(M.section_model.b_Section_Cracked);
  EXPECT_NEAR(M.section_model.Concrete_Slice_Stress(50), 3.116950937997453, 1e-12);
  for (long i = 51; i <= 100; ++i) EXPECT_EQ(M.section_model.Concrete_Slice_Stress(i), 0.0) << i;
}

TEST_F(Concrete_Cracking, WithoutConcreteEveryStressIsZero) {
  At_Point(0.0, 18.0);
  M.section_model.SliceStrain.fill(0.001);
  M.section_model.Concrete_Slice_Stress.fill(9.0);
  M.section_model.i_Concrete_Law = Concrete_Law_None;
  Compute_Concrete_Stresses();
  EXPECT_EQ(Sum(M.section_model.Concrete_Slice_Stress), 0.0);
}

// The concrete inside a core starts from the section concrete's cracked flag, adds its own
// cracks to it, and does not read the fully-cracked flag.
TEST_F(Concrete_Cracking, ConcreteInsideTheCore) {
  M.section_model.i_Core_Concrete_Law = Concrete_Law_Section;
  At_Point(0.0, 18.0);
  M.section_model.SliceStrain.fill(-5e-5);
  M.section_model.b_Fully_Cracked = true;
  M.section_model.b_Section_Cracked = false;
  Compute_Concrete_Stresses_Inside_Core();
  EXPECT_FALSE(M.section_model.b_Section_Cracked);
  EXPECT_NEAR(M.section_model.Inner_Concrete_Slice_Stress(100), -0.20924806593101453, 1e-12);

  M.section_model.b_Section_Cracked = true;
  Compute_Concrete_Stresses_Inside_Core();
  EXPECT_EQ(Sum(M.section_model.Inner_Concrete_Slice_Stress), 0.0);

  M.section_model.b_Section_Cracked = false;
  M.section_model.SliceStrain(60) = -0.001;  // ruptures: it and all after it carry nothing
  Compute_Concrete_Stresses_Inside_Core();
  EXPECT_TRUE(M.section_model.b_Section_Cracked);
  EXPECT_LT(M.section_model.Inner_Concrete_Slice_Stress(59), 0.0);
  EXPECT_EQ(M.section_model.Inner_Concrete_Slice_Stress(61), 0.0);

  M.section_model.b_Section_Cracked = false;
  M.section_model.SliceStrain.fill(0.001);
  At_Point(1e-5, 0.0);  // the edge strain alone sets the flag
  Compute_Concrete_Stresses_Inside_Core();
  EXPECT_TRUE(M.section_model.b_Section_Cracked);
  EXPECT_NEAR(M.section_model.Inner_Concrete_Slice_Stress(1), 3.116950937997453, 1e-12);

  M.section_model.Inner_Concrete_Slice_Stress.fill(7.0);
  M.section_model.i_Core_Concrete_Law =
      Concrete_Law_None;  // no concrete inside the core: nothing computed
  Compute_Concrete_Stresses_Inside_Core();
  EXPECT_EQ(M.section_model.Inner_Concrete_Slice_Stress(1), 7.0);
}

// ---------------------------------------------------------------------------------------
// Steel
// ---------------------------------------------------------------------------------------

// Bars (60 ksi, 29000 ksi) are limited in every slice, and at a bar centre alike; the
// slices raise no yield flag (the curve judges that at the bars' centres).
TEST_F(Slice_Test, ReinforcingBarsYieldAtTheirYieldStress) {
  struct Case {
    double strain, stress;
    bool yielded;
  } cases[] = {
      {0.001, 29.0, false}, {0.003, 60.0, true}, {-0.003, -60.0, true}, {-0.002, -58.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strain);
    for (std::int32_t bars : {0, 4}) {
      M.section_model.NumBars = bars;
      M.section_model.b_Steel_Yielded = false;
      M.section_model.SliceStrain.fill(c.strain);
      Compute_Rebar_Stresses();
      EXPECT_NEAR(M.section_model.Rebar_Slice_Stress(1), c.stress, 1e-12);
      EXPECT_NEAR(M.section_model.Rebar_Slice_Stress(100), c.stress, 1e-12);
      EXPECT_NEAR(fn_Bar_Stress(c.strain), c.stress, 1e-12);
      EXPECT_EQ(std::fabs(c.stress) == 60.0, c.yielded);
      EXPECT_FALSE(M.section_model.b_Steel_Yielded);
    }
  }
  M.section_model.i_Material_Code = Material_Steel;  // a steel pipe has no bars
  Compute_Rebar_Stresses();
  EXPECT_EQ(Sum(M.section_model.Rebar_Slice_Stress), 0.0);
  EXPECT_EQ(fn_Bar_Stress(0.003), 0.0);
}

struct Strand_Case {
  const char* name;
  std::int32_t material;
  std::int32_t size;  // of deformed bars
  double strain;      // strand strain, prestrain included
  double ksi;
};

class Strand_Law : public Slice_Test, public ::testing::WithParamInterface<Strand_Case> {};

// The strand strain is the slice strain plus the strain left by the prestress.
TEST_P(Strand_Law, StressAtAStrain) {
  const Strand_Case& c = GetParam();
  for (std::int32_t units : {USCS, SI}) {
    SCOPED_TRACE(units);
    M.options.IUNITS = units;
    M.section_model.i_Material_Code = c.material;
    M.sections.Pile_Section(1).i_Strand_Size = c.size;
    M.section_model.NumBars = 8;
    M.section_model.b_Steel_Yielded = false;
    M.section_model.Prestress_Steel_Strain = -0.004;
    M.section_model.SliceStrain.fill(c.strain + 0.004);
    Compute_Rebar_Stresses();
    const double unit = units == USCS ? 1.0 : kKPa;
    EXPECT_NEAR(M.section_model.Rebar_Slice_Stress(1), c.ksi * unit, 2e-10 * unit);
    EXPECT_NEAR(fn_Bar_Stress(c.strain + 0.004), c.ksi * unit, 2e-10 * unit);  // at a strand
    EXPECT_FALSE(M.section_model.b_Steel_Yielded);  // strands raise no flag
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strains, Strand_Law,
    ::testing::Values(
        Strand_Case{"PCI250Elastic", Material_Strand_250, 0, 0.00759, 216.315},
        Strand_Case{"PCI250AtBreak", Material_Strand_250, 0, 0.0076, 216.6},
        Strand_Case{"PCI250Curved", Material_Strand_250, 0, 0.00761, 216.94214876033055},
        Strand_Case{"PCI250At001", Material_Strand_250, 0, 0.01, 238.88888888888889},
        Strand_Case{"PCI250NegativeElastic", Material_Strand_250, 0, -0.00759, -216.315},
        Strand_Case{"PCI250NegativeBreakIsCurved", Material_Strand_250, 0, -0.0076,
                    -216.66666666666666},
        Strand_Case{"PCI250NegativeCurved", Material_Strand_250, 0, -0.00761, -216.94214876033055},
        Strand_Case{"PCI270Elastic", Material_Strand_270, 0, 0.00859, 244.815},
        Strand_Case{"PCI270AtBreak", Material_Strand_270, 0, 0.0086, 245.1},
        Strand_Case{"PCI270Curved", Material_Strand_270, 0, 0.00861, 245.1552795031056},
        Strand_Case{"PCI270NegativeBreakIsElastic", Material_Strand_270, 0, -0.0086, -245.1},
        Strand_Case{"PCI270NegativeCurved", Material_Strand_270, 0, -0.00861, -245.1552795031056},
        Strand_Case{"PCI300Elastic", Material_Strand_300, 0, 0.0088746, 252.9261},
        Strand_Case{"PCI300AtBreak", Material_Strand_300, 0, 0.0088846, 253.2111},
        Strand_Case{"PCI300Curved", Material_Strand_300, 0, 0.0088946, 253.47152568817563},
        Strand_Case{"PCI300NegativeBreakIsCurved", Material_Strand_300, 0, -0.0088846,
                    -253.2108035414098},
        Strand_Case{"Smooth145Elastic", Material_Smooth_Bars_145, 0, 0.0049, 142.1},
        Strand_Case{"Smooth145AtYield", Material_Smooth_Bars_145, 0, 0.005, 145.0},
        Strand_Case{"Smooth145Yielded", Material_Smooth_Bars_145, 0, 0.0051, 145.0},
        Strand_Case{"Smooth145NegativeYield", Material_Smooth_Bars_145, 0, -0.005, -145.0},
        Strand_Case{"Smooth145NegativeElastic", Material_Smooth_Bars_145, 0, -0.0049, -142.1},
        Strand_Case{"Smooth160Elastic", Material_Smooth_Bars_160, 0, 0.0055, 159.5},
        Strand_Case{"Smooth160Yielded", Material_Smooth_Bars_160, 0, 0.0056, 160.0},
        Strand_Case{"Smooth160NegativeYield", Material_Smooth_Bars_160, 0, -160.0 / 29000.0,
                    -160.0},
        Strand_Case{"DeformedSize0", Material_Deformed_Bars, 0, 0.006, 157.0},
        Strand_Case{"DeformedSize1", Material_Deformed_Bars, 1, 0.006, 150.0},
        Strand_Case{"DeformedSize2", Material_Deformed_Bars, 2, 0.006, 160.0},
        Strand_Case{"DeformedSize4", Material_Deformed_Bars, 4, 0.006, 160.0},
        Strand_Case{"DeformedSize5", Material_Deformed_Bars, 5, 0.006, 150.0},
        Strand_Case{"DeformedElastic", Material_Deformed_Bars, 1, 0.005, 145.0},
        Strand_Case{"DeformedNegativeYield", Material_Deformed_Bars, 1, -150.0 / 29000.0, -150.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Core steel only for a positive wall and only in the core's slices; casing steel in every
// slice; every cut raises the yield flag.
TEST_F(Slice_Test, CoreAndCasingSteel) {
  M.section_model.rd_Core_E = 29000.0;
  M.section_model.rd_Core_Fy = 50.0;
  M.section_model.rd_Casing_E = 29000.0;
  M.section_model.rd_Casing_Fy = 36.0;
  M.section_model.Core_Top_Slice = 30;
  M.section_model.Core_Bottom_Slice = 70;
  M.section_model.SliceStrain.fill(0.001);
  M.section_model.Core_Slice_Stress.fill(5.0);

  M.section_model.Core_Wall_Thickness = 0.0;  // a void
  Compute_Core_Stresses();
  EXPECT_EQ(Sum(M.section_model.Core_Slice_Stress), 0.0);

  M.section_model.Core_Wall_Thickness = 0.5;
  Compute_Core_Stresses();
  EXPECT_EQ(M.section_model.Core_Slice_Stress(30), 29.0);
  EXPECT_EQ(M.section_model.Core_Slice_Stress(70), 29.0);
  EXPECT_EQ(M.section_model.Core_Slice_Stress(29), 0.0);
  EXPECT_EQ(M.section_model.Core_Slice_Stress(71), 0.0);
  EXPECT_FALSE(M.section_model.b_Steel_Yielded);
  M.section_model.SliceStrain(50) = -0.002;
  Compute_Core_Stresses();
  EXPECT_EQ(M.section_model.Core_Slice_Stress(50), -50.0);
  EXPECT_TRUE(M.section_model.b_Steel_Yielded);

  M.section_model.b_Steel_Yielded = false;
  M.section_model.SliceStrain.fill(0.001);
  Compute_Casing_Stresses();
  EXPECT_EQ(M.section_model.Casing_Slice_Stress(1), 29.0);
  EXPECT_EQ(M.section_model.Casing_Slice_Stress(100), 29.0);
  EXPECT_FALSE(M.section_model.b_Steel_Yielded);
  M.section_model.SliceStrain(100) = 0.0013;
  Compute_Casing_Stresses();
  EXPECT_EQ(M.section_model.Casing_Slice_Stress(100), 36.0);
  EXPECT_TRUE(M.section_model.b_Steel_Yielded);
}

TEST_F(Slice_Test, SliceStrainsFollowTheNeutralAxis) {
  Round_Shaft(36.0);
  Initialize_EI_Vars(0.0, 0.0);
  Compute_Slice_Strains(1e-4, 9.0);
  EXPECT_NEAR(M.section_model.SliceStrain(1), (9.0 - 0.18) * 1e-4, 1e-18);
  EXPECT_NEAR(M.section_model.SliceStrain(25), (9.0 - 8.82) * 1e-4, 1e-17);
  EXPECT_NEAR(M.section_model.SliceStrain(100), (9.0 - 35.82) * 1e-4, 1e-17);
}

}  // namespace
}  // namespace kavro::test
