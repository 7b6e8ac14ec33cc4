#include "soil/py_frame.h"

#include <cmath>
#include <cstddef>

#include "model/depth_side.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "report/report_writers.h"
#include "soil/soil_deps.h"

namespace kavro {

// A comparison with a NaN is false, so a NaN in either argument loses to the other: fn_Min(NaN, 3)
// = 3 and fn_Min(3, NaN) = 3. Only two NaNs give NaN. fn_Max follows the same rule.
double fn_Min(double a, double b) {
  double r = a;
  if (b < r || std::isnan(r)) r = b;
  return r;
}

double fn_Max(double a, double b) {
  double r = a;
  if (b > r || std::isnan(r)) r = b;
  return r;
}

std::string_view fn_Layer_Code(std::int32_t L) {
  const std::int32_t t = M.soil_layers.i_SoilLayer_py_Type(L);
  // Codes outside 1 to Soil_Type_Codes would index past the code table, so a blank is returned
  // instead.
  if (t < 1 || t > Soil_Type_Codes) return {};
  return M.soil_types.Soil_Type_Code(t).trimmed();
}

PY_Point fn_PY_Point(std::int32_t i) {
  PY_Point pt;
  pt.i = i;
  pt.x = M.nodes.Node_X(i);
  pt.z = fn_PY_Print_Mode() ? M.py_depths.PY_Print_Depth(i) : M.nodes.Node_Z(i);
  // A point on the ground surface, within rounding, lies at the ground: zg is 0 there.
  pt.zg = fn_On_Boundary(pt.z, M.geometry.Ground_Surface_Depth)
              ? 0.0
              : pt.z - M.geometry.Ground_Surface_Depth;
  return pt;
}

bool PY_Multipliers_And_Diameter(const PY_Point& pt, double& pmult, double& ymult, double& b) {
  // The order matters: each look-up can set the error status, and the test after it stops before
  // the next one runs.
  pmult = fn_pMult_at_Depth_X(pt.z);
  if (Failed()) return false;
  ymult = fn_yMult_at_Depth_X(pt.z);
  if (Failed()) return false;
  Pile_Properties_At_Node(pt.i, pt.x);
  if (Failed()) return false;
  b = M.at_depth.Diameter_at_X;
  M.py_point.PY_Diameter = b;
  return true;
}

double fn_PY_Relative_Deflection(std::int32_t i, double ymult, bool movement_always) {
  // For example, Y = 0.05, movement 0.02 and ymult = 2 give |0.05 - 0.02| / 2 = 0.015.
  const double ys =
      (movement_always || fn_Soil_Movement_Used()) ? M.nodes.Node_Soil_Movement(i) : 0.0;
  return std::fabs(M.nodes.Node_Y(i) - ys) / ymult;
}

double fn_PY_Signed_Deflection(const PY_Point& pt) {
  if (!fn_PY_Print_Mode()) return M.nodes.Node_Y(pt.i);
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  const double z = pt.z;
  // At or above node 1 the result is node 1's deflection, and below the last node it is the last
  // node's. Between them the deflection is interpolated linearly: nodes at depths 1 and 2 with Y =
  // 0.01 and 0.03 give 0.02 at z = 1.5.
  if (n < 1 || z <= M.nodes.Node_Z(1)) return M.nodes.Node_Y(1);
  for (std::int32_t j = 2; j <= n; ++j) {
    if (M.nodes.Node_Z(j) >= z) {
      return M.nodes.Node_Y(j - 1) + (M.nodes.Node_Y(j) - M.nodes.Node_Y(j - 1)) *
                                         (z - M.nodes.Node_Z(j - 1)) /
                                         (M.nodes.Node_Z(j) - M.nodes.Node_Z(j - 1));
    }
  }
  return M.nodes.Node_Y(n);
}

double fn_PY_Equivalent_Depth(std::int32_t L, const PY_Point& pt, double tolerance) {
  // Each of these cases uses the depth below the ground surface unchanged.
  if (L == 1) return pt.zg;
  if (M.soil_layers.Layer_Bottom(1) < -tolerance || M.soil_layers.Layer_Bottom(2) < -tolerance)
    return pt.zg;
  if (M.soil_layers.i_Rock_Layer_Count != 0) return pt.zg;
  // This differs from fn_PY_Equivalent_Depth_From_Top only in the order of the additions, so the
  // two can round differently.
  return pt.z + M.soil_layers.Layer_Equivalent_Depth(L) - M.soil_layers.Layer_Top(L);
}

double fn_PY_Equivalent_Depth_From_Top(std::int32_t L, const PY_Point& pt, double tolerance) {
  if (L == 1) return pt.zg;
  if (M.soil_layers.Layer_Bottom(1) < -tolerance || M.soil_layers.Layer_Bottom(2) < -tolerance)
    return pt.zg;
  if (M.soil_layers.i_Rock_Layer_Count != 0) return pt.zg;
  return pt.z - M.soil_layers.Layer_Top(L) + M.soil_layers.Layer_Equivalent_Depth(L);
}

void Set_PY_Soil_Movement_Load(const PY_Point& pt) {
  // Without a movement option Node_Q is left untouched.
  if (!fn_Soil_Movement_Used()) return;
  M.nodes.Node_Q(pt.i) = M.nodes.Node_Soil_Movement(pt.i) * M.nodes.Node_Es(pt.i) +
                         fn_Case_Distributed_Load_at_Node(pt.i);
}

void Write_PY_Block_Title(std::string_view title) {
  Report_File.blank_lines(2);
  Report_File.line(title);
  Report_File.end_line();
}

namespace {

void Finish_Block_Line(std::string_view unit) {
  // A blank unit writes neither the space nor the unit.
  const std::string_view u = trim_right(unit);
  if (!u.empty()) {
    Report_File.put(" ");
    Report_File.put(u);
  }
  Report_File.end_line();
}

// "(descriptor)" as a format. The writers pass short fixed descriptors; a longer one is
// cut to the room of the text rather than written past it.
Fmt_Text Descriptor_Format(std::string_view descriptor) {
  Fmt_Text f;
  // Two places are kept for the parentheses; for example, "F12.3" becomes "(F12.3)".
  const std::size_t room = Fmt_Text::kCap - 2;
  const std::size_t n = descriptor.size() < room ? descriptor.size() : room;
  f.c[f.n++] = '(';
  for (std::size_t k = 0; k < n; ++k) f.c[f.n++] = descriptor[k];
  f.c[f.n++] = ')';
  return f;
}

void Write_PY_Block_Value(std::string_view label, std::string_view descriptor, const Fmt_Arg& value,
                          std::string_view unit) {
  const Fmt_Text f = Descriptor_Format(descriptor);
  Write_Value_Label(label);
  Report_File.write(f.view(), {value}, false);
  Finish_Block_Line(unit);
}

}  // namespace

void Write_PY_Block_Real(std::string_view label, std::string_view descriptor, double value,
                         std::string_view unit) {
  Write_PY_Block_Value(label, descriptor, value, unit);
}

void Write_PY_Block_Integer(std::string_view label, std::string_view descriptor, std::int32_t value,
                            std::string_view unit) {
  Write_PY_Block_Value(label, descriptor, static_cast<long long>(value), unit);
}

void Write_PY_Block_Location(std::int32_t L, const PY_Point& pt, double b) {
  const bool us = M.options.IUNITS == USCS;
  const double ft = us ? Inches_Per_Foot : 1.0;
  Write_PY_Block_Real(
      format("(A,I0,A)", {"Depth of top of Layer ", static_cast<long long>(L), " below pile head"}),
      "F12.3", M.soil_layers.Layer_Top(L) / ft, M.labels.Label_Depth.view());
  const std::string_view depth_unit =
      us ? M.labels.Label_Depth.view() : M.labels.Label_Length.view();
  Write_PY_Block_Real("Depth of p-y curve below pile head", "F12.3", pt.z / ft, depth_unit);
  Write_PY_Block_Real("Depth of p-y curve below ground surface", "F12.3", pt.zg / ft, depth_unit);
  if (us) {
    Write_PY_Block_Real("Pile diameter", "F12.3", b, M.labels.Label_Length.view());
  } else {
    // The SI diameter, held in metres, is printed in millimetres.
    Write_PY_Block_Real("Pile diameter", "F12.3", b * Millimeters_Per_Meter,
                        M.labels.Label_Small_Length.view());
  }
}

void Write_Slope_Angle_Lines() {
  Write_PY_Block_Real("Ground slope angle", "F12.3", Degrees(M.geometry.Ground_Slope_Angle),
                      "degrees");
  Write_PY_Block_Real("Pile batter angle", "F12.3", Degrees(M.geometry.Pile_Batter_Angle),
                      "degrees");
  Write_PY_Block_Real("Effective slope angle", "F12.3", Degrees(M.geometry.Effective_Slope_Angle),
                      "degrees");
}

void Write_PY_Block_Multipliers(double pmult, double ymult) {
  Write_PY_Block_Real("p-multiplier", "F12.5", pmult);
  Write_PY_Block_Real("y-multiplier", "F12.5", ymult);
}

void Write_PY_Line_7(double depth, std::string_view label, std::int32_t k) {
  // The 17 written here is the point count of every printed curve.
  Plot_File.write("(ES15.7,I5,T105,A,I0)", {depth, 17, label, static_cast<long long>(k)});
}

void Write_PY_Line_8(double y, double p, std::int32_t j, std::string_view label) {
  Plot_File.write("(2ES15.7,T105,A,I0,A)", {y, p, "Line 8(", static_cast<long long>(j), label});
}

void Write_PY_Table_Header(std::int32_t unit_system) {
  // Any other unit system gets only the line of dashes, without the empty line and column head.
  if (unit_system == USCS) {
    Report_File.end_line();
    Report_File.line("   y, inches         p, lbs/in   ");
  } else if (unit_system == SI) {
    Report_File.end_line();
    Report_File.line("   y, meters          p, kN/m    ");
  }
  Report_File.line("---------------   ---------------");
}

namespace {

// One 12-column field of a p-y table row, chosen by the magnitude of the value.
void Write_PY_Table_Field(double v) {
  double a = std::fabs(v);
  // Magnitudes below 1e-12 print as 0. For example, 250 prints as F11.5, 123456.7 as F11.0, 0.0005
  // as F11.8 and 1e9 as ES12.5.
  if (a < 1e-12) {
    v = 0.0;
    a = 0.0;
  }
  if (v == 0.0 || a < 1e-25) {
    Report_File.write("(1X,F11.5)", {0.0}, false);
  } else if (a > 99999999.99) {
    Report_File.write("(ES12.5)", {v}, false);
  } else if (a > 99999.99999) {
    Report_File.write("(1X,F11.0)", {v}, false);
  } else if (a > 0.001) {
    Report_File.write("(1X,F11.5)", {v}, false);
  } else if (a >= 1e-5) {
    Report_File.write("(1X,F11.8)", {v}, false);
  } else if (a < 1e-5) {
    Report_File.write("(ES12.5)", {v}, false);
  } else {
    // Reached only for a NaN, since every comparison above is false for it.
    Report_File.put("Not-a-Number");
  }
}

}  // namespace

void Write_PY_Table_Value(double y, double p) {
  Write_Blanks(2);
  Write_PY_Table_Field(y);
  Write_Blanks(6);
  Write_PY_Table_Field(p);
  End_Report_Line();
}

void Report_Rock_Strength_Not_Positive(const Message& error, std::string_view rock, std::int32_t L,
                                       double z, double qu) {
  const Fmt_Text problem =
      format("(A,A,A,I0)", {"Problem:  The uniaxial compressive strength of the ", rock,
                            " of soil layer ", static_cast<long long>(L)});
  const Fmt_Text value =
      format("(A,ES12.4,1X,A,A,F0.3,1X,A,A)",
             {"          is ", qu, M.labels.Label_Stress.trimmed(), " at depth ", z,
              M.labels.Label_Length.trimmed(), ", less than or equal to zero."});
  const Fmt_Text solution =
      format("(A,A,A)", {"          of every ", rock, " layer is greater than zero."});
  // The same block goes to both files, but the error is recorded only once, after the loop.
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(error.heading);
    f->end_line();
    f->line(problem);
    f->line(value);
    f->end_line();
    f->line("Solution: Correct the input data so that the uniaxial compressive strength");
    f->line(solution);
    f->end_line();
  }
  Record_Error(error);
}

