// Whole LRFD runs through KGO on small input files: an elastic-plastic pipe and a pile of
// input bending curves in an elastic subgrade, their moments and head deflections against
// the closed form of a beam-column on an elastic foundation, the verdicts of the
// performance table with its warning and status, the narrow report with a shear check in
// a decimal-comma run, distributed loads carried by the soil and named in the options, and
// the governing shear at the node of its section's largest shear.
#include <gtest/gtest.h>
#include <kavro/kgo.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pile/beam_closed_form.h"
#include "report/files.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

// The pipe of the example: E I = 29e6 x 2549.3534 lb-in^2, 24 in wide, in a subgrade of
// 100 pci (a spring of 2400 lb/in per inch of pile); 80 ft in 4.8-inch increments.
constexpr double kEI = 29.0e6 * 2549.3534;
constexpr double kSpring = 100.0 * 24.0;
constexpr double kH = 4.8;

const std::string kPipe_Shape =
    "3\n29000000.0\n10000000.0\n10000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n"
    "2549.3534\n2549.3534\n";

// An elastic-plastic pipe (plastic moment 1e7 in-lb) with the given shear capacity.
std::string Elastic_Plastic_Pipe(double shear_capacity) {
  const std::string v = std::to_string(shear_capacity);
  return "1\n1\n12\n80.0\n" + v + "\n" + v + "\n" + kPipe_Shape;
}

// A pile of input bending curves: the pipe's stiffness at the thrusts 0 and 50 kips, up to
// the moments 5e6 and 6e6 in-lb.
std::string Input_Curve_Pile() {
  const std::string ei = std::to_string(kEI) + "\n";
  return "1\n1\n13\n80.0\n0.0\n24.0\n2\n0.0\n2\n2500000.0\n" + ei + "5000000.0\n" + ei +
         "50000.0\n2\n3000000.0\n" + ei + "6000000.0\n" + ei;
}

struct LRFD_Input {
  std::string sections;
  std::string loads;         // LRFD LOADS
  std::string combinations;  // LRFD FACTORS AND CASES
  bool narrow = false;
  bool summary_only = true;
  bool stiffness_matrix = false;
  std::string more;                                                  // further sections, before END
  std::string soil = "1\n16 0.0 120.0\n110.0 100.0\n110.0 100.0\n";  // SOIL LAYERS
  std::string movement = "NO";                                       // UseSoilMovement
  std::string distributed = "NO";                                    // UseDistributedLoading
};

std::string Input_File(const LRFD_Input& in) {
  return "KAVROP9\nTITLE\nLRFD run of a pipe pile in an elastic subgrade\n\n\n\n\n"
         "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD YES\nLoading STATIC\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading " +
         in.distributed + "\nUseSoilMovement " + in.movement + "\nComputeKmatrix " +
         std::string(in.stiffness_matrix ? "YES" : "NO") +
         "\nComputePushover NO\nComputePileBuckling NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\n"
         "NumberPileIncrements\n200\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly " +
         std::string(in.summary_only ? "YES" : "NO\n1") + "\nPrintNarrowReport " +
         std::string(in.narrow ? "YES" : "NO") +
         "\nEND OPTIONS\n"
         "SECTIONS\n" +
         in.sections + "SOIL LAYERS\n" + in.soil + "LRFD LOADS\n" + in.loads +
         "LRFD FACTORS AND CASES\n" + in.combinations + in.more + "END\n";
}

std::size_t Find(const Lines& l, const std::string& line, std::size_t from = 0) {
  for (std::size_t i = from; i < l.size(); ++i) {
    if (l[i] == line) return i;
  }
  return l.size();
}

std::size_t Count(const Lines& l, const std::string& line) {
  std::size_t n = 0;
  for (const auto& s : l) n += s == line;
  return n;
}

// The numbers of a performance-table row, its text cells left out.
std::vector<double> Row_Numbers(const std::string& row) {
  std::vector<double> v;
  const char* p = row.c_str();
  char* end = nullptr;
  for (;;) {
    const double x = std::strtod(p, &end);
    if (end == p) {
      while (*p == ' ') ++p;
      if (*p == '\0') break;
      while (*p != '\0' && *p != ' ') ++p;  // a word
      continue;
    }
    v.push_back(x);
    p = end;
  }
  return v;
}

class LRFD_Runs : public In_Temp_Dir_Any_Decimal {
 protected:
  Run_Result Run(const LRFD_Input& in, int32_t decimal_mode = KAVRO_DECIMAL_POINT) {
    return run_input(Input_File(in), decimal_mode);
  }
};

// Largest bending moment magnitude R y'' of the closed form along the first 600 inches.
double Closed_Form_Max_Moment(const test::Beam_On_Foundation& b) {
  double m = 0.0;
  for (double x = 0.0; x <= 600.0; x += 0.01) m = std::fmax(m, std::fabs(kEI * b.derivative(2, x)));
  return m;
}

