// The LRFD performance table and the governing combinations on results and capacities set
// by hand: the heading lines of every layout, the capacity of every kind of section, the
// verdicts at the limit, the FAIL count with warning 400 per failing combination, the nodes
// the table may read, and the governing blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "model/model.h"
#include "report/files.h"
#include "report/report_writers.h"
#include "support/temp_files.h"

namespace kavro {
namespace {

using Lines = std::vector<std::string>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kNodes = 21;  // 12-inch increments on a 20 ft pile

// The column lists of the layouts, as the summary sets them before each table.
const std::vector<std::int32_t> kWide = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17};
const std::vector<std::int32_t> kWide_Shear = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
const std::vector<std::int32_t> kNarrow = {1, 2, 3, 4, 5, 7, 17, 17, 17, 17, 17, 17, 17, 17, 17};
const std::vector<std::int32_t> kNarrow_Shear = {1,  2,  12, 13, 8,  15, 17, 17,
                                                 17, 17, 17, 17, 17, 17, 17};

void Set_Layout(const std::vector<std::int32_t>& columns, std::int32_t gap) {
  for (std::int32_t p = 1; p <= 15; ++p) M.lrfd_layout.i_LRFD_Table_Column(p) = columns[p - 1];
  M.lrfd_layout.i_LRFD_Column_Width = 12;
  M.lrfd_layout.i_LRFD_Column_Gap = gap;
}

// Cells of a row: every shown column in its width (4, 7, 45 or 12), the gap before all
// but the first.
std::vector<std::string> Cells(const std::string& row, const std::vector<std::int32_t>& columns,
                               std::size_t gap) {
  std::vector<std::string> cells;
  std::size_t at = 0;
  for (const std::int32_t c : columns) {
    if (c > 15) continue;
    if (!cells.empty()) at += gap;
    const std::size_t w = c == 1 ? 4 : c == 2 ? 7 : c == 11 ? 45 : 12;
    cells.push_back(at < row.size() ? row.substr(at, w) : "");
    at += w;
  }
  return cells;
}

double Number(const std::string& cell) {
  if (cell.find("Not-a-Number") != std::string::npos) return kNaN;
  return std::strtod(cell.c_str(), nullptr);
}

void Reset_Section(std::int32_t s) {
  Pile_Section& S = M.sections.Pile_Section(s);
  S.i_Section_Type = Section_Rectangular_Concrete;
  S.i_Elastic_Shape = 0;
  S.b_Tapered_Section = false;
  S.Shear_Capacity = 0.0;
  S.b_User_Shear_Capacity = false;
  S.Plastic_Moment_Top = 0.0;
}

class LRFD_Table : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = kavro::testing::make_temp_dir();
    Reset_Run_Model();
    M.options.IUNITS = USCS;
    Set_Unit_Labels(USCS);
    M.options.UseLRFD = true;
    Report_File.set_decimal(Decimal::Point);  // a run before may have chosen the comma
    M.load_cases.i_Number_of_Load_Cases = 0;
    M.sections.i_Number_of_Sections = 0;
    for (std::int32_t s = 1; s <= 4; ++s) Reset_Section(s);
    M.nodes.i_Number_of_Nodes = kNodes;
    M.nodes.Increment_Length = 12.0;
    for (std::int32_t i = 1; i <= kNodes; ++i) M.nodes.Node_X(i) = 12.0 * (i - 1);
    M.nodes.Node_Mcap.fill(0.0);
    M.nodes.Node_Vcap.fill(0.0);
    M.mc_tables.Nominal_Moment_Capacity.fill(0.0);
    M.case_results.i_Section_Max_Moment_Node.fill(0);
    M.case_results.i_Section_Max_Shear_Node.fill(0);
    M.lrfd_combinations.i_LRFD_Thrust_Index.fill(0);
    M.case_results.Case_Top_Y.fill(0.0);
    M.case_results.Case_Top_Rotation.fill(0.0);
    Set_Layout(kWide_Shear, 1);
  }
  void TearDown() override {
    Report_File.close();
    Report_File.set_decimal(Decimal::Point);
    // The combinations stand where load cases without load types would be read.
    M.options.UseLRFD = false;
    M.options.PrintNarrowReport = false;
    M.load_cases.i_Number_of_Load_Cases = 0;
    for (std::int32_t s = 1; s <= M.sections.i_Number_of_Sections; ++s) Reset_Section(s);
    M.sections.i_Number_of_Sections = 0;
    std::filesystem::remove_all(dir_);
  }

  // A section of nodes first to last.
  Pile_Section& Add_Section(std::int32_t type, std::int32_t shape, bool tapered,
                            double shear_capacity, std::int32_t first, std::int32_t last) {
    const std::int32_t s = ++M.sections.i_Number_of_Sections;
    Pile_Section& S = M.sections.Pile_Section(s);
    S.i_Section_Type = type;
    S.i_Elastic_Shape = shape;
    S.b_Tapered_Section = tapered;
    S.Shear_Capacity = shear_capacity;
    S.b_User_Shear_Capacity = shear_capacity > 0.0;
    M.nodes.i_First_Node_Of_Section(s) = first;
    M.nodes.i_Last_Node_Of_Section(s) = last;
    for (std::int32_t i = first; i >= 1 && i <= last; ++i) M.nodes.i_Node_Section(i) = s;
    return S;
  }
  std::int32_t Add_Combination(double phi_m, double phi_v, const std::string& name,
                               std::int32_t thrust_index = 1) {
    const std::int32_t j = ++M.load_cases.i_Number_of_Load_Cases;
    M.lrfd_combinations.Phi_Moment(j) = phi_m;
    M.lrfd_combinations.Phi_Shear(j) = phi_v;
    M.lrfd_combinations.Combination_Name(j) = name;
    M.lrfd_combinations.i_LRFD_Thrust_Index(j) = thrust_index;
    return j;
  }
  // The largest moment and shear of section s in combination j with their nodes, as the
  // results store them.
  void Set_Maxima(std::int32_t s, std::int32_t j, double moment, std::int32_t moment_node,
                  double shear, std::int32_t shear_node) {
    M.case_results.Section_Max_Moment(s, j) = moment;
    M.case_results.i_Section_Max_Moment_Node(s, j) = moment_node;
    M.case_results.Section_Max_Shear(s, j) = shear;
    M.case_results.i_Section_Max_Shear_Node(s, j) = shear_node;
  }

  Lines Write(void (*writer)()) {
    EXPECT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
    writer();
    Report_File.close();
    return kavro::testing::read_lines(dir_ + "/report.txt");
  }
  // One table and its warnings, as the summary writes them.
  static void Table_And_Warnings() {
    Check_LRFD_Performance();
    Warn_Failed_LRFD_Combinations();
  }
  Lines Table() { return Write(Table_And_Warnings); }

  std::string dir_;
};

