// The section under analysis as a stack of 100 horizontal slices: its plane geometry, the
// slice layout and part areas, the material laws, the prestress state, and the axial
// force and component moments at a strain profile.
//
// Everything works on Section_Slice_Model (and the point under computation of
// Section_Curve_Tables) as the section driver set it up: kips, ksi and inches in US
// customary runs, kN, kPa and meters in SI runs. Strains and stresses are positive in
// compression; neutral-axis depths are measured from the compression edge (the top).
//
// Use by the moment-curvature computation:
//  1. Initialize_EI_Vars(0, 0) for the section, and again when the thrust changes; it
//     alone slices. Test the error status after it (the prestress step can fail).
//  2. For a curve point: set i_Current_Thrust, i_curve and rd_Curvature(thrust, point);
//     for each trial depth x set rd_NA_Trial = x, then Compute_Axial_Thrust_Force(d) for
//     d = x, x - h, x + h as needed: each call is one allocation-free pass per part and
//     leaves Total_Axial_Force, the component forces and the slice stresses. The concrete
//     laws take their edge strain (and rd_Tens_Strain of the point) from rd_NA_Trial.
//  3. The component moment routines read what the last force evaluation left.
#pragma once

#include <cstdint>

#include "model/fixed_array.h"
#include "model/model.h"

