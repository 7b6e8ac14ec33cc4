// Whole runs through KGO: the interface check, the file list and its failures, the empty
// input file, the tag, and the decimal mode.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <algorithm>
#include <functional>
#include <string>

#include "model/model.h"
#include "report/files.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

using Kgo_Run = In_Temp_Dir;

// The closing lines of a run stopped by runtime error n before the files were open, as
// they reach the standard error stream after the error's block.
Lines closing_on_stderr(int n) {
  const std::string code = (n < 10 ? "RUN0000" : "RUN000") + std::to_string(n);
  return {"",
          "",
          "Kavro ended prematurely due to runtime error number " + code,
          "",
          "The analysis ended due to runtime error No. " + std::to_string(n) + ".",
          ""};
}

TEST_F(Kgo_Run, WrongInterfaceNumberReturns99AndTouchesNothing) {
  names_dat("in.kvi", "out.txt", "plot.txt", "msg.txt");
  spit(dir_ / "in.kvi", "");
  const auto before = entries();
  for (const int32_t number : {0, 1, KAVRO_INTERFACE_NUMBER + 1, -KAVRO_INTERFACE_NUMBER}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(KGO(number, KAVRO_DECIMAL_POINT), 99) << number;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(entries(), before);
  }
  // Only the decimal symbol is stored before the check.
  KGO(0, KAVRO_DECIMAL_COMMA);
  EXPECT_TRUE(M.options.Decimal_Symbol == "COMMA");
  for (const int32_t mode : {0, 1, 3, -2}) {
    KGO(0, mode);
    EXPECT_TRUE(M.options.Decimal_Symbol == "POINT") << mode;
  }
}

