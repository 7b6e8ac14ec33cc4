// Whole runs that must not depend on the run before them in the process, and failures that
// must never be reported as success: identical load cases and repeated inputs, records an
// input omits, output files that cannot be written, outputs that would replace the host's
// file lists, inputs that are not regular files and a pile analysis without load cases.
#include <gtest/gtest.h>
#include <kavro/kgo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/model.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

// Every keyword line of the input data file: the end of a section is the next of them.
const char* const kKeywords[] = {"TITLE",
                                 "OPTIONS",
                                 "SECTIONS",
                                 "AXIAL THRUST LOADS",
                                 "SOIL LAYERS",
                                 "TIP SHEAR",
                                 "PILE BATTER AND SLOPE",
                                 "GROUPEFF",
                                 "LRFD LOADS",
                                 "LRFD FACTORS AND CASES",
                                 "LOADING",
                                 "SOIL MOVEMENTS",
                                 "GROUP EFFECT FACTORS",
                                 "DEPTHS OF PRINTED P-Y CURVES",
                                 "FOUNDATION STIFFNESS",
                                 "PILE PUSHOVER ANALYSIS DATA",
                                 "PILE BUCKLING ANALYSIS DATA",
                                 "END"};

bool Is_Keyword(const std::string& line) {
  for (const char* k : kKeywords)
    if (line == k) return true;
  return false;
}

// The input without the section that `keyword` opens.
std::string Without(const std::string& input, const std::string& keyword) {
  std::string out;
  bool skipping = false;
  bool found = false;
  for (const std::string& l : split_lines(input)) {
    if (Is_Keyword(l)) skipping = l == keyword;
    found = found || skipping;
    if (!skipping) out += l + "\n";
  }
  EXPECT_TRUE(found) << keyword;
  return out;
}

// The input with `from` replaced by `to` (which must be there once).
std::string Replaced(std::string input, const std::string& from, const std::string& to) {
  const std::size_t at = input.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) input.replace(at, from.size(), to);
  return input;
}

// The lines of a file, with the two that hold the clock (the date and time of the
// analysis in the report, the run times in the runtime messages) blanked.
Lines Without_Clock(const Lines& lines) {
  Lines out;
  for (const std::string& l : lines) {
    const bool clock =
        (l.find("Date:  ") != std::string::npos && l.find("Time:  ") != std::string::npos) ||
        l.rfind("Runtime in moment-curvature computations", 0) == 0 ||
        l.rfind("Total runtime for analysis", 0) == 0;
    out.push_back(clock ? "<clock>" : l);
  }
  return out;
}

struct Run_Output {
  int32_t status = 0;
  Lines report, plot, messages;
  std::string standard_error;
};

class Robust_Runs : public In_Temp_Dir {
 protected:
  void SetUp() override {
    In_Temp_Dir::SetUp();
    names_dat("pile.kvi", "pile.out", "pile.plot", "pile.msg");
    spit(dir_ / "M_vs_EI_report_names.txt", "");
  }
  // One run of `input` through the file list of the fixture.
  Run_Output Run(const std::string& input) {
    spit(dir_ / "pile.kvi", input);
    ::testing::internal::CaptureStderr();
    Run_Output r;
    r.status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
    r.standard_error = ::testing::internal::GetCapturedStderr();
    r.report = Without_Clock(lines_of("pile.out"));
    r.plot = lines_of("pile.plot");
    r.messages = Without_Clock(lines_of("pile.msg"));
    return r;
  }
};

// The same lines; a difference is shown by its first line.
void Expect_Same_Lines(const Lines& a, const Lines& b, const char* what) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return;
  ADD_FAILURE() << what << " differs from line " << i + 1 << ":\n  "
                << (i < a.size() ? a[i] : "<end>") << "\n  " << (i < b.size() ? b[i] : "<end>");
}

void Expect_Same_Run(const Run_Output& a, const Run_Output& b) {
  EXPECT_EQ(a.status, b.status);
  Expect_Same_Lines(a.report, b.report, "the report");
  Expect_Same_Lines(a.plot, b.plot, "the plot file");
  Expect_Same_Lines(a.messages, b.messages, "the runtime messages");
}

// The lines of `lines` from the first that holds `from` to the first after it that
// starts with `last`, both included.
Lines Between(const Lines& lines, const std::string& from, const std::string& last) {
  Lines out;
  bool in = false;
  for (const std::string& l : lines) {
    if (!in && l.find(from) != std::string::npos) in = true;
    if (!in) continue;
    out.push_back(l);
    if (out.size() > 1 && l.rfind(last, 0) == 0) break;
  }
  return out;
}

bool Has(const Lines& lines, const std::string& s) {
  for (const std::string& l : lines)
    if (l == s) return true;
  return false;
}

// The pipe of the example as an elastic-plastic section of plastic moment 200000 in-lb,
// 40 ft in an elastic subgrade, under a shear of 10 kips at a free head: the pipe yields
// near the head, and the bending stiffness is updated from the moments of every
// solution, first of all from the moment at the head row.
std::string Elastic_Plastic_Input(int cases, int iterations) {
  std::string input = example_input();
  input = Replaced(input, "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n",
                   "SECTIONS\n1\n1\n12\n40.0\n500000.0\n500000.0\n3\n29000000.0\n200000.0\n"
                   "200000.0\n");
  input = Replaced(input, "IterationsLimit\n100\n",
                   "IterationsLimit\n" + std::to_string(iterations) + "\n");
  std::string loading = "LOADING\n" + std::to_string(cases) + "\n";
  for (int k = 1; k <= cases; ++k) loading += std::to_string(k) + " 1 10000.0 0.0 0.0 1\n";
  return Replaced(input, "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n", loading);
}

