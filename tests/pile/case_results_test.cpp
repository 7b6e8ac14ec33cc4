// The results report of a case on deflected shapes set by hand: the count of zero
// deflection points (sign changes between non-zero deflections, the node below the tip
// included) and values too small to print, which are written as 0 but kept as they are.
#include "pile/case_results.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/load_case_fixture.h"

namespace kavro::loop_test {
namespace {

// A deflected shape of n + 1 values (the tip's imaginary neighbour last) given as runs of
// equal values: {count, value}.
struct Shape_Case {
  const char* name;
  std::vector<std::pair<int, double>> runs;
  int zero_points;
};
void PrintTo(const Shape_Case& c, std::ostream* os) { *os << c.name; }

class Case_Results : public Load_Case_Run {
 protected:
  // Solves one case to get a consistent state, then reports the set shape again.
  void Report_Shape(const Shape_Case& c) {
    Set_Pile(480.0, 40);
    Run();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    const std::int32_t n = M.nodes.i_Number_of_Nodes;
    std::int32_t j = 0;
    for (const auto& [count, value] : c.runs) {
      for (int k = 0; k < count; ++k) M.nodes.Node_Y(++j) = value;
    }
    ASSERT_EQ(j, n + 1);
    ASSERT_TRUE(Report_File.open((dir_ / "again.txt").c_str()));
    ASSERT_TRUE(Plot_File.open((dir_ / "again_plot.txt").c_str()));
    ASSERT_TRUE(Message_File.open((dir_ / "again_messages.txt").c_str()));
    Write_Load_Case_Results(1, 6);
    Close_Files();
    report = kavro::testing::read_lines((dir_ / "again.txt").string());
    plot = kavro::testing::read_lines((dir_ / "again_plot.txt").string());
  }
};

class Case_Results_Shape : public Case_Results, public ::testing::WithParamInterface<Shape_Case> {};

TEST_P(Case_Results_Shape, ZeroDeflectionPointsCountSignChangesOfNonZeroDeflections) {
  const Shape_Case& c = GetParam();
  Report_Shape(c);
  const std::string label = "Number of zero deflection points = ";
  std::string line;
  for (const auto& s : report) {
    if (s.rfind(label, 0) == 0) line = s;
  }
  ASSERT_EQ(line.size(), label.size() + 14) << line;
  EXPECT_EQ(std::atoi(line.c_str() + label.size()), c.zero_points) << line;
}

// 41 nodes and the node below the tip: 42 values.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Case_Results_Shape,
    ::testing::Values(Shape_Case{"NoChange", {{42, 0.5}}, 0},
                      Shape_Case{"OnlyBetweenTipAndTheNodeBelow", {{41, 0.5}, {1, -0.01}}, 1},
                      Shape_Case{"TwoChangesAlongThePile", {{10, 0.5}, {20, -0.2}, {12, 0.1}}, 2},
                      Shape_Case{"ThroughAZeroIsNoChange", {{10, 0.5}, {1, 0.0}, {31, -0.2}}, 0},
                      Shape_Case{"TinyButNonZeroCounts", {{1, -1.0e-21}, {41, 0.5}}, 1},
                      Shape_Case{"AllZero", {{42, 0.0}}, 0}),
    [](const ::testing::TestParamInfo<Shape_Case>& i) { return i.param.name; });

// A deflection below 1e-20 is printed and plotted as 0, but kept unchanged in the
// results of the case.
TEST_F(Case_Results, TinyDeflectionIsWrittenAsZeroButKept) {
  Report_Shape(Shape_Case{"", {{1, 1.0e-21}, {41, 0.5}}, 1});
  EXPECT_EQ(M.case_results.Case_Node_Y(1, 1), 1.0e-21);
  EXPECT_EQ(M.case_results.Case_Top_Y(1), 1.0e-21);
  const auto r = Line_10_Records(plot);
  ASSERT_EQ(r.size(), 41u);
  EXPECT_EQ(r[0].y, 0.0);
  EXPECT_EQ(r[1].y, 0.5);
  // Line 9, then the record of node 1 with its deflection field.
  ASSERT_GE(plot.size(), 2u);
  EXPECT_EQ(plot[1].substr(104, 12), "Line 10(  1)");
  EXPECT_EQ(plot[1].substr(15, 15), "  0.0000000E+00");
  std::size_t row = report.size();
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (report[i].rfind("      0.00 ", 0) == 0) row = i;
  }
  ASSERT_LT(row, report.size());
  EXPECT_EQ(report[row].substr(11, 10), "      0.00");
}

}  // namespace
}  // namespace kavro::loop_test