// Live loads of 40 and 100 kips at the free head, both below the plastic moment: 0.3224 V
// / beta = 1.36e6 and 3.40e6 in-lb. Against 0.9 x 1e7 the first passes; against 0.3 x 1e7
// the second fails. Elastic-plastic nodes below their plastic moment stay elastic, so the
// closed form of the elastic beam holds, within (beta h)^2 of the peak.
TEST_F(LRFD_Runs, ElasticPlasticPipePassesOneCombinationAndFailsTheOther) {
  LRFD_Input in;
  in.sections = Elastic_Plastic_Pipe(0.0);
  in.loads = "1\n1 2 40000.0 0.0 0.0 0\n";
  in.combinations =
      "2\n1 0 1.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nService\n"
      "2 0 2.5 0 0 0 0 0 0 0 0 0 0 0 0.3 0.9\nOverload\n";
  const Run_Result r = Run(in);
  EXPECT_EQ(r.status, -400);

  const double beta = std::pow(kSpring / (4.0 * kEI), 0.25);
  const double tolerance = (beta * kH) * (beta * kH);
  const auto line13 = Records(r.plot, "Line 13:");
  ASSERT_EQ(line13.size(), 2u);
  const double shears[2] = {40000.0, 100000.0};
  double moments[2];
  for (int j = 0; j < 2; ++j) {
    const double V = shears[j];
    moments[j] = 0.3224 * V / beta;
    const test::Beam_On_Foundation b(kEI, kSpring, 0.0, {1, V, 0.0});
    EXPECT_NEAR(Closed_Form_Max_Moment(b), moments[j], 1e-4 * moments[j]);
    // top shear, top deflection, max moment, max shear, rotation
    EXPECT_NEAR(line13[j][1], b.y(0.0), tolerance * b.y(0.0)) << j;
    EXPECT_NEAR(std::fabs(line13[j][2]), moments[j], tolerance * moments[j]) << j;
  }

  const std::size_t head =
      Find(r.report, std::string(20, ' ') + "LRFD Performance by Load Case Combination");
  ASSERT_LT(head + 12, r.report.size());
  const std::vector<double> pass = Row_Numbers(r.report[head + 9]);
  const std::vector<double> fail = Row_Numbers(r.report[head + 10]);
  // Combination, section, factor, capacity, moment, fraction, shear, deflection, rotation.
  ASSERT_EQ(pass.size(), 9u) << r.report[head + 9];
  ASSERT_EQ(fail.size(), 9u) << r.report[head + 10];
  EXPECT_EQ(pass[3], 9.0e6);
  EXPECT_EQ(fail[3], 3.0e6);
  EXPECT_NEAR(std::fabs(pass[4]), moments[0], tolerance * moments[0]);
  EXPECT_NEAR(pass[5], moments[0] / 9.0e6, 1e-5 + tolerance * moments[0] / 9.0e6);
  EXPECT_NEAR(fail[5], moments[1] / 3.0e6, 1e-5 + tolerance * moments[1] / 3.0e6);
  EXPECT_NE(r.report[head + 9].find(" Pass "), std::string::npos);
  EXPECT_NE(r.report[head + 10].find(" FAIL "), std::string::npos);
  EXPECT_NE(r.report[head + 10].find("Overload"), std::string::npos);
  EXPECT_EQ(r.report[head + 12], "1 LRFD load combinations have failed; failing checks: 1.");
  // The governing pair is the failing combination; no shear block without a capacity.
  EXPECT_EQ(r.report[head + 18], "LRFD Load Case No.                    = 2");
  EXPECT_EQ(r.report[head + 19], "Pile Section No.                      = 1");
  EXPECT_EQ(
      Count(r.report, "The load case and pile section with the greatest level of developed shear "),
      0u);

  EXPECT_EQ(Count(r.report, "The following warning was reported 1 times"), 1u);
  EXPECT_EQ(Count(r.report, "**** Warning - Failure for One or More LRFD Load Cases ****"), 1u);
  // Warnings do not stop a run: it ends normally, and the runtime messages point to them.
  EXPECT_EQ(Count(r.report, "The analysis ended normally. "), 1u);
  EXPECT_EQ(Count(r.messages,
                  "The analysis ended with one or more warning messages. See the output report "
                  "file for more details."),
            1u);
}

// The curves at the factored thrusts 0 and 50 kips give the two combinations their own
// nominal capacities (5e6 and 6e6 in-lb). The axial load of the second adds its share to
// the moment, as the closed form of the beam-column has it.
TEST_F(LRFD_Runs, InputCurvesGiveEachThrustItsCapacity) {
  LRFD_Input in;
  in.sections = Input_Curve_Pile();
  in.loads = "2\n1 1 0.0 0.0 50000.0 0\n2 2 40000.0 0.0 0.0 0\n";
  in.combinations =
      "2\n1 0 1.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nLive\n"
      "2 1.0 1.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nDead and live\n";
  const Run_Result r = Run(in);
  EXPECT_EQ(r.status, 0);

  const double beta = std::pow(kSpring / (4.0 * kEI), 0.25);
  const double tolerance = (beta * kH) * (beta * kH);
  const std::size_t head =
      Find(r.report, std::string(20, ' ') + "LRFD Performance by Load Case Combination");
  ASSERT_LT(head + 12, r.report.size());
  const double axial[2] = {0.0, 50000.0};
  const double capacity[2] = {4.5e6, 5.4e6};
  double moment[2];
  for (int j = 0; j < 2; ++j) {
    moment[j] =
        Closed_Form_Max_Moment(test::Beam_On_Foundation(kEI, kSpring, axial[j], {1, 40000.0, 0.0}));
    const std::vector<double> v = Row_Numbers(r.report[head + 9 + j]);
    ASSERT_EQ(v.size(), 9u) << r.report[head + 9 + j];
    EXPECT_EQ(v[3], capacity[j]);
    EXPECT_NEAR(std::fabs(v[4]), moment[j], tolerance * moment[j]) << j;
    EXPECT_NE(r.report[head + 9 + j].find(" Pass "), std::string::npos);
  }
  EXPECT_GT(moment[1], 1.001 * moment[0]);
  EXPECT_EQ(r.report[head + 12], "All LRFD load combinations have passed for all pile sections.");
  EXPECT_EQ(Count(r.report, "The analysis ended normally. "), 1u);
}

