// The host stand-in `kavro`: its command line, its exit codes, where the outputs go, and
// that the user's current directory and the temporary directory are left as they were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <kavro/kgo.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <string>

#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

struct Host_Result {
  int exit_code = -1;
  std::string out, err;
};

// The names of a directory's entries with the contents of its files.
using Dir_Contents = std::map<std::string, std::string>;
Dir_Contents files_of(const fs::path& dir) {
  Dir_Contents f;
  for (const auto& e : fs::directory_iterator(dir))
    f[e.path().filename().string()] = fs::is_regular_file(e.path()) ? slurp(e.path()) : "";
  return f;
}
std::string names_of(const Dir_Contents& f) {
  std::string n;
  for (const auto& [name, text] : f) n += "'" + name + "' ";
  return n;
}

class Host : public In_Temp_Dir {
 protected:
  void SetUp() override {
    In_Temp_Dir::SetUp();
    // The host prints names with their directories resolved.
    dir_ = fs::canonical(dir_);
    fs::create_directory(dir_ / "cwd");
    fs::create_directory(dir_ / "data");
    fs::create_directory(dir_ / "tmp");
  }
  // Runs the host from the directory cwd/ with its own temporary directory tmp/ (or
  // `tmpdir`), after the shell commands of `before` (limits of the host's process).
  Host_Result run(const std::string& args, const std::string& before = "",
                  const std::string& tmpdir = "") {
    const std::string cmd = before + "cd '" + (dir_ / "cwd").string() + "' && TMPDIR='" +
                            (tmpdir.empty() ? (dir_ / "tmp").string() : tmpdir) +
                            "' '" KAVRO_HOST_EXE "' " + args + " >'" + (dir_ / "out.txt").string() +
                            "' 2>'" + (dir_ / "err.txt").string() + "'";
    const int rc = std::system(cmd.c_str());
    Host_Result r;
    r.exit_code = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = slurp(dir_ / "out.txt");
    r.err = slurp(dir_ / "err.txt");
    return r;
  }
  // Runs the host as run() does, its standard streams then redirected by the shell as
  // `redirect` says (what stays goes to out.txt and err.txt).
  Host_Result run_redirected(const std::string& args, const std::string& redirect) {
    const std::string cmd = "cd '" + (dir_ / "cwd").string() + "' && { TMPDIR='" +
                            (dir_ / "tmp").string() + "' '" KAVRO_HOST_EXE "' " + args + " " +
                            redirect + "; echo $? >'" + (dir_ / "rc.txt").string() + "'; } >'" +
                            (dir_ / "out.txt").string() + "' 2>'" + (dir_ / "err.txt").string() +
                            "'";
    Host_Result r;
    if (std::system(cmd.c_str()) != 0) return r;
    r.exit_code = std::stoi(slurp(dir_ / "rc.txt"));
    r.out = slurp(dir_ / "out.txt");
    r.err = slurp(dir_ / "err.txt");
    return r;
  }
  bool cwd_and_tmp_untouched() const {
    return fs::is_empty(dir_ / "cwd") && fs::is_empty(dir_ / "tmp");
  }
  std::string data(const std::string& name) const { return (dir_ / "data" / name).string(); }
  // Runs the host on `args`, which it refuses with exit code 1 and the error `err` before
  // anything is written: the data directory keeps the entries and contents `before`.
  void expect_refused_leaving(const Dir_Contents& before, const std::string& args,
                              const std::string& err) {
    SCOPED_TRACE(args);
    const Host_Result r = run(args);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, err);
    const Dir_Contents after = files_of(dir_ / "data");
    EXPECT_TRUE(after == before) << names_of(after);
    EXPECT_TRUE(cwd_and_tmp_untouched());
  }
};

int printed_status(const std::string& out) {
  std::smatch m;
  static const std::regex status("Status: +(-?[0-9]+)");
  return std::regex_search(out, m, status) ? std::stoi(m[1]) : 123456;
}

