// "Sand": cohesionless soil by the sand criteria of Reese et al., static or cyclic. The
// wedge resistance is corrected for a sloping ground surface and a battered pile; the curve
// starts on the straight line k z y and takes one of three shapes through the parabola from
// yk to ym, the straight line from ym to yu and the plateau pu beyond.
#include "soil/py_sand_reese.h"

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

// The 17 deflections and resistances of a printed curve.
void Sand_Print_Points(const Sand_Reese_Curve& c, double b, double (&y)[17], double (&p)[17]) {
  const Sand_Shape shape = c.Shape();
  const double ykz = c.pu / c.kz;
  y[0] = 0.0;
  if (shape == Sand_Shape::Tri_Linear) {
    const double m1 = (c.pu - c.Pk()) / (c.yu - c.yk);
    const double yi = (c.pu - m1 * c.yu) / (c.kz - m1);
    y[1] = yi;
    for (int i = 3; i <= 12; ++i) y[i - 1] = yi + (i - 2) * (c.yu - yi) / 13.0;
    y[12] = yi + 11.0 * (c.yu - yi) / 13.0;
    y[13] = yi + 12.0 * (c.yu - yi) / 13.0;
    y[14] = c.yu;
    y[15] = 1.2 * c.yu;
    y[16] = 1.4 * c.yu;
  } else if (shape == Sand_Shape::Bi_Linear) {
    y[1] = ykz / 14.0;
    for (int i = 3; i <= 12; ++i) y[i - 1] = (i - 1) * ykz / 14.0;
    y[12] = 12.0 * ykz / 14.0;
    y[13] = 13.0 * ykz / 14.0;
    y[14] = ykz;
    y[15] = 1.2 * ykz;
    y[16] = 1.4 * ykz;
  } else {
    // The normal list also serves a curve without shape (yk equal to ym or yu, or not a
    // number): its points still span the curve from the origin to beyond yu.
    y[1] = c.yk;
    for (int i = 3; i <= 12; ++i) y[i - 1] = c.yk + (i - 2) * (c.ym - c.yk) / 11.0;
    y[12] = c.ym;
    y[13] = 13.0 * b / 480.0;
    y[14] = c.yu;
    y[15] = 1.2 * c.yu;
    y[16] = 1.4 * c.yu;
  }
  for (int k = 0; k < 17; ++k) {
    const double v = c.Shape_Value(y[k]);
    p[k] = v;
    if (!(c.kz * y[k] < v)) continue;
    // Where the initial straight line lies below the curve, the last two points end the
    // curve at pu; without an initial line (kz = 0) there is no such end.
    if (k == 15 && c.kz != 0.0) {
      y[k] = ykz;
      p[k] = c.pu;
    } else if (k == 16 && c.kz != 0.0) {
      y[k] = 1.025 * c.yu + ykz;
      p[k] = c.pu;
    } else {
      p[k] = c.kz * y[k];
    }
  }
}

// Input Data Error 8: a friction angle of zero. To the runtime message file only.
void Report_Zero_Friction_Angle() {
  Message_File.write("(A,/)", {msg::Sand_Zero_Friction_Angle.heading});
  Message_File.line("An error was detected in the input data for friction angle.");
  Message_File.line("Problem:  Zero was input for the friction angle for a sand when computing ");
  Message_File.write("(A,/)", {"          a p-y curve using the Reese et al. criteria."});
  Message_File.write("(A,/)",
                     {"Solution: Check values of soil strength values and revise the input data."});
  Record_Error(msg::Sand_Zero_Friction_Angle);
}

// Warning 302: a friction angle outside 20 to 48 degrees. The block goes to the runtime
// message file at every evaluation of such a point.
void Warn_Friction_Angle() {
  Message_File.write("(/,A,/)", {msg::Sand_Friction_Angle.heading});
  Message_File.line("An unreasonable value for friction angle was input for a Reese sand layer. ");
  Message_File.line("The input value is either smaller than 20 degrees or higher than 48 degrees.");
  Message_File.write("(A,/)", {"The input data should be checked for correctness."});
  Message_File.write("(A,/)", {"The input value for friction angle was used in computations."});
  Add_Warning(msg::Sand_Friction_Angle);
}

