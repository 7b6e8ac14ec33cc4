// docs/input-file.md against the range table: its section "Ranges of the values" holds one
// line per row of the table, in table order, with the row's section, records, value, units,
// range and note as the table says them; nothing else stands in that table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "report/input_ranges.h"
#include "support/source_files.h"

namespace kavro {
namespace {

std::string input_file_doc() { return testing::source_file("docs/input-file.md"); }

// The table lines of the section, without its two header lines.
std::vector<std::string> doc_range_lines(const std::string& doc) {
  std::vector<std::string> lines;
  std::istringstream in(doc);
  std::string l;
  bool in_section = false;
  int header = 0;
  while (std::getline(in, l)) {
    if (l.rfind("## ", 0) == 0) {
      if (in_section) break;
      in_section = l == "## Ranges of the values";
      continue;
    }
    if (!in_section || l.rfind("|", 0) != 0) continue;
    if (header < 2) {
      ++header;
      continue;
    }
    lines.push_back(l);
  }
  return lines;
}

std::string units_of(Range_Unit u) {
  const std::string us(Range_Unit_Text(u, 1)), si(Range_Unit_Text(u, 2));
  if (us.empty()) return "-";
  return us == si ? us : us + ", " + si;
}

std::string expected_line(const Value_Range& row) {
  std::string where(row.where);
  return "| " + std::string(Range_Record_Section(row.record)) + " | " +
         (where.empty() ? "-" : where) + " | " + std::string(row.value) + " | " +
         units_of(row.unit) + " | " + std::string(Range_Text(row).view()) + " | " +
         std::string(row.note) + " |";
}

std::vector<std::string> expected_lines() {
  std::vector<std::string> lines;
  for (long i = 0; i < Value_Range_Count(); ++i)
    lines.push_back(expected_line(Value_Range_Rows()[i]));
  return lines;
}

TEST(InputRangesDoc, ShowsEveryRowOfTheTableInOrder) {
  const std::vector<std::string> doc = doc_range_lines(input_file_doc());
  const std::vector<std::string> want = expected_lines();
  std::ostringstream all;
  for (const std::string& l : want) all << l << "\n";
  ASSERT_EQ(doc.size(), want.size()) << "the table as it should stand:\n" << all.str();
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(doc[i], want[i]) << "row " << i + 1;
}

}  // namespace
}  // namespace kavro
