// The report of input data in its order, the sections it writes itself, and the last
// checks of the input before any computation.
//
// Errors recorded by the writers (and by the cycle check) do not stop the echo: the whole
// report and the checks still run, and the caller ends the run on the status afterwards,
// so one run can report several input errors and ends with the last one recorded. Only
// the checks at the end return at their first failure.
#include <cstdint>
#include <string_view>

#include "model/depth_side.h"
#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"
#include "report/input_ranges.h"
#include "report/report_writers.h"

namespace kavro {

void Check_Control_Codes(const Message& error, std::string_view section, std::string_view solution,
                         const Control_Code (&codes)[2]) {
  // When both codes are valid the function returns before writing anything, so neither file gets a
  // heading and no error is recorded.
  if (codes[0].valid && codes[1].valid) return;
  // A slot is filled only for an invalid code; the slot of a valid code keeps its default text and
  // is never read, because the writing loop skips the same codes.
  Fmt_Text problem[2];
  for (int k = 0; k < 2; ++k) {
    if (codes[k].valid) continue;
    // The problem line is formed once and reused for both files. For a computation method of 3 in
    // "FOUNDATION STIFFNESS" it reads "Problem:  In FOUNDATION STIFFNESS the computation method is
    // 3.", since I0 writes the integer in its minimal width.
    problem[k] = format("(A,A,A,A,A,I0,A)", {"Problem:  In ", section, " the ", codes[k].item,
                                             " is ", codes[k].value, "."});
  }
  // The same block goes first to the runtime message file and then to the report. Each block is
  // the heading, the problem and allowed lines of every invalid code, then the solution line.
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->blank_lines(2);
    f->line(error.heading);
    f->end_line();
    for (int k = 0; k < 2; ++k) {
      if (codes[k].valid) continue;
      f->line(problem[k].view());
      f->line(codes[k].allowed);
    }
    f->end_line();
    f->line(solution);
    f->end_line();
  }
  // Exactly one error is recorded, even when both codes are invalid. The echo goes on after it.
  Record_Error(error);
}

