// "Cem Silt": soil with both cohesion and friction (cemented silt), static or cyclic, on a
// level or sloping ground surface. The ultimate resistance adds the frictional wedge of
// Reese sand and a cohesive part; the curve is of type 1 (with a parabola), type 2
// (tri-linear) or type 3 (bi-linear).
#include "soil/py_cemented_c_phi.h"

#include <cmath>
#include <string_view>

#include "model/depth_side.h"
#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/py_frame.h"
#include "soil/py_sand_common.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

double fn_Slope_Two_Points(double p1, double p2, double p3, double p4) {
  return (p4 - p2) / (p1 - p3);
}

double Cem_Silt_Default_k(double cu, double phi_degrees, double gamma) {
  // Generic units have no table of their own: they take the SI values, whose classes of
  // cohesion and unit weight are the nearer to consistent units.
  const bool us = M.options.IUNITS == USCS;
  const bool cyclic = M.options.Loading_CYCLIC;
  static constexpr double kCohesion_US[3] = {Psi_1000_Psf, Psi_2000_Psf, Psi_4000_Psf};
  // The bounds of cohesion are those of the stiff clays, 1000, 2000 and 4000 psf; the SI
  // moduli are the table's own digits in kN/m3.
  static constexpr double kCohesion_SI[3] = {KPa_1000_Psf, KPa_2000_Psf, KPa_4000_Psf};
  static constexpr double kc_US[2][4] = {{250.0, 500.0, 1000.0, 2000.0},
                                         {100.0, 200.0, 400.0, 800.0}};
  static constexpr double kc_SI[2][4] = {{67861.8, 135723.6, 271447.2, 542894.4},
                                         {27144.71, 54289.4, 108578.9, 217157.7}};
  static constexpr double kphi_US[2][3] = {{25.0, 90.0, 225.0}, {20.0, 60.0, 125.0}};
  static constexpr double kphi_SI[2][3] = {{6786.18, 24430.24, 61075.6},
                                           {5428.94, 16286.83, 33930.9}};
  const double* limit = us ? kCohesion_US : kCohesion_SI;
  // A cohesion on a bound (within the tolerance below it) is in the class above it.
  const double tolerance = us ? Psi_Default_Table_Tolerance : KPa_Default_Table_Tolerance;
  int c = 0;
  while (c < 3 && !(cu < limit[c] - tolerance)) ++c;
  const double kc = us ? kc_US[cyclic ? 1 : 0][c] : kc_SI[cyclic ? 1 : 0][c];
  const int f = phi_degrees <= 30.0 ? 0 : (phi_degrees <= 36.0 ? 1 : 2);
  const bool above = fn_Above_Water_Table(gamma, Pci_Water_Table_Cemented_C_Phi);
  const double kphi = us ? kphi_US[above ? 0 : 1][f] : kphi_SI[above ? 0 : 1][f];
  return kc + kphi;
}

namespace {

// What the report block of a point shows: the point, its inputs and its curve.
struct Cem_Point {
  std::int32_t L = 0;
  const PY_Point& pt;
  const Cemented_C_Phi_Inputs& in;
  double phi_degrees = 0.0;
  const Cemented_C_Phi_Curve& c;
};

// Input Data Error 48: no cohesion below the top of the layer.
void Report_Zero_Cohesion(std::int32_t L, double z, double cu) {
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->write("(A,/)", {msg::C_Phi_Zero_Cohesion.heading});
    f->write("(A,I0,A)", {"Problem:  A negative or zero value of cohesion was input for Layer ",
                          static_cast<long long>(L), ","});
    f->write("(A,/)", {"          a soil defined as cemented silt."});
    f->write("(A,I0,A,F0.3,1X,A,A,F0.4,1X,A,/)",
             {"          Layer = ", static_cast<long long>(L), ", Depth = ", z,
              M.labels.Label_Length.view(), ", c = ", cu, M.labels.Label_Stress.view()});
    f->line("Solution: Please revise and correct the input data. ");
    f->line("          Both cohesion and friction angle should be non-zero for cemented silt.");
  }
  Record_Error(msg::C_Phi_Zero_Cohesion);
}

