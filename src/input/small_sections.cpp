// The short sections: tip shear, batter and slope, group-action factors, soil movements,
// depths of printed p-y curves, and the control data of the additional analyses.
#include <cmath>
#include <cstdint>

#include "input/input.h"
#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"

namespace kavro {

namespace {

// The message for a count above the 101 places of the additional analyses. The report
// is rewound after reading, so the message also goes to the runtime message file; the
// count is an input error, since the analyses have no room beyond 101.
bool check_analysis_count(Input_Count kind, std::int32_t n, const char* text, bool limit_as_value) {
  const std::int32_t hi = Count_Limit(kind).hi;
  if (n <= hi) return true;
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(msg::Analysis_Count_Above_Limit.heading);
    f->line("");
    if (limit_as_value) {
      f->write("(A,I0,A,I0)", {text, n, " and exceeds the maximum of ", hi});
    } else {
      f->write("(A,I0,A)", {text, n, " and exceeds the maximum of 101"});
    }
  }
  Record_Error(msg::Analysis_Count_Above_Limit);
  return false;
}

void block_53(Text_File& f, std::int32_t m) {
  f.line(msg::Movement_Point_Count.heading);
  f.line("");
  f.write("(A,I0)", {"Number of lines specified for soil movement data = ", m});
  f.line("The number of lines of soil movement data cannot be less than 2 or exceed 100.");
  f.line("");
}

// Reads one soil-movement profile: its count and its point lines.
bool read_movement_profile(std::int32_t p) {
  std::int32_t m = 0;
  if (!Read_Values({m}, "SOIL MOVEMENTS")) return false;
  if (m < 2 || m > Max_Movement_Points) {
    block_53(Message_File, m);
    block_53(Report_File, m);
    Record_Error(msg::Movement_Point_Count);
    return false;
  }
  M.soil_movements.i_Movement_Points(p) = m;
  for (std::int32_t j = 1; j <= m; ++j) {
    std::int32_t k = 0;
    double depth = 0.0, movement = 0.0;
    if (!Read_Values({k, depth, movement}, "SOIL MOVEMENTS")) return false;
    M.soil_movements.Movement_Depth(j, p) = depth;
    M.soil_movements.Soil_Movement(j, p) = movement;
  }
  // SI movements are given in millimeters.
  if (M.options.IUNITS == SI) {
    for (std::int32_t j = 1; j <= m; ++j)
      M.soil_movements.Soil_Movement(j, p) /= Millimeters_Per_Meter;
  }
  return true;
}

// Whether the group-action table holds the rows of a GROUPEFF section of this input
// ("UsePYModifiers YES" gives it one row of no section).
bool Group_Profile_Read = false;

// Input Data Error 73: the multipliers vary between two rows and are 1 everywhere with
// fewer, so a profile of fewer rows would be printed and not applied.
void block_73(Text_File& f) {
  const std::int32_t n = M.group_action.i_Number_of_Modifiers;
  f.line(msg::Group_Profile_Too_Short.heading);
  f.line("");
  if (Group_Profile_Read) {
    f.write("(A,I0,A)",
            {"Problem:  UsePYModifiers YES, and the GROUPEFF section gives ", n,
             n == 1 ? " row of p- and y-multipliers." : " rows of p- and y-multipliers."});
  } else {
    f.line(
        "Problem:  UsePYModifiers YES, and no GROUPEFF section after the OPTIONS gives the p- "
        "and y-multipliers.");
  }
  f.line(
      "          The multipliers vary linearly between two rows and are 1 at every depth "
      "with fewer, so none would apply.");
  f.line(
      "Solution: Give the GROUPEFF section two rows or more, the first at the ground surface, "
      "after the line of their number; or UsePYModifiers NO.");
  f.line("");
}

// Input Data Error 74: row j of GROUPEFF, just read, has the row number k.
void block_74(Text_File& f, std::int32_t j, std::int32_t k, std::int32_t n) {
  f.line(msg::Group_Row_Out_Of_Place.heading);
  f.line("");
  f.write("(A,I0,A,I0,A,I0,A)",
          {"Problem:  Row ", j, " of the GROUPEFF section, line ", Input_Data_File.line_number(),
           " of the input file, has the row number ", k, ":"});
  f.line(Input_Data_File.line());
  f.write("(A,I0,A,A)", {"          The count line gives ", n, n == 1 ? " row" : " rows",
                         ": is a row line missing above it, or the count line left out (the first "
                         "row's number read as the count)?"});
  f.line(
      "Solution: Give the number of rows on a line of its own, then one line per row, "
      "numbered 1, 2, 3, ... in order.");
  f.line("");
}

}  // namespace

void Read_Tip_Shear() {
  std::int32_t n = 0;
  if (!Read_Values({n}, "TIP SHEAR")) return;
  if (!Check_Count(Input_Count::Tip_Shear_Points, n, "TIP SHEAR")) return;
  M.tip_shear.i_Tip_Points = n;
  if (n < 1) return;
  Message_File.line("Reading tip shear data");
  for (std::int32_t j = 1; j <= n; ++j) {
    std::int32_t k = 0;
    double y = 0.0, v = 0.0;
    if (!Read_Values({k, y, v}, "TIP SHEAR")) return;
    M.tip_shear.Tip_Displacement(j) = y;
    M.tip_shear.Tip_Shear(j) = v;
  }
}

