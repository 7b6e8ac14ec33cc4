#include "report/format_digits.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace kavro::digits {

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr int kMaxPow5 = 27;  // 5^27 is the largest power of five below 2^64

constexpr std::uint64_t pow5(int k) {
  std::uint64_t p = 1;
  for (int i = 0; i < k; ++i) p *= 5;
  return p;
}
struct Pow5_Table {
  std::uint64_t v[kMaxPow5 + 1];
  constexpr Pow5_Table() : v() {
    for (int k = 0; k <= kMaxPow5; ++k) v[k] = pow5(k);
  }
};
constexpr Pow5_Table kPow5;

constexpr std::uint64_t pow10(int k) {
  std::uint64_t p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}
struct Pow10_Table {
  std::uint64_t v[20];
  constexpr Pow10_Table() : v() {
    for (int k = 0; k < 20; ++k) v[k] = pow10(k);
  }
};
constexpr Pow10_Table kPow10;

using detail::kTen;
using detail::put_digits;
using detail::quick_round;

// a = m * 2^q with an integer m below 2^53.
struct Binary {
  std::uint64_t m;
  int q;
  int e2;  // floor(log2 a) for a normal value
  bool subnormal;
};

Binary decompose(double a) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  const int be = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t frac = bits & ((std::uint64_t{1} << 52) - 1);
  if (be == 0) return {frac, -1074, 0, true};
  return {frac | (std::uint64_t{1} << 52), be - 1075, be - 1023, false};
}

// floor(m * 2^q * 10^s) and where the rest lies against one half: -1 below (or no rest),
// 0 exactly half, 1 above; `exact` when there is no rest. False when the scaling is out
// of reach of 128 bits or the integer part does not fit 64 bits.
struct Scaled {
  std::uint64_t floor;
  int half;
  bool exact;
};

inline bool scale(const Binary& b, int s, Scaled& r) {
  if (s >= 0) {
    if (s > kMaxPow5) return false;
    const u128 P = static_cast<u128>(b.m) * kPow5.v[s];  // below 2^116
    const int sh = b.q + s;                              // times 2^sh
    if (sh >= 0) {
      if (sh >= 64 || (P >> (64 - sh)) != 0) return false;
      r.floor = static_cast<std::uint64_t>(P << sh);
      r.half = -1;
      r.exact = true;
      return true;
    }
    const int k = -sh;
    if (k >= 128) {  // below 2^-12: less than one half
      r.floor = 0;
      r.half = -1;
      r.exact = false;
      return true;
    }
    const u128 f = P >> k;
    if ((f >> 64) != 0) return false;
    const u128 rest = P - (f << k);
    const u128 half = static_cast<u128>(1) << (k - 1);
    r.floor = static_cast<std::uint64_t>(f);
    r.half = rest < half ? -1 : (rest == half ? 0 : 1);
    r.exact = rest == 0;
    return true;
  }
  // Division by 10^t = 5^t * 2^t: num / den with both sides integers.
  const int t = -s;
  if (t > kMaxPow5) return false;
  const int u = b.q - t;
  u128 num = b.m;
  u128 den = kPow5.v[t];
  if (u >= 0) {
    if (u > 74) return false;
    num <<= u;
  } else {
    if (-u > 64) return false;
    den <<= -u;
  }
  u128 f, rest;
  if ((num >> 64) == 0 && (den >> 64) == 0) {  // the common case: 64-bit division
    const std::uint64_t n64 = static_cast<std::uint64_t>(num);
    const std::uint64_t d64 = static_cast<std::uint64_t>(den);
    f = n64 / d64;
    rest = n64 % d64;
  } else {
    f = num / den;
    rest = num % den;
  }
  if ((f >> 64) != 0) return false;
  r.floor = static_cast<std::uint64_t>(f);
  const u128 twice = rest << 1;  // rest < den < 2^127
  r.half = twice < den ? -1 : (twice == den ? 0 : 1);
  r.exact = rest == 0;
  return true;
}

// The scaling in double arithmetic, which decides most values at a fraction of the cost:
// y = a * 10^s (or a / 10^-s) is one correctly rounded operation on exact operands, so it
// lies within half a unit in its last place (u) of the exact value. When y is at least u
// away from every integer and from every half, floor and rounding of y are those of the
// exact value. False when that is not certain; the integer method then decides.
inline bool quick_scale(double a, int s, Scaled& r) {
  if (s < -22 || s > 22) return false;
  const double y = s >= 0 ? a * kTen[s] : a / kTen[-s];
  if (!(y >= 1.0 && y < 4503599627370496.0)) return false;  // 1 <= y < 2^52
  const std::uint64_t f = static_cast<std::uint64_t>(y);
  const double frac = y - static_cast<double>(f);  // exact
  const std::uint64_t be = (std::bit_cast<std::uint64_t>(y) >> 52) & 0x7ff;
  const double u = std::bit_cast<double>((be - 52) << 52);  // unit in the last place of y
  if (frac < u || 1.0 - frac < u) return false;
  if (frac > 0.5 + u) {
    r.half = 1;
  } else if (frac < 0.5 - u) {
    r.half = -1;
  } else {
    return false;
  }
  r.floor = f;
  r.exact = false;
  return true;
}

