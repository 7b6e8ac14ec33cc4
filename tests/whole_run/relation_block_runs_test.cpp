// What the block of Input Data Error 43 tells the user, through whole runs, US customary and
// SI, with a decimal point and with a decimal comma, the real value beside each refused one:
// - a row that holds a value to others of its record shows the value beside its own name
//   and each of the others beside theirs, with their figures, the range in the words of the
//   record's own shape with its figure, and asks to check the others;
// - a refused value prints apart from its bound, with more decimals where three would show
//   the two alike;
// - the floors of an elastic section's modulus and of a curve's bending stiffness are one
//   amount in both unit systems: the exact twin of a value on them runs;
// - a value of a section that real piles have for the section's next line asks whether a
//   line is missing above it; values followed by no line with a unit, and those of records
//   whose values share a line, do not;
// - the yield stress of a pipe, casing or core names a unit only where it gives a value of
//   real pipe steel, those of bars keep their own.
//
// The inputs: a pile of one section over a layer of elastic subgrade (100 pci, 27145
// kN/m^3), under a lateral shear of 10 kips (44.48 kN).
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "report/input_ranges.h"
#include "support/case_names.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

// An input of one section (the lines after its number) over the subgrade; `soil` and
// `loading` replace the SOIL LAYERS and LOADING sections after their keywords.
std::string Input(bool si, const std::string& section, const std::string& soil = "",
                  const std::string& loading = "") {
  std::string s = "KAVROP9\nTITLE\nwhat\nthe\nblock\nsays\nhere\nOPTIONS\nUnits ";
  s += si ? "SI\n" : "USCS\n";
  s += "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nNumberPileIncrements\n100\n"
       "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\n"
       "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nEND OPTIONS\nSECTIONS\n1\n1\n" +
       section;
  s += "SOIL LAYERS\n";
  if (!soil.empty())
    s += soil;
  else
    s += si ? "1\n16 0.0 15.0\n17.3 27145\n17.3 27145\n"
            : "1\n16 0.0 50.0\n110.0 100.0\n110.0 100.0\n";
  s += "LOADING\n";
  if (!loading.empty())
    s += loading;
  else
    s += si ? "1\n1 1 44.48 0.0 0.0 1\n" : "1\n1 1 10000.0 0.0 0.0 1\n";
  return s + "END\n";
}

