// What the moment-curvature computation writes: the concrete values, the thrust list, the
// legend and the table of curve points of every thrust, the nominal and factored
// capacities (report); Lines 3a, 3c, 3d, 4acd and 5acd (plot); and one M_vs_EI report file
// per section and thrust.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/report_writers.h"
#include "section/moment_curvature.h"

namespace kavro {

namespace {

// True in a US customary run. It picks the unit row of the headings, the force and stress labels,
// the pound-per-kip factor of the records and the sizing hint of the capacity errors.
bool US_Run() { return M.options.IUNITS == USCS; }
bool Steel_Pipe() { return M.section_model.i_Geometry_Code == Geometry_Pipe; }

// Eighty dashes, written above and below the title of the capacity summary.
constexpr std::string_view kDashes80 =
    "--------------------------------------------------------------------------------";

// ---------------------------------------------------------------------------------------
// Columns of the table of curve points
// ---------------------------------------------------------------------------------------

// Heading cells of column identifiers 1 to 12: two title rows, the US customary and the
// SI unit row.
constexpr std::string_view kCells[12][4] = {
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run       ", "Msg       ", "          ", "          "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
};
// Identifier of the run-message column. Its cells are three characters of text written with no
// gap, never a number, so the heading and row writers handle it before they look in kCells or call
// Column_Value.
constexpr std::int32_t kRun_Message = 9;

// The column identifiers of one table layout, in the order they are printed. Aggregate
// initialisation zero-fills the elements not given, and the writers skip those zeros.
struct Column_Layout {
  std::int32_t ids[12];  // 0 after the last column
};
// Every layout puts the run-message column (9) last, so its unpadded three-character cells end
// each line.
constexpr Column_Layout kConcrete{{1, 2, 3, 4, 5, 6, 7, 8, 9}};
// Only a cased circle with bar reinforcement gets this layout; a cased circle of another material
// falls through to kConcrete.
constexpr Column_Layout kCased{{1, 2, 3, 4, 5, 6, 7, 8, 10, 9}};
constexpr Column_Layout kCased_With_Core{{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}};
// Column 12 ("Max Total Stress") of the pipe is read from rd_Max_Casing_Stress, the same array as
// casing column 10.
constexpr Column_Layout kPipe{{1, 2, 3, 4, 12, 9}};
constexpr Column_Layout kNarrow{{1, 2, 3, 4, 9}};

// A narrow report overrides every geometry: it prints curvature, moment, stiffness, neutral-axis
// depth and the run message only.
const Column_Layout& Section_Columns() {
  if (M.options.PrintNarrowReport) return kNarrow;
  const std::int32_t g = M.section_model.i_Geometry_Code;
  if (g == Geometry_Pipe) return kPipe;
  if (g == Geometry_Cased_Circle_With_Core) return kCased_With_Core;
  if (g == Geometry_Cased_Circle && M.section_model.i_Material_Code == Material_Bars) return kCased;
  return kConcrete;  // the reinforced and prestressed sections without casing
}

// Copies the chosen layout into MC_Column_List positions 1 to MC_Table_Columns; a position past
// the layout's last column gets 0. The cell width and gap are set here, so Write_Curve_Rows
// depends on this having run for the same thrust table.
void Set_Column_Layout() {
  const Column_Layout& c = Section_Columns();
  for (long p = 1; p <= MC_Table_Columns; ++p) M.section_curves.MC_Column_List(p) = c.ids[p - 1];
  const bool narrow = M.options.PrintNarrowReport;
  M.section_curves.i_MC_Cell_Width = narrow ? 16 : 13;
  M.section_curves.i_MC_Gap = narrow ? 3 : 1;
}

// The stored value of column id at curve point (j, i). The default branch serves identifiers 10
// and 12. Identifier 9 never reaches this function because both callers write the run message
// themselves.
double Column_Value(std::int32_t id, std::int32_t j, std::int32_t i) {
  switch (id) {
    case 1:
      return M.section_curves.rd_Curvature(j, i);
    case 2:
      return M.section_curves.rd_Moment(j, i);
    case 3:
      return M.section_curves.rd_EI(j, i);
    case 4:
      return M.section_curves.rd_NA_Depth(j, i);
    case 5:
      return M.section_curves.rd_Comp_Strain(j, i);
    case 6:
      return M.section_curves.rd_Tens_Strain(j, i);
    case 7:
      return M.section_curves.rd_Max_Concrete_Stress(j, i);
    case 8:
      return M.section_curves.rd_Max_Steel_Stress(j, i);
    case 11:
      return M.section_curves.rd_Max_Core_Stress(j, i);
    default:
      return M.section_curves.rd_Max_Casing_Stress(j, i);  // 10 casing, 12 the pipe wall
  }
}

// ---------------------------------------------------------------------------------------
// M_vs_EI report files
// ---------------------------------------------------------------------------------------

Text_File MEI_File;

// Opens the file of entry `entry` for section s and thrust j. A name the list does not
// give, or a file that cannot be created, leaves the curve without its file and a line
// in the runtime message file, followed by the file and the system's reason when a file
// could not be opened: the one named, or the list that could not be read; the run goes on.
// A file named that cannot be created is an output asked for and not written: warning
// 404, whose block (the same lines under its heading) goes to the report as well.
bool Open_MEI_File(std::int32_t s, std::int32_t j, std::int32_t entry) {
  // An entry has a name only if it lies within Max_MEI_Reports, within the count of names that
  // could be read, and its name is not blank. Example: if 3 names were read, entry 4 has none even
  // when Max_MEI_Reports is larger.
  const bool named = entry >= 1 && entry <= Max_MEI_Reports &&
                     entry <= M.files.i_Number_of_MEI_Reports &&
                     !M.files.MEI_Report_Names(entry).is_blank();
  // A name of the input, of an output or of a file list would destroy that file: such a
  // curve gets no file, as one whose file cannot be created.
  // So would a file that another entry of the run has written.
  const bool taken = named && (Names_A_Run_File(M.files.MEI_Report_Names(entry).trimmed()) ||
                               Names_An_Earlier_MEI_Report(entry));
  // The errno of a failed open. It stays 0 when no open was attempted, that is, when the entry has
  // no name or names a taken file.
  int reason = 0;
  if (named && !taken) {
    // The trimmed name is copied into a NUL-terminated buffer because the open call takes a C
    // string.
    char path[File_Name_Length + 1];
    const std::string_view name = M.files.MEI_Report_Names(entry).trimmed();
    name.copy(path, name.size());
    path[name.size()] = '\0';
    // Clearing errno first means a failure reports the reason of this open, not one left over from
    // an earlier call.
    errno = 0;
    if (MEI_File.open(path)) {
      // Numbers in the M_vs_EI file are written with a decimal point.
      MEI_File.set_decimal(Decimal::Point);
      // The opened flag of the entry is recorded before returning, so the file counts as written
      // by this entry.
      M.files.b_MEI_Report_Opened(entry) = true;
      return true;
    }
    reason = errno;
  }
  // Reaching this line with a usable name means the open itself failed. A taken name is not
  // counted as a creation failure: it goes to the message file only and raises no warning.
  const bool not_created = named && !taken;
  // Builds the same lines for whichever file it is given, so the message file and the report carry
  // identical text.
  const auto write_lines = [&](Text_File& f) {
    if (not_created) f.line(msg::MEI_Report_Not_Created.heading);
    f.write("(A,I0,A,I0,A,I0,A)",
            {"No M_vs_EI report file for section ", s, ", axial thrust ", j, ": entry ", entry,
             !named  ? " of the M_vs_EI report file names is missing or blank."
             : taken ? " of the M_vs_EI report file names names a file of the run."
                     : " of the M_vs_EI report file names cannot be created."});
    // An entry past the count of names read means the name list ended early, so the reason given
    // is that of the names file. A blank name inside the list gets no reason line.
    if (!named && entry > M.files.i_Number_of_MEI_Reports)  // beyond what could be read of the list
      Write_File_Reason(f, kMEI_Names_File, M.files.i_MEI_Names_Reason);
    else if (not_created)
      Write_File_Reason(f, M.files.MEI_Report_Names(entry).trimmed(), reason);
  };
  // Every curve without a file is noted in the runtime message file.
  write_lines(Message_File);
  // Only a named, usable file that could not be created also reaches the report and raises warning
  // 404.
  if (not_created) {
    write_lines(Report_File);
    Add_Warning(msg::MEI_Report_Not_Created);
  }
  return false;
}

// ---------------------------------------------------------------------------------------
// Capacity tables
// ---------------------------------------------------------------------------------------

void Write_Pipe_Summary() {
  // One row is written per thrust the section kept, and its capacity is rd_Mcap(j) from
  // Compute_Nominal_Moment_Capacity.
  const std::int32_t n = M.section_thrusts.i_Section_Thrusts;
  Report_File.line("                                            Nominal    ");
  Report_File.line("Load               Axial                    Moment     ");
  Report_File.line(" No.              Thrust                   Capacity    ");
  Report_File.line(US_Run() ? "                   kips                     in-kips    "
                            : "                    kN                       kN-m      ");
  Report_File.line("----         ----------------          ----------------");
  for (std::int32_t j = 1; j <= n; ++j) {
    // The false argument keeps the line open, so the blanks and the two 16-wide value fields
    // follow on the same row until End_Report_Line.
    Report_File.write("(I3)", {j}, false);
    Write_Blanks(10);
    Write_Real_Value(M.section_thrusts.Section_Thrust(j), 16);
    Write_Blanks(10);
    Write_Real_Value(M.section_curves.rd_Mcap(j), 16);
    End_Report_Line();
  }
  // Ends the table with an empty line before the notes.
  Report_File.end_line();
  for (std::string_view l : {
           "Note that the values in the above table are not factored by a strength",
           "reduction factor for LRFD.",
           "",
           "The value of the strength reduction factor depends on the provisions of the ",
           "LRFD code being followed.",
           "",
           "The above values should be multiplied by the appropriate strength reduction ",
           "factor to compute ultimate moment capacity according to the LRFD structural ",
           "design standard being followed.",
       })
    Report_File.line(l);
  // Write_Capacity_Summary adds two more blank lines after this table.
  Report_File.blank_lines(2);
}

// The concrete summary prints the nominal table, its notes, and then three factored tables, one
// per resistance factor.
void Write_Concrete_Summary(std::int32_t s) {
  const std::int32_t n = M.section_thrusts.i_Section_Thrusts;
  Report_File.line("Moment values interpolated at maximum compressive strain = 0.003");
  Report_File.line("or maximum developed moment if pile fails at smaller strains.");
  Report_File.end_line();
  Report_File.line(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
  // The tab stops 20, 41 and 62 put the unit labels under the title columns of the preceding line.
  Report_File.write("(A,T20,A,T41,A,T62,A)", {"  No.", M.section_labels.Lbl_Force.trimmed(),
                                              M.labels.Label_Moment_Wide.trimmed(), "Strain"});
  Report_File.line(" ----         ----------------     ------------------     ------------");
  for (std::int32_t j = 1; j <= n; ++j) {
    // Each row gives the thrust number, the thrust, the capacity and the compressive strain that
    // Compute_Nominal_Moment_Capacity recorded with it.
    Report_File.write("(I4,F22.3,F22.3,F21.8)",
                      {j, M.section_thrusts.Section_Thrust(j), M.section_curves.rd_Mcap(j),
                       M.section_curves.rd_Mcap_Strain(j)});
  }
  for (std::string_view l : {
           "",
           "Note that the values of moment capacity in the table above are not ",
           "factored by a strength reduction factor (phi-factor).",
           "",
           "In ACI 318, the value of the strength reduction factor depends on whether ",
           "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).",
           "",
           "The above values should be multiplied by the appropriate strength reduction ",
           "factor to compute ultimate moment capacity according to ACI 318, Section ",
           "9.3.2.2 or the value required by the design standard being followed.",
           "",
           "The following table presents factored moment capacities and corresponding ",
           "bending stiffnesses computed for common resistance factor values used for ",
           "reinforced concrete sections.",
           "",
           "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
           "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ",
       })
    Report_File.line(l);
  Report_File.line(
      US_Run() ? " No.    for Moment      in-kips        kips         in-kips      kip-in^2  "
               : " No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
  Report_File.line("-----  ------------  ------------  ------------  ------------  ------------");
  // The tables are built for resistance factors 0.65, 0.70 and 0.75.
  const double factors[3] = {0.65, 0.70, 0.75};
  for (int b = 0; b < 3; ++b) {
    const double phi = factors[b];
    for (std::int32_t j = 1; j <= n; ++j) {
      // Example: a nominal capacity of 1,000 at phi 0.65 gives a factored capacity of 650; the
      // stiffness column is read from the curve at that moment.
      double capacity = phi * M.section_curves.rd_Mcap(j);
      double ei = 0.0;
      // The point count comes from the stored table of section s. The moments and stiffnesses come
      // from the current section_curves row j, so both must hold the same curve.
      std::int32_t points = M.mc_tables.i_MC_Points(s, j);
      std::int32_t row = j;
      // Looks up EI at the factored moment on curve row j, using moment as x. The copies of row
      // and points exist because the look-up takes non-const references. A moment below the second
      // point uses the first interval.
      Interpolate_Curve_Table(row, capacity, ei, M.section_curves.rd_Moment, M.section_curves.rd_EI,
                              points);
      // The number and factor are written without ending the line; the four 12-wide values follow
      // on the same row.
      Report_File.write("(I4,T11,F5.2)", {j, phi}, false);
      Write_Blanks(6);
      Write_Real_Value(M.section_curves.rd_Mcap(j), 12);
      Write_Blanks(2);
      // The thrust is factored by the same phi as the moment.
      Write_Real_Value(phi * M.section_thrusts.Section_Thrust(j), 12);
      Write_Blanks(2);
      Write_Real_Value(capacity, 12);
      Write_Blanks(2);
      Write_Real_Value(ei, 12);
      End_Report_Line();
    }
    // A blank line separates the three factor blocks, with none after the last.
    if (b < 2) Report_File.line(" ");
  }
}

}  // namespace

// A steel pipe writes nothing, because no concrete values apply to it.
void Write_Concrete_Properties() {
  if (Steel_Pipe()) return;
  const bool us = US_Run();
  // In SI the stored stresses are printed as they are. The stress label comes from the general
  // labels in US runs and from the section labels in SI runs.
  const double f = us ? Psi_Per_Ksi : 1.0;  // ksi to psi
  const std::string_view stress =
      us ? M.labels.Label_Stress.trimmed() : M.section_labels.Lbl_Stress.trimmed();
  Report_File.end_line();
  Report_File.line("Concrete Properties:");
  Report_File.line("--------------------");
  Report_File.end_line();
  // An empty unit ends the line right after the value; the two strains are written this way
  // because they have no unit.
  auto value = [](std::string_view label, double x, std::string_view unit) {
    Write_Labelled_Real(label, x);
    if (unit.empty()) {
      End_Report_Line();
    } else {
      Write_Trimmed_Line(unit);
    }
  };
  value("Compressive Strength of Concrete", f * M.section_model.rd_Fc, stress);
  value("Modulus of Elasticity of Concrete", f * M.section_model.rd_Ec, stress);
  // Sections with bar reinforcement print the plain modulus-of-rupture label; every other material
  // code prints the prestressed one.
  value(M.section_model.i_Material_Code == Material_Bars
            ? "Modulus of Rupture of Concrete"
            : "Modulus of Rupture of Prestressed Concrete",
        f * M.section_model.rd_Fr, stress);
  value("Compression Strain at Peak Stress", M.section_model.rd_Eps0, "");
  value("Tensile Strain at Fracture of Concrete", M.section_model.rd_Eps_Crack, "");
  value("Maximum Coarse Aggregate Size", M.section_model.rd_Aggregate_Size,
        M.section_labels.Lbl_Length.trimmed());
}

// Any mode other than 1 writes nothing. A pipe gets only the yield message, because the concrete
// flags C, T and Z do not apply to it.
void Write_Run_Message_Definitions(std::int32_t& mode) {
  if (mode != 1 || M.options.PrintSummaryOnly) return;
  if (Steel_Pipe()) {
    Report_File.end_line();
    Report_File.line("Definition of Run Messages:");
    Report_File.end_line();
    Report_File.line("   Y = part of pipe section has yielded.");
    return;
  }
  Report_File.blank_lines(2);
  for (std::string_view l : {
           "Definitions of Run Messages and Notes:",
           "--------------------------------------",
           "",
           "  C = concrete in section has cracked in tension.",
           "  Y = stress in reinforcing steel has reached yield stress.",
           "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
           "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
           "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
           "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
           "      section depth.",
           "",
           "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
           "Position of neutral axis is measured from edge of compression side of pile.",
           "Compressive stresses and strains are positive in sign.",
           "Tensile stresses and strains are negative in sign.",
       })
    Report_File.line(l);
}

// The thrust shown is that of i_Current_Thrust, so the caller must set it before calling.
void Write_Moment_Curvature_Heading(std::int32_t& /*mode*/) {
  if (M.options.PrintSummaryOnly) return;
  Report_File.blank_lines(2);
  Report_File.write(
      "(A,F10.3,1X,A)",
      {"Axial Thrust Force = ", M.section_thrusts.Section_Thrust(M.section_curves.i_Current_Thrust),
       M.section_labels.Lbl_Force});
  Report_File.end_line();
  // The layout is set before the heading rows and before Write_Curve_Rows, which both read
  // MC_Column_List, the width and the gap.
  Set_Column_Layout();
  Write_Moment_Curvature_Heading_Rows();
}

void Write_Moment_Curvature_Heading_Rows() {
  const std::int32_t W = M.section_curves.i_MC_Cell_Width, G = M.section_curves.i_MC_Gap;
  // Index of the unit cell in kCells: 2 selects the US customary units, 3 the SI units.
  const int unit_row = US_Run() ? 2 : 3;
  constexpr std::string_view kRun_Cells[3] = {"Run", "Msg", "   "};
  for (int row = 0; row < 3; ++row) {
    // The first two rows print the two title cells; the third prints the unit cell of the run's
    // system.
    const int cell = row < 2 ? row : unit_row;
    for (long p = 1; p <= MC_Table_Columns; ++p) {
      const std::int32_t id = M.section_curves.MC_Column_List(p);
      // Positions holding 0, which follow the layout's last column, are skipped.
      if (id < 1 || id > 12) continue;
      if (id == kRun_Message) {
        Report_File.put(kRun_Cells[row]);
        continue;
      }
      Write_Heading_Cell(kCells[id - 1][cell], W);
      Write_Blanks(G);
    }
    End_Report_Line();
  }
  // The rule under the heading has one dash cell plus gap per value column and three dashes for
  // the run message.
  for (long p = 1; p <= MC_Table_Columns; ++p) {
    const std::int32_t id = M.section_curves.MC_Column_List(p);
    if (id < 1 || id > 12) continue;
    if (id == kRun_Message) {
      Report_File.put("---");
    } else {
      Write_Dashes_And_Blanks(W, G);
    }
  }
  End_Report_Line();
}

void Write_Thrust_List_Block(std::int32_t listed, std::int32_t kept) {
  // The plot count lines (3a, 3c, 3d) go to the plot file only once per run, from section 1.
  const bool section_1 = M.run.i_Current_Section == 1;
  if (!Pile_Analysis()) {
    // When fewer thrusts were kept than listed, the line saying so comes before the count.
    if (kept < listed) {
      Report_File.end_line();
      Report_File.line(
          "The following computations were performed only for the axial thrust values in the "
          "valid range.");
    }
    Report_File.blank_lines(2);
    Report_File.line("Input Axial Thrust Forces:");
    Report_File.line("--------------------------");
    Report_File.end_line();
    Report_File.write("(A,I0)",
                      {"Number of Axial Thrust Force Values Determined from Input Data = ", kept});
    Report_File.end_line();
    // The count of the whole list, in which every section numbers its M_vs_EI entries
    // (a section's own count is that of its Lines 4acd).
    if (section_1) {
      Plot_File.write("(I5,T105,A)",
                      {listed, "Line 3d : Number of axial thrusts for EI-only computations"});
    }
  } else if (M.options.UseLRFD) {
    Report_File.blank_lines(2);
    Report_File.write(
        "(A,I0)",
        {"Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = ", kept});
    Report_File.end_line();
    if (section_1) {
      Plot_File.write("(I5,T105,A)", {M.axial_thrusts.i_Number_of_LRFD_Thrusts,
                                      "Line 3c : Number of axial thrusts for LRFD analyses"});
    }
  } else {
    // With ComputeInteraction the list is the input's thrusts, not the load cases'.
    Report_File.blank_lines(2);
    Report_File.write(
        "(A,I0)",
        {M.options.ComputeInteraction
             ? "Number of Axial Thrust Force Values Determined from Input Data = "
             : "Number of Axial Thrust Force Values Determined from Pile-head Loadings = ",
         kept});
    Report_File.end_line();
    if (section_1) {
      Plot_File.write("(I5,T105,A)",
                      {M.axial_thrusts.i_Number_of_Thrusts,
                       "Line 3a : Number of axial thrusts for conventional analysis"});
    }
  }
}

void Write_Thrust_Table() {
  Report_File.line("   Number     Axial Thrust Force");
  // The force unit is tabbed to column 20, under the "Axial Thrust Force" title.
  Report_File.write("(T20,A)", {M.section_labels.Lbl_Force.trimmed()});
  Report_File.line("   ------     ------------------");
  for (std::int32_t j = 1; j <= M.section_thrusts.i_Section_Thrusts; ++j)
    Report_File.write("(I7,TR9,F12.3)", {j, M.section_thrusts.Section_Thrust(j)});
}

namespace {

// The load case (LRFD: the combination) whose thrust is thrust k of the section's list,
// the first of several; 0 when none is (a list of input curves or input thrusts).
std::int32_t Case_Of_Thrust(std::int32_t k) {
  // Under LRFD, the first combination whose thrust index is k is returned.
  if (M.options.UseLRFD) {
    // The count is capped at Max_Combinations, so the loop stays within the stored combinations.
    const std::int32_t m = M.lrfd_combinations.i_Number_of_Combinations < Max_Combinations
                               ? M.lrfd_combinations.i_Number_of_Combinations
                               : static_cast<std::int32_t>(Max_Combinations);
    for (std::int32_t c = 1; c <= m; ++c) {
      if (M.lrfd_combinations.i_LRFD_Thrust_Index(c) == k) return c;
    }
    return 0;
  }
  // The count is capped at Max_Load_Cases for the same reason.
  const std::int32_t n = M.load_cases.i_Number_of_Load_Cases < Max_Load_Cases
                             ? M.load_cases.i_Number_of_Load_Cases
                             : static_cast<std::int32_t>(Max_Load_Cases);
  for (std::int32_t i = 1; i <= n; ++i) {
    // As the list was built from the load cases: kips in US customary runs.
    double thrust = M.load_cases.Axial_Thrust_Load(i);
    // Example: a load case of 150,000 lb becomes 150 kips before it is compared with the list.
    if (M.options.IUNITS == USCS) thrust /= Pounds_Per_Kip;
    // The comparison is exact, so it finds the case only when the same division produced the
    // listed value. If no case matches, the block names the thrust by its number instead.
    if (thrust == M.section_thrusts.Section_Thrust(k)) return i;
  }
  return 0;
}

}  // namespace

void Report_Thrust_Beyond_Capacity(const Message& error, std::int32_t k) {
  // One report block per error: its message, whether it concerns compression, and the texts around
  // the case number and the two values.
  struct Block {
    const Message* error;
    bool compression;
    std::string_view problem_head, problem_tail, thrust_label, capacity_label;
  };
  static constexpr Block kBlocks[4] = {
      {&msg::Thrust_Above_Compression_Capacity, true,
       "Problem:  The axial thrust load for load case no. ",
       " exceeds the axial structural capacity in compression.",
       "          Axial thrust load                  = ",
       "          Nominal axial compressive capacity = "},
      {&msg::Thrust_Above_Tension_Capacity, false,
       "Problem:  The axial thrust load for load case no. ",
       " exceeds the axial structural capacity in tension.",
       "          Axial thrust load              = ",
       "          Nominal axial tensile capacity = "},
      {&msg::LRFD_Thrust_Above_Compression_Capacity, true,
       "Problem:  The axial thrust loading for LRFD load case no. ",
       " exceeds the nominal axial compression capacity.",
       "          Factored axial thrust loading      = ",
       "          Nominal axial compression capacity = "},
      {&msg::LRFD_Thrust_Above_Tension_Capacity, false,
       "Problem:  The axial thrust load for LRFD load case no. ",
       " exceeds the nominal axial tension capacity.",
       "          Factored axial thrust load     = ",
       "          Nominal axial tensile capacity = "},
  };
  // The block is matched by the address of the message. An error not among the four falls back to
  // the first block.
  const Block* found = &kBlocks[0];
  for (const Block& c : kBlocks)
    if (c.error == &error) found = &c;
  const Block& b = *found;
  // The compression blocks report the compression capacity, the tension blocks the tension
  // capacity.
  const double capacity = b.compression ? M.section_model.Nominal_Compression_Capacity
                                        : M.section_model.Nominal_Tension_Capacity;
  Report_File.blank_lines(2);
  Report_File.line(b.error->heading);
  Report_File.end_line();
  const std::int32_t c = Case_Of_Thrust(k);
  // A thrust traced to a load case or combination names that case. Otherwise it is named by its
  // position k in the list.
  if (c >= 1) {
    Report_File.write("(A,I0,A)", {b.problem_head, c, b.problem_tail});
  } else {
    Report_File.write("(A,I0,A)", {"Problem:  The axial thrust no. ", k, b.problem_tail});
  }
  Report_File.write("(A,F15.3,1X,A)", {b.thrust_label, M.section_thrusts.Section_Thrust(k),
                                       M.section_labels.Lbl_Force});
  Report_File.write("(A,F15.3,1X,A)", {b.capacity_label, capacity, M.section_labels.Lbl_Force});
  Report_File.end_line();
  Report_File.line(
      "Solution: Change the properties of the section to increase the axial structural capacity.");
  // A compression capacity far below the thrust comes most often from section sizes typed
  // in the unit of the lengths and depths: meters (SI) or feet (US) make every size 1000 or
  // 12 times too small, the areas and so the capacity a million or 144 times.
  if (b.compression) {
    // The sizing hint is printed for compression errors only, in the unit system of the run.
    if (US_Run()) {
      Report_File.line(
          "          Section sizes are read in inches (pile lengths and depths in feet): a "
          "section");
      Report_File.line("          typed in feet has an axial capacity about 144 times too small.");
    } else {
      Report_File.line(
          "          Section sizes are read in millimeters: a section typed in meters has an "
          "axial");
      Report_File.line("          capacity about a million times too small.");
    }
  }
  Report_File.end_line();
  // The error is recorded after its block is written.
  Record_Error(*b.error);
}

void Write_Curve_Rows(std::int32_t j) {
  if (M.options.PrintSummaryOnly) return;
  const std::int32_t W = M.section_curves.i_MC_Cell_Width, G = M.section_curves.i_MC_Gap;
  // One row is written per stored point, up to i_Curve_Points(j), so a curve that ended early
  // prints only its balanced points.
  for (std::int32_t i = 1; i <= M.section_curves.i_Curve_Points(j); ++i) {
    for (long p = 1; p <= MC_Table_Columns; ++p) {
      const std::int32_t id = M.section_curves.MC_Column_List(p);
      if (id < 1 || id > 12) continue;
      if (id == kRun_Message) {
        // The run-message text is written as it is stored.
        Report_File.put(M.section_curves.Run_Message(j, i).view());
        continue;
      }
      // Each value is written in a cell W wide followed by a gap of G blanks, matching the heading
      // cells.
      Write_Real_Value(Column_Value(id, j, i), W);
      Write_Blanks(G);
    }
    End_Report_Line();
  }
}

// The point count named is i_Curve_Points(j), the last point kept before the unbalanced curvature
// phi.
void Write_Unbalanced_Curve_End(std::int32_t j, double phi) {
  Report_File.end_line();
  Report_File.write(
      "(A,F0.3,1X,A,A,I0,A,ES0.5,1X,A,A)",
      {"The curve for axial thrust ", M.section_thrusts.Section_Thrust(j),
       M.section_labels.Lbl_Force.trimmed(), " ends at point ", M.section_curves.i_Curve_Points(j),
       ": no neutral axis balances the thrust at curvature ", phi,
       M.section_labels.Lbl_Curvature.trimmed(), "."});
}

// The count printed is Max_MC_Points itself, so the caller writes this block only for a curve that
// filled every point.
void Write_Warning_305_Block(std::int32_t j) {
  Report_File.end_line();
  Report_File.write("(A,I0,A,I0,A)",
                    {"Warning: ", static_cast<std::int32_t>(Max_MC_Points),
                     " values were calculated for moment-curvature for axial thrust ", j, "."});
  Report_File.end_line();
  Report_File.line("This usually indicates that the pile is too weak or is under-reinforced,");
  Report_File.line("where all reinforcing steel has yielded.");
  Report_File.line("The input data should be examined and the amount of steel reinforcement ");
  Report_File.line("should be increased if necessary.");
  Report_File.end_line();
}

void Write_Curve_Records(std::int32_t s) {
  const bool us = US_Run();
  // The capacity is divided by f for the plot, and the M_vs_EI moments are multiplied by f. In SI
  // f is 1 and both pass unchanged; in a US run a moment of 1,500 becomes 1,500,000 in the file.
  const double f = us ? Pounds_Per_Kip : 1.0;
  const std::string_view header =
      us ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
           "(in-kips), Section "
         : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
           "Section ";
  const std::string_view point =
      us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
         : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
  const std::int32_t n = M.section_thrusts.i_Section_Thrusts;
  // Entries are counted in the thrusts of the run's list, which every section is given:
  // a section that keeps fewer leaves the rest of its entries unused, and no two curves
  // of the run share one.
  const std::int32_t listed = std::max(n, M.section_thrusts.i_Listed_Thrusts);
  for (std::int32_t j = 1; j <= n; ++j) {
    // Example: with 4 listed thrusts, section 2 and thrust 3 use entry (2 - 1) × 4 + 3 = 7.
    const std::int32_t entry = (s - 1) * listed + j;
    // The plot lines are written whether or not the file opened; only the file lines depend on the
    // result.
    const bool file = Open_MEI_File(s, j, entry);
    Plot_File.write("(I5,10X,2ES15.7,T105,A,I0,A,I0)",
                    {M.mc_tables.i_MC_Points(s, j), M.section_thrusts.Section_Thrust(j),
                     M.mc_tables.Nominal_Moment_Capacity(s, j) / f, header, s, ", Thrust ", j});
    for (std::int32_t p = 1; p <= M.mc_tables.i_MC_Points(s, j); ++p) {
      const double moment = M.mc_tables.MC_Moment(s, j, p),
                   curvature = M.mc_tables.MC_Curvature(s, j, p);
      // "(3ES15.7,T105,A,I0,A,I0,A,I0)" and "(2ES15.8)", field by field: a line of every
      // curve point.
      for (double x : {moment, M.mc_tables.MC_EI(s, j, p), curvature}) Plot_File.field_ES(x, 15, 7);
      Plot_File.tab_to(105);
      Plot_File.put(point);
      Plot_File.field_I(s, 0);
      Plot_File.put(", AxLd#=");
      Plot_File.field_I(j, 0);
      Plot_File.put(", CurvPnt#=");
      Plot_File.field_I(p, 0);
      Plot_File.end_line();
      // A curve without a file gets its plot lines only.
      if (!file) continue;
      // A NaN moment or curvature writes 0 for both values in the file, while the plot line keeps
      // the raw values.
      const bool number = !std::isnan(moment) && !std::isnan(curvature);
      MEI_File.field_ES(number ? moment * f : 0.0, 15, 8);
      MEI_File.field_ES(number ? curvature : 0.0, 15, 8);
      MEI_File.end_line();
    }
    // A file that could not be written in full ends the run (Runtime Error 51).
    if (file &&
        !Close_Output_File(MEI_File, "M_vs_EI report file", M.files.MEI_Report_Names(entry).view()))
      return;
  }
}

void Write_Capacity_Summary(std::int32_t s) {
  Report_File.blank_lines(2);
  Report_File.line(kDashes80);
  Report_File.write(
      "(A,I0)", {"   Summary of Results for Nominal (Unfactored) Moment Capacity for Section ", s});
  Report_File.line(kDashes80);
  Report_File.end_line();
  // A steel pipe gets the single nominal table; every other section gets the nominal and factored
  // tables.
  if (Steel_Pipe()) {
    Write_Pipe_Summary();
  } else {
    Write_Concrete_Summary(s);
  }
  // These two blank lines follow the two the pipe table ends with, or the factored tables.
  Report_File.blank_lines(2);
}

}  // namespace kavro
