// Slice layout and part areas of the section geometries, against closed forms of
// circles, rings, rectangles and octagons.
#include "section/section_slices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/model.h"
#include "section/slice_fixture.h"

namespace kavro::test {
namespace {

using Slices = Slice_Test;

double Lever_Arm(long i) {
  return M.section_model.rd_Depth / 2.0 - M.section_model.SliceCentroidDepth(i);
}

// A round shaft: slice boundaries from the top by multiples of D/100, segment
// differences, symmetric about the middle, the whole circle in all.
TEST_F(Slices, RoundShaftIsCutIntoSegmentDifferences) {
  const double D = 36.0, h = D / 100.0;
  Round_Shaft(D);
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_EQ(M.section_model.rd_Depth, D);
  EXPECT_EQ(M.section_model.rd_Width, D);
  EXPECT_EQ(M.section_model.SliceThickness, h);
  for (long i = 0; i <= 100; ++i)
    EXPECT_EQ(M.section_model.SliceY(i), D / 2.0 - static_cast<double>(i) * h) << i;
  EXPECT_NEAR(M.section_model.SliceY(100), -D / 2.0, 1e-12);

  EXPECT_NEAR(M.section_model.Concrete_Slice_Area(1), Segment(D, h), 1e-12);
  double largest = 0.0;
  for (long i = 1; i <= 100; ++i) {
    const double expected = Segment(D, i * h) - Segment(D, (i - 1) * h);
    EXPECT_NEAR(M.section_model.Concrete_Slice_Area(i), expected, 1e-9) << i;
    EXPECT_NEAR(M.section_model.Concrete_Slice_Area(i),
                M.section_model.Concrete_Slice_Area(101 - i), 1e-10)
        << i;
    largest = std::fmax(largest, M.section_model.Concrete_Slice_Area(i));
  }
  EXPECT_EQ(largest, std::fmax(M.section_model.Concrete_Slice_Area(50),
                               M.section_model.Concrete_Slice_Area(51)));
  EXPECT_NEAR(Sum(M.section_model.Concrete_Slice_Area), Circle(D), 1e-9);
  EXPECT_EQ(M.section_model.Total_Concrete_Area, Sum(M.section_model.Concrete_Slice_Area));
  EXPECT_EQ(M.section_model.Total_Rebar_Area, 0.0);

  EXPECT_NEAR(M.section_model.SliceCentroidDepth(1), D / 200.0, 1e-15);
  EXPECT_NEAR(M.section_model.SliceCentroidDepth(100), D - D / 200.0, 1e-12);
}

// The 24 in x 0.5 in pipe: ring area, and its slices carry the moment of inertia of the
// ring (pi/64 (24^4 - 23^4) = 2549.35 in^4) about the middle.
TEST_F(Slices, SteelPipeWallIsTheRing) {
  Round_Shaft(30.0);  // an earlier section's concrete must not stay behind
  Initialize_EI_Vars(0.0, 0.0);
  Reset_Slice_Model();
  Steel_Pipe(24.0, 0.5, 36.0, 29000.0);
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_NEAR(M.section_model.SliceY(0), 12.0, 0.0);
  EXPECT_NEAR(Sum(M.section_model.Casing_Slice_Area), Ring(24.0, 0.5), 1e-10);
  double inertia = 0.0;
  for (long i = 1; i <= 100; ++i)
    inertia += M.section_model.Casing_Slice_Area(i) * Lever_Arm(i) * Lever_Arm(i);
  EXPECT_NEAR(inertia, Ring_Inertia(24.0, 0.5), 2e-5 * Ring_Inertia(24.0, 0.5));
  EXPECT_NEAR(Ring_Inertia(24.0, 0.5), 2549.35, 0.005);
  EXPECT_EQ(Sum(M.section_model.Concrete_Slice_Area), 0.0);
  EXPECT_EQ(Sum(M.section_model.Rebar_Slice_Area), 0.0);
  EXPECT_EQ(M.section_model.Total_Concrete_Area, 0.0);
  EXPECT_EQ(M.section_model.rd_Ec, 0.0);  // no concrete law
}

// The bottom slice of the wall holds the whole circle, pi (D^2) / 4, less the segment above
// it; for D = 34 in the product pi D taken first differs in the last digit.
TEST_F(Slices, BottomSliceOfTheWallIsTheCircleLessTheSegmentAbove) {
  const double D = 34.0;
  Steel_Pipe(D, 0.5, 36.0, 29000.0);
  Initialize_EI_Vars(0.0, 0.0);
  ASSERT_LT(fn_FindSliceY(0.5 - D / 2.0), 100);  // the inner circle ends above slice 100
  ASSERT_NE(Pi * (D * D) / 4.0, Pi * D * D / 4.0);
  EXPECT_EQ(M.section_model.Casing_Slice_Area(100),
            Pi * (D * D) / 4.0 - fn_Circular_Segment_Area(D, D / 2.0 - M.section_model.SliceY(99)));
}

// A casing of zero wall leaves the concrete the full circle; a real one takes its ring.
TEST_F(Slices, CasingTakesItsRingFromTheConcrete) {
  for (double t : {0.0, 0.5}) {
    SCOPED_TRACE(t);
    Reset_Slice_Model();
    Cased_Shaft(36.0, t, 0.0, 0.0, false);
    Initialize_EI_Vars(0.0, 0.0);
    EXPECT_NEAR(Sum(M.section_model.Casing_Slice_Area), t > 0.0 ? Ring(36.0, t) : 0.0, 1e-10);
    EXPECT_NEAR(Sum(M.section_model.Concrete_Slice_Area), Circle(36.0 - 2.0 * t), 1e-9);
    for (long i = 1; i <= 100; ++i) {
      EXPECT_NEAR(M.section_model.Casing_Slice_Area(i) + M.section_model.Concrete_Slice_Area(i),
                  Segment(36.0, i * 0.36) - Segment(36.0, (i - 1) * 0.36), 1e-9);
    }
  }
}

// A rectangle: 100 equal strips of d w / 100 before the bars, the 4-vertex outline.
TEST_F(Slices, RectangleHasEqualStrips) {
  Rectangle(24.0, 18.0);
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_EQ(M.section_model.i_Outline_Vertices, 4);
  EXPECT_EQ(M.section_model.rd_Ymax, 12.0);
  EXPECT_EQ(M.section_model.rd_Ymin, -12.0);
  EXPECT_EQ(M.section_model.rd_Depth, 24.0);
  EXPECT_EQ(M.section_model.rd_Width, 18.0);
  EXPECT_EQ(M.section_model.SliceY(0), 12.0);
  EXPECT_NEAR(M.section_model.SliceY(100), -12.0, 1e-12);
  for (long i = 1; i <= 100; ++i)
    EXPECT_DOUBLE_EQ(M.section_model.Concrete_Slice_Area(i), 4.32) << i;

  // Two bars, each inside one strip, come out of their strips.
  M.section_model.NumBars = 2;
  M.section_model.Bar_Diameter(1) = M.section_model.Bar_Diameter(2) = 0.2;
  M.section_model.Bar_Area(1) = 0.03;
  M.section_model.Bar_Area(2) = 0.05;
  M.section_model.Bar_Positions.y(1) = 12.0 - 4.5 * 0.24;   // middle of strip 5
  M.section_model.Bar_Positions.y(2) = 12.0 - 95.5 * 0.24;  // middle of strip 96
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_EQ(M.section_model.Rebar_Slice_Area(5), 0.03);
  EXPECT_EQ(M.section_model.Rebar_Slice_Area(96), 0.05);
  EXPECT_DOUBLE_EQ(M.section_model.Concrete_Slice_Area(5), 4.32 - 0.03);
  EXPECT_NEAR(M.section_model.Total_Concrete_Area, 432.0 - 0.08, 1e-10);
  EXPECT_NEAR(M.section_model.Total_Rebar_Area, 0.08, 1e-15);
}

// Octagon (width 24, half side 0.2071 x 24) and chamfered square (chamfer 3): the outline
// area in all, the top strip a trapezoid with 45-degree sides, a void's circle as core.
TEST_F(Slices, PolygonOutlinesAreCutBetweenLevels) {
  const double b = 24.0, r = 12.0, s = 0.24;
  struct Case {
    const char* what;
    double half_top;  // half width of the top side
    double Dv;        // void
    bool chamfer;
  } cases[] = {{"octagon", 0.2071 * b, 0.0, false},
               {"hollow octagon", 0.2071 * b, 12.0, false},
               {"chamfered square", r - 3.0, 0.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Slice_Model();
    if (c.chamfer) {
      Chamfered_Square(b, 3.0);
    } else {
      Octagon(b, c.Dv);
    }
    M.section_model.rd_Bar_E = 28000.0;
    M.section_model.rd_Bar_Fy = 270.0;
    One_Bar(0.5, 0.153, 0.0);  // a strand, so that the prestress step has steel
    M.section_model.rd_Initial_Prestress = 0.0;
    Initialize_EI_Vars(0.0, 0.0);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    const double outline = 4.0 * r * r - 2.0 * (r - c.half_top) * (r - c.half_top);
    EXPECT_EQ(M.section_model.rd_Ymax, r);
    EXPECT_EQ(M.section_model.rd_Depth, b);
    EXPECT_EQ(M.section_model.rd_Width, b);
    EXPECT_NEAR(M.section_model.SliceThickness, s, 1e-15);
    EXPECT_NEAR(M.section_model.Concrete_Slice_Area(1), s * (2.0 * c.half_top + s), 1e-10);
    EXPECT_NEAR(Sum(M.section_model.Concrete_Slice_Area), outline - Circle(c.Dv) - 0.153, 1e-9);
    EXPECT_NEAR(Sum(M.section_model.Core_Slice_Area), Circle(c.Dv), 1e-10);
    EXPECT_EQ(Sum(M.section_model.Inner_Concrete_Slice_Area), 0.0);
    EXPECT_NEAR(M.section_model.Concrete_Slice_Area(40), M.section_model.Concrete_Slice_Area(61),
                1e-10);
  }
}

// Casing and core: the casing ring, the core's steel ring, concrete inside a filled core
// only, and the section concrete without the whole outer circle of the core. A void (no
// wall, not filled) keeps its circle as core area.
TEST_F(Slices, CoresAndVoids) {
  struct Case {
    const char* what;
    bool filled, void_only;
    std::int32_t core_law;
    double core, inner;  // expected sums
  } cases[] = {
      {"filled core", true, false, Concrete_Law_Section, Ring(24.0, 0.5), Circle(23.0)},
      {"hollow core", false, false, Concrete_Law_Section, Ring(24.0, 0.5), 0.0},
      {"filled core without a concrete law", true, false, Concrete_Law_None, Ring(24.0, 0.5), 0.0},
      {"void of a hollow round pile", false, true, Concrete_Law_None, Circle(24.0), 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Slice_Model();
    if (c.void_only) {
      Round_Prestressed(48.0, 24.0);
      M.section_model.rd_Bar_E = 28000.0;
      One_Bar(0.5, 0.153, 20.0);
    } else {
      Cased_Shaft(48.0, 0.5, 24.0, 0.5, c.filled);
      M.section_model.i_Core_Concrete_Law = c.core_law;
    }
    Initialize_EI_Vars(0.0, 0.0);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_NEAR(Sum(M.section_model.Core_Slice_Area), c.core, 1e-10);
    EXPECT_NEAR(Sum(M.section_model.Inner_Concrete_Slice_Area), c.inner, 1e-10);
    const double casing = c.void_only ? 0.0 : Ring(48.0, 0.5);
    const double bars = c.void_only ? 0.153 : 0.0;
    EXPECT_NEAR(Sum(M.section_model.Casing_Slice_Area), casing, 1e-10);
    EXPECT_NEAR(Sum(M.section_model.Concrete_Slice_Area),
                Circle(48.0) - casing - Circle(24.0) - bars, 1e-9);
    // The core's slices: those of the circle's top (12 in, a boundary: the slice below
    // it) and bottom (-12 in, the slice below it too), nothing outside them.
    EXPECT_EQ(M.section_model.Core_Top_Slice, 26);
    EXPECT_EQ(M.section_model.Core_Bottom_Slice, 76);
    for (long i = 1; i <= 100; ++i) {
      if (i < M.section_model.Core_Top_Slice || i > M.section_model.Core_Bottom_Slice) {
        EXPECT_EQ(M.section_model.Core_Slice_Area(i), 0.0) << i;
      }
    }
  }
}

// A bar is split by the segments of the circle of its area (diameter De), placed from its
// top, over the slices its nominal diameter spans; the parts add up to its area.
TEST_F(Slices, BarsAreSplitByTheCircleOfTheirArea) {
  const double D = 36.0, h = 0.36;
  struct Case {
    const char* what;
    double d, A, top;  // diameter, area, ordinate of the top
    long first, last;  // slices that receive area
  } cases[] = {
      {"within one slice", 0.2, 0.0314, D / 2.0 - 49.0 * h - 0.08, 50, 50},
      {"across four slices", 1.2, 1.0, D / 2.0 - 10.0 * h - 0.1, 11, 14},
      // a strand whose extent exceeds De: the slices beyond De below its top get nothing
      {"wider than its area", 2.0, 0.5, D / 2.0 - 10.0 * h - 0.1, 11, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Slice_Model();
    Round_Shaft(D);
    One_Bar(c.d, c.A, c.top - c.d / 2.0);
    Initialize_EI_Vars(0.0, 0.0);
    const double De = std::sqrt(4.0 * c.A / Pi);
    double parts = 0.0;
    for (long i = 1; i <= 100; ++i) {
      double expected = 0.0;
      if (i >= c.first && i <= c.last) {
        const double upper =
            i == c.first ? 0.0 : Segment(De, c.top - M.section_model.SliceY(i - 1));
        const double lower = i == c.last ? c.A : Segment(De, c.top - M.section_model.SliceY(i));
        expected = lower - upper;
      }
      EXPECT_NEAR(M.section_model.Rebar_Slice_Area(i), expected, 1e-12) << i;
      EXPECT_NEAR(M.section_model.Concrete_Slice_Area(i) + M.section_model.Rebar_Slice_Area(i),
                  Segment(D, i * h) - Segment(D, (i - 1) * h), 1e-9);
      parts += M.section_model.Rebar_Slice_Area(i);
    }
    EXPECT_NEAR(parts, c.A, 1e-14);
    if (c.last == 16) {
      for (long i = 14; i <= 16; ++i)
        EXPECT_NEAR(M.section_model.Rebar_Slice_Area(i), 0.0, 1e-14) << i;
    }
  }
}

// A cage offset beyond the cover (36 in shaft, cover 3 in, offset 3.5 in) lifts the top bar
// to 18.5 in, above the section: its area stays in the slices it overlaps, the top ones.
TEST_F(Slices, BarReachingAboveTheTopKeepsItsArea) {
  Round_Shaft(36.0);
  Bars_On_Circle(12, 1.128, 1.0, 36.0, 3.0, 3.5);
  ASSERT_NEAR(M.section_model.Bar_Positions.y(4) + 1.128 / 2.0, 18.5, 1e-12);
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_NEAR(Sum(M.section_model.Rebar_Slice_Area), 12.0, 1e-12);
  EXPECT_NEAR(M.section_model.Total_Rebar_Area, 12.0, 1e-12);
  const double De = std::sqrt(4.0 / Pi);
  EXPECT_NEAR(M.section_model.Rebar_Slice_Area(1), Segment(De, 18.5 - M.section_model.SliceY(1)),
              1e-12);
  EXPECT_NEAR(M.section_model.Rebar_Slice_Area(1) + M.section_model.Rebar_Slice_Area(2), 1.0,
              1e-12);
  EXPECT_NEAR(Sum(M.section_model.Concrete_Slice_Area), Circle(36.0) - 12.0, 1e-9);
}

struct Find_Case {
  const char* name;
  double y;  // ordinate; >= 1000: SliceY(y - 1000)
  std::int32_t slice;
};

class Find_Slice : public Slice_Test, public ::testing::WithParamInterface<Find_Case> {};

TEST_P(Find_Slice, OfAnOrdinate) {
  Round_Shaft(36.0);
  Initialize_EI_Vars(0.0, 0.0);
  const Find_Case& c = GetParam();
  const double y = c.y >= 1000.0 ? M.section_model.SliceY(static_cast<long>(c.y - 1000.0)) : c.y;
  EXPECT_EQ(fn_FindSliceY(y), c.slice);
}

INSTANTIATE_TEST_SUITE_P(Ordinates, Find_Slice,
                         ::testing::Values(Find_Case{"Top", 1000.0, 1},
                                           Find_Case{"AboveTheTop", 18.5, 1},
                                           Find_Case{"JustBelowTheTop", 17.9, 1},
                                           Find_Case{"UpperBoundaryOfSlice2", 1001.0, 2},
                                           Find_Case{"InsideSlice50", 0.1, 50},
                                           Find_Case{"Bottom", 1100.0, 100},
                                           Find_Case{"BelowTheBottom", -30.0, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// More bars than a section holds: the line in the report, and the 300 it holds sliced.
TEST_F(Slices, MoreThan300BarsAreReported) {
  Round_Shaft(36.0);
  for (long k = 1; k <= 300; ++k) {
    M.section_model.Bar_Diameter(k) = 0.1;
    M.section_model.Bar_Area(k) = 0.01;
    M.section_model.Bar_Positions.y(k) = 0.1;
  }
  M.section_model.NumBars = 301;
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_NEAR(Sum(M.section_model.Rebar_Slice_Area), 3.0, 1e-12);
  EXPECT_NE(find_line(report(),
                      "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range "
                      "= 301 (more than 300 bars)"),
            -1);
}

// Every set-up forms everything anew: the same areas twice, and no part of an earlier
// section (casing, core, concrete inside it) left behind in a section without it.
TEST_F(Slices, EachSetUpRebuildsEverything) {
  Cased_Shaft(48.0, 0.5, 24.0, 0.5, true);
  Bars_On_Circle(8, 1.0, 0.79, 47.0, 3.0);
  Initialize_EI_Vars(0.0, 0.0);
  const auto concrete = M.section_model.Concrete_Slice_Area;
  const auto core = M.section_model.Core_Slice_Area;
  const auto rebar = M.section_model.Rebar_Slice_Area;
  Initialize_EI_Vars(0.0, 0.0);
  for (long i = 1; i <= 100; ++i) {
    EXPECT_EQ(M.section_model.Concrete_Slice_Area(i), concrete(i));
    EXPECT_EQ(M.section_model.Core_Slice_Area(i), core(i));
    EXPECT_EQ(M.section_model.Rebar_Slice_Area(i), rebar(i));
  }

  Reset_Slice_Model();
  Round_Shaft(48.0);
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_EQ(Sum(M.section_model.Casing_Slice_Area), 0.0);
  EXPECT_EQ(Sum(M.section_model.Core_Slice_Area), 0.0);
  EXPECT_EQ(Sum(M.section_model.Inner_Concrete_Slice_Area), 0.0);
  EXPECT_EQ(Sum(M.section_model.Rebar_Slice_Area), 0.0);
  EXPECT_GT(M.section_model.Core_Top_Slice, M.section_model.Core_Bottom_Slice);  // no core slices
  EXPECT_NEAR(Sum(M.section_model.Concrete_Slice_Area), Circle(48.0), 1e-9);
}

}  // namespace
}  // namespace kavro::test