namespace {

void write_stiffness_control() {
  Text_File& r = Report_File;
  Write_Section_Heading("Control Data for Pile-head Stiffness Computations");
  // An unknown method falls to the default branch and writes no method line. The method is refused
  // by Check_Control_Codes at the end of this section.
  switch (M.analysis_control.Stiffness_Method) {
    case Stiffness_Case_1_Loads:
      r.line("  Computation Method 0 - Use loads from Load Case 1");
      r.end_line();
      break;
    case Stiffness_Case_1_Displacements:
      r.line("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
      r.end_line();
      break;
    case Stiffness_User_Displacements:
      r.line("  Computation Method 2 - Use user-specified maximum pile-head displacements");
      r.end_line();
      // Only method 2 echoes the displacement and rotation. Each unit is put after one blank: the
      // trimmed length label for the displacement, "radians" for the rotation.
      Write_Labelled_Echo("  - Maximum pile-head displacement",
                          M.analysis_control.Stiffness_Max_Deflection);
      r.put(" ");
      r.line(M.labels.Label_Length.trimmed());
      Write_Labelled_Echo("  - Maximum pile-head rotation    ",
                          M.analysis_control.Stiffness_Max_Rotation);
      r.line(" radians");
      break;
    default:
      break;
  }
  // The label is followed at column 56 by "= " and the point count right-aligned in 12 columns.
  r.write("(A,T56,'= ',I12)",
          {"  Number of K-matrix points to generate", M.analysis_control.i_Stiffness_Points});
  // A distribution that is neither logarithmic nor arithmetic writes no line here and is refused
  // below.
  if (M.analysis_control.Stiffness_Distribution == Distribution_Logarithmic) {
    r.write("(A,T56,A)", {"  Point distribution method", "= logarithmic distribution"});
  } else if (M.analysis_control.Stiffness_Distribution == Distribution_Arithmetic) {
    r.write("(A,T56,A)", {"  Point distribution method", "= arithmetic distribution"});
  }
  r.blank_lines(3);
  const std::int32_t method = M.analysis_control.Stiffness_Method,
                     distribution = M.analysis_control.Stiffness_Distribution;
  // The check runs after the echo, so the report shows the section's values even when a control
  // code is refused.
  Check_Control_Codes(
      msg::Stiffness_Control_Code, "FOUNDATION STIFFNESS",
      "Solution: Correct the control data of the pile-head stiffness matrix in the input data.",
      {{"computation method", method, "          The method must be 0, 1 or 2.",
        Is_Stiffness_Method(method)},
       {"point distribution method", distribution,
        "          The distribution must be 0 (logarithmic) or 1 (arithmetic).",
        Is_Stiffness_Distribution(distribution)}});
}

void write_pushover_control() {
  Text_File& r = Report_File;
  Write_Section_Heading("Control Data for Pushover Analysis");
  // The three lines are those of fixity codes 0, 1 and 2, in that order. The lookup below is done
  // only for a code that Is_Pushover_Fixity accepts; any other code writes no fixity line.
  constexpr std::string_view kFixity[3] = {"= free head", "= fixed head", "= free and fixed head"};
  if (Is_Pushover_Fixity(M.analysis_control.Pushover_Fixity)) {
    r.write("(A,T56,A)",
            {"Pile-head fixity condition", kFixity[M.analysis_control.Pushover_Fixity]});
  }
  // A method outside the codes is refused below; its lines are those of a distribution.
  if (M.analysis_control.Pushover_Method < Pushover_User_Deflections) {
    // Every method below the user-defined code takes this branch, negative ones included. A method
    // that is neither logarithmic nor arithmetic writes no distribution line.
    r.write("(A,T56,'= ',I12)",
            {"Number of pushover points to generate", M.analysis_control.i_Pushover_Steps});
    if (M.analysis_control.Pushover_Method == Distribution_Logarithmic) {
      r.write("(A,T56,A)", {"Pushover point distribution method", "=  logarithmic"});
      r.end_line();
    } else if (M.analysis_control.Pushover_Method == Distribution_Arithmetic) {
      r.write("(A,T56,A)", {"Pushover point distribution method", "=   arithmetic"});
      r.end_line();
    }
    Write_Labelled_Echo("Minimum pushover pile-head deflection",
                        M.analysis_control.Pushover_Min_Deflection);
    r.put(" ");
    r.line(M.labels.Label_Length.view());
    Write_Labelled_Echo("Maximum pushover pile-head deflection",
                        M.analysis_control.Pushover_Max_Deflection);
    r.put(" ");
    r.line(M.labels.Label_Length.view());
  } else {
    // User-defined deflections are listed one per point instead of being generated from a minimum,
    // a maximum and a count.
    r.end_line();
    r.write("('  Number of user-defined pushover displacement values = ',I0)",
            {M.analysis_control.i_Pushover_Steps});
    r.end_line();
    r.line("     Point          Displacement");
    // T26 starts the length label at column 26, under the "Displacement" heading.
    r.write("('      No.',T26,A)", {M.labels.Label_Length.trimmed()});
    r.line("  ------------      ------------");
    // The printed count above is the raw input, but only the stored slots are listed. A count of
    // -3 lists no rows, and a count above Max_Pushover_Slots lists Max_Pushover_Slots rows.
    const std::int32_t n = Count_Within(M.analysis_control.i_Pushover_Steps, Max_Pushover_Slots);
    for (std::int32_t i = 1; i <= n; ++i) {
      // The third argument leaves the line open for the value. Nine columns of point number and 11
      // blanks bring the 12-column value to columns 21 to 32, directly under "Displacement".
      r.write("(I9,11X)", {i}, false);
      Write_Real_Value(M.analysis_control.Pushover_Deflections(i), 12);
      End_Report_Line();
    }
  }
  r.blank_lines(3);
  const std::int32_t fixity = M.analysis_control.Pushover_Fixity,
                     method = M.analysis_control.Pushover_Method;
  Check_Control_Codes(
      msg::Pushover_Control_Code, "PILE PUSHOVER ANALYSIS DATA",
      "Solution: Correct the control data of the push-over analysis in the input data.",
      {{"pile-head fixity condition", fixity,
        "          The condition must be 0 (free head), 1 (fixed head) or 2 (both).",
        Is_Pushover_Fixity(fixity)},
       {"distribution method of the pile-head deflections", method,
        "          The method must be 0 (logarithmic), 1 (arithmetic) or 2 (user-defined).",
        Is_Pushover_Method(method)}});
}

void write_slope_and_batter() {
  Text_File& r = Report_File;
  Write_Section_Heading("Ground Slope and Pile Batter Angles");
  // Each angle is stored in radians. It is written twice: in degrees through Degrees, then on the
  // next line in radians, both at column 56.
  r.write("(A,T56,'= ',F12.3,' degrees')",
          {"Ground Slope Angle", Degrees(M.geometry.Ground_Slope_Angle)});
  r.write("(T56,'= ',F12.3,' radians')", {M.geometry.Ground_Slope_Angle});
  r.end_line();
  r.write("(A,T56,'= ',F12.3,' degrees')",
          {"Pile Batter Angle", Degrees(M.geometry.Pile_Batter_Angle)});
  r.write("(T56,'= ',F12.3,' radians')", {M.geometry.Pile_Batter_Angle});
  r.blank_lines(2);
}

void write_group_factors() {
  Text_File& r = Report_File;
  Write_Section_Heading("p-y Modification Factors for Group Action");
  // The count line shows the input value as given, while the table below holds only the rows that
  // fit the records.
  r.write("('Distribution of p-y modifiers with depth defined using ',I0,' points')",
          {M.group_action.i_Number_of_Modifiers});
  r.end_line();
  r.line("Point      Depth X         p-mult         y-mult");
  r.write("(' No.          ',A)", {M.labels.Label_Depth.trimmed()});
  r.line("-----     ----------     ----------     ----------");
  // Rows are held to Max_Modifiers. An input count of 0 or less gives an empty table under its
  // headings.
  const std::int32_t n = Count_Within(M.group_action.i_Number_of_Modifiers, Max_Modifiers);
  for (std::int32_t j = 1; j <= n; ++j) {
    r.write("(I3,F17.3,F15.4,F15.4)",
            {j, M.group_action.Modifier_Depth(j), M.group_action.P_Multiplier(j),
             M.group_action.Y_Multiplier(j)});
  }
  r.blank_lines(3);
}

// Profile 0 is the one profile applied to all load cases. Profiles 1 to the number of load cases
// belong to individual load cases.
void write_movement_rows(std::int32_t profile) {
  Text_File& r = Report_File;
  r.line("Point       Depth X     Soil Movement");
  r.write("(' No.',T16,A,T31,A)", {M.labels.Label_Depth.view(), M.labels.Label_Length.view()});
  r.line("-----     ----------    -------------");
  // The point count of the chosen profile is held to Max_Movement_Points before the depth and
  // movement columns are read.
  const std::int32_t n =
      Count_Within(M.soil_movements.i_Movement_Points(profile), Max_Movement_Points);
  for (std::int32_t j = 1; j <= n; ++j) {
    r.write("(I3,2X,F15.5,F15.5)", {j, M.soil_movements.Movement_Depth(j, profile),
                                    M.soil_movements.Soil_Movement(j, profile)});
  }
}

void write_soil_movements() {
  Text_File& r = Report_File;
  // Both flags may be set at once; then both sections are written, the common profile first.
  if (M.options.UseSoilMovement_ONE) {
    Write_Section_Heading("Lateral Soil Movements Applied to All Load Cases");
    r.write("('Profile of soil movement with depth defined using ',I0,' points')",
            {M.soil_movements.i_Movement_Points(0)});
    r.end_line();
    write_movement_rows(0);
    r.blank_lines(3);
  }
  if (M.options.UseSoilMovement_ALL) {
    Write_Section_Heading("Lateral Soil Movements Applied to Individual Load Cases");
    // Load cases beyond Max_Profiles have no profile slot and are not listed.
    const std::int32_t cases = Count_Within(M.load_cases.i_Number_of_Load_Cases, Max_Profiles);
    for (std::int32_t k = 1; k <= cases; ++k) {
      r.write(
          "('Profile of soil movement with depth for load case ',I0,' defined using ',I0,"
          "' points')",
          {k, M.soil_movements.i_Movement_Points(k)});
      r.end_line();
      write_movement_rows(k);
      r.end_line();
    }
    r.end_line();
  }
}

void write_cyclic_loading() {
  Text_File& r = Report_File;
  // The printed count is truncated, but the range check below uses the real value. 1.5 prints as 1
  // and is refused; 5000.5 prints as 5000 and is refused too, because it exceeds 5000.0.
  const std::int32_t cycles = Truncated_Count(M.options.Number_of_Cycles);
  Write_Section_Heading("Cyclic Loading Type");
  r.line("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
  r.end_line();
  r.write("('Number of cycles of loading = ',I0)", {cycles});
  r.end_line();
  if (M.options.Number_of_Cycles < 2.0 || M.options.Number_of_Cycles > 5000.0) {
    for (Text_File* f : {&Message_File, &Report_File}) {
      f->blank_lines(2);
      f->line(msg::Cycles_Out_Of_Range.heading);
      f->end_line();
      f->line("Problem:  Cyclic loading type was specified and the number of cycles of loading");
      f->line("are outside the valid range of 2 to 5,000.");
      f->end_line();
      f->line("Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.");
      f->line("or specify static loading.");
      f->write("('Number of cycles of loading = ',I0)", {cycles});
      f->blank_lines(2);
    }
    // The error is recorded, but the echo and the checks still run. check_cycles later stops the
    // checks only for a count below 2, so a count above 5000 is reported here alone.
    Record_Error(msg::Cycles_Out_Of_Range);
  }
}

void write_distributed_rows(std::int32_t profile) {
  Text_File& r = Report_File;
  r.line("Point           Depth X            Dist. Load");
  r.write("(' No.',T20,A,T38,A)",
          {M.labels.Label_Length.trimmed(), M.labels.Label_Line_Load.trimmed()});
  r.line("-----          ----------          ----------");
  // The point count of the profile is held to Max_Dist_Points, so rows are read only within the
  // records.
  const std::int32_t n =
      Count_Within(M.distributed_loads.i_Distributed_Points(profile), Max_Dist_Points);
  for (std::int32_t j = 1; j <= n; ++j) {
    r.write("(I3,F20.3,F20.3)", {j, M.distributed_loads.Dist_Load_Depth(j, profile),
                                 M.distributed_loads.Dist_Load_Intensity(j, profile)});
  }
}

void write_distributed_loads() {
  Text_File& r = Report_File;
  // The common section is written whenever its flag is set. When the per-case flag is set too, the
  // caller also calls this function for a common profile of zero points, which then gets a heading
  // and an empty table.
  if (M.options.UseDistributedLoading_ONE) {
    Write_Section_Heading("Distributed Lateral Loading Used For All Load Cases");
    r.write("('Distributed lateral load intensity defined using ',I0,' points')",
            {M.distributed_loads.i_Distributed_Points(0)});
    r.end_line();
    write_distributed_rows(0);
    r.blank_lines(3);
  }
  if (M.options.UseDistributedLoading_ALL) {
    Write_Section_Heading("Distributed Lateral Loading for Individual Load Cases");
    // Load cases beyond Max_Profiles are not listed.
    const std::int32_t cases = Count_Within(M.load_cases.i_Number_of_Load_Cases, Max_Profiles);
    for (std::int32_t k = 1; k <= cases; ++k) {
      r.write(
          "('Distributed lateral load intensity for Load Case ',I0,' defined using ',I0,"
          "' points')",
          {k, M.distributed_loads.i_Distributed_Points(k)});
      r.end_line();
      // A per-case profile with zero or a negative number of points gets only its count line, with
      // no table.
      if (M.distributed_loads.i_Distributed_Points(k) >=
          1) {  // a profile of one or two points acts too
        write_distributed_rows(k);
        r.blank_lines(2);
      }
    }
    r.blank_lines(2);
  }
}

// The checks after the report. Each failing check writes its block to the runtime
// message file and then to the report, records its error and ends the echo.
bool check_property_points() {
  const std::int32_t count = M.property_profile.i_Number_of_Property_Points;
  // Valid counts run from 2 to Max_Property_Points. Any other count writes the error block to both
  // files.
  if (count >= 2 && count <= Max_Property_Points) return true;
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->blank_lines(2);
    f->line(msg::Property_Point_Count.heading);
    f->end_line();
    f->write(
        "('The number of points to define the pile properties is 2 to 40, not the input "
        "value of ',I0)",
        {count});
    f->end_line();
  }
  // A single point gets two more lines in each file, asking for the properties at the pile tip.
  if (count == 1) {
    for (Text_File* f : {&Message_File, &Report_File}) {
      f->line("The number of input values for pile diameter = 1 ");
      f->line("Please add the properties for the tip of the pile.");
      f->end_line();
    }
  }
  Record_Error(msg::Property_Point_Count);
  return false;
}

// A pile analysis needs a soil profile; the checks below read the last layer.
bool check_soil_layers_given() {
  // Checked before check_soil_below_tip, which reads Layer_Bottom of the last layer and so needs
  // at least one layer.
  if (M.soil_layers.i_Number_of_Layers >= 1) return true;
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->blank_lines(2);
    f->line(msg::No_Soil_Layers.heading);
    f->end_line();
    f->line("Problem:  No soil layers were specified for the analysis of the pile.");
    f->line("Solution: Specify the soil layers of the soil profile in the input data.");
    f->end_line();
  }
  Record_Error(msg::No_Soil_Layers);
  return false;
}

// The soil's bottom is a vertical depth, so it must reach the tip's vertical depth: on a
// battered pile that lies above the pile length. The tip is the sum of the typed section
// lengths, which can end a rounding away from the same depth typed for the soil (2.2 +
// 33.1 + 4.7 ft against 40.0 ft): a bottom within the boundary tolerance of the tip
// reaches it.
bool check_soil_below_tip() {
  // The layer count is held to Max_Layers, so the bottom read is that of the last stored layer.
  const std::int32_t last = Count_Within(M.soil_layers.i_Number_of_Layers, Max_Layers);
  const double bottom = M.soil_layers.Layer_Bottom(last);
  const double tip = fn_Vertical_Tip_Depth();
  // Only a bottom lying above the tip beyond the tolerance fails. A bottom at the tip within the
  // tolerance, or below it, passes.
  if (fn_Side_Of_Boundary(bottom, tip, fn_Boundary_Tolerance_Before_Division()) !=
      Depth_Side::Above)
    return true;
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->line(msg::Soil_Above_Pile_Tip.heading);
    f->end_line();
    // ES12.4 writes the depths in scientific notation, so both small and large depths keep four
    // decimals of precision.
    f->write("('Problem: The depth at the bottom of the lowermost soil layer is ',ES12.4)",
             {bottom});
    f->write("('         This depth is higher than the tip of the pile at ',ES12.4,'.')", {tip});
    f->line("Solution: Increase the depth of the soil profile or shorten the pile length.");
    f->end_line();
  }
  Record_Error(msg::Soil_Above_Pile_Tip);
  return false;
}

