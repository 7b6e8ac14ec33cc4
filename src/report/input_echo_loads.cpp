// Echo of the pile-head loading, the buckling control data, the tip shear curve and the
// depths of reported p-y curves, with the checks of the last three.
#include <cstdint>
#include <string_view>

#include "model/depth_side.h"
#include "model/model.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

// " " and the unit, left-justified and blank-padded (or cut) to `width` characters.
template <std::size_t W>
void put_unit_field(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
  // The text is " " followed by a, b and c, then blank-padded or cut to W by FString<W>. Example:
  // W = 9 with "in", "-" and "lbs" gives " in-lbs" followed by two blanks.
  Fmt_Text t;
  fmt_A(t, " ");
  fmt_A(t, a);
  fmt_A(t, b);
  fmt_A(t, c);
  Report_File.put(FString<W>(t.view()).view());
}

// A value line of the buckling data: the label (which reaches column 56 with its own
// blanks), the value, and the unit.
void buckling_value(std::string_view label, double x, std::string_view unit,
                    std::string_view unit2 = {}) {
  // The label ends in "= " and the value follows it directly, then a blank, the unit and unit2.
  // unit2 is empty except for the rotational stiffness, which adds "/radian" to the moment unit.
  Report_File.put(label);
  Write_Echo_Value(x);
  Report_File.put(" ");
  Report_File.put(unit);
  Report_File.line(unit2);
}

}  // namespace

void Write_PY_Output_Depths() {
  Text_File& r = Report_File;
  Write_Section_Heading("Specified Depths for Output of p-y Curves");

  const std::int32_t n = Count_Within(M.py_depths.i_Number_of_PY_Depths, Max_PY_Depths);
  // The count and the print flag are reset, and accepted depths are packed to the front of the
  // same array. The write index never passes the read index i, so no unread depth is overwritten.
  M.options.PrintPYCurves = 0;
  M.py_depths.i_Number_of_PY_Depths = 0;
  // A printed depth is vertical: the pile reaches it down to the tip's vertical depth,
  // above the pile length on a battered pile. The tip is the sum of the typed section
  // lengths: a depth within the boundary tolerance of it is at the tip (40 ft against 4.3 +
  // 30.9 + 4.8 ft).
  const double tip = fn_Vertical_Tip_Depth();
  const double tolerance = fn_Boundary_Tolerance_Before_Division();
  for (std::int32_t i = 1; i <= n; ++i) {
    const double d = M.py_depths.PY_Depth(i);
    const Depth_Side tip_side = fn_Side_Of_Boundary(d, tip, tolerance);
    // A depth is kept when it is not above the ground surface, not negative, and not past the tip
    // by more than the tolerance. Example: with the ground at 2 ft and the tip at 40 ft, 10 ft is
    // kept and 45 ft is refused.
    if (d >= M.geometry.Ground_Surface_Depth && d >= 0.0 && tip_side != Depth_Side::Below) {
      M.py_depths.i_Number_of_PY_Depths += 1;
      // The flag turns to 1 with the first accepted depth. It stays 0 only when no depth is
      // accepted.
      M.py_depths.PY_Depth(M.py_depths.i_Number_of_PY_Depths) = d;
      M.options.PrintPYCurves = 1;
      continue;
    }
    // The first refused depth ends the echo. Later depths are not checked, the table below is not
    // written, and the count keeps only the depths accepted before it.
    if (d > tip && tip_side == Depth_Side::Below) {
      for (Text_File* f : {&Message_File, &Report_File}) {
        f->line(msg::PY_Print_Depth_Below_Tip.heading);
        f->blank_lines(2);
        f->line("Problem:  Printing of a p-y curve was specified below the pile tip.");
        f->blank_lines(2);
        f->line("Solution:  Specify printing depths only for depths above the pile tip.");
        f->blank_lines(2);
        f->write("('Input Point ',I0,' at ',F0.2,' ',A,A)",
                 {i, d, M.labels.Label_Depth.view(),
                  " was not printed because it is below the pile tip."});
      }
      Record_Error(msg::PY_Print_Depth_Below_Tip);
      return;
    }
    // Any other refused depth, such as one above the ground surface or a negative one, gets the
    // above-ground message in both files, and the echo ends here as well.
    Message_File.line(msg::PY_Print_Depth_Above_Ground.heading);
    Message_File.end_line();
    Message_File.line("Problem:  A depth above the ground surface was specified for the printing");
    Message_File.line("of a p-y curve.");
    Message_File.end_line();
    Message_File.line("Solution:  Specify a depth between the ground surface and pile tip.");
    Message_File.end_line();
    r.line(msg::PY_Print_Depth_Above_Ground.heading);
    r.end_line();
    r.line("Problem:  A depth above the ground surface was specified for the printing ");
    r.line("          of a p-y curve.");
    r.end_line();
    r.line("Solution: Specify a depth between the ground surface and pile tip.");
    r.end_line();
    Record_Error(msg::PY_Print_Depth_Above_Ground);
    return;
  }

  // Reached only when every depth was accepted. With no depths entered, the heading and column
  // titles are written with no rows.
  r.write("('Lateral load-transfer (p-y) curves are computed and output at ',I0,' depths.')",
          {M.py_depths.i_Number_of_PY_Depths});
  r.line("(Note that load-transfer values are computed at the specified depths and ");
  r.line("may differ from values computed at nodal points )");
  r.blank_lines(2);
  r.line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
  r.write("(' No.',T22,A,T49,A)", {M.labels.Label_Depth.trimmed(), M.labels.Label_Depth.trimmed()});
  r.line("-----      ---------------------      --------------------------");
  for (std::int32_t i = 1; i <= M.py_depths.i_Number_of_PY_Depths; ++i) {
    // The last column is measured from the ground surface. Example: depth 10 with the ground 2
    // below the head prints 8.000.
    r.write("(I3,F22.3,F27.3)", {i, M.py_depths.PY_Depth(i),
                                 M.py_depths.PY_Depth(i) - M.geometry.Ground_Surface_Depth});
  }
  r.end_line();
  // The depth goes into the text first, so it keeps a decimal point in either mode.
  const Fmt_Text depth = format("(F15.4)", {M.geometry.Ground_Surface_Depth});
  // trim_left drops the blanks that F15.4 puts before the number. Example: a ground depth of 2
  // becomes "2.0000" in the sentence.
  r.write("(A,A,' ',A)", {"Depth of ground surface below top of pile = ",
                          trim_right(trim_left(depth.view())), M.labels.Label_Depth.trimmed()});
  r.blank_lines(3);
}

