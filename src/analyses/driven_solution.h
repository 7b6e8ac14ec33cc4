// The driven solution: one nonlinear solution of the pile that an analysis after (or
// beside) the load cases sets up and iterates itself, without the load-case loop. The
// pile-length study, the pile-head stiffness matrix, the push-over and the buckling
// analysis all solve the pile this way; they differ only in the points of
// Driven_Solution_Variant.
#pragma once

#include <cstdint>
#include <string_view>

namespace kavro {

// What differs between the analyses that drive the solver.
struct Driven_Solution_Variant {
  // Progress line of a solution: text, number, and for the length study the second text
  // and the trial ("" when the line has one number).
  std::string_view progress;
  std::string_view progress_trial;
  // The increment length follows the pile length (h = L / NumberPileIncrements).
  bool increment_from_length;
  // Node_Q cleared in all slots and, in conventional runs, set to the distributed load;
  // otherwise it keeps what the last solved load case left.
  bool distributed_load;
  // The pile head alone is loaded: Node_Q cleared in all slots and no soil movement at any
  // node (none in the load term, the p-y deflection or a prescribed head deflection). A
  // head stiffness and a push-over curve describe the head under head loads only.
  bool head_loads_only;
  // The elastic bending stiffness (Node_EI0) is taken from the pile properties of the
  // layout, as a load case takes it; otherwise it keeps the values last set.
  bool elastic_stiffness_of_layout;
  // Soil movements from the profile the load case used (ONE: the profile of all cases,
  // ALL: the case's own); otherwise from the profile of all cases.
  bool movements_of_case;
  // The criteria are evaluated once at zero deflection before the first solution.
  bool initial_py_pass;
  // A deflection that is not a number ends the analysis (Not_A_Number).
  bool not_a_number_test;
  // The excess-deflection test runs from the iteration after this one.
  std::int32_t excess_after;
  // A converged solution counts only with |Node_Y(1)| <= MaxDeflectionLimit and
  // Max_Change_Y < ConvergenceTolerance; otherwise it is Rejected.
  bool strict_acceptance;
};

inline constexpr Driven_Solution_Variant Length_Study_Solution{
    "Computing lateral response of pile for load case number ",
    ", trial length ",
    true,
    true,
    false,
    true,
    true,
    true,
    false,
    10,
    true};
inline constexpr Driven_Solution_Variant Stiffness_Matrix_Solution{
    "Computing pile response for pile-head stiffness matrix case ",
    "",
    false,
    false,
    true,
    false,
    false,
    false,
    true,
    5,
    false};
inline constexpr Driven_Solution_Variant Pushover_Solution{
    "Computing pile response for pushover case ",
    "",
    false,
    false,
    true,
    false,
    false,
    false,
    true,
    10,
    false};
inline constexpr Driven_Solution_Variant Buckling_Solution{
    "Computing lateral response of pile buckling trial ",
    "",
    true,
    true,
    false,
    false,
    false,
    true,
    false,
    10,
    true};

// The pile-head condition of a solution: its load type (Head_Shear_And_Moment to
// Head_Deflection_And_Slope) with its two condition values and the axial load, all in
// internal units; Set_Pile_Head_Condition stores it.
struct Driven_Head_Loading {
  std::int32_t type;
  double condition_1;
  double condition_2;
  double axial;
};

enum class Driven_Outcome {
  Accepted,           // converged (and, with strict acceptance, within the limits)
  Rejected,           // converged, but outside the limits of strict acceptance
  Excess_Deflection,  // the head deflected to the allowed limit before converging
  Iteration_Limit,    // the iterations ran out
  Not_A_Number,       // the head deflection or the largest change is not a number
  Failed,             // a called routine set a positive error status
};

struct Driven_Result {
  Driven_Outcome outcome;
  // The iteration at which the solution ended; IterationsLimit + 1 when the iterations
  // ran out (1 when the limit is below 1).
  std::int32_t iteration;
};

// One driven solution with the variant v and the pile-head loading `head`. `number` is the
// step or trial the progress line names; for the length study it is the load case (also
// the case whose soil-movement profile is used) and `trial` the trial length's number.
// Writes only the progress line (and what the called routines write); the analysis
// writes its own blocks for every outcome but Accepted.
Driven_Result Run_Driven_Solution(const Driven_Solution_Variant& v, const Driven_Head_Loading& head,
                                  std::int32_t number, std::int32_t trial = 0);

// Index in the axial-thrust table of the curves for axial load P (table units): the first
// t with T(t) <= P < T(t + 1); otherwise the last when P >= T(n), else 1 (also when P is
// not a number); 0 for an empty table.
std::int32_t fn_Driven_Thrust_Index(double P);

// The signed moment and shear of largest magnitude over the nodes of the solution just
// converged, node by node from the head (a later node replaces the kept value only with a
// strictly larger magnitude). Clears the running maxima and the output-verification maxima
// of Node_Response first.
void Largest_Moment_And_Shear(double& moment, double& shear);

// Point i of n spaced logarithmically from `first` (point 1) to `last` (point n).
double fn_Log_Spaced_Value(double first, double last, std::int32_t i, std::int32_t n);

}  // namespace kavro
