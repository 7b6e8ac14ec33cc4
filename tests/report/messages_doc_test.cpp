// docs/messages.md against the message table: one entry per row, with the row's kind,
// number, code text, status and heading, in table order under the group of its kind, and
// no entry that is not a row. The docs name no error or warning number without a row.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report/message_mentions.h"
#include "report/messages.h"
#include "support/source_files.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;

using testing::read_file;

std::string messages_doc() { return testing::source_file("docs/messages.md"); }

// The words an entry names its kind by, and the group heading its entry stands under.
struct Kind_Words {
  Message_Kind kind;
  const char* label;
  const char* group;
};
constexpr Kind_Words kKinds[] = {
    {Message_Kind::Input_Data_Error, "Input Data Error", "## Input data errors"},
    {Message_Kind::Runtime_Error, "Runtime Error", "## Runtime errors"},
    {Message_Kind::Internal_Error, "Internal Error", "## Internal errors"},
    {Message_Kind::Warning, "Warning", "## Warnings"},
    {Message_Kind::Remark, "Remark", "## Remarks"},
};

const Kind_Words& words_of(Message_Kind k) {
  for (const Kind_Words& w : kKinds)
    if (w.kind == k) return w;
  return kKinds[0];
}

// "Input Data Error 39"; a remark by its row's name, since it has no number.
std::string name_of(const Message& m) {
  if (m.kind == Message_Kind::Remark) return "Remark " + std::string(m.name);
  return std::string(words_of(m.kind).label) + " " + std::to_string(m.number);
}

// The words of an entry's line "Written to: ..." for the place of its row.
std::string place_words(Block_Place p) {
  switch (p) {
    case Block_Place::None:
      return "no file";
    case Block_Place::Report:
      return "the report";
    case Block_Place::Messages:
      return "the runtime message file";
    case Block_Place::Both:
      return "the report and the runtime message file";
    case Block_Place::Standard_Error:
      return "the standard error stream";
    case Block_Place::Everywhere:
      return "the standard error stream, the report and the runtime message file";
  }
  return "?";
}