TEST_F(Host, UsageErrorsExitWith2AndWriteNothing) {
  spit(data("a.kvi"), "");
  const char* cases[] = {"",         "--bogus ../data/a.kvi", "../data/a.kvi ../data/a.kvi",
                         "--report", "../data/a.kvi --plot",  "--messages '' ../data/a.kvi",
                         "-x",       "--decimal-comma",       "'../data/a\nb.kvi'"};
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

// A name through /proc/self/cwd names the user's current directory: the host resolves
// it there before it changes into its private directory, so the output lands where it was
// named and an output named as the input is refused.
TEST_F(Host, NamesThroughProcSelfCwdNameTheUsersDirectory) {
  if (!fs::exists("/proc/self/cwd")) GTEST_SKIP() << "no /proc";
  spit(data("pile.kvi"), example_input());
  const std::string cwd = (dir_ / "cwd").string();
  struct Case {
    std::string args, listed;
  } cases[] = {
      {"--report /proc/self/cwd/r.txt ../data/pile.kvi", "Report:   " + cwd + "/r.txt\n"},
      {"--plot /proc/self/cwd/p.txt ../data/pile.kvi", "Plot:     " + cwd + "/p.txt\n"},
      {"--messages /proc/self/cwd/m.txt ../data/pile.kvi", "Messages: " + cwd + "/m.txt\n"},
      // The input, and so the outputs beside it; ".." after the link is its parent.
      {"/proc/self/cwd/../data/pile.kvi", "Report:   " + data("pile.report.txt") + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Host_Result r = run(c.args);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Input:    " + data("pile.kvi") + "\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(c.listed), std::string::npos) << r.out;
    const std::string listed = c.listed.substr(10, c.listed.size() - 11);
    EXPECT_FALSE(slurp(listed).empty()) << listed;
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
    for (const auto& e : fs::directory_iterator(dir_ / "cwd")) fs::remove(e.path());
  }

  spit(dir_ / "cwd" / "in.kvi", example_input());
  const Host_Result as_input = run("--plot /proc/self/cwd/in.kvi in.kvi");
  EXPECT_EQ(as_input.exit_code, 1);
  EXPECT_NE(as_input.out.find("Status:   217 (the analysis stopped with runtime error 17: the "
                              "plot output file " +
                              cwd + "/in.kvi is the input data file)"),
            std::string::npos)
      << as_input.out;
  EXPECT_EQ(slurp(dir_ / "cwd" / "in.kvi"), example_input());
  fs::remove(dir_ / "cwd" / "in.kvi");
  EXPECT_TRUE(cwd_and_tmp_untouched());
}

// An output that the run left elsewhere than its name reaches from the user's directory
// (a link through /proc/self/cwd reaches the private directory, which is removed) is
// named, and the exit code is 1 whatever the status.
TEST_F(Host, AnOutputNotWhereItWasNamedIsExitCode1) {
  if (!fs::exists("/proc/self/cwd")) GTEST_SKIP() << "no /proc";
  spit(data("pile.kvi"), example_input());
  fs::copy_file(fs::path(KAVRO_SOURCE_DIR) / "examples" / "drilled_shaft_si.kvi",
                data("shaft.kvi"));
  fs::create_symlink("/proc/self/cwd/lost.txt", dir_ / "data" / "lost");
  struct Case {
    std::string args, named;
  } cases[] = {
      {"--report ../data/lost ../data/pile.kvi", "output report file " + data("lost")},
      {"--messages ../data/lost ../data/pile.kvi", "runtime message file " + data("lost")},
      {"../data/shaft.kvi", "M_vs_EI report file " + data("shaft.mei-01.txt")},
  };
  fs::create_symlink("/proc/self/cwd/lost.txt", dir_ / "data" / "shaft.mei-01.txt");
  for (const bool target_exists : {false, true}) {
    // A file at the link's target in the user's directory is not the run's output.
    if (target_exists) spit(dir_ / "cwd" / "lost.txt", "kept\n");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.args + (target_exists ? " (target exists)" : ""));
      const Host_Result r = run(c.args);
      EXPECT_EQ(r.exit_code, 1);
      EXPECT_GE(printed_status(r.out), -3264) << r.out;
      EXPECT_LE(printed_status(r.out), 0) << r.out;
      EXPECT_NE(r.err.find("kavro: the " + c.named +
                           " is not where it was named when the run "
                           "ended\n"),
                std::string::npos)
          << r.err;
      EXPECT_EQ(r.out.find(data("lost")), std::string::npos) << r.out;
      EXPECT_EQ(r.out.find("M_vs_EI:  " + data("shaft.mei-01.txt")), std::string::npos) << r.out;
      EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
    }
    EXPECT_EQ(fs::exists(dir_ / "cwd" / "lost.txt"), target_exists);
  }
  EXPECT_EQ(slurp(dir_ / "cwd" / "lost.txt"), "kept\n");
  fs::remove(dir_ / "cwd" / "lost.txt");

  // A plot file removed while the run writes it: the engine is held at the opening of its
  // runtime message file (a FIFO) until the plot file, created just before, is gone.
  ASSERT_EQ(::mkfifo(data("m.fifo").c_str(), 0600), 0);
  const std::string plot = data("p.txt");
  const std::string cmd =
      "cd '" + (dir_ / "cwd").string() + "' && (TMPDIR='" + (dir_ / "tmp").string() + "' '" +
      KAVRO_HOST_EXE "' --plot '" + plot + "' --messages '" + data("m.fifo") +
      "' ../data/pile.kvi >'" + (dir_ / "out.txt").string() + "' 2>'" +
      (dir_ / "err.txt").string() + "'; echo $? >'" + (dir_ / "rc.txt").string() +
      "') & n=0; while [ ! -e '" + plot + "' ] && [ $n -lt 3000 ]; do sleep 0.01; n=$((n+1)); " +
      "done; rm -f '" + plot + "'; timeout 120 cat '" + data("m.fifo") + "' >/dev/null; wait";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(slurp(dir_ / "rc.txt"), "1\n");
  EXPECT_EQ(slurp(dir_ / "err.txt"), "kavro: the plot output file " + plot +
                                         " is not where it was named when the run ended\n");
  EXPECT_FALSE(fs::exists(plot));
  EXPECT_TRUE(cwd_and_tmp_untouched());
}

