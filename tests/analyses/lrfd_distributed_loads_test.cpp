// The distributed loads of the LRFD load groups at the nodes, without a solution: the mean
// intensity over each node's tributary length by load type, the factored node load of a
// combination, and the report block of every load type that reaches a node.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "analyses/analyses.h"
#include "input/input.h"
#include "input/input_run_fixture.h"
#include "model/model.h"
#include "pile/pile_numerics.h"
#include "report/files.h"
#include "report/report_writers.h"
#include "support/temp_files.h"

namespace kavro {
namespace {

using Lines = std::vector<std::string>;
using Points = std::vector<std::pair<double, double>>;  // position, intensity
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The unit line: the 3-character length label in columns 5 to 7, the line-load label from
// column 19.
const std::string kUS_Units = "    in " + std::string(11, ' ') + "lb/in";
const std::string kSI_Units = "    m  " + std::string(11, ' ') + "kN/m";

// The nodes as the load-case loop lays them out: equal increments, the tip at the pile
// length.
void Set_Nodes(double L, std::int32_t increments) {
  M.geometry.Pile_Length = L;
  M.options.NumberPileIncrements = increments;
  M.nodes.i_Number_of_Nodes = increments + 1;
  M.nodes.Increment_Length = L / increments;
  for (std::int32_t i = 1; i <= M.nodes.i_Number_of_Nodes; ++i)
    M.nodes.Node_X(i) = (i - 1) * M.nodes.Increment_Length;
  M.nodes.Node_X(M.nodes.i_Number_of_Nodes) = L;
}

void Clear_LRFD_Loads() {
  M.lrfd_loads.i_Number_of_LRFD_Loads = 0;
  M.lrfd_loads.i_LRFD_Load_Type.fill(0);
  M.lrfd_loads.i_LRFD_Dist_Points.fill(0);
  M.lrfd_loads.LRFD_Dist_Depth.fill(0.0);
  M.lrfd_loads.LRFD_Dist_Load.fill(0.0);
  M.lrfd_combinations.Load_Factor.fill(0.0);
}

void Add_Load(std::int32_t type, const Points& points) {
  const std::int32_t g = ++M.lrfd_loads.i_Number_of_LRFD_Loads;
  M.lrfd_loads.i_LRFD_Load_Type(g) = type;
  M.lrfd_loads.i_LRFD_Dist_Points(g) = static_cast<std::int32_t>(points.size());
  std::int32_t j = 0;
  for (const auto& [d, q] : points) {
    ++j;
    M.lrfd_loads.LRFD_Dist_Depth(j, g) = d;
    M.lrfd_loads.LRFD_Dist_Load(j, g) = q;
  }
}

class LRFD_Loads : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = kavro::testing::make_temp_dir();
    Reset_Run_Model();
    M.options.IUNITS = USCS;
    Set_Unit_Labels(USCS);
    Clear_LRFD_Loads();
    Report_File.set_decimal(Decimal::Point);  // a run before may have chosen the comma
    M.lrfd_combinations.Factored_Dist_Load.fill(0.0);
    Set_Nodes(480.0, 80);  // 40 ft in 6-inch increments
  }
  void TearDown() override {
    Report_File.close();
    Report_File.set_decimal(Decimal::Point);
    Clear_LRFD_Loads();
    std::filesystem::remove_all(dir_);
  }
  // One call; the report block it writes.
  Lines Compute() {
    EXPECT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
    Compute_LRFD_Distributed_Loads();
    Report_File.close();
    return kavro::testing::read_lines(dir_ + "/report.txt");
  }
  std::string dir_;
};

// The block of one load type as the report shows it, rows of (depth, intensity) text.
Lines Block(const std::string& name, const std::string& units,
            const std::vector<std::string>& rows) {
  Lines b = {"",
             "",
             "Distributed Lateral Loads for LRFD:",
             std::string(35, '-'),
             "",
             "",
             "Sums of Distributed Lateral Load Per Unit Length due to " + name +
                 std::string(30 - name.size(), ' '),
             "",
             "   Depth     Distributed Load",
             units,
             "----------   ----------------"};
  b.insert(b.end(), rows.begin(), rows.end());
  b.push_back("");
  b.push_back("");
  return b;
}

