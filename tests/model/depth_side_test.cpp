// The one rule of which side of a typed boundary a computed depth lies on.
#include "model/depth_side.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/model.h"

namespace kavro {
namespace {

// The round numbers of the inputs whose products miss the node they are typed on, a
// rounding each way, lie on it; a millionth of the pile length off (a hundredth of the
// tolerance's increment on 100 increments) does not, nor does a depth that is not a
// number. Before any layout (increment 0) the comparison is exact.
TEST(Side_Of_Boundary, WithinAMillionthOfTheIncrementADepthLiesOnTheBoundary) {
  const struct {
    const char* what;
    double increment, depth, boundary;
    Depth_Side side;
  } cases[] = {
      {"3.2 ft x 12 above node 9 at 8 x 4.8 in", 4.8, 8 * 4.8, 3.2 * 12.0, Depth_Side::On},
      {"7.6 ft x 12 below node 20 at 19 x 4.8 in", 4.8, 19 * 4.8, 7.6 * 12.0, Depth_Side::On},
      {"12 x 0.3048 m below node 31 at 30 x 0.12192 m", 0.12192, 30 * (12.192 / 100), 12.0 * 0.3048,
       Depth_Side::On},
      {"a millionth of 40 ft above 3.2 ft", 4.8, 8 * 4.8, 3.2 * 12.0 - 4.8e-4, Depth_Side::Below},
      {"a millionth of 40 ft below 3.2 ft", 4.8, 8 * 4.8, 3.2 * 12.0 + 4.8e-4, Depth_Side::Above},
      {"just inside the tolerance", 4.8, 38.4 + 4.7e-6, 38.4, Depth_Side::On},
      {"just outside the tolerance", 4.8, 38.4 + 4.9e-6, 38.4, Depth_Side::Below},
      {"exact before a layout", 0.0, 8 * 4.8, 3.2 * 12.0, Depth_Side::Above},
      {"not a number", 4.8, std::numeric_limits<double>::quiet_NaN(), 38.4, Depth_Side::Below},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    M.nodes.Increment_Length = c.increment;
    EXPECT_EQ(fn_Side_Of_Boundary(c.depth, c.boundary), c.side);
    const bool on = c.side == Depth_Side::On;
    EXPECT_EQ(fn_On_Boundary(c.depth, c.boundary), on);
    EXPECT_EQ(fn_At_Or_Below(c.depth, c.boundary), c.side != Depth_Side::Above);
    EXPECT_EQ(fn_At_Or_Above(c.depth, c.boundary), c.side != Depth_Side::Below);
    EXPECT_EQ(fn_Below(c.depth, c.boundary), c.side == Depth_Side::Below);
    EXPECT_EQ(fn_Above(c.depth, c.boundary), c.side == Depth_Side::Above);
  }
}

}  // namespace
}  // namespace kavro