// An input the engine could not read is reported by the host before the engine runs,
// with the system's reason, and nothing is written (not even over an earlier output).
TEST_F(Host, AnUnreadableInputIsReportedBeforeTheRunAndWritesNothing) {
  spit(data("gone.report.txt"), "an earlier run's report\n");
  fs::create_directory(dir_ / "data" / "dir.kvi");
  const std::string long_name = "../data/" + std::string(260, 'x') + ".kvi";
  struct Case {
    std::string args, named, reason;
  } cases[] = {{"../data/gone.kvi", "../data/gone.kvi", "No such file or directory"},
               {"../data/dir.kvi", "../data/dir.kvi", "is a directory"},
               {"-- " + long_name, long_name, "path longer than 256 characters"},
               {"--report ../data/" + std::string(250, 'r') + " ../data/gone.kvi",
                "../data/gone.kvi", "No such file or directory"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Host_Result r = run(c.args);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "kavro: " + c.named + ": " + c.reason + "\n");
    EXPECT_TRUE(cwd_and_tmp_untouched());
  }
  // An output name the engine would refuse as too long.
  spit(data("in.kvi"), example_input());
  const Host_Result r = run("--plot ../data/" + std::string(250, 'p') + " ../data/in.kvi");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("plot output file ../data/ppp"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(": path longer than 256 characters"), std::string::npos) << r.err;
  EXPECT_EQ(slurp(data("gone.report.txt")), "an earlier run's report\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "data"), fs::directory_iterator()), 3);
  EXPECT_TRUE(cwd_and_tmp_untouched());

  // The longest name accepted: 256 characters, made absolute.
  const std::string dir = (dir_ / "data").string() + "/";
  ASSERT_LT(dir.size(), 240u);
  const std::string longest = dir + std::string(256 - dir.size() - 4, 'y') + ".kvi";
  ASSERT_EQ(longest.size(), 256u);
  spit(longest, "");
  const Host_Result at_limit = run("'" + longest +
                                   "' --report ../data/l.report.txt --plot ../data/l.plot.txt "
                                   "--messages ../data/l.messages.txt");
  EXPECT_EQ(printed_status(at_limit.out), 125) << at_limit.out << at_limit.err;
  const Host_Result over = run("'" + longest.substr(0, 255) + "yy' --report ../data/l.report.txt");
  EXPECT_NE(over.err.find("path longer than 256 characters"), std::string::npos) << over.err;

  // A file that cannot be opened for reading (root can read any file).
  if (::geteuid() != 0) {
    spit(data("locked.kvi"), "KAVROP9\n");
    fs::permissions(data("locked.kvi"), fs::perms::none);
    const Host_Result locked = run("../data/locked.kvi");
    EXPECT_EQ(locked.exit_code, 1);
    EXPECT_EQ(locked.err, "kavro: ../data/locked.kvi: Permission denied\n");
  }
}

// The engine's file list drops one carriage return at the end of a name, then its trailing
// blanks: a name that ends so would reach another file than named. The host refuses it,
// naming it, as it refuses a name too long, before anything is written; a name the engine
// holds as written (a blank elsewhere, a tab, a carriage return inside) is analysed as named.
TEST_F(Host, ANameTheEngineCannotHoldAsWrittenIsRefused) {
  spit(data("b.kvi"), example_input());
  spit(data("b.kvi "), example_input());
  spit(data("r.txt"), "kept\n");
  const std::string blank =
      ": the name ends with a blank, which the engine's file list does not keep\n";
  const std::string cr =
      ": the name ends with a carriage return, which the engine's file list does not keep\n";
  struct Case {
    std::string args, err;
  } cases[] = {
      {"'../data/b.kvi '", "kavro: ../data/b.kvi " + blank},
      {"'../data/b.kvi\r'", "kavro: ../data/b.kvi\r" + cr},
      {"'../data/b.kvi \r'", "kavro: ../data/b.kvi \r" + cr},
      {"--report '../data/r.txt ' ../data/b.kvi",
       "kavro: output report file ../data/r.txt " + blank},
      {"--plot '../data/p.txt  ' ../data/b.kvi", "kavro: plot output file ../data/p.txt  " + blank},
      {"--messages '../data/m.txt\r' ../data/b.kvi",
       "kavro: runtime message file ../data/m.txt\r" + cr},
      // The engine would open r.txt in the user's directory.
      {"--report 'r.txt ' ../data/b.kvi", "kavro: output report file r.txt " + blank},
  };
  const auto before = files_of(dir_ / "data");
  for (const Case& c : cases) expect_refused_leaving(before, c.args, c.err);
  // A line feed splits a name into two lines of the list: a usage error, as before.
  const Host_Result lf = run("--plot '../data/p\n.txt' ../data/b.kvi");
  EXPECT_EQ(lf.exit_code, 2);
  EXPECT_EQ(lf.err.rfind("kavro: the name of the plot output file contains a line break\n", 0), 0u)
      << lf.err;
  EXPECT_TRUE(files_of(dir_ / "data") == before) << names_of(files_of(dir_ / "data"));
}

TEST_F(Host, ANameTheEngineHoldsAsWrittenIsAnalysedAsNamed) {
  // The name without its leading blank, tab or carriage return: a run of it would stop.
  spit(data("b.kvi"), "");
  struct Case {
    std::string input, report;
  } cases[] = {{" b.kvi", " b.report.txt"},
               {"a b.kvi", "a b.report.txt"},
               {"b.kvi\t", "b.report.txt"},
               {"a\rb.kvi", "a\rb.report.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    spit(data(c.input), example_input());
    const Host_Result r = run("'../data/" + c.input + "'");
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_LE(printed_status(r.out), 0) << r.out;
    EXPECT_NE(r.out.find("Input:    " + data(c.input) + "\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Report:   " + data(c.report) + "\n"), std::string::npos) << r.out;
    EXPECT_NE(slurp(data(c.report)).find("The analysis ended normally."), std::string::npos);
    EXPECT_TRUE(cwd_and_tmp_untouched());
  }
}

// An output that is the regular file of the host's standard output (or error output)
// would have its start written over by the host's listing, from the stream's own offset:
// it is refused, by the file it is, before anything is written.
TEST_F(Host, AnOutputThatIsTheFileOfTheHostsOwnOutputIsRefused) {
  spit(data("pile.kvi"), example_input());
  spit(data("q.kvi"), example_input());
  spit(dir_ / "out.txt", "");
  fs::create_hard_link(dir_ / "out.txt", dir_ / "data" / "hard");
  // The report beside q.kvi is a link to the file of the standard output.
  fs::create_symlink("../out.txt", dir_ / "data" / "q.report.txt");
  const std::string out = ": the same file as the host's standard output\n";
  struct Case {
    std::string args, err;
  } cases[] = {
      {"--report /dev/stdout ../data/pile.kvi", "kavro: output report file /dev/stdout" + out},
      {"--plot ../out.txt ../data/pile.kvi", "kavro: plot output file ../out.txt" + out},
      {"--messages ../data/hard ../data/pile.kvi",
       "kavro: runtime message file ../data/hard" + out},
      {"../data/q.kvi", "kavro: output report file " + data("q.report.txt") + out},
      {"--report /dev/stderr ../data/pile.kvi",
       "kavro: output report file /dev/stderr: the same file as the host's standard error "
       "output\n"},
  };
  const auto before = files_of(dir_ / "data");
  for (const Case& c : cases) expect_refused_leaving(before, c.args, c.err);

  // A pipe takes the report, then the listing after it: that use is kept.
  const std::string cmd =
      "cd '" + (dir_ / "cwd").string() + "' && { TMPDIR='" + (dir_ / "tmp").string() +
      "' '" KAVRO_HOST_EXE "' --report /dev/stdout ../data/pile.kvi; echo $? >'" +
      (dir_ / "rc.txt").string() + "'; } | cat >'" + (dir_ / "piped.txt").string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(slurp(dir_ / "rc.txt"), "0\n");
  const std::string piped = slurp(dir_ / "piped.txt");
  const std::size_t listing = piped.find("Input:    " + data("pile.kvi") + "\n");
  ASSERT_NE(listing, std::string::npos) << piped;
  EXPECT_EQ(piped.rfind("====", 0), 0u) << piped.substr(0, 200);
  EXPECT_NE(piped.substr(0, listing).find("The analysis ended normally."), std::string::npos);
  EXPECT_NE(piped.find("Status:   0 (the analysis ended normally)\n", listing), std::string::npos);
  EXPECT_TRUE(cwd_and_tmp_untouched());
}

// The host's lines on a regular file would be written over an M_vs_EI report (from its
// start, or after its last point with >>) or into the input. Every M_vs_EI name, whether
// this run writes its curve or not, and the input are checked by the file they reach:
// a clash is refused before anything is written, naming the file, and the input stays
// as it was whatever the redirection (its refusal is said on a stream that is not the
// input, or not at all).
TEST_F(Host, AnMvsEIReportOrTheInputThatIsTheFileOfTheHostsOwnOutputIsRefused) {
  const std::string input =
      slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "bending_properties_only.kvi");
  const std::string curve = "an earlier run's curve\n";
  const std::string mei_01 = data("bp.mei-01.txt");
  const std::string mei_37 = data("bp.mei-37.txt");
  const std::string out = ": the same file as the host's standard output\n";
  const std::string err = ": the same file as the host's standard error output\n";
  const std::string input_out = "kavro: input data file ../data/bp.kvi" + out;
  const std::string input_err = "kavro: input data file ../data/bp.kvi" + err;
  struct Case {
    std::string redirect;
    std::string host_out, host_err;  // what reaches out.txt and err.txt
    std::string mei_01, mei_37;      // the files after the run
  } cases[] = {
      // The curve is cut by the shell's own >, not by the host.
      {"> ../data/bp.mei-01.txt", "", "kavro: M_vs_EI report file " + mei_01 + out, "", curve},
      {">> ../data/bp.mei-01.txt", "", "kavro: M_vs_EI report file " + mei_01 + out, curve, curve},
      // Two sections of three thrusts: this run would not write the 37th curve.
      {">> ../data/bp.mei-37.txt", "", "kavro: M_vs_EI report file " + mei_37 + out, curve, curve},
      {"2>> ../data/bp.mei-01.txt", "", "", curve + "kavro: M_vs_EI report file " + mei_01 + err,
       curve},
      {">> ../data/bp.kvi", "", input_out, curve, curve},
      {"1<> ../data/bp.kvi", "", input_out, curve, curve},
      {">> ../data/hard", "", input_out, curve, curve},
      {"2>> ../data/bp.kvi", input_err, "", curve, curve},
      {"2<> ../data/bp.kvi", input_err, "", curve, curve},
      {">> ../data/bp.kvi 2>&1", "", "", curve, curve},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.redirect);
    spit(data("bp.kvi"), input);
    fs::remove(data("hard"));
    fs::create_hard_link(data("bp.kvi"), data("hard"));
    spit(mei_01, curve);
    spit(mei_37, curve);
    const Host_Result r = run_redirected("../data/bp.kvi", c.redirect);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, c.host_out);
    EXPECT_EQ(r.err, c.host_err);
    EXPECT_EQ(slurp(data("bp.kvi")), input);
    EXPECT_EQ(slurp(mei_01), c.mei_01);
    EXPECT_EQ(slurp(mei_37), c.mei_37);
    EXPECT_EQ(names_of(files_of(dir_ / "data")),
              "'bp.kvi' 'bp.mei-01.txt' 'bp.mei-37.txt' 'hard' ");
    EXPECT_TRUE(cwd_and_tmp_untouched());
  }

  // The listing on another file: the curves are written and listed, the input is kept.
  fs::remove(mei_37);
  const Host_Result r = run_redirected("../data/bp.kvi", ">> ../data/listing.txt");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::string listing = slurp(data("listing.txt"));
  EXPECT_NE(listing.find("M_vs_EI:  " + mei_01 + "\n"), std::string::npos) << listing;
  EXPECT_EQ(listing.find(mei_37), std::string::npos) << listing;
  EXPECT_EQ(slurp(mei_01).find("Input:    "), std::string::npos);
  EXPECT_EQ(slurp(data("bp.kvi")), input);
  EXPECT_TRUE(cwd_and_tmp_untouched());
}