bool check_unit_weight_start() {
  const double first = M.soil_profile.Unit_Weight_Depth(1);
  // Two different errors come from the first unit-weight depth. A depth below the ground surface
  // gives Unit_Weight_Start; any other difference gives Soil_Profile_Start. With the ground at
  // 0.0, a first depth of 1.5 gives the first error and -1.0 gives the second.
  if (first > M.geometry.Ground_Surface_Depth) {
    for (Text_File* f : {&Message_File, &Report_File}) {
      f->line(msg::Unit_Weight_Start.heading);
      f->end_line();
      f->line("The depth of the first point of the data for effective unit");
      f->write("('is located at ',F12.4,' below the top of the pile.')", {first});
      f->write("('The ground surface is located at ',F12.4,'.')",
               {M.geometry.Ground_Surface_Depth});
      f->line("The first point for the effective unit weight should be located");
      f->line("at the same elevation as the ground surface.");
      f->end_line();
    }
    Record_Error(msg::Unit_Weight_Start);
    return false;
  }
  // The comparison is exact, with no tolerance, unlike the check of the soil bottom against the
  // tip.
  if (first != M.geometry.Ground_Surface_Depth) {
    for (Text_File* f : {&Message_File, &Report_File}) {
      f->line(msg::Soil_Profile_Start.heading);
      f->end_line();
      // F0.4 writes the depth in its minimal width with four decimals.
      f->write("('Problem:  The first depth of the soil profile is located at ',F0.4)", {first});
      f->line("          below the top of the pile.");
      f->write("('          The ground surface is elevation is located at ',F0.4,'.')",
               {M.geometry.Ground_Surface_Depth});
      f->line("Solution: Correct the input data so that the first depth of the soil profile ");
      f->line("          data is be located at the same elevation as the ground surface.");
      f->end_line();
    }
    Record_Error(msg::Soil_Profile_Start);
    return false;
  }
  return true;
}

