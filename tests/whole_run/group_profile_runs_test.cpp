// Group-action profiles and the first point of a user's bending curve through whole runs,
// in US customary and SI units and both decimal modes.
//
// The rows of a 3 x 3 group at three diameters (published p-multipliers 0.8 for the lead
// row, 0.4 for the middle row and 0.3 for the trailing row) and a y-multiplier scale the
// elastic subgrade's spring by pm / ym: the pile-head deflection is that of the closed form
// of a beam on an elastic foundation with that spring. Beside them, the profiles that would
// be printed and not applied (one row, no GROUPEFF section, the count line left out, a row
// line missing) and multipliers no real group has stop the run before any computation,
// naming what is wrong. A curve's largest bending stiffness below that of the section at
// the least modulus of an elastic section (an EI typed in lb-ft^2) is refused; the value
// meant runs to the closed form of the pile of that stiffness.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pile/beam_closed_form.h"
#include "report/files.h"
#include "support/case_names.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

// A 24 in (609.6 mm) pipe, 80 ft (24.384 m) long in 200 increments, in an elastic subgrade
// of 100 pci (27145 kN/m^3) to 120 ft (36.576 m), under a shear of 10 kips (44.48 kN) at a
// free head.
struct Units {
  bool si;
  double EI;           // lb-in^2, kN-m^2
  double spring;       // k b: lb/in per in, kN/m per m
  double shear;        // lb, kN
  double h;            // the increment: in, m
  const char* bottom;  // the depth of the soil's bottom and of the profile's last row
};
const Units kUS{false, 29.0e6 * 2549.3534, 100.0 * 24.0, 10000.0, 4.8, "120.0"};
const Units kSI{true, 199947961.0 * 1.06112e-3, 27145.0 * 0.6096, 44.48, 0.12192, "36.576"};

const std::string kPipe_US =
    "11\n80.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n";
const std::string kPipe_SI =
    "11\n24.384\n3\n199947961\n609.6\n609.6\n12.7\n12.7\n23815.2\n23815.2\n1.06112e9\n1.06112e9\n";

// The input file: `modifiers` is the UsePYModifiers option, `section` the lines of section 1
// after its number, `more` the sections after LOADING.
std::string Input(const Units& u, bool modifiers, const std::string& more,
                  const std::string& section = "") {
  std::string s = "KAVROP9\nTITLE\ngroup-action profile\n\n\n\n\nOPTIONS\nUnits ";
  s += u.si ? "SI\n" : "USCS\n";
  s += "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers ";
  s += modifiers ? "YES\n" : "NO\n";
  s += "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
       "ComputePushover NO\nComputePileBuckling NO\nComputeShearCapacity NO\n"
       "ComputeInteraction NO\nNumberPileIncrements\n200\nIterationsLimit\n100\n"
       "MaxDeflectionLimit\n";
  s += u.si ? "2.5\n" : "100.0\n";
  s += "ConvergenceTolerance\n";
  s += u.si ? "2.54e-7\n" : "0.00001\n";
  s += "PrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\nEND OPTIONS\n";
  s += "SECTIONS\n1\n1\n" + (section.empty() ? (u.si ? kPipe_SI : kPipe_US) : section);
  s += "SOIL LAYERS\n1\n16 0.0 " + std::string(u.bottom) + "\n";
  s += u.si ? "17.3 27145\n17.3 27145\n" : "110.0 100.0\n110.0 100.0\n";
  s += "LOADING\n1\n1 1 " + std::string(u.si ? "44.48" : "10000.0") + " 0.0 0.0 1\n";
  return s + more + "END\n";
}

// A profile of the same multipliers from the ground surface to the bottom of the soil.
std::string Profile(const Units& u, const std::string& pm, const std::string& ym) {
  return "GROUPEFF\n2\n1 0.0 " + pm + " " + ym + "\n2 " + u.bottom + " " + pm + " " + ym + "\n";
}

// The pile-head deflection of the run's one load case (plot Line 13).
double Head_Deflection(const Run_Result& r) {
  const auto line13 = Records(r.plot, "Line 13:");
  EXPECT_EQ(line13.size(), 1u);
  return line13.empty() || line13[0].size() < 2 ? 0.0 : line13[0][1];
}

