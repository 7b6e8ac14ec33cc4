// "WeakRock": an initial straight line of slope Kni up to the deflection ya, then a rise
// with the fourth root of the deflection to the ultimate resistance pur, reached at 16
// times the reference deflection yrm. The strength is governed by the depth below the top
// of the rock, measured through the rock layers directly above.
#include "soil/py_weak_rock.h"

#include <cmath>
#include <limits>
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

// Input Data Error 62: a compressive strength of zero or less away from an interface.
void Report_Zero_Strength_62(std::int32_t L) {
  const Fmt_Text solution =
      format("(A,I0)", {"Solution:  Check the input values for layer ", static_cast<long long>(L)});
  Write_Message_Block({msg::Weak_Rock_Strength_Not_Positive.heading, "",
                       "Problem:   The input value for compressive strength is less than or "
                       "equal to zero.",
                       "", solution.view()});
  Record_Error(msg::Weak_Rock_Strength_Not_Positive);
}

// Input Data Error 16: a strength of (nearly) zero after the first point of the call.
void Report_Zero_Strength_16() {
  Write_Message_Block(
      {msg::Weak_Rock_Zero_Strength.heading, "",
       "An error was detected when computing the p-y curve for weak rock.",
       "Problem:   The input value for the compressive strength of a weak rock was ",
       "           input as negative or zero (0).", "",
       "Solution:  Check the depth values for soil layering and soil shear strength ",
       "           values and correct the input data.", ""});
  Record_Error(msg::Weak_Rock_Zero_Strength);
}

// Input Data Error 63: k_rm outside (0, 0.01]; the report also lists the profile's values.
void Report_k_rm_Out_Of_Range(std::int32_t L, double z) {
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->line(msg::Weak_Rock_K_rm_Out_Of_Range.heading);
    f->end_line();
    f->line("Problem:  The input value for k_rm for weak rock is less than or equal to zero ");
    f->write("(A,F0.3,1X,A)",
             {"          or greater than 0.01 at depth = ", z, M.labels.Label_Length.view()});
  }
  Report_File.write("(A,I0,/,/,A,/)", {"Solution: Check the input values for layer ",
                                       static_cast<long long>(L), "The input data are:"});
  Report_File.line("   Depth        k_rm   ");
  Report_File.write("(T4,A)", {M.labels.Label_Length.view()});
  Report_File.line("----------   ----------");
  for (std::int32_t k = 1; k <= M.soil_profile.i_Number_of_Profile_Points; ++k) {
    Write_Real_Value(M.soil_profile.Profile_Depth(k), 10);
    Write_Blanks(3);
    Write_Real_Value(M.soil_profile.k_rm(k), 10);
    End_Report_Line();
  }
  End_Report_Line();
  Record_Error(msg::Weak_Rock_K_rm_Out_Of_Range);
}

// Runtime Error 22: a reference deflection yrm of zero or less.
void Report_Reference_Deflection(std::int32_t L) {
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(msg::Weak_Rock_Reference_Deflection.heading);
    f->end_line();
    f->line("An error was detected when computing the p-y curve for weak rock. ");
    f->line("Problem:  The input value for k_rm is less than or equal to zero. ");
    f->write("(A,I0,/)",
             {"Solution: Check the input values for weak rock properties in soil layer ",
              static_cast<long long>(L)});
  }
  Record_Error(msg::Weak_Rock_Reference_Deflection);
}

// The quotient that ya is the 1.333rd power of must be a positive finite number: with a
// negative initial modulus it is negative, with an initial modulus of 0 infinite (or not a
// number at zero strength), and either would leave every later modulus of the layer
// without meaning.
void Report_Curve_Quotient(std::int32_t L, double z, double q) {
  const Fmt_Text problem =
      format("(A,I0,A,F0.3,1X,A)",
             {"Problem:  The p-y curve for weak rock of soil layer ", static_cast<long long>(L),
              " cannot be formed at depth ", z, M.labels.Label_Length.trimmed()});
  const Fmt_Text value = format("(A,ES12.4,A)", {"          because pur / (2 yrm^0.25) / Kni = ", q,
                                                 " is zero, negative or not finite."});
  Write_Message_Block({msg::Weak_Rock_Curve_Quotient.heading, "", problem.view(), value.view(), "",
                       "Solution: Check the compressive strength and the initial modulus of rock "
                       "Eir of",
                       "          this layer: both must be greater than zero.", ""});
  Record_Error(msg::Weak_Rock_Curve_Quotient);
}