// Every fault of the doc against the table, one line each; none for a doc that agrees.
// The entries of one number (or the remarks, which have none) stand for its rows in table
// order.
std::vector<std::string> doc_problems(const std::string& doc) {
  static const std::regex entry_line(
      R"(### (?:(Input Data Error|Runtime Error|Internal Error|Warning) (\d+)|(Remark): [^()]+) \((no code|[A-Z]{3}\d{5}), status (-?\d+)\))");
  static const std::regex heading_line(R"re(Heading: (none|`"(.*)"`))re");
  std::map<std::pair<Message_Kind, std::int32_t>, std::vector<const Message*>> rows;
  for (const Message& m : Messages) rows[{m.kind, m.number}].push_back(&m);

  std::vector<std::string> problems;
  std::vector<const Message*> listed;
  std::set<const Message*> seen;
  std::map<std::pair<Message_Kind, std::int32_t>, std::size_t> entries_of;
  std::string group;
  const Message* open = nullptr;    // the entry whose heading line is still to come
  const Message* placed = nullptr;  // the entry whose line "Written to:" is still to come
  std::string open_name;
  std::istringstream in(doc);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    const std::string at = "line " + std::to_string(n) + ": ";
    if (line.rfind("## ", 0) == 0) group = line;
    if (placed != nullptr && line.rfind("Written to: ", 0) == 0) {
      const std::string want = "Written to: " + place_words(placed->place) + ".";
      if (line != want)
        problems.push_back(at + open_name + ": \"" + line + "\", the table's place is \"" + want +
                           "\"");
      placed = nullptr;
      continue;
    }
    if (placed != nullptr && !line.empty()) {
      problems.push_back(at + open_name + ": no line \"Written to:\" after the heading");
      placed = nullptr;
    }
    if (open != nullptr && line.rfind("Heading: ", 0) == 0) {
      std::smatch h;
      if (!std::regex_match(line, h, heading_line)) {
        problems.push_back(at + open_name + ": a heading line of another form");
      } else if ((h[1] == "none" ? std::string() : h[2].str()) != open->heading) {
        problems.push_back(at + open_name + ": heading " + h[1].str() + ", the table's is \"" +
                           std::string(open->heading) + "\"");
      }
      placed = open;
      open = nullptr;
      continue;
    }
    if (line.rfind("### ", 0) != 0) continue;
    if (open != nullptr) problems.push_back(open_name + ": no heading line");
    open = nullptr;
    std::smatch e;
    if (!std::regex_match(line, e, entry_line)) {
      problems.push_back(at + "an entry line of another form: " + line);
      continue;
    }
    const std::string label = e[3].matched ? e[3].str() : e[1].str();
    Message_Kind kind = Message_Kind::Warning;
    for (const Kind_Words& w : kKinds)
      if (label == w.label) kind = w.kind;
    const std::int32_t number = e[2].matched ? std::stoi(e[2].str()) : 0;
    const std::string shown = e[2].matched ? label + " " + e[2].str() : label;
    const auto row = rows.find({kind, number});
    if (row == rows.end()) {
      problems.push_back(at + shown + " is not in the message table");
      continue;
    }
    const std::size_t k = entries_of[{kind, number}]++;
    if (k >= row->second.size()) {
      problems.push_back(at + shown + " is listed twice");
      continue;
    }
    const Message& m = *row->second[k];
    const std::string name = name_of(m);
    seen.insert(&m);
    listed.push_back(&m);
    const std::string code = e[4] == "no code" ? std::string() : e[4].str();
    if (code != m.code)
      problems.push_back(at + name + ": code " + e[4].str() + ", the table's is \"" +
                         std::string(m.code) + "\"");
    if (std::stoi(e[5].str()) != m.status)
      problems.push_back(at + name + ": status " + e[5].str() + ", the table's is " +
                         std::to_string(m.status));
    if (group != words_of(kind).group)
      problems.push_back(at + name + " stands under \"" + group + "\", not under \"" +
                         words_of(kind).group + "\"");
    open = &m;
    open_name = name;
  }
  if (open != nullptr) problems.push_back(open_name + ": no heading line");

  for (const Message& m : Messages)
    if (seen.count(&m) == 0)
      problems.push_back(name_of(m) + " (" + std::string(m.name) + ") has no entry");
  // The listed rows in table order (the table is ordered by kind and number).
  std::vector<const Message*> in_table_order;
  for (const Message& m : Messages)
    if (seen.count(&m) != 0) in_table_order.push_back(&m);
  for (std::size_t k = 0; k < listed.size(); ++k) {
    if (listed[k] != in_table_order[k]) {
      problems.push_back(name_of(*listed[k]) + " is out of the table's order");
      break;
    }
  }
  return problems;
}

TEST(MessagesDoc, ListsEveryRowOnceAndNothingElse) {
  const std::string doc = messages_doc();
  ASSERT_FALSE(doc.empty()) << "docs/messages.md cannot be read";
  for (const std::string& p : doc_problems(doc)) ADD_FAILURE() << p;
}

