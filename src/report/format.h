// The one formatting module: Fortran-style edit descriptors for every number of every
// file, and the line-buffered text files the engine writes.
//
// Conventions (pinned by tests):
//  - digits are those std::to_chars writes: locale-independent, the exact binary value
//    correctly rounded, ties of that value to even;
//  - a value that does not fit its field fills it with asterisks; width 0 (I0, F0.d)
//    takes the smallest width that holds the value;
//  - a negative value that rounds to zero keeps its sign ("-0.000"), and so does -0.0;
//  - Fw.d: a value below 1 keeps its leading zero where the field has room and loses it
//    only when that makes the value fit; F0.d keeps the leading zero ("0.5000"); Fw.0
//    ends with the decimal symbol ("2."); Ew.d ("0.1235E+03") drops its zero the same way;
//  - ESw.d / Ew.d: a three-digit exponent drops the "E" so the width stays ("1.0000+120");
//    with Ee the "E" stays and the exponent has e digits (asterisks when it needs more);
//    ES0.d takes the smallest width and keeps the exponent;
//  - Iw.m pads with zeros to m digits (asterisks when m > w); Iw.0 writes 0 as blanks;
//  - Aw right-justifies a shorter text and cuts a longer one (keeps its leftmost w);
//  - NaN and infinities in F, E and ES fields print "NaN", "Infinity", "-Infinity"
//    right-justified; fields too narrow for the long form of infinity show "Inf" or
//    "-Inf"; narrower ones asterisks; width 0 takes the long form;
//  - the decimal symbol is a property of the destination: the report and the runtime
//    message file follow the run's choice, everything else (plot file, M_vs_EI files,
//    numbers first formatted into text) always uses a point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "model/fixed_string.h"

namespace kavro {

enum class Decimal { Point, Comma };

// A text of bounded length produced by formatting (no allocation).
struct Fmt_Text {
  static constexpr std::size_t kCap = 2048;
  char c[kCap];
  std::size_t n = 0;
  std::string_view view() const { return std::string_view(c, n); }
  operator std::string_view() const { return view(); }  // NOLINT
};

// One argument of a formatted write.
struct Fmt_Arg {
  enum Kind { Int, Real, Text } kind;
  std::int64_t i = 0;
  double r = 0.0;
  std::string_view s;
  Fmt_Arg(int v) : kind(Int), i(v) {}                                            // NOLINT
  Fmt_Arg(long v) : kind(Int), i(v) {}                                           // NOLINT
  Fmt_Arg(long long v) : kind(Int), i(v) {}                                      // NOLINT
  Fmt_Arg(unsigned v) : kind(Int), i(v) {}                                       // NOLINT
  Fmt_Arg(unsigned long v) : kind(Int), i(static_cast<std::int64_t>(v)) {}       // NOLINT
  Fmt_Arg(unsigned long long v) : kind(Int), i(static_cast<std::int64_t>(v)) {}  // NOLINT
  Fmt_Arg(double v) : kind(Real), r(v) {}                                        // NOLINT
  Fmt_Arg(std::string_view v) : kind(Text), s(v) {}                              // NOLINT
  Fmt_Arg(const char* v) : kind(Text), s(v) {}                                   // NOLINT
  template <std::size_t N>
  Fmt_Arg(const FString<N>& v) : kind(Text), s(v.view()) {}  // NOLINT
};

// Single edit descriptors, appended to `out` (which is not cleared).
void fmt_I(Fmt_Text& out, std::int64_t v, int w, int m = -1);                     // Iw, Iw.m, I0
void fmt_F(Fmt_Text& out, double v, int w, int d, Decimal dec = Decimal::Point);  // Fw.d, F0.d
void fmt_ES(Fmt_Text& out, double v, int w, int d, int e = 0, Decimal dec = Decimal::Point);
void fmt_E(Fmt_Text& out, double v, int w, int d, int e = 0, Decimal dec = Decimal::Point);
void fmt_A(Fmt_Text& out, std::string_view s, int w = -1);  // Aw, A (w < 0)

// A whole Fortran format, e.g. "(I5,2X,3F10.3,A,T56,'= ',ES15.7)", applied to the
// arguments. Supports Iw, Iw.m, I0, Fw.d, F0.d, ESw.d[Ee], Ew.d[Ee], Aw, A, nX, Tn, TRn,
// TLn, quoted literals, "/" (record end, written as '\n'), repeat counts of a descriptor
// or a parenthesised group, and format reversion when arguments remain at the end.
// Returns the text; in a Text_File write, "/" ends the current line. An integer given to
// an F, E or ES field is written as a real. A malformed format, a real or text given to
// an I field and a number given to an A field are programming errors: they stop the
// dev build at once; elsewhere the field shows asterisks (a bad format stops writing).
// Each format text is read once, at its first use, and kept for the writes that follow;
// a format longer than 2047 characters (no layout comes near) is a programming error too.
Fmt_Text format(std::string_view fortran_format, std::initializer_list<Fmt_Arg> args,
                Decimal dec = Decimal::Point);

// A sequential text file written line by line. The current line is kept in a fixed buffer
// and written out at its end; writes without a line end continue the current line.
// Tn positions within the current line (blank fill when moving past its end; moving
// back lets later characters overwrite). In `write`, Tn counts from the start of the
// line even when the line was begun by an earlier non-advancing write, so "T56" always
// means column 56; TLn stops at column 1. Positioning after the last character writes
// nothing by itself: the line ends at its last character. A '\n' in a text put on the
// line ends the line. Characters beyond kLineCap on one line are dropped.
class Text_File {
 public:
  static constexpr int kLineCap = 4096;

