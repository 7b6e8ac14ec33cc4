// docs/architecture.md against the tree: every file the page names exists, every identifier
// it names occurs in the code, and every script of the CI checks it names exists and is run
// by .ci/run. Planted names that are nowhere must be reported, each by its kind.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/source_files.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;

const fs::path kTop = fs::path(KAVRO_SOURCE_DIR);
constexpr std::string_view kThisFile = "architecture_doc_test.cpp";

bool Is_Source_File(const fs::path& p) {
  const std::string e = p.extension().string();
  return e == ".h" || e == ".cpp" || e == ".c";
}

// The words of every C and C++ file of the engine, its host and its tests (this file
// left out, so that the planted names below are found nowhere), and of the CI scripts.
const std::set<std::string>& Tree_Words() {
  static const std::set<std::string> words = [] {
    std::set<std::string> w;
    auto add = [&](const fs::path& p) {
      const std::string text = testing::read_file(p);
      const auto is_word = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
      };
      for (std::size_t i = 0; i < text.size();) {
        if (!is_word(text[i])) {
          ++i;
          continue;
        }
        std::size_t j = i;
        while (j < text.size() && is_word(text[j])) ++j;
        w.insert(text.substr(i, j - i));
        i = j;
      }
    };
    for (const char* dir : {"src", "include", "apps", "tests", "bench"}) {
      for (const auto& e : fs::recursive_directory_iterator(kTop / dir)) {
        if (!e.is_regular_file() || !Is_Source_File(e.path())) continue;
        if (e.path().filename() == kThisFile) continue;
        add(e.path());
      }
    }
    for (const auto& e : fs::directory_iterator(kTop / ".ci")) add(e.path());
    return w;
  }();
  return words;
}

// A file named by its path from the top or from src/, or by its bare name anywhere in src/;
// a name with one "*" stands for the files of its folder that begin and end as it does.
bool File_Exists(const std::string& name) {
  const std::size_t star = name.find('*');
  if (star != std::string::npos) {
    const fs::path pattern(name);
    const std::string file = pattern.filename().string();
    const std::size_t at = file.find('*');
    const std::string head = file.substr(0, at), tail = file.substr(at + 1);
    if (!fs::is_directory(kTop / pattern.parent_path())) return false;
    for (const auto& e : fs::directory_iterator(kTop / pattern.parent_path())) {
      const std::string f = e.path().filename().string();
      if (f.size() >= head.size() + tail.size() && f.rfind(head, 0) == 0 &&
          f.compare(f.size() - tail.size(), tail.size(), tail) == 0)
        return true;
    }
    return false;
  }
  if (fs::exists(kTop / name) || fs::exists(kTop / "src" / name)) return true;
  if (name.find('/') != std::string::npos) return false;
  for (const auto& e : fs::recursive_directory_iterator(kTop / "src"))
    if (e.path().filename() == name) return true;
  return false;
}

bool Has_File_Extension(const std::string& w) {
  for (const char* ext : {".h", ".cpp", ".md", ".kvi", ".json", ".txt", ".sh"}) {
    const std::string_view e(ext);
    if (w.size() > e.size() && w.compare(w.size() - e.size(), e.size(), e) == 0) return true;
  }
  return false;
}

bool Is_Script(const std::string& w) {
  return w.rfind(".ci/", 0) == 0 || w.rfind("scripts/", 0) == 0;
}

// A word that stands for something to fill in, or for what a build or a run makes.
bool Is_Placeholder(const std::string& w) {
  return w.find("NAME") != std::string::npos || w.rfind("build/", 0) == 0 || w == "DIR" ||
         w == "BASE" || w.find('$') != std::string::npos;
}

// The spans the page names: every `...` and every line of an indented block.
std::vector<std::string> Named_Spans(const std::string& page) {
  std::vector<std::string> spans;
  static const std::regex code(R"(`([^`\n]+)`)");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), code); it != std::sregex_iterator();
       ++it)
    spans.push_back((*it)[1].str());
  std::istringstream lines(page);
  std::string line, previous;
  bool in_block = false;
  while (std::getline(lines, line)) {
    const bool indented = line.rfind("    ", 0) == 0 && line.size() > 4 && line[4] != ' ';
    in_block = indented && (in_block || previous.empty());
    if (in_block) spans.push_back(line.substr(4));
    previous = line;
  }
  return spans;
}

std::string Strip(std::string w) {
  if (w.rfind("./", 0) == 0) w.erase(0, 2);
  while (!w.empty() && std::string_view(",;:)(\"'").find(w.back()) != std::string_view::npos)
    w.pop_back();
  while (!w.empty() && std::string_view("(\"'").find(w.front()) != std::string_view::npos)
    w.erase(0, 1);
  return w;
}

