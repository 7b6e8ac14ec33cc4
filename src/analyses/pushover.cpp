// The push-over analysis: the pile head pushed through a list of deflections with a free
// head, a fixed head or both, each step a driven solution; per step the head shear and the
// largest moment and shear in the pile with their depths, in the report and the plot file.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "analyses/analyses.h"
#include "analyses/analysis_steps.h"
#include "analyses/driven_solution.h"
#include "model/model.h"
#include "model/units.h"
#include "pile/pile_numerics.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

// Deflection i of the N steps of one fixity.
double Step_Deflection(std::int32_t i) {
  // The step count N serves each fixity: with both fixities the free-head and fixed-head blocks
  // reuse the same N deflections.
  const std::int32_t N = M.analysis_control.i_Pushover_Steps;
  const double y_min = M.analysis_control.Pushover_Min_Deflection;
  const double y_max = M.analysis_control.Pushover_Max_Deflection;
  switch (M.analysis_control.Pushover_Method) {
    case Distribution_Logarithmic:
      return fn_Log_Spaced_Value(y_min, y_max, i, N);
    case Distribution_Arithmetic:
      // Evenly spaced from y_min to y_max. For example, y_min = 0.1, y_max = 1.0, N = 10 and i = 4
      // give 0.1 + 3 × 0.9 / 9 = 0.4. The i == 1 branch returns y_min exactly, so a single step
      // never divides by N - 1 = 0.
      return i == 1 ? y_min : y_min + ((i - 1) * (y_max - y_min)) / (N - 1);
    default:
      // Any other method takes the deflection from the user's list, entry i.
      return M.analysis_control.Pushover_Deflections(i);
  }
}

// Reports a not-a-number solution with its iteration and step and sets the error status. The
// caller then returns false, so no result table follows.
void Report_Not_A_Number(std::int32_t iteration, std::int32_t step) {
  Text_File& r = Report_File;
  r.blank_lines(2);
  r.line(msg::Solution_Not_A_Number.heading);
  r.end_line();
  r.line("An error has occured during pushover analysis.");
  r.line("Either top deflection or maximum change in deflection is not-a-number ");
  r.write("(A,I0,A)", {"after iteration ", iteration, " for pushover analysis."});
  r.end_line();
  r.write("(A,I0)", {"The pushover analysis step is ", step});
  Set_Error_Status(msg::Solution_Not_A_Number);
}

void Report_Iteration_Limit(std::int32_t iteration) {
  Text_File& r = Report_File;
  r.blank_lines(3);
  r.line(msg::Pushover_Iterations_Limit.heading);
  r.end_line();
  // The advice depends on how far the solver got. Below 1000 iterations the user is told to raise
  // the limit to 1000; at 1000 or more, to loosen the convergence tolerance instead.
  if (iteration < 1000) {
    r.line("The limit on iterations has been reached in computing pile pushover analysis. ");
    r.line("Please increase the maximum number of iterations to 1000 in the Program Options ");
    r.line("and Settings and repeat the analysis.");
  } else {
    r.line("The limit of 1000 iterations has been reached. Please increase the convergence");
    r.line("tolerance in the Program Options and Settings and repeat the analysis.");
  }
  r.end_line();
  Set_Error_Status(msg::Pushover_Iterations_Limit);
}

// Step s has converged: its head values and the largest moment and shear over the nodes.
// On equal magnitudes the later node gives the depth.
void Store_Step_Result(std::int32_t s) {
  // Head_Deflection_And_Moment is the free-head step type set by Set_Pushover_Steps; every other
  // type counts as a fixed-head point. These counts later bound the rows of the table.
  if (M.load_cases.i_Load_Type(s) == Head_Deflection_And_Moment)
    M.analysis_results.i_Free_Head_Points += 1;
  else
    M.analysis_results.i_Fixed_Head_Points += 1;
  M.response.Max_Force_Imbalance = 0.0;
  M.response.i_Node_Max_Force_Imbalance = 0;
  M.response.Max_Moment_Imbalance = 0.0;
  M.response.i_Node_Max_Moment_Imbalance = 0;
  // The maxima start at 0, so the first node always records a depth. If every node has zero
  // moment, the comparison below still succeeds at each node and the depth ends at the last node.
  M.analysis_results.PO_Max_Moment(s) = 0.0;
  M.analysis_results.PO_Max_Shear(s) = 0.0;
  for (std::int32_t i = 1; i <= M.nodes.i_Number_of_Nodes; ++i) {
    // This call fills M.response.Moment_at_Node and Shear_at_Node, which are read below for node
    // i.
    Compute_Moment_Shear_Slope_At_Node(i);
    // Node 1 is taken as the pile head: its deflection and shear are the head values of the step.
    if (i == 1) {
      M.analysis_results.PO_Top_Y(s) = M.nodes.Node_Y(1);
      M.analysis_results.PO_Head_Shear(s) = M.response.Shear_at_Node;
    }
    // The test is "not less than", so an equal magnitude also replaces the maximum; that is how
    // the later node wins a tie.
    if (!(std::fabs(M.response.Moment_at_Node) < M.analysis_results.PO_Max_Moment(s))) {
      M.analysis_results.PO_Max_Moment(s) = std::fabs(M.response.Moment_at_Node);
      M.analysis_results.PO_Depth_Max_Moment(s) = M.nodes.Node_X(i);
    }
    if (!(std::fabs(M.response.Shear_at_Node) < M.analysis_results.PO_Max_Shear(s))) {
      M.analysis_results.PO_Max_Shear(s) = std::fabs(M.response.Shear_at_Node);
      M.analysis_results.PO_Depth_Max_Shear(s) = M.nodes.Node_X(i);
    }
  }
}