// ---------------------------------------------------------------------------------------
// Heading lines
// ---------------------------------------------------------------------------------------

struct Layout_Case {
  const char* name;
  const std::vector<std::int32_t>* columns;
  std::int32_t gap;
  Lines us;              // the six heading lines of a US customary run
  std::string si_units;  // the unit row of an SI run; the other five are the same
};
void PrintTo(const Layout_Case& c, std::ostream* os) { *os << c.name; }

const std::string kDash12(12, '-');
std::string Dashes(std::initializer_list<int> widths, std::size_t gap) {
  std::string s;
  for (const int w : widths) s += (s.empty() ? "" : std::string(gap, ' ')) + std::string(w, '-');
  return s;
}

const Layout_Case kLayouts[] = {
    {"WideWithoutShear",
     &kWide,
     1,
     {"                            Factored      Maximum    Fact. Mom.    Pass/Fail     Maximum    "
      "                                                                     ",
      "Load          Resistance     Moment       Moment      Fraction     for LRFD       Shear     "
      " Pile-top     Pile-top                                               ",
      "Case Section    Factor      Capacity     Developed    Developed     Moment      Developed   "
      "Deflection    Rotation                                               ",
      " No.   No.    for Moment   of Section   in Section   in Section   of Section   in Section   "
      " Developed    Developed          Name of Load Case Combination        ",
      "                             in-lbs       in-lbs                                   lbs      "
      "  inches       Radians                                               ",
      Dashes({4, 7, 12, 12, 12, 12, 12, 12, 12, 12, 45}, 1)},
     "                              kN-m         kN-m                                    kN        "
     " meters       Radians                                               "},
    {"WideWithShear",
     &kWide_Shear,
     1,
     {"                            Factored      Maximum    Fact. Mom.    Pass/Fail                "
      " Factored      Maximum    Fac. Shear    Pass/Fail                                           "
      "                             ",
      "Load          Resistance     Moment       Moment      Fraction     for LRFD    Resistance   "
      "   Shear        Shear      Fraction     for LRFD     Pile-top     Pile-top                  "
      "                             ",
      "Case Section    Factor      Capacity     Developed    Developed     Moment       Factor     "
      " Capacity     Developed    Developed      Shear     Deflection    Rotation                  "
      "                             ",
      " No.   No.    for Moment   of Section   in Section   in Section   of Section    for Shear   "
      "of Section   in Section   in Section   in Section    Developed    Developed          Name "
      "of Load Case Combination        ",
      "                             in-lbs       in-lbs                                            "
      "    lbs          lbs                                  inches       Radians                  "
      "                             ",
      Dashes({4, 7, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 45}, 1)},
     "                              kN-m         kN-m                                              "
     "   kN           kN                                   meters       Radians                    "
     "                           "},
    {"NarrowMoment",
     &kNarrow,
     4,
     {"                                     Factored         Maximum        Pass/Fail ",
      "Load                Resistance        Moment          Moment         for LRFD  ",
      "Case    Section       Factor         Capacity        Developed        Moment   ",
      " No.      No.       for Moment      of Section      in Section      of Section ",
      "                                      in-lbs          in-lbs                   ",
      Dashes({4, 7, 12, 12, 12, 12}, 4)},
     "                                       kN-m            kN-m                    "},
    {"NarrowShear",
     &kNarrow_Shear,
     4,
     {"                                     Factored         Maximum        Pass/Fail ",
      "Load                Resistance         Shear           Shear         for LRFD  ",
      "Case    Section       Factor         Capacity        Developed         Shear   ",
      " No.      No.        for Shear      of Section      in Section      in Section ",
      "                                        lbs             lbs                    ",
      Dashes({4, 7, 12, 12, 12, 12}, 4)},
     "                                        kN              kN                     "},
};

class Layouts : public LRFD_Table, public ::testing::WithParamInterface<Layout_Case> {};

// Without combinations the table is its heading and the closing line.
TEST_P(Layouts, SixHeadingLinesInBothUnitSystems) {
  const Layout_Case& c = GetParam();
  for (const std::int32_t units : {USCS, SI}) {
    SCOPED_TRACE(units == USCS ? "US customary" : "SI");
    M.options.IUNITS = units;
    Set_Layout(*c.columns, c.gap);
    Lines want = c.us;
    if (units == SI) want[4] = c.si_units;
    want.push_back("");
    want.push_back("All LRFD load combinations have passed for all pile sections.");
    EXPECT_EQ(Table(), want);
  }
}

INSTANTIATE_TEST_SUITE_P(LRFD, Layouts, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout_Case>& i) {
                           return i.param.name;
                         });

