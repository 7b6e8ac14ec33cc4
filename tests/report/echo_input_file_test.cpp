// Whole echoes of small input files: the file is read as a run reads it, then echoed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "report/echo_of_file_fixture.h"
#include "report/files.h"
#include "report/input_data.h"
#include "report/report_writers.h"

namespace kavro {
namespace {

using kavro::testing::contains_line;
using kavro::testing::Echo_Of_File;
using kavro::testing::find_line;
using kavro::testing::kLRFD_Loads;
using kavro::testing::kLRFD_Options;
using kavro::testing::section;

std::string blanks(std::size_t n) { return std::string(n, ' '); }
// The text must be no wider than w, because the pad count is unsigned.
std::string right(const std::string& s, std::size_t w) { return blanks(w - s.size()) + s; }

TEST_F(Echo_Of_File, PYDepthsAreSortedMergedAndLimitedToThePile) {
  // Read: 20, 5, 5.0000001 (merged into 5), 10 and 50 (the tip).
  read_and_echo(std::string(kLRFD_Options) + kLRFD_Loads +
                "DEPTHS OF PRINTED P-Y CURVES\n5\n1 20\n2 5\n3 5.0000001\n4 10\n5 50\nEND\n");
  EXPECT_EQ(M.options.PrintPYCurves, 1);
  EXPECT_EQ(M.py_depths.i_Number_of_PY_Depths, 4);
  const std::vector<std::string> s = section(report(), "Specified Depths for Output of p-y Curves");
  ASSERT_GE(s.size(), 12u);
  EXPECT_EQ(s[0], "Lateral load-transfer (p-y) curves are computed and output at 4 depths.");
  // The rows start at index 8, after the count sentence, two note lines, two empty lines and the
  // three table-heading lines. Depths below the pile head and below the ground are equal here.
  const std::vector<std::string> rows(s.begin() + 8, s.begin() + 12);
  const std::vector<std::string> expected = {
      "  1" + right("5.000", 22) + right("5.000", 27),
      "  2" + right("10.000", 22) + right("10.000", 27),
      "  3" + right("20.000", 22) + right("20.000", 27),
      "  4" + right("50.000", 22) + right("50.000", 27),
  };
  EXPECT_EQ(rows, expected);
}

// The depth given first (70) is checked after sorting, so the message names it as point 3 of 5,
// 10, 70. Status 130 is 100 plus input error 30, and the two depths above the tip are kept.
TEST_F(Echo_Of_File, PYDepthBelowTheTipNamesItsPlaceInTheSortedList) {
  const std::int32_t status =
      read_and_echo(std::string(kLRFD_Options) + kLRFD_Loads +
                    "DEPTHS OF PRINTED P-Y CURVES\n3\n1 70\n2 5\n3 10\nEND\n");
  EXPECT_EQ(status, 130);
  EXPECT_EQ(M.py_depths.i_Number_of_PY_Depths, 2);
  EXPECT_TRUE(contains_line(
      report(), "Input Point 3 at 70.00 ft was not printed because it is below the pile tip."));
}

// Depths of an earlier run in the process (already in inches) are never reused.
TEST_F(Echo_Of_File, ARunWithoutDepthsReportsNoCurvesAfterARunWithDepths) {
  read_and_echo(std::string(kLRFD_Options) + kLRFD_Loads +
                "DEPTHS OF PRINTED P-Y CURVES\n1\n1 20\nEND\n");
  EXPECT_EQ(M.py_depths.i_Number_of_PY_Depths, 1);
  // 240 in is the 20 ft depth converted (20 × 12). The second run must not report it.
  M.py_depths.PY_Depth(1) = 240.0;  // as the unit conversion leaves it
  TearDown();
  SetUp();
  // The second run has no p-y depth section, so both the count and the print flag come back as
  // zero.
  read_and_echo(std::string(kLRFD_Options) + kLRFD_Loads + "END\n");
  EXPECT_EQ(M.py_depths.i_Number_of_PY_Depths, 0);
  EXPECT_EQ(M.options.PrintPYCurves, 0);
  EXPECT_TRUE(contains_line(
      report(), "Lateral load-transfer (p-y) curves are computed and output at 0 depths."));
}

}  // namespace
}  // namespace kavro