// Two identical load cases give the same results, digit for digit: the second starts
// from no deflection, like the first.
TEST_F(Robust_Runs, IdenticalLoadCasesGiveIdenticalResults) {
  const Run_Output r = Run(Elastic_Plastic_Input(2, 200));
  ASSERT_EQ(r.status, 0);
  const std::string last = "Number of zero deflection points";
  Lines first = Between(r.report, "for Lateral Loading for Load Case Number 1", last);
  Lines second = Between(r.report, "for Lateral Loading for Load Case Number 2", last);
  ASSERT_GT(first.size(), 100u);
  // The two blocks differ only in the number of their case.
  for (Lines* b : {&first, &second}) {
    b->front().back() = '#';
    for (std::string& l : *b) {
      if (l.rfind("Output Summary for Load Case No. ", 0) == 0) l = "Output Summary";
    }
  }
  EXPECT_EQ(first, second);

  std::vector<std::string> plot_1, plot_2;
  for (const std::string& l : r.plot) {
    if (l.size() < 104 || l.compare(104, 8, "Line 10(") != 0) continue;
    (plot_1.size() < 101 ? plot_1 : plot_2).push_back(l);
  }
  ASSERT_EQ(plot_1.size(), 101u);
  EXPECT_EQ(plot_1, plot_2);
}

// The same input gives the same status and files whatever ran before it in the process.
// With an iterations limit of 87 the case, which needs 88 iterations from no deflection,
// fails to converge every time.
TEST_F(Robust_Runs, AnInputGivesTheSameRunWhateverRanBeforeIt) {
  const std::string limited = Elastic_Plastic_Input(1, 87);
  const Run_Output first = Run(limited);
  EXPECT_EQ(first.status, 210);
  for (const std::string& before : {limited, example_input(), Elastic_Plastic_Input(2, 200),
                                    Replaced(example_input(), "10000.0", "-40000.0")}) {
    SCOPED_TRACE(before.substr(0, 200));
    Run(before);
    Expect_Same_Run(Run(limited), first);
  }
  // The full run converges at its 88th iteration from no deflection, whatever before it.
  const Run_Output full = Run(Elastic_Plastic_Input(1, 200));
  Run(Replaced(example_input(), "10000.0", "-40000.0"));
  const Run_Output again = Run(Elastic_Plastic_Input(1, 200));
  EXPECT_TRUE(Has(full.report, "Number of iterations             =             88"));
  Expect_Same_Run(full, again);
}

// A case without bending reports no depth of a maximum moment or shear of the case before.
TEST_F(Robust_Runs, ACaseWithoutBendingHasNoDepthOfTheCaseBefore) {
  const Run_Output r = Run(Replaced(example_input(), "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n",
                                    "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 1 0.0 0.0 0.0 1\n"));
  ASSERT_EQ(r.status, 0);
  const Lines summary =
      Between(r.report, "Output Summary for Load Case No. 2:", "Number of iterations");
  ASSERT_TRUE(Has(Between(r.report, "Output Summary for Load Case No. 1:", "Number of iterations"),
                  "Depth of maximum shear force     =       0.000000 feet below pile head"));
  ASSERT_FALSE(summary.empty());
  for (const char* line :
       {"Pile-head deflection             =       0.000000 inches",
        "Maximum bending moment           =       0.000000 inch-lbs",
        "Depth of maximum bending moment  =       0.000000 feet below pile head",
        "Depth of maximum shear force     =       0.000000 feet below pile head"}) {
    EXPECT_TRUE(Has(summary, line)) << line;
  }
}

// A record that an input omits keeps what the previous input said: the run after a full
// run echoes and computes what the full run's input said, however often it is repeated.
// The US customary conversion scales these records in place.
struct Omitted_Case {
  const char* name;
  std::string full;
  std::string omitted;  // the full input without the section of the records
  // When set, the run without the section stops with this status, and its report is the
  // full run's up to the line that starts with `echo_until`.
  int32_t status = 0;
  const char* echo_until = nullptr;
};
void PrintTo(const Omitted_Case& c, std::ostream* os) { *os << c.name; }

const char* const kPipe =
    "3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n";

