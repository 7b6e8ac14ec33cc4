// The push-over analysis: head shears and moments against the closed form of a long beam
// on an elastic foundation, the report section and plot records of stored results, and
// the runtime errors that end it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/analyses_fixture.h"
#include "model/model.h"
#include "report/report_writers.h"

namespace kavro::analyses_test {
namespace {

// Relative difference of a from the reference b, divided by |b|, so the reference must be nonzero;
// every closed-form comparison below uses it as its tolerance measure.
double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

// Free head: V / y = 2 EI b^3 and the largest moment 0.3224 V / b at depth pi / (4 b);
// fixed head: V / y = 4 EI b^3 and the largest moment V / (2 b) at the head. Both have the
// largest shear at the head.
TEST_F(Analyses_Run, FreeAndFixedHeadPushoverFollowTheBeamOnElasticFoundation) {
  // Two steps for each fixity give four push-over points, 1 and 2 free-head and 3 and 4
  // fixed-head, and the arithmetic distribution from 0.05 to 0.1 puts those two deflections on the
  // odd and even steps.
  Pushover(Pushover_Free_And_Fixed_Head, Distribution_Arithmetic, 2, 0.05, 0.1);
  Run();
  // ASSERT rather than EXPECT, because the stored results are meaningless once the run has failed.
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.analysis_results.i_Free_Head_Points, 2);
  EXPECT_EQ(M.analysis_results.i_Fixed_Head_Points, 2);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 1);  // put back
  // The increment length bounds how far a depth read off the nodes can lie from the continuous
  // closed-form depth.
  const double b = Beta(), h = M.nodes.Increment_Length;
  // Closed-form head stiffnesses V / y; the fixed head is twice as stiff as the free head.
  const double free_k = 2.0 * kEI * b * b * b, fixed_k = 4.0 * kEI * b * b * b;
  for (std::int32_t s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    const bool free = s <= 2;
    // Steps 1 and 3 are the 0.05 points and steps 2 and 4 the 0.1 points, matching the arithmetic
    // distribution set above.
    const double y = s % 2 == 1 ? 0.05 : 0.1;
    const double V = M.analysis_results.PO_Head_Shear(s);
    // A free head is solved with prescribed deflection and moment, a fixed head with prescribed
    // deflection and slope, so the stored load type tells the fixity of each step.
    EXPECT_EQ(M.load_cases.i_Load_Type(s),
              free ? Head_Deflection_And_Moment : Head_Deflection_And_Slope);
    EXPECT_EQ(M.analysis_results.PO_Top_Y(s), y);
    // 3e-3 leaves room for the finite-difference error of the discretised pile against the closed
    // form.
    EXPECT_LT(Rel(V / y, free ? free_k : fixed_k), 3e-3);
    EXPECT_LT(Rel(M.analysis_results.PO_Max_Moment(s), free ? 0.3224 * V / b : V / (2.0 * b)),
              3e-3);
    // The depth is only known to within one increment, hence the tolerance h; the fixed head's
    // largest moment lies at the head itself.
    EXPECT_NEAR(M.analysis_results.PO_Depth_Max_Moment(s), free ? Pi / (4.0 * b) : 0.0, h);
    // Exact equality holds because the largest shear is taken at the head, where it is the head
    // shear's magnitude.
    EXPECT_EQ(M.analysis_results.PO_Max_Shear(s), std::fabs(V));
    EXPECT_EQ(M.analysis_results.PO_Depth_Max_Shear(s), 0.0);
  }
  // The records of the results, then the zero record of the buckling analysis.
  std::vector<std::string> labels;
  // The record label starts at column 104; a size above 111 guarantees all seven label characters
  // exist before they are compared.
  for (const std::string& l : plot) {
    if (l.size() > 111 && (l.compare(104, 7, "Line 16") == 0 || l.compare(104, 7, "Line 17") == 0 ||
                           l.compare(104, 7, "Line 18") == 0))
      labels.push_back(l.substr(104, 7));
  }
  const std::vector<std::string> expected = {"Line 16", "Line 17", "Line 17",
                                             "Line 17", "Line 17", "Line 18"};
  EXPECT_EQ(labels, expected);
}