// `text` with its first `from` replaced by `to`.
std::string With(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The line as a run with a decimal comma writes it: a point between two digits is a comma.
std::string With_Commas(std::string line) {
  for (std::size_t i = 1; i + 1 < line.size(); ++i)
    if (line[i] == '.' && std::isdigit(static_cast<unsigned char>(line[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(line[i + 1])))
      line[i] = ',';
  return line;
}

bool Has_Line(const Lines& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

struct Block_Case {
  std::string name;
  bool si;
  std::string refused;  // the whole input that is refused
  std::string real;     // the same input with the real value: it runs
  std::string line;     // the block's line, with a decimal point
};
void PrintTo(const Block_Case& c, std::ostream* os) { *os << c.name; }

const std::string kConcrete_US =
    "4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";
const std::string kConcrete_SI =
    "27579\n19\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";
const std::string kBars_US =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n1.0\n"
    "0.79\n3\n0\n";
// Ten bars of 32 mm (804.2 mm^2) on a circle.
const std::string kBars_32_SI =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n413685\n199947961\n10\n1\n32\n"
    "804.2\n76.2\n0\n";
// Elastic pipes of 24 in (609.6 mm) with a wall of 0.5 in (12.7 mm).
const std::string kPipe_US =
    "11\n40.0\n3\n29000000\n24\n24\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n";
const std::string kPipe_SI =
    "11\n12.192\n3\n199947961\n609.6\n609.6\n12.7\n12.7\n23815.2\n23815.2\n1.06112e9\n1.06112e9\n";
// An H-pile of 14.5 in by 14 in; a rectangle of 12 in by 24 in; a timber pole of 300 mm in a
// hole of 600 mm; curves of a 24 in (609.6 mm) section.
const std::string kH_US = "11\n40.0\n4\n29000000\n14.5\n14.0\n0.6\n0.6\n26\n900\n";
const std::string kRectangle_US = "11\n40.0\n1\n3600000\n12\n12\n24\n24\n288\n288\n13824\n13824\n";
const std::string kPole_SI =
    "11\n12.192\n6\n8300000\n300\n300\n70686\n70686\n397608000\n397608000\n600\n";
const std::string kCurves_US =
    "13\n40.0\n0\n24\n1\n0\n3\n0\n1.0e10\n1000000\n1.0e10\n3000000\n8.0e9\n";
const std::string kCurves_SI = "13\n12.192\n0\n609.6\n1\n0\n3\n0\n2e5\n1000\n2e5\n3000\n1.5e5\n";

// A case whose refused and real inputs differ in one value of the section.
Block_Case Value_Case(const std::string& name, bool si, const std::string& section,
                      const std::string& typed, const std::string& refused, const std::string& real,
                      const std::string& line) {
  return {name, si, Input(si, With(section, typed, refused)), Input(si, With(section, typed, real)),
          line};
}

std::vector<Block_Case> Cases() {
  const bool US = false, SI = true;
  const std::string casing_432 =
      "2\n40.0\n0\n432\n0.5\n36000\n29000000\n" + kConcrete_US + "No rebar\n";
  const std::string shaft_32_SI = "1\n12.192\n0\n762\n" + kConcrete_SI + kBars_32_SI;
  const std::string curve_4000 =
      "1\n40.0\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
      "Input stress-strain curve for concrete\n3\n1 0 0\n2 0.001 3\n3 0.003 4000\n" +
      kBars_US;
  const std::string pipe_4_SI = "4\n12.192\n0\n609.6\n12.7\n355000\n199947961\n";
  const std::string cased_36 =
      "2\n40.0\n0\n36\n0.5\n36000\n29000000\n" + kConcrete_US + "No rebar\n";
  return {
      // Relations: each value beside its own name, the range of the record's own shape.
      Value_Case("casing of 432 in with a wall of 0.5 in", US, casing_432, "432\n0.5", "432\n0.5",
                 "432\n1.0",
                 "Section 1 (type 2): casing wall 0.500 in with the casing diameter 432.000 in; "
                 "give a wall from a 500th to a tenth of the casing diameter (0.864 to 43.200 "
                 "in), or check the casing diameter."),
      Value_Case("SI bars of 32 mm typed in cm", SI, shaft_32_SI, "\n32\n", "\n3.2\n", "\n32\n",
                 "Section 1 (type 1): bar area 804.200 mm^2 with the bar diameter 3.200 mm; give "
                 "a bar area from a tenth to ten times the area of a round bar of the bar "
                 "diameter (0.804 to 80.425 mm^2), or check the bar diameter."),
      Value_Case("curve peaking at 4 psi under an f'c of 4000 psi", US, curve_4000, "0.003 4000",
                 "0.003 4", "0.003 4000",
                 "Section 1 (type 1): largest stress of the stress-strain curve 4.000 psi with "
                 "f'c 4000.000 psi; give a largest stress from a quarter of f'c to four times "
                 "f'c (1000.000 to 16000.000 psi), or check f'c."),
      Value_Case("H-pile area in ft^2", US, kH_US, "\n26\n", "\n3744\n", "\n26\n",
                 "Section 1 (type 11): area 3744.000 in^2 with the flange width 14.500 in and "
                 "the section depth 14.000 in; give an area of at most three times the flange "
                 "width times the section depth (609.000 in^2), or check the flange width or "
                 "the section depth."),
      Value_Case("rectangle's area at the bottom in ft^2", US, kRectangle_US, "288\n288\n",
                 "288\n41472\n", "288\n288\n",
                 "Section 1 (type 11): area at the bottom 41472.000 in^2 with the width at the "
                 "bottom 12.000 in and the depth at the bottom 24.000 in; give an area of at "
                 "most three times the width at the bottom times the depth at the bottom "
                 "(864.000 in^2), or check the width at the bottom or the depth at the bottom."),
      Value_Case("SI pole's inertia beyond its hole's square", SI, kPole_SI, "\n397608000\n397",
                 "\n40000000000\n397", "\n397608000\n397",
                 "Section 1 (type 11): pole moment of inertia at the top 40000000000.000 mm^4 "
                 "with the pole diameter at the top 300.000 mm and the diameter of the drilled "
                 "hole 600.000 mm; give a moment of inertia of at most three times the moment "
                 "of inertia of the square of the larger of the pole diameter at the top and "
                 "the diameter of the drilled hole (32400000000.000 mm^4), or check the pole "
                 "diameter at the top or the diameter of the drilled hole."),
      // Digits: the refused value and its bound print apart.
      Value_Case("wall a ten-thousandth beyond half the diameter", US, kPipe_US, "\n0.5\n0.5\n",
                 "\n12.0004\n0.5\n", "\n0.5\n0.5\n",
                 "Section 1 (type 11): wall thickness at the top 12.0004 in with the diameter at "
                 "the top 24.000 in; give a wall of at most half the diameter at the top "
                 "(12.0000 in), or check the diameter at the top."),
      {"SI clay strength just below its bound", SI,
       Input(SI, kPipe_SI,
             "2\n1 0.0 3.0\n17.3 0.1915 0.01\n17.3 24 0.01\n16 3.0 15.0\n17.3 27145\n17.3 27145\n"),
       Input(SI, kPipe_SI,
             "2\n1 0.0 3.0\n17.3 24 0.01\n17.3 24 0.01\n16 3.0 15.0\n17.3 27145\n17.3 27145\n"),
       "Layer 1 (Soft Clay), top line: undrained shear strength 0.19150 kPa: is it in MPa? Give "
       "a value from 0.191521 to 4788.03 kPa."},
      // One amount: the floors of 467.378 kN-m^2 (1.6286e8 lb-in^2 on 24 in) and 344738 kPa
      // (50000 psi): the twins of a value on them run, a value beyond half the sixth digit
      // is refused.
      Value_Case("SI curve stiffness just below its floor", SI, kCurves_SI, "\n0\n2e5\n",
                 "\n0\n467.3779\n", "\n0\n467.378482\n",
                 "Section 1 (type 13), curve 1, point 1: bending stiffness 467.3779 kN-m^2 with "
                 "the diameter 609.600 mm; give a bending stiffness from that of a solid round "
                 "section of the diameter with a modulus of 68947.6 kPa to that of one with "
                 "689476000 kPa (467.378 to 4673780 kN-m^2), or check the diameter."),
      Value_Case("US curve stiffness below its floor", US, kCurves_US, "\n3000000\n8.0e9\n",
                 "\n3000000\n162859900\n", "\n3000000\n162860163\n",
                 "Section 1 (type 13), curve 1, point 3: bending stiffness 162859900.000 "
                 "lb-in^2 with the diameter 24.000 in; give a bending stiffness from that of a "
                 "solid round section of the diameter with a modulus of 10000 psi to that of one "
                 "with 100000000 psi (162860163.162 to 1628601631620.949 lb-in^2), or check the "
                 "diameter."),
      Value_Case("SI elastic modulus below its floor", SI, kPipe_SI, "199947961", "344737.3",
                 "344737.85",
                 "Section 1 (type 11): elastic modulus 344737.300 kPa; give a value of at least "
                 "half the modulus of recycled plastic, the softest pile material (344738 kPa)."),
      Value_Case("US elastic modulus below its floor", US, kPipe_US, "29000000", "49999.9",
                 "49999.95",
                 "Section 1 (type 11): elastic modulus 49999.900 psi; give a value of at least "
                 "half the modulus of recycled plastic, the softest pile material (50000.000 "
                 "psi)."),
      // A line missing: the value read is the next line's.
      {"SI pipe without its wall line", SI, Input(SI, With(pipe_4_SI, "12.7\n", "")),
       Input(SI, pipe_4_SI),
       "Section 1 (type 4): wall thickness 355000.000 mm: is a line missing above it? Give a "
       "value from 0.508 to 25400 mm."},
      {"US casing without its wall line", US, Input(US, With(cased_36, "0.5\n", "")),
       Input(US, cased_36),
       "Section 1 (type 2): casing wall 36000.000 in: is a line missing above it? Give a value "
       "from 0.02 to 1000 in."},
      Value_Case("SI pipe wall in m", SI, pipe_4_SI, "\n12.7\n", "\n0.0127\n", "\n12.7\n",
                 "Section 1 (type 4): wall thickness 1.270E-02 mm: is it in m? Give a value from "
                 "0.508 to 25400 mm."),
      Value_Case("SI drilled hole, the last line of its section", SI, kPole_SI, "\n600\n",
                 "\n600000\n", "\n600\n",
                 "Section 1 (type 11): diameter of the drilled hole 600000.000 mm; give a value "
                 "from 25.4 to 25400 mm."),
      {"US head shear of a load case, on one line with its moment", US,
       Input(US, kPipe_US, "", "1\n1 1 2250000000 0.0 0.0 1\n"), Input(US, kPipe_US),
       "Load case 1: shear (CONDITION-1) 2250000000.000 lb; give a value whose magnitude is at "
       "most 225000000 lb."},
      // Yield stresses: a pipe's 50000000 psi is no 347222 psi in psf, a bar's can be.
      Value_Case("US pipe yield stress typed a thousand times", US,
                 "4\n40.0\n0\n24\n0.5\n36000\n29000000\n", "36000", "50000000", "36000",
                 "Section 1 (type 4): yield stress 50000000.000 psi: is a line missing above it? "
                 "Give a value from 10000 to 450000 psi."),
      Value_Case("US casing yield stress typed a thousand times", US, cased_36, "36000", "36000000",
                 "36000",
                 "Section 1 (type 2): casing yield stress 36000000.000 psi: is a line missing "
                 "above it? Give a value from 10000 to 450000 psi."),
      Value_Case("US bar yield stress in psf", US, "1\n40.0\n0\n36\n" + kConcrete_US + kBars_US,
                 "60000", "50000000", "60000",
                 "Section 1 (type 1): yield stress of the bars 50000000.000 psi: is it in psf, or "
                 "is a line missing above it? Give a value from 10000 to 450000 psi."),
  };
}

class Relation_Blocks : public In_Temp_Dir, public ::testing::WithParamInterface<Block_Case> {};

TEST_P(Relation_Blocks, SayWhatIsRefusedAndTheRealValueRuns) {
  const Block_Case& c = GetParam();
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
    const Run_Result out = run_input(c.refused, comma ? KAVRO_DECIMAL_COMMA : KAVRO_DECIMAL_POINT);
    EXPECT_EQ(out.status, 143) << ::testing::PrintToString(out.report);
    const std::string line = comma ? With_Commas(c.line) : c.line;
    EXPECT_TRUE(Has_Line(out.report, line)) << line << "\n" << ::testing::PrintToString(out.report);
    EXPECT_TRUE(Has_Line(out.messages, line)) << line;
  }
  const Run_Result real = run_input(c.real);
  EXPECT_LE(real.status, 0) << ::testing::PrintToString(real.report);
}

INSTANTIATE_TEST_SUITE_P(Blocks, Relation_Blocks, ::testing::ValuesIn(Cases()),
                         testing::Name_Of_Case());

// Every row whose value names the values it is held to (", with ...") shows them in its
// block, beside their own names.
TEST(Relation_Rows, EveryRowThatRelatesValuesNamesThem) {
  for (long i = 0; i < Value_Range_Count(); ++i) {
    const Value_Range& row = Value_Range_Rows()[i];
    if (std::string(row.value).find(", with") == std::string::npos) continue;
    EXPECT_TRUE(Names_Related_Values(row)) << row.name;
  }
}

// The yield stress of a pipe, casing or core is suggested a unit only where that gives a
// value of real pipe steel (20 to 140 ksi), a bar's within the window of bars (to 350 ksi).
TEST(Relation_Rows, YieldStressesSuggestAUnitWithinTheirOwnWindow) {
  struct Case {
    const char* row;
    bool si;
    double v;
    const char* units;
  };
  const Case cases[] = {
      {"Pipe_Yield_Stress_Real", false, 5.0e7, ""},    // 347222 psi in psf
      {"Casing_Yield_Stress_Real", false, 3.6e7, ""},  // 250000 psi in psf
      {"Core_Yield_Stress_Real", false, 3.6e7, ""},
      {"Pipe_Yield_Stress_Real", false, 5.184e6, "psf"},  // 36 ksi in psf
      {"Casing_Yield_Stress_Real", false, 110.0, "ksi"},  // an oil-field casing in ksi
      {"Core_Yield_Stress_Real", false, 2.0e7, "psf"},    // 139 ksi in psf
      {"Pipe_Yield_Stress_Real", false, 150.0, ""},       // 150 ksi: no pipe steel
      {"Rebar_Yield_Stress_Real", false, 5.0e7, "psf"},   // 347222 psi: a carbon-fibre bar
      {"Pipe_Yield_Stress_Real", true, 2.48211e8, "Pa"},  // 248 MPa in Pa
      {"Pipe_Yield_Stress_Real", true, 3.447e9, ""},      // 3447 MPa in Pa
      {"Casing_Yield_Stress_Real", true, 1100.0, ""},     // 1100 MPa: none
      {"Rebar_Yield_Stress_Real", true, 1100.0, "MPa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.v));
    const Value_Range* row = nullptr;
    for (long i = 0; i < Value_Range_Count(); ++i)
      if (Value_Range_Rows()[i].name == c.row) row = &Value_Range_Rows()[i];
    ASSERT_NE(row, nullptr);
    M.options.IUNITS = c.si ? SI : USCS;
    EXPECT_FALSE(Value_In_Range(*row, 0, c.v));
    EXPECT_EQ(std::string(Slip_Units_Text(*row, c.v).view()), c.units);
  }
}

}  // namespace
}  // namespace kavro::whole_run
