/*
 * Errors and warnings end up in the shared model M. An error writes closing lines to the report
 * and sets M.run.i_Error_Status, which Failed() reads. A warning only raises its number's count in
 * the M.warnings registry. At the end of a run, Write_Warning_Summary walks the registry in
 * ascending order and prints each counted number's count line, plus, once per number, the text its
 * kWarningTexts entry holds. Warning_Run_Status condenses the same counts into a run status. The
 * comma helpers look up the values and lines stored in M.comma_values, and the output-failure
 * routines send one block to standard error, the message file and the report.
 */
#include "report/errors.h"

#include <cmath>

#include "model/fixed_string.h"
#include "model/model.h"
#include "report/files.h"
#include "report/format.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

// The summary indexes b_Warning_Text_Printed with every n in the bounds of Warning_Count. This
// check makes both arrays share those bounds, so no index taken from the count loop can fall
// outside the flag array.
static_assert(decltype(M.warnings.b_Warning_Text_Printed)::lo() ==
                      decltype(M.warnings.Warning_Count)::lo() &&
                  decltype(M.warnings.b_Warning_Text_Printed)::hi() ==
                      decltype(M.warnings.Warning_Count)::hi(),
              "every warning number the registry counts has its printed-once flag");

// One summary text per warning row. Only the first line_count entries of lines are printed, so
// line_count must stay between 0 and 7. A number with no entry here gets only its count line in
// the summary.
struct Warning_Text {
  // Points into the message table. Its number is matched against the registry index, and its
  // heading is printed before the lines.
  const Message* row;
  bool blank_line_first;  // an empty line before the heading
  int line_count;         // the lines after the heading
  // Entries past line_count stay default-constructed and are never read. A text longer than seven
  // lines needs this capacity raised first.
  std::string_view lines[7];
};

