// Whole runs: every test gets a fresh private directory as its current directory, in
// which KGO finds NAMES.DAT and writes whatever the run writes.
#pragma once

#include <gtest/gtest.h>
#include <kavro/kgo.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "report/files.h"
#include "support/plot_records.h"
#include "support/temp_files.h"

namespace kavro::whole_run {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The tests' own unit conversions, written out rather than taken from the engine, so that
// a twin typed in SI is derived independently of the conversion under test.
constexpr double kPcf_To_KN_M3 = 0.157087463844;
constexpr double kPsi_To_KPa = 6.894757293168;
constexpr double kPci_To_KN_M3 = 271.4471312;
constexpr double kLb_Per_KN = 224.80894309971047;
constexpr double kFt_To_M = 0.3048;

inline std::string slurp(const fs::path& p) { return kavro::testing::read_file(p.string()); }
using kavro::testing::split_lines;

inline void spit(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// What a whole run leaves: its status and the lines of its three text files.
struct Run_Result {
  int32_t status;
  Lines report, plot, messages;
};

class In_Temp_Dir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "kavro_run_XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    home_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(home_);
    std::error_code ec;
    // Kept on request, e.g. for comparing the outputs of two builds on these inputs.
    if (!std::getenv("KAVRO_KEEP_TEST_FILES")) fs::remove_all(dir_, ec);
  }
  // Names of everything in the directory, recursively, relative to it.
  std::set<std::string> entries() const {
    std::set<std::string> e;
    for (const auto& d : fs::recursive_directory_iterator(dir_))
      e.insert(fs::relative(d.path(), dir_).string());
    return e;
  }
  void names_dat(const std::string& input, const std::string& report, const std::string& plot,
                 const std::string& messages) {
    spit(dir_ / "NAMES.DAT", input + "\n" + report + "\n" + plot + "\n" + messages + "\n");
  }
  Lines lines_of(const std::string& name) const { return split_lines(slurp(dir_ / name)); }
  // One run of `input` as pile.kvi, its outputs pile.out, pile.plot and pile.msg.
  Run_Result run_input(const std::string& input, int32_t decimal_mode = KAVRO_DECIMAL_POINT) {
    names_dat("pile.kvi", "pile.out", "pile.plot", "pile.msg");
    spit(dir_ / "M_vs_EI_report_names.txt", "");
    spit(dir_ / "pile.kvi", input);
    Run_Result r;
    r.status = KGO(KAVRO_INTERFACE_NUMBER, decimal_mode);
    r.report = lines_of("pile.out");
    r.plot = lines_of("pile.plot");
    r.messages = lines_of("pile.msg");
    return r;
  }

  fs::path dir_, home_;
};

// Runs that may take a decimal comma: a run keeps its decimal mode on the report and the
// runtime message file, which the test returns to a decimal point.
class In_Temp_Dir_Any_Decimal : public In_Temp_Dir {
 protected:
  void TearDown() override {
    Report_File.set_decimal(Decimal::Point);
    Message_File.set_decimal(Decimal::Point);
    In_Temp_Dir::TearDown();
  }
};

// A labelled plot record: the numeric fields padded to column 104, the label from column
// 105 (the host reads the records by column).
inline std::string plot_record(std::string fields, const std::string& label) {
  fields.resize(104, ' ');
  return fields + label;
}

// The two run-time lines that close every runtime message: numbers with three decimals
// and a decimal point, whatever the decimal mode.
inline bool is_runtime_pair(const Lines& l, std::size_t at) {
  static const std::regex first(
      "Runtime in moment-curvature computations = [0-9]+\\.[0-9]{3} seconds");
  static const std::regex total(
      "Total runtime for analysis               = [0-9]+\\.[0-9]{3} seconds");
  return at + 1 < l.size() && std::regex_match(l[at], first) && std::regex_match(l[at + 1], total);
}

using kavro::testing::Records;

inline std::size_t Count_Starting(const Lines& l, const std::string& prefix) {
  std::size_t n = 0;
  for (const auto& s : l) n += s.rfind(prefix, 0) == 0;
  return n;
}

inline std::string example_input() {
  return slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "elastic_pile.kvi");
}

// The printed curves in order: the key and value lines of each block and its 17 rows.
struct Curve {
  std::map<std::string, double> values;
  std::vector<std::pair<double, double>> rows;
};

inline std::vector<Curve> Printed_Curves(const Lines& report) {
  std::vector<Curve> curves;
  for (std::size_t i = 0; i < report.size(); ++i) {
    const std::string& s = report[i];
    if (s.rfind("p-y Curve", 0) == 0) curves.emplace_back();
    if (curves.empty()) continue;
    if (s.size() > 57 && s.compare(55, 2, "= ") == 0) {
      std::string label = s.substr(0, 55);
      label.erase(label.find_last_not_of(' ') + 1);
      curves.back().values[label] = std::strtod(s.c_str() + 57, nullptr);
    }
    if (s == "---------------   ---------------") {
      for (std::size_t k = i + 1; k <= i + 17 && k < report.size(); ++k) {
        char* end = nullptr;
        const double y = std::strtod(report[k].c_str(), &end);
        curves.back().rows.emplace_back(y, std::strtod(end, nullptr));
      }
    }
  }
  return curves;
}

}  // namespace kavro::whole_run
