// "HyLiqSnd": the hybrid model for liquefied sand of Franke and Rollins (2013). At every
// point it forms a residual-strength curve of the soft-clay kind and the dilative curve of
// liquefied sand of Rollins et al. (2005); the p-y curve is the lower of the two at every
// deflection. The curves are formed in meters and kilonewtons: US customary inputs are
// converted on entry and the results back.
#include "soil/py_hybrid_liquefied_sand.h"

#include <cmath>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "report/messages.h"
#include "soil/py_frame.h"
#include "soil/py_sand_common.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

// The 17 deflections of a printed curve, meters.
void Hybrid_Print_Deflections(const Hybrid_Liquefied_Sand_Curve& c, const Hybrid_Crossings& x,
                              double (&y)[17]) {
  y[0] = 0.0;
  switch (x.type) {
    case Hybrid_Type::Dilative_Then_Residual: {
      // ks points up to the first crossing, the rest to the end of the residual curve. An
      // intersection resistance below 2/17 of pu_res (or no residual strength at all) leaves
      // no point before the crossing; so many points that none would follow are capped.
      const double r = 17.0 * x.pi / c.pu_res;
      int ks = 1;
      if (r >= 17.0) {
        ks = 16;
      } else if (r >= 2.0) {
        ks = static_cast<int>(r) - 1;
      }
      for (int k = 2; k <= ks; ++k) y[k - 1] = (k - 1) * x.yi / (ks - 1);
      for (int k = ks + 1; k <= 16; ++k) y[k - 1] = x.yi + (k - ks) * (c.yu_res - x.yi) / (16 - ks);
      y[15] = c.yu_dil > c.yu_res ? c.yu_dil : c.yu_res;
      y[16] = 1.5 * y[15];
      break;
    }
    case Hybrid_Type::Two_Crossings:
      for (int k = 1; k <= 9; ++k) y[k - 1] = (k - 1) * x.yi / 8.0;
      for (int k = 10; k <= 16; ++k) y[k - 1] = x.yi + (k - 9) * (x.y2 - x.yi) / 7.0;
      y[16] = 1.5 * x.y2;
      break;
    default: {
      // Types 1 and 5, and a first point whose type is not determined, end at the dilative
      // curve's plateau; type 3 at the crossing with the residual plateau.
      const double end = x.type == Hybrid_Type::Dilative_To_Residual ? x.y2 : c.yu_dil;
      for (int k = 1; k <= 16; ++k) y[k - 1] = (k - 1) * end / 15.0;
      y[16] = 1.5 * end;
      break;
    }
  }
}

