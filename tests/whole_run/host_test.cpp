// The host stand-in `kavro`: its command line, its exit codes, where the outputs go, and
// that the user's current directory and the temporary directory are left as they were.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

struct Host_Result {
  int exit_code = -1;
  std::string out, err;
};

class Host : public In_Temp_Dir {
 protected:
  void SetUp() override {
    In_Temp_Dir::SetUp();
    fs::create_directory(dir_ / "cwd");
    fs::create_directory(dir_ / "data");
    fs::create_directory(dir_ / "tmp");
  }
  // Runs the host from the directory cwd/ with its own temporary directory tmp/, after
  // the shell commands of `before` (limits of the host's process).
  Host_Result run(const std::string& args, const std::string& before = "") {
    const std::string cmd = before + "cd '" + (dir_ / "cwd").string() + "' && TMPDIR='" +
                            (dir_ / "tmp").string() + "' '" KAVRO_HOST_EXE "' " + args +
                            " >'" + (dir_ / "out.txt").string() + "' 2>'" +
                            (dir_ / "err.txt").string() + "'";
    const int rc = std::system(cmd.c_str());
    Host_Result r;
    r.exit_code = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = slurp(dir_ / "out.txt");
    r.err = slurp(dir_ / "err.txt");
    return r;
  }
  bool cwd_and_tmp_untouched() const {
    return fs::is_empty(dir_ / "cwd") && fs::is_empty(dir_ / "tmp");
  }
  std::string data(const std::string& name) const { return (dir_ / "data" / name).string(); }
};

int printed_status(const std::string& out) {
  std::smatch m;
  static const std::regex status("Status: +(-?[0-9]+)");
  return std::regex_search(out, m, status) ? std::stoi(m[1]) : 123456;
}

TEST_F(Host, UsageErrorsExitWith2AndWriteNothing) {
  spit(data("a.kvi"), "");
  const char* cases[] = {"",
                         "--bogus ../data/a.kvi",
                         "../data/a.kvi ../data/a.kvi",
                         "--report",
                         "../data/a.kvi --plot",
                         "--messages '' ../data/a.kvi",
                         "-x",
                         "--decimal-comma",
                         "'../data/a\nb.kvi'"};
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    const Host_Result r = run(args);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("usage: kavro"), std::string::npos) << r.err;
    EXPECT_TRUE(cwd_and_tmp_untouched());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "data"), fs::directory_iterator()), 1);
  }
}

TEST_F(Host, OutputsGoBesideTheInputAndTheStatusSetsTheExitCode) {
  spit(data("empty.kvi"), "");
  const Host_Result r = run("../data/empty.kvi");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(printed_status(r.out), 125);
  for (const char* suffix : {".report.txt", ".plot.txt", ".messages.txt"}) {
    const std::string name = data(std::string("empty") + suffix);
    EXPECT_TRUE(fs::exists(name)) << name;
    EXPECT_NE(r.out.find(name), std::string::npos) << r.out;
  }
  EXPECT_NE(slurp(data("empty.messages.txt")).find("**** Input Data Error No. 25 ****"),
            std::string::npos);
  EXPECT_TRUE(cwd_and_tmp_untouched());
}

TEST_F(Host, ExampleRunsWithItsStatusAndDecimalModes) {
  spit(data("pile.kvi"), example_input());
  const Host_Result point = run("../data/pile.kvi");
  const std::string plot = slurp(data("pile.plot.txt"));
  const Host_Result comma = run("--decimal-comma ../data/pile.kvi");
  for (const Host_Result* r : {&point, &comma}) {
    const int status = printed_status(r->out);
    ASSERT_NE(status, 123456) << r->out << r->err;
    EXPECT_EQ(r->exit_code, status > 0 ? 1 : 0) << r->out;
    EXPECT_EQ(r->out.find("warning") != std::string::npos, status < 0) << r->out;
  }
  EXPECT_EQ(printed_status(point.out), printed_status(comma.out));
  EXPECT_EQ(slurp(data("pile.plot.txt")), plot) << "the plot file always has decimal points";
  EXPECT_TRUE(fs::exists(data("pile.report.txt")));
  EXPECT_TRUE(cwd_and_tmp_untouched());
}