// Every fault of the file list stops the run before any file is created, with its block
// and the closing lines on the standard error stream. A file that cannot be opened adds
// a line with its name and the system's reason after the block's text; a name that is
// at fault (too long, blank, another file of the run) adds none.
TEST_F(Kgo_Run, FileListFailuresStopBeforeAnyFileIsCreated) {
  const std::string long_name(257, 'n');
  const std::string ok_in = "in.kvi";
  struct Case {
    const char* what;
    std::function<void()> setup;  // in the current directory
    int32_t status;
    Lines block;
  };
  const auto lines = [](std::vector<std::string> l) {
    return [l]() {
      std::string s;
      for (const std::string& x : l) s += x + "\n";
      spit("NAMES.DAT", s);
    };
  };
  const Lines block17_in = {
      "**** Runtime Error No. 17 ****", "",
      "Input data filename information corrupted. No analysis was performed."};
  const Lines block17_report = {
      "**** Runtime Error No. 17 ****", "",
      "Output filename information is corrupted. No analysis was performed."};
  const Lines block17_plot = {
      "**** Runtime Error No. 17 ****", "",
      "Plot output filename information is corrupted. No analysis was performed."};
  const Lines block17_msg = {
      "**** Runtime Error No. 17 ****", "",
      "Run message filename information is corrupted. No analysis performed."};
  const std::vector<Case> cases = {
      {"no NAMES.DAT",
       [] {},
       202,
       {"", "", "**** Runtime Error No. 2 ****", "", "Contents of file NAMES.DAT is corrupted.",
        "File: NAMES.DAT: No such file or directory"}},
      {"NAMES.DAT is a link to a missing file",
       [] { fs::create_symlink("gone.dat", "NAMES.DAT"); },
       202,
       {"", "", "**** Runtime Error No. 2 ****", "", "Contents of file NAMES.DAT is corrupted.",
        "File: NAMES.DAT: No such file or directory"}},
      {"NAMES.DAT is a directory",
       [] { fs::create_directory("NAMES.DAT"); },
       202,
       {"", "", "**** Runtime Error No. 2 ****", "", "Contents of file NAMES.DAT is corrupted.",
        "File: NAMES.DAT: Is a directory"}},
      {"line 1 too long",
       lines({long_name, "r", "p", "m"}),
       203,
       {"", "", "**** Runtime Error No. 3 ****", "",
        "The name of the input data file is corrupted."}},
      {"line 2 holds a NUL",
       lines({ok_in, std::string("r\0in.kvi", 8), "p", "m"}),
       204,
       {"", "", "**** Runtime Error No. 4 ****", "",
        "The name of the output report file is corrupted."}},
      {"line 2 too long",
       lines({ok_in, long_name, "p", "m"}),
       204,
       {"", "", "**** Runtime Error No. 4 ****", "",
        "The name of the output report file is corrupted."}},
      {"line 3 too long",
       lines({ok_in, "r", long_name, "m"}),
       205,
       {"", "", "**** Runtime Error No. 5 ****", "",
        "The name of the plot output file is corrupted."}},
      {"line 4 too long",
       lines({ok_in, "r", "p", long_name}),
       206,
       {"", "", "**** Runtime Error No. 6 ****", "", "Name of runtime message file is corrupted"}},
      {"empty NAMES.DAT", lines({}), 217, block17_in},
      {"blank input name", lines({"   ", "r", "p", "m"}), 217, block17_in},
      {"blank report name", lines({ok_in, "", "p", "m"}), 217, block17_report},
      {"blank plot name", lines({ok_in, "r", "  ", "m"}), 217, block17_plot},
      {"three lines only", lines({ok_in, "r", "p"}), 217, block17_msg},
      {"report replaces the input", lines({ok_in, "./in.kvi", "p", "m"}), 217, block17_report},
      {"report is a link to the input",
       [&] {
         fs::create_symlink("in.kvi", "link.kvi");
         lines({ok_in, "link.kvi", "p", "m"})();
       },
       217, block17_report},
      {"plot into the report", lines({ok_in, "r", "sub/../r", "m"}), 217, block17_plot},
      {"messages into the plot", lines({ok_in, "r", "p", "p"}), 217, block17_msg},
      {"messages into the input by a hard link",
       [&] {
         fs::create_hard_link("in.kvi", "hard.kvi");
         lines({ok_in, "r", "p", "hard.kvi"})();
       },
       217, block17_msg},
      {"missing input file",
       lines({"absent.kvi", "r", "p", "m"}),
       203,
       {"", "", "**** Runtime Error No. 3 ****", "",
        "The name of the input data file is corrupted.",
        "The input data file cannot be read: absent.kvi",
        "File: absent.kvi: No such file or directory"}},
      {"input file is a directory",
       lines({"sub", "r", "p", "m"}),
       203,
       {"", "", "**** Runtime Error No. 3 ****", "",
        "The name of the input data file is corrupted.", "The input data file cannot be read: sub",
        "File: sub: Is a directory"}},
      {"input file below a file",
       lines({"in.kvi/x.kvi", "r", "p", "m"}),
       203,
       {"", "", "**** Runtime Error No. 3 ****", "",
        "The name of the input data file is corrupted.",
        "The input data file cannot be read: in.kvi/x.kvi", "File: in.kvi/x.kvi: Not a directory"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    fs::create_directory(dir_ / "sub");
    spit(dir_ / "in.kvi", "KAVROP9\nEND\n");
    c.setup();
    const auto before = entries();

    ::testing::internal::CaptureStderr();
    const int32_t status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
    const Lines err = split_lines(::testing::internal::GetCapturedStderr());

    EXPECT_EQ(status, c.status);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(slurp(dir_ / "in.kvi"), "KAVROP9\nEND\n");
    Lines want = c.block;
    for (const std::string& l : closing_on_stderr(c.status - 200)) want.push_back(l);
    ASSERT_EQ(err.size(), want.size() + 2) << ::testing::PrintToString(err);
    EXPECT_EQ(Lines(err.begin(), err.end() - 2), want);
    EXPECT_TRUE(is_runtime_pair(err, err.size() - 2));
  }
}

// An output name that cannot be created (into a missing directory, a directory in its
// place, below a file, a link into a missing directory) stops the run with that output's
// Runtime Error 17, its text followed by the name and the system's reason, before any
// file is changed: the files of the other names keep their bytes, and a file that did not
// exist is not created, also through a link to a missing target.
TEST_F(Kgo_Run, AnOutputThatCannotBeCreatedChangesNoOtherFile) {
  const char* const texts[3] = {
      "Output filename information is corrupted. No analysis was performed.",
      "Plot output filename information is corrupted. No analysis was performed.",
      "Run message filename information is corrupted. No analysis performed."};
  const std::string earlier[3] = {"an earlier report\n", "an earlier plot\n",
                                  std::string(70000, 'm') + "\n"};
  struct Bad {
    std::string name, reason;
  };
  const Bad bads[] = {{"none/x.txt", "No such file or directory"},
                      {"dir", "Is a directory"},
                      {"in.kvi/x.txt", "Not a directory"},
                      {"to_none.txt", "No such file or directory"}};
  for (int which = 0; which < 3; ++which) {
    for (const Bad& b : bads) {
      const std::string& bad = b.name;
      for (const bool existing : {true, false}) {
        SCOPED_TRACE(std::to_string(which) + " " + bad + (existing ? " existing" : " absent"));
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        fs::create_directory(dir_ / "dir");
        fs::create_directory(dir_ / "sub");
        fs::create_symlink("none/y.txt", dir_ / "to_none.txt");
        spit(dir_ / "in.kvi", example_input());
        std::string names[3] = {"r.txt", "p.txt", "m.txt"};
        // Without earlier files the report is named through a link to a missing target.
        if (!existing) {
          fs::create_symlink("sub/target.txt", dir_ / "link.txt");
          names[0] = "link.txt";
        }
        names[which] = bad;
        for (int k = 0; k < 3; ++k) {
          if (existing && k != which) spit(dir_ / names[k], earlier[k]);
        }
        names_dat("in.kvi", names[0], names[1], names[2]);
        const auto before = entries();

        ::testing::internal::CaptureStderr();
        EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 217);
        const Lines err = split_lines(::testing::internal::GetCapturedStderr());

        EXPECT_EQ(entries(), before);
        for (int k = 0; k < 3; ++k) {
          if (existing && k != which) {
            EXPECT_EQ(slurp(dir_ / names[k]), earlier[k]) << k;
          }
        }
        Lines want = {"**** Runtime Error No. 17 ****", "", texts[which],
                      "File: " + bad + ": " + b.reason};
        for (const std::string& l : closing_on_stderr(17)) want.push_back(l);
        ASSERT_EQ(err.size(), want.size() + 2) << ::testing::PrintToString(err);
        EXPECT_EQ(Lines(err.begin(), err.end() - 2), want);
        EXPECT_TRUE(is_runtime_pair(err, err.size() - 2));
      }
    }
  }
}

// Outputs that exist are replaced whole, longer ones too; a link to a missing target
// creates the target.
TEST_F(Kgo_Run, EarlierOutputsAreReplacedWhole) {
  spit(dir_ / "in.kvi", example_input());
  names_dat("in.kvi", "r.txt", "p.txt", "m.txt");
  ASSERT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 0);
  const std::string plot = slurp(dir_ / "p.txt");
  const std::size_t report_lines = lines_of("r.txt").size();
  const std::size_t message_lines = lines_of("m.txt").size();
  ASSERT_FALSE(plot.empty());

  const std::string longer(4 * plot.size() + 100000, 'x');
  for (const char* name : {"r.txt", "p.txt", "m.txt"}) spit(dir_ / name, longer);
  fs::create_directory(dir_ / "sub");
  fs::create_symlink("sub/target.txt", dir_ / "link.txt");
  names_dat("in.kvi", "link.txt", "p.txt", "m.txt");
  ASSERT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 0);
  EXPECT_EQ(slurp(dir_ / "p.txt"), plot);
  EXPECT_EQ(lines_of("sub/target.txt").size(), report_lines);
  EXPECT_EQ(lines_of("m.txt").size(), message_lines);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
  for (const char* name : {"sub/target.txt", "m.txt"})
    EXPECT_EQ(slurp(dir_ / name).find(std::string(20, 'x')), std::string::npos) << name;
}