// A narrow report of a section with a shear capacity in a decimal-comma run: the moment
// table, an empty line, the shear table, then the governing blocks. Numbers written into
// the report take the comma; the resistance factors and the numbers of the governing
// blocks are text and keep their point.
TEST_F(LRFD_Runs, NarrowReportWithShearCheckInADecimalCommaRun) {
  LRFD_Input in;
  in.sections = Elastic_Plastic_Pipe(50000.0);
  in.loads = "1\n1 2 40000.0 0.0 0.0 0\n";
  in.combinations = "1\n1 0 1.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nService\n";
  in.narrow = true;
  const Run_Result r = Run(in, KAVRO_DECIMAL_COMMA);
  EXPECT_EQ(r.status, -400);  // 40 kips of shear against 0.75 x 50 kips

  const std::size_t head =
      Find(r.report, std::string(20, ' ') + "LRFD Performance by Load Case Combination");
  ASSERT_LT(head + 40, r.report.size());
  // Cells of 4, 7 and 12 columns with gaps of 4: the factor from column 20, the capacity
  // from column 36, the verdict from column 68.
  const std::string gap(4, ' ');
  EXPECT_EQ(r.report[head + 5],
            "Case    Section       Factor         Capacity        Developed        Moment   ");
  const std::string& moment_row = r.report[head + 9];
  ASSERT_EQ(moment_row.size(), 79u);
  EXPECT_EQ(moment_row.substr(0, 35), "  1 " + gap + "   1   " + gap + "    0.90    " + gap);
  EXPECT_EQ(moment_row.substr(35, 12), "    9000000,");
  EXPECT_EQ(moment_row.substr(67), "    Pass    ");
  // The moment check passes, the shear check below fails: the line speaks for its check.
  EXPECT_EQ(r.report[head + 11],
            "All LRFD load combinations have passed the moment check for all pile sections.");
  EXPECT_EQ(r.report[head + 12], "");
  EXPECT_EQ(r.report[head + 15],
            "Case    Section       Factor         Capacity        Developed         Shear   ");
  const std::string& shear_row = r.report[head + 19];
  ASSERT_EQ(shear_row.size(), 79u);
  EXPECT_EQ(shear_row.substr(0, 47),
            "  1 " + gap + "   1   " + gap + "    0.75    " + gap + "      37500,");
  EXPECT_EQ(shear_row.substr(67), "    FAIL    ");
  EXPECT_EQ(r.report[head + 21],
            "1 LRFD load combinations have failed the shear check; failing checks: 1.");
  // The head carries the largest shear: the governing shear block at node 1.
  EXPECT_EQ(r.report[head + 36], "Node Number of Maximum Shear Force    = 1");
  EXPECT_EQ(r.report[head + 37], "Depth of Maximum Developed Shear      = 0.00 ft");
  EXPECT_EQ(r.report[head + 38].substr(0, 40), "Maximum Developed Shear Force         = ");
  EXPECT_NEAR(std::strtod(r.report[head + 38].c_str() + 40, nullptr), 40000.0, 1.0);
  EXPECT_EQ(r.report[head + 39], "Factored Shear Capacity at Node       = 37500.00 lbs");
  EXPECT_EQ(r.report[head + 40].substr(0, 42), "Fraction of Allowable Shear Capacity  = 1.");
  EXPECT_EQ(Count(r.report, "The following warning was reported 1 times"), 1u);
}

// A wind load of 20 lb/in over the top 10 ft, the only load of its combination: its
// block in every combination's set-up, and the soil reactions carry it.
TEST_F(LRFD_Runs, DistributedLoadIsCarriedByTheSoil) {
  LRFD_Input in;
  in.sections = Elastic_Plastic_Pipe(0.0);
  in.loads = "2\n1 5 0.0 0.0 0.0 2\n1 0.0 20.0\n2 10.0 20.0\n2 2 0.0 0.0 0.0 0\n";
  in.combinations =
      "2\n1 0 0 0 0 1.0 0 0 0 0 0 0 0 0 0.9 0.9\nWind\n"
      "2 0 1.0 0 0 1.5 0 0 0 0 0 0 0 0 0.9 0.9\nWind and live\n";
  const Run_Result r = Run(in);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(
      Count(
          r.report,
          "Sums of Distributed Lateral Load Per Unit Length due to Wind Loads                    "),
      2u);
  // Nodes at 0, 4.8, ..., 120 in: 26 rows, the last node with half its interval loaded.
  const std::size_t block = Find(r.report, "----------   ----------------");
  ASSERT_LT(block + 27, r.report.size());
  EXPECT_EQ(r.report[block + 1], "      0.00        20.00");
  EXPECT_EQ(r.report[block + 26], "    120.00        10.00");
  EXPECT_EQ(r.report[block + 27], "");

  const auto line10 = Records(r.plot, "Line 10(");
  ASSERT_EQ(line10.size(), 2u * 201u);
  const double factor[2] = {1.0, 1.5};
  for (int j = 0; j < 2; ++j) {
    double force = 0.0, moment = 0.0;
    for (std::size_t i = 0; i < 201; ++i) {
      const auto& f = line10[201 * j + i];
      const double w = (i == 0 || i == 200) ? kH / 2.0 : kH;
      force += f[4] * w;
      moment += f[4] * f[0] * w;
    }
    const double load = 20.0 * 120.0 * factor[j];
    EXPECT_NEAR(force, -load, 1e-3 * load) << j;
    EXPECT_NEAR(moment, -load * 60.0, 0.01 * load * 60.0) << j;
  }
}

