// Every row of the message table is provoked, and its block stands where the row says: in
// the report, the runtime messages, both, or on the standard error stream. A row that an
// input can raise is provoked here by a whole run; a row that the checks before it keep
// any input from reaching (a value that is not a number, generic units, an internal
// error) is provoked by the unit test of its raiser, which checks its place with
// Expect_Block_Place(msg::Name, ...).
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report/messages.h"
#include "support/block_place.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

// ---- Inputs ----------------------------------------------------------------------------

const std::string kOptions =
    "Units USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
    "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
    "ComputePushover NO\nComputePileBuckling NO\nComputeShearCapacity NO\n"
    "ComputeInteraction NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nPrintPYCurves NO\n"
    "PrintSummaryOnly NO\n1\nPrintNarrowReport NO\n";

// An elastic steel pipe, 24 in wide and 40 ft long, in an elastic subgrade of 100 pci,
// under a shear of 10 kips: a run that ends normally.
const std::string kPipe =
    "1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n"
    "2549.3534\n";
const std::string kSubgrade = "1\n16 0.0 50.0\n110.0 100.0\n110.0 100.0\n";
// The load section of the normal run. SI() swaps it for kShear_SI only when a Pile's loading still
// equals this string.
const std::string kShear = "1\n1 1 10000.0 0.0 0.0 1\n";
// Differs from kShear only in 1000.0 where kShear has 10000.0. It is used by the sand and
// friction-angle cases.
const std::string kSmall_Shear = "1\n1 1 1000.0 0.0 0.0 1\n";

// The same pile in SI: 600 mm wide, 12 m long, 50 kN.
const std::string kPipe_SI =
    "1\n1\n11\n12.0\n3\n200000000.0\n600\n600\n12\n12\n22167\n22167\n963000000\n963000000\n";
// Reaches a run only through SI(), which puts it in place of kShear.
const std::string kShear_SI = "1\n1 1 50.0 0.0 0.0 1\n";

// The concrete block that Shaft uses when no tensile strength is given. The rectangle, casing and
// core cases also append it, followed by their own "No rebar" line.
const std::string kConcrete =
    "4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";

// A drilled shaft of 36 in with 8 bars of 1 in on a circle; `bars` are the values after
// the pattern line, `continuation` the first rebar line.
std::string Shaft(const std::string& diameter = "36", const std::string& tensile = "",
                  const std::string& continuation = "Rebar Arrangement Not Same As Section Above",
                  const std::string& pattern = "Rebar in circle",
                  const std::string& bars = "60000\n29000000\n8\n1\n1.0\n0.79\n3.0\n0\n") {
  // Given a tensile strength, the first two concrete lines stay, and the default line is replaced
  // by the override line plus the value. For example, Shaft("36", "5000") yields
  // "4000\n0.75\nOverride concrete tensile strength\n5000\nUse internal ...", which the
  // Tensile_Strength_Above_fc case uses.
  const std::string concrete = tensile.empty()
                                   ? kConcrete
                                   : "4000\n0.75\nOverride concrete tensile strength\n" + tensile +
                                         "\nUse internal stress-strain curve for concrete\n";
  // Nothing is appended after `bars`, so that string must end with its own newline. A misspelt
  // `continuation`, as in one Input Data Error 95 case, goes into the file as given.
  return "1\n1\n1\n40\n0\n" + diameter + "\n" + concrete + continuation + "\n" + pattern + "\n" +
         bars;
}

// A round prestressed pile (type 5) of 24 in, or of `type` with its dimension lines.
std::string Prestressed(const std::string& option = "Autoposition strands",
                        const std::string& strands = "1\n3\n8\n100\n0.2\n3.0\n0\n",
                        const std::string& type_and_size = "5\n40\n0\n24\n") {
  // `type_and_size` may carry more lines than the default; the Corner_Chamfer case passes an extra
  // fifth line. `option` is written verbatim, so "Auto-position strands" reaches the reader as an
  // unknown strand option line.
  return "1\n1\n" + type_and_size +
         "6000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\n" +
         option + "\n" + strands;
}

// Prefixes the count line "1\n", which makes a one-layer soil section. Cases with two layers write
// their own "2\n" count instead of calling this.
std::string Layer(const std::string& lines) { return "1\n" + lines; }

using Option_Lines = std::vector<std::pair<std::string, std::string>>;

// The pieces of one input file, put together by Text(). The constructor takes its arguments by
// position, so the brace lists in Cases() fill it from the left. Text({}) is the normal run, and
// Text({{}, "0\n"}) keeps the default soil and loading but replaces the sections.
struct Pile {
  // Every default names a string above, so each piece a case leaves out falls back to the normal
  // run's piece.
  Pile(Option_Lines o = {}, std::optional<std::string> s = kPipe,
       std::optional<std::string> l = kSubgrade, std::optional<std::string> h = kShear,
       std::string a = "")
      : options(std::move(o)),
        sections(std::move(s)),
        soil(std::move(l)),
        loading(std::move(h)),
        after(std::move(a)) {}
  // Option lines replaced, each "from" by "to" (the value line included where there is one).
  Option_Lines options;
  // A nullopt piece omits both its text and its header line, so the reader never sees that
  // section.
  std::optional<std::string> sections, soil, loading;  // nullopt: no such section
  // Written after the LOADING section and before END. Because it is raw text, it can bring its own
  // LOADING header; the third Unrecognized_Line case does this to put SOIL MOVEMENTS ahead of the
  // load cases.
  std::string after;                                   // sections after LOADING
};

// Builds the whole input file. It applies the option replacements to a copy of kOptions, then
// writes the fixed heading, the options, the present sections in a fixed order, `after` and END.
std::string Text(const Pile& p) {
  std::string options = kOptions;
  for (const auto& [from, to] : p.options) {
    // Appending "\n" to the search text makes the match end at a line end. Only the first
    // occurrence is found, and each pair works on the text the earlier pairs left.
    const std::size_t at = options.find(from + "\n");
    // The check is non-fatal. A "from" text that is absent fails the test and names that text, and
    // the run goes on with that option unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    // Only from.size() characters are replaced, so the newline after them stays. A "to" holding
    // its own newline therefore adds a value line: "Loading CYCLIC\n20" turns "Loading STATIC\n"
    // into "Loading CYCLIC\n20\n".
    if (at != std::string::npos) options.replace(at, from.size(), to);
  }
  // The options block is always present and closed by END OPTIONS, whatever sections follow.
  std::string t = "KAVROP9\nTITLE\nMessage places\n\n\n\n\nOPTIONS\n" + options + "END OPTIONS\n";
  // Sections are always written in this order: SECTIONS, SOIL LAYERS, LOADING, then `after`.
  if (p.sections) t += "SECTIONS\n" + *p.sections;
  if (p.soil) t += "SOIL LAYERS\n" + *p.soil;
  if (p.loading) t += "LOADING\n" + *p.loading;
  // END is always the last line, so every case input is terminated the same way.
  return t + p.after + "END\n";
}