TEST_F(Kgo_Run, NamesOfExactly256CharactersAreAccepted) {
  // 256 characters: a directory and a file name below the file system's component limit.
  const std::string sub(120, 'd');
  fs::create_directory(dir_ / sub);
  const std::string report = sub + "/" + std::string(256 - sub.size() - 1, 'r');
  ASSERT_EQ(report.size(), 256u);
  spit(dir_ / "in.kvi", "");
  names_dat("in.kvi", report, "p", "m");
  EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 125);
  EXPECT_TRUE(fs::exists(dir_ / report));
}

// A list written on another system: byte-order mark and carriage returns do not become
// part of the names.
TEST_F(Kgo_Run, ByteOrderMarkAndCarriageReturnsAreNotPartOfNames) {
  spit(dir_ / "in.kvi", "");
  spit(dir_ / "NAMES.DAT", "\xEF\xBB\xBFin.kvi\r\nr.txt\r\np.txt\r\nm.txt\r\n");
  spit(dir_ / "M_vs_EI_report_names.txt",
       "\xEF\xBB\xBF"
       "a.txt\r\nb.txt\r\n");
  EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 125);
  EXPECT_EQ(entries(), (std::set<std::string>{"NAMES.DAT", "M_vs_EI_report_names.txt", "in.kvi",
                                              "r.txt", "p.txt", "m.txt"}));
  EXPECT_EQ(M.files.i_Number_of_MEI_Reports, 2);
  EXPECT_TRUE(M.files.MEI_Report_Names(1) == "a.txt");
  EXPECT_TRUE(M.files.MEI_Report_Names(2) == "b.txt");
}