void Read_Pile_Batter_And_Slope() {
  Message_File.line("Reading pile batter and ground slope angles");
  double slope = 0.0, batter = 0.0;
  if (!Read_Values({slope}, "PILE BATTER AND SLOPE")) return;
  if (!Read_Values({batter}, "PILE BATTER AND SLOPE")) return;
  M.geometry.Ground_Slope_Angle = Radians(slope);
  M.geometry.Pile_Batter_Angle = Radians(batter);
  M.geometry.Effective_Slope_Angle = M.geometry.Ground_Slope_Angle - M.geometry.Pile_Batter_Angle;
}

void Read_Group_Effect_Factors() {
  std::int32_t n = 0;
  const char* section = "GROUP EFFECT FACTORS";
  if (!Read_Values({n}, section)) return;
  if (!Check_Count(Input_Count::Modifier_Rows, n, section)) return;
  M.group_action.i_Number_of_Modifiers = n;
  if (!M.options.UsePYModifiers) {  // the row lines are left to the keyword loop
    Note_Option_Off(Input_Line.trimmed(), "rows", "UsePYModifiers is NO");
    return;
  }
  Group_Profile_Read = true;
  Message_File.line("Reading p-y multiplier data");
  for (std::int32_t j = 1; j <= n; ++j) {
    std::int32_t k = 0;
    double depth = 0.0, p = 0.0, y = 0.0;
    if (!Read_Values({k, depth, p, y}, section)) return;
    // The rows are numbered in order: another number is a row line missing above it, or
    // a count line left out (the first row's number read as the count).
    if (k != j) {
      block_74(Message_File, j, k, n);
      block_74(Report_File, j, k, n);
      Record_Error(msg::Group_Row_Out_Of_Place);
      return;
    }
    M.group_action.Modifier_Depth(j) = depth;
    M.group_action.P_Multiplier(j) = p;
    M.group_action.Y_Multiplier(j) = y;
  }
}

void Forget_Group_Profile() { Group_Profile_Read = false; }

bool Check_Group_Profile() {
  if (!Pile_Analysis() || !M.options.UsePYModifiers || M.group_action.i_Number_of_Modifiers >= 2)
    return true;
  block_73(Message_File);
  block_73(Report_File);
  Record_Error(msg::Group_Profile_Too_Short);
  return false;
}

void Read_Soil_Movements() {
  if (!M.options.UseSoilMovement_ONE && !M.options.UseSoilMovement_ALL)
    Note_Option_Off("SOIL MOVEMENTS", "lines", "UseSoilMovement is NO");
  if (M.options.UseSoilMovement_ONE) {
    Message_File.line("Reading soil movement data");
    if (!read_movement_profile(0)) return;
  }
  if (M.options.UseSoilMovement_ALL) {
    Message_File.line("Reading multiple soil movement profile data");
    const std::int32_t n = M.load_cases.i_Number_of_Load_Cases;
    for (std::int32_t i = 1; i <= n; ++i) {
      if (!read_movement_profile(i)) return;
    }
    // One profile per load case in force: the cases of the LOADING section before it, or
    // those an earlier input left when this one has none yet.
    const std::string_view profiles = n == 1 ? " profile" : " profiles";
    if (Loading_Section_Read()) {
      Note_Lines_Not_Read(format("(A,I0,2A)", {"The SOIL MOVEMENTS section read ", n, profiles,
                                               " (UseSoilMovement ALL), one for each load case "
                                               "of the LOADING section before it."}));
    } else {
      Note_Lines_Not_Read(format("(A,I0,2A)", {"The SOIL MOVEMENTS section read ", n, profiles,
                                               " (UseSoilMovement ALL reads one per load case): "
                                               "it comes before any LOADING section, which gives "
                                               "the load cases."}));
    }
  }
}