// Input Data Error 9: the effective slope is not flatter than the friction angle.
void Report_Slope_Steeper_Than_Friction(std::int32_t L, double phi_degrees) {
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->write("(A,/)", {msg::Sand_Slope_Steeper_Than_Friction.heading});
    f->line("An error was found in the input data when computing a p-y curve using the ");
    f->write("(A,I0,A,/)", {"Reese sand criteria for layer ", static_cast<long long>(L), "."});
    f->line("Problem:  The angle of the ground slope can not be greater than the ");
    f->write("(A,/)",
             {"          friction angle of the sand because the slope would be unstable."});
    f->write("(A,/)",
             {"Solution: Set the value for slope angle to be less than the angle of friction."});
  }
  const double slope = Degrees(M.geometry.Ground_Slope_Angle);
  if (slope > phi_degrees) {
    for (Text_File* f : {&Report_File, &Message_File}) {
      f->write("(A,I0,A,F0.2,A)", {"In this case, the ground slope angle for layer ",
                                   static_cast<long long>(L), " is ", slope, " degrees "});
      f->write("(A,F0.2,A,/)",
               {"and is greater than the sand's friction angle of ", phi_degrees, " degrees. "});
      f->line("The friction angle of this sand must be higher than the ground slope angle.");
    }
  }
  Record_Error(msg::Sand_Slope_Steeper_Than_Friction);
}

// Runtime Errors 31 (the secant modulus) and 32 (the initial modulus): a modulus that is
// not a number. To the report only; the status is set directly.
void Report_Modulus_Not_A_Number(const Message& error, std::int32_t L, const PY_Point& pt,
                                 double phi_degrees) {
  Text_File& r = Report_File;
  r.write("(A,/)", {error.heading});
  r.line("The computed value of soil modulus computed in Reese Sand is not-a-number for ");
  const std::string_view depth_text = &error == &msg::Sand_Secant_Modulus_Not_A_Number
                                          ? ". Depth of node below pile head = "
                                          : ". Nodal depth below pile head = ";
  const bool us = M.options.IUNITS == USCS;
  r.write(
      "(A,I0,A,F0.3,1X,A,/)",
      {"node number ", static_cast<long long>(pt.i), depth_text, us ? pt.z / Inches_Per_Foot : pt.z,
       us ? M.labels.Label_Depth.view() : M.labels.Label_Length.view()});
  r.line("This problem is usually due to a required soil property being left equal to zero ");
  r.line("or the combined effect of pile batter and ground slope exceeding the friction ");
  r.write("(A,/)", {"angle of one of the sand layers."});
  const double slope = Degrees(M.geometry.Ground_Slope_Angle);
  if (slope > phi_degrees) Write_Slope_Above_Friction_Lines(r, L, slope, phi_degrees);
  Set_Error_Status(error);
}

