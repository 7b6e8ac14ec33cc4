// "MassRock": massive rock. The rock mass strength follows the generalised Hoek-Brown
// criterion; the ultimate resistance is the smaller of a shallow wedge and a deep flow
// mechanism; the initial modulus Ki comes from the rock mass modulus and the pile's
// bending stiffness; the curve is the hyperbola p = y / (1 / Ki + y / pu). Soil movement
// enters the deflection but the lateral load term is never written, and cyclic loading
// has no effect.
#include "soil/py_massive_rock.h"

#include <cmath>
#include <string_view>

#include "model/depth_side.h"
#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

// The blocks of the per-layer look-ups go to the report and then to the runtime message
// file, and set the status themselves.
void Write_Both(std::string_view text) {
  Report_File.line(text);
  Message_File.line(text);
}

Fmt_Text Layer_Sentence(std::string_view text, std::int32_t L) {
  return format("(A,I0,A)", {text, static_cast<long long>(L), "."});
}

Fmt_Text Depth_Line(std::string_view label, double depth) {
  return format("(A,F0.3,1X,A)", {label, depth, M.labels.Label_Length.trimmed()});
}

void Write_Input_Error_Header(const Message& error, std::string_view sentence) {
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->blank_lines(2);
    f->line(error.heading);
    f->end_line();
    f->line(sentence);
    f->end_line();
  }
}

// Input Errors 83 and 87: the depth of the point lies outside the layer's profile depths.
void Report_Depth_Out_Of_Range(const Message& error, std::string_view what, std::int32_t L,
                               double D1, double D2, double z) {
  const Fmt_Text sentence = Layer_Sentence(
      format("(A,A,A)", {"The nodal point depth is out-of-range for ", what, " for layer "}), L);
  const Fmt_Text top = Depth_Line("Top depth of layer         = ,", D1);
  const Fmt_Text bottom = Depth_Line("Bottom depth of layer      = ,", D2);
  const Fmt_Text node = Depth_Line("Nodal point depth of layer = ,", z);
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->blank_lines(2);
    f->line(error.heading);
    f->end_line();
    f->line(sentence);
    f->end_line();
    f->line(top);
    f->line(bottom);
    f->line(node);
    f->line("Please revise the input data for this layer.");
    f->end_line();
  }
  Set_Error_Status(error);
}

// Input Errors 84 and 88: the layer's two profile depths do not increase.
void Report_Depth_Range(const Message& error, std::string_view what, std::int32_t L, double D1,
                        double D2) {
  Write_Input_Error_Header(
      error, Layer_Sentence(format("(A,A,A)", {"The depth range for ", what,
                                               " is less than or equal to zero for layer "}),
                            L));
  Write_Both(Depth_Line("Top depth of layer         = ,", D1));
  Write_Both(Depth_Line("Bottom depth of layer      = ,", D2));
  Write_Both("");
  Write_Both("Please revise the input data for this layer.");
  Write_Both("");
  Set_Error_Status(error);
}

// Input Errors 85, 86 and 89: an interpolated value out of its range.
void Report_Value_Out_Of_Range(const Message& error, std::string_view sentence, std::int32_t L,
                               std::string_view value_label, double value) {
  Write_Input_Error_Header(error, Layer_Sentence(sentence, L));
  Write_Both(format("(A,ES10.3)", {value_label, value}));
  Write_Both("Please revise the input data for this layer.");
  Write_Both("");
  Set_Error_Status(error);
}

// Input Data Error 82: neither an intact rock modulus nor a rock mass modulus.
void Report_No_Rock_Modulus() {
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(msg::No_Rock_Modulus.heading);
    f->end_line();
    f->line(f == &Report_File
                ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ");
    f->line("          for massive rock properties are both equal to zero.");
    f->end_line();
    f->line("Solution: Correct the input data so that the input data for either Option ");
    f->line("          1 or 2 input is valid.");
  }
  Set_Error_Status(msg::No_Rock_Modulus);
}

// Equivalent cohesion of a pair of principal stresses.
double fn_Equivalent_Cohesion(double qu, double mb, double sigma1, double sigma3) {
  const double D = sigma1 - sigma3;
  return std::sqrt(1.0 + qu * mb / (2.0 * D)) * (D * D) / (2.0 * D + 0.5 * qu * mb);
}

