// The rows of the difference system as docs/technical-manual.md writes them, read from its
// text and solved densely, against the solver: a manual from which the solver can be rebuilt
// gives its deflections. A row of the manual with another coefficient is found out.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/model.h"
#include "pile/pile_numerics.h"
#include "support/source_files.h"

namespace kavro {
namespace {

// A value linear in the deflections: c0 + sum of coef[k] y(k).
struct Linear {
  // The constant term of the form.
  double c0 = 0.0;
  // Coefficient of y(k) keyed by node k, from -1 up; entries that cancel to 0 stay in the map.
  std::map<int, double> coef;
  // True when every coefficient is 0, so a form like y(j) - y(j) counts as a constant and may
  // divide or multiply.
  bool constant() const {
    for (const auto& [k, v] : coef)
      if (v != 0.0) return false;
    return true;
  }
};

// Adds term by term; a node present on only one side keeps its coefficient.
Linear operator+(Linear a, const Linear& b) {
  a.c0 += b.c0;
  for (const auto& [k, v] : b.coef) a.coef[k] += v;
  return a;
}
Linear scaled(Linear a, double f) {
  a.c0 *= f;
  for (auto& [k, v] : a.coef) v *= f;
  return a;
}

// The values a row names: the pile's nodes, the head conditions and the tip shear.
struct Pile_Values {
  std::int32_t N = 0;
  double h = 0, P = 0, T = 0, V = 0, M = 0, S = 0, K = 0, Y = 0;
  std::vector<double> R, Es, q;  // by node, 0 to N (node 0: the head's stiffness)
};

// An expression of the manual's rows: sums, products written side by side or with * and
// /, powers ² ³ ⁴, parentheses, the named values and the node functions R(), Es(), q(),
// y() and m(), the last by the manual's own definition of m(j). An error is kept in `error`.
class Row_Reader {
 public:
  // v is held by reference, so the Pile_Values must outlive the reader. names holds the scalar
  // values, and the m definition is read anew at each m(k).
  Row_Reader(const Pile_Values& v, std::map<std::string, double> names, std::string m_definition)
      : v_(v), names_(std::move(names)), m_definition_(std::move(m_definition)) {}

  // Saves and restores the text and position because m(k) calls read on the m definition in the
  // middle of another text. The outer parse must then resume where it stopped.
  Linear read(const std::string& text) {
    const std::string saved_text = s_;
    const std::size_t saved_at = at_;
    s_ = text;
    at_ = 0;
    Linear r = sum();
    blanks();
    // Text left over after a full sum is an error, such as a stray ")" or a symbol the grammar
    // does not know.
    if (at_ != s_.size()) fail("unread text \"" + s_.substr(at_) + "\"");
    s_ = saved_text;
    at_ = saved_at;
    return r;
  }
  // lhs = rhs as lhs - rhs, a form that is 0.
  Linear read_row(const std::string& row) {
    // Splits at the first " = " and returns lhs - rhs. For "y(2) − y(0) = 2 h S" this gives
    // coefficient 1 at y(2), -1 at y(0) and the constant -2 h S.
    const std::size_t eq = row.find(" = ");
    if (eq == std::string::npos) {
      fail("no \" = \" in \"" + row + "\"");
      return {};
    }
    return read(row.substr(0, eq)) + scaled(read(row.substr(eq + 3)), -1.0);
  }
  void name(const std::string& n, double value) { names_[n] = value; }
  const std::string& error() const { return error_; }