// Once the files are open, the status names the error and points to the files that hold
// its block, as its row of the message table says: the named files hold it, the others
// do not.
TEST_F(Host, TheStatusLinePointsToTheFilesThatHoldTheBlock) {
  const std::string example = example_input();
  // The text with `from` (which must be there) replaced by `to`.
  const auto with = [](std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  const std::string soil = "16 0.0 50.0\n110.0 100.0\n110.0 100.0\n";
  const std::string load = "1 1 10000.0 0.0 0.0 1";
  const std::size_t sections_at = example.find("SECTIONS\n");
  const std::string sections =
      example.substr(sections_at, example.find("SOIL LAYERS\n") - sections_at);
  const struct {
    const char* what;
    std::string input;
    int status;
    const char* pointer;
    std::string line;  // a line of the block
  } cases[] = {
      {"an empty input", "", 125, "; see the report and the runtime messages",
       "**** Input Data Error No. 25 ****"},
      {"a misspelt strand option line",
       with(example, sections,
            "SECTIONS\n1\n1\n5\n40\n0\n24\n6000\n0.75\nUse default concrete tensile "
            "strength\nUse internal stress-strain curve for concrete\nAuto-position strands\n"),
       195, "; see the report", "INPUT ERROR - Unrecognized input for strand no. 1"},
      {"a load case that does not converge",
       with(with(with(example, "IterationsLimit\n100", "IterationsLimit\n30"), soil,
                 "4 0.0 50.0\n52 1000 0.005\n52 1000 0.005\n"),
            load, "1 1 100000.0 0.0 0.0 1"),
       210, "; see the report", "  ****  Runtime Error No. 10  ****  "},
      {"a Reese sand without friction angle",
       with(with(example, soil, "6 0.0 50.0\n62 0.0 0\n62 0.0 0\n"), load, "1 1 1000.0 0.0 0.0 1"),
       108, "; see the runtime messages", "**** Input Data Error No. 8 ****"},
      {"soil movements while their option is off",
       with(example, "LOADING\n", "SOIL MOVEMENTS\n2\n1 0 1\nLOADING\n"), 199,
       "; see the report and the runtime messages",
       "The SOIL MOVEMENTS section reads no lines: UseSoilMovement is NO in the OPTIONS read "
       "before it."},
      // A sand layer with a friction angle of 50 degrees (above the 48 that the sand
      // criterion expects): its warning text stands in the summary of the report and where
      // the criterion met it, in the runtime messages.
      {"a warning", with(example, soil, "6 0.0 50.0\n110.0 50.0 90.0\n110.0 50.0 90.0\n"), -302,
       "; see the report and the runtime messages", "**** Warning ****"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    spit(data("in.kvi"), c.input);
    const Host_Result r = run("../data/in.kvi");
    EXPECT_EQ(printed_status(r.out), c.status) << r.out << r.err;
    EXPECT_NE(r.out.find(std::string(c.pointer) + ")\n"), std::string::npos) << r.out;
    const std::string pointer = c.pointer;
    EXPECT_EQ(slurp(data("in.report.txt")).find(c.line) != std::string::npos,
              pointer.find("the report") != std::string::npos);
    EXPECT_EQ(slurp(data("in.messages.txt")).find(c.line) != std::string::npos,
              pointer.find("the runtime messages") != std::string::npos);
  }
}

// Runtime Error 17 for an output the system does not let the engine create: the status
// line names the output and the system's reason; one that is the input is refused before
// anything is created.
TEST_F(Host, AnOutputThatCannotBeCreatedIsNamedWithTheReason) {
  spit(data("pile.kvi"), example_input());
  fs::create_directory(dir_ / "data" / "dir");
  struct Case {
    std::string options, expected;
  } cases[] = {
      {"--report ../data/none/r.txt", "runtime error 17: the output report file " +
                                          data("none/r.txt") +
                                          " cannot be created: No such file or directory)"},
      {"--plot ../data/dir", "runtime error 17: the plot output file " + data("dir") +
                                 " cannot be created: Is a directory)"},
      {"--messages ../data/pile.kvi", "runtime error 17: the runtime message file " +
                                          data("pile.kvi") + " is the input data file)"},
      // A link into a missing directory: the output it names cannot be created. A report
      // that is a dangling link to a creatable file is not the output at fault.
      {"--plot ../data/to_none.txt", "runtime error 17: the plot output file " +
                                         data("to_none.txt") +
                                         " cannot be created: No such file or directory)"},
      {"--report ../data/to_new.txt --plot ../data/to_none.txt",
       "runtime error 17: the plot output file " + data("to_none.txt") +
           " cannot be created: No such file or directory)"},
      // A report that is a dangling link to the plot output's name is that output.
      {"--report ../data/to_sub.txt --plot ../data/sub/x.txt",
       "runtime error 17: the plot output file " + data("sub/x.txt") +
           " is the output report file)"},
      {"--report ../data/sub/x.txt --messages ../data/to_sub.txt",
       "runtime error 17: the runtime message file " + data("to_sub.txt") +
           " is the output report file)"},
  };
  fs::create_symlink("none/p.txt", dir_ / "data" / "to_none.txt");
  fs::create_symlink("new.txt", dir_ / "data" / "to_new.txt");
  fs::create_directory(dir_ / "data" / "sub");
  fs::create_symlink("sub/x.txt", dir_ / "data" / "to_sub.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const Host_Result r = run(c.options + " ../data/pile.kvi");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(printed_status(r.out), 217) << r.out << r.err;
    EXPECT_NE(r.out.find("Status:   217 (the analysis stopped with " + c.expected),
              std::string::npos)
        << r.out;
    EXPECT_TRUE(cwd_and_tmp_untouched());
  }
  EXPECT_EQ(slurp(data("pile.kvi")), example_input());
  EXPECT_TRUE(fs::is_empty(dir_ / "data" / "dir"));
  EXPECT_TRUE(fs::is_empty(dir_ / "data" / "sub"));
  EXPECT_FALSE(fs::exists(data("none")));

  // An output that reaches the host's own file list through /proc/self/cwd.
  if (!fs::exists("/proc/self/cwd")) return;
  fs::create_symlink("/proc/self/cwd/NAMES.DAT", dir_ / "data" / "to_list");
  const Host_Result list = run("--messages ../data/to_list ../data/pile.kvi");
  EXPECT_EQ(list.exit_code, 1);
  EXPECT_NE(list.out.find("Status:   217 (the analysis stopped with runtime error 17: the runtime "
                          "message file " +
                          data("to_list") + " is the file list NAMES.DAT)"),
            std::string::npos)
      << list.out;
  EXPECT_TRUE(cwd_and_tmp_untouched());
}

// What the host prints must reach its output: a reader that has gone, or a full device,
// is exit code 1 (not a signal, not 0), and the private directory is removed all the same.
TEST_F(Host, AWriteErrorOnItsOwnOutputIsExitCode1) {
  spit(data("pile.kvi"), example_input());
  const std::string tmp = (dir_ / "tmp").string();
  const std::string cwd = (dir_ / "cwd").string();
  // The host with its standard output on `out_fd`, SIGPIPE as a user's shell leaves it.
  const auto host_exit = [&](int out_fd, const char* arg) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::signal(SIGPIPE, SIG_DFL);
      ::setenv("TMPDIR", tmp.c_str(), 1);
      if (::chdir(cwd.c_str()) == 0 && ::dup2(out_fd, STDOUT_FILENO) >= 0) {
        std::freopen("/dev/null", "w", stderr);
        ::execl(KAVRO_HOST_EXE, KAVRO_HOST_EXE, arg, static_cast<char*>(nullptr));
      }
      ::_exit(127);
    }
    int st = 0;
    if (pid < 0 || ::waitpid(pid, &st, 0) != pid) return -2;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;  // -1: ended by a signal
  };
  for (const char* arg : {"../data/pile.kvi", "--help"}) {
    SCOPED_TRACE(arg);
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    ::close(p[0]);  // the reader has gone before the host writes
    EXPECT_EQ(host_exit(p[1], arg), 1) << "reader gone";
    ::close(p[1]);
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(host_exit(full, arg), 1) << "full device";
    ::close(full);
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
  }
}

