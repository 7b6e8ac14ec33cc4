// "HyLiqSnd": the hybrid model for liquefied sand of Franke and Rollins (2013). At every
// point it forms a residual-strength curve of the soft-clay kind and the dilative curve of
// liquefied sand of Rollins et al. (2005); the p-y curve is the lower of the two at every
// deflection. The curves are formed in meters and kilonewtons: US customary inputs are
// converted on entry and the results back.
#include <cmath>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/py_frame.h"
#include "soil/py_sand_common.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

constexpr double kMeter_Per_Inch = 0.0254;
constexpr double kMeter_Per_Foot = 0.3048;
constexpr double kLb_In_Per_kN_m = 5.710146660845636;
constexpr double kLb_In_Per_kN_m_Report = 5.71014666084564;  // the factor of the report lines
constexpr double kPcf_Per_kN_m3 = 6.36588050287927;

// Curve types by the order of the two curves (0: not determined).
enum Hybrid_Type {
  kNo_Type = 0,
  kDilative = 1,
  kDilative_Then_Residual = 2,
  kDilative_To_Residual = 3,
  kTwo_Crossings = 4,
  kDilative_Below = 5
};

// The two curves and their crossings at one point, meters and kilonewtons.
struct Hybrid_Curves {
  double Pd = 0.0, A = 0.0, B = 0.0, Cd = 0.0;
  double pu_res = 0.0, y50 = 0.0, yu_res = 0.0;
  double pu_dil = 0.0, yu_dil = 0.0;
  double yi = 0.0, pi = 0.0, y2 = 0.0, p2 = 0.0;

  double p_dil(double y) const {
    const double p = Pd * A * std::pow(1000.0 * B * y, Cd);
    return p < pu_dil ? p : pu_dil;
  }
  double p_res(double y) const {
    if (y <= yu_res) return 0.5 * pu_res * std::pow(y / y50, 1.0 / 3.0);
    return pu_res;
  }
  double p(double y) const { return fn_Min(p_dil(y), p_res(y)); }
};

Hybrid_Type Curve_Type(const Hybrid_Curves& c) {
  const bool F1 = c.yu_dil < c.yu_res, F2 = c.pu_res < c.pu_dil, F3 = c.yu_dil < c.yi;
  if (F1 && !F2 && F3) return kDilative;
  if (!F1 && !F2 && F3) return kDilative_Below;
  if (F1 && F2 && !F3) return kDilative_Then_Residual;
  if (!F1 && F2 && F3) return kDilative_To_Residual;
  if (F1 && !F2 && !F3) return kTwo_Crossings;
  return kNo_Type;
}

// The 17 deflections of a printed curve, meters.
void Hybrid_Print_Deflections(const Hybrid_Curves& c, Hybrid_Type type, double (&y)[17]) {
  y[0] = 0.0;
  switch (type) {
    case kDilative_Then_Residual: {
      // ks points up to the first crossing, the rest to the end of the residual curve. An
      // intersection resistance below 2/17 of pu_res (or no residual strength at all) leaves
      // no point before the crossing; so many points that none would follow are capped.
      const double r = 17.0 * c.pi / c.pu_res;
      int ks = 1;
      if (r >= 17.0) {
        ks = 16;
      } else if (r >= 2.0) {
        ks = static_cast<int>(r) - 1;
      }
      for (int k = 2; k <= ks; ++k) y[k - 1] = (k - 1) * c.yi / (ks - 1);
      for (int k = ks + 1; k <= 16; ++k) y[k - 1] = c.yi + (k - ks) * (c.yu_res - c.yi) / (16 - ks);
      y[15] = c.yu_dil > c.yu_res ? c.yu_dil : c.yu_res;
      y[16] = 1.5 * y[15];
      break;
    }
    case kTwo_Crossings:
      for (int k = 1; k <= 9; ++k) y[k - 1] = (k - 1) * c.yi / 8.0;
      for (int k = 10; k <= 16; ++k) y[k - 1] = c.yi + (k - 9) * (c.y2 - c.yi) / 7.0;
      y[16] = 1.5 * c.y2;
      break;
    default: {
      // Types 1 and 5, and a first point whose type is not determined, end at the dilative
      // curve's plateau; type 3 at the crossing with the residual plateau.
      const double end = type == kDilative_To_Residual ? c.y2 : c.yu_dil;
      for (int k = 1; k <= 16; ++k) y[k - 1] = (k - 1) * end / 15.0;
      y[16] = 1.5 * end;
      break;
    }
  }
}