 private:
  // Only the first error is kept. Moving to the end makes every take fail and every loop stop, so
  // the parse unwinds returning empty forms.
  void fail(const std::string& why) {
    if (error_.empty()) error_ = why + " in \"" + s_ + "\"";
    at_ = s_.size();
  }
  void blanks() {
    while (at_ < s_.size() && s_[at_] == ' ') ++at_;
  }
  bool take(const std::string& t) {
    blanks();
    if (s_.compare(at_, t.size(), t) != 0) return false;
    at_ += t.size();
    return true;
  }
  // The manual writes its minus as the Unicode sign "−"; a plain '-' is read the same way.
  bool take_minus() { return take("−") || take("-"); }
  // Terms combine left to right, so a − b + c is (a − b) + c.
  Linear sum() {
    Linear r = product();
    for (;;) {
      if (take("+")) {
        r = r + product();
      } else if (take_minus()) {
        r = r + scaled(product(), -1.0);
      } else {
        return r;
      }
    }
  }
  // A '(' or a letter or digit right after a factor marks a product written side by side, as in 2
  // R(1) or q(N) h⁴.
  bool factor_follows() {
    blanks();
    if (at_ >= s_.size()) return false;
    const char c = s_[at_];
    return c == '(' || std::isalnum(static_cast<unsigned char>(c)) != 0;
  }
  // Division is allowed only by a non-zero constant, which keeps the form linear; h K / (2 R(1))
  // reads as a plain number.
  Linear product() {
    Linear r = signed_power();
    for (;;) {
      if (take("/")) {
        const Linear d = signed_power();
        if (!d.constant() || d.c0 == 0.0) fail("a division by a deflection or by 0");
        r = scaled(r, 1.0 / d.c0);
      } else if (take("*") || factor_follows()) {
        r = times(r, signed_power());
      } else {
        return r;
      }
    }
  }
  // One side must be a constant; a product of two deflections would make the row non-linear, so it
  // is an error.
  Linear times(const Linear& a, const Linear& b) {
    if (a.constant()) return scaled(b, a.c0);
    if (b.constant()) return scaled(a, b.c0);
    fail("a product of two deflections");
    return {};
  }
  // A leading minus applies to the whole power, so −h² is −(h²). Superscript powers apply only to
  // a constant and may be repeated.
  Linear signed_power() {
    if (take_minus()) return scaled(signed_power(), -1.0);
    Linear r = primary();
    for (;;) {
      int p = 0;
      if (take("²")) p = 2;
      if (p == 0 && take("³")) p = 3;
      if (p == 0 && take("⁴")) p = 4;
      if (p == 0) return r;
      if (!r.constant()) fail("a power of a deflection");
      r.c0 = std::pow(r.c0, p);
    }
  }
  // The node is a full sum, so y(j+2) or R(N−1) are evaluated with the current j and N, then
  // rounded to the nearest integer.
  int node_index() {
    if (!take("(")) fail("a node function without its node");
    const Linear k = sum();
    if (!take(")")) fail("a node without its closing parenthesis");
    if (!k.constant()) fail("a node numbered by a deflection");
    return static_cast<int>(std::lround(k.c0));
  }
  // Node values exist for 0 to N only; a node outside that range records the error and gives 0.
  double node_value(const std::vector<double>& of, int k, const char* what) {
    if (k < 0 || k > v_.N) {
      fail(std::string(what) + "(" + std::to_string(k) + ") is no node");
      return 0.0;
    }
    return of[static_cast<std::size_t>(k)];
  }
  // Numbers are runs of digits and points read with stod. Names are runs of letters only, so "Es"
  // and "y" are read whole and the node follows in parentheses.
  Linear primary() {
    blanks();
    Linear r;
    if (take("(")) {
      r = sum();
      if (!take(")")) fail("no closing parenthesis");
      return r;
    }
    const std::size_t from = at_;
    if (at_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[at_])) || s_[at_] == '.')) {
      while (at_ < s_.size() &&
             (std::isdigit(static_cast<unsigned char>(s_[at_])) || s_[at_] == '.'))
        ++at_;
      r.c0 = std::stod(s_.substr(from, at_ - from));
      return r;
    }
    while (at_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[at_]))) ++at_;
    const std::string id = s_.substr(from, at_ - from);
    if (id.empty()) {
      fail("a term expected");
      return r;
    }
    if (id == "y") {
      const int k = node_index();
      // y(-1) and y(0) are the points above the head, and y(1) to y(N) are the pile's nodes.
      if (k < -1 || k > v_.N) fail("y(" + std::to_string(k) + ") is no unknown");
      r.coef[k] = 1.0;
    } else if (id == "R") {
      r.c0 = node_value(v_.R, node_index(), "R");
    } else if (id == "Es") {
      r.c0 = node_value(v_.Es, node_index(), "Es");
    } else if (id == "q") {
      r.c0 = node_value(v_.q, node_index(), "q");
    } else if (id == "m") {
      const int k = node_index();
      const auto saved = names_.find("j");
      const bool had = saved != names_.end();
      const double old = had ? saved->second : 0.0;
      names_["j"] = k;
      r = read(m_definition_);
      if (had) {
        names_["j"] = old;
      } else {
        names_.erase("j");
      }
    } else if (const auto n = names_.find(id); n != names_.end()) {
      r.c0 = n->second;
    } else {
      fail("an unknown name \"" + id + "\"");
    }
    return r;
  }

  const Pile_Values& v_;
  std::map<std::string, double> names_;
  std::string m_definition_;
  std::string s_;
  std::size_t at_ = 0;
  std::string error_;
};

