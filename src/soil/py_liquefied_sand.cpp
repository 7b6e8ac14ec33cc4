// "Liq Sand": the concave-up curve of Rollins et al. (2005) for liquefied sand,
// p = Pd A (B y)^C with y in millimetres and p in kN/m, limited by an upper bound, with a
// diameter factor Pd and the depth normalised by the initial vertical stress. The curve is
// formed in meters and kilonewtons; US customary values are converted on the way.
#include "soil/py_liquefied_sand.h"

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

// The deflections of a printed curve that does not reach its cap: meters, and inches (the
// last two are 150 mm and 157.5 mm).

constexpr double kFixed_Deflections_SI[17] = {0.0,   0.003, 0.0065, 0.01,  0.0125, 0.015,
                                              0.03,  0.045, 0.06,   0.075, 0.09,   0.1,
                                              0.115, 0.125, 0.14,   0.15,  0.1575};
constexpr double kFixed_Deflections_US[17] = {0.0,
                                              0.125,
                                              0.25,
                                              0.375,
                                              0.5,
                                              1.0,
                                              1.5,
                                              2.0,
                                              2.5,
                                              3.0,
                                              3.5,
                                              4.0,
                                              4.5,
                                              5.0,
                                              5.5,
                                              5.905511811023622,
                                              6.200787401574804};

