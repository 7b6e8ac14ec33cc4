#include "input/line_reader.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace kavro {

Line_Reader Input_Data_File;

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool holds_digit_comma_digit(std::string_view line) {
  for (std::size_t k = 1; k + 1 < line.size(); ++k) {
    if (line[k] == ',' && is_digit(line[k - 1]) && is_digit(line[k + 1])) return true;
  }
  return false;
}

bool parse_integer(std::string_view t, std::int32_t& v) {
  std::size_t k = 0;
  bool neg = false;
  if (k < t.size() && (t[k] == '+' || t[k] == '-')) neg = t[k++] == '-';
  if (k == t.size()) return false;
  // Accumulate in 64 bits and stop as soon as the magnitude leaves the 32-bit range, so a
  // long run of digits cannot overflow the accumulator.
  std::int64_t m = 0;
  for (; k < t.size(); ++k) {
    if (!is_digit(t[k])) return false;
    m = m * 10 + (t[k] - '0');
    if (m > 2147483648LL) return false;
  }
  if (!neg && m > 2147483647LL) return false;
  v = static_cast<std::int32_t>(neg ? -m : m);
  return true;
}

bool parse_real(std::string_view t, double& v) {
  // Syntax first: [sign] digits [. digits] [(E|e|D|d) [sign] digits], at least one digit
  // in the mantissa. std::from_chars then gives the correctly rounded value in every
  // locale; it takes neither a leading plus nor a D exponent, so those are rewritten.
  std::size_t k = 0;
  bool neg = false;
  if (k < t.size() && (t[k] == '+' || t[k] == '-')) neg = t[k++] == '-';
  const std::size_t mant_begin = k;
  std::size_t digits = 0;
  while (k < t.size() && is_digit(t[k])) ++k, ++digits;
  if (k < t.size() && t[k] == '.') {
    ++k;
    while (k < t.size() && is_digit(t[k])) ++k, ++digits;
  }
  if (digits == 0) return false;
  const std::size_t mant_end = k;
  std::size_t exp_digits_begin = t.size();
  if (k < t.size()) {
    const char e = t[k];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    ++k;
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
    exp_digits_begin = k;
    if (k == t.size()) return false;
    while (k < t.size() && is_digit(t[k])) ++k;
    if (k != t.size()) return false;
  }

  char tmp[Line_Reader::kLineCap + 8];
  const std::size_t mant_len = mant_end - mant_begin;
  if (mant_len + 2 + (t.size() - exp_digits_begin) > sizeof(tmp)) return false;
  std::size_t n = 0;
  std::memcpy(tmp, t.data() + mant_begin, mant_len);
  n = mant_len;
  if (exp_digits_begin < t.size()) {
    tmp[n++] = 'e';
    if (t[exp_digits_begin - 1] == '-') tmp[n++] = '-';
    std::memcpy(tmp + n, t.data() + exp_digits_begin, t.size() - exp_digits_begin);
    n += t.size() - exp_digits_begin;
  }

  double x = 0.0;
  const auto r = std::from_chars(tmp, tmp + n, x, std::chars_format::general);
  if (r.ptr != tmp + n) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // Out of range is either beyond the largest double (a read error) or below the
    // smallest one (the value is zero). Tell them apart by the decimal exponent of the
    // first non-zero digit.
    long exp10 = 0;
    for (std::size_t q = exp_digits_begin; q < t.size(); ++q) {
      if (exp10 < 100000) exp10 = exp10 * 10 + (t[q] - '0');
    }
    if (exp_digits_begin < t.size() && t[exp_digits_begin - 1] == '-') exp10 = -exp10;
    long int_len = 0, index = 0, first_nonzero = -1;
    bool past_point = false;
    for (std::size_t q = mant_begin; q < mant_end; ++q) {
      if (t[q] == '.') {
        past_point = true;
        continue;
      }
      if (!past_point) ++int_len;
      if (first_nonzero < 0 && t[q] != '0') first_nonzero = index;
      ++index;
    }
    const long lead = int_len - 1 - first_nonzero;  // power of ten of the first digit
    if (exp10 + lead >= 0) return false;            // overflow
    x = 0.0;
  } else if (r.ec != std::errc()) {
    return false;
  }
  v = neg ? -x : x;
  return true;
}

void Line_Reader::reset_state() {
  len_ = full_len_ = 0;
  line_no_ = 0;
  eof_ = false;
  comma_no_ = 0;
  fault_ = Comma_Fault::None;
  logged_ = 0;
}

