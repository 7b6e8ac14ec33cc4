#include "pile/bar_positions.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"

namespace kavro {

namespace {

// Runtime Errors 39 to 44 go to the report only and set the status directly: the reader
// stops at its next status test, and the section model at its own.
void Bar_Circle_Error(const Message& error, std::string_view problem, std::string_view solution) {
  Report_File.line(error.heading);
  Report_File.line("");
  Report_File.line(problem);
  Report_File.line(solution);
  Report_File.line("");
  Set_Error_Status(error);
}

void Place(Bar_Position_Row x, Bar_Position_Row y, long i, double radius, double angle) {
  x(i) = radius * std::cos(angle);
  y(i) = radius * std::sin(angle);
}

}  // namespace

void Compute_Bar_Positions_On_Circle(Bar_Position_Row x, Bar_Position_Row y, double& D, double& e,
                                     double& d, std::int32_t& n, std::int32_t& m,
                                     bool& b_Positions_Computed, std::string_view diameter_name) {
  b_Positions_Computed = false;
  if (D < d) {
    Report_File.line(msg::Bar_Wider_Than_Pile.heading);
    Report_File.line("");
    Report_File.line("Problem:  Input value for rebar diameter is greater than pile diameter.");
    // Both diameters as the input gives them: inches, or millimetres in SI runs.
    const bool si = M.options.IUNITS == SI;
    const double f = si ? Millimeters_Per_Meter : 1.0;
    Report_File.write("(A,I0,A,F0.3,1X,A,A,A,F0.3,1X,A,A)",
                      {"          Section ", M.run.i_Current_Section, ": rebar diameter ", d * f,
                       si ? "mm" : "in", ", ", diameter_name, D * f, si ? "mm" : "in", "."});
    Report_File.line("Solution: Correct the pile geometry data.");
    Report_File.line("");
    Set_Error_Status(msg::Bar_Wider_Than_Pile);
    return;
  }
  if (D <= 0.0) {
    Bar_Circle_Error(msg::Pile_Diameter_Not_Positive,
                     "Problem:  Input pile diameter is less than zero.",
                     "Solution: Correct the pile geometry data.");
    return;
  }
  bool raised = false;  // one of Runtime Errors 41 to 44
  if (e <= 0.0) {
    raised = true;
    Bar_Circle_Error(msg::Bar_Cover_Not_Positive,
                     "Problem:  Clear cover over rebar is less than zero.",
                     "Solution: Correct pile geometry data.");
  }
  const bool bundle_size_known = m >= 1 && m <= 3;
  // The bars of every bundle must find room in the 300 position slots; a count that does
  // not fit places nothing (the status set here stops the run before positions are used).
  const bool fits = n >= 1 && n <= kBar_Position_Room &&
                    (!bundle_size_known || static_cast<std::int64_t>(n) * m <= kBar_Position_Room);
  if (!fits) {
    raised = true;
    Bar_Circle_Error(msg::Bundle_Count_Out_Of_Range,
                     "Problem:  Number of bar bundles is less than zero or greater than 300.",
                     "Solution: Correct pile geometry data.");
  }
  if (!bundle_size_known) {
    raised = true;
    Bar_Circle_Error(msg::Bars_Per_Bundle_Out_Of_Range,
                     "Problem:  Number of bars per bundle is less than zero or greater than 3.",
                     "Solution: Correct pile geometry data.");
  }
  if (std::fabs(d) > 100.0) d = 0.0;

  const double r = (D - d) / 2.0 - e;
  double rho = 0.0;  // angle between the two outer bars of a bundle, seen from the centre
  if (r <= 0.0) {
    raised = true;
    Bar_Circle_Error(msg::Bar_Circle_Diameter_Not_Positive,
                     "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
                     "Solution: Correct pile geometry data.");
  } else {
    rho = d / r;
  }

  for (long i = 1; i <= kBar_Position_Room; ++i) {
    x(i) = 0.0;
    y(i) = 0.0;
  }

  if (fits && bundle_size_known) {
    const double delta = 2.0 * Pi / n;
    const double r3 = r - d * 0.8660254037844386;  // third bar of a bundle, inside the pair
    if (m == 1) {
      if (n > 1) {
        for (long j = 1; j <= n; ++j) Place(x, y, j, r, (j - 1) * delta);
      }  // a single bar stays at the centre
    } else if (m == 2 && n == 1) {
      x(1) = -d / 2.0;
      x(2) = d / 2.0;
    } else {
      for (long j = 1; j <= n; ++j) {
        const double theta = (j - 1) * delta;
        Place(x, y, m * j - m + 1, r, theta - rho / 2.0);
        Place(x, y, m * j - m + 2, r, theta + rho / 2.0);
        if (m == 3) Place(x, y, 3 * j, r3, theta);
      }
    }
  }
  // The bars are placed even after Runtime Errors 41 to 44, but a geometry that raised
  // one is never reported as a successful placement.
  b_Positions_Computed = !raised;
}

namespace {

// Both square patterns: B strands in each of the bottom and top rows (corners included)
// and S interior strands on each side, counterclockwise from (-a, -a); an odd remainder
// puts the last strand at the centre.
void Place_On_Square(Bar_Position_Row x, Bar_Position_Row y, double b, double e, double d,
                     std::int32_t N, bool extra_in_rows) {
  // The reader admits no more strands than there are slots; a larger N from elsewhere
  // places nothing rather than write past the slots.
  if (N <= 0 || N > kBar_Position_Room) return;
  const double a = (b - d) / 2.0 - e;
  const std::int32_t q = N / 4;
  const std::int32_t w = N % 4;
  if (q == 0) {
    // Too few strands for a square: two go to opposite corners. The second pattern has
    // no layout of its own for them, and stacking them at the centre would misplace
    // their force, so both patterns use the diagonal.
    if (N >= 2) {
      x(1) = -a;
      y(1) = -a;
      x(2) = a;
      y(2) = a;
    }
  } else {
    const std::int32_t B = (w >= 2 && extra_in_rows) ? q + 2 : q + 1;
    const std::int32_t S = (w >= 2 && !extra_in_rows) ? q : q - 1;
    long i = 0;
    for (std::int32_t k = 0; k < B; ++k) {  // bottom row, left to right
      ++i;
      x(i) = -a + k * (2.0 * a) / (B - 1);
      y(i) = -a;
    }
    for (std::int32_t k = 1; k <= S; ++k) {  // right side, upwards
      ++i;
      x(i) = a;
      y(i) = -a + k * (2.0 * a) / (S + 1);
    }
    for (std::int32_t k = 0; k < B; ++k) {  // top row, right to left
      ++i;
      x(i) = a - k * (2.0 * a) / (B - 1);
      y(i) = a;
    }
    for (std::int32_t k = 1; k <= S; ++k) {  // left side, downwards
      ++i;
      x(i) = -a;
      y(i) = a - k * (2.0 * a) / (S + 1);
    }
  }
  if (w == 1 || w == 3) {
    x(N) = 0.0;
    y(N) = 0.0;
  }
}

}  // namespace

void Autoposition_Strands_Pattern_1(Bar_Position_Row x, Bar_Position_Row y, double& b, double& e,
                                    double& d, std::int32_t& N, bool& b_Positions_Computed) {
  Place_On_Square(x, y, b, e, d, N, true);
  b_Positions_Computed = true;
}

void Autoposition_Strands_Pattern_2(Bar_Position_Row x, Bar_Position_Row y, double& b, double& e,
                                    double& d, std::int32_t& N, bool& b_Positions_Computed) {
  Place_On_Square(x, y, b, e, d, N, false);
  b_Positions_Computed = true;
}

}  // namespace kavro