// Turns a US customary Pile into its SI counterpart. It changes the units option and swaps the
// sections and loading pieces, but only the pieces still at the US defaults.
Pile SI(Pile p) {
  // Inserted at the front, this pair is applied first. The pairs after it touch other lines, so
  // their effect is the same either way.
  p.options.insert(p.options.begin(), {"Units USCS", "Units SI"});
  // Comparing an optional with a string compares the contained value, and nullopt compares
  // unequal. Custom sections therefore pass through untouched. The soil is never converted, so the
  // SI cases supply their own layers or keep kSubgrade as written.
  if (p.sections == kPipe) p.sections = kPipe_SI;
  if (p.loading == kShear) p.loading = kShear_SI;
  return p;
}

// The option pair that turns the LRFD analysis on; LRFD() and the LRFD-only cases share it.
const std::pair<std::string, std::string> kLRFD = {"UseLRFD NO", "UseLRFD YES"};

// Builds an input with LRFD on and no LOADING section. `loads` and `factors` must each begin with
// their own count line. The default factors give one combination named "Case one".
std::string LRFD(const std::string& loads,
                 const std::string& factors = "1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nCase one\n",
                 const std::optional<std::string>& sections = kPipe) {
  // Loading is nullopt here, so the only loads come from the LRFD LOADS section in `after`, which
  // is followed by LRFD FACTORS AND CASES.
  return Text({{kLRFD},
               sections,
               kSubgrade,
               std::nullopt,
               "LRFD LOADS\n" + loads + "LRFD FACTORS AND CASES\n" + factors});
}

// Builds the pile batter and slope section that goes in `after`.
std::string Slope(double degrees) {
  // std::to_string on a double writes six decimals, so Slope(35) yields "PILE BATTER AND
  // SLOPE\n35.000000\n0\n".
  return "PILE BATTER AND SLOPE\n" + std::to_string(degrees) + "\n0\n";
}

// A pipe in subgrade soil under a shear, with the p- and y-multipliers on and `groupeff` after.
std::string With_Modifiers(const std::string& groupeff) {
  // Only the UsePYModifiers option and the `after` text differ from the normal run. This lets the
  // three group-factor cases vary nothing but the group-effect section they pass.
  return Text({{{"UsePYModifiers NO", "UsePYModifiers YES"}}, kPipe, kSubgrade, kShear, groupeff});
}

// ---- The cases -------------------------------------------------------------------------

const std::string kNames = "pile.kvi\npile.out\npile.plot\npile.msg\n";

// One whole run that should raise `row`. It holds the run's inputs, the status to expect and the
// line by which the row's block is found.
struct Place_Case {
  // The defaults expect the row's own status, find the block by its heading, supply the usual
  // NAMES.DAT and leave the M_vs_EI names file empty.
  Place_Case(const Message* r, std::string i, std::int32_t s = 0, std::string m = "",
             std::string n = kNames, std::string e = "")
      : row(r),
        input(std::move(i)),
        status(s),
        marker(std::move(m)),
        names(std::move(n)),
        mei_names(std::move(e)) {}
  // Points at an element of Messages. TEST_P and the table test compare it by address, not by
  // contents.
  const Message* row;
  std::string input;
  // Because 0 means "use the row's status", a case can expect a status other than the row's only
  // with a nonzero value, as -300 is for Under_Reinforced_Section.
  std::int32_t status;    // 0: the row's status
  // A non-empty marker also becomes the case's trace label in TEST_P.
  std::string marker;     // the line the block is found by; "": its heading
  // With "-", Run_Case leaves NAMES.DAT out altogether. Since it also deletes any earlier copy
  // first, the file is truly absent.
  std::string names;      // NAMES.DAT; "-": none
  // Written before every run, including as an empty file by default. A name on an unwritable
  // device or in a missing directory provokes the two M_vs_EI rows.
  std::string mei_names;  // M_vs_EI_report_names.txt
};

