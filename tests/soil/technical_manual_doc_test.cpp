// docs/technical-manual.md against the code: the table of the p-y criteria and the headings
// of their sections by soil code, with the published method the layer report names and the
// title of the printed curve; the default tables of the criteria; and every bound, factor
// and default the manual states with the digits of a named constant of the code.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "model/units.h"
#include "report/echo_pile_soil.h"
#include "report/input_ranges.h"
#include "soil/clay_defaults.h"
#include "soil/py_clay.h"
#include "soil/py_hybrid_liquefied_sand.h"
#include "soil/py_loess.h"
#include "soil/py_massive_rock.h"
#include "soil/py_piedmont.h"
#include "soil/py_weak_rock.h"
#include "soil/soil.h"
#include "support/source_files.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;

using testing::read_file;

std::string manual() { return testing::source_file("docs/technical-manual.md"); }

// The source text of files of src/, adjacent string literals joined, so that a text the
// code writes is found whole however its literal is wrapped. Read once per process.
const std::string& source_text(const std::string& dir, const std::string& name_part) {
  static std::map<std::string, std::string> read;
  const auto known = read.find(dir + "/" + name_part);
  if (known != read.end()) return known->second;
  std::string all;
  for (const auto& e : fs::directory_iterator(fs::path(KAVRO_SOURCE_DIR) / "src" / dir)) {
    if (e.path().extension() != ".cpp") continue;
    if (e.path().filename().string().find(name_part) == std::string::npos) continue;
    all += read_file(e.path());
  }
  static const std::regex wrap(R"("\s*\n\s*")");
  return read[dir + "/" + name_part] = std::regex_replace(all, wrap, "");
}

// The text of a section, from its heading line to the next heading of the same or a
// higher level, its lines joined by single blanks; empty when the heading is not there.
std::string section_of(const std::string& doc, const std::string& heading) {
  const std::string level = heading.substr(0, heading.find(' ') + 1);
  const std::size_t at = doc.find("\n" + heading + "\n");
  if (at == std::string::npos) return {};
  std::size_t end = at + heading.size() + 2;
  for (;;) {
    end = doc.find("\n#", end);
    if (end == std::string::npos) break;
    const std::size_t hashes = doc.find_first_not_of('#', end + 1) - (end + 1);
    if (hashes < level.size()) break;
    ++end;
  }
  const std::string text =
      doc.substr(at + 1, end == std::string::npos ? std::string::npos : end - at);
  std::string joined;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (!blank) {
      joined += c;
    } else if (!joined.empty() && joined.back() != ' ') {
      joined += ' ';
    }
  }
  return joined;
}

// The rows of the first markdown table of a section whose header's first cell is
// `first_cell`, the header first and without the rule under it, each row as its trimmed
// cells.
std::vector<std::vector<std::string>> table_rows(const std::string& doc, const std::string& heading,
                                                 const std::string& first_cell) {
  std::vector<std::vector<std::string>> rows;
  const std::size_t at = doc.find("\n" + heading + "\n");
  if (at == std::string::npos) return rows;
  std::istringstream in(doc.substr(at + heading.size() + 2));
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) == 0) break;
    line.erase(0, line.find_first_not_of(' '));  // a table within a list item is indented
    const bool table_line = line.rfind("|", 0) == 0;
    if (!inside) inside = table_line && line.rfind("| " + first_cell + " |", 0) == 0;
    if (!inside) continue;
    if (!table_line) break;
    if (line.rfind("|---", 0) == 0) continue;
    std::vector<std::string> cells;
    std::istringstream parts(line);
    std::string cell;
    std::getline(parts, cell, '|');  // before the first bar
    while (std::getline(parts, cell, '|')) {
      const std::size_t b = cell.find_first_not_of(' '), e = cell.find_last_not_of(' ');
      cells.push_back(b == std::string::npos ? std::string() : cell.substr(b, e - b + 1));
    }
    rows.push_back(cells);
  }
  return rows;
}

