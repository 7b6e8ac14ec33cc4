// Pile-head deflection against pile length: the loading of one load case solved on the
// pile shortened in steps of 5 % of its length, each trial a driven solution; per accepted
// trial the head deflection and the largest moment and shear, in the report and the plot
// file.
#include <cstdint>

#include "analyses/analyses.h"
#include "analyses/driven_solution.h"
#include "analyses/head_loading_report.h"
#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

// The loading of case k by its load type, then its axial load.
void Write_Case_Loading(std::int32_t k) {
  Text_File& r = Report_File;
  const double c1 = M.load_cases.Load_Condition_1(k);
  const double c2 = M.load_cases.Load_Condition_2(k);
  struct Type_Lines {
    const char* title;
    Head_Value first, second;
  };
  static constexpr Type_Lines kTypes[5] = {
      {"Boundary Condition Type 1, Shear and Moment", Head_Value::Shear, Head_Value::Moment},
      {"Boundary Condition Type 2, Shear and Slope", Head_Value::Shear, Head_Value::Slope},
      {"Boundary Condition Type 3, Shear and Rotational Restraint", Head_Value::Shear,
       Head_Value::Rotational_Restraint},
      {"Boundary Condition Type 4, Deflection and Moment", Head_Value::Deflection,
       Head_Value::Moment},
      {"Boundary Condition Type 5, Deflection and Slope", Head_Value::Deflection,
       Head_Value::Slope},
  };
  const std::int32_t type = M.load_cases.i_Load_Type(k);
  if (type < Head_Shear_And_Moment || type > Head_Deflection_And_Slope) return;
  const Type_Lines& t = kTypes[type - 1];
  r.line(t.title);
  r.end_line();
  Write_Head_Value_Line(t.first, c1);
  Write_Head_Value_Line(t.second, c2);
  Write_Head_Value_Line(Head_Value::Axial_Load, M.load_cases.Axial_Thrust_Load(k));
}

// The trial whose solution ended the study before its shortest length: its number, its
// length and how it ended (excess deflection or the iterations limit); trial 0 when the
// trials ran to the end.
struct Trial_End {
  std::int32_t trial = 0;
  double length = 0.0;
  Driven_Outcome outcome = Driven_Outcome::Accepted;
};

// Why the table ends where it does: the trial that was tried next, that its analysis did
// not end normally, and the number and problem line of the error a load case would have
// stopped with. The study itself sets no error status.
void Write_Trial_End(const Trial_End& end) {
  if (end.trial == 0) return;
  Text_File& r = Report_File;
  const double feet = M.options.IUNITS == USCS ? Inches_Per_Foot : 1.0;
  r.write("(A,I0,A,F0.3,1X,A,A)",
          {"The analysis of trial length ", end.trial, " (", end.length / feet,
           M.labels.Label_Depth.trimmed(), ") did not end normally; no shorter length was tried."});
  if (end.outcome == Driven_Outcome::Excess_Deflection) {
    r.write("(A,I0,A,A)", {"Runtime Error ", msg::Deflection_Limit_Exceeded.number, ": ",
                           Deflection_Limit_Problem});
  } else {
    r.write("(A,I0,A,A,I0,A)",
            {"Runtime Error ", msg::No_Convergence.number, ": ", No_Convergence_Problem,
             M.options.IterationsLimit, No_Convergence_Problem_End});
  }
}

