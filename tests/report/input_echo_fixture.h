// A report file and a runtime message file in a private directory (the current
// directory of the test), and helpers to find lines in what was written.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "report/files.h"
#include "report/report_writers.h"
#include "support/temp_files.h"

namespace kavro::testing {

class Echo_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_dir();
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    ASSERT_TRUE(Report_File.open((dir_ + "/run.lpo").c_str()));
    ASSERT_TRUE(Message_File.open((dir_ + "/run.lpr").c_str()));
    Report_File.set_decimal(Decimal::Point);
    Message_File.set_decimal(Decimal::Point);
    // Every test starts from the model of a fresh process, also when it sets up several
    // runs in turn.
    static const Model kFresh;
    M = kFresh;
    Reset_Run_Model();
    M.files.Engine_Version = "2016-09.003";
    M.options.Decimal_Symbol = "POINT";
    M.options.i_Analysis_Type = Analysis_Type_Pile;
    M.options.IUNITS = USCS;
    Set_Unit_Labels(USCS);
  }
  void TearDown() override {
    Report_File.close();
    Message_File.close();
  }
  void use_comma() {
    M.options.Decimal_Symbol = "COMMA";
    Report_File.set_decimal(Decimal::Comma);
    Message_File.set_decimal(Decimal::Comma);
  }
  std::vector<std::string> report() {
    Report_File.close();
    return read_lines(dir_ + "/run.lpo");
  }
  std::vector<std::string> messages() {
    Message_File.close();
    return read_lines(dir_ + "/run.lpr");
  }

  std::string dir_;
};

// Index of the first line equal to `text` at or after `from`; -1 when there is none.
inline long find_line(const std::vector<std::string>& lines, const std::string& text,
                      long from = 0) {
  for (long i = from; i < static_cast<long>(lines.size()); ++i) {
    if (lines[static_cast<std::size_t>(i)] == text) return i;
  }
  return -1;
}

// Index of the title line of the section heading `title` (centred from column
// 41 - length / 2 between two lines of 80 dashes); -1 when there is none.
inline long find_heading(const std::vector<std::string>& lines, const std::string& title,
                         long from = 0) {
  const std::string centred =
      std::string(static_cast<std::size_t>(40 - static_cast<long>(title.size()) / 2), ' ') + title;
  const std::string dashes(80, '-');
  for (long i = from + 1; i + 1 < static_cast<long>(lines.size()); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (lines[k] == centred && lines[k - 1] == dashes && lines[k + 1] == dashes) return i;
  }
  return -1;
}

// The lines of a section: from its title line to just before the next heading.
inline std::vector<std::string> section(const std::vector<std::string>& lines,
                                        const std::string& title) {
  const long start = find_heading(lines, title);
  std::vector<std::string> out;
  if (start < 0) return out;
  const std::string dashes(80, '-');
  for (long i = start + 3; i < static_cast<long>(lines.size()); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (lines[k] == dashes && k + 2 < lines.size() && lines[k + 2] == dashes) {
      // The heading's empty line; the soil layering heading has none of its own.
      if (!out.empty() && out.back().empty() &&
          lines[k + 1].find("Soil and Rock Layering") == std::string::npos)
        out.pop_back();
      break;
    }
    out.push_back(lines[k]);
  }
  return out;
}

inline bool contains_line(const std::vector<std::string>& lines, const std::string& text) {
  return find_line(lines, text) >= 0;
}

}  // namespace kavro::testing
