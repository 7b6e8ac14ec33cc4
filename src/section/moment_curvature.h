// Moment-curvature curves of a section computed from its materials: the neutral-axis
// search and the section moment of one curve point, the look-up in a curve table, and
// the writers of the report blocks, plot records and M_vs_EI report files.
//
// A curve point (thrust j = i_Current_Thrust, point i = i_curve, its curvature in
// rd_Curvature(j, i)) is computed by Find_Neutral_Axis(j), which balances the thrust W(j)
// of Section_Thrust_List and leaves the slice state of its last force evaluation, and
// then Compute_Section_Moment(j). Compute_Moment_Curvature (section_model.h) drives them.
#pragma once

#include <cstdint>

#include "model/model.h"
#include "report/messages.h"

namespace kavro {

// A table of the layout of Section_Curve_Tables: (thrust, point).
using Curve_Table = FArray<double, 1, Max_Thrusts, 1, Max_MC_Points>;

// Depth of the neutral axis of point (j, i) from the compression edge, by Newton steps
// from rd_NA_Start with a central difference of the axial force. Stores rd_NA_Depth(j, i)
// and leaves the result in rd_NA_Start. A point it cannot balance within 1,000 iterations
// returns false and stores nothing; at the first point of a curve (i_curve 1) that is
// Runtime Error 16 (report only), at a later one no error: the curve ends before it.
bool Find_Neutral_Axis(std::int32_t& j);
// The same with the quick force sums prepared for the section's layout (section_slices.h).
struct Quick_Axial_Force;
bool Find_Neutral_Axis(std::int32_t& j, Quick_Axial_Force& quick);

// N(x) - P: the axial force of the section with the neutral axis at depth x, less P.
double fn_Axial_Force_Residual(double& x, double& P);

// Moment, bending stiffness and edge strains of point (j, i) from the slice state the
// search left. The moment of a concrete section never falls along its curve.
void Compute_Section_Moment(std::int32_t& j);

// Nominal moment capacity rd_Mcap(j) of curve j at thrust P: the moment at a compressive
// strain of 0.003, interpolated where the curve crosses it, else the last moment below it,
// with its strain (warning 355 under compression); a steel pipe takes its last moment. A
// one-point curve has nothing to interpolate: it takes its one point.
void Compute_Nominal_Moment_Capacity(std::int32_t j, double P);

// y at x on row r of the curve (X, Y) of m points: linear on the interval that holds x,
// the first interval below X(2), the last point's value in or beyond the last interval.
void Interpolate_Curve_Table(std::int32_t& r, double& x, double& y, const Curve_Table& X,
                             const Curve_Table& Y, std::int32_t& m);

// ---------------------------------------------------------------------------------------
// Outputs (report unless said otherwise)
// ---------------------------------------------------------------------------------------

// The concrete values the curves use; nothing for a steel pipe.
void Write_Concrete_Properties();
// The legend of the run messages; only in mode 1 and not under PrintSummaryOnly.
void Write_Run_Message_Definitions(std::int32_t& mode);
// The thrust line of thrust i_Current_Thrust and the table heading, with the column
// layout of the section; nothing under PrintSummaryOnly.
void Write_Moment_Curvature_Heading(std::int32_t& mode);
// The four heading rows of MC_Column_List, i_MC_Cell_Width and i_MC_Gap.
void Write_Moment_Curvature_Heading_Rows();

// The blocks the curve computation writes in its own order.
//   kept < listed: the line that thrusts were dropped (bending properties only); the plot
//   count of section 1 is the listed one there, in which the M_vs_EI entries are counted.
void Write_Thrust_List_Block(std::int32_t listed, std::int32_t kept);
void Write_Thrust_Table();
// Runtime Errors 24 to 27 for thrust k of the list (report only), recorded; the block names
// the load case (LRFD: the combination) whose thrust it is.
void Report_Thrust_Beyond_Capacity(const Message& error, std::int32_t k);
void Write_Curve_Rows(std::int32_t j);
// The line that curve j ended before the point at curvature phi, which no neutral-axis
// depth balances (also under PrintSummaryOnly: the curve is shorter than its stops make it).
void Write_Unbalanced_Curve_End(std::int32_t j, double phi);
void Write_Warning_305_Block(std::int32_t j);
// The stored curves of section s: plot Lines 4acd and 5acd and the M_vs_EI report files,
// curve j of section s in entry (s - 1) x N + j, N the thrusts of the run's list the section
// was given. An M_vs_EI file that cannot be written in full is Runtime Error 51, and it
// returns.
void Write_Curve_Records(std::int32_t s);
// Nominal capacities, and the factored ones for concrete sections; two empty lines end.
void Write_Capacity_Summary(std::int32_t s);

}  // namespace kavro
