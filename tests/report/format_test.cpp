// Expected strings were produced once with a Fortran compiler's formatted output, except
// where a row says "decision": there the engine's own rule holds.
#include "report/format.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace kavro {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct Real_Case {
  char kind;  // 'F', 'S' (ES), 'E'
  double v;
  int w, d, e;
  const char* want;
};

std::string run(const Real_Case& c, Decimal dec = Decimal::Point) {
  Fmt_Text t;
  if (c.kind == 'F') fmt_F(t, c.v, c.w, c.d, dec);
  if (c.kind == 'S') fmt_ES(t, c.v, c.w, c.d, c.e, dec);
  if (c.kind == 'E') fmt_E(t, c.v, c.w, c.d, c.e, dec);
  return std::string(t.view());
}

std::string name(const Real_Case& c) {
  char b[96];
  std::snprintf(b, sizeof b, "%s%d.%d E%d of %.17g",
                c.kind == 'S'   ? "ES"
                : c.kind == 'E' ? "E"
                                : "F",
                c.w, c.d, c.e, c.v);
  return b;
}

void check(std::initializer_list<Real_Case> cases) {
  for (const Real_Case& c : cases) EXPECT_EQ(run(c), c.want) << name(c);
}

// Ties of the exact binary value go to the even digit; values that only look like ties
// round by their binary value.
TEST(Format, TiesOfTheBinaryValueRoundToEven) {
  check({
      {'F', 0.125, 5, 2, 0, " 0.12"},
      {'F', 0.375, 5, 2, 0, " 0.38"},
      {'F', 2.5, 3, 0, 0, " 2."},
      {'F', 3.5, 3, 0, 0, " 4."},
      {'F', 0.5, 3, 0, 0, " 0."},
      {'F', 1.5, 4, 0, 0, "  2."},
      {'F', -1.5, 0, 0, 0, "-2."},
      {'F', 0.25, 6, 1, 0, "   0.2"},
      {'F', -0.25, 6, 1, 0, "  -0.2"},
      {'S', 1.25, 8, 1, 0, " 1.2E+00"},
      {'S', 2.25e20, 10, 1, 0, "   2.2E+20"},
      {'E', 0.125, 10, 2, 0, "  0.12E+00"},
      {'E', 0.25, 10, 1, 0, "   0.2E+00"},
      // not ties in binary
      {'F', 0.35, 6, 1, 0, "   0.3"},
      {'F', 2.675, 5, 2, 0, " 2.67"},
      {'F', 1.005, 4, 2, 0, "1.00"},
      {'F', 1.0005, 8, 3, 0, "   1.000"},
      {'F', 1.00050001, 8, 3, 0, "   1.001"},
      {'F', 0.00005, 12, 4, 0, "      0.0001"},
      {'S', 2.5e-5, 8, 0, 0, "  3.E-05"},
      {'S', 9.995, 9, 2, 0, " 9.99E+00"},
      {'S', 9.996, 9, 2, 0, " 1.00E+01"},
  });
}

TEST(Format, NegativeValueRoundingToZeroKeepsItsSign) {
  check({
      {'F', -0.0001, 6, 3, 0, "-0.000"},
      {'F', -0.0, 6, 3, 0, "-0.000"},
      {'F', -5e-324, 10, 3, 0, "    -0.000"},
      {'F', -0.00005, 12, 4, 0, "     -0.0001"},
      {'F', -0.0004, 0, 3, 0, "-0.000"},  // decision (leading zero kept in F0.d)
      {'F', -0.004, 4, 2, 0, "-.00"},     // the zero goes to make it fit
      {'F', -0.4, 0, 0, 0, "-0."},
      {'S', -0.0, 12, 4, 0, " -0.0000E+00"},
      {'E', -0.0, 10, 3, 0, "-0.000E+00"},
      {'F', 5e-324, 10, 3, 0, "     0.000"},
  });
}