void Read_Depths_Of_Printed_PY_Curves() {
  const char* section = "DEPTHS OF PRINTED P-Y CURVES";
  for (std::int32_t r = 1; r <= 100; ++r) {
    for (std::int32_t v = 1; v <= 50; ++v) M.py_depths.PY_Y_Values(v, r) = 0.0;
    M.py_depths.PY_Y_Count(r) = 0;
  }
  if (M.options.PrintPYCurves < 1) {
    Note_Option_Off(section, "lines", "PrintPYCurves is NO");
  } else {
    Message_File.line("Reading p-y output depths and optional y-values data");
    std::int32_t n = 0;
    if (!Read_Values({n}, section)) return;
    if (!Check_Count(Input_Count::PY_Output_Depths, n, section)) return;
    M.py_depths.i_Number_of_PY_Depths = n;
    for (std::int32_t r = 1; r <= n; ++r) {
      std::int32_t k = 0;
      double depth = 0.0;
      if (!Read_Values({k, depth}, section)) return;
      M.py_depths.PY_Depth(r) = depth;
    }
  }
  // Ascending depth; the optional y-values are all clear, so moving a record is moving
  // its depth.
  const std::int32_t n = M.py_depths.i_Number_of_PY_Depths;
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    for (std::int32_t j = i + 1; j <= n; ++j) {
      if (M.py_depths.PY_Depth(j) < M.py_depths.PY_Depth(i)) {
        const double t = M.py_depths.PY_Depth(i);
        M.py_depths.PY_Depth(i) = M.py_depths.PY_Depth(j);
        M.py_depths.PY_Depth(j) = t;
      }
    }
  }
  // Of a group of depths closer than 1e-6 the first, smallest, remains.
  for (std::int32_t i = 1; i <= M.py_depths.i_Number_of_PY_Depths; ++i) {
    std::int32_t j = i + 1;
    while (j <= M.py_depths.i_Number_of_PY_Depths) {
      if (std::fabs(M.py_depths.PY_Depth(j) - M.py_depths.PY_Depth(i)) < 1e-6) {
        for (std::int32_t q = j; q < M.py_depths.i_Number_of_PY_Depths; ++q)
          M.py_depths.PY_Depth(q) = M.py_depths.PY_Depth(q + 1);
        --M.py_depths.i_Number_of_PY_Depths;
      } else {
        ++j;
      }
    }
  }
}

void Read_Foundation_Stiffness() {
  const char* section = "FOUNDATION STIFFNESS";
  std::int32_t method = 0, points = 0, distribution = 0;
  if (!Read_Values({method}, section)) return;
  M.analysis_control.Stiffness_Method = method;
  if (!Read_Values({points}, section)) return;
  if (!check_analysis_count(Input_Count::Stiffness_Points, points,
                            "Problem:  The number of point for K matrix  = ", false)) {
    return;
  }
  M.analysis_control.i_Stiffness_Points = points;
  if (!Read_Values({distribution}, section)) return;
  M.analysis_control.Stiffness_Distribution = distribution;
  if (method == Stiffness_User_Displacements) {
    if (!Read_Values({M.analysis_control.Stiffness_Max_Deflection}, section)) return;
    if (!Read_Values({M.analysis_control.Stiffness_Max_Rotation}, section)) return;
  }
}

void Read_Pile_Pushover_Analysis_Data() {
  const char* section = "PILE PUSHOVER ANALYSIS DATA";
  if (!M.options.ComputePushover) {
    Note_Option_Off(section, "lines", "ComputePushover is NO");
    return;
  }
  std::int32_t fixity = 0, method = 0, steps = 0;
  if (!Read_Values({fixity}, section)) return;
  M.analysis_control.Pushover_Fixity = fixity;
  if (!Read_Values({method}, section)) return;
  M.analysis_control.Pushover_Method = method;
  if (!Read_Values({steps}, section)) return;
  if (!check_analysis_count(Input_Count::Pushover_Steps, steps,
                            "Problem:  The number of pushover steps = ", true)) {
    return;
  }
  M.analysis_control.i_Pushover_Steps = steps;
  if (method == Distribution_Logarithmic || method == Distribution_Arithmetic) {
    if (!Read_Values({M.analysis_control.Pushover_Min_Deflection}, section)) return;
    if (!Read_Values({M.analysis_control.Pushover_Max_Deflection}, section)) return;
  } else {
    // The results report the range also for a list: a range of an earlier run in the
    // process must not stand in for the one this input does not give.
    M.analysis_control.Pushover_Min_Deflection = 0.0;
    M.analysis_control.Pushover_Max_Deflection = 0.0;
  }
  if (method == Pushover_User_Deflections && steps >= 1) {
    for (std::int32_t i = 1; i <= steps; ++i) {
      if (!Read_Values({M.analysis_control.Pushover_Deflections(i)}, section)) return;
    }
  }
  Read_Values({M.analysis_control.Pushover_Axial_Load}, section);
}

void Read_Pile_Buckling_Analysis_Data() {
  const char* section = "PILE BUCKLING ANALYSIS DATA";
  if (!M.options.ComputePileBuckling) {
    Note_Option_Off(section, "lines", "ComputePileBuckling is NO");
    return;
  }
  std::int32_t head = 0, loads = 0;
  if (!Read_Values({head}, section)) return;
  M.analysis_control.Buckling_Head_Condition = head;
  if (!Read_Values({loads}, section)) return;
  if (!check_analysis_count(Input_Count::Buckling_Loads, loads,
                            "Problem:  The number of pile buckling steps = ", true)) {
    return;
  }
  M.analysis_control.i_Buckling_Loads = loads;
  for (double* v : {&M.analysis_control.Buckling_Shear, &M.analysis_control.Buckling_Moment,
                    &M.analysis_control.Buckling_Slope, &M.analysis_control.Buckling_Rot_Stiffness,
                    &M.analysis_control.Buckling_Max_Load}) {
    if (!Read_Values({*v}, section)) return;
  }
}

}  // namespace kavro
