// Test support for moment-curvature curves: a fresh run model, the two sections the tests
// lean on (a 24 in x 0.5 in steel pipe and a 36 in drilled shaft of 12 bars), set up as
// the reader leaves them, and the section computation of section 1.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "model/model.h"
#include "section/section_fixture.h"
#include "section/section_model.h"

namespace kavro::test {

// The pipe: E I = 29000 x pi/64 (24^4 - 23^4) kip-in^2, Fy Z = 36 x (24^3 - 23^3)/6 in-kip.
constexpr double kPipe_E = 29000.0, kPipe_Fy = 36.0;
inline double Pipe_EI() {
  return kPipe_E * 3.141592653589793 / 64.0 *
         (24.0 * 24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0 * 23.0);
}
inline double Pipe_Fy_Z() { return kPipe_Fy * (24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0) / 6.0; }

class Curve_Test : public Section_Test {
 protected:
  void SetUp() override {
    Section_Test::SetUp();
    Reset_Run_Model();
    static const Pile_Section kBlank{};
    for (long s = 1; s <= 2; ++s) M.sections.Pile_Section(s) = kBlank;
    M.options.i_Analysis_Type = Analysis_Type_Pile;
    M.sections.i_Number_of_Sections = 1;
    M.run.i_Current_Section = 1;
    M.options.UseLRFD = false;
    M.axial_thrusts.i_Number_of_LRFD_Thrusts = 0;
    M.axial_thrusts.LRFD_Thrust.fill(0.0);
    M.axial_thrusts.Axial_Thrust.fill(0.0);
    Use_Thrusts({0.0});
  }

  // Section s: a drilled shaft 36 in across, f'c 4 ksi, 12 bars of 1.0 sq. in. and
  // 1.128 in on a circle at 3 in clear cover, fy 60 ksi, Es 29000 ksi (psi as read).
  static void Shaft(long s = 1, std::int32_t bars = 12, double bar_diameter = 1.128,
                    double bar_area = 1.0) {
    Pile_Section& S = M.sections.Pile_Section(s);
    S.i_Section_Type = Section_Drilled_Shaft;
    S.Section_Length = 480.0;
    S.Section_Diameter = 36.0;
    S.Concrete_fc = 4000.0;
    S.b_Default_Tensile_Strength = true;
    S.Aggregate_Size = 0.75;
    S.b_Rebar_In_Circle = true;
    S.NumBars = bars;
    S.i_Bars_Per_Bundle = 1;
    S.i_Bar_Bundles = bars;
    S.Circle_Bar_Diameter = bar_diameter;
    S.Circle_Bar_Area = bar_area;
    S.Rebar_Cover = 3.0;
    S.Rebar_Yield_Stress = 60000.0;
    S.Steel_Modulus = 29e6;
  }
  // Section s: a steel pipe 24 in x 0.5 in, Fy 36 ksi, E 29000 ksi (psi as read).
  static void Pipe(long s = 1) {
    Pile_Section& S = M.sections.Pile_Section(s);
    S.i_Section_Type = Section_Steel_Pipe;
    S.Section_Length = 480.0;
    S.Section_Diameter = 24.0;
    S.Casing_Wall_Thickness = 0.5;
    S.Casing_Yield_Stress = 36000.0;
    S.Casing_Modulus = 29e6;
  }

  // The section computation of section s with the run's thrusts.
  static void Compute(std::int32_t s = 1) {
    M.run.i_Current_Section = s;
    Compute_Nonlinear_Bending_Properties();
  }

  // First point of curve j whose run message has character c at position pos (0-based),
  // or 0.
  static std::int32_t First_With(std::int32_t j, std::size_t pos, char c) {
    for (std::int32_t i = 1; i <= M.section_curves.i_Curve_Points(j); ++i)
      if (M.section_curves.Run_Message(j, i).view()[pos] == c) return i;
    return 0;
  }
};

}  // namespace kavro::test
