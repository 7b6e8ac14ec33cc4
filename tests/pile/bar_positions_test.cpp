// Bars on a circle and strands on a square, against hand-computed coordinates, and the
// runtime errors of a bar circle that cannot hold its bars.
#include "pile/bar_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/reader_fixture.h"
#include "model/model.h"
#include "report/messages.h"
#include "support/block_place.h"

namespace kavro {
namespace {

using testing::Reader_Fixture;

// An expected position of one bar or strand, in the same units as the diameters, cover and side
// passed to the placing call.
struct XY {
  double x, y;
};

// Checks slots 1 to want.size() of the 1-based rows against want within tol, then requires every
// later slot up to 300 to be exactly 0.0. Callers fill the rows with 9.0 first, so any slot the
// placing call leaves uncleared shows up here.
void Expect_Positions(const FArray<double, 1, 300>& x, const FArray<double, 1, 300>& y,
                      const std::vector<XY>& want, double tol, const std::string& what) {
  for (std::size_t i = 0; i < want.size(); ++i) {
    // want[i] belongs to slot i + 1 because the rows are indexed from 1.
    EXPECT_NEAR(x(i + 1), want[i].x, tol) << what << " bar " << i + 1;
    EXPECT_NEAR(y(i + 1), want[i].y, tol) << what << " bar " << i + 1;
  }
  // Every slot beyond the bars is cleared.
  for (std::size_t i = want.size() + 1; i <= 300; ++i) {
    EXPECT_EQ(x(i), 0.0) << what << " slot " << i;
    EXPECT_EQ(y(i), 0.0) << what << " slot " << i;
  }
}

// The first bundle lies on the positive x axis and the others follow counterclockwise at steps of
// 360 / n degrees. With 8 single bars, r = 8.5 and the second bar sits at 45 degrees: 8.5 cos 45°
// = 6.010408 on both axes. A single bundle (n = 1) is centred on the origin instead.
TEST(BarCircle, PlacesBundlesEvenlyFromTheXAxis) {
  Reader_Fixture io("");
  struct Case {
    const char* what;
    double D, e, d;
    std::int32_t n, m;
    std::vector<XY> want;
    double d_after;
  } cases[] = {
      // r = (24 - 1) / 2 - 3 = 8.5
      {"4 single bars", 24, 3, 1, 4, 1, {{8.5, 0}, {0, 8.5}, {-8.5, 0}, {0, -8.5}}, 1},
      {"8 single bars",
       24,
       3,
       1,
       8,
       1,
       {{8.5, 0},
        {6.010408, 6.010408},
        {0, 8.5},
        {-6.010408, 6.010408},
        {-8.5, 0},
        {-6.010408, -6.010408},
        {0, -8.5},
        {6.010408, -6.010408}},
       1},
      // a pair straddles its bundle angle by half of d / r = 1 / 8.5 radians
      {"2 bundles of 2",
       24,
       3,
       1,
       2,
       2,
       {{8.485298, -0.499712}, {8.485298, 0.499712}, {-8.485298, 0.499712}, {-8.485298, -0.499712}},
       1},
      // the third bar lies d sqrt(3) / 2 inside the pair: 8.5 - 0.866025
      {"1 bundle of 3",
       24,
       3,
       1,
       1,
       3,
       {{8.485298, -0.499712}, {8.485298, 0.499712}, {7.633975, 0}},
       1},
      {"1 single bar at the centre", 24, 3, 1, 1, 1, {{0, 0}}, 1},
      {"1 bundle of 2 across the centre", 24, 3, 1, 1, 2, {{-0.5, 0}, {0.5, 0}}, 1},
      // a bar diameter above 100 counts as 0: r = 300 / 2 - 3 = 147
      {"oversized bar diameter", 300, 3, 150, 4, 1, {{147, 0}, {0, 147}, {-147, 0}, {0, -147}}, 0},
  };
  // Each case starts from stale rows and a zero status, so a passing case shows that the call
  // cleared the unused slots and raised no error itself.
  for (Case& c : cases) {
    FArray<double, 1, 300> x, y;
    x.fill(9.0);  // stale positions of an earlier section
    y.fill(9.0);
    bool placed = false;
    // M is shared by every test, so the status is zeroed before each case; a case passes only if
    // the call leaves it at 0.
    M.run.i_Error_Status = 0;
    Compute_Bar_Positions_On_Circle(Bar_Position_Row(x), Bar_Position_Row(y), c.D, c.e, c.d, c.n,
                                    c.m, placed);
    EXPECT_TRUE(placed) << c.what;
    EXPECT_EQ(M.run.i_Error_Status, 0) << c.what;
    // d goes in by reference. The oversized case expects it to come back as 0, and every other
    // case expects it unchanged.
    EXPECT_EQ(c.d, c.d_after) << c.what;
    Expect_Positions(x, y, c.want, 1e-6, c.what);
  }
  // The fixture spans all cases, so this checks that no successful placing wrote anything to the
  // report.
  EXPECT_TRUE(io.report().empty());
}

TEST(BarCircle, GeometryErrorsWriteTheirBlockAndSetTheStatus) {
  // Runtime Error 39 names the section being placed and both diameters in inches.
  M.run.i_Current_Section = 2;
  M.options.IUNITS = USCS;
  // Each error number shows up as status 200 + number (39 gives 239), and placed always comes back
  // false. The last case combines e = 0 with m = 5, so blocks 41 and 43 are written in that order
  // and only the status of the later one remains.
  struct Case {
    double D, e, d;
    std::int32_t n, m;
    std::int32_t status;
    bool placed;
    std::vector<std::string> report;
  } cases[] = {
      {1,
       3,
       2,
       4,
       1,
       239,
       false,
       {"**** Runtime Error No. 39 ****", "",
        "Problem:  Input value for rebar diameter is greater than pile diameter.",
        "          Section 2: rebar diameter 2.000 in, pile diameter 1.000 in.",
        "Solution: Correct the pile geometry data.", ""}},
      {0,
       3,
       0,
       4,
       1,
       240,
       false,
       {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile diameter is less than zero.",
        "Solution: Correct the pile geometry data.", ""}},
      {-5,
       3,
       -10,
       4,
       1,
       240,
       false,
       {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile diameter is less than zero.",
        "Solution: Correct the pile geometry data.", ""}},
      {24,
       0,
       1,
       4,
       1,
       241,
       false,
       {"**** Runtime Error No. 41 ****", "", "Problem:  Clear cover over rebar is less than zero.",
        "Solution: Correct pile geometry data.", ""}},
      {24,
       3,
       1,
       0,
       1,
       242,
       false,
       {"**** Runtime Error No. 42 ****", "",
        "Problem:  Number of bar bundles is less than zero or greater than 300.",
        "Solution: Correct pile geometry data.", ""}},
      {24,
       3,
       1,
       301,
       1,
       242,
       false,
       {"**** Runtime Error No. 42 ****", "",
        "Problem:  Number of bar bundles is less than zero or greater than 300.",
        "Solution: Correct pile geometry data.", ""}},
      // 150 bundles of 3 bars need 450 slots of 300
      {24,
       3,
       1,
       150,
       3,
       242,
       false,
       {"**** Runtime Error No. 42 ****", "",
        "Problem:  Number of bar bundles is less than zero or greater than 300.",
        "Solution: Correct pile geometry data.", ""}},
      {24,
       3,
       1,
       4,
       0,
       243,
       false,
       {"**** Runtime Error No. 43 ****", "",
        "Problem:  Number of bars per bundle is less than zero or greater than 3.",
        "Solution: Correct pile geometry data.", ""}},
      {24,
       3,
       1,
       4,
       4,
       243,
       false,
       {"**** Runtime Error No. 43 ****", "",
        "Problem:  Number of bars per bundle is less than zero or greater than 3.",
        "Solution: Correct pile geometry data.", ""}},
      // r = 11.5 - 12 < 0
      {24,
       12,
       1,
       4,
       1,
       244,
       false,
       {"**** RUNTIME ERROR NO. 44 ****", "",
        "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
        "Solution: Correct pile geometry data.", ""}},
      // several apply: every block is written, the last status stays
      {24,
       0,
       1,
       4,
       5,
       243,
       false,
       {"**** Runtime Error No. 41 ****", "", "Problem:  Clear cover over rebar is less than zero.",
        "Solution: Correct pile geometry data.", "", "**** Runtime Error No. 43 ****", "",
        "Problem:  Number of bars per bundle is less than zero or greater than 3.",
        "Solution: Correct pile geometry data.", ""}},
  };
  for (Case& c : cases) {
    // A fresh fixture per case, so each expected report holds only that case's blocks.
    Reader_Fixture io("");
    FArray<double, 1, 300> x, y;
    x.fill(9.0);
    y.fill(9.0);
    // placed starts as the opposite of the expected value, so the check below proves the call
    // wrote it.
    bool placed = !c.placed;
    Compute_Bar_Positions_On_Circle(Bar_Position_Row(x), Bar_Position_Row(y), c.D, c.e, c.d, c.n,
                                    c.m, placed);
    EXPECT_EQ(M.run.i_Error_Status, c.status) << c.status;
    EXPECT_EQ(placed, c.placed) << c.status;
    EXPECT_EQ(io.report(), c.report) << c.status;
    // The error blocks go to the report only; the message stream stays empty.
    EXPECT_TRUE(io.messages().empty()) << c.status;
    // A pile diameter of zero or less never reaches the circle from an input: the reader
    // places no bars in a section without a diameter.
    if (c.status == 240)
      kavro::testing::Expect_Block_Place(msg::Pile_Diameter_Not_Positive,
                                         kavro::testing::Joined(io.report()),
                                         kavro::testing::Joined(io.messages()));
    // For errors 39 and 40 the rows keep their stale 9.0. For 42 and 43, slot 1 is cleared even
    // though no bar is placed. Errors 41 and 44 are not checked here.
    if (c.status == 239 || c.status == 240) {
      EXPECT_EQ(x(1), 9.0) << "nothing is touched when the diameters are at fault";
    }
    if (c.status == 242 || c.status == 243) {
      EXPECT_EQ(x(1), 0.0) << "no bar has a slot";
    }
  }
}

// With e = 0 the radius is (24 - 1) / 2 - 0 = 11.5. The four bars are written there, yet the
// status is 241.
TEST(BarCircle, ZeroCoverStillPlacesTheBarsOnTheFullRadiusButFails) {
  Reader_Fixture io("");
  FArray<double, 1, 300> x, y;
  double D = 24, e = 0, d = 1;
  std::int32_t n = 4, m = 1;
  bool placed = false;
  Compute_Bar_Positions_On_Circle(Bar_Position_Row(x), Bar_Position_Row(y), D, e, d, n, m, placed);
  EXPECT_EQ(M.run.i_Error_Status, 241);
  EXPECT_FALSE(placed);  // placed, but never reported as a success
  Expect_Positions(x, y, {{11.5, 0}, {0, 11.5}, {-11.5, 0}, {0, -11.5}}, 1e-12, "e = 0");
}

// The half side a = (b - d) / 2 - e comes to 4 in every case, and strands are spaced evenly along
// each side. When N is not a multiple of 4, pattern 1 gives the extra strands to the bottom and
// top sides and pattern 2 to the right and left. An odd N puts its last strand at the centre. N =
// 2 and 3 use the diagonal corners in both patterns.
TEST(StrandSquare, BothPatternsGoCounterclockwiseFromTheLowerLeftCorner) {
  // With a = 4, a side of 8 split in three puts the inner strands at -4 + 8/3 = -4/3 and 4/3.
  const double t = 4.0 / 3.0;
  struct Case {
    int pattern;
    double b, e, d;
    std::int32_t N;
    std::vector<XY> want;
  } cases[] = {
      {1, 12, 1.5, 1, 4, {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}},  // a = (12 - 1) / 2 - 1.5
      {1, 10, 1, 0, 8, {{-4, -4}, {0, -4}, {4, -4}, {4, 0}, {4, 4}, {0, 4}, {-4, 4}, {-4, 0}}},
      {2, 10, 1, 0, 8, {{-4, -4}, {0, -4}, {4, -4}, {4, 0}, {4, 4}, {0, 4}, {-4, 4}, {-4, 0}}},
      {1,
       10,
       1,
       0,
       9,
       {{-4, -4}, {0, -4}, {4, -4}, {4, 0}, {4, 4}, {0, 4}, {-4, 4}, {-4, 0}, {0, 0}}},
      {2,
       10,
       1,
       0,
       9,
       {{-4, -4}, {0, -4}, {4, -4}, {4, 0}, {4, 4}, {0, 4}, {-4, 4}, {-4, 0}, {0, 0}}},
      {1,
       10,
       1,
       0,
       10,
       {{-4, -4}, {-t, -4}, {t, -4}, {4, -4}, {4, 0}, {4, 4}, {t, 4}, {-t, 4}, {-4, 4}, {-4, 0}}},
      {2,
       10,
       1,
       0,
       10,
       {{-4, -4}, {0, -4}, {4, -4}, {4, -t}, {4, t}, {4, 4}, {0, 4}, {-4, 4}, {-4, t}, {-4, -t}}},
      {1,
       10,
       1,
       0,
       11,
       {{-4, -4},
        {-t, -4},
        {t, -4},
        {4, -4},
        {4, 0},
        {4, 4},
        {t, 4},
        {-t, 4},
        {-4, 4},
        {-4, 0},
        {0, 0}}},
      {1,
       10,
       1,
       0,
       12,
       {{-4, -4},
        {-t, -4},
        {t, -4},
        {4, -4},
        {4, -t},
        {4, t},
        {4, 4},
        {t, 4},
        {-t, 4},
        {-4, 4},
        {-4, t},
        {-4, -t}}},
      {2,
       10,
       1,
       0,
       12,
       {{-4, -4},
        {-t, -4},
        {t, -4},
        {4, -4},
        {4, -t},
        {4, t},
        {4, 4},
        {t, 4},
        {-t, 4},
        {-4, 4},
        {-4, t},
        {-4, -t}}},
      {1, 10, 1, 0, 1, {{0, 0}}},
      {2, 10, 1, 0, 1, {{0, 0}}},
      {1, 10, 1, 0, 2, {{-4, -4}, {4, 4}}},
      {1, 10, 1, 0, 3, {{-4, -4}, {4, 4}, {0, 0}}},
      // too few strands for the sides: the diagonal of the first pattern, not the centre
      {2, 10, 1, 0, 2, {{-4, -4}, {4, 4}}},
      {2, 10, 1, 0, 3, {{-4, -4}, {4, 4}, {0, 0}}},
  };
  for (Case& c : cases) {
    FArray<double, 1, 300> x, y;
    bool placed = false;
    if (c.pattern == 1) {
      Autoposition_Strands_Pattern_1(Bar_Position_Row(x), Bar_Position_Row(y), c.b, c.e, c.d, c.N,
                                     placed);
    } else {
      Autoposition_Strands_Pattern_2(Bar_Position_Row(x), Bar_Position_Row(y), c.b, c.e, c.d, c.N,
                                     placed);
    }
    // Every case here places its strands, including N = 1 at the centre.
    EXPECT_TRUE(placed);
    Expect_Positions(x, y, c.want, 1e-12,
                     "pattern " + std::to_string(c.pattern) + " N " + std::to_string(c.N));
  }
}

}  // namespace
}  // namespace kavro