bool check_group_start() {
  // The check applies only when p-y modifiers are used. A first modifier depth equal to or below
  // the ground surface passes; only one above it fails.
  if (!M.options.UsePYModifiers ||
      !(M.group_action.Modifier_Depth(1) < M.geometry.Ground_Surface_Depth))
    return true;
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->line(msg::Group_Factor_Start.heading);
    f->end_line();
    f->line("Problem:  The depth for the first data for p-multipliers is ");
    f->write("('          located at ',ES12.4,' below the top of the pile.')",
             {M.group_action.Modifier_Depth(1)});
    f->write("('          The ground surface is located at ',ES12.4,'.')",
             {M.geometry.Ground_Surface_Depth});
    f->line("Solution: Correct the input data so that the first depth for ");
    f->line("          the p-multiplier data is the same as the elevation as the ");
    f->line("          ground surface.");
    f->end_line();
  }
  Record_Error(msg::Group_Factor_Start);
  return false;
}

bool check_cycles() {
  // Only a count below 2 is refused here, and only for cyclic loading. The upper limit is reported
  // by write_cyclic_loading without ending the checks.
  if (!M.options.Loading_CYCLIC || !(M.options.Number_of_Cycles < 2.0)) return true;
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->line(msg::Too_Few_Cycles.heading);
    f->end_line();
    f->line("Loading was specified as cyclic, but the number of cycles of ");
    // The count is truncated like the echoed one and written right-aligned in 12 columns.
    f->write("('loading was specified as ',I12,' (must range from 2 to 5000).')",
             {Truncated_Count(M.options.Number_of_Cycles)});
    f->end_line();
  }
  Record_Error(msg::Too_Few_Cycles);
  return false;
}

