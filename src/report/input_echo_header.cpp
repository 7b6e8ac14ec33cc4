// The opening of the report: banner, the files of the run, date and time, and the
// program options.
#include <algorithm>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "model/model.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"
#include "report/messages.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

constexpr std::string_view kEquals80 =
    "================================================================================";

// A path of at most 256 characters built in a fixed buffer; `ok` turns false when the
// path does not fit.
struct Path_Buffer {
  char c[File_Name_Length];
  std::size_t n = 0;
  bool ok = true;
  // Appends all of s or none of it: a piece that would pass the end of c leaves the text as it was
  // and clears ok. Later pieces that fit are still added, but ok stays false, so the caller checks
  // ok once at the end.
  void append(std::string_view s) {
    if (n + s.size() > sizeof c) {
      ok = false;
      return;
    }
    for (char ch : s) c[n++] = ch;
  }
  std::string_view view() const { return std::string_view(c, n); }
};

// Removes "." segments and empty segments and resolves ".." against the segment before
// it, so that "./in.kvi" or "a/../in.kvi" show the directory a user knows. The path is
// absolute (begins with "/"); the result is written back into `p`.
void normalise(Path_Buffer& p) {
  // The cleaned path is built in a separate buffer and copied over p at the end, so segments are
  // still read from p's text while out grows.
  Path_Buffer out;
  std::size_t i = 0;
  const std::string_view s = p.view();
  while (i < s.size()) {
    while (i < s.size() && s[i] == '/') ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != '/') ++j;
    const std::string_view seg = s.substr(i, j - i);
    i = j;
    if (seg.empty() || seg == ".") continue;
    if (seg == "..") {
      while (out.n > 0 && out.c[out.n - 1] != '/') --out.n;
      if (out.n > 0) --out.n;  // the "/" before the removed segment
      continue;
    }
    out.append("/");
    out.append(seg);
  }
  // A path whose every segment was removed, such as "/." or "/a/..", becomes the root "/".
  if (out.n == 0) out.append("/");
  const bool fits = out.ok;
  p = out;
  p.ok = fits;
}

// Writes a blank line, then the label on its own line, then the trimmed name and extension
// together on the next line. Both the report and the message file use it.
void write_file_group(Text_File& f, std::string_view label, const FString<256>& name) {
  const Split_Path_Parts parts = Split_Path(name);
  f.end_line();
  f.line(label);
  f.put(parts.Name.trimmed());
  f.line(parts.Extension.trimmed());
}

// The file name and its extension as one 256-character text for the wrapped lines of the
// narrow report.
FString<256> name_with_extension(const FString<256>& path) {
  // Joins the name and extension of one file through a Path_Buffer. Example: "/runs/pile.kvi"
  // splits into "pile" and ".kvi", giving "pile.kvi".
  const Split_Path_Parts parts = Split_Path(path);
  Path_Buffer b;
  b.append(parts.Name.trimmed());
  b.append(parts.Extension.trimmed());
  return FString<256>(b.view());
}

// Only the directory of the input file is written. The other files of the run are listed by name
// alone under this one path, with the Drive part written before the Directory.
void write_message_directory(std::string_view label) {
  const Split_Path_Parts parts = Split_Path(M.files.Input_File_Name);
  Message_File.end_line();
  Message_File.line(label);
  Message_File.put(parts.Drive.trimmed());
  Message_File.line(parts.Directory.trimmed());
}

constexpr std::string_view kMonthNames[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

}  // namespace

