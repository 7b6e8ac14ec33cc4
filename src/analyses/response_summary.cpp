// The summary of pile-head responses of all load cases, written once after the load
// cases whatever PrintSummaryOnly says.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "analyses/analyses.h"
#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

// Column kinds 1 to 11 index the heading tables as c - 1, in the order of the data-row switch:
// case number, load-1 kind, load 1, load-2 kind, load 2, axial load, deflection, maximum moment,
// maximum shear, rotation and load type.
constexpr int kSummary_Columns = 11;
// A layout has ten positions, so one table shows at most ten of the eleven kinds: the wide layout
// leaves out kind 11, and the narrow one uses six.
constexpr int kPositions = 10;

// Heading cells of the conventional summary: rows 1 and 2, row 3 in US customary and SI.
constexpr std::string_view kRow_1[kSummary_Columns] = {
    "Load      ", "Load      ", "          ", "   Load   ", "          ", "   Axial  ",
    " Pile-head", "Max Moment", " Max Shear", " Pile-head", "    "};
constexpr std::string_view kRow_2[kSummary_Columns] = {
    "Case      ", "Type      ", " Pile-head", "   Type   ", " Pile-head", "  Loading ",
    "Deflection", "  in Pile ", "  in Pile ", " Rotation ", "Load"};
constexpr std::string_view kRow_3_US[kSummary_Columns] = {
    " No.      ", " 1        ", "  Load 1  ", "    2     ", "  Load 2  ", "    lbs   ",
    "  inches  ", "  in-lbs  ", "    lbs   ", "  radians ", "Type"};
constexpr std::string_view kRow_3_SI[kSummary_Columns] = {
    " No.      ", " 1        ", "  Load 1  ", "    2     ", "  Load 2  ", "    kN    ",
    "  meters  ", "   kN-m   ", "    kN    ", "  radians ", "Type"};

// Kind of load 1 and load 2 by load type 1 to 5.
constexpr std::string_view kLoad_1_US[5] = {"V, lb", "V, lb", "V, lb", "y, in", "y, in"};
constexpr std::string_view kLoad_1_SI[5] = {"V, kN", "V, kN", "V, kN", "y, m ", "y, m "};
// Load-2 labels are 10 characters to fill the A10 field of kind 4; load-1 labels are 5 characters
// for the A5 field of kind 2.
constexpr std::string_view kLoad_2_US[5] = {" M, in-lb ", "  S, rad  ", "R, in-lb/r", " M, in-lb ",
                                            "  S, rad  "};
constexpr std::string_view kLoad_2_SI[5] = {"  M, kN-m ", "  S, rad  ", " R, kN-m/r", "  M, kN-m ",
                                            "  S, rad  "};

// Which column kinds a conventional summary shows, in what order, and how wide and far apart they
// are; one layout serves the four heading rows and every data row, so the columns line up.
struct Summary_Layout {
  // Each position holds a column kind 1 to 11 and is written left to right; a 0 skips the
  // position, and no gap is written for it.
  int column[kPositions];  // 0: empty position
  // Field width of every kind except 1, 2, 4 and 11, which always take 4, 5, 10 and 4 characters.
  int width;
  // Blanks written before each filled position after position 0.
  int gap;
};

// Rows 1 to 3 are heading text and row 4 is the dash line; any other row number writes empty
// cells.
void Write_Heading_Row(const Summary_Layout& t, int row) {
  const bool us = M.options.IUNITS == USCS;
  for (int p = 0; p < kPositions; ++p) {
    const int c = t.column[p];
    if (c == 0) continue;
    // With the narrow layout {1, 11, 7, ...}, width 12 and gap 3, row 4 starts "----   ----
    // ------------".
    if (p > 0) Write_Blanks(t.gap);
    std::string_view cell;
    switch (row) {
      case 1:
        cell = kRow_1[c - 1];
        break;
      case 2:
        cell = kRow_2[c - 1];
        break;
      case 3:
        cell = us ? kRow_3_US[c - 1] : kRow_3_SI[c - 1];
        break;
      default:
        break;
    }
    // These fixed widths match the data row: I3,1X gives 4 characters for kinds 1 and 11, A5 gives
    // 5 for kind 2, and A10 gives 10 for kind 4.
    const int dashes = c == 1 ? 4 : c == 2 ? 5 : c == 4 ? 10 : c == 11 ? 4 : t.width;
    if (row == 4) {
      for (int k = 0; k < dashes; ++k) Report_File.put("-");
    } else if (c == 1 || c == 11) {
      // The 4- and 5-character cells are cut from the padded table text, so "Load      " becomes
      // "Load".
      Report_File.put(cell.substr(0, 4));
    } else if (c == 2) {
      Report_File.put(cell.substr(0, 5));
    } else {
      Write_Heading_Cell(cell, c == 4 ? 10 : t.width);
    }
  }
  End_Report_Line();
}

