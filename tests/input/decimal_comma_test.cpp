// Decimal commas: a line of numbers with a comma between two digits stops the reading with
// Input Data Error 69 in every section that reads numbers, US and SI, in both decimal modes,
// whatever the count of values it leaves (one short of the read as well); the same line
// with decimal points is read as typed, and so is its values separated by commas in a file
// that separates values by commas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "input/input.h"
#include "input_run_fixture.h"
#include "model/model.h"

namespace kavro::input_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One typing of the line under test and the value the read must store from the point form.
struct Typed {
  const char* comma;        // with decimal commas: refused
  const char* short_comma;  // one value short, a decimal comma making up the count: refused
                            // (nullptr: a read of one value, which has no such typing)
  const char* point;        // the same values with decimal points
  const char* separated;    // the point values separated by commas, of the count read
  double value;
};

struct Row {
  const char* name;
  // OPTIONS lines after the unit system, then the sections; "@" stands for the line under
  // test, "?", "#", "$", "&" and "%" for the lines that differ between US and SI runs.
  const char* options;
  const char* body;
  Typed us, si;
  std::function<double()> stored;
  double tolerance = 0.0;
};

const char* const kElastic_Section_US =
    "3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n";
const char* const kDrilled_Shaft_SI =
    "0\n900\n28000\n19\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
    "420000\n200000000\n12\n1\n28.7\n645\n75\n0\n";

