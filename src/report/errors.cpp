#include "report/errors.h"

#include "model/fixed_string.h"
#include "model/model.h"
#include "report/files.h"
#include "report/format.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

static_assert(decltype(M.b_Warning_Text_Printed)::lo() == decltype(M.Warning_Count)::lo() &&
                  decltype(M.b_Warning_Text_Printed)::hi() == decltype(M.Warning_Count)::hi(),
              "every warning number the registry counts has its printed-once flag");

struct Warning_Text {
  std::int32_t number;
  int line_count;
  std::string_view lines[9];
};

// The texts of the summary, line by line ("" is an empty line), ascending by number.
// Trailing blanks and the spelling are the texts' own and are printed as they stand.
constexpr Warning_Text kWarningTexts[] = {
    {302,
     8,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable value was input for friction angle has been specified",
         "for a soil layer defined uisng the sand criteria. The input value is",
         "either smaller than 20 degrees or higher than 48 degrees. The input",
         "data should be checked for correctness.",
         "",
     }},
    {303,
     7,
     {
         "**** Warning ****",
         "",
         "An unreasonable value was input for friction angle has been specified for a",
         "soil layer defined uisng the API sand criteria. The input value is either",
         "smaller than 20 degrees or higher than 48 degrees. The input data should",
         "be checked for correctness.",
         "",
     }},
    {305,
     6,
     {
         "***** Warning *****",
         "",
         "Too many values were calculated for moment-curvature.",
         "This may indicate that the pile is too weak or is under-reinforced, ",
         "where all reinforcing steel has yielded. Please examine your input ",
         "data and increase the amount of steel reinforcement if necessary.",
     }},
    {308,
     9,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for uniaxial compressive strength has been ",
         "specified for a soil defined using the vuggy limestone criteria.",
         "The input value is outside of the range of 1,000 to 2,500 psi ",
         "(6,895 to 17,237 kPa).",
         "Please check your input data for correctness.",
         "",
     }},
    {316,
     6,
     {
         "***** Warning *****",
         "",
         "The input value for k_rm used by the weak rock criteria is smaller than ",
         "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
         "Please check your input data for accuracy.",
         "",
     }},
    {317,
     6,
     {
         "**** Warning - Possible Input Data Error ****",
         "",
         "The input value for k_rm used by the weak rock criteria is greater than ",
         "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
         "Please check your input data for accuracy.",
         "",
     }},
    {330,
     3,
     {
         "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
         "          for massive rock appears to be outside the usual range of values. ",
         "",
     }},
    {331,
     3,
     {
         "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
         "          for massive rock appears to be outside the usual range of values. ",
         "",
     }},
    {354,
     7,
     {
         "**** Warning - Possible Modelling Error ****",
         "",
         "The depth of this liquefied sand layer is deeper than the recommended depth ",
         "limit of 6 meters for using the p-y criteria for liquefied sand.",
         "Please consult the Kavro Technical Manual for additional background ",
         "information regarding limitations on the use of the liquefied sand criteria.",
         "",
     }},
    {355,
     9,
     {
         "",
         "**** Warning - Possible Design Error ****",
         "",
         "Maximum moment capacity was reached at maximum compressive strains that are",
         "smaller than 0.003. This usually indicates that the pile section is under-",
         "reinforced. The user should carefully examine the moment-curve results to",
         "determine if additional reinforcement or higher prestressing force is needed",
         "to achieve the necessary moment capacity.",
         "",
     }},
    {356,
     5,
     {
         "WARNING:  The maximum compression loading specified for the pile buckling ",
         "          analysis exceeds the structural capacity of the pile. The maximum ",
         "          compression loading has been reduced to the axial compression ",
         "          capacity of the pile.",
         "",
     }},
    {400,
     5,
     {
         "",
         "**** Warning - Failure for One or More LRFD Load Cases ****",
         "",
         "This warning message is provided to alert the user that one or more of ",
         "LRFD load cases has overloaded the moment capacity of the pile.",
     }},
    {401,
     8,
     {
         "",
         "**** Warning - Buckling Load Not Defined by the Trials ****",
         "",
         "The hyperbolic fit of the pile buckling analysis has no positive asymptote or",
         "gives a load below the largest axial thrust of the trials it used, so the",
         "trials do not define a buckling load. The largest axial thrust of these",
         "trials is reported as a lower bound of the buckling capacity.",
         "",
     }},
    {402,
     8,
     {
         "",
         "**** Warning - Pile-head Stiffness Matrix Not Completed ****",
         "",
         "A loading step of the pile-head stiffness matrix reached the deflection limit ",
         "before it converged. Stiffness values are reported only for the loading steps ",
         "computed before it; the report names the loading steps that were not computed.",
         "Please check the pile-head loads of the stiffness matrix computations.",
         "",
     }},
    {3041,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a soil",
         "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
         "Please check your input data for correctness.",
         "",
     }},
    {3042,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a soil",
         "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ",
         "Please check your input data for correctness.",
         "",
     }},
    {3051,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay with free water criteria. The input value is ",
         "less than 500 psf. Please check your input data for correctness.",
         "",
     }},
    {3052,
     8,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay with free water criteria. The input value is ",
         "greater than 8000 psf. Please check your input data for",
         "correctness.",
         "",
     }},
    {3053,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay with free water criteria. The input value is ",
         "less than 23.94kPa. Please check your input data for correctness.",
         "",
     }},
    {3054,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer. ",
         "defined using the stiff clay with free water criteria. The input value is ",
         "greater than 383.04 kPa. Please check your input data for correctness.",
         "",
     }},
    {3061,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer. ",
         "defined using the stiff clay without free water criteria. The input value is ",
         "less than 500 psf. Please check your input data for correctness.",
         "",
     }},
    {3062,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria. The input value is ",
         "greater than 8000 psf. Please check your input data for correctness.",
         "",
     }},
    {3063,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria. The input value is ",
         "less than 23.94 kPa. Please check your input data for correctness.",
         "",
     }},
    {3064,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria. The input value is ",
         "greater than 383.04 kPa. Please check your input data for correctness.",
         "",
     }},
    {3071,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for compressive strength has been specified",
         "for a soil defined using the weak rock criteria. The input value is less ",
         "than 100 psi. Please check your input data for correctness.",
         "",
     }},
    {3072,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for unconfined compressive strength has been ",
         "specified for a soil defined using the weak rock criteria. The input value",
         "is greater than 1000 psi. Please check your input data for correctness.",
         "",
     }},
    {3073,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for unconfined compressive strength has been ",
         "specified for a soil defined using the weak rock criteria. The input value",
         "is less than 689.5 kPa. Please check your input data for correctness.",
         "",
     }},
    {3074,
     7,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for unconfined compressive strength has been",
         "specified for a soil defined using the weak rock criteria. The input value",
         "is greater than 6895 kPa. Please check your input data for correctness.",
         "",
     }},
    {3261,
     8,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria using k.",
         "The input value is less than 500 psf.",
         "Please check your input data for correctness.",
         "",
     }},
    {3262,
     8,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria using k.",
         "The input value is greater than 8,000 psf.",
         "Please check your input data for correctness.",
         "",
     }},
    {3263,
     8,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria using k.",
         "The input value is less than 23.94 kPa.",
         "Please check your input data for correctness.",
         "",
     }},
    {3264,
     8,
     {
         "",
         "**** Warning ****",
         "",
         "An unreasonable input value for shear strength has been specified for a layer.",
         "defined using the stiff clay without free water criteria using k.",
         "The input value is greater than 383.04 kPa.",
         "Please check your input data for correctness.",
         "",
     }},
};