// An output given the name of an M_vs_EI report is listed by its role, once.
TEST_F(Host, EachFileIsListedByItsRole) {
  fs::copy_file(fs::path(KAVRO_SOURCE_DIR) / "examples" / "drilled_shaft_si.kvi",
                data("shaft.kvi"));
  const Host_Result r = run("--report ../data/shaft.mei-01.txt ../data/shaft.kvi");
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("Report:   " + data("shaft.mei-01.txt") + "\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("M_vs_EI:  " + data("shaft.mei-01.txt")), std::string::npos) << r.out;
}

TEST_F(Host, HelpVersionAndTheEndOfOptions) {
  const Host_Result help = run("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.out.rfind("usage: kavro", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("kavro -h | --help | --version"), std::string::npos) << help.out;
  // The decimal comma is for the outputs; the input always takes a decimal point.
  EXPECT_NE(help.out.find("  --decimal-comma writes the numbers of the report and the runtime "
                          "message\n  file with a decimal comma"),
            std::string::npos)
      << help.out;
  EXPECT_NE(help.out.find("the numbers of INPUT always take a\n  decimal point"), std::string::npos)
      << help.out;
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(run("-h").out, help.out);
  const Host_Result version = run("--version");
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, std::string("kavro ") + KAVRO_VERSION + " (interface 20160903)\n");
  EXPECT_EQ(std::string(KAVRO_VERSION), std::to_string(KAVRO_VERSION_MAJOR) + "." +
                                            std::to_string(KAVRO_VERSION_MINOR) + "." +
                                            std::to_string(KAVRO_VERSION_PATCH));

  const Host_Result unknown = run("--reprot r.txt ../data/a.kvi");
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_EQ(unknown.err.rfind("kavro: unknown option '--reprot'\nusage: kavro", 0), 0u)
      << unknown.err;

  // After --, a name that starts with a dash is the input.
  spit(dir_ / "cwd" / "--help", "");
  const Host_Result dashed = run("-- --help");
  fs::remove(dir_ / "cwd" / "--help");
  EXPECT_EQ(dashed.exit_code, 1);
  EXPECT_EQ(printed_status(dashed.out), 125) << dashed.out << dashed.err;
  for (const char* f : {"--help.report.txt", "--help.plot.txt", "--help.messages.txt"})
    fs::remove(dir_ / "cwd" / f);
  EXPECT_TRUE(cwd_and_tmp_untouched());
}

// A host stopped by SIGINT, SIGTERM or SIGHUP while the engine runs removes its private
// working directory and ends by that signal.
TEST_F(Host, ASignalRemovesThePrivateDirectory) {
  // A run long enough to be stopped: the benchmark's 100 load cases.
  fs::copy_file(fs::path(KAVRO_SOURCE_DIR) / "bench" / "cases" / "large.kvi", data("large.kvi"));
  const std::string tmp = (dir_ / "tmp").string();
  const std::string cwd = (dir_ / "cwd").string();
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The signals as a user's shell leaves them to a command it starts.
      for (const int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
      ::setenv("TMPDIR", tmp.c_str(), 1);
      if (::chdir(cwd.c_str()) == 0) {
        std::freopen("/dev/null", "w", stdout);
        ::execl(KAVRO_HOST_EXE, KAVRO_HOST_EXE, "../data/large.kvi", static_cast<char*>(nullptr));
      }
      ::_exit(127);
    }
    // The engine runs once the private directory holds both file lists.
    bool running = false;
    for (int n = 0; n < 3000 && !running; ++n) {
      for (const auto& e : fs::directory_iterator(tmp))
        running = running || fs::exists(e.path() / "M_vs_EI_report_names.txt");
      if (!running) ::usleep(2000);
    }
    ::usleep(20000);
    ::kill(pid, sig);
    int st = 0;
    ASSERT_EQ(::waitpid(pid, &st, 0), pid);
    EXPECT_TRUE(running);
    EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == sig) << "the host was not stopped by the signal";
    EXPECT_TRUE(fs::is_empty(tmp));
  }
}