std::vector<Row> Rows() {
  return {
      {"OPTIONS limiting deflection or tolerance",
       "?\n@\nEND OPTIONS\n",
       "",
       {"100,5", nullptr, "100.5", "100.5,", 100.5},
       {"2,54E-7", nullptr, "2.54E-7", "2.54E-7,", 2.54e-7},
       [] {
         return M.options.IUNITS == SI ? M.options.ConvergenceTolerance
                                       : M.options.MaxDeflectionLimit;
       }},
      {"SECTIONS section length",
       "END OPTIONS\n",
       "SECTIONS\n1\n1\n#\n@\n$",
       {"40,5", nullptr, "40.5", "40.5,", 40.5},
       {"12,5", nullptr, "12.5", "12.5,", 12.5},
       [] { return M.sections.Pile_Section(1).Section_Length; }},
      {"SOIL LAYERS depths of a layer",
       "END OPTIONS\n",
       "SOIL LAYERS\n1\n@\n%\n%\n",
       {"7 0,0 12,5", "7 12,5", "7 0.0 12.5", "7,0.0,12.5", 12.5},
       {"1 0,0 4,5", "1 4,5", "1 0.0 4.5", "1,0.0,4.5", 4.5},
       [] { return M.soil_layers.Layer_Bottom(1); }},
      {"SOIL LAYERS parameters of a layer",
       "END OPTIONS\n",
       "SOIL LAYERS\n1\n&\n@\n%\n",
       {"66,0 39,0 0,0", "60,5 32.5", "66.0 39.0 0.0", "66.0,39.0,0.0", 39.0},
       {"9,4 48,0 0,01", "9,4 48.0", "9.4 48.0 0.01", "9.4,48.0,0.01", 48.0},
       [] {
         return M.options.IUNITS == SI ? M.soil_profile.Soil_Strength(1)
                                       : M.soil_profile.Friction_Angle(1);
       }},
      {"SOIL LAYERS two parameters of an elastic subgrade",
       "END OPTIONS\n",
       "SOIL LAYERS\n1\n^\n@\n{\n",
       {"60,0 100,0", "60,5", "60.0 100.0", "60.0,100.0", 100.0},
       {"9,4 27000,0", "9,4", "9.4 27000.0", "9.4,27000.0", 27000.0},
       [] { return M.soil_profile.Elastic_Subgrade_Modulus(1); }},
      {"SOIL LAYERS two parameters of loess",
       "END OPTIONS\n",
       "SOIL LAYERS\n1\n~\n@\n}\n",
       {"100,0 800,0", "100,5", "100.0 800.0", "100.0,800.0", 800.0},
       {"15,7 5500,0", "15,7", "15.7 5500.0", "15.7,5500.0", 5500.0},
       [] { return M.soil_profile.Cone_Tip_Resistance(1); }},
      {"AXIAL THRUST LOADS",
       "ComputeEIOnly YES\nEND OPTIONS\n",
       "AXIAL THRUST LOADS\n1\n@\n",
       {"1 100,5", "100,5", "1 100.5", "1,100.5", 100.5},
       {"1 445,8", "445,8", "1 445.8", "1,445.8", 445.8},
       [] { return M.load_cases.Axial_Thrust_Load(1); }},
      {"TIP SHEAR",
       "END OPTIONS\n",
       "TIP SHEAR\n1\n@\n",
       {"1 0,5 2,5", "1 2,5", "1 0.5 2.5", "1,0.5,2.5", 2.5},
       {"1 0,01 11,1", "1 11,1", "1 0.01 11.1", "1,0.01,11.1", 11.1},
       [] { return M.tip_shear.Tip_Shear(1); }},
      {"PILE BATTER AND SLOPE",
       "END OPTIONS\n",
       "PILE BATTER AND SLOPE\n@\n0\n",
       {"2,5", nullptr, "2.5", "2.5,", 2.5},
       {"10,5", nullptr, "10.5", "10.5,", 10.5},
       [] { return M.geometry.Ground_Slope_Angle * 180.0 / kPi; },
       1e-12},
      {"GROUPEFF",
       "UsePYModifiers YES\nEND OPTIONS\n",
       "GROUPEFF\n2\n@\n2 10.0 0.8 1.0\n",
       {"1 0,0 0,8 1,0", "1 0 0,8", "1 0.0 0.8 1.0", "1,0.0,0.8,1.0", 0.8},
       {"1 0,0 0,65 1,0", "1 3,2004 0.65", "1 0.0 0.65 1.0", "1,0.0,0.65,1.0", 0.65},
       [] { return M.group_action.P_Multiplier(1); }},
      {"LRFD LOADS",
       "END OPTIONS\n",
       "LRFD LOADS\n1\n@\n",
       {"1 1 20000,5 0,0 0,0 0", "1 1 20000,5 0.0 0", "1 1 20000.5 0.0 0.0 0",
        "1,1,20000.5,0.0,0.0,0", 20000.5},
       {"1 1 88,96 0,0 0,0 0", "1 1 88,96 0.0 0", "1 1 88.96 0.0 0.0 0", "1,1,88.96,0.0,0.0,0",
        88.96},
       [] { return M.lrfd_loads.LRFD_Condition_1(1); }},
      {"LRFD FACTORS AND CASES",
       "END OPTIONS\n",
       "LRFD FACTORS AND CASES\n1\n@\nCase one\n",
       {"1 1,2 0 0 0 0 0 0 0 0 0 0 0 0 0,9 0,8", "1 1,2 0 0 0 0 0 0 0 0 0 0 0 0 0.9",
        "1 1.2 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.8", "1,1.2,0,0,0,0,0,0,0,0,0,0,0,0,0.9,0.8", 1.2},
       {"1 1,25 0 0 0 0 0 0 0 0 0 0 0 0 0,9 0,8", "1 1,25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9",
        "1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.8", "1,1.25,0,0,0,0,0,0,0,0,0,0,0,0,0.9,0.8", 1.25},
       [] { return M.lrfd_combinations.Load_Factor(1, 1); }},
      {"LOADING",
       "END OPTIONS\n",
       "LOADING\n1\n@\n",
       {"1 1 20000,5 0,0 0,0 1", "1 1 20000,5 0.0 1", "1 1 20000.5 0.0 0.0 1",
        "1,1,20000.5,0.0,0.0,1", 20000.5},
       {"1 1 88,96 0,0 0,0 1", "1 1 88,96 0.0 1", "1 1 88.96 0.0 0.0 1", "1,1,88.96,0.0,0.0,1",
        88.96},
       [] { return M.load_cases.Load_Condition_1(1); }},
      {"SOIL MOVEMENTS",
       "UseSoilMovement ONE\nEND OPTIONS\n",
       "SOIL MOVEMENTS\n2\n@\n2 10 0\n",
       {"1 0,0 0,5", "2 20,5", "1 0.0 0.5", "1,0.0,0.5", 0.5},
       {"1 0,0 12,5", "1 12,5", "1 0.0 12.5", "1,0.0,12.5", 0.0125},  // mm as read, m as stored
       [] { return M.soil_movements.Soil_Movement(1, 0); }},
      {"DEPTHS OF PRINTED P-Y CURVES",
       "PrintPYCurves YES\nEND OPTIONS\n",
       "DEPTHS OF PRINTED P-Y CURVES\n1\n@\n",
       {"1 3,5", "3,5", "1 3.5", "1,3.5", 3.5},
       {"1 1,25", "1,25", "1 1.25", "1,1.25", 1.25},
       [] { return M.py_depths.PY_Depth(1); }},
      {"FOUNDATION STIFFNESS",
       "END OPTIONS\n",
       "FOUNDATION STIFFNESS\n2\n10\n1\n@\n0.01\n",
       {"0,5", nullptr, "0.5", "0.5,", 0.5},
       {"0,0125", nullptr, "0.0125", "0.0125,", 0.0125},
       [] { return M.analysis_control.Stiffness_Max_Deflection; }},
      {"PILE PUSHOVER ANALYSIS DATA",
       "ComputePushover YES\nEND OPTIONS\n",
       "PILE PUSHOVER ANALYSIS DATA\n0\n1\n10\n@\n0.1\n50\n",
       {"0,001", nullptr, "0.001", "0.001,", 0.001},
       {"0,0254", nullptr, "0.0254", "0.0254,", 0.0254},
       [] { return M.analysis_control.Pushover_Min_Deflection; }},
      {"PILE BUCKLING ANALYSIS DATA",
       "ComputePileBuckling YES\nEND OPTIONS\n",
       "PILE BUCKLING ANALYSIS DATA\n0\n20\n@\n2\n3\n4\n5000\n",
       {"1000,5", nullptr, "1000.5", "1000.5,", 1000.5},
       {"4,45", nullptr, "4.45", "4.45,", 4.45},
       [] { return M.analysis_control.Buckling_Shear; }},
  };
}

