// The buckling analysis: the buckling load of a long free-head pile against the closed form,
// the hyperbolic fit and its limits on trials set by hand, the report section and plot
// records, the capping of the maximum load for sections below type 11, and Runtime Error 47.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/analyses_fixture.h"
#include "model/model.h"
#include "report/errors.h"
#include "report/report_writers.h"
#include "support/plot_records.h"

namespace kavro::analyses_test {
namespace {

double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

std::string right(const std::string& s, std::size_t w) {
  return std::string(w - s.size(), ' ') + s;
}
std::string Key(const std::string& label, const std::string& value) {
  return label + std::string(55 - label.size(), ' ') + "= " + value;
}

using kavro::testing::Records;

const char kPeak_1[] =
    "Axial Buckling capacity is limited by the peak axial thrust reached in the ";
const char kStructural_1[] =
    "Axial Buckling capacity is limited by the axial structural capacity of the ";

class Buckling : public Analyses_Run {
 protected:
  void Control(std::int32_t condition, std::int32_t trials, double V, double second, double Pmax) {
    M.options.ComputePileBuckling = true;
    M.analysis_control.Buckling_Head_Condition = condition;
    M.analysis_control.i_Buckling_Loads = trials;
    M.analysis_control.Buckling_Shear = V;
    M.analysis_control.Buckling_Moment = condition == Buckling_Shear_And_Moment ? second : 0.0;
    M.analysis_control.Buckling_Slope = condition == Buckling_Shear_And_Slope ? second : 0.0;
    M.analysis_control.Buckling_Rot_Stiffness =
        condition == Buckling_Shear_And_Rotational_Stiffness ? second : 0.0;
    M.analysis_control.Buckling_Max_Load = Pmax;
  }
  // The analysis by itself, on the pile and soil of the fixture.
  void Analyse() {
    Open();
    Compute_Buckling_Analysis();
    Finish();
  }
  // Trials set by hand, then the results written from them.
  void Write_Trials(const std::vector<std::vector<double>>& trials) {
    M.analysis_results.i_Buckling_Points = static_cast<std::int32_t>(trials.size());
    for (std::int32_t p = 1; p <= M.analysis_results.i_Buckling_Points; ++p) {
      const std::vector<double>& t = trials[p - 1];
      M.analysis_results.Buckling_Thrust(p) = t[0];
      M.analysis_results.Buckling_Top_Y(p) = t[1];
      M.analysis_results.Buckling_Max_Moment(p) = t.size() > 2 ? t[2] : 0.0;
      M.analysis_results.Buckling_Max_Shear(p) = t.size() > 3 ? t[3] : 0.0;
    }
    Open();
    Write_Buckling_Results();
    Finish();
  }
  bool Reports(const std::string& line) const { return Find_Line(report, line) < report.size(); }
};

// The free head of a long pile in a subgrade of spring k buckles at sqrt(k EI) = 2 EI b^2
// (EI y'''' + P y'' + k y = 0 with a free end), half the load of an infinitely long beam.
double Free_Head_Buckling_Load() { return std::sqrt(kSpring * kEI); }

// Head deflection against thrust is close to y1 / (1 - P / Pcr): the fitted asymptote 1 / a
// lies within a few percent of Pcr. All trials reach the whole-number Pmax, which the fit
// exceeds: the capacity is Pmax, the peak thrust of the trials; the elastic section has
// no axial structural capacity to name. As KGO runs it after the load cases, with the
// count of load cases put back.
TEST_F(Buckling, LongFreeHeadPileBucklesAtTheClosedFormLoad) {
  const double Pcr = Free_Head_Buckling_Load();
  ASSERT_GT(Beta() * M.geometry.Pile_Length, 5.0);
  const double Pmax = std::round(0.8 * Pcr);
  Control(Buckling_Shear_And_Moment, 11, 10000.0, 0.0, Pmax);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  ASSERT_EQ(M.analysis_results.i_Buckling_Points, 11);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 1);
  for (std::int32_t p = 1; p <= 11; ++p) {
    EXPECT_NEAR(M.analysis_results.Buckling_Thrust(p), (p - 1) * 0.1 * Pmax, 1e-9 * Pmax);
  }
  EXPECT_EQ(M.analysis_results.Buckling_Thrust(11), Pmax);
  EXPECT_LT(Rel(M.analysis_results.Buckling_Top_Y(1), 2.0 * 10000.0 * Beta() / kSpring), 3e-3);
  EXPECT_LT(Rel(1.0 / M.analysis_results.Buckling_Fit_A, Pcr), 0.03);
  EXPECT_EQ(M.analysis_results.Buckling_Capacity, Pmax);
  EXPECT_FALSE(Reports(kStructural_1));
  EXPECT_TRUE(Reports(kPeak_1));
  EXPECT_FALSE(Reports("Maximum moment is "));  // an elastic section
  EXPECT_EQ(M.warnings.Warning_Count(401), 0);  // the fit defines the buckling load
  // After the push-over's zero record: Line 17a and the eleven points.
  std::vector<std::string> tail;
  for (const std::string& l : plot) {
    if (l.size() > 110 && (l.compare(104, 7, "Line 16") == 0 || l.compare(104, 7, "Line 17") == 0 ||
                           l.compare(104, 7, "Line 18") == 0))
      tail.push_back(l.substr(104, 8));
  }
  std::vector<std::string> expected = {"Line 16:", "Line 17a"};
  expected.insert(expected.end(), 11, "Line 18:");
  EXPECT_EQ(tail, expected);
  const auto line_17a = Records(plot, "Line 17a:", true);
  ASSERT_EQ(line_17a.size(), 1u);
  EXPECT_EQ(line_17a[0][0], 11.0);
  EXPECT_EQ(line_17a[0][1], Pmax);
  EXPECT_LT(Rel(line_17a[0][2], M.analysis_results.Buckling_Fit_A), 1e-7);
  EXPECT_EQ(Count_Starting(messages, "Computing lateral response of pile buckling trial "), 11u);
}

// Beyond the buckling load the head deflects the other way: the fit takes the trials up to
// the last one below it (0.9 Pcr of steps of 0.15 Pcr), the capacity is that trial's thrust,
// while the table lists every accepted trial.
TEST_F(Buckling, ASignChangeBeyondTheBucklingLoadEndsTheFit) {
  const double Pcr = Free_Head_Buckling_Load();
  Control(Buckling_Shear_And_Moment, 11, 10000.0, 0.0, std::round(1.5 * Pcr));
  Analyse();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  ASSERT_GT(M.analysis_results.i_Buckling_Points, 7);
  EXPECT_GT(M.analysis_results.Buckling_Top_Y(7), 0.0);
  EXPECT_LT(M.analysis_results.Buckling_Top_Y(8), 0.0);
  EXPECT_EQ(Records(plot, "Line 18:").size(), 7u);
  EXPECT_EQ(Records(plot, "Line 17a:", true)[0][0], 7.0);
  EXPECT_EQ(M.analysis_results.Buckling_Capacity, M.analysis_results.Buckling_Thrust(7));
  // The trials past the sign change take no part: the fit of the first seven still
  // defines the buckling load, near the closed form.
  EXPECT_LT(Rel(1.0 / M.analysis_results.Buckling_Fit_A, Pcr), 0.03);
  EXPECT_EQ(M.warnings.Warning_Count(401), 0);
  EXPECT_TRUE(Reports(kPeak_1));
  EXPECT_FALSE(Reports(kStructural_1));
  const std::size_t dashes =
      Find_Line(report, "------------   ------------   ------------   ------------   ------------");
  ASSERT_LT(dashes + M.analysis_results.i_Buckling_Points, report.size());
  EXPECT_EQ(report[dashes + M.analysis_results.i_Buckling_Points].substr(0, 8),
            right(std::to_string(M.analysis_results.i_Buckling_Points), 8));
}

// Trials on the hyperbola P = x / (b + a x), x = y - y(1), a = 2e-6 / lb, b = 1e-7 in/lb,
// y(1) = 0.1 in: x = b P / (1 - a P). The fit recovers a, b and R^2 = 1; the capacity 1 / a
// = 500000 lb is shown, then limited to the last thrust, 300000 lb, below Pmax.
TEST_F(Buckling, ReportOfAnExactHyperbola) {
  Control(Buckling_Shear_And_Moment, 4, 2000.0, 30000.0, 400000.0);
  M.load_cases.Load_Condition_1(1) = 2000.0;
  M.load_cases.Load_Condition_2(1) = 30000.0;
  Write_Trials({{0.0, 0.1, 150000.0, 2000.0},
                {100000.0, 0.1 + 1e-2 / 0.8, 170000.0, 2000.0},
                {200000.0, 0.1 + 2e-2 / 0.6, 200000.0, 2000.0},
                {300000.0, 0.1 + 3e-2 / 0.4, 260000.0, -2100.0}});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_LT(Rel(M.analysis_results.Buckling_Fit_A, 2e-6), 1e-9);
  EXPECT_LT(Rel(M.analysis_results.Buckling_Fit_B, 1e-7), 1e-9);
  const std::string dashes(80, '-');
  const Lines expected = {
      "",
      dashes,
      std::string(24, ' ') + "Results of Pile Buckling Analysis",
      dashes,
      "",
      "Maximum Compression Loading for Pile Buckling Analysis =      400000. lbs",
      "",
      "Pile-head Condition 0, Shear Force and Moment",
      "",
      "Shear      =           2000. lbs",
      "Moment     =          30000. in-lbs",
      "",
      "",
      "   Trial          Axial        Pile Head        Maximum        Maximum  ",
      "   Thrust         Thrust       Deflection       Moment          Shear   ",
      "   Number           lbs          inches         in-lbs           lbs    ",
      "------------   ------------   ------------   ------------   ------------",
      "       1             0.0000       0.100000        150000.          2000.",
      "       2            100000.       0.112500        170000.          2000.",
      "       3            200000.       0.133333        200000.          2000.",
      "       4            300000.       0.175000        260000.         -2100.",
      "",
      "",
      "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]",
      "",
      "Pile buckling capacity estimated from hyperbolic curve =      500000. lbs",
      Key("Maximum axial thrust from analysis", "     300000. lbs"),
      "",
      kPeak_1,
      "buckling analysis.",
      "",
      Key("Fitting parameter a (slope)", "  2.0000E-06 1/lbs"),
      Key("Fitting parameter b (intercept)", "  1.0000E-07 in/lbs"),
      Key("Lateral pile deflection at zero axial thrust, y(1)", "    0.100000 in"),
      Key("R-squared for fitted curve", "    1.000000"),
      "",
      "Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
      "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
      "conditions. It is recommended that all analyses of pile buckling be performed ",
      "using the maximum pile-head loads expected for the structure in order to compute",
      "the most conservative estimate of pile buckling capacity.",
      "",
      "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
      "usually over-estimates the pile buckling capacity for nonlinear piles because ",
      "buckling capacity may be controlled by the development of a plastic hinge in ",
      "the pile. Please check the magnitude of maximum moment developed in the pile ",
      "and compare the value to the plastic moment capacity for the pile. If the ",
      "values are close, report the buckling capacity as the last computed value of ",
      "axial thrust for which a solution was reported. ",
      "",
  };
  EXPECT_EQ(report, expected);
  const std::string pad(104 - 60, ' ');
  const Lines expected_plot = {
      "    4  3.0000000E+05  2.0000000E-06  1.0000000E-07" + std::string(104 - 50, ' ') +
          "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept",
      "  0.0000000E+00  1.0000000E-01  1.5000000E+05  2.0000000E+03" + pad +
          "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)",
      "  1.0000000E+05  1.1250000E-01  1.7000000E+05  2.0000000E+03" + pad +
          "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)",
      "  2.0000000E+05  1.3333333E-01  2.0000000E+05  2.0000000E+03" + pad +
          "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)",
      "  3.0000000E+05  1.7500000E-01  2.6000000E+05 -2.1000000E+03" + pad +
          "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)",
  };
  EXPECT_EQ(plot, expected_plot);
}

// The head block of the other two conditions, and the unit words of SI runs.
TEST_F(Buckling, HeadBlocksAndSIUnits) {
  const struct {
    std::int32_t condition;
    double second;
    Lines block;
  } cases[] = {
      {Buckling_Shear_And_Slope,
       0.002,
       {"Pile-head Condition 1, Shear Force and Pile-head Slope", "",
        "Shear      =             12. kN", "Slope      =         0.00200"}},
      {Buckling_Shear_And_Rotational_Stiffness,
       2.5e5,
       {"Pile-head Condition 2, Shear Force and Rotational Restraint", "",
        "Shear      =             12. kN", "Rot. Rest. =   2.5000000E+05 kN-m/Radian"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.condition);
    M.options.IUNITS = SI;
    Set_Unit_Labels(SI);
    Control(c.condition, 3, 12.0, c.second, 900.0);
    M.load_cases.Load_Condition_1(1) = 12.0;
    M.load_cases.Load_Condition_2(1) = c.second;
    Write_Trials({{0.0, 0.01}, {450.0, 0.012}, {900.0, 0.015}});
    const std::size_t at = Find_Line(report, c.block[0]);
    ASSERT_LT(at + 4, report.size());
    EXPECT_EQ(
        Lines(report.begin() + static_cast<long>(at), report.begin() + static_cast<long>(at) + 4),
        c.block);
    EXPECT_TRUE(
        Reports("Maximum Compression Loading for Pile Buckling Analysis =   900.000000 kN"));
    EXPECT_TRUE(
        Reports("   Number           kN           meters          kN-m            kN     "));
    EXPECT_TRUE(
        Reports(Key("Lateral pile deflection at zero axial thrust, y(1)", "    0.010000 m")));
    // v = [y - y(1)] / thrust = b + a [y - y(1)]: a in 1/kN, b in m/kN.
    for (const auto& [label, unit] :
         {std::pair<std::string, std::string>{"Fitting parameter a (slope)", " 1/kN"},
          {"Fitting parameter b (intercept)", " m/kN"}}) {
      std::size_t k = 0;
      while (k < report.size() && report[k].rfind(label, 0) != 0) ++k;
      ASSERT_LT(k, report.size()) << label;
      EXPECT_EQ(report[k].substr(report[k].size() - unit.size()), unit) << report[k];
    }
    EXPECT_EQ(plot.front().substr(104),
              "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
    EXPECT_EQ(plot.back().substr(104),
              "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
    TearDown();
    SetUp();
  }
}

// Which value the capacity becomes, and which limits the report names: the fit gives 1 / a
// = 500000 lb on the trials of the hyperbola above. A capacity of 0 stands for the fit's
// own 1 / a.
struct Limit_Case {
  const char* name;
  double Pmax;
  std::vector<std::vector<double>> trials;
  double capacity;
  bool structural, peak;
  bool defined = true;  // the fit states a buckling load
};
void PrintTo(const Limit_Case& c, std::ostream* os) { *os << c.name; }

const std::vector<double> kT1 = {0.0, 0.1}, kT2 = {100000.0, 0.1 + 1e-2 / 0.8},
                          kT3 = {200000.0, 0.1 + 2e-2 / 0.6}, kT4 = {300000.0, 0.1 + 3e-2 / 0.4};

const Limit_Case kLimit_Cases[] = {
    // The trials stopped below Pmax: the last thrust.
    {"PeakThrustBelowPmax", 400000.0, {kT1, kT2, kT3, kT4}, 300000.0, false, true},
    // They reached Pmax, which lies below the fit: both at once where Pmax is the axial
    // capacity.
    {"PmaxReachedBelowTheFit", 300000.0, {kT1, kT2, kT3, kT4}, 300000.0, true, true},
    // Pmax reached, deflections that grow ever more slowly: a negative slope, no buckling
    // load; the largest thrust is the lower bound, which is Pmax as well.
    {"NegativeSlopeGivesTheLargestThrustAsALowerBound",
     300000.0,
     {kT1, {100000.0, 0.2}, {200000.0, 0.25}, {300000.0, 0.28}},
     300000.0,
     true,
     true,
     false},
    // The same trials stopped below Pmax: the lower bound is their last thrust.
    {"NegativeSlopeBelowPmax",
     400000.0,
     {kT1, {100000.0, 0.2}, {200000.0, 0.25}, {300000.0, 0.28}},
     300000.0,
     false,
     true,
     false},
    // A Pmax below the fitted capacity that no trial reached (set by hand): Pmax, which
    // only the axial capacity explains.
    {"PmaxBelowTheLastThrust", 250000.0, {kT1, kT2, kT3, kT4}, 250000.0, true, false},
};

// Each case on the elastic section of the fixture and on a drilled shaft whose axial
// capacity is Pmax: only there is the capacity limited by the axial structural capacity.
class Buckling_Limits : public Buckling,
                        public ::testing::WithParamInterface<std::tuple<Limit_Case, bool>> {};

TEST_P(Buckling_Limits, NameTheValueTheCapacityBecomes) {
  const Limit_Case& c = std::get<0>(GetParam());
  const bool at_axial_capacity = std::get<1>(GetParam());
  if (at_axial_capacity) {
    M.sections.Pile_Section(1).i_Section_Type = Section_Drilled_Shaft;
    M.sections.Pile_Section(1).Axial_Compression_Capacity = c.Pmax;
    M.mc_tables.Nominal_Moment_Capacity(1, 1) = 1.0e7;
  }
  Control(Buckling_Shear_And_Moment, 4, 1000.0, 0.0, c.Pmax);
  Write_Trials(c.trials);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const double capacity = c.capacity;
  if (!c.defined) {
    EXPECT_LT(M.analysis_results.Buckling_Fit_A, 0.0);
    EXPECT_EQ(Count_Starting(report, "Pile buckling capacity estimated"), 0u);
    EXPECT_TRUE(Reports("asymptote (a <= 0)."));
    EXPECT_TRUE(Reports(Key("Lower bound of pile buckling capacity", "     300000. lbs")));
  } else {
    EXPECT_TRUE(
        Reports("Pile buckling capacity estimated from hyperbolic curve =      500000. lbs"));
  }
  EXPECT_EQ(M.warnings.Warning_Count(401), c.defined ? 0 : 1);
  EXPECT_LT(Rel(M.analysis_results.Buckling_Capacity, capacity), 1e-9);
  EXPECT_EQ(Reports(kStructural_1), c.structural && at_axial_capacity);
  EXPECT_EQ(Reports("pile."), c.structural && at_axial_capacity);
  EXPECT_EQ(Reports(kPeak_1), c.peak);
  EXPECT_LT(Rel(Records(plot, "Line 17a:", true)[0][1], capacity), 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Capacity, Buckling_Limits,
                         ::testing::Combine(::testing::ValuesIn(kLimit_Cases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Limit_Case, bool>>& i) {
                           return std::string(std::get<0>(i.param).name) +
                                  (std::get<1>(i.param) ? "AtTheAxialCapacity" : "Elastic");
                         });

// A deflection of the other sign at trial 4 ends the fit at trial 3 (two points on the line
// through them: R^2 = 1) and the plot records there; the table shows all six trials.
TEST_F(Buckling, FitAndPlotRecordsEndBeforeTheFirstDeflectionOfTheOtherSign) {
  Control(Buckling_Shear_And_Moment, 6, 1000.0, 0.0, 500000.0);
  Write_Trials({kT1, kT2, kT3, {300000.0, -0.4}, {400000.0, 0.3}, {500000.0, 0.2}});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(Records(plot, "Line 18:").size(), 3u);
  EXPECT_EQ(Records(plot, "Line 17a:", true)[0][0], 3.0);
  EXPECT_LT(Rel(M.analysis_results.Buckling_Fit_A, 2e-6), 1e-9);
  EXPECT_TRUE(Reports(Key("Maximum axial thrust from analysis", "     200000. lbs")));
  EXPECT_TRUE(Reports(Key("R-squared for fitted curve", "    1.000000")));
  EXPECT_EQ(M.analysis_results.Buckling_Capacity, 200000.0);
  const std::size_t dashes =
      Find_Line(report, "------------   ------------   ------------   ------------   ------------");
  EXPECT_EQ(report[dashes + 6].substr(0, 8), "       6");
  EXPECT_EQ(report[dashes + 7], "");
}

// Two trials fit nothing: a, b and R^2 print 0, never an earlier analysis's fit; with no fit
// there is no buckling load, and the capacity is the lower bound of the last thrust, here
// Pmax, the peak thrust of the trials (the elastic section has no axial capacity to name),
// counted by warning 401.
TEST_F(Buckling, TwoTrialsFitNothing) {
  M.analysis_results.Buckling_Fit_A = 7.0;
  M.analysis_results.Buckling_Fit_B = 8.0;
  M.analysis_results.Buckling_Capacity = 9.0;
  Control(Buckling_Shear_And_Moment, 2, 10000.0, 0.0, 1.0e6);
  Analyse();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  ASSERT_EQ(M.analysis_results.i_Buckling_Points, 2);
  EXPECT_TRUE(Reports(Key("Fitting parameter a (slope)", "      0.0000 1/lbs")));
  EXPECT_TRUE(Reports(Key("Fitting parameter b (intercept)", "      0.0000 in/lbs")));
  EXPECT_TRUE(Reports(Key("R-squared for fitted curve", "      0.0000")));
  EXPECT_EQ(Count_Starting(report, "Pile buckling capacity estimated"), 0u);
  EXPECT_TRUE(Reports("asymptote (a <= 0)."));
  EXPECT_TRUE(Reports(Key("Lower bound of pile buckling capacity", "    1000000. lbs")));
  EXPECT_TRUE(Reports(kPeak_1));
  EXPECT_FALSE(Reports(kStructural_1));
  EXPECT_EQ(M.warnings.Warning_Count(401), 1);
  EXPECT_EQ(Records(plot, "Line 17a:", true), (std::vector<std::vector<double>>{{2, 1.0e6, 0, 0}}));
  EXPECT_EQ(Records(plot, "Line 18:").size(), 2u);
}

// A section below type 11: a maximum load above its axial capacity is reduced to it, with
// the warning at its place and counted (the run's only warning gives status -356); the
// report compares the moment of largest magnitude of the trials with the nominal capacity.
TEST_F(Buckling, SectionsBelowTypeElevenCapTheLoadAndReportTheMomentRatio) {
  M.sections.Pile_Section(1).i_Section_Type =
      Section_Drilled_Shaft;  // elastic properties, no curves (no thrust list)
  M.sections.Pile_Section(1).Axial_Compression_Capacity = 2.0e6;
  M.mc_tables.Nominal_Moment_Capacity(1, 1) = 1.0e7;
  Control(Buckling_Shear_And_Moment, 3, 10000.0, 0.0, 5.0e6);
  Analyse();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.analysis_control.Buckling_Max_Load, 2.0e6);
  EXPECT_EQ(M.analysis_results.Buckling_Thrust(3), 2.0e6);
  EXPECT_EQ(M.warnings.Warning_Count(356), 1);
  EXPECT_EQ(Warning_Run_Status(), -356);
  const Lines head(report.begin(), report.begin() + 8);
  EXPECT_EQ(head,
            (Lines{"", "", "",
                   "WARNING:  The maximum compression loading specified for the pile buckling ",
                   "          analysis exceeds the structural capacity of the pile. The maximum ",
                   "          compression loading has been reduced to the axial compression ",
                   "          capacity of the pile.", ""}));
  EXPECT_TRUE(Reports("Maximum Compression Loading for Pile Buckling Analysis =     2000000. lbs"));
  EXPECT_EQ(Count_Starting(report, "Maximum moment is "), 1u);

  // The ratio from the moment of largest magnitude, whatever its sign: a fixed head
  // carries its largest moments negative. 9e5 of 2e6 is 45 %, 6e5 of 2e6 30 %.
  struct Ratio_Case {
    std::vector<std::vector<double>> trials;
    const char* line;
  };
  const Ratio_Case ratios[] = {
      {{{0.0, 0.1, -3.0e5}, {1.0e5, 0.2, 1.0e5}, {2.0e5, 0.3, -9.0e5}},
       "Maximum moment is  45.00% of the plastic moment capacity of pile section 1"},
      {{{0.0, 0.1, 3.0e5}, {1.0e5, 0.2, 6.0e5}, {2.0e5, 0.3, -4.0e5}},
       "Maximum moment is  30.00% of the plastic moment capacity of pile section 1"},
  };
  for (const Ratio_Case& c : ratios) {
    SCOPED_TRACE(c.line);
    TearDown();
    SetUp();
    M.sections.Pile_Section(1).i_Section_Type = Section_Cased_Shaft_With_Core;
    M.mc_tables.Nominal_Moment_Capacity(1, 1) = 2.0e6;
    Control(Buckling_Shear_And_Moment, 3, 10000.0, 0.0, 2.0e5);
    Write_Trials(c.trials);
    const std::size_t at = Find_Line(report, c.line);
    ASSERT_LT(at + 1, report.size());
    EXPECT_EQ(report[at - 1], "");
    EXPECT_EQ(report[at + 1], "");
    EXPECT_EQ(M.warnings.Warning_Count(356), 0);  // no capping in the writer
  }
}

// Trials on the straight line v = x / P = b + a x with a = 2e-5 / lb and b = -1e-6 in/lb,
// x = b P / (1 - a P) (0.1, 0.06667 and 0.06 in at 100, 200 and 300 kips): the fit's load
// 1 / a = 50000 lb lies below thrusts the pile carried. The trials define no buckling
// load: the report says so with a, b and R^2 as computed, gives the largest thrust,
// 300000 lb, as the lower bound and as the capacity of Line 17a, and warning 401 counts it.
TEST_F(Buckling, AFitBelowTheCarriedThrustsDefinesNoBucklingLoad) {
  Control(Buckling_Shear_And_Moment, 4, 1000.0, 0.0, 300000.0);
  M.load_cases.Load_Condition_1(1) = 1000.0;
  M.load_cases.Load_Condition_2(1) = 0.0;
  const double a = 2e-5, b = -1e-6;
  auto y = [&](double P) { return 0.1 + b * P / (1.0 - a * P); };
  Write_Trials(
      {{0.0, 0.1}, {100000.0, y(100000.0)}, {200000.0, y(200000.0)}, {300000.0, y(300000.0)}});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::size_t at = Find_Line(
      report, "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
  ASSERT_LT(at + 11, report.size());
  EXPECT_EQ(
      Lines(report.begin() + static_cast<long>(at) + 1,
            report.begin() + static_cast<long>(at) + 12),
      (Lines{"", "The trials do not define a buckling load: the hyperbolic fit has no positive",
             "asymptote above the largest axial thrust of the trials it used.",
             Key("Load 1/a of the hyperbolic fit (not a capacity)", "      50000. lbs"),
             Key("Lower bound of pile buckling capacity", "     300000. lbs"),
             Key("Maximum axial thrust from analysis", "     300000. lbs"), "", kPeak_1,
             "buckling analysis.", "", Key("Fitting parameter a (slope)", "   0.0000200 1/lbs")}));
  EXPECT_LT(Rel(M.analysis_results.Buckling_Fit_A, a), 1e-9);
  EXPECT_LT(Rel(M.analysis_results.Buckling_Fit_B, b), 1e-9);
  EXPECT_EQ(Count_Starting(report, "Fitting parameter a (slope)"), 1u);
  EXPECT_TRUE(Reports(Key("Fitting parameter b (intercept)", " -1.0000E-06 in/lbs")));
  EXPECT_TRUE(Reports(Key("R-squared for fitted curve", "    1.000000")));
  EXPECT_EQ(Count_Starting(report, "Pile buckling capacity estimated"), 0u);
  EXPECT_EQ(M.analysis_results.Buckling_Capacity, 300000.0);
  EXPECT_EQ(Records(plot, "Line 17a:", true)[0][1], 300000.0);
  EXPECT_EQ(M.warnings.Warning_Count(401), 1);
  EXPECT_EQ(Warning_Run_Status(), -401);
}

// No trial accepted: Runtime Error 47 after the head block, status 247 without the closing
// line of a recorded error, the header form of Line 18, the count of load cases not put back.
TEST_F(Buckling, NoAcceptedTrialIsRuntimeError47) {
  M.options.MaxDeflectionLimit = 1.0e-4;  // every converged trial deflects beyond it
  M.load_cases.i_Number_of_Load_Cases = 3;
  Control(1, 4, 10000.0, 0.0, 1.0e6);
  Analyse();
  EXPECT_EQ(M.run.i_Error_Status, 247);
  EXPECT_EQ(M.analysis_results.i_Buckling_Points, 0);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 20);
  EXPECT_EQ(Count_Starting(messages, "Computing lateral response of pile buckling trial "), 4u);
  const std::size_t slope = Find_Line(report, "Slope      =         0.00000");
  ASSERT_LT(slope, report.size());
  const Lines block(report.begin() + static_cast<long>(slope) + 1, report.end());
  EXPECT_EQ(
      block,
      (Lines{"", "", "**** Runtime Error No. 47 ****", "",
             "Problem: No computations for pile buckling were successful.",
             "         This may be due to either no pile-head loading being specified or ",
             "         by speci"
             "fication of pile-head loading that is too high to obtain ",
             "         a solution.",
             "Solution: Please revise the input data for control of pile buckling analyses.", ""}));
  EXPECT_EQ(plot, Lines{"    0  0.0000000E+00  0.0000000E+00" + std::string(104 - 35, ' ') +
                        "Line 18: Number of buckling points computed, Vtop, Mtop"});
}

}  // namespace
}  // namespace kavro::analyses_test
