// The cases of the sand criteria for the curve properties (py_curve_properties.h).
#include "py_curve_properties.h"

namespace kavro::soil_test {

std::vector<Curve_Property_Case> Sand_Curve_Cases() { return {}; }

}  // namespace kavro::soil_test
