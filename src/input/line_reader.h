// The one list-directed line reader: every line of every input file is read through it.
//
// A Line_Reader owns one open text file and reads it line by line into a fixed buffer
// (nothing is allocated per line). Every line has one trailing carriage return removed,
// and a UTF-8 byte-order mark at the very start of the file is skipped.
//
// Two kinds of read, each starting on a new line:
//
//  - read_text(FString<256>&): exactly one line, blank or not, padded with blanks or cut
//    to 256 characters. Compare the result with ==, which ignores trailing blanks and is
//    case-sensitive (a leading blank makes it another text).
//
//  - read_values({a, b, c}) with int32_t& and double& targets, filled in order. Values
//    are separated by blanks, tabs or one comma (with blanks around it). A read that
//    needs more values than its line holds goes on to the following lines, skipping
//    blank lines; whatever a line holds after the last value needed is ignored.
//    Numbers: optional sign, digits, optional decimal point, optional exponent with
//    E, e, D or d; reals are correctly rounded and independent of the locale. Integers
//    are digits with an optional sign and must fit 32 bits. Anything else where a value
//    is needed is a read error: text, an empty field between two commas (or a comma
//    before the first value), a repeat count "3*1.0", a slash, an integer written as
//    "1.5" or "1e3", an integer outside 32 bits, a real beyond the double range.
//    A target is written only when its own value was read correctly; after an error
//    or the end of the file the remaining targets keep what they held.
//
//  Decimal commas. The reader takes a comma for a separator, so a decimal comma ("12,5")
//  splits one number into two and moves every value after it by one field. When it opens
//  a file the reader looks over its lines up to "END" for a line of three or more numbers
//  separated by commas alone ("1,1,88.96,0.0,0.0,1"): a file that writes one separates
//  values by commas. A line of a read of values that holds a comma between two digits is
//  then taken as one with a decimal comma (comma_fault() names it) when
//    - it also separates values by blanks alone ("2 3,2004 0.8"): Blank_Separated;
//    - the file writes no such line of commas ("60,5" among lines of blanks): Blank_File;
//    - else (a line of commas in a file of commas) when the read left a further value on
//      its last line, as a decimal comma adds a value: Value_Left.
//  The read itself goes on as for any comma (a read that fails on or after a line with a
//  decimal comma names that line too); the section readers refuse such a read. The
//  values a read takes from a line of commas that holds a comma between two digits are
//  kept with their line numbers (comma_values()), so that a later refusal of one of them
//  can name its line.
//
// Each read returns Read_Status: Ok, Error (the value at fault stands on line()) or End
// (the file ended before the read was complete; line() then is the last line read).
//
// For error blocks: line() is the text of the line last read (as read, up to kLineCap
// characters, without the carriage return), line_number() its 1-based number in the
// file (0 before the first line).
//
// The input data file of a run is Input_Data_File (below); KGO opens it, tests it with
// size_bytes() and read_first_token(), and the section readers of src/input/ read from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "model/fixed_string.h"

namespace kavro {

enum class Read_Status { Ok, Error, End };

// One target of a value read: an integer or a real, taken by reference.
struct Read_Target {
  std::int32_t* i = nullptr;
  double* r = nullptr;
  Read_Target(std::int32_t& v) : i(&v) {}  // NOLINT: targets convert implicitly
  Read_Target(double& v) : r(&v) {}        // NOLINT
};

class Line_Reader {
 public:
  // Longest line kept whole. Text reads use its first 256 characters; a value read that
  // needs a value beyond the kept part of a longer line fails with Error.
  static constexpr std::size_t kLineCap = 4096;

  bool open(const char* path);  // an existing file, read only; false when it cannot be opened
  void close();
  bool is_open() const { return f_ != nullptr; }
  void rewind();  // back to the first line (the byte-order mark is skipped again)
  long size_bytes() const { return size_; }  // size of the open file at opening, -1 if unknown
  bool at_end();                             // no further line can be read

  // Exactly one line as text (see above).
  Read_Status read_text(FString<256>& out);
  // Values on a new line and its continuation lines (see above).
  Read_Status read_values(std::initializer_list<Read_Target> targets);
  // The first blank- or comma-delimited word of a new line (blank lines skipped), cut or
  // padded to the text's length; the rest of that line is passed over. Used for a file's
  // tag and for name lists.
  template <std::size_t N>
  Read_Status read_first_token(FString<N>& out) {
    std::string_view w;
    const Read_Status s = read_word(w);
    if (s == Read_Status::Ok) out = w;
    return s;
  }

