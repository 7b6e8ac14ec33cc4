// The input file reader: the keyword loop, the section readers, the list of axial thrusts
// and the one-time conversion of US customary input.
//
// Every section reader takes no arguments, reads from Input_Data_File (line_reader.h),
// stores into the run-wide model M and, on an input error, writes its block, records the
// error (M.run.i_Error_Status positive) and returns at once; the keyword loop stops after it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "input/line_reader.h"
#include "model/fixed_string.h"
#include "report/format.h"

namespace kavro {

// The keyword loop over the whole input data file, from the line after the tag line to
// "END"; then the list of axial thrusts.
void Read_Input_File();

// Section readers, called by Read_Input_File after their keyword line.
void Read_Title();
void Read_Options();
void Read_Sections();     // SECTIONS
void Read_Soil_Layers();  // SOIL LAYERS
void Read_Axial_Thrust_Loads();
void Read_Tip_Shear();
void Read_Pile_Batter_And_Slope();
void Read_Group_Effect_Factors();
void Read_LRFD_Loads();
void Read_LRFD_Factors_And_Cases();
void Check_LRFD_Combination(std::int32_t i);
void Read_Loading();
void Read_Soil_Movements();
void Read_Depths_Of_Printed_PY_Curves();
void Read_Foundation_Stiffness();
void Read_Pile_Pushover_Analysis_Data();
void Read_Pile_Buckling_Analysis_Data();

// Forgets the AXIAL THRUST LOADS values of an earlier run: called when a run's keyword
// loop starts, so that a run without that section builds no list from them.
void Reset_Axial_Thrust_Input();

// LOADING has set the load cases: AXIAL THRUST LOADS read before it no longer gives them.
void Note_Load_Cases_Read();

// A section whose option (or count) kept it from reading value lines that the file may
// hold says why: should the next line be no keyword line, its Input Error 99 block names
// the reason after the section it follows. The keyword loop clears the reason before each
// section's reader.
void Note_Lines_Not_Read(const Fmt_Text& why);

// The reason of a section gated by an option that is off in the OPTIONS read before it:
// `keyword` names the section as the file does, `what` the lines it did not read and
// `option` the option as it stands ("UsePYModifiers is NO").
void Note_Option_Off(std::string_view keyword, std::string_view what, std::string_view option);

// True once this input's keyword loop has read a LOADING section.
bool Loading_Section_Read();

// The group-action table no longer holds the rows of a GROUPEFF section of this input: the
// keyword loop starts, or "UsePYModifiers YES" or "NO" sets the table's count.
void Forget_Group_Profile();

// After "END": a pile analysis with UsePYModifiers YES needs a profile of two rows or more,
// since the multipliers are 1 everywhere with fewer (Input Data Error 73). True when the
// profile is accepted.
bool Check_Group_Profile();

// After "END": in a run that computes bending properties only, the thrusts of an AXIAL
// THRUST LOADS section that no LOADING followed are the axial thrusts of as many load
// cases; a pile analysis keeps the load cases the section found.
void Settle_Axial_Thrust_Cases();

// The list of axial thrusts for the moment-curvature curves, built after "END".
void Set_Axial_Thrusts_For_Sections();
void Set_Axial_Thrusts_From_Loading();
void Set_Axial_Thrusts_From_LRFD_Loads();

// The range checks of two options, with their error blocks (Input Data Errors 55, 56
// and 81); true when n is accepted. Run control repeats them where the options are used,
// for a process whose first input left them unset.
bool Check_Number_Pile_Increments(std::int32_t n);
bool Check_Iterations_Limit(std::int32_t n);

// Unit conversion after the report of input data.
void Convert_Input_Units_USCS();
void Convert_Input_Units_SI();

// The line last read by the keyword loop.
extern FString<256> Input_Line;

// ---- Shared by the section readers -------------------------------------------------

// The Input Error 99 block ("INP00099", status 199), written to the report and then to
// the runtime message file: two empty lines, the heading, an empty line, "The following
// line is unrecognized or is out-of-order", an empty line, `shown` as 256 characters,
// then `note` and `more` on lines of their own when they are not empty, and two empty
// lines.
void Write_Input_Error_99(std::string_view shown, std::string_view note = {},
                          std::string_view more = {});

// What a section's reader is reading (for example "the parameters of soil layer 1, API
// Sand"): the Input Error 99 block of a value that cannot be read, or of the end of the
// file, names it on a line of its own after the block's first lines ("The reader was reading
// ..."), or names the section where no item of it was set. An item holds for reads of
// its section until the next item is set.
void Set_Read_Item(std::string_view section, const Fmt_Text& item);

// Handles a read that did not return Ok: a read error shows the line at fault; the end
// of the file shows a line naming `section` (e.g. "SOIL LAYERS"). Both are Input Error 99.
// Returns true when the read was Ok, so a reader writes
//   if (!Read_Ok(Input_Data_File.read_text(line), "TITLE")) return;
bool Read_Ok(Read_Status s, std::string_view section);

// One read of values from the next line and its continuation lines, handled by Read_Ok.
bool Read_Values(std::initializer_list<Read_Target> targets, std::string_view section);

// A value the model cannot use: the Input Error 99 block showing the line just read, with
// a line saying what is wrong with it.
void Reject_Line(const Fmt_Text& note);

// The room the model has for every count the input gives, in one table. Check_Count
// stops the run with Input Error 99 (the count line as read and a line naming the count
// and its range) when n lies outside; it returns true when n is accepted.
enum class Input_Count {
  Load_Cases,             // LOADING
  Distributed_Points,     // LOADING, per profile (below 1 clears the profile)
  Tip_Shear_Points,       // TIP SHEAR (0 or less reads no point)
  Modifier_Rows,          // GROUPEFF
  PY_Output_Depths,       // DEPTHS OF PRINTED P-Y CURVES
  Axial_Thrusts,          // AXIAL THRUST LOADS
  Stiffness_Points,       // FOUNDATION STIFFNESS
  Pushover_Steps,         // PILE PUSHOVER ANALYSIS DATA
  Buckling_Loads,         // PILE BUCKLING ANALYSIS DATA
  Sections,               // SECTIONS
  Concrete_Curve_Points,  // SECTIONS, input stress-strain curve of the concrete
  Bars,                   // SECTIONS, reinforcing bars (bundles times bars per bundle)
  Strands,                // SECTIONS, prestressing strands
  MC_Input_Curves,        // SECTIONS, user-defined moment-curvature curves
  MC_Input_Points,        // SECTIONS, points of one user-defined curve
  Soil_Layers,            // SOIL LAYERS
  UserPY_Pairs,           // SOIL LAYERS, (y, p) pairs of one input p-y curve
};
struct Input_Count_Limit {
  Input_Count kind;
  const char* name;  // as named in the error line
  std::int32_t lo, hi;
};
const Input_Count_Limit& Count_Limit(Input_Count kind);
bool Check_Count(Input_Count kind, std::int32_t n, std::string_view section);

// Counts with their own error blocks (LRFD loads and points, combinations, soil-movement
// points) are checked against the same bounds of model.h by their sections.

}  // namespace kavro