// An LRFD analysis without combinations has no load case to solve.
bool check_combinations_given() {
  // The check applies only to LRFD runs. Runs without LRFD are checked for load cases instead.
  if (!M.options.UseLRFD || M.lrfd_combinations.i_Number_of_Combinations >= 1) return true;
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->blank_lines(2);
    f->line(msg::No_Combinations.heading);
    f->end_line();
    f->line("Problem:  LRFD analysis was specified, but no load combinations were input.");
    f->line("Solution: Specify the load factors and load combinations of the LRFD analysis.");
    f->end_line();
  }
  Record_Error(msg::No_Combinations);
  return false;
}

// A pile analysis without LRFD solves the load cases of the LOADING section: without any
// there would be nothing to solve, and the run would end "normally" without results.
bool check_load_cases_given() {
  // With LRFD the combinations supply the load cases, so this check applies only when LRFD is not
  // used.
  if (M.options.UseLRFD || M.load_cases.i_Number_of_Load_Cases >= 1) return true;
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->blank_lines(2);
    f->line(msg::No_Load_Cases.heading);
    f->end_line();
    f->line("Problem:  No load cases were specified for the analysis of the pile.");
    f->line("Solution: Specify the pile-head loads of the load cases in the LOADING section ");
    f->line("          of the input data.");
    f->end_line();
  }
  Record_Error(msg::No_Load_Cases);
  return false;
}

}  // namespace

