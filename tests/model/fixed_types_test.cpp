#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <new>
#include <string_view>

#include "model/fixed_array.h"
#include "model/fixed_string.h"
#include "report/format.h"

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
  EXPECT_FALSE(code == "SoftCla");                // a shorter text that starts the same
  EXPECT_FALSE(code == "SoftClay Xy");            // a longer one
  EXPECT_TRUE(code == "SoftClay              ");  // blanks beyond the length count for nothing
  EXPECT_TRUE(code == FString<40>("SoftClay"));
  EXPECT_TRUE(text_equal("  ", ""));
  EXPECT_FALSE(text_equal("", "x"));
  code = "A much longer text";
  EXPECT_EQ(code.view(), "A much lon");
}

// Texts and arrays that need no code at load time, as the model's records do.
constinit FString<6> Unset_Text;
constinit FArray<FString<4>, 1, 3> Unset_Texts;

// A text never given a value reads as blanks through every accessor, prints as blanks
// and compares like a blank text; writing one character keeps the others blank.
TEST(FixedString, UnsetTextReadsAndPrintsAsBlanks) {
  FString<6> local;
  for (const FString<6>* t : {&local, &Unset_Text}) {
    FString<6> copy = *t;  // copies of an unset text are unset too
    EXPECT_EQ(t->view(), "      ");
    EXPECT_EQ(copy.view(), "      ");
    EXPECT_EQ((*t)[5], ' ');
    EXPECT_TRUE(t->is_blank());
    EXPECT_EQ(t->trimmed(), "");
    EXPECT_TRUE(*t == "");
    EXPECT_TRUE(*t == FString<2>("  "));
    EXPECT_FALSE(*t == "x");
    EXPECT_EQ(format("('[',A,']',A3)", {*t, Unset_Texts(2)}).view(), "[      ]   ");
  }
  FString<6> edited;
  edited[2] = 'x';
  EXPECT_EQ(edited.view(), "  x   ");
  FString<6> self;
  self = self.view().substr(1);  // assigned from a view of itself
  EXPECT_EQ(self.view(), "      ");
  // A value that merely starts with NUL keeps its characters.
  FString<3> nul;
  nul = std::string_view("\0ab", 3);
  EXPECT_EQ(nul.view(), std::string_view("\0ab", 3));
}

// clear() leaves every element with zero bits, -0.0 and NaN included, in every block of
// the storage; blocks that hold zero bits already are only read. The array lies in pages
// of its own, and those that hold zeros are made read-only before the clear: a write to
// them would stop the test.
TEST(FixedArray, ClearZeroesEveryElementAndWritesNoBlockThatIsZeroAlready) {
  using Big = FArray<double, 1, 2048, 0, 1>;  // 32 KB: eight pages
  const long page = ::sysconf(_SC_PAGESIZE);
  ASSERT_EQ(sizeof(Big) % static_cast<std::size_t>(page), 0u);
  void* mem =
      ::mmap(nullptr, sizeof(Big), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mem, MAP_FAILED);
  Big& a = *new (mem) Big();
  a(1, 0) = 1.0;     // first element
  a(700, 1) = -0.0;  // zero, but not zero bits
  a(1300, 0) = std::nan("");
  a(2048, 1) = 5.0;  // last element
  const std::size_t per_page = static_cast<std::size_t>(page) / sizeof(double);
  auto page_of = [&](long i, long j) {
    return static_cast<std::size_t>(&a(i, j) - a.data()) / per_page;
  };
  const std::size_t used[] = {page_of(1, 0), page_of(700, 1), page_of(1300, 0), page_of(2048, 1)};
  char* base = static_cast<char*>(mem);
  for (std::size_t p = 0; p < sizeof(Big) / static_cast<std::size_t>(page); ++p) {
    bool in_use = false;
    for (std::size_t u : used) in_use = in_use || u == p;
    if (!in_use) {
      ASSERT_EQ(::mprotect(base + p * page, page, PROT_READ), 0);
    }
  }
  a.clear();
  std::uint64_t bits = 0;
  for (std::size_t k = 0; k < Big::size(); ++k) bits |= std::bit_cast<std::uint64_t>(a.data()[k]);
  EXPECT_EQ(bits, 0u);
  ::munmap(mem, sizeof(Big));

  FArray<bool, 1, 5> flags;
  flags(3) = true;
  flags.clear();
  for (long k = 1; k <= 5; ++k) EXPECT_FALSE(flags(k));
}

}  // namespace
}  // namespace kavro