// What the page names and the tree lacks, one line each: "file X", "identifier X",
// "check X" (a script that is not there) or "check X not run by .ci/run".
std::vector<std::string> Missing_Names(const std::string& page, const std::string& ci_run) {
  std::vector<std::string> missing;
  std::set<std::string> seen;
  auto report = [&](const std::string& what) {
    if (seen.insert(what).second) missing.push_back(what);
  };
  static const std::regex word(R"([A-Za-z_][A-Za-z0-9_]*)");
  for (const std::string& span : Named_Spans(page)) {
    std::istringstream words(span);
    std::string raw;
    bool first = true, command = false;
    while (words >> raw) {
      const std::string w = Strip(raw);
      const bool starts = first;
      first = false;
      if (w.empty() || w.front() == '-') continue;  // an option, not a name
      if (Is_Placeholder(w)) {
        command = command || starts;  // a program that a build makes
        continue;
      }
      if (Is_Script(w)) {
        if (!fs::is_regular_file(kTop / w)) {
          report("check " + w);
        } else if (w != ".ci/run" && ci_run.find(w) == std::string::npos) {
          report("check " + w + " not run by .ci/run");
        }
        command = command || starts;
        continue;
      }
      if (w.find('/') != std::string::npos || Has_File_Extension(w)) {
        if (w.rfind("--", 0) != 0 && !File_Exists(w)) report("file " + w);
        command = command || starts;
        continue;
      }
      if (starts && (w == "cmake" || w == "ctest")) command = true;
      if (command) continue;  // the options of a command are no identifiers
      for (auto it = std::sregex_iterator(w.begin(), w.end(), word); it != std::sregex_iterator();
           ++it) {
        const std::string id = it->str();
        if (id.size() < 2 || Is_Placeholder(id)) continue;
        if (Tree_Words().count(id) == 0) report("identifier " + id);
      }
    }
  }
  return missing;
}

std::string Page() { return testing::source_file("docs/architecture.md"); }
std::string CI_Run() { return testing::source_file(".ci/run"); }

TEST(ArchitectureDoc, EveryFileIdentifierAndCheckItNamesIsInTheTree) {
  const std::string page = Page();
  ASSERT_FALSE(page.empty());
  const std::vector<std::string> missing = Missing_Names(page, CI_Run());
  std::string all;
  for (const std::string& m : missing) all += m + "\n";
  EXPECT_TRUE(missing.empty()) << all;
}

// Each planted mismatch is reported once, by its kind, and nothing of the page beside them.
TEST(ArchitectureDoc, PlantedMismatchesAreReported) {
  struct Plant {
    std::string text;
    std::string expected;
  };
  const Plant plants[] = {
      {"The integral lives in `src/soil/layering_integrals.cpp`.",
       "file src/soil/layering_integrals.cpp"},
      {"Declared in `soil/py_frames.h`.", "file soil/py_frames.h"},
      {"See `no_such_writer.cpp`.", "file no_such_writer.cpp"},
      {"Cases in `tests/soil/py_chalk_cases_*.cpp`.", "file tests/soil/py_chalk_cases_*.cpp"},
      {"The dispatcher calls `Compute_PY_Chalk(L)`.", "identifier Compute_PY_Chalk"},
      {"Named `Soil_Type::Glacial_Till` in the enumeration.", "identifier Glacial_Till"},
      {"A family `Is_Rocky`.", "identifier Is_Rocky"},
      {"| units | `.ci/check-units` | `.ci/check-units` |", "check .ci/check-units"},
      {"Format with `scripts/reformat --check`.", "check scripts/reformat"},
  };
  std::string page = Page();
  for (const Plant& p : plants) page += "\n" + p.text + "\n";
  const std::vector<std::string> missing = Missing_Names(page, CI_Run());
  std::vector<std::string> expected;
  for (const Plant& p : plants) expected.push_back(p.expected);
  EXPECT_EQ(missing, expected);
}

// A check of the tree that .ci/run does not run is reported as such: the page against a
// .ci/run without the writes check.
TEST(ArchitectureDoc, CheckThatCiDoesNotRunIsReported) {
  std::string ci_run = CI_Run();
  for (std::size_t at; (at = ci_run.find(".ci/check-writes")) != std::string::npos;)
    ci_run.erase(at, std::string_view(".ci/check-writes").size());
  const std::vector<std::string> missing = Missing_Names(Page(), ci_run);
  EXPECT_EQ(missing, std::vector<std::string>{"check .ci/check-writes not run by .ci/run"});
}

}  // namespace
}  // namespace kavro