// A TMPDIR that is relative (or reached through /proc/self/cwd) names another directory
// once the host has changed into its private one: a signal then still removes that
// directory. The engine is held at the opening of its report (a FIFO that no one reads)
// until the signal, sent once the host's current directory is the private one.
TEST_F(Host, ASignalRemovesThePrivateDirectoryOfARelativeTmpdir) {
  if (!fs::exists("/proc/self/cwd")) GTEST_SKIP() << "no /proc";
  spit(data("pile.kvi"), example_input());
  ASSERT_EQ(::mkfifo(data("r.fifo").c_str(), 0600), 0);
  const std::string tmp = (dir_ / "tmp").string();
  const std::string cwd = (dir_ / "cwd").string();
  for (const char* tmpdir : {"../tmp", "./../tmp/", "/proc/self/cwd/../tmp"}) {
    for (const int sig : {SIGINT, SIGTERM}) {
      SCOPED_TRACE(std::string(tmpdir) + " " + std::to_string(sig));
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        for (const int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
        ::setenv("TMPDIR", tmpdir, 1);
        if (::chdir(cwd.c_str()) == 0) {
          std::freopen("/dev/null", "w", stdout);
          ::execl(KAVRO_HOST_EXE, KAVRO_HOST_EXE, "--report", "../data/r.fifo", "../data/pile.kvi",
                  static_cast<char*>(nullptr));
        }
        ::_exit(127);
      }
      // The host has changed into its private directory when its current directory is in
      // tmp/.
      const std::string proc_cwd = "/proc/" + std::to_string(pid) + "/cwd";
      bool inside = false;
      for (int n = 0; n < 3000 && !inside; ++n) {
        std::error_code ec;
        inside = fs::read_symlink(proc_cwd, ec).string().rfind(tmp + "/kavro-", 0) == 0;
        if (!inside) ::usleep(2000);
      }
      ::kill(pid, sig);
      int st = 0;
      ASSERT_EQ(::waitpid(pid, &st, 0), pid);
      EXPECT_TRUE(inside);
      EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == sig)
          << "the host was not stopped by the signal";
      EXPECT_TRUE(fs::is_empty(tmp));
      EXPECT_TRUE(fs::is_empty(cwd));
    }
  }
}

