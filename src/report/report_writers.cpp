/*
 * Builds the report's lines on Report_File out of headings, number fields, integer fields, centred
 * cells, blanks and key and value heads, and fills the unit labels in M.labels. Real numbers pass
 * through Real_Field_For, which picks fixed or scientific form and a decimal count from the
 * magnitude and the field width. Write_Real_Value, Write_Echo_Value and the labelled writers all
 * share that choice. Write_Real_Field_12 keeps its own fixed thresholds instead. The powers of ten
 * used in the thresholds come from a table built at compile time.
 */
#include "report/report_writers.h"

#include <cmath>

#include "model/model.h"
#include "report/files.h"
#include "report/format.h"

namespace kavro {

namespace {

// 10^k as the nearest double: exact products for k >= 0 (exact up to 10^22), and one
// correctly rounded division for k < 0, so 10^-3 is the same double as 0.001.
constexpr double power_of_ten_computed(int k) {
  double p = 1.0;
  for (int i = 0; i < (k < 0 ? -k : k); ++i) p *= 10.0;
  return k < 0 ? 1.0 / p : p;
}

// The same doubles for the exponents field widths give, evaluated once when compiling.
constexpr int kTen_Lo = -32, kTen_Hi = 32;
// Holds 65 entries for the exponents -32 to 32, indexed by k - kTen_Lo, so 10^-32 sits at index 0
// and 10^0 at index 32.
struct Powers_Of_Ten {
  double v[kTen_Hi - kTen_Lo + 1];
  constexpr Powers_Of_Ten() : v() {
    for (int k = kTen_Lo; k <= kTen_Hi; ++k) v[k - kTen_Lo] = power_of_ten_computed(k);
  }
};
constexpr Powers_Of_Ten kTens;

// An exponent outside the table is computed at run time by the same routine, so it gives the same
// double.
double power_of_ten(int k) {
  return k >= kTen_Lo && k <= kTen_Hi ? kTens.v[k - kTen_Lo] : power_of_ten_computed(k);
}

int at_least_zero(int d) { return d < 0 ? 0 : d; }

// Text `s` at exactly `length` characters: cut, or padded with blanks.
void put_sized(std::string_view s, std::int32_t length) {
  // A length of zero or less writes nothing at all, not even blanks.
  if (length <= 0) return;
  const std::size_t n = static_cast<std::size_t>(length);
  if (s.size() >= n) {
    Report_File.put(s.substr(0, n));
    return;
  }
  Report_File.put(s);
  Write_Blanks(static_cast<std::int32_t>(n - s.size()));
}

void put_dashes(int n) {
  if (n > 0) Report_File.put_repeated('-', n);
}

}  // namespace

void Set_Unit_Labels(std::int32_t iunits) {
  switch (iunits) {
    case USCS:
      M.labels.Label_Depth = "ft";
      M.labels.Label_Small_Length = "in";
      M.labels.Label_Length = "in";
      M.labels.Label_Force = "lbs";
      M.labels.Label_Stress = "psi";
      M.labels.Label_Pressure = "psf";
      M.labels.Label_Line_Load = "lb/in";
      M.labels.Label_Unit_Weight = "pcf";
      M.labels.Label_Unit_Weight_In = "pci";
      M.labels.Label_Moment = "in-lb";
      M.labels.Label_Moment_Wide = "in-lb";
      break;
    case SI:
      M.labels.Label_Depth = "m";
      M.labels.Label_Small_Length = "mm";
      M.labels.Label_Length = "m";
      M.labels.Label_Force = "kN";
      M.labels.Label_Stress = "kPa";
      M.labels.Label_Pressure = "kPa";
      M.labels.Label_Line_Load = "kN/m";
      M.labels.Label_Unit_Weight = "kN/m3";
      M.labels.Label_Unit_Weight_In = "kN/m3";
      M.labels.Label_Moment = "kN-m";
      M.labels.Label_Moment_Wide = "kN-m";
      break;
    case Generic_Units:
      M.labels.Label_Depth = "L";
      M.labels.Label_Small_Length = "L";
      M.labels.Label_Length = "L";
      M.labels.Label_Force = "F";
      M.labels.Label_Stress = "F/L2";
      M.labels.Label_Pressure = "F/L2";
      M.labels.Label_Line_Load = "F/L";
      M.labels.Label_Unit_Weight = "F/L3";
      M.labels.Label_Unit_Weight_In = "F/L3";
      M.labels.Label_Moment = "F-L";
      M.labels.Label_Moment_Wide = "F-L";
      break;
    default:
      break;
  }
  M.labels.Label_Slash = "/";
  M.labels.Label_Dash = "-";
}

void Write_Section_Heading(std::string_view title, std::int32_t length) {
  Report_File.end_line();
  put_dashes(80);
  Report_File.end_line();
  // A title too long to be centred starts in column 1.
  const std::int32_t col = 41 - length / 2;
  Report_File.tab_to(col < 1 ? 1 : col);
  put_sized(title, length);
  Report_File.end_line();
  put_dashes(80);
  Report_File.end_line();
  Report_File.end_line();
}

void Write_Section_Heading(std::string_view title) {
  Write_Section_Heading(title, static_cast<std::int32_t>(title.size()));
}

namespace {

// The field Write_Real_Value gives a number of magnitude a in w characters: fixed point or
// scientific, of w - 1 characters (after the leading blank) with d decimals.
struct Real_Field {
  bool scientific;
  int w, d;
};
// Worked for w = 12: fw = 11, d8 = 4, d6 = 6 and d5 = 7. Then 5.0 is fixed with 6 decimals, 1500
// is fixed with none, 2e10 is above 10^9 - 1 and goes scientific, and 1e-6 is below 10^-5 and goes
// scientific.
Real_Field Real_Field_For(double v, std::int32_t w) {
  const double a = std::fabs(v);
  const int fw = w - 1;
  // Decimal counts below zero (widths under 8) are taken as no decimals.
  const int d8 = at_least_zero(w - 8), d6 = at_least_zero(w - 6), d5 = at_least_zero(w - 5);
  // Zero and values too small to matter take the fixed form, with the decimal count of the
  // scientific form.
  if (v == 0.0 || a < 1e-25) return {false, fw, d8};
  if (a > power_of_ten(w - 3) - 1.0) return {true, fw, d8};
  if (a > 1000.0) return {false, fw, 0};
  if (a > power_of_ten(9 - w)) return {false, fw, d6};
  if (a >= power_of_ten(7 - w)) return {false, fw, d5};
  return {true, fw, d8};
}

// A value that counts as zero is written as zero.
double Real_Shown(double x) { return std::fabs(x) < 1e-12 ? 0.0 : x; }

void Put_Real_Field(double v, const Real_Field& f) {
  if (f.scientific) {
    Report_File.field_ES(v, f.w, f.d);
  } else {
    Report_File.field_F(v, f.w, f.d);
  }
}

}  // namespace

void Write_Real_Value(double x, std::int32_t w) {
  if (w <= 0) return;
  // The NaN test comes before the width-1 case, so a NaN in one character gets the cut text, not
  // the asterisk.
  if (std::isnan(x)) {
    Fmt_Text t;
    fmt_A(t, "  Not-a-Number", w);
    Report_File.put(t);
    return;
  }
  // A one-character field cannot hold a blank and a number.
  if (w == 1) {
    Report_File.put("*");
    return;
  }
  // The value is snapped to zero before the form is chosen, so 1e-13 is written as a fixed zero.
  const double v = Real_Shown(x);
  Report_File.put_repeated(' ', 1);
  Put_Real_Field(v, Real_Field_For(v, w));
}

void Write_Echo_Value(double x) {
  constexpr std::int32_t kWidth = 12;
  const double v = Real_Shown(x);
  // The form is picked from the snapped value, exactly as Write_Real_Value would pick it at 12
  // characters.
  Real_Field f = Real_Field_For(v, kWidth);
  if (!std::isnan(v)) {
    // The same descriptor at the width 0 form takes exactly the characters the value needs
    // (the decimal symbol is one character either way).
    Fmt_Text t;
    if (f.scientific) {
      fmt_ES(t, v, 0, f.d);
    } else {
      fmt_F(t, v, 0, f.d);
    }
    // For -1000 the form is fixed with 6 decimals, and "-1000.000000" is 12 characters against fw
    // = 11. The field therefore widens to 12, and with its blank the value takes 13 characters.
    if (static_cast<int>(t.n) > f.w) {
      Report_File.put_repeated(' ', 1);
      f.w = static_cast<int>(t.n);
      Put_Real_Field(v, f);
      return;
    }
  }
  // A value that fits, or a NaN, takes the regular 12-character path.
  Write_Real_Value(x, kWidth);
}

void Write_Real_Field_12(double x) {
  if (std::isnan(x)) {
    Report_File.put("Not-a-Number");
    return;
  }
  // The thresholds here are fixed, not taken from Real_Field_For. For example, 250000 lands in
  // F11.0 after a blank, and 5e-4 lands in F11.8. The scientific branches use all 12 characters
  // with no leading blank.
  const double v = std::fabs(x) < 1e-12 ? 0.0 : x;
  const double a = std::fabs(v);
  if (v == 0.0 || a < 1e-25) {
    Report_File.put_repeated(' ', 1);
    Report_File.field_F(0.0, 11, 5);
  } else if (a > 99999999.99) {
    Report_File.field_ES(v, 12, 5);
  } else if (a > 99999.99999) {
    Report_File.put_repeated(' ', 1);
    Report_File.field_F(v, 11, 0);
  } else if (a > 0.001) {
    Report_File.put_repeated(' ', 1);
    Report_File.field_F(v, 11, 5);
  } else if (a >= 1e-5) {
    Report_File.put_repeated(' ', 1);
    Report_File.field_F(v, 11, 8);
  } else {
    Report_File.field_ES(v, 12, 5);
  }
}

void Write_Integer_Value(std::int32_t n, std::int32_t& w) {
  // The width is corrected through the reference, so the caller's variable holds 10 afterwards.
  if (w < 1 || w > 16) w = 10;
  Report_File.field_I(n, w);
}

void Write_Integer_Value(std::int32_t n, const std::int32_t& w) {
  // Works on a copy, so a caller's constant keeps its value while the correction still applies.
  std::int32_t width = w;
  Write_Integer_Value(n, width);
}

void End_Report_Line() { Report_File.end_line(); }

void Write_Report_Line(std::string_view text, std::int32_t length) {
  put_sized(text, length);
  Report_File.end_line();
}

void Write_Report_Line(std::string_view text) { Report_File.line(text); }

void Write_Trimmed_Line(std::string_view text, std::int32_t length) {
  // A negative length gives an empty slice, so the line holds only the leading blank.
  const std::size_t n = length <= 0 ? 0 : static_cast<std::size_t>(length);
  Report_File.put(" ");
  // The cut is limited to the text's size, so a length beyond the text takes the whole text.
  Report_File.put(trim_right(text.substr(0, n < text.size() ? n : text.size())));
  Report_File.end_line();
}

void Write_Trimmed_Line(std::string_view text) {
  Write_Trimmed_Line(text, static_cast<std::int32_t>(text.size()));
}

void Write_Heading_Cell(std::string_view text, std::int32_t w) {
  if (w < 10 || w > 20) return;
  const std::int32_t k = w - 10;
  // Example: w = 15 gives k = 5, so 3 blanks go before the ten characters and 2 after.
  Write_Blanks(k - k / 2);
  put_sized(text, 10);
  Write_Blanks(k / 2);
}

void Write_Blanks(std::int32_t n) {
  if (n > 0) Report_File.put_repeated(' ', n);
}

void Write_Value_Label(std::string_view label) {
  Report_File.put(label);
  // A label that reaches past column 55 is overwritten from column 56 by the "= ".
  Report_File.tab_to(56);
  Report_File.put("= ");
}

void Write_Labelled_Real(std::string_view label, double x) {
  Write_Value_Label(label);
  Write_Real_Value(x, 12);
}

void Write_Labelled_Echo(std::string_view label, double x) {
  Write_Value_Label(label);
  Write_Echo_Value(x);
}

void Write_Value_With_Units(std::string_view label, double x, std::string_view u1,
                            std::string_view u2, std::string_view u3, std::string_view u4,
                            std::string_view u5) {
  // The label is trimmed first, so its trailing blanks do not push the "= " further along.
  Write_Labelled_Real(trim_right(label), x);
  Report_File.put(" ");
  // Each unit piece is trimmed and the pieces are joined without separators, so an empty piece
  // adds nothing.
  for (std::string_view u : {u1, u2, u3, u4, u5}) Report_File.put(trim_right(u));
  Report_File.end_line();
}

void Write_Dashes_And_Blanks(std::int32_t dash_count, std::int32_t blank_count) {
  put_dashes(dash_count);
  Write_Blanks(blank_count);
}

}  // namespace kavro
