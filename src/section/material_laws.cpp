// The material laws of the section model: the parameters of its one concrete law, and for
// one trial neutral-axis depth the slice strains and the stresses of concrete, concrete
// inside a steel core, bars or strands, core steel and casing, with the run flags.
#include <cmath>
#include <cstdint>

#include "model/model.h"
#include "model/units.h"
#include "section/section_slices.h"

namespace kavro {

namespace {

constexpr long kN = Max_Slices;

bool US_Section() { return M.options.IUNITS == USCS; }

// Strain at the edge opposite the compression edge, for the trial depth of the search.
double Edge_Strain() {
  const double phi =
      M.section_curves.rd_Curvature(M.section_curves.i_Current_Thrust, M.section_curves.i_curve);
  const double prestrain = Is_Strand_Material(M.section_model.i_Material_Code)
                               ? M.section_model.Prestress_Concrete_Strain
                               : 0.0;
  return (M.section_model.rd_NA_Trial - M.section_model.rd_Depth) * phi + prestrain;
}

// The parabola of the tension side, before the rupture test.
double Tension_Parabola(double e) {
  const double x = std::fabs(e) / M.section_model.rd_Eps0;
  return -M.section_model.rd_Fc * (2.0 * x - x * x);
}

// The compression side: parabola to fc at the peak strain, straight to 0.85 fc at 0.0038,
// a residual 0.001 beyond.
constexpr double kCrushing_Strain = 0.0038;
constexpr double kResidual_Stress = 0.001;
// The ratio x = e / eps0 of the parabola, which holds below x = 1.
double Strain_Ratio(double e) { return e / M.section_model.rd_Eps0; }
double Parabola_Stress(double x) { return M.section_model.rd_Fc * (2.0 * x - x * x); }
double Line_Stress(double e) {
  return M.section_model.rd_Fc - 0.15 * M.section_model.rd_Fc * (e - M.section_model.rd_Eps0) /
                                     (kCrushing_Strain - M.section_model.rd_Eps0);
}
// An input compression law: straight lines from zero strain through the input points,
// the residual stress beyond its last strain, as beyond the internal law's crushing strain.
double Input_Law_Stress(double e) {
  if (e > fn_Crushing_Strain()) return kResidual_Stress;
  double e0 = 0.0, s0 = 0.0;
  for (std::int32_t k = 1; k <= M.section_model.i_Input_Law_Points; ++k) {
    const double e1 = M.section_model.rd_Input_Law_Strain(k),
                 s1 = M.section_model.rd_Input_Law_Stress(k);
    if (e <= e1) return e1 > e0 ? s0 + (s1 - s0) * (e - e0) / (e1 - e0) : s1;
    e0 = e1;
    s0 = s1;
  }
  return s0;
}
double Compression_Stress(double e) {
  if (M.section_model.i_Input_Law_Points > 0) return Input_Law_Stress(e);
  if (e > kCrushing_Strain) return kResidual_Stress;
  const double x = Strain_Ratio(e);
  if (x < 1.0) return Parabola_Stress(x);
  return Line_Stress(e);
}

// The concrete law over the slices from the compression edge down, starting cracked or
// not: once a slice cracks (its tension beyond the rupture stress, or any tension of a
// fully cracked section), it and every later slice on the tension side carry nothing.
// Returns whether the concrete ends cracked.
bool Concrete_Slice_Stresses(bool cracked, bool fully_cracked,
                             FArray<double, 1, Max_Slices>& stress) {
  for (long i = 1; i <= kN; ++i) {
    const double e = M.section_model.SliceStrain(i);
    double s = 0.0;
    if (e <= 0.0) {
      if (!cracked) {
        s = Tension_Parabola(e);
        if (s < M.section_model.rd_Fr || fully_cracked) {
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
    if (flag) M.section_model.b_Steel_Yielded = true;
  } else if (s < -fy) {
    s = -fy;
    if (flag) M.section_model.b_Steel_Yielded = true;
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
  const std::int32_t size = M.sections.Pile_Section(M.run.i_Current_Section).i_Strand_Size;
  if (size == Deformed_Bar_0625_In_157_Ksi) return 157.0;
  if (size == Deformed_Bar_1_In_160_Ksi || size == Deformed_Bar_125_In_160_Ksi) return 160.0;
  return 150.0;
}

double Strand_Stress_Ksi(std::int32_t material, double e) {
  switch (material) {
    case Material_Strand_250:
      return PCI_Strand(e, 0.0076, 250.0, 0.04, 0.0064, true);
    case Material_Strand_270:
      return PCI_Strand(e, 0.0086, 270.0, 0.04, 0.007, false);
    case Material_Strand_300:
      return PCI_Strand(e, 0.0088846, 300.0, 0.0835, 0.0071, true);
    case Material_Smooth_Bars_145:
      return Bar_Law(e, 145.0, 0.005);
    case Material_Smooth_Bars_160:
      return Bar_Law(e, 160.0, 0.005517241379310344);
    default: {
      const double fpu = Deformed_Bar_fpu();
      return Bar_Law(e, fpu, fpu / 29000.0);
    }
  }
}

}  // namespace

void Compute_Confined_Concrete_Parameters(std::int32_t law) {
  if (law == Concrete_Law_None) {
    M.section_model.rd_Ec = 0.0;
    return;
  }
  if (law != Concrete_Law_Section) return;
  const bool us = US_Section();
  const double fc = us ? M.section_model.rd_Fc : M.section_model.rd_Fc / KPa_Per_Ksi;  // ksi
  const double r = std::sqrt(Psi_Per_Ksi * fc);  // sqrt of fc in psi
  double Ec = 57.0 * r;
  double Fr = M.section_model.i_Material_Code == Material_Bars ? -0.0075 * r : -0.004 * r;
  if (M.section_model.b_Fr_Override)
    Fr = us ? M.section_model.rd_Fr_Override : M.section_model.rd_Fr_Override / KPa_Per_Ksi;
  M.section_model.rd_Eps0 = 1.7 * fc / Ec;
  M.section_model.rd_Eps_Crack = -M.section_model.rd_Eps0 * (1.0 - std::sqrt(1.0 + Fr / fc));
  if (!us) {  // back to kPa, fc included
    M.section_model.rd_Fc = fc * KPa_Per_Ksi;
    Ec = Ec * KPa_Per_Ksi;
    Fr = Fr * KPa_Per_Ksi;
  }
  M.section_model.rd_Ec = Ec;
  M.section_model.rd_Fr = Fr;
}

double fn_Crushing_Strain() {
  return M.section_model.i_Input_Law_Points > 0
             ? M.section_model.rd_Input_Law_Strain(M.section_model.i_Input_Law_Points)
             : kCrushing_Strain;
}

void Compute_Slice_Strains(double phi, double dn) {
  for (long i = 1; i <= kN; ++i)
    M.section_model.SliceStrain(i) = (dn - M.section_model.SliceCentroidDepth(i)) * phi;
}

void Compute_Concrete_Stresses() {
  if (M.section_model.i_Concrete_Law == Concrete_Law_None) {
    M.section_model.Concrete_Slice_Stress.fill(0.0);
    return;
  }
  if (M.section_model.i_Concrete_Law != Concrete_Law_Section) return;
  const double et = Edge_Strain();
  M.section_curves.rd_Tens_Strain(M.section_curves.i_Current_Thrust, M.section_curves.i_curve) = et;
  M.section_model.b_Section_Cracked =
      Concrete_Slice_Stresses(et < M.section_model.rd_Eps_Crack, M.section_model.b_Fully_Cracked,
                              M.section_model.Concrete_Slice_Stress);
}

void Compute_Concrete_Stresses_Inside_Core() {
  if (M.section_model.i_Core_Concrete_Law != Concrete_Law_Section) return;
  if (Edge_Strain() < M.section_model.rd_Eps_Crack) M.section_model.b_Section_Cracked = true;
  // Starts from what the section's concrete left; b_Fully_Cracked acts only through it.
  M.section_model.b_Section_Cracked = Concrete_Slice_Stresses(
      M.section_model.b_Section_Cracked, false, M.section_model.Inner_Concrete_Slice_Stress);
}

void Compute_Rebar_Stresses() {
  const std::int32_t material = M.section_model.i_Material_Code;
  if (material == Material_Bars) {
    // Every slice is limited. Whether the bars yield is judged at their centres in the
    // balanced state of the point (fn_Bar_Stress), not here at the search's trial depths.
    for (long i = 1; i <= kN; ++i) {
      M.section_model.Rebar_Slice_Stress(i) =
          Elastic_Plastic(M.section_model.rd_Bar_E, M.section_model.rd_Bar_Fy,
                          M.section_model.SliceStrain(i), false);
    }
  } else if (Is_Strand_Material(material)) {
    const bool us = US_Section();
    for (long i = 1; i <= kN; ++i) {
      const double s = Strand_Stress_Ksi(
          material, M.section_model.SliceStrain(i) + M.section_model.Prestress_Steel_Strain);
      M.section_model.Rebar_Slice_Stress(i) = us ? s : s * KPa_Per_Ksi;
    }
  } else {
    M.section_model.Rebar_Slice_Stress.fill(0.0);  // a steel pipe has no bars
  }
}

double fn_Bar_Stress(double e) {
  const std::int32_t material = M.section_model.i_Material_Code;
  if (material == Material_Bars)
    return Elastic_Plastic(M.section_model.rd_Bar_E, M.section_model.rd_Bar_Fy, e, false);
  if (Is_Strand_Material(material)) {
    const double s = Strand_Stress_Ksi(material, e + M.section_model.Prestress_Steel_Strain);
    return US_Section() ? s : s * KPa_Per_Ksi;
  }
  return 0.0;
}

void Compute_Core_Stresses() {
  // Stresses outside the core's slices are 0 too: readers of all slices must not see a
  // stress an earlier section left there.
  M.section_model.Core_Slice_Stress.fill(0.0);
  if (M.section_model.Core_Wall_Thickness <= 0.0)
    return;  // no core steel (the void of a hollow section)
  for (long i = M.section_model.Core_Top_Slice; i <= M.section_model.Core_Bottom_Slice; ++i) {
    M.section_model.Core_Slice_Stress(i) =
        Elastic_Plastic(M.section_model.rd_Core_E, M.section_model.rd_Core_Fy,
                        M.section_model.SliceStrain(i), true);
  }
}

bool Prepare_Quick_Axial_Force(Quick_Axial_Force& q) {
  q.usable = false;
  q.phi = 0.0;
  const std::int32_t g = M.section_model.i_Geometry_Code;
  if (!(g == Geometry_Rectangle || g == Geometry_Circle || g == Geometry_Polygon ||
        g == Geometry_Polygon_With_Void) ||
      M.section_model.i_Concrete_Law != Concrete_Law_Section)
    return false;
  // The quick sums know the parts of the internal law only.
  if (M.section_model.i_Input_Law_Points > 0) return false;
  // Slices in order of depth and finite areas: at a positive curvature the strains are
  // finite (or an overflow to an infinity, never a NaN) and fall from slice to slice, so
  // that the slices of each part of the concrete law follow one another, and every
  // stress the quick sums leave out is 0 and adds nothing.
  for (long i = 1; i <= kN; ++i) {
    if (!std::isfinite(M.section_model.SliceCentroidDepth(i)) ||
        !std::isfinite(M.section_model.Concrete_Slice_Area(i)) ||
        !std::isfinite(M.section_model.Rebar_Slice_Area(i))) {
      return false;
    }
    if (i > 1 && M.section_model.SliceCentroidDepth(i) < M.section_model.SliceCentroidDepth(i - 1))
      return false;
  }
  const std::int32_t material = M.section_model.i_Material_Code;
  q.steel = material == Material_Bars ? Material_Bars
                                      : (Is_Strand_Material(material) ? material : Material_None);
  if (q.steel == Material_Bars &&
      !(M.section_model.rd_Bar_E > 0.0 && std::isfinite(M.section_model.rd_Bar_E) &&
        std::isfinite(M.section_model.rd_Bar_Fy))) {
    return false;
  }
  if (Is_Strand_Material(q.steel) && !std::isfinite(M.section_model.Prestress_Steel_Strain))
    return false;
  std::int32_t n = 0;
  if (q.steel != Material_None) {
    for (long i = 1; i <= kN; ++i) {
      if (M.section_model.Rebar_Slice_Area(i) != 0.0)
        q.bar_slice(++n) = static_cast<std::int32_t>(i);
    }
  }
  q.bar_slices = n;
  q.usable = true;
  return true;
}

bool Set_Quick_Axial_Force_Point(Quick_Axial_Force& q) {
  const double phi =
      M.section_curves.rd_Curvature(M.section_curves.i_Current_Thrust, M.section_curves.i_curve);
  q.phi = q.usable && phi > 0.0 && std::isfinite(phi) ? phi : 0.0;
  return q.phi > 0.0;
}

namespace {

// The quick sums at N trial depths of one point, made together so that the sums of one
// depth wait on those of the others no longer than on their own slices; the run flags and
// forces are left as evaluations at the depths one after another leave them.
template <int N>
void Quick_Sums(const Quick_Axial_Force& q, const double (&dn)[N], double (&total)[N]) {
  const double phi = q.phi;
  auto strain = [phi](double d, long i) {
    return (d - M.section_model.SliceCentroidDepth(i)) * phi;
  };

  // The concrete law as Concrete_Slice_Stresses applies it, to falling strains: the slices
  // beyond the crushing strain, on the straight line, on the parabola and in tension follow
  // one another from the top. The compressed slices' forces are formed part by part, then
  // summed in slice order.
  const double et = Edge_Strain();
  M.section_curves.rd_Tens_Strain(M.section_curves.i_Current_Thrust, M.section_curves.i_curve) = et;
  long tension[N];
  double force[N][Max_Slices + 1];
  for (int v = 0; v < N; ++v) {
    const double d = dn[v];
    long t = 1;  // the first slice in tension, by halving [t, end)
    for (long end = kN + 1; t < end;) {
      const long mid = t + (end - t) / 2;
      const bool compressed = strain(d, mid) > 0.0;
      t = compressed ? mid + 1 : t;
      end = compressed ? end : mid;
    }
    long line = 1;
    while (line < t && strain(d, line) > kCrushing_Strain) ++line;
    long parabola = line;
    while (parabola < t && !(Strain_Ratio(strain(d, parabola)) < 1.0)) ++parabola;
    double* f = force[v];
    for (long i = 1; i < line; ++i)
      f[i] = M.section_model.Concrete_Slice_Area(i) * kResidual_Stress;
    for (long i = line; i < parabola; ++i)
      f[i] = M.section_model.Concrete_Slice_Area(i) * Line_Stress(strain(d, i));
    for (long i = parabola; i < t; ++i) {
      f[i] = M.section_model.Concrete_Slice_Area(i) * Parabola_Stress(Strain_Ratio(strain(d, i)));
    }
    tension[v] = t;
  }
  double concrete[N];
  long common = kN + 1;
  for (int v = 0; v < N; ++v) {
    concrete[v] = 0.0;
    if (tension[v] < common) common = tension[v];
  }
  for (long i = 1; i < common; ++i) {
    for (int v = 0; v < N; ++v) concrete[v] = concrete[v] + force[v][i];
  }
  // Tension: the parabola until a slice cracks; that slice and all below it carry nothing.
  const bool fully_cracked = M.section_model.b_Fully_Cracked;
  bool cracked = false;
  for (int v = 0; v < N; ++v) {
    for (long i = common; i < tension[v]; ++i) concrete[v] = concrete[v] + force[v][i];
    cracked = et < M.section_model.rd_Eps_Crack;
    for (long i = tension[v]; i <= kN && !cracked; ++i) {
      const double s = Tension_Parabola(strain(dn[v], i));
      if (s < M.section_model.rd_Fr || fully_cracked) {
        cracked = true;
      } else {
        concrete[v] = concrete[v] + M.section_model.Concrete_Slice_Area(i) * s;
      }
    }
  }
  M.section_model.b_Section_Cracked = cracked;

  // The steel of the slices that hold some; a slice without steel adds a zero force.
  double steel[N];
  for (int v = 0; v < N; ++v) steel[v] = 0.0;
  if (q.steel == Material_Bars) {
    const double E = M.section_model.rd_Bar_E, fy = M.section_model.rd_Bar_Fy;
    for (std::int32_t k = 1; k <= q.bar_slices; ++k) {
      const long i = q.bar_slice(k);
      const double A = M.section_model.Rebar_Slice_Area(i);
      for (int v = 0; v < N; ++v)
        steel[v] = steel[v] + A * Elastic_Plastic(E, fy, strain(dn[v], i), false);
    }
  } else if (Is_Strand_Material(q.steel)) {
    const bool us = US_Section();
    for (std::int32_t k = 1; k <= q.bar_slices; ++k) {
      const long i = q.bar_slice(k);
      for (int v = 0; v < N; ++v) {
        const double s =
            Strand_Stress_Ksi(q.steel, strain(dn[v], i) + M.section_model.Prestress_Steel_Strain);
        steel[v] = steel[v] + M.section_model.Rebar_Slice_Area(i) * (us ? s : s * KPa_Per_Ksi);
      }
    }
  }
  for (int v = 0; v < N; ++v) total[v] = concrete[v] + steel[v];
  M.section_model.Concrete_Force = concrete[N - 1];
  M.section_model.Rebar_Force = steel[N - 1];
  M.section_model.Total_Axial_Force = total[N - 1];
}

}  // namespace

double fn_Quick_Axial_Force(const Quick_Axial_Force& q, double dn) {
  if (!(q.phi > 0.0) || !std::isfinite(dn)) {
    Compute_Axial_Thrust_Force(dn);
    return M.section_model.Total_Axial_Force;
  }
  const double at[1] = {dn};
  double total[1];
  Quick_Sums(q, at, total);
  return total[0];
}

void Quick_Axial_Forces(const Quick_Axial_Force& q, double x, double below, double above,
                        double& f_x, double& f_below, double& f_above) {
  if (!(q.phi > 0.0) || !std::isfinite(x) || !std::isfinite(below) || !std::isfinite(above)) {
    f_x = fn_Quick_Axial_Force(q, x);
    f_below = fn_Quick_Axial_Force(q, below);
    f_above = fn_Quick_Axial_Force(q, above);
    return;
  }
  const double at[3] = {x, below, above};
  double total[3];
  Quick_Sums(q, at, total);
  f_x = total[0];
  f_below = total[1];
  f_above = total[2];
}

void Compute_Casing_Stresses() {
  for (long i = 1; i <= kN; ++i) {
    M.section_model.Casing_Slice_Stress(i) =
        Elastic_Plastic(M.section_model.rd_Casing_E, M.section_model.rd_Casing_Fy,
                        M.section_model.SliceStrain(i), true);
  }
}

}  // namespace kavro