// The texts of the summary: an empty line when the text starts with one, the heading of
// the warning's row, then the lines below ("" is an empty line), ascending by number.
// Trailing blanks and the spelling are the texts' own and are printed as they stand.
constexpr Warning_Text kWarningTexts[] = {
    {&msg::Sand_Friction_Angle,
     true,
     6,
     {
         "",
         "An unreasonable value was input for friction angle has been specified",
         "for a soil layer defined uisng the sand criteria. The input value is",
         "either smaller than 20 degrees or higher than 48 degrees. The input",
         "data should be checked for correctness.",
         "",
     }},
    {&msg::API_Sand_Friction_Angle,
     false,
     6,
     {
         "",
         "An unreasonable value was input for friction angle has been specified for a",
         "soil layer defined uisng the API sand criteria. The input value is either",
         "smaller than 20 degrees or higher than 48 degrees. The input data should",
         "be checked for correctness.",
         "",
     }},
    {&msg::Too_Many_Curve_Points,
     false,
     5,
     {
         "",
         "Too many values were calculated for moment-curvature.",
         "This may indicate that the pile is too weak or is under-reinforced, ",
         "where all reinforcing steel has yielded. Please examine your input ",
         "data and increase the amount of steel reinforcement if necessary.",
     }},
    {&msg::Vuggy_Limestone_Strength_Range,
     true,
     7,
     {
         "",
         "An unreasonable input value for uniaxial compressive strength has been ",
         "specified for a soil defined using the vuggy limestone criteria.",
         "The input value is outside of the range of 1,000 to 2,500 psi ",
         "(6,895 to 17,237 kPa).",
         "Please check your input data for correctness.",
         "",
     }},
    {&msg::Weak_Rock_K_rm_Small,
     false,
     5,
     {
         "",
         "The input value for k_rm used by the weak rock criteria is smaller than ",
         "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
         "Please check your input data for accuracy.",
         "",
     }},
    {&msg::Weak_Rock_K_rm_Large,
     false,
     5,
     {
         "",
         "The input value for k_rm used by the weak rock criteria is greater than ",
         "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
         "Please check your input data for accuracy.",
         "",
     }},
    {&msg::Rock_Mass_Modulus_Ratio,
     false,
     2,
     {
         "          for massive rock appears to be outside the usual range of values. ",
         "",
     }},
    {&msg::Intact_Rock_Modulus_Ratio,
     false,
     2,
     {
         "          for massive rock appears to be outside the usual range of values. ",
         "",
     }},
    {&msg::Liquefied_Sand_Depth,
     false,
     6,
     {
         "",
         "The depth of this liquefied sand layer is deeper than the recommended depth ",
         "limit of 6 meters for using the p-y criteria for liquefied sand.",
         "Please consult the Kavro Technical Manual for additional background ",
         "information regarding limitations on the use of the liquefied sand criteria.",
         "",
     }},
    {&msg::Under_Reinforced_Section,
     true,
     7,
     {
         "",
         "Maximum moment capacity was reached at maximum compressive strains that are",
         "smaller than 0.003. This usually indicates that the pile section is under-",
         "reinforced. The user should carefully examine the moment-curve results to",
         "determine if additional reinforcement or higher prestressing force is needed",
         "to achieve the necessary moment capacity.",
         "",
     }},
    {&msg::Buckling_Load_Reduced,
     false,
     4,
     {
         "          analysis exceeds the structural capacity of the pile. The maximum ",
         "          compression loading has been reduced to the axial compression ",
         "          capacity of the pile.",
         "",
     }},
    {&msg::LRFD_Case_Overloaded,
     true,
     5,
     {
         "",
         "This warning message is provided to alert the user that one or more of ",
         "LRFD load cases has overloaded the moment capacity, the shear capacity or both",
         "in a section of the pile. It is reported once for each such load case; the LRFD",
         "performance table shows which checks failed (moment or shear).",
     }},
    {&msg::Buckling_Load_Undefined,
     true,
     6,
     {
         "",
         "The hyperbolic fit of the pile buckling analysis has no positive asymptote or",
         "gives a load below the largest axial thrust of the trials it used, so the",
         "trials do not define a buckling load. The largest axial thrust of these",
         "trials is reported as a lower bound of the buckling capacity.",
         "",
     }},
    {&msg::Stiffness_Step_Not_Computed,
     true,
     6,
     {
         "",
         "A loading step of the pile-head stiffness matrix reached the deflection limit ",
         "before it converged. Stiffness values are reported only for the loading steps ",
         "computed before it; the report names the loading steps that were not computed.",
         "Please check the pile-head loads of the stiffness matrix computations.",
         "",
     }},
    {&msg::Layer_Top_Moved,
     true,
     6,
     {
         "",
         "The top of a soil layer as input is not the bottom of the layer above it. The",
         "layer begins at the bottom of the layer above, and the values input for the top",
         "of the layer apply there. The report of the soil layers names the layer, its",
         "top as input and where it begins. Please check the depths of the soil layers.",
         "",
     }},
    {&msg::MEI_Report_Not_Created,
     true,
     6,
     {
         "",
         "An M_vs_EI report file named for the run could not be created, so the",
         "moment-curvature points of its section and axial thrust were not written to",
         "it. The report and the runtime message file name the file and the reason.",
         "Please check the M_vs_EI report file names and their directories.",
         "",
     }},
    {&msg::Option_Line_Passed_Over,
     true,
     6,
     {
         "",
         "A line of the OPTIONS section is no option of this program and was passed",
         "over: the analysis was made without it. The report of the program options",
         "and the runtime message file name each such line. Please check the spelling",
         "and the spacing of the option lines.",
         "",
     }},
    {&msg::Soft_Clay_Strength_High_US,
     true,
     5,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a soil",
         "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
         "Please check your input data for correctness.",
         "",
     }},
    {&msg::Soft_Clay_Strength_High_SI,
     true,
     5,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a soil",
         "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ",
         "Please check your input data for correctness.",
         "",
     }},
    {&msg::Stiff_Clay_Water_Strength_Low_US,
     true,
     5,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay with free water criteria. The input value is ",
         "less than 500 psf. Please check your input data for correctness.",
         "",
     }},
    {&msg::Stiff_Clay_Water_Strength_High_US,
     true,
     6,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay with free water criteria. The input value is ",
         "greater than 8000 psf. Please check your input data for",
         "correctness.",
         "",
     }},
    {&msg::Stiff_Clay_Water_Strength_Low_SI,
     true,
     5,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay with free water criteria. The input value is ",
         "less than 23.94kPa. Please check your input data for correctness.",
         "",
     }},
    {&msg::Stiff_Clay_Water_Strength_High_SI,
     true,
     5,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer. ",
         "defined using the stiff clay with free water criteria. The input value is ",
         "greater than 383.04 kPa. Please check your input data for correctness.",
         "",
     }},
    {&msg::Stiff_Clay_Dry_Strength_Low_US,
     true,
     5,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer. ",
         "defined using the stiff clay without free water criteria. The input value is ",
         "less than 500 psf. Please check your input data for correctness.",
         "",
     }},
    {&msg::Stiff_Clay_Dry_Strength_High_US,
     true,
     5,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria. The input value is ",
         "greater than 8000 psf. Please check your input data for correctness.",
         "",
     }},
    {&msg::Stiff_Clay_Dry_Strength_Low_SI,
     true,
     5,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria. The input value is ",
         "less than 23.94 kPa. Please check your input data for correctness.",
         "",
     }},
    {&msg::Stiff_Clay_Dry_Strength_High_SI,
     true,
     5,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria. The input value is ",
         "greater than 383.04 kPa. Please check your input data for correctness.",
         "",
     }},
    {&msg::Weak_Rock_Strength_Low_US,
     true,
     5,
     {
         "",
         "An unreasonable input value for compressive strength has been specified",
         "for a soil defined using the weak rock criteria. The input value is less ",
         "than 100 psi. Please check your input data for correctness.",
         "",
     }},
    {&msg::Weak_Rock_Strength_High_US,
     true,
     5,
     {
         "",
         "An unreasonable input value for unconfined compressive strength has been ",
         "specified for a soil defined using the weak rock criteria. The input value",
         "is greater than 1000 psi. Please check your input data for correctness.",
         "",
     }},
    {&msg::Weak_Rock_Strength_Low_SI,
     true,
     5,
     {
         "",
         "An unreasonable input value for unconfined compressive strength has been ",
         "specified for a soil defined using the weak rock criteria. The input value",
         "is less than 689.5 kPa. Please check your input data for correctness.",
         "",
     }},
    {&msg::Weak_Rock_Strength_High_SI,
     true,
     5,
     {
         "",
         "An unreasonable input value for unconfined compressive strength has been",
         "specified for a soil defined using the weak rock criteria. The input value",
         "is greater than 6895 kPa. Please check your input data for correctness.",
         "",
     }},
    {&msg::Stiff_Clay_K_Strength_Low_US,
     true,
     6,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria using k.",
         "The input value is less than 500 psf.",
         "Please check your input data for correctness.",
         "",
     }},
    {&msg::Stiff_Clay_K_Strength_High_US,
     true,
     6,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria using k.",
         "The input value is greater than 8,000 psf.",
         "Please check your input data for correctness.",
         "",
     }},
    {&msg::Stiff_Clay_K_Strength_Low_SI,
     true,
     6,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria using k.",
         "The input value is less than 23.94 kPa.",
         "Please check your input data for correctness.",
         "",
     }},
    {&msg::Stiff_Clay_K_Strength_High_SI,
     true,
     6,
     {
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria using k.",
         "The input value is greater than 383.04 kPa.",
         "Please check your input data for correctness.",
         "",
     }},
};

