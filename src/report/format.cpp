#include "report/format.h"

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

// Room for any double in fixed form with a few hundred decimals; a wider request (which no
// layout of the engine makes) fills its field with asterisks.
constexpr int kNum = 1100;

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

void put_F(Rec& r, double v, int w, int d, Decimal dec) {
  if (!std::isfinite(v)) {
    put_not_finite(r, v, w);
    return;
  }
  if (d < 0) d = 0;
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
  emit(r, w, s, n);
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

void put_ES(Rec& r, double v, int w, int d, int e, Decimal dec) {
  if (!std::isfinite(v)) {
    put_not_finite(r, v, w);
    return;
  }
  if (d < 0) d = 0;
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
  set_comma(s, n, dec);
  emit(r, w, s, n);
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
  emit(r, w, s, n);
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
// Format interpreter. It walks the format text directly (formats are short), so nothing
// is parsed ahead or stored.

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

void exec(Run& run, const char* p, const char* e) {
  Rec& r = *run.r;
  while (!run.stop) {
    while (p < e && (*p == ' ' || *p == '\t' || *p == ',')) ++p;
    if (p >= e) return;
    if (*p == '\'' || *p == '"') {
      const char* q = literal_end(p, e);
      char quote = *p;
      const char* s = p + 1;
      const char* t = q - 1;  // closing quote
      if (t < s) t = s;
      while (s < t) {  // each doubled quote stands for one
        const char* d = static_cast<const char*>(
            std::memchr(s, quote, static_cast<std::size_t>(t - s)));
        if (d == nullptr) d = t;
        rec_put(r, s, static_cast<int>(d - s));
        if (d == t) break;
        rec_put(r, d, 1);
        s = d + 2;
      }
      p = q;
      continue;
    }
    int n = number(p, e);
    skip_blanks(p, e);
    if (p >= e) {
      bad_format();
      return;
    }
    char c = upper(*p++);
    int reps = n < 0 ? 1 : n;
    switch (c) {
      case '(': {
        const char* g = group_end(p - 1, e);
        for (int k = 0; k < reps && !run.stop; ++k) exec(run, p, g);
        p = g < e ? g + 1 : e;
        break;
      }
      case '/':
        for (int k = 0; k < reps; ++k) run.end_record(run.ctx, r);
        break;
      case ':':
        if (run.a == run.a_end) run.stop = true;
        break;
      case 'X':
        rec_move(r, r.pos + reps);
        break;
      case 'T': {
        skip_blanks(p, e);
        char t = p < e ? upper(*p) : '\0';
        if (t == 'L' || t == 'R') ++p;
        int col = number(p, e);
        if (col < 0) {
          bad_format();
          run.stop = true;
          return;
        }
        if (t == 'L') {
          rec_move(r, r.pos - col);
        } else if (t == 'R') {
          rec_move(r, r.pos + col);
        } else {
          rec_move(r, col - 1);
        }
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
        int w = number(p, e);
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
          bad_format();
          run.stop = true;
          return;
        }
        for (int k = 0; k < reps; ++k) {
          if (run.a == run.a_end) {
            run.stop = true;
            return;
          }
          data_item(run, kind, w, m, ex);
        }
        break;
      }
      default:
        bad_format();
        run.stop = true;
        return;
    }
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

void run_format(std::string_view f, std::initializer_list<Fmt_Arg> args, Decimal dec, Rec& r,
                End_Record end_record, void* ctx) {
  const char* p = f.data();
  const char* e = p + f.size();
  while (p < e && *p == ' ') ++p;
  while (e > p && e[-1] == ' ') --e;
  if (p < e && *p == '(' && group_end(p, e) == e - 1) {
    ++p;
    --e;
  }
  Run run{&r, end_record, ctx, args.begin(), args.end(), dec, false};
  const Fmt_Arg* before = run.a;
  exec(run, p, e);
  const char* rev = nullptr;
  while (!run.stop && run.a != run.a_end && run.a != before) {
    if (rev == nullptr) rev = reversion_point(p, e);
    run.end_record(run.ctx, r);
    before = run.a;
    exec(run, rev, e);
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

Fmt_Text format(std::string_view fortran_format, std::initializer_list<Fmt_Arg> args,
                Decimal dec) {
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
  std::size_t n = std::strlen(path);
  if (n >= sizeof path_) return false;
  std::memcpy(path_, path, n + 1);
  f_ = std::fopen(path, "w");
  owned_ = f_ != nullptr;
  len_ = pos_ = 0;
  open_line_ = false;
  return f_ != nullptr;
}

void Text_File::attach(std::FILE* stream) {
  close();
  f_ = stream;
  owned_ = false;
  path_[0] = '\0';
  len_ = pos_ = 0;
  open_line_ = false;
}

void Text_File::close() {
  if (open_line_) end_line();
  if (f_ != nullptr) {
    if (owned_) {
      std::fclose(f_);
    } else {
      std::fflush(f_);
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
  if (f_ == nullptr || !owned_) return;
  // Reopening for writing empties the file, so later writes start it anew.
  f_ = std::freopen(path_, "w", f_);
  if (f_ == nullptr) owned_ = false;
}

void Text_File::put(std::string_view s) {
  Rec r{buf_, kLineCap, len_, pos_};
  const char* p = s.data();
  const char* e = p + s.size();
  open_line_ = true;
  while (p < e) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
    const char* q = nl != nullptr ? nl : e;
    rec_put(r, p, static_cast<int>(q - p));
    p = q;
    if (nl != nullptr) {  // a line end inside the text ends the line
      len_ = r.len;
      pos_ = r.pos;
      end_line();
      r = Rec{buf_, kLineCap, 0, 0};
      open_line_ = true;
      ++p;
      if (p == e) open_line_ = false;
    }
  }
  len_ = r.len;
  pos_ = r.pos;
}

void Text_File::end_line() {
  if (f_ != nullptr) {
    buf_[len_] = '\n';
    std::fwrite(buf_, 1, static_cast<std::size_t>(len_) + 1, f_);
  }
  len_ = pos_ = 0;
  open_line_ = false;
}

void Text_File::tab_to(int col) {
  pos_ = col < 1 ? 0 : (col - 1 > kLineCap ? kLineCap : col - 1);
  open_line_ = true;
}

void Text_File::write(std::string_view fortran_format, std::initializer_list<Fmt_Arg> args,
                      bool advance) {
  Rec r{buf_, kLineCap, len_, pos_};
  open_line_ = true;
  run_format(
      fortran_format, args, dec_, r,
      [](void* ctx, Rec& rec) {
        Text_File& f = *static_cast<Text_File*>(ctx);
        f.len_ = rec.len;
        f.end_line();
        f.open_line_ = true;
        rec = Rec{f.buf_, kLineCap, 0, 0};
      },
      this);
  len_ = r.len;
  pos_ = r.pos;
  if (advance) end_line();
}

void Text_File::flush() {
  if (f_ != nullptr) std::fflush(f_);
}

}  // namespace kavro