// ---------------------------------------------------------------------------------------
// The capacity of every kind of section
// ---------------------------------------------------------------------------------------

struct Branch_Case {
  const char* name;
  std::int32_t type, shape;
  bool tapered;
  double moment_capacity, developed_moment;
  std::int32_t moment_node;
  double shear_capacity, developed_shear;
  std::int32_t shear_node;
};
void PrintTo(const Branch_Case& c, std::ostream* os) { *os << c.name; }

class Branches : public LRFD_Table, public ::testing::WithParamInterface<Branch_Case> {};

// One section of nodes 1 to 21, resistance factors 0.5 (exact products). The nominal
// capacity at the combination's thrust (index 2) is 8e6; node i has the moment capacity
// 1e6 i and the shear capacity 1e4 i. The largest moment, 5e5, is at node 10; node 3 has
// the largest fraction of its own capacity, 2e5 / (0.5 x 3e6), tied with node 6, 4e5 /
// (0.5 x 6e6). The largest shear, -9e3, is at node 15; node 2 has the largest fraction of
// its own shear capacity, 4e3 / (0.5 x 2e4). The section's own shear capacity is 6e4.
TEST_P(Branches, CapacityDevelopedValueAndFraction) {
  const Branch_Case& c = GetParam();
  Add_Section(c.type, c.shape, c.tapered, 6.0e4, 1, kNodes);
  const std::int32_t j = Add_Combination(0.5, 0.5, "Strength I", 2);
  M.mc_tables.Nominal_Moment_Capacity(1, 1) = 7.0e6;
  M.mc_tables.Nominal_Moment_Capacity(1, 2) = 8.0e6;
  for (std::int32_t i = 1; i <= kNodes; ++i) {
    M.nodes.Node_Mcap(i) = 1.0e6 * i;
    M.nodes.Node_Vcap(i) = 1.0e4 * i;
    M.case_results.Case_Node_Moment(i, j) = 1.0e4;
    M.case_results.Case_Node_Shear(i, j) = -1.0e2;
  }
  M.case_results.Case_Node_Moment(3, j) = 2.0e5;
  M.case_results.Case_Node_Moment(6, j) = 4.0e5;
  M.case_results.Case_Node_Moment(10, j) = 5.0e5;
  M.case_results.Case_Node_Shear(2, j) = 4.0e3;
  M.case_results.Case_Node_Shear(15, j) = -9.0e3;
  Set_Maxima(1, j, 5.0e5, 10, -9.0e3, 15);

  const Lines t = Table();
  EXPECT_EQ(M.lrfd_tables.LRFD_Moment_Capacity(1, j), c.moment_capacity);
  EXPECT_EQ(M.lrfd_tables.LRFD_Developed_Moment(1, j), c.developed_moment);
  EXPECT_EQ(M.lrfd_tables.Governing_Moment_Node(1, j), c.moment_node);
  EXPECT_EQ(M.lrfd_tables.LRFD_Shear_Capacity(1, j), c.shear_capacity);
  EXPECT_EQ(M.lrfd_tables.LRFD_Developed_Shear(1, j), c.developed_shear);
  EXPECT_EQ(M.lrfd_tables.Governing_Shear_Node(1, j), c.shear_node);
  const bool elastic = c.type == 11;
  const double moment_fraction = elastic ? 0.0 : std::fabs(c.developed_moment / c.moment_capacity);
  const double shear_fraction = elastic ? 0.0 : std::fabs(c.developed_shear / c.shear_capacity);
  EXPECT_EQ(M.lrfd_tables.LRFD_Moment_Fraction(1, j), moment_fraction);
  EXPECT_EQ(M.lrfd_tables.LRFD_Shear_Fraction(1, j), shear_fraction);

  ASSERT_EQ(t.size(), 9u);
  const std::vector<std::string> cell = Cells(t[6], kWide_Shear, 1);
  ASSERT_EQ(cell.size(), 15u);
  EXPECT_EQ(cell[0], "  1 ");
  EXPECT_EQ(cell[1], "   1   ");
  EXPECT_EQ(cell[2], "    0.50    ");
  EXPECT_EQ(cell[7], "    0.50    ");
  EXPECT_DOUBLE_EQ(Number(cell[4]), c.developed_moment);
  EXPECT_DOUBLE_EQ(Number(cell[9]), c.developed_shear);
  if (elastic) {
    for (const std::size_t k : {3u, 8u}) EXPECT_EQ(cell[k], "  Infinite  ");
    for (const std::size_t k : {5u, 6u, 10u, 11u}) EXPECT_EQ(cell[k], "     N/A    ");
  } else {
    EXPECT_DOUBLE_EQ(Number(cell[3]), c.moment_capacity);
    EXPECT_DOUBLE_EQ(Number(cell[8]), c.shear_capacity);
    EXPECT_NEAR(Number(cell[5]), moment_fraction, 1e-6);
    EXPECT_NEAR(Number(cell[10]), shear_fraction, 1e-6);
    EXPECT_EQ(cell[6], "    Pass    ");
    EXPECT_EQ(cell[11], "    Pass    ");
  }
  EXPECT_EQ(cell[14], "Strength I" + std::string(35, ' '));
  EXPECT_EQ(t[8], "All LRFD load combinations have passed for all pile sections.");
  EXPECT_EQ(M.warnings.Warning_Count(400), 0);
}