// A limit on the size of the files the process writes stops the report and the plot file
// within 8192 bytes: the run ends with Runtime Error 51 for each of them, not "normally",
// and the host prints its status and removes its private directory. The host ignores the
// limit's signal itself, so a shell that leaves it to stop the process changes nothing.
TEST_F(Host, FilesCutByASizeLimitEndTheRunWithRuntimeError51) {
  spit(data("pile.kvi"), example_input());
  for (const char* before : {"trap '' XFSZ; ulimit -f 8; ", "ulimit -f 8; "}) {
    SCOPED_TRACE(before);
    const Host_Result r = run("../data/pile.kvi", before);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(printed_status(r.out), 251) << r.out << r.err;
    EXPECT_NE(r.out.find("Status:   251 (the analysis stopped with runtime error 51"),
              std::string::npos)
        << r.out;
    EXPECT_LE(fs::file_size(data("pile.report.txt")), 8192u);
    const std::string messages = slurp(data("pile.messages.txt"));
    for (const char* file : {"output report file", "plot output file"}) {
      EXPECT_NE(
          messages.find(std::string("Problem:  The ") + file + " could not be written in full:"),
          std::string::npos)
          << messages;
      EXPECT_NE(r.err.find(std::string("Problem:  The ") + file + " could not be written in full:"),
                std::string::npos)
          << r.err;
    }
    EXPECT_NE(messages.find("The analysis ended due to runtime error No. 51."), std::string::npos);
    EXPECT_EQ(messages.find("The analysis ended normally."), std::string::npos);
    EXPECT_TRUE(cwd_and_tmp_untouched());
  }

  // A limit that leaves no room for the host's own file list: named with the reason, and
  // nothing of the run is written.
  const auto before = files_of(dir_ / "data");
  const Host_Result r = run("../data/pile.kvi", "ulimit -f 1; ");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  const std::string start = "kavro: cannot write the file list in " + (dir_ / "tmp").string();
  EXPECT_EQ(r.err.rfind(start + "/kavro-", 0), 0u) << r.err;
  EXPECT_TRUE(r.err.ends_with(std::string(": ") + std::strerror(EFBIG) + "\n")) << r.err;
  EXPECT_TRUE(files_of(dir_ / "data") == before);
  EXPECT_TRUE(cwd_and_tmp_untouched());
}