// Built once on the first call and then shared by TEST_P and the table test. A row may appear in
// several cases, and each of those runs separately with its own marker.
const std::vector<Place_Case>& Cases() {
  // A 300-character line that the file-name cases put in each of the four NAMES.DAT lines in turn,
  // keeping the other three at their usual names.
  static const std::string kLong(300, 'n');
  // Grouped as input data errors, runtime errors, warnings and remarks. The order only affects the
  // order of runs within one row's test.
  static const std::vector<Place_Case> cases = {
      // Input data errors ------------------------------------------------------------------
      {&msg::API_Sand_Zero_Friction_Angle,
       Text({{}, kPipe, Layer("7 0.0 50.0\n62 0.0 0\n62 0.0 0\n"), kSmall_Shear})},
      {&msg::API_Sand_Slope_Steeper_Than_Friction,
       Text({{}, kPipe, Layer("7 0.0 50.0\n52 30.0 0\n52 30.0 0\n"), kShear, Slope(35)})},
      {&msg::Sand_Zero_Friction_Angle,
       Text({{}, kPipe, Layer("6 0.0 50.0\n62 0.0 0\n62 0.0 0\n"), kSmall_Shear})},
      {&msg::Sand_Slope_Steeper_Than_Friction,
       Text({{}, kPipe, Layer("6 0.0 50.0\n52 30.0 0\n52 30.0 0\n"), kShear, Slope(35)})},
      {&msg::C_Phi_Zero_Friction_Angle,
       Text({{}, kPipe, Layer("15 0.0 50.0\n52 500 0 0.005 0\n52 500 0 0.005 0\n")})},
      {&msg::C_Phi_Cohesionless_Slope,
       Text({{},
             kPipe,
             Layer("15 0.0 50.0\n52 0 30 0.005 0\n52 500 30 0.005 0\n"),
             kShear,
             Slope(30)})},
      {&msg::Soft_Clay_Zero_Cohesion,
       Text({{}, kPipe, Layer("1 0.0 40.0\n52 500 0.02\n52 0 0.02\n")})},
      {&msg::Stiff_Clay_Dry_Zero_Cohesion,
       Text({{}, kPipe, Layer("4 0.0 50.0\n52 0 0.005\n52 0 0.005\n")})},
      {&msg::Stiff_Clay_Water_Zero_Cohesion,
       Text({{}, kPipe, Layer("3 0.0 50.0\n52 0 0.005 0\n52 0 0.005 0\n")})},
      {&msg::Weak_Rock_Zero_Strength,
       Text({{},
             kPipe,
             Layer("10 0.0 50.0\n121 1e-12 100000 50 0.0001\n121 1e-12 100000 50 0.0001\n")})},
      {&msg::Property_Point_Count, Text({{}, "0\n"})},
      {&msg::Soil_Above_Pile_Tip,
       Text({{}, kPipe, Layer("16 0.0 30.0\n110.0 100.0\n110.0 100.0\n")})},
      {&msg::Group_Factor_Start,
       With_Modifiers("GROUP EFFECT FACTORS\n2\n1 -5.0 0.8 1.0\n2 50.0 0.8 1.0\n")},
      {&msg::Group_Profile_Too_Short, With_Modifiers("GROUPEFF\n1\n1 0.0 0.8 1.0\n")},
      {&msg::Group_Row_Out_Of_Place, With_Modifiers("GROUPEFF\n1 0.0 0.8 1.0\n2 50.0 0.8 1.0\n")},
      {&msg::Too_Few_Cycles, Text({{{"Loading STATIC", "Loading CYCLIC\n1"}}})},
      {&msg::Empty_Input_File, ""},
      {&msg::Zero_Pile_Diameter,
       Text({{}, "1\n1\n11\n40.0\n3\n29000000.0\n0\n0\n0.5\n0.5\n36.9\n36.9\n2549\n2549\n"})},
      {&msg::Cycles_Out_Of_Range, Text({{{"Loading STATIC", "Loading CYCLIC\n6000"}}})},
      {&msg::PY_Print_Depth_Above_Ground, Text({{{"PrintPYCurves NO", "PrintPYCurves YES"}},
                                                kPipe,
                                                Layer("16 5.0 50.0\n110.0 100.0\n110.0 100.0\n"),
                                                kShear,
                                                "DEPTHS OF PRINTED P-Y CURVES\n1\n1 2.0\n"})},
      {&msg::PY_Print_Depth_Below_Tip, Text({{{"PrintPYCurves NO", "PrintPYCurves YES"}},
                                             kPipe,
                                             kSubgrade,
                                             kShear,
                                             "DEPTHS OF PRINTED P-Y CURVES\n1\n1 60.0\n"})},
      {&msg::No_Soil_Layers, Text({{}, kPipe, "0\n"})},
      {&msg::No_Combinations, Text({{kLRFD}, kPipe, kSubgrade, std::nullopt})},
      {&msg::Zero_Curve_Stiffness,
       Text({{}, "1\n1\n-13\n40\n0\n24\n1\n0\n2\n1000000\n0.0001\n0\n0.0002\n"})},
      {&msg::Input_Curve_Thrusts,
       Text({{},
             "1\n1\n13\n40\n0\n24\n2\n100\n2\n1000000\n1e10\n2000000\n1e10\n50\n2\n1000000\n"
             "1e10\n2000000\n1e10\n"})},
      {&msg::Elastic_Plastic_Values,
       Text(
           {{}, "1\n1\n12\n40\n0\n0\n2\n29000000\n0\n10000000\n24\n24\n36.9\n36.9\n2549\n2549\n"})},
      {&msg::No_Load_Cases, Text({{}, kPipe, kSubgrade, "0\n"})},
      {&msg::Clay_Slope_Angle,
       Text({{}, kPipe, Layer("1 0.0 50.0\n52 500 0.02\n52 500 0.02\n"), kShear, Slope(50)})},
      {&msg::Tensile_Strength_Above_fc, Text({{}, Shaft("36", "5000")})},
      {&msg::Massive_Rock_Strength,
       Text({{},
             kPipe,
             Layer("13 0.0 50.0\n121 0 5 0.25 50 1000000 0\n121 0 5 0.25 50 1000000 0\n")})},
      {&msg::Vuggy_Limestone_Strength, Text({{}, kPipe, Layer("11 0.0 50.0\n121 0\n121 0\n")})},
      {&msg::Value_Out_Of_Range,
       Text({{}, kPipe, Layer("16 0.0 50.0\n110.0 -100.0\n110.0 100.0\n")})},
      {&msg::Stiffness_Control_Code, Text({{{"ComputeKmatrix NO", "ComputeKmatrix YES"}},
                                           kPipe,
                                           kSubgrade,
                                           kShear,
                                           "FOUNDATION STIFFNESS\n5\n10\n1\n"})},
      {&msg::Pushover_Control_Code, Text({{{"ComputePushover NO", "ComputePushover YES"}},
                                          kPipe,
                                          kSubgrade,
                                          kShear,
                                          "PILE PUSHOVER ANALYSIS DATA\n5\n1\n10\n0.001\n1\n0\n"})},
      {&msg::Buckling_Control_Data,
       Text({{{"ComputePileBuckling NO", "ComputePileBuckling YES"}},
             kPipe,
             kSubgrade,
             kShear,
             "PILE BUCKLING ANALYSIS DATA\n0\n1\n1000\n0\n0\n0\n100000\n"})},
      {&msg::C_Phi_Zero_Cohesion,
       Text({{}, kPipe, Layer("15 0.0 40.0\n52 500 30 0.005 0\n52 0 30 0.005 0\n")})},
      {&msg::RQD_Out_Of_Range,
       Text({{},
             kPipe,
             Layer("10 0.0 50.0\n121 500 100000 150 0.0001\n121 500 100000 150 0.0001\n")})},
      {&msg::Tip_Shear_Curve, Text({{{"UseTipShear NO", "UseTipShear YES"}},
                                    kPipe,
                                    kSubgrade,
                                    kShear,
                                    "TIP SHEAR\n2\n1 0.5 10\n2 1.0 20\n"})},
      {&msg::Soil_Type_Without_Criterion, Text({{}, kPipe, Layer("18 0.0 50.0\n")})},
      {&msg::Rectangle_Dimensions,
       Text({{}, "1\n1\n0\n40\n0\n0\n24\n" + kConcrete + "No rebar\n"})},
      {&msg::Movement_Point_Count, Text({{{"UseSoilMovement NO", "UseSoilMovement ONE"}},
                                         kPipe,
                                         kSubgrade,
                                         kShear,
                                         "SOIL MOVEMENTS\n1\n1 0 1\n"})},
      {&msg::Corner_Chamfer,
       Text({{},
             Prestressed("Autoposition strands", "1\n3\n8\n100\n0.2\n3.0\n0\n",
                         "7\n40\n0\n24\n20\n")})},
      {&msg::Too_Few_Increments,
       Text({{{"NumberPileIncrements\n100", "NumberPileIncrements\n20"}}})},
      {&msg::Too_Many_Increments,
       Text({{{"NumberPileIncrements\n100", "NumberPileIncrements\n600"}}})},
      {&msg::Casing_Wall,
       Text({{}, "1\n1\n2\n40\n0\n36\n20\n36000\n29000000\n" + kConcrete + "No rebar\n"})},
      {&msg::Core_Diameter,
       Text({{},
             "1\n1\n3\n40\n0\n36\n0.5\n36000\n29000000\n40\n0.5\n36000\n29000000\n" + kConcrete +
                 "No rebar\n"})},
      {&msg::Core_Wall,
       Text({{},
             "1\n1\n3\n40\n0\n36\n0.5\n36000\n29000000\n20\n12\n36000\n29000000\n" + kConcrete +
                 "No rebar\n"})},
      {&msg::Top_Layer_Bottom_Not_Below_Zero, Text({{},
                                                    kPipe,
                                                    "2\n16 -5.0 -1.0\n110.0 100.0\n110.0 100.0\n16 "
                                                    "-1.0 50.0\n110.0 100.0\n110.0 100.0\n"})},
      {&msg::Weak_Rock_Strength_Not_Positive,
       Text({{}, kPipe, Layer("10 0.0 50.0\n121 0 100000 50 0.0001\n121 0 100000 50 0.0001\n")})},
      {&msg::Weak_Rock_K_rm_Out_Of_Range,
       Text({{}, kPipe, Layer("10 0.0 50.0\n121 500 100000 50 0.02\n121 500 100000 50 0.02\n")})},
      {&msg::Bar_Outside_Section,
       Text({{},
             Shaft("36", "", "Rebar Arrangement Not Same As Section Above",
                   "Rebar in noncircular pattern", "60000\n29000000\n1\n1 1 1.0 0.79 30 0\n")})},
      {&msg::Tolerance_Too_Small_US,
       Text({{{"ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n1e-12"}}})},
      {&msg::Tolerance_Too_Large_US,
       Text({{{"ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n0.5"}}})},
      {&msg::Tolerance_Too_Small_SI,
       Text(SI({{{"ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n1e-13"}}}))},
      {&msg::Tolerance_Too_Large_SI,
       Text(SI({{{"ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n0.01"}}}))},
      {&msg::Decimal_Comma_Line, Text(SI({{}, kPipe, kSubgrade, "1\n1 1 88,96 0,0 0,0 1\n"}))},
      {&msg::Loess_Too_Many_Cycles, Text({{{"Loading STATIC", "Loading CYCLIC\n20"}},
                                          kPipe,
                                          Layer("14 0.0 50.0\n121 500\n121 500\n")})},
      {&msg::Soft_Clay_J_Zero_Cohesion,
       Text({{}, kPipe, Layer("2 0.0 40.0\n52 500 0.02 0.5\n52 0 0.02 0.5\n")})},
      {&msg::LRFD_Zero_Factors,
       LRFD("1\n1 1 1000 0 0 0\n", "1\n1 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nCase one\n")},
      {&msg::Deflection_Limit_Not_Positive,
       Text({{{"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n0"}}})},
      {&msg::Short_User_PY_Curve, Text({{}, kPipe, Layer("17 0.0 50.0\n52 1\n0 0\n52 1\n0 0\n")})},
      {&msg::Iterations_Limit_Range, Text({{{"IterationsLimit\n100", "IterationsLimit\n10"}}})},
      {&msg::No_Rock_Modulus,
       Text({{}, kPipe, Layer("13 0.0 50.0\n121 5000 5 0.25 50 0 0\n121 5000 5 0.25 50 0 0\n")})},
      {&msg::Poisson_Ratio_Not_Positive,
       Text({{},
             kPipe,
             Layer("13 0.0 50.0\n121 5000 5 0 50 1000000 0\n121 5000 5 0 50 1000000 0\n")})},
      {&msg::Poisson_Ratio_Too_Large,
       Text({{},
             kPipe,
             Layer("13 0.0 50.0\n121 5000 5 0.6 50 1000000 0\n121 5000 5 0.6 50 1000000 0\n")})},
      {&msg::Rock_Mass_Modulus_Negative,
       Text({{},
             kPipe,
             Layer("13 0.0 50.0\n121 5000 5 0.25 50 1000000 -5\n121 5000 5 0.25 50 1000000 "
                   "-5\n")})},
      {&msg::LRFD_Combination_Count,
       Text({{kLRFD}, kPipe, kSubgrade, std::nullopt, "LRFD FACTORS AND CASES\n0\n"})},
      // Input Data Error 95: a count of distributed-load points, a strand option line and a
      // rebar continuation line, each with a line of its block.
      {&msg::LRFD_Line_Out_Of_Order, LRFD("1\n1 1 1000 0 0 1\n")},
      {&msg::LRFD_Line_Out_Of_Order, Text({{}, Prestressed("Auto-position strands")}), 0,
       "INPUT ERROR - Unrecognized input for strand no. 1"},
      {&msg::LRFD_Line_Out_Of_Order, Text({{}, Prestressed("Auto-position strands")}), 0,
       "The strand option lines the reader knows there are:"},
      {&msg::LRFD_Line_Out_Of_Order,
       Text({{}, Shaft("36", "", "Rebar Arrangment Same As Section Above")}), 0,
       "   \"Rebar Arrangment Same As Section Above\""},
      {&msg::LRFD_Distributed_Point_Order, LRFD("1\n1 1 1000 0 0 2\n1 0 10\n3 10 10\n")},
      {&msg::LRFD_Load_Order, LRFD("1\n2 1 1000 0 0 0\n")},
      {&msg::LRFD_Load_Count, LRFD("0\n")},
      // Input Error 99: a misspelt keyword, and value lines of a section whose option is
      // off or that comes before the section it belongs to.
      {&msg::Unrecognized_Line, Text({{}, kPipe, kSubgrade, kShear, "SOIL MOVEMENT\n"})},
      {&msg::Unrecognized_Line, Text({{}, kPipe, kSubgrade, kShear, "SOIL MOVEMENTS\n2\n1 0 1\n"}),
       0,
       "The SOIL MOVEMENTS section reads no lines: UseSoilMovement is NO in the OPTIONS read "
       "before it."},
      {&msg::Unrecognized_Line,
       Text({{{"UseSoilMovement NO", "UseSoilMovement ALL"}},
             kPipe,
             kSubgrade,
             std::nullopt,
             // Two profiles: with no load case in force, or one from an earlier run of the
             // process, a profile is left over.
             "SOIL MOVEMENTS\n2\n1 0 1\n2 10 0\n2\n1 0 1\n2 10 0\nLOADING\n" + kShear}),
       0, "it comes before any LOADING section, which gives the load cases."},

      // Runtime errors ---------------------------------------------------------------------
      {&msg::Names_File_Missing, Text({}), 0, "", "-"},
      {&msg::Input_File_Name_Line, Text({}), 0, "", kLong + "\npile.out\npile.plot\npile.msg\n"},
      {&msg::Report_File_Name_Line, Text({}), 0, "",
       "pile.kvi\n" + kLong + "\npile.plot\npile.msg\n"},
      {&msg::Plot_File_Name_Line, Text({}), 0, "", "pile.kvi\npile.out\n" + kLong + "\npile.msg\n"},
      {&msg::Message_File_Name_Line, Text({}), 0, "",
       "pile.kvi\npile.out\npile.plot\n" + kLong + "\n"},
      {&msg::File_Name_Corrupted, Text({}), 0, "", "pile.kvi\n \npile.plot\npile.msg\n"},
      {&msg::Deflection_Limit_Exceeded,
       Text({{{"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n0.001"}}})},
      {&msg::No_Convergence, Text({{{"IterationsLimit\n100", "IterationsLimit\n30"}},
                                   kPipe,
                                   Layer("4 0.0 50.0\n52 1000 0.005\n52 1000 0.005\n"),
                                   "1\n1 1 100000.0 0.0 0.0 1\n"})},
      // A pile in liquefied sand, which resists next to nothing.
      {&msg::Small_Pivot, Text({{}, kPipe, Layer("8 0.0 50.0\n52\n52\n")})},
      {&msg::C_Phi_Slope_Steeper_Than_Friction,
       Text({{},
             kPipe,
             Layer("15 0.0 50.0\n52 500 30 0.005 0\n52 500 30 0.005 0\n"),
             kShear,
             Slope(35)})},
      {&msg::Thrust_Above_Compression_Capacity,
       Text({{}, Shaft(), kSubgrade, "1\n1 1 1000.0 0.0 1e7 1\n"})},
      {&msg::Thrust_Above_Tension_Capacity,
       Text({{}, Shaft(), kSubgrade, "1\n1 1 1000.0 0.0 -1e7 1\n"})},
      {&msg::LRFD_Thrust_Above_Compression_Capacity,
       LRFD("1\n1 1 1000 0 1e7 0\n", "1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nCase one\n",
            Shaft())},
      {&msg::LRFD_Thrust_Above_Tension_Capacity,
       LRFD("1\n1 1 1000 0 -1e7 0\n", "1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nCase one\n",
            Shaft())},
      {&msg::Bar_Wider_Than_Pile,
       Text({{},
             Shaft("36", "", "Rebar Arrangement Not Same As Section Above", "Rebar in circle",
                   "60000\n29000000\n8\n1\n40.0\n0.79\n3.0\n0\n")})},
      {&msg::Bar_Cover_Not_Positive,
       Text({{},
             Shaft("36", "", "Rebar Arrangement Not Same As Section Above", "Rebar in circle",
                   "60000\n29000000\n8\n1\n1.0\n0.79\n0\n0\n")})},
      {&msg::Bundle_Count_Out_Of_Range,
       Text({{},
             Shaft("36", "", "Rebar Arrangement Not Same As Section Above", "Rebar in circle",
                   "60000\n29000000\n0\n1\n1.0\n0.79\n3.0\n0\n")})},
      {&msg::Bars_Per_Bundle_Out_Of_Range,
       Text({{},
             Shaft("36", "", "Rebar Arrangement Not Same As Section Above", "Rebar in circle",
                   "60000\n29000000\n8\n4\n1.0\n0.79\n3.0\n0\n")})},
      {&msg::Bar_Circle_Diameter_Not_Positive,
       Text({{},
             Shaft("36", "", "Rebar Arrangement Not Same As Section Above", "Rebar in circle",
                   "60000\n29000000\n8\n1\n1.0\n0.79\n18.0\n0\n")})},
      {&msg::Stiffness_Iterations_Limit,
       Text({{{"ComputeKmatrix NO", "ComputeKmatrix YES"},
              {"IterationsLimit\n100", "IterationsLimit\n30"}},
             Shaft(),
             Layer("4 0.0 50.0\n52 1000 0.005\n52 1000 0.005\n"),
             kShear,
             "FOUNDATION STIFFNESS\n2\n5\n1\n50\n0.5\n"}),
       0, "A computational error occurred when computing the pile-head stiffness matrix"},
      {&msg::No_Buckling_Points,
       Text({{{"ComputePileBuckling NO", "ComputePileBuckling YES"}},
             kPipe,
             kSubgrade,
             kShear,
             "PILE BUCKLING ANALYSIS DATA\n0\n5\n2e8\n0\n0\n0\n100000\n"})},
      {&msg::Pushover_Iterations_Limit,
       Text({{{"ComputePushover NO", "ComputePushover YES"},
              {"IterationsLimit\n100", "IterationsLimit\n30"}},
             Shaft(),
             Layer("4 0.0 50.0\n52 1000 0.005\n52 1000 0.005\n"),
             kShear,
             "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n0.01\n50\n0\n"})},
      // An M_vs_EI report file on a full device.
      {&msg::Output_Not_Written, Text({{}, Shaft()}), 0, "", kNames, "/dev/full\n"},
      {&msg::One_Point_Curve,
       Text({{},
             Prestressed("Autoposition strands", "1\n3\n16\n462700\n0.2\n3\n0\n"),
             kSubgrade,
             "1\n1 1 10000.0 0.0 -620000.0 1\n"})},

      // Warnings ---------------------------------------------------------------------------
      {&msg::Sand_Friction_Angle,
       Text({{}, kPipe, Layer("6 0.0 50.0\n62 50.0 0\n62 50.0 0\n"), kSmall_Shear})},
      {&msg::API_Sand_Friction_Angle,
       Text({{}, kPipe, Layer("7 0.0 50.0\n62 50.0 0\n62 50.0 0\n"), kSmall_Shear})},
      // 150 points of a lightly reinforced shaft; the same curve warns of its capacity
      // below the strain of 0.003 when it carries a small thrust.
      {&msg::Too_Many_Curve_Points,
       Text({{},
             Shaft("36", "", "Rebar Arrangement Not Same As Section Above", "Rebar in circle",
                   "60000\n29000000\n8\n1\n0.2\n0.3\n3.0\n0\n"),
             kSubgrade,
             "1\n1 1 1000.0 0.0 1000 1\n"})},
      {&msg::Under_Reinforced_Section,
       Text({{},
             Shaft("36", "", "Rebar Arrangement Not Same As Section Above", "Rebar in circle",
                   "60000\n29000000\n8\n1\n0.2\n0.1\n3.0\n0\n"),
             kSubgrade,
             "1\n1 1 1000.0 0.0 1000 1\n"}),
       -300},
      {&msg::Vuggy_Limestone_Strength_Range,
       Text({{}, kPipe, Layer("11 0.0 50.0\n121 500\n121 500\n")})},
      {&msg::Weak_Rock_K_rm_Small,
       Text({{},
             kPipe,
             Layer("10 0.0 50.0\n121 500 100000 50 0.00001\n121 500 100000 50 0.00001\n")})},
      // Input Error 99 from its block of a count above the places of the analyses.
      {&msg::Analysis_Count_Above_Limit, Text({{{"ComputeKmatrix NO", "ComputeKmatrix YES"}},
                                               kPipe,
                                               kSubgrade,
                                               kShear,
                                               "FOUNDATION STIFFNESS\n2\n200\n1\n30\n0.05\n"})},
      {&msg::Analysis_Count_Above_Limit,
       Text({{{"ComputePileBuckling NO", "ComputePileBuckling YES"}},
             kPipe,
             kSubgrade,
             kShear,
             "PILE BUCKLING ANALYSIS DATA\n0\n102\n10000\n0\n0\n0\n1000000\n"}),
       0, "Problem:  The number of pile buckling steps = 102 and exceeds the maximum of 101"},
      // Its heading is also that of the remark on unit weights in the runtime messages.
      {&msg::Weak_Rock_K_rm_Large,
       Text({{}, kPipe, Layer("10 0.0 50.0\n121 500 100000 50 0.001\n121 500 100000 50 0.001\n")}),
       0, "The input value for k_rm used by the weak rock criteria is greater than "},
      {&msg::Rock_Mass_Modulus_Ratio,
       Text({{},
             kPipe,
             Layer("13 0.0 50.0\n121 5000 5 0.25 50 1000000 10000\n121 5000 5 0.25 50 1000000 "
                   "10000\n")})},
      {&msg::Intact_Rock_Modulus_Ratio,
       Text({{},
             kPipe,
             Layer("13 0.0 50.0\n121 5000 5 0.25 50 100000 0\n121 5000 5 0.25 50 100000 0\n")})},
      {&msg::Liquefied_Sand_Depth,
       Text(SI({{}, kPipe, "2\n8 0.0 8.0\n8\n8\n16 8.0 15.0\n20 100000\n20 100000\n"}))},
      {&msg::Buckling_Load_Reduced,
       Text({{{"ComputePileBuckling NO", "ComputePileBuckling YES"}},
             Shaft(),
             kSubgrade,
             kShear,
             "PILE BUCKLING ANALYSIS DATA\n0\n5\n1000\n0\n0\n0\n1e7\n"})},
      {&msg::LRFD_Case_Overloaded,
       LRFD("1\n1 1 1000 5e6 0 0\n", "1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.5 0.9\nCase one\n",
            Shaft())},
      {&msg::Layer_Top_Moved,
       Text(
           {{},
            kPipe,
            "2\n16 0.0 20.0\n110.0 100.0\n110.0 100.0\n16 25.0 50.0\n110.0 100.0\n110.0 100.0\n"})},
      {&msg::Buckling_Load_Undefined,
       Text({{{"ComputePileBuckling NO", "ComputePileBuckling YES"}},
             kPipe,
             kSubgrade,
             kShear,
             "PILE BUCKLING ANALYSIS DATA\n0\n2\n10000\n0\n0\n0\n1000000\n"})},
      // Head deflections of 6 to 30 in in stiff clay, beyond a limit of 10 in.
      {&msg::Stiffness_Step_Not_Computed,
       Text({{{"ComputeKmatrix NO", "ComputeKmatrix YES"},
              {"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n10"}},
             Shaft(),
             Layer("4 0.0 50.0\n1 1000 0.005\n1 1000 0.005\n"),
             kSmall_Shear,
             "FOUNDATION STIFFNESS\n2\n5\n1\n30\n0.05\n"})},
      {&msg::MEI_Report_Not_Created, Text({{}, Shaft()}), 0, "", kNames, "no/such/dir/x.txt\n"},
      {&msg::Option_Line_Passed_Over,
       Text({{{"Loading STATIC", "Loading STATIC\nUseSomething YES"}}})},
      {&msg::Soft_Clay_Strength_High_US,
       Text({{}, kPipe, Layer("1 0.0 50.0\n52 2000 0.02\n52 2000 0.02\n")})},
      {&msg::Soft_Clay_Strength_High_SI,
       Text(SI({{}, kPipe, Layer("1 0.0 15.0\n8 100 0.02\n8 100 0.02\n")}))},
      {&msg::Stiff_Clay_Water_Strength_Low_US,
       Text({{}, kPipe, Layer("3 0.0 50.0\n52 300 0.005 0\n52 300 0.005 0\n")})},
      {&msg::Stiff_Clay_Water_Strength_High_US,
       Text({{}, kPipe, Layer("3 0.0 50.0\n52 9000 0.005 0\n52 9000 0.005 0\n")})},
      {&msg::Stiff_Clay_Water_Strength_Low_SI,
       Text(SI({{}, kPipe, Layer("3 0.0 15.0\n8 20 0.005 0\n8 20 0.005 0\n")}))},
      {&msg::Stiff_Clay_Water_Strength_High_SI,
       Text(SI({{}, kPipe, Layer("3 0.0 15.0\n8 400 0.005 0\n8 400 0.005 0\n")}))},
      {&msg::Stiff_Clay_Dry_Strength_Low_US,
       Text({{}, kPipe, Layer("4 0.0 50.0\n52 300 0.005\n52 300 0.005\n")})},
      {&msg::Stiff_Clay_Dry_Strength_High_US,
       Text({{}, kPipe, Layer("4 0.0 50.0\n52 9000 0.005\n52 9000 0.005\n")})},
      {&msg::Stiff_Clay_Dry_Strength_Low_SI,
       Text(SI({{}, kPipe, Layer("4 0.0 15.0\n8 20 0.005\n8 20 0.005\n")}))},
      {&msg::Stiff_Clay_Dry_Strength_High_SI,
       Text(SI({{}, kPipe, Layer("4 0.0 15.0\n8 400 0.005\n8 400 0.005\n")}))},
      {&msg::Weak_Rock_Strength_Low_US,
       Text({{}, kPipe, Layer("10 0.0 50.0\n121 50 10000 50 0.0001\n121 50 10000 50 0.0001\n")})},
      {&msg::Weak_Rock_Strength_High_US,
       Text({{},
             kPipe,
             Layer("10 0.0 50.0\n121 2000 100000 50 0.0001\n121 2000 100000 50 0.0001\n")})},
      {&msg::Weak_Rock_Strength_Low_SI,
       Text(SI(
           {{}, kPipe, Layer("10 0.0 15.0\n20 500 50000 50 0.0001\n20 500 50000 50 0.0001\n")}))},
      {&msg::Weak_Rock_Strength_High_SI,
       Text(SI({{},
                kPipe,
                Layer("10 0.0 15.0\n20 8000 500000 50 0.0001\n20 8000 500000 50 0.0001\n")}))},
      {&msg::Stiff_Clay_K_Strength_Low_US,
       Text({{}, kPipe, Layer("5 0.0 50.0\n52 300 0.005 500\n52 300 0.005 500\n")})},
      {&msg::Stiff_Clay_K_Strength_High_US,
       Text({{}, kPipe, Layer("5 0.0 50.0\n52 9000 0.005 500\n52 9000 0.005 500\n")})},
      {&msg::Stiff_Clay_K_Strength_Low_SI,
       Text(SI({{}, kPipe, Layer("5 0.0 15.0\n8 20 0.005 100000\n8 20 0.005 100000\n")}))},
      {&msg::Stiff_Clay_K_Strength_High_SI,
       Text(SI({{}, kPipe, Layer("5 0.0 15.0\n8 400 0.005 100000\n8 400 0.005 100000\n")}))},
      // Remarks: the run ends normally, with status 0.
      {&msg::Unit_Weight_Advice, Text({{}, kPipe, Layer("16 0.0 50.0\n10.0 100.0\n10.0 100.0\n")})},
      {&msg::Unit_Weight_Advice,
       Text(SI({{}, kPipe, Layer("16 0.0 15.0\n25.0 27000.0\n25.0 27000.0\n")}))},
  };
  // Returns a reference to the static vector, so the Place_Case pointers held elsewhere stay valid
  // for the whole test program.
  return cases;
}