// Two sections; an elastic-subgrade layer over a layer of input p-y curves; a soil
// movement profile and p-multipliers with their depths.
std::string Converted_Records_Input() {
  std::string input = example_input();
  input = Replaced(input, "UsePYModifiers NO\n", "UsePYModifiers YES\n");
  input = Replaced(input, "UseSoilMovement NO\n", "UseSoilMovement ONE\n");
  input = Replaced(input,
                   input.substr(input.find("SECTIONS\n"),
                                input.find("SOIL LAYERS\n") - input.find("SECTIONS\n")),
                   std::string("SECTIONS\n2\n1\n11\n15.0\n") + kPipe + "2\n11\n25.0\n" + kPipe);
  input = Replaced(input, "SOIL LAYERS\n1\n16 0.0 50.0\n110.0 100.0\n110.0 100.0\n",
                   "SOIL LAYERS\n2\n16 0.0 12.0\n110.0 100.0\n120.0 150.0\n"
                   "17 12.0 50.0\n125.0 3\n0.0 0.0\n0.5 2000.0\n10.0 3000.0\n"
                   "125.0 3\n0.0 0.0\n0.5 4000.0\n10.0 6000.0\n");
  return Replaced(
      input, "END\n",
      "SOIL MOVEMENTS\n2\n1 0.0 0.2\n2 8.0 0.0\nGROUPEFF\n2\n1 0.0 0.8 1.0\n2 20.0 0.9 1.0\nEND\n");
}

// A soft-clay layer whose strength is converted from psf (its criterion is not in this
// build, so the run stops in the first load case, after the report of the input).
std::string Clay_Input() {
  return Replaced(example_input(), "SOIL LAYERS\n1\n16 0.0 50.0\n110.0 100.0\n110.0 100.0\n",
                  "SOIL LAYERS\n1\n1 0.0 50.0\n110.0 1440.0 0.01\n115.0 2880.0 0.02\n");
}

// The buckling example on a drilled shaft of 36 in (f'c 4 ksi, 12 bars of 1.0 sq. in.) whose
// axial capacity, 4140 kips, caps the analysis's maximum load of 10000 kips.
std::string Shaft_Buckling_Input() {
  const std::string input =
      slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "elastic_pile_buckling.kvi");
  const std::size_t from = input.find("SECTIONS\n"), to = input.find("SOIL LAYERS\n");
  return Replaced(
      input, input.substr(from, to - from),
      "SECTIONS\n1\n1\n1\n80.0\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
      "Rebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3\n0\n");
}

class Omitted_Records : public Robust_Runs, public ::testing::WithParamInterface<Omitted_Case> {};

// The lines up to the first that starts with `until`.
Lines Up_To(const Lines& lines, const char* until) {
  Lines out;
  for (const std::string& l : lines) {
    if (l.rfind(until, 0) == 0) break;
    out.push_back(l);
  }
  return out;
}

TEST_P(Omitted_Records, AreThoseOfThePreviousInputConvertedOnce) {
  const Omitted_Case& c = GetParam();
  // The full run gets past the report of its input, and so through the conversion (the
  // clay layer's criterion may stop it after that).
  const Run_Output full = Run(c.full);
  ASSERT_TRUE(Has(full.messages, "Output of input data completed")) << full.status;
  for (int repeat = 1; repeat <= 2; ++repeat) {
    SCOPED_TRACE(repeat);
    const Run_Output r = Run(c.omitted);
    if (c.echo_until != nullptr) {
      EXPECT_EQ(r.status, c.status);
      const Lines echo = Up_To(full.report, c.echo_until);
      ASSERT_LT(echo.size(), full.report.size());
      Expect_Same_Lines(Up_To(r.report, c.echo_until), echo, "the report");
      continue;
    }
    EXPECT_EQ(r.status, full.status);
    Expect_Same_Lines(r.report, full.report, "the report");
    Expect_Same_Lines(r.plot, full.plot, "the plot file");
  }
}

// Without SECTIONS a run has no pile property points (every run starts without them): it
// stops with Input Data Error 17, after the echo of the previous input's sections.
// "UsePYModifiers YES" starts a table of one row: the run that omits the GROUPEFF rows
// omits that line too.
INSTANTIATE_TEST_SUITE_P(
    Sections, Omitted_Records,
    ::testing::Values(Omitted_Case{"Sections", Converted_Records_Input(),
                                   Without(Converted_Records_Input(), "SECTIONS"), 117,
                                   "Pile diameters used for p-y curve computations"},
                      Omitted_Case{"SoilLayers", Converted_Records_Input(),
                                   Without(Converted_Records_Input(), "SOIL LAYERS")},
                      Omitted_Case{"SoilMovements", Converted_Records_Input(),
                                   Without(Converted_Records_Input(), "SOIL MOVEMENTS")},
                      Omitted_Case{"GroupEffects", Converted_Records_Input(),
                                   Replaced(Without(Converted_Records_Input(), "GROUPEFF"),
                                            "UsePYModifiers YES\n", "")},
                      Omitted_Case{"ClayStrength", Clay_Input(),
                                   Without(Clay_Input(), "SOIL LAYERS")}),
    [](const ::testing::TestParamInfo<Omitted_Case>& i) { return i.param.name; });

// Records that a run changes for itself: the buckling analysis caps its maximum load (with
// warning 356) for its own run only.
INSTANTIATE_TEST_SUITE_P(
    WorkingValues, Omitted_Records,
    ::testing::Values(Omitted_Case{"BucklingData", Shaft_Buckling_Input(),
                                   Without(Shaft_Buckling_Input(), "PILE BUCKLING ANALYSIS DATA")}),
    [](const ::testing::TestParamInfo<Omitted_Case>& i) { return i.param.name; });