void Write_Input_Data() {
  Text_File& r = Report_File;
  // This line and the completion line bracket the echo in the runtime message file. The completion
  // line is written only when every check passes; any failing check returns before it.
  Message_File.line("Output of input data begun");
  Message_File.end_line();

  Write_Report_Header();
  Write_Date_And_Time();

  Write_Section_Heading("Problem Title");
  // Every title line from 1 to Title_Lines is written, including blank ones.
  for (long k = 1; k <= Title_Lines; ++k) r.line(M.title.Title_Line(k).view());
  r.blank_lines(2);

  Write_Program_Options();
  Write_Pile_Properties();

  // The result is taken once and used for both the echo and the checks. Runs that are not pile
  // analyses echo only the options and the pile properties, and they skip the checks of soil,
  // loads and cycles.
  const bool pile_analysis = Pile_Analysis();
  if (pile_analysis) {
    if (M.options.ComputeKmatrix) write_stiffness_control();
    if (M.options.ComputePushover) write_pushover_control();
    if (M.options.ComputePileBuckling) Write_Buckling_Control_Data();
    write_slope_and_batter();
    Write_Soil_Layering();
    if (M.options.UsePYModifiers) write_group_factors();
    if (M.options.UseSoilMovement_ONE || M.options.UseSoilMovement_ALL) write_soil_movements();
    if (M.options.Loading_CYCLIC) {
      write_cyclic_loading();
    } else {
      Write_Section_Heading("Static Loading Type");
      r.line("Static loading criteria were used when computing p-y curves for all analyses.");
      r.blank_lines(2);
    }
    // The common-profile flag alone calls the writer only when that profile has a point. The
    // per-case flag always calls it.
    if ((M.options.UseDistributedLoading_ONE && M.distributed_loads.i_Distributed_Points(0) >= 1) ||
        M.options.UseDistributedLoading_ALL) {
      write_distributed_loads();
    }
    // With LRFD, the factored-load tables replace the pile-head loading section.
    if (M.options.UseLRFD) {
      Write_LRFD_Factored_Loads();
    } else {
      Write_Pile_Head_Loading();
    }
    if (M.options.UseTipShear) Write_Tip_Shear_Curve();
    // The p-y output depths are written only for a PrintPYCurves value of exactly 1.
    if (M.options.PrintPYCurves == 1) Write_PY_Output_Depths();
  }

  // The property-point count is checked for every run, before the magnitudes.
  if (!check_property_points()) return;
  // A value in the wrong unit (a section length in mm) is refused by its own range before
  // the checks of the soil profile against the pile that it would trip.
  if (!Check_Input_Magnitudes()) return;
  // The order matters: the soil layers must be present before the soil bottom is compared with the
  // tip. Each check ends the echo at its first failure.
  if (pile_analysis) {
    if (!check_soil_layers_given()) return;
    if (!check_soil_below_tip()) return;
    if (!check_unit_weight_start()) return;
    if (!check_group_start()) return;
    if (!check_cycles()) return;
    if (!check_combinations_given()) return;
    if (!check_load_cases_given()) return;
  }

  // This line is reached only when all checks have passed. The error status set by the writers
  // during the echo is still left for the caller to test.
  Message_File.line("Output of input data completed");
  Message_File.end_line();
}

}  // namespace kavro