// ---- The runs --------------------------------------------------------------------------

class Message_Places : public In_Temp_Dir, public ::testing::WithParamInterface<const Message*> {
 protected:
  // Runs one case in the test's directory. It writes the inputs, calls KGO while capturing
  // standard error, then checks the status and where the row's block appears.
  void Run_Case(const Place_Case& c) {
    // Several cases of one row run in the same directory. Without this cleanup, a report or
    // message file left by the previous case could satisfy the place check.
    // std::filesystem::remove returns false, without throwing, for a file that does not exist.
    for (const char* f : {"NAMES.DAT", "pile.out", "pile.plot", "pile.msg"}) fs::remove(dir_ / f);
    if (c.names != "-") spit(dir_ / "NAMES.DAT", c.names);
    spit(dir_ / "M_vs_EI_report_names.txt", c.mei_names);
    // The input always goes to pile.kvi, the first name in kNames. Cases whose NAMES.DAT names
    // another input file still have this one written.
    spit(dir_ / "pile.kvi", c.input);
    ::testing::internal::CaptureStderr();
    // Capture starts before the call, so anything KGO writes to standard error lands in the
    // captured text and does not mix into the test log.
    const std::int32_t status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
    // Ends the capture. A row whose place is standard error is checked against this text.
    const std::string standard_error = ::testing::internal::GetCapturedStderr();
    // Read after the run. The cleanup above ensures that these contents come from this case only.
    const std::string report = slurp(dir_ / "pile.out"), messages = slurp(dir_ / "pile.msg");
    // The report and messages are streamed only on failure, so the cause of an unexpected status
    // can be seen.
    EXPECT_EQ(status, c.status != 0 ? c.status : c.row->status) << report << messages;
    // The marker is passed through unchanged; an empty marker lets Expect_Block_Place find the
    // block by the row's heading.
    kavro::testing::Expect_Block_Place(*c.row, report, messages, standard_error, c.marker);
  }
};