// The example without its soil layers has none in a process's first run; after the full
// example it runs with the example's layer from 0 to 50 ft of 110 pcf, converted once.
TEST_F(Robust_Runs, OmittedSoilLayersAreConvertedOnce) {
  const std::string no_soil = Without(example_input(), "SOIL LAYERS");
  EXPECT_EQ(Run(no_soil).status, msg::No_Soil_Layers.status);
  ASSERT_EQ(Run(example_input()).status, 0);
  for (int repeat = 1; repeat <= 2; ++repeat) {
    EXPECT_EQ(Run(no_soil).status, 0);
    EXPECT_EQ(M.soil_layers.Layer_Bottom(1), 50.0 * 12.0);
    EXPECT_EQ(M.soil_profile.Unit_Weight(1), 110.0 / 1728.0);
    EXPECT_EQ(M.geometry.Pile_Length, 40.0 * 12.0);
  }
}

// ---- Values a run leaves in working state -----------------------------------------------

// The same input run twice in a row gives the same status and files: a run may change
// input records as its working values (the load-case slots that the analyses after the
// load cases fill with their steps, a tolerance of 0 reset), but the next run never reads
// them as input. `before` runs first
// when given, to leave the records that the input omits.
struct Repeated_Case {
  const char* name;
  std::string input;
  std::string before = "";
};
void PrintTo(const Repeated_Case& c, std::ostream* os) { *os << c.name; }

class Repeated_Input : public Robust_Runs, public ::testing::WithParamInterface<Repeated_Case> {};

TEST_P(Repeated_Input, GivesTheSameRunTwice) {
  const Repeated_Case& c = GetParam();
  if (!c.before.empty()) Run(c.before);
  const Run_Output first = Run(c.input);
  const Run_Output second = Run(c.input);
  Expect_Same_Run(first, second);
}

std::string Example(const char* name) {
  return slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / name);
}

// The LRFD example (two combinations, no LOADING section) with one analysis after its
// combinations: each combination's result block shows the head conditions of its
// load-case slot, which the analysis fills with its steps.
std::string LRFD_With(const char* option, const std::string& data) {
  return Replaced(Replaced(Example("lrfd_pile.kvi"), std::string(option) + " NO\n",
                           std::string(option) + " YES\n"),
                  "END\n", data + "END\n");
}

