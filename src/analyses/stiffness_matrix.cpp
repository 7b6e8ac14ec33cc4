// The pile-head stiffness matrix: n lateral steps with the head rotation held and n
// rotational steps with the head deflection held, each a driven solution; then the
// stiffnesses K[2,2], K[3,2], K[2,3] and K[3,3] of every step in the report and the plot
// file.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "analyses/analyses.h"
#include "analyses/analysis_steps.h"
#include "analyses/driven_solution.h"
#include "model/model.h"
#include "pile/pile_numerics.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

// Full quantities of the loads of case 1 (Stiffness_Case_1_Loads) that stand in for a zero load of
// load case 1: 10 lb and 1 in-lb, or the same in kN and kN-m.
constexpr double kLeast_Value = 1e-7;
constexpr double kUS_Shear = 10.0;
constexpr double kUS_Moment = 1.0;
constexpr double kSI_Shear = 0.0444822;
constexpr double kSI_Moment = 0.0001129848;

// Step i of n from the full quantity X.
double Step_Value(double X, std::int32_t i, std::int32_t n, std::int32_t distribution) {
  if (distribution == Distribution_Logarithmic) return fn_Log_Spaced_Value(X / n, X, i, n);
  return i * X / n;
}

void Write_Dash_Line() {
  Write_Dashes_And_Blanks(80, 0);
  End_Report_Line();
}

void Report_Not_A_Number(std::int32_t iteration) {
  Text_File& r = Report_File;
  r.line(msg::Solution_Not_A_Number.heading);
  r.end_line();
  r.line("An error has occured in computing pile-head stiffness matrix.");
  r.line("Either top deflection or the maximum change in deflection is not-a-number ");
  r.write("(A,I0,A)", {"after iteration ", iteration, " in the pile-head stiffness computations."});
  Set_Error_Status(msg::Solution_Not_A_Number);
}

// The prescribed values of step s, each labelled as what its load type makes it.
void Write_Step_Conditions(std::int32_t s) {
  const std::int32_t type = M.load_cases.i_Load_Type(s);
  Text_File& r = Report_File;
  if (type == Head_Deflection_And_Moment || type == Head_Deflection_And_Slope)
    r.write("(A,F15.6)", {"Deflection  = ", M.load_cases.Load_Condition_1(s)});
  else
    r.write("(A,F15.2)", {"Shear Force = ", M.load_cases.Load_Condition_1(s)});
  if (type == Head_Shear_And_Slope || type == Head_Deflection_And_Slope)
    r.write("(A,ES15.3)", {"Rotation    = ", M.load_cases.Load_Condition_2(s)});
  else
    r.write("(A,F15.2)", {"Moment      = ", M.load_cases.Load_Condition_2(s)});
}

// Excess deflection or the iteration limit at step s. True when the run goes on (the
// analysis then ends without an error status, the step and those after it without
// results, and a warning counts it).
bool Report_Unsolved_Step(std::int32_t s, std::int32_t iteration) {
  Text_File& r = Report_File;
  r.blank_lines(3);
  r.line("A computational error occurred when computing the pile-head stiffness matrix");
  r.end_line();
  r.write("(A,I0)", {"Loading step = ", s});
  r.write("(A,I0)", {"Iteration Count = ", iteration});
  r.end_line();
  if (iteration >= M.options.IterationsLimit) {
    r.line(
        "The analysis has reached the iterations limit. Please increase the maximum iterations "
        "allowed and repeat the analysis.");
    Record_Error(msg::Stiffness_Iterations_Limit);
    return false;
  }
  Write_Step_Conditions(s);
  r.end_line();
  M.analysis_results.i_Stiffness_Failed_Step = s;
  Add_Warning(msg::Stiffness_Step_Not_Computed);
  return true;
}

// The head values of a converged step into its result slot, and to the message file.
void Store_Step_Result(std::int32_t s) {
  Compute_Moment_Shear_Slope_At_Node(1);
  M.case_results.Case_Head_Y(s) = M.nodes.Node_Y(1);
  M.case_results.Case_Head_Slope(s) = M.response.Head_Slope;
  M.case_results.Case_Head_Moment(s) = M.response.Moment_at_Node;
  M.case_results.Case_Head_Shear(s) = M.response.Shear_at_Node;
  Text_File& f = Message_File;
  f.write("(A,I12)", {"   i_Type_BC             = ", M.head.i_Type_BC});
  f.write("(A,ES12.3)", {"   Pile-head deflection  = ", M.case_results.Case_Head_Y(s)});
  f.write("(A,ES12.3)", {"   Pile-head moment      = ", M.case_results.Case_Head_Moment(s)});
  f.write("(A,ES12.3)", {"   Pile-head shear force = ", M.case_results.Case_Head_Shear(s)});
  f.write("(A,ES12.3)", {"   Pile-head rotation    = ", M.case_results.Case_Head_Slope(s)});
}

