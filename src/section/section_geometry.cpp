// Plane geometry of the section model: the vertical extent of a polygon, the area of a
// polygon below a horizontal level (a one-sided clip) and the area of a circular segment.
#include <cmath>
#include <cstdint>

#include "model/model.h"
#include "section/section_model.h"
#include "section/section_slices.h"

namespace kavro {

namespace {

// Working storage of the level clip, reused by every call; each call starts it afresh.
Clipped_Polygon Clip_Work;
Clip_Flags Inside_Work;

// Points closer than this (squared, in squared length units) count as one.
constexpr double kCoincident = 1e-8;

void Append(Clipped_Polygon& c, std::int32_t& m, double x, double y) {
  ++m;
  c.x(m) = x;
  c.y(m) = y;
}

}  // namespace

void Find_Polygon_Y_Range(const Section_Polygon& polygon, std::int32_t n, double& ymin,
                          double& ymax) {
  ymin = polygon.y(1);
  ymax = polygon.y(1);
  if (n < 2) return;
  if (n > Max_Polygon_Vertices) n = static_cast<std::int32_t>(Max_Polygon_Vertices);
  for (long i = 2; i <= n; ++i) {
    if (polygon.y(i) < ymin) ymin = polygon.y(i);
    if (polygon.y(i) > ymax) ymax = polygon.y(i);
  }
}

void Clip_Polygon_Edge(const Section_Polygon& polygon, Clipped_Polygon& clipped, std::int32_t s,
                       std::int32_t e, std::int32_t& m, const Clip_Flags& inside, double L) {
  const double xA = polygon.x(s), yA = polygon.y(s);
  const double xB = polygon.x(e), yB = polygon.y(e);
  const bool a_in = inside(s), b_in = inside(e);
  if (a_in == b_in) {
    if (a_in) {
      if (m == 0) Append(clipped, m, xA, yA);
      Append(clipped, m, xB, yB);
    }
    return;
  }
  // The edge crosses the level: the slope first, a vertical edge at its own abscissa.
  double xI = xA;
  if (xA != xB) {
    const double slope = (yB - yA) / (xB - xA);
    xI = xA + (L - yA) / slope;
  }
  if (a_in) {
    if (m == 0) Append(clipped, m, xA, yA);
    Append(clipped, m, xI, L);
  } else {
    Append(clipped, m, xI, L);
    Append(clipped, m, xB, yB);
  }
}

double fn_Polygon_Area_Below_Level(const Section_Polygon& polygon, std::int32_t n, double L) {
  if (n < 1) return 0.0;
  if (n > Max_Polygon_Vertices) n = static_cast<std::int32_t>(Max_Polygon_Vertices);
  Clipped_Polygon& c = Clip_Work;
  for (long i = 1; i <= n; ++i) Inside_Work(i) = polygon.y(i) <= L;

  std::int32_t m = 0;
  for (std::int32_t i = 1; i < n; ++i) Clip_Polygon_Edge(polygon, c, i, i + 1, m, Inside_Work, L);
  Clip_Polygon_Edge(polygon, c, n, 1, m, Inside_Work, L);

  if (m > 0 && c.x(m) == c.x(1) && c.y(m) == c.y(1)) --m;

  // Keep a point only when it is apart from every point kept before it.
  std::int32_t kept = m > 0 ? 1 : 0;
  for (std::int32_t k = 2; k <= m; ++k) {
    bool apart = true;
    for (std::int32_t j = 1; j <= kept && apart; ++j) {
      const double dx = c.x(k) - c.x(j), dy = c.y(k) - c.y(j);
      apart = !(dx * dx + dy * dy < kCoincident);
    }
    if (apart) {
      ++kept;
      c.x(kept) = c.x(k);
      c.y(kept) = c.y(k);
    }
  }
  m = kept;
  if (m < 3) return 0.0;

  double sum = 0.0;
  for (std::int32_t k = 1; k <= m; ++k) {
    const std::int32_t next = k < m ? k + 1 : 1;
    sum = sum + (c.x(k) * c.y(next) - c.x(next) * c.y(k));
  }
  return 0.5 * sum;
}

double fn_Polygon_Area_Between_Levels(const Section_Polygon& polygon, std::int32_t n, double lower,
                                      double upper) {
  const double above = fn_Polygon_Area_Below_Level(polygon, n, upper);
  const double below = fn_Polygon_Area_Below_Level(polygon, n, lower);
  return above - below;
}

double fn_Circular_Segment_Area(double D, double h) {
  double b = 1.0 - h / (0.5 * D);
  if (std::fabs(b) > 1.0) {
    if (b > 0.99) b = 1.0;
    if (b < -0.99) b = -1.0;
  }
  // The half angle arccos b through the arctangent, which has no domain to leave.
  double alpha = 0.0;
  if (std::fabs(b) < 1e-12) {
    alpha = Pi / 2.0;
  } else {
    const double t = std::sqrt(std::fabs(1.0 - b * b)) / b;
    alpha = b > 0.0 ? std::atan(t) : std::atan(t) + Pi;
  }
  const double theta = 2.0 * alpha;
  return D * D / 8.0 * (theta - std::sin(theta));
}

double Ring_Area(double D, double t) {
  const double d = D - 2.0 * t;
  return Pi / 4.0 * (D * D - d * d);
}

}  // namespace kavro
