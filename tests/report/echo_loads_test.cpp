// The p-y output depths with their final list, the tip shear curve with its check, the
// pile-head loading and the buckling control data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "report/files.h"
#include "report/input_data.h"
#include "report/input_echo_fixture.h"
#include "report/report_writers.h"

namespace kavro {
namespace {

using kavro::testing::contains_line;
using kavro::testing::Echo_Test;
using kavro::testing::section;

std::string blanks(std::size_t n) { return std::string(n, ' '); }
// `s` right-aligned in `w` columns.
std::string right(const std::string& s, std::size_t w) { return blanks(w - s.size()) + s; }

// The heading whose lines section() returns for the p-y depth tests.
const char kPYHeading[] = "Specified Depths for Output of p-y Curves";

// Both ends are kept: a depth equal to the ground surface (2.5) and one equal to the pile length
// (50). The depths below the ground are each depth minus 2.5: 0, 7.5 and 47.5.
TEST_F(Echo_Test, PYOutputDepthsWithinThePileAreKeptAndListed) {
  M.geometry.Ground_Surface_Depth = 2.5;
  M.geometry.Pile_Length = 50.0;
  M.options.PrintPYCurves = 1;
  M.py_depths.i_Number_of_PY_Depths = 3;
  M.py_depths.PY_Depth(1) = 2.5;  // at the ground surface
  M.py_depths.PY_Depth(2) = 10.0;
  M.py_depths.PY_Depth(3) = 50.0;  // at the tip
  Write_PY_Output_Depths();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.options.PrintPYCurves, 1);
  EXPECT_EQ(M.py_depths.i_Number_of_PY_Depths, 3);
  const std::vector<std::string> expected = {
      "Lateral load-transfer (p-y) curves are computed and output at 3 depths.",
      "(Note that load-transfer values are computed at the specified depths and ",
      "may differ from values computed at nodal points )",
      "",
      "",
      "Depth      Depth Below Pile Head      Depth Below Ground Surface",
      " No." + blanks(17) + "ft" + blanks(25) + "ft",
      "-----      ---------------------      --------------------------",
      "  1" + right("2.500", 22) + right("0.000", 27),
      "  2" + right("10.000", 22) + right("7.500", 27),
      "  3" + right("50.000", 22) + right("47.500", 27),
      "",
      "Depth of ground surface below top of pile = 2.5000 ft",
      "",
      "",
      "",
  };
  EXPECT_EQ(section(report(), kPYHeading), expected);
}

// In comma mode the table prints "1,500" and "1,250" (1.5 - 0.25), but the ground-surface sentence
// still uses a point: "0.2500 m".
TEST_F(Echo_Test, PYOutputDepthsInDecimalCommaKeepAPointInTheGroundSurfaceText) {
  use_comma();
  M.options.IUNITS = SI;
  Set_Unit_Labels(SI);
  M.geometry.Ground_Surface_Depth = 0.25;
  M.geometry.Pile_Length = 20.0;
  M.options.PrintPYCurves = 1;
  M.py_depths.i_Number_of_PY_Depths = 1;
  M.py_depths.PY_Depth(1) = 1.5;
  Write_PY_Output_Depths();
  const std::vector<std::string> s = section(report(), kPYHeading);
  EXPECT_TRUE(contains_line(s, "  1" + right("1,500", 22) + right("1,250", 27)));
  EXPECT_TRUE(contains_line(s, "Depth of ground surface below top of pile = 0.2500 m"));
}

// Depths outside the pile or the soil: the first one stops the list with its error.
TEST_F(Echo_Test, PYOutputDepthOutsideThePileOrTheSoilIsAnInputError) {
  // Each case lists the expected status (129 for error 29, above the ground; 130 for error 30,
  // below the tip), how many depths before the first faulty one are kept, and the print flag
  // afterwards. Depths are checked in the order given, without sorting.
  struct Case {
    const char* what;
    double ground, length;
    std::vector<double> depths;
    std::int32_t status, kept, print;
    std::string last_line;  // of the error block in the report
  };
  // In the last case the depth is both below the tip and above the ground surface, and the
  // below-tip error 30 is the one reported. A negative depth fails as above the ground even when
  // the ground depth is lower still.
  const std::vector<Case> cases = {
      {"third of five below the tip",
       0.0,
       50.0,
       {1, 2, 60, 3, 70},
       130,
       2,
       1,
       "Input Point 3 at 60.00 ft was not printed because it is below the pile tip."},
      {"above the ground surface",
       5.0,
       50.0,
       {2, 10},
       129,
       0,
       0,
       "Solution: Specify a depth between the ground surface and pile tip."},
      {"negative",
       -3.0,
       50.0,
       {-1, 10},
       129,
       0,
       0,
       "Solution: Specify a depth between the ground surface and pile tip."},
      {"below the tip and above the ground",
       60.0,
       50.0,
       {55},
       130,
       0,
       0,
       "Input Point 1 at 55.00 ft was not printed because it is below the pile tip."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    M.geometry.Ground_Surface_Depth = c.ground;
    M.geometry.Pile_Length = c.length;
    M.options.PrintPYCurves = 1;
    M.py_depths.i_Number_of_PY_Depths = static_cast<std::int32_t>(c.depths.size());
    // PY_Depth is indexed from 1.
    for (std::size_t i = 0; i < c.depths.size(); ++i) M.py_depths.PY_Depth(i + 1) = c.depths[i];
    Write_PY_Output_Depths();
    EXPECT_EQ(M.run.i_Error_Status, c.status);
    EXPECT_EQ(M.py_depths.i_Number_of_PY_Depths, c.kept);
    EXPECT_EQ(M.options.PrintPYCurves, c.print);
    const std::vector<std::string> s = section(report(), kPYHeading);
    EXPECT_TRUE(contains_line(s, c.last_line));
    // Once an error stops the list, the table heading is not written.
    EXPECT_FALSE(
        contains_line(s, "Depth      Depth Below Pile Head      Depth Below Ground Surface"));
    const std::vector<std::string> m = messages();
    // Error 30's last line is the same in both files. Error 29's solution line has two blanks
    // after "Solution:" in the message file and one in the report.
    EXPECT_TRUE(contains_line(m, c.status == 130 ? c.last_line
                                                 : "Solution:  Specify a depth between the "
                                                   "ground surface and pile tip."));
  }
}

// The layout of error 30 has two empty lines after the heading, after the problem and after the
// solution, and it is the same in both files.
TEST_F(Echo_Test, PYOutputDepthErrorBlocksAreWrittenAsGiven) {
  M.geometry.Pile_Length = 50.0;
  M.py_depths.i_Number_of_PY_Depths = 1;
  M.py_depths.PY_Depth(1) = 51.0;
  Write_PY_Output_Depths();
  const std::vector<std::string> expected = {
      "**** Input Data Error No. 30 ****",
      "",
      "",
      "Problem:  Printing of a p-y curve was specified below the pile tip.",
      "",
      "",
      "Solution:  Specify printing depths only for depths above the pile tip.",
      "",
      "",
      "Input Point 1 at 51.00 ft was not printed because it is below the pile tip.",
  };
  std::vector<std::string> m = messages();
  EXPECT_EQ(m, expected);
  std::vector<std::string> s = section(report(), kPYHeading);
  // Only the leading lines of the section are compared. resize cuts the section to the block's
  // length, or pads it with empty strings when it is shorter.
  s.resize(expected.size());
  EXPECT_EQ(s, expected);

  TearDown();
  SetUp();
  // A depth of 0.5 above a ground surface at 1.0 raises error 29. Its problem text wraps
  // differently in the two files: the report line keeps a trailing blank and the continuation is
  // indented by ten columns.
  M.geometry.Ground_Surface_Depth = 1.0;
  M.geometry.Pile_Length = 50.0;
  M.py_depths.i_Number_of_PY_Depths = 1;
  M.py_depths.PY_Depth(1) = 0.5;
  Write_PY_Output_Depths();
  const std::vector<std::string> to_messages = {
      "**** Input Data Error No. 29 ****",
      "",
      "Problem:  A depth above the ground surface was specified for the printing",
      "of a p-y curve.",
      "",
      "Solution:  Specify a depth between the ground surface and pile tip.",
      "",
  };
  EXPECT_EQ(messages(), to_messages);
  const std::vector<std::string> to_report = {
      "**** Input Data Error No. 29 ****",
      "",
      "Problem:  A depth above the ground surface was specified for the printing ",
      "          of a p-y curve.",
      "",
      "Solution: Specify a depth between the ground surface and pile tip.",
      "",
  };
  s = section(report(), kPYHeading);
  s.resize(to_report.size());
  EXPECT_EQ(s, to_report);
}

// With no depths, the print flag is cleared without an error. The table heading is still written,
// and an empty line follows the dashes.
TEST_F(Echo_Test, EmptyPYDepthListReportsNoCurves) {
  M.geometry.Pile_Length = 50.0;
  M.options.PrintPYCurves = 1;
  M.py_depths.i_Number_of_PY_Depths = 0;
  Write_PY_Output_Depths();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.options.PrintPYCurves, 0);
  const std::vector<std::string> s = section(report(), kPYHeading);
  ASSERT_GE(s.size(), 9u);
  EXPECT_EQ(s[0], "Lateral load-transfer (p-y) curves are computed and output at 0 depths.");
  EXPECT_EQ(s[7], "-----      ---------------------      --------------------------");
  EXPECT_EQ(s[8], "");
}

// A curve passes only if its first displacement is zero and each later one is larger than the one
// before. bad_point is the first point that breaks this: 3 for a repeated 0.5, 1 for a first point
// at 0.1, 3 for the first decrease, and 1 for an empty curve.
TEST_F(Echo_Test, TipShearCurveMustStartAtZeroAndIncrease) {
  struct Case {
    std::vector<double> displacements;
    std::int32_t bad_point;  // 0: the curve passes
  };
  const std::vector<Case> cases = {
      {{0.0, 0.5, 1.0}, 0},
      {{0.0, 0.5, 0.5}, 3},
      {{0.1, 0.5}, 1},
      {{0.0, 0.5, 0.4, 0.2}, 3},
      {{}, 1},  // no first point at zero displacement
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad_point);
    TearDown();
    SetUp();
    M.tip_shear.i_Tip_Points = static_cast<std::int32_t>(c.displacements.size());
    for (std::size_t i = 0; i < c.displacements.size(); ++i) {
      M.tip_shear.Tip_Displacement(i + 1) = c.displacements[i];
      // Shears are 5, 100, 200 and so on. The first shear is not zero, yet the first case passes,
      // so only the displacements are checked.
      M.tip_shear.Tip_Shear(i + 1) = 100.0 * static_cast<double>(i) + (i == 0 ? 5.0 : 0.0);
    }
    Write_Tip_Shear_Curve();
    const std::vector<std::string> s = section(report(), "Shear Resistance Curve at Pile Tip");
    ASSERT_GE(s.size(), 4u);
    EXPECT_EQ(s[0], "Point     Displacement     Tip Shear Force");
    EXPECT_EQ(s[1], " No." + blanks(11) + "in" + blanks(18) + "lbs");
    EXPECT_EQ(s[2], "-----     ------------     ---------------");
    // An empty curve writes no rows; an empty line takes the place of the first row.
    if (c.displacements.empty()) {
      EXPECT_EQ(s[3], "");
    } else {
      // Rows come before any error message.
      const std::string first = "   1" + blanks(5);
      EXPECT_EQ(s[3].substr(0, first.size()), first);
      // Column 19 is past the point number, 5 blanks and the 10-column displacement. The shear
      // field follows after 10 blanks, and 5.0 is printed as "5.000".
      EXPECT_EQ(s[3].substr(19), blanks(10) + right("5.000", 10));
    }
    if (c.bad_point == 0) {
      EXPECT_EQ(M.run.i_Error_Status, 0);
      // A passing curve has the three heading lines, one row per point and three closing lines.
      EXPECT_EQ(s.size(), 3 + c.displacements.size() + 3);
      continue;
    }
    // 150 is 100 plus input error 50.
    EXPECT_EQ(M.run.i_Error_Status, 150);
    const std::string at = c.bad_point == 1
                               ? "           error at point 1."
                               : "           error at point " + std::to_string(c.bad_point) + ".";
    const std::vector<std::string> block = {
        "**** Input Data Error No. 50 ****",
        "",
        "Problem:   The input data for shear resistance at the pile tip appears to be in ",
        at,
        "",
        "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
        "           increase in deflection and magnitude.",
    };
    EXPECT_EQ(messages(), block);
    // For the empty curve, the empty line in the first row's place counts as one row before the
    // error block.
    const long rows = c.displacements.empty() ? 1 : static_cast<long>(c.displacements.size());
    const std::vector<std::string> after(s.begin() + 3 + rows, s.begin() + 3 + rows + 7);
    EXPECT_EQ(after, block);
  }
}