// The check itself: a doc that lacks a row, names a message the table does not hold, or
// gives a row another code, status, heading, group or place is found out.
TEST(MessagesDoc, TheCheckFindsEveryKindOfDeparture) {
  const std::string doc = messages_doc();
  ASSERT_FALSE(doc.empty());
  const struct {
    const char* what;
    std::string from, to;  // the first `from` of the doc becomes `to`
    std::string found;     // a text of the problem the check must report
  } cases[] = {
      {"an entry dropped, another invented", "### Input Data Error 1 (INP00001, status 101)",
       "### Input Data Error 7 (INP00007, status 107)", "Input Data Error 7 is not in the"},
      {"an entry dropped", "### Input Data Error 1 (INP00001, status 101)", "",
       "Input Data Error 1 (API_Sand_Zero_Friction_Angle) has no entry"},
      {"another status", "\n### Input Data Error 39 (INP00039, status 139)",
       "\n### Input Data Error 39 (INP00039, status 140)", "status 140"},
      {"another code", "\n### Input Data Error 39 (INP00039, status 139)",
       "\n### Input Data Error 39 (INP00040, status 139)", "code INP00040"},
      {"the code of a warning", "### Warning 302 (no code, status -302)",
       "### Warning 302 (RUN00302, status -302)", "code RUN00302"},
      {"another heading", "Heading: `\"**** Input Data Error No. 39 ****\"`",
       "Heading: `\"**** Input Data Error No. 38 ****\"`", "Input Data Error 39: heading"},
      {"a heading for a row without one", "Heading: none", "Heading: `\"x\"`", ": heading"},
      {"no heading line", "Heading: `\"**** Runtime Error No. 2 ****\"`", "",
       "Runtime Error 2: no heading line"},
      {"an entry line of another form", "### Runtime Error 9 (RUN00009, status 209)",
       "### Runtime Error 9 (RUN00009)", "of another form"},
      {"an entry under the wrong group", "## Runtime errors", "## Runtime error list",
       "stands under"},
      {"another place", "Written to: the runtime message file.\n",
       "Written to: the report and the runtime message file.\n",
       "Input Data Error 8: \"Written to: the report and the runtime message file.\""},
      {"no place", "Written to: the standard error stream.\n", "",
       "Runtime Error 2: no line \"Written to:\""},
      {"the second row of a number given the heading of the first",
       "Heading: `\"**** INPUT ERROR ****\"`", "Heading: `\"***** Input Error No. 99 *****\"`",
       "Input Data Error 99: heading"},
      {"a third entry of a number of two rows", "\n## Runtime errors",
       "\n### Input Data Error 99 (INP00099, status 199)\n\n## Runtime errors",
       "Input Data Error 99 is listed twice"},
      {"a remark's entry dropped",
       "### Remark: hybrid liquefied sand below its depth (no code, status 0)", "",
       "Remark Hybrid_Liquefied_Sand_Deep_Curve (Hybrid_Liquefied_Sand_Deep_Curve) has no entry"},
      {"a remark given a status", "### Remark: unit weights not checked (no code, status 0)",
       "### Remark: unit weights not checked (no code, status -1)", "status -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string changed = doc;
    const std::size_t at = changed.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    changed.replace(at, c.from.size(), c.to);
    bool reported = false;
    for (const std::string& p : doc_problems(changed))
      reported |= p.find(c.found) != std::string::npos;
    EXPECT_TRUE(reported) << "expected a problem with \"" << c.found << "\"";
  }
  // Two entries swapped: every row is there once, but out of order.
  std::string swapped = doc;
  const std::string first = "### Runtime Error 9 (RUN00009, status 209)";
  const std::string second = "### Runtime Error 10 (RUN00010, status 210)";
  const std::size_t a = swapped.find(first), b = swapped.find(second);
  ASSERT_TRUE(a != std::string::npos && b != std::string::npos && a < b);
  const std::size_t b_end = swapped.find("\n### ", b);
  const std::string block_a = swapped.substr(a, b - a), block_b = swapped.substr(b, b_end - b + 1);
  swapped.replace(a, b_end + 1 - a, block_b + block_a);
  bool out_of_order = false;
  for (const std::string& p : doc_problems(swapped))
    out_of_order |= p.find("out of the table's order") != std::string::npos;
  EXPECT_TRUE(out_of_order);
}

// Every error or warning number that a doc names ("Runtime Error 28", "Input Data Errors
// 65 to 68", "input data error 39", "Warning 402") has its row.
TEST(MessagesDoc, EveryNumberTheDocsNameHasItsRow) {
  std::set<std::pair<Message_Kind, std::int32_t>> rows;
  for (const Message& m : Messages) rows.insert({m.kind, m.number});
  const std::regex mention(
      R"((Input Data Error|Input Error|Runtime Error|Internal Error|Warning)s? (\d+)((?:, \d+)*(?:,? (?:and|or|to) \d+)?))",
      std::regex::icase);
  std::size_t seen = 0;
  for (const auto& e : fs::directory_iterator(fs::path(KAVRO_SOURCE_DIR) / "docs")) {
    if (e.path().extension() != ".md") continue;
    const std::string text = read_file(e.path());
    for (const Message_Mention& m : Mentioned_Messages(text, mention)) {
      ++seen;
      EXPECT_EQ(rows.count({m.kind, m.number}), 1u) << e.path().filename() << ": " << m.text;
    }
  }
  EXPECT_GT(seen, 160u) << "the pattern finds the mentions";
}

}  // namespace
}  // namespace kavro
