// Report and runtime message files in a private directory, read back as lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "report/files.h"
#include "report/report_writers.h"
#include "support/temp_files.h"

namespace kavro::testing {

class Echo_Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_dir();
    ASSERT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
    ASSERT_TRUE(Message_File.open((dir_ + "/message.txt").c_str()));
    Report_File.set_decimal(Decimal::Point);
    Message_File.set_decimal(Decimal::Point);
    Reset_Run_Model();
  }
  void TearDown() override {
    Report_File.close();
    Message_File.close();
  }
  void units(std::int32_t iunits) {
    M.options.IUNITS = iunits;
    Set_Unit_Labels(iunits);
  }
  std::vector<std::string> report() {
    Report_File.close();
    return read_lines(dir_ + "/report.txt");
  }
  std::vector<std::string> messages() {
    Message_File.close();
    return read_lines(dir_ + "/message.txt");
  }
  std::string dir_;
};

// Lines from the one that equals `first` up to, not including, the first line at or
// after it for which `stop` is true (or the end).
template <typename Stop>
std::vector<std::string> lines_from(const std::vector<std::string>& all, const std::string& first,
                                    Stop stop) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < all.size() && all[i] != first) ++i;
  if (i == all.size()) {
    ADD_FAILURE() << "no line \"" << first << "\"";
    return out;
  }
  out.push_back(all[i++]);
  for (; i < all.size() && !stop(all[i]); ++i) out.push_back(all[i]);
  return out;
}

inline void expect_lines(const std::vector<std::string>& got,
                         const std::vector<std::string>& want) {
  for (std::size_t i = 0; i < want.size() || i < got.size(); ++i) {
    const std::string g = i < got.size() ? got[i] : std::string("<missing>");
    const std::string w = i < want.size() ? want[i] : std::string("<none>");
    EXPECT_EQ(g, w) << "line " << i + 1;
  }
}

}  // namespace kavro::testing
