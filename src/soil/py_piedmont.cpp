// "Piedmont": residual soil whose curve follows from an initial modulus taken from one
// in-situ field test. Linear up to 0.001 b, then softening by a logarithmic law, and flat
// from 0.0375 b on. The lateral load term is never written.
#include "soil/py_piedmont.h"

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

// The field test of a layer: its lines in the printed block and the initial modulus per
// unit of its value. Esi per unit of the field value: 22 per blow (SPT), 0.118 x
// 6.894757293168 (CPT), 0.076 (DMT) and 0.235 (PMT) in US customary units; in SI the same
// per kPa and metre, to the criterion's digits: 151.684660449696 = 22 x 6.894757293168,
// 0.52400155404 = 0.076 x 6.89475729 and 1.6202679631499999 = 0.235 x 6.89475729, the last
// two of the value in psi.
struct Field_Test {
  std::string_view name;
  std::string_view value_label;
  std::string_view us_unit, si_unit;
  double us_factor, si_factor;
  bool si_factor_per_psi;
};

const Field_Test* fn_Field_Test(std::int32_t code) {
  static constexpr Field_Test kTests[Field_Tests] = {
      {"Standard Penetration Test", "SPT  N60-value", " blows/ft", " blows/0.3 m", 22.0,
       151.684660449696, false},
      {"Cone Penetration Test", "CPT qc", " psi", " kPa", 0.813581360593824, 0.813581360593824,
       false},
      {"Dilatometer Test", "DMT Edmt", " psi", " kPa", 0.076, 0.52400155404, true},
      {"Pressuremeter Test", "DMT Epmt    ", " psi", " kPa", 0.235, 1.6202679631499999, true},
  };
  if (!Is_Field_Test(code)) return nullptr;
  return &kTests[code - Field_Test_SPT];
}

}  // namespace

double fn_Initial_PY_Modulus_at_Depth_X(std::int32_t L, std::int32_t unit_system, double z) {
  const std::int32_t t = 2 * L - 1, b = 2 * L;
  const std::int32_t code =
      M.soil_profile.Field_Test_Type(t);  // the top point's test holds for the layer
  const Field_Test* test = fn_Field_Test(code);
  if (test == nullptr || (unit_system != USCS && unit_system != SI)) return 0.0;
  const double D1 = M.soil_profile.Profile_Depth(t), D2 = M.soil_profile.Profile_Depth(b);
  if (D2 == D1) {
    // A layer of zero thickness has no gradient to follow.
    Report_Zero_Thickness_Layer(L, z);
    return 0.0;
  }
  const auto& V = M.soil_profile.*Field_Test_Values[code - Field_Test_SPT];
  const double v = V(t) + (z - D1) * (V(b) - V(t)) / (D2 - D1);
  M.py_point.PY_Cone_Tip_Resistance = v;
  if (unit_system == USCS) return test->us_factor * v;
  const double w = test->si_factor_per_psi ? v / KPa_Per_Psi_Piedmont : v;
  return w * test->si_factor / Meters_Per_Inch;
}

void Compute_PY_Piedmont_Residual(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  const bool us = M.options.IUNITS == USCS;

  PY_Point_Loop([&](const PY_Point& pt) {
    double pmult, ymult, b;
    if (!PY_Multipliers_And_Diameter(pt, pmult, ymult, b)) return false;
    const double Esi = fn_Initial_PY_Modulus_at_Depth_X(L, M.options.IUNITS, pt.z);
    if (Failed()) return false;

    const Piedmont_Curve c = fn_Piedmont_Curve({b, Esi});

    if (!print) {
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, false);
      // Below 1e-14 the initial slope b Esi, scaled like the rest of the curve.
      M.nodes.Node_Es(pt.i) = y < 1e-14 ? pmult * b * Esi / ymult : pmult * c.p(y) / (ymult * y);
      return true;
    }

    Write_PY_Block_Title("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    Write_PY_Block_Integer("Soil Layer Number", "I10", L);
    Write_PY_Block_Location(L, pt, b);
    if (const Field_Test* test = fn_Field_Test(M.soil_profile.Field_Test_Type(2 * L - 1))) {
      Write_Value_Label("Type of Field Test");
      Report_File.line(test->name);
      Write_PY_Block_Real(test->value_label, "F12.3", M.py_point.PY_Cone_Tip_Resistance,
                          us ? test->us_unit : test->si_unit);
    }
    Write_Value_Label("Initial p-y Modulus from Field Tests");
    Report_File.write("(F12.3,1X,3A)",
                      {Esi, M.labels.Label_Stress.trimmed(), "/", M.labels.Label_Length.trimmed()});
    Write_PY_Block_Multipliers(pmult, ymult);

    Write_PY_Line_7(
        M.py_depths.PY_Depth(pt.i),
        us ? "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. "
           : "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. ",
        pt.i);
    double y[17];
    y[0] = 0.0;
    y[1] = c.y1;
    for (int j = 1; j <= 13; ++j) y[j + 1] = c.y1 + j * (c.y2 - c.y1) / 14.0;
    y[15] = c.y2;
    y[16] = 1.05 * c.y2;
    Write_PY_Curve_Points(
        y, [&c](double yj) { return c.p(yj); }, pmult, ymult,
        us ? "): y(in), p(lb/in), for Piedmont residual soil"
           : "): y(m),  p(kN/m),  for Piedmont residual soil");
    return true;
  });
}

}  // namespace kavro