TEST_F(Kgo_Run, ReportNameListKeepsAtMost37NamesInOrder) {
  spit(dir_ / "in.kvi", "");
  names_dat("in.kvi", "r", "p", "m");
  struct Case {
    const char* what;
    int lines;  // -1: no list at all
    int32_t count;
  } cases[] = {{"no list", -1, 0}, {"empty list", 0, 0}, {"one", 1, 1},
               {"37", 37, 37},     {"38", 38, 37},       {"100", 100, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir_ / "M_vs_EI_report_names.txt");
    if (c.lines >= 0) {
      std::string s;
      for (int k = 1; k <= c.lines; ++k) s += "mei-" + std::to_string(k) + ".txt\n";
      spit(dir_ / "M_vs_EI_report_names.txt", s);
    }
    EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 125);
    EXPECT_EQ(M.files.i_Number_of_MEI_Reports, c.count);
    for (int k = 1; k <= c.count; ++k)
      EXPECT_TRUE(M.files.MEI_Report_Names(k) == "mei-" + std::to_string(k) + ".txt") << k;
  }
  // A name too long to hold keeps its place, blank, so that no report goes to a cut name.
  spit(dir_ / "M_vs_EI_report_names.txt", "a\n" + std::string(300, 'x') + "\nc\n");
  EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 125);
  EXPECT_EQ(M.files.i_Number_of_MEI_Reports, 3);
  EXPECT_TRUE(M.files.MEI_Report_Names(2).is_blank());
  EXPECT_TRUE(M.files.MEI_Report_Names(3) == "c");
  // A shorter list in the next run leaves no name of the earlier one.
  spit(dir_ / "M_vs_EI_report_names.txt", "z\n");
  EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 125);
  EXPECT_EQ(M.files.i_Number_of_MEI_Reports, 1);
  EXPECT_TRUE(M.files.MEI_Report_Names(3).is_blank());
}

