// Whole runs whose report texts say what happened, each beside its counterpart: the limit
// the buckling capacity reaches (elastic pipe, drilled shaft at and below its axial
// capacity) with the units of the fitting parameters in US and SI runs; the small-strain
// stiffnesses of the stiffness matrix stepped to load case 1's displacements when that
// case held the head still; the section and the diameters of Runtime Error 39; the
// numbers of a decimal-comma run that keep the point, set into a line of text; the comma
// note of Input Error 99 and Input Data Error 43 in a file that separates values by commas;
// Input Data Error 69 on a line with a decimal comma, whatever the count of its values.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "report/files.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

std::string Example(const char* name) {
  return slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / name);
}

// `text` with its one occurrence of `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::size_t Count(const Lines& l, const std::string& line) {
  std::size_t n = 0;
  for (const auto& s : l) n += s == line;
  return n;
}

std::size_t Find(const Lines& l, const std::string& line) {
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i] == line) return i;
  }
  return l.size();
}

// The line that starts with `label`, and the number after its "= ".
std::size_t Find_Starting(const Lines& l, const std::string& label) {
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i].rfind(label, 0) == 0) return i;
  }
  return l.size();
}

double Value_After(const std::string& line) {
  const std::size_t eq = line.find("= ");
  return eq == std::string::npos ? std::nan("") : std::strtod(line.c_str() + eq + 2, nullptr);
}

using Report_Texts = In_Temp_Dir_Any_Decimal;

// ---------------------------------------------------------------------------------------
// Buckling: the limit that holds, and the units of a and b
// ---------------------------------------------------------------------------------------

const std::string kStructural =
    "Axial Buckling capacity is limited by the axial structural capacity of the ";
const std::string kPeak =
    "Axial Buckling capacity is limited by the peak axial thrust reached in the ";

// The drilled shaft of the SI example with a buckling analysis of five trials under its
// 150 kN, up to `Pmax` kN.
std::string Shaft_Buckling_SI(const std::string& Pmax) {
  const std::string shaft = Replaced(Example("drilled_shaft_si.kvi"), "ComputePileBuckling NO",
                                     "ComputePileBuckling YES");
  return Replaced(
      shaft, "1 1 150.0 0.0 600.0 1\nEND\n",
      "1 1 150.0 0.0 600.0 1\nPILE BUCKLING ANALYSIS DATA\n0\n5\n150.0\n0.0\n0.0\n0.0\n" + Pmax +
          "\nEND\n");
}

