// Positions of bars that the input gives only by count, size and cover: bars or bundles
// evenly spaced on a circle, and prestressing strands on the perimeter of a square.
// Coordinates are from the section centre: x across the direction of loading, y in it.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/fixed_array.h"

namespace kavro {

// Room for the positions of one section's bars or strands.
inline constexpr int kBar_Position_Room = 300;

// A view of the 300 position slots of one section (1-based), so that a routine can fill
// one row of a per-section table as well as a stand-alone array. Checked like FArray.
class Bar_Position_Row {
 public:
  explicit Bar_Position_Row(double* first) : p_(first) {}
  template <long... B>
  explicit Bar_Position_Row(FArray<double, B...>& a) : p_(a.data()) {
    static_assert(FArray<double, B...>::rank() == 1 && FArray<double, B...>::lo() == 1 &&
                      FArray<double, B...>::hi() >= kBar_Position_Room,
                  "a bar position array holds slots 1 to 300");
  }
  double& operator()(long i) const {
#ifdef KAVRO_CHECKED_ARRAYS
    if (i < 1 || i > kBar_Position_Room) array_index_fault(1, i, 1, kBar_Position_Room);
#endif
    return p_[i - 1];
  }

 private:
  double* p_;
};

// Places n bundles of m bars (m = 1 to 3) evenly on the circle of bar centres of a
// section of diameter D with clear cover e and bar diameter d. A geometry that cannot hold
// the bars writes its runtime error block to the report and sets the error status, and
// the flag is then false; the bars are still placed unless the diameters are at fault
// (Runtime Errors 39 and 40). A bar diameter above 100 in magnitude is taken as 0, also
// in the caller's variable. Runtime Error 39 names the current section, the bar diameter
// and D under `diameter_name`.
void Compute_Bar_Positions_On_Circle(Bar_Position_Row x, Bar_Position_Row y, double& D, double& e,
                                     double& d, std::int32_t& n, std::int32_t& m,
                                     bool& b_Positions_Computed,
                                     std::string_view diameter_name = "pile diameter ");

// N strands on the square of half-side (b - d) / 2 - e, counterclockwise from the corner
// (-a, -a); pattern 1 puts the strands beyond 4q into the rows, pattern 2 into the sides.
void Autoposition_Strands_Pattern_1(Bar_Position_Row x, Bar_Position_Row y, double& b, double& e,
                                    double& d, std::int32_t& N, bool& b_Positions_Computed);
void Autoposition_Strands_Pattern_2(Bar_Position_Row x, Bar_Position_Row y, double& b, double& e,
                                    double& d, std::int32_t& N, bool& b_Positions_Computed);

}  // namespace kavro
