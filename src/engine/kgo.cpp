// KGO: one call is one analysis run. The road of a run: interface check, reset, the file
// list, the four files, the list of M_vs_EI report names, the input test and the reader,
// the factored loads of an LRFD pile analysis, the report of input data, then either the section
// pass alone or the set-up of a pile analysis, its load cases and the analyses after them, and
// always the end of the run.
#include <kavro/kgo.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "analyses/analyses.h"
#include "engine/run_control.h"
#include "input/input.h"
#include "input/line_reader.h"
#include "model/model.h"
#include "pile/pile_numerics.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"
#include "report/input_ranges.h"
#include "report/report_writers.h"
#include "section/section_model.h"
#include "soil/py_frame.h"
#include "soil/soil.h"

namespace kavro {

namespace {

constexpr std::size_t kName_Length = 256;  // file names of NAMES.DAT and the name list

// Why `path` is not read: 0 when it is a regular file, else the system's reason (errno),
// or -1 when it has none. Only a regular file is read: a FIFO without a writer (or a
// device) would block the run when it is opened (-1: it is not opened), and a directory
// cannot be read as lines (EISDIR, what reading it gives).
int Not_Read_Reason(const char* path) {
  struct stat st {};
  if (::stat(path, &st) != 0) return errno;
  if (S_ISREG(st.st_mode)) return 0;
  return S_ISDIR(st.st_mode) ? EISDIR : -1;
}

// A file list of the host, opened for reading; null when it is missing or not a regular
// file, with the reason in `reason` (as Not_Read_Reason).
std::FILE* Open_File_List(const char* path, int& reason) {
  reason = Not_Read_Reason(path);
  if (reason != 0) return nullptr;
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) reason = errno;
  return f;
}

// Result of reading one line of a file list.
enum class Line_Read { Ok, End, Unreadable };

// Reads one line of a file list into `text` (blank-padded). One trailing carriage return
// is dropped, and a UTF-8 byte-order mark before the first line is skipped. A line
// longer than a name can hold is unreadable: cutting it would name another file. When
// the file itself cannot be read, `reason` is the system's reason; otherwise it is 0.
Line_Read Read_Name_Line(std::FILE* f, FString<kName_Length>& text, bool first_line, int& reason) {
  // Room for a whole name, a byte-order mark and a carriage return.
  char buf[kName_Length + 4];
  std::size_t n = 0;
  bool too_long = false;
  reason = 0;
  errno = 0;
  int c = std::fgetc(f);
  for (; c != EOF && c != '\n'; c = std::fgetc(f)) {
    if (n < sizeof buf)
      buf[n++] = static_cast<char>(c);
    else
      too_long = true;
  }
  if (c == EOF && std::ferror(f)) {
    reason = errno;
    return Line_Read::Unreadable;
  }
  if (c == EOF && n == 0) return Line_Read::End;
  std::string_view line(buf, n);
  if (first_line && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // A NUL would cut the name short when the file is opened: another file than named.
  if (too_long || line.size() > kName_Length || line.find('\0') != std::string_view::npos)
    return Line_Read::Unreadable;
  text = line;
  return Line_Read::Ok;
}

// Runtime Error 17 with the text of the file whose name is at fault (0 input, 1 report,
// 2 plot, 3 runtime messages); a file that cannot be opened adds its name and reason.
void Runtime_Error_17(int which, std::string_view name = {}, int reason = 0) {
  static constexpr std::string_view kText[4] = {
      "Input data filename information corrupted. No analysis was performed.",
      "Output filename information is corrupted. No analysis was performed.",
      "Plot output filename information is corrupted. No analysis was performed.",
      "Run message filename information is corrupted. No analysis performed."};
  Message_File.line(msg::File_Name_Corrupted.heading);
  Message_File.end_line();
  Message_File.line(kText[which]);
  Write_File_Reason(Message_File, name, reason);
  Record_Error(msg::File_Name_Corrupted);
}

// The errors of the file list, Runtime Errors 2 (NAMES.DAT cannot be opened) and 3 to 6
// (line k - 2 cannot be read), by k.
constexpr const Message* kFile_List_Errors[5] = {
    &msg::Names_File_Missing, &msg::Input_File_Name_Line, &msg::Report_File_Name_Line,
    &msg::Plot_File_Name_Line, &msg::Message_File_Name_Line};

// Blocks of the file list; k = 2 (NAMES.DAT cannot be opened) or 3 to 6 (line k - 2).
void File_List_Error(int k) {
  static constexpr std::string_view kText[5] = {"Contents of file NAMES.DAT is corrupted.",
                                                "The name of the input data file is corrupted.",
                                                "The name of the output report file is corrupted.",
                                                "The name of the plot output file is corrupted.",
                                                "Name of runtime message file is corrupted"};
  Message_File.end_line();
  Message_File.end_line();
  Message_File.line(kFile_List_Errors[k - 2]->heading);
  Message_File.end_line();
  Message_File.line(kText[k - 2]);
}

void Record_File_List_Error(int k) { Record_Error(*kFile_List_Errors[k - 2]); }

// Reads the four names of NAMES.DAT. False when the run must stop.
bool Read_File_List() {
  int reason = 0;
  std::FILE* f = Open_File_List(kNames_File, reason);
  if (f == nullptr) {
    File_List_Error(2);
    Write_File_Reason(Message_File, kNames_File, reason);
    Record_File_List_Error(2);
    return false;
  }
  FString<kName_Length>* names[4] = {&M.files.Input_File_Name, &M.files.Report_File_Name,
                                     &M.files.Plot_File_Name, &M.files.Message_File_Name};
  for (int k = 0; k < 4; ++k) {
    const Line_Read r = Read_Name_Line(f, *names[k], k == 0, reason);
    if (r == Line_Read::Unreadable) {
      std::fclose(f);
      File_List_Error(k + 3);
      // A name that is too long or holds a NUL has no reason of the system's.
      Write_File_Reason(Message_File, kNames_File, reason);
      Record_File_List_Error(k + 3);
      return false;
    }
    // The end of the file leaves the remaining names blank (cleared at the start).
    if (r == Line_Read::End) break;
  }
  std::fclose(f);
  for (int k = 0; k < 4; ++k) {
    if (names[k]->is_blank()) {
      Runtime_Error_17(k);
      return false;
    }
  }
  // An output that would replace the input or one of the host's file lists, or two
  // outputs in one file, would destroy the user's data, break the next run or interleave
  // two files: refuse before anything is created.
  for (int k = 1; k < 4; ++k) {
    bool clash = Same_File(names[k]->trimmed(), kNames_File) ||
                 Same_File(names[k]->trimmed(), kMEI_Names_File);
    for (int j = 0; j < k && !clash; ++j)
      clash = Same_File(names[k]->trimmed(), names[j]->trimmed());
    if (clash) {
      Runtime_Error_17(k);
      return false;
    }
  }
  return true;
}

// Opens the input data file and the three output files. False when the run must stop.
bool Open_Run_Files() {
  using C_Path = char[kName_Length + 1];
  const auto c_path = [](const FString<kName_Length>& name, C_Path& path) {
    const std::string_view n = name.trimmed();
    n.copy(path, n.size());
    path[n.size()] = '\0';
    return path;
  };
  C_Path input;
  Input_Data_File.close();
  int reason = Not_Read_Reason(c_path(M.files.Input_File_Name, input));
  if (reason == 0) {
    errno = 0;
    if (!Input_Data_File.open(input)) reason = errno != 0 ? errno : -1;
  }
  if (reason != 0) {
    File_List_Error(3);
    Message_File.write("(2A)",
                       {"The input data file cannot be read: ", M.files.Input_File_Name.trimmed()});
    Write_File_Reason(Message_File, M.files.Input_File_Name.trimmed(), reason);
    Record_File_List_Error(3);
    return false;
  }
  // The outputs are opened together: an output that cannot be created leaves the files
  // of the other names as they were, so an earlier run's report is not lost to a run
  // that never started.
  C_Path report, plot, messages;
  const int failed = Open_Output_Files(
      {&Report_File, &Plot_File, &Message_File},
      {c_path(M.files.Report_File_Name, report), c_path(M.files.Plot_File_Name, plot),
       c_path(M.files.Message_File_Name, messages)},
      reason);
  if (failed >= 0) {
    // Its Runtime Error 17, on the standard error stream like the other faults of the
    // file list.
    Report_File.attach(stderr);
    Message_File.attach(stderr);
    Input_Data_File.close();
    const FileName* const outputs[3] = {&M.files.Report_File_Name, &M.files.Plot_File_Name,
                                        &M.files.Message_File_Name};
    Runtime_Error_17(failed + 1, outputs[failed]->trimmed(), reason);
    return false;
  }
  const Decimal dec = M.options.Decimal_Symbol == "COMMA" ? Decimal::Comma : Decimal::Point;
  Report_File.set_decimal(dec);
  Message_File.set_decimal(dec);
  Plot_File.set_decimal(Decimal::Point);
  return true;
}

// Reads the M_vs_EI report names. A missing list is an empty one; at most 37 names are
// kept. A name too long to hold is kept blank, so that its report is not written under
// a cut name and the names after it keep their places. Why the list could not be opened
// or read to its end is kept for the messages of the curves it leaves without a name.
void Read_MEI_Report_Names() {
  M.files.i_Number_of_MEI_Reports = 0;
  int reason = 0;
  std::FILE* f = Open_File_List(kMEI_Names_File, reason);
  M.files.i_MEI_Names_Reason = reason > 0 ? reason : 0;
  if (f == nullptr) return;
  for (int k = 1; k <= Max_MEI_Reports; ++k) {
    FString<kName_Length>& name = M.files.MEI_Report_Names(k);
    const Line_Read r = Read_Name_Line(f, name, k == 1, reason);
    if (r == Line_Read::End) break;
    if (r == Line_Read::Unreadable) {
      name.clear();
      if (std::ferror(f)) {
        M.files.i_MEI_Names_Reason = reason > 0 ? reason : 0;
        break;
      }
    }
    M.files.i_Number_of_MEI_Reports = k;
  }
  std::fclose(f);
}

// The heading of the section pass and the source of its axial thrusts (before section 1):
// where the list of thrusts came from. A pile analysis with LRFD takes the factored thrusts
// of its combinations whatever else the options say; computing bending properties only,
// it takes the input's thrusts with ComputeInteraction, else the unfactored axial loads of
// the LRFD loads, else the thrusts of AXIAL THRUST LOADS: there are no load cases then.
void Write_Section_Pass_Heading() {
  Write_Section_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  const bool pile_analysis = Pile_Analysis();
  if (M.options.UseLRFD && pile_analysis)
    Report_File.line("Axial thrust force values were determined from LRFD load combinations");
  else if (M.options.ComputeInteraction || (!pile_analysis && !M.options.UseLRFD))
    Report_File.line("Axial thrust force values were determined from input values");
  else if (M.options.UseLRFD)
    Report_File.line("Axial thrust force values were determined from unfactored LRFD axial loads");
  else
    Report_File.line("Axial thrust force values were determined from pile-head loading conditions");
  Report_File.end_line();
  Report_File.write("(A,I0)",
                    {"Number of Pile Sections Analyzed = ", M.sections.i_Number_of_Sections});
  Report_File.end_line();
}

void Write_Section_Title(int k) {
  Report_File.write("(A,I0,A)", {"Pile Section No. ", k, ":"});
  Report_File.line("-------------------");
}

// Makes every layer begin where the one above it ends, the first at the ground.
void Rebuild_Layer_Boundaries() {
  for (int L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L)
    M.soil_layers.Layer_Top(L + 1) = M.soil_layers.Layer_Bottom(L);
  M.soil_layers.Layer_Top(1) = M.geometry.Ground_Surface_Depth;
}

// Places the top point of every layer's profiles (its soil values, its unit weight, its
// input p-y curve) where the layer begins, so that every criterion and look-up takes the
// layer's top line there: a top point left at the depth the input gave would stand off
// the layer's own range, and a look-up would interpolate between the layer above and it.
// Made once the report of input data has shown the depths as input; the next run gets
// those back.
void Place_Layer_Top_Points() {
  Save_Input_Profile_Depths();
  const std::int32_t n = M.soil_layers.i_Number_of_Layers;
  for (std::int32_t L = 2; L <= n; ++L) {
    const std::int32_t t = 2 * L - 1;
    const double top = M.soil_layers.Layer_Top(L);
    M.soil_profile.Profile_Depth(t) = top;
    M.soil_profile.Unit_Weight_Depth(t) = top;
    if (fn_Layer_Soil_Type(L) == Soil_Type::User_PY_Curves) M.user_py.UserPY_Depth(t) = top;
  }
}

}  // namespace

// A run of the nonlinear bending properties only: every section's curves, no pile.
void Run_Section_Pass_Only(Run_Clock& clock) {
  Write_Plot_Line_2();
  for (int k = 1; k <= M.sections.i_Number_of_Sections; ++k) {
    M.run.i_Current_Section = k;
    Message_File.write("(A,I0)",
                       {"Start computing nonlinear bending stiffness of EI only section ", k});
    if (k == 1) Write_Section_Pass_Heading();
    Write_Section_Title(k);
    Compute_Nonlinear_Bending_Properties();
    if (Failed()) return;
    Message_File.write("(A,I0)",
                       {"Completed computing nonlinear bending stiffness of EI only section ", k});
    Message_File.end_line();
  }
  clock.t_EI = Clock_Seconds();
  clock.t_EI_taken = true;
}

// A pile analysis: its set-up, its load cases and the additional analyses after them.
// Returns when the run goes on to its end.
void Run_Pile_Analysis(Run_Clock& clock) {
  Rebuild_Layer_Boundaries();
  Place_Layer_Top_Points();
  if (!Check_Soil_Layer_Criteria()) return;
  Write_Plot_Line_2();

  // An option that no OPTIONS line set keeps its zero of process start: the reader's
  // checks are made again where the option is used, so a zero never divides or loops.
  if (!Check_Number_Pile_Increments(M.options.NumberPileIncrements)) return;
  M.nodes.i_Number_of_Nodes = M.options.NumberPileIncrements + 1;
  M.nodes.Increment_Length = M.geometry.Pile_Length / M.options.NumberPileIncrements;
  for (int i = 1; i <= M.nodes.i_Number_of_Nodes; ++i)
    M.nodes.Node_X(i) = (i - 1) * M.nodes.Increment_Length;
  M.nodes.Node_X(M.nodes.i_Number_of_Nodes) = M.geometry.Pile_Length;

  if (Pile_Analysis()) {
    Assign_Nodes_To_Sections(M.nodes.i_Number_of_Nodes);
    if (Failed()) return;
    for (int k = 1; k <= M.sections.i_Number_of_Sections; ++k) {
      M.run.i_Current_Section = k;
      if (k == 1) Write_Section_Pass_Heading();
      Write_Section_Title(k);
      Message_File.write("(A,I0)",
                         {"Starting computation of nonlinear bending stiffness for section ", k});
      Message_File.end_line();
      Compute_Nonlinear_Bending_Properties();
      if (Failed()) return;
      Message_File.write("(A,I0)",
                         {"Completed computation of nonlinear bending stiffness for section ", k});
      Message_File.end_line();
    }
    clock.t_EI = Clock_Seconds();
    clock.t_EI_taken = true;
  }

  const std::int32_t saved_print_py_curves = M.options.PrintPYCurves;
  M.options.PrintPYCurves = 0;
  Save_Input_Load_Cases();       // from here on the load-case slots are working storage
  Save_Input_Subgrade_Moduli();  // and the criteria write the moduli they work with
  M.run.i_Cases_In_Run = M.options.UseLRFD ? M.lrfd_combinations.i_Number_of_Combinations
                                           : M.load_cases.i_Number_of_Load_Cases;
  M.load_cases.i_Number_of_Load_Cases = M.run.i_Cases_In_Run;

  // Its status is tested by the first test of load case 1.
  Compute_Layering_Correction();

  if (!Failed() && !Check_Iterations_Limit(M.options.IterationsLimit)) return;
  Run_Load_Case_Loop(M.geometry.Pile_Length, saved_print_py_curves);
  if (Failed()) return;

  // After a failed stage nothing more is written but the closing lines: no summary of
  // stale results, no zero records.
  Write_Pile_Response_Summary();
  if (Failed()) return;
  Message_File.line("Completed Analysis of All Pile Loading Cases");

  Run_Additional_Analyses();
}

namespace {

// The head loads of load case 1 as it was solved, for the stiffness matrix: the head shear
// and moment (method 0) and the axial thrust. A value that the case's load type prescribes
// is its input, the others are what its solution gave at the head. An LRFD run solves
// combination 1 under its factored loads; a LOADING case, the input's or one kept from an
// earlier run, is not what it solved.
void Set_Stiffness_Reference_Loads() {
  if (M.options.UseLRFD) {
    M.analysis_control.Stiffness_Ref_Condition_1 = M.lrfd_combinations.Factored_Shear(1);
    M.analysis_control.Stiffness_Ref_Condition_2 = M.lrfd_combinations.Factored_Moment(1);
    M.analysis_control.Stiffness_Ref_Axial = M.lrfd_combinations.Factored_Axial(1);
    return;
  }
  const std::int32_t type = M.load_cases.i_Load_Type(1);
  const bool shear_given = type == Head_Shear_And_Moment || type == Head_Shear_And_Slope ||
                           type == Head_Shear_And_Rotational_Stiffness;
  const bool moment_given = type == Head_Shear_And_Moment || type == Head_Deflection_And_Moment;
  M.analysis_control.Stiffness_Ref_Condition_1 =
      shear_given ? M.load_cases.Load_Condition_1(1) : M.case_results.Case_Head_Shear(1);
  M.analysis_control.Stiffness_Ref_Condition_2 =
      moment_given ? M.load_cases.Load_Condition_2(1) : M.case_results.Case_Head_Moment(1);
  M.analysis_control.Stiffness_Ref_Axial = M.load_cases.Axial_Thrust_Load(1);
}

}  // namespace

// The additional analyses after the summary of the load cases: the stiffness matrix with load case
// 1 saved and restored, then the push-over and the buckling analysis, or their zero records.
void Run_Additional_Analyses() {
  const std::int32_t load_type_1 = M.load_cases.i_Load_Type(1);
  if (M.options.ComputeKmatrix) {
    const double condition_1 = M.load_cases.Load_Condition_1(1);
    const double condition_2 = M.load_cases.Load_Condition_2(1);
    const double axial = M.load_cases.Axial_Thrust_Load(1);
    Set_Stiffness_Reference_Loads();
    Message_File.end_line();
    Message_File.line("Computing pile-head stiffness matrix components");
    Message_File.end_line();
    M.run.b_Stiffness_Run = true;
    Compute_Pile_Head_Stiffness_Matrix();
    if (!Failed()) Write_Stiffness_Matrix_Values();
    M.run.b_Stiffness_Run = false;
    M.load_cases.Load_Condition_1(1) = condition_1;
    M.load_cases.Load_Condition_2(1) = condition_2;
    M.load_cases.Axial_Thrust_Load(1) = axial;
    M.analysis_control.Stiffness_Ref_Condition_1 = condition_1;
    M.analysis_control.Stiffness_Ref_Condition_2 = condition_2;
    M.analysis_control.Stiffness_Ref_Axial = axial;
  }
  M.load_cases.i_Load_Type(1) = load_type_1;
  if (Failed()) return;

  if (M.options.ComputePushover) {
    Compute_Pushover_Analysis();
    if (Failed()) return;
  } else {
    Write_Plot_Line_16_Zero();
  }
  if (M.options.ComputePileBuckling) {
    Compute_Buckling_Analysis();
  } else {
    Write_Plot_Line_18_Zero();
  }
}

double Clock_Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {

void Write_Closing_Line(Text_File& f, std::string_view text, std::int32_t n) {
  f.end_line();
  f.write("(A,I0,A)", {text, n, "."});
  f.end_line();
}

void Write_Runtime_Line(std::string_view label, double seconds) {
  Fmt_Text t;
  fmt_F(t, seconds, 15, 3);  // formatted into text first: always a decimal point
  Message_File.put(label);
  Message_File.put(trim_left(trim_right(t.view())));
  Message_File.put(" seconds");
  Message_File.end_line();
}

// The three output files of the run, with the words an error block names them by.
struct Run_Output {
  Text_File* file;
  std::string_view kind;
  const FileName* name;
};

constexpr int kRun_Outputs = 3;

// Runtime Error 51 for every output file of the run that failed and was not reported yet.
void Check_Run_Outputs(const Run_Output (&outputs)[kRun_Outputs], bool (&reported)[kRun_Outputs]) {
  for (int k = 0; k < kRun_Outputs; ++k) {
    if (reported[k] || !outputs[k].file->write_failed()) continue;
    reported[k] = true;
    Report_Output_Not_Written(outputs[k].kind, outputs[k].name->view());
  }
}

}  // namespace

std::int32_t End_Of_Run(const Run_Clock& clock, bool files_open) {
  // A file that could not be written in full ends the run with an error, before the
  // closing lines; what fails after them (the last lines, the close) is reported on the
  // standard error stream.
  const Run_Output outputs[kRun_Outputs] = {
      {&Report_File, "output report file", &M.files.Report_File_Name},
      {&Plot_File, "plot output file", &M.files.Plot_File_Name},
      {&Message_File, "runtime message file", &M.files.Message_File_Name}};
  bool reported[kRun_Outputs] = {false, false, false};
  if (files_open) {
    for (const Run_Output& o : outputs) o.file->flush();
    Check_Run_Outputs(outputs, reported);
  }

  const std::int32_t status = M.run.i_Error_Status;
  if (status >= 100 && status <= 299) {
    const bool input = status < 200;
    const std::string_view text = input ? "The analysis ended due to input error No. "
                                        : "The analysis ended due to runtime error No. ";
    const std::int32_t n = status - (input ? 100 : 200);
    Write_Closing_Line(Message_File, text, n);
    // Before the files are open both destinations are the standard error stream.
    if (files_open) Write_Closing_Line(Report_File, text, n);
  }

  bool summary = false;
  if (M.warnings.i_Warnings_Counted > 0) {
    Message_File.end_line();
    Message_File.end_line();
    Message_File.line(
        "The analysis ended with one or more warning messages. See the output report file for "
        "more details.");
    Message_File.end_line();
    Message_File.end_line();
    Write_Warning_Summary();
    summary = true;
  }

  if (!Failed()) {
    for (Text_File* f : {&Message_File, &Report_File}) {
      f->end_line();
      f->line("The analysis ended normally. ");
      f->end_line();
    }
  }

  const double now = Clock_Seconds();
  Write_Runtime_Line("Runtime in moment-curvature computations = ",
                     clock.t_EI_taken ? clock.t_EI - clock.t0 : 0.0);
  Write_Runtime_Line("Total runtime for analysis               = ", now - clock.t0);

  Input_Data_File.close();
  Report_File.close();
  Plot_File.close();
  Message_File.close();
  if (files_open) Check_Run_Outputs(outputs, reported);

  if (Failed()) return M.run.i_Error_Status;
  return summary ? Warning_Run_Status() : 0;
}

}  // namespace kavro