const Warning_Text* find_warning_text(std::int32_t number) {
  for (const Warning_Text& t : kWarningTexts)
    if (t.number == number) return &t;
  return nullptr;
}

bool is_registry_number(std::int64_t n) {
  return n >= decltype(M.Warning_Count)::lo() && n <= decltype(M.Warning_Count)::hi();
}

}  // namespace

void Record_Error(std::string_view code_text, std::int32_t error_number) {
  // Not an error number: recording it would leave a status that reads as "no error" or
  // as a warning status.
  if (error_number <= 0) return;
  const FString<8> code(code_text);
  Report_File.end_line();
  Report_File.end_line();
  Report_File.put(error_number <= 199 ? "Kavro ended prematurely due to input error number "
                                      : "Kavro ended prematurely due to runtime error number ");
  Report_File.put(code.view());
  Report_File.end_line();
  if (error_number == 125) {
    Report_File.end_line();
    Report_File.line("**** Input Data Error No. 25 ****");
    Report_File.end_line();
    Report_File.line("Length of input file is 0 bytes. No analysis can be performed.");
  }
  M.i_Error_Status = error_number;
}

void Record_Error(const Added_Error& e) { Record_Error(e.code, e.status); }

void Add_Warning(std::int32_t code) {
  const std::int64_t n = code < 0 ? -static_cast<std::int64_t>(code) : code;
  if (!is_registry_number(n)) return;
  const std::int32_t m = M.Warning_Count(n);
  M.i_Last_Warning_Number = static_cast<std::int32_t>(n);
  if (m < Max_Warning_Count) {
    M.Warning_Count(n) = m + 1;
    M.i_Warnings_Counted = m + 1;
  } else {
    M.i_Warnings_Counted = m;
  }
}

