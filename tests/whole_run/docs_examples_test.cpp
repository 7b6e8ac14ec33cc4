// Every input the user guide in docs/ shows (a ```kvi block of one of its files) and every
// input in examples/ runs through the host to a normal end: an example that no longer
// reads, or stops with an error, misleads the user who copies it. The closing line that
// docs/messages.md quotes for a run without an error is the one such runs end with.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "report/messages.h"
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

// The text between the quotes after `lead` in `doc`, its line breaks read as blanks.
std::string Quoted_After(std::string doc, const std::string& lead) {
  for (char& c : doc)
    if (c == '\n') c = ' ';
  const std::size_t at = doc.find(lead + "\"");
  if (at == std::string::npos) return {};
  const std::size_t from = at + lead.size() + 1;
  const std::size_t to = doc.find('"', from);
  return to == std::string::npos ? std::string() : doc.substr(from, to - from);
}

// The last line of a file that is not empty.
std::string Last_Text(const Lines& l) {
  for (auto it = l.rbegin(); it != l.rend(); ++it)
    if (!it->empty()) return *it;
  return {};
}

// A clean run and a run whose only message is a remark (unit weights of 150 pcf, above the
// advice) end their report with the line messages.md quotes, and their runtime messages
// with it before the two run-time lines.
TEST_F(Docs_Inputs, ARunWithoutAnErrorEndsWithTheLineMessagesMdQuotes) {
  const std::string doc = slurp(fs::path(KAVRO_SOURCE_DIR) / "docs" / "messages.md");
  const std::string clean =
      Quoted_After(doc,
                   "A run that ends without an error ends its report and its runtime "
                   "message file with ");
  const std::string remarks = Quoted_After(doc, "ends as a run without any, with ");
  ASSERT_FALSE(clean.empty());
  EXPECT_EQ(remarks, clean);
  const std::string example = slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "elastic_pile.kvi");
  const std::string weight = "\n110.0 100.0\n", heavy = "\n150.0 100.0\n";
  std::string remarked = example;
  for (std::size_t at; (at = remarked.find(weight)) != std::string::npos;)
    remarked.replace(at, weight.size(), heavy);
  ASSERT_NE(remarked, example);
  for (const bool remark : {false, true}) {
    SCOPED_TRACE(remark ? "a remark" : "clean");
    const Run_Result r = run_input(remark ? remarked : example);
    EXPECT_EQ(r.status, 0);
    bool heading = false;
    for (const std::string& l : r.report) heading |= l == msg::Unit_Weight_Advice.heading;
    EXPECT_EQ(heading, remark);
    EXPECT_EQ(Last_Text(r.report), clean);
    ASSERT_GE(r.messages.size(), 4u);
    EXPECT_TRUE(is_runtime_pair(r.messages, r.messages.size() - 2));
    EXPECT_EQ(Last_Text(Lines(r.messages.begin(), r.messages.end() - 2)), clean);
  }
}

}  // namespace
}  // namespace kavro::whole_run
