// "API Sand": the hyperbolic-tangent curve p = A pu tanh(k zg y / (A pu)) for sand, static
// or cyclic. On level ground pu comes from the wedge coefficients C1, C2 and C3; on sloping
// ground from the sand wedge with a factor by the side of the slope towards which the pile
// deflects.
#include "soil/py_api_sand.h"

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

// Input Data Error 1: a friction angle of zero below the first point of the layer.
void Report_Zero_Friction_Angle(std::int32_t L) {
  const Fmt_Text layer = format(
      "(A,I0,A)", {"curve using the API sand criteria for layer ", static_cast<long long>(L), "."});
  Write_Message_Block({msg::API_Sand_Zero_Friction_Angle.heading, "",
                       "An error was detected in the input data when computing a p-y.",
                       layer.view(), "",
                       "Problem:  A zero was input for the friction angle for sand.", "",
                       "Solution:  Check the friction angle values and revise the ",
                       "data to correct this problem.", ""});
  Record_Error(msg::API_Sand_Zero_Friction_Angle);
}

// Input Data Error 2: the effective slope is not flatter than the friction angle.
void Report_Slope_Steeper_Than_Friction(std::int32_t L, double phi_degrees) {
  const Fmt_Text layer =
      format("(A,I0,A)", {"API criteria for sand for layer ", static_cast<long long>(L), "."});
  Write_Message_Block(
      {msg::API_Sand_Slope_Steeper_Than_Friction.heading, "",
       "An error was detected in the input data when computing a p-y curve using the ",
       layer.view(), "",
       "Problem:  The combined angles of pile batter and ground slope can not be ",
       "          greater than the internal friction angle of the sand.", "",
       "Solution: Set the combined values for pile batter and ground slope angle to ",
       "          be less than the angle of friction.", ""});
  const double slope = Degrees(M.geometry.Ground_Slope_Angle);
  if (slope > phi_degrees) {
    Write_Slope_Above_Friction_Lines(Report_File, L, slope, phi_degrees);
    Write_Slope_Above_Friction_Lines(Message_File, L, slope, phi_degrees);
  }
  Record_Error(msg::API_Sand_Slope_Steeper_Than_Friction);
}

// The subgrade modulus at the point as the layer gives it. A layer without input k uses the
// default for the rest of the run, and its printed curves say so (default_k); a point where
// an input k comes out 0 takes the default silently. 0 where the default is to be taken.
double API_Sand_Layer_k(std::int32_t L, const PY_Point& pt, bool& default_k) {
  double kt = M.soil_layers.Layer_k_Top(L), kb = 0.0;
  default_k = !(kt > 0.0);
  if (!default_k) {
    kb = M.soil_layers.Layer_k_Bottom(L);
  } else {
    kt = 0.0;
    M.soil_layers.Layer_k_Top(L) = 0.0;
    M.soil_layers.Layer_k_Bottom(L) = 0.0;
  }
  return kt == kb ? kt
                  : kt + (pt.z - M.soil_layers.Layer_Top(L)) * (kb - kt) /
                             (M.soil_layers.Layer_Bottom(L) - M.soil_layers.Layer_Top(L));
}

