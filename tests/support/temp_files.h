// A private temporary directory per test, removed when the test ends, and reading a
// written file back as lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_files.h"

namespace kavro::testing {

// The directories make_temp_dir made during the current test; the test program removes
// them when the test ends (support/test_main.cpp).
inline std::vector<std::string>& temp_dirs_of_test() {
  static std::vector<std::string> dirs;
  return dirs;
}

inline std::string make_temp_dir() {
  std::string tmpl = ::testing::TempDir() + "kavro_XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  const char* dir = mkdtemp(buf.data());
  EXPECT_NE(dir, nullptr);
  if (dir != nullptr) temp_dirs_of_test().push_back(dir);
  return dir ? std::string(dir) : std::string();
}

inline void remove_temp_dirs_of_test() {
  for (const std::string& d : temp_dirs_of_test()) {
    std::error_code ec;
    std::filesystem::remove_all(d, ec);
  }
  temp_dirs_of_test().clear();
}

// Lines of a text without their line ends (a last line without one is kept too; a text
// ending in a line end has no extra empty line).
inline std::vector<std::string> split_lines(const std::string& all) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t end = all.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(all.substr(start));
      break;
    }
    lines.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Lines of a file, as split_lines gives them.
inline std::vector<std::string> read_lines(const std::string& path) {
  return split_lines(read_file(path));
}

}  // namespace kavro::testing
