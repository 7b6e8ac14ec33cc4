// Readable names for the cases of parameterised tests: ctest shows a test's name and its
// printed parameter, which for a struct would otherwise be a dump of its bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace kavro::testing {

// The words of a description joined as one name: "free head, compressed" gives
// "FreeHeadCompressed". Test names may hold letters, digits and underscores only.
inline std::string Case_Name(std::string_view words) {
  std::string name;
  bool start = true;
  for (char c : words) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) {
      start = true;
      continue;
    }
    name += start ? static_cast<char>(std::toupper(u)) : c;
    start = false;
  }
  return name;
}

// Name generator for a case type with a `name` member.
struct Name_Of_Case {
  template <typename T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return Case_Name(info.param.name);
  }
};

}  // namespace kavro::testing