// The parameter block of a printed curve, up to the multipliers.
void Write_Sand_Block(std::int32_t L, const PY_Point& pt, const Sand_Reese_Inputs& in,
                      double phi_degrees, const Sand_Reese_Curve& c, double pmult, double ymult) {
  const bool us = M.options.IUNITS == USCS;
  const bool cyclic = in.cyclic;
  const double ft = us ? Inches_Per_Foot : 1.0;
  const std::string_view depth_unit = M.labels.Label_Depth.view();
  const std::string_view force_unit = M.labels.Label_Line_Load.view();
  const std::string_view length_unit = M.labels.Label_Length.view();
  Write_PY_Block_Title(
      cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
             : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
  Write_PY_Block_Integer("Soil Layer Number          ", "I12", L);
  Write_PY_Block_Real(format("(A,I0,A)", {"Depth of top of Layer ", static_cast<long long>(L),
                                          " below pile head  "}),
                      "F12.3", M.soil_layers.Layer_Top(L) / ft, depth_unit);
  Write_PY_Block_Real("Depth of p-y curve below pile head     ", "F12.3", pt.z / ft, depth_unit);
  Write_PY_Block_Real("Depth of p-y curve below ground surface", "F12.3", pt.zg / ft, depth_unit);
  Write_PY_Block_Real("Equiv. depth of p-y curve below ground surface", "F12.3", in.H / ft,
                      depth_unit);
  Write_Slope_Angle_Lines();
  Write_PY_Block_Real("Pile Diameter           ", "F12.3", us ? in.b : in.b * Millimeters_Per_Meter,
                      M.labels.Label_Small_Length.view());
  Write_PY_Block_Real("Angle of Friction          ", "F12.3", phi_degrees, "degrees");
  Write_PY_Block_Real("Average Effective Unit Weight", "F12.3",
                      us ? in.gamma * Cubic_Inches_Per_Cubic_Foot : in.gamma,
                      M.labels.Label_Unit_Weight.view());
  Write_PY_Block_Real("k_py                       ", "F12.3", in.k,
                      M.labels.Label_Unit_Weight_In.view());
  Write_PY_Block_Real("K active                   ", "F12.3", c.w.Ka);
  Write_PY_Block_Real("K passive                  ", "F12.3", c.w.Kp);
  Write_PY_Block_Real("K0                         ", "F12.3", c.w.K0);
  Write_PY_Block_Real("Pst                        ", "F12.3", c.Pst, force_unit);
  Write_PY_Block_Real("Psd                        ", "F12.3", c.Psd, force_unit);
  Write_PY_Block_Real(
      c.Psd <= c.Pst ? "Ps = Psd (deep controls)   " : "Ps = Pst (shallow controls)", "F12.3", c.Ps,
      force_unit);
  Write_PY_Block_Real(cyclic ? "A (cyclic)       " : "A (static)       ", "F12.4", c.A);
  Write_PY_Block_Real(cyclic ? "B (cyclic)       " : "B (static)       ", "F12.4", c.B);
  Write_PY_Block_Real("C = Pm/(Ym^(1/n))      ", "F12.4", c.Cy);
  Write_PY_Block_Real("n = Pm/(m Ym)          ", "F12.4", c.n);
  Write_PY_Block_Real("m = (Pu-Pm)/(Yu-Ym)    ", "F12.4", c.m);
  Write_PY_Block_Real("Yk = [c/(kx)]^(n/(n-1))", "F12.4", c.yk, length_unit);
  Write_PY_Block_Real("Pk                     ", "F12.3", c.Pk(), force_unit);
  Write_PY_Block_Real("Ym = b/60              ", "F12.4", c.ym, length_unit);
  Write_PY_Block_Real("Pm = B ps              ", "F12.3", c.pm, force_unit);
  Write_PY_Block_Real("Yu = 3b/80             ", "F12.4", c.yu, length_unit);
  Write_PY_Block_Real("Pu = A Ps              ", "F12.3", c.pu, force_unit);
  const Fmt_Text es_unit =
      format("(A,A,A)", {M.labels.Label_Line_Load.trimmed(), "/", M.labels.Label_Length.trimmed()});
  Write_PY_Block_Real("Maximum Es value       ", "F12.3", c.kz, es_unit);
  Write_PY_Block_Real("p-multiplier           ", "F12.5", pmult);
  Write_PY_Block_Real("y-multiplier           ", "F12.5", ymult);
  Report_File.end_line();
}

// The notes under the parameter block: the depth the curve takes and its shape.
void Write_Sand_Notes(Sand_Shape shape) {
  if (M.soil_layers.i_Rock_Layer_Count != 0) {
    Report_File.line("This layer is below one or more layers of rock. In this case, the layering ");
    Report_File.line("correction is not used and the true depth below the ground surface is used ");
    Report_File.write("(A,/)", {"when computing the p-y curve. "});
  } else {
    Report_File.write("(A,/)", {"This p-y curve is computed using the equivalent depth."});
  }
  switch (shape) {
    case Sand_Shape::Normal:
      Report_File.line("This curve has the normal shape where Yk < Ym < Yu.");
      break;
    case Sand_Shape::Tri_Linear:
      Report_File.line("This curve has a tri-linear shape because Ym < Yk < Yu.");
      break;
    case Sand_Shape::Bi_Linear:
      Report_File.line("This curve has a bi-linear shape because Ym < Yu < Yk.");
      break;
    case Sand_Shape::None:
      break;
  }
}

// The subgrade modulus at the point. A layer without input k uses the default at every
// point for the rest of the run. In generic units the default records its runtime error
// and gives 0: the point is still evaluated, and the next status test ends the criterion.
double Sand_Subgrade_Modulus(std::int32_t L, const PY_Point& pt, double phi, double gamma,
                             bool& default_k) {
  default_k = M.soil_layers.Layer_k_Top(L) <= 0.0;
  if (default_k) {
    M.soil_layers.Layer_k_Top(L) = 0.0;
    M.soil_layers.Layer_k_Bottom(L) = 0.0;
    return fn_Default_k_Sand(phi, gamma, M.options.IUNITS);
  }
  double k = M.soil_layers.Layer_k_Top(L);
  if (M.soil_layers.Layer_k_Bottom(L) != k) {
    k = k + (pt.z - M.soil_layers.Layer_Top(L)) * (M.soil_layers.Layer_k_Bottom(L) - k) /
                (M.soil_layers.Layer_Bottom(L) - M.soil_layers.Layer_Top(L));
  }
  return k;
}

// The node spring of solution mode: the initial modulus kz below a deflection of 1e-14, the
// secant modulus otherwise, both of the curve scaled by the multipliers. False after a
// modulus that is not a number.
bool Set_Sand_Spring(std::int32_t L, const PY_Point& pt, const Sand_Reese_Curve& c, double pmult,
                     double ymult, double phi_degrees) {
  const double y = fn_PY_Relative_Deflection(pt.i, ymult, false);
  if (y < 1e-14) {
    M.nodes.Node_Es(pt.i) = pmult * c.kz / ymult;
    if (std::isnan(M.nodes.Node_Es(pt.i))) {
      Report_Modulus_Not_A_Number(msg::Sand_Initial_Modulus_Not_A_Number, L, pt, phi_degrees);
      return false;
    }
  } else {
    M.nodes.Node_Es(pt.i) = pmult * c.p(y) / (ymult * y);
    if (std::isnan(M.nodes.Node_Es(pt.i))) {
      Report_Modulus_Not_A_Number(msg::Sand_Secant_Modulus_Not_A_Number, L, pt, phi_degrees);
      return false;
    }
  }
  Set_PY_Soil_Movement_Load(pt);
  return true;
}

// The printed curve of print mode: the block, the plot records and the table.
void Print_Sand_Curve(std::int32_t L, const PY_Point& pt, const Sand_Reese_Inputs& in,
                      double phi_degrees, const Sand_Reese_Curve& c, double pmult, double ymult,
                      bool default_k) {
  const bool us = M.options.IUNITS == USCS;
  Write_Sand_Block(L, pt, in, phi_degrees, c, pmult, ymult);
  Write_Sand_Notes(c.Shape());
  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  us ? "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. "
                     : "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ",
                  pt.i);
  double y[17], p[17];
  Sand_Print_Points(c, in.b, y, p);
  Write_PY_Curve_Table(y, p, pmult, ymult,
                       us ? "): y(in), p(lb/in), for sand" : "): y(m),  p(kN/m),  for sand");
  if (default_k) {
    Report_File.write("(/,A,/)",
                      {"The above p-y curve was computed using internal default values of k."});
  } else {
    Report_File.end_line();
  }
}

}  // namespace