// The printed curve of print mode: the block, its notes, the plot records and the table.
void Print_Liquefied_Sand_Curve(std::int32_t L, const PY_Point& pt, const Liquefied_Sand_Inputs& in,
                                const Liquefied_Sand_Curve& c, double pmult, double ymult) {
  const bool us = in.us;
  const double yu = c.Yu();
  const double ft = us ? Inches_Per_Foot : 1.0;
  const std::string_view depth_unit =
      us ? M.labels.Label_Depth.view() : M.labels.Label_Length.view();
  Report_File.blank_lines(2);
  Report_File.line("p-y Curve Computed Using Liquefied Sand Criteria");
  Report_File.blank_lines(2);
  Write_PY_Block_Real(
      format("(A,I0,A)", {"Depth of top of Layer ", static_cast<long long>(L), " below pile head"}),
      "F12.3", M.soil_layers.Layer_Top(L) / ft, M.labels.Label_Depth.view());
  Write_PY_Block_Real("Depth of p-y curve below pile head", "F12.3", pt.z / ft, depth_unit);
  Write_PY_Block_Real("Depth of p-y curve below ground surface", "F12.3", pt.zg / ft, depth_unit);
  if (L != 1) {
    Write_PY_Block_Real("Normalized depth below ground surface in meters*", "F12.3", c.zn, "m");
  }
  if (us) {
    Write_PY_Block_Real("Pile diameter", "F12.3", in.b, M.labels.Label_Length.view());
  } else {
    Write_PY_Block_Real("Pile diameter", "F12.3", in.b * Millimeters_Per_Meter,
                        M.labels.Label_Small_Length.view());
  }
  Write_PY_Block_Real("Pile diameter in meters", "F12.3", c.bm, "m");
  if (us) {
    Write_PY_Block_Real("Average effective unit weight", "F12.3",
                        in.gamma * Cubic_Inches_Per_Cubic_Foot, M.labels.Label_Unit_Weight.view());
  } else {
    Write_PY_Block_Real("Average effective unit weight", "F12.5", in.gamma,
                        M.labels.Label_Unit_Weight_In.view());
  }
  Write_PY_Block_Real("A", "F12.5", c.A);
  Write_PY_Block_Real("B", "F12.5", c.B);
  Write_PY_Block_Real("C", "F12.5", c.C);
  Write_PY_Block_Real("Pd", "F12.5", c.Pd);
  Write_PY_Block_Real("Upper limit on P", "F12.3", c.Pmax, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("Yu", "F12.5", yu, M.labels.Label_Length.view());
  Write_PY_Block_Real("p-multiplier", "F12.5", pmult);
  Write_PY_Block_Real("y-multiplier", "F12.5", ymult);
  Report_File.end_line();
  if (L != 1) {
    Report_File.line(
        "The depth of the p-y curve was equated to the initial vertical stress divided ");
    Report_File.line("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
  }
  if (c.zn > 6.0) {
    Report_File.line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
    Report_File.line("6.0 meters recommended by Rollins, et al. (2005)");
  }

  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ", pt.i);
  double y[17];
  if (c.capped) {
    for (int j = 1; j <= 15; ++j) y[j - 1] = (j - 1) * yu / 15.0;
    y[15] = yu;
    y[16] = 1.05 * yu;
  } else {
    const double(&fixed)[17] = us ? kFixed_Deflections_US : kFixed_Deflections_SI;
    for (int j = 0; j < 17; ++j) y[j] = fixed[j];
  }
  Write_PY_Curve_Points(
      y, [&](double yj) { return c.p(yj); }, pmult, ymult,
      us ? "): y(in), p(lb/in), for liquefied sand" : "): y(m),  p(kN/m),  for liquefied sand");
}

}  // namespace

double Liquefied_Sand_Curve::p(double y) const {
  if (us)
    return fn_Min(
        Pmax, Pd * Lb_In_Per_KN_M_Liquefied_Sand * A * std::pow(Millimeters_Per_Inch * B * y, C));
  return fn_Min(Pmax, Pd * A * std::pow(Millimeters_Per_Meter * B * y, C));
}

double Liquefied_Sand_Curve::Yu() const {
  // Formed in millimetres.
  const double yu_mm = capped ? std::pow(15.0 / A, 1.0 / C) / B : 150.0;
  return us ? yu_mm / Millimeters_Per_Inch : yu_mm / Millimeters_Per_Meter;
}

Liquefied_Sand_Curve fn_Liquefied_Sand_Curve(const Liquefied_Sand_Inputs& in) {
  const bool us = in.us;
  Liquefied_Sand_Curve c;
  c.us = us;
  c.bm = us ? in.b * Meters_Per_Inch : in.b;
  c.Pd = c.bm <= 0.3 ? c.bm / 0.3 : 3.81 * std::log(c.bm) + 5.6;
  // Below the first layer the depth is the one at which a unit weight of 10 kN/m3 gives the
  // same vertical stress.
  if (!in.normalised) {
    c.zn = us ? in.zg * Meters_Per_Inch : in.zg;
  } else {
    c.zn = us ? (in.gamma * in.zg / Pci_10_KN_M3_Liquefied_Sand) * Meters_Per_Inch
              : in.zg * in.gamma / 10.0;
  }
  c.A = 3e-7 * std::pow(c.zn + 1.0, 6.05);
  c.B = 2.8 * std::pow(c.zn + 1.0, 0.11);
  c.C = 2.85 * std::pow(c.zn + 1.0, -0.41);
  double P150 = c.A * std::pow(150.0 * c.B, c.C);
  c.capped = P150 >= 15.0;
  if (c.capped) P150 = 15.0;
  c.Pmax = us ? c.Pd * P150 * Lb_In_Per_KN_M_Liquefied_Sand : c.Pd * P150;
  return c;
}

void Compute_PY_Liquefied_Sand(std::int32_t L) {
  // The cycles of loading are not used here, but a count of 0 or less is corrected for the
  // rest of the run.
  if (M.options.Number_of_Cycles <= 0.0) M.options.Number_of_Cycles = 1.0;
  const bool print = fn_PY_Print_Mode();
  PY_Point_Loop([&](const PY_Point& pt) {
    Liquefied_Sand_Inputs in;
    double pmult, ymult;
    if (!PY_Look_Up_Multipliers(pt, pmult, ymult) || !PY_Look_Up_Diameter(pt, in.b) ||
        !PY_Look_Up_Unit_Weight(pt, in.gamma)) {
      return false;
    }
    in.zg = pt.zg;
    in.normalised = L != 1;
    in.us = M.options.IUNITS == USCS;
    const Liquefied_Sand_Curve c = fn_Liquefied_Sand_Curve(in);

    if (!print) {
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, true);
      M.nodes.Node_Es(pt.i) = y == 0.0 ? 0.0 : pmult / ymult * c.p(y) / y;
      Set_PY_Soil_Movement_Load(pt);
      return true;
    }
    Print_Liquefied_Sand_Curve(L, pt, in, c, pmult, ymult);
    return true;
  });
}

}  // namespace kavro