void Write_Tip_Shear_Curve() {
  Text_File& r = Report_File;
  Write_Section_Heading("Shear Resistance Curve at Pile Tip");
  r.line("Point     Displacement     Tip Shear Force");
  r.write("(' No.',T16,A,T36,A)",
          {M.labels.Label_Length.trimmed(), M.labels.Label_Force.trimmed()});
  r.line("-----     ------------     ---------------");

  const std::int32_t n = Count_Within(M.tip_shear.i_Tip_Points, Max_Tip_Points);
  // With no points, one blank line stands for the empty table, and the check below then flags
  // point 1.
  if (n == 0) r.end_line();
  for (std::int32_t i = 1; i <= n; ++i) {
    r.write("(I4,5X,F10.3,10X,F10.3)",
            {i, M.tip_shear.Tip_Displacement(i), M.tip_shear.Tip_Shear(i)});
  }

  // The solver reads the tip shear from this curve from zero displacement upwards; a curve
  // with no points has no first point at zero and fails there too.
  std::int32_t bad = 0;
  if (n == 0 || M.tip_shear.Tip_Displacement(1) != 0.0) {
    bad = 1;
  } else {
    for (std::int32_t i = 2; i <= n && bad == 0; ++i) {
      // A point is bad when its displacement is not strictly greater than the one before it, so
      // equal or NaN values fail too. Example: displacements 0, 0.1, 0.1 report point 3; a curve
      // starting at 0.05 reports point 1.
      if (!(M.tip_shear.Tip_Displacement(i) > M.tip_shear.Tip_Displacement(i - 1))) bad = i;
    }
  }
  if (bad != 0) {
    for (Text_File* f : {&Message_File, &Report_File}) {
      f->line(msg::Tip_Shear_Curve.heading);
      f->end_line();
      f->line("Problem:   The input data for shear resistance at the pile tip appears to be in ");
      if (bad == 1) {
        f->line("           error at point 1.");
      } else {
        f->write("('           error at point ',I0,'.')", {bad});
      }
      f->end_line();
      f->line("Solution:  Check that the first point is (0,0) and that the x-values sucessively ");
      f->line("           increase in deflection and magnitude.");
    }
    // On error the closing blank lines are not written, and the same text has gone to both files.
    Record_Error(msg::Tip_Shear_Curve);
    return;
  }
  r.blank_lines(3);
}