// A curve whose M_vs_EI report file cannot be opened keeps its line in the runtime
// messages; when the list of names could not be opened, or the file it names cannot be
// created, that file's name and the system's reason follow it. A list that opens (empty)
// or a name of a file of the run has no reason of the system's, and the run ends normally
// with status 0. A file named that cannot be created is an output asked for and not
// written: warning 404, its lines under the warning's heading in the runtime messages and
// the report alike, and the run ends normally with status -404.
TEST_F(Kgo_Run, MvsEIFilesThatCannotBeOpenedAreNamedWithTheReason) {
  const std::string shaft = slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "drilled_shaft_si.kvi");
  const std::string entry_1 =
      "No M_vs_EI report file for section 1, axial thrust 1: entry 1 of the M_vs_EI report file "
      "names ";
  const std::string list = "M_vs_EI_report_names.txt";
  const std::string heading = "**** Warning - M_vs_EI Report File Not Created ****";
  struct Case {
    const char* what;
    std::function<void()> setup;  // in the current directory
    Lines want;                   // from the curve's line (or the warning's heading) on
    int32_t status;
  };
  const auto names = [&](std::string text) { return [&, text] { spit(list, text); }; };
  const Case cases[] = {
      {"empty list", names(""), {entry_1 + "is missing or blank."}, 0},
      {"no list",
       [] {},
       {entry_1 + "is missing or blank.", "File: " + list + ": No such file or directory"},
       0},
      {"list is a directory",
       [&] { fs::create_directory(list); },
       {entry_1 + "is missing or blank.", "File: " + list + ": Is a directory"},
       0},
      {"list is a link to a missing file",
       [&] { fs::create_symlink("gone.txt", list); },
       {entry_1 + "is missing or blank.", "File: " + list + ": No such file or directory"},
       0},
      {"report into a missing directory",
       names("none/a.txt\n"),
       {heading, entry_1 + "cannot be created.", "File: none/a.txt: No such file or directory"},
       -404},
      {"report is a directory",
       names("sub\n"),
       {heading, entry_1 + "cannot be created.", "File: sub: Is a directory"},
       -404},
      {"report names the input", names("in.kvi\n"), {entry_1 + "names a file of the run."}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    fs::create_directory(dir_ / "sub");
    spit(dir_ / "in.kvi", shaft);
    names_dat("in.kvi", "r.txt", "p.txt", "m.txt");
    c.setup();

    EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), c.status);
    const bool warned = c.status != 0;
    const Lines msg = lines_of("m.txt"), report = lines_of("r.txt");
    for (const Lines* file : {&msg, &report}) {
      if (file == &report && !warned) continue;
      const auto at = std::find(file->begin(), file->end(), c.want[0]);
      ASSERT_NE(at, file->end()) << ::testing::PrintToString(*file);
      ASSERT_GE(static_cast<std::size_t>(file->end() - at), c.want.size());
      EXPECT_EQ(Lines(at, at + static_cast<long>(c.want.size())), c.want);
    }
    // One block for the one curve, nowhere else; in the report only as the warning's.
    const std::size_t reasons = c.want.size() - (warned ? 2 : 1);
    EXPECT_EQ(Count_Starting(msg, "File: "), reasons);
    EXPECT_EQ(Count_Starting(report, "File: "), warned ? reasons : 0u);
    EXPECT_EQ(Count_Starting(msg, heading), warned ? 1u : 0u);
    EXPECT_EQ(Count_Starting(report, heading), warned ? 2u : 0u);  // the block and the summary
    EXPECT_EQ(Count_Starting(report, "The analysis ended normally."), 1u);
    EXPECT_TRUE(fs::is_empty(dir_ / "sub"));
  }
}

TEST_F(Kgo_Run, EmptyInputFileIsInputError25InBothFiles) {
  spit(dir_ / "in.kvi", "");
  names_dat("in.kvi", "report.txt", "plot.txt", "messages.txt");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 125);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  const Lines msg = lines_of("messages.txt");
  const Lines want_msg = {"",
                          "",
                          "**** Input Data Error No. 25 ****",
                          "",
                          "Size of the input data file is 0 bytes. No analysis could be performed.",
                          "",
                          "",
                          "The analysis ended due to input error No. 25.",
                          ""};
  ASSERT_EQ(msg.size(), want_msg.size() + 2);
  EXPECT_EQ(Lines(msg.begin(), msg.end() - 2), want_msg);
  EXPECT_TRUE(is_runtime_pair(msg, msg.size() - 2));
  // The run-time lines go to the runtime message file only.
  EXPECT_EQ(lines_of("report.txt"),
            (Lines{"", "", "Kavro ended prematurely due to input error number INP00025", "",
                   "**** Input Data Error No. 25 ****", "",
                   "Length of input file is 0 bytes. No analysis can be performed.", "",
                   "The analysis ended due to input error No. 25.", ""}));
  EXPECT_EQ(slurp(dir_ / "plot.txt"), "");
}

