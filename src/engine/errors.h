// Errors end a run; warnings do not.
//
// An error is reported by the routine that detects it: it writes its own message block
// (as a rule a header "**** Input Data Error No. N ****" or "**** Runtime Error No. N ****",
// then "Problem:" and "Solution:" lines) to the runtime message file and the report, calls
// Record_Error, and returns at once; every caller tests M.i_Error_Status after each call
// that can fail and returns too, so that control unwinds to KGO, which writes the closing
// lines. Error numbers: 100 + N for Input Data Error N (code text "INP" and N in five
// digits), 200 + N for Runtime Error N ("RUN" and N in five digits), 999 internal.
//
// A warning is registered with Add_Warning(-number) and counted in the warning registry;
// the summary at the end of the report prints each counted number's text once with its
// count. The registry is cleared only when a run starts, so that the summary, the closing
// line of the runtime message file and the run status all see every warning of the run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kavro {

// Writes the closing line of the error ("Kavro ended prematurely due to ...") to the
// report and sets the error status to error_number. Number 125 (the empty input file)
// adds its own two-line block. A number of 0 or less is not an error number and is
// ignored: nothing is written and the status is left as it is.
void Record_Error(std::string_view code_text, std::int32_t error_number);

// Counts one occurrence of warning number |code| (the caller passes minus the number).
// Counts stop at 10000; a number outside 1 to 10000 is ignored.
void Add_Warning(std::int32_t code);

// The summary of warning messages at the end of the report: for every counted number in
// ascending order its count and, once, its text. Leaves in i_Warnings_Counted the number
// of distinct warning numbers counted.
void Write_Warning_Summary();

// What the warnings make of the run status when no error is recorded: minus the warning
// number when exactly one number was counted, -300 when several were, 0 when none.
std::int32_t Warning_Run_Status();

// A message block, line by line, first to the runtime message file, then the same lines
// to the report ("" is an empty line).
void Write_Message_Block(std::initializer_list<std::string_view> lines);

}  // namespace kavro