Sand_Reese_Curve fn_Sand_Reese_Curve(const Sand_Reese_Inputs& in) {
  Sand_Reese_Curve c;
  c.w = fn_Sand_Wedge(in.phi);
  const Sand_Wedge& w = c.w;
  double Ka_s = w.Ka;
  if (!(in.theta <= 1e-10)) {
    const double ct = std::cos(in.theta), cp = std::cos(in.phi);
    const double D = ct * ct - cp * cp;
    Ka_s = ct * (ct - std::sqrt(D)) / (ct + std::sqrt(D));
  }
  c.kz = in.k * in.zg;

  c.Pst = fn_Sand_Pst(w, in.gamma, in.zg, in.b, in.H, Ka_s, 0.0, 1.0);
  double fs = 1.0;
  if (in.theta > 1e-15) {
    const double T = std::tan(in.theta) * w.tan_beta;
    fs = in.side > 0 ? 1.0 + T : (in.side < 0 ? 1.0 - T : 1.0);
    if (fs > 1e-20) c.Pst = fn_Sand_Pst(w, in.gamma, in.zg, in.b, in.H, Ka_s, T, fs);
  }
  c.Psd = fn_Sand_Psd(w, in.gamma, in.zg, in.b);
  if (fs <= 1e-10 && in.theta > 1e-10) c.Pst = c.Psd;
  c.Ps = c.Pst < c.Psd ? c.Pst : c.Psd;

  const Reese_Sand_AB_Columns& t = Reese_Sand_AB_Table;
  c.A = fn_Ratio_Table_Value(in.H, in.b, in.cyclic ? t.A_Cyclic : t.A_Static, t.X);
  c.B = fn_Ratio_Table_Value(in.H, in.b, in.cyclic ? t.B_Cyclic : t.B_Static, t.X);
  c.pu = c.A * c.Ps;
  c.pm = c.B * c.Ps;
  c.ym = in.b / 60.0;
  c.yu = 3.0 * in.b / 80.0;
  c.m = (c.pu - c.pm) / (c.yu - c.ym);
  if (in.zg > 0.0) {
    c.n = c.pm / (c.m * c.ym);
    c.Cy = c.pm / std::pow(c.ym, 1.0 / c.n);
    if (c.kz != 0.0) c.yk = std::pow(c.Cy / c.kz, c.n / (c.n - 1.0));
    // Without an initial straight line (k falling to 0) the curve is p = 0; yk and pk
    // stay 0 rather than infinite, so that its printed points are finite.
  } else if (in.zg < 0.0) {
    c.yk = 2.0 * in.b;
  }
  c.parabola = in.zg > 0.0 && c.kz != 0.0;
  return c;
}