// Soil movement of zero along the whole pile in the run of the wind load, in an elastic
// subgrade, sand and soft clay: the criteria that apply the movement take into their load
// term the distributed load each combination applies, its factored wind load, so that every
// node record of both combinations equals that of the run without soil movement.
TEST_F(LRFD_Runs, ZeroSoilMovementKeepsTheFactoredDistributedLoad) {
  const struct {
    const char* name;
    const char* soil;
  } soils[] = {
      {"ElasticSubgrade", "1\n16 0.0 120.0\n110.0 100.0\n110.0 100.0\n"},
      {"Sand", "1\n6 0.0 120.0\n115.0 34.0 90.0\n115.0 34.0 90.0\n"},
      {"SoftClay", "1\n1 0.0 120.0\n50.0 800.0 0.01\n50.0 800.0 0.01\n"},
  };
  for (const auto& soil : soils) {
    SCOPED_TRACE(soil.name);
    LRFD_Input in;
    in.sections = Elastic_Plastic_Pipe(0.0);
    in.soil = soil.soil;
    in.loads = "2\n1 5 0.0 0.0 0.0 2\n1 0.0 20.0\n2 10.0 20.0\n2 2 10000.0 0.0 0.0 0\n";
    in.combinations =
        "2\n1 0 0 0 0 1.0 0 0 0 0 0 0 0 0 0.9 0.9\nWind\n"
        "2 0 1.0 0 0 1.5 0 0 0 0 0 0 0 0 0.9 0.9\nWind and live\n";
    const Run_Result still = Run(in);
    in.movement = "ONE";
    in.more = "SOIL MOVEMENTS\n2\n1 0.0 0.0\n2 120.0 0.0\n";
    const Run_Result moved = Run(in);
    EXPECT_EQ(still.status, 0);
    EXPECT_EQ(moved.status, 0);
    const auto a = Records(still.plot, "Line 10(");
    const auto b = Records(moved.plot, "Line 10(");
    ASSERT_EQ(a.size(), 2u * 201u);
    ASSERT_EQ(b.size(), a.size());
    // The wind alone bends the pile: the head of the first combination moves.
    EXPECT_GT(std::fabs(a[0][1]), 1e-4);
    for (std::size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(b[i].size(), a[i].size()) << i;
      for (std::size_t f = 0; f < a[i].size(); ++f) {
        EXPECT_NEAR(b[i][f], a[i][f], 1e-6 * std::fabs(a[i][f]))
            << "record " << i << " field " << f;
      }
    }
  }
}

// Bending properties only of a 36 in shaft (12 bars) and the elastic pipe, with the thrusts
// given as LRFD axial loads of 100 and 50 kips (factored by 1.25 in the one combination):
// alone and after the LRFD example, whose factored thrusts are 45 and 62.5 kips, the
// curves are those of the same thrusts in AXIAL THRUST LOADS without LRFD, and the heading
// of the section pass names those loads.
std::string Bending_Only_Input(bool lrfd) {
  return "KAVROP9\nTITLE\nBending properties only\n\n\n\n\nOPTIONS\nUnits USCS\n"
         "ComputeEIOnly YES\nUseLRFD " +
         std::string(lrfd ? "YES" : "NO") +
         "\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\n"
         "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\nNumberPileIncrements\n100\n"
         "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\n"
         "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n2\n1\n1\n40.0\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n"
         "1.128\n1.0\n3\n0\n"
         "2\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n"
         "2549.3534\n" +
         (lrfd ? "LRFD LOADS\n2\n1 1 0.0 0.0 100000.0 0\n2 2 0.0 0.0 50000.0 0\n"
                 "LRFD FACTORS AND CASES\n1\n1 1.25 1.25 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength\n"
               : "AXIAL THRUST LOADS\n2\n1 100000.0\n2 50000.0\n") +
         "END\n";
}

TEST_F(LRFD_Runs, BendingPropertiesOnlyTakeTheUnfactoredAxialLoads) {
  const Run_Result twin = run_input(Bending_Only_Input(false));
  ASSERT_EQ(twin.status, 0);
  // Without LRFD the thrusts are those of AXIAL THRUST LOADS: there are no pile-head loads.
  EXPECT_EQ(Count(twin.report, "Axial thrust force values were determined from input values"), 1u);
  EXPECT_EQ(Count(twin.report,
                  "Axial thrust force values were determined from pile-head loading conditions"),
            0u);
  const std::vector<std::string> labels = {"Line 3d", "Line 4acd", "Line 5acd", "Line 4e",
                                           "Line 5e"};
  const auto heads = Records(twin.plot, "Line 4acd");
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[0][1], 50.0);
  EXPECT_EQ(heads[1][1], 100.0);
  const auto elastic_heads = Records(twin.plot, "Line 4e");
  ASSERT_EQ(elastic_heads.size(), 2u);
  EXPECT_EQ(elastic_heads[1][1], 100.0);

  for (bool after_example : {false, true}) {
    SCOPED_TRACE(after_example ? "after the LRFD example" : "alone");
    if (after_example) {
      ASSERT_EQ(run_input(slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "lrfd_pile.kvi")).status,
                0);
    }
    const Run_Result r = run_input(Bending_Only_Input(true));
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(std::find(r.report.begin(), r.report.end(),
                        "Axial thrust force values were determined from unfactored LRFD axial "
                        "loads"),
              r.report.end());
    for (const auto& label : labels) {
      EXPECT_FALSE(Records(twin.plot, label).empty()) << label;
      EXPECT_EQ(Records(r.plot, label), Records(twin.plot, label)) << label;
    }
  }
}

