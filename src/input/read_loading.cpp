// Pile-head loading: LOADING, LRFD LOADS and LRFD FACTORS AND CASES.
#include <cstdint>

#include "input/input.h"
#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"

namespace kavro {

namespace {

// Starts an error block in the report with two blank lines and then the message's heading. Each
// caller writes its own detail lines after it and then records the error.
void block_head(const Message& error) {
  Report_File.line("");
  Report_File.line("");
  Report_File.line(error.heading);
}

// The point lines of one distributed-load profile of LOADING.
bool read_distributed_profile(std::int32_t i, std::int32_t m) {
  // Reads m lines of three values into points 1 to m of profile slot i. The first value numbers
  // the point; it is read but not compared with j.
  for (std::int32_t j = 1; j <= m; ++j) {
    std::int32_t k = 0;
    double depth = 0.0, w = 0.0;
    if (!Read_Values({k, depth, w}, "LOADING")) return false;
    M.distributed_loads.Dist_Load_Depth(j, i) = depth;
    M.distributed_loads.Dist_Load_Intensity(j, i) = w;
  }
  // Depths are given in feet in a US customary run; everything downstream works in inches.
  if (M.options.IUNITS == USCS) {
    // The conversion runs only after all m points are read, so a read failure part-way returns
    // before any depth is scaled. A depth of 10 ft becomes 120 in.
    for (std::int32_t j = 1; j <= m; ++j)
      M.distributed_loads.Dist_Load_Depth(j, i) *= Inches_Per_Foot;
  }
  return true;
}

// Reads the count of profile i, checked against its room.
bool read_profile_count(std::int32_t& m) {
  // Returns false either when the line cannot be read or when Check_Count rejects the count
  // against the room for distributed points.
  if (!Read_Values({m}, "LOADING")) return false;
  return Check_Count(Input_Count::Distributed_Points, m, "LOADING");
}

}  // namespace

// Reads the number of load cases, then one line per case, then the distributed-load profiles the
// UseDistributedLoading option asks for. Any failure returns at once and leaves the cases read so
// far in the model.
void Read_Loading() {
  Message_File.line("Reading pile head loading data");
  std::int32_t n = 0;
  if (!Read_Values({n}, "LOADING")) return;
  if (!Check_Count(Input_Count::Load_Cases, n, "LOADING")) return;
  // The count is stored only after Check_Count accepts it, so a rejected count leaves the earlier
  // one in place.
  M.load_cases.i_Number_of_Load_Cases = n;
  Note_Load_Cases_Read();
  for (std::int32_t i = 1; i <= n; ++i) {
    std::int32_t k = 0, type = 0, flag = 0;
    double c1 = 0.0, c2 = 0.0, axial = 0.0;
    // Naming the case lets an error raised while reading its line point at that case.
    Set_Read_Item("LOADING", format("(A,I0)", {"the line of load case ", i}));
    // Each line holds six values: a line number (read but not compared with i), the load type, two
    // head conditions, the axial thrust and a flag.
    if (!Read_Values({k, type, c1, c2, axial, flag}, "LOADING")) return;
    // A case without one of the five head conditions would have no boundary condition.
    if (type < Head_Shear_And_Moment || type > Head_Deflection_And_Slope) {
      const Fmt_Text note = format("(A,I0,A,I0,A)", {"The load type of load case ", i, " is ", type,
                                                     "; the valid load types are 1 to 5."});
      Reject_Line(note);
      return;
    }
    M.load_cases.i_Load_Type(i) = type;
    M.load_cases.Load_Condition_1(i) = c1;
    M.load_cases.Load_Condition_2(i) = c2;
    M.load_cases.Axial_Thrust_Load(i) = axial;
    // Only a flag of exactly 1 clears b_Top_Y_vs_Length; 0 and 2 both set it.
    M.load_cases.b_Top_Y_vs_Length(i) = flag != 1;
  }
  // With both distributed options off, no profile lines are read. The note gives the keyword loop
  // a reason to print if the next line is not a keyword.
  if (!M.options.UseDistributedLoading_ONE && !M.options.UseDistributedLoading_ALL) {
    Note_Option_Off("LOADING", "distributed loads", "UseDistributedLoading is NO");
  }

  // ONE reads a single profile into slot 0, after all the case lines. Read_Options sets ONE and
  // ALL together, so a single OPTIONS line never leaves both true.
  if (M.options.UseDistributedLoading_ONE) {
    std::int32_t m = 0;
    if (!read_profile_count(m)) return;
    M.distributed_loads.i_Distributed_Points(0) = m;
    if (m < 1) {
      // A count below 1 clears every profile slot from 0 to Max_Profiles, including the per-case
      // slots.
      for (std::int32_t p = 0; p <= Max_Profiles; ++p) {
        for (std::int32_t j = 1; j <= Max_Dist_Points; ++j) {
          M.distributed_loads.Dist_Load_Depth(j, p) = 0.0;
          M.distributed_loads.Dist_Load_Intensity(j, p) = 0.0;
        }
      }
    } else if (!read_distributed_profile(0, m)) {
      return;
    }
  }
  // ALL reads one profile per load case, in case order, into slots 1 to n.
  if (M.options.UseDistributedLoading_ALL && n >= 1) {
    for (std::int32_t i = 1; i <= n; ++i) {
      std::int32_t m = 0;
      if (!read_profile_count(m)) return;
      M.distributed_loads.i_Distributed_Points(i) = m;
      if (m < 1) {
        // A case whose count is below 1 has its first two points set to zero.
        for (std::int32_t j = 1; j <= 2; ++j) {
          M.distributed_loads.Dist_Load_Depth(j, i) = 0.0;
          M.distributed_loads.Dist_Load_Intensity(j, i) = 0.0;
        }
      } else if (!read_distributed_profile(i, m)) {
        return;
      }
    }
  }
}

void Read_LRFD_Loads() {
  Message_File.line("Reading LRFD unfactored load data");
  std::int32_t n = 0;
  if (!Read_Values({n}, "LRFD LOADS")) return;
  // A count outside 1 to Max_LRFD_Loads is reported and recorded, and the stored count is left
  // unchanged.
  if (n < 1 || n > Max_LRFD_Loads) {
    block_head(msg::LRFD_Load_Count);
    Report_File.line("");
    Report_File.write("(A,I0)", {"Number of LRFD loads specified is ", n});
    Report_File.line("This is outside of the valid range to 1 to 100");
    Report_File.line("");
    Report_File.line("");
    Record_Error(msg::LRFD_Load_Count);
    return;
  }
  M.lrfd_loads.i_Number_of_LRFD_Loads = n;
  for (std::int32_t i = 1; i <= n; ++i) {
    std::int32_t k = 0, type = 0, m = 0;
    double shear = 0.0, moment = 0.0, axial = 0.0;
    if (!Read_Values({k, type, shear, moment, axial, m}, "LRFD LOADS")) {
      return;
    }
    // Each line must carry its own number: if the second line is numbered 3, the reading stops.
    if (k != i) {
      block_head(msg::LRFD_Load_Order);
      Report_File.line("");
      Report_File.line("Input appears to be out-of-order for LRFD loading");
      Report_File.write("(A,I0,A,I0)",
                        {"Input load number is ", k, " and the expected load number is ", i});
      Report_File.line("");
      Report_File.line("");
      Record_Error(msg::LRFD_Load_Order);
      return;
    }
    // The type selects one of the thirteen load factors of every combination.
    if (type < 1 || type > LRFD_Load_Types) {
      const Fmt_Text note = format("(A,I0,A,I0,A)", {"The load type of LRFD load ", i, " is ", type,
                                                     "; the valid load types are 1 to 13."});
      Reject_Line(note);
      return;
    }
    // Zero means the load has no distributed part. Otherwise at least two points are needed, so a
    // count of 1 is rejected, as is one above Max_LRFD_Dist_Points.
    if (m != 0 && (m < 2 || m > Max_LRFD_Dist_Points)) {
      block_head(msg::LRFD_Line_Out_Of_Order);
      Report_File.write("(A,I0,A)", {"Number of distributed load points for LRFD load number ", i,
                                     " is outside of the valid range of 0 or 2 to 100."});
      Report_File.write("(A,I0)", {"The input number of distributed load points is ", m});
      Report_File.line("");
      Report_File.line("");
      Record_Error(msg::LRFD_Line_Out_Of_Order);
      return;
    }
    // A load is stored only after its line passes every check. Its point lines follow and are read
    // into column i.
    M.lrfd_loads.i_LRFD_Load_Type(i) = type;
    M.lrfd_loads.LRFD_Condition_1(i) = shear;
    M.lrfd_loads.LRFD_Condition_2(i) = moment;
    M.lrfd_loads.LRFD_Axial_Load(i) = axial;
    M.lrfd_loads.i_LRFD_Dist_Points(i) = m;
    for (std::int32_t j = 1; j <= m; ++j) {
      std::int32_t point = 0;
      double depth = 0.0, load = 0.0;
      if (!Read_Values({point, depth, load}, "LRFD LOADS")) return;
      // Points, like loads, must come numbered 1, 2, 3 in order.
      if (point != j) {
        block_head(msg::LRFD_Distributed_Point_Order);
        Report_File.line("");
        Report_File.write("(A,I0)",
                          {"Input appears to be out-of-order for LRFD distributed load ", i});
        Report_File.write("(A,I0)", {"Input distributed load point is ", point});
        Report_File.write("(A,I0)", {" and the expected point number is ", j});
        Report_File.line("");
        Report_File.line("");
        Record_Error(msg::LRFD_Distributed_Point_Order);
        return;
      }
      M.lrfd_loads.LRFD_Dist_Depth(j, i) = depth;
      M.lrfd_loads.LRFD_Dist_Load(j, i) = load;
    }
  }
}

void Read_LRFD_Factors_And_Cases() {
  Message_File.line("Reading LRFD load and resistance factor data ");
  std::int32_t n = 0;
  if (!Read_Values({n}, "LRFD FACTORS AND CASES")) return;
  if (n < 1 || n > Max_Combinations) {
    block_head(msg::LRFD_Combination_Count);
    Report_File.line("");
    Report_File.line("Number of LRFD load combinations outside of the valid range of 1 to 100.");
    Report_File.line("");
    Report_File.write("(A,I0)", {"Number of LRFD load combinations input is ", n});
    Report_File.line("");
    Report_File.line("");
    Record_Error(msg::LRFD_Combination_Count);
    return;
  }
  M.lrfd_combinations.i_Number_of_Combinations = n;
  for (std::int32_t i = 1; i <= n; ++i) {
    std::int32_t k = 0;
    double f[LRFD_Load_Types];
    double phi_m = 0.0, phi_s = 0.0;
    // One line holds the combination number (not compared with i), the thirteen load factors and
    // the two resistance factors. The next line holds the combination's name.
    const Read_Status s =
        Input_Data_File.read_values({k, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9],
                                     f[10], f[11], f[12], phi_m, phi_s});
    if (!Read_Ok(s, "LRFD FACTORS AND CASES")) return;
    // f is 0-based and the factor table is 1-based, so f[0] becomes factor 1.
    for (int t = 1; t <= LRFD_Load_Types; ++t) M.lrfd_combinations.Load_Factor(t, i) = f[t - 1];
    M.lrfd_combinations.Phi_Moment(i) = phi_m;
    M.lrfd_combinations.Phi_Shear(i) = phi_s;
    if (!Read_Ok(Input_Data_File.read_text(M.lrfd_combinations.Combination_Name(i)),
                 "LRFD FACTORS AND CASES")) {
      return;
    }
    // A resistance factor of zero or below becomes 0.75. For example, phi_m = 0 and phi_s = 0.9
    // are kept as 0.75 and 0.9.
    if (M.lrfd_combinations.Phi_Moment(i) <= 0.0) M.lrfd_combinations.Phi_Moment(i) = 0.75;
    if (M.lrfd_combinations.Phi_Shear(i) <= 0.0) M.lrfd_combinations.Phi_Shear(i) = 0.75;
    // Whatever the check finds, this loop goes on to the next combination.
    Check_LRFD_Combination(i);
  }
}

void Check_LRFD_Combination(std::int32_t i) {
  double sum = 0.0;
  for (int t = 1; t <= LRFD_Load_Types; ++t) sum += M.lrfd_combinations.Load_Factor(t, i);
  if (sum > 0.0) return;
  block_head(msg::LRFD_Zero_Factors);
  Report_File.line("");
  Report_File.line("All input load factors for LRFD analysis are zero.");
  Report_File.line("");
  Report_File.write("(A,I0)", {"The number of the LRFD load combination in error is ", i});
  Report_File.line("");
  Report_File.line("");
  Record_Error(msg::LRFD_Zero_Factors);
}

}  // namespace kavro