Split_Path_Parts Split_Path(const FString<256>& path) {
  Split_Path_Parts parts;
  const std::string_view given = path.trimmed();
  Path_Buffer full;
  // An empty or relative path is put after the current working directory and a slash. Example:
  // "in.kvi" run in "/home/r" becomes "/home/r/in.kvi" before normalise.
  if (given.empty() || given[0] != '/') {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    // Without a working directory, the parts come back as they were constructed.
    if (ec) return parts;
    full.append(cwd.native());
    full.append("/");
  }
  full.append(given);
  // A path too long for the buffer, with or without the prefix, also returns the parts as
  // constructed. So does a failure reported by normalise.
  if (!full.ok) return parts;
  normalise(full);
  if (!full.ok) return parts;

  const std::string_view s = full.view();
  // After normalise the text always starts with "/", so rfind finds a slash and slash + 1 stays in
  // range. The directory keeps that trailing slash.
  const std::size_t slash = s.rfind('/');
  const std::string_view file = s.substr(slash + 1);
  // The last dot splits the name from the extension, and the extension keeps its dot. Example:
  // "b.c.kvi" gives name "b.c" and extension ".kvi". A file name with no dot leaves the extension
  // unset.
  const std::size_t dot = file.rfind('.');
  parts.Directory = s.substr(0, slash + 1);
  if (dot == std::string_view::npos) {
    parts.Name = file;
  } else {
    parts.Name = file.substr(0, dot);
    parts.Extension = file.substr(dot);
  }
  return parts;
}

// Cuts the trimmed text into pieces of 80, 80, 80 and 16 characters, 256 in all. The first piece
// is always written, even if blank. Later pieces are written only when they hold a non-blank
// character. Example: a 170-character path fills two lines and puts its last 10 characters on a
// third.
void Write_Wrapped_Text(const FString<256>& text) {
  const FString<256> t(text.trimmed());
  const std::string_view v = t.view();
  Report_File.line(v.substr(0, 80));
  for (std::size_t start : {std::size_t{80}, std::size_t{160}}) {
    const std::string_view piece = v.substr(start, 80);
    if (len_trim(piece) > 0) Report_File.line(piece);
  }
  const std::string_view last = v.substr(240, 16);
  if (len_trim(last) > 0) Report_File.line(trim_right(last));
}

void Write_Report_Header() {
  Text_File& r = Report_File;
  r.line(kEquals80);
  r.end_line();
  // Centres the banner on column 41. "Kavro for Windows, Version " is 27 characters, so with a
  // 5-character version the 32 characters of text start at column 41 - 32 / 2 = 25.
  const std::int32_t L = static_cast<std::int32_t>(M.files.Engine_Version.trimmed().size());
  r.tab_to(41 - (L + 27) / 2);
  r.put("Kavro for Windows, Version ");
  r.line(M.files.Engine_Version.trimmed());
  r.end_line();
  r.tab_to(18);
  r.line("Analysis of Individual Piles and Drilled Shafts");
  r.tab_to(17);
  r.line("Subjected to Lateral Loading Using the p-y Method");
  r.line(kEquals80);
  r.end_line();

  Write_Section_Heading("Files Used for Analysis");

  // The wide report gives the directory once and then each file as name plus extension. The
  // message file gets the same list in both branches, under its own heading.
  if (!M.options.PrintNarrowReport) {
    const Split_Path_Parts input = Split_Path(M.files.Input_File_Name);
    r.line("Path to file locations:");
    r.line(input.Directory.trimmed());
    write_file_group(r, "Name of input data file:      ", M.files.Input_File_Name);
    write_file_group(r, "Name of output report file:   ", M.files.Report_File_Name);
    write_file_group(r, "Name of plot output file:     ", M.files.Plot_File_Name);
    write_file_group(r, "Name of runtime message file: ", M.files.Message_File_Name);
    r.blank_lines(2);

    Message_File.line("File Path and Names Used for Analysis:");
    write_message_directory("Path to file locations:       ");
    write_file_group(Message_File, "Name of input data file:      ", M.files.Input_File_Name);
    write_file_group(Message_File, "Name of output report file:  ", M.files.Report_File_Name);
    write_file_group(Message_File, "Name of plot output file:     ", M.files.Plot_File_Name);
    write_file_group(Message_File, "Name of runtime message file: ", M.files.Message_File_Name);
    Message_File.blank_lines(2);
    return;
  }

  // Narrow report: each path and name goes through Write_Wrapped_Text, so no line runs past 80
  // columns. The heading of the message file is written first and its list after the report's
  // part.
  Message_File.line("File Path and Names Used for Analysis:");
  r.line("Path to file locations on this computer:");
  Write_Wrapped_Text(Split_Path(M.files.Input_File_Name).Directory);
  r.end_line();
  r.line("Name of the input data file:      ");
  Write_Wrapped_Text(name_with_extension(M.files.Input_File_Name));
  r.end_line();
  r.line("Name of the output report file:   ");
  Write_Wrapped_Text(name_with_extension(M.files.Report_File_Name));
  r.end_line();
  r.line("Name of the plot output file:     ");
  Write_Wrapped_Text(name_with_extension(M.files.Plot_File_Name));
  r.end_line();
  r.line("Name of the runtime message file: ");
  Write_Wrapped_Text(name_with_extension(M.files.Message_File_Name));

  write_message_directory("Path to file locations on this computer:       ");
  write_file_group(Message_File, "Name of the input data file:      ", M.files.Input_File_Name);
  write_file_group(Message_File, "Name of the output report file:  ", M.files.Report_File_Name);
  write_file_group(Message_File, "Name of the plot output file:     ", M.files.Plot_File_Name);
  write_file_group(Message_File, "Name of the runtime message file: ", M.files.Message_File_Name);
  Message_File.blank_lines(2);
}