// The shortest text that reads back as v, exponents without a sign or zeros they do not
// need ("3.0000000000000004e-5"): the way the manual writes the code's digits.
std::string digits(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, r.ptr);
  const std::size_t e = s.find('e');
  if (e == std::string::npos) return s;
  std::string mantissa = s.substr(0, e), exponent = s.substr(e + 1);
  std::string sign;
  if (exponent[0] == '-' || exponent[0] == '+') {
    if (exponent[0] == '-') sign = "-";
    exponent = exponent.substr(1);
  }
  exponent = exponent.substr(std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
  return mantissa + "e" + sign + exponent;
}

template <std::size_t N>
std::string listed(const double (&v)[N], const char* unit) {
  std::string s;
  for (std::size_t k = 0; k < N; ++k) {
    if (k > 0) s += k + 1 == N ? " and " : ", ";
    s += digits(v[k]);
  }
  return s + " " + unit;
}

template <std::size_t N>
std::string commas(const double (&v)[N]) {
  std::string s;
  for (std::size_t k = 0; k < N; ++k) s += (k > 0 ? ", " : "") + digits(v[k]);
  return s;
}

double number(const std::string& cell) {
  char* end = nullptr;
  const double v = std::strtod(cell.c_str(), &end);
  return end == cell.c_str() ? std::nan("") : v;
}

// What a soil code's row and heading call its soil. The code texts are the model's list;
// a soil code that the model does not define has no row.
const std::map<std::string_view, std::string> kSoil_Of_Code_Text = {
    {"SoftClay", "soft clay"},
    {"SoftClyJ", "soft clay with J"},
    {"StfClyBW", "stiff clay with free water"},
    {"StfClyAW", "stiff clay without free water"},
    {"StfClyAK", "stiff clay without free water, with k"},
    {"Sand", "sand"},
    {"API Sand", "API sand"},
    {"Liq Sand", "liquefied sand"},
    {"HyLiqSnd", "hybrid liquefied sand"},
    {"WeakRock", "weak rock"},
    {"Vuggy LS", "vuggy limestone"},
    {"Piedmont", "Piedmont residual soil"},
    {"MassRock", "massive rock"},
    {"KS Loess", "loess"},
    {"Cem Silt", "cemented silt (c-φ soil)"},
    {"Elast SG", "elastic subgrade"},
    {"User p-y", "input p-y curves"},
    {"Frz Soil", "frozen soil"},
};

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string before_parenthesis(const std::string& s) {
  const std::size_t p = s.find(" (");
  return p == std::string::npos ? s : s.substr(0, p);
}

// The layer report's text of each soil code ("Layer 1 is soft clay, p-y criteria by
// Matlock, 1970"), by code number, as the report floor's table holds it.
std::vector<std::string> layer_report_texts() {
  std::vector<std::string> texts;
  for (std::int32_t k = 0; k <= Soil_Type_Number(Last_Soil_Type); ++k)
    texts.emplace_back(Soil_Type_Layer_Sentence(Soil_Type_Of_Number(k)));
  return texts;
}

void Set_Soil_Type_Codes() {
  for (std::int32_t k = 1; k <= Soil_Type_Codes; ++k)
    M.soil_types.Soil_Type_Code(k) = Soil_Type_Code_Texts[k - 1];
}