  bool open(const char* path);  // create or replace; false when it cannot be created
  // Takes a stream already opened for writing `path` (closed by close(), reopened by
  // rewind); false, with the stream closed, when the path is too long to keep.
  bool adopt(std::FILE* stream, const char* path);
  void attach(std::FILE* stream);  // e.g. stderr, not closed by close()
  void close();                    // finishes an unfinished line first
  bool is_open() const { return f_ != nullptr; }
  void rewind();  // start the file anew: what was written is discarded (an attached
                  // stream only loses its unfinished line)
  void set_decimal(Decimal d) { dec_ = d; }
  Decimal decimal() const { return dec_; }

  void put(std::string_view s);       // at the current position of the current line
  void put_repeated(char c, int n) {  // as put of a text of n characters c
    open_line_ = true;
    if (n > 0 && pos_ == len_ && n <= kLineCap - len_) {  // at the end of the line
      if (n == 1) {                                       // the gap between table columns: no call
        line_text()[len_] = c;
      } else {
        std::memset(line_text() + len_, c, static_cast<std::size_t>(n));
      }
      len_ += n;
      pos_ = len_;
      return;
    }
    put_repeated_anywhere(c, n);
  }
  // One field at the current position, as write with that single edit descriptor puts it
  // (this file's decimal symbol), for writers of long tables: no format to read.
  void field_F(double v, int w, int d);
  void field_ES(double v, int w, int d, int e = 0);
  void field_I(std::int64_t v, int w, int m = -1);
  void end_line();  // record end
  void line(std::string_view s) {
    put(s);
    end_line();
  }
  void blank_lines(int n) {
    for (int k = 0; k < n; ++k) end_line();
  }
  int column() const { return pos_; }  // characters before the current position
  void tab_to(int col);                // Tn: the next character goes to column col (1-based)
  // Formatted write with this file's decimal symbol; "/" ends lines. The line stays open
  // after the last item (a non-advancing write) unless `advance` is true.
  void write(std::string_view fortran_format, std::initializer_list<Fmt_Arg> args,
             bool advance = true);
  void flush();
  // Some of what was written since the file was opened (or the stream attached) did not
  // reach it: a short write, a failed flush, close or rewind. Kept after close().
  bool write_failed() const { return failed_; }

 private:
  void put_repeated_anywhere(char c, int n);
  void write_block();
  // A file the object opened forms its lines in a block behind the lines before them and
  // writes the block once it holds a stream buffer's size, one write of the stream instead
  // of one per line; an attached stream takes each line as it ends, in the order of the
  // lines of all its writers.
  static constexpr int kBlockCap = 4096;
  char* line_text() { return owned_ ? block_ + block_len_ : buf_; }
  std::FILE* f_ = nullptr;
  bool owned_ = false;
  Decimal dec_ = Decimal::Point;
  char buf_[kLineCap + 1];                // + the line end
  char block_[kBlockCap + kLineCap + 1];  // below kBlockCap before a line: room for it
  int block_len_ = 0;
  char path_[4096];  // for rewind: reopening empties the file
  int len_ = 0;      // characters on the current line
  int pos_ = 0;      // current position on the current line
  bool open_line_ = false;
  bool failed_ = false;
};

}  // namespace kavro