extern "C" int32_t KGO(int32_t interface_number, int32_t decimal_mode) {
  using namespace kavro;
  Run_Clock clock;
  clock.t0 = Clock_Seconds();
  M.options.Decimal_Symbol = decimal_mode == KAVRO_DECIMAL_COMMA ? "COMMA" : "POINT";
  M.files.Engine_Version = kEngine_Version;
  if (interface_number != KAVRO_INTERFACE_NUMBER) return 99;

  // Also clears the file names: a line missing from this run's lists never stands in
  // for a name of an earlier run.
  Reset_Run_Model();

  // Until the files are open, what would go to the report or the runtime message file
  // goes to the standard error stream; no file is created.
  Report_File.close();
  Message_File.close();
  Plot_File.close();
  Report_File.attach(stderr);
  Message_File.attach(stderr);
  Report_File.set_decimal(M.options.Decimal_Symbol == "COMMA" ? Decimal::Comma : Decimal::Point);
  Message_File.set_decimal(Report_File.decimal());

  if (!Read_File_List() || !Open_Run_Files()) return End_Of_Run(clock, false);

  Read_MEI_Report_Names();

  if (Input_Data_File.size_bytes() == 0) {
    Message_File.end_line();
    Message_File.end_line();
    Message_File.line(msg::Empty_Input_File.heading);
    Message_File.end_line();
    Message_File.line("Size of the input data file is 0 bytes. No analysis could be performed.");
    Message_File.end_line();
    Record_Error(msg::Empty_Input_File);
    return End_Of_Run(clock, true);
  }

  // A file that does not begin with the tag is not an input file of this engine: it is
  // not read, and the run stops rather than going on with the data of an earlier run.
  FString<7> tag;
  Input_Data_File.read_first_token(tag);
  if (!(tag == kInput_Tag)) {
    // Records Input Error 99; the note names the tag the first line must begin with.
    Write_Input_Error_99(
        Input_Data_File.line(),
        format("(A,A,A)", {"The first line of an input data file begins with ", kInput_Tag, "."})
            .view());
    return End_Of_Run(clock, true);
  }
  Read_Input_File();
  if (Failed()) return End_Of_Run(clock, true);

  Message_File.line("Reading of input data completed");
  Message_File.end_line();
  if (M.options.IUNITS == USCS)
    M.run.b_Input_Converted = false;
  else if (M.options.IUNITS == SI)
    M.run.b_Input_Converted = true;
  Set_Unit_Labels(M.options.IUNITS);

  Report_File.rewind();
  Write_Plot_Line_1();
  Rebuild_Layer_Boundaries();

  // The report of input data writes the factored loads of an LRFD pile analysis in place
  // of the pile-head loading; they are formed before it, in the units of the input.
  if (M.options.UseLRFD && Pile_Analysis()) Compute_LRFD_Factored_Loads();
  Write_Input_Data();
  if (Failed()) return End_Of_Run(clock, true);
  // Every value in its range before anything is computed from the input.
  if (!Check_Input_Ranges()) return End_Of_Run(clock, true);
  if (M.options.IUNITS == USCS)
    Convert_Input_Units_USCS();
  else
    Convert_Input_Units_SI();
  if (Failed()) return End_Of_Run(clock, true);

  if (Pile_Analysis())
    Run_Pile_Analysis(clock);
  else
    Run_Section_Pass_Only(clock);
  return End_Of_Run(clock, true);
}
