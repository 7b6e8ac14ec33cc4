// Every input the user guide in docs/ shows (a ```kvi block of one of its files) and every
// input in examples/ runs through the host to a normal end: an example that no longer
// reads, or stops with an error, misleads the user who copies it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

struct Shown_Input {
  std::string where;  // file and line of the block, or the example's name
  std::string text;
};

std::vector<Shown_Input> Shown_Inputs() {
  std::vector<Shown_Input> inputs;
  const fs::path root(KAVRO_SOURCE_DIR);
  for (const auto& e : fs::directory_iterator(root / "docs")) {
    if (e.path().extension() != ".md") continue;
    const std::string doc = slurp(e.path());
    std::size_t pos = 0, line = 1, counted = 0;
    while ((pos = doc.find("```kvi\n", pos)) != std::string::npos) {
      const std::size_t start = pos + 7;
      const std::size_t end = doc.find("\n```", start);
      if (end == std::string::npos) break;
      for (; counted < pos; ++counted) line += doc[counted] == '\n';
      inputs.push_back({e.path().filename().string() + ":" + std::to_string(line + 1),
                        doc.substr(start, end - start + 1)});
      pos = end;
    }
  }
  for (const auto& e : fs::directory_iterator(root / "examples")) {
    if (e.path().extension() == ".kvi")
      inputs.push_back({"examples/" + e.path().filename().string(), slurp(e.path())});
  }
  return inputs;
}

class Docs_Inputs : public In_Temp_Dir {};

TEST_F(Docs_Inputs, EveryShownInputEndsNormally) {
  const std::vector<Shown_Input> inputs = Shown_Inputs();
  int from_docs = 0;
  for (const Shown_Input& in : inputs) from_docs += in.where.rfind("examples/", 0) != 0;
  // docs/input-file.md shows at least its annotated example.
  EXPECT_GE(from_docs, 1);
  static const std::regex status("Status: +(-?[0-9]+)");
  int k = 0;
  for (const Shown_Input& in : inputs) {
    SCOPED_TRACE(in.where);
    const fs::path file = dir_ / ("input-" + std::to_string(++k) + ".kvi");
    spit(file, in.text);
    const std::string cmd =
        "'" KAVRO_HOST_EXE "' '" + file.string() + "' >'" + (dir_ / "out.txt").string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    const std::string out = slurp(dir_ / "out.txt");
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, status)) << out;
    EXPECT_LE(std::stoi(m[1]), 0) << out;
  }
}

}  // namespace
}  // namespace kavro::whole_run
