// A whole input data file read by Read_Input_File in a private temporary directory, with
// the report and the runtime message file it writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "input/input.h"
#include "input/line_reader.h"
#include "model/model.h"
#include "report/files.h"
#include "support/temp_files.h"

namespace kavro::input_test {

class Input_Run {
 public:
  // `body` is the file after the tag line. Unless `fresh` is false the model is reset as
  // at the start of a run and given a unit system and an analysis type, as the OPTIONS
  // of a real file would.
  explicit Input_Run(const std::string& body, std::int32_t units = 1, std::int32_t analysis = 3,
                     bool fresh = true) {
    std::string tmpl = ::testing::TempDir() + "kavro_in_XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    const char* d = mkdtemp(buf.data());
    dir_ = d ? d : ::testing::TempDir();
    {
      std::ofstream f(dir_ + "/input.dat", std::ios::binary);
      f << "KAVROP9\n" << body;
    }
    if (fresh) {
      Reset_Run_Model();
      M.options.IUNITS = units;
      M.options.i_Analysis_Type = analysis;
    } else {
      Reset_Run_Model();
    }
  }
  ~Input_Run() {
    close_all();
    std::filesystem::remove_all(dir_);
  }

  // Reads the file as KGO does: tag first, then the keyword loop. Returns the status.
  std::int32_t read() {
    Input_Data_File.close();
    EXPECT_TRUE(Input_Data_File.open((dir_ + "/input.dat").c_str()));
    EXPECT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
    EXPECT_TRUE(Message_File.open((dir_ + "/messages.txt").c_str()));
    FString<7> tag;
    EXPECT_EQ(Input_Data_File.read_first_token(tag), Read_Status::Ok);
    EXPECT_TRUE(tag == "KAVROP9");
    Read_Input_File();
    close_all();
    return M.run.i_Error_Status;
  }

  std::vector<std::string> report() const {
    return kavro::testing::read_lines(dir_ + "/report.txt");
  }
  std::vector<std::string> messages() const {
    return kavro::testing::read_lines(dir_ + "/messages.txt");
  }

 private:
  void close_all() {
    Report_File.close();
    Message_File.close();
    Input_Data_File.close();
  }
  std::string dir_;
};

// The Input Error 99 block as written to either file, with `shown` padded to 256: the line
// numbered `line_no` of the input file (the tag line is line 1), or with 0 a text that is
// no line of the file. `reading` is the line that names what the reader was reading, after
// the note.
inline std::vector<std::string> block_99(long line_no, const std::string& shown,
                                         const std::string& note = "",
                                         const std::string& reading = "") {
  std::vector<std::string> b = {
      "",
      "",
      "***** Input Error No. 99 *****",
      "",
      line_no > 0 ? "The following line (line " + std::to_string(line_no) +
                        " of the input file) is unrecognized or is out-of-order"
                  : "The following line is unrecognized or is out-of-order",
      "",
      shown + std::string(shown.size() < 256 ? 256 - shown.size() : 0, ' ')};
  if (!note.empty()) b.push_back(note);
  if (!reading.empty()) b.push_back(reading);
  b.push_back("");
  b.push_back("");
  return b;
}

// Whether `block` appears as consecutive lines of `lines`.
inline bool contains_block(const std::vector<std::string>& lines,
                           const std::vector<std::string>& block) {
  if (block.size() > lines.size()) return false;
  for (std::size_t i = 0; i + block.size() <= lines.size(); ++i) {
    bool all = true;
    for (std::size_t k = 0; k < block.size() && all; ++k) all = lines[i + k] == block[k];
    if (all) return true;
  }
  return false;
}

inline bool has_line(const std::vector<std::string>& lines, const std::string& l) {
  return contains_block(lines, {l});
}

}  // namespace kavro::input_test
