// The prestress of a section with strands: the effective force after losses, the strains
// it leaves in concrete and strands, the cracking load and the capacity estimates of the
// precast-concrete equations, with their report block once per section.
#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "section/section_slices.h"

namespace kavro {

namespace {

// The slice arrays are read from index 1 through Max_Slices, so every slice slot is summed whether
// or not it carries area.
constexpr long kN = Max_Slices;

// The error block of an area that leaves no prestress state (report only).
void Area_Error(const Message& error, std::string_view part, double value) {
  // The block is written and the error recorded before the caller returns, so no strain, capacity
  // or cracking load is stored for the section when an area sum is zero or negative.
  Report_File.line(error.heading);
  Report_File.end_line();
  Report_File.line("An error occurred in the computation of stresses due to prestressing.");
  Report_File.write("(A,A,A)",
                    {"The computed area of ", part, " in the section is less than 0.0."});
  Report_File.write("(A,F0.5)", {"The computed value is ", value});
  Record_Error(error);
}

// Coefficient of the nominal moment estimate Mn = k D As fpu, by section kind and type.
struct Moment_Estimate {
  double k;
  std::string_view label;
};
// The coefficient depends on the section kind, and for the two polygon kinds also on the current
// pile section's type. For example, a polygon kind whose type is the octagon gets 0.32, and any
// other polygon type gets 0.37. Any kind not named falls to 0.32.
Moment_Estimate Moment_Coefficient() {
  const std::int32_t type = M.sections.Pile_Section(M.run.i_Current_Section).i_Section_Type;
  switch (M.section_model.i_Section_Kind) {
    case Kind_Prestressed_Round_Void:
      return {0.34, "Mn = 0.34 D As fpu"};
    case Kind_Prestressed_Polygon:  // octagonal, or square
      return type == Section_Prestressed_Octagon ? Moment_Estimate{0.32, "Mn = 0.32 D As fpu"}
                                                 : Moment_Estimate{0.37, "Mn = 0.37 D As fpu"};
    case Kind_Prestressed_Polygon_Void:  // octagonal with void, or square with void
      return type == Section_Prestressed_Octagon_Void ? Moment_Estimate{0.34, "Mn = 0.34 D As fpu"}
                                                      : Moment_Estimate{0.38, "Mn = 0.38 D As fpu"};
    default:  // Kind_Prestressed_Round: the only other kind with strands
      return {0.32, "Mn = 0.32 D As fpu"};
  }
}

// Values gathered once by the strain routine and handed whole to the report block. The label
// carries the moment equation text that goes with the chosen coefficient.
struct Prestress_Values {
  double Pi, loss, Ac, As, f_pc, Es, eps_s, eps_c, crack, Pn, N, Nt, Mn;
  std::string_view label;
};

// In US customary runs the initial and effective forces are divided by Pounds_Per_Kip, so they
// print in kips. For example, Pi = 500000 lb with loss 0.2 prints 500 and 400.
void Write_Prestress_Block(const Prestress_Values& v, bool us) {
  const std::string_view F = M.section_labels.Lbl_Force.view();
  const std::string_view L = M.section_labels.Lbl_Length.view();
  Report_File.end_line();
  Report_File.line("Computation of Loss of Prestress:");
  Report_File.line("---------------------------------");
  Report_File.end_line();
  const double force = us ? v.Pi / Pounds_Per_Kip : v.Pi;
  const double effective = us ? v.Pi * (1.0 - v.loss) / Pounds_Per_Kip : v.Pi * (1.0 - v.loss);
  // Areas print to 3 decimals in square inches but to 6 in square meters, where the values are
  // small.
  const std::string_view area_format = us ? "(A,T56,A,F12.3,A,A)" : "(A,T56,A,F12.6,A,A)";
  Report_File.write("(A,T56,A,F12.3,1X,A)", {"Initial Prestressing Force", "= ", force, F});
  Report_File.write("(A,T56,A,F12.3)", {"Fraction of Loss of Prestress", "= ", v.loss});
  Report_File.write("(A,T56,A,F12.3,1X,A)",
                    {"Effective Prestressing Force After Losses", "= ", effective, F});
  Report_File.write(area_format, {"Area of Concrete, Ac      ", "= ", v.Ac, " sq.", L});
  Report_File.write(area_format, {"Area of Steel, As         ", "= ", v.As, " sq.", L});
  const std::string_view S = M.section_labels.Lbl_Stress.trimmed();
  Report_File.write("(A,T56,A,F12.3,1X,A)",
                    {"Stress in Concrete After Losses, f_pc", "= ", v.f_pc, S});
  // The steel stress is the strain times Es, so it prints negative, because the strand strain is
  // negative (tension).
  Report_File.write("(A,T56,A,F12.3,1X,A)",
                    {"Stress in Steel After Losses", "= ", v.eps_s * v.Es, S});
  Report_File.write("(A,T56,A,F12.7)",
                    {"Compressive Strain in Concrete After Losses", "= ", v.eps_c});
  Report_File.write("(A,T56,A,F12.7)", {"Tensile Strain in Steel After Losses", "= ", v.eps_s});
  Report_File.write("(A,T56,A,F12.3,1X,A)", {"Axial Tension Load for Cracking of Concrete", "= ",
                                             v.crack, M.section_labels.Lbl_Force.trimmed()});
  Report_File.end_line();
  Report_File.line("Estimated Structural Capacities Computed Using PCI Equations:");
  Report_File.line("-------------------------------------------------------------");
  Report_File.end_line();
  Report_File.write("(A,T56,A,F12.3,1X,A)",
                    {"Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", "= ", v.Pn, F});
  Report_File.write("(A,T56,A,F12.3,1X,A)",
                    {"Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", "= ", v.N, F});
  Report_File.write("(A,T56,A,F12.3,1X,A)",
                    {"Axial Capacity in Tension, Nt = As fpu", "= ", v.Nt, F});
  Report_File.write("(A,A,T56,A,F12.3,1X,A)", {"Nom. Moment Capacity, ", v.label, "= ", v.Mn,
                                               M.labels.Label_Moment_Wide.trimmed()});
  Report_File.end_line();
  // These notes are fixed text and are printed whatever the input values are.
  Report_File.line("Note:  The estimate of nominal moment capacity is based on equations that    ");
  Report_File.line("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
  Report_File.line("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
  Report_File.line("zero. When input values for these factors are different, the estimated value ");
  Report_File.line("of nominal moment capacity will differ from the capacity computed by Kavro   ");
  Report_File.line("and should be considered only as an approximate check.");
  Report_File.end_line();
}

}  // namespace

// Needs rd_Ec and rd_Eps_Crack, which Compute_Tensile_Capacities sets, and rd_Initial_Prestress,
// rd_Prestress_Loss, rd_Bar_E and rd_Depth from the section model.
void Calc_Bending_Strains_Due_To_Prestressing() {
  double Ac = 0.0, As = 0.0;
  for (long i = 1; i <= kN; ++i) {
    Ac = Ac + M.section_model.Concrete_Slice_Area(i);
    As = As + M.section_model.Rebar_Slice_Area(i);
  }
  // Stored before the area checks, so the steel area is kept even when the routine stops on an
  // error.
  M.section_model.Prestress_Steel_Area = As;
  if (Ac <= 0.0) {
    Area_Error(msg::Prestress_Concrete_Area, "concrete", Ac);
    return;
  }
  if (As <= 0.0) {
    Area_Error(msg::Prestress_Strand_Area, "steel", As);
    return;
  }
  // Starts the curve from a clean state: the slice strains are zeroed and the curve counter is put
  // back to its first point.
  M.section_model.SliceStrain.fill(0.0);
  M.section_curves.i_curve = 1;

  const bool us = M.options.IUNITS == USCS;
  Prestress_Values v{};
  v.Pi = M.section_model.rd_Initial_Prestress;
  v.loss = M.section_model.rd_Prestress_Loss;
  v.Ac = Ac;
  v.As = As;
  v.Es = M.section_model.rd_Bar_E;
  const double Ec = M.section_model.rd_Ec;
  // The effective force after losses. For example, Pi = 500000 with loss 0.2 gives Pe = 400000.
  const double Pe = (1.0 - v.loss) * v.Pi;
  // US customary: the force is in pounds, the stresses in ksi.
  if (us) {
    // The strand strain is negative (tension) and the concrete strain is positive (compression).
    // For example, with Pe = 400000 lb, As = 2, Es = 28500 ksi, Ac = 300 and Ec = 4000, this gives
    // eps_s = -400/57000 ≈ -0.00702 and eps_c = 400/1200000 ≈ 0.000333.
    v.eps_s = -Pe / (Pounds_Per_Kip * As * v.Es);
    v.eps_c = Pe / (Pounds_Per_Kip * Ac * Ec);
  } else {
    v.eps_s = -Pe / (As * v.Es);
    v.eps_c = Pe / (Ac * Ec);
  }
  M.section_model.Prestress_Steel_Strain = v.eps_s;
  M.section_model.Prestress_Concrete_Strain = v.eps_c;
  // Continuing the example, f_pc = 0.000333 × 4000 ≈ 1.33 ksi.
  v.f_pc = v.eps_c * Ec;
  const double Ag = As + Ac;
  const double fc = M.section_model.rd_Fc;
  const double fpu = M.section_model.rd_Bar_Fy;
  const double eps_r = M.section_model.rd_Eps_Crack;
  // Ag is the steel area plus the concrete slice area, which together make the gross area for the
  // precast-concrete equations.
  v.Pn = (0.85 * fc - 0.6 * v.f_pc) * Ag;
  v.N = (0.33 * fc - 0.27 * v.f_pc) * Ag;
  // Negative, by the convention that tension forces are negative.
  v.Nt = -(As * fpu);
  // The concrete carries Ac·Ec·eps_r at cracking. The strands start from their prestrain eps_s and
  // move by the same eps_r, so their force uses the sum of the two.
  v.crack = Ac * Ec * eps_r + (eps_r + v.eps_s) * As * v.Es;
  const Moment_Estimate estimate = Moment_Coefficient();
  v.Mn = estimate.k * M.section_model.rd_Depth * As * fpu;
  v.label = estimate.label;
  // These replace the values stored by the axial capacity routines. Find_Neutral_Axis scales its
  // balance tolerance by the difference Pn − Nt.
  M.section_model.Nominal_Compression_Capacity = v.Pn;
  M.section_model.Nominal_Tension_Capacity = v.Nt;
  M.section_model.Cracking_Tension_Load = v.crack;

  // The flag keeps the block to one printing while it stays set, even though the strains are
  // recomputed on every call.
  if (!M.section_model.b_Prestress_Reported) {
    Write_Prestress_Block(v, us);
    M.section_model.b_Prestress_Reported = true;
  }
}

}  // namespace kavro
