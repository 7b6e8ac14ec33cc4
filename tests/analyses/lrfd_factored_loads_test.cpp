// LRFD factored loads: the factored sums, the batter transformation, and the list of
// distinct factored axial loads with each combination's place in it, then the tables the
// report of input data writes from them. Expected values are worked by hand from the loads
// and factors below.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "model/model.h"
#include "report/echo_of_file_fixture.h"
#include "report/files.h"
#include "report/input_data.h"
#include "report/input_echo_fixture.h"

namespace kavro {
namespace {

using kavro::testing::contains_line;
using kavro::testing::Echo_Of_File;
using kavro::testing::Echo_Test;
using kavro::testing::find_line;
using kavro::testing::kLRFD_Loads;
using kavro::testing::kLRFD_Options;

// The report and message files of the echo tests, and a fresh model.
class LRFD_Factored_Loads : public Echo_Test {};

// Returns n spaces, the padding that the report's fixed-width fields use.
std::string blanks(std::size_t n) { return std::string(n, ' '); }
// Right-aligns s in a field of w characters, the way the report writes numbers; w must be at least
// s.size(), because the difference is unsigned.
std::string right(const std::string& s, std::size_t w) { return blanks(w - s.size()) + s; }
// Pads a combination name to 256 characters, the width at which the report writes names in its
// rows and name lines.
std::string name256(const std::string& s) { return s + blanks(256 - s.size()); }

// Sets load i: its type (1 echoes as Dead Load (DL), 2 as Live Load (LL)), then its horizontal
// force, its moment and its axial force, in the order of the load table's columns.
void set_load(int i, int type, double v, double m, double p) {
  M.lrfd_loads.i_LRFD_Load_Type(i) = type;
  M.lrfd_loads.LRFD_Condition_1(i) = v;
  M.lrfd_loads.LRFD_Condition_2(i) = m;
  M.lrfd_loads.LRFD_Axial_Load(i) = p;
}

// Zeroes all 13 type factors of combination k before it sets DL (type 1) and LL (type 2), so that
// only those two enter the sums. The summary then shows "--" for types 3 to 13. Each combination
// gets phi 0.75 for flexure and 0.9 for shear.
void set_combination(int k, double dl, double ll, const char* name) {
  for (int t = 1; t <= 13; ++t) M.lrfd_combinations.Load_Factor(t, k) = 0.0;
  M.lrfd_combinations.Load_Factor(1, k) = dl;
  M.lrfd_combinations.Load_Factor(2, k) = ll;
  M.lrfd_combinations.Phi_Moment(k) = 0.75;
  M.lrfd_combinations.Phi_Shear(k) = 0.9;
  M.lrfd_combinations.Combination_Name(k) = name;
}

// Dead loads 100 + 20 (shear), 2000 + 0 (moment), 100000 + 20000 (axial); a live load 50,
// 1000, 40000 with two distributed points. Combinations 1 and 3 are 1.25 DL + 1.75 LL,
// combination 2 is 0.9 DL - 1.0 LL.
void three_combinations() {
  M.options.UseLRFD = true;
  M.lrfd_loads.i_Number_of_LRFD_Loads = 3;
  set_load(1, 1, 100.0, 2000.0, 100000.0);
  set_load(2, 2, 50.0, 1000.0, 40000.0);
  set_load(3, 1, 20.0, 0.0, 20000.0);
  // Load 2's two distributed points are echoed in their own table, but they add nothing to the
  // factored sums: 237.5 is 1.25 x 120 + 1.75 x 50, without them.
  M.lrfd_loads.i_LRFD_Dist_Points(2) = 2;
  M.lrfd_loads.LRFD_Dist_Depth(1, 2) = 0.0;
  M.lrfd_loads.LRFD_Dist_Load(1, 2) = 10.0;
  M.lrfd_loads.LRFD_Dist_Depth(2, 2) = 20.0;
  M.lrfd_loads.LRFD_Dist_Load(2, 2) = 5.0;
  // Combinations 1 and 3 have the same factors, so they give equal factored loads and share one
  // thrust.
  M.lrfd_combinations.i_Number_of_Combinations = 3;
  set_combination(1, 1.25, 1.75, "Strength I");
  set_combination(2, 0.9, -1.0, "Service");
  set_combination(3, 1.25, 1.75, "Strength I again");
}

TEST_F(LRFD_Factored_Loads, FactoredLoadsAreTheFactoredSumsOfTheTotalsByType) {
  three_combinations();
  Compute_LRFD_Factored_Loads();

  // Combination 2 worked out: shear 0.9 x 120 - 50 = 58, moment 0.9 x 2000 - 1000 = 800, axial 0.9
  // x 120000 - 40000 = 68000. Combinations 1 and 3 give 150 + 87.5 = 237.5, 2500 + 1750 = 4250 and
  // 150000 + 70000 = 220000.
  const double shear[3] = {237.5, 58.0, 237.5};
  const double moment[3] = {4250.0, 800.0, 4250.0};
  const double axial[3] = {220000.0, 68000.0, 220000.0};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(M.lrfd_combinations.Factored_Shear(k), shear[k - 1]) << k;
    EXPECT_EQ(M.lrfd_combinations.Factored_Moment(k), moment[k - 1]) << k;
    EXPECT_EQ(M.lrfd_combinations.Factored_Axial(k), axial[k - 1]) << k;
  }
  // Two distinct thrusts, in kips for the section model; equal loads share their thrust.
  EXPECT_EQ(M.axial_thrusts.i_Number_of_LRFD_Thrusts, 2);
  // The thrusts are sorted ascending and divided by 1000, so 68000 lb becomes 68 kips in slot 1
  // and 220000 lb becomes 220 kips in slot 2. The slot past the count stays 0.
  EXPECT_EQ(M.axial_thrusts.i_Number_of_Thrusts, 2);
  EXPECT_EQ(M.axial_thrusts.Axial_Thrust(1), 68.0);
  EXPECT_EQ(M.axial_thrusts.Axial_Thrust(2), 220.0);
  EXPECT_EQ(M.axial_thrusts.Axial_Thrust(3), 0.0);
  // Each combination's index points into the sorted list: combinations 1 and 3 point to 220 (slot
  // 2), combination 2 to 68 (slot 1).
  EXPECT_EQ(M.lrfd_combinations.i_LRFD_Thrust_Index(1), 2);
  EXPECT_EQ(M.lrfd_combinations.i_LRFD_Thrust_Index(2), 1);
  EXPECT_EQ(M.lrfd_combinations.i_LRFD_Thrust_Index(3), 2);

