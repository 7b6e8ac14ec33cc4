// Decimal digits of a finite, non-negative double for the F, E and ES fields: the exact
// binary value correctly rounded to the requested digits, ties to even, in the text that
// std::to_chars writes with a precision. Most field values are scaled by a power of ten
// in exact integer arithmetic (a 53-bit significand times a power of five fits 128 bits),
// which is several times faster than the general conversion; values out of its reach
// (very large or small magnitudes, many digits, subnormals) go to std::to_chars itself.
#pragma once

namespace kavro::digits {

// "ddd.ddd" with d decimals ("ddd" when d is 0): what
// std::to_chars(first, last, a, std::chars_format::fixed, d) writes. Returns the end of
// the text, or nullptr when it does not fit in [first, last).
char* fixed(char* first, char* last, double a, int d);

// The significand of the scientific form, "d.ddd" with prec decimals ("d" when prec is
// 0), and its decimal exponent in *exp10: the digits and exponent that
// std::to_chars(first, last, a, std::chars_format::scientific, prec) writes. Returns the
// end of the significand, or nullptr when it does not fit.
char* scientific(char* first, char* last, double a, int prec, int* exp10);

}  // namespace kavro::digits