// The elastic pipe of the buckling example reaches its maximum loading, 10000 kips, below
// the buckling load sqrt(k EI) = 13,300 kips: the capacity is the peak thrust of the
// trials, and the pipe has no axial capacity to limit it. The drilled shaft loaded beyond
// its axial capacity has its loading cut to that capacity (warning 356); where its trials
// reach it both limits hold. Loaded below its capacity, only the peak thrust does. a is
// per unit force and b length per unit force; the estimate is 1 / a.
TEST_F(Report_Texts, BucklingNamesOnlyTheLimitsThatHold) {
  const struct {
    const char* name;
    std::string input;
    bool structural;
    const char* a_unit;
    const char* b_unit;
  } cases[] = {
      {"ElasticPipeUS", Example("elastic_pile_buckling.kvi"), false, " 1/lbs", " in/lbs"},
      {"ShaftBeyondItsCapacitySI", Shaft_Buckling_SI("1.0E6"), false, " 1/kN", " m/kN"},
      {"ShaftBelowItsCapacitySI", Shaft_Buckling_SI("2000.0"), false, " 1/kN", " m/kN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result r = run_input(c.input);
    ASSERT_GE(r.status, -400) << r.status;
    ASSERT_LE(r.status, 0);
    EXPECT_EQ(Count(r.report, kStructural), c.structural ? 1u : 0u);
    EXPECT_EQ(Count(r.report, "pile."), c.structural ? 1u : 0u);
    EXPECT_EQ(Count(r.report, kPeak), 1u);
    EXPECT_EQ(Count(r.report, "buckling analysis."), 1u);
    const std::size_t a = Find_Starting(r.report, "Fitting parameter a (slope)");
    const std::size_t b = Find_Starting(r.report, "Fitting parameter b (intercept)");
    ASSERT_LT(a, r.report.size());
    ASSERT_LT(b, r.report.size());
    const std::string a_unit = c.a_unit, b_unit = c.b_unit;
    EXPECT_EQ(r.report[a].substr(r.report[a].size() - a_unit.size()), a_unit) << r.report[a];
    EXPECT_EQ(r.report[b].substr(r.report[b].size() - b_unit.size()), b_unit) << r.report[b];
    const std::size_t estimate =
        Find_Starting(r.report, "Pile buckling capacity estimated from hyperbolic curve");
    ASSERT_LT(estimate, r.report.size());
    EXPECT_NEAR(1.0 / Value_After(r.report[a]), Value_After(r.report[estimate]),
                1e-3 * Value_After(r.report[estimate]));
  }
}

// ---------------------------------------------------------------------------------------
// Stiffness matrix by load case 1's displacements: the small-strain values and why
// ---------------------------------------------------------------------------------------

std::string Pipe_Stiffness_Run(const std::string& load_case) {
  const std::string pipe =
      Replaced(Example("elastic_pile.kvi"), "ComputeKmatrix NO", "ComputeKmatrix YES");
  return Replaced(pipe, "1 1 10000.0 0.0 0.0 1\nEND\n",
                  load_case + "\nFOUNDATION STIFFNESS\n1\n4\n1\nEND\n");
}

const std::string kRotation_Note =
    "Load Case 1 holds the pile-head rotation at 0, so the rotational loading steps";
const std::string kDeflection_Note =
    "Load Case 1 holds the pile-head deflection at 0, so the lateral loading steps";

// A fixed head (shear and slope 0) rotates by round-off only, so the rotational steps of
// method 1 give small-strain K[2,3] and K[3,3], and the report says so; a free head
// rotates and has no note; a head of deflection 0 and a slope holds the deflection
// exactly, and its lateral steps define no stiffness.
TEST_F(Report_Texts, StiffnessMatrixNamesTheSmallStrainStiffnesses) {
  const struct {
    const char* name;
    const char* load_case;
    bool rotation_held, deflection_held;
  } cases[] = {
      {"FixedHead", "1 2 10000.0 0.0 0.0 1", true, false},
      {"FreeHead", "1 1 10000.0 0.0 0.0 1", false, false},
      {"DeflectionHeldWithASlope", "1 5 0.0 0.001 0.0 1", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result r = run_input(Pipe_Stiffness_Run(c.load_case));
    EXPECT_EQ(r.status, 0);
    const std::size_t rotation = Find(r.report, kRotation_Note);
    const std::size_t deflection = Find(r.report, kDeflection_Note);
    EXPECT_EQ(rotation < r.report.size(), c.rotation_held);
    EXPECT_EQ(deflection < r.report.size(), c.deflection_held);
    if (c.rotation_held) {
      ASSERT_LT(rotation + 3, r.report.size());
      const std::string& at_most = r.report[rotation + 1];
      EXPECT_EQ(at_most.substr(0, 48), "reach rotations of round-off size only (at most ");
      // The rotation load case 1 computed under a slope of 0.
      EXPECT_LT(std::fabs(std::strtod(at_most.c_str() + 48, nullptr)), 1e-12) << at_most;
      EXPECT_EQ(at_most.substr(at_most.size() - 10), " radians):");
      EXPECT_EQ(r.report[rotation + 2],
                "K[2,3] and K[3,3] are small-strain (initial) stiffnesses of the pile head, not");
      EXPECT_EQ(r.report[rotation + 3], "those at a working rotation.");
    }
    if (c.deflection_held) {
      // The solver holds the deflection at exactly 0: every lateral step prescribes 0.
      ASSERT_LT(deflection + 1, r.report.size());
      EXPECT_EQ(r.report[deflection + 1],
                "prescribe a deflection of 0: K[2,2] and K[3,2] are not defined (Not-a-Number).");
    }
  }
}

// ---------------------------------------------------------------------------------------
// Runtime Error 39 names the section and both diameters
// ---------------------------------------------------------------------------------------

// A 40 in bar in the 36 in shaft (US), a 950 mm bar in the 900 mm shaft of the SI example
// (both found when the bars are placed as the input is read), and a bar too wide for the
// inside of a casing (found when the section's curves are computed).
TEST_F(Report_Texts, RuntimeErrorThirtyNineNamesTheSectionAndBothDiameters) {
  const struct {
    const char* name;
    std::string input;
    const char* values;
  } cases[] = {
      {"US",
       Replaced(Example("elastic_pile.kvi"),
                "1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n"
                "36.913714\n36.913714\n2549.3534\n2549.3534\n",
                "1\n1\n1\n40.0\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
                "Use internal stress-strain curve for concrete\n"
                "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
                "8\n1\n40.0\n0.79\n3.0\n0\n"),
       "          Section 1: rebar diameter 40.000 in, pile diameter 36.000 in."},
      {"SI", Replaced(Example("drilled_shaft_si.kvi"), "\n28.7\n645\n", "\n950\n645\n"),
       "          Section 1: rebar diameter 950.000 mm, pile diameter 900.000 mm."},
      // A casing of 900 mm with a 20 mm wall: four bars of 870 mm fit the shaft, not the
      // casing (their area and cover within the range table's relations).
      {"CasedShaftSI",
       Replaced(Replaced(Example("drilled_shaft_si.kvi"), "SECTIONS\n1\n1\n1\n15.0\n0\n900\n",
                         "SECTIONS\n1\n1\n2\n15.0\n0\n900\n20\n250000\n200000000\n"),
                "\n12\n1\n28.7\n645\n75\n", "\n4\n1\n870\n60000\n13\n"),
       "          Section 1: rebar diameter 870.000 mm, inside diameter of the casing 860.000 mm."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result r = run_input(c.input);
    EXPECT_EQ(r.status, 239);
    const std::size_t at = Find(r.report, "**** Runtime Error No. 39 ****");
    ASSERT_LT(at + 4, r.report.size());
    EXPECT_EQ(r.report[at + 2],
              "Problem:  Input value for rebar diameter is greater than pile diameter.");
    EXPECT_EQ(r.report[at + 3], c.values);
    EXPECT_EQ(r.report[at + 4], "Solution: Correct the pile geometry data.");
  }
}

// ---------------------------------------------------------------------------------------
// A decimal comma: the numbers of the fields, not those set into a line of text
// ---------------------------------------------------------------------------------------

// `line` with every decimal point turned into a comma.
std::string With_Commas(std::string line) {
  for (char& c : line)
    if (c == '.') c = ',';
  return line;
}

// The examples of a US customary and an SI pile analysis, read from the same input (with
// its decimal points) in both decimal modes. A key and value line and the iteration lines
// take the comma; a number inside a sentence (the soil below the tip, 50 - 40 ft and
// 20 - 15 m), after a label written with it as one text (the head deflection, the same
// number as the plot file's, and the strain of the nominal moment) and in the run-time
// lines keeps the point.
TEST_F(Report_Texts, ADecimalCommaRunKeepsThePointInNumbersSetIntoText) {
  const struct {
    const char* example;
    double length;  // the pile length, ft or m
    std::vector<std::string> in_text;
  } cases[] = {
      {"elastic_pile.kvi",
       40.0,
       {" (Depth of the lowest soil layer extends 10.000 ft below the pile tip)"}},
      {"drilled_shaft_si.kvi",
       15.0,
       {" (Depth of the lowest soil layer extends 5.000 m below the pile tip)",
        "Moment values interpolated at maximum compressive strain = 0.003"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.example);
    const std::string input = Example(c.example);
    const Run_Result point = run_input(input, KAVRO_DECIMAL_POINT);
    const Run_Result comma = run_input(input, KAVRO_DECIMAL_COMMA);
    ASSERT_EQ(point.status, 0);
    ASSERT_EQ(comma.status, 0);

    const std::size_t at = Find_Starting(comma.report, "Total length of pile ");
    ASSERT_LT(at, comma.report.size());
    EXPECT_EQ(comma.report[at], With_Commas(point.report[at]));
    EXPECT_DOUBLE_EQ(Value_After(point.report[at]), c.length);
    const std::size_t first = Find_Starting(comma.messages, "Iteration 1,");
    ASSERT_LT(first, comma.messages.size());
    EXPECT_EQ(comma.messages[first].find('.'), std::string::npos) << comma.messages[first];
    EXPECT_EQ(comma.messages[first], With_Commas(point.messages[first]));

    for (const std::string& line : c.in_text) EXPECT_EQ(Count(comma.report, line), 1u) << line;
    const std::size_t head = Find_Starting(comma.report, "Maximum pile-head deflection = ");
    ASSERT_LT(head, comma.report.size());
    EXPECT_EQ(comma.report[head], point.report[head]);
    const auto nodes = Records(comma.plot, "Line 10(");
    ASSERT_FALSE(nodes.empty());
    EXPECT_NEAR(Value_After(comma.report[head]), nodes[0][1], 1e-7 * std::fabs(nodes[0][1]));
    ASSERT_GE(comma.messages.size(), 2u);
    EXPECT_TRUE(is_runtime_pair(comma.messages, comma.messages.size() - 2));
  }
}

// ---------------------------------------------------------------------------------------
// Input Error 99: a comma separates values
// ---------------------------------------------------------------------------------------

// In a file that separates values by commas, "10000,0" for 10000.0 splits into two values:
// the load case line holds one value too many, and its last field, an integer, meets
// "0.0". The block names the line by its number and adds the comma note, in a
// decimal-comma run as well (the input still takes a decimal point); a line unreadable for
// another reason has no note, and commas between values read well.
TEST_F(Report_Texts, InputErrorNinetyNineSaysACommaSeparatesValues) {
  const std::string rule_point =
      "A comma separates values, and numbers take a decimal point: write 12.5, not 12,5.";
  const std::string rule_comma =
      "A comma separates values, and input numbers take a decimal point in every run (decimal "
      "commas are for the outputs): write 12.5, not 12,5.";
  const std::string note = "Note:     Line 57 of the input file holds a comma between two digits. ";
  const struct {
    const char* name;
    const char* line;
    int32_t decimal_mode;
    const char* rule;  // nullptr: the run reads the line
  } cases[] = {
      {"DecimalComma", "1,1,10000,0,0.0,0.0,1", KAVRO_DECIMAL_POINT, "point"},
      {"DecimalCommaInACommaRun", "1,1,10000,0,0.0,0.0,1", KAVRO_DECIMAL_COMMA, "comma"},
      {"UnreadableWithoutComma", "1 1 1OOOO.0 0.0 0.0 1", KAVRO_DECIMAL_POINT, ""},
      {"CommasBetweenValues", "1,1,10000.0,0.0,0.0,1", KAVRO_DECIMAL_POINT, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result r = run_input(
        Replaced(Example("elastic_pile.kvi"), "1 1 10000.0 0.0 0.0 1", c.line), c.decimal_mode);
    if (c.rule == nullptr) {
      EXPECT_EQ(r.status, 0);
      continue;
    }
    EXPECT_EQ(r.status, 199);
    for (const Lines* file : {&r.report, &r.messages}) {
      const std::size_t at = Find(*file, "***** Input Error No. 99 *****");
      ASSERT_LT(at + 7, file->size());
      EXPECT_EQ((*file)[at + 2],
                "The following line (line 57 of the input file) is unrecognized or is "
                "out-of-order");
      EXPECT_EQ((*file)[at + 4].substr(0, std::string(c.line).size()), c.line);
      EXPECT_EQ((*file)[at + 5], "A value on this line cannot be read.");
      const std::string rule = c.rule;
      if (rule.empty()) {
        EXPECT_EQ((*file)[at + 6], "The reader was reading the line of load case 1.");
      } else {
        EXPECT_EQ((*file)[at + 6], note + (rule == "point" ? rule_point : rule_comma));
        EXPECT_EQ((*file)[at + 7], "The reader was reading the line of load case 1.");
      }
    }
  }
}

// ---------------------------------------------------------------------------------------
// Input Data Error 69: a decimal comma split a number
// ---------------------------------------------------------------------------------------

// The lines typed with decimal commas stop the run before any computation, in both decimal
// modes (the input takes a decimal point in every run), with the line named in both files,
// also where the split leaves as many values as the read takes. The same values with
// decimal points, and separated by commas in the count the read takes, run, and the two
// give the same results.
TEST_F(Report_Texts, DecimalCommaLinesStopTheRunAndTheirPointFormsRun) {
  const struct {
    const char* name;
    const char* example;
    const char* from;  // the example's text around the line
    const char* comma;
    const char* point;
    const char* separated;
    const char* line;  // the line as the block shows it
  } cases[] = {
      {"SILoadLine", "drilled_shaft_si.kvi", "1 1 150.0 0.0 600.0 1\n", "1 1 88,96 0,0 0,0 1\n",
       "1 1 88.96 0.0 0.0 1\n", "1,1,88.96,0.0,0.0,1\n", "1 1 88,96 0,0 0,0 1"},
      {"SILoadLineOneShort", "drilled_shaft_si.kvi", "1 1 150.0 0.0 600.0 1\n", "1 1 150,5 0.0 1\n",
       "1 1 150.5 0.0 600.0 1\n", "1,1,150.5,0.0,600.0,1\n", "1 1 150,5 0.0 1"},
      {"SISectionLength", "drilled_shaft_si.kvi", "1\n15.0\n0\n900\n", "1\n12,5\n0\n900\n",
       "1\n12.5\n0\n900\n", "1\n12.5,\n0\n900\n", "12,5"},
      {"SIClayLine", "drilled_shaft_si.kvi", "1 0.0 4.0\n17.0 25.0 0.01\n",
       "1 0.0 4.0\n9,4 48,0 0,01\n", "1 0.0 4.0\n9.4 48.0 0.01\n", "1 0.0 4.0\n9.4,48.0,0.01\n",
       "9,4 48,0 0,01"},
      {"USSandLine", "steel_pipe_api_sand_cyclic.kvi", "7 0.0 15.0\n57.6 32.0 40.0\n",
       "7 0.0 15.0\n66,0 39,0 0,0\n", "7 0.0 15.0\n66.0 39.0 0.0\n", "7 0.0 15.0\n66.0,39.0,0.0\n",
       "66,0 39,0 0,0"},
      {"USSandLineOneShort", "steel_pipe_api_sand_cyclic.kvi", "7 0.0 15.0\n57.6 32.0 40.0\n",
       "7 0.0 15.0\n57,6 32.0\n", "7 0.0 15.0\n57.6 32.0 40.0\n", "7 0.0 15.0\n57.6,32.0,40.0\n",
       "57,6 32.0"},
  };
  const auto without_date = [](Lines l) {
    for (std::string& s : l) {
      if (s.find("Date:") != std::string::npos) s.clear();
    }
    return l;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string example = Example(c.example);
    for (const int32_t mode : {KAVRO_DECIMAL_POINT, KAVRO_DECIMAL_COMMA}) {
      const Run_Result r = run_input(Replaced(example, c.from, c.comma), mode);
      EXPECT_EQ(r.status, 169);
      for (const Lines* file : {&r.report, &r.messages}) {
        const std::size_t at = Find(*file, "**** Input Data Error No. 69 ****");
        ASSERT_LT(at + 5, file->size());
        EXPECT_EQ((*file)[at + 2].rfind("Problem:  Line ", 0), 0u);
        EXPECT_EQ((*file)[at + 3], c.line);
        EXPECT_EQ((*file)[at + 5].rfind("Solution: A comma separates values, ", 0), 0u);
      }
      EXPECT_EQ(Count(r.report, "Kavro ended prematurely due to input error number INP00069"), 1u);
    }
    const Run_Result point = run_input(Replaced(example, c.from, c.point));
    const Run_Result separated = run_input(Replaced(example, c.from, c.separated));
    EXPECT_EQ(point.status, 0);
    EXPECT_EQ(separated.status, 0);
    EXPECT_EQ(separated.plot, point.plot);
    EXPECT_EQ(without_date(separated.report), without_date(point.report));
  }
}

// A value of the range table refused in a file that separates values by commas: read from a
// line that holds a comma between two digits, its block adds the comma note naming that
// line, in both decimal modes; refused from a line of blanks, it has none; the real value
// typed on the same line of commas runs.
TEST_F(Report_Texts, ARangeRefusalOfAValueFromALineOfCommasNamesTheLine) {
  const struct {
    const char* name;
    const char* example;
    const char* from;
    const char* refused;
    long line;  // 0: no note
    const char* real;
  } cases[] = {
      {"USSandFrictionAngle", "steel_pipe_api_sand_cyclic.kvi", "57.6 32.0 40.0\n57.6 32.0 40.0\n",
       "57.6,90.0,40.0\n57.6 32.0 40.0\n", 49, "57.6,32.0,40.0\n57.6 32.0 40.0\n"},
      {"USFromALineOfBlanks", "steel_pipe_api_sand_cyclic.kvi", "57.6 32.0 40.0\n57.6 32.0 40.0\n",
       "57.6,32.0,40.0\n57.6 90.0 40.0\n", 0, nullptr},
      {"SISandFrictionAngle", "drilled_shaft_si.kvi", "9.0 34.0 16300.0\n9.0 36.0 16300.0\n",
       "9.0,90.0,16300.0\n9.0 36.0 16300.0\n", 62, "9.0,34.0,16300.0\n9.0 36.0 16300.0\n"},
      {"SIFromALineOfBlanks", "drilled_shaft_si.kvi", "9.0 34.0 16300.0\n9.0 36.0 16300.0\n",
       "9.0,34.0,16300.0\n9.0 90.0 16300.0\n", 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string example = Example(c.example);
    for (const int32_t mode : {KAVRO_DECIMAL_POINT, KAVRO_DECIMAL_COMMA}) {
      const Run_Result r = run_input(Replaced(example, c.from, c.refused), mode);
      EXPECT_EQ(r.status, 143);
      const std::string note =
          "Note:     Line " + std::to_string(c.line) +
          " of the input file holds a comma between two digits. A comma separates values, and " +
          (mode == KAVRO_DECIMAL_COMMA ? "input numbers take a decimal point in every run "
                                         "(decimal commas are for the outputs)"
                                       : "numbers take a decimal point") +
          ": write 12.5, not 12,5.";
      for (const Lines* file : {&r.report, &r.messages}) {
        const std::size_t at = Find(*file, "**** Input Data Error No. 43 ****");
        ASSERT_LT(at + 3, file->size());
        EXPECT_NE((*file)[at + 2].find("friction angle 90"), std::string::npos) << (*file)[at + 2];
        EXPECT_EQ((*file)[at + 3], c.line > 0 ? note : "");
      }
      if (c.real != nullptr) {
        EXPECT_EQ(run_input(Replaced(example, c.from, c.real), mode).status, 0);
      }
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