// The rows the manual writes in its section on the difference equations.
struct Manual_Rows {
  std::string m_definition;  // the right side of m(j) = ...
  std::string moment_row, five_point_row, row_before_tip, tip_row, shear_row;
  // Per load type: the two head rows and their definitions ("c = ...").
  std::map<int, std::vector<std::string>> head_rows;
  std::map<int, std::vector<std::string>> head_names;
  // One text per row or table entry not found; empty means the whole section was read.
  std::vector<std::string> problems;
};

// Strips blanks only; a line of blanks gives an empty string.
std::string trimmed(const std::string& s) {
  const std::size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The display rows (indented by four blanks, a continuation by six) of the section.
std::vector<std::string> display_rows(const std::string& section) {
  std::vector<std::string> rows;
  std::istringstream in(section);
  std::string line;
  bool in_row = false;
  while (std::getline(in, line)) {
    // The six-blank test must come first because a continuation also starts with four blanks. A
    // six-blank line that follows no row starts a new row.
    if (line.rfind("      ", 0) == 0 && in_row) {
      rows.back() += ' ';
      rows.back() += trimmed(line);
    } else if (line.rfind("    ", 0) == 0) {
      rows.push_back(trimmed(line));
      in_row = true;
    } else {
      in_row = false;
    }
  }
  return rows;
}

// Reads from the heading to the next "### " heading, or to the end when there is none. Each
// display row goes to the first pattern it matches, and a later row of the same kind overwrites an
// earlier one.
Manual_Rows Read_Manual_Rows(const std::string& doc) {
  Manual_Rows m;
  const std::string heading = "\n### The difference equations\n";
  const std::size_t from = doc.find(heading);
  if (from == std::string::npos) {
    m.problems.push_back("the section on the difference equations is not found");
    return m;
  }
  const std::size_t to = doc.find("\n### ", from + heading.size());
  const std::string section = doc.substr(from, to - from);
  for (std::string row : display_rows(section)) {
    // A note set off by three blanks and "(" is cut away before the row is classified.
    const std::size_t note = row.find("   (");  // a note set off after the row
    if (note != std::string::npos) row = trimmed(row.substr(0, note));
    if (row.rfind("m(j) = ", 0) == 0) {
      m.m_definition = row.substr(7);
    } else if (row.rfind("m(j−1) − 2 m(j)", 0) == 0) {
      m.moment_row = row;
    } else if (row.find("y(j+2)") != std::string::npos) {
      m.five_point_row = row;
    } else if (row.find("y(N−3)") != std::string::npos) {
      m.row_before_tip = row;
    } else if (row.find("T h³") != std::string::npos) {
      m.tip_row = row;
    } else if (row.find("= 2 V h³") != std::string::npos) {
      m.shear_row = row;
    }
  }
  // The table of the head rows: | load type | first head row | second head row |.
  std::istringstream in(section);
  std::string line;
  bool table = false;
  // The header line opens the table, "|---" separator lines are skipped, and the first line not
  // starting with "|" ends it.
  while (std::getline(in, line)) {
    if (line.rfind("| load type | first head row | second head row |", 0) == 0) {
      table = true;
      continue;
    }
    if (!table || line.rfind("|---", 0) == 0) continue;
    if (line.rfind("|", 0) != 0) break;
    std::vector<std::string> cells;
    std::istringstream parts(line.substr(1));
    std::string cell;
    while (std::getline(parts, cell, '|')) cells.push_back(trimmed(cell));
    if (cells.size() < 3) continue;
    // A type cell that is no number reads as 0, which the check of types 1 to 5 never asks for.
    const int type = std::atoi(cells[0].c_str());
    for (std::size_t c = 1; c <= 2; ++c) {
      // "equation, name = definition" or "equation, words": the words are a remark.
      std::string text = cells[c];
      std::vector<std::string> pieces;
      // Splits the cell at each ", ": the first piece is the equation, pieces holding " = " are
      // definitions, and the rest are remarks.
      for (std::size_t comma; (comma = text.find(", ")) != std::string::npos;) {
        pieces.push_back(text.substr(0, comma));
        text = text.substr(comma + 2);
      }
      pieces.push_back(text);
      // "the shear row" stands for the row read above, so the display rows must be read before the
      // table.
      m.head_rows[type].push_back(pieces[0] == "the shear row" ? m.shear_row : pieces[0]);
      for (std::size_t k = 1; k < pieces.size(); ++k)
        if (pieces[k].find(" = ") != std::string::npos) m.head_names[type].push_back(pieces[k]);
    }
  }
  const std::pair<const char*, const std::string*> wanted[] = {
      {"m(j)", &m.m_definition},
      {"the row in moments", &m.moment_row},
      {"the five-point row", &m.five_point_row},
      {"the row of node N − 1", &m.row_before_tip},
      {"the tip row", &m.tip_row},
      {"the shear row", &m.shear_row}};
  for (const auto& [what, text] : wanted)
    if (text->empty()) m.problems.push_back(std::string(what) + " is not found");
  // Each of types 1 to 5 needs exactly two head rows; head_rows[type] inserts an empty entry for a
  // type the table lacks.
  for (int type = 1; type <= 5; ++type)
    if (m.head_rows[type].size() != 2)
      m.problems.push_back("load type " + std::to_string(type) + " has no two head rows");
  return m;
}

// Gauss elimination with partial pivoting (row-major, order n).
std::vector<double> Dense_Solve(std::vector<double> A, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(A[i * n + k]) > std::fabs(A[p * n + k])) p = i;
    for (std::size_t j = 0; j < n; ++j) std::swap(A[k * n + j], A[p * n + j]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const double r = A[i * n + k] / A[k * n + k];
      for (std::size_t j = k; j < n; ++j) A[i * n + j] -= r * A[k * n + j];
      b[i] -= r * b[k];
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = n; i-- > 0;) {
    double s = b[i];
    for (std::size_t j = i + 1; j < n; ++j) s -= A[i * n + j] * x[j];
    x[i] = s / A[i * n + i];
  }
  return x;
}