// A push-over added to the example: it pushes the head alone, so the wind load of the last
// combination, which the load cases carry, changes none of its head shears (the twin run
// without the wind load gives them).
TEST_F(LRFD_Runs, PushoverOfTheExampleTakesNoWindLoad) {
  std::string with_wind = slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "lrfd_pile.kvi");
  auto replace = [](std::string& s, const std::string& from, const std::string& to) {
    const std::size_t at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
  };
  replace(with_wind, "ComputePushover NO", "ComputePushover YES");
  replace(with_wind, "\nEND\n", "\nPILE PUSHOVER ANALYSIS DATA\n2\n1\n4\n0.1\n1.0\n0.0\nEND\n");
  std::string without_wind = with_wind;
  replace(without_wind, "1 0.0 20.0\n2 10.0 20.0\n", "1 0.0 0.0\n2 10.0 0.0\n");

  // The Line 17 records whole: deflection, head shear, maxima and their depths.
  auto head_shears = [](const Run_Result& r) {
    std::vector<std::string> v;
    for (const std::string& l : r.plot) {
      if (l.size() > 112 && l.compare(104, 8, "Line 17:") == 0) v.push_back(l);
    }
    return v;
  };
  auto head_deflections = [](const Run_Result& r) {
    std::vector<double> v;
    for (const auto& f : Records(r.plot, "Line 13")) v.push_back(f[1]);
    return v;
  };
  const Run_Result wind = run_input(with_wind);
  const std::vector<std::string> shears_wind = head_shears(wind);
  const std::vector<double> y_wind = head_deflections(wind);
  const Run_Result no_wind = run_input(without_wind);
  EXPECT_EQ(wind.status, 0);
  EXPECT_EQ(no_wind.status, 0);
  ASSERT_EQ(shears_wind.size(), 8u);
  EXPECT_EQ(shears_wind, head_shears(no_wind));
  // The load cases did carry the wind load: the head of the second combination moved.
  const std::vector<double> y_no_wind = head_deflections(no_wind);
  ASSERT_EQ(y_wind.size(), 2u);
  ASSERT_EQ(y_no_wind.size(), 2u);
  EXPECT_EQ(y_wind[0], y_no_wind[0]);
  EXPECT_GT(std::fabs(y_wind[1] - y_no_wind[1]), 0.005);
}

// Dead load: axial 50 kips; live load: 40 kips of shear and 100000 in-lb at the head. The
// combination 1.25 D + 1.75 L solves the head under 70000 lb, 175000 in-lb and an axial
// thrust of 62500 lb.
const char kHead_Loads[] = "2\n1 1 0.0 0.0 50000.0 0\n2 2 40000.0 100000.0 0.0 0\n";
const char kStrength_I[] = "1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n";

// A line of the pile-head conditions: the label, "= " in column 56, F12.1 and the unit.
std::string Condition_Line(const std::string& label, double value, const std::string& unit) {
  char number[32];
  std::snprintf(number, sizeof number, "%12.1f", value);
  return label + std::string(55 - label.size(), ' ') + "= " + number + " " + unit;
}

