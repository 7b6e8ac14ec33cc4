// The message table: its rows agree with themselves, and the sources raise and name only
// what the table holds.
#include "report/messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report/message_mentions.h"

namespace kavro {
namespace {

std::string numbered_code(const Message& m) {
  char code[16] = "";
  switch (m.kind) {
    case Message_Kind::Input_Data_Error:
      std::snprintf(code, sizeof code, "INP%05d", m.number);
      break;
    case Message_Kind::Runtime_Error:
    case Message_Kind::Internal_Error:
      std::snprintf(code, sizeof code, "RUN%05d", m.number);
      break;
    case Message_Kind::Warning:
    case Message_Kind::Remark:
      break;
  }
  return code;
}

std::int32_t expected_status(const Message& m) {
  switch (m.kind) {
    case Message_Kind::Input_Data_Error:
      return 100 + m.number;
    case Message_Kind::Runtime_Error:
      return 200 + m.number;
    case Message_Kind::Internal_Error:
      return m.number;
    case Message_Kind::Warning:
      return -m.number;
    case Message_Kind::Remark:
      return 0;
  }
  return 0;
}

TEST(MessageTable, EachRowIsUniqueAndItsCodeAndStatusFollowFromItsNumber) {
  std::set<std::string_view> names;
  std::map<std::pair<Message_Kind, std::int32_t>, const Message*> first_of_number;
  std::map<std::int32_t, const Message*> first_of_status;
  for (const Message& m : Messages) {
    SCOPED_TRACE(std::string(m.name));
    EXPECT_TRUE(names.insert(m.name).second) << "name given twice";
    EXPECT_EQ(m.status, expected_status(m));
    bool further_row = false;  // a number's second or later row
    if (m.kind == Message_Kind::Remark) {
      // Neither counted nor recorded: no number, no code text, and a heading to show it by.
      EXPECT_EQ(m.number, 0);
      EXPECT_EQ(m.code, "");
      EXPECT_FALSE(m.heading.empty());
    } else {
      EXPECT_GT(m.number, 0);
      // The rows of one number raise the same code text and status and stand in the same
      // place; each has a heading of its own.
      const auto [first, is_first] = first_of_number.insert({{m.kind, m.number}, &m});
      further_row = !is_first;
      if (further_row) {
        EXPECT_EQ(m.code, first->second->code);
        EXPECT_EQ(m.place, first->second->place);
        EXPECT_NE(m.heading, first->second->heading);
      }
      const auto [same, new_status] = first_of_status.insert({m.status, &m});
      EXPECT_TRUE(new_status || further_row)
          << "status given twice, also by " << same->second->name;
    }
    switch (m.kind) {
      case Message_Kind::Input_Data_Error:
      case Message_Kind::Runtime_Error:
        EXPECT_LT(m.number, 100);
        break;
      case Message_Kind::Internal_Error:
        // The internal error, and the status the massive-rock modulus look-up sets
        // without a block.
        EXPECT_TRUE(m.number == 999 || m.number == 99);
        break;
      case Message_Kind::Warning:
        EXPECT_LE(m.number, 10000) << "beyond the warning registry";
        EXPECT_EQ(m.code, "");
        break;
      case Message_Kind::Remark:
        break;
    }
    if (m.code_form == Code_Form::Numbered) {
      EXPECT_EQ(m.code, numbered_code(m));
    } else {
      EXPECT_NE(m.code, numbered_code(m)) << "a code of its own that follows from the number";
    }
    EXPECT_LE(m.code.size(), 8u) << "Record_Error prints eight characters";
    // The heading of an error names the number (as the block prints it) or is absent; a
    // further row of a number has a heading of its own.
    const bool error = m.kind != Message_Kind::Warning && m.kind != Message_Kind::Remark;
    if (!m.heading.empty() && error && !further_row) {
      EXPECT_NE(m.heading.find(std::to_string(m.number)), std::string_view::npos);
    }
    EXPECT_FALSE(m.meaning.empty());
    EXPECT_EQ(m.meaning.find('\n'), std::string_view::npos);
  }
}

TEST(MessageTable, RowsAreOrderedByKindAndNumber) {
  for (std::size_t k = 1; k < std::size(Messages); ++k) {
    const Message &a = Messages[k - 1], &b = Messages[k];
    // Equal numbers: the rows of one number, and the remarks (none has a number).
    EXPECT_TRUE(a.kind < b.kind || (a.kind == b.kind && a.number <= b.number))
        << a.name << " before " << b.name;
  }
}

// Forms that the report and its tests show as they are, kept as data of their rows.
TEST(MessageTable, ForeignFormsStandInTheirRows) {
  EXPECT_EQ(msg::Soft_Clay_J_Modulus_Not_A_Number.heading, "**** Runtime Error No 36. ****");
  EXPECT_EQ(msg::Pushover_Iterations_Limit.heading, "**** Runtime Error No. 248 ****");
  EXPECT_EQ(msg::Pushover_Iterations_Limit.status, 248);
  EXPECT_EQ(msg::Loess_Too_Many_Cycles.number, 70);
  EXPECT_EQ(msg::Loess_Too_Many_Cycles.code, "INP00170");
  EXPECT_EQ(msg::Loess_Too_Many_Cycles.status, 170);
  EXPECT_EQ(msg::Rock_Modulus_Not_Interpolated.status, 99);
  EXPECT_EQ(msg::Layer_Interface_Not_Found.code, "RUN00999");
  EXPECT_EQ(msg::Bar_Circle_Diameter_Not_Positive.heading, "**** RUNTIME ERROR NO. 44 ****");
  EXPECT_EQ(msg::Top_Layer_Bottom_Not_Below_Zero.heading, "**** INPUT ERROR NO. 61 ****");
  EXPECT_EQ(msg::No_Convergence.heading, "  ****  Runtime Error No. 10  ****  ");
  // The block of a count above the places of the analyses keeps its heading and raises
  // Input Error 99.
  EXPECT_EQ(msg::Analysis_Count_Above_Limit.heading, "**** INPUT ERROR ****");
  EXPECT_EQ(msg::Analysis_Count_Above_Limit.status, msg::Unrecognized_Line.status);
  EXPECT_EQ(msg::Analysis_Count_Above_Limit.code, "INP00099");
}

// ---- The sources against the table ---------------------------------------------------------

struct Source {
  std::string path;  // relative to src/
  std::string text;
};

std::vector<Source> read_sources() {
  std::vector<Source> all;
  const std::filesystem::path root = std::filesystem::path(KAVRO_SOURCE_DIR) / "src";
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(e.path());
    std::ostringstream text;
    text << in.rdbuf();
    all.push_back({std::filesystem::relative(e.path(), root).generic_string(), text.str()});
  }
  return all;
}

bool is_table(const Source& s) { return s.path == "report/messages.h"; }
bool is_recorder(const Source& s) {
  return s.path == "report/errors.h" || s.path == "report/errors.cpp";
}

// Every error and warning is raised by its row: no code text, status or warning number
// is passed by hand, no status is set around the table, no row is made outside it, and
// no heading of an error block is spelled outside the table.
TEST(MessageTable, SourcesRaiseOnlyRows) {
  const std::vector<Source> sources = read_sources();
  ASSERT_GT(sources.size(), 50u);
  const struct {
    const char* what;
    std::regex pattern;
  } forbidden[] = {
      {"an error recorded by its code text", std::regex(R"(Record_Error(_Code)?\s*\(\s*")")},
      {"the primitive of Record_Error", std::regex(R"(Record_Error_Code\s*\()")},
      {"a warning counted by its number", std::regex(R"(Count_Warning\s*\(|Add_Warning\s*\(\s*-)")},
      {"a status set by hand", std::regex(R"(i_Error_Status\s*=[^=])")},
      {"a row made outside the table", std::regex(R"(Message\s*\{)")},
      {"a heading spelled outside the table", std::regex(R"("[^"\n]*(Error No|ERROR NO)[^"\n]*")")},
  };
  for (const Source& s : sources) {
    if (is_table(s) || is_recorder(s)) continue;
    // The run-start reset of the model clears the status.
    if (s.path == "model/model.cpp" || s.path == "model/model.h") continue;
    for (const auto& f : forbidden) {
      std::smatch m;
      EXPECT_FALSE(std::regex_search(s.text, m, f.pattern))
          << s.path << ": " << f.what << ": " << (m.empty() ? "" : m.str());
    }
  }
}

// Every row is raised, or has its heading written, by name somewhere in src/; rows
// raised only through a table of rows name that table's file.
TEST(MessageTable, EveryRowIsUsedByName) {
  const std::vector<Source> sources = read_sources();
  std::set<std::string> used;
  const std::regex by_name(R"(msg::(\w+))");
  for (const Source& s : sources) {
    if (is_table(s)) continue;
    for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), by_name);
         it != std::sregex_iterator(); ++it)
      used.insert((*it)[1].str());
  }
  for (const Message& m : Messages)
    EXPECT_EQ(used.count(std::string(m.name)), 1u) << m.name << " is never raised";
}

// Every error number that a comment or text of src/ names ("Runtime Error 28", "Input
// Data Errors 83 and 87", "Runtime Errors 39 to 44") has its row.
TEST(MessageTable, EveryNumberNamedInTheSourcesHasItsRow) {
  std::set<std::pair<Message_Kind, std::int32_t>> rows;
  for (const Message& m : Messages) rows.insert({m.kind, m.number});
  const std::regex mention(
      R"((Input Data Error|Input Error|Runtime Error)s? (\d+)((?:, \d+)*(?:,? (?:and|or|to) \d+)?))");
  std::size_t seen = 0;
  for (const Source& s : read_sources()) {
    if (is_table(s)) continue;
    for (const Message_Mention& m : Mentioned_Messages(s.text, mention)) {
      ++seen;
      EXPECT_EQ(rows.count({m.kind, m.number}), 1u) << s.path << ": " << m.text;
    }
  }
  EXPECT_GT(seen, 30u) << "the pattern finds the mentions";
}

}  // namespace
}  // namespace kavro
