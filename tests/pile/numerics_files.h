// Test support: the report and runtime message files of a test in a private directory,
// read back as whole texts.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "report/files.h"
#include "support/source_files.h"

namespace kavro::test {

class Captured_Files {
 public:
  Captured_Files() {
    dir_ =
        std::filesystem::temp_directory_path() / ("kavro_numerics_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    Report_File.open((dir_ / "report.txt").c_str());
    Message_File.open((dir_ / "messages.txt").c_str());
  }
  ~Captured_Files() {
    Report_File.close();
    Message_File.close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string report() { return read("report.txt", Report_File); }
  std::string messages() { return read("messages.txt", Message_File); }

 private:
  std::string read(const char* name, Text_File& f) {
    f.flush();
    return testing::read_file(dir_ / name);
  }
  std::filesystem::path dir_;
};

}  // namespace kavro::test