TEST_F(Kgo_Run, InputWithoutTheTagIsNotReadAndStopsWithInputError99) {
  for (const char* first : {"KAVROP8", "kavrop9", " x KAVROP9", "KAVRO"}) {
    SCOPED_TRACE(first);
    spit(dir_ / "in.kvi", std::string(first) + "\nOPTIONS\nUnits SI\nEND OPTIONS\nEND\n");
    names_dat("in.kvi", "report.txt", "plot.txt", "messages.txt");
    M.options.IUNITS = 0;
    EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 199);
    EXPECT_EQ(M.options.IUNITS, 0) << "nothing after the tag line is read";

    std::string shown(first);
    shown.resize(256, ' ');
    const Lines block = {"",
                         "",
                         "***** Input Error No. 99 *****",
                         "",
                         "The following line (line 1 of the input file) is unrecognized or is "
                         "out-of-order",
                         "",
                         shown,
                         "The first line of an input data file begins with KAVROP9.",
                         "",
                         ""};
    Lines want_report = block;
    for (const char* l : {"", "", "Kavro ended prematurely due to input error number INP00099", "",
                          "The analysis ended due to input error No. 99.", ""})
      want_report.push_back(l);
    EXPECT_EQ(lines_of("report.txt"), want_report);
    const Lines msg = lines_of("messages.txt");
    ASSERT_GE(msg.size(), block.size() + 2);
    EXPECT_EQ(Lines(msg.begin(), msg.begin() + block.size()), block);
    EXPECT_TRUE(is_runtime_pair(msg, msg.size() - 2));
    EXPECT_EQ(slurp(dir_ / "plot.txt"), "");
  }
}

// The two decimal modes: the same run, the report and runtime messages with commas where
// the other has points, the plot file identical, the run-time lines with points.
TEST_F(Kgo_Run, DecimalCommaChangesOnlyTheNumbersOfReportAndMessages) {
  // An input that reads to its end with options only: the run then goes on to the
  // report of input data, whatever stops it there.
  spit(dir_ / "in.kvi",
       "KAVROP9\nOPTIONS\nUnits SI\nComputeEIOnly NO\nNumberPileIncrements\n100\n"
       "ConvergenceTolerance\n0.000001\nEND OPTIONS\nEND\n");
  // Output directories whose names differ in digits only, as the report shows the names.
  fs::create_directory(dir_ / "run1");
  fs::create_directory(dir_ / "run2");
  int32_t status[2];
  const char* sub[2] = {"run1", "run2"};
  for (int k = 0; k < 2; ++k) {
    const std::string s = sub[k];
    names_dat("in.kvi", s + "/report.txt", s + "/plot.txt", s + "/messages.txt");
    status[k] = KGO(KAVRO_INTERFACE_NUMBER, k == 0 ? KAVRO_DECIMAL_POINT : KAVRO_DECIMAL_COMMA);
    EXPECT_EQ(Report_File.decimal(), k == 0 ? Decimal::Point : Decimal::Comma);
    EXPECT_EQ(Message_File.decimal(), k == 0 ? Decimal::Point : Decimal::Comma);
    EXPECT_EQ(Plot_File.decimal(), Decimal::Point);
  }
  EXPECT_EQ(status[0], status[1]);
  EXPECT_EQ(slurp(dir_ / "run1/plot.txt"), slurp(dir_ / "run2/plot.txt"));
  EXPECT_EQ(split_lines(slurp(dir_ / "run1/plot.txt")).at(0), "    3    2    0")
      << "Line 1 is written after reading";

  int commas_in_report = 0;
  for (const char* file : {"report.txt", "messages.txt"}) {
    SCOPED_TRACE(file);
    const Lines p = lines_of(std::string("run1/") + file);
    Lines c = lines_of(std::string("run2/") + file);
    ASSERT_EQ(p.size(), c.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      // The options echo names the decimal symbol in words.
      const std::size_t w = c[i].find("decimal commas");
      if (w != std::string::npos) c[i].replace(w, 14, "decimal points");
      ASSERT_EQ(p[i].size(), c[i].size()) << i;
      for (std::size_t j = 0; j < p[i].size(); ++j) {
        const char a = p[i][j], b = c[i][j];
        if (a == '.' && b == ',') {
          commas_in_report += std::string(file) == "report.txt";
          continue;
        }
        // digits may differ where the report shows the time of the run
        const bool same = a == b || (std::isdigit(a) && std::isdigit(b));
        EXPECT_TRUE(same) << "line " << i + 1 << ": " << p[i] << " | " << c[i];
      }
    }
  }
  EXPECT_GT(commas_in_report, 0) << "the report holds numbers of the options echo";
  const Lines msg = lines_of("run2/messages.txt");
  EXPECT_TRUE(is_runtime_pair(msg, msg.size() - 2));
}

}  // namespace
}  // namespace kavro::whole_run