// The criteria table and the criterion headings against the soil codes: one row per code the
// model defines, in order, with its soil; a title for exactly the codes with a criterion; the
// method the layer report names; a heading per code with the soil of its row, whose section
// quotes a title that the criterion's code writes.
std::vector<std::string> criteria_problems(const std::string& doc) {
  std::vector<std::string> problems;
  Set_Soil_Type_Codes();
  auto rows = table_rows(doc, "## The p-y criteria", "code");
  if (!rows.empty()) rows.erase(rows.begin());  // the header
  const std::vector<std::string> report = layer_report_texts();
  if (report.size() < 18) problems.push_back("the layer report's texts are not found");
  std::map<int, std::string> soil_of_row;
  int expected = 1;
  for (const auto& r : rows) {
    if (r.size() != 4) {
      problems.push_back("a criteria row of another form: " + (r.empty() ? "" : r[0]));
      continue;
    }
    const int code = static_cast<int>(number(r[0]));
    if (code != expected)
      problems.push_back("row of code " + r[0] + " where code " + std::to_string(expected) +
                         " is due");
    expected = code + 1;
    if (code < 1 || code > Soil_Type_Codes) continue;
    const std::string_view text = Soil_Type_Code_Texts[code - 1];
    const auto soil = kSoil_Of_Code_Text.find(text);
    if (soil == kSoil_Of_Code_Text.end()) {
      problems.push_back("code " + r[0] + " is no soil code of the model");
      continue;
    }
    soil_of_row[code] = r[1];
    if (r[1] != soil->second)
      problems.push_back("code " + r[0] + " is \"" + r[1] + "\", the model's code " +
                         std::string(text) + " is " + soil->second);
    M.soil_layers.i_SoilLayer_py_Type(1) = code;
    const bool has_criterion = fn_PY_Criterion_Of_Layer(1) != Soil_Type::None;
    if (has_criterion != (r[2].rfind("none", 0) != 0))
      problems.push_back("code " + r[0] + (has_criterion ? " has a criterion" : " has none") +
                         ", the row's title is \"" + r[2] + "\"");
    const std::string method = before_parenthesis(r[3]);
    if (static_cast<std::size_t>(code) < report.size()) {
      const std::string& said = report[code];
      const bool names = said.find(" by ") != std::string::npos;
      const bool listed_method =
          method != "none named" && method != "the user's curves" && !method.empty();
      if (names != listed_method ||
          (listed_method && said.find("by " + method) == std::string::npos))
        problems.push_back("code " + r[0] + ": method \"" + r[3] + "\", the layer report says \"" +
                           said + "\"");
    }
  }
  for (int code = expected; code <= Soil_Type_Codes; ++code)
    if (kSoil_Of_Code_Text.count(Soil_Type_Code_Texts[code - 1]) != 0)
      problems.push_back("code " + std::to_string(code) + " has no row");

  // The headings "### Soft clay (code 1)", "### ... (codes 4 and 5)", in code order.
  static const std::regex heading(R"(\n(### (.+) \(codes? (\d+)(?: and (\d+))?\))\n)");
  const std::size_t from = doc.find("\n## The p-y criteria\n");
  const std::size_t to = doc.find("\n## The layering correction\n");
  if (from == std::string::npos || to == std::string::npos) {
    problems.push_back("the section of the p-y criteria is not found");
    return problems;
  }
  const std::string part = doc.substr(from, to - from + 1);
  const std::string& soil_sources = source_text("soil", "py_");
  int next = 1;
  for (auto it = std::sregex_iterator(part.begin(), part.end(), heading);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& h = *it;
    const int first = std::stoi(h[3].str()), last = h[4].matched ? std::stoi(h[4].str()) : first;
    if (first != next)
      problems.push_back("heading \"" + h[1].str() + "\" where code " + std::to_string(next) +
                         " is due");
    next = last + 1;
    const auto soil = soil_of_row.find(first);
    if (soil == soil_of_row.end() || lower(h[2].str()) != lower(before_parenthesis(soil->second)))
      problems.push_back("heading \"" + h[1].str() + "\" against the row of code " +
                         std::to_string(first));
    static const std::regex title(R"re([Tt]itle:? "([^"]+)")re");
    const std::string text = section_of(doc, h[1].str());
    std::smatch t;
    M.soil_layers.i_SoilLayer_py_Type(1) = first;
    if (fn_PY_Criterion_Of_Layer(1) == Soil_Type::None) continue;
    if (!std::regex_search(text, t, title)) {
      problems.push_back("heading \"" + h[1].str() + "\" quotes no title");
    } else if (soil_sources.find(t[1].str()) == std::string::npos) {
      problems.push_back("heading \"" + h[1].str() + "\": the title \"" + t[1].str() +
                         "\" is not a text of the criteria");
    }
  }
  if (next != 19) problems.push_back("the headings end before code 18");
  return problems;
}

// A text that a section must hold, built from the code's constants.
struct Stated {
  const char* heading;
  std::string text;
};

// "40 to 500": the bounds of a row of the range table, which the manual states where it
// gives the value's rule.
std::string range_of(std::string_view name) {
  for (long k = 0; k < Value_Range_Count(); ++k) {
    const Value_Range& row = Value_Range_Rows()[k];
    if (row.name == name) return digits(row.lo.v) + " to " + digits(row.hi.v);
  }
  return "no row " + std::string(name);
}

std::vector<Stated> stated_values() {
  const std::string psf_bounds_3 = "(" + digits(Psi_500_Psf) + ", " + digits(Psi_1000_Psf) +
                                   " and " + digits(Psi_4000_Psf) + " psi; " + digits(KPa_500_Psf) +
                                   ", " + digits(KPa_1000_Psf) + " and " + digits(KPa_4000_Psf) +
                                   " kPa";
  // The strength classes of a clay in US and SI units, and the SI bounds of its strength.
  const auto classes = [](const auto& us, const auto& si, const char* si_end) {
    return "(" + listed(us, "psi;") + " " + listed(si, si_end);
  };
  const auto below_kpa = [](double kpa) { return "(below " + digits(kpa) + " kPa)"; };
  const auto above_kpa = [](double kpa) { return "(above " + digits(kpa) + " kPa)"; };
  const char* water = "### Stiff clay with free water (code 3)";
  const char* dry = "### Stiff clay without free water (codes 4 and 5)";
  return {
      {"### Nodes", "`NumberPileIncrements` (" + range_of("Number_Pile_Increments") + ";"},
      {"### Iteration and convergence",
       "`IterationsLimit` iterations (" + range_of("Iterations_Limit") + ","},
      {"## Units, depths and signs",
       "a number of cycles outside " + range_of("Number_Of_Cycles") + ","},
      {"### Soil properties at a depth",
       "below " + digits(Unit_Weight_Advice_Low_Pcf) + " pcf or above " +
           digits(Unit_Weight_Advice_High_Pcf) + " pcf (below " +
           digits(Unit_Weight_Advice_Low_KN_M3) + " kN/m³ or above " +
           digits(Unit_Weight_Advice_High_KN_M3) + " kN/m³; a weight at a limit is inside)"},
      {"### Sloping ground and pile batter",
       "(c = " + digits(kRoot_Half_11_Digits) + "; " + digits(kRoot_Half) + " for code 3)"},
      {"### Soft clay (code 1)", "pc = " + digits(kSoft_Clay_Plateau_Share) + " pu"},
      {"### Soft clay (code 1)", "Ei = " + digits(kSoft_Clay_Small_Share) + " pu / (1e-5 y50)"},
      {"### Soft clay (code 1)", psf_bounds_3},
      {"### Soft clay (code 1)", "cu above 1250 psf (" + digits(Psi_1250_Psf) + " psi)"},
      {"### Soft clay (code 1)", "cu above " + digits(KPa_1250_Psf) + " kPa"},
      {"### Soft clay with J (code 2)",
       "(" + digits(Psi_500_Psf) + ", " + digits(Psi_1000_Psf) + ", " + digits(Psi_2000_Psf) +
           " and " + digits(Psi_4000_Psf) + " psi; " + digits(KPa_500_Psf) + ", " +
           digits(KPa_1000_Psf) + ", " + digits(KPa_2000_Psf) + " and " + digits(KPa_4000_Psf) +
           " kPa"},
      {water, classes(kStiff_Clay_Water_Bounds_US, kStiff_Clay_Water_Bounds_SI, "kPa)")},
      {water, "(cu below 500 psf, " + digits(Psi_500_Psf) + " psi)"},
      {water, "(above 8000 psf, " + digits(Psi_8000_Psf) + " psi)"},
      {water, below_kpa(KPa_500_Psf_Stiff_Clay_Free_Water)},
      {water, above_kpa(KPa_8000_Psf_Stiff_Clay_Free_Water)},
      {dry, classes(kStiff_Clay_Dry_Bounds_US, kStiff_Clay_Dry_Bounds_SI, "kPa,")},
      {dry, below_kpa(KPa_500_Psf_Stiff_Clay_Dry)},
      {dry, above_kpa(KPa_8000_Psf_Stiff_Clay_Dry)},
      {dry, "static " + commas(kStiff_Clay_Dry_K_Static_US) + " pci and cyclic " +
                commas(kStiff_Clay_Dry_K_Cyclic_US) + " pci; SI static " +
                commas(kStiff_Clay_Dry_K_Static_SI) + " kN/m³ and cyclic " +
                commas(kStiff_Clay_Dry_K_Cyclic_SI) + " kN/m³"},
      {"### Sand (code 6)", "the value in pci times " + digits(KN_M3_Per_Pci_Sand_k)},
      {"### Liquefied sand (code 8)",
       "1 kN/m = " + digits(Lb_In_Per_KN_M_Liquefied_Sand) + " lb/in"},
      {"### Liquefied sand (code 8)",
       "10 kN/m³ as " + digits(Pci_10_KN_M3_Liquefied_Sand) + " pci"},
      {"### Liquefied sand (code 8)", "(" + digits(Six_Meters_In_Feet) + " ft)"},
      {"### Hybrid liquefied sand (code 9)",
       "Pd = " + digits(kPd_At_0_3_m) + " bm / 0.3 below bm = 0.3 m"},
      {"### Hybrid liquefied sand (code 9)",
       "Sr = " + digits(kSr_N16_Psi) + " psi (" + digits(kSr_N16_KPa) + " kPa)"},
      {"### Hybrid liquefied sand (code 9)",
       "(psf divided by 144 for psi, by " + digits(Psf_Per_KPa) + " for kPa)"},
      {"### Hybrid liquefied sand (code 9)", "deeper than 6 m (" + digits(Six_Meters_In_Feet)},
      {"### Weak rock (code 10)", "αr = 1 − " + digits(kWeak_Rock_Alpha_Per_RQD) + " RQD"},
      {"### Weak rock (code 10)", "Kir))^" + digits(kWeak_Rock_ya_Power)},
      {"### Weak rock (code 10)", below_kpa(KPa_100_Psi_Weak_Rock)},
      {"### Weak rock (code 10)", above_kpa(KPa_1000_Psi_Weak_Rock)},
      {"### Vuggy limestone (code 11)", "(" + digits(KPa_1000_Psi_Vuggy_Limestone) + " to " +
                                            digits(KPa_2500_Psi_Vuggy_Limestone) + " kPa)"},
      {"### Piedmont residual soil (code 12)",
       "(1 − " + digits(kPiedmont_Log_Factor) + " ln(1000 y / b))"},
      {"### Piedmont residual soil (code 12)",
       "p = " + digits(kPiedmont_Plateau_Factor) + " b² Esi"},
      {"### Piedmont residual soil (code 12)", "(Ed / " + digits(KPa_Per_Psi_Piedmont) + ")"},
      {"### Massive rock (code 13)", "τmax = " + digits(kMassive_Rock_Tau_Factor_US) +
                                         " √qu (psi) or " + digits(kMassive_Rock_Tau_Factor_SI) +
                                         " √qu (kPa)"},
      {"### Loess (code 14)", "yr = " + digits(kLoess_Reference_Deflection_In) + " in (" +
                                  digits(kLoess_Reference_Deflection_M) + " m)"},
      {"### Cemented silt (code 15)", "(" + digits(Psi_1000_Psf) + ", " + digits(Psi_2000_Psf) +
                                          " and " + digits(Psi_4000_Psf) + " psi; " +
                                          digits(KPa_1000_Psf) + ", " + digits(KPa_2000_Psf) +
                                          " and " + digits(KPa_4000_Psf) + " kPa)"},
      {"## The layering correction", "times " + digits(kSoft_Clay_Plateau_Share)},
  };
}

std::vector<std::string> stated_value_problems(const std::string& doc) {
  std::vector<std::string> problems;
  for (const Stated& s : stated_values()) {
    const std::string text = section_of(doc, s.heading);
    if (text.empty()) {
      problems.push_back(std::string(s.heading) + " is not found");
    } else if (text.find(s.text) == std::string::npos) {
      problems.push_back(std::string(s.heading) + " does not say \"" + s.text + "\"");
    }
  }
  return problems;
}

// A default table of a section: one row per class, `column` holding the class's value, the
// values of the code's table in the same order.
struct Default_Table {
  const char* heading;
  const char* first_cell;  // of the table's header
  std::size_t column;
  std::vector<double> code;
  const char* what;
};

std::vector<Default_Table> default_tables() {
  auto v = [](const auto& a) { return std::vector<double>(std::begin(a), std::end(a)); };
  const Reese_Sand_AB_Columns& ab = Reese_Sand_AB_Table;
  std::vector<Default_Table> t = {
      {"### Soft clay (code 1)", "cu", 1, v(kSoft_Clay_E50_Default), "epsilon-50"},
      {"### Soft clay with J (code 2)", "cu", 1, v(kSoft_Clay_J_E50_Default), "epsilon-50"},
      {"### Stiff clay with free water (code 3)", "cu", 1, v(kStiff_Clay_Water_K_Static_US),
       "static k, US"},
      {"### Stiff clay with free water (code 3)", "cu", 2, v(kStiff_Clay_Water_K_Cyclic_US),
       "cyclic k, US"},
      {"### Stiff clay with free water (code 3)", "cu", 3, v(kStiff_Clay_Water_K_Static_SI),
       "static k, SI"},
      {"### Stiff clay with free water (code 3)", "cu", 4, v(kStiff_Clay_Water_K_Cyclic_SI),
       "cyclic k, SI"},
      {"### Stiff clay with free water (code 3)", "cu", 5, v(kStiff_Clay_Water_E50_Default),
       "epsilon-50"},
      {"### Stiff clay without free water (codes 4 and 5)", "cu", 1, v(kStiff_Clay_Dry_E50_Default),
       "epsilon-50"},
  };
  // The sand table has a row per coefficient and a column per ratio.
  const char* names[5] = {"H / b", "A static", "B static", "A cyclic", "B cyclic"};
  const double* columns[5] = {ab.X, ab.A_Static, ab.B_Static, ab.A_Cyclic, ab.B_Cyclic};
  for (int r = 0; r < 5; ++r)
    t.push_back({"### Sand (code 6)", names[r], 0, std::vector<double>(columns[r], columns[r] + 10),
                 names[r]});
  return t;
}

std::vector<std::string> default_table_problems(const std::string& doc) {
  std::vector<std::string> problems;
  for (const Default_Table& d : default_tables()) {
    const std::string where = std::string(d.heading) + ", " + d.what + ": ";
    std::vector<double> doc_values;
    if (std::string(d.heading) == "### Sand (code 6)") {
      // A row per coefficient, the header holding the ratios; the first cell names the row.
      for (const auto& r : table_rows(doc, d.heading, "H / b"))
        if (!r.empty() && r[0] == d.first_cell)
          for (std::size_t k = 1; k < r.size(); ++k) doc_values.push_back(number(r[k]));
    } else {
      const auto rows = table_rows(doc, d.heading, d.first_cell);
      for (std::size_t k = 1; k < rows.size(); ++k)
        if (d.column < rows[k].size()) doc_values.push_back(number(rows[k][d.column]));
    }
    if (doc_values.size() != d.code.size()) {
      problems.push_back(where + std::to_string(doc_values.size()) + " values, the code has " +
                         std::to_string(d.code.size()));
      continue;
    }
    for (std::size_t k = 0; k < d.code.size(); ++k)
      if (!(doc_values[k] == d.code[k]))
        problems.push_back(where + "value " + std::to_string(k + 1) + " is " +
                           digits(doc_values[k]) + ", the code's " + digits(d.code[k]));
  }
  return problems;
}

TEST(TechnicalManualDoc, CriteriaByCodeAsTheCodeNamesThem) {
  const std::string doc = manual();
  ASSERT_FALSE(doc.empty()) << "docs/technical-manual.md cannot be read";
  for (const std::string& p : criteria_problems(doc)) ADD_FAILURE() << p;
}

TEST(TechnicalManualDoc, StatesTheDigitsOfTheCodesConstants) {
  const std::string doc = manual();
  ASSERT_FALSE(doc.empty());
  for (const std::string& p : stated_value_problems(doc)) ADD_FAILURE() << p;
  for (const std::string& p : default_table_problems(doc)) ADD_FAILURE() << p;
}

// Defaults that functions of the code give: the sand's k above 45 degrees and the side of
// the water table it is read on, and cemented silt's k by its classes, each against the
// figure or the bound the manual states.
TEST(TechnicalManualDoc, DefaultsAsTheirFunctionsGiveThem) {
  const std::string doc = manual();
  const std::string sand = section_of(doc, "### Sand (code 6)");
  const double rad = Pi / 180.0;
  M.options.IUNITS = USCS;
  EXPECT_NE(sand.find("| above 45° | " + digits(fn_Default_k_Sand(50 * rad, 0.01, USCS)) + " | " +
                      digits(fn_Default_k_Sand(50 * rad, 0.05, USCS)) + " |"),
            std::string::npos);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      sand, m, std::regex(R"(γ' > ([0-9.]+) pci, [0-9.]+ pcf, or > ([0-9.]+) kN/m³)")));
  // A weight on the bound as the manual writes it, or within the tolerance above it, is
  // below the water table; one beyond the tolerance above it.
  const double us_bound = number(m[1].str()), si_bound = number(m[2].str());
  for (double g : {us_bound, us_bound + 0.9 * Pci_Default_Table_Tolerance})
    EXPECT_EQ(fn_Default_k_Sand(50 * rad, g, USCS), fn_Default_k_Sand(50 * rad, 0.0, USCS)) << g;
  EXPECT_NE(fn_Default_k_Sand(50 * rad, us_bound + 1.1 * Pci_Default_Table_Tolerance, USCS),
            fn_Default_k_Sand(50 * rad, 0.0, USCS));
  M.options.IUNITS = SI;
  EXPECT_NE(sand.find("the values are " + digits(fn_Default_k_Sand(50 * rad, 1.0, SI)) + " and " +
                      digits(fn_Default_k_Sand(50 * rad, 20.0, SI)) + " kN/m³"),
            std::string::npos);
  for (double g : {si_bound, si_bound + 0.9 * KN_M3_Default_Table_Tolerance})
    EXPECT_EQ(fn_Default_k_Sand(50 * rad, g, SI), fn_Default_k_Sand(50 * rad, 1.0, SI)) << g;
  EXPECT_NE(fn_Default_k_Sand(50 * rad, si_bound + 1.1 * KN_M3_Default_Table_Tolerance, SI),
            fn_Default_k_Sand(50 * rad, 1.0, SI));

  // Cemented silt: kc by cohesion and loading, kphi by friction angle and water table.
  const std::string cem = "### Cemented silt (code 15)";
  auto kc = table_rows(doc, cem, "c");
  auto kphi = table_rows(doc, cem, "φ");
  ASSERT_EQ(kc.size(), 5u);
  ASSERT_EQ(kphi.size(), 4u);
  kc.erase(kc.begin());  // the headers
  kphi.erase(kphi.begin());
  const std::string cem_text = section_of(doc, cem);
  ASSERT_TRUE(std::regex_search(
      cem_text, m, std::regex(R"(\(γ' > ([0-9.]+) pci, [0-9.]+ pcf, or > ([0-9.]+) kN/m³)")));
  // Above water beyond the tolerance above the bound; on the bound within it.
  const double dry[2] = {number(m[1].str()) + 1.1 * Pci_Default_Table_Tolerance,
                         number(m[2].str()) + 1.1 * KN_M3_Default_Table_Tolerance};
  const double wet[2] = {number(m[1].str()) + 0.9 * Pci_Default_Table_Tolerance,
                         number(m[2].str()) + 0.9 * KN_M3_Default_Table_Tolerance};
  const double bounds[2][3] = {{Psi_1000_Psf, Psi_2000_Psf, Psi_4000_Psf},
                               {KPa_1000_Psf, KPa_2000_Psf, KPa_4000_Psf}};
  const double angles[3][2] = {{20.0, 30.0}, {30.5, 36.0}, {36.5, 45.0}};  // in and at the top
  for (int u = 0; u < 2; ++u) {
    M.options.IUNITS = u == 0 ? USCS : SI;
    for (int cyclic = 0; cyclic < 2; ++cyclic) {
      M.options.Loading_CYCLIC = cyclic == 1;
      for (int c = 0; c < 4; ++c) {
        // Within the class, and at its lower bound or within the tolerance below it (a
        // strength on a bound is in the class above it).
        const double tolerance = u == 0 ? Psi_Default_Table_Tolerance : KPa_Default_Table_Tolerance;
        const double cu[3] = {
            c == 0 ? bounds[u][0] / 2
                   : (c < 3 ? (bounds[u][c - 1] + bounds[u][c]) / 2 : bounds[u][2] * 2),
            c == 0 ? 0.0 : bounds[u][c - 1], c == 0 ? 0.0 : bounds[u][c - 1] - 0.9 * tolerance};
        for (int f = 0; f < 3; ++f) {
          for (int above = 0; above < 2; ++above) {
            const double want =
                number(kc[c][1 + 2 * u + cyclic]) + number(kphi[f][1 + 2 * u + (above ? 0 : 1)]);
            for (double strength : cu)
              for (double phi : angles[f]) {
                SCOPED_TRACE(::testing::Message()
                             << "units " << u << " cyclic " << cyclic << " c " << strength
                             << " phi " << phi << " above " << above);
                EXPECT_EQ(Cem_Silt_Default_k(strength, phi, above ? dry[u] : wet[u]), want);
              }
          }
        }
      }
    }
  }
}

