// The driven solution: set-up and iteration of one solution of an analysis that solves
// the pile itself. Every call into the solver and the soil criteria happens in the order
// of the load-case loop's building blocks; what differs between the analyses is the
// variant.
#include "analyses/driven_solution.h"

#include <cmath>
#include <cstdint>

#include "analyses/analyses.h"
#include "model/model.h"
#include "pile/pile_numerics.h"
#include "report/errors.h"
#include "report/files.h"
#include "section/section_model.h"
#include "soil/py_frame.h"
#include "soil/soil.h"

namespace kavro {

namespace {

// Bending stiffness of the nodes for the axial load. Only a pile analysis has the curves
// of its sections (the load-case loop makes the same test).
void Update_Bending_Stiffness() {
  if (!Pile_Analysis()) return;
  const double P = Head_Axial_Load_In_Table_Units();
  Update_Nodal_EI(fn_Driven_Thrust_Index(P), P);
}

// The node layout, the bending stiffness of the pile properties and, where the variant says
// so, the distributed load.
void Lay_Out_Nodes(const Driven_Solution_Variant& v) {
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  if (v.increment_from_length)
    M.nodes.Increment_Length = M.geometry.Pile_Length / M.options.NumberPileIncrements;
  if (v.distributed_load || v.head_loads_only) M.nodes.Node_Q.fill(0.0);
  const double cos_batter = std::cos(M.geometry.Pile_Batter_Angle);
  for (std::int32_t i = 1; i <= n; ++i) {
    // The tip sits at the exact pile length before its properties and load are formed: a
    // rounded tip depth can fall outside the last load interval and halve its load.
    M.nodes.Node_X(i) = i == n ? M.geometry.Pile_Length : (i - 1) * M.nodes.Increment_Length;
    M.nodes.Node_Z(i) = M.nodes.Node_X(i) * cos_batter;
    Compute_Pile_Properties_At_Depth(M.nodes.Node_X(i));
    Keep_Node_Properties(i, M.nodes.Node_X(i));
    M.nodes.Node_EI(i) = M.at_depth.EI_at_X;
    if (v.elastic_stiffness_of_layout) M.nodes.Node_EI0(i) = M.at_depth.EI_at_X;
    if (v.distributed_load) M.nodes.Node_Q(i) = fn_Case_Distributed_Load_at_Node(i);
  }
}

// Soil movements at the nodes. They take effect only in runs with soil movements: without them the
// load cases have cleared the node movements, and a profile kept from an earlier run in
// the process must not bring them back. A profile of one point or none keeps the node
// movements last set up.
void Set_Soil_Movements(const Driven_Solution_Variant& v, std::int32_t load_case) {
  if (v.head_loads_only) {
    M.nodes.Node_Soil_Movement.fill(0.0);
    return;
  }
  std::int32_t profile = -1;
  if (v.movements_of_case) {
    if (M.options.UseSoilMovement_ALL)
      profile = load_case;
    else if (M.options.UseSoilMovement_ONE)
      profile = 0;
  } else if (M.options.UseSoilMovement_ONE || M.options.UseSoilMovement_ALL) {
    profile = 0;
  }
  if (profile >= 0 && M.soil_movements.i_Movement_Points(profile) > 1) {
    Compute_Soil_Movements_At_Nodes(M.nodes.i_Number_of_Nodes, profile);
  }
}

// The initial moduli and the rock pre-pass of a driven solution: only vuggy limestone
// layers take part, and the rock count runs on from where the last pass left it.
bool Set_Initial_Soil_Moduli() {
  M.nodes.Node_Y.fill(0.0);
  return Set_Initial_Soil_Moduli(Rock_Pre_Pass_Codes::Vuggy_Limestone);
}

// The set-up of a solution up to its first bending stiffness. False when a called routine
// set a positive error status.
bool Set_Up_Solution(const Driven_Solution_Variant& v, const Driven_Head_Loading& head,
                     std::int32_t number, std::int32_t trial) {
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  M.nodes.Node_Y.fill(0.0);
  // The imaginary nodes above the head belong to the deflected shape: the first stiffness
  // update reads them, and a solution must not start from the previous one's head.
  M.iteration.Y_Above_Head.fill(0.0);
  M.response.Max_Moment = 0.0;
  M.response.X_Max_Moment = 0.0;
  M.response.Max_Shear = 0.0;
  M.response.X_Max_Shear = 0.0;
  M.response.Max_Total_Stress = 0.0;

  Lay_Out_Nodes(v);
  if (Failed()) return false;
  Assign_Nodes_To_Sections(n);
  if (Failed()) return false;
  Set_Node_Capacities(n);
  Assign_Nodes_To_Layers(n);
  if (Failed()) return false;

  // Its tables are written for every solution; the analyses do not apply its loads.
  if (M.options.UseLRFD) {
    Compute_LRFD_Distributed_Loads();
    if (Failed()) return false;
  }

  Set_Soil_Movements(v, number);
  if (Failed()) return false;

  if (v.progress_trial.empty()) {
    Message_File.write("(A,I0)", {v.progress, number});
  } else {
    Message_File.write("(A,I0,A,I0)", {v.progress, number, v.progress_trial, trial});
  }

  if (!Set_Initial_Soil_Moduli()) return false;

  if (v.initial_py_pass) {
    Compute_PY_All_Layers(1);
    if (Failed()) return false;
  }

  Set_Pile_Head_Condition(head.type, head.condition_1, head.condition_2, head.axial);
  Update_Bending_Stiffness();
  return !Failed();
}

}  // namespace

std::int32_t fn_Driven_Thrust_Index(double P) {
  const std::int32_t n = M.axial_thrusts.i_Number_of_Thrusts;
  if (n <= 0) return 0;
  for (std::int32_t t = 1; t <= n - 1; ++t) {
    if (M.axial_thrusts.Axial_Thrust(t) <= P && P < M.axial_thrusts.Axial_Thrust(t + 1)) return t;
  }
  return P >= M.axial_thrusts.Axial_Thrust(n) ? n : 1;
}

void Largest_Moment_And_Shear(double& moment, double& shear) {
  M.response.Max_Force_Imbalance = 0.0;
  M.response.i_Node_Max_Force_Imbalance = 0;
  M.response.Max_Moment_Imbalance = 0.0;
  M.response.i_Node_Max_Moment_Imbalance = 0;
  M.response.Max_Moment = 0.0;
  M.response.X_Max_Moment = 0.0;
  M.response.Max_Shear = 0.0;
  M.response.X_Max_Shear = 0.0;
  moment = 0.0;
  shear = 0.0;
  for (std::int32_t i = 1; i <= M.nodes.i_Number_of_Nodes; ++i) {
    Compute_Moment_Shear_Slope_At_Node(i);
    if (std::fabs(M.response.Moment_at_Node) > std::fabs(moment))
      moment = M.response.Moment_at_Node;
    if (std::fabs(M.response.Shear_at_Node) > std::fabs(shear)) shear = M.response.Shear_at_Node;
  }
}

double fn_Log_Spaced_Value(double first, double last, std::int32_t i, std::int32_t n) {
  if (i <= 1) return first;
  // The product before the division, so that point n is `last` up to rounding.
  return first +
         (std::log10(static_cast<double>(i)) * (last - first)) / std::log10(static_cast<double>(n));
}

namespace {

Driven_Result Solve_Driven(const Driven_Solution_Variant& v, const Driven_Head_Loading& head,
                           std::int32_t number, std::int32_t trial) {
  if (!Set_Up_Solution(v, head, number, trial)) return {Driven_Outcome::Failed, 0};

  const std::int32_t limit = M.options.IterationsLimit;
  const double tolerance = M.options.ConvergenceTolerance;
  for (std::int32_t i = 1; i <= limit; ++i) {
    Solve_Finite_Difference_Equations(i);
    if (Failed()) return {Driven_Outcome::Failed, i};

    const double y_top = M.nodes.Node_Y(1);
    const double change = M.iteration.Max_Change_Y;
    if (v.not_a_number_test && (std::isnan(y_top) || std::isnan(change))) {
      return {Driven_Outcome::Not_A_Number, i};
    }

    // A change that is not a number meets neither test and iterates on.
    if (change <= tolerance) {
      if (i > 5) {
        if (!v.strict_acceptance ||
            (std::fabs(y_top) <= M.options.MaxDeflectionLimit && change < tolerance)) {
          return {Driven_Outcome::Accepted, i};
        }
        return {Driven_Outcome::Rejected, i};
      }
    } else if (change > tolerance && i > v.excess_after &&
               std::fabs(y_top) >= M.options.MaxDeflectionLimit) {
      return {Driven_Outcome::Excess_Deflection, i};
    }

    // The dispatch of every iteration; a user p-y layer's error is tested after the
    // stiffness update.
    if (!Compute_PY_Layer_Pass()) return {Driven_Outcome::Failed, i};
    Update_Bending_Stiffness();
    if (Failed()) return {Driven_Outcome::Failed, i};
  }
  return {Driven_Outcome::Iteration_Limit, limit >= 1 ? limit + 1 : 1};
}

}  // namespace

Driven_Result Run_Driven_Solution(const Driven_Solution_Variant& v, const Driven_Head_Loading& head,
                                  std::int32_t number, std::int32_t trial) {
  // The criteria leave Node_Q to the head loads only while this solution runs. No LRFD
  // combination is solved here: the solution applies no factored distributed load, and
  // neither does the soil-movement load term of the criteria.
  M.run.b_Head_Loads_Only = v.head_loads_only;
  const std::int32_t load_case = M.run.i_Current_Load_Case;
  M.run.i_Current_Load_Case = 0;
  const Driven_Result r = Solve_Driven(v, head, number, trial);
  M.run.i_Current_Load_Case = load_case;
  M.run.b_Head_Loads_Only = false;
  return r;
}

}  // namespace kavro