void Write_Type_Note(Hybrid_Type type, bool us) {
  Text_File& r = Report_File;
  switch (type) {
    case kDilative:
      r.line("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
      r.line("because it underlies the residual stress curve.");
      break;
    case kDilative_Then_Residual:
      r.line("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
      r.line("liquefied sand and the upper section is defined by residual stress curve.");
      r.line("The intersection point of the two curves is detailed above.");
      break;
    case kDilative_To_Residual:
      r.line("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
      r.line(us ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                : "curve at a pile displacement less than 0.150 meters (150 mm).");
      r.line("The intersection point of the two curves is detailed above.");
      break;
    case kTwo_Crossings:
      r.line("NOTE: The dilative and residual stress curves used to compute this p-y curve ");
      r.line("cross twice and the hybrid p-y curve is defined by the lower portions of the ");
      r.line("two curves. The first section of the p-y curve is defined by the dilative ");
      r.line("curve for liquefied sand, the middle section of the p-y curve is defined by ");
      r.line("the parabolic section of the residual strength curve, and the upper section ");
      r.line("of the p-y curve is defined by the peak strength of the dilative curve for ");
      r.line("liquefied sand. The intersection points of the two curves are detailed above.");
      break;
    default:
      break;
  }
}

}  // namespace

void Compute_PY_Hybrid_Liquefied_Sand(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  const bool us = M.options.IUNITS == USCS;
  const std::int32_t jt = 2 * L - 1, jb = 2 * L;
  // A printed point whose curves cross in no known order keeps the type of the point before
  // it.
  Hybrid_Type type = kNo_Type;
  PY_Point_Loop([&](const PY_Point& pt) {
    double pmult, ymult, b, gamma;
    if (!PY_Look_Up_Multipliers(pt, pmult, ymult) || !PY_Look_Up_Diameter(pt, b) ||
        !PY_Look_Up_Unit_Weight(pt, gamma)) {
      return false;
    }
    // The point record keeps the diameter in meters.
    const double bm = us ? b * kMeter_Per_Inch : b;
    M.py_point.PY_Diameter = bm;
    const double gamma_kN = us ? gamma * KN_M3_Per_Pci : gamma;

    // Blow count and residual strength are linear over the layer.
    const double top = M.soil_layers.Layer_Top(L), bottom = M.soil_layers.Layer_Bottom(L);
    if (bottom == top) {
      Report_Zero_Thickness_Layer(L, pt.z);
      return false;
    }
    auto across_layer = [&](double vt, double vb) {
      return vt + (pt.z - top) * (vb - vt) / (bottom - top);
    };
    const double N =
        across_layer(M.soil_profile.SPT_Blowcount(jt), M.soil_profile.SPT_Blowcount(jb));
    const bool Sr_input =
        M.soil_profile.Residual_Strength(jt) > 0.0 || M.soil_profile.Residual_Strength(jb) > 0.0;
    double Sr;  // psi or kPa
    if (Sr_input) {
      Sr = across_layer(M.soil_profile.Residual_Strength(jt), M.soil_profile.Residual_Strength(jb));
    } else if (N > 16.0) {
      Sr = us ? 5.15614817361111 : 35.55038871304321;
    } else {
      const double psf =
          N < 5.0 ? 0.0 : 0.083467 * (N * N * N) + 2.000777 * (N * N) - 12.642774 * N + 90.689977;
      Sr = us ? psf / Square_Inches_Per_Square_Foot : psf / Psf_Per_KPa;
    }

    double e50 = fn_E50_at_Depth_X(pt.z);
    if (Failed()) return false;
    const bool e50_input = e50 > 0.0;
    if (!e50_input) {
      e50 = 0.1537 * std::exp(-0.229 * N);
      if (e50 < 0.0005) e50 = 0.0005;
      if (e50 > 0.05) e50 = 0.05;
    }

    Hybrid_Curves c;
    c.Pd = bm >= 0.3 ? 3.81 * std::log(bm) + 5.6 : 1.0128636155181834 * bm / 0.3;
    // The residual curve takes the depth below the ground surface, in the run's units, as
    // the dilative curve does. Its wedge term Sr b (3 + gamma z / Sr + 0.5 z / b) is formed
    // multiplied out, so that a zero strength gives no resistance rather than 0/0.
    const double zg = pt.zg;
    c.pu_res = fn_Min(3.0 * Sr * b + gamma * zg * b + 0.5 * zg * Sr, 9.0 * Sr * b);
    if (us) c.pu_res = c.pu_res / kLb_In_Per_kN_m;
    c.y50 = 2.5 * bm * e50;
    c.yu_res = 8.0 * c.y50;

    // The dilative curve takes the depth below the ground surface; below the first layer
    // normalised to the initial vertical stress over 10 kN/m3.
    const double zg_m = us ? pt.zg * kMeter_Per_Inch : pt.zg;
    const double zn = L == 1 ? zg_m : zg_m * gamma_kN / 10.0;
    c.A = 3e-7 * std::pow(zn + 1.0, 6.05);
    c.B = 2.8 * std::pow(zn + 1.0, 0.11);
    c.Cd = 2.85 * std::pow(zn + 1.0, -0.41);
    const double P150 = c.A * std::pow(150.0 * c.B, c.Cd);
    c.pu_dil = c.Pd * (P150 < 15.0 ? P150 : 15.0);
    c.yu_dil = P150 < 15.0
                   ? 0.15
                   : std::exp(std::log(c.pu_dil / (c.A * c.Pd)) / c.Cd - std::log(c.B)) / 1000.0;

    if (!print) {
      // The lower of the two curves at every deflection, whatever the order of their
      // crossings: the crossings serve only the printed curve.
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, false);
      const double p = us ? c.p(y * kMeter_Per_Inch) * kLb_In_Per_kN_m : c.p(y);
      M.nodes.Node_Es(pt.i) = y == 0.0 ? 0.0 : pmult * p / (ymult * y);
      Set_PY_Soil_Movement_Load(pt);
      return true;
    }

    c.yi = std::pow(c.pu_res * std::pow(1.0 / c.y50, 1.0 / 3.0) /
                        (2.0 * std::pow(1000.0, c.Cd) * c.A * c.Pd * std::pow(c.B, c.Cd)),
                    1.0 / (c.Cd - 1.0 / 3.0));
    c.pi = c.Pd * c.A * std::pow(1000.0 * c.B * c.yi, c.Cd);
    const Hybrid_Type found = Curve_Type(c);
    if (found != kNo_Type) type = found;
    if (type == kDilative_To_Residual) {
      c.y2 = std::pow(c.pu_res / (c.Pd * c.A), 1.0 / c.Cd) / (1000.0 * c.B);
      c.p2 = c.pu_res;
    } else if (type == kTwo_Crossings) {
      const double ratio = 2.0 * c.pu_dil / c.pu_res;
      c.y2 = c.y50 * (ratio * ratio * ratio);
      c.p2 = c.pu_dil;
    }

    // Report values in the run's units; meters become inches by division (the block lines
    // and the table rows alike).
    auto in_run_units = [&](double y_m) { return us ? y_m / kMeter_Per_Inch : y_m; };
    const double p_unit = us ? kLb_In_Per_kN_m_Report : 1.0;
    const std::string_view y_label = us ? "in" : M.labels.Label_Length.view();
    const std::string_view p_label = us ? "lb/in" : M.labels.Label_Line_Load.view();
    Text_File& r = Report_File;
    r.write("(/,/,A)", {"p-y Curve Computed Using the Hybrid Model for Liquefied Sand"});
    r.write("(A,/)", {"------------------------------------------------------------"});
    const double z = pt.z;
    const double zm = us ? z * kMeter_Per_Inch : z;
    Write_PY_Block_Real(format("(A,I0,A)", {"Depth of top of Layer ", static_cast<long long>(L),
                                            " below pile head  "}),
                        "F12.3", us ? top / 12.0 : top, M.labels.Label_Depth.view());
    Write_PY_Block_Real("Depth of p-y curve below pile head      ", "F12.3",
                        us ? zm / kMeter_Per_Foot : z, us ? "ft" : M.labels.Label_Length.view());
    Write_PY_Block_Real("Depth of p-y curve below ground surface ", "F12.3",
                        us ? zg_m / kMeter_Per_Foot : pt.zg,
                        us ? "ft" : M.labels.Label_Length.view());
    if (L != 1)
      Write_PY_Block_Real("Normalized depth below ground surface in meters", "F12.3", zn, "m");
    Write_PY_Block_Real("Pile Diameter", "F12.3", us ? b : b * 1000.0,
                        us ? "in" : M.labels.Label_Small_Length.view());
    Write_PY_Block_Real("Pile Diameter in meters ", "F12.3", bm, "m");
    if (us) {
      Write_PY_Block_Real("Average Effective Unit Weight", "F12.5",
                          gamma_kN * kPcf_Per_kN_m3 / Cubic_Inches_Per_Cubic_Foot, "pci");
      Write_PY_Block_Real("Average Effective Unit Weight", "F12.3", gamma_kN * kPcf_Per_kN_m3,
                          "pcf");
    } else {
      Write_PY_Block_Real("Average Effective Unit Weight", "F12.5", gamma_kN,
                          M.labels.Label_Unit_Weight.view());
    }
    if (!Sr_input) {
      Write_PY_Block_Real("Input value for SPT blowcount (N1)60-cs", "F12.1", N,
                          us ? "bl/ft" : "bl/0.3 m");
      Write_PY_Block_Real("Computed value for residual shear strength", "F12.4",
                          us ? Sr * Square_Inches_Per_Square_Foot : Sr, us ? "psf" : "kPa");
    }
    Write_PY_Block_Real(e50_input ? "Input value for Epsilon_50"
                                  : "Value of Epsilon_50 computed from STP blowcount",
                        "F12.4", e50);
    Write_PY_Block_Real("A Coefficient ", c.A <= 0.0001 ? "ES12.5" : "F12.6", c.A);
    Write_PY_Block_Real("B Coefficient ", "F12.6", c.B);
    Write_PY_Block_Real("C Coefficient ", "F12.6", c.Cd);
    Write_PY_Block_Real("Diameter Factor Pd", "F12.6", c.Pd);
    Write_PY_Block_Real("Y50 on Residual Curve", "F12.5", in_run_units(c.y50), y_label);
    Write_PY_Block_Real("Yu on Residual Curve", "F12.5", in_run_units(c.yu_res), y_label);
    Write_PY_Block_Real("Pu on Residual Curve", "F12.3", c.pu_res * p_unit, p_label);
    Write_PY_Block_Real("Yu on Dilative Curve ", "F12.5", in_run_units(c.yu_dil), y_label);
    Write_PY_Block_Real("Pu on Dilative Curve", "F12.3", c.pu_dil * p_unit, p_label);

    switch (type) {
      case kDilative_Then_Residual:
      case kDilative_To_Residual: {
        const bool at_yi = type == kDilative_Then_Residual;
        r.write("(A,T56,A)", {"Number of intersection points between curves", "=            1"});
        Write_PY_Block_Real("Intersection point y_i ", "F12.5", in_run_units(at_yi ? c.yi : c.y2),
                            y_label);
        Write_PY_Block_Real("Intersection point p_i ", "F12.3", (at_yi ? c.pi : c.p2) * p_unit,
                            M.labels.Label_Line_Load.view());
        break;
      }
      case kTwo_Crossings:
        r.write("(A,T56,A)", {"Number of intersection points between curves", "=            2"});
        Write_PY_Block_Real("First intersection point y_1i ", "F12.5", in_run_units(c.yi), y_label);
        Write_PY_Block_Real("First intersection point p_1i ", "F12.3", c.pi * p_unit,
                            M.labels.Label_Line_Load.view());
        Write_PY_Block_Real("Second intersection point y_2i ", "F12.5", in_run_units(c.y2),
                            y_label);
        Write_PY_Block_Real("Second intersection point p_2i ", "F12.3", c.p2 * p_unit,
                            M.labels.Label_Line_Load.view());
        break;
      default:
        r.write("(A,T56,A)", {"Number of intersection points between curves", "=            0"});
        break;
    }
    Write_PY_Block_Real("Upper limit for Pu", "F12.3", c.pu_dil * p_unit,
                        M.labels.Label_Line_Load.view());
    Write_PY_Block_Real("p-multiplier", "F12.5", pmult);
    Write_PY_Block_Real("y-multiplier", "F12.5", ymult);
    r.end_line();
    if (L != 1) {
      r.line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
      if (us) {
        r.write("(A,/)", {"by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)"});
      } else {
        r.line("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
      }
    }
    if (zn > 6.0) {
      r.line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
      if (us) {
        r.write("(A,/)", {"of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)"});
      } else {
        r.line("of 6.0 meters recommended by Rollins, et al. (2005)");
      }
    }

    Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                    "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on "
                    "p-y curve no. ",
                    pt.i);
    double y_m[17], y[17], p[17];
    Hybrid_Print_Deflections(c, type, y_m);
    for (int k = 0; k < 17; ++k) {
      y[k] = in_run_units(y_m[k]);
      p[k] = us ? c.p(y_m[k]) * kLb_In_Per_kN_m : c.p(y_m[k]);
    }
    Write_PY_Curve_Table(y, p, pmult, ymult,
                         us ? "): y(in), p(lb/in), hybrid model for liquefied sand"
                            : "): y(m), p(kN/m), hybrid model for liquefied sand");
    End_Report_Line();
    if (pt.i == M.soil_layers.i_Last_Node_py) Write_Type_Note(type, us);
    return true;
  });
}

}  // namespace kavro