// A pile of 24 increments whose every node has its own stiffness, spring and load, under
// a thrust, with a tip shear from a curve (the tip of the previous solution deflected the
// other way) and elastic sections, which keep the stiffness of node 2.
Pile_Values Set_Pile(std::uint32_t seed, int type) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(0.5, 2.0);
  Pile_Values v;
  const std::int32_t increments = 24;
  v.N = increments + 1;
  v.h = 300.0 / increments;
  const double R = 2.0e9, k = 600.0;
  v.P = 0.3 * 2.0 * std::sqrt(k * R);
  v.R.assign(static_cast<std::size_t>(v.N) + 1, 0.0);
  v.Es = v.q = v.R;
  M.nodes.i_Number_of_Nodes = v.N;
  M.nodes.Increment_Length = v.h;
  M.geometry.Pile_Length = 300.0;
  M.sections.i_Number_of_Sections = 1;
  M.sections.Pile_Section(1).i_Section_Type = Section_Elastic;
  M.nodes.i_Node_Section.fill(1);
  for (std::int32_t j = 1; j <= v.N; ++j) {
    const auto s = static_cast<std::size_t>(j);
    v.R[s] = R * u(gen);
    v.Es[s] = k * u(gen);
    v.q[s] = 5.0 * (u(gen) - 1.25);
    M.nodes.Node_X(j) = (j - 1) * v.h;
    M.nodes.Node_EI(j) = v.R[s];
    M.nodes.Node_Es(j) = v.Es[s];
    M.nodes.Node_Q(j) = v.q[s];
    M.nodes.Node_Y(j) = 0.0;
    M.nodes.Node_Soil_Movement(j) = 0.0;
  }
  v.R[0] = v.R[1];  // the manual's R(0) = R(1)
  M.iteration.Y_Above_Head(0) = M.iteration.Y_Above_Head(-1) = 0.0;
  M.options.UseTipShear = true;
  M.tip_shear.i_Tip_Points = 2;
  M.tip_shear.Tip_Displacement(1) = 0.0;
  M.tip_shear.Tip_Shear(1) = 0.0;
  M.tip_shear.Tip_Displacement(2) = 0.2;
  M.tip_shear.Tip_Shear(2) = 800.0;
  M.nodes.Node_Y(v.N) = -0.05;  // the previous tip deflection: T = -200
  // This is the T the manual's rows use; Rows_Against_Solver requires the solver's tip shear to
  // equal it exactly.
  v.T = -200.0;
  v.V = 2.0e3;
  v.M = type == Head_Deflection_And_Moment ? -4.0e5 : 3.0e5;
  v.S = -0.002;
  v.K = 5.0e8;
  v.Y = 0.3;
  // The first head value is the shear for types up to Head_Shear_And_Rotational_Stiffness and the
  // deflection after them, which relies on the order of the load type constants. The second value
  // is K, S or M as the type names it.
  const double first = type <= Head_Shear_And_Rotational_Stiffness ? v.V : v.Y;
  const double second = type == Head_Shear_And_Rotational_Stiffness                           ? v.K
                        : (type == Head_Shear_And_Slope || type == Head_Deflection_And_Slope) ? v.S
                                                                                              : v.M;
  // All head values are cleared first so that none set for an earlier load type remains in M.
  M.head.BC_Shear = M.head.BC_Moment = M.head.BC_Slope = M.head.BC_Rot_Stiffness =
      M.head.BC_Deflection = 0.0;
  Set_Pile_Head_Condition(type, first, second, v.P);
  M.run.i_Error_Status = 0;
  return v;
}