TEST(Format, LeadingZeroIsDroppedOnlyToFit) {
  check({
      {'F', 0.5, 5, 3, 0, "0.500"},
      {'F', 0.5, 4, 3, 0, ".500"},
      {'F', -0.5, 6, 3, 0, "-0.500"},
      {'F', -0.5, 5, 3, 0, "-.500"},
      {'F', -0.5, 4, 3, 0, "****"},
      {'F', 0.0, 5, 2, 0, " 0.00"},
      {'F', 0.0, 3, 2, 0, ".00"},
      {'F', 0.0, 4, 3, 0, ".000"},
      {'F', 0.3, 2, 0, 0, "0."},
      {'F', 0.3, 1, 0, 0, "*"},  // "0." is the least a value can show
      {'E', 123.45, 12, 4, 0, "  0.1235E+03"},
      {'E', 123.45, 9, 4, 0, ".1235E+03"},
      {'E', -123.45, 10, 4, 0, "-.1235E+03"},
      {'E', -123.45, 9, 4, 0, "*********"},
      {'E', -0.125, 8, 2, 0, "-.12E+00"},
  });
}

TEST(Format, SmallestWidthKeepsTheLeadingZero) {
  check({
      {'F', 0.5, 0, 4, 0, "0.5000"},    // decision
      {'F', -0.5, 0, 4, 0, "-0.5000"},  // decision
      {'F', 0.0, 0, 2, 0, "0.00"},      // decision
      {'F', 0.0, 0, 0, 0, "0."},
      {'F', 0.5, 0, 0, 0, "0."},
      {'F', 2.5, 0, 0, 0, "2."},
      {'F', 1.0, 0, 0, 0, "1."},
      {'F', 123.456, 0, 2, 0, "123.46"},
      {'F', -1234.5, 0, 1, 0, "-1234.5"},
      {'F', 1e20, 0, 1, 0, "100000000000000000000.0"},
      {'S', 3.25, 0, 4, 0, "3.2500E+00"},  // decision: the exponent stays
  });
}

TEST(Format, ThreeDigitExponentDropsTheE) {
  check({
      {'S', 1e120, 10, 4, 0, "1.0000+120"},
      {'S', 1e-120, 10, 4, 0, "1.0000-120"},
      {'S', 1e-310, 12, 4, 0, "  1.0000-310"},
      {'S', 5e-324, 15, 7, 0, "  4.9406565-324"},
      {'S', 1.7976931348623157e308, 15, 7, 0, "  1.7976931+308"},
      {'S', 1e99, 12, 4, 0, "  1.0000E+99"},
      {'S', 9.99996e99, 12, 4, 0, "  1.0000+100"},  // rounding carries into the exponent
      {'S', 1e100, 15, 7, 0, "  1.0000000+100"},
      {'E', 1e120, 10, 4, 0, "0.1000+121"},
      {'E', 1e99, 12, 4, 0, "  0.1000+100"},
      {'E', 1e98, 12, 4, 0, "  0.1000E+99"},
      {'E', 0.99999e-99, 12, 4, 0, "  0.1000E-98"},
      // an exponent width keeps the E and asks for that many digits
      {'S', 1.5e5, 12, 4, 3, " 1.5000E+005"},
      {'S', 1e-300, 12, 4, 3, " 1.0000E-300"},
      {'S', 1e5, 10, 2, 4, "1.00E+0005"},
      {'S', 1e-5, 12, 4, 1, "   1.0000E-5"},
      {'S', 1e120, 10, 2, 1, "**********"},
      {'E', 1e120, 12, 4, 3, " 0.1000E+121"},
      {'E', 1e5, 11, 3, 1, "   0.100E+6"},
  });
}