// The same value scaled by one tenth more: floor(x / 10) = floor(floor(x) / 10), and the
// new rest is (last digit + old rest) / 10.
void tenth(Scaled& s) {
  const std::uint64_t d = s.floor % 10;
  s.floor /= 10;
  s.half = d > 5 ? 1 : (d < 5 ? -1 : (s.exact ? 0 : 1));
  s.exact = s.exact && d == 0;
}

int digit_count(std::uint64_t n) {                 // n > 0
  const int t = (std::bit_width(n) * 1233) >> 12;  // floor(log10(2^bits)), at most 19
  return t + (n >= kPow10.v[t] ? 1 : 0);
}

// Rounded to the nearest integer, ties to even; false on overflow.
bool round_even(const Scaled& s, std::uint64_t& n) {
  const bool up = s.half > 0 || (s.half == 0 && (s.floor & 1) != 0);
  if (up && s.floor == UINT64_MAX) return false;
  n = s.floor + (up ? 1 : 0);
  return true;
}

// "0" and, with d > 0, a point and d zeros; nullptr when it does not fit.
char* zero_text(char* first, char* last, int d) {
  if (last - first < 1 + (d > 0 ? 1 + d : 0)) return nullptr;
  first[0] = '0';
  if (d <= 0) return first + 1;
  first[1] = '.';
  std::memset(first + 2, '0', static_cast<std::size_t>(d));
  return first + 2 + d;
}

char* fixed_general(char* first, char* last, double a, int d) {
  const auto res = std::to_chars(first, last, a, std::chars_format::fixed, d);
  return res.ec == std::errc() ? res.ptr : nullptr;
}

char* scientific_general(char* first, char* last, double a, int prec, int* exp10) {
  const auto res = std::to_chars(first, last, a, std::chars_format::scientific, prec);
  if (res.ec != std::errc()) return nullptr;
  char* e = static_cast<char*>(std::memchr(first, 'e', static_cast<std::size_t>(res.ptr - first)));
  if (e == nullptr) return nullptr;
  const char* q = e + 1;
  const bool neg = *q == '-';
  if (*q == '+' || *q == '-') ++q;
  int x = 0;
  for (; q < res.ptr; ++q) x = x * 10 + (*q - '0');
  *exp10 = neg ? -x : x;
  return e;
}

}  // namespace

char* fixed(char* first, char* last, double a, int d) {
  const long room = last - first;
  if (a == 0.0) return zero_text(first, last, d);
  if (d < 0) return fixed_general(first, last, a, d);
  std::uint64_t n;
  if (!fixed_integer(a, d, n)) {
    Scaled s;
    if (!quick_scale(a, d, s)) {
      const Binary b = decompose(a);
      if (b.subnormal || !scale(b, d, s)) return fixed_general(first, last, a, d);
    }
    if (!round_even(s, n)) return fixed_general(first, last, a, d);
  }
  if (n == 0) return zero_text(first, last, d);  // rounds to zero
  const int len = digit_count(n);
  if (len > d) {
    const int int_digits = len - d;
    if (room < int_digits + (d > 0 ? 1 + d : 0)) return nullptr;
    if (d == 0) {
      put_digits(first + len, n, len);
      return first + len;
    }
    const std::uint64_t unit = kPow10.v[d];  // d < len <= 20
    put_digits(first + int_digits, n / unit, int_digits);
    first[int_digits] = '.';
    put_digits(first + len + 1, n % unit, d);
    return first + len + 1;
  }
  if (room < 2 + d) return nullptr;  // "0." and d digits, zeros in front of n
  first[0] = '0';
  first[1] = '.';
  put_digits(first + 2 + d, n, d);
  return first + 2 + d;
}

char* scientific(char* first, char* last, double a, int prec, int* exp10) {
  const long room = last - first;
  const int p10 = prec + 1;  // significant digits
  if (a == 0.0) {
    *exp10 = 0;
    return zero_text(first, last, prec);
  }
  std::uint64_t n;
  int e10 = 0;
  if (!scientific_integer(a, p10, n, e10)) {
    const Binary b = decompose(a);
    if (b.subnormal || prec < 0 || p10 > 19) return scientific_general(first, last, a, prec, exp10);
    // floor(e2 * log10(2)), exact for every exponent of a double: the decimal exponent is
    // this or one more.
    e10 = (b.e2 * 78913) >> 18;
    Scaled s;
    if (!quick_scale(a, p10 - 1 - e10, s) && !scale(b, p10 - 1 - e10, s))
      return scientific_general(first, last, a, prec, exp10);
    if (s.floor >= kPow10.v[p10]) {
      ++e10;
      tenth(s);
    }
    if (!round_even(s, n)) return scientific_general(first, last, a, prec, exp10);
    if (n == kPow10.v[p10]) {  // rounded up to the next power of ten
      n = kPow10.v[p10 - 1];
      ++e10;
    }
  }
  if (room < 1 + (prec > 0 ? 1 + prec : 0)) return nullptr;
  *exp10 = e10;
  if (prec == 0) {
    first[0] = static_cast<char>('0' + n);
    return first + 1;
  }
  // All p10 digits from the second place, then the first moved in front of the point.
  put_digits(first + 1 + p10, n, p10);
  first[0] = first[1];
  first[1] = '.';
  return first + 1 + p10;
}

}  // namespace kavro::digits
