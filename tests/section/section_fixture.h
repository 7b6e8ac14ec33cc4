// Test support for the section model: the report, runtime message and plot files of a
// test in a private directory, read back as lines, and the run's unit system.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "model/model.h"
#include "report/files.h"
#include "report/messages.h"
#include "report/report_writers.h"
#include "support/block_place.h"
#include "support/temp_files.h"

namespace kavro::test {

class Section_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = kavro::testing::make_temp_dir();
    ASSERT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
    ASSERT_TRUE(Message_File.open((dir_ + "/messages.txt").c_str()));
    ASSERT_TRUE(Plot_File.open((dir_ + "/plot.txt").c_str()));
    Use_Units(USCS);
    M.options.i_Analysis_Type = Analysis_Type_Pile;
    M.sections.i_Number_of_Sections = 1;
    M.run.i_Current_Section = 1;
  }
  void TearDown() override {
    Report_File.close();
    Message_File.close();
    Plot_File.close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The test's private directory.
  const std::string& dir() const { return dir_; }

  static void Use_Units(std::int32_t iunits) {
    M.options.IUNITS = iunits;
    Set_Unit_Labels(iunits);
  }
  static void Use_Thrusts(std::initializer_list<double> thrusts) {
    M.axial_thrusts.i_Number_of_Thrusts = 0;
    for (double t : thrusts)
      M.axial_thrusts.Axial_Thrust(++M.axial_thrusts.i_Number_of_Thrusts) = t;
  }

  std::vector<std::string> report() { return lines(Report_File, "/report.txt"); }
  std::vector<std::string> messages() { return lines(Message_File, "/messages.txt"); }
  std::vector<std::string> plot() { return lines(Plot_File, "/plot.txt"); }

  // The place of the block of `row` in what the report and the runtime messages hold.
  void Expect_Block_Place(const Message& row, std::string_view marker = {}) {
    kavro::testing::Expect_Block_Place(row, kavro::testing::Joined(report()),
                                       kavro::testing::Joined(messages()), std::nullopt, marker);
  }

  // "label", blanks to column 55 and the rest: a key and value line of the report.
  static std::string key(const std::string& label, const std::string& rest) {
    std::string s = label;
    if (s.size() < 55) s.resize(55, ' ');
    return s + rest;
  }
  // Numeric fields, blanks to column 104 and the label of a plot record.
  static std::string record(const std::string& fields, const std::string& label) {
    std::string s = fields;
    if (s.size() < 104) s.resize(104, ' ');
    return s + label;
  }

 private:
  std::vector<std::string> lines(Text_File& f, const char* name) {
    f.flush();
    return kavro::testing::read_lines(dir_ + name);
  }
  std::string dir_;
};

// Index of the first line equal to `line` at or after `from`, or -1.
inline long find_line(const std::vector<std::string>& lines, const std::string& line,
                      long from = 0) {
  for (long k = from; k < static_cast<long>(lines.size()); ++k) {
    if (lines[k] == line) return k;
  }
  return -1;
}

}  // namespace kavro::test
