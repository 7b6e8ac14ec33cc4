// Decimal digits of a finite, non-negative double for the F, E and ES fields: the exact
// binary value correctly rounded to the requested digits, ties to even, in the text that
// std::to_chars writes with a precision. Most field values are scaled by a power of ten
// in exact integer arithmetic (a 53-bit significand times a power of five fits 128 bits),
// which is several times faster than the general conversion; values out of its reach
// (very large or small magnitudes, many digits, subnormals) go to std::to_chars itself.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace kavro::digits {

// "ddd.ddd" with d decimals ("ddd" when d is 0): what
// std::to_chars(first, last, a, std::chars_format::fixed, d) writes. Returns the end of
// the text, or nullptr when it does not fit in [first, last).
char* fixed(char* first, char* last, double a, int d);

// The significand of the scientific form, "d.ddd" with prec decimals ("d" when prec is
// 0), and its decimal exponent in *exp10: the digits and exponent that
// std::to_chars(first, last, a, std::chars_format::scientific, prec) writes. Returns the
// end of the significand, or nullptr when it does not fit.
char* scientific(char* first, char* last, double a, int prec, int* exp10);

// The digits as an integer, where one operation in double arithmetic decides them (most
// field values); false leaves the value to fixed or scientific.
//   fixed_integer: |a| x 10^d rounded to an integer, ties to even, for 0 <= d <= 22 (a
//   finite and non-negative).
//   scientific_integer: a > 0 (normal) rounded to p10 significant digits, 1 <= p10 <= 15:
//   10^(p10 - 1) <= n < 10^p10 and the decimal exponent e10 of the first digit.
// Inline, with write_digits: the field writers run them for nearly every number.
inline bool fixed_integer(double a, int d, std::uint64_t& n);
inline bool scientific_integer(double a, int p10, std::uint64_t& n, int& e10);

// The `count` lowest decimal digits of n, leading zeros included, ending at `end`.
inline void write_digits(char* end, std::uint64_t n, int count);

namespace detail {

// The powers of ten that are exact doubles, and those below 2^64.
inline constexpr double kTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::uint64_t kPow10[20] = {1u,
                                             10u,
                                             100u,
                                             1000u,
                                             10000u,
                                             100000u,
                                             1000000u,
                                             10000000u,
                                             100000000u,
                                             1000000000u,
                                             10000000000u,
                                             100000000000u,
                                             1000000000000u,
                                             10000000000000u,
                                             100000000000000u,
                                             1000000000000000u,
                                             10000000000000000u,
                                             100000000000000000u,
                                             1000000000000000000u,
                                             10000000000000000000u};

// The rounding in double arithmetic of y = a * 10^s (or a / 10^-s), one correctly rounded
// operation on exact operands and so within half a unit in its last place (u) of the
// exact value X: when y lies at least u below or above the half between two integers, X
// does too, and its nearest integer is that of y (X near an integer included). False when
// y is too large for u to stay below one half, too small for u to be a normal double, or
// that near a half.
inline bool quick_round(double y, std::uint64_t& n) {
  if (!(y < 4503599627370496.0)) return false;                     // below 2^52, where u <= 1/2
  const std::uint64_t be = std::bit_cast<std::uint64_t>(y) >> 52;  // y >= 0
  if (be <= 52) {  // below 2^-970: only 0 itself is decided
    if (y != 0.0) return false;
    n = 0;
    return true;
  }
  const std::uint64_t f = static_cast<std::uint64_t>(y);
  const double frac = y - static_cast<double>(f);  // exact
  const double u = std::bit_cast<double>((be - 52) << 52);
  if (frac <= 0.5 - u) {
    n = f;
  } else if (frac >= 0.5 + u) {
    n = f + 1;
  } else {
    return false;
  }
  return true;
}

inline double scaled(double a, int s) { return s >= 0 ? a * kTen[s] : a / kTen[-s]; }

inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Four digits at a time (one 64-bit and one 32-bit division by a constant), then two,
// then one.
[[gnu::always_inline]] inline void put_digits(char* end, std::uint64_t n, int count) {
  if (n <= 0xffffffffu) {  // the same steps in 32-bit arithmetic
    std::uint32_t m = static_cast<std::uint32_t>(n);
    while (count >= 4) {
      const std::uint32_t q = m / 10000;
      const std::uint32_t x = m - 10000 * q;
      const std::uint32_t hi = x / 100;
      end -= 4;
      std::memcpy(end, kPairs + 2 * hi, 2);
      std::memcpy(end + 2, kPairs + 2 * (x - 100 * hi), 2);
      m = q;
      count -= 4;
    }
    n = m;
  }
  while (count >= 4) {
    const std::uint64_t q = n / 10000;
    const std::uint32_t x = static_cast<std::uint32_t>(n - 10000 * q);
    const std::uint32_t hi = x / 100;
    end -= 4;
    std::memcpy(end, kPairs + 2 * hi, 2);
    std::memcpy(end + 2, kPairs + 2 * (x - 100 * hi), 2);
    n = q;
    count -= 4;
  }
  if (count >= 2) {
    const std::uint64_t q = n / 100;
    end -= 2;
    std::memcpy(end, kPairs + 2 * (n - 100 * q), 2);
    n = q;
    count -= 2;
  }
  if (count > 0) *--end = static_cast<char>('0' + n % 10);
}

}  // namespace detail

inline bool fixed_integer(double a, int d, std::uint64_t& n) {
  if (d < 0 || d > 22) return false;
  return detail::quick_round(a * detail::kTen[d], n);
}

inline bool scientific_integer(double a, int p10, std::uint64_t& n, int& e10) {
  const std::uint64_t be = (std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff;
  if (p10 < 1 || p10 > 15 || be == 0 || be == 0x7ff) return false;  // normal values only
  // 10^e10 <= a < 2 x 10^(e10 + 1), so a * 10^s lies in [10^(p10 - 1), 2 x 10^p10): at most
  // one tenth more brings it below 10^p10. A y that only rounded up to 10^p10 gives
  // 10^(p10 - 1) at the next exponent either way.
  int e = (static_cast<int>(be) - 1023) * 78913 >> 18;  // floor(e2 log10 2)
  int s = p10 - 1 - e;
  if (s < -21 || s > 22) return false;
  double y = detail::scaled(a, s);
  if (y >= detail::kTen[p10]) {
    ++e;
    y = detail::scaled(a, --s);
  }
  if (!detail::quick_round(y, n)) return false;
  if (n == detail::kPow10[p10]) {  // rounded up to the next power of ten
    n = detail::kPow10[p10 - 1];
    ++e;
  }
  e10 = e;
  return true;
}

inline void write_digits(char* end, std::uint64_t n, int count) {
  detail::put_digits(end, n, count);
}

}  // namespace kavro::digits
