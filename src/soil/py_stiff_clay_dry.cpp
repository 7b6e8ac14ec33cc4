// "StfClyAW": stiff clay above the water table for static and cyclic loading, with sloping
// ground and pile batter and the equivalent depth of the layering correction. The point
// values it shares with "StfClyAK" are formed here too.
#include "soil/py_stiff_clay_dry.h"

#include <cmath>

#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/clay_defaults.h"
#include "soil/py_clay.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

// Input Data Error 13: zero strength below the first point of the layer; the two criteria
// word their solution lines differently.
void Report_Zero_Cohesion(Dry_Stiff_Clay variant) {
  // The two blocks share the heading and the problem line and differ only in where the solution
  // sentence is broken; both end in the same recorded error.
  if (variant == Dry_Stiff_Clay::Plain) {
    Write_Message_Block({
        msg::Stiff_Clay_Dry_Zero_Cohesion.heading,
        "",
        "An error was detected in the input data.",
        "Problem:  Zero was input for cohesion of stiff clay without free water.",
        "",
        "Solution: Please check the values of soil shear strength and revise the input data.",
        "",
    });
  } else {
    Write_Message_Block({
        msg::Stiff_Clay_Dry_Zero_Cohesion.heading,
        "",
        "An error was detected in the input data.",
        "Problem:  Zero was input for cohesion of stiff clay without free water.",
        "",
        "Solution:  Please check the values of soil shear strength and revise ",
        "the input data.",
        "",
    });
  }
  // Recorded once after either block, so both variants count the error alike.
  Record_Error(msg::Stiff_Clay_Dry_Zero_Cohesion);
}

// Strength warnings: 3061 to 3064, or 3261 to 3264 for the variant with k.
void Warn_Strength(double cu, Dry_Stiff_Clay variant) {
  const bool plain = variant == Dry_Stiff_Clay::Plain;
  // In unit systems other than USCS and SI neither branch runs and no strength warning is raised.
  // The low and high tests are separate, so each is checked on its own.
  if (M.options.IUNITS == USCS) {
    if (cu < Psi_500_Psf)
      Add_Warning(plain ? msg::Stiff_Clay_Dry_Strength_Low_US : msg::Stiff_Clay_K_Strength_Low_US);
    if (cu > Psi_8000_Psf)
      Add_Warning(plain ? msg::Stiff_Clay_Dry_Strength_High_US
                        : msg::Stiff_Clay_K_Strength_High_US);
  } else if (M.options.IUNITS == SI) {
    if (cu < KPa_500_Psf_Stiff_Clay_Dry)
      Add_Warning(plain ? msg::Stiff_Clay_Dry_Strength_Low_SI : msg::Stiff_Clay_K_Strength_Low_SI);
    if (cu > KPa_8000_Psf_Stiff_Clay_Dry)
      Add_Warning(plain ? msg::Stiff_Clay_Dry_Strength_High_SI
                        : msg::Stiff_Clay_K_Strength_High_SI);
  }
}

}  // namespace

void Dry_Stiff_Clay_Deflections(double y50, double (&y)[17]) {
  // The range grows with the number of cycles N: N = 1 gives 16, N = 100 gives 16 + 9.6 * 2 =
  // 35.2. For the plain variant the start routine has raised N to at least 1, so log10 is 0 or
  // more there.
  const double range = 16.0 + 9.6 * std::log10(M.options.Number_of_Cycles);
  y[0] = 0.0;
  // The fourth power crowds points near zero: j = 2 gives (1/15)^4, about 2e-5 of range y50, and j
  // = 16 gives t = 1, the full range y50. The last point, y[16], lies a quarter beyond it, at 20
  // y50 when N = 1.
  for (int j = 2; j <= 16; ++j) {
    const double t = (j - 1) / 15.0;
    y[j - 1] = std::pow(t, 4.0) * range * y50;
  }
  y[16] = 1.25 * range * y50;
}

// Returns false when the layer has no p-y points or its slope angle is unusable. It corrects the
// number of cycles before the point values copy it into in.N, so it must run first.
bool fn_Start_Dry_Stiff_Clay(std::int32_t L, Dry_Stiff_Clay variant) {
  if (M.soil_layers.i_Last_Node_py < M.soil_layers.i_First_Node_py) return false;
  if (variant == Dry_Stiff_Clay::Plain) {
    // The plain variant lifts any N below 1 to 1, zero and negatives included. The variant with k
    // replaces only an exact zero, so N = 0.5 stays and gives y50_cyclic = (1 + 0.6 log10 0.5)
    // y50, about 0.82 y50.
    M.options.Number_of_Cycles = fn_Max(1.0, M.options.Number_of_Cycles);
  } else if (M.options.Number_of_Cycles == 0.0) {
    M.options.Number_of_Cycles = 1.0;
  }
  return fn_Clay_Slope_Angle_Usable(L);
}