// A ramp from 0 at the head to 60 lb/in at 10 ft: q = x / 2 with x in inches. Interior
// nodes wholly on it carry q at their own depth; the head node's half interval [0, 3] has
// the mean 0.75; the node at 120 in reaches the end of the ramp halfway through [117, 123]:
// (58.5 + 60) / 2 x 3 / 6 = 29.625. Deeper nodes carry nothing.
TEST_F(LRFD_Loads, RampOverTheTopTenFeet) {
  Add_Load(3, {{0.0, 0.0}, {120.0, 60.0}});
  const Lines report = Compute();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.lrfd_combinations.Factored_Dist_Load(1, 3), 0.75);
  for (std::int32_t i = 2; i <= 20; ++i)
    EXPECT_EQ(M.lrfd_combinations.Factored_Dist_Load(i, 3), 0.5 * M.nodes.Node_X(i)) << i;
  EXPECT_EQ(M.nodes.Node_X(21), 120.0);
  EXPECT_EQ(M.lrfd_combinations.Factored_Dist_Load(21, 3), 29.625);
  for (std::int32_t i = 22; i <= 81; ++i)
    EXPECT_EQ(M.lrfd_combinations.Factored_Dist_Load(i, 3), 0.0) << i;
  for (std::int32_t k = 1; k <= 13; ++k) {
    if (k != 3) {
      EXPECT_EQ(M.lrfd_combinations.Factored_Dist_Load(1, k), 0.0) << k;
    }
  }

  std::vector<std::string> rows = {"      0.00         0.75"};
  for (std::int32_t i = 2; i <= 20; ++i) {
    char row[64];
    std::snprintf(row, sizeof row, "%10.2f   %10.2f", 6.0 * (i - 1), 3.0 * (i - 1));
    rows.push_back(row);
  }
  rows.push_back("    120.00        29.62");  // 29.625 is a tie of its binary value: to even
  EXPECT_EQ(report, Block("Earthquake Loads", kUS_Units, rows));
}

struct Profile_Case {
  const char* name;
  std::vector<std::pair<std::int32_t, Points>> loads;  // load type, points
  std::int32_t type;                                   // the type whose entries are checked
  std::map<std::int32_t, double> expected;             // node -> entry; every other node 0
};
void PrintTo(const Profile_Case& c, std::ostream* os) { *os << c.name; }

class Profiles : public LRFD_Loads, public ::testing::WithParamInterface<Profile_Case> {};

// On the 40 ft pile of 6-inch increments: node i at 6 (i - 1) in, its interval 3 in to
// either side (half of it at the head and at the tip).
TEST_P(Profiles, MeanIntensityOverEachTributaryLength) {
  const Profile_Case& c = GetParam();
  for (const auto& [type, points] : c.loads) Add_Load(type, points);
  const Lines report = Compute();
  for (std::int32_t i = 1; i <= 81; ++i) {
    const auto it = c.expected.find(i);
    const double want = it == c.expected.end() ? 0.0 : it->second;
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(M.lrfd_combinations.Factored_Dist_Load(i, c.type))) << "node " << i;
    } else {
      EXPECT_DOUBLE_EQ(M.lrfd_combinations.Factored_Dist_Load(i, c.type), want) << "node " << i;
    }
  }
  // A block exactly when some node carries a value, a value that is not a number included.
  std::size_t blocks = 0;
  for (const std::string& l : report) blocks += l == "Distributed Lateral Loads for LRFD:";
  EXPECT_EQ(blocks, c.expected.empty() ? 0u : 1u);
}

std::map<std::int32_t, double> Every_Node(double q) {
  std::map<std::int32_t, double> m;
  for (std::int32_t i = 1; i <= 81; ++i) m[i] = q;
  return m;
}

std::map<std::int32_t, double> Step_At(std::int32_t last_upper, double upper, double lower,
                                       std::map<std::int32_t, double> overrides) {
  std::map<std::int32_t, double> m;
  for (std::int32_t i = 1; i <= 81; ++i) m[i] = i <= last_upper ? upper : lower;
  for (const auto& [i, q] : overrides) m[i] = q;
  return m;
}