bool Has_Line(const Lines& lines, const std::string& l) {
  for (const std::string& s : lines)
    if (s == l) return true;
  return false;
}

// The number of the input file's line `l` (1-based; 0 when it holds none).
long Line_Number(const std::string& input, const std::string& l) {
  const Lines lines = split_lines(input);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == l) return static_cast<long>(i) + 1;
  return 0;
}

using Group_Profile_Runs = In_Temp_Dir_Any_Decimal;

// The rows of a 3 x 3 group, a pile alone (1.0) and a y-multiplier of 2 give the closed
// form's head deflection with the spring times pm / ym, within the difference scheme's
// (beta h)^2; the smaller the multiplier, the larger the deflection.
TEST_F(Group_Profile_Runs, GroupRowsScaleTheSpringAsTheClosedFormHasIt) {
  struct Row {
    const char* name;
    const char* pm;
    const char* ym;
    double factor;  // pm / ym
  };
  const Row rows[] = {
      {"a pile alone", "1.0", "1.0", 1.0},      {"lead row", "0.8", "1.0", 0.8},
      {"middle row", "0.4", "1.0", 0.4},        {"trailing row", "0.3", "1.0", 0.3},
      {"y-multiplier of 2", "0.8", "2.0", 0.4},
  };
  for (const Units& u : {kUS, kSI}) {
    for (const std::int32_t mode : {KAVRO_DECIMAL_POINT, KAVRO_DECIMAL_COMMA}) {
      double previous = 0.0;
      for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (u.si ? ", SI" : ", US") +
                     (mode == KAVRO_DECIMAL_COMMA ? ", decimal comma" : ""));
        const Run_Result r = run_input(Input(u, true, Profile(u, row.pm, row.ym)), mode);
        ASSERT_EQ(r.status, 0) << ::testing::PrintToString(r.report);
        const double k = row.factor * u.spring;
        const test::Beam_On_Foundation beam(u.EI, k, 0.0, {Head_Shear_And_Moment, u.shear, 0.0});
        const double beta = std::pow(k / (4.0 * u.EI), 0.25);
        const double y = beam.y(0.0);
        EXPECT_NEAR(y, 2.0 * u.shear * beta / k, 1e-9 * y);  // Hetenyi's long beam
        EXPECT_NEAR(Head_Deflection(r), y, (beta * u.h) * (beta * u.h) * y);
        if (row.factor < 1.0 && row.ym[0] == '1') {
          EXPECT_GT(Head_Deflection(r), previous);
        }
        previous = Head_Deflection(r);
      }
    }
  }
}

// A profile that would be printed and not applied, or multipliers no real group has: the
// run stops before any computation, its block naming what is wrong, in both files. `lines`
// hold the block's lines as written with a decimal point ('.' stands for the decimal symbol
// of the run in the range table's lines, `with_comma`).
struct Refused_Case {
  std::string name;
  std::string more_US, more_SI;  // the sections after LOADING
  bool modifiers;
  std::int32_t status;
  std::vector<std::string> lines;
  bool with_comma = false;
  // Input Data Error 74: the place of the row and its line (US, SI), found in the file.
  int place = 0;
  std::string row_US = "", row_SI = "";
};
void PrintTo(const Refused_Case& c, std::ostream* os) { *os << c.name; }