// Label, "= " in column 56, the value by Write_Real_Value in 12 characters, the unit.
void Write_Block_Real_Value(std::string_view label, double x, std::string_view unit = {}) {
  Write_Labelled_Real(label, x);
  const std::string_view u = trim_right(unit);
  if (!u.empty()) {
    Report_File.put(" ");
    Report_File.put(u);
  }
  Report_File.end_line();
}

// Bending stiffness of the pile at a printed curve at distance x along the pile: that of
// the first node of the section that holds x, by the rule of the node map.
double fn_Print_Depth_EI(double x, double EI) {
  const std::int32_t k = fn_Section_At_Depth(x);
  if (k < 1) return EI;
  const std::int32_t node = M.nodes.i_First_Node_Of_Section(k);
  return node >= 1 ? M.nodes.Node_EI0(node) : EI;
}

// Profile value V of layer L at X, linear between the layer's two points, after the depth
// checks whose errors are `outside` (X outside the layer's depths) and `range` (the depths
// do not increase). False when one of them stopped the look-up.
bool Interpolate_In_Layer(const FArray<double, 1, Max_Profile_Points>& V, std::int32_t L, double X,
                          const Message& outside, const Message& range, std::string_view what,
                          double& v) {
  const std::int32_t t = 2 * L - 1, b = 2 * L;
  const double D1 = M.soil_profile.Profile_Depth(t), D2 = M.soil_profile.Profile_Depth(b);
  // A node the layer holds on its typed top or bottom lies within the boundary tolerance.
  if (fn_Above(X, D1) || fn_Below(X, D2)) {
    Report_Depth_Out_Of_Range(outside, what, L, D1, D2, X);
    return false;
  }
  if (D2 - D1 <= 0.0) {
    Report_Depth_Range(range, what, L, D1, D2);
    return false;
  }
  v = V(t) + (V(b) - V(t)) * (X - D1) / (D2 - D1);
  return true;
}

// The 17 points of a printed curve: 0, then multiples of yk = pu / Ki, the deflection at
// which the curve reaches half its ultimate resistance. They are where the curve reaches
// the fractions f = 0.1, 0.2, ..., 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95 and 0.96 of pu,
// y / yk = f / (1 - f), written 1 / ((1 - f) / f) with the criterion's own digits of
// (1 - f) / f; the last point is 1.2 times the one before.
void Write_Massive_Rock_Table(const PY_Point& pt, const Massive_Rock_Curve& c, double pmult,
                              double ymult) {
  const bool us = M.options.IUNITS == USCS;
  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  us ? "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. "
                     : "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ",
                  pt.i);
  static constexpr double kFactors[17] = {0.0,
                                          1.0 / 9.0,
                                          0.25,
                                          1.0 / 2.3333333333333335,
                                          1.0 / 1.5,
                                          1.0,
                                          1.0 / 0.6666666666666667,
                                          1.0 / 0.4285714285714286,
                                          4.0,
                                          1.0 / 0.17647058823529416,
                                          1.0 / 0.11111111111111116,
                                          1.0 / 0.09289617486338786,
                                          1.0 / 0.07526881720430101,
                                          1.0 / 0.06382978723404253,
                                          1.0 / 0.05263157894736836,
                                          1.0 / 0.04166666666666674,
                                          1.2 / 0.04166666666666674};
  const double yk = c.pu / c.Ki;
  double y[17];
  for (int k = 0; k < 17; ++k) y[k] = yk * kFactors[k];
  Write_PY_Curve_Points(
      y, [&c](double yj) { return c.p(yj); }, pmult, ymult,
      us ? "): y (in), p (lb/in), for Massive Rock" : "): y (m),  p (kN/m),  for Massive Rock");
}

}  // namespace