TEST(Format, FixedAndScientificFields) {
  check({
      {'F', 1234.5678, 10, 3, 0, "  1234.568"},
      {'F', -1234.5678, 10, 3, 0, " -1234.568"},
      {'F', 99.96, 5, 1, 0, "100.0"},
      {'F', 999.96, 5, 1, 0, "*****"},  // rounding makes it too wide
      {'F', 1e10, 5, 1, 0, "*****"},
      {'F', 1e6, 10, 3, 0, "**********"},
      {'F', -1234567.0, 12, 3, 0, "-1234567.000"},
      {'F', -12345678.0, 12, 3, 0, "************"},
      {'F', 5e-7, 15, 7, 0, "      0.0000005"},
      {'S', 12345.678, 15, 7, 0, "  1.2345678E+04"},
      {'S', 6.02214076e23, 15, 7, 0, "  6.0221408E+23"},
      {'S', 1.23456e-5, 12, 4, 0, "  1.2346E-05"},
      {'S', 0.0, 12, 4, 0, "  0.0000E+00"},
      {'S', 9.99995, 10, 4, 0, "1.0000E+01"},
      {'S', 0.5, 10, 2, 0, "  5.00E-01"},
      {'S', -1.5, 9, 2, 0, "-1.50E+00"},
      {'S', -1.5, 8, 2, 0, "********"},
      {'E', 0.0, 10, 3, 0, " 0.000E+00"},
      {'E', 9.9999, 10, 3, 0, " 0.100E+02"},
  });
}

// F and ES fields of many values, widths and decimals, both decimal symbols, against a
// reference formed from the exact conversion (std::to_chars with a precision) by the rules
// of format.h: the leading zero dropped only to fit, "E" and two exponent digits (three
// without the "E"), right-justified, asterisks when too wide.
std::string Reference_F(double v, int w, int d, Decimal dec) {
  char b[400];
  std::string t(b, std::to_chars(b, b + sizeof b, std::fabs(v), std::chars_format::fixed, d).ptr);
  if (d == 0) t += '.';
  const std::string sign = std::signbit(v) ? "-" : "";
  if (w > 0 && static_cast<int>(sign.size() + t.size()) > w && d > 0 && t[0] == '0') t.erase(0, 1);
  t = sign + t;
  if (dec == Decimal::Comma) std::replace(t.begin(), t.end(), '.', ',');
  if (static_cast<int>(t.size()) > w) return std::string(w, '*');
  return std::string(w - t.size(), ' ') + t;
}

std::string Reference_ES(double v, int w, int d, Decimal dec) {
  char b[400];
  const std::string t(
      b, std::to_chars(b, b + sizeof b, std::fabs(v), std::chars_format::scientific, d).ptr);
  const std::size_t at = t.find('e');
  std::string m = t.substr(0, at);
  if (d == 0) m += '.';
  const int x = std::stoi(t.substr(at + 1));
  const int ax = x < 0 ? -x : x;
  char e[16];
  if (ax <= 99) {
    std::snprintf(e, sizeof e, "E%c%02d", x < 0 ? '-' : '+', ax);
  } else {
    std::snprintf(e, sizeof e, "%c%03d", x < 0 ? '-' : '+', ax);
  }
  std::string f = (std::signbit(v) ? "-" : "") + m + e;
  if (dec == Decimal::Comma) std::replace(f.begin(), f.end(), '.', ',');
  if (static_cast<int>(f.size()) > w) return std::string(w, '*');
  return std::string(w - f.size(), ' ') + f;
}

TEST(Format, FieldsEqualTheExactConversionLaidOutByTheRules) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                1.0,
                                9.5,
                                99.95,
                                999.9995,
                                0.04,
                                0.96,
                                1.92,
                                2.88,
                                6.25e-7,
                                1.25e-6,
                                5e-324,
                                2.2250738585072014e-308,
                                1e100,
                                -1e-100,
                                4503599627370496.0,
                                123456789.123};
  std::uint64_t x = 0x2545F4914F6CDD1Du;
  for (int k = 0; k < 400; ++k) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    const double m = static_cast<double>(x >> 11) / 9007199254740992.0;  // [0, 1)
    const int exponent = static_cast<int>(x % 25) - 12;
    const double v = (x & 1 ? -1.0 : 1.0) * m * std::pow(10.0, exponent);
    values.push_back(v);
    values.push_back(std::round(v * 1000.0) / 1000.0);  // a decimal fraction
  }
  int failures = 0;
  for (double v : values) {
    for (int w = 1; w <= 20 && failures < 5; ++w) {
      for (int d = 0; d <= 10 && d < w + 2; ++d) {
        for (Decimal dec : {Decimal::Point, Decimal::Comma}) {
          Fmt_Text f, e;
          fmt_F(f, v, w, d, dec);
          fmt_ES(e, v, w, d, 0, dec);
          if (std::string(f.view()) != Reference_F(v, w, d, dec) ||
              std::string(e.view()) != Reference_ES(v, w, d, dec)) {
            ADD_FAILURE() << "value " << v << " width " << w << " decimals " << d << ": \""
                          << f.view() << "\" \"" << e.view() << "\"";
            ++failures;
          }
        }
      }
    }
  }
}

