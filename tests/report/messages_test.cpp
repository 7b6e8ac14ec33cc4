// The message table: its rows agree with themselves, and the sources raise and name only
// what the table holds.
#include "report/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "report/message_mentions.h"
#include "support/source_files.h"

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
    all.push_back(
        {std::filesystem::relative(e.path(), root).generic_string(), testing::read_file(e.path())});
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

// A string literal of a source: the line it starts on and its text as written (a raw
// string's text is its body).
struct Literal {
  int line;
  std::string text;
};

// The string literals of a C++ source, outside comments and character literals.
std::vector<Literal> string_literals(const std::string& src) {
  std::vector<Literal> all;
  int line = 1;
  const std::size_t n = src.size();
  const auto ident = [&](std::size_t k) {
    return std::isalnum(static_cast<unsigned char>(src[k])) != 0 || src[k] == '_';
  };
  // Skips a quoted text from its opening quote at i; returns the index of its closing quote.
  const auto skip_quoted = [&](std::size_t i, char quote) {
    std::size_t k = i + 1;
    while (k < n && src[k] != quote && src[k] != '\n') k += src[k] == '\\' ? 2 : 1;
    return k < n ? k : n - 1;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const char c = src[i];
    if (c == '\n') {
      ++line;
    } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
      while (i + 1 < n && src[i + 1] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
      const std::size_t end = src.find("*/", i + 2);
      const std::size_t last = end == std::string::npos ? n - 1 : end + 1;
      line += static_cast<int>(std::count(src.begin() + i, src.begin() + last, '\n'));
      i = last;
    } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(src[i - 1])))) {
      i = skip_quoted(i, '\'');  // a character literal (not a digit separator)
    } else if (c == '"' && i > 0 && src[i - 1] == 'R' && !(i > 1 && ident(i - 2))) {
      const std::size_t open = src.find('(', i);
      if (open == std::string::npos) break;
      std::string close = ")";  // ")delimiter\"", built in steps
      close.append(src, i + 1, open - i - 1);
      close.push_back('"');
      const std::size_t end = src.find(close, open);
      const std::size_t stop = end == std::string::npos ? n : end;
      all.push_back({line, src.substr(open + 1, stop - open - 1)});
      line += static_cast<int>(std::count(src.begin() + i, src.begin() + stop, '\n'));
      i = stop == n ? n : stop + close.size() - 1;
    } else if (c == '"') {
      const std::size_t end = skip_quoted(i, '"');
      all.push_back({line, src.substr(i + 1, end - i - 1)});
      i = end;
    }
  }
  return all;
}

// Every string literal of a source that is a heading spelled outside the table: one equal
// to the heading of a row, or one that looks like a heading (optional blanks, then "****"
// or "WARNING:"). One line each, "path:line: the literal".
std::vector<std::string> heading_literals(const std::string& path, const std::string& text) {
  static const std::regex looks_like(R"(^\s*(\*\*\*\*|WARNING:))");
  std::set<std::string_view> headings;
  for (const Message& m : Messages)
    if (!m.heading.empty()) headings.insert(m.heading);
  std::vector<std::string> found;
  for (const Literal& l : string_literals(text)) {
    if (headings.count(l.text) != 0 || std::regex_search(l.text, looks_like))
      found.push_back(path + ":" + std::to_string(l.line) + ": \"" + l.text + "\"");
  }
  return found;
}

// Every heading of a block comes from its row: a heading literal anywhere in src/ but the
// table fails.
TEST(MessageTable, NoHeadingIsSpelledOutsideTheTable) {
  const std::vector<Source> sources = read_sources();
  ASSERT_GT(sources.size(), 50u);
  for (const Source& s : sources) {
    if (is_table(s)) continue;
    for (const std::string& f : heading_literals(s.path, s.text))
      ADD_FAILURE() << f << ": a heading spelled outside the message table; take it from its row";
  }
}

// The check itself: planted literals are found at their lines, and texts that only quote
// or contain a heading are not.
TEST(MessageTable, TheHeadingCheckFindsAPlantedLiteral) {
  const struct {
    const char* what;
    std::string source;
    std::vector<std::string> found;
  } cases[] = {
      {"a warning heading",
       "void f() {\n  r.line(\"**** Warning ****\");\n}\n",
       {"x.cpp:2: \"**** Warning ****\""}},
      {"a heading after blanks, one of two literals on a line",
       "f->write(\"(A)\", {\"  WARNING:  check\"});\n",
       {"x.cpp:1: \"  WARNING:  check\""}},
      {"a heading broken over two literals",
       "r.line(\"***** Input \"\n       \"Error *****\");\n",
       {"x.cpp:1: \"***** Input \""}},
      {"a raw string", "auto t = R\"(**** raw ****)\";\n", {"x.cpp:1: \"**** raw ****\""}},
      {"after an escaped quote and a character",
       "a(\"say \\\"x\\\"\", '\"', \"**** y\");\n",
       {"x.cpp:1: \"**** y\""}},
      {"quoted in comments", "// \"**** Warning ****\"\n/* \"WARNING: x\"\n */ int i;\n", {}},
      {"contained, not leading", "r.line(\"see **** above\"); r.line(\"Warning: a note\");\n", {}},
      {"after a block comment over lines",
       "/*\n\n*/ r.line(\"WARNING: z\");\n",
       {"x.cpp:3: \"WARNING: z\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(heading_literals("x.cpp", c.source), c.found);
  }
  // The heading of every row, planted as a literal, is found.
  for (const Message& m : Messages) {
    if (m.heading.empty()) continue;
    SCOPED_TRACE(std::string(m.name));
    EXPECT_EQ(heading_literals("x.cpp", "r.line(\"" + std::string(m.heading) + "\");\n").size(),
              1u);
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
