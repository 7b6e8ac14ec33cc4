// The pile section model: moment-curvature curves and nominal capacities of the sections.
#pragma once

#include <cstdint>

namespace kavro {

// Area of a steel ring of outside diameter D and wall t.
double Ring_Area(double D, double t);

// Computes and reports the section M.run.i_Current_Section: its moment-curvature curves for
// every axial thrust, its nominal capacities, its plot records and M_vs_EI report files.
// Leaves the error status positive on an error.
void Compute_Nonlinear_Bending_Properties();

// Moment-curvature curves of a concrete or steel section from its materials, for every
// thrust of the section's thrust list; the section model always passes mode 1.
void Compute_Moment_Curvature(std::int32_t& mode);

// Curves of elastic (type 11) and elastic-plastic (type 12) section s: 150 points for
// every axial thrust, the same curve for each. The elastic-plastic routine also gives the
// section's nodes their moment and shear capacities.
void Compute_Elastic_Section_Stiffness(std::int32_t& s);
void Compute_Elastic_Plastic_Section_Stiffness(std::int32_t& s);

// The moment and shear capacities of nodes 1 to n of a layout whose sections
// Assign_Nodes_To_Sections has set: a node of an elastic-plastic section takes them from
// its section at its distance along the pile, every other node and slot 0. Every layout
// of the nodes sets them, so that no node reads the capacity of another layout's node of
// the same number (a shorter trial pile, or an earlier run in the process).
void Set_Node_Capacities(std::int32_t n);

// Section reports. The dimension and property block of the current section (types 0 to
// 10; prestressed types end it with their strand details); the bar details of a
// rectangular section whose bars were given one by one; the bar table of a round section
// with the smallest clear spacing of its bars.
void Write_Section_Properties_Block();
void Write_Rectangular_Bar_Details();
void Write_Rebar_Dimensions_And_Positions();
// Smallest clear spacing above 0.0001 between two bars, and the two bars (first < second).
void Find_Minimum_Bar_Spacing(double& spacing, std::int32_t& first, std::int32_t& second);

// The report of a prestressed section's strands, as the section driver loaded them into
// the bar arrays; the nominal axial capacities in compression and tension of types 0 to
// 4, with their report lines.
void Write_Prestressing_Strand_Details();
void Compute_Axial_Structural_Capacities();
void Compute_Tensile_Capacities();

}  // namespace kavro