// Look-ups run in order, and each failure test returns false at once, leaving v partly filled.
// cu_previous carries the last cohesion from one point to the next within the loop.
bool fn_Dry_Stiff_Clay_Point(std::int32_t L, const PY_Point& pt, Dry_Stiff_Clay variant,
                             double& cu_previous, Dry_Stiff_Clay_Point& v) {
  v.pmult = fn_pMult_at_Depth_X(pt.z);
  if (Failed()) return false;
  v.ymult = fn_yMult_at_Depth_X(pt.z);
  if (Failed()) return false;
  Pile_Properties_At_Node(pt.i, pt.x);
  // The variant with k makes no test here; the routine sets no status anyway.
  if (variant == Dry_Stiff_Clay::Plain && Failed()) return false;
  v.in.b = M.at_depth.Diameter_at_X;
  M.py_point.PY_Diameter = v.in.b;
  v.in.cu = fn_Cu_at_Depth_X(pt.z);
  if (Failed()) return false;
  // Read right after the cohesion look-up, so the flag is the one that look-up left.
  const bool at_interface = M.soil_lookup.b_AtNode;
  M.py_point.PY_Cohesion = v.in.cu;
  if (L == 1) {
    fn_Avg_Cu_to_Depth_X(pt.z);  // only for its check of the depth
    if (Failed()) return false;
  }
  v.in.gamma = fn_Avg_Gamma_to_Depth_X(pt.z);
  if (Failed()) return false;
  v.in.e50 = fn_E50_at_Depth_X(pt.z);
  if (Failed()) return false;

  const double cu = v.in.cu;
  const bool first = pt.i == M.soil_layers.i_First_Node_py;
  // Only the first point of the layer may have zero cohesion. Any later point with cu below 1e-10
  // reports the error and stops the criterion.
  if (!first && cu < 1e-10) {
    Report_Zero_Cohesion(variant);
    return false;
  }
  if (!at_interface) Warn_Strength(cu, variant);
  // Stored for the record only; neither criterion reads it.
  M.py_point.PY_Avg_Cohesion = first ? cu : (cu_previous + cu) / 2.0;
  // Updated after the average, so the next point averages its cohesion with this one.
  cu_previous = cu;

  // In USCS and SI a strength outside every class bound falls to class 4, so a default always
  // exists there. In other unit systems the class stays 0 and a non-positive e50 is kept as input.
  v.strength_class = 0;
  const double tolerance = fn_Default_Table_Strength_Tolerance();
  if (M.options.IUNITS == USCS)
    v.strength_class = fn_Strength_Class(cu, kStiff_Clay_Dry_Bounds_US, tolerance);
  if (M.options.IUNITS == SI)
    v.strength_class = fn_Strength_Class(cu, kStiff_Clay_Dry_Bounds_SI, tolerance);
  if ((M.options.IUNITS == USCS || M.options.IUNITS == SI) && v.strength_class == 0)
    v.strength_class = 4;
  if (v.in.e50 <= 0.0 && v.strength_class > 0)
    v.in.e50 = kStiff_Clay_Dry_E50_Default[v.strength_class - 1];

  v.in.zg = pt.zg;
  v.in.zeq = fn_PY_Equivalent_Depth(L, pt, 1e-8);
  const double theta = M.geometry.Effective_Slope_Angle;
  // F is set only on sloping ground, and the curve multiplies by it only then.
  v.in.sloping = std::fabs(theta) > 1e-20;
  if (v.in.sloping) {
    const Slope_Factors f = fn_Slope_Factors(kRoot_Half_11_Digits);
    v.in.F = fn_Stiff_Clay_Slope_Factor(f, theta, M.nodes.Node_Y(pt.i));
  }
  v.in.cyclic = M.options.Loading_CYCLIC;
  v.in.N = M.options.Number_of_Cycles;  // as corrected at the start of the call
  return true;
}

Dry_Stiff_Clay_Curve fn_Dry_Stiff_Clay_Curve(const Dry_Stiff_Clay_Inputs& in) {
  Dry_Stiff_Clay_Curve c;
  c.cyclic = in.cyclic;
  // Example with gamma = 0, b = 1 and cu = 10 at the ground: Pct = 30 and Pcd = 90, so Pu = 30.
  // With zg = zeq, Pct reaches Pcd at zeq = 12 b.
  c.Pct = 3.0 * in.cu * in.b + in.gamma * in.b * in.zg + 0.5 * in.cu * in.zeq;
  if (in.sloping) c.Pct = c.Pct * in.F;
  c.Pcd = 9.0 * in.cu * in.b;
  c.Pu = fn_Min(c.Pct, c.Pcd);
  c.y50 = 2.5 * in.e50 * in.b;
  // The cyclic y50 grows with log10 N: N = 1 leaves y50 unchanged, and N = 100 gives 2.2 y50.
  c.y50_cyclic = (1.0 + 0.6 * std::log10(in.N)) * c.y50;
  // Set by the diameter alone: b = 1 gives ys = 2e-5.
  c.ys = 2e-5 * in.b;
  return c;
}