namespace kavro {

// ---------------------------------------------------------------------------------------
// Plane geometry (pure: no messages, no failures)
// ---------------------------------------------------------------------------------------

// A clip of a polygon of n vertices appends at most two points per edge and one more for
// the first: room for the clip of the largest outline.
inline constexpr long Max_Clip_Points = 2 * Max_Polygon_Vertices + 1;
struct Clipped_Polygon {
  FArray<double, 1, Max_Clip_Points> x;
  FArray<double, 1, Max_Clip_Points> y;
};
using Clip_Flags = FArray<bool, 1, Max_Polygon_Vertices>;  // vertex inside the level

// Smallest and largest y(1..n); with n < 2 both are y(1).
void Find_Polygon_Y_Range(const Section_Polygon& polygon, std::int32_t n, double& ymin,
                          double& ymax);
// Signed area of the part of the polygon with y <= L (counter-clockwise: positive).
double fn_Polygon_Area_Below_Level(const Section_Polygon& polygon, std::int32_t n, double L);
// Area below `upper` minus area below `lower`.
double fn_Polygon_Area_Between_Levels(const Section_Polygon& polygon, std::int32_t n, double lower,
                                      double upper);
// One edge step of the level clip: the edge from vertex s to vertex e appends 0, 1 or 2
// points to `clipped` and advances its count m.
void Clip_Polygon_Edge(const Section_Polygon& polygon, Clipped_Polygon& clipped, std::int32_t s,
                       std::int32_t e, std::int32_t& m, const Clip_Flags& inside, double L);
// Area of the part of a circle of diameter D within the distance h of its highest point:
// 0 for h <= 0, the whole circle for h >= D.
double fn_Circular_Segment_Area(double D, double h);

// ---------------------------------------------------------------------------------------
// Set-up and slices
// ---------------------------------------------------------------------------------------

// Depth, width, outline of square sections and slice layout, then the slice areas and
// centroids, the concrete parameters and, for strands, the prestress state. The loading
// angle and station are always 0: the section is sliced in its own axes at its nominal
// size. Rebuilds everything at every call.
void Initialize_EI_Vars(double loading_angle, double station);
// Component areas of every slice for the geometry code (the totals too, except for the pipe).
void Compute_Section_Slice_Areas();
// SliceCentroidDepth(i): depth of the middle of slice i below the top.
void Compute_Slice_Centroids();
// Number of the slice holding ordinate y (a boundary belongs to the slice below it); 1
// above the top, N below the bottom.
std::int32_t fn_FindSliceY(double y);
// The part routines of Compute_Section_Slice_Areas; each clears its own arrays and takes
// its area out of the concrete. k is the core, always 1.
void Compute_Rebar_Slice_Areas();
void Compute_Casing_Slice_Areas();
void Compute_Core_Slice_Areas(std::int32_t k);

// ---------------------------------------------------------------------------------------
// Concrete parameters, prestress, material laws
// ---------------------------------------------------------------------------------------

// rd_Ec, rd_Fr, rd_Eps0, rd_Eps_Crack of the section's one concrete law (law code 2); law
// code 1 (no concrete) only sets rd_Ec = 0.
void Compute_Confined_Concrete_Parameters(std::int32_t law);
// Compression strain at which the concrete crushes: 0.0038 on the internal law, the last
// strain of an input stress-strain curve.
double fn_Crushing_Strain();
// Effective prestress of a section with strands: strains after losses, capacity
// estimates, the cracking load, and once per section the report block. Clears the slice
// strains and sets i_curve = 1. Runtime Error 14 (no concrete) or 15 (no strands). For
// other sections Initialize_EI_Vars sets the three prestress values to 0.
void Calc_Bending_Strains_Due_To_Prestressing();

// SliceStrain(i) = (dn - SliceCentroidDepth(i)) phi.
void Compute_Slice_Strains(double phi, double dn);
// Stresses of the parts from SliceStrain, with the run flags b_Section_Cracked and
// b_Steel_Yielded (of core and casing; the bars' yield is judged at their centres by the
// curve driver). The section's concrete runs before the concrete inside the core.
void Compute_Concrete_Stresses();
void Compute_Concrete_Stresses_Inside_Core();
void Compute_Rebar_Stresses();
void Compute_Core_Stresses();
void Compute_Casing_Stresses();
// Stress of the section's bars, or strands (their prestrain added), at the strain e of a
// bar's centre; 0 for a section without either. Raises no flag.
double fn_Bar_Stress(double e);

// The axial force at trial depth dn for the neutral-axis search: the same sums as
// Compute_Axial_Thrust_Force, bit for bit, and the same run flags and tension-edge strain
// of the point, without forming the slice arrays (the stresses of cracked concrete and of
// slices without steel add nothing). Prepare_Quick_Axial_Force takes the slice layout
// and materials Initialize_EI_Vars left (again after every change of them);
// Set_Quick_Axial_Force_Point the curvature of the point under computation. A section it
// does not cover (other geometries, no concrete law 2, a layout or material it cannot
// vouch for), a curvature that is not positive and a trial depth that is not finite take
// Compute_Axial_Thrust_Force itself. The slice state of the last trial is formed by
// Compute_Axial_Thrust_Force after the search.
struct Quick_Axial_Force {
  bool usable = false;     // for the layout
  std::int32_t steel = 0;  // Material_Bars, a strand material, or Material_None: no steel
  double phi = 0.0;        // of the point; 0 when the quick sums do not apply
  std::int32_t bar_slices = 0;
  FArray<std::int32_t, 1, Max_Slices> bar_slice;  // the slices with steel area, in order
};
bool Prepare_Quick_Axial_Force(Quick_Axial_Force& q);
bool Set_Quick_Axial_Force_Point(Quick_Axial_Force& q);
double fn_Quick_Axial_Force(const Quick_Axial_Force& q, double dn);
// The forces at the three depths of a Newton step of the search, as the three evaluations
// one after another give them (and leave the flags and forces, those of `above` last).
void Quick_Axial_Forces(const Quick_Axial_Force& q, double x, double below, double above,
                        double& f_x, double& f_below, double& f_above);

// ---------------------------------------------------------------------------------------
// Forces and moments
// ---------------------------------------------------------------------------------------

// Strains at the current point's curvature with the neutral axis at depth dn, stresses
// and forces of the parts of the geometry code, and their sum Total_Axial_Force.
void Compute_Axial_Thrust_Force(double dn);
void Compute_Rebar_Force();
void Compute_Casing_Force();
// Component moments about the middle of the section depth, of the last force evaluation.
void Compute_Concrete_Moment();
void Compute_Concrete_Moment_Inside_Core();
void Compute_Rebar_Moment();
void Compute_Core_Moment();
void Compute_Casing_Moment();
void Compute_Steel_Pipe_Moment();

}  // namespace kavro