  // Compute_LRFD_Factored_Loads writes nothing to the report; the tables only appear once this
  // writer runs.
  Write_LRFD_Factored_Loads();
  const std::vector<std::string> l = report();
  // The load table and the distributed points of load 2.
  long at = find_line(l,
                      "-----  -----------------  ------------  ------------  ------------  "
                      "------------");
  // find_line returns -1 when the line is absent, so this stops the test before the slice below
  // would read out of range.
  ASSERT_GE(at, 0);
  // Takes the two heading lines above the dash rule, the rule itself and the three load rows.
  const std::vector<std::string> loads(l.begin() + at - 2, l.begin() + at + 4);
  const std::vector<std::string> expected_loads = {
      "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ",
      "Group          Type            lbs         in-lbs          lbs       Dist. Lds. ",
      "-----  -----------------  ------------  ------------  ------------  ------------",
      "   1    Dead Load   (DL)" + right("100.00", 14) + right("2000.00", 14) +
          right("100000.00", 14) + right("0", 9),
      "   2    Live Load   (LL)" + right("50.00", 14) + right("1000.00", 14) +
          right("40000.00", 14) + right("2", 9),
      "   3    Dead Load   (DL)" + right("20.00", 14) + right("0.00", 14) + right("20000.00", 14) +
          right("0", 9),
  };
  EXPECT_EQ(loads, expected_loads);
  at = find_line(l, "Number of Distributed Loading Points Input for Load Group 2 = 2");
  ASSERT_GE(at, 0);
  // The point rows start five lines after the count line, with depth and load right-aligned in
  // 21-character fields.
  EXPECT_EQ(l[static_cast<std::size_t>(at + 5)], "   1" + right("0.00", 21) + right("10.00", 21));
  EXPECT_EQ(l[static_cast<std::size_t>(at + 6)], "   2" + right("20.00", 21) + right("5.00", 21));

