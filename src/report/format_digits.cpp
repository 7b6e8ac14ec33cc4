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
// 0 exactly half, 1 above. False when the scaling is out of reach of 128 bits or the
// integer part does not fit 64 bits.
struct Scaled {
  std::uint64_t floor;
  int half;
};

bool scale(const Binary& b, int s, Scaled& r) {
  if (s >= 0) {
    if (s > kMaxPow5) return false;
    const u128 P = static_cast<u128>(b.m) * kPow5.v[s];  // below 2^116
    const int sh = b.q + s;                               // times 2^sh
    if (sh >= 0) {
      if (sh >= 64 || (P >> (64 - sh)) != 0) return false;
      r.floor = static_cast<std::uint64_t>(P << sh);
      r.half = -1;
      return true;
    }
    const int k = -sh;
    if (k >= 128) {  // below 2^-12: less than one half
      r.floor = 0;
      r.half = -1;
      return true;
    }
    const u128 f = P >> k;
    if ((f >> 64) != 0) return false;
    const u128 rest = P - (f << k);
    const u128 half = static_cast<u128>(1) << (k - 1);
    r.floor = static_cast<std::uint64_t>(f);
    r.half = rest < half ? -1 : (rest == half ? 0 : 1);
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
  return true;
}

// Rounded to the nearest integer, ties to even; false on overflow.
bool round_even(const Scaled& s, std::uint64_t& n) {
  const bool up = s.half > 0 || (s.half == 0 && (s.floor & 1) != 0);
  if (up && s.floor == UINT64_MAX) return false;
  n = s.floor + (up ? 1 : 0);
  return true;
}

char* put_zeros(char* p, int n) {
  std::memset(p, '0', static_cast<std::size_t>(n));
  return p + n;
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
  if (a == 0.0) {
    if (room < 1 + (d > 0 ? 1 + d : 0)) return nullptr;
    char* p = first;
    *p++ = '0';
    if (d > 0) {
      *p++ = '.';
      p = put_zeros(p, d);
    }
    return p;
  }
  const Binary b = decompose(a);
  Scaled s;
  std::uint64_t n;
  if (d < 0 || b.subnormal || !scale(b, d, s) || !round_even(s, n))
    return fixed_general(first, last, a, d);
  char dg[20] = {};
  const int len = static_cast<int>(std::to_chars(dg, dg + sizeof dg, n).ptr - dg);
  if (n == 0) {  // rounds to zero: all digits are zeros
    return fixed(first, last, 0.0, d);
  }
  const int int_digits = len > d ? len - d : 1;
  if (room < int_digits + (d > 0 ? 1 + d : 0)) return nullptr;
  char* p = first;
  if (len > d) {
    std::memcpy(p, dg, static_cast<std::size_t>(len - d));
    p += len - d;
    if (d > 0) {
      *p++ = '.';
      std::memcpy(p, dg + (len - d), static_cast<std::size_t>(d));
      p += d;
    }
  } else {
    *p++ = '0';
    *p++ = '.';  // d >= len >= 1 here
    p = put_zeros(p, d - len);
    std::memcpy(p, dg, static_cast<std::size_t>(len));
    p += len;
  }
  return p;
}

char* scientific(char* first, char* last, double a, int prec, int* exp10) {
  const long room = last - first;
  const int p10 = prec + 1;  // significant digits
  if (a == 0.0) {
    if (room < 1 + (prec > 0 ? 1 + prec : 0)) return nullptr;
    char* p = first;
    *p++ = '0';
    if (prec > 0) {
      *p++ = '.';
      p = put_zeros(p, prec);
    }
    *exp10 = 0;
    return p;
  }
  const Binary b = decompose(a);
  if (b.subnormal || prec < 0 || p10 > 19) return scientific_general(first, last, a, prec, exp10);
  // floor(e2 * log10(2)), exact for every exponent of a double: the decimal exponent is
  // this or one more.
  int e10 = (b.e2 * 78913) >> 18;
  Scaled s;
  if (!scale(b, p10 - 1 - e10, s)) return scientific_general(first, last, a, prec, exp10);
  if (s.floor >= kPow10.v[p10]) {
    ++e10;
    if (!scale(b, p10 - 1 - e10, s)) return scientific_general(first, last, a, prec, exp10);
  }
  std::uint64_t n;
  if (!round_even(s, n)) return scientific_general(first, last, a, prec, exp10);
  if (n == kPow10.v[p10]) {  // rounded up to the next power of ten
    n = kPow10.v[p10 - 1];
    ++e10;
  }
  if (room < 1 + (prec > 0 ? 1 + prec : 0)) return nullptr;
  char dg[20] = {};
  std::to_chars(dg, dg + sizeof dg, n);  // exactly p10 digits
  char* p = first;
  *p++ = dg[0];
  if (prec > 0) {
    *p++ = '.';
    std::memcpy(p, dg + 1, static_cast<std::size_t>(prec));
    p += prec;
  }
  *exp10 = e10;
  return p;
}

}  // namespace kavro::digits
