// The digits of F, E and ES fields against the standard library's exact conversion with a
// precision, which rounds the binary value correctly (ties to even): hard cases by name,
// then a sweep over every binary exponent and the precisions the layouts use.
#include "report/format_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace kavro {
namespace {

std::string fixed_of(double a, int d) {
  char b[1200];
  char* e = digits::fixed(b, b + sizeof b, a, d);
  return e == nullptr ? "(no room)" : std::string(b, e);
}

std::string fixed_want(double a, int d) {
  char b[1200];
  const auto r = std::to_chars(b, b + sizeof b, a, std::chars_format::fixed, d);
  return std::string(b, r.ptr);
}

// Significand and exponent as "d.ddd e<exp>".
std::string scientific_of(double a, int prec) {
  char b[1200];
  int ex = 99999;
  char* e = digits::scientific(b, b + sizeof b, a, prec, &ex);
  return e == nullptr ? "(no room)" : std::string(b, e) + " e" + std::to_string(ex);
}

std::string scientific_want(double a, int prec) {
  char b[1200];
  const auto r = std::to_chars(b, b + sizeof b, a, std::chars_format::scientific, prec);
  const std::string s(b, r.ptr);
  const std::size_t at = s.find('e');
  return s.substr(0, at) + " e" + std::to_string(std::stoi(s.substr(at + 1)));
}

struct Digit_Case {
  const char* name;
  double a;
  int decimals;
};
void PrintTo(const Digit_Case& c, std::ostream* os) { *os << c.name; }

class Hard_Digits : public ::testing::TestWithParam<Digit_Case> {};

TEST_P(Hard_Digits, FixedAndScientificEqualTheExactConversion) {
  const Digit_Case& c = GetParam();
  EXPECT_EQ(fixed_of(c.a, c.decimals), fixed_want(c.a, c.decimals));
  EXPECT_EQ(scientific_of(c.a, c.decimals), scientific_want(c.a, c.decimals));
}

const double kMin = std::numeric_limits<double>::min();
const double kMax = std::numeric_limits<double>::max();
const double kTiny = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Digits, Hard_Digits,
    ::testing::Values(
        Digit_Case{"Zero", 0.0, 3}, Digit_Case{"ZeroNoDecimals", 0.0, 0},
        Digit_Case{"TieDownToEven", 0.125, 2}, Digit_Case{"TieUpToEven", 0.375, 2},
        Digit_Case{"TieOfAWholeNumber", 2.5, 0}, Digit_Case{"TieOfOddWholeNumber", 3.5, 0},
        Digit_Case{"LooksLikeATie", 2.675, 2}, Digit_Case{"OneHalfToNothing", 0.5, 0},
        Digit_Case{"BelowHalfTheLastPlace", 0.0004, 3},
        Digit_Case{"CarryIntoANewDigit", 9.9999999, 6},
        Digit_Case{"CarryToTheNextPowerOfTen", 99999.999999, 3},
        Digit_Case{"ExactPowerOfTen", 1.0e22, 7}, Digit_Case{"InexactPowerOfTen", 1.0e23, 7},
        Digit_Case{"LargestSafeInteger", 9007199254740993.0, 2},
        Digit_Case{"LargeIntegerManyDigits", 123456789012345678901.0, 4},
        Digit_Case{"TwoToThe100", 1267650600228229401496703205376.0, 3},
        Digit_Case{"SeventeenSignificantDigits", 0.1, 17},
        Digit_Case{"NineteenSignificantDigits", 2.0 / 3.0, 18},
        Digit_Case{"BeyondTwentyDecimals", 1.0 / 3.0, 30},
        Digit_Case{"TinyInFixedForm", 1.0e-30, 12}, Digit_Case{"SmallestNormal", kMin, 7},
        Digit_Case{"Subnormal", 3.0 * kTiny, 5}, Digit_Case{"Largest", kMax, 7},
        Digit_Case{"TypicalStiffness", 7.3931249e10, 7},
        Digit_Case{"TypicalDeflection", 4.4999304e-3, 7}),
    [](const ::testing::TestParamInfo<Digit_Case>& i) { return std::string(i.param.name); });