// A step whose every moment and shear is zero: of equal magnitudes the later node wins, so
// both depths are the tip's.
TEST_F(Analyses_Run, EqualMagnitudesGiveTheDepthOfTheLaterNode) {
  // Set up by hand and run through the push-over computation alone, without the load cases that
  // Run would solve first.
  M.options.ComputePushover = true;
  M.analysis_control.Pushover_Fixity = Pushover_Free_Head;
  M.analysis_control.Pushover_Method = Pushover_User_Deflections;
  M.analysis_control.i_Pushover_Steps = 1;
  // A zero head deflection on the one step leaves every node at zero moment and zero shear, so
  // every magnitude ties.
  M.analysis_control.Pushover_Deflections(1) = 0.0;
  Open();
  Compute_Pushover_Analysis();
  Finish();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.analysis_results.PO_Max_Moment(1), 0.0);
  // Exact equality with the pile length shows the tie was resolved at the last node, not the head.
  EXPECT_EQ(M.analysis_results.PO_Depth_Max_Moment(1), M.geometry.Pile_Length);
  EXPECT_EQ(M.analysis_results.PO_Depth_Max_Shear(1), M.geometry.Pile_Length);
}

// Stored results of two push-over points, the values chosen to round without ties.
struct Point {
  // Load type written into i_Load_Type; it decides whether the point is reported as free-head or
  // fixed-head.
  std::int32_t type;
  // x_moment and x_shear are the depths of the largest moment and shear, printed in the report's
  // depth columns.
  double y, shear, max_moment, max_shear, x_moment, x_shear;
};

// One layout of the push-over results section: units and width select the columns, and report and
// plot hold the exact lines expected.
struct Results_Case {
  const char* name;
  std::int32_t units;
  // True selects the narrow report, which drops the two depth columns.
  bool narrow;
  std::int32_t fixity, method;
  double y_min, y_max, axial;
  std::vector<Point> points;
  std::int32_t free_points, fixed_points;
  Lines report, plot;
};
// Lets gtest print the case by its name instead of dumping the struct's bytes.
void PrintTo(const Results_Case& c, std::ostream* os) { *os << c.name; }

// Pads the label to 55 columns before "= ", so labels must be at most 55 characters; for example a
// 25-character label gets 30 blanks.
std::string Key(const std::string& label, const std::string& value) {
  return label + std::string(55 - label.size(), ' ') + "= " + value;
}

const std::string kDashes(80, '-');

// Heading block of the section down to the two empty lines before the table; the numeric fields
// arrive already formatted as the writer prints them.
Lines Head_Of_Results(const std::string& fixity, const std::string& method, const std::string& unit,
                      const std::string& force, const std::string& y_min, const std::string& y_max,
                      const std::string& axial) {
  return {"",
          kDashes,
          std::string(26, ' ') + "Results of Push-over Analysis",
          kDashes,
          "",
          "Computation Methods Used for Push-over Analyses:",
          fixity,
          method,
          "",
          Key("Number of push-over steps", "           2"),
          Key("Minimum pushover deflection", y_min + " " + unit),
          Key("Maximum pushover deflection", y_max + " " + unit),
          Key("Axial thrust force for pushover analysis", axial + " " + force),
          "",
          ""};
}

// a is taken by value, so the heading lines are copied and the table lines appended without
// touching the caller's vectors.
Lines Concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::string kUS_17 =
    "    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), "
    "X MaxV(ft";
const std::string kSI_17 =
    "    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), "
    "X MaxV(m)";
const std::string kLine_16 =
    "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, "
    "pushover BC type";

