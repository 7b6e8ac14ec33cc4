// Plot records read back by their label: the numeric fields of every record whose label
// (from column 105) starts with a given text.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace kavro::testing {

// Fields of 15 columns from column 1; with `count`, a five-column count first and the
// fields of 15 columns after it.
inline std::vector<std::vector<double>> Records(const std::vector<std::string>& plot,
                                                const std::string& label, bool count = false) {
  std::vector<std::vector<double>> r;
  for (const auto& s : plot) {
    if (s.size() <= 104 || s.compare(104, label.size(), label) != 0) continue;
    std::vector<double> f;
    std::size_t k = 0;
    if (count) {
      f.push_back(std::strtod(s.substr(0, 5).c_str(), nullptr));
      k = 5;
    }
    for (; k + 15 <= 104 && s.substr(k, 15) != std::string(15, ' '); k += 15) {
      f.push_back(std::strtod(s.substr(k, 15).c_str(), nullptr));
    }
    r.push_back(f);
  }
  return r;
}

}  // namespace kavro::testing
