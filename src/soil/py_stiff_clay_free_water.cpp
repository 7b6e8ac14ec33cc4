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
#include "soil/py_clay.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

// Strength classes of the default subgrade modulus and epsilon-50 (psi; kPa): 1000, 2000
// and 4000 psf. A strength that is not a number lies in no class and keeps the value.
constexpr double kBounds_US[3] = {Psi_1000_Psf, Psi_2000_Psf, Psi_4000_Psf};
constexpr double kBounds_SI[3] = {KPa_1000_Psf, KPa_2000_Psf, KPa_4000_Psf};
constexpr double kK_Static_US[4] = {250.0, 500.0, 1000.0, 2000.0};
constexpr double kK_Cyclic_US[4] = {100.0, 200.0, 400.0, 800.0};
constexpr double kK_Static_SI[4] = {67861.775, 135723.55, 271447.1, 542894.2};
constexpr double kK_Cyclic_SI[4] = {27144.71, 54289.42, 108578.84, 217157.68};
constexpr double kE50_Default[4] = {0.011, 0.007, 0.005, 0.004};

// Strength class of cu in US customary or SI runs; 0 in other unit systems.
int Strength_Class(double cu) {
  if (M.options.IUNITS == USCS) return fn_Strength_Class(cu, kBounds_US);
  if (M.options.IUNITS == SI) return fn_Strength_Class(cu, kBounds_SI);
  return 0;
}

// Input Data Error 14: zero strength below the first point of the layer.
void Report_Zero_Cohesion() {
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

}  // namespace

