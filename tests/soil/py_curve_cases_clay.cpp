// The cases of the clay criteria for the curve properties (py_curve_properties.h).
#include "py_curve_properties.h"

namespace kavro::soil_test {

std::vector<Curve_Property_Case> Clay_Curve_Cases() { return {}; }

}  // namespace kavro::soil_test
