// The OPTIONS section: whole-line options, seven of which take a value from the next line.
#include <cstdint>

#include "input/input.h"
#include "model/model.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"

namespace kavro {

namespace {

// Lower bounds of the convergence tolerance: the values the messages of Input Data
// Errors 65 and 67 name for inches, and its equivalent in meters (ratio 0.0254), so that
// a tolerance the message calls too small is rejected.
constexpr double kMin_Tolerance_Inches = 1e-10;
constexpr double kMin_Tolerance_Meters = 2.54e-12;

// Writes the Problem/Solution text of an increment error to one file. low picks the too-few block,
// otherwise the too-many block is written; the caller writes it to both files.
void block_55_56(Text_File& f, bool low) {
  if (low) {
    f.line(msg::Too_Few_Increments.heading);
    f.line("");
    f.line("Problem:  The number of pile increments is less than 40.");
    f.line("");
    f.line(
        "Solution: Increase the number of pile increments to 40 or more, preferably more "
        "than 100 increments.");
  } else {
    f.line(msg::Too_Many_Increments.heading);
    f.line("");
    f.line("Problem:  The number of pile increments is more than 500.");
    f.line("");
    f.line("Solution: Limit the number of pile increments to 500 or less.");
  }
}

void block_75(Text_File& f) {
  f.line("");
  f.line(msg::Deflection_Limit_Not_Positive.heading);
  f.line("");
  f.line(
      "Problem:  Input value for limiting pile deflection cannot be less than or equal to "
      "zero.");
  f.line(
      "Solution: Enter a value greater than zero. The recommended value is 100 inches or "
      "2.54 meters.");
  f.line("");
}

void block_tolerance(Text_File& f, const Message& error) {
  f.line("");
  f.line(error.heading);
  f.line("");
  // The text is chosen by comparing the message's address with the three known messages. Any other
  // message, a copy of one of them included, gets the SI too-large text.
  if (&error == &msg::Tolerance_Too_Small_US) {
    f.line("Input value for convergence tolerance is too small (less than 1E-10 inches).");
    f.line("The recommended value for convergence tolerance is 0.00001 inches.");
  } else if (&error == &msg::Tolerance_Too_Large_US) {
    f.line("Input value for convergence tolerance is too large (more than 0.1 inches). ");
    f.line("The recommended value for convergence tolerance is 0.00001 inches.");
  } else if (&error == &msg::Tolerance_Too_Small_SI) {
    f.line("Input value for convergence tolerance is too small (less than 2.5E-12 meters). ");
    f.line("The recommended value for convergence tolerance is 2.54E-7 meters.");
  } else {
    f.line("Input value of convergence tolerance too large (more than 2.54E-3 meters). ");
    f.line("The recommended value for convergence tolerance is 2.54E-7 meters.");
  }
  f.line("");
}

// Returns false when the reading must stop.
bool read_number_of_increments() {
  std::int32_t n = 0;
  if (!Read_Values({n}, "OPTIONS")) return false;
  // Only an accepted value is stored: the option is kept for the next run of the process,
  // and a count beyond the node arrays must never reach it.
  if (!Check_Number_Pile_Increments(n)) return false;
  M.options.NumberPileIncrements = n;
  return true;
}

bool read_iterations_limit() {
  std::int32_t n = 0;
  if (!Read_Values({n}, "OPTIONS")) return false;
  // As with the increments, only a value inside 30 to 1000 replaces the stored limit.
  if (!Check_Iterations_Limit(n)) return false;
  M.options.IterationsLimit = n;
  return true;
}

bool read_max_deflection() {
  double v = 0.0;
  if (!Read_Values({v}, "OPTIONS")) return false;
  // The negated comparison also rejects a NaN, which fails every comparison, along with zero and
  // negative values.
  if (!(v > 0.0)) {
    // The block goes to the report and to the message file before the error is recorded.
    block_75(Report_File);
    block_75(Message_File);
    Record_Error(msg::Deflection_Limit_Not_Positive);
    return false;
  }
  M.options.MaxDeflectionLimit = v;
  return true;
}

// The ConvergenceTolerance line. A run without it keeps the tolerance 0, and the report of
// the options sets the default (Write_Program_Options, src/report/input_echo_header.cpp:
// 0.000001 in, or 2.54e-8 m).
bool read_tolerance() {
  double v = 0.0;
  if (!Read_Values({v}, "OPTIONS")) return false;
  const Message* error = nullptr;
  // The bounds depend on the units in force when this line is read, so a Units line must come
  // earlier in OPTIONS. With neither USCS nor SI set, no bound applies and any value is stored.
  if (M.options.IUNITS == USCS) {
    // US customary accepts 1e-10 to 0.1 inches inclusive, so 0.2 is rejected as too large.
    if (v < kMin_Tolerance_Inches)
      error = &msg::Tolerance_Too_Small_US;
    else if (v > 0.1)
      error = &msg::Tolerance_Too_Large_US;
  } else if (M.options.IUNITS == SI) {
    // SI accepts 2.54e-12 to 0.00254 meters; each bound is the inch bound times 0.0254.
    if (v < kMin_Tolerance_Meters)
      error = &msg::Tolerance_Too_Small_SI;
    else if (v > 0.00254)
      error = &msg::Tolerance_Too_Large_SI;
  }
  if (error == nullptr) {
    M.options.ConvergenceTolerance = v;
    return true;
  }
  // A rejected value leaves the stored tolerance as it was, and the false return stops the OPTIONS
  // reading.
  block_tolerance(Message_File, *error);
  block_tolerance(Report_File, *error);
  Record_Error(*error);
  return false;
}

bool read_printing_increment() {
  std::int32_t n = 0;
  if (!Read_Values({n}, "OPTIONS")) return false;
  // Every n-th node is printed: an increment below 1 would never advance.
  if (n < 1) {
    const Fmt_Text note =
        format("(A,I0,A)", {"The printing increment is ", n, " and must be 1 or more."});
    Reject_Line(note);
    return false;
  }
  M.options.Printing_Increment = n;
  return true;
}

bool read_interaction_code() {
  FString<11> code;
  // Only the first token of the next line is read, into an FString<11>, and compared with the
  // three codes: AASHTO gives 1, ACI318 gives 2 and Eurocode2 gives 3.
  if (!Read_Ok(Input_Data_File.read_first_token(code), "OPTIONS")) return false;
  if (code == "AASHTO") {
    M.options.Interaction_Code = 1;
  } else if (code == "ACI318") {
    M.options.Interaction_Code = 2;
  } else if (code == "Eurocode2") {
    M.options.Interaction_Code = 3;
  } else {
    // An unknown code writes a line to the report, then an Input Error 99 with the current input
    // line. The stored code is left unchanged.
    Report_File.line("INPUT ERROR - Unrecognized command for interaction code option");
    Write_Input_Error_99(Input_Line.view());
    return false;
  }
  return true;
}

// Warning 405: the analysis goes on without the line, so the run's status says so. The
// line is kept for the report's program options (the report is started again after the
// reading) and named in the runtime messages.
void Warn_Option_Passed_Over(const FString<256>& line) {
  // The count goes up for every passed-over line, but only the first Max_Options_Passed_Over lines
  // are kept. A line beyond that is still counted, written to the message file and warned about.
  const std::int32_t k = ++M.run.i_Options_Passed_Over;
  if (k <= Max_Options_Passed_Over) M.run.Option_Passed_Over(k) = line;
  Message_File.line(msg::Option_Line_Passed_Over.heading);
  Message_File.line(Option_Passed_Over_Text(line.trimmed()).view());
  Add_Warning(msg::Option_Line_Passed_Over);
}

}  // namespace

bool Check_Number_Pile_Increments(std::int32_t n) {
  // The range 40 to 500 is inclusive: 40 and 500 pass, 39 gets the too-few block and error, and
  // 501 gets the too-many ones.
  if (n >= 40 && n <= 500) return true;
  block_55_56(Message_File, n < 40);
  block_55_56(Report_File, n < 40);
  Record_Error(n < 40 ? msg::Too_Few_Increments : msg::Too_Many_Increments);
  return false;
}

bool Check_Iterations_Limit(std::int32_t n) {
  // The range 30 to 1000 is inclusive. Only the report gets the block, whose Problem line says
  // which bound was crossed.
  if (n >= 30 && n <= 1000) return true;
  Report_File.line(msg::Iterations_Limit_Range.heading);
  Report_File.line("");
  if (n < 30) {
    Report_File.write("(A,I0,A)", {"Problem: Input value for iterations limit = ", n,
                                   " and is less than 30 iteractions"});
  } else {
    Report_File.write("(A,I0,A)", {"Problem: Input value for iterations limit = ", n,
                                   " and is more than 1,000 iteractions"});
  }
  Report_File.line("Solution:  Correct input value to be between 30 and 1000 iterations.");
  Report_File.line("");
  Report_File.line("");
  Record_Error(msg::Iterations_Limit_Range);
  return false;
}

void Read_Options() {
  Message_File.line("Reading analysis options");
  // l is Input_Line itself, so the option line stays there for error messages. On return
  // Input_Line holds "END OPTIONS", which is not "END", so the keyword loop reads on.
  FString<256>& l = Input_Line;
  // The loop ends only at END OPTIONS, at the end of the file, or when an option's value is
  // rejected.
  for (;;) {
    if (Input_Data_File.read_text(l) != Read_Status::Ok) {
      Write_Input_Error_99(
          "The input data file ended in the OPTIONS section before the line "
          "\"END OPTIONS\".");
      return;
    }
    // ok stays true for lines that take no value; the options that read a value line set it from
    // their reader.
    bool ok = true;
    // The value lines that follow an option line are that option's.
    Set_Read_Item("OPTIONS", format("(A,A)", {"the value of the option ", l.trimmed()}));
    // Each line is compared as a whole, so extra words make it an unknown line, which is passed
    // over with a warning.
    if (l == "END OPTIONS") {
      return;
    } else if (l == "Units USCS") {
      M.options.IUNITS = USCS;
    } else if (l == "Units SI") {
      M.options.IUNITS = SI;
    } else if (l == "UseLRFD YES") {
      M.options.UseLRFD = true;
    } else if (l == "UseLRFD NO") {
      M.options.UseLRFD = false;
    } else if (l == "ComputeEIOnly YES") {
      M.options.i_Analysis_Type = Analysis_Type_EI_Only;
    } else if (l == "ComputeEIOnly NO") {
      M.options.i_Analysis_Type = Analysis_Type_Pile;
    } else if (l == "Loading STATIC") {
      M.options.Loading_CYCLIC = false;
      // Static loading fixes the cycle count at 1, while CYCLIC reads its count from the next
      // line.
      M.options.Number_of_Cycles = 1.0;
    } else if (l == "Loading CYCLIC") {
      M.options.Loading_CYCLIC = true;
      ok = Read_Values({M.options.Number_of_Cycles}, "OPTIONS");
    } else if (l == "UsePYModifiers YES") {
      M.options.UsePYModifiers = true;
      // Switching modifiers on or off sets the modifier count to 1 or 0 and drops any group
      // profile held from before.
      M.group_action.i_Number_of_Modifiers = 1;
      Forget_Group_Profile();
    } else if (l == "UsePYModifiers NO") {
      M.options.UsePYModifiers = false;
      M.group_action.i_Number_of_Modifiers = 0;
      Forget_Group_Profile();
    } else if (l == "UseTipShear YES") {
      M.options.UseTipShear = true;
    } else if (l == "UseTipShear NO") {
      M.options.UseTipShear = false;
    } else if (l == "UseDistributedLoading ONE") {
      // Each line of a pair sets both flags, so the last such line wins, and after any of them ONE
      // and ALL are not both true.
      M.options.UseDistributedLoading_ONE = true;
      M.options.UseDistributedLoading_ALL = false;
    } else if (l == "UseDistributedLoading ALL") {
      M.options.UseDistributedLoading_ONE = false;
      M.options.UseDistributedLoading_ALL = true;
    } else if (l == "UseDistributedLoading NO") {
      M.options.UseDistributedLoading_ONE = false;
      M.options.UseDistributedLoading_ALL = false;
    } else if (l == "UseSoilMovement ONE") {
      M.options.UseSoilMovement_ONE = true;
      M.options.UseSoilMovement_ALL = false;
    } else if (l == "UseSoilMovement ALL") {
      M.options.UseSoilMovement_ONE = false;
      M.options.UseSoilMovement_ALL = true;
    } else if (l == "UseSoilMovement NO") {
      M.options.UseSoilMovement_ONE = false;
      M.options.UseSoilMovement_ALL = false;
    } else if (l == "ComputeKmatrix YES") {
      M.options.ComputeKmatrix = true;
    } else if (l == "ComputeKmatrix NO") {
      M.options.ComputeKmatrix = false;
    } else if (l == "ComputePushover YES") {
      M.options.ComputePushover = true;
    } else if (l == "ComputePushover NO") {
      M.options.ComputePushover = false;
    } else if (l == "ComputePileBuckling YES") {
      M.options.ComputePileBuckling = true;
    } else if (l == "ComputePileBuckling NO") {
      M.options.ComputePileBuckling = false;
    } else if (l == "NumberPileIncrements") {
      ok = read_number_of_increments();
    } else if (l == "IterationsLimit") {
      ok = read_iterations_limit();
    } else if (l == "MaxDeflectionLimit") {
      ok = read_max_deflection();
    } else if (l == "ConvergenceTolerance") {
      ok = read_tolerance();
    } else if (l == "PrintPYCurves YES") {
      // PrintPYCurves is stored as 1 or 0.
      M.options.PrintPYCurves = 1;
    } else if (l == "PrintPYCurves NO") {
      M.options.PrintPYCurves = 0;
    } else if (l == "PrintSummaryOnly YES") {
      M.options.PrintSummaryOnly = true;
    } else if (l == "PrintSummaryOnly NO") {
      M.options.PrintSummaryOnly = false;
      // Only the NO form reads a value line, the printing increment; YES reads none.
      ok = read_printing_increment();
    } else if (l == "PrintNarrowReport YES") {
      M.options.PrintNarrowReport = true;
    } else if (l == "PrintNarrowReport NO") {
      M.options.PrintNarrowReport = false;
    } else if (l == "ComputeShearCapacity YES") {
      M.options.ComputeShearCapacity = true;
    } else if (l == "ComputeShearCapacity NO") {
      M.options.ComputeShearCapacity = false;
    } else if (l == "ComputeInteraction YES") {
      M.options.ComputeInteraction = true;
      // The flag is set before the code is read, so it stays true when the code is rejected.
      ok = read_interaction_code();
    } else if (l == "ComputeInteraction NO") {
      M.options.ComputeInteraction = false;
    } else if (!l.is_blank()) {
      // Any other line is an option this engine does not know: passed over, and named
      // so that a misspelt option does not go unseen.
      Warn_Option_Passed_Over(l);
    }
    // The failed reader has already reported and recorded its error, so the reading just stops
    // here.
    if (!ok) return;
  }
}

}  // namespace kavro