void Write_Warning_Summary() {
  constexpr long lo = decltype(M.Warning_Count)::lo(), hi = decltype(M.Warning_Count)::hi();
  std::int32_t distinct = 0;
  for (long n = lo; n <= hi; ++n)
    if (M.Warning_Count(n) != 0) ++distinct;
  M.i_Warnings_Counted = distinct;
  if (distinct == 0) {
    Report_File.end_line();
    Report_File.end_line();
    Report_File.line("No error or warning messages were generated by this analysis.");
    Report_File.end_line();
    return;
  }
  Write_Section_Heading("Summary of Warning Messages", 27);
  for (long n = lo; n <= hi; ++n) {
    if (M.Warning_Count(n) == 0) continue;
    Report_File.write("(A,I0,A)",
                      {"The following warning was reported ", M.Warning_Count(n), " times"});
    Report_File.end_line();
    if (M.b_Warning_Text_Printed(n)) continue;
    if (const Warning_Text* t = find_warning_text(static_cast<std::int32_t>(n)))
      for (int k = 0; k < t->line_count; ++k) Report_File.line(t->lines[k]);
    M.b_Warning_Text_Printed(n) = true;
  }
}

std::int32_t Warning_Run_Status() {
  std::int32_t distinct = 0, number = 0;
  for (long n = decltype(M.Warning_Count)::lo(); n <= decltype(M.Warning_Count)::hi(); ++n) {
    if (M.Warning_Count(n) == 0) continue;
    ++distinct;
    number = static_cast<std::int32_t>(n);
  }
  if (distinct == 0) return 0;
  return distinct == 1 ? -number : -300;
}

void Write_Message_Block(std::initializer_list<std::string_view> lines) {
  for (std::string_view s : lines) Message_File.line(s);
  for (std::string_view s : lines) Report_File.line(s);
}

void Report_Output_Not_Written(std::string_view kind, std::string_view name) {
  static Text_File standard_error;
  standard_error.attach(stderr);
  Fmt_Text problem = format("(3A)", {"Problem:  The ", kind, " could not be written in full:"});
  Fmt_Text file = format("(2A)", {"          ", trim_right(name)});
  for (Text_File* f : {&standard_error, &Message_File, &Report_File}) {
    // A file that failed takes no more lines; the standard error stream always does.
    if (f != &standard_error && (f->write_failed() || !f->is_open())) continue;
    for (std::string_view l :
         {std::string_view(), std::string_view(),
          std::string_view("**** Runtime Error No. 51 ****"), std::string_view(), problem.view(),
          file.view(),
          std::string_view(
              "Solution: Make room on the disk that holds the file, or name a file that "
              "can be written, "),
          std::string_view("          and repeat the analysis."), std::string_view()})
      f->line(l);
  }
  standard_error.close();
  if (M.i_Error_Status != added::Output_Not_Written.status) Record_Error(added::Output_Not_Written);
}

bool Close_Output_File(Text_File& f, std::string_view kind, std::string_view name) {
  f.close();
  if (!f.write_failed()) return true;
  Report_Output_Not_Written(kind, name);
  return false;
}

}  // namespace kavro