// Values from every binary exponent (a fixed pseudo-random significand each), rounded to
// each precision from 0 to 17; and values one step either side of decimal rounding
// points.
TEST(Digits, EveryBinaryExponentAndRoundingPointEqualsTheExactConversion) {
  std::uint64_t x = 0x9E3779B97F4A7C15u;
  auto next = [&x] {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return x;
  };
  int failures = 0;
  for (std::uint64_t be = 0; be < 2047 && failures < 5; ++be) {
    for (int k = 0; k < 3; ++k) {
      const double a =
          std::bit_cast<double>((be << 52) | (next() & ((std::uint64_t{1} << 52) - 1)));
      for (int d = 0; d <= 17; ++d) {
        const std::string f = fixed_of(a, d), s = scientific_of(a, d);
        if (f != fixed_want(a, d) || s != scientific_want(a, d)) {
          ADD_FAILURE() << "value " << std::bit_cast<std::uint64_t>(a) << " decimals " << d << ": "
                        << f << " / " << s;
          ++failures;
        }
      }
    }
  }
  for (int p = 1; p <= 15; ++p) {
    for (int e = -22; e <= 22; ++e) {
      // The point where p significant digits of 10^e round up to 10^(e + 1).
      const double edge = (1.0 - 0.5 * std::pow(10.0, -p)) * std::pow(10.0, e);
      for (double a : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, kMax)}) {
        const int d = p - 1;
        EXPECT_EQ(scientific_of(a, d), scientific_want(a, d)) << a;
        const int fd = p - 1 - e < 0 ? 0 : p - 1 - e;
        EXPECT_EQ(fixed_of(a, fd), fixed_want(a, fd)) << a;
      }
    }
  }
}

// Values a decimal fraction apart, where the scaled value lands on or next to an integer
// or a half (depths, increments, load steps written to the report): whole numbers, tenths
// to millionths of them, and the doubles either side; exact ties of binary fractions.
TEST(Digits, DecimalFractionsAndTheirNeighboursEqualTheExactConversion) {
  int failures = 0;
  auto check = [&failures](double a) {
    for (int d = 0; d <= 17 && failures < 5; ++d) {
      const std::string f = fixed_of(a, d), s = scientific_of(a, d);
      if (f != fixed_want(a, d) || s != scientific_want(a, d)) {
        ADD_FAILURE() << "value " << a << " (" << std::bit_cast<std::uint64_t>(a) << ") decimals "
                      << d << ": " << f << " / " << s;
        ++failures;
      }
    }
  };
  for (int scale = 0; scale <= 6; ++scale) {
    for (long k = 1; k <= 2000; k += (k < 100 ? 1 : 37)) {
      const double a = static_cast<double>(k * 12 + 5) / std::pow(10.0, scale);
      check(a);
      check(std::nextafter(a, 0.0));
      check(std::nextafter(a, kMax));
    }
  }
  for (int m = 1; m <= 30; ++m) {  // (2k + 1) / 2^m: ties at m decimals' rounding point
    for (long k = 0; k <= 40; ++k) check(std::ldexp(static_cast<double>(2 * k + 1), -m) * 1000.0);
  }
  // Around 2^52 and 2^53, where a unit in the last place reaches one half and one.
  for (double a : {4503599627370495.5, 4503599627370496.0, 4503599627370497.0, 2251799813685247.75,
                   9007199254740991.0, 9007199254740992.0, 1125899906842623.875}) {
    check(a);
    check(a / 1e3);
    check(a / 1e9);
  }
}

TEST(Digits, TextThatDoesNotFitIsRefused) {
  char b[4];
  int ex = 0;
  EXPECT_EQ(digits::fixed(b, b + sizeof b, 12.5, 1), b + 4);
  EXPECT_EQ(digits::fixed(b, b + sizeof b, 123.5, 1), nullptr);
  EXPECT_EQ(digits::fixed(b, b + sizeof b, 0.0, 3), nullptr);
  EXPECT_EQ(digits::scientific(b, b + sizeof b, 1.25, 2, &ex), b + 4);
  EXPECT_EQ(digits::scientific(b, b + sizeof b, 1.25, 3, &ex), nullptr);
}

}  // namespace
}  // namespace kavro
