// The material laws of the section model: the parameters of its one concrete law, and for
// one trial neutral-axis depth the slice strains and the stresses of concrete, concrete
// inside a steel core, bars or strands, core steel and casing, with the run flags.
#include <cmath>
#include <cstdint>

#include "model/model.h"
#include "section/section_slices.h"

namespace kavro {

namespace {

constexpr long kN = Max_Slices;

// kPa per ksi: the concrete formulas and the strand laws are written in ksi.
constexpr double kKPa_Per_Ksi = 6894.757291;

bool US_Section() { return M.i_Unit_Code == USCS; }

// Strain at the edge opposite the compression edge, for the trial depth of the search.
double Edge_Strain() {
  const double phi = M.rd_Curvature(M.i_Current_Thrust, M.i_curve);
  const double prestrain = M.i_Material_Code >= 3 ? M.Prestress_Concrete_Strain : 0.0;
  return (M.rd_NA_Trial - M.rd_Depth) * phi + prestrain;
}

// The parabola of the tension side, before the rupture test.
double Tension_Parabola(double e) {
  const double x = std::fabs(e) / M.rd_Eps0;
  return -M.rd_Fc * (2.0 * x - x * x);
}

// The compression side: parabola to fc at the peak strain, straight to 0.85 fc at 0.0038,
// a residual 0.001 beyond.
double Compression_Stress(double e) {
  if (e > 0.0038) return 0.001;
  const double x = e / M.rd_Eps0;
  if (x < 1.0) return M.rd_Fc * (2.0 * x - x * x);
  return M.rd_Fc - 0.15 * M.rd_Fc * (e - M.rd_Eps0) / (0.0038 - M.rd_Eps0);
}

// The concrete law over the slices from the compression edge down, starting cracked or
// not: once a slice cracks (its tension beyond the rupture stress, or any tension of a
// fully cracked section), it and every later slice on the tension side carry nothing.
// Returns whether the concrete ends cracked.
bool Concrete_Slice_Stresses(bool cracked, bool fully_cracked,
                             FArray<double, 1, Max_Slices>& stress) {
  for (long i = 1; i <= kN; ++i) {
    const double e = M.SliceStrain(i);
    double s = 0.0;
    if (e <= 0.0) {
      if (!cracked) {
        s = Tension_Parabola(e);
        if (s < M.rd_Fr || fully_cracked) {
          cracked = true;
          s = 0.0;
        }
      }
    } else {
      s = Compression_Stress(e);
    }
    stress(i) = s;
  }
  return cracked;
}

// Elastic steel limited to +-fy; a cut raises the yield flag when `flag` allows.
double Elastic_Plastic(double E, double fy, double e, bool flag) {
  double s = E * e;
  if (s > fy) {
    s = fy;
    if (flag) M.b_Steel_Yielded = true;
  } else if (s < -fy) {
    s = -fy;
    if (flag) M.b_Steel_Yielded = true;
  }
  return s;
}

// Seven-wire strand, ksi: elastic (28500 ksi) up to the break strain eb, then
// fpu - a / (|e| - e0), never beyond fpu. `closed` puts the negative break point itself
// on the curved branch.
double PCI_Strand(double e, double eb, double fpu, double a, double e0, bool closed) {
  const bool below = closed ? e <= -eb : e < -eb;
  if (below) {
    double s = -(fpu - a / (std::fabs(e) - e0));
    if (s < -fpu) s = -fpu;
    return s;
  }
  if (e <= eb) return 28500.0 * e;
  double s = fpu - a / (e - e0);
  if (s > fpu) s = fpu;
  return s;
}

// High-strength bars, ksi: elastic-perfectly plastic at 29000 ksi, the negative yield
// strain itself yielded.
double Bar_Law(double e, double fy, double ey) {
  if (e <= -ey) return -fy;
  if (e <= ey) return 29000.0 * e;
  return fy;
}

// Strength of deformed bars by their size code.
double Deformed_Bar_fpu() {
  const std::int32_t size = M.Pile_Section(M.i_Current_Section).i_Strand_Size;
  if (size == 0) return 157.0;
  if (size == 2 || size == 4) return 160.0;
  return 150.0;
}

double Strand_Stress_Ksi(std::int32_t material, double e) {
  switch (material) {
    case 4:
      return PCI_Strand(e, 0.0076, 250.0, 0.04, 0.0064, true);
    case 5:
      return PCI_Strand(e, 0.0086, 270.0, 0.04, 0.007, false);
    case 6:
      return PCI_Strand(e, 0.0088846, 300.0, 0.0835, 0.0071, true);
    case 7:
      return Bar_Law(e, 145.0, 0.005);
    case 8:
      return Bar_Law(e, 160.0, 0.005517241379310344);
    default: {
      const double fpu = Deformed_Bar_fpu();
      return Bar_Law(e, fpu, fpu / 29000.0);
    }
  }
}

}  // namespace

void Compute_Confined_Concrete_Parameters(std::int32_t law) {
  if (law == 1) {
    M.rd_Ec = 0.0;
    return;
  }
  if (law != 2) return;
  const bool us = US_Section();
  const double fc = us ? M.rd_Fc : M.rd_Fc / kKPa_Per_Ksi;  // ksi
  const double r = std::sqrt(1000.0 * fc);                  // sqrt of fc in psi
  double Ec = 57.0 * r;
  double Fr = M.i_Material_Code == 2 ? -0.0075 * r : -0.004 * r;
  M.rd_Eps0 = 1.7 * fc / Ec;
  M.rd_Eps_Crack = -M.rd_Eps0 * (1.0 - std::sqrt(1.0 + Fr / fc));
  if (!us) {  // back to kPa, fc included
    M.rd_Fc = fc * kKPa_Per_Ksi;
    Ec = Ec * kKPa_Per_Ksi;
    Fr = Fr * kKPa_Per_Ksi;
  }
  M.rd_Ec = Ec;
  M.rd_Fr = Fr;
}

void Compute_Slice_Strains(double phi, double dn) {
  for (long i = 1; i <= kN; ++i) M.SliceStrain(i) = (dn - M.SliceCentroidDepth(i)) * phi;
}

void Compute_Concrete_Stresses() {
  if (M.i_Concrete_Law == 1) {
    M.Concrete_Slice_Stress.fill(0.0);
    return;
  }
  if (M.i_Concrete_Law != 2) return;
  const double et = Edge_Strain();
  M.rd_Tens_Strain(M.i_Current_Thrust, M.i_curve) = et;
  M.b_Section_Cracked =
      Concrete_Slice_Stresses(et < M.rd_Eps_Crack, M.b_Fully_Cracked, M.Concrete_Slice_Stress);
}

void Compute_Concrete_Stresses_Inside_Core() {
  if (M.i_Core_Concrete_Law != 2) return;
  if (Edge_Strain() < M.rd_Eps_Crack) M.b_Section_Cracked = true;
  // Starts from what the section's concrete left; b_Fully_Cracked acts only through it.
  M.b_Section_Cracked =
      Concrete_Slice_Stresses(M.b_Section_Cracked, false, M.Inner_Concrete_Slice_Stress);
}

void Compute_Rebar_Stresses() {
  const std::int32_t material = M.i_Material_Code;
  if (material == 2) {
    // Every slice is limited; only a section that has bars can report them yielded.
    const bool flag = M.NumBars > 0;
    for (long i = 1; i <= kN; ++i) {
      M.Rebar_Slice_Stress(i) = Elastic_Plastic(M.rd_Bar_E, M.rd_Bar_Fy, M.SliceStrain(i), flag);
    }
  } else if (material >= 4 && material <= 9) {
    const bool us = US_Section();
    for (long i = 1; i <= kN; ++i) {
      const double s = Strand_Stress_Ksi(material, M.SliceStrain(i) + M.Prestress_Steel_Strain);
      M.Rebar_Slice_Stress(i) = us ? s : s * kKPa_Per_Ksi;
    }
  } else {
    M.Rebar_Slice_Stress.fill(0.0);  // a steel pipe has no bars
  }
}

void Compute_Core_Stresses() {
  // Stresses outside the core's slices are 0 too: readers of all slices must not see a
  // stress an earlier section left there.
  M.Core_Slice_Stress.fill(0.0);
  if (M.Core_Wall_Thickness <= 0.0) return;  // no core steel (the void of a hollow section)
  for (long i = M.Core_Top_Slice; i <= M.Core_Bottom_Slice; ++i) {
    M.Core_Slice_Stress(i) = Elastic_Plastic(M.rd_Core_E, M.rd_Core_Fy, M.SliceStrain(i), true);
  }
}

void Compute_Casing_Stresses() {
  for (long i = 1; i <= kN; ++i) {
    M.Casing_Slice_Stress(i) =
        Elastic_Plastic(M.rd_Casing_E, M.rd_Casing_Fy, M.SliceStrain(i), true);
  }
}

}  // namespace kavro
