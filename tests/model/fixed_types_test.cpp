#include <gtest/gtest.h>

#include "model/fixed_array.h"
#include "model/fixed_string.h"

namespace kavro {
namespace {

TEST(FixedArray, KeepsDeclaredIndexRangesAndRowMajorLayout) {
  FArray<double, -1, 3> nodes;
  nodes(-1) = 1.5;
  nodes(3) = 2.5;
  EXPECT_EQ(nodes.size(), 5u);
  EXPECT_EQ(nodes.data()[0], 1.5);
  EXPECT_EQ(nodes.data()[4], 2.5);

  FArray<int, 1, 2, 0, 2> grid;
  grid(2, 0) = 7;
  EXPECT_EQ(grid.data()[3], 7);
  EXPECT_EQ(grid.lo(1), 0);
  EXPECT_EQ(grid.hi(0), 2);
}

#ifdef KAVRO_CHECKED_ARRAYS
TEST(FixedArrayDeathTest, OutOfRangeIndexAbortsWithItsPosition) {
  FArray<int, 1, 4> a;
  EXPECT_DEATH(a(5) = 1, "index 5 out of range 1..4");
  EXPECT_DEATH(a(0) = 1, "index 0 out of range 1..4");
}
#endif

TEST(FixedString, PadsCutsAndComparesWithoutTrailingBlanks) {
  FString<10> code;
  EXPECT_TRUE(code.is_blank());
  EXPECT_EQ(code.view(), std::string_view("          "));
  code = "SoftClay";
  EXPECT_EQ(code.view(), "SoftClay  ");
  EXPECT_TRUE(code == "SoftClay");
  EXPECT_TRUE(code == "SoftClay      ");
  EXPECT_FALSE(code == "softclay");
  EXPECT_FALSE(code == " SoftClay");
  code = "A much longer text";
  EXPECT_EQ(code.view(), "A much lon");
}

}  // namespace
}  // namespace kavro