  std::string_view line() const { return std::string_view(buf_, len_); }
  long line_number() const { return line_no_; }
  // The physical length of the last line (without its carriage return) was more than
  // its text can hold (256 characters for read_text) or than the buffer keeps.
  bool line_longer_than(std::size_t n) const { return full_len_ > n; }
  // After a read of values: why a line of it is taken as one with a decimal comma (None:
  // no line is), its number and its text as read. A read that ends with End, a text
  // read and a read of the first token give None.
  enum class Comma_Fault { None, Blank_Separated, Blank_File, Value_Left };
  Comma_Fault comma_fault() const { return fault_; }
  long comma_line_number() const { return fault_ != Comma_Fault::None ? comma_no_ : 0; }
  std::string_view comma_line() const {
    return fault_ != Comma_Fault::None ? std::string_view(comma_buf_, comma_len_)
                                       : std::string_view();
  }
  // The file separates values by commas (above).
  bool commas_separate_values() const { return comma_file_; }
  // After a read that returned Ok: the values it took from lines of commas that hold a
  // comma between two digits (integers as reals), value k with the number of its line.
  std::size_t comma_values() const { return logged_; }
  double comma_value(std::size_t k) const { return log_value_[k]; }
  long comma_value_line(std::size_t k) const { return log_line_[k]; }
  // Calls f(number, text) for every line up to "END" that holds numbers only, among them
  // a comma between two digits that the reader would take as a decimal comma (the line
  // shown on its own, without the file's other lines). The position of the reading and
  // the line last read are kept.
  template <class F>
  void for_each_decimal_comma_line(F&& f) {
    if (f_ == nullptr) return;
    char text[kLineCap];
    std::size_t n = 0;
    const long at = std::ftell(f_);
    const bool eof = eof_;
    std::fseek(f_, 0, SEEK_SET);
    for (long no = 1; raw_line(text, n, no == 1) && !is_end_line(std::string_view(text, n)); ++no) {
      const std::string_view t(text, n);
      if (is_decimal_comma_line(t) && shape_of(t).numbers) f(no, t);
    }
    std::clearerr(f_);
    std::fseek(f_, at, SEEK_SET);
    eof_ = eof;
  }

  // What the reader sees of a line: its values (blank- or comma-separated words), whether
  // any two of them stand apart by blanks alone, whether it holds a comma between two
  // digits and whether every word is a number.
  struct Line_Shape {
    std::size_t values = 0;
    bool blank_separated = false;
    bool digit_comma = false;
    bool numbers = false;
  };
  static Line_Shape shape_of(std::string_view line);

 private:
  static constexpr std::size_t kLogCap = 64;  // values of one read kept for comma_values()

  bool next_line();  // reads the next physical line into buf_; false at the end of the file
  // Reads the next physical line of the file into `line` (up to kLineCap characters, the
  // carriage return removed, and on the first line the byte-order mark); false at its end.
  bool raw_line(char* line, std::size_t& n, bool first);
  static bool is_end_line(std::string_view line);
  bool is_decimal_comma_line(std::string_view line) const;
  void scan_separators();  // sets comma_file_ from the lines of the file up to "END"
  Read_Status read_word(std::string_view& w);
  void note_line();  // notes the current line of a read of values when it holds a digit comma
  bool value_left(std::size_t p) const;  // a further value stands at or after p
  void reset_state();

  std::FILE* f_ = nullptr;
  long size_ = -1;
  char buf_[kLineCap];
  std::size_t len_ = 0;       // characters kept in buf_
  std::size_t full_len_ = 0;  // physical length of the line
  long line_no_ = 0;
  bool eof_ = false;
  bool comma_file_ = false;
  // The read in progress: the line it names (the first with a decimal comma, else the first
  // line of commas holding a comma between two digits; its number is 0 when there is none),
  // whether the current line is such a line of commas, and what the finished read names.
  char comma_buf_[kLineCap];
  std::size_t comma_len_ = 0;
  long comma_no_ = 0;
  bool decimal_noted_ = false;
  bool separator_line_ = false;
  Comma_Fault fault_ = Comma_Fault::None;
  Comma_Fault line_fault_ = Comma_Fault::None;
  std::size_t logged_ = 0;
  double log_value_[kLogCap];
  long log_line_[kLogCap];
};

// Parses one number token (no blanks or separators inside). Exposed for the tests and for
// any reader that splits a line itself; false when the token is not a valid number.
bool parse_integer(std::string_view token, std::int32_t& v);
bool parse_real(std::string_view token, double& v);

// A comma between two digits ("12,5"): in a line of numbers, a decimal comma.
bool holds_digit_comma_digit(std::string_view line);

// The input data file of the run.
extern Line_Reader Input_Data_File;

}  // namespace kavro
