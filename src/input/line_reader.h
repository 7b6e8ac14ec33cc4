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
//    A read that returns Ok with a further value on its last line, while a line of the
//    read holds a comma between two digits, names that line in split_comma_line_number()
//    and split_comma_line(): a decimal comma splits one number into two and moves every
//    value after it by one field, so the values read are not the ones typed. The reader
//    still returns Ok; the section readers refuse such a read.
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
  // After a read of values: the number (0: none) and the text, as read, of the first line
  // of the read that holds a comma between two digits, when the read left a value on its
  // last line. Every other read, and every read that ends otherwise than Ok, gives 0.
  long split_comma_line_number() const { return split_no_; }
  std::string_view split_comma_line() const {
    return split_no_ != 0 ? std::string_view(comma_buf_, comma_len_) : std::string_view();
  }

 private:
  bool next_line();  // reads the next physical line into buf_; false at the end of the file
  Read_Status read_word(std::string_view& w);
  void note_comma_line();  // keeps the current line when it is the read's first comma line
  bool value_left(std::size_t p) const;  // a further value stands at or after p

  std::FILE* f_ = nullptr;
  long size_ = -1;
  char buf_[kLineCap];
  std::size_t len_ = 0;       // characters kept in buf_
  std::size_t full_len_ = 0;  // physical length of the line
  long line_no_ = 0;
  bool eof_ = false;
  // The first line of the read in progress with a comma between two digits (its number
  // is 0 when there is none), and the number the finished read names (0: none).
  char comma_buf_[kLineCap];
  std::size_t comma_len_ = 0;
  long comma_no_ = 0;
  long split_no_ = 0;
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