// The rows whose place a unit test checks: every Expect_Block_Place(msg::Name, ...) of the
// tests' sources.
const std::set<std::string>& Rows_Checked_By_Unit_Tests() {
  // Scanned once per process, the first time a row with no whole run asks for it.
  static const std::set<std::string> rows = [] {
    std::set<std::string> names;
    // `\s*` lets the msg:: argument start on the next line after the parenthesis, and `(\w+)`
    // captures the row name up to the comma. For example, "Expect_Block_Place(msg::Too_Few_Cycles,
    // ...)" yields "Too_Few_Cycles". The match is textual, so comments count as well.
    const std::regex call(R"(Expect_Block_Place\(\s*msg::(\w+))");
    // Every file under the tests directory is scanned, this file included. The iterator
    // constructor throws filesystem_error if that directory cannot be opened.
    for (const auto& e : fs::recursive_directory_iterator(fs::path(KAVRO_SOURCE_DIR) / "tests")) {
      const std::string ext = e.path().extension().string();
      // Directories and files other than .cpp and .h are skipped before they are read.
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      // The whole file is read so that a call split over lines still matches.
      const std::string text = slurp(e.path());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), call);
           it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    }
    // A std::set keeps each name once, however many tests check it.
    return names;
  }();
  return rows;
}

