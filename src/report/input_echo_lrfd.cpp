// The LRFD tables of the report of input data: the unfactored loads and their sums by load
// type, the load and resistance factors, the factored pile-head loads of every combination
// (and turned for the pile batter), and the list of distinct factored axial loads. They
// are written from what Compute_LRFD_Factored_Loads formed.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

// Indexed by load type minus 1, in the same order as the factor columns DL through Spec of the
// summary table. Each label is 16 characters, matching the A16 field.
constexpr std::string_view kLoadLabel[LRFD_Load_Types] = {
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)",
    "Wind Load    (W)", "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)",
    "Live Roof   (Lr)", "Rain Load   (Rn)", "Snow Load   (Sn)", "Temperature (Tm)",
    "Special     (Sp)"};
// Same order as kLoadLabel. Each label is 17 characters, the width of the type column's dashes in
// the totals table.
constexpr std::string_view kTotalLabel[LRFD_Load_Types] = {
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)",
    "Wind Loads    (W)", "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)",
    "Live Roof    (Lr)", "Rain Loads   (Rn)", "Snow Loads   (Sn)", "Temperature  (Tm)",
    "Special      (Sp)"};
// The suffix of each term on the factored-load line, written after the F5.2 factor, as in "
// 1.25*DL".
constexpr std::string_view kTermCode[LRFD_Load_Types] = {
    "*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice", "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

// Writes n hyphens and ends the line; it draws the rules above and below the boxed headings.
void dashes(std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) Report_File.put("-");
  Report_File.end_line();
}

void write_load_groups(bool us, std::int32_t n) {
  Text_File& r = Report_File;
  Write_Section_Heading("Unfactored Loading Groups for LRFD Analysis");
  r.write("('Number of Loading Groups = ',I0)", {M.lrfd_loads.i_Number_of_LRFD_Loads});
  r.end_line();
  r.line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
  r.line(us ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
            : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
  r.line("-----  -----------------  ------------  ------------  ------------  ------------");
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t t = M.lrfd_loads.i_LRFD_Load_Type(i);
    // A type outside 1 to LRFD_Load_Types gets a blank label instead of an index past the table.
    // FString<16> pads the label to the A16 field.
    const std::string_view label = (t >= 1 && t <= LRFD_Load_Types) ? kLoadLabel[t - 1] : "";
    r.write("(I4,4X,A16,3F14.2,I9)",
            {i, FString<16>(label).view(), M.lrfd_loads.LRFD_Condition_1(i),
             M.lrfd_loads.LRFD_Condition_2(i), M.lrfd_loads.LRFD_Axial_Load(i),
             M.lrfd_loads.i_LRFD_Dist_Points(i)});
  }
}

void write_distributed_points(bool us, std::int32_t n) {
  Text_File& r = Report_File;
  for (std::int32_t i = 1; i <= n; ++i) {
    // Only groups with at least one point get a table. The printed heading shows the stored count,
    // while the rows follow the bounded count.
    const std::int32_t points =
        Count_Within(M.lrfd_loads.i_LRFD_Dist_Points(i), Max_LRFD_Dist_Points);
    if (points < 1) continue;
    r.blank_lines(2);
    r.write("('Number of Distributed Loading Points Input for Load Group ',I0,' = ',I0)",
            {i, M.lrfd_loads.i_LRFD_Dist_Points(i)});
    r.end_line();
    r.line("Point           Depth          Distributed Load");
    r.line(us ? "                  ft               lb/inch   "
              : "                  m                kN/m      ");
    r.line("-----     ----------------     ----------------");
    for (std::int32_t j = 1; j <= points; ++j) {
      // Depths and loads are indexed point first, group second.
      r.write("(I4,2F21.2)",
              {j, M.lrfd_loads.LRFD_Dist_Depth(j, i), M.lrfd_loads.LRFD_Dist_Load(j, i)});
    }
  }
}