// The example with the stiffness matrix and the push-over analysis after its load case.
TEST_F(Host, ExampleWithTheAnalysesAfterTheLoadCasesEndsNormally) {
  spit(data("analyses.kvi"),
       slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "elastic_pile_analyses.kvi"));
  const Host_Result r = run("../data/analyses.kvi");
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(printed_status(r.out), 0);
  const std::string plot = slurp(data("analyses.plot.txt"));
  EXPECT_NE(plot.find("Line 14: Number of stiffness matrix K-values computed"), std::string::npos);
  EXPECT_NE(plot.find("Line 16: # free-head pushover steps computed"), std::string::npos);
  EXPECT_TRUE(cwd_and_tmp_untouched());
}

TEST_F(Host, GivenOutputNamesAreTakenFromTheCurrentDirectory) {
  spit(data("in.kvi"), "");
  const Host_Result r =
      run("--report r.txt --plot ../data/p.txt --messages sub/../m.txt ../data/in.kvi");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(fs::exists(dir_ / "cwd" / "r.txt"));
  EXPECT_TRUE(fs::exists(dir_ / "data" / "p.txt"));
  EXPECT_TRUE(fs::exists(dir_ / "cwd" / "m.txt"));
  EXPECT_FALSE(fs::exists(data("in.report.txt")));

  // An output named like the input never replaces it.
  spit(data("keep.kvi"), "KAVROP9\nEND\n");
  const Host_Result same = run("--report ../data/keep.kvi ../data/keep.kvi");
  EXPECT_EQ(same.exit_code, 1);
  EXPECT_EQ(printed_status(same.out), 217);
  EXPECT_NE(same.err.find("Output filename information is corrupted."), std::string::npos);
  EXPECT_EQ(slurp(data("keep.kvi")), "KAVROP9\nEND\n");
}

// A run that stops before its files are opened creates none: the host names only what
// the run wrote (not a file an earlier run left) and the error itself, which the engine
// wrote to the standard error stream.
TEST_F(Host, AMissingInputNamesNoOutputAndTheError) {
  spit(data("gone.report.txt"), "an earlier run's report\n");
  const Host_Result r = run("../data/gone.kvi");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(printed_status(r.out), 203);
  EXPECT_EQ(r.out, "Status:   203 (the analysis stopped with runtime error 3)\n");
  EXPECT_NE(r.err.find("**** Runtime Error No. 3 ****"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("The input data file cannot be read: " + data("gone.kvi")), std::string::npos)
      << r.err;
  EXPECT_EQ(slurp(data("gone.report.txt")), "an earlier run's report\n");
  EXPECT_FALSE(fs::exists(data("gone.plot.txt")));
  EXPECT_TRUE(cwd_and_tmp_untouched());

  // Once the files are open, the status names the error and points to the messages.
  spit(data("gone.kvi"), "");
  const Host_Result empty = run("../data/gone.kvi");
  EXPECT_NE(empty.out.find("Report:   " + data("gone.report.txt")), std::string::npos) << empty.out;
  EXPECT_NE(empty.out.find("Status:   125 (the analysis stopped with input data error 25; see the "
                           "runtime messages)"),
            std::string::npos)
      << empty.out;
}

// A limit on the size of the files the process writes (with its signal ignored, so that a
// write beyond it fails) stops the report and the plot file within 8192 bytes: the run ends
// with Runtime Error 51 for each of them, not "normally".
TEST_F(Host, FilesCutByASizeLimitEndTheRunWithRuntimeError51) {
  spit(data("pile.kvi"), example_input());
  const Host_Result r = run("../data/pile.kvi", "trap '' XFSZ; ulimit -f 8; ");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(printed_status(r.out), 251) << r.out << r.err;
  EXPECT_LE(fs::file_size(data("pile.report.txt")), 8192u);
  const std::string messages = slurp(data("pile.messages.txt"));
  for (const char* file : {"output report file", "plot output file"}) {
    EXPECT_NE(messages.find(std::string("Problem:  The ") + file + " could not be written in full:"),
              std::string::npos)
        << messages;
    EXPECT_NE(r.err.find(std::string("Problem:  The ") + file + " could not be written in full:"),
              std::string::npos)
        << r.err;
  }
  EXPECT_NE(messages.find("The analysis ended due to runtime error No. 51."), std::string::npos);
  EXPECT_EQ(messages.find("The analysis ended normally."), std::string::npos);
}

}  // namespace
}  // namespace kavro::whole_run