void Replace(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// The file after the tag line, and the number of the line under test in the file. With
// `commas` the load case line separates its values by commas, so that the file does.
std::string Body(const Row& row, bool si, const std::string& line, long& line_no,
                 bool commas = false) {
  std::string b = std::string("OPTIONS\nUnits ") + (si ? "SI" : "USCS") + "\nComputeEIOnly NO\n";
  b += std::string(row.options) + row.body;
  // A pile analysis needs load cases of its own: a run before it in the process may have
  // left cases without a head condition.
  if (std::string(row.name) != "LOADING")
    Replace(b, "END OPTIONS\n",
            std::string("END OPTIONS\nLOADING\n1\n") +
                (commas ? "1,1,1000.0,0.0,0.0,1\n" : "1 1 1000.0 0.0 0.0 1\n"));
  Replace(b, "?", si ? "ConvergenceTolerance" : "MaxDeflectionLimit");
  Replace(b, "#", si ? "1" : "11");  // drilled shaft, elastic section
  Replace(b, "$", si ? kDrilled_Shaft_SI : kElastic_Section_US);
  Replace(b, "&", si ? "1 0.0 4.5" : "7 0.0 12.5");  // soft clay, API sand
  Replace(b, "%", si ? "9.4 48.0 0.01" : "66.0 39.0 0.0");
  Replace(b, "^", si ? "16 0.0 4.5" : "16 0.0 12.5");  // elastic subgrade
  Replace(b, "{", si ? "9.4 27000.0" : "60.0 100.0");
  Replace(b, "~", si ? "14 0.0 4.5" : "14 0.0 12.5");  // loess
  Replace(b, "}", si ? "15.7 5500.0" : "100.0 800.0");
  line_no = 2;  // the tag line comes first
  for (char c : b.substr(0, b.find('@')))
    if (c == '\n') ++line_no;
  Replace(b, "@", line);
  return b + "END\n";
}

const char* const kRule_Point =
    "A comma separates values, and numbers take a decimal point: write 12.5, not 12,5.";
const char* const kRule_Comma =
    "A comma separates values, and input numbers take a decimal point in every run (decimal "
    "commas are for the outputs): write 12.5, not 12,5.";

// The Problem line of Input Data Error 69 for a decimal comma on line `line_no`: among values
// separated by blanks, or alone in a file of blank-separated lines.
std::string Problem(long line_no, bool among_blanks) {
  return "Problem:  Line " + std::to_string(line_no) +
         (among_blanks ? " of the input file holds a comma between two digits among values "
                         "separated by blanks: a decimal comma, which the reader takes for a "
                         "separator of two values:"
                       : " of the input file holds a comma between two digits, and no line of "
                         "the file separates three or more values by commas alone: a decimal "
                         "comma, which the reader takes for a separator of two values:");
}

// The whole Input Data Error 69 block: its Problem line, the lines it shows, what was being
// read, the solution of decimal mode `mode` and the other lines it lists ("Line 13: ...").
std::vector<std::string> Block_69(const std::string& problem, const std::vector<std::string>& shown,
                                  const std::string& reading, const std::string& mode,
                                  const std::vector<std::string>& listed = {}) {
  std::vector<std::string> b = {"", "**** Input Data Error No. 69 ****", "", problem};
  b.insert(b.end(), shown.begin(), shown.end());
  b.push_back(reading);
  b.push_back(std::string("Solution: ") + (mode == "COMMA" ? kRule_Comma : kRule_Point));
  if (!listed.empty()) {
    b.push_back("These lines of the input file hold a comma between two digits too:");
    b.insert(b.end(), listed.begin(), listed.end());
  }
  b.push_back("");
  return b;
}

// The lines of the Input Data Error 69 block that name the line, as both files hold them.
void Expect_Block(const std::vector<std::string>& file, long line_no, const std::string& line,
                  bool comma_mode) {
  std::size_t at = 0;
  while (at < file.size() && file[at] != "**** Input Data Error No. 69 ****") ++at;
  ASSERT_LT(at + 6, file.size());
  ASSERT_GT(at, 0u);
  EXPECT_EQ(file[at - 1], "");
  EXPECT_EQ(file[at + 1], "");
  EXPECT_EQ(file[at + 2], Problem(line_no, line.find(' ') != std::string::npos));
  EXPECT_EQ(file[at + 3], line);
  EXPECT_EQ(file[at + 4].rfind("The reader was reading ", 0), 0u) << file[at + 4];
  EXPECT_EQ(file[at + 5], std::string("Solution: ") + (comma_mode ? kRule_Comma : kRule_Point));
  EXPECT_EQ(file[at + 6], "");
}

TEST(DecimalComma, EverySectionRefusesTheCommaLineAndReadsThePointLine) {
  for (const Row& row : Rows()) {
    for (bool si : {false, true}) {
      const Typed& t = si ? row.si : row.us;
      for (const char* mode : {"POINT", "COMMA"}) {
        SCOPED_TRACE(std::string(row.name) + (si ? ", SI, " : ", US, ") + mode);
        long line_no = 0;
        // Refused: the decimal commas of a line with values left over, and of a line one
        // value short whose comma makes up the count; in a file of blank-separated lines
        // and in one that separates values by commas alike.
        for (const char* typed : {t.comma, t.short_comma}) {
          if (typed == nullptr) continue;
          for (bool commas : {false, true}) {
            // A line of one number in a file of commas is two values there.
            if (commas && std::string(typed).find(' ') == std::string::npos) continue;
            SCOPED_TRACE(std::string(typed) + (commas ? " (file of commas)" : ""));
            Input_Run run(Body(row, si, typed, line_no, commas));
            M.options.Decimal_Symbol = mode;
            EXPECT_EQ(run.read(), 169);
            for (const auto& file : {run.report(), run.messages()})
              Expect_Block(file, line_no, typed, std::string(mode) == "COMMA");
          }
        }
        // Read as typed: the point form in both kinds of file, its values separated by
        // commas in a file of commas.
        for (int k = 0; k < 3; ++k) {
          const char* typed = k < 2 ? t.point : t.separated;
          SCOPED_TRACE(std::string(typed) + (k > 0 ? " (file of commas)" : ""));
          Input_Run run(Body(row, si, typed, line_no, k > 0));
          M.options.Decimal_Symbol = mode;
          ASSERT_EQ(run.read(), 0);
          if (row.tolerance > 0.0) {
            EXPECT_NEAR(row.stored(), t.value, row.tolerance);
          } else {
            EXPECT_EQ(row.stored(), t.value);
          }
        }
      }
    }
  }
}

// A read that goes on to later lines names the line with the decimal comma; in a file of
// commas a line of commas whose read ends with the last value of a later line is read as
// typed (it cannot be told from separators), and one that leaves a value names both.
TEST(DecimalComma, AReadOverSeveralLinesNamesTheCommaLine) {
  for (const char* mode : {"POINT", "COMMA"}) {
    SCOPED_TRACE(mode);
    {
      Input_Run run(
          "LRFD FACTORS AND CASES\n1\n1 1,2 0 0 0 0 0 0 0\n0 0 0 0 0 0,9 0,8\nCase one\nEND\n", SI);
      M.options.Decimal_Symbol = mode;
      EXPECT_EQ(run.read(), 169);
      const std::vector<std::string> block =
          Block_69(Problem(4, true), {"1 1,2 0 0 0 0 0 0 0"},
                   "The reader was reading the data of the LRFD FACTORS AND CASES section.", mode,
                   {"Line 5: 0 0 0 0 0 0,9 0,8"});
      EXPECT_TRUE(contains_block(run.report(), block));
      EXPECT_TRUE(contains_block(run.messages(), block));
      EXPECT_TRUE(
          has_line(run.report(), "Kavro ended prematurely due to input error number INP00069"));
    }
    {
      // A file of commas: 88 and 96 fill two fields of six and the read ends with the next
      // line's last value.
      Input_Run run("LOADING\n1\n1,1,88,96\n0.0,1\nTIP SHEAR\n1\n1,0.0,0.0\nEND\n", SI);
      M.options.Decimal_Symbol = mode;
      EXPECT_EQ(run.read(), 0);
      EXPECT_EQ(M.load_cases.Load_Condition_1(1), 88.0);
      EXPECT_EQ(M.load_cases.Load_Condition_2(1), 96.0);
    }
    {
      Input_Run run("LOADING\n1\n1,1,88,96\n0.0,1,5\nEND\n", SI);
      M.options.Decimal_Symbol = mode;
      EXPECT_EQ(run.read(), 169);
      const std::vector<std::string> block = Block_69(
          "Problem:  Line 4 of the input file holds a comma between two digits, and "
          "line 5, where its read ends, more values than are read:",
          {"1,1,88,96", "0.0,1,5"}, "The reader was reading the line of load case 1.", mode);
      EXPECT_TRUE(contains_block(run.report(), block));
      EXPECT_TRUE(contains_block(run.messages(), block));
    }
  }
}

// A file written with decimal commas is mended in one round: the block lists every other
// line of numbers that holds a decimal comma, before and after the line read, and no title,
// no line after END and, in a file of commas, no line of commas.
TEST(DecimalComma, TheBlockListsEveryOtherLineWithADecimalComma) {
  for (bool si : {false, true}) {
    for (const char* mode : {"POINT", "COMMA"}) {
      SCOPED_TRACE(std::string(si ? "SI, " : "US, ") + mode);
      {
        Input_Run run(std::string("TITLE\nShaft 1,5 m\n\n\n\n\nLOADING\n1\n") +
                          (si ? "1 1 88,96 0.0 1\n" : "1 1 20000,5 0.0 1\n") +
                          "TIP SHEAR\n1\n1 0,5 2,5\nEND\n0,5\n",
                      si ? SI : USCS);
        M.options.Decimal_Symbol = mode;
        EXPECT_EQ(run.read(), 169);
        const std::vector<std::string> block = Block_69(
            Problem(10, true), {si ? "1 1 88,96 0.0 1" : "1 1 20000,5 0.0 1"},
            "The reader was reading the line of load case 1.", mode, {"Line 13: 1 0,5 2,5"});
        EXPECT_TRUE(contains_block(run.report(), block));
        EXPECT_TRUE(contains_block(run.messages(), block));
      }
      {
        // A file of commas lists its blank-separated lines with decimal commas only.
        Input_Run run(
            "LOADING\n1\n1,1,1000.0,0.0,0.0,1\nTIP SHEAR\n2\n1 0,5 2,5\n2,0.6,3.5\n"
            "SOIL MOVEMENTS\n0\nDEPTHS OF PRINTED P-Y CURVES\n1\n1 3,5\nEND\n",
            si ? SI : USCS);
        M.options.Decimal_Symbol = mode;
        EXPECT_EQ(run.read(), 169);
        const std::vector<std::string> block = Block_69(
            Problem(7, true), {"1 0,5 2,5"},
            "The reader was reading the data of the TIP SHEAR section.", mode, {"Line 13: 1 3,5"});
        EXPECT_TRUE(contains_block(run.report(), block));
      }
    }
  }
}

// A line of one value with a comma between two digits: two values in a file that writes a
// line of three or more numbers separated by commas alone, a decimal comma in any other
// (words separated by commas and lines after END do not count). A comma
// among blanks is a decimal comma in either.
TEST(DecimalComma, OnlyAFileOfCommasKeepsACommaBetweenTwoDigitsAsASeparator) {
  struct Case {
    const char* name;
    std::string body;
    long line;              // the line with the comma
    const char* line_text;  // 0 status when nullptr
    bool among_blanks;
  };
  const std::string layer = "SOIL LAYERS\n1\n16 0.0 12.5\n@60.0 100.0\n";
  const auto with = [&](const char* line, const char* rest) {
    std::string b = layer;
    Replace(b, "@", std::string(line) + "\n");
    return std::string(rest) + b + "END\n";
  };
  const Case cases[] = {
      {"TwoValuesInAFileOfLines", with("60,5", ""), 5, "60,5", false},
      {"TwoValuesBeforeEnd", with("60,5", "") + "1,0.5,2.5\n", 5, "60,5", false},
      {"TwoValuesBesideWordsOfCommas", with("60,5", "TITLE\na,b,c\n\n\n\n\n"), 11, "60,5", false},
      {"TwoValuesInAFileOfCommas", with("60,5", "TIP SHEAR\n1\n1,0.5,2.5\n"), 0, nullptr, false},
      {"AmongBlanksInAFileOfCommas", with("60,5 100", "TIP SHEAR\n1\n1,0.5,2.5\n"), 8, "60,5 100",
       true},
  };
  for (const Case& c : cases) {
    for (const char* mode : {"POINT", "COMMA"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + mode);
      Input_Run run(c.body);
      M.options.Decimal_Symbol = mode;
      if (c.line_text == nullptr) {
        ASSERT_EQ(run.read(), 0);
        EXPECT_EQ(M.soil_profile.Unit_Weight(1), 60.0);
        EXPECT_EQ(M.soil_profile.Elastic_Subgrade_Modulus(1), 5.0);
        continue;
      }
      EXPECT_EQ(run.read(), 169);
      EXPECT_TRUE(has_line(run.report(), Problem(c.line, c.among_blanks)));
      EXPECT_TRUE(has_line(run.report(), c.line_text));
    }
  }
}

// Lines with more values than read and no comma between digits are read as before: the
// rest is passed over. A value that cannot be read on a line with a decimal comma is Input
// Data Error 69; on a line of commas in a file of commas it stays Input Error 99, which
// names the line by its number and adds the comma note.
TEST(DecimalComma, UnreadableCommaLinesAndLaterRefusalsNameTheComma) {
  {
    Input_Run run("TIP SHEAR\n1\n1, 0.5, 2.5, 3 the rest\nEND\n");
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.tip_shear.Tip_Shear(1), 2.5);
  }
  {
    Input_Run run("LOADING\n1\n1 1 10000,0 0.0 0.0 1\nEND\n");
    EXPECT_EQ(run.read(), 169);
    EXPECT_TRUE(has_line(run.report(), Problem(4, true)));
  }
  for (bool si : {false, true}) {
    for (const char* mode : {"POINT", "COMMA"}) {
      SCOPED_TRACE(std::string(si ? "SI, " : "US, ") + mode);
      const std::string note =
          std::string("Note:     Line 4 of the input file holds a comma between two digits. ") +
          (std::string(mode) == "COMMA" ? kRule_Comma : kRule_Point);
      const struct {
        const char* line;
        const char* why;  // the block's note
        const char* reading;
      } refusals[] = {
          {"1,1,10000,0,0.0,0.0,1", "A value on this line cannot be read.",
           "The reader was reading the line of load case 1."},
          {"1,6,100.0,0.0,0.0,1",
           "The load type of load case 1 is 6; the valid load types are 1 "
           "to 5.",
           ""},
      };
      for (const auto& r : refusals) {
        SCOPED_TRACE(r.line);
        Input_Run run(std::string("LOADING\n1\n") + r.line + "\nEND\n", si ? SI : USCS);
        M.options.Decimal_Symbol = mode;
        EXPECT_EQ(run.read(), 199);
        std::vector<std::string> block = block_99(4, r.line, r.why);
        block.insert(block.end() - 2, note);
        if (*r.reading != '\0') block.insert(block.end() - 2, r.reading);
        EXPECT_TRUE(contains_block(run.report(), block));
        EXPECT_TRUE(contains_block(run.messages(), block));
      }
      // The same refusal from a line without a comma between two digits has no note.
      Input_Run run("LOADING\n1\n1 6 100.0 0.0 0.0 1\nEND\n", si ? SI : USCS);
      M.options.Decimal_Symbol = mode;
      EXPECT_EQ(run.read(), 199);
      EXPECT_TRUE(contains_block(
          run.report(), block_99(4, "1 6 100.0 0.0 0.0 1",
                                 "The load type of load case 1 is 6; the valid load types are 1 "
                                 "to 5.")));
    }
  }
}

}  // namespace
}  // namespace kavro::input_test
