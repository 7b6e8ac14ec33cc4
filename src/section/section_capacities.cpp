// The strand report of prestressed sections, and the nominal axial capacities of concrete
// and steel sections in compression and tension, with the concrete's tensile values.
//
// Units are those of the section model: kips, ksi and inches in US customary runs, kN,
// kPa and meters in SI runs.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "section/section_model.h"

namespace kavro {

namespace {

// True when the run is in US customary units rather than SI.
bool US_Run() { return M.options.IUNITS == USCS; }

// Returns a reference into the section table for the section the run is working on.
Pile_Section& Current_Section() { return M.sections.Pile_Section(M.run.i_Current_Section); }

// The total area of the bars or strands of the section.
void Sum_Bar_Areas() {
  // Reset first, so each call sums only the current bars 1..NumBars. With NumBars = 0 the sum is
  // 0. Both capacity routines call this before reading Bar_Area_Sum.
  M.section_model.Bar_Area_Sum = 0.0;
  for (long k = 1; k <= M.section_model.NumBars; ++k)
    M.section_model.Bar_Area_Sum = M.section_model.Bar_Area_Sum + M.section_model.Bar_Area(k);
}

// Report text for one strand grade. A note_1 value tells whether note_2 is printed as well.
struct Strand_Type_Text {
  std::string_view type;
  std::string_view note_1;  // empty: no note lines
  std::string_view note_2;
};

// Indexed directly by the strand grade code, so the order of the entries must follow the grade
// codes 0 through 5.
constexpr Strand_Type_Text kStrand_Types[6] = {
    {"=    PCI 250", "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
     "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"},
    {"=    PCI 270", "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
     "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"},
    {"=    PCI 300", "Stress-strain curve defined using grade 300 equation",
     "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"},
    {"= Smooth 145 ksi bars", "", ""},
    {"= Smooth 160 ksi bars", "", ""},
    {"= Deformed bars (150-160 ksi)", "", ""},
};

}  // namespace

void Write_Prestressing_Strand_Details() {
  const Pile_Section& S = Current_Section();
  const std::int32_t grade = S.i_Strand_Grade;

  Report_File.end_line();
  Report_File.line("Prestressing Strand Details:");
  Report_File.line("----------------------------");
  Report_File.end_line();
  // The grade is checked before it indexes the table. Any grade that is not a strand grade prints
  // no type, stress or notes.
  if (Is_Strand_Grade(grade)) {
    const Strand_Type_Text& t = kStrand_Types[grade];
    Report_File.write("(A,T56,A)", {"Strand Type", t.type});
    Report_File.write("(A,T56,A,F10.0,1X,A)", {"Yield Stress, fpu", "= ", M.section_model.rd_Bar_Fy,
                                               M.section_labels.Lbl_Stress.trimmed()});
    // Only the first three grades have stress-strain notes. The bar grades print the type and fpu
    // alone.
    if (!t.note_1.empty()) {
      Report_File.line(t.note_1);
      Report_File.line(t.note_2);
    }
  }
  Report_File.write("(A,T56,A,I10)",
                    {"Number of Reinforcing Strands", "= ", S.i_Number_of_Strands});
  const std::string_view area_format = US_Run() ? "(A,T56,A,F10.3,1X,A)" : "(A,T56,A,F10.7,1X,A)";
  const std::string_view cover_format = US_Run() ? "(A,T56,A,F10.3,1X,A)" : "(A,T56,A,F10.5,1X,A)";
  // Strands placed by hand have no cover in the input, and a single-strand area only
  // when they are all of one size (the geometry table gives each strand's area).
  bool one_size = S.b_Strands_Autopositioned;
  double single_area = S.Strand_Area;
  // Hand-placed strands count as one size only when the count lies in 1..Max_Strand_Codes and
  // every size code equals the first. For example, codes 2, 2, 5 give false and no area line. A
  // count of 0 also gives false.
  if (!S.b_Strands_Autopositioned) {
    const std::int32_t n = S.i_Number_of_Strands;
    one_size = n >= 1 && n <= Max_Strand_Codes;
    for (long k = 2; one_size && k <= n; ++k)
      one_size = S.Strand_Size_Code(k) == S.Strand_Size_Code(1);
    // The single-strand area then comes from the section's first bar area, not from Strand_Area.
    if (one_size) single_area = S.Bar_Area(1);
  }
  if (one_size) {
    Report_File.write(area_format, {"Cross-sectional Area of Single Strand", "= ", single_area,
                                    M.section_labels.Lbl_Area.trimmed()});
  }
  // Only autopositioned strands have a cover value in the input.
  if (S.b_Strands_Autopositioned) {
    Report_File.write(cover_format, {"Concrete Cover Thickness Over Strands", "= ", S.Strand_Cover,
                                     M.section_labels.Lbl_Length.trimmed()});
  }

  Report_File.end_line();
  Report_File.line("Prestressing Strand Geometry:");
  Report_File.line("-----------------------------");
  Report_File.end_line();
  Report_File.line("Strand     Diameter       Area            X             Y");
  // The section works in inches or meters: the three-character length label says so.
  const std::string_view length = M.labels.Label_Length.trimmed();
  // The header puts the length label under the diameter, area and coordinate columns. The area
  // column gets a "sq. " prefix.
  Report_File.write("(A,T12,A,T29,A,A,T43,A,T57,A)",
                    {"  No.", length, "sq. ", length, length, length});
  Report_File.line("------    ---------    ----------    ----------    ----------");
  // Rows print to 3 decimals in inches and to 6 in meters.
  const std::string_view row_format = US_Run() ? "(I4,4F14.3)" : "(I4,4F14.6)";
  for (long k = 1; k <= M.section_model.NumBars; ++k) {
    Report_File.write(row_format,
                      {k, M.section_model.Bar_Diameter(k), M.section_model.Bar_Area(k),
                       M.section_model.Bar_Positions.x(k), M.section_model.Bar_Positions.y(k)});
  }
}

// Concrete areas subtract the bar area. For example, a rectangle with D = 18, b = 18, fc = 5, As =
// 4 and fy = 60 gives 0.85 × 5 × (324 − 4) + 60 × 4 = 1360 + 240 = 1600.
void Compute_Axial_Structural_Capacities() {
  Sum_Bar_Areas();
  const std::int32_t code = M.section_model.i_Geometry_Code;
  const double D = M.section_model.Section_Depth;
  const double b = M.section_model.Section_Width;
  const double fc = M.section_model.rd_Fc;
  const double As = M.section_model.Bar_Area_Sum;
  const double fy = M.section_model.rd_Bar_Fy;
  const double t = M.section_model.Casing_Wall_Thickness;
  // Ain is the area inside the casing wall. Acas and Acore are the steel ring areas of the casing
  // and the core.
  const double Ain = Pi / 4.0 * (D - 2.0 * t) * (D - 2.0 * t);
  const double Acas = Ring_Area(D, t);
  const double Dc = M.section_model.Core_Diameter(1);
  const double Acore = Ring_Area(Dc, M.section_model.Core_Wall_Thickness);

  bool computed = true;
  std::string_view label = "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";
  if (code == Geometry_Rectangle) {
    M.section_model.Nominal_Compression_Capacity = 0.85 * fc * (D * b - As) + fy * As;
  } else if (code == Geometry_Circle && M.section_model.i_Material_Code == Material_Bars) {
    M.section_model.Nominal_Compression_Capacity = 0.85 * fc * (Pi / 4.0 * D * D - As) + fy * As;
  } else if (code == Geometry_Cased_Circle) {
    M.section_model.Nominal_Compression_Capacity =
        M.section_model.rd_Casing_Fy * Acas + 0.85 * fc * (Ain - As) + fy * As;
  } else if (code == Geometry_Cased_Circle_With_Core) {
    // A filled core loses only its steel ring from the concrete. A hollow core loses its whole
    // disk of diameter Dc.
    const double inside =
        M.section_model.b_FillCoreWithConcrete ? Ain - Acore - As : Ain - Pi / 4.0 * Dc * Dc - As;
    M.section_model.Nominal_Compression_Capacity = M.section_model.rd_Casing_Fy * Acas +
                                                   M.section_model.rd_Core_Fy * Acore + fy * As +
                                                   0.85 * fc * inside;
  } else if (code == Geometry_Pipe) {
    // The pipe is a steel ring alone, so its capacity is casing Fy times the ring area.
    M.section_model.Nominal_Compression_Capacity =
        Pi / 4.0 * M.section_model.rd_Casing_Fy * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
    label = "Nom. Axial Structural Capacity = Fy As";
  } else {
    computed = false;
  }

  Report_File.end_line();
  Report_File.line("Axial Structural Capacities:");
  Report_File.line("----------------------------");
  Report_File.end_line();
  // The heading is printed for every geometry, but the capacity line only for those computed
  // above.
  if (computed) {
    Report_File.write(
        "(A,T56,A,F12.3,1X,A)",
        {label, "= ", M.section_model.Nominal_Compression_Capacity, M.section_labels.Lbl_Force});
  }
}

// Besides the capacities, this sets rd_Fr, rd_Ec, rd_Eps0 and rd_Eps_Crack, which the prestress
// strain routine later reads.
void Compute_Tensile_Capacities() {
  Sum_Bar_Areas();
  const double fc = M.section_model.rd_Fc;
  if (US_Run()) {
    // For example, fc = 5 ksi gives sqrt(5000) ≈ 70.71, so Fr ≈ -0.530 ksi and Ec ≈ 57 × 70.71 ≈
    // 4030 ksi.
    M.section_model.rd_Fr = -0.0075 * std::sqrt(Psi_Per_Ksi * fc);  // -7.5 sqrt(psi) psi, in ksi
    M.section_model.rd_Ec = 57.0 * std::sqrt(Psi_Per_Ksi * fc);     // 57000 sqrt(psi) psi, in ksi
  } else {
    M.section_model.rd_Fr = -51.71067969876 * std::sqrt(Psi_Per_KPa * fc);
    M.section_model.rd_Ec = 393001.165710576 * std::sqrt(Psi_Per_KPa * fc);
  }
  // The override replaces only Fr. Ec keeps its formula value.
  if (M.section_model.b_Fr_Override) M.section_model.rd_Fr = M.section_model.rd_Fr_Override;
  // Continuing the example, Eps0 = 8.5 / 4030 ≈ 0.00211. Then sqrt(-0.530/5 + 1) ≈ 0.9455, so
  // Eps_Crack ≈ -0.0545 × 0.00211 ≈ -0.000115, a negative (tensile) strain.
  M.section_model.rd_Eps0 = 1.7 * fc / M.section_model.rd_Ec;
  M.section_model.rd_Eps_Crack =
      -(1.0 - std::sqrt(M.section_model.rd_Fr / fc + 1.0)) * M.section_model.rd_Eps0;

  const std::int32_t code = M.section_model.i_Geometry_Code;
  const double D = M.section_model.Section_Depth;
  const double b = M.section_model.Section_Width;
  const double As = M.section_model.Bar_Area_Sum;
  const double fy = M.section_model.rd_Bar_Fy;
  const double Es = M.section_model.rd_Bar_E;
  const double Ec = M.section_model.rd_Ec;
  const double t = M.section_model.Casing_Wall_Thickness;
  const double Acas = Ring_Area(D, t);
  const double Dc = M.section_model.Core_Diameter(1);
  const double tc = M.section_model.Core_Wall_Thickness;
  const double Acore = Ring_Area(Dc, tc);
  const double gross = Pi / 4.0 * D * D;

  // Every other geometry starts from zero. Codes without a branch below therefore keep a zero
  // cracking load and an unchanged tension capacity.
  if (code != Geometry_Rectangle) M.section_model.Cracking_Tension_Load = 0.0;
  bool cracking_line = true;
  bool computed = true;
  std::string_view label = "Nominal Axial Tensile Capacity  ";
  if (code == Geometry_Rectangle) {
    const double Ac = D * b - As;
    // Negative, because the cracking strain is negative. The steel and concrete share the same
    // strain up to cracking.
    M.section_model.Cracking_Tension_Load = (Es * As + Ec * Ac) * M.section_model.rd_Eps_Crack;
    M.section_model.Nominal_Tension_Capacity = -fy * As;
  } else if (code == Geometry_Circle && M.section_model.i_Material_Code == Material_Bars) {
    const double Ac = gross - As;
    M.section_model.Cracking_Tension_Load = (Es * As + Ec * Ac) * M.section_model.rd_Eps_Crack;
    M.section_model.Nominal_Tension_Capacity = -fy * As;
    // The labels differ only in padding.
    label = "Nominal Axial Tensile Capacity       ";
  } else if (code == Geometry_Cased_Circle) {
    // The casing ring is taken out of the gross disk, leaving the concrete inside and the bars.
    const double Ac = gross - Acas - As;
    M.section_model.Cracking_Tension_Load =
        (M.section_model.rd_Casing_E * Acas + Es * As + Ec * Ac) * M.section_model.rd_Eps_Crack;
    M.section_model.Nominal_Tension_Capacity = -(M.section_model.rd_Casing_Fy * Acas + fy * As);
    label = "Nominal Axial Tensile Capacity       ";
  } else if (code == Geometry_Cased_Circle_With_Core) {
    // A hollow core holds no concrete inside its steel ring.
    const double Ac =
        M.section_model.b_FillCoreWithConcrete
            ? gross - Acas - Acore - As
            : Pi / 4.0 * (D * D - (Dc - 2.0 * tc) * (Dc - 2.0 * tc)) - Acas - Acore - As;
    // Every material shares the cracking strain, each weighted by its own modulus and area.
    M.section_model.Cracking_Tension_Load =
        (M.section_model.rd_Casing_E * Acas + M.section_model.rd_Core_E * Acore + Es * As +
         Ec * Ac) *
        M.section_model.rd_Eps_Crack;
    M.section_model.Nominal_Tension_Capacity =
        -(M.section_model.rd_Casing_Fy * Acas + M.section_model.rd_Core_Fy * Acore + fy * As);
  } else if (code == Geometry_Pipe) {
    // A pipe has no concrete, so it has no cracking load and prints no cracking line.
    M.section_model.Cracking_Tension_Load = 0.0;
    M.section_model.Nominal_Tension_Capacity =
        -Pi / 4.0 * M.section_model.rd_Casing_Fy * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
    cracking_line = false;
  } else {
    computed = false;
  }
  // Unmatched geometries print nothing at all here, not even the blank line that follows the
  // capacities.
  if (!computed) return;
  if (cracking_line) {
    Report_File.write("(A,T56,A,F12.3,1X,A)",
                      {"Tensile Load for Cracking of Concrete", "= ",
                       M.section_model.Cracking_Tension_Load, M.section_labels.Lbl_Force});
  }
  Report_File.write("(A,T56,A,F12.3,1X,A)", {label, "= ", M.section_model.Nominal_Tension_Capacity,
                                             M.section_labels.Lbl_Force});
  Report_File.end_line();
}

}  // namespace kavro
