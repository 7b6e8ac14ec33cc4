// Plane geometry of the section model: circular segments against the textbook formula,
// and the level clip of squares, octagons and chamfered squares against their areas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model.h"
#include "section/section_slices.h"
#include "section/slice_fixture.h"

namespace kavro::test {
namespace {

// ---------------------------------------------------------------------------------------
// Circular segments
// ---------------------------------------------------------------------------------------

struct Segment_Case {
  const char* name;
  double h_over_D;              // height as a fraction of the diameter
  double expected_over_circle;  // area as a fraction of the circle; < 0: the textbook formula
};

class Circular_Segment : public ::testing::TestWithParam<Segment_Case> {};

TEST_P(Circular_Segment, AreaWithinHeightOfTheTop) {
  const Segment_Case& c = GetParam();
  for (double D : {36.0, 0.9144}) {
    SCOPED_TRACE(D);
    const double h = c.h_over_D * D;
    const double expected =
        c.expected_over_circle < 0.0 ? Segment(D, h) : c.expected_over_circle * Circle(D);
    EXPECT_NEAR(fn_Circular_Segment_Area(D, h), expected, 1e-12 * Circle(D));
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, Circular_Segment,
                         ::testing::Values(Segment_Case{"ZeroHeight", 0.0, 0.0},
                                           Segment_Case{"NegativeHeight", -0.3, 0.0},
                                           Segment_Case{"OneHundredth", 0.01, -1.0},
                                           Segment_Case{"Quarter", 0.25, -1.0},
                                           Segment_Case{"Half", 0.5, 0.5},
                                           Segment_Case{"ThreeQuarters", 0.75, -1.0},
                                           Segment_Case{"NinetyNineHundredths", 0.99, -1.0},
                                           Segment_Case{"WholeDiameter", 1.0, 1.0},
                                           Segment_Case{"BeyondTheBottom", 1.7, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Heights a hair beyond the circle must not leave the arccosine's domain.
TEST(CircularSegment, RoundingBeyondTheEdgesStaysFinite) {
  const double D = 0.3;
  EXPECT_EQ(fn_Circular_Segment_Area(D, -1e-17), 0.0);
  EXPECT_NEAR(fn_Circular_Segment_Area(D, D * (1.0 + 1e-15)), Circle(D), 1e-15);
  EXPECT_TRUE(std::isfinite(fn_Circular_Segment_Area(D, D / 2.0 + 1e-13)));
}

// ---------------------------------------------------------------------------------------
// Polygons
// ---------------------------------------------------------------------------------------

Section_Polygon Polygon(std::initializer_list<std::pair<double, double>> points) {
  Section_Polygon p;
  long k = 0;
  for (const auto& [x, y] : points) {
    ++k;
    p.x(k) = x;
    p.y(k) = y;
  }
  return p;
}

// A square 4 wide and 2 deep about the origin, counter-clockwise.
const Section_Polygon kSquare = Polygon({{-2, -1}, {2, -1}, {2, 1}, {-2, 1}});
const Section_Polygon kClockwise = Polygon({{-2, -1}, {-2, 1}, {2, 1}, {2, -1}});

struct Level_Case {
  const char* name;
  double level;
  double area;
};

class Square_Below_Level : public ::testing::TestWithParam<Level_Case> {};

// Area w (L + d/2) between the bottom and the top: the vertical sides cross every level.
TEST_P(Square_Below_Level, IsWidthTimesHeightBelow) {
  const Level_Case& c = GetParam();
  EXPECT_NEAR(fn_Polygon_Area_Below_Level(kSquare, 4, c.level), c.area, 1e-12);
  EXPECT_NEAR(fn_Polygon_Area_Below_Level(kClockwise, 4, c.level), -c.area, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Square_Below_Level,
    ::testing::Values(Level_Case{"FarBelow", -5.0, 0.0}, Level_Case{"AtTheBottomSide", -1.0, 0.0},
                      Level_Case{"QuarterUp", -0.5, 2.0}, Level_Case{"Centre", 0.0, 4.0},
                      Level_Case{"Irrational", 0.7071, 4.0 * 1.7071},
                      Level_Case{"AtTheTopSide", 1.0, 8.0}, Level_Case{"FarAbove", 3.0, 8.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolygonArea, BetweenLevelsIsUpperMinusLower) {
  EXPECT_NEAR(fn_Polygon_Area_Between_Levels(kSquare, 4, -0.5, 0.25), 4.0 * 0.75, 1e-12);
  EXPECT_NEAR(fn_Polygon_Area_Between_Levels(kSquare, 4, 0.25, -0.5), -4.0 * 0.75, 1e-12);
}

// An octagon of width b (half side 0.2071 b) is a square less four corner triangles:
// 4 r^2 - 2 (r - h)^2; a chamfered square of width b and chamfer c: b^2 - 2 c^2.
TEST(PolygonArea, OctagonAndChamferedSquare) {
  struct Case {
    const char* what;
    double h, r, area;
  };
  const double b = 24.0, r = b / 2.0, h = 0.2071 * b, c = 3.0;
  for (const Case& k : {Case{"octagon", h, r, 4.0 * r * r - 2.0 * (r - h) * (r - h)},
                        Case{"chamfered square", r - c, r, b * b - 2.0 * c * c}}) {
    SCOPED_TRACE(k.what);
    const Section_Polygon p = Polygon({{k.h, -k.r},
                                       {k.r, -k.h},
                                       {k.r, k.h},
                                       {k.h, k.r},
                                       {-k.h, k.r},
                                       {-k.r, k.h},
                                       {-k.r, -k.h},
                                       {-k.h, -k.r}});
    EXPECT_NEAR(fn_Polygon_Area_Below_Level(p, 8, k.r), k.area, 1e-9);
    EXPECT_NEAR(fn_Polygon_Area_Below_Level(p, 8, 100.0), k.area, 1e-9);
    // A level through the centre cuts all of it in half; below the bottom nothing.
    EXPECT_NEAR(fn_Polygon_Area_Below_Level(p, 8, 0.0), k.area / 2.0, 1e-9);
    EXPECT_EQ(fn_Polygon_Area_Below_Level(p, 8, -k.r), 0.0);
    // The top strip of height s is a trapezoid: its top 2h wide, its sides at 45 degrees.
    const double s = 0.24;
    EXPECT_NEAR(fn_Polygon_Area_Between_Levels(p, 8, k.r - s, k.r), s * (2.0 * k.h + s), 1e-9);
    double ymin = 0.0, ymax = 0.0;
    Find_Polygon_Y_Range(p, 8, ymin, ymax);
    EXPECT_EQ(ymin, -k.r);
    EXPECT_EQ(ymax, k.r);
  }
}

// A level that leaves only a point or a line below it, and outlines of fewer than three
// points, enclose nothing.
TEST(PolygonArea, DegenerateClipsEncloseNothing) {
  const Section_Polygon diamond = Polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
  EXPECT_EQ(fn_Polygon_Area_Below_Level(diamond, 4, -1.0), 0.0);  // the lowest vertex
  EXPECT_NEAR(fn_Polygon_Area_Below_Level(diamond, 4, 0.0), 1.0, 1e-12);
  EXPECT_EQ(fn_Polygon_Area_Below_Level(kSquare, 2, 5.0), 0.0);
  EXPECT_EQ(fn_Polygon_Area_Below_Level(kSquare, 1, 5.0), 0.0);
  EXPECT_EQ(fn_Polygon_Area_Below_Level(kSquare, 0, 5.0), 0.0);
  // A point closer than 1e-4 to another is dropped: the sliver it would add is lost.
  const Section_Polygon nearly = Polygon({{-2, -1}, {2, -1}, {2, 1}, {2.00005, 1}, {-2, 1}});
  EXPECT_NEAR(fn_Polygon_Area_Below_Level(nearly, 5, 5.0), 8.0, 1e-12);
}

TEST(PolygonRange, ExtentOfTheOrdinates) {
  double ymin = 0.0, ymax = 0.0;
  Find_Polygon_Y_Range(kSquare, 4, ymin, ymax);
  EXPECT_EQ(ymin, -1.0);
  EXPECT_EQ(ymax, 1.0);
  Find_Polygon_Y_Range(kSquare, 1, ymin, ymax);  // one vertex: both its ordinate
  EXPECT_EQ(ymin, -1.0);
  EXPECT_EQ(ymax, -1.0);
}

// One edge step: which points an edge appends, crossings on the level (a vertical edge
// at its own abscissa, in both directions).
TEST(ClipPolygonEdge, AppendsByTheSidesOfItsEnds) {
  const Section_Polygon p = Polygon({{0, 0}, {4, 2}, {4, 6}, {1, 5}});
  struct Case {
    const char* what;
    std::int32_t s, e, m0;
    double L;
    std::int32_t m;         // count after the step
    double x1, y1, x2, y2;  // the points appended (last two)
  } cases[] = {
      {"both inside, first edge", 1, 2, 0, 3.0, 2, 0, 0, 4, 2},
      {"both inside, later edge", 1, 2, 3, 3.0, 4, 0, 0, 4, 2},
      {"leaving, first edge", 1, 2, 0, 1.0, 2, 0, 0, 2, 1},
      {"entering", 4, 1, 1, 1.0, 3, 0.2, 1.0, 0, 0},
      {"vertical edge leaving", 2, 3, 1, 3.0, 2, 0, 0, 4, 3},
      {"vertical edge entering", 3, 2, 1, 3.0, 3, 4, 3, 4, 2},
      {"both outside", 3, 4, 1, 3.0, 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clip_Flags inside;
    for (long i = 1; i <= 4; ++i) inside(i) = p.y(i) <= c.L;
    Clipped_Polygon clipped;
    std::int32_t m = c.m0;
    Clip_Polygon_Edge(p, clipped, c.s, c.e, m, inside, c.L);
    EXPECT_EQ(m, c.m);
    if (m - c.m0 >= 1) {
      const long first = m - c.m0 == 1 ? m : m - 1;
      if (m - c.m0 == 2) {
        EXPECT_NEAR(clipped.x(first), c.x1, 1e-12);
        EXPECT_NEAR(clipped.y(first), c.y1, 1e-12);
      }
      EXPECT_NEAR(clipped.x(m), c.x2, 1e-12);
      EXPECT_NEAR(clipped.y(m), c.y2, 1e-12);
    }
  }
}

}  // namespace
}  // namespace kavro::test
