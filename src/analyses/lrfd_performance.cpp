// The LRFD performance table: for every combination and pile section the developed moment
// and shear against the factored capacities, with a Pass or FAIL verdict per cell, and the
// combination and section that came closest to (or furthest beyond) each capacity.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "analyses/analyses.h"
#include "model/model.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

constexpr std::int32_t kColumns = 15;

// Heading cells by column: rows 1 to 4, the unit row in US customary and SI units. Columns
// 1, 2 and 11 are written as they stand, the others centred in the column width.
struct Column_Heading {
  std::string_view row[4];
  std::string_view units_us;
  std::string_view units_si;
};

constexpr std::string_view kBlank10 = "          ";
constexpr std::string_view kBlank44 = "                                            ";

constexpr Column_Heading kHeadings[kColumns] = {
    {{"    ", "Load", "Case", " No."}, "    ", "    "},
    {{"       ", "       ", "Section", "  No.  "}, "       ", "       "},
    {{kBlank10, "Resistance", "  Factor  ", "for Moment"}, kBlank10, kBlank10},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   "},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   "},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, kBlank10, kBlank10},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, kBlank10, kBlank10},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    "},
    {{kBlank10, " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  "},
    {{kBlank10, " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians "},
    {{kBlank44, kBlank44, kBlank44, "        Name of Load Case Combination        "},
     kBlank44,
     kBlank44},
    {{kBlank10, "Resistance", "  Factor  ", " for Shear"}, kBlank10, kBlank10},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    "},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, kBlank10, kBlank10},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, kBlank10, kBlank10},
};

constexpr std::int32_t kMoment_Verdict = 7;
constexpr std::int32_t kShear_Verdict = 15;

constexpr std::int32_t kDash_Width_1 = 4;
constexpr std::int32_t kDash_Width_2 = 7;
constexpr std::int32_t kDash_Width_11 = 45;

bool Shown(std::int32_t c) { return c >= 1 && c <= kColumns; }

void Write_Dashes(std::int32_t n) {
  for (std::int32_t k = 0; k < n; ++k) Report_File.put("-");
}

// Heading row 1 to 4, 5 the unit row, 6 the dash row.
void Write_Heading_Row(std::int32_t row) {
  const std::int32_t W = M.lrfd_layout.i_LRFD_Column_Width;
  for (std::int32_t p = 1; p <= kColumns; ++p) {
    const std::int32_t c = M.lrfd_layout.i_LRFD_Table_Column(p);
    if (!Shown(c)) continue;
    if (p > 1) Write_Blanks(M.lrfd_layout.i_LRFD_Column_Gap);
    const Column_Heading& h = kHeadings[c - 1];
    if (row == 6) {
      Write_Dashes(c == 1 ? kDash_Width_1 : c == 2 ? kDash_Width_2 : c == 11 ? kDash_Width_11 : W);
      continue;
    }
    const std::string_view cell =
        row <= 4 ? h.row[row - 1] : (M.options.IUNITS == USCS ? h.units_us : h.units_si);
    if (c == 1 || c == 2 || c == 11) {
      Report_File.put(cell);
    } else {
      Write_Heading_Cell(cell, W);
    }
  }
  End_Report_Line();
}

// The verdict of a fraction: only a magnitude below 1 passes; 1, an unbounded and an
// undefined fraction fail.
bool Passes(double fraction) { return std::fabs(fraction) < 1.0; }

// The capacity, fraction and verdict cells; an elastic section has no capacity and no
// verdict, and counts neither way.
void Write_Capacity(bool elastic, double capacity) {
  if (elastic) {
    Write_Heading_Cell(" Infinite ", M.lrfd_layout.i_LRFD_Column_Width);
  } else {
    Write_Real_Value(capacity, M.lrfd_layout.i_LRFD_Column_Width);
  }
}

void Write_Fraction(bool elastic, double fraction) {
  if (elastic) {
    Write_Heading_Cell("    N/A   ", M.lrfd_layout.i_LRFD_Column_Width);
  } else {
    Write_Real_Value(fraction, M.lrfd_layout.i_LRFD_Column_Width);
  }
}

void Write_Verdict(bool elastic, double fraction) {
  const std::int32_t W = M.lrfd_layout.i_LRFD_Column_Width;
  if (elastic) {
    Write_Heading_Cell("    N/A   ", W);
  } else if (Passes(fraction)) {
    Write_Heading_Cell("   Pass   ", W);
  } else {
    Write_Heading_Cell("   FAIL   ", W);
    M.lrfd_tables.i_LRFD_Fail_Count += 1;
  }
}

// A check of a non-elastic section that does not pass (an elastic section counts neither
// way).
bool Fails(std::int32_t s, double fraction) {
  return M.sections.Pile_Section(s).i_Section_Type != Section_Elastic && !Passes(fraction);
}

bool Layout_Shows(std::int32_t column) {
  for (std::int32_t p = 1; p <= kColumns; ++p)
    if (M.lrfd_layout.i_LRFD_Table_Column(p) == column) return true;
  return false;
}

// A resistance factor as a text cell: formatted first, so it keeps its decimal point in
// decimal-comma runs.
void Write_Factor(double phi) {
  const Fmt_Text t = format("(F7.2,3X)", {phi});
  Write_Heading_Cell(t.view(), M.lrfd_layout.i_LRFD_Column_Width);
}

void Write_Row(std::int32_t j, std::int32_t s) {
  const std::int32_t W = M.lrfd_layout.i_LRFD_Column_Width;
  const bool elastic = M.sections.Pile_Section(s).i_Section_Type == Section_Elastic;
  for (std::int32_t p = 1; p <= kColumns; ++p) {
    const std::int32_t c = M.lrfd_layout.i_LRFD_Table_Column(p);
    if (!Shown(c)) continue;
    if (p > 1) Write_Blanks(M.lrfd_layout.i_LRFD_Column_Gap);
    switch (c) {
      case 1:
        if (s == 1) {
          Report_File.write("(I3,1X)", {j}, false);
        } else {
          Write_Blanks(4);
        }
        break;
      case 2:
        Report_File.write("(I4,3X)", {s}, false);
        break;
      case 3:
        Write_Factor(M.lrfd_combinations.Phi_Moment(j));
        break;
      case 4:
        Write_Capacity(elastic, M.lrfd_tables.LRFD_Moment_Capacity(s, j));
        break;
      case 5:
        Write_Real_Value(M.lrfd_tables.LRFD_Developed_Moment(s, j), W);
        break;
      case 6:
        Write_Fraction(elastic, M.lrfd_tables.LRFD_Moment_Fraction(s, j));
        break;
      case kMoment_Verdict:
        Write_Verdict(elastic, M.lrfd_tables.LRFD_Moment_Fraction(s, j));
        break;
      case 8:
        Write_Real_Value(M.lrfd_tables.LRFD_Developed_Shear(s, j), W);
        break;
      case 9:
        Write_Real_Value(M.case_results.Case_Top_Y(j), W);
        break;
      case 10:
        Write_Real_Value(M.case_results.Case_Top_Rotation(j), W);
        break;
      case 11:
        Report_File.write("(A45)", {M.lrfd_combinations.Combination_Name(j).view()}, false);
        break;
      case 12:
        Write_Factor(M.lrfd_combinations.Phi_Shear(j));
        break;
      case 13:
        Write_Capacity(elastic, M.lrfd_tables.LRFD_Shear_Capacity(s, j));
        break;
      case 14:
        Write_Fraction(elastic, M.lrfd_tables.LRFD_Shear_Fraction(s, j));
        break;
      default:
        Write_Verdict(elastic, M.lrfd_tables.LRFD_Shear_Fraction(s, j));
        break;  // 15
    }
  }
  End_Report_Line();
}

// The nodes of section s that the table reads: none when the section holds no node (first
// node 0); a range whose last node lies before its first holds the first node only.
struct Node_Range {
  std::int32_t first;
  std::int32_t last;
  bool empty() const { return first == 0; }
};

Node_Range Section_Nodes(std::int32_t s) {
  const std::int32_t first = M.nodes.i_First_Node_Of_Section(s);
  if (first < 1 || first > Max_Node_Slots) return {0, 0};
  std::int32_t last = M.nodes.i_Last_Node_Of_Section(s);
  if (last < first) last = first;
  if (last > Max_Node_Slots) last = static_cast<std::int32_t>(Max_Node_Slots);
  return {first, last};
}

// The node where the case results put the largest moment or shear of a section. A node is
// recorded only when a magnitude exceeds the cleared maximum of the case: without any (a
// purely axial combination, or no shear at all) it is 0 or a node of an earlier layout.
// The section's first node stands in for it then.
std::int32_t Node_Of_Maximum(double maximum, std::int32_t k, const Node_Range& r) {
  if (maximum == 0.0 || k < r.first || k > r.last) return r.first;
  return k;
}

std::int32_t Max_Moment_Node(std::int32_t s, std::int32_t j, const Node_Range& r) {
  return Node_Of_Maximum(M.case_results.Section_Max_Moment(s, j),
                         M.case_results.i_Section_Max_Moment_Node(s, j), r);
}

std::int32_t Max_Shear_Node(std::int32_t s, std::int32_t j, const Node_Range& r) {
  return Node_Of_Maximum(M.case_results.Section_Max_Shear(s, j),
                         M.case_results.i_Section_Max_Shear_Node(s, j), r);
}

// The nominal moment capacity of section s at the thrust of combination j. Every
// combination's factored axial load is in the thrust list; an index outside it (a load
// that is not a number) has no capacity, and its fraction fails.
double Nominal_Capacity(std::int32_t s, std::int32_t j) {
  const std::int32_t t = M.lrfd_combinations.i_LRFD_Thrust_Index(j);
  if (t < 1 || t > Max_Thrusts) return std::nan("");
  return M.mc_tables.Nominal_Moment_Capacity(s, t);
}

// The node of a tapered section with the largest |value / (phi x capacity)|, the first
// one on equal values.
std::int32_t Scan_Nodes(const Node_Range& r, std::int32_t j, double phi, bool moment) {
  std::int32_t best = r.first;
  double largest = -1.0;
  for (std::int32_t i = r.first; i <= r.last; ++i) {
    const double value =
        moment ? M.case_results.Case_Node_Moment(i, j) : M.case_results.Case_Node_Shear(i, j);
    const double capacity = moment ? M.nodes.Node_Mcap(i) : M.nodes.Node_Vcap(i);
    const double f = std::fabs(value / (phi * capacity));
    if (f > largest) {
      largest = f;
      best = i;
    }
  }
  return best;
}

void Compute_Moment_Capacities(std::int32_t n, std::int32_t sections) {
  M.lrfd_tables.Governing_Moment_Node.fill(0);
  for (std::int32_t j = 1; j <= n; ++j) {
    const double phi = M.lrfd_combinations.Phi_Moment(j);
    for (std::int32_t s = 1; s <= sections; ++s) {
      const Pile_Section& S = M.sections.Pile_Section(s);
      const Node_Range r = Section_Nodes(s);
      double developed = r.empty() ? 0.0 : M.case_results.Section_Max_Moment(s, j);
      double capacity = 0.0;
      if (S.i_Section_Type == Section_Elastic) {
        capacity = 0.0;
      } else if (S.i_Section_Type == Section_Elastic_Plastic && S.b_Tapered_Section) {
        if (r.empty()) {
          capacity = phi * S.Plastic_Moment_Top;
        } else {
          const std::int32_t k = Scan_Nodes(r, j, phi, true);
          developed = M.case_results.Case_Node_Moment(k, j);
          capacity = phi * M.nodes.Node_Mcap(k);
          M.lrfd_tables.Governing_Moment_Node(s, j) = k;
        }
      } else if (S.i_Section_Type == Section_Elastic_Plastic && !Is_H_Shape(S.i_Elastic_Shape)) {
        capacity = r.empty() ? phi * S.Plastic_Moment_Top
                             : phi * M.nodes.Node_Mcap(Max_Moment_Node(s, j, r));
      } else {
        // H-piles among the elastic-plastic sections, and every section of materials or
        // input curves: the nominal capacity at the combination's thrust.
        capacity = phi * Nominal_Capacity(s, j);
      }
      M.lrfd_tables.LRFD_Moment_Capacity(s, j) = capacity;
      M.lrfd_tables.LRFD_Developed_Moment(s, j) = developed;
      M.lrfd_tables.LRFD_Moment_Fraction(s, j) =
          S.i_Section_Type == Section_Elastic ? 0.0 : std::fabs(developed / capacity);
    }
  }
}

void Compute_Shear_Capacities(std::int32_t n, std::int32_t sections) {
  M.lrfd_tables.Governing_Shear_Node.fill(1);
  for (std::int32_t j = 1; j <= n; ++j) {
    const double phi = M.lrfd_combinations.Phi_Shear(j);
    for (std::int32_t s = 1; s <= sections; ++s) {
      const Pile_Section& S = M.sections.Pile_Section(s);
      const Node_Range r = Section_Nodes(s);
      double developed = r.empty() ? 0.0 : M.case_results.Section_Max_Shear(s, j);
      double capacity = 0.0;
      // The developed shear acts at the node of the section's largest shear, unless the
      // scan of a tapered section chooses another; a section without nodes keeps node 1.
      if (!r.empty()) M.lrfd_tables.Governing_Shear_Node(s, j) = Max_Shear_Node(s, j, r);
      if (S.i_Section_Type == Section_Elastic) {
        capacity = 0.0;
      } else if (S.i_Section_Type == Section_Elastic_Plastic && S.b_Tapered_Section && !r.empty()) {
        const std::int32_t k = Scan_Nodes(r, j, phi, false);
        developed = M.case_results.Case_Node_Shear(k, j);
        capacity = phi * M.nodes.Node_Vcap(k);
        M.lrfd_tables.Governing_Shear_Node(s, j) = k;
      } else {
        capacity = phi * S.Shear_Capacity;
      }
      M.lrfd_tables.LRFD_Shear_Capacity(s, j) = capacity;
      M.lrfd_tables.LRFD_Developed_Shear(s, j) = developed;
      M.lrfd_tables.LRFD_Shear_Fraction(s, j) =
          S.i_Section_Type == Section_Elastic ? 0.0 : std::fabs(developed / capacity);
    }
  }
}

// The pair with the largest fraction, combination by combination and section by section
// from (1, 1); an equal fraction keeps the earlier pair.
void Find_Governing_Pair(const FArray<double, 1, Max_Sections, 1, Max_Combinations>& fraction,
                         std::int32_t n, std::int32_t sections, std::int32_t& case_out,
                         std::int32_t& section_out) {
  case_out = 1;
  section_out = 1;
  double largest = fraction(1, 1);
  for (std::int32_t j = 1; j <= n; ++j) {
    for (std::int32_t s = 1; s <= sections; ++s) {
      if (fraction(s, j) > largest) {
        largest = fraction(s, j);
        case_out = j;
        section_out = s;
      }
    }
  }
}

// Whether a non-elastic section fails the check of the other table in some combination:
// the shear check when `moment` is set, the moment check otherwise.
bool Other_Check_Fails(bool moment, std::int32_t n, std::int32_t sections) {
  for (std::int32_t j = 1; j <= n; ++j) {
    for (std::int32_t s = 1; s <= sections; ++s) {
      const double f = moment ? M.lrfd_tables.LRFD_Shear_Fraction(s, j)
                              : M.lrfd_tables.LRFD_Moment_Fraction(s, j);
      if (Fails(s, f)) return true;
    }
  }
  return false;
}

// The closing line of a table, which the reader takes as the verdict of the rows above it.
// A table that shows both checks, or the only check of the run, speaks for every check.
// The narrow report gives each check a table of its own: there a line names the check of
// its table, so that a moment table does not read as passed above a shear table that
// fails (nor the reverse), and a count of failed combinations is not taken for the count
// of the run; "All LRFD load combinations have passed for all pile sections." stays where
// both checks pass, as it is true then.
void Write_Closing_Line(std::int32_t n, std::int32_t sections, std::int32_t failed_combinations,
                        std::int32_t failed_moment) {
  const std::int32_t failed = M.lrfd_tables.i_LRFD_Fail_Count;
  const bool moment = Layout_Shows(kMoment_Verdict);
  const bool shear = Layout_Shows(kShear_Verdict);
  const bool both = moment && shear;
  const bool one_of_two = !both && (shear || M.sections.Pile_Section(1).b_User_Shear_Capacity);
  const std::string_view check = !one_of_two ? ""
                                 : moment    ? " the moment check"
                                             : " the shear check";
  if (failed == 0) {
    if (one_of_two && Other_Check_Fails(moment, n, sections)) {
      Report_File.write(
          "(A,A,A)", {"All LRFD load combinations have passed", check, " for all pile sections."});
    } else {
      Report_File.line("All LRFD load combinations have passed for all pile sections.");
    }
  } else if (both) {
    Report_File.write(
        "(I0,A,I0,A,I0,A,I0,A)",
        {failed_combinations, " LRFD load combinations have failed; failing checks: ", failed, " (",
         failed_moment, " of moment, ", failed - failed_moment, " of shear)."});
  } else {
    Report_File.write("(I0,A,A,A,I0,A)",
                      {failed_combinations, " LRFD load combinations have failed", check,
                       "; failing checks: ", failed, "."});
  }
}

}  // namespace