double fn_Poisson_Ratio_at_Depth_X(double X, std::int32_t L) {
  double nu = 0.0;
  if (!Interpolate_In_Layer(M.soil_profile.Poisson_Ratio, L, X, msg::Poisson_Depth_Out_Of_Range,
                            msg::Poisson_Depth_Range, "Poisson's ratio", nu))
    return 0.0;
  if (nu <= 0.0) {
    Report_Value_Out_Of_Range(
        msg::Poisson_Ratio_Not_Positive,
        "The interpolated value for Poisson's ratio is less than or equal to zero for layer ", L,
        "Interpolated value of Poisson's ratio = ", nu);
    return 0.0;
  }
  if (nu >= 0.5) {
    Report_Value_Out_Of_Range(
        msg::Poisson_Ratio_Too_Large,
        "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ", L,
        "Interpolated value of Poisson's ratio = ", nu);
    return 0.0;
  }
  return nu;
}

double fn_HB_mi_of_Layer(std::int32_t L) { return M.soil_profile.HB_mi(2 * L - 1); }

double fn_GSI_of_Layer(std::int32_t L) { return M.soil_profile.GSI(2 * L - 1); }

double fn_Rock_Mass_Modulus_at_Depth_X(double X, std::int32_t L) {
  double Em = 0.0;
  if (!Interpolate_In_Layer(M.soil_profile.Rock_Mass_Modulus, L, X,
                            msg::Rock_Mass_Modulus_Depth_Out_Of_Range,
                            msg::Rock_Mass_Modulus_Depth_Range, "rock mass modulus", Em))
    return 0.0;
  if (Em < 0.0) {
    Report_Value_Out_Of_Range(
        msg::Rock_Mass_Modulus_Negative,
        "The interpolated value for rock mass modulus is less than zero for layer ", L,
        "Interpolated value of rock mass modulus = ", Em);
    return 0.0;
  }
  return Em;
}

Massive_Rock_Curve fn_Massive_Rock_Curve(const Massive_Rock_Inputs& in) {
  constexpr double t = kMassive_Rock_Tan_45, sn = kMassive_Rock_Sin_45, cs = kMassive_Rock_Cos_45;
  Massive_Rock_Curve c;
  const double b = in.b, qu = in.qu, gz = in.gz, H = in.H, GSI = in.GSI;
  c.mb = in.mi * std::exp((GSI - 100.0) / 28.0);
  c.s = std::exp((GSI - 100.0) / 9.0);
  c.a = fn_Max(0.5, 0.65 - GSI / 200.0);
  const double mb = c.mb, s = c.s, a = c.a;

  const double H3 = H / 3.0;
  c.s3s = fn_Max(0.0, in.g3 * H3);
  c.s3d = fn_Max(0.0, in.zg * gz);
  const double s3s = c.s3s, s3d = c.s3d;
  c.s1s = qu * std::pow(mb * s3s / qu + s, a) + s3s;
  c.s1d = qu * std::pow(mb * s3d / qu + s, a) + s3d;
  c.coh_s = fn_Equivalent_Cohesion(qu, mb, c.s1s, s3s);
  c.coh_d = fn_Equivalent_Cohesion(qu, mb, c.s1d, s3d);
  const double coh_s = c.coh_s, coh_d = c.coh_d;
  c.phi = Pi / 2.0 - std::asin(2.0 * coh_d / (c.s1d - s3d));

  // Shallow wedge. C1 is the cohesion's force on a side face of the wedge per unit depth,
  // so that C1, C2 and C3 are all line loads and pus is the same in every unit system.
  c.C1 = t * H * coh_s;
  c.C2 = (((gz * H + s3s) * t + coh_s) * b + cs * 2.0 * c.C1) / sn;
  c.C3 = b * coh_s / cs;
  c.C4 = t * H * (0.5 * H * gz + s3s);
  c.C5 = fn_Max(0.0, gz * b * (H - 2.0 * coh_s / (t * gz) + s3s / gz));
  c.pus = (2.0 * c.C1 + c.C3) * sn + c.C2 * cs - c.C5;

  // Deep flow mechanism.
  const double ta = std::tan(Pi / 4.0 - c.phi / 2.0);
  c.Pa = fn_Max(0.0, s3d * (ta * ta) - std::fabs(ta) * 2.0 * coh_d);
  c.tau_max = (in.units == USCS ? kMassive_Rock_Tau_Factor_US : kMassive_Rock_Tau_Factor_SI) *
              std::sqrt(qu);
  c.pud = (Pi / 4.0 * c.s1d - c.Pa + 2.0 * c.tau_max / 3.0) * b;
  c.pu = fn_Min(c.pud, c.pus);

  c.Em = in.Emi > 0.0 ? in.Emi : (in.Ei / 100.0) * std::exp(GSI / 21.7);
  const double Em = c.Em;
  // The diameter in feet or in units of 0.3048 m.
  const double b4 = (b * b) * (b * b);
  c.Ki = (b / (in.units == SI ? Meters_Per_Foot : Inches_Per_Foot)) * Em * std::exp(-2.0 * in.nu) *
         std::pow(in.EI / (Em * b4), 0.284);
  return c;
}

