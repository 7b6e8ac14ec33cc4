// "StfClyBW": stiff clay below free water for static and cyclic loading, cut off by an
// initial straight line of slope k zg, with the coefficients As and Ac, sloping ground and
// pile batter, and the equivalent depth of the layering correction.
#include <cmath>

#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "report/report_writers.h"
#include "soil/clay_defaults.h"
#include "soil/py_clay.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

// Strength class of cu in US customary or SI runs; 0 in other unit systems.
int Strength_Class(double cu) {
  // A cu near a class bound is placed using the tolerance from
  // fn_Default_Table_Strength_Tolerance. The class this returns decides both the default k and the
  // default epsilon-50 in Compute_PY_Stiff_Clay_With_Free_Water.
  const double tolerance = fn_Default_Table_Strength_Tolerance();
  if (M.options.IUNITS == USCS)
    return fn_Strength_Class(cu, kStiff_Clay_Water_Bounds_US, tolerance);
  if (M.options.IUNITS == SI) return fn_Strength_Class(cu, kStiff_Clay_Water_Bounds_SI, tolerance);
  // Class 0 makes Subgrade_Modulus keep the layer's own k, and keeps the input epsilon-50 even
  // when it is 0 or less.
  return 0;
}

// Input Data Error 14: zero strength below the first point of the layer.
void Report_Zero_Cohesion() {
  // The same text goes to both the report and the message file. The error is recorded once, after
  // both are written.
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(msg::Stiff_Clay_Water_Zero_Cohesion.heading);
    f->end_line();
    f->line("An error was detected in the input data used to compute p-y curves in ");
    f->line("stiff clay with free water.");
    f->end_line();
    f->line("Problem:  A zero was input for the cohesion of a stiff clay. ");
    f->end_line();
    f->line("Solution:  Check and compare the values of shear strength and revise the ");
    f->line("input so that the strength values are correct for the soil type specified.");
    f->end_line();
  }
  Record_Error(msg::Stiff_Clay_Water_Zero_Cohesion);
}

// Strength warnings 3051 to 3054.
void Warn_Strength(double cu) {
  // The low and high bounds are separate tests. Unit systems other than US customary and SI get no
  // strength warning.
  if (M.options.IUNITS == USCS) {
    if (cu < Psi_500_Psf) Add_Warning(msg::Stiff_Clay_Water_Strength_Low_US);
    if (cu > Psi_8000_Psf) Add_Warning(msg::Stiff_Clay_Water_Strength_High_US);
  } else if (M.options.IUNITS == SI) {
    if (cu < KPa_500_Psf_Stiff_Clay_Free_Water) Add_Warning(msg::Stiff_Clay_Water_Strength_Low_SI);
    if (cu > KPa_8000_Psf_Stiff_Clay_Free_Water)
      Add_Warning(msg::Stiff_Clay_Water_Strength_High_SI);
  }
}

// The subgrade modulus at depth z of layer L. A bottom value of 0 or less takes the top
// value, in the layer table for the rest of the run; a top value of 0 or less asks for the
// default of strength class c (none in class 0).
double Subgrade_Modulus(std::int32_t L, double z, int c, bool cyclic) {
  const bool us = M.options.IUNITS == USCS;
  // Writing the top value back makes the layer uniform for every later point and call, so the
  // interpolation below is then skipped.
  if (M.soil_layers.Layer_k_Bottom(L) <= 0.0)
    M.soil_layers.Layer_k_Bottom(L) = M.soil_layers.Layer_k_Top(L);
  const double kt = M.soil_layers.Layer_k_Top(L), kb = M.soil_layers.Layer_k_Bottom(L);
  double k = kt;
  // Linear in depth between layer top and bottom. For example, kt = 100 and kb = 300 over a layer
  // from 0 to 10 give k = 200 at z = 5. A constant k never divides by the layer thickness.
  if (kb != kt) {
    k = kt + (kb - kt) * (z - M.soil_layers.Layer_Top(L)) /
                 (M.soil_layers.Layer_Bottom(L) - M.soil_layers.Layer_Top(L));
  }
  // The default replaces the interpolated value outright. In class 0 the interpolated value stands
  // even when it is 0 or less.
  if (kt <= 0.0 && c > 0) {
    // Strength class c picks table entry c - 1.
    k = us ? (cyclic ? kStiff_Clay_Water_K_Cyclic_US : kStiff_Clay_Water_K_Static_US)[c - 1]
           : (cyclic ? kStiff_Clay_Water_K_Cyclic_SI : kStiff_Clay_Water_K_Static_SI)[c - 1];
  }
  return k;
}