void Write_Pile_Head_Loading() {
  Text_File& r = Report_File;
  const bool wide = !M.options.PrintNarrowReport;
  const bool us = M.options.IUNITS == USCS;
  Write_Section_Heading("Pile-head Loading and Pile-head Fixity Conditions");
  // The count printed is the stored value. Rows are written only up to Count_Within's bound and
  // only for valid load types.
  r.write("('Number of loads specified = ',I0)", {M.load_cases.i_Number_of_Load_Cases});
  r.end_line();
  if (wide) {
    r.line(
        "Load    Load         Condition               Condition            Axial Thrust      "
        "Compute Top y ");
    r.line(us ? " No.    Type             1                       2                 Force, lbs"
                "      vs. Pile Length"
              : " No.    Type             1                       2                 Force, kN "
                "      vs. Pile Length");
    r.line(
        "-----   ----   --------------------   -----------------------   ----------------   "
        "---------------");
  } else {
    r.line("Load    Load         Condition               Condition            Axial Thrust  ");
    r.line(us ? " No.    Type             1                       2                 Force, lbs"
                "   "
              : " No.    Type             1                       2                 Force, kN "
                "   ");
    r.line("-----   ----   --------------------   -----------------------   ----------------");
  }

  const std::string_view force = M.labels.Label_Force.trimmed();
  const std::string_view length = M.labels.Label_Length.trimmed();
  const std::string_view dash = M.labels.Label_Dash.view();
  const std::string_view slash = M.labels.Label_Slash.view();
  const std::int32_t n = Count_Within(M.load_cases.i_Number_of_Load_Cases, Max_Load_Slots);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t type = M.load_cases.i_Load_Type(i);
    // The range test needs the head-type constants ordered with Head_Shear_And_Moment lowest and
    // Head_Deflection_And_Slope highest.
    if (type < Head_Shear_And_Moment || type > Head_Deflection_And_Slope) continue;
    // Condition 1 is a shear or a deflection; condition 2 a moment, a slope or a rotational
    // stiffness, which is in the units of a moment.
    const bool shear = type <= Head_Shear_And_Rotational_Stiffness;
    const bool stiffness = type == Head_Shear_And_Rotational_Stiffness;
    // The shear types must be numbered first, up to Head_Shear_And_Rotational_Stiffness. The final
    // false keeps the line open for the values that follow, and End_Report_Line closes it.
    r.write("(I4,5X,I1,5X,A)", {i, type, shear ? "V = " : "y = "}, false);
    Write_Real_Value(M.load_cases.Load_Condition_1(i), 12);
    if (shear) {
      put_unit_field<7>(force);
    } else {
      put_unit_field<7>(length);
    }
    // The stiffness and both moment types take moment units, so the unit choice uses moment alone.
    // The letter still separates R from M.
    const bool moment =
        type == Head_Shear_And_Moment || stiffness || type == Head_Deflection_And_Moment;
    r.put(stiffness ? "R = " : (moment ? "M = " : "S = "));
    Write_Real_Value(M.load_cases.Load_Condition_2(i), 12);
    if (moment) {
      // "in-lbs", but force first in SI runs: "kN-m", as the rest of the report writes it.
      if (us) {
        put_unit_field<9>(length, dash, force);
      } else {
        put_unit_field<9>(force, dash, length);
      }
    } else {
      // A slope is written as length per length through the slash label.
      put_unit_field<9>(length, slash, length);
    }
    r.put(" ");
    Write_Real_Value(M.load_cases.Axial_Thrust_Load(i), 15);
    // Only the wide report has the top-y column. It holds Yes or No for the shear types and N.A.
    // for the deflection types.
    if (wide) {
      Write_Blanks(9);
      if (shear) {
        r.put(M.load_cases.b_Top_Y_vs_Length(i) ? " Yes" : " No");
      } else {
        r.put(" N.A.");
      }
    }
    End_Report_Line();
  }

  r.end_line();
  r.line("V = shear force applied normal to pile axis");
  r.line("M = bending moment applied to pile head");
  r.line("y = lateral deflection normal to pile axis");
  r.line("S = pile slope relative to original pile batter angle");
  r.line("R = rotational stiffness applied to pile head");
  r.line("Values of top y vs. pile lengths can be computed only for load types with");
  r.line("specified shear loading (Load Types 1, 2, and 3).");
  r.line("Thrust force is assumed to be acting axially for all pile batter angles.");
  r.blank_lines(2);
}

