// Prestress of sections with strands: a round pile by hand in both unit systems, the loss
// fractions at their ends, the two area errors, the moment estimate by kind and type, and
// the report block once per section.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/model.h"
#include "section/section_slices.h"
#include "section/slice_fixture.h"

namespace kavro::test {
namespace {

constexpr double kM_Per_In = 0.0254;
constexpr double kKN_Per_Kip = kKPa * kM_Per_In * kM_Per_In;  // 1 ksi on 1 sq. in.

// A round pile of 24 in, f'c = 6 ksi, 8 PCI 270 strands of 0.153 sq. in. (0.5 in) on a
// cover of 3 in, Es = 28000 ksi, fpu = 270 ksi, Pi = 180000 lb, 20 percent lost.
//   Ag = pi 12^2 = 452.389, As = 1.224, Ac = 451.165 sq. in.; Pe = 144 kips
//   eps_s = -144 / (1.224 x 28000) = -0.0042017, f_pc = 144 / Ac = 0.319174 ksi
//   Ec = 57 sqrt(6000) = 4415.2 ksi, eps_c = f_pc / Ec = 0.0000723
//   Pn = (0.85 x 6 - 0.6 f_pc) Ag = 2220.551, N = (0.33 x 6 - 0.27 f_pc) Ag = 856.745,
//   Nt = -1.224 x 270 = -330.48 kips, Mn = 0.32 x 24 x 1.224 x 270 = 2538.086 in-kip
//   rupture -4 sqrt(6000) psi: cracking strain eps_r = -0.0000604, cracking load
//   Ac Ec eps_r + (eps_r + eps_s) As Es = -266.466 kips
class Prestress : public Slice_Test {
 protected:
  void SetUp() override {
    Slice_Test::SetUp();
    Labels(USCS);
  }
  static void Labels(std::int32_t units) {
    const bool us = units == USCS;
    M.options.IUNITS = units;
    M.section_labels.Lbl_Force = us ? "kips" : "kN";
    M.section_labels.Lbl_Length = us ? "in" : "m";
    M.section_labels.Lbl_Stress = us ? "ksi" : "kPa";
    M.labels.Label_Moment_Wide = us ? "in-kip" : "kN-m";
  }
  // The pile in the units of the run (SI: every value converted exactly from US).
  static void Round_Pile(std::int32_t units, double loss, std::int32_t strands = 8) {
    const bool us = units == USCS;
    const double in = us ? 1.0 : kM_Per_In;
    const double ksi = us ? 1.0 : kKPa;
    Round_Prestressed(24.0 * in, 0.0);
    M.section_model.rd_Fc = 6.0 * ksi;
    M.section_model.rd_Bar_E = 28000.0 * ksi;
    M.section_model.rd_Bar_Fy = 270.0 * ksi;
    M.section_model.rd_Initial_Prestress = us ? 180000.0 : 180.0 * kKN_Per_Kip;
    M.section_model.rd_Prestress_Loss = loss;
    if (strands > 0) Bars_On_Circle(strands, 0.5 * in, 0.153 * in * in, 24.0 * in, 3.0 * in);
  }
  static std::vector<std::string> Block_US() {
    return {"Computation of Loss of Prestress:",
            "---------------------------------",
            "",
            key("Initial Prestressing Force", "=      180.000 kips    "),
            key("Fraction of Loss of Prestress", "=        0.200"),
            key("Effective Prestressing Force After Losses", "=      144.000 kips    "),
            key("Area of Concrete, Ac      ", "=      451.165 sq.in      "),
            key("Area of Steel, As         ", "=        1.224 sq.in      "),
            key("Stress in Concrete After Losses, f_pc", "=        0.319 ksi"),
            key("Stress in Steel After Losses", "=     -117.647 ksi"),
            key("Compressive Strain in Concrete After Losses", "=    0.0000723"),
            key("Tensile Strain in Steel After Losses", "=   -0.0042017"),
            key("Axial Tension Load for Cracking of Concrete", "=     -266.466 kips"),
            "",
            "Estimated Structural Capacities Computed Using PCI Equations:",
            std::string(61, '-'),
            "",
            key("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", "=     2220.551 kips    "),
            key("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", "=      856.745 kips    "),
            key("Axial Capacity in Tension, Nt = As fpu", "=     -330.480 kips    "),
            key("Nom. Moment Capacity, Mn = 0.32 D As fpu", "=     2538.086 in-kip"),
            "",
            "Note:  The estimate of nominal moment capacity is based on equations that    ",
            "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ",
            "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ",
            "zero. When input values for these factors are different, the estimated value ",
            "of nominal moment capacity will differ from the capacity computed by Kavro   ",
            "and should be considered only as an approximate check.",
            ""};
  }
};

void Expect_Block_At(const std::vector<std::string>& report,
                     const std::vector<std::string>& block) {
  const long start = find_line(report, block[0]);
  ASSERT_GE(start, 1) << ::testing::PrintToString(report);
  EXPECT_EQ(report[start - 1], "");
  for (std::size_t k = 1; k < block.size(); ++k) {
    ASSERT_LT(start + static_cast<long>(k), static_cast<long>(report.size()));
    EXPECT_EQ(report[start + k], block[k]) << "line " << k;
  }
}

TEST_F(Prestress, RoundPileByHand) {
  Round_Pile(USCS, 0.2);
  M.section_model.SliceStrain.fill(1e-3);
  M.section_curves.i_curve = 7;
  Initialize_EI_Vars(0.0, 0.0);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(M.section_model.Prestress_Steel_Area, 1.224, 1e-12);
  EXPECT_NEAR(M.section_model.Prestress_Steel_Strain, -144.0 / (1.224 * 28000.0), 1e-15);
  const double Ac = Circle(24.0) - 1.224;
  const double Ec = 57.0 * std::sqrt(6000.0);
  EXPECT_NEAR(M.section_model.Prestress_Concrete_Strain, 144.0 / Ac / Ec, 1e-15);
  EXPECT_NEAR(M.section_model.Nominal_Compression_Capacity, 2220.5512438126516, 1e-9);
  EXPECT_NEAR(M.section_model.Nominal_Tension_Capacity, -330.48, 1e-10);
  EXPECT_NEAR(M.section_model.Cracking_Tension_Load, -266.4664842267453, 1e-9);
  EXPECT_EQ(Sum(M.section_model.SliceStrain), 0.0);  // cleared for the curve
  EXPECT_EQ(M.section_curves.i_curve, 1);
  EXPECT_TRUE(M.section_model.b_Prestress_Reported);
  Expect_Block_At(report(), Block_US());
}

// The same pile given in SI units: the same strains, forces in kN, moments in kN-m, areas
// with six decimals, and the forces not divided by 1000.
TEST_F(Prestress, RoundPileInSI) {
  Labels(SI);
  Round_Pile(SI, 0.2);
  Initialize_EI_Vars(0.0, 0.0);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const double force = kKN_Per_Kip;
  EXPECT_NEAR(M.section_model.Prestress_Steel_Strain, -144.0 / (1.224 * 28000.0), 1e-12);
  EXPECT_NEAR(M.section_model.Nominal_Compression_Capacity, 2220.5512438126516 * force, 1e-6);
  EXPECT_NEAR(M.section_model.Nominal_Tension_Capacity, -330.48 * force, 1e-6);
  EXPECT_NEAR(M.section_model.Cracking_Tension_Load, -266.4664842267453 * force, 1e-6);
  const auto rep = report();
  for (const std::string& line :
       {key("Initial Prestressing Force", "=      800.680 kN      "),
        key("Effective Prestressing Force After Losses", "=      640.544 kN      "),
        key("Area of Concrete, Ac      ", "=     0.291074 sq.m       "),
        key("Area of Steel, As         ", "=     0.000790 sq.m       "),
        key("Stress in Concrete After Losses, f_pc", "=     2200.623 kPa"),
        key("Tensile Strain in Steel After Losses", "=   -0.0042017"),
        key("Axial Capacity in Tension, Nt = As fpu", "=    -1470.048 kN      "),
        key("Nom. Moment Capacity, Mn = 0.32 D As fpu", "=      286.765 kN-m")}) {
    EXPECT_NE(find_line(rep, line), -1) << line << "\n" << ::testing::PrintToString(rep);
  }
}

// Nothing lost: Pe = Pi. All lost: no strain, no concrete stress, Pn = 0.85 f'c Ag.
TEST_F(Prestress, LossFractionsAtTheirEnds) {
  Round_Pile(USCS, 0.0);
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_NEAR(M.section_model.Prestress_Steel_Strain, -180.0 / (1.224 * 28000.0), 1e-15);

  Round_Pile(USCS, 1.0);
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_EQ(M.section_model.Prestress_Steel_Strain, -0.0);
  EXPECT_EQ(M.section_model.Prestress_Concrete_Strain, 0.0);
  EXPECT_NEAR(M.section_model.Nominal_Compression_Capacity, 0.85 * 6.0 * Circle(24.0), 1e-9);
}

// The block is written once per section, however often the section is set up again.
TEST_F(Prestress, OneBlockForRepeatedSetUps) {
  Round_Pile(USCS, 0.2);
  Initialize_EI_Vars(0.0, 0.0);
  M.section_curves.i_curve = 5;
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_EQ(M.section_curves.i_curve, 1);
  long blocks = 0;
  for (const std::string& l : report()) blocks += l == "Computation of Loss of Prestress:";
  EXPECT_EQ(blocks, 1);
}

// A prestressed pile without strands stops with Runtime Error 15 after the concrete check
// has passed; a void wider than the pile leaves no concrete: Runtime Error 14. Both write
// to the report only.
TEST_F(Prestress, AreaErrors) {
  struct Case {
    const char* what;
    double void_diameter;
    std::int32_t strands, status;
    std::vector<std::string> lines;
  } cases[] = {
      {"no strands",
       0.0,
       0,
       215,
       {"**** Runtime Error No. 15 ****", "",
        "An error occurred in the computation of stresses due to prestressing.",
        "The computed area of steel in the section is less than 0.0.",
        "The computed value is 0.00000", "", "",
        "Kavro ended prematurely due to runtime error number RUN00015"}},
      // pi/4 (24^2 - 30^2) - 1.224 = -255.69300
      {"void wider than the pile",
       30.0,
       8,
       214,
       {"**** Runtime Error No. 14 ****", "",
        "An error occurred in the computation of stresses due to prestressing.",
        "The computed area of concrete in the section is less than 0.0.",
        "The computed value is -255.69300", "", "",
        "Kavro ended prematurely due to runtime error number RUN00014"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Round_Pile(USCS, 0.2, c.strands);
    Round_Prestressed(24.0, c.void_diameter);
    Initialize_EI_Vars(0.0, 0.0);
    EXPECT_EQ(M.run.i_Error_Status, c.status);
    EXPECT_FALSE(M.section_model.b_Prestress_Reported);
    const auto rep = report();
    const long start = find_line(rep, c.lines[0]);
    ASSERT_NE(start, -1) << ::testing::PrintToString(rep);
    for (std::size_t k = 1; k < c.lines.size(); ++k) EXPECT_EQ(rep[start + k], c.lines[k]);
    EXPECT_EQ(find_line(messages(), c.lines[0]), -1);
    if (c.status == 214) Expect_Block_Place(msg::Prestress_Concrete_Area);
    if (c.status == 215) Expect_Block_Place(msg::Prestress_Strand_Area);
    M.run.i_Error_Status = 0;
  }
}

// k of Mn = k D As fpu by section kind and pile section type.
struct Estimate_Case {
  const char* name;
  std::int32_t kind, type;
  double k;
  const char* label;
};

class Moment_Estimate : public Prestress, public ::testing::WithParamInterface<Estimate_Case> {};

TEST_P(Moment_Estimate, ByKindAndType) {
  const Estimate_Case& c = GetParam();
  Round_Pile(USCS, 0.2);
  M.section_model.i_Section_Kind = c.kind;
  M.sections.Pile_Section(1).i_Section_Type = c.type;
  Initialize_EI_Vars(0.0, 0.0);
  const double Mn = c.k * 24.0 * 1.224 * 270.0;
  char value[32];
  std::snprintf(value, sizeof value, "= %12.3f in-kip", Mn);
  EXPECT_NE(find_line(report(), key(std::string("Nom. Moment Capacity, ") + c.label, value)), -1)
      << value;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Moment_Estimate,
    ::testing::Values(Estimate_Case{"Circular", Kind_Prestressed_Round, Section_Prestressed_Round,
                                    0.32, "Mn = 0.32 D As fpu"},
                      Estimate_Case{"CircularWithVoid", Kind_Prestressed_Round_Void,
                                    Section_Prestressed_Round_Void, 0.34, "Mn = 0.34 D As fpu"},
                      Estimate_Case{"Octagonal", Kind_Prestressed_Polygon,
                                    Section_Prestressed_Octagon, 0.32, "Mn = 0.32 D As fpu"},
                      Estimate_Case{"Square", Kind_Prestressed_Polygon, Section_Prestressed_Square,
                                    0.37, "Mn = 0.37 D As fpu"},
                      Estimate_Case{"OctagonalWithVoid", Kind_Prestressed_Polygon_Void,
                                    Section_Prestressed_Octagon_Void, 0.34, "Mn = 0.34 D As fpu"},
                      Estimate_Case{"SquareWithVoid", Kind_Prestressed_Polygon_Void,
                                    Section_Prestressed_Square_Void, 0.38, "Mn = 0.38 D As fpu"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only strands prestress: a reinforced section after a prestressed one has no prestress
// strain, and its concrete edge strain carries none.
TEST_F(Prestress, ReinforcedSectionAfterAPrestressedOne) {
  Round_Pile(USCS, 0.2);
  Initialize_EI_Vars(0.0, 0.0);
  ASSERT_GT(M.section_model.Prestress_Concrete_Strain, 0.0);
  M.section_model.i_Material_Code = Material_Bars;
  M.section_model.i_Section_Kind = Kind_Drilled_Shaft;
  M.section_model.rd_Fc = 4.0;
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_EQ(M.section_model.Prestress_Concrete_Strain, 0.0);
  EXPECT_EQ(M.section_model.Prestress_Steel_Strain, 0.0);
  EXPECT_EQ(M.section_model.Prestress_Steel_Area, 0.0);
  At_Point(1e-6, 12.0);
  Compute_Concrete_Stresses();
  EXPECT_NEAR(M.section_curves.rd_Tens_Strain(1, 1), -12e-6, 1e-18);
}

}  // namespace
}  // namespace kavro::test