// A temporary directory in which the host cannot make its private one is named with the
// system's reason, and nothing is written.
TEST_F(Host, ATemporaryDirectoryThatTakesNoPrivateDirectoryIsNamedWithTheReason) {
  spit(data("pile.kvi"), example_input());
  const fs::path locked = dir_ / "locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const auto before = files_of(dir_ / "data");
  int refused = 0;
  for (const std::string& folder : {locked.string(), std::string("/sys"), std::string("/proc")}) {
    SCOPED_TRACE(folder);
    if (!fs::is_directory(folder)) continue;
    // The reason the system gives for a directory made there; a folder that takes one
    // (root writes in a read-only directory) is no case.
    const std::string probe = folder + "/kavro-probe";
    if (::mkdir(probe.c_str(), 0700) == 0) {
      ::rmdir(probe.c_str());
      continue;
    }
    const std::string reason = std::strerror(errno);
    const Host_Result r = run("../data/pile.kvi", "", folder);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "kavro: cannot create a private working directory in " + folder + ": " +
                         reason + "\n");
    EXPECT_TRUE(files_of(dir_ / "data") == before);
    EXPECT_TRUE(cwd_and_tmp_untouched());
    ++refused;
  }
  EXPECT_GT(refused, 0) << "no folder here refuses a directory";
}

// A TMPDIR that does not exist, or that names a file, is no folder to work in: the host
// makes its private directory in /tmp, as when TMPDIR is not set, and the run goes on; it
// creates nothing under that name.
TEST_F(Host, ATemporaryDirectoryThatDoesNotExistFallsBackToTmp) {
  spit(data("pile.kvi"), example_input());
  spit(dir_ / "a-file", "");
  for (const fs::path& folder : {dir_ / "missing", dir_ / "a-file"}) {
    SCOPED_TRACE(folder.string());
    const Host_Result r = run("../data/pile.kvi", "", folder.string());
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_EQ(printed_status(r.out), 0);
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    EXPECT_TRUE(fs::is_regular_file(dir_ / "a-file"));
    EXPECT_TRUE(cwd_and_tmp_untouched());
  }
}

}  // namespace
}  // namespace kavro::whole_run