const Branch_Case kBranches[] = {
    {"ElasticHasNoCapacity", 11, 3, false, 0.0, 5.0e5, 0, 0.0, -9.0e3, 15},
    {"ElasticPlasticStrongAxisHPileAtTheThrust", 12, 4, false, 4.0e6, 5.0e5, 0, 3.0e4, -9.0e3, 15},
    {"ElasticPlasticWeakAxisHPileAtTheThrust", 12, 5, false, 4.0e6, 5.0e5, 0, 3.0e4, -9.0e3, 15},
    {"ElasticPlasticRectangleAtTheLargestMoment", 12, 1, false, 5.0e6, 5.0e5, 0, 3.0e4, -9.0e3, 15},
    {"ElasticPlasticRoundAtTheLargestMoment", 12, 2, false, 5.0e6, 5.0e5, 0, 3.0e4, -9.0e3, 15},
    {"ElasticPlasticPipeAtTheLargestMoment", 12, 3, false, 5.0e6, 5.0e5, 0, 3.0e4, -9.0e3, 15},
    {"ElasticPlasticPoleAtTheLargestMoment", 12, 6, false, 5.0e6, 5.0e5, 0, 3.0e4, -9.0e3, 15},
    {"TaperedElasticPlasticScansItsNodes", 12, 2, true, 1.5e6, 2.0e5, 3, 1.0e4, 4.0e3, 2},
    {"InputCurvesAtTheThrust", 13, 0, false, 4.0e6, 5.0e5, 0, 3.0e4, -9.0e3, 15},
    {"SteelPipeOfMaterialsAtTheThrust", 4, 0, false, 4.0e6, 5.0e5, 0, 3.0e4, -9.0e3, 15},
};

INSTANTIATE_TEST_SUITE_P(LRFD, Branches, ::testing::ValuesIn(kBranches),
                         [](const ::testing::TestParamInfo<Branch_Case>& i) {
                           return i.param.name;
                         });

// ---------------------------------------------------------------------------------------
// Verdicts
// ---------------------------------------------------------------------------------------

struct Verdict_Case {
  const char* name;
  double developed, capacity;  // resistance factors 1: the capacity as given
  const char* verdict;
};
void PrintTo(const Verdict_Case& c, std::ostream* os) { *os << c.name; }

class Verdicts : public LRFD_Table, public ::testing::WithParamInterface<Verdict_Case> {};

// The same developed value and capacity in moment and in shear: a failing section counts
// twice, one of each check, and warning 400 is raised once for its combination.
TEST_P(Verdicts, OnlyAMagnitudeBelowOnePasses) {
  const Verdict_Case& c = GetParam();
  Add_Section(0, 0, false, c.capacity, 1, kNodes);
  const std::int32_t j = Add_Combination(1.0, 1.0, "Service");
  M.mc_tables.Nominal_Moment_Capacity(1, 1) = c.capacity;
  Set_Maxima(1, j, c.developed, 4, c.developed, 4);
  const Lines t = Table();
  ASSERT_EQ(t.size(), 9u);
  const std::vector<std::string> cell = Cells(t[6], kWide_Shear, 1);
  EXPECT_EQ(cell[6], c.verdict);
  EXPECT_EQ(cell[11], c.verdict);
  const bool fail = std::string(c.verdict) == "    FAIL    ";
  EXPECT_EQ(M.lrfd_tables.i_LRFD_Fail_Count, fail ? 2 : 0);
  EXPECT_EQ(M.warnings.Warning_Count(400), fail ? 1 : 0);
  EXPECT_EQ(t[8], fail ? "1 LRFD load combinations have failed; failing checks: 2 (1 of moment, "
                         "1 of shear)."
                       : "All LRFD load combinations have passed for all pile sections.");
}

const Verdict_Case kVerdicts[] = {
    {"FractionJustBelowOnePasses", 0.9999, 1.0, "    Pass    "},
    {"NegativeDevelopedValuePassesByItsMagnitude", -0.9999, 1.0, "    Pass    "},
    {"FractionOfExactlyOneFails", 2.0e6, 2.0e6, "    FAIL    "},
    {"NotANumberFails", kNaN, 1.0e6, "    FAIL    "},
    {"ZeroCapacityFails", 1.0, 0.0, "    FAIL    "},
    {"ZeroOverZeroCapacityFails", 0.0, 0.0, "    FAIL    "},
};

INSTANTIATE_TEST_SUITE_P(LRFD, Verdicts, ::testing::ValuesIn(kVerdicts),
                         [](const ::testing::TestParamInfo<Verdict_Case>& i) {
                           return i.param.name;
                         });

// Combination numbers only on the rows of section 1; a long name is cut to 45 characters;
// the resistance factors are text with a decimal point in a decimal-comma run while the
// numbers take the comma; shear failures in hidden columns count nothing, while the
// developed shear (column 8) is shown.
TEST_F(LRFD_Table, WideRowsWithoutShearCheck) {
  Set_Layout(kWide, 1);
  Report_File.set_decimal(Decimal::Comma);
  Add_Section(0, 0, false, 0.0, 1, 10);
  Add_Section(0, 0, false, 0.0, 11, kNodes);
  const std::string name = "Strength I: 1.25 DL + 1.75 LL, wind on the exposed part";
  for (std::int32_t k = 1; k <= 2; ++k) {
    const std::int32_t j = Add_Combination(0.75, 0.9, name);
    M.case_results.Case_Top_Y(j) = 0.25 * k;
    M.case_results.Case_Top_Rotation(j) = -0.001 * k;
    for (std::int32_t s = 1; s <= 2; ++s) Set_Maxima(s, j, 1.5e5 * s, 10 * s, -2.5e3 * s, 10 * s);
  }
  M.mc_tables.Nominal_Moment_Capacity(1, 1) = 1.0e6;
  M.mc_tables.Nominal_Moment_Capacity(2, 1) = 2.0e5;  // section 2 fails: 3e5 / 1.5e5

  const Lines t = Table();
  ASSERT_EQ(t.size(), 6u + 4u + 2u);
  const std::vector<std::string> first = Cells(t[6], kWide, 1);
  const std::vector<std::string> second = Cells(t[7], kWide, 1);
  ASSERT_EQ(first.size(), 11u);
  EXPECT_EQ(first[0], "  1 ");
  EXPECT_EQ(second[0], "    ");
  EXPECT_EQ(second[1], "   2   ");
  EXPECT_EQ(Cells(t[8], kWide, 1)[0], "  2 ");
  EXPECT_EQ(first[2], "    0.75    ");
  EXPECT_EQ(first[3], "     750000,");
  EXPECT_EQ(first[5], "    0,200000");
  EXPECT_EQ(first[6], "    Pass    ");
  EXPECT_EQ(second[6], "    FAIL    ");
  EXPECT_EQ(second[7], "      -5000,");
  EXPECT_EQ(first[8], "    0,250000");
  EXPECT_EQ(first[10], name.substr(0, 45));
  EXPECT_EQ(t[11], "2 LRFD load combinations have failed; failing checks: 2.");
  EXPECT_EQ(M.warnings.Warning_Count(400), 2);
  // The shear pass ran all the same: section 1 has no shear capacity, an unbounded fraction.
  EXPECT_TRUE(std::isinf(M.lrfd_tables.LRFD_Shear_Fraction(1, 1)));
}