TEST(Format, NotANumberAndInfinities) {
  check({
      {'F', kNaN, 10, 3, 0, "       NaN"},
      {'F', -kNaN, 10, 3, 0, "       NaN"},
      {'F', kNaN, 3, 1, 0, "NaN"},
      {'F', kNaN, 2, 1, 0, "**"},
      {'F', kInf, 10, 3, 0, "  Infinity"},
      {'F', kInf, 8, 3, 0, "Infinity"},
      {'F', kInf, 7, 3, 0, "    Inf"},
      {'F', kInf, 3, 0, 0, "Inf"},
      {'F', kInf, 2, 0, 0, "**"},
      {'F', -kInf, 9, 2, 0, "-Infinity"},
      {'F', -kInf, 8, 2, 0, "    -Inf"},
      {'F', -kInf, 4, 0, 0, "-Inf"},
      {'F', -kInf, 3, 0, 0, "***"},
      {'F', kNaN, 0, 3, 0, "NaN"},
      {'F', kInf, 0, 3, 0, "Infinity"},    // decision
      {'F', -kInf, 0, 3, 0, "-Infinity"},  // decision
      {'S', kNaN, 10, 3, 0, "       NaN"},
      {'S', kInf, 12, 4, 0, "    Infinity"},
      {'S', -kInf, 12, 4, 0, "   -Infinity"},
      {'S', -kInf, 7, 1, 0, "   -Inf"},
      {'E', kNaN, 10, 3, 0, "       NaN"},
      {'E', -kInf, 15, 7, 0, "      -Infinity"},
  });
  Fmt_Text t;  // a comma destination changes nothing here
  fmt_F(t, kNaN, 6, 2, Decimal::Comma);
  fmt_ES(t, -kInf, 10, 2, 0, Decimal::Comma);
  EXPECT_EQ(t.view(), "   NaN -Infinity");
}