std::vector<Refused_Case> Refused_Cases() {
  const std::string left_out =
      "          The count line gives 1 row: is a row line missing above it, or "
      "the count line left out (the first row's number read as the count)?";
  const std::string solution_73 =
      "Solution: Give the GROUPEFF section two rows or more, the first at the ground surface, "
      "after the line of their number; or UsePYModifiers NO.";
  const std::string vary =
      "          The multipliers vary linearly between two rows and are 1 at every depth with "
      "fewer, so none would apply.";
  return {
      {"one row",
       "GROUPEFF\n1\n1 0.0 0.8 1.0\n",
       "GROUPEFF\n1\n1 0.0 0.8 1.0\n",
       true,
       173,
       {"**** Input Data Error No. 73 ****", "",
        "Problem:  UsePYModifiers YES, and the GROUPEFF section gives 1 row of p- and "
        "y-multipliers.",
        vary, solution_73}},
      {"no rows",
       "GROUPEFF\n0\n",
       "GROUPEFF\n0\n",
       true,
       173,
       {"Problem:  UsePYModifiers YES, and the GROUPEFF section gives 0 rows of p- and "
        "y-multipliers.",
        vary}},
      {"no GROUPEFF section",
       "",
       "",
       true,
       173,
       {"Problem:  UsePYModifiers YES, and no GROUPEFF section after the OPTIONS gives the p- "
        "and y-multipliers.",
        vary, solution_73}},
      {"count line left out",
       "GROUPEFF\n1 0.0 0.8 1.0\n2 120.0 0.8 1.0\n",
       "GROUPEFF\n1 0.0 0.8 1.0\n2 36.576 0.8 1.0\n",
       true,
       174,
       {"**** Input Data Error No. 74 ****", "", left_out,
        "Solution: Give the number of rows on a line of its own, then one line per row, "
        "numbered 1, 2, 3, ... in order."},
       false,
       1,
       "2 120.0 0.8 1.0",
       "2 36.576 0.8 1.0"},
      {"row line missing",
       "GROUPEFF\n3\n1 0.0 0.8 1.0\n3 120.0 0.8 1.0\n",
       "GROUPEFF\n3\n1 0.0 0.8 1.0\n3 36.576 0.8 1.0\n",
       true,
       174,
       {"          The count line gives 3 rows: is a row line missing above it, or the count "
        "line left out (the first row's number read as the count)?"},
       false,
       2,
       "3 120.0 0.8 1.0",
       "3 36.576 0.8 1.0"},
      {"p-multiplier of 2004",
       "GROUPEFF\n2\n1 0.0 0.8 1.0\n2 120.0 2004 1.0\n",
       "GROUPEFF\n2\n1 0.0 0.8 1.0\n2 36.576 2004 1.0\n",
       true,
       143,
       {"GROUPEFF, point 2: p-multiplier 2004.000; give a value from 0.01 to 10."},
       true},
      {"p-multiplier as a percentage",
       "GROUPEFF\n2\n1 0.0 80 1.0\n2 120.0 80 1.0\n",
       "GROUPEFF\n2\n1 0.0 80 1.0\n2 36.576 80 1.0\n",
       true,
       143,
       {"GROUPEFF, point 1: p-multiplier 80.000; give a value from 0.01 to 10."},
       true},
      {"y-multiplier of 20",
       "GROUPEFF\n2\n1 0.0 0.8 20\n2 120.0 0.8 1.0\n",
       "GROUPEFF\n2\n1 0.0 0.8 20\n2 36.576 0.8 1.0\n",
       true,
       143,
       {"GROUPEFF, point 1: y-multiplier 20.000; give a value from 0.01 to 10."},
       true},
      {"p-multipliers of 0 at every row",
       "GROUPEFF\n2\n1 0.0 0 1.0\n2 120.0 0 1.0\n",
       "GROUPEFF\n2\n1 0.0 0 1.0\n2 36.576 0 1.0\n",
       true,
       143,
       {"GROUPEFF: largest p-multiplier of the rows 0.000; give a value above 0 at one row at "
        "least."},
       true},
  };
}

// The line as the run writes it: '.' in the range table's lines takes the run's symbol.
std::string As_Run_Writes(const Refused_Case& c, std::string l, bool comma) {
  if (c.with_comma && comma)
    for (char& ch : l)
      if (ch == '.' && &ch != &l.back()) ch = ',';
  return l;
}

class Refused_Profiles : public Group_Profile_Runs,
                         public ::testing::WithParamInterface<Refused_Case> {};