bool Line_Reader::open(const char* path) {
  close();
  f_ = std::fopen(path, "rb");
  if (f_ == nullptr) return false;
  size_ = -1;
  if (std::fseek(f_, 0, SEEK_END) == 0) {
    size_ = std::ftell(f_);
    std::fseek(f_, 0, SEEK_SET);
  }
  reset_state();
  scan_separators();
  return true;
}

void Line_Reader::close() {
  if (f_ != nullptr) std::fclose(f_);
  f_ = nullptr;
  size_ = -1;
  comma_file_ = false;
  reset_state();
}

void Line_Reader::rewind() {
  if (f_ == nullptr) return;
  std::fseek(f_, 0, SEEK_SET);
  std::clearerr(f_);
  reset_state();
}

bool Line_Reader::at_end() {
  if (f_ == nullptr || eof_) return true;
  const int c = std::getc(f_);
  if (c == EOF) {
    eof_ = true;
    return true;
  }
  std::ungetc(c, f_);
  return false;
}

bool Line_Reader::raw_line(char* line, std::size_t& n, bool first) {
  n = 0;
  int c = std::getc(f_);
  if (c == EOF) return false;
  std::size_t full = 0;
  for (; c != EOF && c != '\n'; c = std::getc(f_)) {
    if (n < kLineCap) line[n++] = static_cast<char>(c);
    ++full;
  }
  if (full > 0 && full <= kLineCap && line[n - 1] == '\r') --n;
  if (first && n >= 3 && std::memcmp(line, "\xEF\xBB\xBF", 3) == 0) {
    std::memmove(line, line + 3, n - 3);
    n -= 3;
  }
  return true;
}

bool Line_Reader::next_line() {
  len_ = full_len_ = 0;
  if (f_ == nullptr || eof_) return false;
  int c = std::getc(f_);
  if (c == EOF) {
    eof_ = true;
    return false;
  }
  for (; c != EOF && c != '\n'; c = std::getc(f_)) {
    if (len_ < kLineCap) buf_[len_++] = static_cast<char>(c);
    ++full_len_;
  }
  if (c == EOF) eof_ = true;
  ++line_no_;
  if (full_len_ > 0 && full_len_ <= kLineCap && buf_[len_ - 1] == '\r') {
    --len_;
    --full_len_;
  }
  if (line_no_ == 1 && len_ >= 3 && std::memcmp(buf_, "\xEF\xBB\xBF", 3) == 0) {
    std::memmove(buf_, buf_ + 3, len_ - 3);
    len_ -= 3;
    full_len_ -= 3;
  }
  return true;
}

Line_Reader::Line_Shape Line_Reader::shape_of(std::string_view line) {
  Line_Shape s;
  s.digit_comma = holds_digit_comma_digit(line);
  s.numbers = true;
  std::size_t p = 0;
  bool comma_since = false;  // a comma stands between the last word and this point
  while (p < line.size()) {
    if (is_blank(line[p]) || line[p] == ',') {
      if (line[p] == ',') comma_since = true;
      ++p;
      continue;
    }
    const std::size_t b = p;
    while (p < line.size() && !is_blank(line[p]) && line[p] != ',') ++p;
    double v = 0.0;
    if (!parse_real(line.substr(b, p - b), v)) s.numbers = false;
    if (s.values > 0 && !comma_since) s.blank_separated = true;
    ++s.values;
    comma_since = false;
  }
  if (s.values == 0) s.numbers = false;
  return s;
}

bool Line_Reader::is_end_line(std::string_view line) {
  std::size_t n = line.size();
  while (n > 0 && line[n - 1] == ' ') --n;
  return line.substr(0, n) == "END";
}

bool Line_Reader::is_decimal_comma_line(std::string_view line) const {
  const Line_Shape s = shape_of(line);
  return s.digit_comma && (s.blank_separated || !comma_file_);
}

void Line_Reader::scan_separators() {
  comma_file_ = false;
  char line[kLineCap];
  std::size_t n = 0;
  for (bool first = true; raw_line(line, n, first); first = false) {
    const std::string_view t(line, n);
    if (is_end_line(t)) break;
    const Line_Shape s = shape_of(t);
    if (s.values >= 3 && !s.blank_separated && s.numbers) {
      comma_file_ = true;
      break;
    }
  }
  std::clearerr(f_);
  std::fseek(f_, 0, SEEK_SET);
}

