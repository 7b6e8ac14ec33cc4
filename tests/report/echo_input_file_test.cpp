// Whole echoes of small input files: the file is read as a run reads it, then echoed.
// The pile and the soil profile are set in the model (their sections are read elsewhere).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_run_fixture.h"
#include "model/model.h"
#include "report/files.h"
#include "report/input_data.h"
#include "report/input_echo_fixture.h"
#include "report/report_writers.h"

namespace kavro {
namespace {

using kavro::testing::contains_line;
using kavro::testing::Echo_Test;
using kavro::testing::find_line;
using kavro::testing::section;

std::string blanks(std::size_t n) { return std::string(n, ' '); }
std::string right(const std::string& s, std::size_t w) { return blanks(w - s.size()) + s; }

class Echo_Of_File : public Echo_Test {
 protected:
  // Reads `body` (the file after its tag line), then echoes it to this test's files.
  std::int32_t read_and_echo(const std::string& body) {
    input_test::Input_Run run(body, USCS, Analysis_Type_Pile);
    const std::int32_t read_status = run.read();
    EXPECT_EQ(read_status, 0);
    EXPECT_TRUE(Report_File.open((dir_ + "/run.lpo").c_str()));
    EXPECT_TRUE(Message_File.open((dir_ + "/run.lpr").c_str()));
    Set_Unit_Labels(M.IUNITS);
    M.Engine_Version = "2016-09.003";
    M.Input_File_Name = "/p/in.kvi";
    // A pile of 50 ft, 24 in wide, in soft clay down to 60 ft.
    M.i_Number_of_Sections = 1;
    M.Pile_Section(1).i_Section_Type = 11;
    M.Pile_Section(1).Section_Length = 50.0;
    M.i_Number_of_Property_Points = 2;
    M.Prop_Depth(2) = 50.0;
    M.Prop_Diameter(1) = 24.0;
    M.Prop_Diameter(2) = 24.0;
    M.Pile_Length = 50.0;
    M.i_Number_of_Layers = 1;
    M.i_SoilLayer_py_Type(1) = 1;
    M.Layer_Bottom(1) = 60.0;
    M.i_Number_of_Unit_Weight_Points = 2;
    M.Unit_Weight_Depth(2) = 60.0;
    M.Unit_Weight(1) = 50.0;
    M.Unit_Weight(2) = 60.0;
    Write_Input_Data();
    return M.i_Error_Status;
  }
};

const char kOptions[] =
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD YES\nPrintPYCurves YES\n"
    "ConvergenceTolerance\n0.00001\nEND OPTIONS\n";

const char kLRFD[] =
    "LRFD LOADS\n2\n"
    "1 1 100 2000 150000 0\n"
    "2 2 50 1000 -10000 0\n"
    "LRFD FACTORS AND CASES\n2\n"
    "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0 0\nStrength I\n"
    "2 0.6 1.0 0 0 0 0 0 0 0 0 0 0 0 0.8 0.9\nUplift\n";

TEST_F(Echo_Of_File, PYDepthsAreSortedMergedAndLimitedToThePile) {
  // Read: 20, 5, 5.0000001 (merged into 5), 10 and 50 (the tip).
  read_and_echo(std::string(kOptions) + kLRFD +
                "DEPTHS OF PRINTED P-Y CURVES\n5\n1 20\n2 5\n3 5.0000001\n4 10\n5 50\nEND\n");
  EXPECT_EQ(M.PrintPYCurves, 1);
  EXPECT_EQ(M.i_Number_of_PY_Depths, 4);
  const std::vector<std::string> s = section(report(), "Specified Depths for Output of p-y Curves");
  ASSERT_GE(s.size(), 12u);
  EXPECT_EQ(s[0], "Lateral load-transfer (p-y) curves are computed and output at 4 depths.");
  const std::vector<std::string> rows(s.begin() + 8, s.begin() + 12);
  const std::vector<std::string> expected = {
      "  1" + right("5.000", 22) + right("5.000", 27),
      "  2" + right("10.000", 22) + right("10.000", 27),
      "  3" + right("20.000", 22) + right("20.000", 27),
      "  4" + right("50.000", 22) + right("50.000", 27),
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(Echo_Of_File, PYDepthBelowTheTipNamesItsPlaceInTheSortedList) {
  const std::int32_t status = read_and_echo(
      std::string(kOptions) + kLRFD + "DEPTHS OF PRINTED P-Y CURVES\n3\n1 70\n2 5\n3 10\nEND\n");
  EXPECT_EQ(status, 130);
  EXPECT_EQ(M.i_Number_of_PY_Depths, 2);
  EXPECT_TRUE(contains_line(
      report(), "Input Point 3 at 70.00 ft was not printed because it is below the pile tip."));
}

// Depths of an earlier run in the process (already in inches) are never reused.
TEST_F(Echo_Of_File, ARunWithoutDepthsReportsNoCurvesAfterARunWithDepths) {
  read_and_echo(std::string(kOptions) + kLRFD + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 20\nEND\n");
  EXPECT_EQ(M.i_Number_of_PY_Depths, 1);
  M.PY_Depth(1) = 240.0;  // as the unit conversion leaves it
  TearDown();
  SetUp();
  read_and_echo(std::string(kOptions) + kLRFD + "END\n");
  EXPECT_EQ(M.i_Number_of_PY_Depths, 0);
  EXPECT_EQ(M.PrintPYCurves, 0);
  EXPECT_TRUE(contains_line(
      report(), "Lateral load-transfer (p-y) curves are computed and output at 0 depths."));
}

// 1.25 x (100, 2000, 150000) + 1.75 x (50, 1000, -10000) = (212.5, 4250, 170000);
// 0.6 x (100, 2000, 150000) + 1.0 x (50, 1000, -10000) = (110, 2200, 80000).
TEST_F(Echo_Of_File, LRFDFactoredLoadsOfTwoCombinationsBecomeTheThrustList) {
  read_and_echo(std::string(kOptions) + kLRFD + "END\n");
  EXPECT_EQ(M.Factored_Shear(1), 212.5);
  EXPECT_EQ(M.Factored_Moment(1), 4250.0);
  EXPECT_EQ(M.Factored_Axial(1), 170000.0);
  EXPECT_EQ(M.Factored_Shear(2), 110.0);
  EXPECT_EQ(M.Factored_Moment(2), 2200.0);
  EXPECT_EQ(M.Factored_Axial(2), 80000.0);
  EXPECT_EQ(M.i_Number_of_Thrusts, 2);
  EXPECT_EQ(M.Axial_Thrust(1), 80.0);
  EXPECT_EQ(M.Axial_Thrust(2), 170.0);
  EXPECT_EQ(M.i_LRFD_Thrust_Index(1), 2);
  EXPECT_EQ(M.i_LRFD_Thrust_Index(2), 1);

  const std::vector<std::string> l = report();
  const long at = find_line(l, "Factored Load Combination No. 1");
  ASSERT_GE(at, 0);
  EXPECT_EQ(l[static_cast<std::size_t>(at + 5)],
            "Structural Resistance Factor for Flexure = 0.750");
  EXPECT_EQ(l[static_cast<std::size_t>(at + 8)], "Factored Load =  1.25*DL + 1.75*LL ");
  EXPECT_TRUE(contains_line(l, "Structural Resistance Factor for Flexure = 0.800"));
  EXPECT_TRUE(contains_line(l, "Factored Load =  0.60*DL + 1.00*LL "));
  EXPECT_TRUE(contains_line(l, "   1" + right("80000.000", 16)));
  EXPECT_TRUE(contains_line(l, "   2" + right("170000.000", 16)));
  // LRFD echoes its loads in place of the pile-head loading, and the options say so.
  EXPECT_TRUE(contains_line(l, " - Use Load and Resistance Factors (LRFD) in computations"));
  EXPECT_TRUE(contains_line(l, " - p-y curves computed and reported at user-specified depths"));
  EXPECT_EQ(find_line(l, "Number of loads specified = 0"), -1);
}

}  // namespace
}  // namespace kavro
