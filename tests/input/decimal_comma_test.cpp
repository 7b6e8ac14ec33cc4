// Decimal commas: a read of numbers whose lines hold more values than it takes, one of them
// with a comma between two digits, stops the reading with Input Data Error 69 in every
// section that reads numbers, US and SI, in both decimal modes; the same line with decimal
// points, and its values separated by commas in the count the read takes, are read as
// typed.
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
  const char* comma;      // with decimal commas: refused
  const char* point;      // the same values with decimal points
  const char* separated;  // the point values separated by commas, of the count read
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
       {"100,5", "100.5", "100.5,", 100.5},
       {"2,54E-7", "2.54E-7", "2.54E-7,", 2.54e-7},
       [] {
         return M.options.IUNITS == SI ? M.options.ConvergenceTolerance
                                       : M.options.MaxDeflectionLimit;
       }},
      {"SECTIONS section length",
       "END OPTIONS\n",
       "SECTIONS\n1\n1\n#\n@\n$",
       {"40,5", "40.5", "40.5,", 40.5},
       {"12,5", "12.5", "12.5,", 12.5},
       [] { return M.sections.Pile_Section(1).Section_Length; }},
      {"SOIL LAYERS depths of a layer",
       "END OPTIONS\n",
       "SOIL LAYERS\n1\n@\n%\n%\n",
       {"7 0,0 12,5", "7 0.0 12.5", "7,0.0,12.5", 12.5},
       {"1 0,0 4,5", "1 0.0 4.5", "1,0.0,4.5", 4.5},
       [] { return M.soil_layers.Layer_Bottom(1); }},
      {"SOIL LAYERS parameters of a layer",
       "END OPTIONS\n",
       "SOIL LAYERS\n1\n&\n@\n%\n",
       {"66,0 39,0 0,0", "66.0 39.0 0.0", "66.0,39.0,0.0", 39.0},
       {"9,4 48,0 0,01", "9.4 48.0 0.01", "9.4,48.0,0.01", 48.0},
       [] {
         return M.options.IUNITS == SI ? M.soil_profile.Soil_Strength(1)
                                       : M.soil_profile.Friction_Angle(1);
       }},
      {"AXIAL THRUST LOADS",
       "ComputeEIOnly YES\nEND OPTIONS\n",
       "AXIAL THRUST LOADS\n1\n@\n",
       {"1 100,5", "1 100.5", "1,100.5", 100.5},
       {"1 445,8", "1 445.8", "1,445.8", 445.8},
       [] { return M.load_cases.Axial_Thrust_Load(1); }},
      {"TIP SHEAR",
       "END OPTIONS\n",
       "TIP SHEAR\n1\n@\n",
       {"1 0,5 2,5", "1 0.5 2.5", "1,0.5,2.5", 2.5},
       {"1 0,01 11,1", "1 0.01 11.1", "1,0.01,11.1", 11.1},
       [] { return M.tip_shear.Tip_Shear(1); }},
      {"PILE BATTER AND SLOPE",
       "END OPTIONS\n",
       "PILE BATTER AND SLOPE\n@\n0\n",
       {"2,5", "2.5", "2.5,", 2.5},
       {"10,5", "10.5", "10.5,", 10.5},
       [] { return M.geometry.Ground_Slope_Angle * 180.0 / kPi; },
       1e-12},
      {"GROUPEFF",
       "UsePYModifiers YES\nEND OPTIONS\n",
       "GROUPEFF\n2\n@\n2 10.0 0.8 1.0\n",
       {"1 0,0 0,8 1,0", "1 0.0 0.8 1.0", "1,0.0,0.8,1.0", 0.8},
       {"1 0,0 0,65 1,0", "1 0.0 0.65 1.0", "1,0.0,0.65,1.0", 0.65},
       [] { return M.group_action.P_Multiplier(1); }},
      {"LRFD LOADS",
       "END OPTIONS\n",
       "LRFD LOADS\n1\n@\n",
       {"1 1 20000,5 0,0 0,0 0", "1 1 20000.5 0.0 0.0 0", "1,1,20000.5,0.0,0.0,0", 20000.5},
       {"1 1 88,96 0,0 0,0 0", "1 1 88.96 0.0 0.0 0", "1,1,88.96,0.0,0.0,0", 88.96},
       [] { return M.lrfd_loads.LRFD_Condition_1(1); }},
      {"LRFD FACTORS AND CASES",
       "END OPTIONS\n",
       "LRFD FACTORS AND CASES\n1\n@\nCase one\n",
       {"1 1,2 0 0 0 0 0 0 0 0 0 0 0 0 0,9 0,8", "1 1.2 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.8",
        "1,1.2,0,0,0,0,0,0,0,0,0,0,0,0,0.9,0.8", 1.2},
       {"1 1,25 0 0 0 0 0 0 0 0 0 0 0 0 0,9 0,8", "1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.8",
        "1,1.25,0,0,0,0,0,0,0,0,0,0,0,0,0.9,0.8", 1.25},
       [] { return M.lrfd_combinations.Load_Factor(1, 1); }},
      {"LOADING",
       "END OPTIONS\n",
       "LOADING\n1\n@\n",
       {"1 1 20000,5 0,0 0,0 1", "1 1 20000.5 0.0 0.0 1", "1,1,20000.5,0.0,0.0,1", 20000.5},
       {"1 1 88,96 0,0 0,0 1", "1 1 88.96 0.0 0.0 1", "1,1,88.96,0.0,0.0,1", 88.96},
       [] { return M.load_cases.Load_Condition_1(1); }},
      {"SOIL MOVEMENTS",
       "UseSoilMovement ONE\nEND OPTIONS\n",
       "SOIL MOVEMENTS\n2\n@\n2 10 0\n",
       {"1 0,0 0,5", "1 0.0 0.5", "1,0.0,0.5", 0.5},
       {"1 0,0 12,5", "1 0.0 12.5", "1,0.0,12.5", 0.0125},  // mm as read, m as stored
       [] { return M.soil_movements.Soil_Movement(1, 0); }},
      {"DEPTHS OF PRINTED P-Y CURVES",
       "PrintPYCurves YES\nEND OPTIONS\n",
       "DEPTHS OF PRINTED P-Y CURVES\n1\n@\n",
       {"1 3,5", "1 3.5", "1,3.5", 3.5},
       {"1 1,25", "1 1.25", "1,1.25", 1.25},
       [] { return M.py_depths.PY_Depth(1); }},
      {"FOUNDATION STIFFNESS",
       "END OPTIONS\n",
       "FOUNDATION STIFFNESS\n2\n10\n1\n@\n0.01\n",
       {"0,5", "0.5", "0.5,", 0.5},
       {"0,0125", "0.0125", "0.0125,", 0.0125},
       [] { return M.analysis_control.Stiffness_Max_Deflection; }},
      {"PILE PUSHOVER ANALYSIS DATA",
       "ComputePushover YES\nEND OPTIONS\n",
       "PILE PUSHOVER ANALYSIS DATA\n0\n1\n10\n@\n0.1\n50\n",
       {"0,001", "0.001", "0.001,", 0.001},
       {"0,0254", "0.0254", "0.0254,", 0.0254},
       [] { return M.analysis_control.Pushover_Min_Deflection; }},
      {"PILE BUCKLING ANALYSIS DATA",
       "ComputePileBuckling YES\nEND OPTIONS\n",
       "PILE BUCKLING ANALYSIS DATA\n0\n20\n@\n2\n3\n4\n5000\n",
       {"1000,5", "1000.5", "1000.5,", 1000.5},
       {"4,45", "4.45", "4.45,", 4.45},
       [] { return M.analysis_control.Buckling_Shear; }},
  };
}