TEST(Format, DecimalCommaIsAPropertyOfTheDestination) {
  struct Case {
    Real_Case c;
    const char* comma;
  };
  const Case cases[] = {
      {{'F', -1.5, 8, 3, 0, "  -1.500"}, "  -1,500"},
      {{'F', -1.5, 0, 0, 0, "-2."}, "-2,"},
      {{'F', 0.5, 4, 3, 0, ".500"}, ",500"},
      {{'S', -1.5, 10, 3, 0, "-1.500E+00"}, "-1,500E+00"},
      {{'S', 1e120, 10, 4, 0, "1.0000+120"}, "1,0000+120"},
      {{'E', 123.45, 12, 4, 0, "  0.1235E+03"}, "  0,1235E+03"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(run(k.c, Decimal::Point), k.c.want) << name(k.c);
    EXPECT_EQ(run(k.c, Decimal::Comma), k.comma) << name(k.c);
  }
  // Texts and literals keep their points; integers have none.
  EXPECT_EQ(format("(F6.2,A,'1.5',I3)", {2.25, "a.b", 7}, Decimal::Comma).view(),
            "  2,25a.b1.5  7");
  EXPECT_EQ(format("(F6.2)", {2.25}).view(), "  2.25");
}

TEST(Format, IntegerFields) {
  struct Case {
    std::int64_t v;
    int w, m;
    const char* want;
  };
  const Case cases[] = {
      {5, 2, 2, "05"},
      {-5, 4, 2, " -05"},
      {-12, 5, 4, "-0012"},
      {0, 3, 0, "   "},
      {0, 0, 0, " "},
      {5, 0, 3, "005"},
      {7, 3, 5, "***"},  // decision: more digits than the field holds
      {12345, 4, -1, "****"},
      {-99, 3, -1, "-99"},
      {-10, 2, -1, "**"},
      {42, 12, -1, "          42"},
      {0, 0, -1, "0"},
      {-123, 0, -1, "-123"},
      {std::numeric_limits<std::int64_t>::min(), 0, -1, "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    Fmt_Text t;
    fmt_I(t, c.v, c.w, c.m);
    EXPECT_EQ(t.view(), c.want) << "I" << c.w << "." << c.m << " of " << c.v;
  }
}

TEST(Format, TextFieldsJustifyRightAndKeepTheLeftmostCharacters) {
  struct Case {
    const char* s;
    int w;
    const char* want;
  };
  const Case cases[] = {
      {"abcdef", 3, "abc"}, {"ab", 5, "   ab"}, {"abc", 3, "abc"},
      {"abc", -1, "abc"},   {"", 3, "   "},     {"ab  ", -1, "ab  "},
  };
  for (const Case& c : cases) {
    Fmt_Text t;
    fmt_A(t, c.s, c.w);
    EXPECT_EQ(t.view(), c.want) << "A" << c.w << " of '" << c.s << "'";
  }
  FString<8> label("Depth");
  EXPECT_EQ(format("(A,'|',A3)", {label, label}).view(), "Depth   |Dep");
}

TEST(Format, SingleDescriptorsAppend) {
  Fmt_Text t;
  fmt_A(t, "x =");
  fmt_F(t, 1.5, 6, 2);
  fmt_I(t, 3, 3);
  fmt_ES(t, 1.5, 10, 2);
  EXPECT_EQ(t.view(), "x =  1.50  3  1.50E+00");
}

TEST(Format, WholeFormats) {
  struct Case {
    const char* f;
    std::initializer_list<Fmt_Arg> args;
    const char* want;
  };
  const Case cases[] = {
      {"(I5,2X,3F10.3,A,T56,'= ',ES15.7)",
       {42, 1.5, -2.25, 1e6, "label", 6.02214076e23},
       "   42       1.500    -2.250**********label             =   6.0221408E+23"},
      {"(i3,es10.2,'it''s',A)", {4, 0.5, "x"}, "  4  5.00E-01it'sx"},
      {"(\"say \"\"hi\"\"\")", {}, "say \"hi\""},
      {"(A,T2,A)", {"abcdef", "X"}, "aXcdef"},
      {"(A,TL2,A)", {"abcdef", "X"}, "abcdXf"},
      {"(A,TL5,A)", {"ab", "Z"}, "Zb"},
      {"(A,TR2,A)", {"ab", "X"}, "ab  X"},
      {"(A,3X,A)", {"ab", "X"}, "ab   X"},
      {"(T5,A)", {"X"}, "    X"},
      {"(A,T10,A,T3,A)", {"abc", "X", "Y"}, "abY      X"},
      {"(A,5X)", {"ab"}, "ab"},  // positioning alone writes nothing
      {"(A,T10)", {"ab"}, "ab"},
      {"(2(I3,1X),F5.1)", {1, 2, 3.0}, "  1   2   3.0"},
      {"(3F6.1)", {1, 2, 3}, "   1.0   2.0   3.0"},  // integers into real fields
      // format reversion: a new line, then from the last top-level group
      {"(I3)", {1, 2, 3}, "  1\n  2\n  3"},
      {"(2I3)", {1, 2, 3}, "  1  2\n  3"},
      {"(I3,2(I2,A))", {9, 1, "x", 2, "x", 3, "x", 4, "x"}, "  9 1x 2x\n 3x 4x"},
      {"(A,2(I2,A),I4)", {"h", 1, "x", 2, "y", 3, 4, "x", 5, "y", 6}, "h 1x 2y   3\n 4x 5y   6"},
      {"(A,(I2),A)", {"h", 1, "z", 2, "y"}, "h 1z\n 2y"},
      {"(I2,(A,(I3)))", {1, "x", 2, "y", 3, "z", 4}, " 1x  2\ny  3\nz  4"},
      {"(I2,3(A))", {1, "a", "b", "c", "d", "e"}, " 1abc\nde"},
      {"(2(A,2(I2)))", {"a", 1, 2, "b", 3, 4, "c", 5, 6}, "a 1 2b 3 4\nc 5 6"},
      {"(3I2)", {1, 2, 3, 4, 5, 6, 7}, " 1 2 3\n 4 5 6\n 7"},
      {"(I3,2X)", {1, 2}, "  1\n  2"},
      {"( I3 , F6.2 )", {7, 1.5}, "  7  1.50"},
      {"(I3,A,T2,A)", {123, "45", "x"}, "1x345"},
      {"(A,T1,A)", {"abc", "Z"}, "Zbc"},
      {"(/A)", {"lead"}, "\nlead"},
      {"(A/)", {"trail"}, "trail\n"},
      {"(A,I0,A,F0.2,A,ES10.3E1)",
       {"n=", 5, " x=", 3.25, " y=", 2.5e-7},
       "n=5 x=3.25 y=  2.500E-7"},
      // output stops at the first data descriptor without a value, or at a colon
      {"(I3,' more')", {1}, "  1 more"},
      {"(I3,:,' more')", {1}, "  1"},
      {"(I3,' a',I3,' b')", {1}, "  1 a"},
      {"(I3/I3)", {1}, "  1\n"},
      {"('a',2/,'b')", {}, "a\n\nb"},
      {"('a'/'b')", {}, "a\nb"},
      {"('x')", {1, 2}, "x"},  // no data descriptor: extra values are ignored
      {"()", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(format(c.f, c.args).view(), c.want) << c.f;
}

// Output past the fixed capacity is dropped, never written beyond the buffer.
TEST(Format, LongOutputStopsAtTheCapacity) {
  Fmt_Text t = format("(A,T3000,A)", {"a", "b"});
  EXPECT_EQ(t.n, Fmt_Text::kCap);
  EXPECT_EQ(t.c[0], 'a');
  EXPECT_EQ(t.c[Fmt_Text::kCap - 1], ' ');
  Fmt_Text u;
  fmt_F(u, 1.0, 1000, 2);  // widths beyond the text fill up to its end only
  fmt_F(u, 1.0, 1000, 2);
  fmt_F(u, 1.0, 1000, 2);
  EXPECT_EQ(u.n, Fmt_Text::kCap);
  Fmt_Text v;
  fmt_F(v, 1e300, 0, 900);  // more digits than any field holds: asterisks
  EXPECT_EQ(v.view(), "*");
}

// Formats are read once and kept: a text rewritten in place, and more formats than the
// table holds (so that it starts afresh more than once), are each written as they read.
TEST(Format, EveryFormatIsWrittenAsItReadsHoweverOftenAndWhereverItIsKept) {
  char buf[64];
  const struct {
    const char* f;
    const char* want;
  } in_place[] = {{"(I4)", "   7"}, {"(I2)", " 7"}, {"(F6.2)", "  7.00"}, {"(I4)", "   7"}};
  for (const auto& c : in_place) {
    std::snprintf(buf, sizeof buf, "%s", c.f);
    EXPECT_EQ(format(buf, {7}).view(), c.want) << c.f;
  }
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 3000; ++k) {
      std::snprintf(buf, sizeof buf, "(I%d,'#%d')", 1 + k % 9, k);
      char want[64];
      std::snprintf(want, sizeof want, "%*d#%d", 1 + k % 9, k % 7, k);
      ASSERT_EQ(format(buf, {k % 7}).view(), want) << buf;
    }
  }
  EXPECT_EQ(format("(2(I2,A))", {1, "a", 2, "b", 3, "c"}).view(), " 1a 2b\n 3c");
}

// --- Text_File -------------------------------------------------------------------------

class Text_File_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kavro_format_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "out.txt").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string contents() const {
    std::string s;
    std::FILE* f = std::fopen(path_.c_str(), "rb");
    if (f == nullptr) return "<missing>";
    char b[4096];
    std::size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    std::fclose(f);
    return s;
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(Text_File_Test, LinesPositionsAndNonAdvancingWrites) {
  Text_File f;
  ASSERT_TRUE(f.open(path_.c_str()));
  f.line("first");
  f.write("(A,5X)", {"ab"}, false);  // the pending blanks come before what follows
  f.write("(A)", {"cd"});
  f.write("(A)", {"abc"}, false);
  f.write("(T6,A)", {"X"});  // decision: Tn counts from the start of the line
  f.put("abcdef");
  f.tab_to(2);
  EXPECT_EQ(f.column(), 1);
  f.put("X");  // moving back overwrites
  f.end_line();
  f.write("(A,T56,'= ')", {"Label"}, false);
  f.write("(F12.3,1X,A)", {2.5, "ft"});
  f.write("(A/A)", {"a", "b"});
  f.write("(I3/I3)", {1});  // the second record stays empty
  f.blank_lines(1);
  f.put("x\ny");  // a line end inside a text ends the line
  f.end_line();
  f.write("()", {});
  f.put("tail");  // close finishes the unfinished line
  f.close();
  EXPECT_FALSE(f.is_open());
  std::string want = "first\nab     cd\nabc  X\naXcdef\nLabel" + std::string(50, ' ') +
                     "=        2.500 ft\na\nb\n  1\n\n\nx\ny\n\ntail\n";
  EXPECT_EQ(contents(), want);
}

TEST_F(Text_File_Test, OpenReplacesAndRewindStartsAnew) {
  {
    std::FILE* old = std::fopen(path_.c_str(), "w");
    std::fputs("old contents that must go\n", old);
    std::fclose(old);
  }
  Text_File f;
  ASSERT_TRUE(f.open(path_.c_str()));
  f.line("written before the rewind");
  f.put("unfinished");
  f.rewind();
  f.line("new");
  f.close();
  EXPECT_EQ(contents(), "new\n");
  Text_File g;
  EXPECT_FALSE(g.open((dir_ / "no_such_dir" / "x.txt").string().c_str()));
  EXPECT_FALSE(g.is_open());
  g.line("dropped");  // writes to a file that is not open go nowhere
  g.close();
}

TEST_F(Text_File_Test, OverlongLineIsCutAtTheLineCapacity) {
  Text_File f;
  ASSERT_TRUE(f.open(path_.c_str()));
  std::string big(Text_File::kLineCap + 100, 'x');
  f.put(big);
  f.tab_to(Text_File::kLineCap + 50);
  f.put("y");
  f.end_line();
  f.line("next");
  f.close();
  EXPECT_EQ(contents(), std::string(Text_File::kLineCap, 'x') + "\nnext\n");
}

TEST_F(Text_File_Test, DecimalSymbolFollowsTheFile) {
  Text_File f;
  ASSERT_TRUE(f.open(path_.c_str()));
  f.set_decimal(Decimal::Comma);
  f.write("(F8.3,1X,ES10.3,1X,A)", {-1.5, 2.0, "1.5"});
  Fmt_Text t = format("(F8.3)", {-1.5});  // numbers formatted into text keep the point
  f.line(t);
  f.close();
  EXPECT_EQ(contents(), "  -1,500  2,000E+00 1.5\n  -1.500\n");
}

TEST_F(Text_File_Test, AttachedStreamIsNotClosed) {
  std::FILE* s = std::fopen(path_.c_str(), "w");
  ASSERT_NE(s, nullptr);
  Text_File f;
  f.attach(s);
  EXPECT_TRUE(f.is_open());
  f.write("(A,I0)", {"error ", 105});
  f.put("partial");
  f.close();
  std::fputs("after\n", s);  // still usable
  std::fclose(s);
  EXPECT_EQ(contents(), "error 105\npartial\nafter\n");
}

// The lines reach the file in blocks; a flush writes what is complete and keeps a line
// begun, wherever the block stands (after a few lines, and past a block's worth), and
// what a flush wrote is in the file at once.
TEST_F(Text_File_Test, AFlushWritesTheEndedLinesAndKeepsTheLineBegun) {
  std::string want;
  Text_File f;
  ASSERT_TRUE(f.open(path_.c_str()));
  for (int lines : {3, 60}) {
    for (int k = 0; k < lines; ++k) {
      f.write("(A,I5,F12.4)", {"line", k, k * 0.25});
      Fmt_Text t = format("(A,I5,F12.4)", {"line", k, k * 0.25});
      want += std::string(t.view()) + "\n";
    }
    f.put("begun ");
    f.field_I(lines, 4);
    f.flush();
    EXPECT_EQ(contents(), want);
    f.tab_to(20);
    f.put("ended");
    f.end_line();
    want += "begun " + std::string(4 - std::to_string(lines).size(), ' ') + std::to_string(lines) +
            std::string(20 - 1 - 10, ' ') + "ended\n";
  }
  f.close();
  EXPECT_EQ(contents(), want);
}

// A file whose lines could not all be written says so, whoever flushed it, until it is
// opened again; a file written in full does not.
TEST_F(Text_File_Test, WriteFailuresAreKeptUntilTheNextOpen) {
  Text_File f;
  ASSERT_TRUE(f.open(path_.c_str()));
  f.line("complete");
  f.flush();
  f.close();
  EXPECT_FALSE(f.write_failed());
  EXPECT_EQ(contents(), "complete\n");

  struct Case {
    const char* what;
    void (*fail)(Text_File&);
  } cases[] = {
      {"flush", [](Text_File& t) { t.flush(); }},
      {"close", [](Text_File& t) { t.close(); }},
      // A flush of every stream made elsewhere leaves the close nothing to fail on.
      {"flush of all streams, then close",
       [](Text_File& t) {
         std::fflush(nullptr);
         t.close();
       }},
      {"a line longer than the stream's buffer",
       [](Text_File& t) { t.line(std::string(Text_File::kLineCap, 'x')); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(f.open("/dev/full"));
    f.line("lost");
    c.fail(f);
    EXPECT_TRUE(f.write_failed());
    f.close();
    EXPECT_TRUE(f.write_failed());
  }
  ASSERT_TRUE(f.open(path_.c_str()));
  EXPECT_FALSE(f.write_failed());
  f.close();

  // Rewinding reopens the file: when that fails, nothing written after it arrives.
  ASSERT_TRUE(f.open(path_.c_str()));
  f.line("before");
  std::filesystem::remove_all(dir_);
  f.rewind();
  f.line("after");
  f.close();
  EXPECT_TRUE(f.write_failed());
  std::filesystem::create_directories(dir_);
}

// Single fields and runs of one character land where their text would: after blank fill,
// over earlier characters when moved back, cut at the line's capacity, with the file's
// decimal symbol.
TEST_F(Text_File_Test, SingleFieldsAndRepeatedCharactersGoWhereTheirTextWould) {
  Text_File f;
  ASSERT_TRUE(f.open(path_.c_str()));
  f.put("ab");
  f.field_F(1.5, 6, 2);
  f.put_repeated('-', 3);
  f.field_ES(-2.5e-3, 11, 3);
  f.field_I(42, 4);
  f.field_I(5, 3, 2);
  f.end_line();
  f.tab_to(5);
  f.field_I(7, 2);
  f.tab_to(1);
  f.put_repeated('x', 2);  // moving back overwrites
  f.tab_to(20);            // positioning alone writes nothing
  f.end_line();
  f.set_decimal(Decimal::Comma);
  f.field_F(-0.25, 6, 3);
  f.field_ES(1.0, 10, 3);
  f.field_F(123.0, 4, 2);  // does not fit
  f.field_ES(6.02214076e23, 0, 2);
  f.end_line();
  f.tab_to(Text_File::kLineCap - 2);
  f.field_F(1.0, 6, 2);  // only its first three characters fit
  f.put_repeated('z', 5);
  f.end_line();
  f.close();
  EXPECT_EQ(contents(),
            "ab  1.50--- -2.500E-03  42 05\n"
            "xx   7\n"
            "-0,250 1,000E+00****6,02E+23\n" +
                std::string(Text_File::kLineCap - 3, ' ') + "  1\n");
}

}  // namespace
}  // namespace kavro