void Compute_PY_Sand_Reese(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  PY_Point_Loop([&](const PY_Point& pt) {
    // The signed deflection serves only the side of a sloping ground surface.
    const double yd = fn_PY_Signed_Deflection(pt);
    Sand_Reese_Inputs in;
    double pmult, ymult;
    if (!PY_Look_Up_Diameter(pt, in.b) || !PY_Look_Up_Unit_Weight(pt, in.gamma)) return false;
    const double phi_degrees = fn_Phi_at_Depth_X(pt.z);
    if (Failed()) return false;
    in.phi = Radians(phi_degrees);
    if (!PY_Look_Up_Multipliers(pt, pmult, ymult)) return false;
    bool default_k;
    in.k = Sand_Subgrade_Modulus(L, pt, in.phi, in.gamma, default_k);

    if (in.phi < 1e-10) {
      Report_Zero_Friction_Angle();
      return false;
    }
    if (phi_degrees < 20.0 || phi_degrees > 48.0) Warn_Friction_Angle();
    const double theta_eff = M.geometry.Effective_Slope_Angle;
    in.theta = std::fabs(theta_eff);
    if (fn_Sand_Slope_Margin(in.theta, in.phi) < 1e-10) {
      Report_Slope_Steeper_Than_Friction(L, phi_degrees);
      return false;
    }

    in.zg = pt.zg;
    in.H = fn_PY_Equivalent_Depth(L, pt, 1e-8);
    in.side = fn_Slope_Side(yd, theta_eff, 1e-14);
    in.cyclic = M.options.Loading_CYCLIC;
    const Sand_Reese_Curve c = fn_Sand_Reese_Curve(in);
    if (!print) return Set_Sand_Spring(L, pt, c, pmult, ymult, phi_degrees);
    Print_Sand_Curve(L, pt, in, phi_degrees, c, pmult, ymult, default_k);
    return true;
  });
}

}  // namespace kavro