// ---------------------------------------------------------------------------------------
// The nodes the table reads
// ---------------------------------------------------------------------------------------

struct Node_Case {
  const char* name;
  std::int32_t shape;
  bool tapered;
  std::int32_t first, last;  // of section 2 (section 1 holds nodes 1 to 10)
  double max_moment;         // of section 2, its largest shear a hundredth of it
  std::int32_t max_node;     // where the results put both
  double moment_capacity, developed_moment;
  std::int32_t moment_node;
  double shear_capacity, developed_shear;
  std::int32_t shear_node;
};
void PrintTo(const Node_Case& c, std::ostream* os) { *os << c.name; }

class Node_Decisions : public LRFD_Table, public ::testing::WithParamInterface<Node_Case> {};

// Section 2 is elastic-plastic, its plastic moment at the top 7e6, its shear capacity 6e4;
// node i has the moment capacity 1e6 i, the shear capacity 1e4 i, the moment 1e3 i and the
// shear 10 i; resistance factors 0.5.
TEST_P(Node_Decisions, EveryNodeReadIsANodeOfTheSection) {
  const Node_Case& c = GetParam();
  Add_Section(11, 3, false, 0.0, 1, 10);
  Pile_Section& S = Add_Section(12, c.shape, c.tapered, 6.0e4, c.first, c.last);
  S.Plastic_Moment_Top = 7.0e6;
  const std::int32_t j = Add_Combination(0.5, 0.5, "Dead load only");
  for (std::int32_t i = 1; i <= kNodes; ++i) {
    M.nodes.Node_Mcap(i) = 1.0e6 * i;
    M.nodes.Node_Vcap(i) = 1.0e4 * i;
    M.case_results.Case_Node_Moment(i, j) = 1.0e3 * i;
    M.case_results.Case_Node_Shear(i, j) = 10.0 * i;
  }
  Set_Maxima(2, j, c.max_moment, c.max_node, c.max_moment / 100.0, c.max_node);
  Table();
  EXPECT_EQ(M.lrfd_tables.LRFD_Moment_Capacity(2, j), c.moment_capacity);
  EXPECT_EQ(M.lrfd_tables.LRFD_Developed_Moment(2, j), c.developed_moment);
  EXPECT_EQ(M.lrfd_tables.Governing_Moment_Node(2, j), c.moment_node);
  EXPECT_EQ(M.lrfd_tables.LRFD_Shear_Capacity(2, j), c.shear_capacity);
  EXPECT_EQ(M.lrfd_tables.LRFD_Developed_Shear(2, j), c.developed_shear);
  EXPECT_EQ(M.lrfd_tables.Governing_Shear_Node(2, j), c.shear_node);
}

const Node_Case kNodeCases[] = {
    // A purely axial combination of a fresh process: no node recorded (0).
    {"NoMomentAndNoNodeReadsTheFirstNode", 3, false, 11, 21, 0.0, 0, 5.5e6, 0.0, 0, 3.0e4, 0.0, 11},
    // A node an earlier run left, outside this section and beyond the nodes.
    {"NodeOfAnEarlierRunOutsideTheNodesReadsTheFirstNode", 3, false, 11, 21, 0.0, 400, 5.5e6, 0.0,
     0, 3.0e4, 0.0, 11},
    // A node an earlier run left inside the section, without a moment or a shear in this
    // combination.
    {"NodeLeftWithoutAMomentReadsTheFirstNode", 3, false, 11, 21, 0.0, 15, 5.5e6, 0.0, 0, 3.0e4,
     0.0, 11},
    // A node of another section stands for none of this one.
    {"NodeOfAnotherSectionReadsTheFirstNode", 3, false, 11, 21, 1.7e4, 5, 5.5e6, 1.7e4, 0, 3.0e4,
     170.0, 11},
    // The developed shear acts at the node of the section's largest shear.
    {"NodesOfTheLargestMomentAndShear", 3, false, 11, 21, 1.7e4, 17, 8.5e6, 1.7e4, 0, 3.0e4, 170.0,
     17},
    // A section that holds no node: nothing developed, the capacities at its top, no scan.
    {"SectionWithoutNodesShowsItsTopCapacity", 3, false, 0, 0, 0.0, 0, 3.5e6, 0.0, 0, 3.0e4, 0.0,
     1},
    {"TaperedSectionWithoutNodesRunsNoScan", 2, true, 0, 21, 0.0, 0, 3.5e6, 0.0, 0, 3.0e4, 0.0, 1},
    // A range whose last node lies before its first holds the first node only.
    {"TaperedSectionWithItsLastNodeBeforeItsFirstScansOneNode", 2, true, 12, 0, 0.0, 0, 6.0e6,
     1.2e4, 12, 6.0e4, 120.0, 12},
    // Equal fractions all along the tapered section: the first node, not that of the largest
    // shear.
    {"TaperedSectionOnEqualFractionsTakesItsFirstNode", 2, true, 11, 21, 2.1e4, 21, 5.5e6, 1.1e4,
     11, 5.5e4, 110.0, 11},
};