// One test per table row. It runs every case naming the row or, if there is none, requires that a
// unit test checks the row's place.
TEST_P(Message_Places, TheBlockStandsWhereTheRowSays) {
  const Message& row = *GetParam();
  // Counts the cases run for this row, so the fallback check applies only when no whole run
  // exists.
  std::size_t runs = 0;
  for (const Place_Case& c : Cases()) {
    // Matched by address, so a case must point into Messages itself, which the table test checks.
    if (c.row != &row) continue;
    // Labels any failure inside Run_Case with the case's marker or the row's heading. This tells
    // apart the several cases of one row.
    SCOPED_TRACE(c.marker.empty() ? std::string(row.heading) : c.marker);
    Run_Case(c);
    ++runs;
  }
  // At least one whole run provoked the row, so the unit-test fallback is not consulted.
  if (runs > 0) return;
  // No input reaches it: the unit test of its raiser provokes it and checks its place.
  EXPECT_EQ(Rows_Checked_By_Unit_Tests().count(std::string(row.name)), 1u)
      << row.name << ": no whole run here and no Expect_Block_Place(msg::" << row.name
      << ", ...) in a test provokes it";
}

// Instantiates TEST_P once per element of Messages, giving it a pointer to that element.
INSTANTIATE_TEST_SUITE_P(EveryRow, Message_Places, ::testing::ValuesIn([] {
                           std::vector<const Message*> rows;
                           // Takes the address of each element in table order. The pointers stay
                           // valid because the iteration is over the table itself.
                           for (const Message& m : Messages) rows.push_back(&m);
                           return rows;
                         }()),
                         [](const ::testing::TestParamInfo<const Message*>& i) {
                           // Each test is named after its row. Google Test requires these names to
                           // be unique and made only of letters, digits and underscores.
                           return std::string(i.param->name);
                         });

