// Every criterion's curve against the properties of its method (py_curve_properties.h), in
// one table over all criteria.
#include "py_curve_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"

namespace kavro::soil_test {

// Beside the case's type, where the test's printer finds it.
void PrintTo(const Curve_Property_Case& c, std::ostream* os) { *os << c.name; }

namespace {

// Gathers the clay, sand and rock cases, in that order, into the one table the suite runs over.
std::vector<Curve_Property_Case> All_Cases() {
  std::vector<Curve_Property_Case> all;
  for (auto family : {Clay_Curve_Cases, Sand_Curve_Cases, Rock_Curve_Cases}) {
    std::vector<Curve_Property_Case> c = family();
    all.insert(all.end(), c.begin(), c.end());
  }
  return all;
}

// The deflections looked at: 0, then 400 steps, fine near 0 where curves bend most.
std::vector<double> Deflections(double y_max) {
  std::vector<double> y{0.0};
  // Cubic spacing: y_k = y_max (k/400)^3, so k = 200 gives y_max/8 and half the points fall in the
  // first eighth; k = 400 lands exactly on y_max.
  for (int k = 1; k <= 400; ++k) y.push_back(y_max * std::pow(k / 400.0, 3.0));
  return y;
}

class Curve_Properties : public ::testing::TestWithParam<Curve_Property_Case> {};

TEST_P(Curve_Properties, HoldAsTheMethodSays) {
  const Curve_Property_Case& c = GetParam();
  ASSERT_GT(c.y_max, 0.0);
  EXPECT_EQ(c.p(0.0), 0.0);
  const std::vector<double> ys = Deflections(c.y_max);
  // Starting at 0 makes the first point, y = 0, compare against zero resistance.
  double previous = 0.0;
  for (double y : ys) {
    const double p = c.p(y);
    ASSERT_TRUE(std::isfinite(p)) << "y = " << y;
    EXPECT_GE(p, 0.0) << "y = " << y;
    if (c.monotone) {
      // The relative slack of 1e-12 lets rounding noise pass without hiding a real drop.
      EXPECT_GE(p, previous * (1.0 - 1e-12)) << "y = " << y;
    }
    if (c.pu > 0.0) {
      EXPECT_LE(p, c.pu * (1.0 + 1e-9)) << "y = " << y;
    }
    // A p_plateau of 0 falls back to pu; when both are 0, or y_plateau is 0, no plateau is
    // checked.
    const double plateau = c.p_plateau > 0.0 ? c.p_plateau : c.pu;
    if (plateau > 0.0 && c.y_plateau > 0.0 && y >= c.y_plateau) {
      EXPECT_NEAR(p, plateau, plateau * 1e-9) << "y = " << y;
    }
    previous = p;
  }
  // An empty std::function tests false, so criteria without a cyclic curve skip this block.
  if (c.p_cyclic) {
    EXPECT_EQ(c.p_cyclic(0.0), 0.0);
    for (double y : ys) {
      const double pc = c.p_cyclic(y);
      ASSERT_TRUE(std::isfinite(pc)) << "y = " << y;
      if (c.cyclic_not_above_static) {
        EXPECT_LE(pc, c.p(y) * (1.0 + 1e-12)) << "y = " << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Criteria, Curve_Properties, ::testing::ValuesIn(All_Cases()),
                         kavro::testing::Name_Of_Case());

}  // namespace
}  // namespace kavro::soil_test
