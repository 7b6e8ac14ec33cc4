#include "report/format.h"

#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>

#include "report/format_digits.h"

namespace kavro {

namespace {

// The current record of a destination: `len` characters are written, the next character
// goes to `pos` (which may lie past `len` after X or T; the gap is filled with blanks only
// when a character follows, so trailing positioning writes nothing). Characters past `cap`
// are dropped.
struct Rec {
  char* b;
  int cap;
  int len;
  int pos;
};

inline void rec_gap(Rec& r) {
  if (r.pos > r.len) {
    std::memset(r.b + r.len, ' ', static_cast<std::size_t>(r.pos - r.len));
    r.len = r.pos;
  }
}

inline void rec_put(Rec& r, const char* s, int n) {
  if (n <= 0) return;
  rec_gap(r);
  int k = r.cap - r.pos;
  if (k > n) k = n;
  if (k > 0) std::memcpy(r.b + r.pos, s, static_cast<std::size_t>(k));
  r.pos += k;
  if (r.pos > r.len) r.len = r.pos;
}

inline void rec_fill(Rec& r, char c, int n) {
  if (n <= 0) return;
  rec_gap(r);
  int k = r.cap - r.pos;
  if (k > n) k = n;
  if (k > 0) std::memset(r.b + r.pos, c, static_cast<std::size_t>(k));
  r.pos += k;
  if (r.pos > r.len) r.len = r.pos;
}

inline void rec_move(Rec& r, int pos) {
  if (pos < 0) pos = 0;
  if (pos > r.cap) pos = r.cap;
  r.pos = pos;
}

// A field: the text right-justified in w columns, w asterisks when it does not fit, the
// text alone when w is 0 (smallest width).
inline void emit(Rec& r, int w, const char* s, int n) {
  if (w <= 0) {
    rec_put(r, s, n);
  } else if (n > w) {
    rec_fill(r, '*', w);
  } else {
    rec_fill(r, ' ', w - n);
    rec_put(r, s, n);
  }
}

inline void stars(Rec& r, int w) { rec_fill(r, '*', w > 0 ? w : 1); }

// A number field formed in a local buffer that has at least kSlack readable bytes from the
// start of the text. When the field goes at the end of the record and the record has room
// for twice kSlack more, it is placed by two fixed-size copies: the bytes they put past
// the field's end lie beyond the record's length, where nothing is read or written out.
constexpr int kSlack = 32;

inline void emit_number(Rec& r, int w, const char* s, int n) {
  if (w > 0 && n <= w && w <= kSlack) {
    rec_gap(r);
    if (r.pos == r.len && r.pos + 2 * kSlack <= r.cap) {
      char* d = r.b + r.pos;
      std::memset(d, ' ', kSlack);
      std::memcpy(d + (w - n), s, kSlack);
      r.pos += w;
      r.len = r.pos;
      return;
    }
  }
  emit(r, w, s, n);
}

// Room for any double in fixed form with a few hundred decimals; a wider request (which no
// layout of the engine makes) fills its field with asterisks.
constexpr int kNum = 1100;

using digits::detail::kPow10;

void put_I(Rec& r, std::int64_t v, int w, int m) {
  char d[24];
  std::uint64_t u = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  char* e = std::to_chars(d, d + sizeof d, u).ptr;
  int nd = static_cast<int>(e - d);
  if (m == 0 && u == 0) nd = 0;  // Iw.0 writes a zero as blanks only
  int zeros = m > nd ? m - nd : 0;
  int n = (v < 0 ? 1 : 0) + zeros + nd;
  if (w > 0 && n > w) {
    rec_fill(r, '*', w);
    return;
  }
  if (w > 0) {
    rec_fill(r, ' ', w - n);
  } else if (n == 0) {
    rec_fill(r, ' ', 1);  // I0.0 of zero: one blank
    return;
  }
  if (v < 0) rec_put(r, "-", 1);
  rec_fill(r, '0', zeros);
  rec_put(r, d, nd);
}

// NaN and infinities in a numeric field: the long form where it fits, the short form of
// infinity in narrower fields, asterisks below that. Width 0 takes the long form.
void put_not_finite(Rec& r, double v, int w) {
  if (std::isnan(v)) {
    emit(r, w, "NaN", 3);
    return;
  }
  bool neg = std::signbit(v);
  const char* longf = neg ? "-Infinity" : "Infinity";
  int nl = neg ? 9 : 8;
  if (w <= 0 || w >= nl) {
    emit(r, w, longf, nl);
  } else {
    emit(r, w, neg ? "-Inf" : "Inf", neg ? 4 : 3);
  }
}

inline void set_comma(char* s, int n, Decimal dec) {
  if (dec != Decimal::Comma) return;
  for (int k = 0; k < n; ++k)
    if (s[k] == '.') s[k] = ',';
}

// The field text of the quick path, when it goes at the end of the record and fits: w
// characters, the text right-justified. Returns where the text starts, or nullptr to take
// the general path.
inline char* quick_field(Rec& r, int w, int n) {
  if (w <= 0 || n > w || w > kSlack) return nullptr;
  rec_gap(r);
  // kSlack blanks at once: those past the field lie beyond the record's length.
  if (r.pos != r.len || r.pos + kSlack > r.cap) return nullptr;
  char* d = r.b + r.pos;
  std::memset(d, ' ', kSlack);
  r.pos += w;
  r.len = r.pos;
  return d + (w - n);
}

// |v| x 10^d rounded to the integer n: its integer part and its d decimals.
inline void split_decimals(std::uint64_t n, int d, std::uint64_t& whole, std::uint64_t& part) {
  switch (d) {  // constant divisors for the common counts of decimals
    case 0:
      whole = n;
      part = 0;
      return;
    case 1:
      whole = n / 10;
      break;
    case 2:
      whole = n / 100;
      break;
    case 3:
      whole = n / 1000;
      break;
    case 4:
      whole = n / 10000;
      break;
    case 5:
      whole = n / 100000;
      break;
    case 6:
      whole = n / 1000000;
      break;
    case 7:
      whole = n / 10000000;
      break;
    case 8:
      whole = n / 100000000;
      break;
    default:
      whole = n / kPow10[d];
      break;
  }
  part = n - whole * kPow10[d];
}

// Digits of n > 0 (at most 19).
inline int count_digits(std::uint64_t n) {
  const int t = (std::bit_width(n) * 1233) >> 12;  // floor(log10(2^bits))
  return t + (n >= kPow10[t] ? 1 : 0);
}

// Fw.d where the digits are decided at once (digits::fixed_integer) and the field goes at
// the end of the record. The same text as the general path: "-" for a negative value or
// -0, the integer part ("0" below 1, dropped only when that makes the value fit), the
// decimal symbol, d decimals. False to take the general path.
inline bool quick_F(Rec& r, double v, int w, int d, Decimal dec) {
  std::uint64_t n = 0;
  if (d > 15 || !digits::fixed_integer(std::fabs(v), d, n)) return false;
  std::uint64_t whole = 0, part = 0;
  split_decimals(n, d, whole, part);
  const bool neg = std::signbit(v);
  int int_digits = whole == 0 ? 1 : count_digits(whole);
  int len = (neg ? 1 : 0) + int_digits + 1 + d;
  if (len > w && d > 0 && whole == 0) {
    --len;
    int_digits = 0;
  }
  char* t = quick_field(r, w, len);
  if (t == nullptr) return len > w && w > 0 && w <= kSlack ? (stars(r, w), true) : false;
  if (neg) *t++ = '-';
  digits::write_digits(t + int_digits, whole, int_digits);
  t += int_digits;
  *t++ = dec == Decimal::Comma ? ',' : '.';
  digits::write_digits(t + d, part, d);
  return true;
}

[[gnu::noinline]] void put_F_general(Rec& r, double v, int w, int d, Decimal dec);

void put_F(Rec& r, double v, int w, int d, Decimal dec) {
  if (!std::isfinite(v)) {
    put_not_finite(r, v, w);
    return;
  }
  if (d < 0) d = 0;
  if (!quick_F(r, v, w, d, dec)) put_F_general(r, v, w, d, dec);
}

// The general path: the digits of digits::fixed, placed by emit_number.
void put_F_general(Rec& r, double v, int w, int d, Decimal dec) {
  char b[kNum];
  b[0] = '-';
  char* p = b + 1;
  char* e = digits::fixed(p, b + kNum - 1, std::fabs(v), d);
  if (e == nullptr) {
    stars(r, w);
    return;
  }
  if (d == 0) *e++ = '.';
  // A value below 1 loses its leading zero only when that makes it fit.
  bool neg = std::signbit(v);
  int n = static_cast<int>(e - p) + (neg ? 1 : 0);
  if (w > 0 && n > w && d > 0 && p[0] == '0') {
    ++p;
    --n;
  }
  char* s = p;
  if (neg) *--s = '-';
  set_comma(s, n, dec);
  emit_number(r, w, s, n);
}

// Exponent part: Ee gives "E" and e digits (asterisks when the exponent needs more);
// without Ee two digits with "E", or three digits without it.
// Returns the number of characters written to x, or -1 when the exponent does not fit.
inline int exponent(char* x, int ex, int e) {
  int a = ex < 0 ? -ex : ex;
  char sg = ex < 0 ? '-' : '+';
  int k = 0;
  if (e > 0) {
    char dg[8];
    int nd = static_cast<int>(std::to_chars(dg, dg + sizeof dg, a).ptr - dg);
    if (nd > e) return -1;
    x[k++] = 'E';
    x[k++] = sg;
    for (int z = nd; z < e; ++z) x[k++] = '0';
    std::memcpy(x + k, dg, static_cast<std::size_t>(nd));
    return k + nd;
  }
  if (a <= 99) {
    x[k++] = 'E';
    x[k++] = sg;
    x[k++] = static_cast<char>('0' + a / 10);
    x[k++] = static_cast<char>('0' + a % 10);
  } else if (a <= 999) {
    x[k++] = sg;
    x[k++] = static_cast<char>('0' + a / 100);
    x[k++] = static_cast<char>('0' + a / 10 % 10);
    x[k++] = static_cast<char>('0' + a % 10);
  } else {
    return -1;
  }
  return k;
}

// Digits of |v| in scientific form with `prec` decimals: the mantissa text goes to m (its
// length to *nm), the decimal exponent is returned. False when the buffer is too small.
inline bool sci(double a, int prec, char* m, int cap, int* nm, int* ex) {
  const char* end = digits::scientific(m, m + cap, a, prec, ex);
  if (end == nullptr) return false;
  *nm = static_cast<int>(end - m);
  return true;
}

// ESw.d without Ee where the digits are decided at once (digits::scientific_integer, or
// zero) and the exponent has two digits: "-" for a negative value or -0, the first digit,
// the decimal symbol, d digits, "E", the sign and two digits of the exponent. False to
// take the general path.
inline bool quick_ES(Rec& r, double v, int w, int d, int e, Decimal dec) {
  if (e != 0 || d > 14) return false;
  const double a = std::fabs(v);
  std::uint64_t n = 0;
  int ex = 0;
  if (a != 0.0 && (!digits::scientific_integer(a, d + 1, n, ex) || ex < -99 || ex > 99))
    return false;
  const bool neg = std::signbit(v);
  const int len = (neg ? 1 : 0) + 2 + d + 4;
  char* t = quick_field(r, w, len);
  if (t == nullptr) return len > w && w > 0 && w <= kSlack ? (stars(r, w), true) : false;
  if (neg) *t++ = '-';
  // All d + 1 digits from the second place, then the first moved in front of the point.
  digits::write_digits(t + 2 + d, n, d + 1);
  t[0] = t[1];
  t[1] = dec == Decimal::Comma ? ',' : '.';
  t += 2 + d;
  const int x = ex < 0 ? -ex : ex;
  t[0] = 'E';
  t[1] = ex < 0 ? '-' : '+';
  t[2] = static_cast<char>('0' + x / 10);
  t[3] = static_cast<char>('0' + x % 10);
  return true;
}

[[gnu::noinline]] void put_ES_general(Rec& r, double v, int w, int d, int e, Decimal dec);

void put_ES(Rec& r, double v, int w, int d, int e, Decimal dec) {
  if (!std::isfinite(v)) {
    put_not_finite(r, v, w);
    return;
  }
  if (d < 0) d = 0;
  if (!quick_ES(r, v, w, d, e, dec)) put_ES_general(r, v, w, d, e, dec);
}

// The general path: the digits of digits::scientific and its exponent, placed by
// emit_number.
void put_ES_general(Rec& r, double v, int w, int d, int e, Decimal dec) {
  char b[kNum];
  int nm = 0, ex = 0;
  b[0] = '-';
  if (!sci(std::fabs(v), d, b + 1, kNum - 16, &nm, &ex)) {
    stars(r, w);
    return;
  }
  int n = 1 + nm;
  if (d == 0) b[n++] = '.';
  int k = exponent(b + n, ex, e);
  if (k < 0) {
    stars(r, w);
    return;
  }
  n += k;
  char* s = b;
  if (!std::signbit(v)) {
    ++s;
    --n;
  }
  if (dec == Decimal::Comma) b[2] = ',';  // the point follows the first digit
  emit_number(r, w, s, n);
}

void put_E(Rec& r, double v, int w, int d, int e, Decimal dec) {
  if (!std::isfinite(v)) {
    put_not_finite(r, v, w);
    return;
  }
  if (d <= 0) {  // no significant digit to show
    stars(r, w);
    return;
  }
  double a = std::fabs(v);
  char m[kNum];
  int nm = 0, ex = 0;
  if (!sci(a, d - 1, m, kNum - 16, &nm, &ex)) {
    stars(r, w);
    return;
  }
  // "0." and the d significant digits; the exponent is one more than in scientific form
  // (zero keeps exponent 0).
  char b[kNum];
  int n = 0;
  bool neg = std::signbit(v);
  if (neg) b[n++] = '-';
  int zero_at = n;
  b[n++] = '0';
  b[n++] = '.';
  b[n++] = m[0];
  if (nm > 2) {
    std::memcpy(b + n, m + 2, static_cast<std::size_t>(nm - 2));
    n += nm - 2;
  }
  int k = exponent(b + n, a == 0.0 ? 0 : ex + 1, e);
  if (k < 0) {
    stars(r, w);
    return;
  }
  n += k;
  char* s = b;
  if (w > 0 && n > w) {  // the leading zero goes only when that makes the value fit
    std::memmove(b + zero_at, b + zero_at + 1, static_cast<std::size_t>(n - zero_at - 1));
    --n;
  }
  set_comma(s, n, dec);
  emit_number(r, w, s, n);
}

void put_A(Rec& r, std::string_view s, int w) {
  int n = static_cast<int>(s.size());
  if (w < 0) {
    rec_put(r, s.data(), n);
  } else if (n >= w) {
    rec_put(r, s.data(), w);  // the leftmost w characters
  } else {
    rec_fill(r, ' ', w - n);
    rec_put(r, s.data(), n);
  }
}

// ---------------------------------------------------------------------------------------
// Formats. Each format text is compiled once into a list of steps, kept in a fixed table
// keyed by the text, and the steps are run for every write. The steps are what a walk
// over the text meets in order, so that running them does exactly what reading the
// text as it goes would do, malformed formats included.

using End_Record = void (*)(void* ctx, Rec& r);

struct Run {
  Rec* r;
  End_Record end_record;
  void* ctx;
  const Fmt_Arg* a;
  const Fmt_Arg* a_end;
  Decimal dec;
  bool stop;
};

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

inline void skip_blanks(const char*& p, const char* e) {
  while (p < e && (*p == ' ' || *p == '\t')) ++p;
}

// An unsigned number; -1 when there is none.
inline int number(const char*& p, const char* e) {
  skip_blanks(p, e);
  if (p >= e || !is_digit(*p)) return -1;
  int v = 0;
  while (p < e && is_digit(*p)) {
    if (v < 100000000) v = v * 10 + (*p - '0');
    ++p;
  }
  return v;
}

// End of a quoted literal starting at p (p points at the opening quote).
inline const char* literal_end(const char* p, const char* e) {
  char q = *p++;
  while (p < e) {
    if (*p == q) {
      if (p + 1 < e && p[1] == q) {
        p += 2;
        continue;
      }
      return p + 1;
    }
    ++p;
  }
  return e;
}

// The right parenthesis matching the left one at p.
inline const char* group_end(const char* p, const char* e) {
  int depth = 0;
  while (p < e) {
    if (*p == '\'' || *p == '"') {
      p = literal_end(p, e);
      continue;
    }
    if (*p == '(') ++depth;
    if (*p == ')' && --depth == 0) return p;
    ++p;
  }
  return e;
}

void bad_format() { assert(!"malformed format"); }

void data_item(Run& run, char kind, int w, int m, int e) {
  const Fmt_Arg& x = *run.a++;
  Rec& r = *run.r;
  if (kind == 'A') {
    if (x.kind != Fmt_Arg::Text) {
      assert(!"A descriptor given a number");
      stars(r, w);
      return;
    }
    put_A(r, x.s, w);
    return;
  }
  if (kind == 'I') {
    if (x.kind != Fmt_Arg::Int) {
      assert(!"I descriptor given a real or a text");
      stars(r, w);
      return;
    }
    put_I(r, x.i, w, m);
    return;
  }
  if (x.kind == Fmt_Arg::Text) {
    assert(!"real descriptor given a text");
    stars(r, w);
    return;
  }
  double v = x.kind == Fmt_Arg::Real ? x.r : static_cast<double>(x.i);
  if (kind == 'F') {
    put_F(r, v, w, m, run.dec);
  } else if (kind == 'S') {
    put_ES(r, v, w, m, e, run.dec);
  } else {
    put_E(r, v, w, m, e, run.dec);
  }
}

// Where format reversion resumes: the last top-level group (with its repeat count), or
// the start of the format when it has none.
const char* reversion_point(const char* p, const char* e) {
  const char* at = p;
  const char* num = nullptr;  // start of a repeat count just seen
  bool sep = true;            // a repeat count may start here
  while (p < e) {
    char c = *p;
    if (c == '\'' || c == '"') {
      p = literal_end(p, e);
      num = nullptr;
      sep = true;
      continue;
    }
    if (c == ' ') {
      ++p;
      continue;
    }
    if (is_digit(c)) {
      if (num == nullptr && sep) num = p;
      ++p;
      continue;
    }
    if (c == '(') {
      at = num != nullptr ? num : p;
      p = group_end(p, e);
      if (p < e) ++p;
      num = nullptr;
      sep = true;
      continue;
    }
    num = nullptr;
    sep = c == ',' || c == '/' || c == ':';
    ++p;
  }
  return at;
}

struct Fmt_Op {
  enum Code : std::uint8_t {
    Literal,  // text lits[w .. w + m)
    Data,     // n times the descriptor `kind` with w, m, e
    Group,    // n times the steps up to its Group_End at index m
    Group_End,
    Slash,       // n record ends
    Colon,       // stops when no value is left
    X,           // n columns on
    T,           // to column n
    TL,          // n columns back
    TR,          // n columns on
    Bad_Return,  // malformed: ends the current group pass (or the format pass)
    Bad_Stop,    // malformed: stops the write
  };
  Code code;
  char kind;
  std::int32_t n, w, m, e;
};

// A compiled format: the steps of the whole format, then those of the part where format
// reversion resumes (the same steps when it resumes at the start).
struct Program {
  const Fmt_Op* ops;
  const char* lits;
  int main_end;
  int rev_begin;
  int rev_end;
};

// The table: slots keyed by the hash of the text, the texts, literals and steps in pools.
// When a pool is full the table starts afresh. It only saves work: what a write produces
// never depends on what the table holds.
constexpr int kSlots = 512;
constexpr int kProbes = 8;
constexpr int kText_Pool = 1 << 16;
constexpr int kOp_Pool = 1 << 13;

struct Slot {
  std::uint64_t hash;
  int text_at;  // the format text, then its literals
  int len;
  int ops_at;
  int main_end, rev_begin, rev_end;
  bool used;
};

// Formats are mostly literals written again and again from the same place: the slot a
// text at an address was last found in is tried first, and its text compared.
constexpr int kRecent = 256;
struct Recent {
  const char* at;
  int len;
  int slot;
};

struct Format_Table {
  Recent recent[kRecent];
  Slot slot[kSlots];
  char text[kText_Pool];
  Fmt_Op ops[kOp_Pool];
  int text_used;
  int ops_used;
};
constinit Format_Table Formats{};

std::uint64_t text_hash(const char* p, std::size_t n) {
  std::uint64_t h = 14695981039346656037u;
  for (std::size_t k = 0; k < n; ++k) {
    h ^= static_cast<unsigned char>(p[k]);
    h *= 1099511628211u;
  }
  return h;
}

// Appends the steps of [p, e) as a walk over the text meets them.
struct Builder {
  Fmt_Op* ops;
  int n;
  char* lits;
  int nl;