void Write_PY_Curve_Table(const double (&y)[17], const double (&p)[17], double pmult, double ymult,
                          std::string_view line8_label) {
  for (int k = 1; k <= 17; ++k) {
    if (k == 1) Write_PY_Table_Header(M.options.IUNITS);
    const double ys = ymult * y[k - 1];
    const double ps = pmult * p[k - 1];
    Write_PY_Table_Value(ys, ps);
    Write_PY_Line_8(ys, ps, k, line8_label);
  }
}

void Report_Zero_Thickness_Layer(std::int32_t L, double X) {
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(msg::Zero_Layer_Thickness.heading);
    f->end_line();
    f->line("An error was found in the strength of soil input data when interpolating ");
    f->line("to obtain values of soil properties of a layer.");
    f->end_line();
    f->write("(A,I0,A)", {"Problem:  The top and bottom depths of soil layer ",
                          static_cast<long long>(L), " are equal, so no value can be "});
    // X is only printed; it does not enter any test.
    f->write("(A,F0.3,1X,A)", {"          interpolated within it. The depth of computation is ", X,
                               trim_right(M.labels.Label_Length.view())});
    f->end_line();
    f->line("Solution: Examine the program output file to find the layer in question");
    f->line("          and correct the soil layer depth values. ");
    f->end_line();
  }
  Record_Error(msg::Zero_Layer_Thickness);
}

}  // namespace kavro