void Write_Type_Note(Hybrid_Type type, bool us) {
  Text_File& r = Report_File;
  switch (type) {
    case Hybrid_Type::Dilative:
      r.line("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
      r.line("because it underlies the residual stress curve.");
      break;
    case Hybrid_Type::Dilative_Then_Residual:
      r.line("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
      r.line("liquefied sand and the upper section is defined by residual stress curve.");
      r.line("The intersection point of the two curves is detailed above.");
      break;
    case Hybrid_Type::Dilative_To_Residual:
      r.line("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
      r.line(us ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                : "curve at a pile displacement less than 0.150 meters (150 mm).");
      r.line("The intersection point of the two curves is detailed above.");
      break;
    case Hybrid_Type::Two_Crossings:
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

// The parameter block of a printed curve, up to the values of the two curves.
void Write_Hybrid_Block(std::int32_t L, const PY_Point& pt, const Hybrid_Liquefied_Sand_Inputs& in,
                        bool Sr_input, const Hybrid_Liquefied_Sand_Curve& c) {
  const bool us = in.us;
  const double b = in.b;
  // Meters become inches by division (the block lines and the table rows alike).
  auto in_run_units = [&](double y_m) { return us ? y_m / Meters_Per_Inch : y_m; };
  const double p_unit = us ? Lb_In_Per_KN_M_Hybrid_Liquefied_Sand_Report : 1.0;
  const std::string_view y_label = us ? "in" : M.labels.Label_Length.view();
  const std::string_view p_label = us ? "lb/in" : M.labels.Label_Line_Load.view();
  Text_File& r = Report_File;
  r.write("(/,/,A)", {"p-y Curve Computed Using the Hybrid Model for Liquefied Sand"});
  r.write("(A,/)", {"------------------------------------------------------------"});
  const double z = pt.z, top = M.soil_layers.Layer_Top(L);
  const double zm = us ? z * Meters_Per_Inch : z;
  Write_PY_Block_Real(format("(A,I0,A)", {"Depth of top of Layer ", static_cast<long long>(L),
                                          " below pile head  "}),
                      "F12.3", us ? top / Inches_Per_Foot : top, M.labels.Label_Depth.view());
  Write_PY_Block_Real("Depth of p-y curve below pile head      ", "F12.3",
                      us ? zm / Meters_Per_Foot : z, us ? "ft" : M.labels.Label_Length.view());
  Write_PY_Block_Real("Depth of p-y curve below ground surface ", "F12.3",
                      us ? c.zg_m / Meters_Per_Foot : pt.zg,
                      us ? "ft" : M.labels.Label_Length.view());
  if (L != 1)
    Write_PY_Block_Real("Normalized depth below ground surface in meters", "F12.3", c.zn, "m");
  Write_PY_Block_Real("Pile Diameter", "F12.3", us ? b : b * Millimeters_Per_Meter,
                      us ? "in" : M.labels.Label_Small_Length.view());
  Write_PY_Block_Real("Pile Diameter in meters ", "F12.3", c.bm, "m");
  if (us) {
    Write_PY_Block_Real(
        "Average Effective Unit Weight", "F12.5",
        c.gamma_kN * Pcf_Per_KN_M3_Hybrid_Liquefied_Sand / Cubic_Inches_Per_Cubic_Foot, "pci");
    Write_PY_Block_Real("Average Effective Unit Weight", "F12.3",
                        c.gamma_kN * Pcf_Per_KN_M3_Hybrid_Liquefied_Sand, "pcf");
  } else {
    Write_PY_Block_Real("Average Effective Unit Weight", "F12.5", c.gamma_kN,
                        M.labels.Label_Unit_Weight.view());
  }
  if (!Sr_input) {
    Write_PY_Block_Real("Input value for SPT blowcount (N1)60-cs", "F12.1", in.N,
                        us ? "bl/ft" : "bl/0.3 m");
    Write_PY_Block_Real("Computed value for residual shear strength", "F12.4",
                        us ? in.Sr * Square_Inches_Per_Square_Foot : in.Sr, us ? "psf" : "kPa");
  }
  Write_PY_Block_Real(in.e50 > 0.0 ? "Input value for Epsilon_50"
                                   : "Value of Epsilon_50 computed from STP blowcount",
                      "F12.4", c.e50);
  Write_PY_Block_Real("A Coefficient ", c.A <= 0.0001 ? "ES12.5" : "F12.6", c.A);
  Write_PY_Block_Real("B Coefficient ", "F12.6", c.B);
  Write_PY_Block_Real("C Coefficient ", "F12.6", c.Cd);
  Write_PY_Block_Real("Diameter Factor Pd", "F12.6", c.Pd);
  Write_PY_Block_Real("Y50 on Residual Curve", "F12.5", in_run_units(c.y50), y_label);
  Write_PY_Block_Real("Yu on Residual Curve", "F12.5", in_run_units(c.yu_res), y_label);
  Write_PY_Block_Real("Pu on Residual Curve", "F12.3", c.pu_res * p_unit, p_label);
  Write_PY_Block_Real("Yu on Dilative Curve ", "F12.5", in_run_units(c.yu_dil), y_label);
  Write_PY_Block_Real("Pu on Dilative Curve", "F12.3", c.pu_dil * p_unit, p_label);
}

// The crossings of the two curves, the upper limit and the multipliers of the block, and its
// notes on the depth.
void Write_Hybrid_Crossings(std::int32_t L, const Hybrid_Liquefied_Sand_Curve& c,
                            const Hybrid_Crossings& x, double pmult, double ymult) {
  const bool us = c.us;
  auto in_run_units = [&](double y_m) { return us ? y_m / Meters_Per_Inch : y_m; };
  const double p_unit = us ? Lb_In_Per_KN_M_Hybrid_Liquefied_Sand_Report : 1.0;
  const std::string_view y_label = us ? "in" : M.labels.Label_Length.view();
  const std::string_view p_label = M.labels.Label_Line_Load.view();
  Text_File& r = Report_File;
  switch (x.type) {
    case Hybrid_Type::Dilative_Then_Residual:
    case Hybrid_Type::Dilative_To_Residual: {
      const bool at_yi = x.type == Hybrid_Type::Dilative_Then_Residual;
      r.write("(A,T56,A)", {"Number of intersection points between curves", "=            1"});
      Write_PY_Block_Real("Intersection point y_i ", "F12.5", in_run_units(at_yi ? x.yi : x.y2),
                          y_label);
      Write_PY_Block_Real("Intersection point p_i ", "F12.3", (at_yi ? x.pi : x.p2) * p_unit,
                          p_label);
      break;
    }
    case Hybrid_Type::Two_Crossings:
      r.write("(A,T56,A)", {"Number of intersection points between curves", "=            2"});
      Write_PY_Block_Real("First intersection point y_1i ", "F12.5", in_run_units(x.yi), y_label);
      Write_PY_Block_Real("First intersection point p_1i ", "F12.3", x.pi * p_unit, p_label);
      Write_PY_Block_Real("Second intersection point y_2i ", "F12.5", in_run_units(x.y2), y_label);
      Write_PY_Block_Real("Second intersection point p_2i ", "F12.3", x.p2 * p_unit, p_label);
      break;
    default:
      r.write("(A,T56,A)", {"Number of intersection points between curves", "=            0"});
      break;
  }
  Write_PY_Block_Real("Upper limit for Pu", "F12.3", c.pu_dil * p_unit, p_label);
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
  if (c.zn > 6.0) {
    r.line(msg::Hybrid_Liquefied_Sand_Deep_Curve.heading);
    if (us) {
      r.write("(A,/)", {"of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)"});
    } else {
      r.line("of 6.0 meters recommended by Rollins, et al. (2005)");
    }
  }
}

// The printed curve of print mode: the block, the plot records and the table, and after the
// layer's last curve the note on its type.
void Print_Hybrid_Curve(std::int32_t L, const PY_Point& pt, const Hybrid_Liquefied_Sand_Inputs& in,
                        bool Sr_input, const Hybrid_Liquefied_Sand_Curve& c,
                        const Hybrid_Crossings& x, double pmult, double ymult) {
  const bool us = in.us;
  Write_Hybrid_Block(L, pt, in, Sr_input, c);
  Write_Hybrid_Crossings(L, c, x, pmult, ymult);
  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on "
                  "p-y curve no. ",
                  pt.i);
  double y_m[17], y[17], p[17];
  Hybrid_Print_Deflections(c, x, y_m);
  for (int k = 0; k < 17; ++k) {
    y[k] = us ? y_m[k] / Meters_Per_Inch : y_m[k];
    p[k] = us ? c.p_si(y_m[k]) * Lb_In_Per_KN_M_Hybrid_Liquefied_Sand : c.p_si(y_m[k]);
  }
  Write_PY_Curve_Table(y, p, pmult, ymult,
                       us ? "): y(in), p(lb/in), hybrid model for liquefied sand"
                          : "): y(m), p(kN/m), hybrid model for liquefied sand");
  End_Report_Line();
  if (pt.i == M.soil_layers.i_Last_Node_py) Write_Type_Note(x.type, us);
}

}  // namespace

double fn_Hybrid_Residual_Strength(double N, bool us) {
  if (N > 16.0) return us ? kSr_N16_Psi : kSr_N16_KPa;
  const double psf =
      N < 5.0 ? 0.0 : 0.083467 * (N * N * N) + 2.000777 * (N * N) - 12.642774 * N + 90.689977;
  return us ? psf / Square_Inches_Per_Square_Foot : psf / Psf_Per_KPa;
}

double Hybrid_Liquefied_Sand_Curve::p_dil(double y) const {
  const double p = Pd * A * std::pow(Millimeters_Per_Meter * B * y, Cd);
  return p < pu_dil ? p : pu_dil;
}

double Hybrid_Liquefied_Sand_Curve::p_res(double y) const {
  if (y <= yu_res) return 0.5 * pu_res * std::pow(y / y50, 1.0 / 3.0);
  return pu_res;
}

double Hybrid_Liquefied_Sand_Curve::p_si(double y) const { return fn_Min(p_dil(y), p_res(y)); }

double Hybrid_Liquefied_Sand_Curve::p(double y) const {
  return us ? p_si(y * Meters_Per_Inch) * Lb_In_Per_KN_M_Hybrid_Liquefied_Sand : p_si(y);
}

Hybrid_Liquefied_Sand_Curve fn_Hybrid_Liquefied_Sand_Curve(const Hybrid_Liquefied_Sand_Inputs& in) {
  const bool us = in.us;
  Hybrid_Liquefied_Sand_Curve c;
  c.us = us;
  c.bm = us ? in.b * Meters_Per_Inch : in.b;
  c.gamma_kN = us ? in.gamma * KN_M3_Per_Pci : in.gamma;
  c.e50 = in.e50;
  // Without an input value, the fit of epsilon-50 to the blow count, bounded.
  if (!(in.e50 > 0.0)) {
    c.e50 = 0.1537 * std::exp(-0.229 * in.N);
    if (c.e50 < 0.0005) c.e50 = 0.0005;
    if (c.e50 > 0.05) c.e50 = 0.05;
  }

  const double bm = c.bm;
  c.Pd = bm >= 0.3 ? 3.81 * std::log(bm) + 5.6 : kPd_At_0_3_m * bm / 0.3;
  // The residual curve takes the depth below the ground surface, in the run's units, as
  // the dilative curve does. Its wedge term Sr b (3 + gamma z / Sr + 0.5 z / b) is formed
  // multiplied out, so that a zero strength gives no resistance rather than 0/0.
  const double Sr = in.Sr, b = in.b, gamma = in.gamma, zg = in.zg;
  c.pu_res = fn_Min(3.0 * Sr * b + gamma * zg * b + 0.5 * zg * Sr, 9.0 * Sr * b);
  if (us) c.pu_res = c.pu_res / Lb_In_Per_KN_M_Hybrid_Liquefied_Sand;
  c.y50 = 2.5 * bm * c.e50;
  c.yu_res = 8.0 * c.y50;

  // The dilative curve takes the depth below the ground surface; below the first layer
  // normalised to the initial vertical stress over 10 kN/m3.
  c.zg_m = us ? zg * Meters_Per_Inch : zg;
  c.zn = !in.normalised ? c.zg_m : c.zg_m * c.gamma_kN / 10.0;
  c.A = 3e-7 * std::pow(c.zn + 1.0, 6.05);
  c.B = 2.8 * std::pow(c.zn + 1.0, 0.11);
  c.Cd = 2.85 * std::pow(c.zn + 1.0, -0.41);
  const double P150 = c.A * std::pow(150.0 * c.B, c.Cd);
  c.pu_dil = c.Pd * (P150 < 15.0 ? P150 : 15.0);
  c.yu_dil = P150 < 15.0 ? 0.15
                         : std::exp(std::log(c.pu_dil / (c.A * c.Pd)) / c.Cd - std::log(c.B)) /
                               Millimeters_Per_Meter;
  return c;
}

Hybrid_Crossings fn_Hybrid_Crossings(const Hybrid_Liquefied_Sand_Curve& c, Hybrid_Type previous) {
  Hybrid_Crossings x;
  x.yi =
      std::pow(c.pu_res * std::pow(1.0 / c.y50, 1.0 / 3.0) /
                   (2.0 * std::pow(Millimeters_Per_Meter, c.Cd) * c.A * c.Pd * std::pow(c.B, c.Cd)),
               1.0 / (c.Cd - 1.0 / 3.0));
  x.pi = c.Pd * c.A * std::pow(Millimeters_Per_Meter * c.B * x.yi, c.Cd);
  const bool F1 = c.yu_dil < c.yu_res, F2 = c.pu_res < c.pu_dil, F3 = c.yu_dil < x.yi;
  x.type = previous;
  if (F1 && !F2 && F3) {
    x.type = Hybrid_Type::Dilative;
  } else if (!F1 && !F2 && F3) {
    x.type = Hybrid_Type::Dilative_Below;
  } else if (F1 && F2 && !F3) {
    x.type = Hybrid_Type::Dilative_Then_Residual;
  } else if (!F1 && F2 && F3) {
    x.type = Hybrid_Type::Dilative_To_Residual;
  } else if (F1 && !F2 && !F3) {
    x.type = Hybrid_Type::Two_Crossings;
  }
  if (x.type == Hybrid_Type::Dilative_To_Residual) {
    x.y2 = std::pow(c.pu_res / (c.Pd * c.A), 1.0 / c.Cd) / (Millimeters_Per_Meter * c.B);
    x.p2 = c.pu_res;
  } else if (x.type == Hybrid_Type::Two_Crossings) {
    const double ratio = 2.0 * c.pu_dil / c.pu_res;
    x.y2 = c.y50 * (ratio * ratio * ratio);
    x.p2 = c.pu_dil;
  }
  return x;
}

void Compute_PY_Hybrid_Liquefied_Sand(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  const std::int32_t jt = 2 * L - 1, jb = 2 * L;
  // A printed point whose curves cross in no known order keeps the type of the point before
  // it.
  Hybrid_Type type = Hybrid_Type::None;
  PY_Point_Loop([&](const PY_Point& pt) {
    Hybrid_Liquefied_Sand_Inputs in;
    in.us = M.options.IUNITS == USCS;
    double pmult, ymult;
    if (!PY_Look_Up_Multipliers(pt, pmult, ymult) || !PY_Look_Up_Diameter(pt, in.b) ||
        !PY_Look_Up_Unit_Weight(pt, in.gamma)) {
      return false;
    }
    // The point record keeps the diameter in meters.
    M.py_point.PY_Diameter = in.us ? in.b * Meters_Per_Inch : in.b;

    // Blow count and residual strength are linear over the layer.
    const double top = M.soil_layers.Layer_Top(L), bottom = M.soil_layers.Layer_Bottom(L);
    if (bottom == top) {
      Report_Zero_Thickness_Layer(L, pt.z);
      return false;
    }
    auto across_layer = [&](double vt, double vb) {
      return vt + (pt.z - top) * (vb - vt) / (bottom - top);
    };
    in.N = across_layer(M.soil_profile.SPT_Blowcount(jt), M.soil_profile.SPT_Blowcount(jb));
    const bool Sr_input =
        M.soil_profile.Residual_Strength(jt) > 0.0 || M.soil_profile.Residual_Strength(jb) > 0.0;
    in.Sr = Sr_input ? across_layer(M.soil_profile.Residual_Strength(jt),
                                    M.soil_profile.Residual_Strength(jb))
                     : fn_Hybrid_Residual_Strength(in.N, in.us);
    in.e50 = fn_E50_at_Depth_X(pt.z);
    if (Failed()) return false;
    in.zg = pt.zg;
    in.normalised = L != 1;
    const Hybrid_Liquefied_Sand_Curve c = fn_Hybrid_Liquefied_Sand_Curve(in);

    if (!print) {
      // The lower of the two curves at every deflection, whatever the order of their
      // crossings: the crossings serve only the printed curve.
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, false);
      M.nodes.Node_Es(pt.i) = y == 0.0 ? 0.0 : pmult * c.p(y) / (ymult * y);
      Set_PY_Soil_Movement_Load(pt);
      return true;
    }
    const Hybrid_Crossings x = fn_Hybrid_Crossings(c, type);
    type = x.type;
    Print_Hybrid_Curve(L, pt, in, Sr_input, c, x, pmult, ymult);
    return true;
  });
}

}  // namespace kavro
