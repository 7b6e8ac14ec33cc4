// "MassRock": massive rock. The rock mass strength follows the generalised Hoek-Brown
// criterion; the ultimate resistance is the smaller of a shallow wedge and a deep flow
// mechanism; the initial modulus Ki comes from the rock mass modulus and the pile's
// bending stiffness; the curve is the hyperbola p = y / (1 / Ki + y / pu). Soil movement
// enters the deflection but the lateral load term is never written, and cyclic loading
// has no effect.
#include <cmath>
#include <string_view>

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

// Bending stiffness of the pile at a printed depth: that of the first node of the first
// section whose bottom reaches the depth. A depth below every section bottom (it can only
// differ from the tip by rounding) takes the last section.
double fn_Print_Depth_EI(double z, double EI) {
  const std::int32_t ns = M.sections.i_Number_of_Sections;
  std::int32_t k = ns;
  for (std::int32_t s = 1; s <= ns; ++s) {
    if (M.property_profile.Prop_Depth(2 * s) >= z) {
      k = s;
      break;
    }
  }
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
  if (X < D1 || X > D2) {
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

void Compute_PY_Massive_Rock(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  const bool us = M.options.IUNITS == USCS;
  // The wedge angle is fixed at 45 degrees: tan, sin and cos as the criterion takes them.
  constexpr double t = 0.9999999999999999, sn = 0.7071067811865475, cs = 0.7071067811865476;
  // The bending stiffness of a point that has none of its own is that of the point before.
  double EI = 0.0;

  PY_Point_Loop([&](const PY_Point& pt) {
    double pmult, ymult, b;
    if (!PY_Multipliers_And_Diameter(pt, pmult, ymult, b)) return false;
    if (print) {
      EI = fn_Print_Depth_EI(pt.z, EI);
    } else if (!std::isnan(M.nodes.Node_EI0(pt.i))) {
      EI = M.nodes.Node_EI0(pt.i);
    }
    const double gz = fn_Avg_Gamma_to_Depth_X(pt.z);
    if (Failed()) return false;
    const double qu = fn_HB_qu_at_Depth_X(pt.z);
    if (Failed()) return false;
    const double nu = fn_Poisson_Ratio_at_Depth_X(pt.z, L);
    if (Failed()) return false;
    // A bad depth sets status 99 without a message: the run ends with it.
    const double Ei = fn_Intact_Rock_Modulus_at_Depth_X(L, pt.z);
    if (Failed()) return false;
    const double Emi = fn_Rock_Mass_Modulus_at_Depth_X(pt.z, L);
    if (Failed()) return false;

    // Option 2 takes the input rock mass modulus, option 1 computes it.
    const bool input_modulus = Emi > 0.0;
    if (input_modulus) {
      const double r = Emi / qu;
      if (r < 10.0 || r > 350.0) Add_Warning(msg::Rock_Mass_Modulus_Ratio);
    } else {
      const double r = Ei / qu;
      if (r < 75.0 || r > 350.0) Add_Warning(msg::Intact_Rock_Modulus_Ratio);
    }
    if (Ei <= 0.0 && Emi <= 0.0) {
      Report_No_Rock_Modulus();
      return false;
    }
    // A strength of zero or less makes the Hoek-Brown terms not a number.
    if (qu <= 0.0) {
      Report_Rock_Strength_Not_Positive(msg::Massive_Rock_Strength, "massive rock", L, pt.z, qu);
      return false;
    }

    // Hoek-Brown parameters, blast damage factor 0.
    const double mi = fn_HB_mi_of_Layer(L);
    const double GSI = fn_GSI_of_Layer(L);
    const double mb = mi * std::exp((GSI - 100.0) / 28.0);
    const double s = std::exp((GSI - 100.0) / 9.0);
    const double a = fn_Max(0.5, 0.65 - GSI / 200.0);

    // Socket depth along the pile from the top of the rock layer.
    const double H = pt.x - M.soil_layers.Layer_Top(L);
    const double H3 = H / 3.0;
    const double g3 = fn_Avg_Gamma_to_Depth_X(M.soil_layers.Layer_Top(L) + H3);
    if (Failed()) return false;
    const double s3s = fn_Max(0.0, g3 * H3);
    const double s3d = fn_Max(0.0, pt.zg * gz);
    const double s1s = qu * std::pow(mb * s3s / qu + s, a) + s3s;
    const double s1d = qu * std::pow(mb * s3d / qu + s, a) + s3d;
    const double coh_s = fn_Equivalent_Cohesion(qu, mb, s1s, s3s);
    const double coh_d = fn_Equivalent_Cohesion(qu, mb, s1d, s3d);
    const double phi = Pi / 2.0 - std::asin(2.0 * coh_d / (s1d - s3d));

    // Shallow wedge. C1 adds a length to a stress as the method states it, so p_us depends
    // on the unit system.
    const double C1 = t * H + coh_s;
    const double C2 = (((gz * H + s3s) * t + coh_s) * b + cs * 2.0 * C1) / sn;
    const double C3 = b * coh_s / cs;
    const double C4 = t * H * (0.5 * H * gz + s3s);
    const double C5 = fn_Max(0.0, gz * b * (H - 2.0 * coh_s / (t * gz) + s3s / gz));
    const double pus = (2.0 * C1 + C3) * sn + C2 * cs - C5;

    // Deep flow mechanism.
    const double ta = std::tan(Pi / 4.0 - phi / 2.0);
    const double Pa = fn_Max(0.0, s3d * (ta * ta) - std::fabs(ta) * 2.0 * coh_d);
    const double tau_max = (us ? 5.4194 : 14.23025) * std::sqrt(qu);
    const double pud = (Pi / 4.0 * s1d - Pa + 2.0 * tau_max / 3.0) * b;
    const double pu = fn_Min(pud, pus);

    const double Em = input_modulus ? Emi : (Ei / 100.0) * std::exp(GSI / 21.7);
    // The diameter in feet or in units of 0.3048 m.
    const double b4 = (b * b) * (b * b);
    const double Ki = (b / (M.options.IUNITS == SI ? 0.3048 : 12.0)) * Em * std::exp(-2.0 * nu) *
                      std::pow(EI / (Em * b4), 0.284);
    auto p_of_y = [&](double y) { return y > 0.0 ? y / (1.0 / Ki + y / pu) : 0.0; };

    if (!print) {
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, true);
      M.nodes.Node_Es(pt.i) = y >= 1e-14 ? pmult / ymult * p_of_y(y) / y : Ki / ymult;
      return true;
    }

    const std::string_view stress = M.labels.Label_Stress.view();
    const std::string_view length = M.labels.Label_Length.view();
    const std::string_view line_load = M.labels.Label_Line_Load.view();
    auto F = [](std::string_view label, double v, std::string_view unit = {}) {
      Write_PY_Block_Real(label, "F12.3", v, unit);
    };
    const double degrees = phi * 180.0 / Pi;

    Write_PY_Block_Title(
        "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
    Write_PY_Block_Integer("Soil Layer Number", "I10", L);
    Write_PY_Block_Location(L, pt, b);
    Write_Block_Real_Value("Bending Stiffness of pile", EI, us ? "lb-in^2" : "kN-m^2");
    F("Uniaxial compressive strength", qu, stress);
    F("Average Effective Unit Weight", us ? gz * Cubic_Inches_Per_Cubic_Foot : gz,
      M.labels.Label_Unit_Weight.view());
    Write_PY_Block_Real("Poisson's Ratio", "F12.4", nu);
    const bool whole = std::isfinite(mi) && std::fabs(mi) < 1e9;
    Write_PY_Block_Integer("Hoek-Brown Material Index, mi", "I10",
                           whole ? static_cast<std::int32_t>(mi) : 0);
    F("Geological Strength Index, GSI", GSI);
    F("H_socket", H, length);
    F("Blast damage factor", 0.0);
    F("m_b", mb);
    Write_Block_Real_Value("a", a);
    Write_Block_Real_Value("s", s);
    Write_Block_Real_Value("Intact Rock Modulus", Ei, stress);
    Write_Block_Real_Value(
        input_modulus ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", Em,
        stress);
    F("Sigma_1 for p_us", s1s, stress);
    F("Sigma at H_socket/3 for p_us", s3s, stress);
    F("Sigma_1 for p_ud", s1d, stress);
    F("Sigma_3 used for p_ud", s3d, stress);
    F("Maximum interface shear stress, Tau_max", tau_max, stress);
    F("P_active", Pa, stress);
    F("Effective cohesion for p_us", coh_s, stress);
    F("Effective friction in radians for p_us", phi, "rad");
    F("Effective friction in degrees for p_us", degrees, "deg");
    Write_Block_Real_Value("C1", C1, line_load);
    Write_Block_Real_Value("C2", C2, line_load);
    Write_Block_Real_Value("C3", C3, line_load);
    Write_Block_Real_Value("C4", C4, line_load);
    Write_Block_Real_Value("C5", C5, line_load);
    F("Effective cohesion for p_ud", coh_d, stress);
    F("Effective friction angle in radians for p_ud", phi, "rad");
    F("Effective friction angle in degrees for p_ud", degrees, "deg");
    F("p_us", pus, line_load);
    F("p_ud", pud, line_load);
    F(pud > pus ? "p_u (shallow conditions control)" : "p_u (deep conditions control)", pu,
      line_load);
    F("K_i", Ki, stress);
    Write_PY_Block_Multipliers(pmult, ymult);
    Report_File.end_line();
    Report_File.line(input_modulus
                         ? "Computation Option 2: Input value for rock mass modulus used in "
                           "computations."
                         : "Computation Option 1: Rock mass modulus value computed internally.");

    Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                    us ? "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. "
                       : "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ",
                    pt.i);
    // Multiples of the deflection at which the curve reaches half its ultimate resistance.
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
    const double yk = pu / Ki;
    double y[17];
    for (int k = 0; k < 17; ++k) y[k] = yk * kFactors[k];
    Write_PY_Curve_Points(
        y, p_of_y, pmult, ymult,
        us ? "): y (in), p (lb/in), for Massive Rock" : "): y (m),  p (kN/m),  for Massive Rock");
    return true;
  });
}

}  // namespace kavro