INSTANTIATE_TEST_SUITE_P(LRFD, Node_Decisions, ::testing::ValuesIn(kNodeCases),
                         [](const ::testing::TestParamInfo<Node_Case>& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// Governing combinations
// ---------------------------------------------------------------------------------------

// A non-tapered governing section: the moment block ends with its section line. The shear
// block is complete; without a scan it shows the node of the section's largest shear, node
// 14 at 13 ft. Equal fractions keep the earlier pair: (combination 1, section 2) against
// (2, 1).
TEST_F(LRFD_Table, GoverningBlocksOfSectionsWithoutScan) {
  Add_Section(0, 0, false, 1.0e4, 1, 10);
  Add_Section(0, 0, false, 2.0e4, 11, kNodes);
  M.mc_tables.Nominal_Moment_Capacity(1, 1) = 1.0e6;
  M.mc_tables.Nominal_Moment_Capacity(2, 1) = 2.0e6;
  Add_Combination(1.0, 1.0, "A");
  Add_Combination(1.0, 1.0, "B");
  Set_Maxima(1, 1, 1.0e5, 3, 1.0e3, 2);
  Set_Maxima(2, 1, 8.0e5, 12, 6.0e3, 14);  // fractions 0.4 and 0.3
  Set_Maxima(1, 2, 4.0e5, 3, 3.0e3, 2);    // fractions 0.4 and 0.3 again
  Set_Maxima(2, 2, 2.0e5, 12, 2.0e3, 11);
  Table();
  const Lines g = Write(Write_LRFD_Governing_Case);
  const Lines want = {
      "",
      "",
      "The load case and pile section with the greatest level of developed moment ",
      "capacity:",
      "",
      "LRFD Load Case No.                    = 1",
      "Pile Section No.                      = 2",
      "",
      "",
      "The load case and pile section with the greatest level of developed shear ",
      "capacity:",
      "",
      "LRFD Load Case No.                    = 1",
      "Pile Section No.                      = 2",
      "Node Number of Maximum Shear Force    = 14",
      "Depth of Maximum Developed Shear      = 13.00 ft",
      "Maximum Developed Shear Force         = 6000.00 lbs",
      "Factored Shear Capacity at Node       = 20000.00 lbs",
      "Fraction of Allowable Shear Capacity  = 0.3000",
  };
  EXPECT_EQ(g, want);
}

// A tapered elastic-plastic section governs in an SI run: the whole moment block, F15.0
// with its point and no decimals, a fraction too wide for F10.4, the SI unit texts; the
// numbers keep their point in a decimal-comma run.
TEST_F(LRFD_Table, GoverningBlocksOfATaperedSectionInAnSIRun) {
  M.options.IUNITS = SI;
  Set_Unit_Labels(SI);
  Report_File.set_decimal(Decimal::Comma);
  Pile_Section& S = Add_Section(12, 2, true, 50.0, 1, kNodes);
  S.Plastic_Moment_Top = 900.0;
  for (std::int32_t i = 1; i <= kNodes; ++i) {
    M.nodes.Node_X(i) = 0.25 * (i - 1);
    M.nodes.Node_Mcap(i) = 1000.0;
    M.nodes.Node_Vcap(i) = 40.0;
    M.case_results.Case_Node_Moment(i, 1) = 1.0;
    M.case_results.Case_Node_Shear(i, 1) = 0.5;
  }
  M.nodes.Node_Mcap(9) = 1.0e-4;  // a capacity far below the moment: 42.3 / 5e-5
  M.case_results.Case_Node_Moment(9, 1) = 42.3;
  M.case_results.Case_Node_Shear(5, 1) = -12.345;
  Add_Combination(0.5, 0.5, "Extreme Event I");
  Set_Maxima(1, 1, 42.3, 9, -12.345, 5);
  Table();
  const Lines g = Write(Write_LRFD_Governing_Case);
  const Lines want = {
      "",
      "",
      "The load case and pile section with the greatest level of developed moment ",
      "capacity:",
      "",
      "LRFD Load Case No.                    = 1",
      "Pile Section No.                      = 1  (Note this section is tapered)",
      "Node Number of Max. Developed Moment  = 9",
      "Depth of Maximum Developed Moment     = 2.00 m",
      "Maximum Developed Bending Moment      = 42. kN-m",
      "Factored Moment Capacity at Node      = 0. kN-m",
      "Fraction of Allowable Moment Capacity = **********",
      "",
      "",
      "The load case and pile section with the greatest level of developed shear ",
      "capacity:",
      "",
      "LRFD Load Case No.                    = 1",
      "Pile Section No.                      = 1  (Note this section is tapered)",
      "Node Number of Maximum Shear Force    = 5",
      "Depth of Maximum Developed Shear      = 1.00 m ",
      "Maximum Developed Shear Force         = -12.35 kN ",
      "Factored Shear Capacity at Node       = 20.00 kN ",
      "Fraction of Allowable Shear Capacity  = 0.6173",
  };
  EXPECT_EQ(g, want);
  EXPECT_EQ(M.lrfd_tables.Governing_Moment_Node(1, 1), 9);
}

// An elastic section governs the shear when its section 1 reads as having a shear capacity
// (all fractions 0 keep the pair of combination 1 and section 1): no capacity to show, the
// node and depth of its largest shear all the same.
TEST_F(LRFD_Table, ElasticGoverningShearSectionHasNoCapacityLine) {
  Pile_Section& S = Add_Section(11, 3, false, 0.0, 1, kNodes);
  S.b_User_Shear_Capacity = true;
  Add_Combination(0.9, 0.9, "A");
  Set_Maxima(1, 1, 1.0e5, 3, 1.0e3, 3);
  Table();
  const Lines g = Write(Write_LRFD_Governing_Case);
  ASSERT_EQ(g.size(), 19u);
  EXPECT_EQ(g[14], "Node Number of Maximum Shear Force    = 3");
  EXPECT_EQ(g[15], "Depth of Maximum Developed Shear      = 2.00 ft");
  EXPECT_EQ(g[16], "Maximum Developed Shear Force         = 1000.00 lbs");
  EXPECT_EQ(g[17], "Factored Shear Capacity at Node       = Infinite");
  EXPECT_EQ(g[18], "Fraction of Allowable Shear Capacity  = N/A");
}

// The closing line counts failing combinations, not failing cells: of four combinations
// on two sections with a shear check, 2 and 4 fail in three of their four checks (moment
// and shear of section 1, moment of section 2), 1 and 3 pass everywhere. In the narrow
// report each table counts the combinations that fail in it and names its check: two in
// moment (four cells), two in shear (two cells). Warning 400 counts the two failing combinations
// once each.
TEST_F(LRFD_Table, TheClosingLineCountsCombinationsWithAFailingCheck) {
  for (const bool narrow : {false, true}) {
    SCOPED_TRACE(narrow ? "narrow" : "wide");
    TearDown();
    SetUp();
    M.options.PrintNarrowReport = narrow;
    Add_Section(0, 0, false, 1.0e3, 1, 10);
    Add_Section(0, 0, false, 1.0e3, 11, kNodes);
    M.mc_tables.Nominal_Moment_Capacity(1, 1) = 1.0e5;
    M.mc_tables.Nominal_Moment_Capacity(2, 1) = 1.0e5;
    for (std::int32_t k = 1; k <= 4; ++k) {
      const std::int32_t j = Add_Combination(1.0, 1.0, "Combination");
      const bool fails = k % 2 == 0;
      Set_Maxima(1, j, fails ? 2.0e5 : 5.0e4, 4, fails ? 1.5e3 : 5.0e2, 1);
      Set_Maxima(2, j, fails ? -1.5e5 : -5.0e4, 14, 5.0e2, 11);
    }
    const Lines r = narrow ? Write(Write_Pile_Response_Summary) : Table();
    Lines closing;
    for (const std::string& l : r) {
      if (l.find("LRFD load combinations have") != std::string::npos) closing.push_back(l);
    }
    if (narrow) {
      EXPECT_EQ(
          closing,
          (Lines{"2 LRFD load combinations have failed the moment check; failing checks: 4.",
                 "2 LRFD load combinations have failed the shear check; failing checks: 2."}));
    } else {
      EXPECT_EQ(closing, Lines{"2 LRFD load combinations have failed; failing checks: 6 (4 of "
                               "moment, 2 of shear)."});
    }
    EXPECT_EQ(M.warnings.Warning_Count(400), 2);
  }
}

// The closing lines of the narrow report, on two sections of nominal moment capacity 1e5
// and shear capacity 1e3 (resistance factors 1), in both unit systems. Each table's line
// names its check unless both checks pass everywhere, when both lines say that every
// combination has passed; without a shear check the one table speaks for the run. An
// elastic section counts neither way, however large its moment and shear.
struct Narrow_Closing_Case {
  const char* name;
  struct Maxima {
    double m1, v1, m2, v2;  // developed moment and shear of sections 1 and 2
  };
  std::vector<Maxima> combinations;
  bool shear_check;     // the first section has a shear capacity
  bool elastic_second;  // section 2 elastic (type 11)
  Lines closing;
};
void PrintTo(const Narrow_Closing_Case& c, std::ostream* os) { *os << c.name; }

class Narrow_Closing : public LRFD_Table,
                       public ::testing::WithParamInterface<Narrow_Closing_Case> {};

TEST_P(Narrow_Closing, EachLineIsTrueOfTheChecksItNames) {
  const Narrow_Closing_Case& c = GetParam();
  for (const std::int32_t units : {USCS, SI}) {
    SCOPED_TRACE(units == USCS ? "US customary" : "SI");
    TearDown();
    SetUp();
    M.options.IUNITS = units;
    Set_Unit_Labels(units);
    M.options.PrintNarrowReport = true;
    const double shear_capacity = c.shear_check ? 1.0e3 : 0.0;
    Add_Section(0, 0, false, shear_capacity, 1, 10);
    Add_Section(c.elastic_second ? Section_Elastic : 0, c.elastic_second ? 3 : 0, false, 1.0e3, 11,
                kNodes);
    M.mc_tables.Nominal_Moment_Capacity(1, 1) = 1.0e5;
    M.mc_tables.Nominal_Moment_Capacity(2, 1) = 1.0e5;
    std::int32_t failing = 0;
    for (const auto& m : c.combinations) {
      const std::int32_t j = Add_Combination(1.0, 1.0, "Combination");
      Set_Maxima(1, j, m.m1, 4, m.v1, 1);
      Set_Maxima(2, j, m.m2, 14, m.v2, 11);
      auto fails = [&c](double moment, double shear) {
        return std::fabs(moment) >= 1.0e5 || (c.shear_check && std::fabs(shear) >= 1.0e3);
      };
      failing += fails(m.m1, m.v1) || (!c.elastic_second && fails(m.m2, m.v2));
    }
    const Lines r = Write(Write_Pile_Response_Summary);
    Lines closing;
    for (const std::string& l : r) {
      if (l.find("LRFD load combinations have") != std::string::npos) closing.push_back(l);
    }
    EXPECT_EQ(closing, c.closing);
    EXPECT_EQ(M.warnings.Warning_Count(400), failing);
  }
}

const Narrow_Closing_Case kNarrow_Closings[] = {
    {"BothChecksPass",
     {{5.0e4, 5.0e2, -9.0e4, 9.0e2}, {-2.0e4, -9.9e2, 9.9e4, 1.0e2}},
     true,
     false,
     {"All LRFD load combinations have passed for all pile sections.",
      "All LRFD load combinations have passed for all pile sections."}},
    {"ShearFailsMomentPasses",
     {{5.0e4, 5.0e2, -5.0e4, 5.0e2}, {5.0e4, -1.5e3, -5.0e4, 5.0e2}},
     true,
     false,
     {"All LRFD load combinations have passed the moment check for all pile sections.",
      "1 LRFD load combinations have failed the shear check; failing checks: 1."}},
    {"ShearAtItsCapacityFails",
     {{5.0e4, 5.0e2, -5.0e4, 1.0e3}},
     true,
     false,
     {"All LRFD load combinations have passed the moment check for all pile sections.",
      "1 LRFD load combinations have failed the shear check; failing checks: 1."}},
    {"MomentFailsShearPasses",
     {{5.0e4, 5.0e2, -2.0e5, 5.0e2}, {1.0e5, 5.0e2, -5.0e4, 5.0e2}},
     true,
     false,
     {"2 LRFD load combinations have failed the moment check; failing checks: 2.",
      "All LRFD load combinations have passed the shear check for all pile sections."}},
    {"EachCheckFailsInAnotherCombination",
     {{2.0e5, 5.0e2, -5.0e4, 5.0e2}, {5.0e4, 5.0e2, -5.0e4, 2.0e3}},
     true,
     false,
     {"1 LRFD load combinations have failed the moment check; failing checks: 1.",
      "1 LRFD load combinations have failed the shear check; failing checks: 1."}},
    {"ElasticSectionCountsNeitherWay",
     {{5.0e4, 5.0e2, -9.0e9, 9.0e9}},
     true,
     true,
     {"All LRFD load combinations have passed for all pile sections.",
      "All LRFD load combinations have passed for all pile sections."}},
    {"WithoutShearCheckMomentFails",
     {{2.0e5, 5.0e3, -5.0e4, 5.0e3}},
     false,
     false,
     {"1 LRFD load combinations have failed; failing checks: 1."}},
    {"WithoutShearCheckMomentPasses",
     {{5.0e4, 5.0e3, -5.0e4, 5.0e3}},
     false,
     false,
     {"All LRFD load combinations have passed for all pile sections."}},
};

INSTANTIATE_TEST_SUITE_P(LRFD, Narrow_Closing, ::testing::ValuesIn(kNarrow_Closings),
                         [](const ::testing::TestParamInfo<Narrow_Closing_Case>& i) {
                           return i.param.name;
                         });

// The narrow report with a shear check: two tables, each with its own count, an empty
// line between them, warning 400 once for the failing combination over both, and the
// governing blocks after the second table.
TEST_F(LRFD_Table, NarrowReportWritesTwoTablesThenTheGoverningBlocks) {
  M.options.PrintNarrowReport = true;
  Add_Section(0, 0, false, 1.0e3, 1, 10);
  Add_Section(0, 0, false, 1.0e3, 11, kNodes);
  M.mc_tables.Nominal_Moment_Capacity(1, 1) = 1.0e5;
  M.mc_tables.Nominal_Moment_Capacity(2, 1) = 1.0e5;
  const std::int32_t j = Add_Combination(1.0, 1.0, "Overload");
  M.case_results.Case_Top_Y(j) = 0.5;
  Set_Maxima(1, j, 2.0e5, 4, 1.5e3, 1);     // fails in moment and in shear
  Set_Maxima(2, j, -3.0e5, 14, 0.5e3, 11);  // fails in moment
  const Lines r = Write(Write_Pile_Response_Summary);

  std::vector<std::size_t> closing;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i].find("LRFD load combinations have failed") != std::string::npos) closing.push_back(i);
  }
  ASSERT_EQ(closing.size(), 2u);
  EXPECT_EQ(r[closing[0]],
            "1 LRFD load combinations have failed the moment check; failing checks: 2.");
  EXPECT_EQ(r[closing[1]],
            "1 LRFD load combinations have failed the shear check; failing checks: 1.");
  // The empty line between the tables, six heading lines, two rows, the empty line before
  // the closing line.
  EXPECT_EQ(closing[1] - closing[0], 1u + 6u + 2u + 1u + 1u);
  EXPECT_EQ(r[closing[0] + 1], "");
  EXPECT_EQ(r[closing[0] + 4],
            "Case    Section       Factor         Capacity        Developed         Shear   ");
  EXPECT_EQ(M.warnings.Warning_Count(400), 1);
  ASSERT_EQ(r.size(), closing[1] + 20);
  EXPECT_EQ(r[closing[1] + 3],
            "The load case and pile section with the greatest level of developed moment ");
  EXPECT_EQ(r[closing[1] + 7], "Pile Section No.                      = 2");
  EXPECT_EQ(r[closing[1] + 10],
            "The load case and pile section with the greatest level of developed shear ");
  EXPECT_EQ(r[closing[1] + 17], "Maximum Developed Shear Force         = 1500.00 lbs");
}

}  // namespace
}  // namespace kavro