// Depth below the top of the rock: from the top of layer L, through every layer of weak
// rock, vuggy limestone or massive rock directly above it.
double fn_Depth_Below_Rock_Top(std::int32_t L, double z) {
  double xr = z + 1e-8 - M.soil_layers.Layer_Top(L);
  for (std::int32_t j = L - 1; j >= 1; --j) {
    if (!Is_Rock(fn_Layer_Soil_Type(j))) break;
    xr += M.soil_layers.Layer_Bottom(j) - M.soil_layers.Layer_Top(j);
  }
  return xr;
}

// The strength checks of a point off a layer interface (the strength there is a blend of
// two layers and is not checked): the warnings of US customary runs, Input Data Error 62,
// the warnings of SI runs. False after the error.
bool Weak_Rock_Strength_Checked(std::int32_t L, double qu) {
  if (M.soil_lookup.b_AtNode) return true;
  if (M.options.IUNITS == USCS) {
    if (qu < 100.0) Add_Warning(msg::Weak_Rock_Strength_Low_US);
    if (qu > 1000.0) Add_Warning(msg::Weak_Rock_Strength_High_US);
  }
  if (qu <= 0.0) {
    Report_Zero_Strength_62(L);
    return false;
  }
  // The SI bounds are 100 and 1000 psi in kPa, to the criterion's own digits.
  if (M.options.IUNITS == SI) {
    if (qu < KPa_100_Psi_Weak_Rock) Add_Warning(msg::Weak_Rock_Strength_Low_SI);
    if (qu > KPa_1000_Psi_Weak_Rock) Add_Warning(msg::Weak_Rock_Strength_High_SI);
  }
  return true;
}

// p(y) of the curve, after the free-form line of a ratio y / yrm at or below zero.
double fn_Weak_Rock_p(const Weak_Rock_Curve& c, double y) {
  if (c.Ratio_Not_Positive(y)) Message_File.write("(1X,A,1X,ES22.15)", {"ERROR 3", y / c.yrm});
  return c.p(y);
}

// The print-mode block of a point, its Line 7 record and its table.
void Write_Weak_Rock_Block(std::int32_t L, const PY_Point& pt, const Weak_Rock_Inputs& in,
                           const Weak_Rock_Curve& c, double gamma, double pmult, double ymult) {
  const bool us = M.options.IUNITS == USCS;
  const double b = in.b;
  Write_PY_Block_Title("p-y Curve Computed Using Weak Rock Criteria");
  Write_PY_Block_Integer("Soil Layer Number", "I12", L);
  Write_PY_Block_Location(L, pt, b);
  if (us) {
    Write_PY_Block_Real("Average effective unit weight", "F12.3",
                        gamma * Cubic_Inches_Per_Cubic_Foot, M.labels.Label_Unit_Weight.view());
  } else {
    Write_PY_Block_Real("Average effective unit weight", "F12.5", gamma,
                        M.labels.Label_Unit_Weight_In.view());
  }
  const std::string_view stress = M.labels.Label_Stress.view();
  const std::string_view length = M.labels.Label_Length.view();
  const std::string_view line_load = M.labels.Label_Line_Load.view();
  Write_PY_Block_Real("Unconfined compressive strength", "F12.3", in.qu, stress);
  Write_PY_Block_Real("Eir", "F12.0", in.Eir, stress);
  Write_PY_Block_Real("RQD", "F12.3", in.RQD, "%");
  Write_PY_Block_Real("k_rm", "F12.5", in.k_rm);
  Write_PY_Block_Real("Alpha_r", "F12.3", c.alpha_r);
  Write_PY_Block_Real("Xr", "F12.3", in.xr, length);
  // p = K_ir y: a line load per deflection, the unit of a stress.
  Write_PY_Block_Real("K_ir", "ES12.5", c.Kni, stress);
  Write_PY_Block_Real("Yu", "F12.5", 3.0 * b / 80.0, length);
  Write_PY_Block_Real("Yrm", "F12.5", c.yrm, length);
  Write_PY_Block_Real("Y_A", "ES12.5", c.ya, length);
  Write_PY_Block_Real("Pu", "F12.3", c.pur, line_load);
  Write_PY_Block_Multipliers(pmult, ymult);

  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  us ? "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. "
                     : "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ",
                  pt.i);
  static constexpr double kFractions[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                            0.4,  0.5,  0.6,  0.7,  0.8, 0.9};
  const double ya = c.ya, yrm = c.yrm;
  const double span = 16.0 * yrm - ya;
  double y[17];
  y[0] = 0.0;
  y[1] = ya;  // on the fourth-root branch
  for (int k = 0; k < 13; ++k) y[k + 2] = ya + kFractions[k] * span;
  y[15] = 16.0 * yrm;
  y[16] = 20.0 * yrm;
  Write_PY_Curve_Points(
      y, [&](double yk) { return fn_Weak_Rock_p(c, yk); }, pmult, ymult,
      us ? "): y(in), p(lb/in), for weak rock" : "): y(m),  p(kN/m),  for weak rock");
  End_Report_Line();
}

}  // namespace