namespace {

// Warnings 330 and 331 of the modulus in use against the strength, then Input Data Errors
// 82 (no modulus at all) and 41 (no strength). False after an error.
bool Massive_Rock_Values_Checked(std::int32_t L, const PY_Point& pt,
                                 const Massive_Rock_Inputs& in) {
  // Option 2 takes the input rock mass modulus, option 1 computes it.
  if (in.Emi > 0.0) {
    const double r = in.Emi / in.qu;
    if (r < 10.0 || r > 350.0) Add_Warning(msg::Rock_Mass_Modulus_Ratio);
  } else {
    const double r = in.Ei / in.qu;
    if (r < 75.0 || r > 350.0) Add_Warning(msg::Intact_Rock_Modulus_Ratio);
  }
  if (in.Ei <= 0.0 && in.Emi <= 0.0) {
    Report_No_Rock_Modulus();
    return false;
  }
  // A strength of zero or less makes the Hoek-Brown terms not a number.
  if (in.qu <= 0.0) {
    Report_Rock_Strength_Not_Positive(msg::Massive_Rock_Strength, "massive rock", L, pt.z, in.qu);
    return false;
  }
  return true;
}

// The print-mode block of a point, its Line 7 record and its table.
void Write_Massive_Rock_Block(std::int32_t L, const PY_Point& pt, const Massive_Rock_Inputs& in,
                              const Massive_Rock_Curve& c, double pmult, double ymult) {
  const bool us = M.options.IUNITS == USCS;
  const std::string_view stress = M.labels.Label_Stress.view();
  const std::string_view length = M.labels.Label_Length.view();
  const std::string_view line_load = M.labels.Label_Line_Load.view();
  auto F = [](std::string_view label, double v, std::string_view unit = {}) {
    Write_PY_Block_Real(label, "F12.3", v, unit);
  };
  const double degrees = Degrees(c.phi);
  const double gz = in.gz, mi = in.mi;

  Write_PY_Block_Title(
      "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
  Write_PY_Block_Integer("Soil Layer Number", "I10", L);
  Write_PY_Block_Location(L, pt, in.b);
  Write_Block_Real_Value("Bending Stiffness of pile", in.EI, us ? "lb-in^2" : "kN-m^2");
  F("Uniaxial compressive strength", in.qu, stress);
  F("Average Effective Unit Weight", us ? gz * Cubic_Inches_Per_Cubic_Foot : gz,
    M.labels.Label_Unit_Weight.view());
  Write_PY_Block_Real("Poisson's Ratio", "F12.4", in.nu);
  const bool whole = std::isfinite(mi) && std::fabs(mi) < 1e9;
  Write_PY_Block_Integer("Hoek-Brown Material Index, mi", "I10",
                         whole ? static_cast<std::int32_t>(mi) : 0);
  F("Geological Strength Index, GSI", in.GSI);
  F("H_socket", in.H, length);
  F("Blast damage factor", 0.0);
  F("m_b", c.mb);
  Write_Block_Real_Value("a", c.a);
  Write_Block_Real_Value("s", c.s);
  Write_Block_Real_Value("Intact Rock Modulus", in.Ei, stress);
  const bool input_modulus = in.Emi > 0.0;
  Write_Block_Real_Value(
      input_modulus ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", c.Em,
      stress);
  F("Sigma_1 for p_us", c.s1s, stress);
  F("Sigma at H_socket/3 for p_us", c.s3s, stress);
  F("Sigma_1 for p_ud", c.s1d, stress);
  F("Sigma_3 used for p_ud", c.s3d, stress);
  F("Maximum interface shear stress, Tau_max", c.tau_max, stress);
  F("P_active", c.Pa, stress);
  F("Effective cohesion for p_us", c.coh_s, stress);
  F("Effective friction in radians for p_us", c.phi, "rad");
  F("Effective friction in degrees for p_us", degrees, "deg");
  Write_Block_Real_Value("C1", c.C1, line_load);
  Write_Block_Real_Value("C2", c.C2, line_load);
  Write_Block_Real_Value("C3", c.C3, line_load);
  Write_Block_Real_Value("C4", c.C4, line_load);
  Write_Block_Real_Value("C5", c.C5, line_load);
  F("Effective cohesion for p_ud", c.coh_d, stress);
  F("Effective friction angle in radians for p_ud", c.phi, "rad");
  F("Effective friction angle in degrees for p_ud", degrees, "deg");
  F("p_us", c.pus, line_load);
  F("p_ud", c.pud, line_load);
  F(c.pud > c.pus ? "p_u (shallow conditions control)" : "p_u (deep conditions control)", c.pu,
    line_load);
  F("K_i", c.Ki, stress);
  Write_PY_Block_Multipliers(pmult, ymult);
  Report_File.end_line();
  Report_File.line(input_modulus
                       ? "Computation Option 2: Input value for rock mass modulus used in "
                         "computations."
                       : "Computation Option 1: Rock mass modulus value computed internally.");
  Write_Massive_Rock_Table(pt, c, pmult, ymult);
}

}  // namespace

void Compute_PY_Massive_Rock(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  // The bending stiffness of a point that has none of its own is that of the point before.
  double EI = 0.0;

  PY_Point_Loop([&](const PY_Point& pt) {
    double pmult, ymult;
    Massive_Rock_Inputs in;
    if (!PY_Multipliers_And_Diameter(pt, pmult, ymult, in.b)) return false;
    if (print) {
      EI = fn_Print_Depth_EI(pt.x, EI);
    } else if (!std::isnan(M.nodes.Node_EI0(pt.i))) {
      EI = M.nodes.Node_EI0(pt.i);
    }
    in.EI = EI;
    in.gz = fn_Avg_Gamma_to_Depth_X(pt.z);
    if (Failed()) return false;
    in.qu = fn_HB_qu_at_Depth_X(pt.z);
    if (Failed()) return false;
    in.nu = fn_Poisson_Ratio_at_Depth_X(pt.z, L);
    if (Failed()) return false;
    // A bad depth sets status 99 without a message: the run ends with it.
    in.Ei = fn_Intact_Rock_Modulus_at_Depth_X(L, pt.z);
    if (Failed()) return false;
    in.Emi = fn_Rock_Mass_Modulus_at_Depth_X(pt.z, L);
    if (Failed()) return false;
    if (!Massive_Rock_Values_Checked(L, pt, in)) return false;

    in.mi = fn_HB_mi_of_Layer(L);
    in.GSI = fn_GSI_of_Layer(L);
    // Socket depth: the point's vertical depth below the top of the rock layer, as every
    // depth of the wedge (its confining stress is taken at Layer_Top + H / 3 below the
    // head). A battered pile's distance along the pile would deepen the wedge.
    in.H = pt.z - M.soil_layers.Layer_Top(L);
    in.g3 = fn_Avg_Gamma_to_Depth_X(M.soil_layers.Layer_Top(L) + in.H / 3.0);
    if (Failed()) return false;
    in.zg = pt.zg;
    in.units = M.options.IUNITS;
    const Massive_Rock_Curve c = fn_Massive_Rock_Curve(in);

    if (!print) {
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, true);
      // Below 1e-14 the hyperbola's initial slope Ki, scaled like the rest of the curve.
      M.nodes.Node_Es(pt.i) = y >= 1e-14 ? pmult / ymult * c.p(y) / y : pmult * c.Ki / ymult;
      return true;
    }
    Write_Massive_Rock_Block(L, pt, in, c, pmult, ymult);
    return true;
  });
}

}  // namespace kavro