// The four heading lines of a stiffness table.
void Write_Table_Heading(std::string_view row_1, std::string_view row_2, std::string_view row_3) {
  Report_File.line(row_1);
  Report_File.line(row_2);
  Report_File.line(row_3);
  Report_File.line(
      "  -----------  -----------  -----------  -----------  -----------  -----------");
}

// Which stiffnesses of method 1 are small-strain values, and why: load case 1 held the
// displacement at 0, so its steps reach only the round-off value case 1 computed; where
// that is exactly 0 every step prescribes 0 and the stiffnesses are not defined.
void Write_Small_Strain_Note(bool lateral) {
  const std::int32_t n = M.analysis_control.i_Stiffness_Points;
  const double largest =
      std::fabs(lateral ? M.load_cases.Load_Condition_1(n) : M.load_cases.Load_Condition_2(2 * n));
  const std::string_view quantity = lateral ? "deflection" : "rotation";
  const std::string_view steps = lateral ? "lateral" : "rotational";
  const std::string_view pair = lateral ? "K[2,2] and K[3,2]" : "K[2,3] and K[3,3]";
  const std::string_view unit = lateral ? M.labels.Label_Length.trimmed() : "radians";
  Text_File& r = Report_File;
  r.end_line();
  r.write("(5A)", {"Load Case 1 holds the pile-head ", quantity, " at 0, so the ", steps,
                   " loading steps"});
  if (largest == 0.0) {
    r.write("(5A)",
            {"prescribe a ", quantity, " of 0: ", pair, " are not defined (Not-a-Number)."});
    return;
  }
  r.write("(3A,ES10.3,1X,2A)",
          {"reach ", quantity, "s of round-off size only (at most ", largest, unit, "):"});
  r.write("(2A)", {pair, " are small-strain (initial) stiffnesses of the pile head, not"});
  r.write("(3A)", {"those at a working ", quantity, "."});
}

// In place of the rows of steps first to last, which have no results.
void Write_Steps_Not_Computed(std::int32_t first, std::int32_t last) {
  const std::int32_t failed = M.analysis_results.i_Stiffness_Failed_Step;
  if (first == last) {
    Report_File.write("(A,I0,A,I0,A)",
                      {"Loading step ", first,
                       " was not computed: the analysis stopped at loading step ", failed, "."});
  } else {
    Report_File.write("(A,I0,A,I0,A,I0,A)",
                      {"Loading steps ", first, " to ", last,
                       " were not computed: the analysis stopped at loading step ", failed, "."});
  }
}

void Write_Table_Row(std::int32_t s, double K_first, double K_second) {
  Write_Real_Value(M.case_results.Case_Head_Y(s), 13);
  Write_Real_Value(std::fabs(M.case_results.Case_Head_Slope(s)), 13);
  Write_Real_Value(std::fabs(M.case_results.Case_Head_Shear(s)), 13);
  Write_Real_Value(std::fabs(M.case_results.Case_Head_Moment(s)), 13);
  Write_Real_Value(K_first, 13);
  Write_Real_Value(K_second, 13);
  End_Report_Line();
}

// Loading steps 1 to 2n, until one fails.
void Solve_Stiffness_Steps(std::int32_t n, std::int32_t saved_cases) {
  for (std::int32_t s = 1; s <= 2 * n; ++s) {
    const Driven_Result r =
        Run_Driven_Solution(Stiffness_Matrix_Solution,
                            {M.load_cases.i_Load_Type(s), M.load_cases.Load_Condition_1(s),
                             M.load_cases.Load_Condition_2(s), M.load_cases.Axial_Thrust_Load(s)},
                            s);
    switch (r.outcome) {
      case Driven_Outcome::Accepted:
      case Driven_Outcome::Rejected:  // never: every converged step is accepted
        Store_Step_Result(s);
        break;
      case Driven_Outcome::Not_A_Number:
        Report_Not_A_Number(r.iteration);
        return;
      case Driven_Outcome::Excess_Deflection:
      case Driven_Outcome::Iteration_Limit:
        if (Report_Unsolved_Step(s, r.iteration)) M.load_cases.i_Number_of_Load_Cases = saved_cases;
        return;
      case Driven_Outcome::Failed:
        return;
    }
  }
  M.load_cases.i_Number_of_Load_Cases = saved_cases;
}

}  // namespace