void write_type_totals(bool us) {
  Text_File& r = Report_File;
  r.blank_lines(2);
  r.line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
  r.line("----------------------------------------------------------");
  r.end_line();
  r.write("('Number of Defined Unfactored Load Cases = ',I0)",
          {M.lrfd_loads.i_Number_of_LRFD_Loads});
  r.end_line();
  r.line("This table presents the sum of unfactored pile-head loads for each load type.");
  r.end_line();
  r.line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
  r.line(us ? "      Type              lbs         in-lbs         lbs           Loads   "
            : "      Type              kN           kN-M           kN           Loads   ");
  r.line("-----------------  ------------  ------------  ------------  ------------");
  // All LRFD_Load_Types types are listed, including those with no loads, with the sums as stored
  // in M.lrfd_combinations.
  for (std::int32_t t = 1; t <= LRFD_Load_Types; ++t) {
    r.write("(A,3F14.2,I10)",
            {kTotalLabel[t - 1], M.lrfd_combinations.LRFD_Type_Shear(t),
             M.lrfd_combinations.LRFD_Type_Moment(t), M.lrfd_combinations.LRFD_Type_Axial(t),
             M.lrfd_combinations.i_LRFD_Type_Loads(t)});
  }
  r.blank_lines(3);
}

// The summary table of the factors is left out of a narrow report.
void write_factors(bool wide, std::int32_t m) {
  Text_File& r = Report_File;
  dashes(77);
  r.line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
  dashes(77);
  r.end_line();
  r.write("('Number of Factored Load Combinations = ',I0)",
          {M.lrfd_combinations.i_Number_of_Combinations});
  r.end_line();
  // A narrow report stops after the number of combinations and leaves out the factor table.
  if (!wide) return;
  r.line("Summary of Load and Resistance Factors:");
  r.line("---------------------------------------");
  r.end_line();
  r.line(
      " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow  "
      " Temp   Spec   M Rf   V Rf   Name");
  r.line(
      "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----  "
      " ----   ----   ----   ----   ---------------------");
  for (std::int32_t k = 1; k <= m; ++k) {
    r.write("(I3,1X)", {k}, false);
    for (std::int32_t t = 1; t <= LRFD_Load_Types; ++t) {
      const double f = M.lrfd_combinations.Load_Factor(t, k);
      // A factor of 0 or less prints as "    -- ", seven characters like the F7.2 field, so the
      // columns stay aligned.
      if (f > 0.0) {
        r.write("(F7.2)", {f}, false);
      } else {
        r.put("    -- ");
      }
    }
    // The resistance factors are printed as stored, before the 0.75 default that write_combination
    // applies.
    r.write("(2F7.2,3X,A)", {M.lrfd_combinations.Phi_Moment(k), M.lrfd_combinations.Phi_Shear(k),
                             M.lrfd_combinations.Combination_Name(k).view()});
  }
}