// The parameter block of a printed curve and the note on its depth.
void Write_API_Sand_Block(std::int32_t L, const PY_Point& pt, const API_Sand_Inputs& in,
                          double phi_degrees, const API_Sand_Curve& c, double pmult, double ymult) {
  const bool us = M.options.IUNITS == USCS;
  const double ft = us ? Inches_Per_Foot : 1.0;
  const std::string_view depth_unit =
      us ? M.labels.Label_Depth.view() : M.labels.Label_Length.view();
  const std::string_view force_unit = M.labels.Label_Line_Load.view();
  Write_PY_Block_Title(in.cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                 : "p-y Curve Computed Using API Sand Criteria for Static Loading");
  Write_PY_Block_Integer("Soil Layer Number", "I12", L);
  Write_PY_Block_Real(
      format("(A,I0,A)", {"Depth of top of Layer ", static_cast<long long>(L), " below pile head"}),
      "F12.3", M.soil_layers.Layer_Top(L) / ft, M.labels.Label_Depth.view());
  Write_PY_Block_Real("Depth of p-y curve below pile head", "F12.3", pt.z / ft, depth_unit);
  Write_PY_Block_Real("Depth of p-y curve below ground surface", "F12.3", in.zg / ft, depth_unit);
  Write_PY_Block_Real(us ? "Equiv. depth of p-y curve below ground surface"
                         : "Equivalent depth of p-y curve below ground surface",
                      "F12.3", in.zeq / ft, depth_unit);
  if (us) {
    Write_PY_Block_Real("Pile diameter", "F12.3", in.b, M.labels.Label_Length.view());
    Write_PY_Block_Real("Average effective unit weight", "F12.3",
                        in.gamma * Cubic_Inches_Per_Cubic_Foot, M.labels.Label_Unit_Weight.view());
  } else {
    Write_PY_Block_Real("Pile diameter", "F12.3", in.b * Millimeters_Per_Meter,
                        M.labels.Label_Small_Length.view());
    Write_PY_Block_Real("Average effective unit weight", "F12.5", in.gamma,
                        M.labels.Label_Unit_Weight_In.view());
  }
  Write_Slope_Angle_Lines();
  Write_PY_Block_Real("Angle of friction", "F12.3", phi_degrees, "degrees");
  Write_PY_Block_Real("A", "F12.5", c.A);
  Write_PY_Block_Real("k_py", "F12.3", c.k, M.labels.Label_Unit_Weight_In.view());
  Write_PY_Block_Real("C1", "F12.5", c.C1);
  Write_PY_Block_Real("C2", "F12.5", c.C2);
  Write_PY_Block_Real("C3", "F12.5", c.C3);
  Write_PY_Block_Real("Pus", "F12.3", c.pus, force_unit);
  Write_PY_Block_Real("Pud", "F12.3", c.pud, force_unit);
  Write_PY_Block_Real("Pu", "F12.3", c.pu, force_unit);
  Write_PY_Block_Real("p-multiplier", "F12.5", pmult);
  Write_PY_Block_Real("y-multiplier", "F12.5", ymult);
  Report_File.end_line();
  if (M.soil_layers.i_Rock_Layer_Count == 0) {
    Report_File.line("This p-y curve is computed using the equivalent depth.");
  } else {
    Report_File.line("This layer is below one or more layers of rock. In this case, the ");
    Report_File.line("layering correction is not used and the true depth below the ground ");
    Report_File.line("surface is used when computing the p-y curve. ");
  }
}

// The printed curve of print mode: the block, the plot records and the table.
void Print_API_Sand_Curve(std::int32_t L, const PY_Point& pt, const API_Sand_Inputs& in,
                          double phi_degrees, const API_Sand_Curve& c, double pmult, double ymult,
                          bool default_k) {
  const bool us = M.options.IUNITS == USCS;
  Write_API_Sand_Block(L, pt, in, phi_degrees, c, pmult, ymult);
  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  us ? "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. "
                     : "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. ",
                  pt.i);
  // Sixteen steps of pi/16 of the deflection at which the argument of tanh reaches pi; steps
  // of 0.05 in (1.27 mm) without an initial modulus.
  const double zg = in.zg, k = c.k;
  const double zk = zg * k;
  const double dy = zk == 0.0 ? (us ? 0.05 : 0.00127) : Pi / 16.0 * c.A * c.pu / (zg * k);
  double y[17];
  for (int j = 1; j <= 17; ++j) y[j - 1] = (j - 1) * dy;
  Write_PY_Curve_Points(
      y, [&](double yj) { return c.p(yj); }, pmult, ymult,
      us ? "): y(in), p(lb/in), for API sand" : "): y(m),  p(kN/m),  for API sand");
  if (default_k) {
    Report_File.end_line();
    Report_File.line("The above p-y curve was computed using the internal default value of k.");
    Report_File.end_line();
  }
}

}  // namespace