// The deflections y(-1) to y(N) of the manual's rows for the pile, or the first problem.
std::vector<double> Manual_Solution(const Manual_Rows& rows, const Pile_Values& v, int type,
                                    std::string& problem) {
  const std::map<std::string, double> names = {{"h", v.h}, {"P", v.P}, {"T", v.T},
                                               {"V", v.V}, {"M", v.M}, {"S", v.S},
                                               {"K", v.K}, {"Y", v.Y}, {"N", v.N}};
  Row_Reader reader(v, names, rows.m_definition);
  // Definitions are read in table order; each becomes a constant that later definitions and the
  // head rows can use.
  for (const std::string& d :
       rows.head_names.count(type) ? rows.head_names.at(type) : std::vector<std::string>{}) {
    const std::size_t eq = d.find(" = ");
    reader.name(trimmed(d.substr(0, eq)), reader.read(d.substr(eq + 3)).c0);
  }
  const std::size_t n = static_cast<std::size_t>(v.N) + 2;
  std::vector<double> A(n * n, 0.0), b(n, 0.0);
  std::size_t row = 0;
  // The form equals 0, so its constant goes to the right side with its sign changed.
  auto put = [&](const Linear& form) {
    for (const auto& [k, c] : form.coef) A[row * n + static_cast<std::size_t>(k + 1)] += c;
    b[row] = -form.c0;
    ++row;
  };
  for (std::int32_t j = 1; j <= v.N - 2; ++j) {
    reader.name("j", j);
    const Linear five = reader.read_row(rows.five_point_row);
    // The row in moments is the same row.
    const Linear moments = reader.read_row(rows.moment_row);
    // Coefficients are compared to a relative 1e-9, with a missing node counting as 0. A mismatch
    // records a problem, but the five-point row is still put.
    for (int k = -1; k <= v.N; ++k) {
      const double a = five.coef.count(k) ? five.coef.at(k) : 0.0;
      const double c = moments.coef.count(k) ? moments.coef.at(k) : 0.0;
      if (std::fabs(a - c) > 1e-9 * (std::fabs(a) + std::fabs(c)))
        problem = "the five-point row and the row in moments differ at y(" + std::to_string(k) +
                  ") of node " + std::to_string(j);
    }
    put(five);
  }
  put(reader.read_row(rows.row_before_tip));
  put(reader.read_row(rows.tip_row));
  for (const std::string& r : rows.head_rows.at(type)) put(reader.read_row(r));
  // A reader error replaces any mismatch recorded above. The solve still runs, but the caller
  // looks at the problem first.
  if (!reader.error().empty()) problem = reader.error();
  return Dense_Solve(A, b);
}

