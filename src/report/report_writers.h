// The shared pieces every writer of the output report builds its lines from: section
// headings, number fields whose form follows the magnitude of the value, integer fields,
// centred heading cells, runs of blanks and line ends; and the unit labels of the run.
//
// Every routine writes to Report_File. Routines without "Line" in their name leave the
// line open, so that the next write continues it; End_Report_Line ends it. An "empty
// line" these routines write is a record end: text still pending on the line is ended by
// it (as a record end in a formatted write would), otherwise it is an empty line.
//
// Texts that the callers pass with a length are taken at exactly that length (cut, or
// padded with blanks); the overloads without a length take the text as it is.
#pragma once

#include <cstdint>
#include <string_view>

namespace kavro {

// Fills the unit labels for unit system 1 (US customary), 2 (SI) or 3 (generic units).
// Any other value leaves the labels as they are, except the two one-character joiners.
void Set_Unit_Labels(std::int32_t iunits);

// Empty line, 80 dashes, the title from column 41 - length/2, 80 dashes, empty line.
void Write_Section_Heading(std::string_view title, std::int32_t length);
void Write_Section_Heading(std::string_view title);

// x in exactly w characters: a blank, then a fixed-point or scientific field of w - 1
// characters whose form follows |x|; "  Not-a-Number" (cut or right-aligned to w) for a
// value that is not a number.
void Write_Real_Value(double x, std::int32_t w);

// The field of a value echoed from the input: x as Write_Real_Value writes it in 12
// characters, except a value that the field cannot hold (-1000 needs twelve characters
// for its six decimals), which keeps its descriptor and takes the width it needs, so that
// the echo shows the value as input where the field would be asterisks. Every value that
// fits keeps its 12 characters.
void Write_Echo_Value(double x);

// x in 12 characters with the fixed forms of the p-y tables.
void Write_Real_Field_12(double x);

// n right-aligned in w characters. A width outside 1 to 16 is replaced by 10, and a
// caller's variable passed as the width is corrected with it.
void Write_Integer_Value(std::int32_t n, std::int32_t& w);
void Write_Integer_Value(std::int32_t n, const std::int32_t& w);

// Ends the current line; with nothing pending it writes an empty line.
void End_Report_Line();

// The text, trailing blanks included, as one whole line.
void Write_Report_Line(std::string_view text, std::int32_t length);
void Write_Report_Line(std::string_view text);

// One blank and the text without its trailing blanks, as one whole line.
void Write_Trimmed_Line(std::string_view text, std::int32_t length);
void Write_Trimmed_Line(std::string_view text);

// The first ten characters of text (blank-padded to ten) centred in a cell of w
// characters, the larger half of the spare blanks in front; w outside 10..20 writes
// nothing.
void Write_Heading_Cell(std::string_view text, std::int32_t w);

// n blanks (none when n <= 0).
void Write_Blanks(std::int32_t n);

// The head of a key and value line: the label as given, then "= " from column 56 (a
// longer label is overwritten from there). The line stays open for the value.
void Write_Value_Label(std::string_view label);

// The head, then x by Write_Real_Value of width 12; the line stays open for the unit.
void Write_Labelled_Real(std::string_view label, double x);

// The head, then x by Write_Echo_Value: the key and value line of an input value.
void Write_Labelled_Echo(std::string_view label, double x);

// A key and value line: the label trimmed, "= " from column 56, x by Write_Real_Value
// of width 12, one blank and the five unit pieces trimmed and joined; ends the line.
void Write_Value_With_Units(std::string_view label, double x, std::string_view u1,
                            std::string_view u2, std::string_view u3, std::string_view u4,
                            std::string_view u5);

// dash_count dashes followed by blank_count blanks.
void Write_Dashes_And_Blanks(std::int32_t dash_count, std::int32_t blank_count);

}  // namespace kavro