// Linear search of the table by the row's warning number. The first matching entry wins if a
// number appears twice. nullptr means the number has no text, and the summary then prints only the
// count.
const Warning_Text* find_warning_text(std::int32_t number) {
  for (const Warning_Text& t : kWarningTexts)
    if (t.row->number == number) return &t;
  return nullptr;
}

// Tests against the registry's own bounds rather than fixed numbers, so the accepted range follows
// the array declaration. The argument is 64-bit so that the negated 32-bit minimum still compares
// correctly.
bool is_registry_number(std::int64_t n) {
  return n >= decltype(M.warnings.Warning_Count)::lo() &&
         n <= decltype(M.warnings.Warning_Count)::hi();
}

}  // namespace

// The closing line is written before the status is set, and the status is overwritten
// unconditionally. A later error therefore replaces the status of an earlier one; only statuses of
// 0 or less leave it alone.
void Record_Error_Code(std::string_view code_text, std::int32_t status) {
  // Not an error status: recording it would leave a status that reads as "no error" or
  // as a warning status.
  if (status <= 0) return;
  const FString<8> code(code_text);
  // Two empty lines separate the closing line from whatever the report held before.
  Report_File.end_line();
  Report_File.end_line();
  // Statuses 1 to 199 read as input errors and 200 and above as runtime errors. For example,
  // status 25 gives "input error number ", and status 999 gives "runtime error number ".
  Report_File.put(status <= 199 ? "Kavro ended prematurely due to input error number "
                                : "Kavro ended prematurely due to runtime error number ");
  Report_File.put(code.view());
  Report_File.end_line();
  // Only the empty-input row is matched here, by its status. It gets its heading and a one-line
  // explanation after the closing line.
  if (status == msg::Empty_Input_File.status) {
    Report_File.end_line();
    Report_File.line(msg::Empty_Input_File.heading);
    Report_File.end_line();
    Report_File.line("Length of input file is 0 bytes. No analysis can be performed.");
  }
  // From here on Failed() is true, and callers unwind on it.
  M.run.i_Error_Status = status;
}

// Passes the row's code text and status, so the status test and the closing line are those of
// Record_Error_Code.
void Record_Error(const Message& error) { Record_Error_Code(error.code, error.status); }