// The manual's rows against the solver for one load type: empty when they agree.
std::string Rows_Against_Solver(const Manual_Rows& rows, int type) {
  // A different seed per type gives each load type its own pile.
  const Pile_Values v = Set_Pile(4711u + static_cast<std::uint32_t>(type), type);
  std::string problem;
  const std::vector<double> x = Manual_Solution(rows, v, type, problem);
  if (!problem.empty()) return problem;
  Solve_Finite_Difference_Equations(1);
  if (M.run.i_Error_Status != 0) return "the solver failed";
  // The comparison is exact: the solver must use the same T as the rows.
  if (M.head.Tip_Shear_Force != v.T) return "the tip shear is not the one the rows take";
  // The tolerance is 1e-9 of the largest manual deflection at every node, so small deflections
  // near the tip are held to the same absolute bound.
  double scale = 0.0;
  for (const double d : x) scale = std::fmax(scale, std::fabs(d));
  for (std::int32_t j = -1; j <= v.N; ++j) {
    // The solver keeps y(-1) and y(0) above the head, apart from the nodes.
    const double solver = j <= 0 ? M.iteration.Y_Above_Head(j) : M.nodes.Node_Y(j);
    const double manual = x[static_cast<std::size_t>(j + 1)];
    // Written as a negated <= so that a NaN on either side counts as a disagreement.
    if (!(std::fabs(solver - manual) <= 1e-9 * scale))
      return "load type " + std::to_string(type) + ": y(" + std::to_string(j) + ") is " +
             std::to_string(manual) + " by the manual's rows, " + std::to_string(solver) +
             " by the solver";
  }
  return {};
}

std::string manual() { return testing::source_file("docs/technical-manual.md"); }

TEST(Difference_Rows_Doc, TheManualsRowsGiveTheSolversDeflections) {
  const Manual_Rows rows = Read_Manual_Rows(manual());
  for (const std::string& p : rows.problems) ADD_FAILURE() << p;
  // Without every row found there is no system to solve.
  if (!rows.problems.empty()) return;
  for (const int type :
       {Head_Shear_And_Moment, Head_Shear_And_Slope, Head_Shear_And_Rotational_Stiffness,
        Head_Deflection_And_Moment, Head_Deflection_And_Slope}) {
    const std::string p = Rows_Against_Solver(rows, type);
    EXPECT_TRUE(p.empty()) << p;
  }
}

// A manual whose row has another coefficient, sign, node or stiffness is found out.
TEST(Difference_Rows_Doc, ARowOfAnotherCoefficientIsFoundOut) {
  // Each case changes one place in the manual and checks that it still reads whole. It passes only
  // when at least one load type then disagrees with the solver.
  const std::string doc = manual();
  const struct {
    const char* what;
    std::string from, to;  // the first `from` of the doc becomes `to`
  } cases[] = {
      {"the tip shear's sign", "= q(N) h⁴ − 2 T h³", "= q(N) h⁴ + 2 T h³"},
      {"the tip row's stiffness", "(R(N−1) + R(N)) y(N−2)", "2 R(N−1) y(N−2)"},
      {"the thrust in the tip row", "2 (R(N−1) + R(N) − P h²)", "2 (R(N−1) + R(N) − 2 P h²)"},
      {"the stiffness below in the five-point row", "(R(j−1) + 4 R(j) + R(j+1)) y(j)",
       "(R(j−1) + 4 R(j) + 2 R(j+1)) y(j)"},
      {"the row of node N − 1 with R(N)", "(R(N−2) + 4 R(N−1)) y(N−1)",
       "(R(N−2) + 4 R(N−1) + R(N)) y(N−1)"},
      {"the shear row's thrust", "(2 R(1) − P h²) y(0)", "(2 R(1) + P h²) y(0)"},
      {"the rotational stiffness's sign", "c = h K / (2 R(1))", "c = − h K / (2 R(1))"},
      {"the slope row's increment", "| 2 | the shear row | y(2) − y(0) = 2 h S |",
       "| 2 | the shear row | y(2) − y(0) = h S |"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string changed = doc;
    const std::size_t at = changed.find(c.from);
    // The text to change must still be in the manual; otherwise the case would pass without
    // changing anything.
    ASSERT_NE(at, std::string::npos) << c.from;
    changed.replace(at, c.from.size(), c.to);
    const Manual_Rows rows = Read_Manual_Rows(changed);
    ASSERT_TRUE(rows.problems.empty());
    bool found = false;
    for (const int type :
         {Head_Shear_And_Moment, Head_Shear_And_Slope, Head_Shear_And_Rotational_Stiffness,
          Head_Deflection_And_Moment, Head_Deflection_And_Slope})
      found |= !Rows_Against_Solver(rows, type).empty();
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace kavro