const Profile_Case kProfiles[] = {
    {"UniformOverThePileReachesEveryNodeEndsIncluded",
     {{5, {{0.0, 7.25}, {480.0, 7.25}}}},
     5,
     Every_Node(7.25)},
    {"StepInsideAnIntervalSplitsItsMean",
     {{1, {{0.0, 10.0}, {60.0, 10.0}, {60.0, 30.0}, {480.0, 30.0}}}},
     1,
     Step_At(10, 10.0, 30.0, {{11, 20.0}})},
    // The step lies on the boundary between the intervals of nodes 11 and 12.
    {"StepOnAnIntervalEndGivesEachSideItsOwnIntensity",
     {{1, {{0.0, 10.0}, {63.0, 10.0}, {63.0, 30.0}, {480.0, 30.0}}}},
     1,
     Step_At(11, 10.0, 30.0, {})},
    {"ProfileStartingAndEndingInsideIntervals",
     {{2, {{100.0, 12.0}, {200.0, 12.0}}}},
     2,
     {{18, 10.0},
      {19, 12.0},
      {20, 12.0},
      {21, 12.0},
      {22, 12.0},
      {23, 12.0},
      {24, 12.0},
      {25, 12.0},
      {26, 12.0},
      {27, 12.0},
      {28, 12.0},
      {29, 12.0},
      {30, 12.0},
      {31, 12.0},
      {32, 12.0},
      {33, 12.0},
      {34, 10.0}}},
    {"ProfileBelowTheTipGivesNothing", {{4, {{500.0, 5.0}, {600.0, 5.0}}}}, 4, {}},
    // Ends exactly on a node's interval: nothing beyond them.
    {"ProfileEndingAtAnIntervalEndStopsThere",
     {{6, {{0.0, 8.0}, {9.0, 8.0}}}},
     6,
     {{1, 8.0}, {2, 8.0}}},
    {"TwoLoadsOfOneTypeAdd",
     {{7, {{0.0, 2.0}, {480.0, 2.0}}}, {7, {{0.0, 3.0}, {240.0, 3.0}}}},
     7,
     Step_At(40, 5.0, 2.0, {{41, 3.5}})},
    {"NotANumberReachesTheNodesItTouchesAndShowsTheBlock",
     {{9, {{0.0, 1.0}, {30.0, 1.0}, {30.0, kNaN}, {36.0, kNaN}}}},
     9,
     {{1, 1.0}, {2, 1.0}, {3, 1.0}, {4, 1.0}, {5, 1.0}, {6, kNaN}, {7, kNaN}}},
};

INSTANTIATE_TEST_SUITE_P(LRFD, Profiles, ::testing::ValuesIn(kProfiles),
                         [](const ::testing::TestParamInfo<Profile_Case>& i) {
                           return i.param.name;
                         });

// Every load factor enters, negative ones too; a type without a factor adds nothing, even
// where its table holds a value that is not a number.
TEST_F(LRFD_Loads, FactorsOfACombinationWeightTheTypes) {
  Add_Load(1, {{0.0, 10.0}, {480.0, 10.0}});
  Add_Load(2, {{0.0, 4.0}, {480.0, 4.0}});
  Add_Load(3, {{0.0, kNaN}, {480.0, kNaN}});
  M.lrfd_combinations.Load_Factor(1, 1) = 1.25;
  M.lrfd_combinations.Load_Factor(2, 1) = -0.5;
  M.lrfd_combinations.Load_Factor(2, 2) = 1.0;
  M.lrfd_combinations.Load_Factor(3, 3) = 1.0;
  Compute();
  for (const std::int32_t i : {1, 40, 81}) {
    EXPECT_EQ(fn_LRFD_Load_at_Node(i, 1), 10.5) << i;
    EXPECT_EQ(fn_LRFD_Load_at_Node(i, 2), 4.0) << i;
    EXPECT_TRUE(std::isnan(fn_LRFD_Load_at_Node(i, 3))) << i;
    EXPECT_EQ(fn_LRFD_Load_at_Node(i, 4), 0.0) << i;
  }
}