// One of three sand wedges: this one folds the terms into the coefficients C1, C2 and C3 of
// the API form; fn_Sand_Wedge (Reese sand, cemented c-phi soil) keeps them apart for its
// sloping-ground terms, and the layering correction's (Wedge_Terms) works in degrees. Each
// keeps its own order of operations, so the three round differently and are not shared.
API_Sand_Curve fn_API_Sand_Curve(const API_Sand_Inputs& in) {
  const double phi = in.phi, b = in.b, gamma = in.gamma, zg = in.zg, zeq = in.zeq;
  const double alpha = phi / 2.0;
  const double beta = alpha + Pi / 4.0;
  const double tq = std::tan(Pi / 4.0 - alpha);
  const double Ka = tq * tq;
  const double tb = std::tan(beta);
  const double Kp = tb * tb;
  const double K0 = 0.4;

  const double ta = std::tan(alpha), tphi = std::tan(phi), sb = std::sin(beta);
  API_Sand_Curve r;
  r.D = in.D_previous;
  r.C1 = tb * (Kp * ta + K0 * (sb * (1.0 / std::cos(alpha) + 1.0) * tphi - ta));
  if (in.theta <= 1e-10) {
    r.C2 = Kp - Ka;
    r.C3 = (Kp * Kp) * (Kp + K0 * tphi) - Ka;
    r.pus = (r.C1 * zeq + r.C2 * b) * gamma * zg;
    r.pud = r.C3 * b * gamma * zg;
  } else {
    const double ct = std::cos(in.theta), cp = std::cos(phi);
    const double root = std::sqrt(ct * ct - cp * cp);
    const double Kas = ct * (ct - root) / (ct + root);
    const double tbp = std::tan(beta - phi);
    const double T1 = zeq * K0 * tphi * sb / (std::cos(alpha) * tbp);
    const double T2 = tb * (b + zeq * tb * ta) / tbp;
    const double T3 = zeq * K0 * tb * (tphi * sb - ta);
    r.pus = (T1 + T2 + T3 - Kas * b) * gamma * zg;

    const double t = std::tan(in.theta) * tb;
    if (in.side > 0) {
      r.D = 1.0 + t;
    } else if (in.side < 0) {
      r.D = 1.0 - t;
    }
    const double D = r.D;
    if (D > 1e-20) {
      const double t1 = t / D;
      const double F = 1.0 + (t1 * t1) * (4.0 * t1 - 3.0);
      r.pus = ((tb / tbp) * (zeq * ta * tb / D + b) / D - Kas * b + F * T1 + F * T3) * gamma * zg;
    }
    r.C2 = Kp - Kas;
    r.C3 = (Kp * Kp) * (Kp + K0 * tphi) - Kas;
    const double t2 = tb * tb, t4 = t2 * t2, t8 = t4 * t4;
    r.pud = (K0 * tphi * t4 + Ka * (t8 - 1.0)) * gamma * b * zg;
    if (D <= 1e-10) r.pus = r.pud;
  }
  r.pu = fn_Min(r.pus, r.pud);
  r.A = in.cyclic ? 0.9 : fn_Max(0.9, 3.0 - 0.8 * zg / b);
  r.k = in.k;
  r.zg = zg;
  r.kx = in.k * zg;
  return r;
}

void Compute_PY_API_Sand(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  // The slope factor of a point whose deflection gives no side keeps the previous point's.
  double D = 0.0;
  PY_Point_Loop([&](const PY_Point& pt) {
    API_Sand_Inputs in;
    double pmult, ymult;
    if (!PY_Look_Up_Diameter(pt, in.b) || !PY_Look_Up_Unit_Weight(pt, in.gamma)) return false;
    const double phi_degrees = fn_Phi_at_Depth_X(pt.z);
    if (Failed()) return false;
    in.phi = Radians(phi_degrees);
    if (!PY_Look_Up_Multipliers(pt, pmult, ymult)) return false;

    if (phi_degrees < 20.0 || phi_degrees > 48.0) Add_Warning(msg::API_Sand_Friction_Angle);
    if (pt.i != M.soil_layers.i_First_Node_py && in.phi < 1e-10) {
      Report_Zero_Friction_Angle(L);
      return false;
    }
    bool default_k;
    in.k = API_Sand_Layer_k(L, pt, default_k);
    in.zeq = fn_PY_Equivalent_Depth(L, pt, 1e-8);
    in.zg = pt.zg;
    in.theta = std::fabs(M.geometry.Effective_Slope_Angle);
    // A default that fails (generic units) ends the criterion at once, here and below. On a
    // slope the default is asked for after the test of the slope.
    if (!(in.theta <= 1e-10)) {
      if (fn_Sand_Slope_Margin(in.theta, in.phi) < 1e-10) {
        Report_Slope_Steeper_Than_Friction(L, phi_degrees);
        return false;
      }
      if (in.k == 0.0) {
        in.k = fn_Default_k_Sand(in.phi, in.gamma, M.options.IUNITS);
        if (Failed()) return false;
      }
      // In print mode the deflection of the node with the number of the output depth, as
      // the solution left it.
      in.side = fn_API_Sand_Slope_Side(M.nodes.Node_Y(pt.i), M.geometry.Effective_Slope_Angle);
    }
    if (in.k == 0.0) {
      in.k = fn_Default_k_Sand(in.phi, in.gamma, M.options.IUNITS);
      if (Failed()) return false;
    }
    in.D_previous = D;
    in.cyclic = M.options.Loading_CYCLIC;
    const API_Sand_Curve c = fn_API_Sand_Curve(in);
    D = c.D;

    if (!print) {
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, true);
      // Below 1e-14 the curve's initial slope k zg, scaled like the rest of the curve.
      M.nodes.Node_Es(pt.i) = y >= 1e-14 ? pmult * c.p(y) / (y * ymult) : pmult * c.kx / ymult;
      Set_PY_Soil_Movement_Load(pt);
      return true;
    }
    Print_API_Sand_Curve(L, pt, in, phi_degrees, c, pmult, ymult, default_k);
    return true;
  });
}

}  // namespace kavro
