// A small input file, the report and the runtime message file in a private temporary
// directory, for the tests of the section readers.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "input/line_reader.h"
#include "model/fixed_string.h"
#include "model/model.h"
#include "report/files.h"
#include "support/temp_files.h"

namespace kavro::testing {

class Reader_Fixture {
 public:
  // The input text is what follows the keyword line; a line "NEXT" is appended so that a
  // test can see that the reader consumed exactly the lines of its section.
  explicit Reader_Fixture(const std::string& input, std::int32_t units = 1,
                          std::int32_t analysis = 3) {
    std::string tmpl = ::testing::TempDir() + "kavro_rd_XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    const char* d = mkdtemp(buf.data());
    dir_ = d ? d : ::testing::TempDir();
    {
      std::ofstream f(dir_ + "/input.dat", std::ios::binary);
      f << input << "NEXT\n";
    }
    Reset_Run_Model();
    M.options.IUNITS = units;
    M.options.i_Analysis_Type = analysis;
    Input_Data_File.close();
    EXPECT_TRUE(Input_Data_File.open((dir_ + "/input.dat").c_str()));
    Report_File.close();
    Message_File.close();
    EXPECT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
    EXPECT_TRUE(Message_File.open((dir_ + "/messages.txt").c_str()));
  }
  ~Reader_Fixture() {
    finish();
    std::filesystem::remove_all(dir_);
  }

  // True when the next line of the input is the "NEXT" line.
  bool consumed_exactly() {
    FString<256> next;
    if (Input_Data_File.read_text(next) != Read_Status::Ok) return false;
    return next == "NEXT";
  }
  void finish() {
    Report_File.close();
    Message_File.close();
    Input_Data_File.close();
  }
  std::vector<std::string> report() {
    finish();
    return read_lines(dir_ + "/report.txt");
  }
  std::vector<std::string> messages() {
    finish();
    return read_lines(dir_ + "/messages.txt");
  }

 private:
  std::string dir_;
};

// Whether `needle` appears as a whole line, trailing blanks ignored.
inline bool has_line(const std::vector<std::string>& lines, const std::string& needle) {
  for (const std::string& l : lines) {
    std::size_t n = l.size();
    while (n > 0 && l[n - 1] == ' ') --n;
    std::size_t m = needle.size();
    while (m > 0 && needle[m - 1] == ' ') --m;
    if (l.compare(0, n, needle, 0, m) == 0 && n == m) return true;
  }
  return false;
}

}  // namespace kavro::testing