// The lines of `l` that are one of `wanted`, in file order.
Lines Lines_Among(const Lines& l, const std::set<std::string>& wanted) {
  // Keeps every line of `l` found in `wanted`, in file order. Duplicates are kept, so a heading
  // printed twice shows twice in the result.
  Lines out;
  for (const std::string& s : l)
    if (wanted.count(s) != 0) out.push_back(s);
  return out;
}

// The writers of the report of input data each record their error and the echo goes on:
// the stiffness-matrix control data (method 5), the tip shear curve (its first point not
// at 0) and a printed p-y curve below the tip, in one run, give their three blocks in the
// order of the report and the status of the last, and the run stops before any
// computation. A closing check of the echo after them (the soil ending above the tip)
// records its own error, whose status stands. Beside them the same run with sound values
// ends normally. US customary and SI, a decimal point and a decimal comma.
class Echo_Writer_Runs : public In_Temp_Dir {};

// Runs the same input four times: US customary and SI, each with a decimal point and a decimal
// comma. Each time there are three runs: one with three faulty sections, one that also has short
// soil, and one with sound values.
TEST_F(Echo_Writer_Runs, EachWriterRecordsItsErrorAndTheEchoGoesOn) {
  // These three options turn on the sections whose writers the runs check, so their data in
  // `after` is read.
  const Option_Lines faulty = {{"ComputeKmatrix NO", "ComputeKmatrix YES"},
                               {"UseTipShear NO", "UseTipShear YES"},
                               {"PrintPYCurves NO", "PrintPYCurves YES"}};
  // Builds and runs one input. Only the soil, the values of the three sections and the p-y print
  // depth vary between runs.
  const auto run = [&](bool si, const std::string& soil, const std::string& stiffness,
                       const std::string& tip, const std::string& depth, int32_t mode) {
    // The three sections follow one another in `after`, each with its header, and the depth
    // section prints a single curve.
    const std::string after = "FOUNDATION STIFFNESS\n" + stiffness + "TIP SHEAR\n" + tip +
                              "DEPTHS OF PRINTED P-Y CURVES\n1\n1 " + depth + "\n";
    // The options are always `faulty`, and kPipe and kShear are passed so that SI() can swap them.
    // The soil is given explicitly because SI() leaves it alone.
    Pile p(faulty, kPipe, soil, kShear, after);
    // SI(p) converts the units option, sections and loading, while the soil strings below are
    // already in SI.
    return run_input(Text(si ? SI(p) : p), mode);
  };
  // The four block headings whose presence and order the runs compare. Lines_Among drops all other
  // lines of the report and messages.
  const std::set<std::string> headings = {std::string(msg::Stiffness_Control_Code.heading),
                                          std::string(msg::Tip_Shear_Curve.heading),
                                          std::string(msg::PY_Print_Depth_Below_Tip.heading),
                                          std::string(msg::Soil_Above_Pile_Tip.heading)};
  // Beginning of the report line each recorded input error ends with; the error code follows it.
  const std::string ended = "Kavro ended prematurely due to input error number ";
  for (const bool si : {false, true}) {
    // An SI subgrade given here, because SI() never converts the soil.
    const std::string subgrade = si ? "1\n16 0.0 15.0\n18.0 27000.0\n18.0 27000.0\n" : kSubgrade;
    // Identical to the subgrade except for its 30.0 where the subgrade has 50.0 (9.0 against 15.0
    // in SI). This is the soil that ends above the tip and raises Soil_Above_Pile_Tip.
    const std::string short_soil = si ? "1\n16 0.0 9.0\n18.0 27000.0\n18.0 27000.0\n"
                                      : "1\n16 0.0 30.0\n110.0 100.0\n110.0 100.0\n";
    // The depth 45.0 is past the 40 ft pile and 14.0 is past the 12 m pile, which makes the p-y
    // depth error. The depths 10.0 and 3.0 lie along the pile for the sound run.
    const std::string below_tip = si ? "14.0" : "45.0", in_soil = si ? "3.0" : "10.0";
    for (const int32_t mode : {KAVRO_DECIMAL_POINT, KAVRO_DECIMAL_COMMA}) {
      // Tells the four runs apart in any failure: "US", "US, comma", "SI" or "SI, comma".
      SCOPED_TRACE(std::string(si ? "SI" : "US") + (mode == KAVRO_DECIMAL_COMMA ? ", comma" : ""));
      // The faulty stiffness method 5, a tip shear curve whose first point is not at 0, and a
      // depth past the tip. The soil is sound.
      const Run_Result three =
          run(si, subgrade, "5\n10\n1\n", "2\n1 0.5 10\n2 1.0 20\n", below_tip, mode);
      // Only the last recorded error sets the status.
      EXPECT_EQ(three.status, 130);
      // The blocks must appear in the order of the report: stiffness, tip shear, then p-y depth.
      const Lines blocks = {std::string(msg::Stiffness_Control_Code.heading),
                            std::string(msg::Tip_Shear_Curve.heading),
                            std::string(msg::PY_Print_Depth_Below_Tip.heading)};
      // The same three headings, in the same order and each just once, must stand in both the
      // report and the messages.
      EXPECT_EQ(Lines_Among(three.report, headings), blocks);
      EXPECT_EQ(Lines_Among(three.messages, headings), blocks);
      // Each writer records its own ending line, in the same order as the blocks, so no writer
      // stopped the echo for the ones after it.
      EXPECT_EQ(
          Lines_Among(three.report, {ended + "INP00045", ended + "INP00050", ended + "INP00030"}),
          (Lines{ended + "INP00045", ended + "INP00050", ended + "INP00030"}));
      // The messages end on the error number of the last block, and only once.
      EXPECT_EQ(Count_Starting(three.messages, "The analysis ended due to input error No. 30."),
                1u);
      // No computing line at all shows that the run stopped before any analysis.
      EXPECT_EQ(Count_Starting(three.messages, "Computing lateral response"), 0u);

      // The same three faults with the short soil. The closing check of the echo runs after them
      // and adds a fourth error.
      const Run_Result closing =
          run(si, short_soil, "5\n10\n1\n", "2\n1 0.5 10\n2 1.0 20\n", below_tip, mode);
      // The closing check comes last, so its status stands over the three before it.
      EXPECT_EQ(closing.status, 118);
      Lines four = blocks;
      four.push_back(std::string(msg::Soil_Above_Pile_Tip.heading));
      // Its heading follows the three writers' blocks in the report.
      EXPECT_EQ(Lines_Among(closing.report, headings), four);
      // The messages now end on the closing check's error number instead of the p-y depth's.
      EXPECT_EQ(Count_Starting(closing.messages, "The analysis ended due to input error No. 18."),
                1u);

      // Method 0, a tip shear curve starting at 0 with 0, and a depth along the pile: the values
      // the writers accept.
      const Run_Result sound =
          run(si, subgrade, "0\n10\n1\n", "2\n1 0.0 0\n2 1.0 20\n", in_soil, mode);
      EXPECT_EQ(sound.status, 0);
      // A normal end with none of the four headings anywhere in the report.
      EXPECT_TRUE(Lines_Among(sound.report, headings).empty());
    }
  }
}

// The table itself: every whole run here provokes a row of the table, at most a few each.
TEST(Message_Places_Table, EachCaseNamesARowOfTheTable) {
  // The addresses of the table's elements, so that membership tests a pointer, not a row's
  // contents.
  std::set<const Message*> rows;
  for (const Message& m : Messages) rows.insert(&m);
  // A case pointing at a Message outside the table would be run by no TEST_P instance. This check
  // catches such a case, since count is 1 only for an address taken from Messages.
  for (const Place_Case& c : Cases()) EXPECT_EQ(rows.count(c.row), 1u);
}

}  // namespace
}  // namespace kavro::whole_run