// The node spring of point pt: the slope of the initial line below 1e-14, else the secant,
// both of the curve scaled by the multipliers.
void Set_Stiff_Clay_Water_Spring(const PY_Point& pt, const Stiff_Clay_Water_Curve& c, double pmult,
                                 double ymult) {
  const double y = fn_PY_Relative_Deflection(pt.i, ymult, false);
  // Deflections below 1e-14, negative ones included, take kx instead of dividing by a near-zero y.
  if (y < 1e-14) {
    M.nodes.Node_Es(pt.i) = pmult * c.kx / ymult;
  } else {
    M.nodes.Node_Es(pt.i) = pmult * c.p(y) / (ymult * y);
    // Only the static secant is tested, and the value is left for the solver to meet.
    if (!c.cyclic && std::isnan(M.nodes.Node_Es(pt.i))) {
      Message_File.line("Not-a-Number error in stiff clay with water at line 502");
    }
  }
  // Runs after either branch, so the soil-movement load follows the spring just set.
  Set_PY_Soil_Movement_Load(pt);
}

// The values of the print-mode block, from the title to the number of cycles.
void Write_Stiff_Clay_Water_Values(std::int32_t L, const PY_Point& pt,
                                   const Stiff_Clay_Water_Inputs& in,
                                   const Stiff_Clay_Water_Curve& c, double pmult, double ymult) {
  const bool us = M.options.IUNITS == USCS;
  const bool cyclic = in.cyclic;
  // In US runs, depths are divided by inches per foot and printed under the depth label. In SI
  // runs they are printed as stored, under the length label.
  const double scale = us ? Inches_Per_Foot : 1.0;
  const std::string_view curve_unit =
      us ? M.labels.Label_Depth.view() : M.labels.Label_Length.view();
  Write_PY_Block_Title(
      cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
             : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
  Write_PY_Block_Integer("Soil Layer Number", "I12", L);
  Write_Layer_Top_Line("Depth of top of Layer ", L);
  Write_PY_Block_Real("Depth of p-y curve below pile head", "F12.3", pt.z / scale, curve_unit);
  Write_PY_Block_Real("Depth of p-y curve below ground surface", "F12.3", pt.zg / scale,
                      curve_unit);
  Write_PY_Block_Real(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                      "F12.3", in.xe / scale, curve_unit);
  Write_Pile_Diameter_Line("Pile diameter", in.b);
  const char* cu_label = cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth";
  const char* ca_label = "Average cohesion between ground surface and depth";
  if (us) {
    // cu and ca are multiplied by square inches per square foot, and gamma by cubic inches per
    // cubic foot, for printing only.
    Write_PY_Block_Real(cu_label, "F12.3", in.cu * Square_Inches_Per_Square_Foot,
                        M.labels.Label_Pressure.view());
    Write_PY_Block_Real(ca_label, "F12.5", in.ca * Square_Inches_Per_Square_Foot,
                        M.labels.Label_Pressure.view());
    Write_PY_Block_Real("Average Eff. Unit Weight", "F12.3", in.gamma * Cubic_Inches_Per_Cubic_Foot,
                        M.labels.Label_Unit_Weight.view());
  } else {
    Write_PY_Block_Real(cu_label, "F12.3", in.cu, M.labels.Label_Stress.view());
    Write_PY_Block_Real(ca_label, cyclic ? "F12.3" : "F12.5", in.ca, M.labels.Label_Stress.view());
    Write_PY_Block_Real("Average Eff. Unit Weight", "F12.5", in.gamma,
                        M.labels.Label_Unit_Weight_In.view());
  }
  Write_PY_Block_Real("k", "F12.3", in.k, M.labels.Label_Unit_Weight_In.view());
  Write_PY_Block_Real("Epsilon50", "F12.5", in.e50);
  Write_PY_Block_Real("y50", "F12.3", c.y50, M.labels.Label_Length.view());
  Write_PY_Block_Real("As", cyclic ? "F12.3" : "F12.5", c.As);
  // The static branch of p never reads Ac, hence the label.
  Write_PY_Block_Real(cyclic ? "Ac" : "Ac (not used)", "F12.5", c.Ac);
  Write_PY_Block_Real("pct", "F12.3", c.pct, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("pcd", "F12.3", c.pcd, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("pc", "F12.3", c.pc, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("pu", "F12.3", c.pu, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("p-multiplier", "F12.5", pmult);
  Write_PY_Block_Real("y-multiplier", "F12.5", ymult);
  if (cyclic) {
    // Prints the truncated option value as read, not a corrected count.
    Write_PY_Block_Real("Number of Cycles of Loading", "F12.0",
                        std::trunc(M.options.Number_of_Cycles), "cycles");
  }
}

// The table of 17 points with its Line 7 and Line 8 records; the cyclic rows are written
// field by field.
void Write_Stiff_Clay_Water_Table(const PY_Point& pt, const Stiff_Clay_Water_Curve& c, double pmult,
                                  double ymult) {
  const bool us = M.options.IUNITS == USCS;
  const bool cyclic = c.cyclic;
  Write_PY_Table_Header(M.options.IUNITS);
  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  us ? "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points "
                       "on curve no. "
                     : "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points "
                       "on curve no. ",
                  pt.i);
  double y[17];
  // The first 13 deflections reach the end of the curved part. Cyclic runs step by 0.05 yp up to
  // 0.6 yp, and static runs step by 0.5 As y50 up to 6 As y50. For example, As = 0.5 and y50 = 0.1
  // give steps of 0.025 up to 0.3.
  for (int j = 1; j <= 13; ++j) {
    y[j - 1] = cyclic ? (j - 1) * 0.05 * c.yp : (j - 1) * 0.5 * c.As * c.y50;
  }
  // The last four rows pass the start of the plateau: 18 As y50 for static, 1.8 yp for cyclic.
  const double tail[4] = {10.0, 14.0, 18.0, 19.0};
  const double tail_cyclic[4] = {1.0, 1.4, 1.8, 1.9};
  for (int j = 0; j < 4; ++j) y[13 + j] = cyclic ? tail_cyclic[j] * c.yp : tail[j] * c.As * c.y50;
  std::string_view line8;
  if (us) {
    line8 = cyclic ? "): y(in), p(lb/in), for cyclic stiff clay w/free water"
                   : "): y(in), p(lb/in), for static stiff clay w/free water";
  } else {
    line8 = cyclic ? "): y(m),  p(kN/m),  for cyclic stiff clay w/free water"
                   : "): y(m),  p(kN/m),  for static stiff clay w/free water";
  }
  for (int j = 1; j <= 17; ++j) {
    const double ys = ymult * y[j - 1];
    const double ps = pmult * c.p(y[j - 1]);
    if (cyclic) {
      Write_Blanks(3);
      Write_Real_Value(ys, 12);
      Write_Blanks(5);
      Write_Real_Value(ps, 12);
      End_Report_Line();
    } else {
      Write_PY_Table_Value(ys, ps);
    }
    Write_PY_Line_8(ys, ps, j, line8);
  }
}

}  // namespace

double Stiff_Clay_Water_Curve::p(double y) const {
  double r;
  if (!cyclic) {
    // The segments meet without jumps. At 6 As y50 the subtracted term is 0.055 pc 5^1.25, which
    // is 0.411 pc, the constant of the linear part. At 18 As y50 the linear part reaches pu
    // exactly.
    if (y <= yA) {
      r = 0.5 * pc * std::pow(y / y50, 0.5);
    } else if (y <= 6.0 * As * y50) {
      r = 0.5 * pc * std::pow(y / y50, 0.5) - 0.055 * pc * std::pow(y / yA - 1.0, 1.25);
    } else if (y <= 18.0 * As * y50) {
      r = (0.5 * std::pow(6.0 * As, 0.5) - 0.411) * pc - 0.0625 * pc * (y - 6.0 * As * y50) / y50;
    } else {
      r = pu;
    }
  } else {
    // The parabola starts at 0, peaks at Ac pc at 0.45 yp, and falls to 0.936 Ac pc at 0.6 yp,
    // where the linear part begins. At 1.8 yp it reaches pu.
    if (y <= 0.6 * yp) {
      r = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
    } else if (y <= 1.8 * yp) {
      r = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
    } else {
      r = pu;
    }
  }
  // The cut-off applies at every deflection, plateau included. At the ground surface zg = 0, so kx
  // = 0 and p is 0.
  return fn_Min(r, kx * y);
}

Stiff_Clay_Water_Curve fn_Stiff_Clay_Water_Curve(const Stiff_Clay_Water_Inputs& in) {
  Stiff_Clay_Water_Curve c;
  c.cyclic = in.cyclic;
  // Both coefficients depend on the ratio of equivalent depth to diameter, so b must not be 0.
  c.As = fn_As_Stiff_Clay_With_Free_Water(in.xe / in.b);
  c.Ac = fn_Ac_Stiff_Clay_With_Free_Water(in.xe / in.b);
  c.pct = (2.0 * in.ca + in.gamma * in.zg) * in.b + 2.83 * in.ca * in.xe;
  c.kx = in.k * in.zg;
  // Only the wedge is scaled by the slope factor, and this happens before the lesser of the two is
  // taken.
  if (in.sloping) c.pct = c.pct * in.F;
  c.pcd = 11.0 * in.cu * in.b;
  c.pc = fn_Min(c.pct, c.pcd);
  // p divides by y50 in every segment, so e50 and b must be positive for a finite curve.
  c.y50 = in.e50 * in.b;
  c.yA = c.As * c.y50;
  c.yp = 4.1 * c.As * c.y50;
  // pu is the end value of the last sloping segment of the chosen curve. For example, a static As
  // of 0.5 gives pc (0.866 - 0.375 - 0.411), about 0.080 pc.
  c.pu = in.cyclic ? 0.936 * c.Ac * c.pc - 0.102 * c.pc * c.yp / c.y50
                   : c.pc * (0.5 * std::pow(6.0 * c.As, 0.5) - 0.75 * c.As - 0.411);
  return c;
}

void Compute_PY_Stiff_Clay_With_Free_Water(std::int32_t L) {
  // An empty range of p-y nodes does nothing.
  if (M.soil_layers.i_Last_Node_py < M.soil_layers.i_First_Node_py) return;
  // A slope angle the clay criteria cannot use stops the whole layer before any point is visited.
  if (!fn_Clay_Slope_Angle_Usable(L)) return;
  const bool print = fn_PY_Print_Mode();
  const bool cyclic = M.options.Loading_CYCLIC;
  const double theta = M.geometry.Effective_Slope_Angle;
  const double t = std::fabs(theta);
  // Computed once per call and reused for every point's slope factor.
  const Slope_Factors f = fn_Slope_Factors(kRoot_Half);
  // Lives across the points of this call only, and starts at 0 for each layer.
  double cu_previous = 0.0;

  PY_Point_Loop([&](const PY_Point& pt) {
    const double pmult = fn_pMult_at_Depth_X(pt.z);
    // Each look-up is followed by a status test, and the loop stops at the first failure. The
    // diameter below is read only after the pile properties at this node are set.
    if (Failed()) return false;
    const double ymult = fn_yMult_at_Depth_X(pt.z);
    if (Failed()) return false;
    Pile_Properties_At_Node(pt.i, pt.x);
    if (Failed()) return false;
    Stiff_Clay_Water_Inputs in;
    in.b = M.at_depth.Diameter_at_X;
    M.py_point.PY_Diameter = in.b;
    in.cu = fn_Cu_at_Depth_X(pt.z);
    if (Failed()) return false;
    M.py_point.PY_Cohesion = in.cu;
    const bool first = pt.i == M.soil_layers.i_First_Node_py;
    // Only the first point of the layer may have zero strength. Any later point below 1e-10 writes
    // Input Data Error 14 and stops the layer.
    if (!first && in.cu < 1e-10) {
      Report_Zero_Cohesion();
      return false;
    }
    // Strength warnings are issued only when b_AtNode is false.
    if (!M.soil_lookup.b_AtNode) Warn_Strength(in.cu);
    in.gamma = fn_Avg_Gamma_to_Depth_X(pt.z);
    if (Failed()) return false;

    // Below layer 1 the average is that of the previous and the current point's strength.
    in.ca = in.cu;
    // For example, with a previous cu of 50 and a current cu of 70, ca is 60. The first point of a
    // lower layer keeps its own cu.
    if (L == 1) {
      in.ca = fn_Avg_Cu_to_Depth_X(pt.z);
      if (Failed()) return false;
    } else if (!first) {
      in.ca = (cu_previous + in.cu) / 2.0;
    }
    // Updated at every point, in layer 1 as well.
    cu_previous = in.cu;
    M.py_point.PY_Avg_Cohesion = in.ca;

    const int c = Strength_Class(in.cu);
    in.k = Subgrade_Modulus(L, pt.z, c, cyclic);
    in.e50 = fn_E50_at_Depth_X(pt.z);
    if (Failed()) return false;
    // A missing or non-positive epsilon-50 takes the default of the strength class.
    if (in.e50 <= 0.0 && c > 0) in.e50 = kStiff_Clay_Water_E50_Default[c - 1];
    in.zg = pt.zg;
    in.xe = fn_PY_Equivalent_Depth_From_Top(L, pt, 1e-8);
    // F applies only when the effective slope exceeds 1e-20 in magnitude. The direction of the
    // point's deflection picks which factor is used.
    in.sloping = t > 1e-20;
    if (in.sloping) in.F = fn_Stiff_Clay_Slope_Factor(f, theta, fn_PY_Signed_Deflection(pt));
    in.cyclic = cyclic;
    const Stiff_Clay_Water_Curve curve = fn_Stiff_Clay_Water_Curve(in);
    // Analysis runs set the node spring. Print runs write the block and table instead and leave
    // the spring unchanged.
    if (!print) {
      Set_Stiff_Clay_Water_Spring(pt, curve, pmult, ymult);
      return true;
    }
    Write_Stiff_Clay_Water_Values(L, pt, in, curve, pmult, ymult);
    Write_Stiff_Clay_Water_Table(pt, curve, pmult, ymult);
    return true;
  });
}

}  // namespace kavro