// The checks themselves: a manual that gives another digit, another default, a row or a
// heading out of place, another method or title is found out.
TEST(TechnicalManualDoc, TheChecksFindEveryKindOfDeparture) {
  const std::string doc = manual();
  ASSERT_FALSE(doc.empty());
  using Check = std::function<std::vector<std::string>(const std::string&)>;
  const Check criteria = criteria_problems, stated = stated_value_problems,
              tables = default_table_problems;
  const struct {
    const char* what;
    std::string from, to;  // the first `from` of the doc becomes `to`
    Check check;
    std::string found;  // a text of the problem the check must report
  } cases[] = {
      {"a constant's last digit", "with pc = 0.7211247851537042", "with pc = 0.7211247851537043",
       stated, "does not say \"pc = "},
      {"a limit of the range table", "`NumberPileIncrements` (40 to 500;",
       "`NumberPileIncrements` (40 to 400;", stated, "### Nodes does not say"},
      {"a bound of other digits", "191.52103592133335 kPa, those of code 3",
       "191.5210278 kPa, those of code 3", stated, "Stiff clay without free water"},
      {"a default of a table", "| below 500 psf | 0.02 |", "| below 500 psf | 0.025 |", tables,
       "value 1 is 0.025"},
      {"a row of a default table dropped", "| 2000 to below 4000 psf | 0.005 |\n", "", tables,
       "4 values, the code has 5"},
      {"a coefficient of the sand table", "| A cyclic | 0.75 |", "| A cyclic | 0.76 |", tables,
       "A cyclic: value 1 is 0.76"},
      {"two codes swapped", "| 6 | sand |", "| 6 | API sand |", criteria, "code 6 is \"API sand\""},
      {"a heading numbered as another code", "### Loess (code 14)", "### Loess (code 15)", criteria,
       "heading \"### Loess (code 15)\""},
      {"a method the report does not name", "| Matlock, 1970 |\n| 2 |", "| Matlock, 1971 |\n| 2 |",
       criteria, "code 1: method"},
      {"a criterion given to frozen soil", "| 18 | frozen soil | none: no criterion |",
       "| 18 | frozen soil | p-y Curve for Frozen Soil |", criteria, "code 18 has none"},
      {"a title the code does not write", "Title \"p-y Curve for Loess\"",
       "Title \"p-y Curve for Loess Soil\"", criteria, "is not a text of the criteria"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string changed = doc;
    const std::size_t at = changed.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    changed.replace(at, c.from.size(), c.to);
    bool reported = false;
    for (const std::string& p : c.check(changed)) reported |= p.find(c.found) != std::string::npos;
    EXPECT_TRUE(reported) << "expected a problem with \"" << c.found << "\"";
  }
}

}  // namespace
}  // namespace kavro