TEST_F(Echo_Test, TipShearRowsUseTheirFixedFields) {
  M.tip_shear.i_Tip_Points = 2;
  M.tip_shear.Tip_Displacement(1) = 0.0;
  M.tip_shear.Tip_Displacement(2) = 0.25;
  M.tip_shear.Tip_Shear(1) = 0.0;
  M.tip_shear.Tip_Shear(2) = 1234.5678;
  Write_Tip_Shear_Curve();
  const std::vector<std::string> s = section(report(), "Shear Resistance Curve at Pile Tip");
  // The section holds three heading lines, two rows and three closing lines.
  ASSERT_EQ(s.size(), 8u);
  EXPECT_EQ(s[3], "   1" + blanks(5) + right("0.000", 10) + blanks(10) + right("0.000", 10));
  // Both fields are 10 columns wide with three decimals, so 1234.5678 is printed rounded as
  // "1234.568".
  EXPECT_EQ(s[4], "   2" + blanks(5) + right("0.250", 10) + blanks(10) + right("1234.568", 10));
}

// Seven loads are declared, with types 1 to 5, 0 and 6. Only the five rows with types 1 to 5 are
// listed, while the count line still says 7.
TEST_F(Echo_Test, PileHeadLoadingRowsByLoadTypeWide) {
  M.load_cases.i_Number_of_Load_Cases = 7;
  const std::int32_t types[7] = {1, 2, 3, 4, 5, 0, 6};
  for (int i = 1; i <= 7; ++i) {
    M.load_cases.i_Load_Type(i) = types[i - 1];
    M.load_cases.Load_Condition_1(i) = 2000.0;
    M.load_cases.Load_Condition_2(i) = 30000.0;
    M.load_cases.Axial_Thrust_Load(i) = 100000.0;
    // Top y versus length is turned off only for load 2. Load types 4 and 5 print "N.A." whatever
    // the flag holds.
    M.load_cases.b_Top_Y_vs_Length(i) = (i != 2);
  }
  // A deflection condition prints with six decimals ("    0.500000"), and a zero slope prints with
  // four ("      0.0000"). The other values are written in 12 columns with a point and no
  // decimals.
  M.load_cases.Load_Condition_1(4) = 0.5;
  M.load_cases.Load_Condition_2(2) = 0.0;
  Write_Pile_Head_Loading();
  const std::vector<std::string> s =
      section(report(), "Pile-head Loading and Pile-head Fixity Conditions");
  const std::string v = "       2000.";  // 2000 in 12 characters, no decimals
  const std::string m = "      30000.";
  const std::string p = "        100000.";  // in 15 characters
  const std::vector<std::string> expected = {
      "Number of loads specified = 7",
      "",
      "Load    Load         Condition               Condition            Axial Thrust      "
      "Compute Top y ",
      " No.    Type             1                       2                 Force, lbs      vs. "
      "Pile Length",
      "-----   ----   --------------------   -----------------------   ----------------   "
      "---------------",
      "   1     1     V = " + v + " lbs   M = " + m + " in-lbs   " + p + blanks(9) + " Yes",
      "   2     2     V = " + v + " lbs   S = " + "      0.0000" + " in/in    " + p + blanks(9) +
          " No",
      "   3     3     V = " + v + " lbs   R = " + m + " in-lbs   " + p + blanks(9) + " Yes",
      std::string("   4     4     y = ") + "    0.500000" + " in    M = " + m + " in-lbs   " + p +
          blanks(9) + " N.A.",
      "   5     5     y = " + v + " in    S = " + m + " in/in    " + p + blanks(9) + " N.A.",
      "",
      "V = shear force applied normal to pile axis",
      "M = bending moment applied to pile head",
      "y = lateral deflection normal to pile axis",
      "S = pile slope relative to original pile batter angle",
      "R = rotational stiffness applied to pile head",
      "Values of top y vs. pile lengths can be computed only for load types with",
      "specified shear loading (Load Types 1, 2, and 3).",
      "Thrust force is assumed to be acting axially for all pile batter angles.",
      "",
      "",
  };
  EXPECT_EQ(s, expected);
}