void Write_Date_And_Time() {
  const std::time_t now = std::time(nullptr);
  // std::localtime returns null when the time cannot be converted. Month 0 is then passed, and the
  // other overload writes only the section heading.
  const std::tm* t = std::localtime(&now);
  if (t == nullptr) {
    Write_Date_And_Time(0, 0, 0, 0, 0, 0);  // no local time: the heading only
    return;
  }
  // tm counts years from 1900 and months from 0, so both are moved to calendar values; tm_mon 0
  // becomes month 1, January.
  Write_Date_And_Time(t->tm_year + 1900, t->tm_mon + 1, t->tm_mday, t->tm_hour, t->tm_min,
                      t->tm_sec);
}

void Write_Date_And_Time(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                         std::int32_t minute, std::int32_t second) {
  Write_Section_Heading("Date and Time of Analysis");
  // The heading is written for any input. The date line needs a month from 1 to 12, which also
  // keeps kMonthNames[month - 1] inside the table.
  if (month < 1 || month > 12) return;
  // The time starts at column 51, with minutes and seconds zero-padded to two digits by I2.2.
  // Example: 9, 5 and 7 print as " 9:05:07".
  Report_File.write("(15X,'Date:  ',A,' ',I0,', ',I4,T51,'Time:  ',I2,':',I2.2,':',I2.2)",
                    {kMonthNames[month - 1], day, year, hour, minute, second});
  Report_File.blank_lines(2);
}

Fmt_Text Option_Passed_Over_Text(std::string_view line) {
  // Builds one warning line with the passed-over text in quotes between the two fixed phrases.
  return format("(A,A,A)", {"The line \"", line,
                            "\" of the OPTIONS section is no option of this program and was "
                            "passed over."});
}

namespace {

// True when some combination carries loads of type t: a factor of 0 in every combination
// leaves the type's loads off the pile, as the combinations' distributed loads do. A type
// outside the table (refused by the range checks) counts as carried.
bool LRFD_Type_Carried(std::int32_t t) {
  // Type numbers run from 1 to LRFD_Load_Types, the first index of Load_Factor.
  if (t < 1 || t > LRFD_Load_Types) return true;
  const auto& c = M.lrfd_combinations;
  const std::int32_t n = Count_Within(c.i_Number_of_Combinations, Max_Combinations);
  // Any nonzero factor, negative ones included, counts as carrying the type. The search stops at
  // the first one found.
  for (std::int32_t k = 1; k <= n; ++k)
    if (c.Load_Factor(t, k) != 0.0) return true;
  return false;
}

// The LRFD loads that have distributed-load points and that some combination carries.
std::int32_t Distributed_LRFD_Loads() {
  const auto& loads = M.lrfd_loads;
  const std::int32_t n = Count_Within(loads.i_Number_of_LRFD_Loads, Max_LRFD_Loads);
  std::int32_t count = 0;
  // Groups are numbered from 1. A group counts only when it has at least one distributed point and
  // a combination carries its type.
  for (std::int32_t g = 1; g <= n; ++g) {
    if (loads.i_LRFD_Dist_Points(g) > 0 && LRFD_Type_Carried(loads.i_LRFD_Load_Type(g))) count += 1;
  }
  return count;
}

}  // namespace