void Check_LRFD_Performance() {
  static_assert(Max_Combinations <= Max_Load_Cases, "every combination has its case results");
  const std::int32_t n = Count_Within(M.load_cases.i_Number_of_Load_Cases, Max_Combinations);
  const std::int32_t sections = Count_Within(M.sections.i_Number_of_Sections, Max_Sections);
  M.lrfd_tables.i_LRFD_Fail_Count = 0;

  for (std::int32_t row = 1; row <= 6; ++row) Write_Heading_Row(row);

  Compute_Moment_Capacities(n, sections);
  Find_Governing_Pair(M.lrfd_tables.LRFD_Moment_Fraction, n, sections,
                      M.lrfd_tables.i_Governing_Moment_Case,
                      M.lrfd_tables.i_Governing_Moment_Section);
  Compute_Shear_Capacities(n, sections);
  Find_Governing_Pair(M.lrfd_tables.LRFD_Shear_Fraction, n, sections,
                      M.lrfd_tables.i_Governing_Shear_Case,
                      M.lrfd_tables.i_Governing_Shear_Section);

  // The closing line counts combinations, each once however many of its checks fail, and
  // a table with both checks says how many of its failing checks are of each.
  std::int32_t failed_combinations = 0;
  std::int32_t failed_moment = 0;
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int32_t failed_before = M.lrfd_tables.i_LRFD_Fail_Count;
    for (std::int32_t s = 1; s <= sections; ++s) {
      Write_Row(j, s);
      if (Fails(s, M.lrfd_tables.LRFD_Moment_Fraction(s, j))) failed_moment += 1;
    }
    if (M.lrfd_tables.i_LRFD_Fail_Count > failed_before) failed_combinations += 1;
  }

  Report_File.end_line();
  Write_Closing_Line(n, sections, failed_combinations, failed_moment);
}

void Warn_Failed_LRFD_Combinations() {
  const std::int32_t n = Count_Within(M.load_cases.i_Number_of_Load_Cases, Max_Combinations);
  const std::int32_t sections = Count_Within(M.sections.i_Number_of_Sections, Max_Sections);
  const bool shear = M.sections.Pile_Section(1).b_User_Shear_Capacity;
  for (std::int32_t j = 1; j <= n; ++j) {
    bool failed = false;
    for (std::int32_t s = 1; s <= sections && !failed; ++s) {
      failed = Fails(s, M.lrfd_tables.LRFD_Moment_Fraction(s, j)) ||
               (shear && Fails(s, M.lrfd_tables.LRFD_Shear_Fraction(s, j)));
    }
    if (failed) Add_Warning(msg::LRFD_Case_Overloaded);
  }
}

}  // namespace kavro