// Input Data Error 10: no friction angle.
void Report_Zero_Friction_Angle() {
  Write_Message_Block(
      {msg::C_Phi_Zero_Friction_Angle.heading, "",
       "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
       "Solution:  Please revise and correct the input data. ",
       "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
  Record_Error(msg::C_Phi_Zero_Friction_Angle);
}

// Runtime Error 23: the ground slope is steeper than the friction angle.
void Report_Slope_Steeper_Than_Friction(std::int32_t L) {
  const Fmt_Text layer = format(
      "(A,I0,A)",
      {"than the angle of friction for cemented silt for layer ", static_cast<long long>(L), "."});
  Write_Message_Block(
      {msg::C_Phi_Slope_Steeper_Than_Friction.heading, "",
       "A runtime error occurred due to the input ground slope angle being greater ", layer.view(),
       "", "Problem:  The angle of the ground slope can not be greater than the angle of ",
       "          friction for cemented silt.", "",
       "Solution: Set the value for slope angle to be less than the angle of friction ",
       "          or convert the layer into an equivalent strength clay layer.", ""});
  Record_Error(msg::C_Phi_Slope_Steeper_Than_Friction);
}

// Input Data Error 11: a slope as steep as the friction angle in a soil without cohesion.
void Report_Cohesionless_Slope(std::int32_t L) {
  const Fmt_Text layer = format(
      "(A,I0,A)", {"curve using the criteria for silt for layer ", static_cast<long long>(L), "."});
  Write_Message_Block(
      {msg::C_Phi_Cohesionless_Slope.heading, "",
       "An error was detected in the input data when computing a p-y.", layer.view(), "",
       "Problem:  The angle of the ground slope can not be greater ",
       "than the internal friction angle of cohesionless silt.", "",
       "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""});
  Record_Error(msg::C_Phi_Cohesionless_Slope);
}

// The parameter lines of the report block; the error block of an undetermined curve type
// repeats them without the two lines on the equivalent depth of the layer top.
void Write_Cem_Parameter_Lines(const Cem_Point& v, bool with_equivalent_top) {
  const bool us = M.options.IUNITS == USCS;
  const double ft = us ? Inches_Per_Foot : 1.0;
  const std::string_view depth_unit = M.labels.Label_Depth.view();
  const std::string_view length_unit = M.labels.Label_Length.view();
  const std::string_view force_unit = M.labels.Label_Line_Load.view();
  const Cemented_C_Phi_Inputs& in = v.in;
  const Cemented_C_Phi_Curve& c = v.c;
  const long long L = v.L;
  Write_PY_Block_Integer("Soil Layer Number       ", "I12", v.L);
  Write_PY_Block_Real(format("(A,I0,A)", {"Depth of top of Layer ", L, " below pile head  "}),
                      "F12.3", M.soil_layers.Layer_Top(v.L) / ft, depth_unit);
  Write_PY_Block_Real("Depth of p-y curve below pile head     ", "F12.3", v.pt.z / ft, depth_unit);
  Write_PY_Block_Real("Depth of p-y curve below ground surface", "F12.3", in.zg / ft, depth_unit);
  if (with_equivalent_top) {
    Write_PY_Block_Real(
        format("(A,I0,A)", {"Equiv. depth of top of Layer ", L, " below pile head"}), "F12.3",
        (M.geometry.Ground_Surface_Depth + M.soil_layers.Layer_Equivalent_Depth(v.L)) / ft,
        depth_unit);
    Write_PY_Block_Real(
        format("(A,I0,A)", {"Equiv. depth of top of Layer ", L, " below ground surface"}), "F12.3",
        M.soil_layers.Layer_Equivalent_Depth(v.L) / ft, depth_unit);
  }
  Write_PY_Block_Real("Equiv. depth of p-y curve below ground surface", "F12.3", in.H / ft,
                      depth_unit);
  Write_PY_Block_Real("Pile diameter              ", "F12.3",
                      us ? in.b : in.b * Millimeters_Per_Meter, M.labels.Label_Small_Length.view());
  Write_PY_Block_Real("Avg. eff. unit weight to depth ", "F12.5", in.gamma,
                      M.labels.Label_Unit_Weight_In.view());
  if (us)
    Write_PY_Block_Real("Average Effective Unit Weight", "F12.3",
                        in.gamma * Cubic_Inches_Per_Cubic_Foot, "pcf");
  Write_PY_Block_Real("Undrained cohesion             ", "F12.3", in.cu,
                      M.labels.Label_Stress.view());
  if (us)
    Write_PY_Block_Real("Undrained cohesion           ", "F12.3",
                        in.cu * Square_Inches_Per_Square_Foot, "psf");
  Write_PY_Block_Real("Angle of friction, phi         ", "F12.3", v.phi_degrees, " deg.");
  Write_PY_Block_Real("k (interp. from input)         ", "F12.3", in.k,
                      M.labels.Label_Unit_Weight_In.view());
  Write_PY_Block_Real("x/B ratio                      ", "F12.3", in.H / in.b);
  Write_PY_Block_Real("A parameter = fn(x/B)          ", "F12.5", c.A);
  Write_PY_Block_Real("B parameter = fn(x/B)          ", "F12.5", c.B);
  Write_PY_Block_Real("ym = b/60                      ", "F12.5", c.ym, length_unit);
  Write_PY_Block_Real("yu = 3b/80                     ", "F12.5", c.yu, length_unit);
  Write_PY_Block_Real("Pu,phi                         ", "F12.3", c.Pu_phi, force_unit);
  Write_PY_Block_Real("Pu,c                           ", "F12.3", c.Pu_c, force_unit);
  Write_PY_Block_Real("Pm = 1.5 Pu,phi + 1.0 Pu,c     ", "F12.3", c.pm, force_unit);
  Write_PY_Block_Real("Pu = A Pu,phi + Pu,c           ", "F12.3", c.pu, force_unit);
}

// Runtime Error 46: the curve type cannot be determined.
void Report_Undetermined_Type(const Cem_Point& c) {
  static constexpr std::string_view kHead = msg::C_Phi_Curve_Shape.heading;
  static constexpr std::string_view kProblem =
      "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.";
  static constexpr std::string_view kSolution =
      "Solution: Check the input data for the cemented c-phi soil layers.";
  Report_File.write("(/,/,A,/)", {kHead});
  Report_File.line(kProblem);
  Report_File.write("(A,/)", {kSolution});
  Write_Cem_Parameter_Lines(c, false);
  Message_File.write("(/,/,A,/)", {kHead});
  Message_File.line(kProblem);
  Message_File.write("(A,/)", {kSolution});
  Record_Error(msg::C_Phi_Curve_Shape);
}

void Write_Cem_Block(const Cem_Point& v, double pmult, double ymult) {
  const std::string_view length_unit = M.labels.Label_Length.view();
  const std::string_view force_unit = M.labels.Label_Line_Load.view();
  const Cemented_C_Phi_Curve& c = v.c;
  Write_PY_Block_Title(v.in.cyclic
                           ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                           : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
  Write_Cem_Parameter_Lines(v, true);
  switch (c.type) {
    case Cem_Type::Parabolic:
      Report_File.line(
          "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
      Write_PY_Block_Real("Slope m from point m to point u", "F12.5", c.m);
      Write_PY_Block_Real("Parabola exponent n            ", "F12.5", c.n);
      Write_PY_Block_Real("S                              ", "F12.5", c.S);
      Write_PY_Block_Real("yk                             ", "F12.5", c.yk, length_unit);
      Write_PY_Block_Real("Pk                             ", "F12.3", c.kH * c.yk, force_unit);
      break;
    case Cem_Type::Tri_Linear:
      Report_File.line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
      Write_PY_Block_Real("Ymu                            ", "F12.5", c.ymu, length_unit);
      Write_PY_Block_Real("Pmu                            ", "F12.5", c.pmu, force_unit);
      break;
    case Cem_Type::Bi_Linear:
      Report_File.line("This is a type 3 (bi-linear) curve with Yu < Yur.");
      Write_PY_Block_Real("Yur                            ", "F12.5", c.yur, length_unit);
      Write_PY_Block_Real("Pur                            ", "F12.5", c.pu, force_unit);
      break;
    case Cem_Type::None:
      break;
  }
  Write_PY_Block_Real("p-multiplier                   ", "F12.5", pmult);
  Write_PY_Block_Real("y-multiplier                   ", "F12.5", ymult);
}

void Cem_Print_Deflections(const Cemented_C_Phi_Curve& c, double (&y)[17]) {
  y[0] = 0.0;
  switch (c.type) {
    case Cem_Type::Parabolic:
      y[1] = c.yk;
      for (int i = 3; i <= 14; ++i) y[i - 1] = c.yk + (i - 2) * (c.ym - c.yk) / 13.0;
      y[14] = c.ym;
      y[15] = c.yu;
      y[16] = 1.05 * c.yu;
      break;
    case Cem_Type::Tri_Linear:
      y[1] = c.ymu / 14.0;
      for (int i = 3; i <= 14; ++i) y[i - 1] = (i - 1) * c.ymu / 14.0;
      y[14] = c.ymu;
      y[15] = c.yu;
      y[16] = 1.05 * c.yu;
      break;
    case Cem_Type::Bi_Linear:
    case Cem_Type::None:
      y[1] = c.yur / 15.0;
      for (int i = 3; i <= 14; ++i) y[i - 1] = (i - 1) * c.yur / 15.0;
      y[14] = 14.0 * c.yur / 15.0;
      y[15] = c.yur;
      y[16] = 1.05 * c.yur;
      break;
  }
}

// The subgrade modulus at the point: the default of the point's soil when the layer has no
// input k (nothing is written back), else the layer's, where a bottom value of exactly 0
// means "as at the top" and the layer table keeps the copy.
double Cem_Subgrade_Modulus(std::int32_t L, const PY_Point& pt, double cu, double phi_degrees,
                            double gamma) {
  if (M.soil_layers.Layer_k_Top(L) <= 0.0) return Cem_Silt_Default_k(cu, phi_degrees, gamma);
  if (M.soil_layers.Layer_k_Bottom(L) == 0.0)
    M.soil_layers.Layer_k_Bottom(L) = M.soil_layers.Layer_k_Top(L);
  double k = M.soil_layers.Layer_k_Top(L);
  if (M.soil_layers.Layer_k_Bottom(L) != k) {
    k = k + (pt.z - M.soil_layers.Layer_Top(L)) * (M.soil_layers.Layer_k_Bottom(L) - k) /
                (M.soil_layers.Layer_Bottom(L) - M.soil_layers.Layer_Top(L));
  }
  return k;
}

// The printed curve of print mode: the block, the plot records and the table.
void Print_Cem_Curve(const Cem_Point& v, double pmult, double ymult) {
  const bool us = M.options.IUNITS == USCS;
  Write_Cem_Block(v, pmult, ymult);
  Write_PY_Line_7(M.py_depths.PY_Depth(v.pt.i),
                  us ? "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. "
                     : "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. ",
                  v.pt.i);
  double y[17];
  Cem_Print_Deflections(v.c, y);
  Write_PY_Curve_Points(
      y, [&](double yj) { return v.c.p(yj); }, pmult, ymult,
      us ? "): y(in), p(lb/in), for cemented c-phi" : "): y(m),  p(kN/m),  for cemented c-phi");
}

}  // namespace

Cemented_C_Phi_Curve fn_Cemented_C_Phi_Curve(const Cemented_C_Phi_Inputs& in) {
  Cemented_C_Phi_Curve c;
  const double theta = in.theta, b = in.b, gamma = in.gamma, zg = in.zg, H = in.H, cu = in.cu;
  const Sand_Wedge w = fn_Sand_Wedge(in.phi);
  const double ct = std::cos(theta), cp = std::cos(in.phi);
  const double D = ct * ct - cp * cp;
  const double T = std::tan(theta) * w.tan_beta;
  const double Ka = theta <= 1e-10 ? w.Ka : ct * (ct - std::sqrt(D)) / (ct + std::sqrt(D));
  c.kH = in.k * H;

  // The frictional part: the shallow resistance takes the active coefficient of the
  // sloping surface, the deep one that of level ground.
  double Pst;
  const double Psd = fn_Sand_Psd(w, gamma, zg, b);
  if (theta <= 1e-20) {
    Pst = fn_Sand_Pst(w, gamma, zg, b, H, Ka, 0.0, 1.0);
  } else {
    const int side = in.side_wedge;
    const double fs = side > 0 ? 1.0 + T : (side < 0 ? 1.0 - T : 1.0);
    Pst = fs > 1e-20 ? fn_Sand_Pst(w, gamma, zg, b, H, Ka, T, fs) : Psd;
  }
  c.Pu_phi = fn_Min(Pst, Psd);

  const Reese_Sand_AB_Columns& t = Reese_Sand_AB_Table;
  c.A = fn_Ratio_Table_Value(H, b, in.cyclic ? t.A_Cyclic : t.A_Static, t.X);
  c.B = fn_Ratio_Table_Value(H, b, in.cyclic ? t.B_Cyclic : t.B_Static, t.X);

  // The cohesive part. Without cohesion its first operand is not a number and the limit
  // 9 cu b = 0 is taken.
  double N = 3.0 + gamma * zg / cu + in.J * H / b;
  if (theta > 1e-20) {
    const int side = in.side_cohesion;
    const double tt = std::tan(theta);
    N = N * (side > 0 ? 1.0 / (1.0 + tt) : (side < 0 ? 1.0 / (1.0 - tt) : 1.0));
  }
  c.Pu_c = fn_Min(cu * b * N, 9.0 * cu * b);

  c.ym = b / 60.0;
  c.yu = 3.0 * b / 80.0;
  c.pm = 1.5 * c.Pu_phi + c.Pu_c;
  // The cohesive part raises the bend at ym but not the plateau.
  c.pu = c.A * c.Pu_phi;
  double q;
  if (zg >= 0.0) {
    c.m = (c.pu - c.pm) / (c.yu - c.ym);
    q = c.pm - c.m * c.ym;
    c.n = c.pm / (std::fabs(c.m) * c.ym);
    c.S = c.n == 0.0 ? 0.0 : c.pm / std::pow(c.ym, 1.0 / c.n);
    c.yk = c.kH == 0.0 ? 0.0 : std::pow(c.S / c.kH, c.n / (c.n - 1.0));
  } else {
    c.m = 0.0;
    c.n = 0.0;
    q = c.pm;
    c.yk = 2.0 * b;
  }
  // Where the initial line p = kH y meets the line p = q + m y, and where it reaches pu.
  c.ymu = fn_Slope_Two_Points(c.kH, 0.0, c.m, q);
  c.yur = fn_Slope_Two_Points(c.kH, 0.0, 0.0, c.pu);
  c.pmu = c.kH * c.ymu;
  // The forms are tried in their order: the bi-linear where the initial line reaches pu
  // at or beyond yu, the tri-linear where it meets the line p = q + m y between ym and yu,
  // else the one with the parabola. Where two forms meet they are one curve: at kH yu = pu
  // the tri-linear's middle line shrinks to the point yu, at kH ym = pm the parabola
  // shrinks to the point ym. The products decide, each within the tie tolerance, so that
  // at a tie the last bits of ymu, yur and yk cannot leave a point without a form. At the
  // ground surface kH = pu = 0: the initial line is the plateau and the curve is the one
  // with the parabola, which holds the cohesion's resistance.
  const double tie = 1.0 + Curve_Form_Tie_Tolerance;
  const double line_at_yu = zg >= 0.0 ? c.pu : q;  // the line through (ym, pm) at yu
  if (c.pu > 0.0 && c.kH * c.yu <= c.pu * tie) {
    c.type = Cem_Type::Bi_Linear;
  } else if (c.kH * c.ym <= c.pm * tie && c.kH * c.yu > line_at_yu * tie) {
    c.type = Cem_Type::Tri_Linear;
  } else if (0.0 <= c.yk && c.yk < c.ym) {
    c.type = Cem_Type::Parabolic;
  }
  return c;
}

void Compute_PY_Cemented_C_Phi_Soil(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  PY_Point_Loop([&](const PY_Point& pt) {
    Cemented_C_Phi_Inputs in;
    double pmult, ymult;
    if (!PY_Look_Up_Diameter(pt, in.b) || !PY_Look_Up_Multipliers(pt, pmult, ymult) ||
        !PY_Look_Up_Unit_Weight(pt, in.gamma)) {
      return false;
    }
    in.cu = fn_Cu_at_Depth_X(pt.z);
    if (Failed()) return false;
    M.py_point.PY_Cohesion = in.cu;

    // A layer may begin without cohesion at its very top; below it a cohesion is needed.
    if (in.cu < 1e-10 && fn_Below(pt.z, M.soil_layers.Layer_Top(L))) {
      Report_Zero_Cohesion(L, pt.z, in.cu);
      return false;
    }
    const double phi_degrees = fn_Phi_at_Depth_X(pt.z);
    if (Failed()) return false;
    in.phi = Radians(phi_degrees);
    if (in.phi < 1e-10) {
      Report_Zero_Friction_Angle();
      return false;
    }
    in.k = Cem_Subgrade_Modulus(L, pt, in.cu, phi_degrees, in.gamma);

    const double theta_eff = M.geometry.Effective_Slope_Angle;
    in.theta = std::fabs(theta_eff);
    if (in.theta > in.phi) {
      Report_Slope_Steeper_Than_Friction(L);
      return false;
    }
    if (in.cu <= 0.0 && fn_Sand_Slope_Margin(in.theta, in.phi) < 1e-10) {
      Report_Cohesionless_Slope(L);
      return false;
    }
    in.zg = pt.zg;
    in.H = fn_PY_Equivalent_Depth_From_Top(L, pt, 1e-8);
    const double yd = fn_PY_Signed_Deflection(pt);
    in.side_wedge = fn_Slope_Side(yd, theta_eff, 1e-14);
    in.side_cohesion = fn_Slope_Side(yd, theta_eff, 1e-20);
    in.J = M.py_point.PY_J_Soft_Clay;
    in.cyclic = M.options.Loading_CYCLIC;
    const Cemented_C_Phi_Curve c = fn_Cemented_C_Phi_Curve(in);
    const Cem_Point v{L, pt, in, phi_degrees, c};
    if (c.type == Cem_Type::None) {
      Report_Undetermined_Type(v);
      return false;
    }

    if (!print) {
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, false);
      // Below 1e-14 the initial slope k H, scaled like the rest of the curve.
      M.nodes.Node_Es(pt.i) = y < 1e-14 ? pmult * c.kH / ymult : pmult * c.p(y) / (y * ymult);
      if (M.nodes.Node_Es(pt.i) < 0.0) Message_File.line("An error ocurred");
      Set_PY_Soil_Movement_Load(pt);
      return true;
    }
    Print_Cem_Curve(v, pmult, ymult);
    return true;
  });
}

}  // namespace kavro