// The narrow form drops the "Compute Top y" column, so the heading lines end at column 80. The
// enumerators print as load types 1, 5 and 3, with SI units kN, kN-m, m and m/m.
TEST_F(Echo_Test, PileHeadLoadingNarrowInSIUnits) {
  M.options.IUNITS = SI;
  Set_Unit_Labels(SI);
  M.options.PrintNarrowReport = true;
  M.load_cases.i_Number_of_Load_Cases = 3;
  M.load_cases.i_Load_Type(1) = Head_Shear_And_Moment;
  M.load_cases.i_Load_Type(2) = Head_Deflection_And_Slope;
  M.load_cases.i_Load_Type(3) = Head_Shear_And_Rotational_Stiffness;
  for (std::int32_t i = 1; i <= 3; ++i) {
    M.load_cases.Load_Condition_1(i) = 2000.0;
    M.load_cases.Load_Condition_2(i) = 30000.0;
    M.load_cases.Axial_Thrust_Load(i) = 100000.0;
  }
  Write_Pile_Head_Loading();
  const std::vector<std::string> s =
      section(report(), "Pile-head Loading and Pile-head Fixity Conditions");
  ASSERT_GE(s.size(), 8u);
  EXPECT_EQ(s[2],
            "Load    Load         Condition               Condition            Axial Thrust  ");
  EXPECT_EQ(s[3],
            " No.    Type             1                       2                 Force, kN    ");
  EXPECT_EQ(s[4],
            "-----   ----   --------------------   -----------------------   ----------------");
  const std::string v = "       2000.";
  const std::string p = "        100000.";
  EXPECT_EQ(s[5], "   1     1     V = " + v + " kN    M = " + "      30000." + " kN-m     " + p);
  EXPECT_EQ(s[6], "   2     5     y = " + v + " m     S = " + "      30000." + " m/m      " + p);
  // A moment and a rotational stiffness in kN-m, force first as everywhere in SI reports.
  EXPECT_EQ(s[7], "   3     3     V = " + v + " kN    R = " + "      30000." + " kN-m     " + p);
}