void Compute_PY_Stiff_Clay_With_Free_Water(std::int32_t L) {
  if (M.soil_layers.i_Last_Node_py < M.soil_layers.i_First_Node_py) return;
  if (!fn_Clay_Slope_Angle_Usable(L)) return;
  const bool print = fn_PY_Print_Mode();
  const bool us = M.options.IUNITS == USCS;
  const bool cyclic = M.options.Loading_CYCLIC;
  const double theta = M.geometry.Effective_Slope_Angle;
  const double t = std::fabs(theta);
  const Slope_Factors f = fn_Slope_Factors(0.7071067811865476);
  double cu_previous = 0.0;

  PY_Point_Loop([&](const PY_Point& pt) {
    const double pmult = fn_pMult_at_Depth_X(pt.z);
    if (Failed()) return false;
    const double ymult = fn_yMult_at_Depth_X(pt.z);
    if (Failed()) return false;
    Pile_Properties_At_Node(pt.i, pt.x);
    if (Failed()) return false;
    const double b = M.at_depth.Diameter_at_X;
    M.py_point.PY_Diameter = b;
    const double cu = fn_Cu_at_Depth_X(pt.z);
    if (Failed()) return false;
    M.py_point.PY_Cohesion = cu;
    const bool first = pt.i == M.soil_layers.i_First_Node_py;
    if (!first && cu < 1e-10) {
      Report_Zero_Cohesion();
      return false;
    }
    if (!M.soil_lookup.b_AtNode) {
      if (us) {
        if (cu < Psi_500_Psf) Add_Warning(msg::Stiff_Clay_Water_Strength_Low_US);
        if (cu > Psi_8000_Psf) Add_Warning(msg::Stiff_Clay_Water_Strength_High_US);
      } else if (M.options.IUNITS == SI) {
        if (cu < 23.940129) Add_Warning(msg::Stiff_Clay_Water_Strength_Low_SI);
        if (cu > 383.04206667) Add_Warning(msg::Stiff_Clay_Water_Strength_High_SI);
      }
    }
    const double gamma = fn_Avg_Gamma_to_Depth_X(pt.z);
    if (Failed()) return false;

    // Below layer 1 the average is that of the previous and the current point's strength.
    double ca = cu;
    if (L == 1) {
      ca = fn_Avg_Cu_to_Depth_X(pt.z);
      if (Failed()) return false;
    } else if (!first) {
      ca = (cu_previous + cu) / 2.0;
    }
    cu_previous = cu;
    M.py_point.PY_Avg_Cohesion = ca;

    if (M.soil_layers.Layer_k_Bottom(L) <= 0.0)
      M.soil_layers.Layer_k_Bottom(L) = M.soil_layers.Layer_k_Top(L);
    const double kt = M.soil_layers.Layer_k_Top(L), kb = M.soil_layers.Layer_k_Bottom(L);
    double k = kt;
    if (kb != kt) {
      k = kt + (kb - kt) * (pt.z - M.soil_layers.Layer_Top(L)) /
                   (M.soil_layers.Layer_Bottom(L) - M.soil_layers.Layer_Top(L));
    }
    const int c = Strength_Class(cu);
    if (kt <= 0.0 && c > 0) {
      k = us ? (cyclic ? kK_Cyclic_US : kK_Static_US)[c - 1]
             : (cyclic ? kK_Cyclic_SI : kK_Static_SI)[c - 1];
    }

    double e50 = fn_E50_at_Depth_X(pt.z);
    if (Failed()) return false;
    if (e50 <= 0.0 && c > 0) e50 = kE50_Default[c - 1];
    const double xe = fn_PY_Equivalent_Depth_From_Top(L, pt, 1e-8);
    const double As = fn_As_Stiff_Clay_With_Free_Water(xe / b);
    const double Ac = fn_Ac_Stiff_Clay_With_Free_Water(xe / b);
    double pct = (2.0 * ca + gamma * pt.zg) * b + 2.83 * ca * xe;
    const double kx = k * pt.zg;
    if (t > 1e-20) pct = pct * fn_Stiff_Clay_Slope_Factor(f, theta, fn_PY_Signed_Deflection(pt));
    const double pcd = 11.0 * cu * b;
    const double pc = fn_Min(pct, pcd);
    const double y50 = e50 * b;

    const double yA = As * y50;
    const double yp = 4.1 * As * y50;
    const double pu = cyclic ? 0.936 * Ac * pc - 0.102 * pc * yp / y50
                             : pc * (0.5 * std::pow(6.0 * As, 0.5) - 0.75 * As - 0.411);
    auto p_of_y = [&](double y) {
      double p;
      if (!cyclic) {
        if (y <= yA) {
          p = 0.5 * pc * std::pow(y / y50, 0.5);
        } else if (y <= 6.0 * As * y50) {
          p = 0.5 * pc * std::pow(y / y50, 0.5) - 0.055 * pc * std::pow(y / yA - 1.0, 1.25);
        } else if (y <= 18.0 * As * y50) {
          p = (0.5 * std::pow(6.0 * As, 0.5) - 0.411) * pc -
              0.0625 * pc * (y - 6.0 * As * y50) / y50;
        } else {
          p = pu;
        }
      } else {
        if (y <= 0.6 * yp) {
          p = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        } else if (y <= 1.8 * yp) {
          p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        } else {
          p = pu;
        }
      }
      return fn_Min(p, kx * y);
    };

    if (!print) {
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, false);
      if (y < 1e-14) {
        M.nodes.Node_Es(pt.i) = kx;
      } else {
        M.nodes.Node_Es(pt.i) = pmult * p_of_y(y) / (ymult * y);
        // Only the static secant is tested, and the value is left for the solver to meet.
        if (!cyclic && std::isnan(M.nodes.Node_Es(pt.i))) {
          Message_File.line("Not-a-Number error in stiff clay with water at line 502");
        }
      }
      Set_PY_Soil_Movement_Load(pt);
      return true;
    }

    const double scale = us ? 12.0 : 1.0;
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
                        "F12.3", xe / scale, curve_unit);
    Write_Pile_Diameter_Line("Pile diameter", b);
    const char* cu_label = cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth";
    const char* ca_label = "Average cohesion between ground surface and depth";
    if (us) {
      Write_PY_Block_Real(cu_label, "F12.3", cu * Square_Inches_Per_Square_Foot,
                          M.labels.Label_Pressure.view());
      Write_PY_Block_Real(ca_label, "F12.5", ca * Square_Inches_Per_Square_Foot,
                          M.labels.Label_Pressure.view());
      Write_PY_Block_Real("Average Eff. Unit Weight", "F12.3", gamma * Cubic_Inches_Per_Cubic_Foot,
                          M.labels.Label_Unit_Weight.view());
    } else {
      Write_PY_Block_Real(cu_label, "F12.3", cu, M.labels.Label_Stress.view());
      Write_PY_Block_Real(ca_label, cyclic ? "F12.3" : "F12.5", ca, M.labels.Label_Stress.view());
      Write_PY_Block_Real("Average Eff. Unit Weight", "F12.5", gamma,
                          M.labels.Label_Unit_Weight_In.view());
    }
    Write_PY_Block_Real("k", "F12.3", k, M.labels.Label_Unit_Weight_In.view());
    Write_PY_Block_Real("Epsilon50", "F12.5", e50);
    Write_PY_Block_Real("y50", "F12.3", y50, M.labels.Label_Length.view());
    Write_PY_Block_Real("As", cyclic ? "F12.3" : "F12.5", As);
    Write_PY_Block_Real(cyclic ? "Ac" : "Ac (not used)", "F12.5", Ac);
    Write_PY_Block_Real("pct", "F12.3", pct, M.labels.Label_Line_Load.view());
    Write_PY_Block_Real("pcd", "F12.3", pcd, M.labels.Label_Line_Load.view());
    Write_PY_Block_Real("pc", "F12.3", pc, M.labels.Label_Line_Load.view());
    Write_PY_Block_Real("pu", "F12.3", pu, M.labels.Label_Line_Load.view());
    Write_PY_Block_Real("p-multiplier", "F12.5", pmult);
    Write_PY_Block_Real("y-multiplier", "F12.5", ymult);
    if (cyclic) {
      Write_PY_Block_Real("Number of Cycles of Loading", "F12.0",
                          std::trunc(M.options.Number_of_Cycles), "cycles");
    }

    Write_PY_Table_Header(M.options.IUNITS);
    Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                    us ? "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points "
                         "on curve no. "
                       : "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points "
                         "on curve no. ",
                    pt.i);
    double y[17];
    for (int j = 1; j <= 13; ++j) {
      y[j - 1] = cyclic ? (j - 1) * 0.05 * yp : (j - 1) * 0.5 * As * y50;
    }
    const double tail[4] = {10.0, 14.0, 18.0, 19.0};
    const double tail_cyclic[4] = {1.0, 1.4, 1.8, 1.9};
    for (int j = 0; j < 4; ++j) y[13 + j] = cyclic ? tail_cyclic[j] * yp : tail[j] * As * y50;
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
      const double ps = pmult * p_of_y(y[j - 1]);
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
    return true;
  });
}

}  // namespace kavro