// One combination: its name, resistance factors, factor line and factored loads before the
// batter turns them.
void write_combination(bool us, std::int32_t k) {
  Text_File& r = Report_File;
  r.write("('Factored Load Combination No. ',I0)", {k});
  r.line("---------------------------------");
  r.end_line();
  r.write("('Load Combination Name = ',A)", {M.lrfd_combinations.Combination_Name(k).view()});
  r.end_line();
  // The reader replaces a factor of 0 or less by 0.75; the report shows the same.
  const double phi_m =
      M.lrfd_combinations.Phi_Moment(k) > 0.0 ? M.lrfd_combinations.Phi_Moment(k) : 0.75;
  const double phi_v =
      M.lrfd_combinations.Phi_Shear(k) > 0.0 ? M.lrfd_combinations.Phi_Shear(k) : 0.75;
  r.write("('Structural Resistance Factor for Flexure = ',F5.3)", {phi_m});
  r.write("('Structural Resistance Factor for Shear   = ',F5.3)", {phi_v});
  r.end_line();

  r.put("Factored Load = ");
  for (std::int32_t t = 1; t <= LRFD_Load_Types; ++t) {
    const double f = M.lrfd_combinations.Load_Factor(t, k);
    // Only factors above 0 form terms. " +" goes before every term except that of type 1. Example:
    // DL 1.25 and LL 1.75 give " 1.25*DL + 1.75*LL".
    if (!(f > 0.0)) continue;
    if (t != 1) r.put(" +");
    r.write("(F5.2,A)", {f, kTermCode[t - 1]}, false);
  }
  // Ends the factor line. It also covers a combination with no positive factor, which leaves just
  // "Factored Load = ".
  r.line(" ");
  r.end_line();

  // The unit text comes from the unit system here, not from the labels used in other sections.
  r.write("('Factored Horizontal Force = ',F24.2,A)",
          {M.lrfd_combinations.Factored_Horizontal_Force(k), us ? " lbs" : " kN"});
  r.write("('Factored Vertical Force   = ',F24.2,A)",
          {M.lrfd_combinations.Factored_Vertical_Force(k), us ? " lbs" : " kN"});
  r.write("('Factored Moment           = ',F24.2,A)",
          {M.lrfd_combinations.Factored_Moment(k), us ? " in-lbs" : " kN-m"});
  r.end_line();
}

void write_combinations(bool us, std::int32_t m) {
  Text_File& r = Report_File;
  r.blank_lines(3);
  dashes(78);
  r.write("(18X,A)", {"Computed Factored Loads for LRFD Analyses"});
  dashes(78);
  r.end_line();
  for (std::int32_t k = 1; k <= m; ++k) write_combination(us, k);
}

// The factored loads before the batter turns them; a narrow report leaves out the names.
void write_factored_totals(bool wide, std::int32_t m) {
  Text_File& r = Report_File;
  r.end_line();
  r.line("Totals of Factored Loads by Load Combination:");
  r.line("---------------------------------------------");
  r.blank_lines(2);
  // The wide and narrow tables differ only in the name column. The unit row is written only for
  // USCS or SI.
  if (wide) {
    r.line("      Load             Factored           Factored           Factored      ");
    r.line(
        "   Combination       Horiz. Force          Moment           Vert. Force     Load "
        "Combination Name  ");
    if (M.options.IUNITS == USCS) {
      r.line("     Number               lbs              in-lbs               lbs        ");
    } else if (M.options.IUNITS == SI) {
      r.line("     Number               kN                kN-m                kN         ");
    }
    r.line(
        "----------------   ----------------   ----------------   ----------------   "
        "--------------------------------------------------------------");
    for (std::int32_t k = 1; k <= m; ++k) {
      r.write("(I9,7X,3F19.2,3X,A)", {k, M.lrfd_combinations.Factored_Horizontal_Force(k),
                                      M.lrfd_combinations.Factored_Moment(k),
                                      M.lrfd_combinations.Factored_Vertical_Force(k),
                                      M.lrfd_combinations.Combination_Name(k).view()});
    }
  } else {
    r.line("      Load             Factored           Factored           Factored    ");
    r.line("   Combination       Horiz. Force          Moment           Vert. Force  ");
    if (M.options.IUNITS == USCS) {
      r.line("     Number               lbs              in-lbs               lbs      ");
    } else if (M.options.IUNITS == SI) {
      r.line("     Number               kN                kN-m                kN       ");
    }
    r.line("----------------   ----------------   ----------------   ----------------");
    for (std::int32_t k = 1; k <= m; ++k) {
      r.write("(I9,7X,3F19.2)", {k, M.lrfd_combinations.Factored_Horizontal_Force(k),
                                 M.lrfd_combinations.Factored_Moment(k),
                                 M.lrfd_combinations.Factored_Vertical_Force(k)});
    }
  }
}