namespace kavro::whole_run {
namespace {

bool has(const Lines& l, const std::string& s) {
  for (const std::string& x : l)
    if (x == s) return true;
  return false;
}

// The example in its two modes, as far as this build takes it: every road ends with the
// closing lines of its status, and a pile analysis that completes ends its plot file with
// the zero records of the analyses it does not run.
TEST_F(Kgo_Run, ExampleRunsInBothModesToTheEndOfTheRun) {
  std::string eionly = example_input();
  const std::size_t at = eionly.find("ComputeEIOnly NO");
  ASSERT_NE(at, std::string::npos);
  eionly.replace(at, 16, "ComputeEIOnly YES");
  struct Case {
    const char* what;
    std::string input;
    const char* line_1;
    const char* progress;  // first line of the section pass in the runtime messages
  } cases[] = {
      {"pile analysis", example_input(), "    3    1    0",
       "Starting computation of nonlinear bending stiffness for section 1"},
      {"bending properties only", eionly, "    2    1    0",
       "Start computing nonlinear bending stiffness of EI only section 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spit(dir_ / "in.kvi", c.input);
    names_dat("in.kvi", "report.txt", "plot.txt", "messages.txt");
    const int32_t status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
    const Lines plot = lines_of("plot.txt");
    const Lines msg = lines_of("messages.txt");
    const Lines report = lines_of("report.txt");
    ASSERT_GE(plot.size(), 2u);
    EXPECT_EQ(plot[0], c.line_1);
    EXPECT_EQ(plot[1], plot_record("    1", "Line 2 : Total number of sections"));
    EXPECT_TRUE(has(msg, "Reading of input data completed"));
    EXPECT_TRUE(has(msg, c.progress));
    EXPECT_TRUE(is_runtime_pair(msg, msg.size() - 2));
    EXPECT_EQ(report.at(0), std::string(80, '=')) << "the report begins anew after reading";
    if (status > 0 && status < 300) {
      const std::string closing = (status < 200 ? "The analysis ended due to input error No. "
                                                : "The analysis ended due to runtime error No. ") +
                                  std::to_string(status % 100) + ".";
      EXPECT_TRUE(has(msg, closing));
      EXPECT_TRUE(has(report, closing));
    }
    if (status <= 0) {
      EXPECT_TRUE(has(msg, "The analysis ended normally. "));
      if (std::string(c.what) == "pile analysis") {
        ASSERT_GE(plot.size(), 4u);
        EXPECT_EQ(plot[plot.size() - 2],
                  plot_record("    0    0    0",
                              "Line 16: Number pushover steps computed, pushover BC type"));
        EXPECT_EQ(plot.back(),
                  plot_record("    0  0.0000000E+00  0.0000000E+00",
                              "Line 18: Number of buckling points computed, Vtop, Mtop"));
      } else {
        EXPECT_FALSE(has(msg, "Computing lateral response of pile for load number 1"));
      }
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