namespace {

// The print-mode block of point pt: its values, then the table of 17 points.
void Print_Dry_Stiff_Clay_Curve(std::int32_t L, const PY_Point& pt, const Dry_Stiff_Clay_Point& v,
                                const Dry_Stiff_Clay_Curve& c) {
  const bool us = M.options.IUNITS == USCS;
  const Dry_Stiff_Clay_Inputs& in = v.in;
  // At the cap the printed equivalent depth is the true depth.
  const double zeq = c.Pu == c.Pcd ? pt.zg : in.zeq;
  Write_PY_Block_Title(
      in.cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  Write_PY_Block_Integer("Soil Layer Number", "I12", L);
  Write_Block_Depth_Line("Depth of p-y curve below pile head", pt.z);
  Write_Block_Depth_Line("Depth of p-y curve below ground surface", pt.zg);
  Write_Layer_Top_Line("Depth of top of layer ", L);
  Write_Block_Depth_Line("Equiv. depth of p-y curve below ground surface", zeq);
  Write_Pile_Diameter_Line("Pile diameter", in.b);
  Write_Slope_Angle_Lines();
  Write_PY_Block_Real("Undrained cohesion", "F12.3", in.cu, M.labels.Label_Stress.view());
  if (us) {
    Write_PY_Block_Real("Undrained cohesion", "F12.3", in.cu * Square_Inches_Per_Square_Foot,
                        M.labels.Label_Pressure.view());
  }
  Write_PY_Block_Real("Average effective unit weight", "F12.5", in.gamma,
                      M.labels.Label_Unit_Weight_In.view());
  if (us) {
    Write_PY_Block_Real("Average effective unit weight", "F12.3",
                        in.gamma * Cubic_Inches_Per_Cubic_Foot, M.labels.Label_Unit_Weight.view());
  }
  Write_PY_Block_Real("Epsilon-50", "F12.5", in.e50);
  Write_PY_Block_Real("Pct", "F12.3", c.Pct, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("Pcd", "F12.3", c.Pcd, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("Pu", "F12.3", c.Pu, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("y50", "F12.5", c.y50, M.labels.Label_Length.view());
  Write_PY_Block_Real("p-multiplier", "F12.5", v.pmult);
  Write_PY_Block_Real("y-multiplier", "F12.5", v.ymult);
  if (in.cyclic) Write_PY_Block_Real("Number of cycles of loading ", "F12.0", in.N, "cycles");

  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  us ? "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y "
                       "points on curve no. "
                     : "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y "
                       "points on curve no. ",
                  pt.i);
  double y[17];
  // The grid is scaled by the static y50; the number of cycles enters only through the range
  // inside Dry_Stiff_Clay_Deflections.
  Dry_Stiff_Clay_Deflections(c.y50, y);
  Write_PY_Curve_Points(
      y, [&c](double yk) { return c.p(yk); }, v.pmult, v.ymult,
      us ? "): y(in), p(lb/in), for stiff clay w/o water"
         : "): y(m),  p(kN/m),  for stiff clay w/o water");
}

}  // namespace

// The loop hands each point its values. Analysis mode sets the node modulus from the curve, and
// print mode writes the block instead.
void Compute_PY_Stiff_Clay_Without_Free_Water(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  Dry_Stiff_Clay_Loop(L, Dry_Stiff_Clay::Plain,
                      [&](const PY_Point& pt, const Dry_Stiff_Clay_Point& v) {
                        const Dry_Stiff_Clay_Curve c = fn_Dry_Stiff_Clay_Curve(v.in);
                        if (!print) {
                          // Below ys the straight-line secant Ki() avoids dividing by a deflection
                          // near zero. Either branch stores the modulus directly and returns true.
                          const double y = fn_PY_Relative_Deflection(pt.i, v.ymult, true);
                          if (y < c.ys) {
                            // The secant of the curve in use at ys, with the multipliers.
                            M.nodes.Node_Es(pt.i) = c.Ki() * v.pmult / v.ymult;
                          } else {
                            // The absolute value keeps the secant's sign from depending on the
                            // sign of the deflection.
                            M.nodes.Node_Es(pt.i) = v.pmult / v.ymult * c.p(y) / std::fabs(y);
                          }
                          Set_PY_Soil_Movement_Load(pt);
                          return true;
                        }
                        Print_Dry_Stiff_Clay_Curve(L, pt, v, c);
                        return true;
                      });
}

}  // namespace kavro
