// The frame every p-y criterion shares: the loop over the points of a layer, the depths
// of a point, the deflection that enters the curve, the equivalent depth of the layering
// correction, the soil-movement load term, and the print-mode report block with its plot
// records. Each criterion keeps its own order of look-ups and its own small-deflection
// rule; the frame only supplies the pieces.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "report/errors.h"
#include "soil/soil.h"

namespace kavro {

// Working values of the point being evaluated.
struct PY_Point {
  std::int32_t i = 0;  // node (solution mode) or output-depth number (print mode)
  double x = 0.0;      // distance along the pile from the head (pile properties)
  double z = 0.0;      // vertical depth below the pile head (soil look-ups)
  double zg = 0.0;     // depth below the ground surface
};

// The soil-type code of layer L without trailing blanks (blank for a number outside 1 to
// Soil_Type_Codes).
std::string_view fn_Layer_Code(std::int32_t L);

// Print mode is chosen by the run's print switch at the time of the call.
inline bool fn_PY_Print_Mode() { return M.options.PrintPYCurves != 0; }

// True when either soil-movement option is on, outside the solutions under head loads only.
inline bool fn_Soil_Movement_Used() {
  return (M.options.UseSoilMovement_ONE || M.options.UseSoilMovement_ALL) &&
         !M.run.b_Head_Loads_Only;
}

// The depths of point i: x from Node_X; z from Node_Z in solution mode and from the
// printed depth in print mode.
PY_Point fn_PY_Point(std::int32_t i);

// The one loop over the points of the layer being evaluated (i_First_Node_py to
// i_Last_Node_py, ascending). The body returns false to stop the loop (after an error).
template <class Body>
void PY_Point_Loop(Body&& body) {
  for (std::int32_t i = M.soil_layers.i_First_Node_py; i <= M.soil_layers.i_Last_Node_py; ++i) {
    if (!body(fn_PY_Point(i))) return;
  }
}

// The look-ups a point begins with in most criteria, in this order and each followed by
// the status test: the p- and y-multipliers at z, then the pile properties at x, whose
// diameter becomes the point's (PY_Diameter). False when one of them failed.
bool PY_Multipliers_And_Diameter(const PY_Point& pt, double& pmult, double& ymult, double& b);

// Magnitude of the deflection relative to the soil, scaled by the y-multiplier. With
// movement_always the soil movement of the node is subtracted whatever the options say
// (it is 0 at every node when no movement is used); otherwise only when a movement
// option is on.
double fn_PY_Relative_Deflection(std::int32_t i, double ymult, bool movement_always);

// Signed deflection at the point: the node's in solution mode; in print mode the
// converged deflection interpolated in depth at the printed depth.
double fn_PY_Signed_Deflection(const PY_Point& pt);

// Equivalent depth of the layering correction for the depth terms of layer L: zg in layer
// 1, below a rock-like layer of this pass, or when layer 1 or 2 ends above the pile head
// by more than the tolerance; otherwise the point's depth shifted to the layer's
// equivalent top depth.
double fn_PY_Equivalent_Depth(std::int32_t L, const PY_Point& pt, double tolerance);
// The same rule with the shift formed from the layer top first, (z - top) + equivalent top
// depth, the order of the soft-clay, stiff-clay-with-free-water and cemented c-phi
// criteria; fn_PY_Equivalent_Depth forms (z + equivalent top depth) - top.
double fn_PY_Equivalent_Depth_From_Top(std::int32_t L, const PY_Point& pt, double tolerance);

// Lateral load term of a node whose soil moves: movement x modulus + the distributed load
// that the solution applies at the node (in an LRFD run the combination's factored load).
void Set_PY_Soil_Movement_Load(const PY_Point& pt);

// ---- Print-mode report block -------------------------------------------------------------
// Title preceded by two empty lines and followed by one.
void Write_PY_Block_Title(std::string_view title);
// Key and value line: label from column 1, "= " in column 56, the value by the Fortran
// edit descriptor given (e.g. "F12.3", "I10"), then one blank and the trimmed unit label
// when there is one.
void Write_PY_Block_Real(std::string_view label, std::string_view descriptor, double value,
                         std::string_view unit = {});
void Write_PY_Block_Integer(std::string_view label, std::string_view descriptor, std::int32_t value,
                            std::string_view unit = {});

// The lines that place a printed curve, as most criteria write them: the depth of the
// layer top, the depths of the curve below the pile head and below the ground surface (in
// feet in US customary runs), and the pile diameter (in millimetres in SI runs).
void Write_PY_Block_Location(std::int32_t L, const PY_Point& pt, double b);
// Ground slope, pile batter and effective slope angles in degrees.
void Write_Slope_Angle_Lines();
// The p-multiplier and y-multiplier lines (F12.5).
void Write_PY_Block_Multipliers(double pmult, double ymult);

// Plot records of a printed curve.
void Write_PY_Line_7(double depth, std::string_view label, std::int32_t k);
void Write_PY_Line_8(double y, double p, std::int32_t j, std::string_view label);

// The 17-point table of a printed curve of resistances p: the table head before the first
// row, then per point one row and one Line 8 record of ymult x y and pmult x p.
void Write_PY_Curve_Table(const double (&y)[17], const double (&p)[17], double pmult, double ymult,
                          std::string_view line8_label);

// The same table with the resistances p(y) of the curve at the 17 deflections.
template <class Curve>
void Write_PY_Curve_Points(const double (&y)[17], Curve&& p_of_y, double pmult, double ymult,
                           std::string_view line8_label) {
  double p[17];
  for (int k = 0; k < 17; ++k) p[k] = p_of_y(y[k]);
  Write_PY_Curve_Table(y, p, pmult, ymult, line8_label);
}

// An added input data error for a rock layer whose uniaxial compressive strength qu is 0
// or less at depth z, where its curve would have no meaning: the block names the rock,
// the layer, the depth and the value.
void Report_Rock_Strength_Not_Positive(const Message& error, std::string_view rock, std::int32_t L,
                                       double z, double qu);

// Input Data Error 60 for a layer whose two profile depths coincide where a value must be
// interpolated between them: the block names the layer.
void Report_Zero_Thickness_Layer(std::int32_t L, double X);

}  // namespace kavro