// The transformation and the turned loads, in wide and narrow reports alike.
void write_batter_table(std::int32_t m) {
  Text_File& r = Report_File;
  const double b = M.geometry.Pile_Batter_Angle;
  // The batter angle goes into cos and sin as radians; Degrees converts it only for the printed
  // line. Example: an angle of 0 gives c = 1 and s = 0, so shear equals the horizontal force and
  // axial force the vertical.
  const double c = std::cos(b);
  const double s = std::sin(b);
  r.blank_lines(2);
  r.line("Factored Loads Transformed for Pile Batter by Load Combination:");
  r.line("---------------------------------------------------------------");
  r.end_line();
  r.line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
  r.line("using the following:");
  r.end_line();
  r.write("('Pile PileBatter = ',F7.3,' degrees')", {Degrees(b)});
  r.end_line();
  r.line("Transformation Matrix and Equations:");
  r.end_line();
  // Row 1 of the printed matrix gives the shear and row 2 the axial force, as the two equations
  // below state.
  r.write("('   T(1,1) =  Cos(PileBatter) = ',F8.4,'   T(1,2) = Sin(PileBatter) = ',F8.4)", {c, s});
  r.end_line();
  r.write("('   T(2,1) = -Sin(PileBatter) = ',F8.4,'   T(2,2) = Cos(PileBatter) = ',F8.4)",
          {-s, c});
  r.blank_lines(2);
  r.line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
  r.line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
  r.blank_lines(2);
  r.line("      Load             Factored           Factored          Factored");
  r.line(
      "  Combination         Shear Force          Moment          Axial Force      Load "
      "Combination Name  ");
  r.line(
      "----------------   ----------------   ----------------   ----------------   "
      "--------------------------------------------------------------");
  // The shears and axial forces shown are the stored values in M.lrfd_combinations; c and s here
  // only describe the transform.
  for (std::int32_t k = 1; k <= m; ++k) {
    r.write(
        "(I9,7X,3F19.2,A)",
        {k, M.lrfd_combinations.Factored_Shear(k), M.lrfd_combinations.Factored_Moment(k),
         M.lrfd_combinations.Factored_Axial(k), M.lrfd_combinations.Combination_Name(k).view()});
  }
}

// The distinct thrusts in the unit of the loads.
void write_thrust_list() {
  Text_File& r = Report_File;
  const std::int32_t count = M.axial_thrusts.i_Number_of_LRFD_Thrusts;
  r.blank_lines(2);
  r.line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  r.line("------------------------------------------------------------------");
  r.end_line();
  r.write("('Number of Unique Axial Thrust Values = ',I0)", {count});
  r.end_line();
  r.line("Number   Factored Axial Thrust");
  r.line("------   ---------------------");
  // The stored count is used as is, and the values are listed in stored order, numbered from 1.
  for (std::int32_t t = 1; t <= count; ++t)
    r.write("(I4,F16.3)", {t, M.axial_thrusts.LRFD_Thrust_Load(t)});
}

}  // namespace

void Write_LRFD_Factored_Loads() {
  const bool us = M.options.IUNITS == USCS;
  const bool wide = !M.options.PrintNarrowReport;
  // n and m bound the loops of every helper that walks groups or combinations.
  const std::int32_t n = Count_Within(M.lrfd_loads.i_Number_of_LRFD_Loads, Max_LRFD_Loads);
  const std::int32_t m =
      Count_Within(M.lrfd_combinations.i_Number_of_Combinations, Max_Combinations);
  // The sections follow a fixed order: groups, their distributed points, type totals, factors,
  // each combination, factored totals, the batter table and the thrust list.
  write_load_groups(us, n);
  write_distributed_points(us, n);
  write_type_totals(us);
  write_factors(wide, m);
  write_combinations(us, m);
  write_factored_totals(wide, m);
  // The batter table appears only when Batter_Turns_LRFD_Loads holds for the angle. The thrust
  // list closes every LRFD echo.
  if (Batter_Turns_LRFD_Loads(M.geometry.Pile_Batter_Angle)) write_batter_table(m);
  write_thrust_list();
}

}  // namespace kavro