// The head condition (0, 1 or 2) chooses whether the third value line is the moment, the slope or
// the rotational stiffness. The slope is never set here, and it prints as 0.0000.
TEST_F(Echo_Test, BucklingControlDataByHeadCondition) {
  // The labels reach column 56 with their own blanks.
  const std::string number =
      "Number of axial loads for buckling analysis            = " + right("20", 12);
  const std::string shear =
      "Pile-head shear force for buckling analysis            = " + right("2000.", 12) + " lbs";
  const std::string max =
      "Maximum compression load for buckling analysis         = " + right("100000.", 12) + " lbs";
  struct Case {
    std::int32_t code;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {0,
       {"Pile-head fixity condition for pile buckling analysis  = shear and moment", number, shear,
        "Pile-head moment for buckling analysis                 = " + right("30000.", 12) +
            " in-lb",
        max, "", "", ""}},
      {1,
       {"Pile-head fixity condition for pile buckling analysis  = shear and slope", number, shear,
        "Pile-head slope for buckling analysis                  = " + right("0.0000", 12) +
            " radians",
        max, "", "", ""}},
      {2,
       {"Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness",
        number, shear,
        "Pile-head rotational stiffness for buckling analysis   = " + right("30000.", 12) +
            " in-lb/radian",
        max, "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Each condition is checked against freshly reset files and model.
    TearDown();
    SetUp();
    M.analysis_control.Buckling_Head_Condition = c.code;
    M.analysis_control.i_Buckling_Loads = 20;
    M.analysis_control.Buckling_Shear = 2000.0;
    M.analysis_control.Buckling_Moment = 30000.0;
    M.analysis_control.Buckling_Rot_Stiffness = 30000.0;
    M.analysis_control.Buckling_Max_Load = 100000.0;
    Write_Buckling_Control_Data();
    EXPECT_EQ(section(report(), "Control Data for Pile Buckling Analysis"), c.lines);
    EXPECT_EQ(M.run.i_Error_Status, 0);
  }
}

// A head condition without a load type, or fewer than two axial loads (the thrusts step
// from 0 to the maximum in count - 1 steps): one input error for the section, naming each
// faulty value, after the section and in both files.
TEST_F(Echo_Test, BucklingControlDataWithoutARuleIsAnInputError) {
  const std::string condition =
      "          The condition must be 0 (shear and moment), 1 (shear and slope) or 2 (shear and "
      "rotational stiffness).";
  const std::string count = "          The number must be at least 2.";
  struct Case {
    const char* what;
    std::int32_t code, loads;
    std::vector<std::string> problem;  // empty: no error
  };
  // The first case fails on the condition alone, the -1 case has a valid count of 2, the
  // load-count cases use a valid condition, and "both" lists the condition problem before the
  // count problem in one block. The last case, with two loads and condition 2, passes.
  const Case cases[] = {
      {"condition 3",
       3,
       20,
       {"Problem:  In PILE BUCKLING ANALYSIS DATA the pile-head fixity condition is 3.",
        condition}},
      {"condition -1",
       -1,
       2,
       {"Problem:  In PILE BUCKLING ANALYSIS DATA the pile-head fixity condition is -1.",
        condition}},
      {"one load",
       1,
       1,
       {"Problem:  In PILE BUCKLING ANALYSIS DATA the number of axial loads is 1.", count}},
      {"no loads",
       0,
       0,
       {"Problem:  In PILE BUCKLING ANALYSIS DATA the number of axial loads is 0.", count}},
      {"both",
       4,
       -3,
       {"Problem:  In PILE BUCKLING ANALYSIS DATA the pile-head fixity condition is 4.", condition,
        "Problem:  In PILE BUCKLING ANALYSIS DATA the number of axial loads is -3.", count}},
      {"two loads", 2, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    M.analysis_control.Buckling_Head_Condition = c.code;
    M.analysis_control.i_Buckling_Loads = c.loads;
    Write_Buckling_Control_Data();
    const std::vector<std::string> r = report(), m = messages();
    if (c.problem.empty()) {
      EXPECT_EQ(M.run.i_Error_Status, 0);
      EXPECT_FALSE(contains_line(r, "**** Input Data Error No. 47 ****"));
      continue;
    }
    // 147 is 100 plus input error 47.
    EXPECT_EQ(M.run.i_Error_Status, 147);
    // The block starts with two empty lines both in the message file, which holds exactly the
    // block, and in the report.
    std::vector<std::string> block = {"", "", "**** Input Data Error No. 47 ****", ""};
    block.insert(block.end(), c.problem.begin(), c.problem.end());
    block.insert(block.end(),
                 {"",
                  "Solution: Correct the control data of the pile buckling analysis in the "
                  "input data.",
                  ""});
    EXPECT_EQ(m, block);
    // The section (its three closing empty lines), the block, the closing line of the error.
    const std::vector<std::string> tail(r.end() - static_cast<long>(block.size()) - 3, r.end() - 3);
    EXPECT_EQ(tail, block);
    // The report's last line names the error by its code: "INP" followed by the number in five
    // digits, 00047.
    EXPECT_EQ(r.back(), "Kavro ended prematurely due to input error number INP00047");
  }
}

}  // namespace
}  // namespace kavro
