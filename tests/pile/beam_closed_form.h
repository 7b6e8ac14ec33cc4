// Closed form of a long beam-column on an elastic foundation (constant bending stiffness
// R, soil modulus k, axial compression P below the buckling load 2 sqrt(k R)):
// R y'''' + P y'' + k y = 0 with the head conditions of the five load types, written for
// the engine's sign conventions: moment R y'', shear R y''' + P y', slope y', rotational
// restraint M = K y'. The deflection decays with depth, y = Re(A1 e^(r1 x) + A2 e^(r2 x)).
#pragma once

#include <complex>
#include <cstdint>

#include "model/model.h"

namespace kavro::test {

struct Head_Loading {
  std::int32_t type;  // a load type of the head condition (Head_Shear_And_Moment, ...)
  double first;       // the shear or the deflection
  double second;      // the moment, the slope or the rotational stiffness
};

class Beam_On_Foundation {
 public:
  using C = std::complex<double>;

  Beam_On_Foundation(double R, double k, double P, const Head_Loading& load) {
    const C disc = std::sqrt(C(P * P - 4.0 * R * k, 0.0));
    r_[0] = -std::sqrt((-P + disc) / (2.0 * R));
    r_[1] = -std::sqrt((-P - disc) / (2.0 * R));
    // Each head condition is a row c . (A1, A2) = value over the derivatives at x = 0.
    auto d = [this](int order, int root) { return std::pow(r_[root], order); };
    auto shear = [&](int root) { return R * d(3, root) + P * d(1, root); };
    C row[2][2];
    C rhs[2];
    switch (load.type) {
      case Head_Shear_And_Moment:
      case Head_Shear_And_Slope:
      case Head_Shear_And_Rotational_Stiffness:
        for (int j = 0; j < 2; ++j) row[0][j] = shear(j);
        rhs[0] = load.first;
        break;
      default:
        for (int j = 0; j < 2; ++j) row[0][j] = 1.0;
        rhs[0] = load.first;
        break;
    }
    for (int j = 0; j < 2; ++j) {
      switch (load.type) {
        case Head_Shear_And_Moment:
        case Head_Deflection_And_Moment:
          row[1][j] = R * d(2, j);
          break;
        case Head_Shear_And_Slope:
        case Head_Deflection_And_Slope:
          row[1][j] = d(1, j);
          break;
        default:
          row[1][j] = R * d(2, j) - load.second * d(1, j);
          break;
      }
    }
    rhs[1] = load.type == Head_Shear_And_Rotational_Stiffness ? 0.0 : load.second;
    const C det = row[0][0] * row[1][1] - row[0][1] * row[1][0];
    A_[0] = (rhs[0] * row[1][1] - row[0][1] * rhs[1]) / det;
    A_[1] = (row[0][0] * rhs[1] - rhs[0] * row[1][0]) / det;
  }

  // The order-th derivative of the deflection at depth x.
  double derivative(int order, double x) const {
    C s = 0.0;
    for (int j = 0; j < 2; ++j) s += A_[j] * std::pow(r_[j], order) * std::exp(r_[j] * x);
    return s.real();
  }
  double y(double x) const { return derivative(0, x); }
  // Decay rate of the deflection with depth (1 / characteristic length).
  double decay() const { return -r_[0].real(); }

 private:
  C r_[2];
  C A_[2];
};

}  // namespace kavro::test