// The numbers of the rows follow the decimal mode; the unit line takes the length label
// from column 5 and the line-load label from column 19.
TEST_F(LRFD_Loads, BlockLinesInBothUnitSystemsAndWithADecimalComma) {
  struct Case {
    std::int32_t units;
    bool comma;
    std::string unit_line;
    const char* row;
  } cases[] = {
      {USCS, false, kUS_Units, "      6.00      1234.50"},
      {SI, false, kSI_Units, "      6.00      1234.50"},
      {USCS, true, kUS_Units, "      6,00      1234,50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Clear_LRFD_Loads();
    M.options.IUNITS = c.units;
    Set_Unit_Labels(c.units);
    Report_File.set_decimal(c.comma ? Decimal::Comma : Decimal::Point);
    // Just the interval [3, 9] of node 2: the nodes above and below touch it at one point.
    Add_Load(13, {{3.0, 1234.5}, {9.0, 1234.5}});
    EXPECT_EQ(Compute(), Block("Special Loads", c.unit_line, {c.row}));
  }
}

// Every call starts from a cleared table and takes the node layout current at the call,
// as the analyses that re-divide the pile need; its block is written again.
TEST_F(LRFD_Loads, EveryCallRecomputesForTheCurrentNodes) {
  Add_Load(11, {{0.0, 6.0}, {480.0, 6.0}});
  Compute();
  EXPECT_EQ(M.lrfd_combinations.Factored_Dist_Load(81, 11), 6.0);
  Set_Nodes(240.0, 40);
  M.lrfd_combinations.Factored_Dist_Load(100, 11) = 99.0;  // beyond the nodes, cleared all the same
  const Lines report = Compute();
  for (std::int32_t i = 1; i <= 41; ++i)
    EXPECT_EQ(M.lrfd_combinations.Factored_Dist_Load(i, 11), 6.0) << i;
  for (std::int32_t i = 42; i <= 505; ++i)
    EXPECT_EQ(M.lrfd_combinations.Factored_Dist_Load(i, 11), 0.0) << i;
  std::size_t rows = 0;
  for (const std::string& l : report) rows += l.size() == 23 && l.substr(13) == "      6.00";
  EXPECT_EQ(rows, 41u);
  EXPECT_TRUE(M.lrfd_combinations.LRFD_Load_Type_Names(8) == "Horizontal Soil Pressures");
}

// Profiles read from input files of both unit systems: the US customary depths in feet are
// converted to inches once, after the echo, so a profile of the same numbers on a pile of
// the same numbers loads the same nodes with the same intensities.
TEST(LRFD_Loads_From_Input, UsCustomaryAndSIProfilesOfTheSameNumbersLoadAlike) {
  const std::string body =
      "LRFD LOADS\n1\n1 2 0 0 0 3\n1 2.0 10.0\n2 6.0 30.0\n3 25.0 30.0\n"
      "LRFD FACTORS AND CASES\n1\n1 0 2.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nLive\nEND\n";
  std::vector<double> loads[2];
  for (const std::int32_t units : {USCS, SI}) {
    input_test::Input_Run run(body, units);
    ASSERT_EQ(run.read(), 0);
    M.run.b_Input_Converted = units == SI;
    if (units == USCS) {
      Convert_Input_Units_USCS();
      Convert_Input_Units_USCS();  // a second call converts nothing
    }
    Set_Nodes(units == USCS ? 40.0 * 12.0 : 40.0, 40);
    Set_Unit_Labels(units);
    const std::string dir = kavro::testing::make_temp_dir();
    ASSERT_TRUE(Report_File.open((dir + "/report.txt").c_str()));
    Compute_LRFD_Distributed_Loads();
    Report_File.close();
    std::filesystem::remove_all(dir);
    for (std::int32_t i = 1; i <= 41; ++i) loads[units - 1].push_back(fn_LRFD_Load_at_Node(i, 1));
    Clear_LRFD_Loads();
    M.run.b_Input_Converted = false;
  }
  EXPECT_EQ(loads[0], loads[1]);
  // Node 3 at 2 ft (or m) lies where the rise from 10 at 2 to 30 at 6 begins: over
  // [1.5, 2.5] cut to [2, 2.5], 0.5 x (10 + 12.5) / 2 = 5.625 per unit of the interval 1,
  // factored 11.25.
  EXPECT_DOUBLE_EQ(loads[0][2], 11.25);
  EXPECT_DOUBLE_EQ(loads[0][26], 0.0);
}

}  // namespace
}  // namespace kavro