// Each combination's results are headed by the head loads it was solved under: its own
// factored loads, whatever a LOADING case of the same number says (here type 2 with
// 999 kips), and with a batter of 10 degrees the loads transformed into transverse shear
// V cos b + P sin b and axial load -V sin b + P cos b, also without a LOADING section.
TEST_F(LRFD_Runs, CombinationResultsShowTheFactoredHeadLoadsSolved) {
  const double b = 10.0 * 3.14159265358979323846 / 180.0;
  const struct {
    const char* name;
    std::string more;
    double shear, axial;
  } cases[] = {
      {"LoadingSectionDiffers", "LOADING\n1\n1 2 999000.0 0.0 0.0 0\n", 70000.0, 62500.0},
      {"BatterWithoutLoading", "PILE BATTER AND SLOPE\n0.0\n10.0\n",
       70000.0 * std::cos(b) + 62500.0 * std::sin(b),
       -70000.0 * std::sin(b) + 62500.0 * std::cos(b)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LRFD_Input in;
    in.sections = Elastic_Plastic_Pipe(0.0);
    in.loads = kHead_Loads;
    in.combinations = kStrength_I;
    in.summary_only = false;
    in.more = c.more;
    const Run_Result r = Run(in);
    EXPECT_EQ(r.status, 0);
    std::size_t at = 0;
    while (at < r.report.size() && r.report[at].rfind("Load Case No. 1:  Strength I", 0) != 0) ++at;
    ASSERT_LT(at + 8, r.report.size());
    const Lines expected = {"",
                            "",
                            "Pile-head conditions are Shear and Moment (Loading Type 1)",
                            "",
                            Condition_Line("Shear force at pile head", c.shear, "lbs"),
                            Condition_Line("Applied moment at pile head", 175000.0, "in-lbs"),
                            Condition_Line("Axial thrust load on pile head", c.axial, "lbs"),
                            ""};
    EXPECT_EQ(Lines(r.report.begin() + static_cast<long>(at) + 1,
                    r.report.begin() + static_cast<long>(at) + 9),
              expected);
    EXPECT_EQ(Count_Starting(r.report, "Pile-head conditions are"), 1u);
  }
}

// Method 0 of the stiffness matrix in an LRFD run takes the factored head loads of the
// first combination: its last steps carry 70000 lb (lateral) and 175000 in-lb (rotational),
// the first half of them. A conventional run before it in the process, whose load case 1
// the LRFD input does not replace, changes nothing.
TEST_F(LRFD_Runs, StiffnessMatrixOfMethodZeroTakesTheFirstCombination) {
  LRFD_Input in;
  in.sections = Elastic_Plastic_Pipe(0.0);
  in.loads = kHead_Loads;
  in.combinations = kStrength_I;
  in.stiffness_matrix = true;
  in.more = "FOUNDATION STIFFNESS\n0\n2\n1\n";
  auto line_15 = [](const Run_Result& r) {
    std::vector<std::string> v;
    for (const std::string& l : r.plot) {
      if (l.find("Line 15:") != std::string::npos) v.push_back(l);
    }
    return v;
  };
  const Run_Result alone = Run(in);
  ASSERT_EQ(alone.status, 0);
  const std::vector<std::string> records = line_15(alone);
  ASSERT_EQ(records.size(), 2u);
  const double V[2] = {35000.0, 70000.0}, Mo[2] = {87500.0, 175000.0};
  for (std::size_t i = 0; i < 2; ++i) {
    const double shear = std::strtod(records[i].substr(0, 15).c_str(), nullptr);
    const double moment = std::strtod(records[i].substr(15, 15).c_str(), nullptr);
    EXPECT_NEAR(shear, V[i], 1e-4 * V[i]) << i;
    EXPECT_NEAR(moment, Mo[i], 1e-4 * Mo[i]) << i;
  }

  const Run_Result conventional = run_input(example_input());
  ASSERT_EQ(conventional.status, 0);
  const Run_Result after = Run(in);
  ASSERT_EQ(after.status, 0);
  EXPECT_EQ(line_15(after), records);
}

// The example with its wind combination only (20 lb/in over the top 10 ft, 0.9 x 150 kips
// of shear capacity), as one pipe section or as two, split at 5 ft. The governing shear
// block names the node and depth where the governing section's largest shear acts, as the
// combination's node table shows it (nodes every 0.4 ft, one row each), not the head,
// which carries no shear. With one section, or where the lower section's smaller capacity
// governs, that is the combination's largest shear at 10 ft, where the wind ends; where
// the upper section governs, its own largest shear, above 5 ft.
TEST_F(LRFD_Runs, GoverningShearIsWhereTheSectionsLargestShearActs) {
  const std::string example = slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "lrfd_pile.kvi");
  const std::size_t sections = example.find("SECTIONS\n");
  const std::size_t soil = example.find("SOIL LAYERS\n");
  const std::size_t combinations = example.find("LRFD FACTORS AND CASES\n");
  ASSERT_NE(sections, std::string::npos);
  ASSERT_NE(soil, std::string::npos);
  ASSERT_NE(combinations, std::string::npos);
  const std::string wind_only =
      "LRFD FACTORS AND CASES\n1\n"
      "1 0.9 0 0 0 1.0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength III\nEND\n";
  auto section = [](std::int32_t s, double length, double shear_capacity) {
    const std::string v = std::to_string(shear_capacity) + "\n";
    return std::to_string(s) + "\n12\n" + std::to_string(length) + "\n" + v + v + kPipe_Shape;
  };
  const struct {
    const char* name;
    std::string sections;
    double top, bottom;  // of the governing section, in feet
    std::int32_t governing_section;
  } cases[] = {
      {"OneSection", "1\n" + section(1, 40.0, 150000.0), 0.0, 40.0, 1},
      {"LowerSectionGoverns", "2\n" + section(1, 5.0, 150000.0) + section(2, 35.0, 1000.0), 5.0,
       40.0, 2},
      {"UpperSectionGoverns", "2\n" + section(1, 5.0, 100.0) + section(2, 35.0, 150000.0), 0.0, 5.0,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string input = example.substr(0, sections) + "SECTIONS\n" + c.sections +
                              example.substr(soil, combinations - soil) + wind_only;
    const Run_Result r = run_input(input);
    ASSERT_EQ(r.status, 0);

    // The node table: depth, deflection, moment, shear, ... per row.
    std::string dash_row;
    for (int k = 0; k < 10; ++k) dash_row += (k == 0 ? "" : " ") + std::string(10, '-');
    const std::size_t dashes = Find(r.report, dash_row);
    ASSERT_LT(dashes + 101, r.report.size());
    std::int32_t node = 0;
    double depth = 0.0, shear = 0.0;
    for (std::int32_t i = 1; i <= 101; ++i) {
      const std::vector<double> v = Row_Numbers(r.report[dashes + i]);
      ASSERT_EQ(v.size(), 10u) << r.report[dashes + i];
      EXPECT_NEAR(v[0], 0.4 * (i - 1), 1e-9);
      if (v[0] < c.top || v[0] > c.bottom || std::fabs(v[3]) <= std::fabs(shear)) continue;
      node = i;
      depth = v[0];
      shear = v[3];
    }
    // The shear is extreme where the soil's reaction k b y takes the whole wind: y = 20 /
    // 2400 = 0.0083 in at 2.4 ft; it grows below, while the wind exceeds the reaction, and
    // falls from where the wind ends.
    if (c.bottom == 5.0) {
      EXPECT_EQ(node, 7);
      EXPECT_NEAR(depth, 2.4, 1e-9);
    } else {
      EXPECT_EQ(node, 26);
      EXPECT_EQ(depth, 10.0);
    }

    const std::size_t block = Find(
        r.report, "The load case and pile section with the greatest level of developed shear ");
    ASSERT_LT(block + 10, r.report.size());
    char depth_text[32];
    std::snprintf(depth_text, sizeof depth_text, "%.2f ft", depth);
    EXPECT_EQ(r.report[block + 4],
              "Pile Section No.                      = " + std::to_string(c.governing_section));
    EXPECT_EQ(r.report[block + 5],
              "Node Number of Maximum Shear Force    = " + std::to_string(node));
    EXPECT_EQ(r.report[block + 6],
              "Depth of Maximum Developed Shear      = " + std::string(depth_text));
    // The table's four significant digits against the block's two decimals.
    const std::string developed = r.report[block + 7];
    ASSERT_EQ(developed.substr(0, 40), "Maximum Developed Shear Force         = ");
    EXPECT_NEAR(std::strtod(developed.c_str() + 40, nullptr), shear, 1e-4 * std::fabs(shear));
  }
}

// The options of an LRFD run name the LRFD loads that carry distributed-load points,
// whatever the distributed-loading option says (NO, ONE or ALL): none, one (the wind of the
// example) or two (wind and a dead load along the top 5 ft). The option changes no figure:
// the plot file of every option is that of NO.
TEST_F(LRFD_Runs, OptionsNameTheDistributedLRFDLoads) {
  const struct {
    const char* name;
    const char* loads;
    const char* line;
  } cases[] = {
      {"None", "1\n1 2 40000.0 0.0 0.0 0\n", " - No distributed lateral loads are entered"},
      {"One", "2\n1 2 40000.0 0.0 0.0 0\n2 5 0.0 0.0 0.0 2\n1 0.0 20.0\n2 10.0 20.0\n",
       " - Analysis includes loading by one distributed lateral load acting on pile"},
      {"Two",
       "3\n1 2 40000.0 0.0 0.0 0\n2 5 0.0 0.0 0.0 2\n1 0.0 20.0\n2 10.0 20.0\n"
       "3 1 0.0 0.0 0.0 2\n1 0.0 5.0\n2 5.0 5.0\n",
       " - Analysis includes loading by multiple distributed lateral loads acting on pile"},
  };
  for (const auto& c : cases) {
    Lines plot_of_no;
    for (const char* option : {"NO", "ONE", "ALL"}) {
      SCOPED_TRACE(std::string(c.name) + ", UseDistributedLoading " + option);
      LRFD_Input in;
      in.sections = Elastic_Plastic_Pipe(0.0);
      in.loads = c.loads;
      in.combinations = "1\n1 1.0 1.0 0 0 1.0 0 0 0 0 0 0 0 0 0.9 0.9\nAll loads\n";
      in.distributed = option;
      const Run_Result r = Run(in);
      EXPECT_EQ(r.status, 0);
      if (plot_of_no.empty()) plot_of_no = r.plot;
      EXPECT_EQ(r.plot, plot_of_no);
      const std::size_t options = Find(r.report, "Loading Type and Number of Cycles of Loading:");
      ASSERT_LT(options + 4, r.report.size());
      EXPECT_EQ(r.report[options + 4], c.line);
      std::size_t lines = 0;
      for (const char* l :
           {" - No distributed lateral loads are entered",
            " - Analysis includes loading by one distributed lateral load acting on pile",
            " - Analysis includes loading by multiple distributed lateral loads acting on pile"})
        lines += Count(r.report, l);
      EXPECT_EQ(lines, 1u);
    }
  }
}

// A distributed LRFD load whose type has a factor of 0 in every combination loads no
// combination: the options say so, and every figure is that of the run without the load.
// A factor in one combination of two is enough to carry it; with two distributed loads of
// which one is carried the options name one.
TEST_F(LRFD_Runs, ADistributedLoadThatNoCombinationFactorsIsNotEntered) {
  const std::string live = "1 2 40000.0 0.0 0.0 0\n";
  const std::string wind = "2 5 0.0 0.0 0.0 2\n1 0.0 20.0\n2 10.0 20.0\n";
  const std::string dead = "3 1 0.0 0.0 0.0 2\n1 0.0 5.0\n2 5.0 5.0\n";
  // Combinations by the factors of dead (type 1), live (2) and wind (5).
  const auto combination = [](int k, const char* dead_f, const char* wind_f) {
    return std::to_string(k) + " " + dead_f + " 1.0 0 0 " + wind_f +
           " 0 0 0 0 0 0 0 0 0.9 0.9\nCombination\n";
  };
  const std::string two_without_wind = "2\n" + combination(1, "0", "0") + combination(2, "0", "0");
  const std::string none = " - No distributed lateral loads are entered";
  const std::string one =
      " - Analysis includes loading by one distributed lateral load acting on pile";
  const std::string multiple =
      " - Analysis includes loading by multiple distributed lateral loads acting on pile";
  const struct {
    const char* name;
    std::string loads, combinations, line;
    bool as_without_wind;  // every figure that of the run without the wind load
  } cases[] = {
      {"WindFactoredInNoCombination", "2\n" + live + wind, two_without_wind, none, true},
      {"WindFactoredInTheSecondCombination", "2\n" + live + wind,
       "2\n" + combination(1, "0", "0") + combination(2, "0", "1.0"), one, false},
      {"DeadCarriedWindNot", "3\n" + live + wind + dead,
       "2\n" + combination(1, "1.0", "0") + combination(2, "1.0", "0"), one, false},
      {"DeadAndWindCarried", "3\n" + live + wind + dead,
       "2\n" + combination(1, "1.0", "0") + combination(2, "0", "1.0"), multiple, false},
  };
  LRFD_Input without;
  without.sections = Elastic_Plastic_Pipe(0.0);
  without.loads = "1\n" + live;
  without.combinations = two_without_wind;
  const Run_Result twin = Run(without);
  ASSERT_EQ(twin.status, 0);
  EXPECT_EQ(Count(twin.report, none), 1u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LRFD_Input in = without;
    in.loads = c.loads;
    in.combinations = c.combinations;
    const Run_Result r = Run(in);
    EXPECT_EQ(r.status, 0);
    const std::size_t options = Find(r.report, "Loading Type and Number of Cycles of Loading:");
    ASSERT_LT(options + 4, r.report.size());
    EXPECT_EQ(r.report[options + 4], c.line);
    EXPECT_EQ(Count(r.report, none) + Count(r.report, one) + Count(r.report, multiple), 1u);
    if (c.as_without_wind) {
      EXPECT_EQ(r.plot, twin.plot);
    } else {
      EXPECT_NE(Records(r.plot, "Line 10("), Records(twin.plot, "Line 10("));
    }
  }
}

// Warning 400 counts failing combinations, once each whatever fails: of a 40 kips live load
// on the pipe (largest moment 0.3224 V / beta = 1.36e6 in-lb, head shear 40 kips) against
// a plastic moment of 1e7 and a shear capacity of 50 kips, phi 0.1 fails the moment
// (1e6) and phi 0.75 the shear (37.5 kips); 0.9 passes both. The closing line of a table
// with both checks splits its failing checks; the narrow report's two tables count their
// own check and name it, the warning still once per combination. A narrow table whose
// check passes says so of its check alone when the other check fails, and says that all
// combinations have passed only where both checks pass.
TEST_F(LRFD_Runs, WarningFourHundredCountsEachFailingCombinationOnce) {
  const auto combination = [](int k, const char* phi_m, const char* phi_v, const char* name) {
    return std::to_string(k) + " 0 1.0 0 0 0 0 0 0 0 0 0 0 0 " + phi_m + " " + phi_v + "\n" + name +
           "\n";
  };
  const std::string four = "4\n" + combination(1, "0.9", "0.9", "Passes") +
                           combination(2, "0.1", "0.9", "Moment fails") +
                           combination(3, "0.9", "0.75", "Shear fails") +
                           combination(4, "0.1", "0.75", "Both fail");
  const struct {
    const char* name;
    std::string combinations;
    bool narrow;
    Lines closing;
    int warnings;
  } cases[] = {
      {"FourWide",
       four,
       false,
       {"3 LRFD load combinations have failed; failing checks: 4 (2 of moment, 2 of shear)."},
       3},
      {"FourNarrow",
       four,
       true,
       {"2 LRFD load combinations have failed the moment check; failing checks: 2.",
        "2 LRFD load combinations have failed the shear check; failing checks: 2."},
       3},
      {"BothFailWide",
       "1\n" + combination(1, "0.1", "0.75", "Both fail"),
       false,
       {"1 LRFD load combinations have failed; failing checks: 2 (1 of moment, 1 of shear)."},
       1},
      {"BothFailNarrow",
       "1\n" + combination(1, "0.1", "0.75", "Both fail"),
       true,
       {"1 LRFD load combinations have failed the moment check; failing checks: 1.",
        "1 LRFD load combinations have failed the shear check; failing checks: 1."},
       1},
      {"MomentFailsWide",
       "1\n" + combination(1, "0.1", "0.9", "Moment fails"),
       false,
       {"1 LRFD load combinations have failed; failing checks: 1 (1 of moment, 0 of shear)."},
       1},
      {"MomentFailsNarrow",
       "1\n" + combination(1, "0.1", "0.9", "Moment fails"),
       true,
       {"1 LRFD load combinations have failed the moment check; failing checks: 1.",
        "All LRFD load combinations have passed the shear check for all pile sections."},
       1},
      {"ShearFailsNarrow",
       "1\n" + combination(1, "0.9", "0.75", "Shear fails"),
       true,
       {"All LRFD load combinations have passed the moment check for all pile sections.",
        "1 LRFD load combinations have failed the shear check; failing checks: 1."},
       1},
      {"ShearFailsWide",
       "1\n" + combination(1, "0.9", "0.75", "Shear fails"),
       false,
       {"1 LRFD load combinations have failed; failing checks: 1 (0 of moment, 1 of shear)."},
       1},
      {"BothPassNarrow",
       "2\n" + combination(1, "0.9", "0.9", "Passes") + combination(2, "0.5", "0.95", "Passes"),
       true,
       {"All LRFD load combinations have passed for all pile sections.",
        "All LRFD load combinations have passed for all pile sections."},
       0},
      {"BothPassWide",
       "2\n" + combination(1, "0.9", "0.9", "Passes") + combination(2, "0.5", "0.95", "Passes"),
       false,
       {"All LRFD load combinations have passed for all pile sections."},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LRFD_Input in;
    in.sections = Elastic_Plastic_Pipe(50000.0);
    in.loads = "1\n1 2 40000.0 0.0 0.0 0\n";
    in.combinations = c.combinations;
    in.narrow = c.narrow;
    const Run_Result r = Run(in);
    EXPECT_EQ(r.status, c.warnings > 0 ? -400 : 0);
    Lines closing;
    for (const std::string& l : r.report) {
      if (l.find("LRFD load combinations have") != std::string::npos) closing.push_back(l);
    }
    EXPECT_EQ(closing, c.closing);
    if (c.warnings == 0) {
      EXPECT_EQ(r.report.end(), std::find_if(r.report.begin(), r.report.end(), [](const auto& l) {
                  return l.find(" FAIL ") != std::string::npos;
                }));
      continue;
    }
    EXPECT_EQ(Count(r.report,
                    "The following warning was reported " + std::to_string(c.warnings) + " times"),
              1u);
    const std::size_t text = Find(r.report,
                                  "LRFD load cases has overloaded the moment capacity, "
                                  "the shear capacity or both");
    ASSERT_LT(text + 2, r.report.size());
    EXPECT_EQ(r.report[text + 1],
              "in a section of the pile. It is reported once for each such load case; the LRFD");
  }
}

// The LRFD example through the host stand-in: both combinations pass in moment and shear.
TEST_F(LRFD_Runs, ExampleRunsThroughTheHost) {
  spit(dir_ / "lrfd.kvi", slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "lrfd_pile.kvi"));
  fs::create_directory(dir_ / "tmp");
  const std::string cmd = "cd '" + dir_.string() + "' && TMPDIR='" + (dir_ / "tmp").string() +
                          "' '" KAVRO_HOST_EXE "' lrfd.kvi >out.txt 2>err.txt";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 0) << slurp(dir_ / "err.txt");
  EXPECT_NE(slurp(dir_ / "out.txt").find("Status:   0"), std::string::npos);
  const Lines report = lines_of("lrfd.report.txt");
  const std::size_t head =
      Find(report, std::string(20, ' ') + "LRFD Performance by Load Case Combination");
  ASSERT_LT(head + 12, report.size());
  for (std::size_t j = 0; j < 2; ++j) {
    const std::string& row = report[head + 9 + j];
    EXPECT_EQ(row.substr(0, 4), "  " + std::to_string(j + 1) + " ");
    EXPECT_EQ(row.find(" FAIL "), std::string::npos) << row;
  }
  EXPECT_EQ(report[head + 12], "All LRFD load combinations have passed for all pile sections.");
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

}  // namespace
}  // namespace kavro::whole_run