// The status-only counterpart of Record_Error. A row whose status is 0 or less is skipped, so a
// warning row cannot make Failed() true.
void Set_Error_Status(const Message& error) {
  if (error.status > 0) M.run.i_Error_Status = error.status;
}

// The number is passed negated, but Count_Warning takes the magnitude, so warning 7 arrives as -7
// and is counted at index 7.
void Add_Warning(const Message& warning) { Count_Warning(-warning.number); }

void Count_Warning(std::int32_t code) {
  // The magnitude is taken in 64 bits. Negating the 32-bit minimum would overflow in 32 bits; here
  // it becomes 2147483648, which the range test then rejects.
  const std::int64_t n = code < 0 ? -static_cast<std::int64_t>(code) : code;
  if (!is_registry_number(n)) return;
  // The count is read before any increment, so m is the count before this occurrence.
  const std::int32_t m = M.warnings.Warning_Count(n);
  // Set even when the count is already at its cap, so the last number raised is always recorded
  // for a number in range.
  M.warnings.i_Last_Warning_Number = static_cast<std::int32_t>(n);
  // Counts stop at Max_Warning_Count. Further occurrences leave the count unchanged.
  if (m < Max_Warning_Count) {
    M.warnings.Warning_Count(n) = m + 1;
    // Here i_Warnings_Counted holds this number's own count. Write_Warning_Summary later
    // overwrites it with the number of distinct warnings.
    M.warnings.i_Warnings_Counted = m + 1;
  } else {
    M.warnings.i_Warnings_Counted = m;
  }
}

// Two passes over the registry: the first counts distinct numbers to choose between the
// no-warnings line and the summary, and the second prints them in ascending order.
void Write_Warning_Summary() {
  constexpr long lo = decltype(M.warnings.Warning_Count)::lo(),
                 hi = decltype(M.warnings.Warning_Count)::hi();
  std::int32_t distinct = 0;
  for (long n = lo; n <= hi; ++n)
    if (M.warnings.Warning_Count(n) != 0) ++distinct;
  // Overwrites the per-number count that Count_Warning left in this field.
  M.warnings.i_Warnings_Counted = distinct;
  // With nothing counted, no heading is written, only the single line below between empty lines.
  if (distinct == 0) {
    Report_File.end_line();
    Report_File.end_line();
    Report_File.line("No error or warning messages were generated by this analysis.");
    Report_File.end_line();
    return;
  }
  // 27 is the character length of the heading text.
  Write_Section_Heading("Summary of Warning Messages", 27);
  for (long n = lo; n <= hi; ++n) {
    if (M.warnings.Warning_Count(n) == 0) continue;
    // I0 writes the count at its natural width. A count of 3 gives "The following warning was
    // reported 3 times". The count line is written even when the number's text was printed
    // earlier.
    Report_File.write(
        "(A,I0,A)", {"The following warning was reported ", M.warnings.Warning_Count(n), " times"});
    Report_File.end_line();
    // The printed-once flag is only set here. A number whose text was printed before gets only its
    // count line in this summary.
    if (M.warnings.b_Warning_Text_Printed(n)) continue;
    // A number with no table entry still gets its flag set below, even though no text was written.
    if (const Warning_Text* t = find_warning_text(static_cast<std::int32_t>(n))) {
      // Some texts start with an empty line before the heading; blank_line_first adds it.
      if (t->blank_line_first) Report_File.end_line();
      Report_File.line(t->row->heading);
      // An empty string_view in lines is written as an empty line.
      for (int k = 0; k < t->line_count; ++k) Report_File.line(t->lines[k]);
    }
    M.warnings.b_Warning_Text_Printed(n) = true;
  }
}

// Scans the registry in ascending order, so number ends on the highest counted index. When exactly
// one number is counted, that is the only one. For example, counts at 3 and 12 give -300, and a
// count at 12 alone gives -12.
std::int32_t Warning_Run_Status() {
  std::int32_t distinct = 0, number = 0;
  for (long n = decltype(M.warnings.Warning_Count)::lo();
       n <= decltype(M.warnings.Warning_Count)::hi(); ++n) {
    if (M.warnings.Warning_Count(n) == 0) continue;
    ++distinct;
    number = static_cast<std::int32_t>(n);
  }
  // No warnings leaves the run status at 0.
  if (distinct == 0) return 0;
  return distinct == 1 ? -number : -300;
}

// The long form is chosen only when the decimal symbol option equals "COMMA" exactly; any other
// value takes the short rule.
std::string_view Decimal_Comma_Rule() {
  // The reader takes a decimal point in every run: decimal commas are for the outputs.
  return M.options.Decimal_Symbol == "COMMA"
             ? "A comma separates values, and input numbers take a decimal point in every run "
               "(decimal commas are for the outputs): write 12.5, not 12,5."
             : "A comma separates values, and numbers take a decimal point: write 12.5, not "
               "12,5.";
}

