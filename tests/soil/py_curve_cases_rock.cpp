// The cases of the rock criteria for the curve properties (py_curve_properties.h).
#include "py_curve_properties.h"

namespace kavro::soil_test {

std::vector<Curve_Property_Case> Rock_Curve_Cases() { return {}; }

}  // namespace kavro::soil_test
