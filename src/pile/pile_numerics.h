// The pile as a column of nodes: node maps to sections and soil layers, soil movements
// at the nodes, the finite-difference solution of the beam-column on springs, the
// response (moment, shear, slope, stress) read off a solution, the nonlinear bending
// stiffness of the nodes, and the pile properties and distributed load at a point.
// The header of the pile folder, with the results of a load case (case_results.h) and the
// positions of bars placed by count (bar_positions.h) beside it; the folder builds on the
// model and the report only, so that the reader, the soil, the sections and the analyses
// above can all use it.
//
// All values are in internal units (pounds and inches, or kilonewtons and meters). The
// routines work on the run-wide model `M` and allocate nothing.
#pragma once

#include <cstdint>

#include "model/fixed_array.h"

namespace kavro {

// ---- Node maps ---------------------------------------------------------------------

// The section that holds the point at distance x along the pile, the one rule of the node
// map, the properties at a point and everything that reads a node's section: the first
// section whose bottom lies at or below x, a point within rounding of a bottom
// (fn_Side_Of_Boundary) on it, so that a point on the boundary of two sections belongs to
// the upper one; the last section for a point below every bottom, 0 for a pile without
// sections. Only the bottoms decide: the top of a lower section, the pile length less the
// lengths from it down, can lie a rounding off the bottom of the one above.
std::int32_t fn_Section_At_Depth(double x);

// Sets i_Node_Section of nodes 1 to n (node 1 is in section 1, every other node in the
// section of fn_Section_At_Depth) and the first and last node of every section.
void Assign_Nodes_To_Sections(std::int32_t n);

// Sets i_TopNodeInLayer and i_BottomNodeInLayer of every soil layer from Node_Z of nodes
// 1 to n; 0 for a layer that holds no node. A node on the boundary of two layers, within
// rounding (fn_Side_Of_Boundary), belongs to the lower one: a layer whose only node lies
// on its bottom ends one node above its first (an empty range), and no node takes its
// soil. Nothing is written.
void Assign_Nodes_To_Layers(std::int32_t n);

// The same assignment for the n depths of reported p-y curves, placed in Node_X.
void Assign_PY_Output_Depths_To_Layers(std::int32_t n);

// The layer whose criterion sets the soil modulus of node i: the layer whose node range
// holds it, 0 for a node in no layer's range.
std::int32_t fn_PY_Layer_Of_Node(std::int32_t i);

// Node_Soil_Movement of nodes 1 to n from soil-movement profile p (0: the profile of all
// load cases), interpolated along the pile; 0 outside the profile.
void Compute_Soil_Movements_At_Nodes(std::int32_t n, std::int32_t p);

// ---- Finite-difference solver ------------------------------------------------------

// The small dense system of the pile-head conditions: 5 by 5, also when its order is 4.
using Head_Matrix = FArray<double, 1, 5, 1, 5>;
using Head_Vector = FArray<double, 1, 5>;

// The pile-head condition of a solution: load type `type` (Head_Shear_And_Moment to
// Head_Deflection_And_Slope) with its two condition values, each stored as what the type
// makes it (condition 1 the shear or the deflection; condition 2 the moment, the slope or
// the rotational stiffness), and the axial load; the tip shear starts from zero. The head
// values the type does not name keep theirs, and a type outside the five stores none.
void Set_Pile_Head_Condition(std::int32_t type, double condition_1, double condition_2,
                             double axial);

// The head loads load case lc is solved under, in input units: its load type, two condition
// values and axial thrust as the LOADING section gave them; in an LRFD run the
// combination's factored shear and moment (transformed for the batter) and its factored
// axial load, whatever a LOADING section gave as the case of the same number.
struct Case_Head_Loads {
  std::int32_t type;
  double condition_1, condition_2, axial;
};
Case_Head_Loads fn_Case_Head_Loads(std::int32_t lc);

// Node 2 takes the bending stiffness of node 1, the head's, unless its own section is
// elastic or elastic-plastic and keeps its own: the rule of the solver's head rows, which
// the moment and shear at the first two nodes follow.
void Give_Node_2_The_Head_Stiffness();

// One new deflected shape of the pile for the current moduli, stiffnesses, load terms,
// axial load and pile-head condition. `iteration` is 1 for the first solution of a case
// or loading step. A singular head system is Runtime Error 11 (status 211), and then
// every deflection keeps its value.
void Solve_Finite_Difference_Equations(std::int32_t iteration);

// Empties the solver's head system and its last solution. Called when a load case is set
// up: a singular head system of the case's first solution then shows zeros in its dump,
// never the system of an earlier case or run.
void Clear_Solver_Work();

// Gauss elimination without pivoting of the order-n (4 or 5) system A x = b; A and b are
// overwritten. A pivot below 1e-50 in magnitude before the last step writes the Runtime
// Error 11 block with a dump of the system, records the error and leaves x unchanged.
void Gauss_Solver(Head_Matrix& A, Head_Vector& b, Head_Vector& x, std::int32_t n);

// Diagnostic table of the nodes after an error: depth, layer, deflection, stiffness and
// soil modulus of every node, to the report.
void Write_Error_Node_Table(std::int32_t load_condition, std::int32_t error_status);

// ---- Node response and bending stiffness -------------------------------------------

// Moment, shear, slope and total stress at node i into Node_Response and Node_Moment(i);
// at node 1 also Head_Slope and the computed pile-head values. The shear at node i >= 2
// uses Node_Moment(i - 1): a pass over the pile takes the nodes in ascending order.
void Compute_Moment_Shear_Slope_At_Node(std::int32_t i);

// The axial load at the head in the units of the thrust table (kips in US customary runs),
// as Update_Nodal_EI and the choice of its thrust take it.
double Head_Axial_Load_In_Table_Units();

// Bending stiffness of every node outside elastic sections from its moment, for thrust
// index k of the axial-thrust table and the axial load P in table units (kips in US
// customary runs).
void Update_Nodal_EI(std::int32_t k, double P);

// Secant bending stiffness of node i on the moment-curvature curve of section s at
// thrust t, in internal units; sets Node_EI0(i) to the curve's initial stiffness.
double fn_Nonlinear_EI_at_Node(std::int32_t i, std::int32_t s, std::int32_t t);

// ---- Pile properties and distributed load at a point -------------------------------

// Diameter, moment of inertia, area, bending stiffness and stress diameter at distance
// x along the pile, into Pile_Properties_At_Depth: those of the section that holds x
// (fn_Section_At_Depth), between its top and bottom points.
void Compute_Pile_Properties_At_Depth(double x);
// The distance along the pile of the point at vertical depth z below the pile head, as the
// node layout relates the two (a node's vertical depth is its distance times the cosine of
// the batter): z / cos(batter), z itself on a vertical pile. A pile property wanted at a
// vertical depth (a printed curve, the layering correction) is looked up at this distance.
double fn_Distance_Along_Pile(double z);
// Compute_Pile_Properties_At_Depth(x) for node i of the layout at distance x: node
// properties recur in every iteration of a solution, so each layout keeps those of its
// nodes (Keep_Node_Properties after the node's own look-up) and a node that still lies
// where its values were kept takes them from there. Anything else is looked up anew.
void Pile_Properties_At_Node(std::int32_t i, double x);
// Keeps what Compute_Pile_Properties_At_Depth(x) has just left as the values of node i;
// node i = 1 starts a new layout.
void Keep_Node_Properties(std::int32_t i, double x);

// Load term of a node at distance x along the pile from distributed-load profile i: the
// load over the node's tributary length divided by that length (force per length).
double fn_Distributed_Load_at_Depth_X(double x, std::int32_t i);

// Factored lateral load term of node j for LRFD combination lc (force per length): the
// combination's load factors applied to the intensities that the LRFD distributed loads
// last left in Factored_Dist_Load.
double fn_LRFD_Load_at_Node(std::int32_t j, std::int32_t lc);

// The distributed lateral load that the solution being set up or solved applies at node i
// (force per length), the one figure the set-up puts into Node_Q and the soil-movement load
// term adds to: in an LRFD run the factored load of the combination that the load-case
// loop solves (i_Current_Load_Case; 0 in the analyses' own solutions, which apply no LRFD
// load), otherwise the case's distributed-load profile at Node_X(i).
double fn_Case_Distributed_Load_at_Node(std::int32_t i);

// The straight line through (x1, y1) and (x2, y2); level (slope 0) when y1 equals y2.
void Compute_Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope,
                                     double& intercept);

// Linear interpolation when x1 <= x <= x2 (inside = -1); otherwise value 0, inside 0.
void Interpolate_In_Interval(double x, double x1, double x2, double y1, double y2, double& value,
                             std::int32_t& inside);

// -1 when section s is elastic (type 11) or elastic-plastic (type 12), else 0.
std::int32_t fn_Is_Elastic_Section(std::int32_t s);

}  // namespace kavro