// Heading cells of the result table by column id 1 to 8: rows 1 and 2, row 3 in US
// customary and SI runs.
constexpr std::string_view kRow_1[8] = {"Pushover",   " Pile-head", " Pile-head", " Pile-head",
                                        "Max Moment", " Max Shear", " Depth to ", " Depth to "};
constexpr std::string_view kRow_2[8] = {"  Point ",   "  Fixity  ", "Deflection", "   Shear  ",
                                        "  in Pile ", "  in Pile ", "Max Moment", " Max Shear"};
constexpr std::string_view kRow_3_US[8] = {" Number ",   " Condition", "  inches  ", "    lbs   ",
                                           "in-lb(abs)", " lbs (abs)", "   feet   ", "   feet   "};
constexpr std::string_view kRow_3_SI[8] = {" Number ",   " Condition", "  meters  ", "    kN    ",
                                           "kN-m (abs)", " kN (abs) ", "  meters  ", "  meters  "};

struct Table_Layout {
  // The narrow layout keeps 6 columns and drops the two depth columns.
  std::int32_t columns;  // 6 narrow, 8 wide
  std::int32_t gap;      // blanks between cells
};

// The narrow report uses 6 columns with 4 blanks between cells; the wide report uses 8 columns
// with 1 blank.
Table_Layout Layout() {
  return M.options.PrintNarrowReport ? Table_Layout{6, 4} : Table_Layout{8, 1};
}

// Heading rows 1 to 3 and the separator line (row 4).
void Write_Heading_Row(const Table_Layout& t, int row) {
  const bool us = M.options.IUNITS == USCS;
  for (std::int32_t c = 1; c <= t.columns; ++c) {
    if (c > 1) Write_Blanks(t.gap);
    if (row == 4) {
      // The dashes are 8 wide under the first column, to match its A8 cell, and 10 wide elsewhere,
      // to match the other cells.
      Write_Dashes_And_Blanks(c == 1 ? 8 : 10, 0);
      continue;
    }
    const std::string_view cell = row == 1   ? kRow_1[c - 1]
                                  : row == 2 ? kRow_2[c - 1]
                                  : us       ? kRow_3_US[c - 1]
                                             : kRow_3_SI[c - 1];
    // The first column is written as it stands in an 8-wide field; the others are centred in 10.
    if (c == 1)
      Report_File.write("(A8)", {cell}, false);
    else
      Write_Heading_Cell(cell, 10);
  }
  End_Report_Line();
}