void Set_Stiffness_Matrix_Steps() {
  const std::int32_t n = M.analysis_control.i_Stiffness_Points;
  const std::int32_t distribution = M.analysis_control.Stiffness_Distribution;
  const bool si = M.options.IUNITS == SI;
  double X = 0.0, R = 0.0;
  M.analysis_results.b_Stiffness_Deflection_Held = false;
  M.analysis_results.b_Stiffness_Rotation_Held = false;
  std::int32_t lateral_type = Head_Deflection_And_Slope,
               rotational_type = Head_Deflection_And_Slope;
  switch (M.analysis_control.Stiffness_Method) {
    case Stiffness_Case_1_Loads:
      // The head shear and moment of load case 1 as it was solved.
      if (std::fabs(M.analysis_control.Stiffness_Ref_Condition_1) < kLeast_Value) {
        M.analysis_control.Stiffness_Ref_Condition_1 = si ? kSI_Shear : kUS_Shear;
      }
      X = M.analysis_control.Stiffness_Ref_Condition_1;
      R = M.analysis_control.Stiffness_Ref_Condition_2;
      if (std::fabs(R) < kLeast_Value) R = si ? kSI_Moment : kUS_Moment;
      lateral_type = Head_Shear_And_Slope;
      rotational_type = Head_Deflection_And_Moment;
      break;
    case Stiffness_Case_1_Displacements: {
      X = M.case_results.Case_Top_Y(1);
      R = M.case_results.Case_Top_Rotation(1);
      const Case_Head_Loads head = fn_Case_Head_Loads(1);
      M.analysis_results.b_Stiffness_Deflection_Held =
          (head.type == Head_Deflection_And_Moment || head.type == Head_Deflection_And_Slope) &&
          head.condition_1 == 0.0;
      M.analysis_results.b_Stiffness_Rotation_Held =
          (head.type == Head_Shear_And_Slope || head.type == Head_Deflection_And_Slope) &&
          head.condition_2 == 0.0;
      break;
    }
    case Stiffness_User_Displacements:
      X = M.analysis_control.Stiffness_Max_Deflection;
      R = M.analysis_control.Stiffness_Max_Rotation;
      break;
    default:
      return;  // refused when the input is echoed
  }
  if (!Is_Stiffness_Distribution(distribution)) return;  // refused when the input is echoed
  for (std::int32_t i = 1; i <= n; ++i) {
    // Lateral step: a shear or a deflection, the head slope held at 0.
    M.load_cases.i_Load_Type(i) = lateral_type;
    M.load_cases.Load_Condition_1(i) = Step_Value(X, i, n, distribution);
    M.load_cases.Load_Condition_2(i) = 0.0;
    M.load_cases.Axial_Thrust_Load(i) = M.analysis_control.Stiffness_Ref_Axial;
    // Rotational step: the head deflection held at 0, a moment or a slope.
    M.load_cases.i_Load_Type(n + i) = rotational_type;
    M.load_cases.Load_Condition_1(n + i) = 0.0;
    M.load_cases.Load_Condition_2(n + i) = Step_Value(R, i, n, distribution);
    M.load_cases.Axial_Thrust_Load(n + i) = M.analysis_control.Stiffness_Ref_Axial;
  }
}

void Compute_Pile_Head_Stiffness_Matrix() {
  if (!M.options.ComputeKmatrix || Failed()) return;
  const std::int32_t n = M.analysis_control.i_Stiffness_Points;
  Set_Stiffness_Matrix_Steps();
  const std::int32_t saved_cases = M.load_cases.i_Number_of_Load_Cases;
  M.load_cases.i_Number_of_Load_Cases = 2 * n;
  M.analysis_results.i_Stiffness_Failed_Step = 0;
  // A step left unsolved keeps no load case's or earlier run's values.
  for (std::int32_t s = 1; s <= 2 * n; ++s) {
    M.case_results.Case_Head_Y(s) = 0.0;
    M.case_results.Case_Head_Slope(s) = 0.0;
    M.case_results.Case_Head_Moment(s) = 0.0;
    M.case_results.Case_Head_Shear(s) = 0.0;
  }

  // The steps are solved without soil movements; the buckling analysis after them starts
  // from the movements of the last load case.
  const FArray<double, 1, Max_Node_Slots> movements = M.nodes.Node_Soil_Movement;
  Solve_Stiffness_Steps(n, saved_cases);
  M.nodes.Node_Soil_Movement = movements;
}