void Write_Program_Options() {
  Text_File& r = Report_File;
  // In an ei_only run (not a pile analysis), only the computational, unit and output lines are
  // written; the analysis-control block is skipped.
  const bool ei_only = !Pile_Analysis();
  const std::string_view length = M.labels.Label_Length.trimmed();

  Write_Section_Heading("Program Options and Settings");
  r.line("Computational Options:");
  // A conventional run writes only the first line and an ei_only run the third. An LRFD run that
  // is also ei_only writes both the LRFD line and the bending-properties line.
  if (!M.options.UseLRFD && !ei_only)
    r.line(" - Use unfactored loads in computations (conventional analysis)");
  if (M.options.UseLRFD) r.line(" - Use Load and Resistance Factors (LRFD) in computations");
  if (ei_only) r.line(" - Compute nonlinear bending properties of pile only");
  r.line("Engineering Units Used for Data Input and Computations:");
  // A unit code other than USCS or SI writes no unit line and no blank line after the heading.
  if (M.options.IUNITS == USCS) {
    r.line(" - US Customary System Units (pounds, feet, inches)");
    r.end_line();
  } else if (M.options.IUNITS == SI) {
    r.line(" - International System Units (kilonewtons, meters, millimeters)");
    r.end_line();
  }

  if (!ei_only) {
    r.line("Analysis Control Options:");
    r.write("(A,T56,'= ',I12)",
            {" - Maximum number of iterations allowed", M.options.IterationsLimit});
    // The tolerance is printed as entered. The reset at the end of this writer comes later, and
    // its note follows the options.
    r.write("(A,T56,'= ',ES12.4,' ',A)",
            {" - Deflection tolerance for convergence", M.options.ConvergenceTolerance, length});
    r.write("(A,T56,'= ',F12.4,' ',A)",
            {" - Maximum allowable deflection", M.options.MaxDeflectionLimit, length});
    r.write("(A,T56,'= ',I12)", {" - Number of pile increments", M.options.NumberPileIncrements});
    r.end_line();

    r.line("Loading Type and Number of Cycles of Loading:");
    if (M.options.Loading_CYCLIC) {
      r.line(" - Cyclic loading specified");
      r.write("(A,T56,'= ',I12,' cycles ')",
              {" - Number of cycles of loading", Truncated_Count(M.options.Number_of_Cycles)});
    } else {
      r.line(" - Static loading specified");
      r.end_line();
    }
    r.line(M.options.UsePYModifiers
               ? " - Analysis uses p-y modification factors for p-y curves"
               : " - Use of p-y modification factors for p-y curves not selected");
    // An LRFD run loads the pile by its LRFD loads alone: the number of those with
    // distributed points that a combination carries chooses the line, not the
    // distributed-loading option, which with none of them loads the pile with no
    // distributed load.
    bool one_load = M.options.UseDistributedLoading_ONE;
    bool several_loads = M.options.UseDistributedLoading_ALL;
    // With LRFD, the carried distributed groups decide the line. One group writes the one-load
    // line, two or more the multiple-load line, and none the no-load line, even if an option flag
    // was set.
    if (M.options.UseLRFD) {
      const std::int32_t lrfd_distributed = Distributed_LRFD_Loads();
      one_load = lrfd_distributed == 1;
      several_loads = lrfd_distributed > 1;
    }
    if (one_load) {
      r.line(" - Analysis includes loading by one distributed lateral load acting on pile");
    } else if (several_loads) {
      r.line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
    } else {
      r.line(" - No distributed lateral loads are entered");
    }
    if (M.options.UseSoilMovement_ONE) {
      r.line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
    } else if (M.options.UseSoilMovement_ALL) {
      r.line(
          " - Analysis includes loading by multiple lateral soil movement profiles acting on "
          "pile");
    } else {
      r.line(" - Loading by lateral soil movements acting on pile not selected");
    }
    r.line(M.options.UseTipShear
               ? " - Analysis includes tip shear resistance for short pile or shaft"
               : " - Input of shear resistance at the pile tip not selected");
    r.line(M.options.ComputeKmatrix
               ? " - Compute pile-head foundation stiffness matrix  "
               : " - Computation of pile-head foundation stiffness matrix not selected");
    r.line(M.options.ComputePushover
               ? " - Compute push-over analysis of pile for specified deflections"
               : " - Push-over analysis of pile not selected");
    r.line(M.options.ComputePileBuckling
               ? " - Compute buckling analysis of pile for specified loading"
               : " - Buckling analysis of pile not selected");
    r.end_line();
  }

  r.line("Output Options:");
  // Decimal_Symbol must compare equal to "COMMA"; any other value reports decimal points.
  r.line(M.options.Decimal_Symbol == "COMMA"
             ? " - Output files use decimal commas to denote decimal symbols."
             : " - Output files use decimal points to denote decimal symbols.");
  if (!ei_only) {
    if (!M.options.PrintSummaryOnly) {
      r.line(" - Values of pile-head deflection, bending moment, shear force, and ");
      r.line("   soil reaction are printed for full length of pile.");
      r.write("(A,T56,'= ',I0)", {" - Printing Increment (nodal spacing of output points)",
                                  M.options.Printing_Increment});
    } else {
      r.line(" - Report only summary tables of pile-head deflection, maximum bending moment,");
      r.line("   and maximum shear force in output report file.");
    }
    r.line(M.options.PrintPYCurves == 0
               ? " - No p-y curves to be computed and reported for user-specified depths"
               : " - p-y curves computed and reported at user-specified depths");
  }
  if (M.options.PrintNarrowReport) {
    r.line(" - Print using narrow report formats");
    r.line("   (Note: Some output information is omitted from the narrow report formats)");
  } else {
    r.line(" - Print using wide report formats");
  }
  // Warning 405, counted by the reader for every line.
  if (M.run.i_Options_Passed_Over > 0) {
    r.end_line();
    r.line(msg::Option_Line_Passed_Over.heading);
    // Up to Max_Options_Passed_Over lines are named one by one, and the rest are only counted.
    // Example: if the limit were 10 and 13 lines were passed over, ten warnings would be followed
    // by "3 more lines ...".
    const std::int32_t named =
        std::min<std::int32_t>(M.run.i_Options_Passed_Over, Max_Options_Passed_Over);
    for (std::int32_t k = 1; k <= named; ++k)
      r.line(Option_Passed_Over_Text(M.run.Option_Passed_Over(k).trimmed()).view());
    if (M.run.i_Options_Passed_Over > named)
      r.write("(I0,A)", {M.run.i_Options_Passed_Over - named,
                         " more lines of the OPTIONS section were passed over as well."});
  }

  // A tolerance of zero would never let a case converge before the iteration limit. The
  // reset holds for this run; the next run that omits the option gets the input's value.
  if (!(M.options.ConvergenceTolerance > 0.0)) {
    // The entered value and a flag go into M.held before the reset, so the value from the input is
    // not lost.
    M.held.Held_Convergence_Tolerance = M.options.ConvergenceTolerance;
    M.held.b_Convergence_Tolerance_Held = true;
    // 0.000001 in equals 2.54e-8 m at 0.0254 m per inch. The SI branch sets that value without
    // writing a note. Any code that reads the tolerance after this call sees the reset value.
    if (M.options.IUNITS == USCS) {
      M.options.ConvergenceTolerance = 0.000001;
      r.line("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
      r.end_line();
    } else {
      M.options.ConvergenceTolerance = 2.54e-8;
    }
  }
  r.blank_lines(3);
}

}  // namespace kavro
