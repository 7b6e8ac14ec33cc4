// The load-case loop of a pile analysis: the set-up of every load case, the iteration on
// soil moduli and bending stiffness until the deflections settle, and the results of each
// converged case.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "analyses/analyses.h"
#include "engine/run_control.h"
#include "model/model.h"
#include "pile/case_results.h"
#include "pile/pile_numerics.h"
#include "report/errors.h"
#include "report/files.h"
#include "section/section_model.h"
#include "soil/soil.h"

namespace kavro {

namespace {

// Elastic and elastic-plastic sections (types 11 and 12) take their stiffness from their
// own properties: they need no moment-curvature curve of the axial load.
bool No_Section_Needs_MC_Curve() {
  for (std::int32_t s = 1; s <= M.sections.i_Number_of_Sections; ++s) {
    if (fn_Is_Elastic_Section(s) == 0) return false;
  }
  return true;
}

// Index of the moment-curvature curve for the axial load P: the bracketing lower thrust
// of the ascending table, the last above it, the first below it; 0 for an empty table or
// a load that is not a number.
std::int32_t fn_Thrust_Index(double P) {
  const std::int32_t n = M.axial_thrusts.i_Number_of_Thrusts;
  if (n <= 0) return 0;
  if (P >= M.axial_thrusts.Axial_Thrust(n)) return n;
  for (std::int32_t j = 1; j <= n - 1; ++j) {
    if (M.axial_thrusts.Axial_Thrust(j) <= P && P < M.axial_thrusts.Axial_Thrust(j + 1)) return j;
  }
  if (P <= M.axial_thrusts.Axial_Thrust(1)) return 1;
  return 0;
}

// Bending stiffness of the nodes for the case's axial load. No curve can be chosen from an
// empty thrust table: unless every section keeps its own stiffness that would leave the
// nodes with stale stiffnesses, so the run stops with a block that says why. An axial
// load that is not a number is caught by the non-number test after the next solution.
void Update_Bending_Stiffness(std::int32_t lc) {
  const double P = Head_Axial_Load_In_Table_Units();
  const std::int32_t k = fn_Thrust_Index(P);
  if (k == 0 && !std::isnan(P) && !No_Section_Needs_MC_Curve()) {
    const Fmt_Text which =
        format("(A,I0,A)", {"No moment-curvature curve can be chosen for load case ", lc, "."});
    Write_Message_Block({"", "", msg::No_Thrust_For_Case.heading, "", which.view(),
                         "The list of axial thrusts for the nonlinear bending stiffness is empty.",
                         ""});
    Record_Error(msg::No_Thrust_For_Case);
    return;
  }
  Update_Nodal_EI(k, P);
}

constexpr std::string_view kIteration_Format = "(A,I0,A,T17,A,ES12.4,A,ES12.4,A,I0,A,ES12.4)";

// What the line of one iteration shows.
struct Held_Iteration {
  std::int32_t i = 0;
  double y_top = 0.0, change = 0.0, delta = 0.0;
  std::int32_t node = 0;
};

void Write_Iteration_Values(Text_File& f, const Held_Iteration& h, std::string_view y_label) {
  f.write(kIteration_Format, {"Iteration ", h.i, ",", y_label, h.y_top, ", dYmax =", h.change,
                              " at node ", h.node, ", Delta dYmax =", h.delta});
}

Held_Iteration This_Iteration(std::int32_t i) {
  return {i, M.nodes.Node_Y(1), M.iteration.Max_Change_Y, M.iteration.Delta_Max_Change_Y,
          M.iteration.i_Node_Max_Change};
}

void Write_Iteration_Line(Text_File& f, std::int32_t i, std::string_view y_label) {
  Write_Iteration_Values(f, This_Iteration(i), y_label);
}

// The report's lines of the last five iterations wait until the case's outcome is known:
// a case that converges within them has not failed, and they are dropped.
struct Held_Iterations {
  Held_Iteration line[5];
  int count = 0;
};
Held_Iterations Held;

void Hold_Iteration_Line(std::int32_t i) {
  if (Held.count >= 5) return;
  Held.line[Held.count++] = This_Iteration(i);
}

// A case that ends without converging: the notice and the held lines, as they stood.
void Write_Held_Iteration_Lines(std::int32_t lc) {
  if (Held.count == 0) return;
  Report_File.end_line();
  Report_File.end_line();
  Report_File.write("(A,I0,A,I0,A)", {"Analysis Case ", lc, " has failed to converge within ",
                                      M.options.IterationsLimit, " iterations."});
  Report_File.end_line();
  Report_File.line("The following lines are a few of the results from the last five iterations.");
  Report_File.end_line();
  for (int k = 0; k < Held.count; ++k)
    Write_Iteration_Values(Report_File, Held.line[k], " Y(top) =");
  Held.count = 0;
}

// Runtime Error 28: a solution that is not a number. The status is set directly.
void Report_Not_A_Number(std::int32_t i) {
  Report_File.line(msg::Solution_Not_A_Number.heading);
  Report_File.end_line();
  if (std::isnan(M.nodes.Node_Y(1))) {
    Report_File.line("An error has occured when computing pile-top deflection.");
    Report_File.write("(A,I0)", {"Top deflection is Not-A-Number after iteration ", i});
  } else {
    Report_File.line("An error has occured when computing maximum change in deflections.");
    Report_File.write("(A,I0)",
                      {"Maximum change in deflection is Not-A-Number after iteration ", i});
  }
  for (std::int32_t j = 1; j <= M.nodes.i_Number_of_Nodes; ++j) {
    if (std::isnan(M.nodes.Node_Y(j))) {
      Message_File.write("(A,I0,A,I0)",
                         {"Iteration ", i, ", computed deflection Y is not-a-number at node ", j});
    }
    if (std::isnan(M.nodes.Node_Es(j))) {
      Message_File.write("(A,I0,A,I0)", {"Iteration ", i,
                                         ", computed soil modulus Es is not-a-number at node ", j});
    }
    if (std::isnan(M.nodes.Node_EI(j))) {
      Message_File.write("(A,I0,A,I0)",
                         {"Iteration ", i, ", computed EI is not-a-number at node ", j});
    }
  }
  Set_Error_Status(msg::Solution_Not_A_Number);
}

// Runtime Error 9: the pile head has deflected beyond the allowed limit.
void Report_Deflection_Limit() {
  const std::string_view unit = M.labels.Label_Length.view();
  for (Text_File* f : {&Message_File, &Report_File}) {
    const bool msg = f == &Message_File;
    f->end_line();
    f->end_line();
    f->line(msg::Deflection_Limit_Exceeded.heading);
    f->end_line();
    f->line("An error in the analysis was detected by the program. ");
    f->end_line();
    f->write("(A,A)", {"Problem:  ", Deflection_Limit_Problem});
    // The runtime message file has its empty line after the two values instead.
    if (!msg) f->end_line();
    f->write("(A,ES12.4,1X,A)",
             {"          The computed deflection of the pile head is ", M.nodes.Node_Y(1), unit});
    f->write("(A,ES12.4,1X,A)", {"          The specified excess deflection limit is    ",
                                 M.options.MaxDeflectionLimit, unit});
    if (msg) f->end_line();
    f->line("          This error may be due to overloading the pile or bad input data.");
    f->end_line();
    f->line(
        "Solution: Please check input values for pile loading and soil properties for accuracy ");
    if (msg) f->end_line();
    f->line("          and/or increase the diameter and/or length of the pile if necessary.");
    f->end_line();
  }
  Record_Error(msg::Deflection_Limit_Exceeded);
}

// A real value of the convergence report with the length unit, without a line end.
void Put_Length(double x) {
  Report_File.write("(ES12.4,1X,A)", {x, M.labels.Label_Length.trimmed()}, false);
}

void Write_Length_Line(std::string_view label, double x) {
  Report_File.put(label);
  Put_Length(x);
  Report_File.end_line();
}

void Write_Raise_Tolerance_Advice(std::string_view limit_line, std::string_view last_line) {
  Report_File.line(
      "The current value for convergence tolerance is less than the recommended upper limit of ");
  Report_File.line(limit_line);
  Report_File.put("greater than ");
  Put_Length(M.iteration.Max_Change_Y);
  Report_File.put(".");
  Report_File.end_line();
  Report_File.end_line();
  Report_File.line(last_line);
  Report_File.end_line();
}

constexpr std::string_view kUS_Limit_Line =
    "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ";
constexpr std::string_view kSI_Limit_Line =
    "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a "
    "value ";

// Advice after a case that did not converge, from an estimate of the iterations needed.
void Write_Convergence_Advice() {
  const double tol = M.options.ConvergenceTolerance;
  const double dy = M.iteration.Max_Change_Y;
  const std::int32_t limit = M.options.IterationsLimit;
  const double E = std::fabs(limit + (dy - tol) / M.iteration.Delta_Max_Change_Y);

  // An infinite estimate (no change between the last two iterations) cannot be turned
  // into a count either: it gets the same advice as one that is not a number.
  if (!std::isfinite(E)) {
    Report_File.line(
        "The estimated number of iterations needed to obtain a solution cannot be computed.");
    Report_File.line("for the current convergence limit values.");
    Report_File.end_line();
    if (M.options.IUNITS == USCS && tol < 0.0001 && limit <= 1000 && dy < 0.0001) {
      Write_Raise_Tolerance_Advice(
          kUS_Limit_Line,
          "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
    } else if (M.options.IUNITS == SI && tol < 2.54e-6 && dy < 2.54e-6) {
      Write_Raise_Tolerance_Advice(
          kSI_Limit_Line,
          "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
    }
    return;
  }

  const std::int64_t Nest = static_cast<std::int64_t>(E);
  Report_File.line(
      "The estimated number of iterations needed to obtain a solution for the current "
      "convergence ");
  Report_File.write("(A,I0,A)", {"tolerance value is ", Nest, " iterations."});
  Report_File.end_line();

  double small = 0.0;
  if (M.options.IUNITS == USCS) {
    small = 0.0001;
    if (tol < 0.0001 && limit <= 1000) {
      if (Nest < 1000) {
        Report_File.line(
            "A solution may be possible by increasing the maximum number of iterations to above "
            "this value.");
      } else if (Nest > 1000) {
        Report_File.line(
            "The estimated number of iterations required to obtain a solution is greater than "
            "1000, so a ");
        Report_File.line(
            "solution can only be obtained if the convergence tolerance is increased in value.");
        Report_File.end_line();
      }
      if (dy < 0.0001) {
        Write_Raise_Tolerance_Advice(
            kUS_Limit_Line,
            "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
      }
    }
  } else if (M.options.IUNITS == SI) {
    small = 2.54e-6;
    if (tol < 2.54e-6) {
      if (Nest < 1000) {
        Report_File.line(
            "A solution may be possible by increasing the maximum number of iterations to above "
            "this value.");
      } else if (Nest > 1000) {
        Report_File.line(
            "The estimated number of iterations required to obtain a solution is greater than "
            "1,000, so a ");
        Report_File.line(
            "solution can only be obtained if the convergence tolerance is increased in value.");
        Report_File.end_line();
      }
      if (dy < 2.54e-6) {
        Write_Raise_Tolerance_Advice(kSI_Limit_Line,
                                     "It is recommended that the convergence tolerance not be "
                                     "raised above 0.00000254 meters.");
      }
    }
  } else {
    return;
  }

  if (dy >= small) {
    if (Nest < 1000 && limit < 1000) {
      Report_File.line(
          "The analysis of convergence performance found that it is not likely that a ");
      Report_File.line(
          "solution can be obtained by changing the solution criteria for this problem. ");
      Report_File.line(
          "However, the maximum number of iterations is less than 1000, so a solution ");
      Report_File.line("may be obtained by raising the maximum number of iterations to 1000.");
      Report_File.end_line();
    } else if (Nest > 1000 || limit >= 1000) {
      Report_File.line(
          "The analysis of convergence performance found that it is not possible to obtain a ");
      Report_File.line(
          "solution by changing the solution criteria for this problem. This indicates that  ");
      Report_File.line("the pile is loaded above its structural and/or geotechnical capacity.");
    }
  }
}

void Write_Dashes(int n) {
  for (int k = 0; k < n; ++k) Report_File.put("-");
  Report_File.end_line();
}

// Runtime Error 10: the iterations ran out before the deflections settled.
void Report_No_Convergence() {
  Report_File.end_line();
  Report_File.end_line();
  Write_Dashes(36);
  Report_File.line(msg::No_Convergence.heading);
  Write_Dashes(36);
  Report_File.end_line();
  Report_File.write(
      "(A,I0,A)", {No_Convergence_Problem, M.options.IterationsLimit, No_Convergence_Problem_End});
  Report_File.end_line();
  Write_Length_Line("Maximum change in nodal deflections                      = ",
                    M.iteration.Max_Change_Y);
  Report_File.end_line();
  Write_Length_Line("Maximum change in nodal deflections from prior iteration = ",
                    M.iteration.Delta_Max_Change_Y);
  Report_File.end_line();
  Write_Length_Line("Minimum change in nodal deflections in all interations   = ",
                    M.iteration.Min_Max_Change_Y);
  Report_File.end_line();
  Write_Length_Line("Specified convergence tolerance on nodal deflections     = ",
                    M.options.ConvergenceTolerance);
  Report_File.end_line();
  Report_File.end_line();
  Write_Dashes(77);
  Report_File.line("         Analysis of Convergence Performance and Recommendations for         ");
  Report_File.line("         Modification of Iterations Limit and Convergence Tolerance          ");
  Write_Dashes(77);
  Report_File.end_line();
  Report_File.line("The following recommendations are made on the basis of an analysis of ");
  Report_File.line("convergence performance for the last analysis. ");
  Report_File.end_line();
  Write_Convergence_Advice();
  Record_Error(msg::No_Convergence);
}

// Set-up of load case lc up to the first soil moduli. Returns false when the run ends.
bool Set_Up_Load_Case(std::int32_t lc, double saved_pile_length) {
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  M.geometry.Pile_Length = saved_pile_length;
  M.nodes.Increment_Length = M.geometry.Pile_Length / M.options.NumberPileIncrements;
  M.run.i_Distributed_Profile = M.options.UseDistributedLoading_ALL ? lc : 0;

  const double cos_batter = std::cos(M.geometry.Pile_Batter_Angle);
  for (std::int32_t j = 1; j <= n; ++j) {
    // The tip sits at the exact pile length before its properties and load are formed:
    // a rounded tip depth can fall outside the last load interval and halve its load.
    M.nodes.Node_X(j) = j == n ? M.geometry.Pile_Length : (j - 1) * M.nodes.Increment_Length;
    M.nodes.Node_Z(j) = M.nodes.Node_X(j) * cos_batter;
    if (!M.options.UseLRFD) M.nodes.Node_Q(j) = fn_Case_Distributed_Load_at_Node(j);
    Compute_Pile_Properties_At_Depth(M.nodes.Node_X(j));
    Keep_Node_Properties(j, M.nodes.Node_X(j));
    M.nodes.Node_EI(j) = M.at_depth.EI_at_X;
    M.nodes.Node_EI0(j) = M.at_depth.EI_at_X;
  }
  if (Failed()) return false;

  Assign_Nodes_To_Sections(n);
  if (Failed()) return false;
  Set_Node_Capacities(n);
  Assign_Nodes_To_Layers(n);
  if (Failed()) return false;

  if (M.options.UseLRFD) Compute_LRFD_Distributed_Loads();

  bool moved = false;
  if (M.options.UseSoilMovement_ONE && M.soil_movements.i_Movement_Points(0) > 1) {
    Compute_Soil_Movements_At_Nodes(n, 0);
    moved = true;
  }
  if (M.options.UseSoilMovement_ALL && M.soil_movements.i_Movement_Points(lc) > 1) {
    Compute_Soil_Movements_At_Nodes(n, lc);
    moved = true;
  }
  if (!moved) M.nodes.Node_Soil_Movement.fill(0.0);
  if (Failed()) return false;

  Message_File.write("(A,I0)", {"Computing lateral response of pile for load number ", lc});

  // Warning counts are kept for the whole run, so warnings of every case reach the
  // summary and the run status. A case starts from no deflection: the imaginary nodes
  // above the head, the node moments and the iteration state are read (by the first
  // bending-stiffness update, the head row, the dump of a singular head system) before
  // the case writes them, and must not carry the case or run before it.
  M.nodes.Node_Y.fill(0.0);
  M.iteration.Y_Above_Head.fill(0.0);
  M.nodes.Node_Moment.fill(0.0);
  M.iteration.Max_Change_Y = 0.0;
  M.iteration.i_Node_Max_Change = 0;
  M.iteration.Prev_Max_Change_Y = 0.0;
  M.iteration.Delta_Max_Change_Y = 0.0;
  M.iteration.Min_Max_Change_Y = 0.0;
  Clear_Solver_Work();

  if (M.options.UseLRFD) {
    M.nodes.Node_Q.fill(0.0);
    for (std::int32_t j = 1; j <= n; ++j) M.nodes.Node_Q(j) = fn_Case_Distributed_Load_at_Node(j);
  }

  // Initial moduli, then the rock layers' own moduli at zero deflection.
  if (!Set_Initial_Soil_Moduli(Rock_Pre_Pass_Codes::Vuggy_Limestone_And_Massive_Rock)) {
    return false;
  }

  // An LRFD combination is solved under its own factored shear and moment.
  const Case_Head_Loads head = fn_Case_Head_Loads(lc);
  Set_Pile_Head_Condition(head.type, head.condition_1, head.condition_2, head.axial);

  if (Pile_Analysis()) {
    Update_Bending_Stiffness(lc);
    if (Failed()) return false;
  }

  // Tested after the first solution.
  Compute_PY_All_Layers(1);
  return true;
}

// What a converged case writes. Returns false when the run ends.
bool Finish_Converged_Case(std::int32_t lc, std::int32_t i, std::int32_t saved_print_py_curves) {
  Message_File.end_line();
  Message_File.write("(A,I0)", {"The convergence criteria have been met for load case ", lc});

  if (lc == 1) {
    M.options.PrintPYCurves = saved_print_py_curves;
    if (M.options.PrintPYCurves == 0) {
      Write_Plot_Line_6_Zero();
    } else {
      Compute_PY_At_Output_Depths();
      if (Failed()) return false;
      M.options.PrintPYCurves = 0;
    }
  }

  for (std::int32_t s = 1; s <= Max_Sections; ++s) {
    M.case_results.Section_Max_Moment(s, lc) = 0.0;
    M.case_results.i_Section_Max_Moment_Node(s, lc) = 0;
  }
  Write_Load_Case_Results(lc, i);

  if (!M.options.UseLRFD) {
    if (M.load_cases.b_Top_Y_vs_Length(lc)) {
      Message_File.end_line();
      Message_File.write(
          "(A,I0,A)",
          {"Computing top deflection vs. pile embedment length for load case ", lc, "."});
      Compute_Top_Y_Vs_Pile_Length(lc);
      if (Failed()) return false;
    } else {
      Write_Plot_Line_11_Zero(lc);
    }
  } else {
    Write_Plot_Line_11_Zero(lc);
  }

  Message_File.end_line();
  Message_File.write("(A,I0)", {"Completed Analysis for Load Case ", lc});
  Message_File.end_line();
  return true;
}

// Iterates load case lc to convergence. Returns the iterations taken, or 0 when the run
// ends.
std::int32_t Iterate_Load_Case(std::int32_t lc) {
  const std::int32_t limit = M.options.IterationsLimit;
  Held.count = 0;
  // Every end but convergence: the held lines of the last iterations go out first.
  auto stop = [lc] {
    Write_Held_Iteration_Lines(lc);
    return std::int32_t{0};
  };
  for (std::int32_t i = 1; i <= limit; ++i) {
    // The depths go with their maxima: a case without bending has no depth of an
    // earlier case.
    M.response.Max_Moment = 0.0;
    M.response.X_Max_Moment = 0.0;
    M.response.Max_Shear = 0.0;
    M.response.X_Max_Shear = 0.0;
    M.response.Max_Total_Stress = 0.0;

    Solve_Finite_Difference_Equations(i);
    if (Failed()) return stop();

    if (std::isnan(M.nodes.Node_Y(1)) || std::isnan(M.iteration.Max_Change_Y)) {
      Write_Held_Iteration_Lines(lc);
      Report_Not_A_Number(i);
      return 0;
    }

    Write_Iteration_Line(Message_File, i, "Y(top) =");
    M.iteration.Min_Max_Change_Y =
        i == 1 ? M.iteration.Max_Change_Y
               : std::fmin(M.iteration.Min_Max_Change_Y, M.iteration.Max_Change_Y);

    if (i > limit - 5) Hold_Iteration_Line(i);

    const bool beyond_limit = std::fabs(M.nodes.Node_Y(1)) >= M.options.MaxDeflectionLimit;
    if (std::fabs(M.iteration.Max_Change_Y) <= M.options.ConvergenceTolerance) {
      if (i > 5) {
        // A pile that settles at a deflection beyond the limit has not carried its load.
        if (beyond_limit) {
          Write_Held_Iteration_Lines(lc);
          Report_Deflection_Limit();
          return 0;
        }
        Held.count = 0;
        return i;
      }
    } else if (i > 10 && beyond_limit) {
      Write_Held_Iteration_Lines(lc);
      Report_Deflection_Limit();
      return 0;
    }

    if (!Compute_PY_Layer_Pass()) return stop();

    if (Pile_Analysis()) {
      Update_Bending_Stiffness(lc);
      if (Failed()) return stop();
    }
  }
  Write_Held_Iteration_Lines(lc);
  Report_No_Convergence();
  return 0;
}

}  // namespace

void Run_Load_Case_Loop(double saved_pile_length, std::int32_t saved_print_py_curves) {
  for (std::int32_t lc = 1; lc <= M.run.i_Cases_In_Run; ++lc) {
    M.run.i_Current_Load_Case = lc;
    if (!Set_Up_Load_Case(lc, saved_pile_length)) return;
    const std::int32_t iterations = Iterate_Load_Case(lc);
    if (iterations == 0) return;
    if (!Finish_Converged_Case(lc, iterations, saved_print_py_curves)) return;
  }
}

}  // namespace kavro