INSTANTIATE_TEST_SUITE_P(
    WorkingState, Repeated_Input,
    ::testing::Values(
        Repeated_Case{
            "LrfdWithPushover",
            LRFD_With("ComputePushover", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n0.05\n0.5\n0.0\n")},
        Repeated_Case{"LrfdWithStiffnessMatrix",
                      LRFD_With("ComputeKmatrix", "FOUNDATION STIFFNESS\n0\n5\n0\n")},
        Repeated_Case{
            "LrfdWithBucklingAfterTwoLoadCases",
            LRFD_With("ComputePileBuckling",
                      "PILE BUCKLING ANALYSIS DATA\n0\n11\n10000.0\n0.0\n0.0\n0.0\n1000000.0\n"),
            Replaced(example_input(), "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n",
                     "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 1 20000.0 0.0 0.0 1\n")},
        // The report of the options resets a tolerance of 0 for its run only.
        Repeated_Case{"WithoutConvergenceTolerance",
                      Replaced(example_input(), "ConvergenceTolerance\n0.00001\n", "")}),
    [](const ::testing::TestParamInfo<Repeated_Case>& i) { return i.param.name; });

// ---- Pairs of complete inputs -------------------------------------------------------------

// A complete input gives the same run after any other input in the process as alone: every
// record it computes with is its own or one that every run resets.
struct Pair_Case {
  const char* name;
  std::string before, input;
};
void PrintTo(const Pair_Case& c, std::ostream* os) { *os << c.name; }

class Run_After : public Robust_Runs, public ::testing::WithParamInterface<Pair_Case> {};

TEST_P(Run_After, EqualsTheRunAlone) {
  const Pair_Case& c = GetParam();
  const Run_Output alone = Run(c.input);
  std::construct_at(&M);  // a process's first run again
  Run(c.before);
  Expect_Same_Run(Run(c.input), alone);
}

const char* const kExample_Soil = "SOIL LAYERS\n1\n16 0.0 50.0\n110.0 100.0\n110.0 100.0\n";

std::string With_Soil(const std::string& input, const std::string& layers) {
  return Replaced(input, kExample_Soil, "SOIL LAYERS\n" + layers);
}

std::string With_Loading(const std::string& input, const std::string& loading) {
  return Replaced(input, "Loading STATIC\n", loading);
}

// Loess from 10 to 50 ft (cone tip resistance 150 to 300) under an elastic subgrade, its
// p-y curve printed at 15 ft: the curve's resistance falls with the number of cycles, and
// its block prints the count.
std::string Loess_Input(const std::string& loading = "Loading STATIC\n") {
  std::string input = With_Soil(example_input(),
                                "2\n16 0.0 10.0\n110.0 100.0\n110.0 100.0\n"
                                "14 10.0 50.0\n110.0 150.0\n110.0 300.0\n");
  input = Replaced(input, "PrintPYCurves NO\n", "PrintPYCurves YES\n");
  input = Replaced(input, "LOADING\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 15.0\nLOADING\n");
  return With_Loading(input, loading);
}

// The pipe of the example as a drilled shaft of 36 in, under two load cases of different
// thrust (two moment-curvature curves); it sets no inertia or area of its own.
std::string Shaft_Input() {
  const std::string input = example_input();
  const std::size_t from = input.find("SECTIONS\n"), to = input.find("SOIL LAYERS\n");
  return Replaced(
      Replaced(input, input.substr(from, to - from),
               "SECTIONS\n1\n1\n1\n40.0\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
               "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As "
               "Section Above\n"
               "Rebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3\n0\n"),
      "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n",
      "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 1 10000.0 0.0 100000.0 1\n");
}

// Soft clay over sand at 10 ft: the look-ups average the two points at the interface.
std::string Clay_Over_Sand_Input() {
  return With_Soil(example_input(),
                   "2\n1 0.0 10.0\n110.0 1000.0 0.01\n110.0 1000.0 0.01\n"
                   "6 10.0 50.0\n115.0 34.0 0.0\n115.0 34.0 0.0\n");
}

INSTANTIATE_TEST_SUITE_P(
    CompleteInputs, Run_After,
    ::testing::Values(
        // A static run has one cycle, whatever the run before it counted or corrected.
        Pair_Case{"StaticLoessAfterFiveCycles", Loess_Input("Loading CYCLIC\n5\n"), Loess_Input()},
        Pair_Case{"StaticLoessAfterHundredCycles", Loess_Input("Loading CYCLIC\n100\n"),
                  Loess_Input()},
        Pair_Case{"StaticLoessAfterWeakRock",
                  With_Soil(example_input(),
                            "1\n10 0.0 50.0\n140.0 1000.0 0.0 50.0 0.0005\n"
                            "140.0 1000.0 0.0 50.0 0.0005\n"),
                  Loess_Input()},
        Pair_Case{"StaticHPileAfterCyclic",
                  With_Loading(Example("hpile_stiff_clay.kvi"), "Loading CYCLIC\n5\n"),
                  Example("hpile_stiff_clay.kvi")},
        // Complete: the LRFD input gives its own (unused) load case as well.
        Pair_Case{"LrfdAfterConventional", Example("hpile_stiff_clay.kvi"),
                  Replaced(Example("lrfd_pile.kvi"), "END\n",
                           "LOADING\n2\n1 1 0.0 0.0 0.0 1\n2 1 0.0 0.0 0.0 1\nEND\n")},
        // The shaft's total stresses come from no inertia and area of the elastic pile.
        Pair_Case{"ConcreteShaftAfterElasticPile", example_input(), Shaft_Input()},
        Pair_Case{"ConcreteShaftAfterHPile", Example("hpile_stiff_clay.kvi"), Shaft_Input()},
        // The full report prints every node unless the input gives an increment.
        Pair_Case{"DefaultPrintingIncrementAfterFive",
                  Replaced(example_input(), "PrintSummaryOnly NO\n1\n", "PrintSummaryOnly NO\n5\n"),
                  Replaced(example_input(), "PrintSummaryOnly NO\n1\n", "")},
        // The clay's points hold no friction angle of the sand layer before it.
        Pair_Case{"ClayOverSandAfterSand",
                  With_Soil(example_input(), "1\n6 0.0 50.0\n110.0 30.0 0.0\n110.0 30.0 0.0\n"),
                  Clay_Over_Sand_Input()},
        Pair_Case{"ClayOverSandAfterElasticSubgrade",
                  With_Soil(example_input(),
                            "2\n16 0.0 10.0\n110.0 100.0\n110.0 100.0\n"
                            "6 10.0 50.0\n110.0 30.0 0.0\n110.0 30.0 0.0\n"),
                  Clay_Over_Sand_Input()},
        Pair_Case{"StaticAfterCyclic", With_Loading(Clay_Over_Sand_Input(), "Loading CYCLIC\n10\n"),
                  Clay_Over_Sand_Input()}),
    [](const ::testing::TestParamInfo<Pair_Case>& i) { return i.param.name; });

// AXIAL THRUST LOADS never sets the load cases of a pile analysis. The shaft under one
// LOADING case of 100 kips with a list of two other thrusts, before or after LOADING, runs
// that case, alone and after an input of two cases or of bending properties only, as its
// twin without the list does; the list adds only its line to the runtime messages.
TEST_F(Robust_Runs, AxialThrustLoadsLeaveAPileAnalysisItsLoadCases) {
  const std::string one_case =
      Replaced(Shaft_Input(), "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 1 10000.0 0.0 100000.0 1\n",
               "LOADING\n1\n1 1 10000.0 0.0 100000.0 1\n");
  const std::string thrusts = "AXIAL THRUST LOADS\n2\n1 300000.0\n2 50000.0\n";
  const std::string inputs[2] = {Replaced(one_case, "LOADING\n", thrusts + "LOADING\n"),
                                 Replaced(one_case, "\nEND\n", "\n" + thrusts + "END\n")};
  const std::string bending_only =
      Replaced(Replaced(Shaft_Input(), "ComputeEIOnly NO\n", "ComputeEIOnly YES\n"), "\nEND\n",
               "\nAXIAL THRUST LOADS\n3\n1 0.0\n2 200000.0\n3 400000.0\nEND\n");
  const std::string line = "Reading axial thrust force data for EI-only computations";

  std::construct_at(&M);
  const Run_Output twin = Run(one_case);
  ASSERT_EQ(twin.status, 0);
  ASSERT_TRUE(Has(twin.report, "Number of loads specified = 1"));
  ASSERT_EQ(Records(twin.plot, "Line 4acd").size(), 1u);
  EXPECT_EQ(Records(twin.plot, "Line 4acd")[0][1], 100.0);
  const std::pair<const char*, std::string> befores[] = {
      {"alone", ""}, {"after two cases", Shaft_Input()}, {"after bending only", bending_only}};
  for (const std::string& input : inputs) {
    for (const auto& [what, before] : befores) {
      SCOPED_TRACE(what);
      std::construct_at(&M);
      if (!before.empty()) {
        ASSERT_EQ(Run(before).status, 0);
      }
      Run_Output r = Run(input);
      const auto at = std::find(r.messages.begin(), r.messages.end(), line);
      ASSERT_NE(at, r.messages.end());
      r.messages.erase(at);
      Expect_Same_Run(r, twin);
    }
  }
}

// While no OPTIONS line has set the analysis type (0 in a process's first run), AXIAL
// THRUST LOADS gives no load cases: the unset type is neither mode. SOIL MOVEMENTS after it
// reads one profile for the one case of LOADING (three thrusts would ask for three and run
// into "END"), and the end of the input refuses the missing ComputeEIOnly line.
TEST_F(Robust_Runs, AxialThrustLoadsGiveNoLoadCasesBeforeTheAnalysisTypeIsSet) {
  const std::string input = Replaced(Replaced(Replaced(example_input(), "ComputeEIOnly NO\n", ""),
                                              "UseSoilMovement NO\n", "UseSoilMovement ALL\n"),
                                     "\nEND\n",
                                     "\nAXIAL THRUST LOADS\n3\n1 0.0\n2 100000.0\n3 200000.0\n"
                                     "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\nEND\n");
  std::construct_at(&M);
  const Run_Output r = Run(input);
  EXPECT_EQ(r.status, 199);
  EXPECT_EQ(Count_Starting(r.report, "The OPTIONS section has no line \"ComputeEIOnly YES\""), 1u);
}

// Without a PrintSummaryOnly line the echo gives the increment the table prints with: 1.
TEST_F(Robust_Runs, TheDefaultPrintingIncrementIsOne) {
  const Run_Output r = Run(Replaced(example_input(), "PrintSummaryOnly NO\n1\n", ""));
  ASSERT_EQ(r.status, 0);
  const std::string label = " - Printing Increment (nodal spacing of output points)";
  EXPECT_TRUE(Has(r.report, label + std::string(55 - label.size(), ' ') + "= 1"));
}

// A static run's loess curve has the resistance of one cycle, after a five-cycle run too:
// at 15 ft qc = 150 + 5/40 x 150 = 168.75 psi, pu = 0.409 x 24 in x 168.75 = 1656.450 lb/in
// (no reduction by 1 + 0.24 ln N; five cycles would give 1180.5), and its block prints one
// cycle.
TEST_F(Robust_Runs, AStaticLoessCurveHasOneCycle) {
  Run(Loess_Input("Loading CYCLIC\n5\n"));
  const Run_Output r = Run(Loess_Input());
  ASSERT_EQ(r.status, 0);
  const std::string pu = "p_u", cycles = "Number of Cycles of Loading";
  EXPECT_TRUE(Has(r.report, pu + std::string(55 - pu.size(), ' ') + "=     1656.450 lb/in"));
  EXPECT_TRUE(
      Has(r.report, cycles + std::string(55 - cycles.size(), ' ') + "=           1. cycles"));
}

// A sand layer without k at its top takes the default, and the criterion works with it;
// the next input without SOIL LAYERS echoes and computes what this one said (k 8.0 pci at
// the bottom), as often as it runs.
std::string API_Sand_Inputs() {
  return With_Soil(example_input(), "1\n7 0.0 50.0\n110.0 34.0 0.0\n110.0 34.0 8.0\n");
}

INSTANTIATE_TEST_SUITE_P(SubgradeModuli, Omitted_Records,
                         ::testing::Values(Omitted_Case{"ApiSand", API_Sand_Inputs(),
                                                        Without(API_Sand_Inputs(), "SOIL LAYERS")}),
                         [](const ::testing::TestParamInfo<Omitted_Case>& i) {
                           return i.param.name;
                         });

// Two M_vs_EI entries that name one file: the first curve keeps its file, the second gets
// none and its line in the runtime messages, as a name of a run file would.
TEST_F(Robust_Runs, TwoMvsEIEntriesNamingOneFileWriteTheFirstCurveOnly) {
  spit(dir_ / "M_vs_EI_report_names.txt", "a.txt\nb.txt\n");
  ASSERT_EQ(Run(Shaft_Input()).status, 0);
  const std::string first = slurp(dir_ / "a.txt");
  ASSERT_FALSE(first.empty());
  fs::remove(dir_ / "a.txt");
  fs::remove(dir_ / "b.txt");
  spit(dir_ / "M_vs_EI_report_names.txt", "a.txt\n./a.txt\n");
  const Run_Output r = Run(Shaft_Input());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(slurp(dir_ / "a.txt"), first);
  EXPECT_FALSE(fs::exists(dir_ / "b.txt"));
  EXPECT_TRUE(
      Has(r.messages,
          "No M_vs_EI report file for section 1, axial thrust 2: entry 2 of the M_vs_EI report "
          "file names names a file of the run."));
}

// An output named through a link whose target does not exist yet is the file of that
// target: a second output named as the target is refused (Runtime Error 17 of that
// output) before anything is written, as when the target exists.
TEST_F(Robust_Runs, OutputsThatMeetThroughALinkAreRefused) {
  spit(dir_ / "pile.kvi", example_input());
  fs::create_directory(dir_ / "sub");
  fs::create_symlink("sub/target.txt", dir_ / "link.txt");
  for (const bool target_exists : {false, true}) {
    SCOPED_TRACE(target_exists);
    if (target_exists) spit(dir_ / "sub" / "target.txt", "kept\n");
    names_dat("pile.kvi", "link.txt", (dir_ / "sub" / "target.txt").string(), "pile.msg");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 217);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Plot output filename information is corrupted. No analysis was performed."),
              std::string::npos)
        << err;
    EXPECT_FALSE(fs::exists(dir_ / "pile.msg"));
    EXPECT_EQ(fs::exists(dir_ / "sub" / "target.txt"), target_exists);
    if (target_exists) {
      EXPECT_EQ(slurp(dir_ / "sub" / "target.txt"), "kept\n");
    }
  }
}

