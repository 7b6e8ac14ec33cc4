// The report of input data: the report header, the echo of the input with its checks,
// and the values derived while echoing (the final list of p-y output depths).
//
// Every writer here runs before the unit conversion: pile and soil depths are in feet or
// meters, every other value in the unit the input reader stored it.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "model/fixed_string.h"
#include "report/format.h"

namespace kavro {

struct Message;

// A count of records held to their room (0 to room): a count beyond it, rejected by the
// checks of the echo after the report, never reads past the records.
inline std::int32_t Count_Within(std::int32_t n, long room) {
  return n < 0 ? 0 : (n > room ? static_cast<std::int32_t>(room) : n);
}

// A real count printed as an integer: truncated toward zero, held within the 32-bit range
// (the value is an input number of cycles, which can be anything).
inline std::int32_t Truncated_Count(double x) {
  if (!(x == x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  if (x <= -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(x);
}

// Writes the report header and the echo of the input data to the report, checks the
// input while echoing and forms the derived values later steps use. Errors of the
// writers it calls do not stop the echo; the error status (the last error recorded) is
// tested by the caller afterwards.
void Write_Input_Data();

// Banner and the list of the four files of the run (report; the file list also to the
// runtime message file).
void Write_Report_Header();

// A text of up to 256 characters as one to four report lines of at most 80 characters.
void Write_Wrapped_Text(const FString<256>& text);

// The date-and-time section, from the local clock.
void Write_Date_And_Time();
// The same for a given local time (month 1 to 12; any other month writes the heading only).
void Write_Date_And_Time(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                         std::int32_t minute, std::int32_t second);

// A path made absolute against the current directory and cut into its parts, each
// blank-padded to its length. On this platform the drive is always blank and the
// directory begins and ends with "/". All parts are blank when the path cannot be made
// absolute within 256 characters.
struct Split_Path_Parts {
  FString<3> Drive;
  FString<256> Directory;
  FString<256> Name;       // file name without its extension
  FString<256> Extension;  // with its leading point, whole
};
Split_Path_Parts Split_Path(const FString<256>& path);

// "Program Options and Settings"; resets a convergence tolerance that is not positive.
void Write_Program_Options();

// The line of warning 405 that names an option line the reader passed over and its
// section, for the runtime messages and the report's program options alike.
Fmt_Text Option_Passed_Over_Text(std::string_view line);

// A control value of an additional analysis that has no rule would leave the analysis
// solving whatever the load-case slots hold: such a value is refused with its section,
// item and value; the echo goes on and the run stops after it.
struct Control_Code {
  std::string_view item;  // named in the problem line
  std::int32_t value;
  std::string_view allowed;  // the line that says what the value may be
  bool valid;
};

// One input data error `error` for a section's two control values: its block names every
// value that is not valid, then the solution line; to the runtime message file and the
// report, then Record_Error. Nothing when both are valid.
void Check_Control_Codes(const Message& error, std::string_view section, std::string_view solution,
                         const Control_Code (&codes)[2]);

// Writers of the loading and output-depth sections of the echo.
void Write_Buckling_Control_Data();  // Input Data Error 47
void Write_Pile_Head_Loading();
void Write_Tip_Shear_Curve();   // Input Data Error 50
void Write_PY_Output_Depths();  // Input Data Errors 29 and 30; the final depth list

// The LRFD tables, written in place of the pile-head loading from what
// Compute_LRFD_Factored_Loads formed: the unfactored loads and their sums by load type,
// the factors, the factored loads of every combination (and turned for the pile batter)
// and the list of distinct factored axial loads.
void Write_LRFD_Factored_Loads();

// A pile batter of more than 1e-6 radians (either sign) turns the LRFD factored loads into
// transverse shear and axial load; a smaller one leaves them as summed.
inline bool Batter_Turns_LRFD_Loads(double batter) { return std::fabs(batter) > 1e-6; }

// Writers of the pile and soil sections of the echo.
void Write_Pile_Properties();
void Write_Soil_Layering();

}  // namespace kavro