// One load case per line, with each cell in the same position and width as its heading.
void Write_Data_Row(const Summary_Layout& t, std::int32_t j) {
  const bool us = M.options.IUNITS == USCS;
  const std::int32_t type = M.load_cases.i_Load_Type(j);
  // A type outside this range gets a blank label cell rather than indexing the five-entry tables
  // at type - 1.
  const bool known = type >= Head_Shear_And_Moment && type <= Head_Deflection_And_Slope;
  for (int p = 0; p < kPositions; ++p) {
    const int c = t.column[p];
    if (c == 0) continue;
    if (p > 0) Write_Blanks(t.gap);
    switch (c) {
      case 1:
        Report_File.write("(I3,1X)", {j}, false);
        break;
      case 2:
        Report_File.write("(A5)", {known ? (us ? kLoad_1_US : kLoad_1_SI)[type - 1] : ""}, false);
        break;
      case 3:
        Write_Real_Value(M.load_cases.Load_Condition_1(j), t.width);
        break;
      case 4:
        Report_File.write("(A10)", {known ? (us ? kLoad_2_US : kLoad_2_SI)[type - 1] : ""}, false);
        break;
      case 5:
        Write_Real_Value(M.load_cases.Load_Condition_2(j), t.width);
        break;
      case 6:
        Write_Real_Value(M.load_cases.Axial_Thrust_Load(j), t.width);
        break;
      case 7:
        Write_Real_Value(M.case_results.Case_Top_Y(j), t.width);
        break;
      case 8:
        Write_Real_Value(M.case_results.Case_Max_Moment(j), t.width);
        break;
      case 9:
        Write_Real_Value(M.case_results.Case_Max_Shear(j), t.width);
        break;
      case 10:
        Write_Real_Value(M.case_results.Case_Top_Rotation(j), t.width);
        break;
      default:
        // Kind 11: the load-type number, in the same 4-character field as the case number.
        Report_File.write("(I3,1X)", {type}, false);
        break;
    }
  }
  End_Report_Line();
}

