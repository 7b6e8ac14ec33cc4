// Errors end a run; warnings do not.
//
// An error is reported by the routine that detects it: it writes its own message block
// (its heading from the error's row of the message table, then "Problem:" and "Solution:"
// lines with their values) to the runtime message file and the report, raises the row
// with Record_Error, and returns at once; every caller tests Failed() after each call that
// can fail and returns too, so that control unwinds to KGO, which writes the closing
// lines. A few blocks end without the closing line of Record_Error: they raise their row
// with Set_Error_Status.
//
// A warning is raised by its row with Add_Warning and counted in the warning registry;
// the summary at the end of the report prints each counted number's text once with its
// count. The registry is cleared only when a run starts, so that the summary, the closing
// line of the runtime message file and the run status all see every warning of the run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "model/model.h"
#include "report/messages.h"

namespace kavro {

class Text_File;

// True once the run has recorded an error: the test a caller makes after every call that
// can fail, before it returns in turn.
inline bool Failed() { return M.run.i_Error_Status > 0; }

// Writes the closing line of the error ("Kavro ended prematurely due to ...", with the
// row's code text) to the report and leaves the run with the row's status. Input Data
// Error 25 (the empty input file) adds its own two-line block. A row whose status is 0
// or less (a warning) is not an error: nothing is written and the status stays.
void Record_Error(const Message& error);

// Leaves the run with the row's status and writes nothing: for the blocks that end
// without the closing line. A row whose status is 0 or less is ignored.
void Set_Error_Status(const Message& error);

// Counts one occurrence of the warning of the row.
void Add_Warning(const Message& warning);

// Record_Error by code text and status, without a row: the primitive behind it, for the
// tests of the closing line. A status of 0 or less is ignored.
void Record_Error_Code(std::string_view code_text, std::int32_t status);

// Counts one occurrence of warning number |code|, with or without a row: the primitive
// behind Add_Warning, for the tests of the registry. Counts stop at 10000; a number
// outside 1 to 10000 is ignored.
void Count_Warning(std::int32_t code);

// The summary of warning messages at the end of the report: for every counted number in
// ascending order its count and, once, its text. Leaves in i_Warnings_Counted the number
// of distinct warning numbers counted.
void Write_Warning_Summary();

// What the warnings make of the run status when no error is recorded: minus the warning
// number when exactly one number was counted, -300 when several were, 0 when none.
std::int32_t Warning_Run_Status();

// The rule that a decimal comma in the input breaks, as the blocks of the input's errors
// say it; a run whose outputs use decimal commas adds that those are for the outputs.
std::string_view Decimal_Comma_Rule();

// The note of a refusal whose value was read from line `line_no` of the input file, a
// line that holds a comma between two digits: "Note:     Line 12 of the input file holds a
// comma between two digits. " and the rule above, on one line (nothing for 0).
void Write_Comma_Note(Text_File& f, long line_no);

// In a file that separates values by commas: the line of the input file that gave value
// `v` (as input), when it holds a comma between two digits; the first such line when
// several gave it, 0 when none did.
long Comma_Line_Of_Value(double v);

// A message block, line by line, first to the runtime message file, then the same lines
// to the report ("" is an empty line).
void Write_Message_Block(std::initializer_list<std::string_view> lines);

// The problem lines of Runtime Errors 9 and 10 (the latter around the iterations limit),
// which the pile-length study also names for the trial that ended it.
inline constexpr std::string_view Deflection_Limit_Problem =
    "The computed deflection is larger than the specified excess deflection limit.";
inline constexpr std::string_view No_Convergence_Problem =
    "The analysis failed to converge within the limit of ";
inline constexpr std::string_view No_Convergence_Problem_End = " iterations.";

// Runtime Error 51: the output file `name` (`kind` says which, as "output report file")
// could not be written in full. Its block goes to the standard error stream and to the
// runtime message file and the report where they still take writes; the error is
// recorded once, however many files fail, and takes the place of an earlier error: the
// outputs that would show it cannot be trusted.
void Report_Output_Not_Written(std::string_view kind, std::string_view name);

// Internal Error 999 of a section type that a routine has no branch for: the reader
// refuses a number that is no section type, and every routine that decides by the type
// names each type it handles, so only a fault of the engine gets here. The block (its
// heading, the current section with its type, and `routine`, what had no branch for it)
// goes to the report, and the error is recorded.
void Report_Section_Type_Without_Branch(std::int32_t type, std::string_view routine);

// Closes an output file that a routine opened itself (an M_vs_EI report file) and
// reports Runtime Error 51 when it could not be written in full; false then.
bool Close_Output_File(Text_File& f, std::string_view kind, std::string_view name);

}  // namespace kavro