// Row of step P; `fixed_block` is the second block of both fixities, whose fixity cell
// always says "Fixed-head" and whose cells are each followed by the gap.
void Write_Table_Row(const Table_Layout& t, std::int32_t P, bool fixed_block) {
  // In US runs the depths are divided by Inches_Per_Foot so they print in feet, as the heading
  // says; SI depths pass through in meters.
  const double feet = M.options.IUNITS == USCS ? Inches_Per_Foot : 1.0;
  // Column c reads values[c - 3], so columns 3 to 8 map onto entries 0 to 5. The narrow layout
  // writes only entries 0 to 3.
  const double values[6] = {M.analysis_results.PO_Top_Y(P),
                            M.analysis_results.PO_Head_Shear(P),
                            M.analysis_results.PO_Max_Moment(P),
                            M.analysis_results.PO_Max_Shear(P),
                            M.analysis_results.PO_Depth_Max_Moment(P) / feet,
                            M.analysis_results.PO_Depth_Max_Shear(P) / feet};
  for (std::int32_t c = 1; c <= t.columns; ++c) {
    // Ordinary rows put the gap before each cell after the first. Rows of the fixed block instead
    // put it after every cell, including the last.
    if (c > 1 && !fixed_block) Write_Blanks(t.gap);
    if (c == 1) {
      Report_File.write("(I5,3X)", {P}, false);
    } else if (c == 2) {
      // The second block always shows "Fixed-head". In the first block the label follows the
      // step's load type, so a fixed-only run shows "Fixed-head" as well.
      Report_File.put(fixed_block || M.load_cases.i_Load_Type(P) == Head_Deflection_And_Slope
                          ? "Fixed-head"
                          : " Free-head");
    } else {
      Write_Real_Value(values[c - 3], 10);
    }
    if (fixed_block) Write_Blanks(t.gap);
  }
  End_Report_Line();
  // The plot line carries all six values of the step whatever the layout, in ES15.7 and with the
  // depths unconverted.
  Plot_File.write(
      "(2I5,6ES15.7,T105,A)",
      {P, M.load_cases.i_Load_Type(P), M.analysis_results.PO_Top_Y(P),
       M.analysis_results.PO_Head_Shear(P), M.analysis_results.PO_Max_Moment(P),
       M.analysis_results.PO_Max_Shear(P), M.analysis_results.PO_Depth_Max_Moment(P),
       M.analysis_results.PO_Depth_Max_Shear(P),
       M.options.IUNITS == USCS
           ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), "
             "X Mmax(ft), X MaxV(ft"
           : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), "
             "X Mmax(m), X MaxV(m)"});
}

// Push-over steps 1 to M, until one fails; then the results. False when a step failed.
bool Solve_Pushover_Steps(std::int32_t steps) {
  // Step s solves load case s as filled by Set_Pushover_Steps. The loop stops at the first step
  // that does not converge, leaving the later steps unstored.
  for (std::int32_t s = 1; s <= steps; ++s) {
    const Driven_Result r =
        Run_Driven_Solution(Pushover_Solution,
                            {M.load_cases.i_Load_Type(s), M.load_cases.Load_Condition_1(s), 0.0,
                             M.analysis_control.Pushover_Axial_Load},
                            s);
    switch (r.outcome) {
      case Driven_Outcome::Accepted:
      case Driven_Outcome::Rejected:  // never: every converged step is accepted
        Store_Step_Result(s);
        break;
      case Driven_Outcome::Not_A_Number:
        Report_Not_A_Number(r.iteration, s);
        return false;
      // An excess deflection is reported with the same iteration-limit message as a true iteration
      // limit.
      case Driven_Outcome::Excess_Deflection:
      case Driven_Outcome::Iteration_Limit:
        Report_Iteration_Limit(r.iteration);
        return false;
      // A plain failure returns without a message of its own here.
      case Driven_Outcome::Failed:
        return false;
    }
  }
  return true;
}

}  // namespace

// Fills load cases 1 to N and returns the step count. For example, N = 5 with both fixities gives
// 10 steps: cases 3 and 8 share a deflection, one free-head and one fixed-head.
std::int32_t Set_Pushover_Steps() {
  const std::int32_t N = M.analysis_control.i_Pushover_Steps;
  const std::int32_t fixity = M.analysis_control.Pushover_Fixity;
  const std::int32_t steps = fixity == Pushover_Free_And_Fixed_Head ? 2 * N : N;
  // A free-head step is a deflection with no moment, a fixed-head step one with no slope.
  for (std::int32_t i = 1; i <= N; ++i) {
    const double y = Step_Deflection(i);
    // When the fixity matches neither branch, the load type of case i is left as it was; only the
    // deflection and the zero second condition are set.
    if (fixity == Pushover_Free_Head || fixity == Pushover_Free_And_Fixed_Head)
      M.load_cases.i_Load_Type(i) = Head_Deflection_And_Moment;
    else if (fixity == Pushover_Fixed_Head)
      M.load_cases.i_Load_Type(i) = Head_Deflection_And_Slope;
    M.load_cases.Load_Condition_1(i) = y;
    M.load_cases.Load_Condition_2(i) = 0.0;
    if (fixity == Pushover_Free_And_Fixed_Head) {
      M.load_cases.i_Load_Type(N + i) = Head_Deflection_And_Slope;
      M.load_cases.Load_Condition_1(N + i) = y;
      M.load_cases.Load_Condition_2(N + i) = 0.0;
    }
  }
  return steps;
}