// A line number of 0 or less writes nothing. This matches the 0 that Comma_Line_Of_Value returns
// when no line matches, so its result can be passed straight in.
void Write_Comma_Note(Text_File& f, long line_no) {
  if (line_no <= 0) return;
  f.write("(A,I0,A,A)",
          {"Note:     Line ", line_no, " of the input file holds a comma between two digits. ",
           Decimal_Comma_Rule()});
}

long Comma_Line_Of_Value(double v) {
  const auto& c = M.comma_values;
  // The count is clamped to Max_Comma_Line_Values, since i_Count can run past the stored entries
  // and Value(k) must stay in bounds. Indexing is 1-based.
  const std::int32_t n = c.i_Count < Max_Comma_Line_Values ? c.i_Count : Max_Comma_Line_Values;
  for (std::int32_t k = 1; k <= n; ++k) {
    // A value stored in other units (millimetres in meters) comes back within rounding.
    const double read = c.Value(k);
    // The exact test catches a stored zero, where the relative tolerance is zero. Otherwise the
    // values match within 1e-9 of the stored value: a stored 0.0125 matches 0.01250000000001,
    // since the difference of 1e-14 is within 1.25e-11. The first match in storage order is
    // returned.
    if (read == v || std::fabs(read - v) <= 1e-9 * std::fabs(read)) return c.i_Line_Number(k);
  }
  return 0;
}

// The list is walked twice, so the message file gets the whole block before the report gets any of
// it.
void Write_Message_Block(std::initializer_list<std::string_view> lines) {
  for (std::string_view s : lines) Message_File.line(s);
  for (std::string_view s : lines) Report_File.line(s);
}

void Report_Output_Not_Written(std::string_view kind, std::string_view name) {
  // The stream object is static, attached to stderr on each call and closed at the end, so every
  // call starts from a fresh attachment.
  static Text_File standard_error;
  standard_error.attach(stderr);
  // The variable lines are formatted once before the loop, so all three destinations get the same
  // text. Trailing blanks are trimmed from the file name.
  Fmt_Text problem = format("(3A)", {"Problem:  The ", kind, " could not be written in full:"});
  Fmt_Text file = format("(2A)", {"          ", trim_right(name)});
  // Standard error comes first, so the block reaches it even when both files are failing.
  for (Text_File* f : {&standard_error, &Message_File, &Report_File}) {
    // A file that failed takes no more lines; the standard error stream always does.
    if (f != &standard_error && (f->write_failed() || !f->is_open())) continue;
    for (std::string_view l :
         {std::string_view(), std::string_view(), msg::Output_Not_Written.heading,
          std::string_view(), problem.view(), file.view(),
          std::string_view(
              "Solution: Make room on the disk that holds the file, or name a file that "
              "can be written, "),
          std::string_view("          and repeat the analysis."), std::string_view()})
      f->line(l);
  }
  standard_error.close();
  // The error is recorded only when the status is not already this one, so a second failing file
  // adds no second closing line. Any other earlier status is replaced, because Record_Error_Code
  // overwrites it.
  if (M.run.i_Error_Status != msg::Output_Not_Written.status) Record_Error(msg::Output_Not_Written);
}

void Report_Section_Type_Without_Branch(std::int32_t type, std::string_view routine) {
  // Two empty lines, then the heading and one more empty line, set the block apart from the
  // preceding report text.
  Report_File.blank_lines(2);
  Report_File.line(msg::Section_Type_Without_Branch.heading);
  Report_File.end_line();
  // Section 2 of type 7 gives "Section 2 has the section type 7, for which " followed by the
  // routine text and " has no branch.".
  Report_File.write("(A,I0,A,I0,3A)",
                    {"Section ", M.run.i_Current_Section, " has the section type ", type,
                     ", for which ", routine, " has no branch."});
  Report_File.line("Please report this error with the input file and NAMES.DAT.");
  // Recorded after the block, so the closing line follows these lines in the report.
  Record_Error(msg::Section_Type_Without_Branch);
}

// The file is closed before its failure flag is read, so the test covers everything written up to
// and including the close.
bool Close_Output_File(Text_File& f, std::string_view kind, std::string_view name) {
  f.close();
  if (!f.write_failed()) return true;
  // Reports the failure and records Runtime Error 51 unless that error is already the run's
  // status; the caller gets false.
  Report_Output_Not_Written(kind, name);
  return false;
}

}  // namespace kavro