TEST_P(Refused_Profiles, StopBeforeAnyComputationNamingWhatIsWrong) {
  const Refused_Case& c = GetParam();
  for (const Units& u : {kUS, kSI}) {
    for (const std::int32_t mode : {KAVRO_DECIMAL_POINT, KAVRO_DECIMAL_COMMA}) {
      SCOPED_TRACE(std::string(u.si ? "SI" : "US") +
                   (mode == KAVRO_DECIMAL_COMMA ? ", decimal comma" : ""));
      const std::string input = Input(u, c.modifiers, u.si ? c.more_SI : c.more_US);
      const Run_Result r = run_input(input, mode);
      EXPECT_EQ(r.status, c.status) << ::testing::PrintToString(r.report);
      std::vector<std::string> lines = c.lines;
      if (c.place > 0) {
        // The row line that holds the number out of its place, by its number in the file.
        const std::string& row = u.si ? c.row_SI : c.row_US;
        lines.push_back("Problem:  Row " + std::to_string(c.place) +
                        " of the GROUPEFF section, line " +
                        std::to_string(Line_Number(input, row)) +
                        " of the input file, has the row number " + row.substr(0, 1) + ":");
        lines.push_back(row);
      }
      for (const std::string& l : lines) {
        const std::string want = As_Run_Writes(c, l, mode == KAVRO_DECIMAL_COMMA);
        EXPECT_TRUE(Has_Line(r.report, want)) << want;
        EXPECT_TRUE(Has_Line(r.messages, want)) << want;
      }
      EXPECT_EQ(Count_Starting(r.messages, "Starting computation of nonlinear bending stiffness"),
                0u);
      EXPECT_TRUE(Records(r.plot, "Line 13:").empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Profiles, Refused_Profiles, ::testing::ValuesIn(Refused_Cases()),
                         testing::Name_Of_Case());

// The real profiles beside the refused ones run: a p-multiplier of 0 near the surface (soil
// scoured away) over the lead row's 0.8, a profile that steps at a repeated depth, the
// bounds 0.01 and 10; and the profile of fewer than two rows is no fault in a run of bending
// properties only, which uses none.
TEST_F(Group_Profile_Runs, RealProfilesBesideTheRefusedOnesRun) {
  const std::string step_US =
      "GROUPEFF\n4\n1 0.0 0.3 1.0\n2 10.0 0.3 1.0\n3 10.0 0.8 1.0\n"
      "4 120.0 0.8 1.0\n";
  const std::string step_SI =
      "GROUPEFF\n4\n1 0.0 0.3 1.0\n2 3.0 0.3 1.0\n3 3.0 0.8 1.0\n"
      "4 36.576 0.8 1.0\n";
  for (const Units& u : {kUS, kSI}) {
    for (const std::int32_t mode : {KAVRO_DECIMAL_POINT, KAVRO_DECIMAL_COMMA}) {
      SCOPED_TRACE(std::string(u.si ? "SI" : "US") +
                   (mode == KAVRO_DECIMAL_COMMA ? ", decimal comma" : ""));
      const std::string scoured = "GROUPEFF\n3\n1 0.0 0 1.0\n2 " +
                                  std::string(u.si ? "1.5" : "5.0") + " 0.8 1.0\n3 " + u.bottom +
                                  " 0.8 1.0\n";
      const double alone = 2.0 * u.shear * std::pow(u.spring / (4.0 * u.EI), 0.25) / u.spring;
      for (const std::string& more : {scoured, u.si ? step_SI : step_US, Profile(u, "0.01", "10"),
                                      Profile(u, "10", "0.01")}) {
        SCOPED_TRACE(more);
        const Run_Result r = run_input(Input(u, true, more), mode);
        EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.report);
        EXPECT_GT(Head_Deflection(r), 0.0);
      }
      // Softer soil near the head than the pile alone has: the scoured profile deflects more.
      EXPECT_GT(Head_Deflection(run_input(Input(u, true, scoured), mode)), alone);
    }
  }
  std::string ei_only = Input(kUS, true, "GROUPEFF\n1\n1 0.0 0.8 1.0\n");
  ei_only.replace(ei_only.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
  EXPECT_EQ(run_input(ei_only).status, 0);
}

// A curve of one stiffness: 7.4E+10 lb-in^2 runs to the closed form of a pile of that
// stiffness; typed in lb-ft^2 (144 times too small, 5.13889E+08 lb-in^2) it lies above the
// floor of a cracked point (1.6286E+08 lb-in^2 for 24 in) and below that of the section's
// largest stiffness (50000 psi x 16286.016 in^4 = 8.14301E+08 lb-in^2), and is refused. The
// SI twins: 212360 kN-m^2 and 1474.72 kN-m^2, against 2336.95 kN-m^2 for 609.6 mm.
TEST_F(Group_Profile_Runs, LargestCurveStiffnessBelowTheElasticFloorIsRefused) {
  const auto curve = [](const Units& u, const std::string& ei) {
    return u.si ? "13\n24.384\n0\n609.6\n1\n0\n3\n0\n" + ei + "\n100\n" + ei + "\n300\n" + ei + "\n"
                : "13\n80.0\n0\n24\n1\n0\n3\n0\n" + ei + "\n1000000\n" + ei + "\n3000000\n" + ei +
                      "\n";
  };
  struct Twin {
    const Units& u;
    const char* meant;
    double EI;
    const char* slipped;
    double floor;  // 50000 psi on the solid round section of the width
  };
  const double pi = 3.141592653589793;
  const Twin twins[] = {
      {kUS, "7.4e10", 7.4e10, "5.13889e8", 50000.0 * pi / 64.0 * std::pow(24.0, 4)},
      {kSI, "212360", 212360.0, "1474.72", 50000.0 * kPsi_To_KPa * pi / 64.0 * std::pow(0.6096, 4)},
  };
  const auto fixed = [](double v, bool comma) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    if (comma) s[s.find('.')] = ',';
    return s;
  };
  for (const Twin& t : twins) {
    for (const std::int32_t mode : {KAVRO_DECIMAL_POINT, KAVRO_DECIMAL_COMMA}) {
      SCOPED_TRACE(std::string(t.u.si ? "SI" : "US") +
                   (mode == KAVRO_DECIMAL_COMMA ? ", decimal comma" : ""));
      const Run_Result meant = run_input(Input(t.u, false, "", curve(t.u, t.meant)), mode);
      ASSERT_EQ(meant.status, 0) << ::testing::PrintToString(meant.report);
      const double beta = std::pow(t.u.spring / (4.0 * t.EI), 0.25);
      const double y = 2.0 * t.u.shear * beta / t.u.spring;
      EXPECT_NEAR(Head_Deflection(meant), y, (beta * t.u.h) * (beta * t.u.h) * y);

      const Run_Result slipped = run_input(Input(t.u, false, "", curve(t.u, t.slipped)), mode);
      EXPECT_EQ(slipped.status, 143) << ::testing::PrintToString(slipped.report);
      // The numbers written into the block take the run's decimal symbol; the range's
      // words keep their own.
      const bool comma = mode == KAVRO_DECIMAL_COMMA;
      const std::string unit = t.u.si ? " kN-m^2" : " lb-in^2";
      // The block names the curve's value and the width beside it; the SI floor is one
      // amount with the US one, printed to six significant digits.
      const std::string shown =
          "Section 1 (type 13), curve 1: largest bending stiffness of the curve " +
          fixed(std::strtod(t.slipped, nullptr), comma) + unit + " with the diameter " +
          (t.u.si ? fixed(609.6, comma) + " mm" : fixed(24.0, comma) + " in") +
          "; give a largest bending stiffness of at least that of a solid round section of "
          "the diameter with a modulus of " +
          (t.u.si ? "344738 kPa" : "50000 psi") + ", the least of an elastic section (" +
          (t.u.si ? (comma ? "2336,89" : "2336.89") : fixed(t.floor, comma)) + unit +
          "), or check the diameter.";
      EXPECT_TRUE(Has_Line(slipped.report, shown)) << shown;
      EXPECT_TRUE(Has_Line(slipped.messages, shown)) << shown;
      EXPECT_EQ(
          Count_Starting(slipped.messages, "Starting computation of nonlinear bending stiffness"),
          0u);
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