// ---- Output files that cannot be written -------------------------------------------------

// An output file on a device that takes no data ends the run with Runtime Error 51 and a
// positive status; the block names the file on the standard error stream and in every
// other output that still takes lines.
struct Full_Device_Case {
  const char* name;
  int which;  // 1 report, 2 plot, 3 runtime messages
  const char* kind;
};
void PrintTo(const Full_Device_Case& c, std::ostream* os) { *os << c.name; }

class Full_Device : public Robust_Runs, public ::testing::WithParamInterface<Full_Device_Case> {};

Lines Block_51(const std::string& kind, const std::string& name) {
  return {
      "**** Runtime Error No. 51 ****",
      "",
      "Problem:  The " + kind + " could not be written in full:",
      "          " + name,
      "Solution: Make room on the disk that holds the file, or name a file that can be written, ",
      "          and repeat the analysis."};
}

bool Contains(const Lines& lines, const Lines& block) {
  for (std::size_t i = 0; i + block.size() <= lines.size(); ++i) {
    bool all = true;
    for (std::size_t k = 0; k < block.size() && all; ++k) all = lines[i + k] == block[k];
    if (all) return true;
  }
  return false;
}

TEST_P(Full_Device, EndsTheRunWithRuntimeError51) {
  const Full_Device_Case& c = GetParam();
  std::string names[4] = {"pile.kvi", "pile.out", "pile.plot", "pile.msg"};
  names[c.which] = "/dev/full";
  names_dat(names[0], names[1], names[2], names[3]);
  const Run_Output r = Run(example_input());
  EXPECT_EQ(r.status, 251);
  const Lines block = Block_51(c.kind, "/dev/full");
  EXPECT_TRUE(Contains(split_lines(r.standard_error), block)) << r.standard_error;
  if (c.which != 1) {
    EXPECT_TRUE(Contains(r.report, block));
    EXPECT_TRUE(Has(r.report, "Kavro ended prematurely due to runtime error number RUN00051"));
    EXPECT_TRUE(Has(r.report, "The analysis ended due to runtime error No. 51."));
    EXPECT_FALSE(Has(r.report, "The analysis ended normally. "));
  }
  if (c.which != 3) {
    EXPECT_TRUE(Contains(r.messages, block));
    ASSERT_GE(r.messages.size(), 4u);
    EXPECT_EQ(r.messages[r.messages.size() - 4], "The analysis ended due to runtime error No. 51.");
    EXPECT_FALSE(Has(r.messages, "The analysis ended normally. "));
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, Full_Device,
                         ::testing::Values(Full_Device_Case{"Report", 1, "output report file"},
                                           Full_Device_Case{"Plot", 2, "plot output file"},
                                           Full_Device_Case{"Messages", 3, "runtime message file"}),
                         [](const ::testing::TestParamInfo<Full_Device_Case>& i) {
                           return i.param.name;
                         });

// An M_vs_EI report file is written by the routine that opens it; closing it checks it.
TEST_F(Robust_Runs, AnMvsEIReportFileThatCannotBeWrittenIsRuntimeError51) {
  names_dat("pile.kvi", "pile.out", "pile.plot", "pile.msg");
  ASSERT_EQ(Run(example_input()).status, 0);
  ASSERT_TRUE(Report_File.open((dir_ / "pile.out").c_str()));
  ASSERT_TRUE(Message_File.open((dir_ / "pile.msg").c_str()));
  M.run.i_Error_Status = 0;

  Text_File good;
  ASSERT_TRUE(good.open((dir_ / "mei-01.txt").c_str()));
  good.line("  1.00000000E+00  2.00000000E-06");
  EXPECT_TRUE(Close_Output_File(good, "M_vs_EI report file", "mei-01.txt"));
  EXPECT_EQ(M.run.i_Error_Status, 0);

  Text_File full;
  ASSERT_TRUE(full.open("/dev/full"));
  full.line("  1.00000000E+00  2.00000000E-06");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Close_Output_File(full, "M_vs_EI report file", "/dev/full"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(M.run.i_Error_Status, 251);
  Report_File.close();
  Message_File.close();
  const Lines block = Block_51("M_vs_EI report file", "/dev/full");
  EXPECT_TRUE(Contains(split_lines(err), block)) << err;
  EXPECT_TRUE(Contains(lines_of("pile.out"), block));
  EXPECT_TRUE(Contains(lines_of("pile.msg"), block));
}

// ---- The file lists and the input --------------------------------------------------------

// An output named like one of the host's file lists is refused before anything is created
// (Runtime Error 17 of that output): the lists stay as they are for the next run.
TEST_F(Robust_Runs, OutputsNamingTheFileListsAreRefused) {
  const char* texts[3] = {
      "Output filename information is corrupted. No analysis was performed.",
      "Plot output filename information is corrupted. No analysis was performed.",
      "Run message filename information is corrupted. No analysis performed."};
  spit(dir_ / "pile.kvi", example_input());
  const std::string list_names = "mei-01.txt\n";
  const std::string lists[] = {"NAMES.DAT", "M_vs_EI_report_names.txt", "./NAMES.DAT",
                               (dir_ / "M_vs_EI_report_names.txt").string()};
  for (const std::string& list : lists) {
    for (int which = 1; which <= 3; ++which) {
      SCOPED_TRACE(list + " as output " + std::to_string(which));
      std::string names[4] = {"pile.kvi", "pile.out", "pile.plot", "pile.msg"};
      names[which] = list;
      names_dat(names[0], names[1], names[2], names[3]);
      const std::string names_dat_text = slurp(dir_ / "NAMES.DAT");
      spit(dir_ / "M_vs_EI_report_names.txt", list_names);
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 217);
      const std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_NE(err.find(texts[which - 1]), std::string::npos) << err;
      EXPECT_EQ(slurp(dir_ / "NAMES.DAT"), names_dat_text);
      EXPECT_EQ(slurp(dir_ / "M_vs_EI_report_names.txt"), list_names);
      EXPECT_EQ(entries(),
                (std::set<std::string>{"NAMES.DAT", "M_vs_EI_report_names.txt", "pile.kvi"}));
    }
  }
}

// Only a regular file is read. A FIFO without a writer as the input is unreadable
// (Runtime Error 3) instead of blocking the run; a FIFO as NAMES.DAT cannot be opened
// (Runtime Error 2); a FIFO as the list of M_vs_EI report names is no list.
TEST_F(Robust_Runs, FilesThatAreNotRegularAreNotRead) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo.kvi").c_str(), 0600), 0);
  names_dat("fifo.kvi", "pile.out", "pile.plot", "pile.msg");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 203);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("The input data file cannot be read: fifo.kvi"), std::string::npos) << err;

  names_dat(".", "pile.out", "pile.plot", "pile.msg");  // a directory, as before
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 203);
  ::testing::internal::GetCapturedStderr();

  fs::remove(dir_ / "M_vs_EI_report_names.txt");
  ASSERT_EQ(::mkfifo((dir_ / "M_vs_EI_report_names.txt").c_str(), 0600), 0);
  names_dat("pile.kvi", "pile.out", "pile.plot", "pile.msg");
  EXPECT_EQ(Run(example_input()).status, 0);
  EXPECT_EQ(M.files.i_Number_of_MEI_Reports, 0);

  fs::remove(dir_ / "NAMES.DAT");
  ASSERT_EQ(::mkfifo((dir_ / "NAMES.DAT").c_str(), 0600), 0);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 202);
  err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Contents of file NAMES.DAT is corrupted."), std::string::npos) << err;
}