void Compute_Pushover_Analysis() {
  if (!M.options.ComputePushover || Failed()) return;
  const std::int32_t steps = Set_Pushover_Steps();
  const std::int32_t saved_cases = M.load_cases.i_Number_of_Load_Cases;
  // The case count is set to the step count while the steps are solved.
  M.load_cases.i_Number_of_Load_Cases = steps;
  M.analysis_results.i_Free_Head_Points = 0;
  M.analysis_results.i_Fixed_Head_Points = 0;

  // The steps are solved without soil movements; the buckling analysis after them starts
  // from the movements of the last load case.
  const FArray<double, 1, Max_Node_Slots> movements = M.nodes.Node_Soil_Movement;
  const bool solved = Solve_Pushover_Steps(steps);
  // The movements are put back whether the steps succeeded or not.
  M.nodes.Node_Soil_Movement = movements;
  if (!solved) return;
  Write_Pushover_Results();
  M.load_cases.i_Number_of_Load_Cases = saved_cases;
}

void Write_Pushover_Results() {
  // This guard lets the function be called on its own without writing a section for a run that has
  // no push-over.
  if (!M.options.ComputePushover) return;
  Text_File& r = Report_File;
  Write_Section_Heading("Results of Push-over Analysis");
  r.line("Computation Methods Used for Push-over Analyses:");
  switch (M.analysis_control.Pushover_Fixity) {
    case Pushover_Free_Head:
      r.line(" - Computations use free-head conditions");
      break;
    case Pushover_Fixed_Head:
      r.line(" - Computations use fixed-head conditions");
      break;
    case Pushover_Free_And_Fixed_Head:
      r.line(" - Computations use both free-head and fixed-head conditions");
      break;
    default:
      break;
  }
  switch (M.analysis_control.Pushover_Method) {
    case Distribution_Logarithmic:
      r.line(" - Computations use a logarithmic distribution of pile-head deflections");
      break;
    case Distribution_Arithmetic:
      r.line(" - Computations use an arithmetic distribution of pile-head deflections");
      break;
    case Pushover_User_Deflections:
      r.line(" - Computations use user-defined pile-head deflections");
      break;
    default:
      break;
  }
  r.end_line();
  // T56 tabs to column 56, so the "=" lines up with the value lines written below.
  r.write("(A,T56,'= ',I12)", {"Number of push-over steps", M.analysis_control.i_Pushover_Steps});
  Write_Value_With_Units("Minimum pushover deflection", M.analysis_control.Pushover_Min_Deflection,
                         M.labels.Label_Length.view(), "", "", "", "");
  Write_Value_With_Units("Maximum pushover deflection", M.analysis_control.Pushover_Max_Deflection,
                         M.labels.Label_Length.view(), "", "", "", "");
  Write_Value_With_Units("Axial thrust force for pushover analysis",
                         M.analysis_control.Pushover_Axial_Load, M.labels.Label_Force.view(), "",
                         "", "", "");
  r.blank_lines(2);

  const Table_Layout t = Layout();
  for (int row = 1; row <= 4; ++row) Write_Heading_Row(t, row);
  Plot_File.write("(3I5,T105,A)",
                  {M.analysis_results.i_Free_Head_Points, M.analysis_results.i_Fixed_Head_Points,
                   M.analysis_control.Pushover_Fixity,
                   "Line 16: # free-head pushover steps computed, # fixed-head pushover steps "
                   "computed, pushover BC type"});

  // Only a fixed-head-only run fills its first block with fixed points; otherwise the first block
  // is the free-head points. With both fixities and N = 5, rows 1 to 5 are free-head and rows 6 to
  // 10 are fixed-head.
  const std::int32_t first_block = M.analysis_control.Pushover_Fixity == Pushover_Fixed_Head
                                       ? M.analysis_results.i_Fixed_Head_Points
                                       : M.analysis_results.i_Free_Head_Points;
  for (std::int32_t P = 1; P <= first_block; ++P) Write_Table_Row(t, P, false);
  if (M.analysis_control.Pushover_Fixity == Pushover_Free_And_Fixed_Head) {
    for (std::int32_t P = M.analysis_results.i_Free_Head_Points + 1;
         P <= M.analysis_results.i_Free_Head_Points + M.analysis_results.i_Fixed_Head_Points; ++P) {
      Write_Table_Row(t, P, true);
    }
  }
}

void Write_Plot_Line_16_Zero() {
  Plot_File.write("(3I5,T105,A)",
                  {0, 0, 0, "Line 16: Number pushover steps computed, pushover BC type"});
}

}  // namespace kavro
