// Set-up of the section under analysis for its moment-curvature curves: depth, width,
// outline and slice layout, and the area of every part of the section in every slice.
#include "section/section_slices.h"

#include <cmath>
#include <cstdint>

#include "model/model.h"
#include "report/files.h"

namespace kavro {

namespace {

constexpr long kN = Max_Slices;

using Slice_Row = FArray<double, 1, Max_Slices>;

// pi D^2 / 4, the square formed first.
double Circle_Area(double D) { return Pi * (D * D) / 4.0; }

// Parts of a circle of diameter De whose top lies at yt, over slices it..ib, the last
// holding the whole area A: segment areas measured from the top, then their differences.
// A circle within one slice puts A there. Slices outside it..ib are left untouched.
void Circle_Slice_Parts(double De, double yt, std::int32_t it, std::int32_t ib, double A,
                        Slice_Row& parts) {
  if (it == ib) {
    parts(it) = A;
    return;
  }
  for (std::int32_t i = it; i <= ib - 1; ++i)
    parts(i) = fn_Circular_Segment_Area(De, yt - M.section_model.SliceY(i));
  parts(ib) = A;
  for (std::int32_t i = ib; i >= it + 1; --i) parts(i) = parts(i) - parts(i - 1);
}

// The same for a circle given by its top and bottom ordinates, which fix its slices.
void Circle_Parts_Between(double De, double yt, double yb, double A, Slice_Row& parts,
                          std::int32_t& it, std::int32_t& ib) {
  it = fn_FindSliceY(yt);
  ib = fn_FindSliceY(yb);
  Circle_Slice_Parts(De, yt, it, ib, A, parts);
}

Slice_Row Parts;  // scratch of the part routines

void Subtract_From_Concrete(const Slice_Row& area) {
  for (long i = 1; i <= kN; ++i)
    M.section_model.Concrete_Slice_Area(i) = M.section_model.Concrete_Slice_Area(i) - area(i);
}

// The rectangle of a square section, counter-clockwise from the lower left.
void Set_Rectangle_Outline(double w, double d) {
  const double x[4] = {-w / 2.0, w / 2.0, w / 2.0, -w / 2.0};
  const double y[4] = {-d / 2.0, -d / 2.0, d / 2.0, d / 2.0};
  M.section_model.i_Outline_Vertices = 4;
  for (long k = 1; k <= 4; ++k) {
    M.section_model.Outline_Polygon.x(k) = x[k - 1];
    M.section_model.Outline_Polygon.y(k) = y[k - 1];
  }
}

}  // namespace

void Initialize_EI_Vars(double /*loading_angle*/, double /*station*/) {
  const std::int32_t g = M.section_model.i_Geometry_Code;
  const double N = M.section_model.rd_NumSlices;
  M.section_model.rd_Depth = M.section_model.Section_Depth;
  M.section_model.rd_Width = (g == Geometry_Rectangle || g == Geometry_Rectangle_With_Void)
                                 ? M.section_model.Section_Width
                                 : M.section_model.rd_Depth;

  if (g == Geometry_Rectangle || g == Geometry_Rectangle_With_Void)
    Set_Rectangle_Outline(M.section_model.rd_Width, M.section_model.rd_Depth);
  if (Is_Outline_Geometry(g)) {
    Find_Polygon_Y_Range(M.section_model.Outline_Polygon, M.section_model.i_Outline_Vertices,
                         M.section_model.rd_Ymin, M.section_model.rd_Ymax);
    M.section_model.rd_Depth = M.section_model.rd_Ymax - M.section_model.rd_Ymin;
    const double h = std::fabs(M.section_model.rd_Depth) / N;
    M.section_model.SliceThickness = h;
    for (long i = 0; i <= kN; ++i)
      M.section_model.SliceY(i) = M.section_model.rd_Ymax - static_cast<double>(i) * h;
  } else if (Is_Circular_Geometry(g)) {
    const double h = M.section_model.rd_Depth / N;
    M.section_model.SliceThickness = h;
    const double top = M.section_model.rd_Depth / 2.0;
    for (long i = 0; i <= kN; ++i) M.section_model.SliceY(i) = top - static_cast<double>(i) * h;
  }

  Compute_Section_Slice_Areas();
  Compute_Slice_Centroids();
  Compute_Confined_Concrete_Parameters(M.section_model.i_Concrete_Law);
  if (Is_Strand_Material(M.section_model.i_Material_Code)) {
    Calc_Bending_Strains_Due_To_Prestressing();
  } else {
    // Only strands prestress a section: nothing an earlier section left may act here.
    M.section_model.Prestress_Steel_Area = 0.0;
    M.section_model.Prestress_Concrete_Strain = 0.0;
    M.section_model.Prestress_Steel_Strain = 0.0;
  }
}

void Compute_Section_Slice_Areas() {
  const std::int32_t g = M.section_model.i_Geometry_Code;
  const double N = M.section_model.rd_NumSlices;
  const double h = M.section_model.SliceThickness;

  // A part the geometry does not hold has no area, whatever the previous section left.
  M.section_model.Concrete_Slice_Area.fill(0.0);
  M.section_model.Rebar_Slice_Area.fill(0.0);
  M.section_model.Casing_Slice_Area.fill(0.0);
  M.section_model.Core_Slice_Area.fill(0.0);
  M.section_model.Inner_Concrete_Slice_Area.fill(0.0);
  M.section_model.Total_Concrete_Area = 0.0;
  M.section_model.Total_Rebar_Area = 0.0;
  M.section_model.Core_Top_Slice = 1;  // no core: an empty range
  M.section_model.Core_Bottom_Slice = 0;

  if (g == Geometry_Circle || g == Geometry_Circle_With_Void || g == Geometry_Cased_Circle ||
      g == Geometry_Cased_Circle_With_Core) {
    const double D = M.section_model.rd_Depth;
    Slice_Row& G = Parts;
    for (long i = 1; i <= kN; ++i) G(i) = fn_Circular_Segment_Area(D, static_cast<double>(i) * h);
    for (long i = kN; i >= 2; --i) M.section_model.Concrete_Slice_Area(i) = G(i) - G(i - 1);
    M.section_model.Concrete_Slice_Area(1) = G(1);
  } else if (g == Geometry_Polygon || g == Geometry_Polygon_With_Void) {
    double upper = M.section_model.rd_Ymax + h;
    double lower = M.section_model.rd_Ymax;
    for (long i = 1; i <= kN; ++i) {
      upper = upper - h;
      lower = lower - h;
      M.section_model.Concrete_Slice_Area(i) = fn_Polygon_Area_Between_Levels(
          M.section_model.Outline_Polygon, M.section_model.i_Outline_Vertices, lower, upper);
    }
  } else if (g == Geometry_Rectangle || g == Geometry_Rectangle_With_Void) {
    const double area = M.section_model.rd_Depth * M.section_model.rd_Width / N;
    for (long i = 1; i <= kN; ++i) M.section_model.Concrete_Slice_Area(i) = area;
  }

  switch (g) {
    case Geometry_Rectangle:
    case Geometry_Circle:
    case Geometry_Polygon:
      Compute_Rebar_Slice_Areas();
      break;
    case Geometry_Rectangle_With_Void:
    case Geometry_Circle_With_Void:
      Compute_Rebar_Slice_Areas();
      Compute_Core_Slice_Areas(1);
      break;
    case Geometry_Cased_Circle:
      Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      break;
    case Geometry_Cased_Circle_With_Core:
      Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      Compute_Core_Slice_Areas(1);
      break;
    case Geometry_Pipe:
      Compute_Casing_Slice_Areas();
      return;  // the pipe wall alone: no concrete, no totals
    case Geometry_Polygon_With_Void:
      Compute_Rebar_Slice_Areas();
      if (M.section_model.i_Num_Cores == 1) Compute_Core_Slice_Areas(1);
      break;
    default:
      return;  // no section type has another geometry code
  }

  for (long i = 1; i <= kN; ++i) {
    M.section_model.Total_Concrete_Area =
        M.section_model.Total_Concrete_Area + M.section_model.Concrete_Slice_Area(i);
    M.section_model.Total_Rebar_Area =
        M.section_model.Total_Rebar_Area + M.section_model.Rebar_Slice_Area(i);
  }
}

void Compute_Slice_Centroids() {
  if (!Is_Known_Geometry(M.section_model.i_Geometry_Code)) return;
  const double N = M.section_model.rd_NumSlices;
  M.section_model.SliceCentroidDepth(1) = M.section_model.rd_Depth / (2.0 * N);
  for (long i = 2; i <= kN; ++i) {
    M.section_model.SliceCentroidDepth(i) =
        M.section_model.SliceCentroidDepth(i - 1) + M.section_model.rd_Depth / N;
  }
}

std::int32_t fn_FindSliceY(double y) {
  // Above the top is the top slice: a bar reaching above the section (a cage offset
  // beyond the cover) keeps its area in the slices it overlaps.
  if (y > M.section_model.SliceY(0)) return 1;
  for (std::int32_t r = 1; r <= kN; ++r) {
    if (M.section_model.SliceY(r) < y && y <= M.section_model.SliceY(r - 1)) return r;
  }
  return static_cast<std::int32_t>(kN);
}

void Compute_Rebar_Slice_Areas() {
  M.section_model.Rebar_Slice_Area.fill(0.0);
  std::int32_t n = M.section_model.NumBars;
  if (n > Max_Bars) {
    Report_File.write("(TR2,A,I0,A,I0,A)",
                      {"Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = ", n,
                       " (more than ", static_cast<std::int32_t>(Max_Bars), " bars)"});
    // The section holds 300 bars: those are the ones it has.
    n = static_cast<std::int32_t>(Max_Bars);
  }
  for (long k = 1; k <= n; ++k) {
    const double A = M.section_model.Bar_Area(k);
    const double d = M.section_model.Bar_Diameter(k);
    const double y = M.section_model.Bar_Positions.y(k);
    // A circle of the bar's area, placed from the bar's top, over its nominal extent.
    const double De = std::sqrt(4.0 * A / Pi);
    const double yt = y + d / 2.0;
    const double yb = yt - d;
    std::int32_t it = 0, ib = 0;
    Circle_Parts_Between(De, yt, yb, A, Parts, it, ib);
    for (std::int32_t i = it; i <= ib; ++i)
      M.section_model.Rebar_Slice_Area(i) = M.section_model.Rebar_Slice_Area(i) + Parts(i);
  }
  Subtract_From_Concrete(M.section_model.Rebar_Slice_Area);
}

void Compute_Casing_Slice_Areas() {
  M.section_model.Casing_Slice_Area.fill(0.0);
  const double D = M.section_model.rd_Depth;
  const double t = M.section_model.Casing_Wall_Thickness;
  if (!(t > 0.0)) return;  // no casing: the concrete keeps the full circle

  Circle_Slice_Parts(D, D / 2.0, 1, static_cast<std::int32_t>(kN), Circle_Area(D), Parts);
  for (long i = 1; i <= kN; ++i) M.section_model.Casing_Slice_Area(i) = Parts(i);

  const double Di = D - 2.0 * t;
  std::int32_t it = 0, ib = 0;
  Circle_Parts_Between(Di, D / 2.0 - t, t - D / 2.0, Circle_Area(Di), Parts, it, ib);
  for (std::int32_t i = it; i <= ib; ++i)
    M.section_model.Casing_Slice_Area(i) = M.section_model.Casing_Slice_Area(i) - Parts(i);

  if (M.section_model.i_Geometry_Code != Geometry_Pipe)
    Subtract_From_Concrete(M.section_model.Casing_Slice_Area);
}

void Compute_Core_Slice_Areas(std::int32_t k) {
  M.section_model.Core_Slice_Area.fill(0.0);
  M.section_model.Inner_Concrete_Slice_Area.fill(0.0);
  const double Do = M.section_model.Core_Diameter(k);
  const double yc = M.section_model.Core_Centres.y(k);
  const double tw = M.section_model.Core_Wall_Thickness;

  const double top = yc + Do / 2.0;
  std::int32_t it = 0, ib = 0;
  Circle_Parts_Between(Do, top, top - Do, Circle_Area(Do), Parts, it, ib);
  M.section_model.Core_Top_Slice = it;
  M.section_model.Core_Bottom_Slice = ib;
  for (std::int32_t i = it; i <= ib; ++i) M.section_model.Core_Slice_Area(i) = Parts(i);
  // The concrete loses everything within the core's outer diameter.
  Subtract_From_Concrete(M.section_model.Core_Slice_Area);

  // A void keeps its whole circle as core area; it has no steel to carry stress.
  if (tw <= 0.0 && !M.section_model.b_FillCoreWithConcrete) return;

  const double Di = Do - 2.0 * tw;
  Circle_Parts_Between(Di, yc + Do / 2.0 - tw, yc - Do / 2.0 + tw, Circle_Area(Di), Parts, it, ib);
  for (std::int32_t i = it; i <= ib; ++i)
    M.section_model.Core_Slice_Area(i) = M.section_model.Core_Slice_Area(i) - Parts(i);
  // Concrete inside the core only when it is filled and its concrete has a law.
  if (M.section_model.i_Core_Concrete_Law != Concrete_Law_None &&
      M.section_model.b_FillCoreWithConcrete) {
    for (std::int32_t i = it; i <= ib; ++i) M.section_model.Inner_Concrete_Slice_Area(i) = Parts(i);
  }
}

}  // namespace kavro
