// The whole echo: the order and gates of its sections, the sections it writes itself, and
// its checks (errors of the writers do not stop it; the run ends with the last error).
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "model/model.h"
#include "report/files.h"
#include "report/input_data.h"
#include "report/input_echo_fixture.h"
#include "report/messages.h"
#include "support/block_place.h"

namespace kavro {
namespace {

using kavro::testing::contains_line;
using kavro::testing::Echo_Test;
using kavro::testing::find_heading;
using kavro::testing::find_line;
using kavro::testing::section;

std::string blanks(std::size_t n) { return std::string(n, ' '); }
// Right-aligns s in a field of w columns; for example right("20", 12) gives ten blanks and then
// "20". s must be no longer than w, because w - s.size() is unsigned and would otherwise wrap to a
// huge count.
std::string right(const std::string& s, std::size_t w) { return blanks(w - s.size()) + s; }
// The first n lines of a section (the writers of the pile and soil sections follow some
// sections without a heading of their own between).
std::vector<std::string> first_lines(const std::vector<std::string>& s, std::size_t n) {
  // Clamps n to the size of the section, so a section shorter than n is returned whole and nothing
  // past its end is read.
  return std::vector<std::string>(s.begin(), s.begin() + static_cast<long>(std::min(n, s.size())));
}

// One "label = value" line of the echo: the label is padded to 55 columns, so "= " always starts
// in column 56 and the field follows it. For example, "Pile Batter Angle" has 17 characters and
// gets 38 blanks. The label must be at most 55 characters long.
std::string kv(const std::string& label, const std::string& field) {
  return label + blanks(55 - label.size()) + "= " + field;
}

// A pile analysis whose input passes every check: a pile of 50 ft in one soil layer down
// to 60 ft, the soil starting at the ground surface at the pile head.
void consistent_pile() {
  // The four file names and the first title line are set so that the files and title sections have
  // something to print.
  M.files.Input_File_Name = "/p/in.kvi";
  M.files.Report_File_Name = "/p/in.lpo";
  M.files.Plot_File_Name = "/p/in.lpp";
  M.files.Message_File_Name = "/p/in.lpr";
  M.title.Title_Line(1) = "Test pile";
  // One elastic section of 24 in diameter.
  M.sections.i_Number_of_Sections = 1;
  M.sections.Pile_Section(1).i_Section_Type = Section_Elastic;
  M.sections.Pile_Section(1).Section_Length = 50.0;
  M.property_profile.i_Number_of_Property_Points = 2;
  // The points are indexed from 1. Point 1 is at depth 0 and point 2 is at 50, the pile length, so
  // the properties span the whole pile.
  for (long i = 1; i <= 2; ++i) {
    M.property_profile.Prop_Depth(i) = i == 1 ? 0.0 : 50.0;
    M.property_profile.Prop_Diameter(i) = 24.0;
    M.property_profile.Prop_Stress_Diameter(i) = 24.0;
    M.property_profile.Prop_Inertia(i) = 16286.0;
    M.property_profile.Prop_Modulus(i) = 29000000.0;
    M.property_profile.Prop_Area(i) = 452.4;
  }
  M.geometry.Pile_Length = 50.0;
  // The ground surface, the top of the layer, the first profile depth and the first unit-weight
  // depth all lie at 0. Together these keep checks 19 and 20 from firing. The check test below
  // breaks them by moving Unit_Weight_Depth(1) to 2.0 or to -0.0001.
  M.geometry.Ground_Surface_Depth = 0.0;
  // Soft clay down to 60 ft.
  M.soil_layers.i_Number_of_Layers = 1;
  M.soil_layers.i_SoilLayer_py_Type(1) = Soil_Type_Number(Soil_Type::Soft_Clay);
  M.soil_layers.Layer_Top(1) = 0.0;
  // A bottom at 60 lies below the tip at 50, so check 18 passes; the check test raises it to 40 to
  // make that check fire.
  M.soil_layers.Layer_Bottom(1) = 60.0;
  M.soil_profile.i_Number_of_Profile_Points = 2;
  M.soil_profile.Profile_Depth(1) = 0.0;
  M.soil_profile.Profile_Depth(2) = 60.0;
  M.soil_profile.Soil_Strength(1) = 500.0;
  M.soil_profile.Soil_Strength(2) = 1000.0;
  M.soil_profile.Epsilon_50(1) = 0.01;
  M.soil_profile.Epsilon_50(2) = 0.01;
  M.soil_profile.i_Number_of_Unit_Weight_Points = 2;
  M.soil_profile.Unit_Weight_Depth(1) = 0.0;
  M.soil_profile.Unit_Weight_Depth(2) = 60.0;
  M.soil_profile.Unit_Weight(1) = 50.0;
  M.soil_profile.Unit_Weight(2) = 60.0;
  M.options.ConvergenceTolerance = 1e-5;
  // One load case of shear and moment at the pile head, so the pile-head loading section has a row
  // to print.
  M.load_cases.i_Number_of_Load_Cases = 1;
  M.load_cases.i_Load_Type(1) = Head_Shear_And_Moment;
}

// Headings of the sections in the order they stand in the report.
std::vector<std::string> headings(const std::vector<std::string>& l) {
  // A heading is any line framed by two lines of 80 dashes, with its leading blanks removed. The
  // loop starts at 1 and stops before the last line, so both neighbours always exist; a report of
  // fewer than three lines yields no headings.
  std::vector<std::string> out;
  const std::string dashes(80, '-');
  for (std::size_t i = 1; i + 1 < l.size(); ++i) {
    if (l[i - 1] == dashes && l[i + 1] == dashes)
      out.push_back(l[i].substr(l[i].find_first_not_of(' ')));
  }
  return out;
}

// Every option that gates a section of its own is switched on, so each of the expected sections
// below has to appear.
TEST_F(Echo_Test, PileAnalysisEchoesEverySectionInItsOrder) {
  consistent_pile();
  M.options.ComputeKmatrix = true;
  M.options.ComputePushover = true;
  M.options.ComputePileBuckling = true;
  M.options.UsePYModifiers = true;
  M.group_action.i_Number_of_Modifiers = 1;
  M.options.UseSoilMovement_ONE = true;
  // Index 0 holds the single profile used with the _ONE options. Indexes from 1 hold one profile
  // per load case, as the _ALL cases in the tests below use them.
  M.soil_movements.i_Movement_Points(0) = 2;
  M.options.Loading_CYCLIC = true;
  M.options.Number_of_Cycles = 100.0;
  M.options.UseDistributedLoading_ONE = true;
  M.distributed_loads.i_Distributed_Points(0) = 2;
  M.options.UseTipShear = true;
  M.tip_shear.i_Tip_Points = 2;
  M.tip_shear.Tip_Displacement(2) = 1.0;
  M.options.PrintPYCurves = 1;
  M.py_depths.i_Number_of_PY_Depths = 1;
  M.py_depths.PY_Depth(1) = 5.0;
  Write_Input_Data();

  const std::vector<std::string> expected = {
      "Files Used for Analysis",
      "Date and Time of Analysis",
      "Problem Title",
      "Program Options and Settings",
      "Control Data for Pile-head Stiffness Computations",
      "Control Data for Pushover Analysis",
      "Control Data for Pile Buckling Analysis",
      "Ground Slope and Pile Batter Angles",
      "p-y Modification Factors for Group Action",
      "Lateral Soil Movements Applied to All Load Cases",
      "Cyclic Loading Type",
      "Distributed Lateral Loading Used For All Load Cases",
      "Pile-head Loading and Pile-head Fixity Conditions",
      "Shear Resistance Curve at Pile Tip",
      "Specified Depths for Output of p-y Curves",
  };
  // The pile and soil headings fall between these sections, so they are filtered out first.
  std::vector<std::string> got = headings(report());
  // Only the sections above are compared: the pile properties and the soil layering
  // have writers of their own.
  std::vector<std::string> ours;
  // The filter keeps the order of the report. A heading written twice would appear twice, so the
  // comparison checks both order and uniqueness.
  for (const std::string& h : got) {
    for (const std::string& e : expected) {
      if (h == e) ours.push_back(h);
    }
  }
  EXPECT_EQ(ours, expected);
  // The degree values below come from this constant; for example, 0.1 radians is echoed as 5.730
  // degrees.
  EXPECT_EQ(Pi, 3.141592653589793);

  // The local date and time, by its shape: "Time:" from column 51.
  const std::vector<std::string> date = section(report(), "Date and Time of Analysis");
  // The date line and then two blank lines. Only the shape of the line is checked, because its
  // value changes from run to run.
  ASSERT_EQ(date.size(), 3u);
  EXPECT_TRUE(std::regex_match(date[0], std::regex(" {15}Date:  [A-Z][a-z]+ [0-9]{1,2}, [0-9]{4} +"
                                                   "Time:  [ 1-2][0-9]:[0-5][0-9]:[0-6][0-9]")))
      << date[0];
  // Index 50 is column 51, counting from 1.
  EXPECT_EQ(date[0].find("Time:"), 50u);

  // The message file brackets the echo with a begun and a completed line, each followed by a blank
  // line. Completion is what the later tests use to tell whether a check stopped the echo.
  const std::vector<std::string> m = messages();
  ASSERT_GE(m.size(), 4u);
  EXPECT_EQ(m[0], "Output of input data begun");
  EXPECT_EQ(m[1], "");
  EXPECT_EQ(m[m.size() - 2], "Output of input data completed");
  EXPECT_EQ(m[m.size() - 1], "");
}

// Each of the five title lines is padded to 256 columns, and unset lines are printed as blanks.
// For example, "Test pile" has 9 characters, followed by 247 blanks. Two empty lines close the
// section.
TEST_F(Echo_Test, TitleLinesAreWrittenWholeAfterTheDate) {
  consistent_pile();
  M.title.Title_Line(2) = "second line";
  Write_Input_Data();
  const std::vector<std::string> s = section(report(), "Problem Title");
  const std::vector<std::string> expected = {"Test pile" + blanks(247),
                                             "second line" + blanks(245),
                                             blanks(256),
                                             blanks(256),
                                             blanks(256),
                                             "",
                                             ""};
  EXPECT_EQ(s, expected);
}

TEST_F(Echo_Test, BendingPropertiesOnlyEchoesOptionsAndPileAndChecksOnlyThePropertyPoints) {
  consistent_pile();
  // A bending-properties run echoes only the options and the pile. The stiffness, batter and
  // loading-type sections stay out even though their options are set.
  M.options.i_Analysis_Type = Analysis_Type_EI_Only;
  // With no soil layers a pile run would end with status 132; here the status must not be 132 and
  // the echo completes.
  M.soil_layers.i_Number_of_Layers = 0;  // no soil: not looked at
  M.options.ComputeKmatrix = true;
  M.options.UseTipShear = true;
  Write_Input_Data();
  const std::vector<std::string> l = report();
  const std::vector<std::string> h = headings(l);
  ASSERT_GE(h.size(), 4u);
  const std::vector<std::string> first(h.begin(), h.begin() + 4);
  const std::vector<std::string> expected = {"Files Used for Analysis", "Date and Time of Analysis",
                                             "Problem Title", "Program Options and Settings"};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(find_heading(l, "Ground Slope and Pile Batter Angles"), -1);
  EXPECT_EQ(find_heading(l, "Control Data for Pile-head Stiffness Computations"), -1);
  EXPECT_EQ(find_heading(l, "Static Loading Type"), -1);
  EXPECT_NE(M.run.i_Error_Status, 132);
  EXPECT_TRUE(contains_line(messages(), "Output of input data completed"));
}

TEST_F(Echo_Test, SectionsTheEchoWritesItself) {
  consistent_pile();
  M.options.ComputeKmatrix = true;
  // Method 2 prints the two user maxima before the point count, while method 0 in the next test
  // prints neither.
  M.analysis_control.Stiffness_Method = Stiffness_User_Displacements;
  M.analysis_control.Stiffness_Max_Deflection = 0.5;
  M.analysis_control.Stiffness_Max_Rotation = 0.01;
  M.analysis_control.i_Stiffness_Points = 20;
  M.analysis_control.Stiffness_Distribution = Distribution_Arithmetic;
  M.options.ComputePushover = true;
  M.analysis_control.Pushover_Fixity = Pushover_Free_And_Fixed_Head;
  M.analysis_control.Pushover_Method = Pushover_User_Deflections;
  M.analysis_control.i_Pushover_Steps = 2;
  M.analysis_control.Pushover_Deflections(1) = 0.5;
  // 0.5 is printed as "0.500000" in a 12-column field, while 2000 is printed as "2000." in the
  // same field. Both forms are expected below.
  M.analysis_control.Pushover_Deflections(2) = 2000.0;
  // The angles are given in radians and echoed in degrees as well. 0.1 rad is 0.1 * 180 / Pi =
  // 5.7296, printed as 5.730 degrees; -0.05 rad is printed as -2.865 degrees.
  M.geometry.Ground_Slope_Angle = 0.1;
  M.geometry.Pile_Batter_Angle = -0.05;
  M.options.UsePYModifiers = true;
  // The depth of point 1 is never set, so it prints as 0.000. Point 2 lies at 10.
  M.group_action.i_Number_of_Modifiers = 2;
  M.group_action.Modifier_Depth(2) = 10.0;
  M.group_action.P_Multiplier(1) = 0.8;
  M.group_action.P_Multiplier(2) = 1.0;
  M.group_action.Y_Multiplier(1) = 1.0;
  M.group_action.Y_Multiplier(2) = 1.0;
  M.options.UseSoilMovement_ONE = true;
  M.soil_movements.i_Movement_Points(0) = 2;
  // The column index 0 is the shared profile. The depth of point 1 and the movement of point 2 are
  // left unset and print as zeros.
  M.soil_movements.Movement_Depth(2, 0) = 20.0;
  M.soil_movements.Soil_Movement(1, 0) = 1.5;
  M.options.UseDistributedLoading_ALL = true;
  // With the _ALL option, one table is printed for each load case, so two load cases give two
  // tables.
  M.load_cases.i_Number_of_Load_Cases = 2;
  M.distributed_loads.i_Distributed_Points(1) = 2;  // a linear profile acts, so it is printed too
  M.distributed_loads.Dist_Load_Intensity(1, 1) = 2.5;
  M.distributed_loads.Dist_Load_Depth(2, 1) = 60.0;
  // Three points for case 2; point 3 is never set and prints as a row of zeros.
  M.distributed_loads.i_Distributed_Points(2) = 3;
  M.distributed_loads.Dist_Load_Depth(2, 2) = 120.0;
  M.distributed_loads.Dist_Load_Intensity(2, 2) = 1.25;
  Write_Input_Data();
  const std::vector<std::string> l = report();

  // The section lines come after the heading's closing dashes; three blank lines end the section.
  const std::vector<std::string> stiffness = {
      "  Computation Method 2 - Use user-specified maximum pile-head displacements",
      "",
      kv("  - Maximum pile-head displacement", "    0.500000 in"),
      kv("  - Maximum pile-head rotation    ", "    0.010000 radians"),
      kv("  Number of K-matrix points to generate", right("20", 12)),
      kv("  Point distribution method", "arithmetic distribution"),
      "",
      "",
      "",
  };
  // The comparison is exact, so any change of width or wording in a writer shows up here.
  EXPECT_EQ(section(l, "Control Data for Pile-head Stiffness Computations"), stiffness);

  const std::vector<std::string> pushover = {
      kv("Pile-head fixity condition", "free and fixed head"),
      "",
      "  Number of user-defined pushover displacement values = 2",
      "",
      "     Point          Displacement",
      "      No." + blanks(16) + "in",
      "  ------------      ------------",
      "        1" + blanks(11) + "    0.500000",
      "        2" + blanks(11) + "       2000.",
      "",
      "",
      "",
  };
  EXPECT_EQ(section(l, "Control Data for Pushover Analysis"), pushover);

  // Only the first lines are compared, because the pile writer follows this section without a
  // heading of its own.
  const std::vector<std::string> slope = {
      kv("Ground Slope Angle", "       5.730 degrees"),
      kv("", "       0.100 radians"),
      "",
      kv("Pile Batter Angle", "      -2.865 degrees"),
      kv("", "      -0.050 radians"),
      "",
      "",
  };
  EXPECT_EQ(first_lines(section(l, "Ground Slope and Pile Batter Angles"), slope.size()), slope);

  const std::vector<std::string> group = {
      "Distribution of p-y modifiers with depth defined using 2 points",
      "",
      "Point      Depth X         p-mult         y-mult",
      " No.          ft",
      "-----     ----------     ----------     ----------",
      "  1" + right("0.000", 17) + right("0.8000", 15) + right("1.0000", 15),
      "  2" + right("10.000", 17) + right("1.0000", 15) + right("1.0000", 15),
      "",
      "",
      "",
  };
  EXPECT_EQ(section(l, "p-y Modification Factors for Group Action"), group);

  const std::vector<std::string> movement = {
      "Profile of soil movement with depth defined using 2 points",
      "",
      "Point       Depth X     Soil Movement",
      " No." + blanks(11) + "ft" + blanks(13) + "in ",
      "-----     ----------    -------------",
      "  1  " + right("0.00000", 15) + right("1.50000", 15),
      "  2  " + right("20.00000", 15) + right("0.00000", 15),
      "",
      "",
      "",
  };
  EXPECT_EQ(section(l, "Lateral Soil Movements Applied to All Load Cases"), movement);

  // Loading_CYCLIC is not set in this test, so the static loading section is written instead of
  // the cyclic one.
  const std::vector<std::string> statics = {
      "Static loading criteria were used when computing p-y curves for all analyses.", "", ""};
  EXPECT_EQ(section(l, "Static Loading Type"), statics);

  const std::vector<std::string> distributed = {
      "Distributed lateral load intensity for Load Case 1 defined using 2 points",
      "",
      "Point           Depth X            Dist. Load",
      " No." + blanks(15) + "in" + blanks(16) + "lb/in",
      "-----          ----------          ----------",
      "  1" + right("0.000", 20) + right("2.500", 20),
      "  2" + right("60.000", 20) + right("0.000", 20),
      "",
      "",
      "Distributed lateral load intensity for Load Case 2 defined using 3 points",
      "",
      "Point           Depth X            Dist. Load",
      " No." + blanks(15) + "in" + blanks(16) + "lb/in",
      "-----          ----------          ----------",
      "  1" + right("0.000", 20) + right("0.000", 20),
      "  2" + right("120.000", 20) + right("1.250", 20),
      "  3" + right("0.000", 20) + right("0.000", 20),
      "",
      "",
      "",
      "",
  };
  // The table for each case closes with two blank lines, and the section ends with two more.
  EXPECT_EQ(section(l, "Distributed Lateral Loading for Individual Load Cases"), distributed);
}

TEST_F(Echo_Test, PushoverRangeAndStiffnessMethodZero) {
  consistent_pile();
  M.options.ComputeKmatrix = true;
  // Method 0 takes its loads from load case 1 and prints no maximum displacement or rotation.
  M.analysis_control.Stiffness_Method = Stiffness_Case_1_Loads;
  M.analysis_control.i_Stiffness_Points = 5;
  M.analysis_control.Stiffness_Distribution = Distribution_Logarithmic;
  M.options.ComputePushover = true;
  M.analysis_control.Pushover_Fixity = Pushover_Free_Head;
  // With a generated distribution, the pushover section prints the point count, the method and the
  // deflection range instead of a table of points.
  M.analysis_control.Pushover_Method = Distribution_Logarithmic;
  M.analysis_control.i_Pushover_Steps = 10;
  M.analysis_control.Pushover_Min_Deflection = 0.01;
  M.analysis_control.Pushover_Max_Deflection = 5.0;
  Write_Input_Data();
  const std::vector<std::string> l = report();
  const std::vector<std::string> stiffness = {
      "  Computation Method 0 - Use loads from Load Case 1",
      "",
      kv("  Number of K-matrix points to generate", right("5", 12)),
      kv("  Point distribution method", "logarithmic distribution"),
      "",
      "",
      "",
  };
  EXPECT_EQ(section(l, "Control Data for Pile-head Stiffness Computations"), stiffness);
  const std::vector<std::string> pushover = {
      kv("Pile-head fixity condition", "free head"),
      kv("Number of pushover points to generate", right("10", 12)),
      kv("Pushover point distribution method", " logarithmic"),
      "",
      kv("Minimum pushover pile-head deflection", "    0.010000 in "),
      kv("Maximum pushover pile-head deflection", "    5.000000 in "),
      "",
      "",
      "",
  };
  EXPECT_EQ(section(l, "Control Data for Pushover Analysis"), pushover);
}

// Control codes of the stiffness matrix and the push-over analysis without a rule: one
// error per section naming each faulty item with its value, written where the section is
// echoed; the echo and its checks go on, and the run ends with the error.
TEST_F(Echo_Test, ControlCodesWithoutARuleAreInputErrors) {
  // Each case gives the four control codes, the expected status and the problem lines. The status
  // is 100 plus the error number: 145 for the stiffness data and 146 for the pushover data.
  struct Case {
    const char* what;
    std::int32_t stiffness_method, distribution, fixity, pushover_method;
    std::int32_t status;
    std::vector<std::string> problem;  // the lines between the header and the solution
  };
  const std::string stiffness =
      "Solution: Correct the control data of the pile-head stiffness "
      "matrix in the input data.";
  const std::string pushover =
      "Solution: Correct the control data of the push-over analysis in "
      "the input data.";
  // Codes that are all valid must give status 0 and no error block. A stiffness case keeps the
  // pushover codes valid, and a pushover case keeps the stiffness codes valid, so only one of the
  // two errors is expected each time.
  const Case cases[] = {
      {"stiffness method 3",
       3,
       0,
       0,
       0,
       145,
       {"Problem:  In FOUNDATION STIFFNESS the computation method is 3.",
        "          The method must be 0, 1 or 2."}},
      {"stiffness distribution 2",
       0,
       2,
       0,
       0,
       145,
       {"Problem:  In FOUNDATION STIFFNESS the point distribution method is 2.",
        "          The distribution must be 0 (logarithmic) or 1 (arithmetic)."}},
      {"both stiffness codes",
       -1,
       -1,
       0,
       0,
       145,
       {"Problem:  In FOUNDATION STIFFNESS the computation method is -1.",
        "          The method must be 0, 1 or 2.",
        "Problem:  In FOUNDATION STIFFNESS the point distribution method is -1.",
        "          The distribution must be 0 (logarithmic) or 1 (arithmetic)."}},
      {"push-over fixity 3",
       2,
       1,
       3,
       2,
       146,
       {"Problem:  In PILE PUSHOVER ANALYSIS DATA the pile-head fixity condition is 3.",
        "          The condition must be 0 (free head), 1 (fixed head) or 2 (both)."}},
      {"push-over method -1",
       1,
       0,
       1,
       -1,
       146,
       {"Problem:  In PILE PUSHOVER ANALYSIS DATA the distribution method of the pile-head "
        "deflections is -1.",
        "          The method must be 0 (logarithmic), 1 (arithmetic) or 2 (user-defined)."}},
      {"every code with its rule", 2, 1, 2, 2, 0, {}},
  };
  // SetUp runs again so each case starts from a fresh fixture before the model is filled.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    consistent_pile();
    M.options.ComputeKmatrix = true;
    M.analysis_control.Stiffness_Method = c.stiffness_method;
    M.analysis_control.i_Stiffness_Points = 2;
    M.analysis_control.Stiffness_Distribution = c.distribution;
    M.options.ComputePushover = true;
    M.analysis_control.Pushover_Fixity = c.fixity;
    M.analysis_control.Pushover_Method = c.pushover_method;
    M.analysis_control.i_Pushover_Steps = 2;
    Write_Input_Data();
    EXPECT_EQ(M.run.i_Error_Status, c.status);
    const std::vector<std::string> r = report(), m = messages();
    EXPECT_TRUE(contains_line(m, "Output of input data completed"));
    // The valid case ends here once it has shown that neither block was written.
    if (c.status == 0) {
      EXPECT_EQ(find_line(r, "**** Input Data Error No. 45 ****"), -1);
      EXPECT_EQ(find_line(r, "**** Input Data Error No. 46 ****"), -1);
      continue;
    }
    // The error number is the status minus 100; for example, status 146 prints "No. 46".
    const std::string number = std::to_string(c.status - 100);
    // Expected block: two blank lines, the header, a blank line, the problem lines, a blank line,
    // the solution and a blank line.
    std::vector<std::string> block = {"", "", "**** Input Data Error No. " + number + " ****", ""};
    block.insert(block.end(), c.problem.begin(), c.problem.end());
    block.insert(block.end(), {"", c.status == 145 ? stiffness : pushover, ""});
    // The same block must appear in both the report and the message file.
    for (const std::vector<std::string>* f : {&r, &m}) {
      const long at = find_line(*f, block[2]);
      // At least two lines must stand before the header, so the two leading blank lines can be
      // taken from the file.
      ASSERT_GE(at, 2);
      // The end is clamped to the file, so a block cut short is compared as it stands, not read
      // past the end.
      const std::vector<std::string> got(
          f->begin() + at - 2, f->begin() + std::min<long>(at - 2 + static_cast<long>(block.size()),
                                                           static_cast<long>(f->size())));
      EXPECT_EQ(got, block);
    }
    // Right after its section, before the next one.
    const char* section_title = c.status == 145
                                    ? "Control Data for Pile-head Stiffness Computations"
                                    : "Control Data for Pushover Analysis";
    const long at = find_line(r, block[2]);
    // The error stands between its own section and the next section, the ground slope one. The
    // other control error must be absent.
    EXPECT_LT(find_heading(r, section_title), at);
    EXPECT_GT(find_heading(r, "Ground Slope and Pile Batter Angles"), at);
    EXPECT_EQ(find_line(r, "**** Input Data Error No. " +
                               std::to_string(c.status == 145 ? 46 : 45) + " ****"),
              -1);
  }
}

// Each check: what breaks it, its status, and the first lines of its block.
TEST_F(Echo_Test, EachCheckStopsTheEchoWithItsError) {
  // Each case breaks one item of the consistent pile. Every check here stops the echo, so the
  // completed line never appears.
  struct Case {
    const char* what;
    void (*breaks)();
    std::int32_t status;
    std::vector<std::string> block;  // as it stands in the runtime message file
  };
  // A block that starts with two blank lines has its header at index 2; the other blocks start at
  // their header.
  const std::vector<Case> cases = {
      {"no property points",
       [] { M.property_profile.i_Number_of_Property_Points = 0; },
       117,
       {"", "", "**** Input Data Error No. 17 ****", "",
        "The number of points to define the pile properties is 2 to 40, not the input value of 0",
        "", "", "Kavro"}},
      {"one property point",
       [] { M.property_profile.i_Number_of_Property_Points = 1; },
       117,
       {"", "", "**** Input Data Error No. 17 ****", "",
        "The number of points to define the pile properties is 2 to 40, not the input value of 1",
        "", "The number of input values for pile diameter = 1 ",
        "Please add the properties for the tip of the pile.", ""}},
      {"41 property points",
       [] { M.property_profile.i_Number_of_Property_Points = 41; },
       117,
       {"", "", "**** Input Data Error No. 17 ****", "",
        "The number of points to define the pile properties is 2 to 40, not the input value of 41",
        "", "", "Kavro"}},
      {"no soil layer",
       [] { M.soil_layers.i_Number_of_Layers = 0; },
       132,
       {"", "", "**** Input Data Error No. 32 ****", "",
        "Problem:  No soil layers were specified for the analysis of the pile.",
        "Solution: Specify the soil layers of the soil profile in the input data.", ""}},
      {"soil ends above the tip",
       [] { M.soil_layers.Layer_Bottom(1) = 40.0; },
       118,
       {"**** Input Data Error No. 18 ****", "",
        "Problem: The depth at the bottom of the lowermost soil layer is   4.0000E+01",
        "         This depth is higher than the tip of the pile at   5.0000E+01.",
        "Solution: Increase the depth of the soil profile or shorten the pile length.", ""}},
      {"unit weight starts below the ground",
       [] { M.soil_profile.Unit_Weight_Depth(1) = 2.0; },
       119,
       {"**** Input Data Error No. 19 ****", "",
        "The depth of the first point of the data for effective unit",
        "is located at       2.0000 below the top of the pile.",
        "The ground surface is located at       0.0000.",
        "The first point for the effective unit weight should be located",
        "at the same elevation as the ground surface.", ""}},
      {"unit weight starts above the ground",
       [] { M.soil_profile.Unit_Weight_Depth(1) = -0.0001; },
       120,
       {"**** Input Data Error No. 20 ****", "",
        "Problem:  The first depth of the soil profile is located at -0.0001",
        "          below the top of the pile.",
        "          The ground surface is elevation is located at 0.0000.",
        "Solution: Correct the input data so that the first depth of the soil profile ",
        "          data is be located at the same elevation as the ground surface.", ""}},
      {"p-multipliers start above the ground",
       [] {
         // The modifiers are used only when UsePYModifiers is set, so the option is switched on
         // with a single point above the ground.
         M.options.UsePYModifiers = true;
         M.group_action.i_Number_of_Modifiers = 1;
         M.group_action.Modifier_Depth(1) = -1.0;
       },
       121,
       {"**** Input Data Error No. 21 ****", "",
        "Problem:  The depth for the first data for p-multipliers is ",
        "          located at  -1.0000E+00 below the top of the pile.",
        "          The ground surface is located at   0.0000E+00.",
        "Solution: Correct the input data so that the first depth for ",
        "          the p-multiplier data is the same as the elevation as the ",
        "          ground surface.", ""}},
      {"LRFD without combinations",
       [] {
         M.options.UseLRFD = true;
         M.lrfd_combinations.i_Number_of_Combinations = 0;
       },
       133,
       {"", "", "**** Input Data Error No. 33 ****", "",
        "Problem:  LRFD analysis was specified, but no load combinations were input.",
        "Solution: Specify the load factors and load combinations of the LRFD analysis.", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // TearDown and then SetUp give each case fresh files and a fresh model.
    TearDown();
    SetUp();
    consistent_pile();
    c.breaks();
    Write_Input_Data();
    EXPECT_EQ(M.run.i_Error_Status, c.status);
    const std::vector<std::string> m = messages();
    // The header is taken at index 2 or at index 0, following the rule on the first line of the
    // block.
    const std::string header = c.block[c.block[0].empty() ? 2 : 0];
    const long at = find_line(m, header);
    ASSERT_GE(at, 0);
    const long start = at - (c.block[0].empty() ? 2 : 0);
    std::vector<std::string> got(
        m.begin() + start, m.begin() + std::min<long>(start + static_cast<long>(c.block.size()),
                                                      static_cast<long>(m.size())));
    std::vector<std::string> want = c.block;
    // For example, the "no property points" block has 8 lines, so want keeps 6. got is cut to the
    // same length, and the tip hint of the one-point case must not appear anywhere.
    if (want.back() == "Kavro") {  // the block ends there: nothing of the second block
      want.pop_back();
      want.pop_back();
      got.resize(want.size());
      EXPECT_FALSE(contains_line(m, "Please add the properties for the tip of the pile."));
    }
    EXPECT_EQ(got, want);
    // A stopping check leaves the echo before its completion message.
    EXPECT_FALSE(contains_line(m, "Output of input data completed"));
    // The same block stands in the report, before the closing line of the error.
    const std::vector<std::string> l = report();
    EXPECT_GE(find_line(l, header), 0);
    // The closing line carries the error number padded as INP000 plus its digits; for example,
    // status 117 gives "INP00017". It must stand at or after the header.
    EXPECT_GE(find_line(l, "Kavro ended prematurely due to input error number INP000" +
                               std::to_string(c.status - 100)),
              find_line(l, header));
    // No input reaches these two: the reader places the first unit-weight point at the
    // ground surface.
    const std::string report_text = kavro::testing::Joined(l),
                      messages_text = kavro::testing::Joined(m);
    if (c.status == 119)
      kavro::testing::Expect_Block_Place(msg::Unit_Weight_Start, report_text, messages_text);
    if (c.status == 120)
      kavro::testing::Expect_Block_Place(msg::Soil_Profile_Start, report_text, messages_text);
  }
}

TEST_F(Echo_Test, CycleCountErrorsLetTheEchoRunAndTheLastErrorStands) {
  struct Case {
    double cycles;
    std::int32_t status;
    bool completed;
  };
  // One cycle breaks both the range 2 to 5000 (error 22) and error 28. Error 22 is checked later,
  // so the status is 122 and the echo does not complete. 6000 cycles break only error 28, which
  // lets the echo complete with status 128.
  for (const Case& c : {Case{1.0, 122, false}, Case{6000.0, 128, true}}) {
    SCOPED_TRACE(c.cycles);
    TearDown();
    SetUp();
    consistent_pile();
    M.options.Loading_CYCLIC = true;
    M.options.Number_of_Cycles = c.cycles;
    Write_Input_Data();
    EXPECT_EQ(M.run.i_Error_Status, c.status);
    const std::vector<std::string> l = report();
    const long e28 = find_line(l, "**** Input Data Error No. 28 ****");
    ASSERT_GE(e28, 0);
    // The cast drops the fraction, so 6000.0 is printed as "6000".
    const std::string count =
        "Number of cycles of loading = " + std::to_string(static_cast<int>(c.cycles));
    // The count line stands four lines before the header of error 28 and is repeated seven lines
    // after it.
    EXPECT_EQ(l[static_cast<std::size_t>(e28 - 4)], count);
    EXPECT_EQ(l[static_cast<std::size_t>(e28 + 7)], count);
    // The rest of the report follows the block.
    EXPECT_GT(find_heading(l, "Pile-head Loading and Pile-head Fixity Conditions"), e28);
    const long e22 = find_line(l, "**** Input Data Error No. 22 ****");
    if (c.status == 122) {
      ASSERT_GT(e22, e28);
      EXPECT_EQ(l[static_cast<std::size_t>(e22 + 3)],
                "loading was specified as            1 (must range from 2 to 5000).");
    } else {
      EXPECT_EQ(e22, -1);
    }
    EXPECT_EQ(contains_line(messages(), "Output of input data completed"), c.completed);
  }
}

// Both writer errors are reported, and the echo goes on. The status is that of the later error,
// 130 rather than 150.
TEST_F(Echo_Test, WriterErrorsDoNotStopTheEchoAndALaterCheckReplacesThem) {
  consistent_pile();
  M.options.UseTipShear = true;
  M.tip_shear.i_Tip_Points = 2;
  M.tip_shear.Tip_Displacement(1) = 0.1;  // Input Data Error 50
  M.options.PrintPYCurves = 1;
  M.py_depths.i_Number_of_PY_Depths = 1;
  M.py_depths.PY_Depth(1) = 70.0;  // Input Data Error 30
  Write_Input_Data();
  EXPECT_EQ(M.run.i_Error_Status, 130);
  std::vector<std::string> l = report();
  const long e50 = find_line(l, "**** Input Data Error No. 50 ****");
  const long e30 = find_line(l, "**** Input Data Error No. 30 ****");
  EXPECT_GT(e50, 0);
  EXPECT_GT(e30, e50);
  EXPECT_TRUE(contains_line(messages(), "Output of input data completed"));

  TearDown();
  SetUp();
  consistent_pile();
  M.options.PrintPYCurves = 1;
  M.py_depths.i_Number_of_PY_Depths = 1;
  M.py_depths.PY_Depth(1) = 70.0;
  // Check 18 runs after the p-y depth writer, so its block comes later in the report and its
  // status 118 replaces 130.
  M.soil_layers.Layer_Bottom(1) = 45.0;  // and the soil ends above the tip
  Write_Input_Data();
  EXPECT_EQ(M.run.i_Error_Status, 118);
  l = report();
  EXPECT_GT(find_line(l, "**** Input Data Error No. 18 ****"),
            find_line(l, "**** Input Data Error No. 30 ****"));
}

// Counts beyond the room of their tables print the rows there is room for.
TEST_F(Echo_Test, EveryTableOfTheEchoStaysWithinItsRoom) {
  // Every count far exceeds the room in its array. Each table must print only the rows that fit,
  // and the echo must still run its checks.
  consistent_pile();
  M.options.ComputePushover = true;
  M.analysis_control.Pushover_Method = Pushover_User_Deflections;
  M.analysis_control.i_Pushover_Steps = 100000;
  M.options.UsePYModifiers = true;
  M.group_action.i_Number_of_Modifiers = 100000;
  M.options.UseSoilMovement_ALL = true;
  M.load_cases.i_Number_of_Load_Cases = 100000;
  M.soil_movements.i_Movement_Points.fill(100000);
  M.options.UseDistributedLoading_ALL = true;
  M.distributed_loads.i_Distributed_Points.fill(100000);
  M.options.UseTipShear = true;
  M.tip_shear.i_Tip_Points = 100000;
  // The displacements start at 0 and rise by one per point. A first displacement of 0.1 gave error
  // 50 in the earlier test.
  for (long i = 1; i <= Max_Tip_Points; ++i)
    M.tip_shear.Tip_Displacement(i) = static_cast<double>(i - 1);
  M.options.PrintPYCurves = 1;
  M.py_depths.i_Number_of_PY_Depths = 100000;
  M.soil_layers.i_Number_of_Layers = 100000;
  M.soil_layers.Layer_Bottom(Max_Layers) = 60.0;  // the last layer there is room for
  // Every layer slot gets the same type and every load case the same load type, so no slot is left
  // without a code.
  M.soil_layers.i_SoilLayer_py_Type.fill(Soil_Type_Number(Soil_Type::Elastic_Subgrade));
  M.load_cases.i_Load_Type.fill(Head_Shear_And_Moment);
  Write_Input_Data();
  const std::vector<std::string> l = report();
  // Three lines before the rows, one row for each point there is room for, and three lines after
  // them.
  EXPECT_EQ(section(l, "Shear Resistance Curve at Pile Tip").size(), 3 + Max_Tip_Points + 3);
  EXPECT_TRUE(
      contains_line(l, " 80" + right("0.000", 17) + right("0.0000", 15) + right("0.0000", 15)));
  EXPECT_FALSE(
      contains_line(l, " 81" + right("0.000", 17) + right("0.0000", 15) + right("0.0000", 15)));
  // The movement tables run up to load case 100 and no further.
  EXPECT_TRUE(contains_line(l,
                            "Profile of soil movement with depth for load case 100 defined using "
                            "100000 points"));
  EXPECT_FALSE(contains_line(l,
                             "Profile of soil movement with depth for load case 101 defined using "
                             "100000 points"));
  EXPECT_TRUE(contains_line(messages(),
                            "Output of input data completed"));  // every loop ended, the checks ran
}

// With LRFD on, the echo writes the unfactored loading groups in place of the pile-head loading
// section.
TEST_F(Echo_Test, LRFDRunEchoesFactoredLoadsInPlaceOfThePileHeadLoading) {
  consistent_pile();
  M.options.UseLRFD = true;
  M.lrfd_loads.i_Number_of_LRFD_Loads = 1;
  M.lrfd_loads.i_LRFD_Load_Type(1) = 1;
  M.lrfd_loads.LRFD_Axial_Load(1) = 1000.0;
  M.lrfd_combinations.i_Number_of_Combinations = 1;
  M.lrfd_combinations.Load_Factor(1, 1) = 1.5;
  Write_Input_Data();
  const std::vector<std::string> l = report();
  EXPECT_GE(find_heading(l, "Unfactored Loading Groups for LRFD Analysis"), 0);
  EXPECT_EQ(find_heading(l, "Pile-head Loading and Pile-head Fixity Conditions"), -1);
}

}  // namespace
}  // namespace kavro
