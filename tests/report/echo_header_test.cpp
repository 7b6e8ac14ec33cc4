// The report header (banner, file list, date and time) and the program options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "report/files.h"
#include "report/input_data.h"
#include "report/input_echo_fixture.h"
#include "report/report_writers.h"
#include "support/temp_files.h"

namespace kavro {
namespace {

using kavro::testing::Echo_Test;
using kavro::testing::find_heading;
using kavro::testing::find_line;
using kavro::testing::section;

// Returns the working directory, or an empty string when getcwd fails (for example, a path longer
// than the 4096-byte buffer), so the expected path lines below would then start with "/" alone.
std::string cwd() {
  char buf[4096];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// A key and value line: the label, "= " in column 56, the field.
std::string kv(const std::string& label, const std::string& field) {
  // Pads the label to 55 characters so "=" lands in column 56; labels must be at most 55
  // characters long because the pad count is unsigned. Example: " - Maximum number of iterations
  // allowed" is 39 characters and gets 16 blanks.
  return label + blanks(55 - label.size()) + "= " + field;
}

// The wide header lists only each file's name and extension under its label. The path line comes
// from the resolved input file, so "data/../in.kvi" yields the working directory plus "/".
TEST_F(Echo_Test, BannerCentresTheVersionAndListsTheFilesWide) {
  const std::string here = cwd();
  M.files.Input_File_Name = "data/../in.kvi";  // relative, with segments to resolve
  M.files.Report_File_Name = here + "/run.lpo";
  M.files.Plot_File_Name = "./run.lpp";
  M.files.Message_File_Name = "/x/y/run.messages";  // an extension longer than five, whole
  // One call writes the banner and file list to the report and a shorter file list to the message
  // file; both are checked below.
  Write_Report_Header();

  // The version line is 38 characters long, so centring in 80 columns leaves (80 - 38) / 2 = 21
  // blanks before it. Label lines keep their trailing blanks, such as the 30-character "Name of
  // input data file:      ".
  const std::vector<std::string> expected = {
      std::string(80, '='),
      "",
      blanks(21) + "Kavro for Windows, Version 2016-09.003",
      "",
      blanks(17) + "Analysis of Individual Piles and Drilled Shafts",
      blanks(16) + "Subjected to Lateral Loading Using the p-y Method",
      std::string(80, '='),
      "",
      "",
      std::string(80, '-'),
      blanks(29) + "Files Used for Analysis",
      std::string(80, '-'),
      "",
      "Path to file locations:",
      here + "/",
      "",
      "Name of input data file:      ",
      "in.kvi",
      "",
      "Name of output report file:   ",
      "run.lpo",
      "",
      "Name of plot output file:     ",
      "run.lpp",
      "",
      "Name of runtime message file: ",
      "run.messages",
      "",
      "",
  };
  // report() closes the report file before reading it back, so nothing more can be written to it
  // in this test.
  EXPECT_EQ(report(), expected);

  // The message file's labels differ from the report's in their trailing blanks; for example,
  // "Name of output report file:  " has two here and three in the report. The exact strings are
  // pinned on purpose.
  const std::vector<std::string> expected_messages = {
      "File Path and Names Used for Analysis:",
      "",
      "Path to file locations:       ",
      here + "/",
      "",
      "Name of input data file:      ",
      "in.kvi",
      "",
      "Name of output report file:  ",
      "run.lpo",
      "",
      "Name of plot output file:     ",
      "run.lpp",
      "",
      "Name of runtime message file: ",
      "run.messages",
      "",
      "",
  };
  EXPECT_EQ(messages(), expected_messages);
}

// A 37-character version line leaves 43 spare columns, and the odd one goes to the left: 22 blanks
// instead of 21.
TEST_F(Echo_Test, VersionLineStartsOneColumnLaterForATenCharacterVersion) {
  M.files.Engine_Version = "2016-09.03";
  M.files.Input_File_Name = "/in.kvi";
  Write_Report_Header();
  const std::vector<std::string> l = report();
  ASSERT_GT(l.size(), 2u);
  // Index 2 is the version line, after the "=" rule and an empty line.
  EXPECT_EQ(l[2], blanks(22) + "Kavro for Windows, Version 2016-09.03");
}

// In the narrow form the path is cut into 80-column pieces of 80, 80 and 43 characters. The last
// piece and every name are padded with blanks to 80 columns.
TEST_F(Echo_Test, NarrowFormWrapsALongDirectoryIntoEightyColumnLines) {
  const std::string a(100, 'a');
  const std::string b(100, 'b');
  const std::string dir = "/" + a + "/" + b + "/";  // 203 characters
  M.options.PrintNarrowReport = true;
  M.files.Input_File_Name = dir + "in.kvi";
  M.files.Report_File_Name = dir + "in.report";
  M.files.Plot_File_Name = dir + "in.lpp";
  M.files.Message_File_Name = dir + "in.messages";
  Write_Report_Header();

  const std::vector<std::string> l = report();
  // find_line gives a negative index when the heading is absent, which the assertion turns into a
  // failure before the iterator arithmetic below.
  const long at = find_line(l, "Path to file locations on this computer:");
  ASSERT_GE(at, 0);
  const std::vector<std::string> got(l.begin() + at, l.end());
  const std::vector<std::string> expected = {
      "Path to file locations on this computer:",
      dir.substr(0, 80),
      dir.substr(80, 80),
      dir.substr(160) + blanks(80 - (dir.size() - 160)),  // written whole
      "",
      "Name of the input data file:      ",
      "in.kvi" + blanks(74),
      "",
      "Name of the output report file:   ",
      "in.report" + blanks(71),
      "",
      "Name of the plot output file:     ",
      "in.lpp" + blanks(74),
      "",
      "Name of the runtime message file: ",
      "in.messages" + blanks(69),
  };
  EXPECT_EQ(got, expected);

  // The message file is not wrapped: the whole 203-character directory sits on one line, and the
  // names carry no padding.
  const std::vector<std::string> m = messages();
  ASSERT_GE(m.size(), 5u);
  EXPECT_EQ(m[0], "File Path and Names Used for Analysis:");
  // This label ends in seven blanks in the message file; the report's form has none.
  EXPECT_EQ(m[2], "Path to file locations on this computer:       ");
  EXPECT_EQ(m[3], dir);
  EXPECT_EQ(m[5], "Name of the input data file:      ");
  EXPECT_EQ(m[6], "in.kvi");
  EXPECT_EQ(m[8], "Name of the output report file:  ");
  EXPECT_EQ(m[9], "in.report");
  // Index 15 is the message file name, following the input, report and plot entries, each of which
  // takes a label, a name and an empty line.
  ASSERT_GE(m.size(), 16u);
  EXPECT_EQ(m[15], "in.messages");
  EXPECT_EQ(m.back(), "");
}

// Uses a plain TEST and opens Report_File itself, since only the wrapping is checked. An
// 80-character text makes exactly one line. A 242-character text makes three 80-character lines
// and then "yz", with the fixed string's trailing blanks removed from that last piece.
TEST(Wrapped_Text, EightyCharactersMakeOneLineAndTheLastPieceIsTrimmed) {
  const std::string dir = kavro::testing::make_temp_dir();
  ASSERT_TRUE(Report_File.open((dir + "/w.txt").c_str()));
  Write_Wrapped_Text(FString<256>(std::string(80, 'x')));
  Write_Wrapped_Text(FString<256>(std::string(241, 'y') + "z"));
  Report_File.close();
  const std::vector<std::string> expected = {std::string(80, 'x'), std::string(80, 'y'),
                                             std::string(80, 'y'), std::string(80, 'y'), "yz"};
  EXPECT_EQ(kavro::testing::read_lines(dir + "/w.txt"), expected);
}

// Each case gives a path and the expected directory, name and extension. The cases show that ".."
// and "." segments are resolved, repeated slashes collapse, only the last dot starts the
// extension, and the drive is blank for POSIX paths.
TEST(Split_Path, CutsPosixPathsIntoDirectoryNameAndExtension) {
  struct Case {
    std::string path, directory, name, extension;
  };
  const std::vector<Case> cases = {
      {"/a/b/pile.kvi", "/a/b/", "pile", ".kvi"},
      {"/a/b/../c/./pile.kvi", "/a/c/", "pile", ".kvi"},
      {"//a///pile", "/a/", "pile", ""},
      {"/pile.tar.gz", "/", "pile.tar", ".gz"},
      // Whole extensions: a cut one would name another file.
      {"/a/case.report", "/a/", "case", ".report"},
      {"/a/case.messages", "/a/", "case", ".messages"},
      {std::string(255, 'd'), "", "", ""},  // longer than 256 once made absolute
  };
  for (const Case& c : cases) {
    // The parts are fixed-width strings, so each is trimmed before it is compared.
    const Split_Path_Parts p = Split_Path(FString<256>(c.path));
    EXPECT_TRUE(p.Drive.is_blank()) << c.path;
    EXPECT_EQ(std::string(p.Directory.trimmed()), c.directory) << c.path;
    EXPECT_EQ(std::string(p.Name.trimmed()), c.name) << c.path;
    EXPECT_EQ(std::string(p.Extension.trimmed()), c.extension) << c.path;
  }
}

// Each call writes an empty line, a rule, the heading, a rule and an empty line. For a valid month
// it then writes the date line and two empty lines. The hour is padded to two columns ("
// 9:05:03"), and the blanks after the date vary (16 after a 19-character date, 11 after a
// 24-character one), so "Time:" always starts in column 51.
TEST_F(Echo_Test, DateAndTimeLayout) {
  Write_Date_And_Time(2026, 7, 3, 9, 5, 3);
  Write_Date_And_Time(2026, 12, 31, 23, 59, 0);
  Write_Date_And_Time(2026, 13, 1, 0, 0, 0);  // no such month: the heading only
  const std::vector<std::string> l = report();
  // Centred heading: the 25-character text after 28 blanks.
  const std::string heading = blanks(28) + "Date and Time of Analysis";
  const std::vector<std::string> expected = {
      "",      std::string(80, '-'),
      heading, std::string(80, '-'),
      "",      blanks(15) + "Date:  July 3, 2026" + blanks(16) + "Time:   9:05:03",
      "",      "",
      "",      std::string(80, '-'),
      heading, std::string(80, '-'),
      "",      blanks(15) + "Date:  December 31, 2026" + blanks(11) + "Time:  23:59:00",
      "",      "",
      "",      std::string(80, '-'),
      heading, std::string(80, '-'),
      "",
  };
  EXPECT_EQ(l, expected);
}

// The options section of a pile analysis, by unit system and decimal mode.
TEST_F(Echo_Test, ProgramOptionsOfAPileAnalysisInBothUnitSystemsAndDecimalModes) {
  struct Case {
    std::int32_t units;
    bool comma;
    const char* units_line;
    const char* tolerance;
    const char* deflection;
    const char* decimal_line;
  };
  // The SI case also switches to decimal commas. The tolerance and deflection values then print
  // with commas in their E and fixed formats, while the unit labels change to "m".
  const Case cases[] = {
      {USCS, false, " - US Customary System Units (pounds, feet, inches)", "  2.5000E-05 in",
       "    100.0000 in", " - Output files use decimal points to denote decimal symbols."},
      {SI, true, " - International System Units (kilonewtons, meters, millimeters)",
       "  2,5000E-05 m", "    100,0000 m",
       " - Output files use decimal commas to denote decimal symbols."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    // TearDown then SetUp reopens both files empty and runs the fixture's setup again, so each
    // case is checked against output of its own.
    TearDown();
    SetUp();
    if (c.comma) use_comma();
    M.options.IUNITS = c.units;
    Set_Unit_Labels(c.units);
    M.options.IterationsLimit = 500;
    M.options.ConvergenceTolerance = 2.5e-5;
    M.options.MaxDeflectionLimit = 100.0;
    M.options.NumberPileIncrements = 100;
    M.options.Loading_CYCLIC = true;
    // 100.9 cycles is printed as "100 cycles": the count is truncated, not rounded.
    M.options.Number_of_Cycles = 100.9;
    M.options.UseDistributedLoading_ALL = true;
    M.options.UseSoilMovement_ONE = true;
    M.options.ComputeKmatrix = true;
    // The printing increment is written unpadded after the "= ".
    M.options.Printing_Increment = 2;
    M.options.PrintPYCurves = 1;
    Write_Program_Options();
    const std::vector<std::string> expected = {
        "Computational Options:",
        " - Use unfactored loads in computations (conventional analysis)",
        "Engineering Units Used for Data Input and Computations:",
        c.units_line,
        "",
        "Analysis Control Options:",
        kv(" - Maximum number of iterations allowed", "         500"),
        kv(" - Deflection tolerance for convergence", c.tolerance),
        kv(" - Maximum allowable deflection", c.deflection),
        kv(" - Number of pile increments", "         100"),
        "",
        "Loading Type and Number of Cycles of Loading:",
        " - Cyclic loading specified",
        kv(" - Number of cycles of loading", "         100 cycles "),
        " - Use of p-y modification factors for p-y curves not selected",
        " - Analysis includes loading by multiple distributed lateral loads acting on pile",
        " - Analysis includes loading by one lateral soil movement profile acting on pile",
        " - Input of shear resistance at the pile tip not selected",
        " - Compute pile-head foundation stiffness matrix  ",
        " - Push-over analysis of pile not selected",
        " - Buckling analysis of pile not selected",
        "",
        "Output Options:",
        c.decimal_line,
        " - Values of pile-head deflection, bending moment, shear force, and ",
        "   soil reaction are printed for full length of pile.",
        kv(" - Printing Increment (nodal spacing of output points)", "2"),
        " - p-y curves computed and reported at user-specified depths",
        " - Print using wide report formats",
        "",
        "",
        "",
    };
    EXPECT_EQ(section(report(), "Program Options and Settings"), expected);
    // Printing leaves a nonzero tolerance unchanged; compare the zero case below.
    EXPECT_EQ(M.options.ConvergenceTolerance, 2.5e-5);
  }
}

TEST_F(Echo_Test, ZeroToleranceIsResetAfterItIsPrinted) {
  struct Case {
    std::int32_t units;
    double reset;
    bool reset_line;
  };
  for (const Case& c : {Case{USCS, 0.000001, true}, Case{SI, 2.54e-8, false}}) {
    SCOPED_TRACE(c.units);
    TearDown();
    SetUp();
    M.options.IUNITS = c.units;
    Set_Unit_Labels(c.units);
    // Summary-only, narrow and LRFD options each switch a line of the section to its alternative
    // wording.
    M.options.ConvergenceTolerance = 0.0;
    M.options.PrintSummaryOnly = true;
    M.options.PrintNarrowReport = true;
    M.options.UseLRFD = true;
    Write_Program_Options();
    const std::vector<std::string> s = section(report(), "Program Options and Settings");
    ASSERT_GE(s.size(), 10u);
    EXPECT_EQ(s[1], " - Use Load and Resistance Factors (LRFD) in computations");
    EXPECT_EQ(s[2], "Engineering Units Used for Data Input and Computations:");
    // Index 7 is the tolerance line, after two computational lines, two unit lines, an empty line,
    // the control heading and the iterations line.
    EXPECT_EQ(s[7], kv(" - Deflection tolerance for convergence",
                       std::string("  0.0000E+00 ") + (c.units == USCS ? "in" : "m")));
    // The tail is 10 lines with the reset note (five option lines, the note, an empty line and
    // three closing empty lines) and 8 lines without it.
    std::vector<std::string> tail(s.end() - (c.reset_line ? 10 : 8), s.end());
    std::vector<std::string> expected = {
        " - Report only summary tables of pile-head deflection, maximum bending moment,",
        "   and maximum shear force in output report file.",
        " - No p-y curves to be computed and reported for user-specified depths",
        " - Print using narrow report formats",
        "   (Note: Some output information is omitted from the narrow report formats)",
    };
    if (c.reset_line) {
      expected.push_back(
          "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
      expected.push_back("");
    }
    expected.insert(expected.end(), {"", "", ""});
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(M.options.ConvergenceTolerance, c.reset);
  }
}

// Option lines the reader passed over close the output options under the heading of
// their warning, one line each; lines beyond the room for their names are counted.
TEST_F(Echo_Test, OptionLinesPassedOverAreNamed) {
  const auto note = [](const std::string& line) {
    return "The line \"" + line +
           "\" of the OPTIONS section is no option of this program and was passed over.";
  };
  const std::string heading = "**** Warning - Option Line Passed Over ****";
  // The EI-only analysis writes the short form of the options, so the passed-over block follows
  // directly after the report-format line.
  M.options.i_Analysis_Type = Analysis_Type_EI_Only;
  M.options.ConvergenceTolerance = 1e-5;
  // The passed-over lines are stored from index 1 up to the count.
  M.run.i_Options_Passed_Over = 2;
  M.run.Option_Passed_Over(1) = "ComputeKMatrix YES";
  M.run.Option_Passed_Over(2) = "UseLRFD  YES";
  Write_Program_Options();
  std::vector<std::string> s = section(report(), "Program Options and Settings");
  ASSERT_GE(s.size(), 8u);
  // The block is the warning heading and one note per stored line. It sits between an empty line
  // after the format line and the section's three closing empty lines.
  EXPECT_EQ(
      std::vector<std::string>(s.end() - 8, s.end()),
      (std::vector<std::string>{" - Print using wide report formats", "", heading,
                                note("ComputeKMatrix YES"), note("UseLRFD  YES"), "", "", ""}));

  TearDown();
  SetUp();
  M.options.i_Analysis_Type = Analysis_Type_EI_Only;
  M.options.ConvergenceTolerance = 1e-5;
  // The count exceeds the stored names by 3. Only the stored names get a note, and the overflow is
  // reported as a count on the line after the last note.
  M.run.i_Options_Passed_Over = Max_Options_Passed_Over + 3;
  for (long k = 1; k <= Max_Options_Passed_Over; ++k) M.run.Option_Passed_Over(k) = "X";
  Write_Program_Options();
  s = section(report(), "Program Options and Settings");
  ASSERT_GE(s.size(), 5u);
  EXPECT_EQ(s[s.size() - 5], note("X"));
  EXPECT_EQ(s[s.size() - 4], "3 more lines of the OPTIONS section were passed over as well.");
}

// With the EI-only analysis type, the control, loading and most output lines are left out. Setting
// Decimal_Symbol to "POINT" gives the decimal-point line.
TEST_F(Echo_Test, BendingPropertiesOnlyWritesTheShortOptions) {
  M.options.i_Analysis_Type = Analysis_Type_EI_Only;
  M.options.ConvergenceTolerance = 1e-5;
  M.options.Decimal_Symbol = "POINT";
  Write_Program_Options();
  const std::vector<std::string> expected = {
      "Computational Options:",
      " - Compute nonlinear bending properties of pile only",
      "Engineering Units Used for Data Input and Computations:",
      " - US Customary System Units (pounds, feet, inches)",
      "",
      "Output Options:",
      " - Output files use decimal points to denote decimal symbols.",
      " - Print using wide report formats",
      "",
      "",
      "",
  };
  EXPECT_EQ(section(report(), "Program Options and Settings"), expected);
}

}  // namespace
}  // namespace kavro