void Compute_PY_Weak_Rock(std::int32_t L) {
  // A run without a number of cycles counts one from here on.
  if (M.options.Number_of_Cycles <= 0.0) M.options.Number_of_Cycles = 1.0;
  const bool print = fn_PY_Print_Mode();

  PY_Point_Loop([&](const PY_Point& pt) {
    double pmult, ymult;
    Weak_Rock_Inputs in;
    if (!PY_Multipliers_And_Diameter(pt, pmult, ymult, in.b)) return false;
    in.qu = fn_Cu_at_Depth_X(pt.z);
    if (Failed()) return false;
    if (!Weak_Rock_Strength_Checked(L, in.qu)) return false;

    in.RQD = fn_RQD_at_Depth_X(pt.z);
    if (Failed()) return false;
    in.Eir = fn_Eir_at_Depth_X(L, pt.z);
    if (Failed()) return false;

    if (in.qu < Weak_Rock_Zero_Strength_Limit && pt.i > M.soil_layers.i_First_Node_py) {
      Report_Zero_Strength_16();
      return false;
    }

    const double gamma = fn_Avg_Gamma_to_Depth_X(pt.z);
    if (Failed()) return false;

    in.k_rm = fn_k_rm_at_Depth_X(pt.z, L);
    if (Failed()) return false;
    if (in.k_rm <= 0.0 || in.k_rm > 0.01) {
      Report_k_rm_Out_Of_Range(L, pt.z);
      return false;
    }
    if (in.k_rm < 0.00005) Add_Warning(msg::Weak_Rock_K_rm_Small);
    if (in.k_rm > 0.0005) Add_Warning(msg::Weak_Rock_K_rm_Large);

    in.xr = fn_Depth_Below_Rock_Top(L, pt.z);
    const Weak_Rock_Curve c = fn_Weak_Rock_Curve(in);
    if (c.yrm <= 0.0) {
      Report_Reference_Deflection(L);
      return false;
    }
    if (c.quotient <= 0.0) Message_File.line(" ERROR 2 BEFORE EQN 11");
    if (!(c.quotient > 0.0 && c.quotient < std::numeric_limits<double>::infinity())) {
      Report_Curve_Quotient(L, pt.z, c.quotient);
      return false;
    }

    if (!print) {
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, false);
      const double p = fn_Weak_Rock_p(c, y);
      // The initial line is a branch of the curve like the one above it: the multipliers
      // scale both, so that a group's p-multiplier acts where the rock is barely loaded
      // too and the branches meet as they do without multipliers.
      M.nodes.Node_Es(pt.i) = y < c.ya ? pmult * c.Kni / ymult : pmult * p / (y * ymult);
      Set_PY_Soil_Movement_Load(pt);
      return true;
    }
    Write_Weak_Rock_Block(L, pt, in, c, gamma, pmult, ymult);
    return true;
  });
}

}  // namespace kavro