// Legend for the load-kind labels of columns 2 and 4; it is written only in the conventional
// summary.
void Write_Load_Type_Definitions() {
  Report_File.line("Definitions of Pile-head Loading Conditions:");
  Report_File.end_line();
  if (M.options.IUNITS == USCS) {
    Report_File.line("Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
    Report_File.line("Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
    Report_File.line(
        "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
    Report_File.line(
        "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
    Report_File.line(
        "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
  } else {
    Report_File.line("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
    Report_File.line("Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
    Report_File.line(
        "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
    Report_File.line("Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
    Report_File.line("Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
  }
  Report_File.end_line();
  Report_File.end_line();
}

// Widths must match Write_LRFD_Row: narrow is 4 + 4×(2+13) = 64 characters and wide is 4 +
// 7×(2+14) = 116, the length of each dash line.
void Write_LRFD_Heading() {
  const bool us = M.options.IUNITS == USCS;
  if (M.options.PrintNarrowReport) {
    Report_File.line("                         Maximum        Maximum                 ");
    Report_File.line("Load     Pile-head       Moment          Shear        Pile-Head ");
    Report_File.line("Case    Deflection       in Pile        in Pile       Rotation  ");
    Report_File.line(us ? " No.      inches         in-lbs           lbs          radians  "
                        : " No.      meters          kN-m            kN           radians  ");
    Report_File.line("----   ------------   ------------   ------------   ------------");
    return;
  }
  Report_File.line(
      "                                                                          Maximum        "
      "Maximum                    ");
  if (us) {
    Report_File.line(
        "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          "
        "Shear          Pile-Head  ");
    Report_File.line(
        "Case       Shear           Moment        Loading       Deflection         in Pile        "
        "in Pile         Rotation   ");
    Report_File.line(
        " No.        lbs            in-lbs          lbs           inches            in-lbs         "
        " lbs            radians   ");
  } else {
    Report_File.line(
        "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          "
        "Shear          Pile-Head  ");
    Report_File.line(
        "Case       Shear           Moment        Loading        Deflection        in Pile        "
        "in Pile         Rotation   ");
    Report_File.line(
        " No.        kN              kN-m           kN             meters           kN-m           "
        " kN             radians   ");
  }
  Report_File.line(
      "----  --------------  --------------  --------------  --------------  --------------  "
      "--------------  --------------");
}

void Write_LRFD_Row(std::int32_t j) {
  const bool narrow = M.options.PrintNarrowReport;
  // The narrow table drops the three factored columns, which leaves room for wider cells.
  const std::int32_t W = narrow ? 13 : 14;
  const std::int32_t G = 2;
  Report_File.write("(I3,1X)", {j}, false);
  auto cell = [&](double x) {
    Write_Blanks(G);
    Write_Real_Value(x, W);
  };
  if (!narrow) {
    cell(M.lrfd_combinations.Factored_Shear(j));
    cell(M.lrfd_combinations.Factored_Moment(j));
    cell(M.lrfd_combinations.Factored_Axial(j));
  }
  cell(M.case_results.Case_Top_Y(j));
  cell(M.case_results.Case_Max_Moment(j));
  cell(M.case_results.Case_Max_Shear(j));
  cell(M.case_results.Case_Top_Rotation(j));
  End_Report_Line();
}

// A number formatted into text: always a decimal point, then left-adjusted and trimmed.
std::string_view Trimmed(const Fmt_Text& t) { return trim_right(trim_left(t.view())); }

// Columns fill table positions 1 onward in the order given, and the width is always 12. Each call
// below is followed by Check_LRFD_Performance, so every table is written under the layout set just
// before it.
void Set_LRFD_Layout(std::initializer_list<std::int32_t> columns, std::int32_t gap) {
  std::int32_t p = 1;
  for (std::int32_t c : columns) M.lrfd_layout.i_LRFD_Table_Column(p++) = c;
  M.lrfd_layout.i_LRFD_Column_Width = 12;
  M.lrfd_layout.i_LRFD_Column_Gap = gap;
}

void Write_LRFD_Performance() {
  Write_Section_Heading("LRFD Performance by Load Case Combination", 41);
  // Only section 1's flag decides whether the shear-capacity kinds 12 to 15 are shown.
  const bool shear = M.sections.Pile_Section(1).b_User_Shear_Capacity;
  if (!M.options.PrintNarrowReport) {
    if (shear) {
      Set_LRFD_Layout({1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 1);
    } else {
      constexpr std::int32_t E = LRFD_Empty_Column;
      Set_LRFD_Layout({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, E, E, E, E}, 1);
    }
    Check_LRFD_Performance();
    Warn_Failed_LRFD_Combinations();
    Write_LRFD_Governing_Case();
    return;
  }
  constexpr std::int32_t E = LRFD_Empty_Column;
  // A narrow report splits the table in two, each with gap 4 and a blank line between them; the
  // second table is written only when shear capacity is given.
  Set_LRFD_Layout({1, 2, 3, 4, 5, 7, E, E, E, E, E, E, E, E, E}, 4);
  Check_LRFD_Performance();
  End_Report_Line();
  if (shear) {
    Set_LRFD_Layout({1, 2, 12, 13, 8, 15, E, E, E, E, E, E, E, E, E}, 4);
    Check_LRFD_Performance();
  }
  Warn_Failed_LRFD_Combinations();
  Write_LRFD_Governing_Case();
}

}  // namespace

// Writes one summary line per load case, either the LRFD form or the conventional table, and one
// plot-file line per case. It then reports the largest head deflection and rotation, and, for
// LRFD, adds the performance tables.
void Write_Pile_Response_Summary() {
  const bool us = M.options.IUNITS == USCS;
  const std::int32_t n = M.load_cases.i_Number_of_Load_Cases;
  // These keep the signed value of largest magnitude. Because the test is strict, a tie keeps the
  // earlier case: for deflections 0.5, -0.8 and 0.8 the result is -0.8. With no load cases, both
  // stay 0.
  double largest_y = 0.0;
  double largest_rotation = 0.0;

  if (M.options.UseLRFD) {
    Write_Section_Heading("Summary of Pile Responses for LRFD Analyses", 43);
    Write_LRFD_Heading();
  } else {
    Write_Section_Heading("Summary of Pile-head Responses for Conventional Analyses", 56);
  }

  // Zero-initialised; the LRFD path never reads it.
  Summary_Layout layout{};
  if (!M.options.UseLRFD) {
    Write_Load_Type_Definitions();
    if (M.options.PrintNarrowReport) {
      // Narrow: case number, load type, deflection, rotation, maximum shear and maximum moment, at
      // width 12 and gap 3.
      layout = {{1, 11, 7, 10, 9, 8, 0, 0, 0, 0}, 12, 3};
    } else {
      // Wide: every kind except 11, with rotation, shear and moment in reverse order, at width 10
      // and gap 1.
      layout = {{1, 2, 3, 4, 5, 6, 7, 10, 9, 8}, 10, 1};
    }
    for (int row = 1; row <= 4; ++row) Write_Heading_Row(layout, row);
  }

  for (std::int32_t j = 1; j <= n; ++j) {
    if (M.options.UseLRFD) {
      Write_LRFD_Row(j);
    } else {
      Write_Data_Row(layout, j);
    }
    if (std::fabs(M.case_results.Case_Top_Y(j)) > std::fabs(largest_y))
      largest_y = M.case_results.Case_Top_Y(j);
    if (std::fabs(M.case_results.Case_Top_Rotation(j)) > std::fabs(largest_rotation)) {
      largest_rotation = M.case_results.Case_Top_Rotation(j);
    }
  }

  const std::string_view line13 =
      us ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
         : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
  for (std::int32_t j = 1; j <= n; ++j) {
    // One plot record per case: five values in ES15.7 (75 characters), then the label tabbed to
    // column 105.
    Plot_File.write("(5ES15.7,T105,A)",
                    {M.case_results.Case_Top_Shear(j), M.case_results.Case_Top_Y(j),
                     M.case_results.Case_Max_Moment(j), M.case_results.Case_Max_Shear(j),
                     M.case_results.Case_Top_Rotation(j), line13});
  }

  Report_File.end_line();
  Report_File.end_line();
  // The F15.10 text is padded with blanks; Trimmed removes them before the value is placed after
  // the label.
  const Fmt_Text y_text = format("(F15.10)", {largest_y});
  Report_File.put("Maximum pile-head deflection = ");
  Report_File.put(Trimmed(y_text));
  Report_File.put(us ? " inches" : " meters");
  Report_File.end_line();
  const Fmt_Text r_text = format("(F15.10)", {largest_rotation});
  // Degrees from radians: 0.01 rad × 180/π = 0.572958 deg at F15.6.
  const Fmt_Text d_text = format("(F15.6)", {largest_rotation * 180.0 / Pi_Ten_Digits});
  Report_File.put("Maximum pile-head rotation   = ");
  Report_File.put(Trimmed(r_text));
  Report_File.put(" radians = ");
  Report_File.put(Trimmed(d_text));
  Report_File.put(" deg. ");
  Report_File.end_line();

  // The LRFD performance tables come after the maximum values, at the end of the section.
  if (M.options.UseLRFD) Write_LRFD_Performance();
}

}  // namespace kavro