  // Totals by type: two dead loads, one live load, nothing of the other eleven types.
  EXPECT_TRUE(contains_line(l, "Dead Loads   (DL)" + right("120.00", 14) + right("2000.00", 14) +
                                   right("120000.00", 14) + right("2", 10)));
  // Totals by type add loads of the same type: the dead total is 100 + 20, 2000 + 0, 100000 +
  // 20000 from two loads. The last field is that count.
  EXPECT_TRUE(contains_line(l, "Live Loads   (LL)" + right("50.00", 14) + right("1000.00", 14) +
                                   right("40000.00", 14) + right("1", 10)));
  EXPECT_TRUE(contains_line(l, "Special      (Sp)" + right("0.00", 14) + right("0.00", 14) +
                                   right("0.00", 14) + right("0", 10)));

  // Summary of factors: a factor of zero or less shows as "--".
  std::string dashes11;
  // Types 3 to 13 of every combination have a zero factor, so each of the eleven shows as "    --
  // ".
  for (int t = 3; t <= 13; ++t) dashes11 += "    -- ";
  EXPECT_TRUE(contains_line(l, "  1 " + std::string("   1.25   1.75") + dashes11 +
                                   "   0.75   0.90   " + name256("Strength I")));
  // Combination 2's LL factor of -1.0 shows as "--" here, even though it entered its sums.
  EXPECT_TRUE(
      contains_line(l, "  2    0.90    -- " + dashes11 + "   0.75   0.90   " + name256("Service")));

  // Each combination: its factor line (negative factors left out) and factored loads.
  at = find_line(l, "Factored Load Combination No. 2");
  ASSERT_GE(at, 0);
  // The block for one combination is 14 lines: heading, name, both phis, the factor line, the
  // three factored values and a closing blank line.
  const std::vector<std::string> comb2(l.begin() + at, l.begin() + at + 14);
  // The factor line lists only 0.90*DL: the -1.0 LL term is left out of the text, although 58,
  // 68000 and 800 include it.
  const std::vector<std::string> expected_comb2 = {
      "Factored Load Combination No. 2",
      "---------------------------------",
      "",
      "Load Combination Name = " + name256("Service"),
      "",
      "Structural Resistance Factor for Flexure = 0.750",
      "Structural Resistance Factor for Shear   = 0.900",
      "",
      "Factored Load =  0.90*DL ",
      "",
      "Factored Horizontal Force = " + right("58.00", 24) + " lbs",
      "Factored Vertical Force   = " + right("68000.00", 24) + " lbs",
      "Factored Moment           = " + right("800.00", 24) + " in-lbs",
      "",
  };
  EXPECT_EQ(comb2, expected_comb2);
  EXPECT_TRUE(contains_line(l, "Factored Load =  1.25*DL + 1.75*LL "));

  // Row of the factored-load table: the combination number, then shear, moment and axial in
  // 19-character fields, then the padded name.
  EXPECT_TRUE(contains_line(l, "        1       " + right("237.50", 19) + right("4250.00", 19) +
                                   right("220000.00", 19) + "   " + name256("Strength I")));
  // The batter angle is left at its fresh-model value here, so the transformed-load table is not
  // written.
  EXPECT_EQ(find_line(l, "Factored Loads Transformed for Pile Batter by Load Combination:"), -1);