// A pile analysis needs a load case: an input without LOADING (and not LRFD) is Input
// Data Error 37, with its block in both files, instead of a run without results that
// ends normally.
TEST_F(Robust_Runs, APileAnalysisWithoutLoadCasesIsInputDataError37) {
  const Lines block = {
      "**** Input Data Error No. 37 ****", "",
      "Problem:  No load cases were specified for the analysis of the pile.",
      "Solution: Specify the pile-head loads of the load cases in the LOADING section ",
      "          of the input data."};
  for (const std::string& input :
       {Without(example_input(), "LOADING"),
        Replaced(example_input(), "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n", "LOADING\n0\n")}) {
    std::construct_at(&M);  // a process's first run: no load case of an earlier input
    const Run_Output r = Run(input);
    EXPECT_EQ(r.status, msg::No_Load_Cases.status);
    EXPECT_TRUE(Contains(r.report, block));
    EXPECT_TRUE(Contains(r.messages, block));
    EXPECT_TRUE(Has(r.report, "Kavro ended prematurely due to input error number INP00037"));
    EXPECT_TRUE(Has(r.messages, "The analysis ended due to input error No. 37."));
    EXPECT_FALSE(Has(r.messages, "Computing lateral response of pile for load number 1"));
  }
  // The mode that computes bending properties only has no load cases to solve.
  const Run_Output ei_only =
      Run(Replaced(Without(example_input(), "LOADING"), "ComputeEIOnly NO", "ComputeEIOnly YES"));
  EXPECT_EQ(ei_only.status, 0);
}

}  // namespace
}  // namespace kavro::whole_run