void Write_Stiffness_Matrix_Values() {
  if (!M.options.ComputeKmatrix) return;
  Text_File& r = Report_File;
  const std::int32_t n = M.analysis_control.i_Stiffness_Points;
  const std::int32_t method = M.analysis_control.Stiffness_Method;
  const bool us = M.options.IUNITS == USCS;
  auto y = [](std::int32_t s) { return M.case_results.Case_Head_Y(s); };
  auto theta = [](std::int32_t s) { return M.case_results.Case_Head_Slope(s); };
  auto V = [](std::int32_t s) { return M.case_results.Case_Head_Shear(s); };
  auto Mo = [](std::int32_t s) { return M.case_results.Case_Head_Moment(s); };
  auto K22 = [&](std::int32_t s) { return std::fabs(V(s) / y(s)); };
  auto K32 = [&](std::int32_t s) { return std::fabs(Mo(s) / y(s)); };
  auto K23 = [&](std::int32_t s) { return std::fabs(V(s) / theta(s)); };
  auto K33 = [&](std::int32_t s) { return std::fabs(Mo(s) / theta(s)); };

  r.blank_lines(2);
  Write_Dash_Line();
  r.line("                   Computed Pile-head Stiffness Matrix Values");
  r.line("                  K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
  Write_Dash_Line();
  r.end_line();
  constexpr std::string_view kType_5_Lines[2] = {
      "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ",
      "and rotation (Type 5) pile-head condition. "};
  switch (method) {
    case Stiffness_Case_1_Loads:
      r.line("Computations are based on the pile-head loads defined in Load Case 1");
      r.blank_lines(2);
      r.line("The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
      r.line("shear force and rotation (Type 2) pile-head condition. ");
      break;
    case Stiffness_Case_1_Displacements:
      r.line("Computations are based on the maximum displacements computed in Load Case 1");
      r.blank_lines(2);
      r.line(kType_5_Lines[0]);
      r.line(kType_5_Lines[1]);
      if (M.analysis_results.b_Stiffness_Deflection_Held) Write_Small_Strain_Note(true);
      break;
    case Stiffness_User_Displacements:
      r.line("Computations are based on input pile-head deflection and rotation values.");
      r.blank_lines(2);
      r.line(kType_5_Lines[0]);
      r.line(kType_5_Lines[1]);
      break;
    default:
      break;
  }

  // Steps 1 to `solved` have results. A record pairs lateral step i with rotational step
  // n + i: only pairs of two solved steps are written, and Line 14 counts them.
  const std::int32_t failed = M.analysis_results.i_Stiffness_Failed_Step;
  const std::int32_t solved = failed > 0 ? failed - 1 : 2 * n;
  const std::int32_t records = solved > n ? solved - n : 0;
  const std::int32_t lateral_rows = solved < n ? solved : n;
  Plot_File.write("(I5,T105,A)",
                  {records, "Line 14: Number of stiffness matrix K-values computed"});
  for (std::int32_t i = 1; i <= records; ++i) {
    Plot_File.write("(8ES15.7,A)", {std::fabs(V(i)), std::fabs(Mo(n + i)), K22(i), K23(n + i),
                                    K32(i), K33(n + i), std::fabs(y(i)), std::fabs(theta(n + i)),
                                    "  Line 15: V, M, K22, K23, K32, K33, ytop, theta"});
  }

  r.end_line();
  r.line("  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
  r.end_line();
  Write_Table_Heading(
      "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
      "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
      us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
         : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
  for (std::int32_t s = 1; s <= lateral_rows; ++s) Write_Table_Row(s, K22(s), K32(s));
  if (lateral_rows < n) Write_Steps_Not_Computed(lateral_rows + 1, n);

  if (method == Stiffness_Case_1_Loads) {
    r.end_line();
    r.line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
    r.line("and moment (Type 4) pile-head condition. ");
  } else if (method == Stiffness_Case_1_Displacements || method == Stiffness_User_Displacements) {
    r.end_line();
    r.line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
    r.line("and rotation (Type 5) pile-head condition. ");
    if (method == Stiffness_Case_1_Displacements && M.analysis_results.b_Stiffness_Rotation_Held)
      Write_Small_Strain_Note(false);
  }

  r.end_line();
  r.line("  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
  r.end_line();
  Write_Table_Heading(
      "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ",
      us ? "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  "
         : "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ",
      us ? "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "
         : "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
  for (std::int32_t s = n + 1; s <= solved; ++s) Write_Table_Row(s, K23(s), K33(s));
  if (solved < 2 * n) Write_Steps_Not_Computed(solved > n ? solved + 1 : n + 1, 2 * n);

  r.end_line();
}

}  // namespace kavro