  // The list of distinct thrusts is printed in pounds.
  at = find_line(l, "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  ASSERT_GE(at, 0);
  // The sorted list is printed in pounds with three decimals, so the thrusts stored as 68 and 220
  // kips show as 68000.000 and 220000.000.
  const std::vector<std::string> sorted(l.begin() + at, l.begin() + at + 9);
  const std::vector<std::string> expected_sorted = {
      "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:",
      "------------------------------------------------------------------",
      "",
      "Number of Unique Axial Thrust Values = 2",
      "",
      "Number   Factored Axial Thrust",
      "------   ---------------------",
      "   1" + right("68000.000", 16),
      "   2" + right("220000.000", 16),
  };
  EXPECT_EQ(sorted, expected_sorted);
}

// Combination 1 has no DL factor, so its line opens with "+ 1.60*LL". Combination 2 adds type 5
// (written "W ") and type 7 ("Ice") after DL, each joined by " + ".
TEST_F(LRFD_Factored_Loads, FactorLineLeavesOutTypesWithoutAPositiveFactor) {
  M.lrfd_loads.i_Number_of_LRFD_Loads = 1;
  set_load(1, 2, 10.0, 0.0, 0.0);
  M.lrfd_combinations.i_Number_of_Combinations = 2;
  set_combination(1, 0.0, 1.6, "LL only");
  set_combination(2, 1.0, 0.0, "W and Ice");
  M.lrfd_combinations.Load_Factor(5, 2) = 0.5;
  M.lrfd_combinations.Load_Factor(7, 2) = 1.0;
  Compute_LRFD_Factored_Loads();
  Write_LRFD_Factored_Loads();
  const std::vector<std::string> l = report();
  EXPECT_TRUE(contains_line(l, "Factored Load =  + 1.60*LL "));
  EXPECT_TRUE(contains_line(l, "Factored Load =  1.00*DL + 0.50*W  + 1.00*Ice "));
  // Only load 1, a live load of 10, enters: 1.6 x 10 = 16.
  EXPECT_EQ(M.lrfd_combinations.Factored_Shear(1), 16.0);
}

TEST_F(LRFD_Factored_Loads, BatterTurnsShearAndAxialLoadOfEveryCombination) {
  three_combinations();
  M.lrfd_combinations.i_Number_of_Combinations = 2;
  // The angle is stored in radians; the report converts it back to 10.000 degrees.
  M.geometry.Pile_Batter_Angle = 10.0 * 3.141592653589793 / 180.0;
  Compute_LRFD_Factored_Loads();

  // V' = V cos b + P sin b, P' = P cos b - V sin b, moment unchanged.
  const double c = std::cos(M.geometry.Pile_Batter_Angle);
  const double s = std::sin(M.geometry.Pile_Batter_Angle);
  // Worked out with cos 10 degrees = 0.98481 and sin 10 degrees = 0.17365: shear 237.5 x 0.98481 +
  // 220000 x 0.17365 = 38436.49, axial 220000 x 0.98481 - 237.5 x 0.17365 = 216616.46.
  EXPECT_DOUBLE_EQ(M.lrfd_combinations.Factored_Shear(1), 237.5 * c + 220000.0 * s);
  EXPECT_DOUBLE_EQ(M.lrfd_combinations.Factored_Axial(1), 220000.0 * c - 237.5 * s);
  EXPECT_EQ(M.lrfd_combinations.Factored_Moment(1), 4250.0);
  // For combination 2, the axial load becomes 68000 x 0.98481 - 58 x 0.17365 = 66956.86, and its
  // shear becomes 11865.19 in the table below.
  EXPECT_DOUBLE_EQ(M.lrfd_combinations.Factored_Axial(2), 68000.0 * c - 58.0 * s);

  Write_LRFD_Factored_Loads();
  const std::vector<std::string> l = report();
  const long at = find_line(l, "Factored Loads Transformed for Pile Batter by Load Combination:");
  ASSERT_GE(at, 0);
  const std::vector<std::string> block(l.begin() + at, l.begin() + at + 26);
  const std::vector<std::string> expected = {
      "Factored Loads Transformed for Pile Batter by Load Combination:",
      "---------------------------------------------------------------",
      "",
      "Horizontal and vertical loads are transformed into transverse shear and axial loads",
      "using the following:",
      "",
      "Pile PileBatter =  10.000 degrees",
      "",
      "Transformation Matrix and Equations:",
      "",
      "   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736",
      "",
      "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848",
      "",
      "",
      "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force",
      "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force",
      "",
      "",
      "      Load             Factored           Factored          Factored",
      "  Combination         Shear Force          Moment          Axial Force      Load "
      "Combination Name  ",
      "----------------   ----------------   ----------------   ----------------   "
      "--------------------------------------------------------------",
      "        1       " + right("38436.49", 19) + right("4250.00", 19) + right("216616.46", 19) +
          name256("Strength I"),
      "        2       " + right("11865.19", 19) + right("800.00", 19) + right("66956.86", 19) +
          name256("Service"),
      "",
      "",
  };
  EXPECT_EQ(block, expected);
  // The thrust list is built from the transformed axial loads, not the vertical ones, and they
  // still sort as combination 2 first.
  EXPECT_TRUE(contains_line(l, "   1" + right("66956.856", 16)));
  EXPECT_TRUE(contains_line(l, "   2" + right("216616.464", 16)));
  EXPECT_EQ(M.lrfd_combinations.i_LRFD_Thrust_Index(1), 2);
  EXPECT_EQ(M.lrfd_combinations.i_LRFD_Thrust_Index(2), 1);
}

TEST_F(LRFD_Factored_Loads, NarrowReportKeepsThrustsInSIUnits) {
  // In SI the unit labels must be set along with IUNITS, because the table headings read kN and
  // kN-m from them.
  M.options.IUNITS = SI;
  Set_Unit_Labels(SI);
  M.options.PrintNarrowReport = true;
  three_combinations();
  Compute_LRFD_Factored_Loads();
  EXPECT_EQ(M.axial_thrusts.Axial_Thrust(1), 68000.0);  // kilonewtons stay as they are
  EXPECT_EQ(M.axial_thrusts.Axial_Thrust(2), 220000.0);
  Write_LRFD_Factored_Loads();
  const std::vector<std::string> l = report();
  // The narrow report leaves out the summary of load and resistance factors.
  EXPECT_EQ(find_line(l, "Summary of Load and Resistance Factors:"), -1);
  EXPECT_TRUE(contains_line(
      l, "     Number               kN                kN-m                kN       "));
  EXPECT_TRUE(contains_line(
      l, "        1       " + right("237.50", 19) + right("4250.00", 19) + right("220000.00", 19)));
  // The same input numbers are written under SI labels, without conversion: 4250 becomes 4250.00
  // kN-m.
  EXPECT_TRUE(contains_line(l, "Factored Moment           = " + right("4250.00", 24) + " kN-m"));
}

// One dead load of 1000 lb under a factor of 1.5: one thrust of 1.5 kips.
TEST_F(LRFD_Factored_Loads, OneCombinationGivesTheRunOneThrustInKips) {
  M.options.UseLRFD = true;
  M.lrfd_loads.i_Number_of_LRFD_Loads = 1;
  // Type 1 is dead load. Load_Factor(1, 1) is the only factor set, so the other types of
  // combination 1 keep the fresh model's values.
  M.lrfd_loads.i_LRFD_Load_Type(1) = 1;
  M.lrfd_loads.LRFD_Axial_Load(1) = 1000.0;
  M.lrfd_combinations.i_Number_of_Combinations = 1;
  M.lrfd_combinations.Load_Factor(1, 1) = 1.5;
  Compute_LRFD_Factored_Loads();
  EXPECT_EQ(M.axial_thrusts.i_Number_of_Thrusts, 1);
  // 1000 lb x 1.5 = 1500 lb, stored as 1.5 kips.
  EXPECT_EQ(M.axial_thrusts.Axial_Thrust(1), 1.5);
  EXPECT_EQ(M.lrfd_combinations.i_LRFD_Thrust_Index(1), 1);
}

// Loads that differ by less than the merge tolerance make one thrust, and every
// combination still finds its thrust.
TEST_F(LRFD_Factored_Loads, ThrustIndexFindsAThrustThatAbsorbedALoadWithinTheTolerance) {
  M.lrfd_loads.i_Number_of_LRFD_Loads = 1;
  // Combination 1 gives an axial load of 1e-16 and combination 2 gives 0. They fall within the
  // merge tolerance, so one thrust remains.
  set_load(1, 1, 0.0, 0.0, 1e-16);
  M.lrfd_combinations.i_Number_of_Combinations = 2;
  set_combination(1, 1.0, 0.0, "a");
  set_combination(2, 0.0, 0.0, "b");
  Compute_LRFD_Factored_Loads();
  EXPECT_EQ(M.axial_thrusts.i_Number_of_LRFD_Thrusts, 1);
  // The merged thrust keeps the value 0, and the load of 1e-16 that it absorbed still maps to it.
  EXPECT_EQ(M.axial_thrusts.LRFD_Thrust(1), 0.0);
  EXPECT_EQ(M.lrfd_combinations.i_LRFD_Thrust_Index(1), 1);
  EXPECT_EQ(M.lrfd_combinations.i_LRFD_Thrust_Index(2), 1);
  // Forming the loads writes nothing: the report of input data writes the tables.
  EXPECT_TRUE(report().empty());
  // Nothing is written to the messages file either.
  EXPECT_TRUE(messages().empty());
}

// A file read as a run reads it, its factored loads formed, then its input echoed.
class LRFD_Factored_Loads_Of_File : public Echo_Of_File {};

// 1.25 x (100, 2000, 150000) + 1.75 x (50, 1000, -10000) = (212.5, 4250, 170000);
// 0.6 x (100, 2000, 150000) + 1.0 x (50, 1000, -10000) = (110, 2200, 80000).
TEST_F(LRFD_Factored_Loads_Of_File, TwoCombinationsBecomeTheThrustList) {
  // The input text is the option block and the load block, closed by END.
  read_file(std::string(kLRFD_Options) + kLRFD_Loads + "END\n");
  // The factored lines and thrust list in the echo come from the values formed here.
  Compute_LRFD_Factored_Loads();
  // echo() returns 0 for this input.
  EXPECT_EQ(echo(), 0);
  EXPECT_EQ(M.lrfd_combinations.Factored_Shear(1), 212.5);
  EXPECT_EQ(M.lrfd_combinations.Factored_Moment(1), 4250.0);
  EXPECT_EQ(M.lrfd_combinations.Factored_Axial(1), 170000.0);
  EXPECT_EQ(M.lrfd_combinations.Factored_Shear(2), 110.0);
  EXPECT_EQ(M.lrfd_combinations.Factored_Moment(2), 2200.0);
  EXPECT_EQ(M.lrfd_combinations.Factored_Axial(2), 80000.0);
  EXPECT_EQ(M.axial_thrusts.i_Number_of_Thrusts, 2);
  // 80000 and 170000 lb sort ascending to 80 and 170 kips. Combination 1 (170000) therefore points
  // to slot 2, and combination 2 to slot 1.
  EXPECT_EQ(M.axial_thrusts.Axial_Thrust(1), 80.0);
  EXPECT_EQ(M.axial_thrusts.Axial_Thrust(2), 170.0);
  EXPECT_EQ(M.lrfd_combinations.i_LRFD_Thrust_Index(1), 2);
  EXPECT_EQ(M.lrfd_combinations.i_LRFD_Thrust_Index(2), 1);

  const std::vector<std::string> l = report();
  const long at = find_line(l, "Factored Load Combination No. 1");
  ASSERT_GE(at, 0);
  EXPECT_EQ(l[static_cast<std::size_t>(at + 5)],
            "Structural Resistance Factor for Flexure = 0.750");
  EXPECT_EQ(l[static_cast<std::size_t>(at + 8)], "Factored Load =  1.25*DL + 1.75*LL ");
  // The second combination's flexure factor, 0.800, comes from the file.
  EXPECT_TRUE(contains_line(l, "Structural Resistance Factor for Flexure = 0.800"));
  EXPECT_TRUE(contains_line(l, "Factored Load =  0.60*DL + 1.00*LL "));
  // As in the echo tests, the thrust list is written in pounds.
  EXPECT_TRUE(contains_line(l, "   1" + right("80000.000", 16)));
  EXPECT_TRUE(contains_line(l, "   2" + right("170000.000", 16)));
  // LRFD echoes its loads in place of the pile-head loading, and the options say so.
  EXPECT_TRUE(contains_line(l, " - Use Load and Resistance Factors (LRFD) in computations"));
  EXPECT_TRUE(contains_line(l, " - p-y curves computed and reported at user-specified depths"));
  // The pile-head load count line is absent from the echo of an LRFD run.
  EXPECT_EQ(find_line(l, "Number of loads specified = 0"), -1);
}

}  // namespace
}  // namespace kavro