void Write_Length_Study_Results(std::int32_t k, const Trial_End& end) {
  Text_File& r = Report_File;
  const bool us = M.options.IUNITS == USCS;
  r.blank_lines(2);
  Write_Dashes_And_Blanks(80, 0);
  End_Report_Line();
  r.write("(12X,A,I0)", {"Pile-head Deflection vs. Pile Length for Load Case ", k});
  Write_Dashes_And_Blanks(80, 0);
  End_Report_Line();
  r.end_line();
  Write_Case_Loading(k);

  const std::int32_t points = M.analysis_results.i_Length_Points(k);
  r.blank_lines(2);
  if (points == 0) {
    r.line(
        "No computations for top deflection vs. pile length were successful for this load case.");
    r.end_line();
    r.line("Results of last two iterations:");
    r.end_line();
    Write_Trial_End(end);
    Plot_File.write("(I5,T105,A,I0)",
                    {0, "Line 11b: Num. points on Ytop vs. pile length curve for load case ", k});
    return;
  }

  r.line("    Pile       Pile Head       Maximum       Maximum");
  r.line("   Length      Deflection      Moment         Shear ");
  r.line(us ? "    feet         inches        in-lbs          lbs "
            : "   meters        meters         kN-m           kN  ");
  r.line("------------  ------------  ------------  ------------");
  const double feet = us ? Inches_Per_Foot : 1.0;
  for (std::int32_t j = 1; j <= points; ++j) {
    Write_Real_Value(M.analysis_results.Length_Trial(j) / feet, 11);
    Write_Real_Value(M.analysis_results.Length_Top_Y(j), 14);
    Write_Real_Value(M.analysis_results.Length_Max_Moment(j), 14);
    Write_Real_Value(M.analysis_results.Length_Max_Shear(j), 14);
    End_Report_Line();
  }
  if (end.trial != 0) r.end_line();
  Write_Trial_End(end);

  Plot_File.write(
      "(I5,T105,A,I0)",
      {points, "Line 11a: Num. points on Ytop vs. pile length curve for load case ", k});
  for (std::int32_t j = 1; j <= points; ++j) {
    Plot_File.write(
        "(4ES15.7,T105,A)",
        {M.analysis_results.Length_Trial(j), M.analysis_results.Length_Top_Y(j),
         M.analysis_results.Length_Max_Moment(j), M.analysis_results.Length_Max_Shear(j),
         us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
            : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"});
  }
}

}  // namespace

void Compute_Top_Y_Vs_Pile_Length(std::int32_t k) {
  if (Failed()) return;
  const double L0 = M.geometry.Pile_Length;
  const std::int32_t saved_cases = M.load_cases.i_Number_of_Load_Cases;
  // What the trial layouts overwrite and the analyses after the last load case take over
  // from it: its distributed load, its soil movements and its elastic bending stiffness.
  const FArray<double, 1, Max_Node_Slots> saved_q = M.nodes.Node_Q;
  const FArray<double, 1, Max_Node_Slots> saved_movements = M.nodes.Node_Soil_Movement;
  const FArray<double, 1, Max_Node_Slots> saved_EI0 = M.nodes.Node_EI0;

  M.load_cases.i_Number_of_Load_Cases = Length_Trials;
  M.analysis_results.i_Length_Points(k) = 0;
  const Driven_Head_Loading head{M.load_cases.i_Load_Type(k), M.load_cases.Load_Condition_1(k),
                                 M.load_cases.Load_Condition_2(k),
                                 M.load_cases.Axial_Thrust_Load(k)};
  const double shortest_embedment = 0.05 * L0;
  Trial_End end;

  for (std::int32_t t = 1; t <= Length_Trials; ++t) {
    // The factor first: in doubles 1 - 0.05 x 19 lies just below 0.05, so that the last
    // trial is always skipped.
    const double factor = 1.0 - 0.05 * (t - 1);
    const double L_t = factor * L0;
    M.nodes.Node_Q.fill(0.0);
    if (M.geometry.Ground_Surface_Depth + shortest_embedment > L_t) continue;

    // The driven solution sets the increment length from it.
    M.geometry.Pile_Length = L_t;
    const Driven_Result r = Run_Driven_Solution(Length_Study_Solution, head, k, t);
    if (r.outcome == Driven_Outcome::Failed) return;
    if (r.outcome == Driven_Outcome::Rejected) continue;
    // Excess deflection and the iteration limit end the trials (the length study makes no
    // not-a-number test, so no other outcome reaches here).
    if (r.outcome != Driven_Outcome::Accepted) {
      end = {t, L_t, r.outcome};
      break;
    }

    const std::int32_t j = M.analysis_results.i_Length_Points(k) + 1;
    M.analysis_results.i_Length_Points(k) = j;
    Largest_Moment_And_Shear(M.analysis_results.Length_Max_Moment(j),
                             M.analysis_results.Length_Max_Shear(j));
    M.analysis_results.Length_Trial(j) = M.nodes.Node_X(M.nodes.i_Number_of_Nodes);
    M.analysis_results.Length_Top_Y(j) = M.nodes.Node_Y(1);
  }

  Write_Length_Study_Results(k, end);

  M.geometry.Pile_Length = L0;
  M.nodes.Increment_Length = L0 / M.options.NumberPileIncrements;
  M.load_cases.i_Number_of_Load_Cases = saved_cases;
  M.nodes.Node_Q = saved_q;
  M.nodes.Node_Soil_Movement = saved_movements;
  M.nodes.Node_EI0 = saved_EI0;
}

void Write_Plot_Line_11_Zero(std::int32_t load_case) {
  Plot_File.write(
      "(A,T105,A,I0)",
      {"    0",
       M.options.UseLRFD ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                         : "Line 11: Num. points on Ytop vs. Length curve for load case ",
       load_case});
}

}  // namespace kavro
