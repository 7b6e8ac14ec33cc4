// Reading a file whole, and the files of the source tree (docs, examples, sources) by their
// path from its top.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kavro::testing {

// The bytes of a file as they are; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A file of the source tree, e.g. "docs/messages.md".
inline std::string source_file(const std::filesystem::path& from_top) {
  return read_file(std::filesystem::path(KAVRO_SOURCE_DIR) / from_top);
}

}  // namespace kavro::testing