  int add(Fmt_Op::Code c, std::int32_t count = 0) {
    ops[n] = Fmt_Op{c, '\0', count, 0, 0, 0};
    return n++;
  }

  void compile(const char* p, const char* e) {
    for (;;) {
      while (p < e && (*p == ' ' || *p == '\t' || *p == ',')) ++p;
      if (p >= e) return;
      if (*p == '\'' || *p == '"') {
        const char* q = literal_end(p, e);
        const char quote = *p;
        const char* s = p + 1;
        const char* t = q - 1;  // closing quote
        if (t < s) t = s;
        const int at = nl;
        while (s < t) {  // each doubled quote stands for one
          const char* d =
              static_cast<const char*>(std::memchr(s, quote, static_cast<std::size_t>(t - s)));
          if (d == nullptr) d = t;
          std::memcpy(lits + nl, s, static_cast<std::size_t>(d - s));
          nl += static_cast<int>(d - s);
          if (d == t) break;
          lits[nl++] = *d;
          s = d + 2;
        }
        const int k = add(Fmt_Op::Literal);
        ops[k].w = at;
        ops[k].m = nl - at;
        p = q;
        continue;
      }
      const int count = number(p, e);
      skip_blanks(p, e);
      if (p >= e) {
        add(Fmt_Op::Bad_Return);
        return;
      }
      const char c = upper(*p++);
      const int reps = count < 0 ? 1 : count;
      switch (c) {
        case '(': {
          const char* g = group_end(p - 1, e);
          const int k = add(Fmt_Op::Group, reps);
          compile(p, g);
          ops[k].m = add(Fmt_Op::Group_End);
          p = g < e ? g + 1 : e;
          break;
        }
        case '/':
          add(Fmt_Op::Slash, reps);
          break;
        case ':':
          add(Fmt_Op::Colon);
          break;
        case 'X':
          add(Fmt_Op::X, reps);
          break;
        case 'T': {
          skip_blanks(p, e);
          const char t = p < e ? upper(*p) : '\0';
          if (t == 'L' || t == 'R') ++p;
          const int col = number(p, e);
          if (col < 0) {
            add(Fmt_Op::Bad_Stop);
            return;
          }
          add(t == 'L' ? Fmt_Op::TL : (t == 'R' ? Fmt_Op::TR : Fmt_Op::T), col);
          break;
        }
        case 'I':
        case 'F':
        case 'E':
        case 'A': {
          char kind = c;
          if (c == 'E') {
            skip_blanks(p, e);
            if (p < e && upper(*p) == 'S') {
              kind = 'S';
              ++p;
            }
          }
          const int w = number(p, e);
          int m = -1, ex = 0;
          skip_blanks(p, e);
          if (p < e && *p == '.') {
            ++p;
            m = number(p, e);
          }
          if (kind == 'E' || kind == 'S') {
            skip_blanks(p, e);
            if (p < e && upper(*p) == 'E' && p + 1 < e && (is_digit(p[1]) || p[1] == ' ')) {
              ++p;
              ex = number(p, e);
            }
          }
          if ((w < 0 && kind != 'A') || ((kind == 'F' || kind == 'E' || kind == 'S') && m < 0)) {
            add(Fmt_Op::Bad_Stop);
            return;
          }
          const int k = add(Fmt_Op::Data, reps);
          ops[k].kind = kind;
          ops[k].w = w;
          ops[k].m = m;
          ops[k].e = ex;
          break;
        }
        default:
          add(Fmt_Op::Bad_Stop);
          return;
      }
    }
  }
};

// Most steps and pool characters a text of n characters needs: a step per character and
// one more per group left open at the end, its copy and its literals, the steps and
// literals of the part where reversion resumes again.
constexpr int max_ops(int n) { return 4 * n + 4; }
constexpr int max_text(int n) { return 3 * n; }

// The program of a format text, compiled at its first use.
bool find_program(std::string_view f, Program& prog) {
  Format_Table& t = Formats;
  const int len = static_cast<int>(f.size());
  if (max_ops(len) > kOp_Pool || max_text(len) > kText_Pool) return false;
  Recent& seen = t.recent[(reinterpret_cast<std::uintptr_t>(f.data()) >> 3) & (kRecent - 1)];
  if (seen.at == f.data() && seen.len == len) {
    const Slot& s = t.slot[seen.slot];
    if (s.used && s.len == len && std::memcmp(t.text + s.text_at, f.data(), f.size()) == 0) {
      prog =
          Program{t.ops + s.ops_at, t.text + s.text_at + len, s.main_end, s.rev_begin, s.rev_end};
      return true;
    }
  }
  seen = Recent{f.data(), len, 0};
  const std::uint64_t h = text_hash(f.data(), f.size());
  const int home = static_cast<int>(h & (kSlots - 1));
  int free_slot = -1;
  for (int k = 0; k < kProbes; ++k) {
    Slot& s = t.slot[(home + k) & (kSlots - 1)];
    if (!s.used) {
      if (free_slot < 0) free_slot = (home + k) & (kSlots - 1);
      continue;
    }
    if (s.hash == h && s.len == len && std::memcmp(t.text + s.text_at, f.data(), f.size()) == 0) {
      seen.slot = (home + k) & (kSlots - 1);
      prog =
          Program{t.ops + s.ops_at, t.text + s.text_at + len, s.main_end, s.rev_begin, s.rev_end};
      return true;
    }
  }
  if (t.ops_used + max_ops(len) > kOp_Pool || t.text_used + max_text(len) > kText_Pool) {
    for (Slot& s : t.slot) s.used = false;
    t.ops_used = t.text_used = 0;
    free_slot = home;
  }
  seen.slot = free_slot >= 0 ? free_slot : home;
  Slot& s = t.slot[seen.slot];
  s.hash = h;
  s.len = len;
  s.text_at = t.text_used;
  s.ops_at = t.ops_used;
  char* text = t.text + s.text_at;
  std::memcpy(text, f.data(), f.size());

  const char* p = text;
  const char* e = p + len;
  while (p < e && *p == ' ') ++p;
  while (e > p && e[-1] == ' ') --e;
  if (p < e && *p == '(' && group_end(p, e) == e - 1) {
    ++p;
    --e;
  }
  Builder b{t.ops + s.ops_at, 0, text + len, 0};
  b.compile(p, e);
  s.main_end = b.n;
  const char* rev = reversion_point(p, e);
  if (rev == p) {
    s.rev_begin = 0;
    s.rev_end = b.n;
  } else {
    s.rev_begin = b.n;
    b.compile(rev, e);
    s.rev_end = b.n;
  }
  t.ops_used += b.n;
  t.text_used += len + b.nl;
  s.used = true;
  prog = Program{t.ops + s.ops_at, text + len, s.main_end, s.rev_begin, s.rev_end};
  return true;
}

void exec(Run& run, const Program& prog, int i, int end) {
  Rec& r = *run.r;
  while (!run.stop && i < end) {
    const Fmt_Op& o = prog.ops[i];
    switch (o.code) {
      case Fmt_Op::Literal:
        rec_put(r, prog.lits + o.w, o.m);
        break;
      case Fmt_Op::Group:
        for (int k = 0; k < o.n && !run.stop; ++k) exec(run, prog, i + 1, o.m);
        i = o.m;  // its Group_End
        break;
      case Fmt_Op::Group_End:
        break;
      case Fmt_Op::Slash:
        for (int k = 0; k < o.n; ++k) run.end_record(run.ctx, r);
        break;
      case Fmt_Op::Colon:
        if (run.a == run.a_end) run.stop = true;
        break;
      case Fmt_Op::X:
      case Fmt_Op::TR:
        rec_move(r, r.pos + o.n);
        break;
      case Fmt_Op::T:
        rec_move(r, o.n - 1);
        break;
      case Fmt_Op::TL:
        rec_move(r, r.pos - o.n);
        break;
      case Fmt_Op::Data:
        for (int k = 0; k < o.n; ++k) {
          if (run.a == run.a_end) {
            run.stop = true;
            return;
          }
          data_item(run, o.kind, o.w, o.m, o.e);
        }
        break;
      case Fmt_Op::Bad_Return:
        bad_format();
        return;
      case Fmt_Op::Bad_Stop:
        bad_format();
        run.stop = true;
        return;
    }
    ++i;
  }
}

void run_format(std::string_view f, std::initializer_list<Fmt_Arg> args, Decimal dec, Rec& r,
                End_Record end_record, void* ctx) {
  Program prog;
  if (!find_program(f, prog)) {  // longer than any layout: a programming error
    bad_format();
    return;
  }
  Run run{&r, end_record, ctx, args.begin(), args.end(), dec, false};
  const Fmt_Arg* before = run.a;
  exec(run, prog, 0, prog.main_end);
  while (!run.stop && run.a != run.a_end && run.a != before) {
    run.end_record(run.ctx, r);
    before = run.a;
    exec(run, prog, prog.rev_begin, prog.rev_end);
  }
}

// A Fmt_Text as a destination: the record is the text after its last line end.
struct Text_Dest {
  Fmt_Text* out;
  int start;
};

void text_end_record(void* ctx, Rec& r) {
  Text_Dest& d = *static_cast<Text_Dest*>(ctx);
  int n = d.start + r.len;
  if (n < static_cast<int>(Fmt_Text::kCap)) d.out->c[n++] = '\n';
  d.start = n;
  r = Rec{d.out->c + n, static_cast<int>(Fmt_Text::kCap) - n, 0, 0};
}

inline Rec tail(Fmt_Text& out) {
  int n = static_cast<int>(out.n);
  return Rec{out.c + n, static_cast<int>(Fmt_Text::kCap) - n, 0, 0};
}

}  // namespace

void fmt_I(Fmt_Text& out, std::int64_t v, int w, int m) {
  Rec r = tail(out);
  put_I(r, v, w, m);
  out.n += static_cast<std::size_t>(r.len);
}

void fmt_F(Fmt_Text& out, double v, int w, int d, Decimal dec) {
  Rec r = tail(out);
  put_F(r, v, w, d, dec);
  out.n += static_cast<std::size_t>(r.len);
}

void fmt_ES(Fmt_Text& out, double v, int w, int d, int e, Decimal dec) {
  Rec r = tail(out);
  put_ES(r, v, w, d, e, dec);
  out.n += static_cast<std::size_t>(r.len);
}

void fmt_E(Fmt_Text& out, double v, int w, int d, int e, Decimal dec) {
  Rec r = tail(out);
  put_E(r, v, w, d, e, dec);
  out.n += static_cast<std::size_t>(r.len);
}

void fmt_A(Fmt_Text& out, std::string_view s, int w) {
  Rec r = tail(out);
  put_A(r, s, w);
  out.n += static_cast<std::size_t>(r.len);
}

Fmt_Text format(std::string_view fortran_format, std::initializer_list<Fmt_Arg> args, Decimal dec) {
  Fmt_Text out;
  Text_Dest d{&out, 0};
  Rec r = tail(out);
  run_format(fortran_format, args, dec, r, text_end_record, &d);
  out.n = static_cast<std::size_t>(d.start + r.len);
  return out;
}

// ---------------------------------------------------------------------------------------
// Text_File

bool Text_File::open(const char* path) {
  close();
  if (std::strlen(path) >= sizeof path_) return false;
  return adopt(std::fopen(path, "w"), path);
}

bool Text_File::adopt(std::FILE* stream, const char* path) {
  close();
  std::size_t n = std::strlen(path);
  if (n >= sizeof path_) {
    if (stream != nullptr) std::fclose(stream);
    return false;
  }
  std::memcpy(path_, path, n + 1);
  f_ = stream;
  owned_ = f_ != nullptr;
  block_len_ = 0;
  len_ = pos_ = 0;
  open_line_ = false;
  failed_ = false;
  return f_ != nullptr;
}

void Text_File::attach(std::FILE* stream) {
  close();
  f_ = stream;
  owned_ = false;
  block_len_ = 0;
  path_[0] = '\0';
  len_ = pos_ = 0;
  open_line_ = false;
  failed_ = false;
}

void Text_File::close() {
  if (open_line_) end_line();
  write_block();
  if (f_ != nullptr) {
    // The stream's error indicator as well: a write that failed in a flush of all streams
    // made elsewhere (fflush(nullptr)) leaves nothing for the close to fail on.
    if (std::ferror(f_)) failed_ = true;
    if (owned_) {
      if (std::fclose(f_) != 0) failed_ = true;
    } else {
      if (std::fflush(f_) != 0) failed_ = true;
    }
  }
  f_ = nullptr;
  owned_ = false;
  len_ = pos_ = 0;
  open_line_ = false;
}

void Text_File::rewind() {
  len_ = pos_ = 0;
  open_line_ = false;
  block_len_ = 0;
  if (f_ == nullptr || !owned_) return;
  // Reopening for writing empties the file, so later writes start it anew. Closed and
  // opened again rather than reopened: a failed reopen would leave its stream neither
  // usable nor closable.
  if (std::ferror(f_) || std::fclose(f_) != 0) failed_ = true;
  f_ = std::fopen(path_, "w");
  if (f_ == nullptr) {
    owned_ = false;
    failed_ = true;  // nothing written from here on reaches the file
  }
}

void Text_File::put(std::string_view s) {
  Rec r{line_text(), kLineCap, len_, pos_};
  const char* p = s.data();
  const char* e = p + s.size();
  open_line_ = true;
  while (p < e) {
    const char* nl =
        static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
    const char* q = nl != nullptr ? nl : e;
    rec_put(r, p, static_cast<int>(q - p));
    p = q;
    if (nl != nullptr) {  // a line end inside the text ends the line
      len_ = r.len;
      pos_ = r.pos;
      end_line();
      r = Rec{line_text(), kLineCap, 0, 0};
      open_line_ = true;
      ++p;
      if (p == e) open_line_ = false;
    }
  }
  len_ = r.len;
  pos_ = r.pos;
}

void Text_File::put_repeated_anywhere(char c, int n) {
  Rec r{line_text(), kLineCap, len_, pos_};
  rec_fill(r, c, n);
  len_ = r.len;
  pos_ = r.pos;
}

void Text_File::field_F(double v, int w, int d) {
  Rec r{line_text(), kLineCap, len_, pos_};
  open_line_ = true;
  put_F(r, v, w, d, dec_);
  len_ = r.len;
  pos_ = r.pos;
}

void Text_File::field_ES(double v, int w, int d, int e) {
  Rec r{line_text(), kLineCap, len_, pos_};
  open_line_ = true;
  put_ES(r, v, w, d, e, dec_);
  len_ = r.len;
  pos_ = r.pos;
}

void Text_File::field_I(std::int64_t v, int w, int m) {
  Rec r{line_text(), kLineCap, len_, pos_};
  open_line_ = true;
  put_I(r, v, w, m);
  len_ = r.len;
  pos_ = r.pos;
}

void Text_File::end_line() {
  if (f_ != nullptr) {
    char* text = line_text();
    text[len_] = '\n';
    const int n = len_ + 1;
    if (owned_) {
      block_len_ += n;  // the line is in the block already
      len_ = pos_ = 0;
      if (block_len_ >= kBlockCap) write_block();
    } else if (std::fwrite(text, 1, static_cast<std::size_t>(n), f_) !=
               static_cast<std::size_t>(n)) {
      failed_ = true;
    }
  }
  len_ = pos_ = 0;
  open_line_ = false;
}

void Text_File::write_block() {
  if (block_len_ > 0 && f_ != nullptr) {
    const std::size_t n = static_cast<std::size_t>(block_len_);
    if (std::fwrite(block_, 1, n, f_) != n) failed_ = true;
  }
  // A line begun and not ended (a flush in its middle) moves to the front.
  if (owned_ && block_len_ > 0 && len_ > 0) {
    std::memmove(block_, block_ + block_len_, static_cast<std::size_t>(len_));
  }
  block_len_ = 0;
}

void Text_File::tab_to(int col) {
  pos_ = col < 1 ? 0 : (col - 1 > kLineCap ? kLineCap : col - 1);
  open_line_ = true;
}

void Text_File::write(std::string_view fortran_format, std::initializer_list<Fmt_Arg> args,
                      bool advance) {
  Rec r{line_text(), kLineCap, len_, pos_};
  open_line_ = true;
  run_format(
      fortran_format, args, dec_, r,
      [](void* ctx, Rec& rec) {
        Text_File& f = *static_cast<Text_File*>(ctx);
        f.len_ = rec.len;
        f.end_line();
        f.open_line_ = true;
        rec = Rec{f.line_text(), kLineCap, 0, 0};
      },
      this);
  len_ = r.len;
  pos_ = r.pos;
  if (advance) end_line();
}

void Text_File::flush() {
  write_block();
  if (f_ != nullptr && (std::fflush(f_) != 0 || std::ferror(f_))) failed_ = true;
}

}  // namespace kavro
