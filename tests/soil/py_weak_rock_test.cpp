// The weak-rock criterion against hand calculations of its curve: qu 500 psi, Eir 50000 psi,
// RQD 50, k_rm 0.0002 on the 24 in pile unless a case says otherwise.
#include "soil/py_weak_rock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rock_fixture.h"

namespace kavro::soil_test {
namespace {

class Weak_Rock : public Rock_Test {
 public:
  // Weak rock as layer L from top to bottom.
  static void Rock(int L, double top, double bottom) { Weak_Rock_Layer(L, top, bottom); }
  static double Es(int L, int j, double y) { return Modulus_At(Compute_PY_Weak_Rock, L, j, y); }
};

// The layers above the rock, the depth of the printed curve and what the hand calculation
// gives there: the depth below the top of the rock and the rock quality at that depth, pur,
// Kni, and rows 2 (y = ya) and 8 (ya + 0.2 (16 yrm - ya)) of the table.
struct Geometry_Case {
  const char* name;
  std::function<int()> profile;  // sets the layers, returns the weak-rock layer
  double z, xr, RQD, pur, Kni;
  double y2, p2, y8, p8;
};

// With RQD 50 alpha_r is 2/3: pur = 5.2 x 2/3 x 500 x 24 = 41600 below 3 b, and
// (2/3) 500 x 24 (1 + 1.4 xr / b) above; Kni = 500 Eir, or (100 + 400 xr / 3b) Eir.
// ya = (pur / (2 yrm^0.25 Kni))^1.333 with yrm = 0.0048 in.
const Geometry_Case kGeometry_Cases[] = {
    Geometry_Case{"RockFromTheHead",
                  [] {
                    Weak_Rock::Rock(1, 0.0, kLength);
                    return 1;
                  },
                  120.0, 120.0, 50.0, 41600.0, 2.5e7, 0.00046478, 11602.87767, 0.01573183,
                  27986.45013},
    Geometry_Case{"BelowElasticSubgrade",
                  [] {
                    Rock_Test::Layer(1, "Elast SG", 0.0, 60.0);
                    Weak_Rock::Rock(2, 60.0, kLength);
                    return 2;
                  },
                  96.0, 36.0, 50.0, 24800.0, 1.5e7, 0.00046082, 6902.29203, 0.01572865,
                  16683.38834},
    Geometry_Case{"BelowVuggyLimestone",
                  [] {
                    Rock_Test::Layer(1, "Vuggy LS", 0.0, 60.0);
                    Weak_Rock::Rock(2, 60.0, kLength);
                    return 2;
                  },
                  96.0, 96.0, 50.0, 41600.0, 2.5e7, 0.00046478, 11602.87767, 0.01573183,
                  27986.45013},
    // Only the two rock layers directly above count, not the sand above them.
    Geometry_Case{"BelowTwoRockLayersUnderSand",
                  [] {
                    Rock_Test::Layer(1, "Sand", 0.0, 48.0);
                    Rock_Test::Layer(2, "Vuggy LS", 48.0, 60.0);
                    Rock_Test::Layer(3, "MassRock", 60.0, 72.0);
                    Weak_Rock::Rock(4, 72.0, kLength);
                    return 4;
                  },
                  84.0, 36.0, 50.0, 24800.0, 1.5e7, 0.00046082, 6902.29203, 0.01572865,
                  16683.38834},
    // RQD 35 at 10 ft: alpha_r = 0.7666667, pur = 47840.
    Geometry_Case{"RQDRisingWithDepth",
                  [] {
                    Weak_Rock::Rock(1, 0.0, kLength);
                    M.soil_profile.RQD(1) = 20.0;
                    M.soil_profile.RQD(2) = 80.0;
                    return 1;
                  },
                  120.0, 120.0, 35.0, 47840.0, 2.5e7, 0.00055997, 13979.48296, 0.0, 0.0},
    // The ground 2 ft below the head: xr = 48 at 6 ft, Kni = (100 + 400 x 48 / 72) Eir.
    Geometry_Case{"GroundBelowTheHead",
                  [] {
                    Weak_Rock::Rock(1, 24.0, kLength);
                    return 1;
                  },
                  72.0, 48.0, 50.0, 30400.0, 1.8333333e7, 0.00046262, 8469.13461, 0.01573009,
                  20451.07370}};

std::string Geometry_Name(const ::testing::TestParamInfo<Geometry_Case>& i) { return i.param.name; }

// The curve itself, from the values the criterion looks up there.
class Weak_Rock_Curve_Of_Depth : public ::testing::TestWithParam<Geometry_Case> {};

TEST_P(Weak_Rock_Curve_Of_Depth, StrengthFollowsTheDepthBelowTheTopOfTheRock) {
  const Geometry_Case& c = GetParam();
  // The criterion measures xr from 1e-8 below the depth of the point.
  const Weak_Rock_Curve curve =
      fn_Weak_Rock_Curve({kDiameter, 500.0, c.RQD, 50000.0, 0.0002, c.xr + 1e-8});
  EXPECT_TRUE(Near_Rel(curve.pur, c.pur, 1e-7));
  EXPECT_TRUE(Near_Rel(curve.Kni, c.Kni, 1e-5));
  EXPECT_EQ(curve.p(0.0), 0.0);
  EXPECT_NEAR(curve.ya, c.y2, 6e-9);
  EXPECT_NEAR(curve.p(curve.ya), c.p2, 6e-6);
  const double yrm = 0.0002 * kDiameter;
  EXPECT_DOUBLE_EQ(curve.yrm, yrm);
  if (c.y8 > 0.0) {
    const double y8 = curve.ya + 0.2 * (16.0 * yrm - curve.ya);
    EXPECT_NEAR(y8, c.y8, 6e-6);
    EXPECT_NEAR(curve.p(y8), c.p8, 6e-6);
  }
  // At 16 yrm the curve reaches pur and stays there.
  EXPECT_NEAR(curve.p(16.0 * yrm), c.pur, 6e-6);
  EXPECT_NEAR(curve.p(20.0 * yrm), c.pur, 6e-6);
}

INSTANTIATE_TEST_SUITE_P(Profiles, Weak_Rock_Curve_Of_Depth, ::testing::ValuesIn(kGeometry_Cases),
                         Geometry_Name);

// The criterion finds the depth below the top of the rock through the layers above and
// prints the curve of that depth at its 17 deflections.
class Weak_Rock_Geometry : public Weak_Rock, public ::testing::WithParamInterface<Geometry_Case> {};

TEST_P(Weak_Rock_Geometry, PrintedCurveOfTheDepthBelowTheTopOfTheRock) {
  const Geometry_Case& c = GetParam();
  const int L = c.profile();
  const Printed_Curve curve = Print_At(Compute_PY_Weak_Rock, L, c.z);
  ASSERT_EQ(M.run.i_Error_Status, 0) << report_;
  EXPECT_NEAR(curve.values.at("Xr"), c.xr, 0.0005);
  EXPECT_NEAR(curve.values.at("RQD"), c.RQD, 0.0005);
  EXPECT_TRUE(Near_Rel(curve.values.at("Pu"), c.pur, 1e-7));
  EXPECT_TRUE(Near_Rel(curve.values.at("K_ir"), c.Kni, 1e-5));
  ASSERT_EQ(curve.rows.size(), 17u);
  EXPECT_EQ(curve.rows[0].first, 0.0);
  EXPECT_EQ(curve.rows[0].second, 0.0);
  EXPECT_NEAR(curve.rows[1].first, c.y2, 6e-9);  // F11.8
  if (c.y8 > 0.0) {
    EXPECT_NEAR(curve.rows[7].first, c.y8, 6e-6);
  }
  const double yrm = 0.0002 * kDiameter;
  EXPECT_NEAR(curve.rows[15].first, 16.0 * yrm, 6e-6);
  EXPECT_NEAR(curve.rows[16].first, 20.0 * yrm, 6e-6);
}

INSTANTIATE_TEST_SUITE_P(Profiles, Weak_Rock_Geometry, ::testing::ValuesIn(kGeometry_Cases),
                         Geometry_Name);

TEST_F(Weak_Rock, PrintedBlockTableAndPlotRecords) {
  Rock(1, 0.0, kLength);
  const Printed_Curve c = Print_At(Compute_PY_Weak_Rock, 1, 120.0);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(report_.rfind("\n\np-y Curve Computed Using Weak Rock Criteria\n\n", 0), 0u);
  EXPECT_EQ(c.texts.at("Soil Layer Number"), "           1");
  EXPECT_EQ(c.texts.at("Depth of top of Layer 1 below pile head"), "       0.000 ft");
  EXPECT_EQ(c.texts.at("Depth of p-y curve below pile head"), "      10.000 ft");
  EXPECT_EQ(c.texts.at("Pile diameter"), "      24.000 in");
  EXPECT_EQ(c.texts.at("Average effective unit weight"), "     130.000 pcf");
  EXPECT_EQ(c.texts.at("Eir"), "      50000. psi");
  EXPECT_EQ(c.texts.at("RQD"), "      50.000 %");
  EXPECT_EQ(c.texts.at("Alpha_r"), "       0.667");
  // p = K_ir y: a line load per length of deflection, a stress (Pu is a line load).
  EXPECT_EQ(c.texts.at("K_ir"), " 2.50000E+07 psi");
  EXPECT_EQ(c.texts.at("Yu"), "     0.90000 in");  // 3 b / 80
  EXPECT_EQ(c.texts.at("Yrm"), "     0.00480 in");
  EXPECT_EQ(c.texts.at("Y_A"), " 4.64784E-04 in");
  EXPECT_EQ(c.texts.at("y-multiplier"), "     1.00000");
  // The table ends with one empty line.
  EXPECT_TRUE(Has(report_, "      41600.00000\n\n"));
  EXPECT_TRUE(Has(plot_, "  1.2000000E+02   17"));
  EXPECT_TRUE(
      Has(plot_, "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Has(plot_, "  4.6478355E-04  1.1602878E+04"));
  EXPECT_TRUE(Has(plot_, "Line 8(17): y(in), p(lb/in), for weak rock\n"));
}

TEST_F(Weak_Rock, SecantBelowAndAboveTheInitialLine) {
  Rock(1, 0.0, kLength);
  // Node 13 at 10 ft: ya = 4.64784e-4 in.
  EXPECT_EQ(Es(1, 13, 0.0003), 2.5e7);
  EXPECT_EQ(Es(1, 13, -0.0003), 2.5e7);
  EXPECT_TRUE(Near_Rel(Es(1, 13, 0.05), 747352.5529, 1e-9));
  // The multipliers scale the initial slope as they scale the secant above ya: 2 Kir / 0.5
  // below it (0.0002 / 0.5 = 0.0004 in), 2 p(0.05) / (0.05 x 0.5) above.
  Group_Factors(2.0, 0.5);
  EXPECT_EQ(Es(1, 13, 0.0002), 2.0 * 2.5e7 / 0.5);
  EXPECT_TRUE(Near_Rel(Es(1, 13, 0.025), 4.0 * 747352.5529, 1e-9));
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

TEST_F(Weak_Rock, SoilMovementIsSubtractedAndSetsTheLoadTerm) {
  Rock(1, 0.0, kLength);
  M.nodes.Node_Soil_Movement(13) = 0.01;
  M.nodes.Node_Q(13) = -7.0;
  // Without a movement option the movement is not used.
  EXPECT_TRUE(Near_Rel(Es(1, 13, 0.05), 747352.5529, 1e-9));
  EXPECT_EQ(M.nodes.Node_Q(13), -7.0);
  M.options.UseSoilMovement_ONE = true;
  const double es = Es(1, 13, 0.06);  // 0.05 relative to the soil
  EXPECT_TRUE(Near_Rel(es, 747352.5529, 1e-9));
  EXPECT_DOUBLE_EQ(M.nodes.Node_Q(13), 0.01 * es);
}

TEST_F(Weak_Rock, NumberOfCyclesBecomesOneForTheRestOfTheRun) {
  Rock(1, 0.0, kLength);
  for (double n : {0.0, -3.0}) {
    M.options.Number_of_Cycles = n;
    Es(1, 13, 0.01);
    EXPECT_EQ(M.options.Number_of_Cycles, 1.0);
  }
  M.options.Number_of_Cycles = 4.0;
  Es(1, 13, 0.01);
  EXPECT_EQ(M.options.Number_of_Cycles, 4.0);
}

TEST(Weak_Rock_Curve, SIValuesAreTheConvertedOnesButForTheExponent) {
  // The US curve at 10 ft in SI units: b 0.6096 m, qu and Eir in kPa, 3.048 m of rock.
  const Weak_Rock_Curve c = fn_Weak_Rock_Curve(
      {0.6096, 500.0 * 6.894757293168, 50.0, 50000.0 * 6.894757293168, 0.0002, 3.048});
  // 41600 lb/in = 7285.2763 kN/m; ya is 4.64784e-4 in = 1.18055e-5 m by 4/3 but 1.18163e-5 m
  // by the exponent 1.333.
  EXPECT_TRUE(Near_Rel(c.pur, 7285.2763, 1e-7));
  EXPECT_TRUE(Near_Rel(c.ya, 1.18163e-5, 1e-5));
}

TEST_F(Weak_Rock, SIBlockAndPlotLabels) {
  Use_Units(2);
  Set_Uniform_Pile(12.192, 0.6096, 48);
  Layer(1, "WeakRock", 0.0, 12.192, 130.0 * 0.157087463844);  // kN/m3
  Both(M.soil_profile.Soil_Strength, 1, 500.0 * 6.894757293168);
  M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = 50000.0 * 6.894757293168;
  Both(M.soil_profile.RQD, 1, 50.0);
  Both(M.soil_profile.k_rm, 1, 0.0002);
  const Printed_Curve c = Print_At(Compute_PY_Weak_Rock, 1, 3.048);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(Near_Rel(c.values.at("Xr"), 3.048, 1e-6));
  EXPECT_EQ(c.texts.at("Pile diameter"), "     609.600 mm");
  EXPECT_EQ(c.texts.at("Depth of p-y curve below pile head"), "       3.048 m");
  // 500 Eir (xr > 3 b) in kPa, as a stress; Pu a line load.
  EXPECT_EQ(c.texts.at("K_ir"), " 1.72369E+08 kPa");
  EXPECT_EQ(c.texts.at("Pu"), "    7285.276 kN/m");
  EXPECT_TRUE(
      Has(plot_, "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Has(plot_, "Line 8(1): y(m),  p(kN/m),  for weak rock\n"));
}

// Warnings and errors at their boundaries, each from one evaluation of one point at 10 ft.
struct Check_Case {
  const char* name;
  std::function<void()> change;
  int status;        // error status afterwards
  int warning;       // warning number counted once, or 0
  const char* text;  // a line of the error block, or ""
};

class Weak_Rock_Checks : public Weak_Rock, public ::testing::WithParamInterface<Check_Case> {};

TEST_P(Weak_Rock_Checks, RaiseTheirWarningOrError) {
  const Check_Case& c = GetParam();
  Rock(1, 0.0, kLength);
  c.change();
  Es(1, 13, 0.01);
  EXPECT_EQ(M.run.i_Error_Status, c.status);
  for (int w : {3071, 3072, 3073, 3074, 316, 317}) {
    EXPECT_EQ(M.warnings.Warning_Count(w), w == c.warning ? 1 : 0) << w;
  }
  Read_Files();
  if (*c.text != '\0') {
    EXPECT_TRUE(Has(report_, c.text)) << report_;
    EXPECT_TRUE(Has(messages_, c.text)) << messages_;
  }
}

void Strength(double qu) { Rock_Test::Both(M.soil_profile.Soil_Strength, 1, qu); }
void Set_k_rm(double v) { Rock_Test::Both(M.soil_profile.k_rm, 1, v); }

INSTANTIATE_TEST_SUITE_P(
    Boundaries, Weak_Rock_Checks,
    ::testing::Values(
        Check_Case{"Strength100", [] { Strength(100.0); }, 0, 0, ""},
        Check_Case{"Strength99", [] { Strength(99.0); }, 0, 3071, ""},
        Check_Case{"Strength1000", [] { Strength(1000.0); }, 0, 0, ""},
        Check_Case{"Strength1001", [] { Strength(1001.0); }, 0, 3072, ""},
        Check_Case{"StrengthZero", [] { Strength(0.0); }, 162, 3071,
                   "Problem:   The input value for compressive strength is less than or equal "
                   "to zero.\n\nSolution:  Check the input values for layer 1\n"},
        Check_Case{"SIStrengthLow",
                   [] {
                     Rock_Test::Use_Units(2);
                     Strength(689.4);
                   },
                   0, 3073, ""},
        Check_Case{"SIStrengthHigh",
                   [] {
                     Rock_Test::Use_Units(2);
                     Strength(6896.0);
                   },
                   0, 3074, ""},
        Check_Case{"KrmAtItsLimit", [] { Set_k_rm(0.01); }, 0, 317, ""},
        Check_Case{"KrmSmall", [] { Set_k_rm(0.00004); }, 0, 316, ""},
        Check_Case{"KrmZero", [] { Set_k_rm(0.0); }, 163, 0,
                   "Problem:  The input value for k_rm for weak rock is less than or equal to "
                   "zero \n          or greater than 0.01 at depth = 120.000 in \n"},
        Check_Case{"KrmAboveLimit", [] { Set_k_rm(0.0101); }, 163, 0, ""},
        // Eir 0: Kni = 0 and ya infinite.
        Check_Case{"EirZero",
                   [] { M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = 0.0; },
                   140, 0,
                   "**** Input Data Error No. 40 ****\n\nProblem:  The p-y curve for weak rock "
                   "of soil layer 1 cannot be formed at depth 120.000 in\n          because pur / "
                   "(2 yrm^0.25) / Kni =     Infinity is zero, negative or not finite.\n"},
        // A negative Eir: the quotient is negative.
        Check_Case{
            "EirNegative",
            [] { M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = -50000.0; }, 140,
            0, "(2 yrm^0.25) / Kni =  -3.1609E-03 is zero, negative or not finite."},
        // No diameter: yrm = 0.
        Check_Case{
            "NoDiameter",
            [] { M.property_profile.Prop_Diameter(1) = M.property_profile.Prop_Diameter(2) = 0.0; },
            222, 0,
            "Problem:  The input value for k_rm is less than or equal to zero. \n"
            "Solution: Check the input values for weak rock properties in soil layer 1\n\n"},
        Check_Case{"RQDAbove100", [] { Rock_Test::Both(M.soil_profile.RQD, 1, 100.0001); }, 149, 0,
                   ""}),
    [](const ::testing::TestParamInfo<Check_Case>& i) { return std::string(i.param.name); });

// The two errors of the curve's own terms write their blocks to both files.
TEST_F(Weak_Rock, CurveQuotientAndReferenceDeflectionBlocksStandInBothFiles) {
  Rock(1, 0.0, kLength);
  M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = 0.0;
  Es(1, 13, 0.01);
  EXPECT_EQ(M.run.i_Error_Status, 140);
  Expect_Block_Place(msg::Weak_Rock_Curve_Quotient);

  Reopen_Files();
  M.run.i_Error_Status = 0;
  Rock(1, 0.0, kLength);
  M.property_profile.Prop_Diameter(1) = M.property_profile.Prop_Diameter(2) = 0.0;
  Es(1, 13, 0.01);
  EXPECT_EQ(M.run.i_Error_Status, 222);
  Expect_Block_Place(msg::Weak_Rock_Reference_Deflection);
}

TEST_F(Weak_Rock, KrmErrorListsTheProfileInTheReportOnly) {
  Rock(1, 0.0, kLength);
  Set_k_rm(0.0);
  Es(1, 13, 0.01);
  Read_Files();
  EXPECT_TRUE(Has(report_,
                  "Solution: Check the input values for layer 1\n\nThe input data are:\n\n"
                  "   Depth        k_rm   \n   in \n----------   ----------\n"
                  "      0.00         0.00\n  480.0000         0.00\n\n"))
      << report_;
  EXPECT_FALSE(Has(messages_, "The input data are:"));
  EXPECT_TRUE(Has(report_, "Kavro ended prematurely due to input error number INP00063"));
}

TEST_F(Weak_Rock, NoStrengthChecksAtAnInterface) {
  // Weak rock of 0 psi under vuggy limestone of 0 psi: the interface gets the mean, 0,
  // which is neither warned about nor Input Data Error 62 there.
  Layer(1, "Vuggy LS", 0.0, 120.0);
  Rock(2, 120.0, kLength);
  Strength(0.0);
  Both(M.soil_profile.Soil_Strength, 2, 0.0);
  M.soil_layers.i_First_Node_py = 13;  // at the interface
  M.soil_layers.i_Last_Node_py = 14;
  Compute_PY_Weak_Rock(2);
  // The first point of the call with zero strength gives no curve quotient: Input Data
  // Error 40 after the free-form line, before the point inside the layer is reached.
  EXPECT_EQ(M.run.i_Error_Status, 140);
  EXPECT_EQ(M.warnings.Warning_Count(3071), 0);
  Read_Files();
  EXPECT_TRUE(Has(messages_, " ERROR 2 BEFORE EQN 11\n**** Input Data Error No. 40 ****"));
  EXPECT_FALSE(Has(report_, "ERROR 2"));
}

TEST_F(Weak_Rock, ZeroStrengthAfterTheFirstPointIsInputDataError16) {
  // A strength above 0 but below 1e-10 passes the strength check at the first point and
  // stops the second one, whose curve would have no resistance.
  Rock(1, 0.0, kLength);
  Strength(5e-11);
  M.soil_layers.i_First_Node_py = 12;
  M.soil_layers.i_Last_Node_py = 13;
  Compute_PY_Weak_Rock(1);
  EXPECT_EQ(M.run.i_Error_Status, 116);
  EXPECT_EQ(M.warnings.Warning_Count(3071), 2);
  Read_Files();
  const std::string block =
      "**** Input Data Error No. 16 ****\n\nAn error was detected when computing the p-y curve "
      "for weak rock.\nProblem:   The input value for the compressive strength of a weak rock "
      "was \n           input as negative or zero (0).\n\nSolution:  Check the depth values for "
      "soil layering and soil shear strength \n           values and correct the input data.\n\n";
  EXPECT_TRUE(Has(messages_, block));
  EXPECT_TRUE(
      Has(report_, block + "\n\nKavro ended prematurely due to input error number INP00016"));
}

TEST_F(Weak_Rock, InitialLineThatVanishesGivesTheErrorThreeLine) {
  // A strength so small that ya underflows to 0: the printed curve meets y / yrm = 0 on the
  // fourth-root branch at its first row.
  Rock(1, 0.0, kLength);
  Strength(1e-300);
  const Printed_Curve c = Print_At(Compute_PY_Weak_Rock, 1, 120.0);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(Has(messages_, " ERROR 3  0.000000000000000E+00\n"));
  EXPECT_EQ(c.rows.at(0).second, 0.0);
}

}  // namespace
}  // namespace kavro::soil_test
