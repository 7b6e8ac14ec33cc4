// Two look-ups at a point of the pile: the cross-section properties at a distance along
// the pile, and the load term of a node from a distributed lateral load profile.
#include <bit>
#include <cmath>
#include <cstdint>

#include "model/depth_side.h"
#include "model/model.h"
#include "pile/pile_numerics.h"

namespace kavro {

namespace {

void Set_Properties_Of_Point(std::int32_t j) {
  M.at_depth.Diameter_at_X = M.property_profile.Prop_Diameter(j);
  M.at_depth.Inertia_at_X = M.property_profile.Prop_Inertia(j);
  M.at_depth.Area_at_X = M.property_profile.Prop_Area(j);
  M.at_depth.Stress_Diameter_at_X = M.property_profile.Prop_Stress_Diameter(j);
  M.at_depth.EI_at_X = M.property_profile.Prop_Modulus(j) * M.property_profile.Prop_Inertia(j);
}

struct Line {
  double slope = 0.0, intercept = 0.0;
  bool level() const { return slope == 0.0; }
  double at(double x) const { return slope * x + intercept; }
};

Line Line_Through(double x1, double x2, double y1, double y2) {
  Line l;
  Compute_Line_Through_Two_Points(x1, x2, y1, y2, l.slope, l.intercept);
  return l;
}

// Elastic and elastic-plastic sections evaluate their shape between the property points
// i - 1 (top) and i (bottom) of section k; the straight-line values stand otherwise.
void Apply_Shape_Rules(double x, std::int32_t i, std::int32_t k) {
  const Pile_Section& sec = M.sections.Pile_Section(k);
  const double E = sec.Elastic_Modulus;
  const double x1 = M.property_profile.Prop_Depth(i - 1), x2 = M.property_profile.Prop_Depth(i);
  const Line S = Line_Through(x1, x2, E * sec.Shape_Inertia_Top, E * sec.Shape_Inertia_Bottom);
  const Line F = Line_Through(x1, x2, sec.Shape_Width_Top, sec.Shape_Width_Bottom);
  const Line G = Line_Through(x1, x2, sec.Shape_Depth_Top, sec.Shape_Depth_Bottom);
  auto top_inertia_and_area = [i] {
    M.at_depth.Inertia_at_X = M.property_profile.Prop_Inertia(i - 1);
    M.at_depth.Area_at_X = M.property_profile.Prop_Area(i - 1);
  };

  switch (sec.i_Elastic_Shape) {
    case Shape_Rectangle:  // width b and depth d
      if (S.level() && G.level() && F.level()) {
        M.at_depth.Diameter_at_X = M.property_profile.Prop_Diameter(i - 1);
        top_inertia_and_area();
      } else {
        const double b = F.at(x), d = G.at(x);
        M.at_depth.Diameter_at_X = b;
        M.at_depth.Stress_Diameter_at_X = d;
        M.at_depth.Area_at_X = b * d;
        M.at_depth.Inertia_at_X = b * (d * (d * d)) / 12.0;
      }
      break;
    case Shape_Solid_Circle:
    case Shape_Circular_Pipe:
      if (S.level() && F.level() && (sec.i_Elastic_Shape == Shape_Solid_Circle || G.level())) {
        top_inertia_and_area();
        M.at_depth.Diameter_at_X = F.intercept;
      } else {
        const double D = F.at(x);
        const double D2 = D * D;
        M.at_depth.Diameter_at_X = D;
        if (sec.i_Elastic_Shape == Shape_Solid_Circle) {
          M.at_depth.Inertia_at_X = D2 * D2 * (Pi / 64.0);
          M.at_depth.Area_at_X = D2 * (Pi / 4.0);
        } else {
          const double Di = D - 2.0 * G.at(x);
          const double Di2 = Di * Di;
          M.at_depth.Inertia_at_X = (D2 * D2 - Di2 * Di2) * (Pi / 64.0);
          M.at_depth.Area_at_X = (D2 - Di2) * (Pi / 4.0);
        }
      }
      break;
    case Shape_H_Strong_Axis:  // one set of values for the whole section
    case Shape_H_Weak_Axis:
      M.at_depth.Diameter_at_X =
          sec.i_Elastic_Shape == Shape_H_Strong_Axis ? sec.Shape_Width_Top : sec.Shape_Depth_Top;
      M.at_depth.Inertia_at_X = sec.Shape_Inertia_Top;
      M.at_depth.Area_at_X = sec.Shape_Area_Top;
      break;
    case Shape_Embedded_Pole:  // p-y curves see the drilled hole, stresses the pole
      M.at_depth.Stress_Diameter_at_X = sec.Shape_Width_Top;
      M.at_depth.Diameter_at_X = sec.Section_Diameter;
      if (S.level() && F.level()) top_inertia_and_area();
      break;
    default:
      return;  // the straight-line values stand
  }
  M.at_depth.EI_at_X = E * M.at_depth.Inertia_at_X;
}

}  // namespace

std::int32_t fn_Section_At_Depth(double x) {
  const std::int32_t ns = M.property_profile.i_Number_of_Property_Points / 2;
  for (std::int32_t s = 1; s < ns; ++s) {
    if (fn_At_Or_Above(x, M.property_profile.Prop_Depth(2 * s))) return s;
  }
  return ns;
}

void Compute_Pile_Properties_At_Depth(double x) {
  const std::int32_t np = M.property_profile.i_Number_of_Property_Points;
  if (np < 1) {  // no pile: nothing to interpolate
    M.at_depth.Diameter_at_X = M.at_depth.Inertia_at_X = M.at_depth.Area_at_X = M.at_depth.EI_at_X =
        M.at_depth.Stress_Diameter_at_X = 0.0;
    return;
  }
  if (np < 2 || fn_On_Boundary(x, M.property_profile.Prop_Depth(np))) {
    Set_Properties_Of_Point(np);
    return;
  }
  const std::int32_t k = fn_Section_At_Depth(x);
  const std::int32_t top = 2 * k - 1, bottom = 2 * k;
  const double x1 = M.property_profile.Prop_Depth(top), x2 = M.property_profile.Prop_Depth(bottom);
  // At its bottom, or below the tip, a section has the values of its bottom point; a point
  // of a lower section that lies at its top, or a rounding above it, those of its top.
  if (!fn_Above(x, x2)) {
    Set_Properties_Of_Point(bottom);
    return;
  }
  if (k > 1 && fn_At_Or_Above(x, x1)) {
    Set_Properties_Of_Point(top);
    return;
  }
  const double r = (x - x1) / (x2 - x1);
  auto lerp = [r](double v1, double v2) { return v1 + r * (v2 - v1); };
  M.at_depth.Diameter_at_X =
      lerp(M.property_profile.Prop_Diameter(top), M.property_profile.Prop_Diameter(bottom));
  M.at_depth.Stress_Diameter_at_X = lerp(M.property_profile.Prop_Stress_Diameter(top),
                                         M.property_profile.Prop_Stress_Diameter(bottom));
  M.at_depth.Inertia_at_X =
      lerp(M.property_profile.Prop_Inertia(top), M.property_profile.Prop_Inertia(bottom));
  M.at_depth.Area_at_X =
      lerp(M.property_profile.Prop_Area(top), M.property_profile.Prop_Area(bottom));
  // The product E I is interpolated, not the product of interpolated values.
  M.at_depth.EI_at_X =
      lerp(M.property_profile.Prop_Modulus(top) * M.property_profile.Prop_Inertia(top),
           M.property_profile.Prop_Modulus(bottom) * M.property_profile.Prop_Inertia(bottom));
  if (fn_Is_Elastic_Section(k) != 0) Apply_Shape_Rules(x, bottom, k);
}

double fn_Distance_Along_Pile(double z) { return z / std::cos(M.geometry.Pile_Batter_Angle); }

void Keep_Node_Properties(std::int32_t i, double x) {
  if (i < 1 || i > Max_Nodes) return;
  if (i == 1) M.at_depth.i_Node_Properties = 0;
  if (i != M.at_depth.i_Node_Properties + 1) return;  // the nodes of a layout come in order
  M.at_depth.Node_Property_X(i) = x;
  M.at_depth.Node_Property_Diameter(i) = M.at_depth.Diameter_at_X;
  M.at_depth.Node_Property_Inertia(i) = M.at_depth.Inertia_at_X;
  M.at_depth.Node_Property_Area(i) = M.at_depth.Area_at_X;
  M.at_depth.Node_Property_EI(i) = M.at_depth.EI_at_X;
  M.at_depth.Node_Property_Stress_Diameter(i) = M.at_depth.Stress_Diameter_at_X;
  M.at_depth.i_Node_Properties = i;
}

void Pile_Properties_At_Node(std::int32_t i, double x) {
  // The same distance bit for bit (a -0 is not a 0 here; a NaN never matches).
  if (i < 1 || i > M.at_depth.i_Node_Properties ||
      std::bit_cast<std::uint64_t>(M.at_depth.Node_Property_X(i)) !=
          std::bit_cast<std::uint64_t>(x)) {
    Compute_Pile_Properties_At_Depth(x);
    return;
  }
  M.at_depth.Diameter_at_X = M.at_depth.Node_Property_Diameter(i);
  M.at_depth.Inertia_at_X = M.at_depth.Node_Property_Inertia(i);
  M.at_depth.Area_at_X = M.at_depth.Node_Property_Area(i);
  M.at_depth.EI_at_X = M.at_depth.Node_Property_EI(i);
  M.at_depth.Stress_Diameter_at_X = M.at_depth.Node_Property_Stress_Diameter(i);
}

double fn_Distributed_Load_at_Depth_X(double x, std::int32_t i) {
  // A profile acts only in a run that asks for distributed loads: one left in the model
  // by an earlier run in the process never does.
  if (!M.options.UseDistributedLoading_ONE && !M.options.UseDistributedLoading_ALL) return 0.0;
  const std::int32_t n = M.distributed_loads.i_Distributed_Points(i);
  if (n <= 0) return 0.0;
  const double h = M.nodes.Increment_Length;
  const double L = M.geometry.Pile_Length;
  auto Z = [i](std::int32_t j) { return M.distributed_loads.Dist_Load_Depth(j, i); };
  auto w = [i](std::int32_t j) { return M.distributed_loads.Dist_Load_Intensity(j, i); };

  const double lo = x - h / 2.0 > 0.0 ? x - h / 2.0 : 0.0;
  const double hi = x + h / 2.0 < L ? x + h / 2.0 : L;
  if (Z(1) >= hi || lo > Z(n)) return 0.0;
  const double a = lo > Z(1) ? lo : Z(1);
  const double b = hi < Z(n) ? hi : Z(n);

  // Trapezoids over the profile's segments within [a, b]. Each end is evaluated within
  // the segment it bounds, so at a step (a depth given twice) a lower bound takes the
  // deeper value and an upper bound the shallower one; a step itself adds nothing.
  double F = 0.0;
  for (std::int32_t j = 1; j < n; ++j) {
    const double z1 = Z(j), z2 = Z(j + 1);
    if (!(z2 > z1)) continue;
    const double s = a > z1 ? a : z1;
    const double e = b < z2 ? b : z2;
    if (!(e > s)) continue;
    const double slope = (w(j + 1) - w(j)) / (z2 - z1);
    const double ws = s == z1 ? w(j) : w(j) + (s - z1) * slope;
    const double we = e == z2 ? w(j + 1) : w(j) + (e - z1) * slope;
    F = F + 0.5 * (ws + we) * (e - s);
  }
  // The end nodes have half a tributary length.
  if (x == 0.0 || x == L) return F / (h / 2.0);
  return F / h;
}

double fn_LRFD_Load_at_Node(std::int32_t i, std::int32_t m) {
  double q = 0.0;
  for (std::int32_t k = 1; k <= LRFD_Load_Types; ++k) {
    const double f = M.lrfd_combinations.Load_Factor(k, m);
    // A type without a factor in this combination adds nothing, even where its table
    // holds a value that is not a number.
    if (f == 0.0) continue;
    q += f * M.lrfd_combinations.Factored_Dist_Load(i, k);
  }
  return q;
}

double fn_Case_Distributed_Load_at_Node(std::int32_t i) {
  if (!M.options.UseLRFD)
    return fn_Distributed_Load_at_Depth_X(M.nodes.Node_X(i), M.run.i_Distributed_Profile);
  if (M.run.i_Current_Load_Case < 1) return 0.0;
  return fn_LRFD_Load_at_Node(i, M.run.i_Current_Load_Case);
}

void Compute_Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope,
                                     double& intercept) {
  if (y1 != y2) {
    slope = (y2 - y1) / (x2 - x1);
    intercept = y2 - slope * x2;
  } else {
    slope = 0.0;
    intercept = y1;
  }
}

void Interpolate_In_Interval(double x, double x1, double x2, double y1, double y2, double& value,
                             std::int32_t& inside) {
  if (x1 <= x && x <= x2) {
    value = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
    inside = -1;
  } else {
    value = 0.0;
    inside = 0;
  }
}

std::int32_t fn_Is_Elastic_Section(std::int32_t s) {
  const std::int32_t type = M.sections.Pile_Section(s).i_Section_Type;
  return Is_Elastic_Shape_Section(type) ? -1 : 0;
}

}  // namespace kavro