// Values rounding without ties make each expected report cell independent of how the writer breaks
// a tie.
const Results_Case kResults_Cases[] = {
    // Both fixities, wide: the depth columns in feet; the fixed-head block has the gap after
    // its last cell too.
    {"BothFixitiesWideUS",
     1,
     false,
     Pushover_Free_And_Fixed_Head,
     Distribution_Arithmetic,
     0.1,
     1.0,
     0.0,
     {{Head_Deflection_And_Moment, 0.1, 12642.25, 428744.75, 12642.25, 81.6, 0.0},
      {Head_Deflection_And_Moment, 1.0, 126422.25, 4287443.0, 126422.25, 81.6, 0.0},
      {Head_Deflection_And_Slope, 0.1, 25267.75, 1330637.0, 25267.75, 0.0, 0.0},
      {Head_Deflection_And_Slope, 1.0, 252675.0, 13306372.0, 252675.0, 0.0, 4.8}},
     2,
     2,
     Concat(
         Head_Of_Results(" - Computations use both free-head and fixed-head conditions",
                         " - Computations use an arithmetic distribution of pile-head deflections",
                         "in", "lbs", "    0.100000", "    1.000000", "      0.0000"),
         {"Pushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to ",
          "  Point    Fixity   Deflection    Shear     in Pile    in Pile  Max Moment  Max Shear",
          " Number   Condition   inches       lbs    in-lb(abs)  lbs (abs)    feet       feet   ",
          "-------- ---------- ---------- ---------- ---------- ---------- ---------- ----------",
          "    1     Free-head    0.10000     12642.    428745.     12642.     6.8000       0.00",
          "    2     Free-head     1.0000    126422.   4287443.    126422.     6.8000       0.00",
          "    3    Fixed-head    0.10000     25268.   1330637.     25268.       0.00       0.00 ",
          "    4    Fixed-head     1.0000    252675.   1.33E+07    252675.       0.00     "
          "0.4000 "}),
     {"    2    2    2" + std::string(89, ' ') + kLine_16,
      "    1    4  1.0000000E-01  1.2642250E+04  4.2874475E+05  1.2642250E+04  8.1600000E+01"
      "  0.0000000E+00" +
          kUS_17,
      "    2    4  1.0000000E+00  1.2642225E+05  4.2874430E+06  1.2642225E+05  8.1600000E+01"
      "  0.0000000E+00" +
          kUS_17,
      "    3    5  1.0000000E-01  2.5267750E+04  1.3306370E+06  2.5267750E+04  0.0000000E+00"
      "  0.0000000E+00" +
          kUS_17,
      "    4    5  1.0000000E+00  2.5267500E+05  1.3306372E+07  2.5267500E+05  0.0000000E+00"
      "  4.8000000E+00" +
          kUS_17}},
    // A free head, narrow: no depth columns in the report, all eight fields in the plot.
    {"FreeHeadNarrowSI",
     2,
     true,
     Pushover_Free_Head,
     Distribution_Logarithmic,
     0.002,
     0.02,
     100.0,
     {{Head_Deflection_And_Moment, 0.002, 12.5, 40.25, 12.5, 2.0, 0.0},
      {Head_Deflection_And_Moment, 0.02, 125.75, 402.5, 125.75, 2.0, 0.0}},
     2,
     0,
     Concat(
         Head_Of_Results(" - Computations use free-head conditions",
                         " - Computations use a logarithmic distribution of pile-head deflections",
                         "m", "kN", "    0.002000", "    0.020000", "  100.000000"),
         {"Pushover     Pile-head     Pile-head     Pile-head    Max Moment     Max Shear",
          "  Point       Fixity      Deflection       Shear        in Pile       in Pile ",
          " Number      Condition      meters          kN        kN-m (abs)     kN (abs) ",
          "--------    ----------    ----------    ----------    ----------    ----------",
          "    1        Free-head       0.00200       12.5000       40.2500       12.5000",
          "    2        Free-head       0.02000      125.7500      402.5000      125.7500"}),
     {"    2    0    0" + std::string(89, ' ') + kLine_16,
      "    1    4  2.0000000E-03  1.2500000E+01  4.0250000E+01  1.2500000E+01  2.0000000E+00"
      "  0.0000000E+00" +
          kSI_17,
      "    2    4  2.0000000E-02  1.2575000E+02  4.0250000E+02  1.2575000E+02  2.0000000E+00"
      "  0.0000000E+00" +
          kSI_17}},
};

// Combines the run fixture with a Results_Case parameter; each instance starts from the fixture's
// model.
class Pushover_Results : public Analyses_Run, public ::testing::WithParamInterface<Results_Case> {};

TEST_P(Pushover_Results, WriteTheSectionAndLines16And17) {
  const Results_Case& c = GetParam();
  // Both the unit flag and the unit labels are set, since the writer takes its column headings
  // from the labels.
  M.options.IUNITS = c.units;
  Set_Unit_Labels(c.units);
  M.options.PrintNarrowReport = c.narrow;
  Pushover(c.fixity, c.method, 2, c.y_min, c.y_max, c.axial);
  // Results go into 1-based slots, so point k is step k + 1.
  for (std::size_t k = 0; k < c.points.size(); ++k) {
    const Point& p = c.points[k];
    const auto s = static_cast<std::int32_t>(k + 1);
    M.load_cases.i_Load_Type(s) = p.type;
    M.analysis_results.PO_Top_Y(s) = p.y;
    M.analysis_results.PO_Head_Shear(s) = p.shear;
    M.analysis_results.PO_Max_Moment(s) = p.max_moment;
    M.analysis_results.PO_Max_Shear(s) = p.max_shear;
    M.analysis_results.PO_Depth_Max_Moment(s) = p.x_moment;
    M.analysis_results.PO_Depth_Max_Shear(s) = p.x_shear;
  }
  // No analysis runs here, so the counts the writer reads must be stored by hand.
  M.analysis_results.i_Free_Head_Points = c.free_points;
  M.analysis_results.i_Fixed_Head_Points = c.fixed_points;
  // Open and Finish bracket the writer so that report and plot hold exactly the lines it writes.
  Open();
  Write_Pushover_Results();
  Finish();
  EXPECT_EQ(report, c.report);
  EXPECT_EQ(plot, c.plot);
}