void Replace(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// The file after the tag line, and the number of the line under test in the file.
std::string Body(const Row& row, bool si, const std::string& line, long& line_no) {
  std::string b = std::string("OPTIONS\nUnits ") + (si ? "SI" : "USCS") + "\nComputeEIOnly NO\n";
  b += std::string(row.options) + row.body;
  // A pile analysis needs load cases of its own: a run before it in the process may have
  // left cases without a head condition.
  if (std::string(row.name) != "LOADING")
    Replace(b, "END OPTIONS\n", "END OPTIONS\nLOADING\n1\n1 1 1000.0 0.0 0.0 1\n");
  Replace(b, "?", si ? "ConvergenceTolerance" : "MaxDeflectionLimit");
  Replace(b, "#", si ? "1" : "11");  // drilled shaft, elastic section
  Replace(b, "$", si ? kDrilled_Shaft_SI : kElastic_Section_US);
  Replace(b, "&", si ? "1 0.0 4.5" : "7 0.0 12.5");  // soft clay, API sand
  Replace(b, "%", si ? "9.4 48.0 0.01" : "66.0 39.0 0.0");
  line_no = 2;  // the tag line comes first
  for (char c : b.substr(0, b.find('@')))
    if (c == '\n') ++line_no;
  Replace(b, "@", line);
  return b + "END\n";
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
  EXPECT_EQ(file[at + 2], "Problem:  Line " + std::to_string(line_no) +
                              " of the input file holds a comma between two digits and more "
                              "values than are read from it:");
  EXPECT_EQ(file[at + 3], line);
  EXPECT_EQ(file[at + 4].rfind("The reader was reading ", 0), 0u) << file[at + 4];
  EXPECT_EQ(file[at + 5],
            comma_mode ? "Solution: A comma separates values, and input numbers take a decimal "
                         "point in every run (decimal commas are for the outputs): write 12.5, "
                         "not 12,5."
                       : "Solution: A comma separates values, and numbers take a decimal point: "
                         "write 12.5, not 12,5.");
  EXPECT_EQ(file[at + 6], "");
}

TEST(DecimalComma, EverySectionRefusesTheCommaLineAndReadsThePointLine) {
  for (const Row& row : Rows()) {
    for (bool si : {false, true}) {
      const Typed& t = si ? row.si : row.us;
      for (const char* mode : {"POINT", "COMMA"}) {
        SCOPED_TRACE(std::string(row.name) + (si ? ", SI, " : ", US, ") + mode);
        long line_no = 0;
        {
          Input_Run run(Body(row, si, t.comma, line_no));
          M.options.Decimal_Symbol = mode;
          EXPECT_EQ(run.read(), 169);
          for (const auto& file : {run.report(), run.messages()})
            Expect_Block(file, line_no, t.comma, std::string(mode) == "COMMA");
        }
        for (const char* typed : {t.point, t.separated}) {
          SCOPED_TRACE(typed);
          Input_Run run(Body(row, si, typed, line_no));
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

// A read that goes on to later lines: the comma line and the line the read ends on are
// both shown; a comma line whose read ends with the last value of a later line is read as
// typed (it cannot be told from separators).
TEST(DecimalComma, AReadOverSeveralLinesNamesTheCommaLineAndItsLastLine) {
  for (const char* mode : {"POINT", "COMMA"}) {
    SCOPED_TRACE(mode);
    // Sixteen values wrapped over two lines: 1,2 gives two, and 0,9 and 0,8 are left over.
    Input_Run run(
        "LRFD FACTORS AND CASES\n1\n1 1,2 0 0 0 0 0 0 0\n0 0 0 0 0 0,9 0,8\nCase one\nEND\n", SI);
    M.options.Decimal_Symbol = mode;
    EXPECT_EQ(run.read(), 169);
    const std::vector<std::string> block = {
        "",
        "**** Input Data Error No. 69 ****",
        "",
        "Problem:  Line 4 of the input file holds a comma between two digits, and line 5, where "
        "its read ends, more values than are read:",
        "1 1,2 0 0 0 0 0 0 0",
        "0 0 0 0 0 0,9 0,8",
        "The reader was reading the data of the LRFD FACTORS AND CASES section.",
        std::string(mode) == "COMMA"
            ? "Solution: A comma separates values, and input numbers take a decimal point in "
              "every run (decimal commas are for the outputs): write 12.5, not 12,5."
            : "Solution: A comma separates values, and numbers take a decimal point: write 12.5, "
              "not 12,5.",
        ""};
    EXPECT_TRUE(contains_block(run.report(), block));
    EXPECT_TRUE(contains_block(run.messages(), block));
    EXPECT_TRUE(
        has_line(run.report(), "Kavro ended prematurely due to input error number INP00069"));
  }
  {
    // 88 and 96 fill two fields of six and the read ends with the next line's last value.
    Input_Run run("LOADING\n1\n1 1 88,96\n0.0 1\nEND\n", SI);
    EXPECT_EQ(run.read(), 0);
    EXPECT_EQ(M.load_cases.Load_Condition_1(1), 88.0);
    EXPECT_EQ(M.load_cases.Load_Condition_2(1), 96.0);
  }
}

// Lines with more values than read and no comma between digits are read as before: the
// rest is passed over. A decimal comma in a value that cannot be read stays Input Error 99.
TEST(DecimalComma, OtherLinesWithMoreValuesAndUnreadableCommaLinesAreAsBefore) {
  {
    Input_Run run("TIP SHEAR\n1\n1, 0.5, 2.5, 3 the rest\nEND\n");
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.tip_shear.Tip_Shear(1), 2.5);
  }
  {
    Input_Run run("LOADING\n1\n1 1 10000,0 0.0 0.0 1\nEND\n");
    EXPECT_EQ(run.read(), 199);
    EXPECT_TRUE(has_line(run.report(), "***** Input Error No. 99 *****"));
    EXPECT_FALSE(has_line(run.report(), "**** Input Data Error No. 69 ****"));
  }
}

}  // namespace
}  // namespace kavro::input_test