void Write_Buckling_Control_Data() {
  const std::string_view force = M.labels.Label_Force.trimmed();
  const std::string_view moment = M.labels.Label_Moment.trimmed();
  Write_Section_Heading("Control Data for Pile Buckling Analysis");
  const std::int32_t code = M.analysis_control.Buckling_Head_Condition;
  // The fixity line and values are written only for a valid head condition. The checks below run
  // either way and flag a bad condition or fewer than two loads.
  if (Is_Buckling_Head_Condition(code)) {
    Report_File.line(
        code == Buckling_Shear_And_Moment
            ? "Pile-head fixity condition for pile buckling analysis  = shear and moment"
        : code == Buckling_Shear_And_Slope
            ? "Pile-head fixity condition for pile buckling analysis  = shear and slope"
            : "Pile-head fixity condition for pile buckling analysis  = shear and "
              "rotational stiffness");
    Report_File.write("(A,I12)", {"Number of axial loads for buckling analysis            = ",
                                  M.analysis_control.i_Buckling_Loads});
    buckling_value("Pile-head shear force for buckling analysis            = ",
                   M.analysis_control.Buckling_Shear, force);
    if (code == Buckling_Shear_And_Moment) {
      buckling_value("Pile-head moment for buckling analysis                 = ",
                     M.analysis_control.Buckling_Moment, moment);
    } else if (code == Buckling_Shear_And_Slope) {
      Report_File.put("Pile-head slope for buckling analysis                  = ");
      Write_Real_Value(M.analysis_control.Buckling_Slope, 12);
      Report_File.line(" radians");
    } else {
      buckling_value("Pile-head rotational stiffness for buckling analysis   = ",
                     M.analysis_control.Buckling_Rot_Stiffness, moment, "/radian");
    }
    buckling_value("Maximum compression load for buckling analysis         = ",
                   M.analysis_control.Buckling_Max_Load, force);
  }
  Report_File.blank_lines(3);
  // The thrusts of the trials step from 0 to the maximum load in count - 1 steps, and the
  // head condition chooses the load type of every trial.
  const std::int32_t loads = M.analysis_control.i_Buckling_Loads;
  // Each entry gives the name, the value read, the rule text and whether the rule holds. Example:
  // a count of 1 makes the second entry fail while the first may pass.
  Check_Control_Codes(
      msg::Buckling_Control_Data, "PILE BUCKLING ANALYSIS DATA",
      "Solution: Correct the control data of the pile buckling analysis in the input data.",
      {{"pile-head fixity condition", code,
        "          The condition must be 0 (shear and moment), 1 (shear and slope) or 2 (shear and "
        "rotational stiffness).",
        Is_Buckling_Head_Condition(code)},
       {"number of axial loads", loads, "          The number must be at least 2.", loads >= 2}});
}

}  // namespace kavro