// The third argument names each instance after its case instead of an index.
INSTANTIATE_TEST_SUITE_P(Layouts, Pushover_Results, ::testing::ValuesIn(kResults_Cases),
                         [](const ::testing::TestParamInfo<Results_Case>& i) {
                           return i.param.name;
                         });

// The runtime errors that end the analysis: their blocks in the report only, the status set
// without recording, no results and the load-case count kept at the analysis's own.
struct Failure_Case {
  const char* name;
  // A quiet NaN axial force makes the solution not-a-number; a tolerance of -1 cannot be met, so
  // the iteration limit ends those cases.
  double axial, tolerance, deflection_limit;
  // iterations goes to IterationsLimit; status is the expected i_Error_Status after the stop.
  std::int32_t iterations, status;
  Lines report;
};
void PrintTo(const Failure_Case& c, std::ostream* os) { *os << c.name; }

// Block shared by the cases whose limit is below 1000: it asks for the limit to be raised to 1000.
const Lines kBelow_1000 = {
    "",
    "",
    "",
    "**** Runtime Error No. 248 ****",
    "",
    "The limit on iterations has been reached in computing pile pushover analysis. ",
    "Please increase the maximum number of iterations to 1000 in the Program Options ",
    "and Settings and repeat the analysis.",
    ""};

const Failure_Case kFailure_Cases[] = {
    {"NotANumber",
     std::numeric_limits<double>::quiet_NaN(),
     1e-5,
     100.0,
     100,
     228,
     {"", "", "**** Runtime Error No. 28 ****", "",
      "An error has occured during pushover analysis.",
      "Either top deflection or maximum change in deflection is not-a-number ",
      "after iteration 1 for pushover analysis.", "", "The pushover analysis step is 1"}},
    {"IterationsRunOut", 0.0, -1.0, 100.0, 30, 248, kBelow_1000},
    // From the eleventh iteration on.
    {"ExcessDeflection", 0.0, -1.0, 0.001, 30, 248, kBelow_1000},
    // 1000 iterations run out: the count is 1001.
    {"ThousandIterationsRunOut",
     0.0,
     -1.0,
     100.0,
     1000,
     248,
     {"", "", "", "**** Runtime Error No. 248 ****", "",
      "The limit of 1000 iterations has been reached. Please increase the convergence",
      "tolerance in the Program Options and Settings and repeat the analysis.", ""}},
};

class Pushover_Failures : public Analyses_Run,
                          public ::testing::WithParamInterface<Failure_Case> {};

TEST_P(Pushover_Failures, EndTheAnalysisWithTheirBlock) {
  const Failure_Case& c = GetParam();
  // Both fixities with two steps give the four load cases that the analysis holds while it runs.
  Pushover(Pushover_Free_And_Fixed_Head, Distribution_Arithmetic, 2, 0.05, 0.1, c.axial);
  M.options.ConvergenceTolerance = c.tolerance;
  M.options.MaxDeflectionLimit = c.deflection_limit;
  M.options.IterationsLimit = c.iterations;
  Open();
  Compute_Pushover_Analysis();
  Finish();
  // A failing analysis sets the status but leaves nothing in the plot file.
  EXPECT_EQ(M.run.i_Error_Status, c.status);
  EXPECT_EQ(report, c.report);
  EXPECT_TRUE(plot.empty());
  // The count stays at the analysis's four steps because the failure ends the run before the count
  // is restored.
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 4);
  const Lines progress = {"Computing pile response for pushover case 1"};
  // A single progress line shows the stop happened in the first push-over case.
  EXPECT_EQ(messages, progress);
}

INSTANTIATE_TEST_SUITE_P(Stops, Pushover_Failures, ::testing::ValuesIn(kFailure_Cases),
                         [](const ::testing::TestParamInfo<Failure_Case>& i) {
                           return i.param.name;
                         });

}  // namespace
}  // namespace kavro::analyses_test
