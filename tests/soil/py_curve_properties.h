// The p-y curves as pure functions, held to properties that come from the methods, not from
// the code: no resistance at zero deflection, resistance that does not fall where the
// method says so, a plateau at the ultimate resistance of a hand calculation, and a cyclic
// curve that is not above its static twin where the method says so. A case is one curve of
// one criterion, formed from plain inputs with no model and no files.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kavro::soil_test {

struct Curve_Property_Case {
  std::string name;
  std::function<double(double)> p;  // the static curve p(y), y >= 0
  double y_max = 0.0;               // the deflections looked at run from 0 to y_max
  double pu = 0.0;                  // the largest resistance of the curve, by hand; 0: not checked
  // From y_plateau to y_max the curve stands at p_plateau (pu when 0; a softening curve
  // gives its residual); y_plateau 0: no plateau is checked.
  double y_plateau = 0.0;
  double p_plateau = 0.0;
  bool monotone = true;  // p does not fall as y grows
  // The cyclic curve of the same soil, and whether the method keeps it at or below the
  // static curve at every deflection; empty when the criterion has no cyclic curve.
  std::function<double(double)> p_cyclic;
  bool cyclic_not_above_static = true;
};

// The p(y) of a criterion's curve c, which it holds by value.
template <class Curve>
std::function<double(double)> P_Of(const Curve& c) {
  return [c](double y) { return c.p(y); };
}

// The cases of the criteria, by family.
std::vector<Curve_Property_Case> Clay_Curve_Cases();
std::vector<Curve_Property_Case> Sand_Curve_Cases();
std::vector<Curve_Property_Case> Rock_Curve_Cases();

}  // namespace kavro::soil_test