void Line_Reader::note_line() {
  separator_line_ = false;
  if (!holds_digit_comma_digit(line())) return;
  const Line_Shape s = shape_of(line());
  const Comma_Fault kind = s.blank_separated ? Comma_Fault::Blank_Separated
                           : !comma_file_    ? Comma_Fault::Blank_File
                                             : Comma_Fault::Value_Left;
  separator_line_ = kind == Comma_Fault::Value_Left;
  // A decimal comma is named before a line of commas; else the read's first such line.
  if (decimal_noted_ || (comma_no_ != 0 && separator_line_)) return;
  std::memcpy(comma_buf_, buf_, len_);
  comma_len_ = len_;
  comma_no_ = line_no_;
  line_fault_ = kind;
  decimal_noted_ = !separator_line_;
}

bool Line_Reader::value_left(std::size_t p) const {
  while (p < len_ && is_blank(buf_[p])) ++p;
  if (p < len_ && buf_[p] == ',') ++p;  // the separator after the last value read
  while (p < len_ && is_blank(buf_[p])) ++p;
  return p < len_;
}

Read_Status Line_Reader::read_text(FString<256>& out) {
  fault_ = Comma_Fault::None;
  logged_ = 0;
  if (!next_line()) return Read_Status::End;
  out = line();
  return Read_Status::Ok;
}

Read_Status Line_Reader::read_values(std::initializer_list<Read_Target> targets) {
  fault_ = line_fault_ = Comma_Fault::None;
  comma_no_ = 0;
  decimal_noted_ = false;
  logged_ = 0;
  if (targets.size() == 0) {
    // A read of nothing still consumes its line, as every read starts on a new line.
    return next_line() ? Read_Status::Ok : Read_Status::End;
  }
  // A read that fails on or after a line with a decimal comma names that line: the comma
  // is the likelier fault.
  const auto error = [this] {
    if (decimal_noted_) fault_ = line_fault_;
    logged_ = 0;
    return Read_Status::Error;
  };
  const auto keep = [this](double v) {
    if (!separator_line_ || logged_ == kLogCap) return;
    log_value_[logged_] = v;
    log_line_[logged_] = line_no_;
    ++logged_;
  };
  if (!next_line()) return Read_Status::End;
  note_line();
  std::size_t p = 0;
  bool after_value = false;  // a value has been read and no separator comma seen since
  for (const Read_Target& t : targets) {
    // Find the start of the next value.
    for (;;) {
      while (p < len_ && is_blank(buf_[p])) ++p;
      if (p == len_) {
        if (full_len_ > len_) return error();  // the value lies beyond the buffer
        if (!next_line()) {
          logged_ = 0;
          return Read_Status::End;
        }
        note_line();
        p = 0;
        continue;
      }
      if (buf_[p] == ',') {
        if (!after_value) return error();  // an empty field
        after_value = false;
        ++p;
        continue;
      }
      break;
    }
    const std::size_t b = p;
    while (p < len_ && !is_blank(buf_[p]) && buf_[p] != ',') ++p;
    if (p == len_ && full_len_ > len_) return error();  // token cut by the buffer
    const std::string_view tok(buf_ + b, p - b);
    if (t.i != nullptr) {
      std::int32_t v = 0;
      if (!parse_integer(tok, v)) return error();
      *t.i = v;
      keep(v);
    } else {
      double v = 0.0;
      if (!parse_real(tok, v)) return error();
      *t.r = v;
      keep(v);
    }
    after_value = true;
  }
  if (decimal_noted_)
    fault_ = line_fault_;
  else if (comma_no_ != 0 && value_left(p))
    fault_ = Comma_Fault::Value_Left;
  if (fault_ != Comma_Fault::None) logged_ = 0;
  return Read_Status::Ok;
}

Read_Status Line_Reader::read_word(std::string_view& w) {
  fault_ = Comma_Fault::None;
  logged_ = 0;
  if (!next_line()) return Read_Status::End;
  std::size_t p = 0;
  for (;;) {
    while (p < len_ && is_blank(buf_[p])) ++p;
    if (p < len_) break;
    if (!next_line()) return Read_Status::End;
    p = 0;
  }
  if (buf_[p] == ',') return Read_Status::Error;
  const std::size_t b = p;
  while (p < len_ && !is_blank(buf_[p]) && buf_[p] != ',') ++p;
  w = std::string_view(buf_ + b, p - b);
  return Read_Status::Ok;
}

}  // namespace kavro
