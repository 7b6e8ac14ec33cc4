// The range table of the input's values: the helpers its rows read and the rows, in the
// order of the check. The check that walks them and the wording of its refusals are
// range_check.cpp.
#include "report/input_ranges.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/input_data.h"
#include "report/range_records.h"

namespace kavro {

using namespace range_records;

namespace {

using B = Range_Bound;
constexpr B kNone{};
constexpr B above(double v) { return {B::Above, v}; }
constexpr B at_least(double v) { return {B::At_Least, v}; }
constexpr B below(double v) { return {B::Below, v}; }
constexpr B at_most(double v) { return {B::At_Most, v}; }

// ---- Sections ------------------------------------------------------------------------
// The section itself, its type, shape and width, the points of its curves and the names of
// its values by type and shape: range_records.h, which the check reads too.

bool Concrete_Type(long k) { return Is_Concrete_Section(Type(k)); }
bool Strand_Type(long k) { return Is_Prestressed_Section(Type(k)); }
bool Tapered_Shape(long k) { return May_Taper(Shape(k)); }
bool Has_Bars(long k) { return Is_Bar_Section(Type(k)) && Sec(k).NumBars > 0; }
bool Bars_In_Circle(long k) { return Has_Bars(k) && Sec(k).b_Rebar_In_Circle; }
bool Bars_By_Hand(long k) { return Has_Bars(k) && !Sec(k).b_Rebar_In_Circle; }
bool Strands_Auto(long k) { return Strand_Type(k) && Sec(k).b_Strands_Autopositioned; }

long Bar_Count(long k) { return Count_Within(Sec(k).NumBars, Max_Bars); }
long Concrete_Points(long k) {
  return Sec(k).b_Input_Concrete_Curve
             ? Count_Within(Sec(k).i_Concrete_Curve_Points, Max_Concrete_Curve_Points)
             : 0;
}

// The points of all user-defined curves of section k, counted in reading order.
long User_Curve_Points(long k) {
  long n = 0;
  for (long j = 1; j <= User_Curves(k) && j <= Max_MC_Input_Curves; ++j)
    n += Count_Within(Sec(k).i_MC_Input_Points(j), Max_MC_Input_Points);
  return n;
}
double User_Moment(long k, long p) {
  long j = 0, i = 0;
  User_Curve_Point(k, p, j, i);
  return Sec(k).MC_Input_Moment(i, j);
}

// ---- Relations between the values of a section -----------------------------------------

// An elastic section of type 11 or 12 written as a circular pipe: a wall and a diameter at
// the top and at the bottom.
bool Elastic_Pipe(long k) { return Elastic_Type(k) && Shape(k) == Shape_Circular_Pipe; }

// The radius within which a circle of bars lies, as placed: the section's (half the
// depth of a rectangle, along which the offset moves the bars), inside the casing of a
// cased shaft (stored units).
double Bar_Circle_Room(long k) {
  const double R = Sec(k).Section_Diameter / 2.0;
  return Is_Cased_Shaft(Type(k)) ? R - Sec(k).Casing_Wall_Thickness : R;
}
// The radius of the bar centres before the offset: one bar alone lies at the centre and
// one pair on either side of it; every other arrangement on the circle that the cover
// leaves (stored units).
double Bar_Circle_Radius(long k) {
  const Pile_Section& S = Sec(k);
  const std::int32_t m = S.i_Bars_Per_Bundle;
  const std::int32_t n = m != 0 ? S.NumBars / m : S.i_Bar_Bundles;
  if (n == 1 && m == 1) return 0.0;
  if (n == 1 && m == 2) return S.Circle_Bar_Diameter / 2.0;
  return (2.0 * Bar_Circle_Room(k) - S.Circle_Bar_Diameter) / 2.0 - S.Rebar_Cover;
}
// How far the offset may move the circle: the room less the circle's radius and half a
// bar, as input. A bar that the offset brings exactly to the edge stays within it, whatever
// the rounding (as for bars placed one by one).
double Cage_Offset_Room(long k) {
  const double room = Bar_Circle_Room(k);
  const double free = room - Bar_Circle_Radius(k) - Sec(k).Circle_Bar_Diameter / 2.0;
  return Value_As_Input(Range_Unit::Dimension, free + 1e-9 * 2.0 * room);
}

// Strands placed by the engine lie on a circle or a square whose inner edge is the cover
// and a strand diameter inside the outline: a void must stay within it (as input).
bool Void_With_Strands_Placed(long k) {
  return Is_Prestressed_With_Void(Type(k)) && Sec(k).b_Strands_Autopositioned &&
         Sec(k).Void_Diameter > 0.0;
}
// Both square patterns put the last of an odd number of strands at the centre, and a
// circle of one strand is that strand at the centre: in a hollow pile it lies in the void.
bool Void_Around_Centre_Strand(long k) {
  if (!Void_With_Strands_Placed(k)) return false;
  const Pile_Section& S = Sec(k);
  const long n = Count_Within(S.i_Number_of_Strands, Max_Bars);
  for (long j = 1; j <= n; ++j)
    if (S.Bar_X(j) == 0.0 && S.Bar_Y(j) == 0.0) return true;
  return false;
}
double Strand_Inner_Diameter(long k) {
  const Pile_Section& S = Sec(k);
  return Value_As_Input(Range_Unit::Dimension,
                        S.Section_Diameter - 2.0 * S.Strand_Cover - 2.0 * S.Strand_Diameter);
}

// The force at which the strands of section k break: their area times their tensile
// strength, in the unit of the prestressing force (lb, kN). The strength is kept in psi in
// both unit systems; SI runs take it to kPa with the digits the section computes with.
double Strand_Breaking_Force(long k) {
  const Pile_Section& S = Sec(k);
  const long n = Count_Within(S.i_Number_of_Strands, Max_Bars);
  double area = 0.0;
  for (long i = 1; i <= n; ++i) area += S.Bar_Area(i);
  const double fpu = SI_Run() ? S.Strand_fpu * KPa_Per_Ksi_Strand / Psi_Per_Ksi : S.Strand_fpu;
  return area * fpu;
}
// A section without strands is left to the prestressing computation (Runtime Error 15).
bool Strands_Placed(long k, bool by_engine) {
  return Strand_Type(k) && Sec(k).b_Strands_Autopositioned == by_engine &&
         Sec(k).i_Number_of_Strands >= 1;
}

// ---- Soil layers ---------------------------------------------------------------------
// The layer's code, its profile points and the profile: range_records.h.

Soil_Type Layer_Type(long L) { return Soil_Type_Of_Number(Code(L)); }
bool Layer_Type_In(long L, std::initializer_list<Soil_Type> types) {
  for (Soil_Type t : types)
    if (Layer_Type(L) == t) return true;
  return false;
}
bool Has_Criterion(long L) { return kavro::Has_Criterion(Layer_Type(L)); }
long Two_Lines(long) { return 2; }
double Layer_k(long L, long j) {
  return j == 1 ? M.soil_layers.Layer_k_Top(L) : M.soil_layers.Layer_k_Bottom(L);
}

// The clays: soft clay with and without J, stiff clay with free water, without it and with k.
bool Clay_Type(long L) { return Is_Cohesive_Soil(Layer_Type(L)); }
// The codes whose lines give e50: the clays, hybrid liquefied sand and cemented silt.
bool Epsilon_50_Code(long L) {
  return Clay_Type(L) ||
         Layer_Type_In(L, {Soil_Type::Hybrid_Liquefied_Sand, Soil_Type::Cemented_Silt});
}
// The codes whose lines give an undrained shear strength or a cohesion.
bool Clay_Strength_Code(long L) {
  return Clay_Type(L) || Layer_Type(L) == Soil_Type::Cemented_Silt;
}
// The strength at the top line; the bottom line's is left to the criteria, which refuse
// a strength of 0 or less below the top of the layer with their own numbers: the row
// reads it as 0, within its range. Counted by line, so that the values of a line stay
// together in the check.
double Clay_Strength_At_Top(long L, long j) {
  return j == 1 ? Soil().Soil_Strength(Point(L, 1)) : 0.0;
}

long PY_Pairs(long L) {
  return Count_Within(M.user_py.i_UserPY_Points(Point(L, 1)), Max_UserPY_Pairs) +
         Count_Within(M.user_py.i_UserPY_Points(Point(L, 2)), Max_UserPY_Pairs);
}
double PY_Value(long L, long p, bool y) {
  const long top = M.user_py.i_UserPY_Points(Point(L, 1));
  const long j = p <= top ? Point(L, 1) : Point(L, 2);
  const long i = p <= top ? p : p - top;
  return y ? M.user_py.UserPY_y(i, j) : M.user_py.UserPY_p(i, j);
}

// The rows of GROUPEFF: one count for the p- and y-multipliers, so that the check takes
// them row by row.
long Modifier_Rows(long) {
  return Count_Within(M.group_action.i_Number_of_Modifiers, Max_Modifiers);
}
double Largest_P_Multiplier(long, long) {
  double p = 0.0;
  for (long j = 1; j <= Modifier_Rows(0); ++j) p = std::fmax(p, M.group_action.P_Multiplier(j));
  return p;
}

// ---- Loading -------------------------------------------------------------------------

// The profile of distributed load or soil movement that record r stands for: 0 when one
// profile serves every load case.
long Profile_Of(long r, bool one) { return one ? 0 : r; }

// ---- Magnitudes of real piles, soils and rocks ------------------------------------------

// The bounds of each kind of value with a unit, in US customary units as input (SI runs
// take each converted): what no real pile, soil or rock reaches, by a wide margin. Most values
// written in a neighbouring unit (a factor of 1000 between kPa and MPa, psi and ksi, mm and m;
// 12, 144 and 1728 between inches and feet, psf and psi, pcf and pci) fall outside them.
constexpr Range_Magnitude Unsigned(double lo, double hi, double real_lo = 0.0,
                                   double real_hi = 0.0) {
  return {.lo = lo, .hi = hi, .real_lo = real_lo, .real_hi = real_hi};
}
constexpr Range_Magnitude Signed(double hi) { return {.hi = hi, .of_magnitude = true}; }

// Lengths: a section (offshore piles of 200 m and more, with room); the outline of a section
// (a helical pile's 1.5 in shaft to a 10 m monopile, with room), a thin wall, flange or
// chamfer, a bar or a cover, the aggregate of a concrete, a void; depths.
constexpr Range_Magnitude kSection_Length = Unsigned(0.0, 1000.0);
constexpr Range_Magnitude kOutline = Unsigned(1.0, 1000.0);
constexpr Range_Magnitude kThin = Unsigned(0.02, 1000.0);
constexpr Range_Magnitude kBar = Unsigned(0.1, 1000.0);
constexpr Range_Magnitude kAggregate = Unsigned(0.02, 10.0);
constexpr Range_Magnitude kVoid = Unsigned(0.5, 1000.0);
constexpr Range_Magnitude kDepth = Unsigned(0.0, 10000.0);
constexpr Range_Magnitude kDepth_Signed = Signed(10000.0);
// Areas and moments of inertia: a bar; an elastic shape.
constexpr Range_Magnitude kBar_Area = Unsigned(0.005, 1000.0);
constexpr Range_Magnitude kShape_Area = Unsigned(0.1, 1.0e6);
constexpr Range_Magnitude kShape_Inertia = Unsigned(0.01, 1.0e11);
// Stresses: f'c (soil-cement to ultra-high-performance concrete) and the stresses of its
// curve; the strength of steel (and fibre-reinforced) bars, casings, cores and pipes (real
// ones from old mild steel to carbon-fibre bars) and their modulus; the modulus of an elastic
// section (plastics to steel).
constexpr Range_Magnitude kConcrete = Unsigned(50.0, 40000.0);
constexpr Range_Magnitude kConcrete_Curve = Unsigned(0.0, 40000.0);
constexpr Range_Magnitude kSteel_Strength = Unsigned(10000.0, 450000.0, 20000.0, 350000.0);
// The steels of pipes, casings and cores: structural and pipe steels end near 100 ksi, the
// oil-field casings of micropiles at 140 ksi; a unit is suggested only within them.
constexpr Range_Magnitude kPipe_Steel_Strength = Unsigned(10000.0, 450000.0, 20000.0, 140000.0);
constexpr Range_Magnitude kSteel_Modulus = Unsigned(1.0e6, 1.0e8);
constexpr Range_Magnitude kElastic_Modulus = Unsigned(10000.0, 1.0e8);
// Soils and rocks: unit weight (real ones from a submerged peat's 2 pcf), that of sands and
// cemented silt (none lies below about 20 pcf under water); undrained strength of clays (the
// softest near a mudline to clay shale), cohesion of cemented silt, residual strength of
// liquefied sand; the k of the clays and cemented silt (published tables end near 2000 pci)
// and of the sands (near 300 pci), each with a margin of ten, and the elastic subgrade's
// modulus; uniaxial strength of rock (extremely weak rock to the hardest) and its moduli;
// cone tip resistance; dilatometer and pressuremeter moduli.
constexpr Range_Magnitude kUnit_Weight = Unsigned(1.0, 300.0, 2.0);
constexpr Range_Magnitude kSand_Unit_Weight = Unsigned(20.0, 300.0);
constexpr Range_Magnitude kClay_Strength = Unsigned(4.0, 100000.0);
constexpr Range_Magnitude kCohesion = Unsigned(0.0, 100000.0);
constexpr Range_Magnitude kResidual_Strength = Unsigned(0.0, 10000.0);
constexpr Range_Magnitude kClay_k = Unsigned(0.5, 20000.0);
constexpr Range_Magnitude kSand_k = Unsigned(0.5, 3000.0);
constexpr Range_Magnitude kSubgrade = Unsigned(0.5, 1.0e6);
constexpr Range_Magnitude kRock_Strength = Unsigned(20.0, 100000.0);
constexpr Range_Magnitude kRock_Modulus = Unsigned(1000.0, 3.0e7);
constexpr Range_Magnitude kCone = Unsigned(5.0, 20000.0);
constexpr Range_Magnitude kField_Modulus = Unsigned(5.0, 1.0e6);
// Loads and their effects: forces, moments (large loads on groups, with room), bending
// stiffness and curvature of a curve, lateral loads and resistances per length,
// deflections, soil movements and rotations.
constexpr Range_Magnitude kForce = Unsigned(0.0, 2.25e8);
constexpr Range_Magnitude kForce_Signed = Signed(2.25e8);
constexpr Range_Magnitude kMoment = Unsigned(0.0, 9.0e11);
constexpr Range_Magnitude kMoment_Signed = Signed(9.0e11);
constexpr Range_Magnitude kBending_Stiffness = Unsigned(0.0, 3.0e18);
constexpr Range_Magnitude kCurvature = Unsigned(0.0, 1.0);
constexpr Range_Magnitude kLine_Load = Unsigned(0.0, 5.0e7);
constexpr Range_Magnitude kLine_Load_Signed = Signed(5.0e7);
constexpr Range_Magnitude kDeflection = Unsigned(0.0, 400.0);
constexpr Range_Magnitude kDeflection_Signed = Signed(400.0);
constexpr Range_Magnitude kMovement_Signed = Signed(400.0);
constexpr Range_Magnitude kRotation = Unsigned(0.0, 1.0);
constexpr Range_Magnitude kRotation_Signed = Signed(1.0);
// Group-action multipliers: published group p-multipliers lie between about 0.1 and 1, and
// site factors seldom far beyond; a tenth of the least and ten times the most. A multiplier
// typed as a percentage (80 for 0.8) falls outside.
constexpr Range_Magnitude kMultiplier = Unsigned(0.01, 10.0);

// A row of magnitudes: its bounds are those of `m` in the run's unit system.
constexpr Value_Range Real(std::string_view name, Range_Record record, std::string_view where,
                           std::string_view value, Range_Unit unit, const Range_Magnitude& m,
                           Range_Point point, bool (*applies)(long), long (*count)(long),
                           double (*value_of)(long, long), std::string_view note = "",
                           std::string_view (*value_name)(long) = nullptr) {
  return {.name = name,
          .record = record,
          .where = where,
          .value = value,
          .unit = unit,
          .note = note,
          .point = point,
          .applies = applies,
          .count = count,
          .value_of = value_of,
          .magnitude = &m,
          .value_name = value_name};
}

// The sections whose outline is the section diameter or width: types 1 to 10 and 13, and
// the drilled hole of an elastic shape 6 (as input).
bool Outline_Is_Diameter(long k) {
  return (Type(k) >= Section_Drilled_Shaft && Type(k) <= Section_Prestressed_Octagon_Void) ||
         Type(k) == Section_Input_Curves || (Elastic_Type(k) && Shape(k) == Shape_Embedded_Pole);
}
bool Casing(long k) { return Is_Cased_Shaft(Type(k)) && Sec(k).Casing_Wall_Thickness > 0.0; }
bool Core(long k) {
  return Type(k) == Section_Cased_Shaft_With_Core && Sec(k).Core_Wall_Thickness > 0.0;
}
bool Input_Curves(long k) { return Type(k) == Section_Input_Curves; }
double Curve_Value(long k, long p, int which) {
  long j = 0, i = 0;
  User_Curve_Point(k, p, j, i);
  return which == 0 ? Sec(k).MC_Input_EI(i, j) : Sec(k).MC_Input_Curvature(i, j);
}

// The k of a line of a layer of codes 3, 5, 6, 7 and 15 as used: the bottom k of a sand or
// cemented silt whose top k is 0 or less is not used (read as 0).
bool Clay_k_Code(long L) {
  return Layer_Type_In(
      L, {Soil_Type::Stiff_Clay_With_Free_Water, Soil_Type::Stiff_Clay_Without_Free_Water_With_K,
          Soil_Type::Cemented_Silt});
}
bool Sand_k_Code(long L) { return Layer_Type_In(L, {Soil_Type::Sand_Reese, Soil_Type::API_Sand}); }
// The unit weight of a layer by the families of its soil type (model.h), so that a new
// criterion takes its rows by the families it is placed in: the sand criteria above 0, the
// rest 0 or more; the magnitudes of the soils that weigh as sand, those of the others.
bool Unit_Weight_Above_Zero(long L) { return Needs_Unit_Weight_Above_Zero(Layer_Type(L)); }
bool Unit_Weight_Zero_Or_More(long L) { return Has_Criterion(L) && !Unit_Weight_Above_Zero(L); }
bool Sand_Weight_Code(long L) { return Weighs_As_Sand(Layer_Type(L)); }
bool Soil_Weight_Code(long L) { return Has_Criterion(L) && !Sand_Weight_Code(L); }
double Criterion_k(long L, long j) {
  const bool sand =
      Layer_Type_In(L, {Soil_Type::Sand_Reese, Soil_Type::API_Sand, Soil_Type::Cemented_Silt});
  if (j == 2 && sand && M.soil_layers.Layer_k_Top(L) <= 0.0) return 0.0;
  return Layer_k(L, j);
}
bool Rock_Strength_Code(long L) {
  return Layer_Type_In(L, {Soil_Type::Weak_Rock, Soil_Type::Vuggy_Limestone});
}
bool Massive_Rock_Code(long L) { return Layer_Type(L) == Soil_Type::Massive_Rock; }
// The strength of rock of codes 10 and 11: a weak rock's strength of (nearly) zero is refused
// by its criterion, with a message of its own.
constexpr Range_Magnitude kRock_Strength_10_11 = {
    .lo = kRock_Strength.lo,
    .hi = kRock_Strength.hi,
    .zero_below = Weak_Rock_Zero_Strength_Limit,
    .zero_owned = [](long L) { return Layer_Type(L) == Soil_Type::Weak_Rock; }};
bool Piedmont_Code(long L) { return Layer_Type(L) == Soil_Type::Piedmont_Residual; }

// The load cases by the quantity of their two conditions.
std::int32_t Load_Type(long i) { return M.load_cases.i_Load_Type(i); }
bool Shear_At_Head(long i) {
  return Load_Type(i) >= Head_Shear_And_Moment &&
         Load_Type(i) <= Head_Shear_And_Rotational_Stiffness;
}
bool Moment_At_Head(long i) {
  return Load_Type(i) == Head_Shear_And_Moment || Load_Type(i) == Head_Deflection_And_Moment;
}
bool Slope_At_Head(long i) {
  return Load_Type(i) == Head_Shear_And_Slope || Load_Type(i) == Head_Deflection_And_Slope;
}

// The thrusts of a run of bending properties only: its load cases', from AXIAL THRUST LOADS
// (or LOADING).
long Listed_Thrusts(long) {
  return Count_Within(M.load_cases.i_Number_of_Load_Cases, Max_Load_Cases);
}

// ---- Relations of the values of real piles ---------------------------------------------
// Values that each lie within their own rows but together describe no real pile: a bar
// whose area is not that of its diameter, a wall, cover, void or chamfer out of proportion
// to its section, a strand placed by hand in the void or on another strand. The rows stand
// at the end of the table, so that a value beyond its own magnitude is refused by its own
// row first. The block of such a value names the values it is held to in words of its own
// row (kRelation_Rows, range_check.cpp).

// A length bound of the run's unit system from its value in inches (mm in SI runs).
double Length_Bound(double inches) { return SI_Run() ? inches * Millimeters_Per_Inch : inches; }

double Round_Area(double d) { return Pi / 4.0 * d * d; }
double Round_Inertia(double d) { return Pi / 64.0 * d * d * d * d; }

// The area of a round bar of the bar's diameter (as input): deformed bars are named by the
// diameter of the round bar of their area.
double Circle_Bar_Round_Area(long k) { return Round_Area(Dim(Sec(k).Circle_Bar_Diameter)); }
double Bar_Round_Area(long k, long j) { return Round_Area(Dim(Sec(k).Bar_Diameter(j))); }
// The area of all bars of section k and the area of its outline (as input).
double Bars_Area(long k) {
  double a = 0.0;
  for (long j = 1; j <= Count_Within(Sec(k).NumBars, Max_Bars); ++j) a += Sec(k).Bar_Area(j);
  return Value_As_Input(Range_Unit::Area, a);
}
double Section_Area(long k) {
  if (Type(k) == Section_Rectangular_Concrete)
    return Dim(Sec(k).Rect_Width) * Dim(Sec(k).Rect_Depth);
  return Round_Area(Width_As_Input(k));
}
// The cover places a circle of bars, but for one bar or one pair at the centre.
bool Bar_Cover_Used(long k) {
  if (!Bars_In_Circle(k)) return false;
  const Pile_Section& S = Sec(k);
  const std::int32_t m = S.i_Bars_Per_Bundle;
  const std::int32_t n = m != 0 ? S.NumBars / m : S.i_Bar_Bundles;
  return !(n == 1 && (m == 1 || m == 2));
}
// The cover places the strands, but for one strand on a circle (at the centre).
bool Strand_Cover_Used(long k) {
  return Strands_Auto(k) && !(Sec(k).i_Strand_Pattern == 0 && Sec(k).i_Number_of_Strands == 1);
}

// The largest stress of the concrete's stress-strain curve.
double Curve_Peak(long k) {
  double peak = 0.0;
  for (long j = 1; j <= Concrete_Points(k) && j <= Max_Concrete_Curve_Points; ++j)
    peak = std::fmax(peak, Sec(k).Concrete_Stress(j));
  return peak;
}

// The solid outline of an elastic section at its top or bottom (as input): the rectangle of
// its width and depth (an H-pile's flange width and section depth), the circle of its
// diameter, the square of the larger of an embedded pole's width and its drilled hole. The
// inertia is the outline's about its stiffer axis.
struct Outline {
  double area, inertia;
};
Outline Solid_Outline(long k, bool top) {
  const Pile_Section& S = Sec(k);
  const double b = Dim(top ? S.Shape_Width_Top : S.Shape_Width_Bottom);
  switch (Shape(k)) {
    case Shape_Rectangle:
    case Shape_H_Strong_Axis:
    case Shape_H_Weak_Axis: {
      const double h =
          Dim(Shape(k) == Shape_Rectangle && !top ? S.Shape_Depth_Bottom : S.Shape_Depth_Top);
      const double c = std::fmax(b, h);
      return {b * h, b * h * c * c / 12.0};
    }
    case Shape_Embedded_Pole: {
      const double c = std::fmax(b, Width_As_Input(k));
      return {c * c, c * c * c * c / 12.0};
    }
    default:  // a solid circle or a pipe
      return {Round_Area(b), Round_Inertia(b)};
  }
}

// The bending stiffness of a solid round section of the width of a type-13 section per psi
// of modulus, in the unit of its curves' stiffness (lb-in^2; kN-m^2 from m^4 and kPa).
double Round_Stiffness_Per_Psi(long k) {
  return Round_Inertia(Sec(k).Section_Diameter) * Stress_Bound(1.0);
}

// The largest bending stiffness of curve j of a type-13 section.
double Largest_Curve_EI(long k, long j) {
  double ei = 0.0;
  for (long i = 1; i <= Count_Within(Sec(k).i_MC_Input_Points(j), Max_MC_Input_Points); ++i)
    ei = std::fmax(ei, Sec(k).MC_Input_EI(i, j));
  return ei;
}

// Strands placed by hand: a strand's centre from the section's centre, and its distance
// from the strand before it whose edge comes nearest to its own (Nearest_Strand_Before). A
// strand on the edge of the void or on another strand, as given, stays clear of it whatever
// the rounding (stored units).
double Strand_Centre_Distance(long k, long j) {
  return std::hypot(Sec(k).Bar_X(j), Sec(k).Bar_Y(j));
}
double Strand_Tolerance(long k) { return 1e-9 * Sec(k).Section_Diameter; }
long Strands_By_Hand_Count(long k) { return Count_Within(Sec(k).i_Number_of_Strands, Max_Bars); }
double Strand_Spacing(long k, long j) {
  const long i = Nearest_Strand_Before(k, j);
  if (i == 0) return 0.0;
  return Dim(std::hypot(Sec(k).Bar_X(i) - Sec(k).Bar_X(j), Sec(k).Bar_Y(i) - Sec(k).Bar_Y(j)));
}
double Strand_Spacing_Bound(long k, long j) {
  const long i = Nearest_Strand_Before(k, j);
  if (i == 0) return 0.0;
  return Dim((Sec(k).Bar_Diameter(i) + Sec(k).Bar_Diameter(j)) / 2.0 - Strand_Tolerance(k));
}
double Strand_Void_Bound(long k, long j) {
  return Dim((Sec(k).Void_Diameter + Sec(k).Bar_Diameter(j)) / 2.0 - Strand_Tolerance(k));
}
bool Strands_By_Hand_Around_Void(long k) {
  return Is_Prestressed_With_Void(Type(k)) && Strands_Placed(k, false) &&
         Sec(k).Void_Diameter > 0.0;
}

// clang-format off
// A row that the walk checks: name, record, where, value, unit, lower bound, upper bound,
// bound scale, text of a scaled bound, note, point, applies, count, value. The rows that only
// the reference shows (no `applies`) and those that set a later field (a name by record, a
// bound by point, one amount, a relation) name their fields; the magnitudes are Real(...).
const Value_Range kRows[] = {
    // OPTIONS ----------------------------------------------------------------------------
    {.name = "Number_Pile_Increments", .record = Range_Record::Options, .where = "NumberPileIncrements",
     .value = "number of pile increments", .unit = Range_Unit::None, .lo = at_least(40.0), .hi = at_most(500.0),
     .note = "Input Data Errors 55 and 56"},
    {.name = "Iterations_Limit", .record = Range_Record::Options, .where = "IterationsLimit",
     .value = "iterations limit", .unit = Range_Unit::None, .lo = at_least(30.0), .hi = at_most(1000.0),
     .note = "Input Data Error 81"},
    {.name = "Max_Deflection_Limit", .record = Range_Record::Options, .where = "MaxDeflectionLimit",
     .value = "deflection limit", .unit = Range_Unit::Deflection, .lo = above(0.0), .note = "Input Data Error 75"},
    {.name = "Convergence_Tolerance", .record = Range_Record::Options, .where = "ConvergenceTolerance",
     .value = "convergence tolerance", .unit = Range_Unit::Deflection,
     .bound_text = "1E-10 to 0.1 in (SI: 2.54E-12 to 0.00254 m)", .note = "Input Data Errors 65 to 68"},
    {.name = "Number_Of_Cycles", .record = Range_Record::Options, .where = "Loading CYCLIC",
     .value = "number of cycles", .unit = Range_Unit::None, .lo = at_least(2.0), .hi = at_most(5000.0),
     .note = "Input Data Errors 22 and 28"},
    {.name = "Printing_Increment", .record = Range_Record::Options, .where = "PrintSummaryOnly NO",
     .value = "print increment", .unit = Range_Unit::None, .lo = at_least(1.0), .note = "Input Error 99"},

    // SECTIONS ---------------------------------------------------------------------------
    {.name = "Section_Type", .record = Range_Record::Section, .value = "section type", .unit = Range_Unit::None,
     .bound_text = "0 to 14, -3 and -13", .note = "Input Error 99; type 14 in a pile analysis: Input Error 99"},
    {"Section_Length", Range_Record::Section, "every type", "length", Range_Unit::Section_Length,
     above(0.0), kNone, nullptr, "", "any length in a run of bending properties only", Range_Point::None,
     [](long) { return Pile_Analysis(); }, nullptr, [](long k, long) { return Sec(k).Section_Length; }},
    {.name = "Shear_Capacity", .record = Range_Record::Section, .where = "types 0 to 10, 12 to 14",
     .value = "shear capacity (at the top)", .unit = Range_Unit::Force, .note = "0 or less: none given"},
    // A tapered section's capacity goes from the top's to the bottom's: below 0 it would
    // cross 0 within the section.
    {"Shear_Capacity_Bottom", Range_Record::Section, "type 12 with a shear capacity at the top above 0",
     "shear capacity at the bottom", Range_Unit::Force, at_least(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long k) { return Type(k) == Section_Elastic_Plastic && Sec(k).Shear_Capacity > 0.0; }, nullptr,
     [](long k, long) { return Sec(k).Shear_Capacity_Bottom; }},
    {.name = "Rect_Depth", .record = Range_Record::Section, .where = "type 0", .value = "depth",
     .unit = Range_Unit::Dimension, .lo = above(0.0), .note = "Input Data Error 52"},
    {.name = "Rect_Width", .record = Range_Record::Section, .where = "type 0", .value = "width",
     .unit = Range_Unit::Dimension, .lo = above(0.0), .note = "Input Data Error 52"},
    {.name = "Section_Diameter", .record = Range_Record::Section, .where = "types 1, 5, 6, 9, 10, 13",
     .value = "diameter or width", .unit = Range_Unit::Dimension, .lo = above(0.0), .note = "Input Data Error 27"},
    {.name = "Casing_Diameter", .record = Range_Record::Section, .where = "types 2, 3", .value = "casing diameter",
     .unit = Range_Unit::Dimension, .lo = above(0.0), .note = "Input Data Error 57 below 0, 27 at 0"},
    {.name = "Casing_Wall", .record = Range_Record::Section, .where = "types 2, 3", .value = "casing wall",
     .unit = Range_Unit::Dimension, .lo = at_least(0.0), .hi = at_most(0.5), .bound_scale = Width_As_Input,
     .bound_text = "at most half the casing diameter", .note = "Input Data Error 57; 0: no casing"},
    {"Casing_Yield_Stress", Range_Record::Section, "types 2, 3 with a casing wall", "casing yield stress", Range_Unit::Stress,
     above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long k) { return Is_Cased_Shaft(Type(k)) && Sec(k).Casing_Wall_Thickness > 0.0; }, nullptr,
     [](long k, long) { return Sec(k).Casing_Yield_Stress; }},
    {"Casing_Modulus", Range_Record::Section, "types 2, 3 with a casing wall", "casing modulus", Range_Unit::Stress,
     above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long k) { return Is_Cased_Shaft(Type(k)) && Sec(k).Casing_Wall_Thickness > 0.0; }, nullptr,
     [](long k, long) { return Sec(k).Casing_Modulus; }},
    {.name = "Core_Diameter", .record = Range_Record::Section, .where = "type 3", .value = "core diameter",
     .unit = Range_Unit::Dimension, .lo = at_least(0.0), .bound_text = "at most the inside diameter of the casing",
     .note = "Input Data Error 58; 0: no core"},
    {.name = "Core_Wall", .record = Range_Record::Section, .where = "type 3", .value = "core wall",
     .unit = Range_Unit::Dimension, .lo = at_least(0.0), .hi = at_most(0.5),
     .bound_scale = [](long k) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Core_Diameter); },
     .bound_text = "at most half the core diameter", .note = "Input Data Error 59"},
    {"Core_Yield_Stress", Range_Record::Section, "type 3 with a core wall", "core yield stress", Range_Unit::Stress,
     above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long k) { return Type(k) == Section_Cased_Shaft_With_Core && Sec(k).Core_Wall_Thickness > 0.0; }, nullptr,
     [](long k, long) { return Sec(k).Core_Yield_Stress; }},
    {"Core_Modulus", Range_Record::Section, "type 3 with a core wall", "core modulus", Range_Unit::Stress,
     above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long k) { return Type(k) == Section_Cased_Shaft_With_Core && Sec(k).Core_Wall_Thickness > 0.0; }, nullptr,
     [](long k, long) { return Sec(k).Core_Modulus; }},
    {.name = "Pipe_Diameter", .record = Range_Record::Section, .where = "type 4", .value = "diameter",
     .unit = Range_Unit::Dimension, .lo = above(0.0), .note = "Input Error 99"},
    {.name = "Pipe_Wall", .record = Range_Record::Section, .where = "type 4", .value = "wall thickness",
     .unit = Range_Unit::Dimension, .lo = above(0.0), .hi = at_most(0.5), .bound_scale = Width_As_Input,
     .bound_text = "at most half the diameter", .note = "Input Error 99"},
    {.name = "Pipe_Yield_Stress", .record = Range_Record::Section, .where = "type 4", .value = "yield stress",
     .unit = Range_Unit::Stress, .lo = above(0.0), .note = "Input Error 99"},
    {.name = "Pipe_Modulus", .record = Range_Record::Section, .where = "type 4", .value = "modulus",
     .unit = Range_Unit::Stress, .lo = above(0.0), .note = "Input Error 99"},
    {.name = "Square_Width", .record = Range_Record::Section, .where = "types 7, 8", .value = "width",
     .unit = Range_Unit::Dimension, .lo = above(0.0), .note = "Input Data Error 54 below 0, 27 at 0"},
    {"Void_Diameter", Range_Record::Section, "types 6, 8, 10", "void diameter", Range_Unit::Dimension,
     at_least(0.0), below(1.0), Width_As_Input, "below the diameter or width", "", Range_Point::None,
     [](long k) { return Is_Prestressed_With_Void(Type(k)); }, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Void_Diameter); }},
    {.name = "Corner_Chamfer", .record = Range_Record::Section, .where = "types 7, 8", .value = "corner chamfer",
     .unit = Range_Unit::Dimension, .lo = at_least(0.0), .hi = at_most(0.5), .bound_scale = Width_As_Input,
     .bound_text = "at most half the width", .note = "Input Data Error 54; 0: square corners"},
    {"Concrete_fc", Range_Record::Section, "types 0 to 3, 5 to 10", "f'c", Range_Unit::Stress,
     above(0.0), kNone, nullptr, "", "", Range_Point::None,
     Concrete_Type, nullptr, [](long k, long) { return Sec(k).Concrete_fc; }},
    {"Aggregate_Size", Range_Record::Section, "types 0 to 3, 5 to 10", "aggregate size", Range_Unit::Dimension,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::None,
     Concrete_Type, nullptr, [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Aggregate_Size); }},
    {.name = "Concrete_Tensile_Strength", .record = Range_Record::Section, .where = "types 0 to 3, 5 to 10",
     .value = "tensile strength", .unit = Range_Unit::Stress, .bound_text = "a magnitude of at most f'c",
     .note = "Input Data Error 39"},
    {"Concrete_Strain", Range_Record::Section, "types 0 to 3, 5 to 10", "strain of the stress-strain curve",
     Range_Unit::None, at_least(0.0), kNone, nullptr, "", "", Range_Point::Concrete_Point,
     Concrete_Type, Concrete_Points, [](long k, long j) { return Sec(k).Concrete_Strain(j); }},
    {"Concrete_Stress", Range_Record::Section, "types 0 to 3, 5 to 10", "stress of the stress-strain curve",
     Range_Unit::Stress, at_least(0.0), kNone, nullptr, "", "", Range_Point::Concrete_Point,
     Concrete_Type, Concrete_Points, [](long k, long j) { return Sec(k).Concrete_Stress(j); }},
    {"Rebar_Yield_Stress", Range_Record::Section, "types 0 to 3 with bars", "yield stress of the bars",
     Range_Unit::Stress, above(0.0), kNone, nullptr, "", "", Range_Point::None,
     Has_Bars, nullptr, [](long k, long) { return Sec(k).Rebar_Yield_Stress; }},
    {"Rebar_Modulus", Range_Record::Section, "types 0 to 3 with bars", "modulus of the bars",
     Range_Unit::Stress, above(0.0), kNone, nullptr, "", "", Range_Point::None,
     Has_Bars, nullptr, [](long k, long) { return Sec(k).Steel_Modulus; }},
    {.name = "Bar_Bundles", .record = Range_Record::Section, .where = "bars in a circle",
     .value = "number of bundles", .unit = Range_Unit::None, .lo = at_least(1.0), .hi = at_most(300.0),
     .note = "Runtime Error 42"},
    {.name = "Bars_Per_Bundle", .record = Range_Record::Section, .where = "bars in a circle",
     .value = "bars per bundle", .unit = Range_Unit::None, .lo = at_least(1.0), .hi = at_most(3.0),
     .note = "Runtime Error 43"},
    {"Circle_Bar_Diameter", Range_Record::Section, "bars in a circle", "bar diameter", Range_Unit::Dimension,
     above(0.0), kNone, nullptr, "", "Runtime Error 39 above the section's diameter", Range_Point::None,
     Bars_In_Circle, nullptr, [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Circle_Bar_Diameter); }},
    {"Circle_Bar_Area", Range_Record::Section, "bars in a circle", "bar area", Range_Unit::Area,
     above(0.0), kNone, nullptr, "", "", Range_Point::None,
     Bars_In_Circle, nullptr, [](long k, long) { return Value_As_Input(Range_Unit::Area, Sec(k).Circle_Bar_Area); }},
    {.name = "Rebar_Cover", .record = Range_Record::Section, .where = "bars in a circle", .value = "cover",
     .unit = Range_Unit::Dimension, .lo = above(0.0),
     .note = "Runtime Errors 41 and 44 (no room for the circle of bars)"},
    {.name = "Cage_Offset", .record = Range_Record::Section, .where = "bars in a circle", .value = "cage offset",
     .unit = Range_Unit::Dimension, .note = "0: centred"},
    // The offset moves the whole circle along the direction of loading: the bars stay
    // within the section (inside its casing) when the offset, the circle's radius and half
    // a bar together do not pass its radius. Either sign moves them as far.
    {"Cage_Offset_Room", Range_Record::Section, "bars in a circle, with a cage offset",
     "magnitude of the cage offset, with the bar circle's radius and the bar diameter", Range_Unit::Dimension,
     kNone, at_most(1.0), Cage_Offset_Room,
     "at most the section's radius (inside the casing; half the depth of a rectangle) less the bar "
     "circle's radius and half the bar diameter",
     "", Range_Point::None, [](long k) { return Bars_In_Circle(k) && Sec(k).Cage_Offset != 0.0; }, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Dimension, std::fabs(Sec(k).Cage_Offset)); }},
    {"Bar_Diameter", Range_Record::Section, "bars placed one by one", "bar diameter", Range_Unit::Dimension,
     above(0.0), kNone, nullptr, "", "", Range_Point::Bar,
     Bars_By_Hand, Bar_Count, [](long k, long j) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Bar_Diameter(j)); }},
    {"Bar_Area", Range_Record::Section, "bars placed one by one", "bar area", Range_Unit::Area,
     above(0.0), kNone, nullptr, "", "", Range_Point::Bar,
     Bars_By_Hand, Bar_Count, [](long k, long j) { return Value_As_Input(Range_Unit::Area, Sec(k).Bar_Area(j)); }},
    {.name = "Bar_Position", .record = Range_Record::Section, .where = "bars placed one by one",
     .value = "position x, y", .unit = Range_Unit::Dimension, .bound_text = "inside the section",
     .note = "Input Data Error 64", .point = Range_Point::Bar},
    {.name = "Strand_Codes", .record = Range_Record::Section, .where = "types 5 to 10",
     .value = "strand grade, size code and pattern", .unit = Range_Unit::None,
     .bound_text = "as the table of strands", .note = "Input Error 99"},
    {"Prestress_Force", Range_Record::Section, "types 5 to 10", "prestressing force", Range_Unit::Force,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::None,
     Strand_Type, nullptr, [](long k, long) { return Sec(k).Prestress_Force; }},
    // The strands cannot hold a force above the one at which they break; the area and the
    // strength of strands placed by the engine are known when the force is read.
    {"Prestress_Force_Strands_Placed", Range_Record::Section, "types 5 to 10, strands placed by the engine",
     "prestressing force, with the strands' area and tensile strength", Range_Unit::Force,
     kNone, at_most(1.0), Strand_Breaking_Force, "at most the strands' area times their tensile strength", "",
     Range_Point::None, [](long k) { return Strands_Placed(k, true); }, nullptr,
     [](long k, long) { return Sec(k).Prestress_Force; }},
    {"Prestress_Loss", Range_Record::Section, "types 5 to 10", "loss", Range_Unit::None,
     at_least(0.0), at_most(1.0), nullptr, "", "", Range_Point::None,
     Strand_Type, nullptr, [](long k, long) { return Sec(k).Prestress_Loss_Fraction; }},
    {"Strand_Cover", Range_Record::Section, "types 5 to 10, strands placed by the engine", "cover",
     Range_Unit::Dimension, above(0.0), below(0.5), Width_As_Input, "below half the diameter or width",
     "Runtime Errors 41 and 44 for strands on a circle", Range_Point::None,
     Strands_Auto, nullptr, [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Strand_Cover); }},
    {.name = "Strand_Position", .record = Range_Record::Section, .where = "types 5 to 10, strands placed by hand",
     .value = "position x, y", .unit = Range_Unit::Dimension, .bound_text = "inside the section",
     .note = "Input Data Error 64", .point = Range_Point::Strand},
    {"Void_Strands_Placed", Range_Record::Section, "types 6, 8, 10 with a void, strands placed by the engine",
     "void diameter, with the diameter or width, the cover and the strand diameter", Range_Unit::Dimension,
     kNone, below(1.0), Strand_Inner_Diameter,
     "below the diameter or width less twice the cover and twice the strand diameter", "",
     Range_Point::None, Void_With_Strands_Placed, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Void_Diameter); }},
    {"Void_Strand_At_Centre", Range_Record::Section,
     "types 6, 8, 10 with a void, strands placed by the engine with one at the centre (an odd number in pattern 1 or 2, one strand in pattern 0)",
     "void diameter, with a strand at the centre", Range_Unit::Dimension,
     kNone, at_most(0.0), Stated_In_Text, "0 (no void) where a strand lies at the centre", "",
     Range_Point::Strands, Void_Around_Centre_Strand, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Void_Diameter); }},
    // Strands placed by hand are read after the force.
    {"Prestress_Force_Strands_By_Hand", Range_Record::Section, "types 5 to 10, strands placed by hand",
     "prestressing force, with the strands' area and tensile strength", Range_Unit::Force,
     kNone, at_most(1.0), Strand_Breaking_Force, "at most the strands' area times their tensile strength", "",
     Range_Point::None, [](long k) { return Strands_Placed(k, false); }, nullptr,
     [](long k, long) { return Sec(k).Prestress_Force; }},
    {.name = "Elastic_Shape", .record = Range_Record::Section, .where = "types 11, 12", .value = "shape code",
     .unit = Range_Unit::None, .lo = at_least(1.0), .hi = at_most(6.0), .note = "Input Error 99"},
    {"Elastic_Modulus", Range_Record::Section, "types 11, 12", "elastic modulus", Range_Unit::Stress,
     above(0.0), kNone, nullptr, "", "type 12: Input Data Error 36 when the bending stiffness at the top is 0 or less",
     Range_Point::None,
     // A type-12 section whose bending stiffness at the top is not positive is refused by
     // its own check when its curves are formed.
     [](long k) { return Type(k) == Section_Elastic || (Type(k) == Section_Elastic_Plastic && Sec(k).Elastic_Modulus * Sec(k).Shape_Inertia_Top > 0.0); },
     nullptr, [](long k, long) { return Sec(k).Elastic_Modulus; }},
    {.name = "Plastic_Moment_Top", .record = Range_Record::Section, .where = "type 12",
     .value = "plastic moment (at the top)", .unit = Range_Unit::Moment, .lo = above(0.0),
     .note = "Input Data Error 36"},
    {"Plastic_Moment_Bottom", Range_Record::Section, "type 12, shapes 1, 2, 3, 6", "plastic moment at the bottom",
     Range_Unit::Moment, above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long k) { return Type(k) == Section_Elastic_Plastic && Tapered_Shape(k); }, nullptr,
     [](long k, long) { return Sec(k).Plastic_Moment_Bottom; }},
    {.name = "Shape_Width_Top", .record = Range_Record::Section, .where = "types 11, 12",
     .value = "width or diameter at the top (flange width of H shapes)", .unit = Range_Unit::Dimension,
     .lo = above(0.0), .note = "Input Data Error 27 where the soil meets it", .applies = Elastic_Type,
     .value_of = [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Shape_Width_Top); },
     .value_name = Width_Top_Name},
    {"Shape_Width_Bottom", Range_Record::Section, "types 11, 12, shapes 1, 2, 3, 6", "width or diameter at the bottom",
     Range_Unit::Dimension, above(0.0), kNone, nullptr, "", "Input Data Error 27 where the soil meets it",
     Range_Point::None, [](long k) { return Elastic_Type(k) && Tapered_Shape(k); }, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Shape_Width_Bottom); }},
    {.name = "Shape_Depth_Top", .record = Range_Record::Section, .where = "types 11, 12, shapes 1, 3, 4, 5",
     .value = "depth or wall thickness at the top (section depth of H shapes)", .unit = Range_Unit::Dimension,
     .lo = above(0.0),
     .applies = [](long k) { return Elastic_Type(k) && (Shape(k) == Shape_Rectangle || Shape(k) == Shape_Circular_Pipe || Is_H_Shape(Shape(k))); },
     .value_of = [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Shape_Depth_Top); },
     .value_name = Depth_Top_Name},
    // A pipe's wall is at most half its diameter at either end: a thicker one gives a
    // section of negative stiffness between them.
    {"Elastic_Pipe_Wall_Top", Range_Record::Section, "types 11, 12, shape 3",
     "wall thickness at the top, with the diameter at the top", Range_Unit::Dimension,
     kNone, at_most(0.5), [](long k) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Shape_Width_Top); },
     "at most half the diameter at the top", "", Range_Point::None, Elastic_Pipe, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Shape_Depth_Top); }},
    {"Shape_Depth_Bottom", Range_Record::Section, "types 11, 12, shapes 1, 3", "depth or wall thickness at the bottom",
     Range_Unit::Dimension, above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long k) { return Elastic_Type(k) && (Shape(k) == Shape_Rectangle || Shape(k) == Shape_Circular_Pipe); }, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Shape_Depth_Bottom); }},
    {"Elastic_Pipe_Wall_Bottom", Range_Record::Section, "types 11, 12, shape 3",
     "wall thickness at the bottom, with the diameter at the bottom", Range_Unit::Dimension,
     kNone, at_most(0.5), [](long k) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Shape_Width_Bottom); },
     "at most half the diameter at the bottom", "", Range_Point::None, Elastic_Pipe, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Shape_Depth_Bottom); }},
    {"Flange_Thickness", Range_Record::Section, "types 11, 12, shapes 4, 5", "flange thickness", Range_Unit::Dimension,
     above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long k) { return Elastic_Type(k) && Is_H_Shape(Shape(k)); }, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Flange_Thickness); }},
    {"Web_Thickness", Range_Record::Section, "types 11, 12, shapes 4, 5", "web thickness", Range_Unit::Dimension,
     above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long k) { return Elastic_Type(k) && Is_H_Shape(Shape(k)); }, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Dimension, Sec(k).Web_Thickness); }},
    {"Shape_Area_Top", Range_Record::Section, "types 11, 12", "area (at the top)", Range_Unit::Area,
     above(0.0), kNone, nullptr, "", "", Range_Point::None, Elastic_Type, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Area, Sec(k).Shape_Area_Top); }},
    {"Shape_Area_Bottom", Range_Record::Section, "types 11, 12, shapes 1, 2, 3, 6", "area at the bottom",
     Range_Unit::Area, above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long k) { return Elastic_Type(k) && Tapered_Shape(k); }, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Area, Sec(k).Shape_Area_Bottom); }},
    {"Shape_Inertia_Top", Range_Record::Section, "types 11, 12", "moment of inertia (at the top)", Range_Unit::Inertia,
     above(0.0), kNone, nullptr, "", "type 12: Input Data Error 36", Range_Point::None,
     [](long k) { return Type(k) == Section_Elastic; }, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Inertia, Sec(k).Shape_Inertia_Top); }},
    {"Shape_Inertia_Bottom", Range_Record::Section, "types 11, 12, shapes 1, 2, 3, 6", "moment of inertia at the bottom",
     Range_Unit::Inertia, above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long k) { return Elastic_Type(k) && Tapered_Shape(k); }, nullptr,
     [](long k, long) { return Value_As_Input(Range_Unit::Inertia, Sec(k).Shape_Inertia_Bottom); }},
    {.name = "Hole_Diameter", .record = Range_Record::Section, .where = "types 11, 12, shape 6",
     .value = "diameter of the drilled hole", .unit = Range_Unit::Dimension, .lo = above(0.0),
     .note = "Input Data Error 27"},
    {.name = "Curve_Thrust", .record = Range_Record::Section, .where = "type 13", .value = "axial thrust of a curve",
     .unit = Range_Unit::Force, .note = "Input Data Error 35 when the curves do not fit the run's thrusts",
     .point = Range_Point::Curve},
    {"Curve_Moment", Range_Record::Section, "type 13", "moment of a curve point", Range_Unit::Moment,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Curve_Point,
     [](long k) { return Type(k) == Section_Input_Curves; }, User_Curve_Points, User_Moment},
    {"Curve_EI", Range_Record::Section, "type 13", "bending stiffness of a curve point", Range_Unit::Bending_Stiffness,
     above(0.0), kNone, nullptr, "", "Input Data Error 34 at 0", Range_Point::Curve_Point,
     [](long k) { return Type(k) == Section_Input_Curves && Sec(k).b_MC_Input_EI; }, User_Curve_Points,
     [](long k, long p) {
       long j = 0, i = 0;
       User_Curve_Point(k, p, j, i);
       return Sec(k).MC_Input_EI(i, j);
     }},
    {"Curve_Curvature", Range_Record::Section, "type -13", "curvature of a curve point", Range_Unit::Curvature,
     at_least(0.0), kNone, nullptr, "", "Input Data Error 34 at 0 but at a first point of moment 0",
     Range_Point::Curve_Point, [](long k) { return Type(k) == Section_Input_Curves && Sec(k).b_MC_Input_Curvature; },
     User_Curve_Points,
     [](long k, long p) {
       long j = 0, i = 0;
       User_Curve_Point(k, p, j, i);
       return Sec(k).MC_Input_Curvature(i, j);
     }},

    // AXIAL THRUST LOADS -----------------------------------------------------------------
    {.name = "Listed_Thrust", .record = Range_Record::Axial_Thrusts, .value = "axial thrust",
     .unit = Range_Unit::Force, .note = "compression positive", .point = Range_Point::Point},

    // SOIL LAYERS ------------------------------------------------------------------------
    {.name = "Soil_Code", .record = Range_Record::Layer, .value = "soil code", .unit = Range_Unit::None,
     .lo = at_least(1.0), .hi = at_most(Soil_Type_Number(Last_Soil_Type)), .note = "Input Error 99"},
    {"Layer_Bottom", Range_Record::Layer, "every code", "bottom depth", Range_Unit::Depth,
     at_least(1.0), kNone, [](long L) { return M.soil_layers.Layer_Top(L); }, "at least the top of the layer",
     "the top of layer 1 is the ground surface (Input Data Error 61); each further layer begins at the bottom of the one above",
     Range_Point::None, [](long) { return true; }, nullptr,
     [](long L, long) { return M.soil_layers.Layer_Bottom(L); }},
    {"Unit_Weight", Range_Record::Layer, "codes 1 to 5, 8 to 17", "effective unit weight", Range_Unit::Unit_Weight,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Line,
     Unit_Weight_Zero_Or_More, Two_Lines, [](long L, long j) { return Soil().Unit_Weight(Point(L, j)); }},
    {"Unit_Weight_Sand", Range_Record::Layer, "codes 6, 7", "effective unit weight", Range_Unit::Unit_Weight,
     above(0.0), kNone, nullptr, "", "", Range_Point::Line,
     Unit_Weight_Above_Zero, Two_Lines, [](long L, long j) { return Soil().Unit_Weight(Point(L, j)); }},
    {.name = "Clay_Strength", .record = Range_Record::Layer, .where = "codes 1 to 5, 15",
     .value = "undrained shear strength (cohesion)", .unit = Range_Unit::Soil_Stress,
     .bound_text = "above 0 below the top of the layer",
     .note = "Input Data Errors 12, 71, 14, 13 and 48 when the curves are formed", .point = Range_Point::Line},
    // The strength at the top line of a layer: 0 is a layer whose strength grows from
    // nothing, a negative strength none.
    {"Clay_Strength_Top", Range_Record::Layer, "codes 1 to 5, 15",
     "undrained shear strength (cohesion) at the top line", Range_Unit::Soil_Stress,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Line,
     Clay_Strength_Code, Two_Lines, Clay_Strength_At_Top},
    // e50 is the strain at half the peak stress: 1 or more is no soil's.
    {"Epsilon_50", Range_Record::Layer, "codes 1 to 5, 9, 15", "e50", Range_Unit::None,
     kNone, below(1.0), nullptr, "", "0 or less: a value by the shear strength (code 9: by the blow count)",
     Range_Point::Line, Epsilon_50_Code, Two_Lines, [](long L, long j) { return Soil().Epsilon_50(Point(L, j)); }},
    {"J_Factor", Range_Record::Layer, "code 2", "J", Range_Unit::None,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Line,
     [](long L) { return Layer_Type(L) == Soil_Type::Soft_Clay_With_J; }, Two_Lines, [](long L, long j) { return Soil().J_Factor(Point(L, j)); }},
    {.name = "Stiff_Clay_Water_k", .record = Range_Record::Layer, .where = "code 3", .value = "k",
     .unit = Range_Unit::Subgrade,
     .note = "top 0 or less: a value by the shear strength and the loading; bottom 0 or less: the top's",
     .point = Range_Point::Line},
    {"Stiff_Clay_k_Top", Range_Record::Layer, "code 5", "k of the top line", Range_Unit::Subgrade,
     at_least(0.0), kNone, nullptr, "", "0: a value by the shear strength and the loading", Range_Point::None,
     [](long L) { return Layer_Type(L) == Soil_Type::Stiff_Clay_Without_Free_Water_With_K; }, nullptr, [](long L, long) { return M.soil_layers.Layer_k_Top(L); }},
    {.name = "Stiff_Clay_k_Bottom", .record = Range_Record::Layer, .where = "code 5", .value = "k of the bottom line",
     .unit = Range_Unit::Subgrade, .note = "0 or less: the top's"},
    {"Friction_Angle", Range_Record::Layer, "codes 6, 7", "friction angle", Range_Unit::Degree,
     at_least(0.0), below(90.0), nullptr, "",
     "Input Data Errors 8 (code 6) and 1 (code 7) at 0; warnings 302 and 303 outside 20 to 48",
     Range_Point::Line, [](long L) { return Layer_Type_In(L, {Soil_Type::Sand_Reese, Soil_Type::API_Sand}); }, Two_Lines,
     [](long L, long j) { return Soil().Friction_Angle(Point(L, j)); }},
    {.name = "Sand_k_Top", .record = Range_Record::Layer, .where = "codes 6, 7, 15", .value = "k of the top line",
     .unit = Range_Unit::Subgrade, .note = "0 or less: a value by the soil (the bottom's is then not used)"},
    {"Sand_k_Bottom", Range_Record::Layer, "codes 6, 7, 15, with a top k above 0", "k of the bottom line", Range_Unit::Subgrade,
     at_least(0.0), kNone, nullptr, "", "code 15: 0 is the top's", Range_Point::None,
     [](long L) { return Layer_Type_In(L, {Soil_Type::Sand_Reese, Soil_Type::API_Sand, Soil_Type::Cemented_Silt}) && M.soil_layers.Layer_k_Top(L) > 0.0; }, nullptr,
     [](long L, long) { return M.soil_layers.Layer_k_Bottom(L); }},
    {"SPT_Blowcount", Range_Record::Layer, "codes 9, 12", "SPT blow count", Range_Unit::Blow_Count,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Line,
     [](long L) { return Layer_Type_In(L, {Soil_Type::Hybrid_Liquefied_Sand, Soil_Type::Piedmont_Residual}); }, Two_Lines,
     [](long L, long j) { return Soil().SPT_Blowcount(Point(L, j)); }},
    {.name = "Residual_Strength", .record = Range_Record::Layer, .where = "code 9", .value = "residual strength",
     .unit = Range_Unit::Soil_Stress, .note = "0 or less at both lines: from the blow count",
     .point = Range_Point::Line},
    // Given at one line, the strength runs linearly to the other: a line below 0 gives
    // the soil a negative strength, which pushes the pile the way it deflects.
    {"Residual_Strength_Given", Range_Record::Layer, "code 9 with a residual strength above 0 at one line",
     "residual strength, with the other line's above 0", Range_Unit::Soil_Stress,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Line,
     [](long L) {
       return Layer_Type(L) == Soil_Type::Hybrid_Liquefied_Sand &&
              (Soil().Residual_Strength(Point(L, 1)) > 0.0 || Soil().Residual_Strength(Point(L, 2)) > 0.0);
     },
     Two_Lines, [](long L, long j) { return Soil().Residual_Strength(Point(L, j)); }},
    {.name = "Rock_Strength", .record = Range_Record::Layer, .where = "codes 10, 11, 13",
     .value = "uniaxial compressive strength", .unit = Range_Unit::Stress, .bound_text = "above 0",
     .note = "Input Data Errors 16 and 62 (code 10), 42 (code 11), 41 (code 13) when the curves are formed",
     .point = Range_Point::Line},
    {"Weak_Rock_Modulus", Range_Record::Layer, "code 10", "initial modulus of rock", Range_Unit::Stress,
     above(0.0), kNone, nullptr, "", "", Range_Point::Line,
     [](long L) { return Layer_Type(L) == Soil_Type::Weak_Rock; }, Two_Lines, Layer_k},
    {.name = "RQD", .record = Range_Record::Layer, .where = "code 10", .value = "RQD", .unit = Range_Unit::Percent,
     .bound_text = "0 to 100", .note = "Input Data Error 49 when the curves are formed", .point = Range_Point::Line},
    {.name = "k_rm", .record = Range_Record::Layer, .where = "code 10", .value = "k_rm", .unit = Range_Unit::None,
     .bound_text = "above 0 and at most 0.01",
     .note = "Input Data Error 63 when the curves are formed; warnings 316 and 317 outside 0.00005 to 0.0005",
     .point = Range_Point::Line},
    {.name = "Field_Test_Type", .record = Range_Record::Layer, .where = "code 12", .value = "field test type",
     .unit = Range_Unit::None, .lo = at_least(1.0), .hi = at_most(4.0), .note = "Input Error 99",
     .point = Range_Point::Line},
    {"Cone_Tip_Resistance", Range_Record::Layer, "code 12", "cone tip resistance", Range_Unit::Stress,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Line,
     [](long L) { return Layer_Type(L) == Soil_Type::Piedmont_Residual; }, Two_Lines,
     [](long L, long j) { return Soil().Cone_Tip_Resistance(Point(L, j)); }},
    {"Dilatometer_Modulus", Range_Record::Layer, "code 12", "dilatometer modulus", Range_Unit::Stress,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Line,
     [](long L) { return Layer_Type(L) == Soil_Type::Piedmont_Residual; }, Two_Lines,
     [](long L, long j) { return Soil().Dilatometer_Modulus(Point(L, j)); }},
    {"Pressuremeter_Modulus", Range_Record::Layer, "code 12", "pressuremeter modulus", Range_Unit::Stress,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Line,
     [](long L) { return Layer_Type(L) == Soil_Type::Piedmont_Residual; }, Two_Lines,
     [](long L, long j) { return Soil().Pressuremeter_Modulus(Point(L, j)); }},
    {.name = "Rock_Type", .record = Range_Record::Layer, .where = "code 13", .value = "rock type of the top line",
     .unit = Range_Unit::None, .lo = at_least(1.0), .hi = at_most(71.0), .note = "Input Error 99"},
    {.name = "Poisson_Ratio", .record = Range_Record::Layer, .where = "code 13", .value = "Poisson's ratio",
     .unit = Range_Unit::None, .bound_text = "above 0 and below 0.5",
     .note = "Input Data Errors 85 and 86 when the curves are formed", .point = Range_Point::Line},
    {"GSI", Range_Record::Layer, "code 13", "GSI of the top line", Range_Unit::None,
     at_least(0.0), at_most(100.0), nullptr, "", "the bottom line takes the top's", Range_Point::None,
     [](long L) { return Layer_Type(L) == Soil_Type::Massive_Rock; }, nullptr, [](long L, long) { return Soil().GSI(Point(L, 1)); }},
    {.name = "Intact_Rock_Modulus", .record = Range_Record::Layer, .where = "code 13", .value = "intact rock modulus",
     .unit = Range_Unit::Stress, .note = "0 or less with a rock mass modulus of 0: Input Data Error 82; warning 331",
     .point = Range_Point::Line},
    {.name = "Rock_Mass_Modulus", .record = Range_Record::Layer, .where = "code 13", .value = "rock mass modulus",
     .unit = Range_Unit::Stress,
     .note = "0: from the intact modulus and GSI; below 0: Input Data Error 89; warning 330",
     .point = Range_Point::Line},
    {"Loess_Cone_Tip_Resistance", Range_Record::Layer, "code 14", "cone tip resistance", Range_Unit::Stress,
     above(0.0), kNone, nullptr, "", "", Range_Point::Line,
     [](long L) { return Layer_Type(L) == Soil_Type::Loess; }, Two_Lines,
     [](long L, long j) { return Soil().Cone_Tip_Resistance(Point(L, j)); }},
    {"Cemented_Silt_Friction_Angle", Range_Record::Layer, "code 15", "friction angle", Range_Unit::Degree,
     kNone, below(90.0), nullptr, "", "0 or less: Input Data Error 10 when the curves are formed", Range_Point::Line,
     [](long L) { return Layer_Type(L) == Soil_Type::Cemented_Silt; }, Two_Lines,
     [](long L, long j) { return Soil().Friction_Angle(Point(L, j)); }},
    {"Subgrade_Modulus", Range_Record::Layer, "code 16", "subgrade modulus k", Range_Unit::Subgrade,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Line,
     [](long L) { return Layer_Type(L) == Soil_Type::Elastic_Subgrade; }, Two_Lines,
     [](long L, long j) { return Soil().Elastic_Subgrade_Modulus(Point(L, j)); }},
    {"Subgrade_Modulus_Layer", Range_Record::Layer, "code 16", "subgrade modulus k at the top and the bottom",
     Range_Unit::Subgrade, above(0.0), kNone, Stated_In_Text, "above 0 at one line at least",
     "a layer with k of 0 at both lines gives the pile no support", Range_Point::None,
     [](long L) { return Layer_Type(L) == Soil_Type::Elastic_Subgrade; }, nullptr,
     [](long L, long) {
       return std::fmax(Soil().Elastic_Subgrade_Modulus(Point(L, 1)), Soil().Elastic_Subgrade_Modulus(Point(L, 2)));
     }},
    {"PY_Curve_y", Range_Record::Layer, "code 17", "deflection y of a curve", Range_Unit::Deflection,
     at_least(0.0), kNone, nullptr, "", "Input Data Error 77: the second y must not be 0", Range_Point::PY_Pair,
     [](long L) { return Layer_Type(L) == Soil_Type::User_PY_Curves; }, PY_Pairs, [](long L, long p) { return PY_Value(L, p, true); }},
    {"PY_Curve_p", Range_Record::Layer, "code 17", "resistance p of a curve", Range_Unit::Line_Load,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::PY_Pair,
     [](long L) { return Layer_Type(L) == Soil_Type::User_PY_Curves; }, PY_Pairs, [](long L, long p) { return PY_Value(L, p, false); }},

    // TIP SHEAR --------------------------------------------------------------------------
    {.name = "Tip_Displacement", .record = Range_Record::Tip_Shear, .where = "UseTipShear YES",
     .value = "tip displacement", .unit = Range_Unit::Deflection, .lo = at_least(0.0),
     .note = "the first 0 and increasing: Input Data Error 50", .point = Range_Point::Point},
    {"Tip_Shear_Force", Range_Record::Tip_Shear, "UseTipShear YES", "tip shear force", Range_Unit::Force,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Point,
     [](long) { return true; }, [](long) -> long { return M.tip_shear.i_Tip_Points; },
     [](long, long j) { return M.tip_shear.Tip_Shear(j); }},

    // PILE BATTER AND SLOPE --------------------------------------------------------------
    {"Ground_Slope", Range_Record::Slope_And_Batter, "", "ground slope angle", Range_Unit::Degree,
     above(-90.0), below(90.0), nullptr, "", "Input Data Errors 38, 9, 2 and 11 for the criteria it exceeds",
     Range_Point::None, [](long) { return true; }, nullptr,
     [](long, long) { return Degrees(M.geometry.Ground_Slope_Angle); }},
    {"Pile_Batter", Range_Record::Slope_And_Batter, "", "pile batter angle", Range_Unit::Degree,
     above(-90.0), below(90.0), nullptr, "", "", Range_Point::None, [](long) { return true; }, nullptr,
     [](long, long) { return Degrees(M.geometry.Pile_Batter_Angle); }},

    // GROUPEFF ---------------------------------------------------------------------------
    {.name = "Modifier_Depth", .record = Range_Record::Group_Row, .where = "UsePYModifiers YES", .value = "depth",
     .unit = Range_Unit::Depth, .note = "the first not above the ground surface: Input Data Error 21",
     .point = Range_Point::Point},
    {"P_Multiplier", Range_Record::Group_Row, "UsePYModifiers YES", "p-multiplier", Range_Unit::None,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Point, [](long) { return true; }, Modifier_Rows,
     [](long, long j) { return M.group_action.P_Multiplier(j); }},
    {"Y_Multiplier", Range_Record::Group_Row, "UsePYModifiers YES", "y-multiplier", Range_Unit::None,
     above(0.0), kNone, nullptr, "", "", Range_Point::Point, [](long) { return true; }, Modifier_Rows,
     [](long, long j) { return M.group_action.Y_Multiplier(j); }},
    {"P_Multiplier_Profile", Range_Record::Group_Row, "UsePYModifiers YES", "largest p-multiplier of the rows",
     Range_Unit::None, above(0.0), kNone, Stated_In_Text, "above 0 at one row at least",
     "a profile of p-multipliers of 0 at every row takes all soil resistance away", Range_Point::None,
     [](long) { return true; }, nullptr, Largest_P_Multiplier},

    // LOADING ----------------------------------------------------------------------------
    {.name = "Load_Type", .record = Range_Record::Load_Case, .value = "load type", .unit = Range_Unit::None,
     .lo = at_least(1.0), .hi = at_most(5.0), .note = "Input Error 99"},
    {.name = "Load_Condition_1", .record = Range_Record::Load_Case, .value = "shear or deflection (CONDITION-1)",
     .unit = Range_Unit::None},
    {"Rotational_Stiffness", Range_Record::Load_Case, "load type 3", "rotational stiffness (CONDITION-2)",
     Range_Unit::Rotational_Stiffness, at_least(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long i) { return M.load_cases.i_Load_Type(i) == Head_Shear_And_Rotational_Stiffness; }, nullptr,
     [](long i, long) { return M.load_cases.Load_Condition_2(i); }},
    {.name = "Axial_Thrust", .record = Range_Record::Load_Case, .value = "axial thrust", .unit = Range_Unit::Force,
     .note = "compression positive"},
    {"Distributed_Depth", Range_Record::Distributed_Point, "UseDistributedLoading ONE or ALL", "depth",
     Range_Unit::Load_Depth, at_least(0.0), kNone, nullptr, "", "", Range_Point::Point,
     [](long) { return true; },
     [](long r) -> long {
       return M.distributed_loads.i_Distributed_Points(Profile_Of(r, M.options.UseDistributedLoading_ONE));
     },
     [](long r, long j) {
       return Value_As_Input(Range_Unit::Load_Depth, M.distributed_loads.Dist_Load_Depth(
                                                         j, Profile_Of(r, M.options.UseDistributedLoading_ONE)));
     }},
    {.name = "Distributed_Load", .record = Range_Record::Distributed_Point,
     .where = "UseDistributedLoading ONE or ALL", .value = "load", .unit = Range_Unit::Line_Load,
     .point = Range_Point::Point},
    {"Movement_Depth", Range_Record::Movement_Point, "UseSoilMovement ONE or ALL", "depth", Range_Unit::Depth,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Point, [](long) { return true; },
     [](long r) -> long { return M.soil_movements.i_Movement_Points(Profile_Of(r, M.options.UseSoilMovement_ONE)); },
     [](long r, long j) { return M.soil_movements.Movement_Depth(j, Profile_Of(r, M.options.UseSoilMovement_ONE)); }},
    {.name = "Soil_Movement", .record = Range_Record::Movement_Point, .where = "UseSoilMovement ONE or ALL",
     .value = "soil movement", .unit = Range_Unit::Movement, .point = Range_Point::Point},

    // DEPTHS OF PRINTED P-Y CURVES -------------------------------------------------------
    {.name = "PY_Output_Depth", .record = Range_Record::PY_Depths, .where = "PrintPYCurves YES", .value = "depth",
     .unit = Range_Unit::Depth, .bound_text = "from the ground surface to the pile tip",
     .note = "Input Data Errors 29 and 30", .point = Range_Point::Point},

    // LRFD LOADS and LRFD FACTORS AND CASES ---------------------------------------------
    {.name = "LRFD_Load_Type", .record = Range_Record::LRFD_Load, .value = "load type", .unit = Range_Unit::None,
     .lo = at_least(1.0), .hi = at_most(13.0), .note = "Input Error 99"},
    {.name = "LRFD_Loads", .record = Range_Record::LRFD_Load, .value = "shear, moment and axial load",
     .unit = Range_Unit::None},
    {"LRFD_Distributed_Depth", Range_Record::LRFD_Load, "", "depth of a distributed-load point", Range_Unit::Depth,
     at_least(0.0), kNone, nullptr, "", "", Range_Point::Point, [](long) { return true; },
     [](long i) -> long { return M.lrfd_loads.i_LRFD_Dist_Points(i); },
     [](long i, long j) { return M.lrfd_loads.LRFD_Dist_Depth(j, i); }},
    {.name = "LRFD_Distributed_Load", .record = Range_Record::LRFD_Load, .value = "distributed load",
     .unit = Range_Unit::Line_Load, .point = Range_Point::Point},
    {"Load_Factor", Range_Record::Combination, "", "load factor", Range_Unit::None,
     at_least(0.0), kNone, nullptr, "", "all 0: Input Data Error 72", Range_Point::Point,
     [](long) { return true; }, [](long) -> long { return LRFD_Load_Types; },
     [](long i, long t) { return M.lrfd_combinations.Load_Factor(t, i); }},
    {"Phi_Moment", Range_Record::Combination, "", "resistance factor for moment", Range_Unit::None,
     kNone, at_most(1.0), nullptr, "", "0 or less: 0.75", Range_Point::None, [](long) { return true; },
     nullptr, [](long i, long) { return M.lrfd_combinations.Phi_Moment(i); }},
    {"Phi_Shear", Range_Record::Combination, "", "resistance factor for shear", Range_Unit::None,
     kNone, at_most(1.0), nullptr, "", "0 or less: 0.75", Range_Point::None, [](long) { return true; },
     nullptr, [](long i, long) { return M.lrfd_combinations.Phi_Shear(i); }},

    // Analyses after the load cases ------------------------------------------------------
    {.name = "Stiffness_Method", .record = Range_Record::Stiffness, .where = "ComputeKmatrix YES",
     .value = "method and distribution", .unit = Range_Unit::None, .note = "Input Data Error 45"},
    {"Stiffness_Points", Range_Record::Stiffness, "ComputeKmatrix YES", "number of points", Range_Unit::None,
     at_least(1.0), at_most(101.0), nullptr, "", "Input Error 99 above 101", Range_Point::None,
     [](long) { return true; }, nullptr,
     [](long, long) { return static_cast<double>(M.analysis_control.i_Stiffness_Points); }},
    {"Stiffness_Max_Deflection", Range_Record::Stiffness, "ComputeKmatrix YES, method 2", "largest deflection",
     Range_Unit::Deflection, above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long) { return M.analysis_control.Stiffness_Method == Stiffness_User_Displacements; },
     nullptr, [](long, long) { return M.analysis_control.Stiffness_Max_Deflection; }},
    {"Stiffness_Max_Rotation", Range_Record::Stiffness, "ComputeKmatrix YES, method 2", "largest rotation",
     Range_Unit::Radian, above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long) { return M.analysis_control.Stiffness_Method == Stiffness_User_Displacements; },
     nullptr, [](long, long) { return M.analysis_control.Stiffness_Max_Rotation; }},
    {.name = "Pushover_Codes", .record = Range_Record::Pushover, .where = "ComputePushover YES",
     .value = "fixity and method", .unit = Range_Unit::None, .note = "Input Data Error 46"},
    {"Pushover_Steps", Range_Record::Pushover, "ComputePushover YES", "number of steps", Range_Unit::None,
     at_least(1.0), at_most(101.0), nullptr, "", "Input Error 99 above 101", Range_Point::None,
     [](long) { return true; }, nullptr,
     [](long, long) { return static_cast<double>(M.analysis_control.i_Pushover_Steps); }},
    {"Pushover_Min_Deflection", Range_Record::Pushover, "ComputePushover YES, methods 0, 1", "smallest deflection",
     Range_Unit::Deflection, at_least(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long) { return M.analysis_control.Pushover_Method <= Distribution_Arithmetic; },
     nullptr, [](long, long) { return M.analysis_control.Pushover_Min_Deflection; }},
    {"Pushover_Max_Deflection", Range_Record::Pushover, "ComputePushover YES, methods 0, 1", "largest deflection",
     Range_Unit::Deflection, above(1.0), kNone, [](long) { return M.analysis_control.Pushover_Min_Deflection; },
     "above the smallest deflection", "", Range_Point::None,
     [](long) { return M.analysis_control.Pushover_Method <= Distribution_Arithmetic; },
     nullptr, [](long, long) { return M.analysis_control.Pushover_Max_Deflection; }},
    {.name = "Pushover_Axial_Load", .record = Range_Record::Pushover, .where = "ComputePushover YES",
     .value = "axial thrust", .unit = Range_Unit::Force},
    {.name = "Buckling_Codes", .record = Range_Record::Buckling, .where = "ComputePileBuckling YES",
     .value = "head condition and number of axial loads", .unit = Range_Unit::None, .note = "Input Data Error 47"},
    {"Buckling_Rot_Stiffness", Range_Record::Buckling, "ComputePileBuckling YES, head condition 2",
     "rotational stiffness", Range_Unit::Rotational_Stiffness, at_least(0.0), kNone, nullptr, "", "",
     Range_Point::None,
     [](long) { return M.analysis_control.Buckling_Head_Condition == Buckling_Shear_And_Rotational_Stiffness; },
     nullptr, [](long, long) { return M.analysis_control.Buckling_Rot_Stiffness; }},
    {"Buckling_Max_Load", Range_Record::Buckling, "ComputePileBuckling YES", "largest axial load", Range_Unit::Force,
     above(0.0), kNone, nullptr, "", "", Range_Point::None,
     [](long) { return true; }, nullptr,
     [](long, long) { return M.analysis_control.Buckling_Max_Load; }},

    // ==== Magnitudes of real piles, soils and rocks ======================================
    // Every value with a unit: a value beyond what any real pile, soil or rock has, by a
    // wide margin, is most often one written in a neighbouring unit. Checked record by
    // record before the rows above, so that such a value is refused by its own row rather
    // than by a relation it enters; a value of the wrong sign passes them to its own row.
    // SECTIONS
    Real("Section_Length_Real", Range_Record::Section, "every type", "length", Range_Unit::Section_Length,
         kSection_Length, Range_Point::None, [](long) { return Pile_Analysis(); }, nullptr,
         [](long k, long) { return Sec(k).Section_Length; }),
    Real("Shear_Capacity_Real", Range_Record::Section, "types 0 to 10, 12 to 14", "shear capacity (at the top)",
         Range_Unit::Force, kForce, Range_Point::None, [](long) { return true; }, nullptr,
         [](long k, long) { return Sec(k).Shear_Capacity; }),
    Real("Shear_Capacity_Bottom_Real", Range_Record::Section, "type 12", "shear capacity at the bottom",
         Range_Unit::Force, kForce, Range_Point::None, [](long k) { return Type(k) == Section_Elastic_Plastic; },
         nullptr, [](long k, long) { return Sec(k).Shear_Capacity_Bottom; }),
    Real("Rect_Depth_Real", Range_Record::Section, "type 0", "depth", Range_Unit::Dimension, kOutline,
         Range_Point::None, [](long k) { return Type(k) == Section_Rectangular_Concrete; }, nullptr,
         [](long k, long) { return Dim(Sec(k).Rect_Depth); }),
    Real("Rect_Width_Real", Range_Record::Section, "type 0", "width", Range_Unit::Dimension, kOutline,
         Range_Point::None, [](long k) { return Type(k) == Section_Rectangular_Concrete; }, nullptr,
         [](long k, long) { return Dim(Sec(k).Rect_Width); }),
    Real("Section_Diameter_Real", Range_Record::Section, "types 1 to 10, 13; types 11, 12, shape 6",
         "diameter, width, casing diameter (types 2, 3) or diameter of the drilled hole (shape 6)",
         Range_Unit::Dimension, kOutline, Range_Point::None, Outline_Is_Diameter, nullptr,
         [](long k, long) { return Width_As_Input(k); }, "", Outline_Name),
    Real("Casing_Wall_Real", Range_Record::Section, "types 2, 3", "casing wall", Range_Unit::Dimension, kThin,
         Range_Point::None, [](long k) { return Is_Cased_Shaft(Type(k)); }, nullptr,
         [](long k, long) { return Dim(Sec(k).Casing_Wall_Thickness); }),
    Real("Casing_Yield_Stress_Real", Range_Record::Section, "types 2, 3 with a casing wall", "casing yield stress",
         Range_Unit::Stress, kPipe_Steel_Strength, Range_Point::None, Casing, nullptr,
         [](long k, long) { return Sec(k).Casing_Yield_Stress; }),
    Real("Casing_Modulus_Real", Range_Record::Section, "types 2, 3 with a casing wall", "casing modulus",
         Range_Unit::Stress, kSteel_Modulus, Range_Point::None, Casing, nullptr,
         [](long k, long) { return Sec(k).Casing_Modulus; }),
    Real("Core_Diameter_Real", Range_Record::Section, "type 3", "core diameter", Range_Unit::Dimension, kOutline,
         Range_Point::None, [](long k) { return Type(k) == Section_Cased_Shaft_With_Core; }, nullptr,
         [](long k, long) { return Dim(Sec(k).Core_Diameter); }),
    Real("Core_Wall_Real", Range_Record::Section, "type 3", "core wall", Range_Unit::Dimension, kThin,
         Range_Point::None, [](long k) { return Type(k) == Section_Cased_Shaft_With_Core; }, nullptr,
         [](long k, long) { return Dim(Sec(k).Core_Wall_Thickness); }),
    Real("Core_Yield_Stress_Real", Range_Record::Section, "type 3 with a core wall", "core yield stress",
         Range_Unit::Stress, kPipe_Steel_Strength, Range_Point::None, Core, nullptr,
         [](long k, long) { return Sec(k).Core_Yield_Stress; }),
    Real("Core_Modulus_Real", Range_Record::Section, "type 3 with a core wall", "core modulus",
         Range_Unit::Stress, kSteel_Modulus, Range_Point::None, Core, nullptr,
         [](long k, long) { return Sec(k).Core_Modulus; }),
    Real("Pipe_Wall_Real", Range_Record::Section, "type 4", "wall thickness", Range_Unit::Dimension, kThin,
         Range_Point::None, [](long k) { return Type(k) == Section_Steel_Pipe; }, nullptr,
         [](long k, long) { return Dim(Sec(k).Casing_Wall_Thickness); }),
    Real("Pipe_Yield_Stress_Real", Range_Record::Section, "type 4", "yield stress", Range_Unit::Stress,
         kPipe_Steel_Strength, Range_Point::None, [](long k) { return Type(k) == Section_Steel_Pipe; }, nullptr,
         [](long k, long) { return Sec(k).Casing_Yield_Stress; }),
    Real("Pipe_Modulus_Real", Range_Record::Section, "type 4", "modulus", Range_Unit::Stress, kSteel_Modulus,
         Range_Point::None, [](long k) { return Type(k) == Section_Steel_Pipe; }, nullptr,
         [](long k, long) { return Sec(k).Casing_Modulus; }),
    Real("Void_Diameter_Real", Range_Record::Section, "types 6, 8, 10", "void diameter", Range_Unit::Dimension,
         kVoid, Range_Point::None, [](long k) { return Is_Prestressed_With_Void(Type(k)); }, nullptr,
         [](long k, long) { return Dim(Sec(k).Void_Diameter); }),
    Real("Corner_Chamfer_Real", Range_Record::Section, "types 7, 8", "corner chamfer", Range_Unit::Dimension, kThin,
         Range_Point::None, [](long k) { return Is_Prestressed_Square(Type(k)); }, nullptr,
         [](long k, long) { return Dim(Sec(k).Corner_Chamfer); }),
    Real("Concrete_fc_Real", Range_Record::Section, "types 0 to 3, 5 to 10", "f'c", Range_Unit::Stress, kConcrete,
         Range_Point::None, Concrete_Type, nullptr, [](long k, long) { return Sec(k).Concrete_fc; }),
    Real("Aggregate_Size_Real", Range_Record::Section, "types 0 to 3, 5 to 10", "aggregate size",
         Range_Unit::Dimension, kAggregate, Range_Point::None, Concrete_Type, nullptr,
         [](long k, long) { return Dim(Sec(k).Aggregate_Size); }),
    Real("Concrete_Stress_Real", Range_Record::Section, "types 0 to 3, 5 to 10", "stress of the stress-strain curve",
         Range_Unit::Stress, kConcrete_Curve, Range_Point::Concrete_Point, Concrete_Type, Concrete_Points,
         [](long k, long j) { return Sec(k).Concrete_Stress(j); }),
    Real("Rebar_Yield_Stress_Real", Range_Record::Section, "types 0 to 3 with bars", "yield stress of the bars",
         Range_Unit::Stress, kSteel_Strength, Range_Point::None, Has_Bars, nullptr,
         [](long k, long) { return Sec(k).Rebar_Yield_Stress; }),
    Real("Rebar_Modulus_Real", Range_Record::Section, "types 0 to 3 with bars", "modulus of the bars",
         Range_Unit::Stress, kSteel_Modulus, Range_Point::None, Has_Bars, nullptr,
         [](long k, long) { return Sec(k).Steel_Modulus; }),
    Real("Circle_Bar_Diameter_Real", Range_Record::Section, "bars in a circle", "bar diameter", Range_Unit::Dimension,
         kBar, Range_Point::None, Bars_In_Circle, nullptr, [](long k, long) { return Dim(Sec(k).Circle_Bar_Diameter); }),
    Real("Circle_Bar_Area_Real", Range_Record::Section, "bars in a circle", "bar area", Range_Unit::Area, kBar_Area,
         Range_Point::None, Bars_In_Circle, nullptr,
         [](long k, long) { return Value_As_Input(Range_Unit::Area, Sec(k).Circle_Bar_Area); }),
    Real("Rebar_Cover_Real", Range_Record::Section, "bars in a circle", "cover", Range_Unit::Dimension, kBar,
         Range_Point::None, Bars_In_Circle, nullptr, [](long k, long) { return Dim(Sec(k).Rebar_Cover); }),
    Real("Bar_Diameter_Real", Range_Record::Section, "bars placed one by one", "bar diameter", Range_Unit::Dimension,
         kBar, Range_Point::Bar, Bars_By_Hand, Bar_Count, [](long k, long j) { return Dim(Sec(k).Bar_Diameter(j)); }),
    Real("Bar_Area_Real", Range_Record::Section, "bars placed one by one", "bar area", Range_Unit::Area, kBar_Area,
         Range_Point::Bar, Bars_By_Hand, Bar_Count,
         [](long k, long j) { return Value_As_Input(Range_Unit::Area, Sec(k).Bar_Area(j)); }),
    Real("Strand_Cover_Real", Range_Record::Section, "types 5 to 10, strands placed by the engine", "cover",
         Range_Unit::Dimension, kBar, Range_Point::None, Strands_Auto, nullptr,
         [](long k, long) { return Dim(Sec(k).Strand_Cover); }),
    Real("Elastic_Modulus_Real", Range_Record::Section, "types 11, 12", "elastic modulus", Range_Unit::Stress,
         kElastic_Modulus, Range_Point::None, Elastic_Type, nullptr, [](long k, long) { return Sec(k).Elastic_Modulus; }),
    Real("Plastic_Moment_Top_Real", Range_Record::Section, "type 12", "plastic moment (at the top)", Range_Unit::Moment,
         kMoment, Range_Point::None, [](long k) { return Type(k) == Section_Elastic_Plastic; }, nullptr,
         [](long k, long) { return Sec(k).Plastic_Moment_Top; }),
    Real("Plastic_Moment_Bottom_Real", Range_Record::Section, "type 12, shapes 1, 2, 3, 6", "plastic moment at the bottom",
         Range_Unit::Moment, kMoment, Range_Point::None,
         [](long k) { return Type(k) == Section_Elastic_Plastic && Tapered_Shape(k); }, nullptr,
         [](long k, long) { return Sec(k).Plastic_Moment_Bottom; }),
    Real("Shape_Width_Top_Real", Range_Record::Section, "types 11, 12", "width, diameter or flange width (at the top)",
         Range_Unit::Dimension, kOutline, Range_Point::None, Elastic_Type, nullptr,
         [](long k, long) { return Dim(Sec(k).Shape_Width_Top); }, "", Width_Top_Name),
    Real("Shape_Width_Bottom_Real", Range_Record::Section, "types 11, 12, shapes 1, 2, 3, 6", "width or diameter at the bottom",
         Range_Unit::Dimension, kOutline, Range_Point::None, [](long k) { return Elastic_Type(k) && Tapered_Shape(k); },
         nullptr, [](long k, long) { return Dim(Sec(k).Shape_Width_Bottom); }, "", Width_Bottom_Name),
    Real("Shape_Depth_Top_Real", Range_Record::Section, "types 11, 12, shapes 1, 3, 4, 5",
         "depth, wall thickness or section depth (at the top)", Range_Unit::Dimension, kThin,
         Range_Point::None,
         [](long k) { return Elastic_Type(k) && (Shape(k) == Shape_Rectangle || Shape(k) == Shape_Circular_Pipe || Is_H_Shape(Shape(k))); },
         nullptr, [](long k, long) { return Dim(Sec(k).Shape_Depth_Top); }, "", Depth_Top_Name),
    Real("Shape_Depth_Bottom_Real", Range_Record::Section, "types 11, 12, shapes 1, 3", "depth or wall thickness at the bottom",
         Range_Unit::Dimension, kThin, Range_Point::None,
         [](long k) { return Elastic_Type(k) && (Shape(k) == Shape_Rectangle || Shape(k) == Shape_Circular_Pipe); }, nullptr,
         [](long k, long) { return Dim(Sec(k).Shape_Depth_Bottom); }, "", Depth_Bottom_Name),
    Real("Flange_Thickness_Real", Range_Record::Section, "types 11, 12, shapes 4, 5", "flange thickness",
         Range_Unit::Dimension, kThin, Range_Point::None,
         [](long k) { return Elastic_Type(k) && Is_H_Shape(Shape(k)); }, nullptr,
         [](long k, long) { return Dim(Sec(k).Flange_Thickness); }),
    Real("Web_Thickness_Real", Range_Record::Section, "types 11, 12, shapes 4, 5", "web thickness",
         Range_Unit::Dimension, kThin, Range_Point::None,
         [](long k) { return Elastic_Type(k) && Is_H_Shape(Shape(k)); }, nullptr,
         [](long k, long) { return Dim(Sec(k).Web_Thickness); }),
    Real("Shape_Area_Top_Real", Range_Record::Section, "types 11, 12", "area (at the top)", Range_Unit::Area,
         kShape_Area, Range_Point::None, Elastic_Type, nullptr,
         [](long k, long) { return Value_As_Input(Range_Unit::Area, Sec(k).Shape_Area_Top); }, "", Area_Top_Name),
    Real("Shape_Area_Bottom_Real", Range_Record::Section, "types 11, 12, shapes 1, 2, 3, 6", "area at the bottom",
         Range_Unit::Area, kShape_Area, Range_Point::None, [](long k) { return Elastic_Type(k) && Tapered_Shape(k); },
         nullptr, [](long k, long) { return Value_As_Input(Range_Unit::Area, Sec(k).Shape_Area_Bottom); }, "",
         Area_Bottom_Name),
    Real("Shape_Inertia_Top_Real", Range_Record::Section, "types 11, 12", "moment of inertia (at the top)",
         Range_Unit::Inertia, kShape_Inertia, Range_Point::None, Elastic_Type, nullptr,
         [](long k, long) { return Value_As_Input(Range_Unit::Inertia, Sec(k).Shape_Inertia_Top); }, "",
         Inertia_Top_Name),
    Real("Shape_Inertia_Bottom_Real", Range_Record::Section, "types 11, 12, shapes 1, 2, 3, 6",
         "moment of inertia at the bottom", Range_Unit::Inertia, kShape_Inertia, Range_Point::None,
         [](long k) { return Elastic_Type(k) && Tapered_Shape(k); }, nullptr,
         [](long k, long) { return Value_As_Input(Range_Unit::Inertia, Sec(k).Shape_Inertia_Bottom); }, "",
         Inertia_Bottom_Name),
    Real("Curve_Thrust_Real", Range_Record::Section, "type 13", "axial thrust of a curve", Range_Unit::Force,
         kForce_Signed, Range_Point::Curve, Input_Curves, User_Curves,
         [](long k, long j) { return Sec(k).MC_Input_Thrust(j); }),
    Real("Curve_Moment_Real", Range_Record::Section, "type 13", "moment of a curve point", Range_Unit::Moment,
         kMoment, Range_Point::Curve_Point, Input_Curves, User_Curve_Points, User_Moment),
    Real("Curve_EI_Real", Range_Record::Section, "type 13", "bending stiffness of a curve point",
         Range_Unit::Bending_Stiffness, kBending_Stiffness, Range_Point::Curve_Point,
         [](long k) { return Input_Curves(k) && Sec(k).b_MC_Input_EI; }, User_Curve_Points,
         [](long k, long p) { return Curve_Value(k, p, 0); }),
    Real("Curve_Curvature_Real", Range_Record::Section, "type -13", "curvature of a curve point",
         Range_Unit::Curvature, kCurvature, Range_Point::Curve_Point,
         [](long k) { return Input_Curves(k) && Sec(k).b_MC_Input_Curvature; }, User_Curve_Points,
         [](long k, long p) { return Curve_Value(k, p, 1); }),
    // AXIAL THRUST LOADS
    Real("Listed_Thrust_Real", Range_Record::Axial_Thrusts, "bending properties only", "axial thrust",
         Range_Unit::Force, kForce_Signed, Range_Point::None, [](long) { return true; }, Listed_Thrusts,
         [](long, long j) { return M.load_cases.Axial_Thrust_Load(j); }),
    // SOIL LAYERS
    Real("Layer_Bottom_Real", Range_Record::Layer, "every code", "bottom depth", Range_Unit::Depth, kDepth,
         Range_Point::None, [](long) { return true; }, nullptr, [](long L, long) { return M.soil_layers.Layer_Bottom(L); }),
    Real("Unit_Weight_Real", Range_Record::Layer, "codes 1 to 5, 10 to 14, 16, 17", "effective unit weight",
         Range_Unit::Unit_Weight, kUnit_Weight, Range_Point::Line,
         Soil_Weight_Code, Two_Lines,
         [](long L, long j) { return Soil().Unit_Weight(Point(L, j)); }),
    Real("Sand_Unit_Weight_Real", Range_Record::Layer, "codes 6 to 9, 15", "effective unit weight",
         Range_Unit::Unit_Weight, kSand_Unit_Weight, Range_Point::Line, Sand_Weight_Code, Two_Lines,
         [](long L, long j) { return Soil().Unit_Weight(Point(L, j)); }),
    Real("Clay_Strength_Real", Range_Record::Layer, "codes 1 to 5", "undrained shear strength", Range_Unit::Soil_Stress,
         kClay_Strength, Range_Point::Line, Clay_Type, Two_Lines,
         [](long L, long j) { return Soil().Soil_Strength(Point(L, j)); }),
    Real("Cohesion_Real", Range_Record::Layer, "code 15", "cohesion", Range_Unit::Soil_Stress, kCohesion,
         Range_Point::Line, [](long L) { return Layer_Type(L) == Soil_Type::Cemented_Silt; }, Two_Lines,
         [](long L, long j) { return Soil().Soil_Strength(Point(L, j)); }),
    Real("Clay_k_Real", Range_Record::Layer, "codes 3, 5, 15", "k", Range_Unit::Subgrade, kClay_k,
         Range_Point::Line, Clay_k_Code, Two_Lines, Criterion_k,
         "code 15: a bottom k that is not used is not checked"),
    Real("Sand_k_Real", Range_Record::Layer, "codes 6, 7", "k", Range_Unit::Subgrade, kSand_k,
         Range_Point::Line, Sand_k_Code, Two_Lines, Criterion_k, "a bottom k that is not used is not checked"),
    Real("Residual_Strength_Real", Range_Record::Layer, "code 9", "residual strength", Range_Unit::Soil_Stress,
         kResidual_Strength, Range_Point::Line, [](long L) { return Layer_Type(L) == Soil_Type::Hybrid_Liquefied_Sand; },
         Two_Lines, [](long L, long j) { return Soil().Residual_Strength(Point(L, j)); }),
    Real("Rock_Strength_Real", Range_Record::Layer, "codes 10, 11", "uniaxial compressive strength", Range_Unit::Stress,
         kRock_Strength_10_11, Range_Point::Line, Rock_Strength_Code, Two_Lines,
         [](long L, long j) { return Soil().Soil_Strength(Point(L, j)); },
         "a weak rock's strength below 1E-10, taken as zero by its criterion: Input Data Error 16"),
    Real("Weak_Rock_Modulus_Real", Range_Record::Layer, "code 10", "initial modulus of rock", Range_Unit::Stress,
         kRock_Modulus, Range_Point::Line, [](long L) { return Layer_Type(L) == Soil_Type::Weak_Rock; }, Two_Lines, Layer_k),
    Real("Cone_Tip_Resistance_Real", Range_Record::Layer, "codes 12, 14", "cone tip resistance", Range_Unit::Stress,
         kCone, Range_Point::Line, [](long L) { return Piedmont_Code(L) || Layer_Type(L) == Soil_Type::Loess; },
         Two_Lines, [](long L, long j) { return Soil().Cone_Tip_Resistance(Point(L, j)); }),
    Real("Dilatometer_Modulus_Real", Range_Record::Layer, "code 12", "dilatometer modulus", Range_Unit::Stress,
         kField_Modulus, Range_Point::Line, Piedmont_Code, Two_Lines,
         [](long L, long j) { return Soil().Dilatometer_Modulus(Point(L, j)); }),
    Real("Pressuremeter_Modulus_Real", Range_Record::Layer, "code 12", "pressuremeter modulus", Range_Unit::Stress,
         kField_Modulus, Range_Point::Line, Piedmont_Code, Two_Lines,
         [](long L, long j) { return Soil().Pressuremeter_Modulus(Point(L, j)); }),
    Real("Massive_Rock_Strength_Real", Range_Record::Layer, "code 13", "uniaxial compressive strength",
         Range_Unit::Stress, kRock_Strength, Range_Point::Line, Massive_Rock_Code, Two_Lines,
         [](long L, long j) { return Soil().Intact_Rock_Strength(Point(L, j)); }),
    Real("Intact_Rock_Modulus_Real", Range_Record::Layer, "code 13", "intact rock modulus", Range_Unit::Stress,
         kRock_Modulus, Range_Point::Line, Massive_Rock_Code, Two_Lines,
         [](long L, long j) { return Soil().Intact_Rock_Modulus(Point(L, j)); }),
    Real("Rock_Mass_Modulus_Real", Range_Record::Layer, "code 13", "rock mass modulus", Range_Unit::Stress,
         kRock_Modulus, Range_Point::Line, Massive_Rock_Code, Two_Lines,
         [](long L, long j) { return Soil().Rock_Mass_Modulus(Point(L, j)); }),
    Real("Subgrade_Modulus_Real", Range_Record::Layer, "code 16", "subgrade modulus k", Range_Unit::Subgrade,
         kSubgrade, Range_Point::Line, [](long L) { return Layer_Type(L) == Soil_Type::Elastic_Subgrade; }, Two_Lines,
         [](long L, long j) { return Soil().Elastic_Subgrade_Modulus(Point(L, j)); }),
    Real("PY_Curve_y_Real", Range_Record::Layer, "code 17", "deflection y of a curve", Range_Unit::Deflection,
         kDeflection, Range_Point::PY_Pair, [](long L) { return Layer_Type(L) == Soil_Type::User_PY_Curves; }, PY_Pairs,
         [](long L, long p) { return PY_Value(L, p, true); }),
    Real("PY_Curve_p_Real", Range_Record::Layer, "code 17", "resistance p of a curve", Range_Unit::Line_Load,
         kLine_Load, Range_Point::PY_Pair, [](long L) { return Layer_Type(L) == Soil_Type::User_PY_Curves; }, PY_Pairs,
         [](long L, long p) { return PY_Value(L, p, false); }),
    // TIP SHEAR
    Real("Tip_Displacement_Real", Range_Record::Tip_Shear, "UseTipShear YES", "tip displacement", Range_Unit::Deflection,
         kDeflection, Range_Point::Point, [](long) { return true; }, [](long) -> long { return Count_Within(M.tip_shear.i_Tip_Points, Max_Tip_Points); },
         [](long, long j) { return M.tip_shear.Tip_Displacement(j); }),
    Real("Tip_Shear_Force_Real", Range_Record::Tip_Shear, "UseTipShear YES", "tip shear force", Range_Unit::Force,
         kForce, Range_Point::Point, [](long) { return true; }, [](long) -> long { return Count_Within(M.tip_shear.i_Tip_Points, Max_Tip_Points); },
         [](long, long j) { return M.tip_shear.Tip_Shear(j); }),
    // GROUPEFF
    Real("Modifier_Depth_Real", Range_Record::Group_Row, "UsePYModifiers YES", "depth", Range_Unit::Depth,
         kDepth_Signed, Range_Point::Point, [](long) { return true; }, Modifier_Rows,
         [](long, long j) { return M.group_action.Modifier_Depth(j); }),
    Real("P_Multiplier_Real", Range_Record::Group_Row, "UsePYModifiers YES", "p-multiplier", Range_Unit::None,
         kMultiplier, Range_Point::Point, [](long) { return true; }, Modifier_Rows,
         [](long, long j) { return M.group_action.P_Multiplier(j); }),
    Real("Y_Multiplier_Real", Range_Record::Group_Row, "UsePYModifiers YES", "y-multiplier", Range_Unit::None,
         kMultiplier, Range_Point::Point, [](long) { return true; }, Modifier_Rows,
         [](long, long j) { return M.group_action.Y_Multiplier(j); }),
    // LOADING
    Real("Head_Shear_Real", Range_Record::Load_Case, "load types 1 to 3", "shear (CONDITION-1)", Range_Unit::Force,
         kForce_Signed, Range_Point::None, Shear_At_Head, nullptr,
         [](long i, long) { return M.load_cases.Load_Condition_1(i); }),
    Real("Head_Deflection_Real", Range_Record::Load_Case, "load types 4, 5", "deflection (CONDITION-1)",
         Range_Unit::Deflection, kDeflection_Signed, Range_Point::None, [](long i) { return !Shear_At_Head(i); },
         nullptr, [](long i, long) { return M.load_cases.Load_Condition_1(i); }),
    Real("Head_Moment_Real", Range_Record::Load_Case, "load types 1, 4", "moment (CONDITION-2)", Range_Unit::Moment,
         kMoment_Signed, Range_Point::None, Moment_At_Head, nullptr,
         [](long i, long) { return M.load_cases.Load_Condition_2(i); }),
    Real("Head_Slope_Real", Range_Record::Load_Case, "load types 2, 5", "slope (CONDITION-2)", Range_Unit::Radian,
         kRotation_Signed, Range_Point::None, Slope_At_Head, nullptr,
         [](long i, long) { return M.load_cases.Load_Condition_2(i); }),
    Real("Axial_Thrust_Real", Range_Record::Load_Case, "", "axial thrust", Range_Unit::Force, kForce_Signed,
         Range_Point::None, [](long) { return true; }, nullptr,
         [](long i, long) { return M.load_cases.Axial_Thrust_Load(i); }),
    Real("Distributed_Depth_Real", Range_Record::Distributed_Point, "UseDistributedLoading ONE or ALL", "depth",
         Range_Unit::Load_Depth, kDepth, Range_Point::Point, [](long) { return true; },
         [](long r) -> long {
           return Count_Within(
               M.distributed_loads.i_Distributed_Points(Profile_Of(r, M.options.UseDistributedLoading_ONE)),
               Max_Dist_Points);
         },
         [](long r, long j) {
           return Value_As_Input(Range_Unit::Load_Depth, M.distributed_loads.Dist_Load_Depth(
                                                             j, Profile_Of(r, M.options.UseDistributedLoading_ONE)));
         }),
    Real("Distributed_Load_Real", Range_Record::Distributed_Point, "UseDistributedLoading ONE or ALL", "load",
         Range_Unit::Line_Load, kLine_Load_Signed, Range_Point::Point, [](long) { return true; },
         [](long r) -> long {
           return Count_Within(
               M.distributed_loads.i_Distributed_Points(Profile_Of(r, M.options.UseDistributedLoading_ONE)),
               Max_Dist_Points);
         },
         [](long r, long j) {
           return M.distributed_loads.Dist_Load_Intensity(j, Profile_Of(r, M.options.UseDistributedLoading_ONE));
         }),
    // SOIL MOVEMENTS
    Real("Movement_Depth_Real", Range_Record::Movement_Point, "UseSoilMovement ONE or ALL", "depth", Range_Unit::Depth,
         kDepth, Range_Point::Point, [](long) { return true; },
         [](long r) -> long {
           return Count_Within(M.soil_movements.i_Movement_Points(Profile_Of(r, M.options.UseSoilMovement_ONE)),
                               Max_Movement_Points);
         },
         [](long r, long j) { return M.soil_movements.Movement_Depth(j, Profile_Of(r, M.options.UseSoilMovement_ONE)); }),
    Real("Soil_Movement_Real", Range_Record::Movement_Point, "UseSoilMovement ONE or ALL", "soil movement",
         Range_Unit::Movement, kMovement_Signed, Range_Point::Point, [](long) { return true; },
         [](long r) -> long {
           return Count_Within(M.soil_movements.i_Movement_Points(Profile_Of(r, M.options.UseSoilMovement_ONE)),
                               Max_Movement_Points);
         },
         [](long r, long j) {
           return Value_As_Input(Range_Unit::Movement,
                                 M.soil_movements.Soil_Movement(j, Profile_Of(r, M.options.UseSoilMovement_ONE)));
         }),
    // LRFD LOADS
    Real("LRFD_Shear_Real", Range_Record::LRFD_Load, "", "shear", Range_Unit::Force, kForce_Signed, Range_Point::None,
         [](long) { return true; }, nullptr, [](long i, long) { return M.lrfd_loads.LRFD_Condition_1(i); }),
    Real("LRFD_Moment_Real", Range_Record::LRFD_Load, "", "moment", Range_Unit::Moment, kMoment_Signed,
         Range_Point::None, [](long) { return true; }, nullptr, [](long i, long) { return M.lrfd_loads.LRFD_Condition_2(i); }),
    Real("LRFD_Axial_Real", Range_Record::LRFD_Load, "", "axial load", Range_Unit::Force, kForce_Signed,
         Range_Point::None, [](long) { return true; }, nullptr, [](long i, long) { return M.lrfd_loads.LRFD_Axial_Load(i); }),
    Real("LRFD_Distributed_Depth_Real", Range_Record::LRFD_Load, "", "depth of a distributed-load point",
         Range_Unit::Depth, kDepth, Range_Point::Point, [](long) { return true; },
         [](long i) -> long { return Count_Within(M.lrfd_loads.i_LRFD_Dist_Points(i), Max_LRFD_Dist_Points); },
         [](long i, long j) { return M.lrfd_loads.LRFD_Dist_Depth(j, i); }),
    Real("LRFD_Distributed_Load_Real", Range_Record::LRFD_Load, "", "distributed load", Range_Unit::Line_Load,
         kLine_Load_Signed, Range_Point::Point, [](long) { return true; },
         [](long i) -> long { return Count_Within(M.lrfd_loads.i_LRFD_Dist_Points(i), Max_LRFD_Dist_Points); },
         [](long i, long j) { return M.lrfd_loads.LRFD_Dist_Load(j, i); }),
    // Analyses after the load cases
    Real("Stiffness_Max_Deflection_Real", Range_Record::Stiffness, "ComputeKmatrix YES, method 2", "largest deflection",
         Range_Unit::Deflection, kDeflection, Range_Point::None,
         [](long) { return M.analysis_control.Stiffness_Method == Stiffness_User_Displacements; }, nullptr,
         [](long, long) { return M.analysis_control.Stiffness_Max_Deflection; }),
    Real("Stiffness_Max_Rotation_Real", Range_Record::Stiffness, "ComputeKmatrix YES, method 2", "largest rotation",
         Range_Unit::Radian, kRotation, Range_Point::None,
         [](long) { return M.analysis_control.Stiffness_Method == Stiffness_User_Displacements; }, nullptr,
         [](long, long) { return M.analysis_control.Stiffness_Max_Rotation; }),
    Real("Pushover_Min_Deflection_Real", Range_Record::Pushover, "ComputePushover YES, methods 0, 1",
         "smallest deflection", Range_Unit::Deflection, kDeflection, Range_Point::None,
         [](long) { return M.analysis_control.Pushover_Method <= Distribution_Arithmetic; }, nullptr,
         [](long, long) { return M.analysis_control.Pushover_Min_Deflection; }),
    Real("Pushover_Max_Deflection_Real", Range_Record::Pushover, "ComputePushover YES, methods 0, 1",
         "largest deflection", Range_Unit::Deflection, kDeflection, Range_Point::None,
         [](long) { return M.analysis_control.Pushover_Method <= Distribution_Arithmetic; }, nullptr,
         [](long, long) { return M.analysis_control.Pushover_Max_Deflection; }),
    Real("Pushover_Deflection_Real", Range_Record::Pushover, "ComputePushover YES, method 2", "deflection",
         Range_Unit::Deflection, kDeflection_Signed, Range_Point::Point,
         [](long) { return M.analysis_control.Pushover_Method == Pushover_User_Deflections; },
         [](long) -> long { return Count_Within(M.analysis_control.i_Pushover_Steps, Max_Pushover_Slots); },
         [](long, long j) { return M.analysis_control.Pushover_Deflections(j); }),
    Real("Pushover_Axial_Load_Real", Range_Record::Pushover, "ComputePushover YES", "axial thrust", Range_Unit::Force,
         kForce_Signed, Range_Point::None, [](long) { return true; }, nullptr,
         [](long, long) { return M.analysis_control.Pushover_Axial_Load; }),
    Real("Buckling_Shear_Real", Range_Record::Buckling, "ComputePileBuckling YES", "shear", Range_Unit::Force,
         kForce_Signed, Range_Point::None, [](long) { return true; }, nullptr,
         [](long, long) { return M.analysis_control.Buckling_Shear; }),
    Real("Buckling_Moment_Real", Range_Record::Buckling, "ComputePileBuckling YES, head condition 0", "moment",
         Range_Unit::Moment, kMoment_Signed, Range_Point::None,
         [](long) { return M.analysis_control.Buckling_Head_Condition == Buckling_Shear_And_Moment; }, nullptr,
         [](long, long) { return M.analysis_control.Buckling_Moment; }),
    Real("Buckling_Slope_Real", Range_Record::Buckling, "ComputePileBuckling YES, head condition 1", "slope",
         Range_Unit::Radian, kRotation_Signed, Range_Point::None,
         [](long) { return M.analysis_control.Buckling_Head_Condition == Buckling_Shear_And_Slope; }, nullptr,
         [](long, long) { return M.analysis_control.Buckling_Slope; }),
    Real("Buckling_Max_Load_Real", Range_Record::Buckling, "ComputePileBuckling YES", "largest axial load",
         Range_Unit::Force, kForce, Range_Point::None, [](long) { return true; }, nullptr,
         [](long, long) { return M.analysis_control.Buckling_Max_Load; }),
    // ==== Relations of the values of real piles ==========================================
    // Each value lies within its own rows; together they describe no real pile. Bounds set
    // from real piles with a wide margin, checked after every other row of the record: the
    // rows stand last, and as relations they join no run of the rows above.
    // SECTIONS
    // Pipes run from monopiles of D/t 500 to heavy walls of a tenth of the diameter and more;
    // a casing is thinner still. A wall typed in feet for inches (or inches for feet) falls
    // outside.
    {.name = "Pipe_Wall_Proportion", .record = Range_Record::Section, .where = "type 4",
     .value = "wall thickness, with the diameter", .unit = Range_Unit::Dimension, .lo = at_least(0.002),
     .hi = at_most(0.2), .bound_scale = Width_As_Input, .bound_text = "from a 500th to a fifth of the diameter",
     .applies = [](long k) { return Type(k) == Section_Steel_Pipe; },
     .value_of = [](long k, long) { return Dim(Sec(k).Casing_Wall_Thickness); }, .relation = true},
    {.name = "Casing_Wall_Proportion", .record = Range_Record::Section, .where = "types 2, 3 with a casing wall",
     .value = "casing wall, with the casing diameter", .unit = Range_Unit::Dimension, .lo = at_least(0.002),
     .hi = at_most(0.1), .bound_scale = Width_As_Input,
     .bound_text = "from a 500th to a tenth of the casing diameter", .applies = Casing,
     .value_of = [](long k, long) { return Dim(Sec(k).Casing_Wall_Thickness); }, .relation = true},
    {.name = "Core_Wall_Proportion", .record = Range_Record::Section, .where = "type 3 with a core wall",
     .value = "core wall, with the core diameter", .unit = Range_Unit::Dimension, .lo = at_least(0.002),
     .hi = at_most(0.2), .bound_scale = [](long k) { return Dim(Sec(k).Core_Diameter); },
     .bound_text = "from a 500th to a fifth of the core diameter", .applies = Core,
     .value_of = [](long k, long) { return Dim(Sec(k).Core_Wall_Thickness); }, .relation = true},
    // Hollow piles have voids of a third of their width and more.
    {.name = "Void_Proportion", .record = Range_Record::Section, .where = "types 6, 8, 10 with a void",
     .value = "void diameter, with the diameter or width", .unit = Range_Unit::Dimension, .lo = at_least(0.1),
     .bound_scale = Width_As_Input, .bound_text = "at least a tenth of the diameter or width", .note = "0: no void",
     .applies = [](long k) { return Is_Prestressed_With_Void(Type(k)) && Sec(k).Void_Diameter > 0.0; },
     .value_of = [](long k, long) { return Dim(Sec(k).Void_Diameter); }, .relation = true},
    // Chamfers of square piles are an inch or two.
    {.name = "Corner_Chamfer_Proportion", .record = Range_Record::Section, .where = "types 7, 8",
     .value = "corner chamfer, with the width", .unit = Range_Unit::Dimension, .hi = at_most(0.2),
     .bound_scale = Width_As_Input, .bound_text = "at most a fifth of the width",
     .applies = [](long k) { return Is_Prestressed_Square(Type(k)) && Sec(k).Corner_Chamfer > 0.0; },
     .value_of = [](long k, long) { return Dim(Sec(k).Corner_Chamfer); }, .relation = true},
    // The default tensile strength 7.5 sqrt(f'c) psi exceeds a weaker f'c: the cracking strain
    // would take the root of a negative number. A concrete this weak takes a tensile
    // strength of its own.
    {.name = "Concrete_fc_Default_Tensile", .record = Range_Record::Section,
     .where = "types 0 to 3, 5 to 10 with the default tensile strength",
     .value = "f'c, with the default tensile strength (give a tensile strength for a weaker concrete)",
     .unit = Range_Unit::Stress, .lo = above(1.0),
     .bound_scale = [](long) { return Stress_Bound(Fc_Default_Tensile_Strength_Psi); },
     .bound_text = "above the f'c below which the default tensile strength, 7.5 sqrt(f'c) in psi, exceeds f'c",
     .applies = [](long k) { return Concrete_Type(k) && Sec(k).b_Default_Tensile_Strength && Sec(k).Concrete_fc > 0.0; },
     .value_of = [](long k, long) { return Sec(k).Concrete_fc; }, .relation = true},
    // A curve peaks near f'c: confinement raises it to twice f'c at most.
    {.name = "Concrete_Curve_Peak", .record = Range_Record::Section,
     .where = "types 0 to 3, 5 to 10 with an input stress-strain curve",
     .value = "largest stress of the stress-strain curve, with f'c", .unit = Range_Unit::Stress, .lo = at_least(0.25),
     .hi = at_most(4.0), .bound_scale = [](long k) { return Sec(k).Concrete_fc; },
     .bound_text = "from a quarter of f'c to four times f'c",
     .applies = [](long k) { return Concrete_Type(k) && Concrete_Points(k) > 0 && Sec(k).Concrete_fc > 0.0; },
     .value_of = [](long k, long) { return Curve_Peak(k); }, .relation = true},
    // A bar's area is that of a round bar of its diameter: a hollow bar's is less than half
    // of it, a bundle given as one bar a few times more.
    {.name = "Circle_Bar_Area_Round", .record = Range_Record::Section, .where = "bars in a circle",
     .value = "bar area, with the bar diameter", .unit = Range_Unit::Area, .lo = at_least(0.1), .hi = at_most(10.0),
     .bound_scale = Circle_Bar_Round_Area,
     .bound_text = "from a tenth to ten times the area of a round bar of the bar diameter",
     .applies = [](long k) { return Bars_In_Circle(k) && Sec(k).Circle_Bar_Diameter > 0.0; },
     .value_of = [](long k, long) { return Value_As_Input(Range_Unit::Area, Sec(k).Circle_Bar_Area); },
     .relation = true},
    {.name = "Rebar_Cover_Least", .record = Range_Record::Section,
     .where = "bars in a circle (but one bar or one pair)", .value = "cover", .unit = Range_Unit::Dimension,
     .lo = at_least(1.0), .bound_scale = [](long) { return Length_Bound(Least_Cover_Inches); },
     .bound_text = "at least half an inch, the thinnest cover of real piles", .applies = Bar_Cover_Used,
     .value_of = [](long k, long) { return Dim(Sec(k).Rebar_Cover); }, .relation = true},
    {.name = "Bar_Area_Round", .record = Range_Record::Section, .where = "bars placed one by one",
     .value = "bar area, with the bar diameter", .unit = Range_Unit::Area, .lo = at_least(0.1), .hi = at_most(10.0),
     .bound_text = "from a tenth to ten times the area of a round bar of the bar diameter", .point = Range_Point::Bar,
     .applies = Bars_By_Hand, .count = Bar_Count,
     .value_of = [](long k, long j) { return Value_As_Input(Range_Unit::Area, Sec(k).Bar_Area(j)); },
     .point_scale = Bar_Round_Area, .relation = true},
    {.name = "Bars_Area_Section", .record = Range_Record::Section, .where = "types 0 to 3 with bars",
     .value = "area of all bars, with the section's area", .unit = Range_Unit::Area, .hi = below(1.0),
     .bound_scale = Section_Area,
     .bound_text = "below the area of the section (its width times its depth; of the circle of its diameter)",
     .applies = Has_Bars, .value_of = [](long k, long) { return Bars_Area(k); }, .relation = true},
    {.name = "Strand_Cover_Least", .record = Range_Record::Section,
     .where = "types 5 to 10, strands placed by the engine (but one on a circle)", .value = "cover",
     .unit = Range_Unit::Dimension, .lo = at_least(1.0),
     .bound_scale = [](long) { return Length_Bound(Least_Cover_Inches); },
     .bound_text = "at least half an inch, the thinnest cover of real piles", .applies = Strand_Cover_Used,
     .value_of = [](long k, long) { return Dim(Sec(k).Strand_Cover); }, .relation = true},
    // A strand placed by hand lies in the concrete: outside the void, clear of the strands
    // before it.
    {.name = "Strand_By_Hand_Void", .record = Range_Record::Section,
     .where = "types 6, 8, 10 with a void, strands placed by hand",
     .value = "distance of the strand's centre from the section's centre, with the void diameter and the strand diameter",
     .unit = Range_Unit::Dimension, .lo = at_least(1.0),
     .bound_text = "at least the void's radius and half the strand diameter", .point = Range_Point::Strand,
     .applies = Strands_By_Hand_Around_Void, .count = Strands_By_Hand_Count,
     .value_of = [](long k, long j) { return Dim(Strand_Centre_Distance(k, j)); }, .point_scale = Strand_Void_Bound,
     .relation = true},
    {.name = "Strand_By_Hand_Spacing", .record = Range_Record::Section,
     .where = "types 5 to 10, strands placed by hand",
     .value = "distance between the centres of the strand and of the nearest strand before it, with their diameters",
     .unit = Range_Unit::Dimension, .lo = at_least(1.0), .bound_text = "at least half the sum of their diameters",
     .point = Range_Point::Strand, .applies = [](long k) { return Strands_Placed(k, false); },
     .count = Strands_By_Hand_Count, .value_of = Strand_Spacing, .point_scale = Strand_Spacing_Bound,
     .relation = true},
    // Elastic sections: a modulus of a pile material, an area and an inertia of a section
    // within its outline (three times the solid outline's leaves room for a section
    // transformed for its steel).
    {.name = "Elastic_Modulus_Least", .record = Range_Record::Section, .where = "types 11, 12",
     .value = "elastic modulus", .unit = Range_Unit::Stress, .lo = at_least(1.0),
     .bound_scale = [](long) { return Stress_Bound(Least_Elastic_Section_Modulus_Psi); },
     .bound_text = "at least half the modulus of recycled plastic, the softest pile material",
     .applies = [](long k) { return Elastic_Type(k) && Sec(k).Elastic_Modulus > 0.0; },
     .value_of = [](long k, long) { return Sec(k).Elastic_Modulus; }, .one_amount = true, .relation = true},
    {.name = "Shape_Area_Top_Outline", .record = Range_Record::Section, .where = "types 11, 12",
     .value = "area (at the top), with the outline at the top", .unit = Range_Unit::Area, .hi = at_most(3.0),
     .bound_scale = [](long k) { return Solid_Outline(k, true).area; },
     .bound_text = "at most three times the area of the solid outline (width and depth, or diameter; the larger of an embedded "
                   "pole's width and its hole)",
     .applies = [](long k) { return Elastic_Type(k) && Sec(k).Shape_Area_Top > 0.0; },
     .value_of = [](long k, long) { return Value_As_Input(Range_Unit::Area, Sec(k).Shape_Area_Top); },
     .relation = true},
    {.name = "Shape_Area_Bottom_Outline", .record = Range_Record::Section, .where = "types 11, 12, shapes 1, 2, 3, 6",
     .value = "area at the bottom, with the outline at the bottom", .unit = Range_Unit::Area, .hi = at_most(3.0),
     .bound_scale = [](long k) { return Solid_Outline(k, false).area; },
     .bound_text = "at most three times the area of the solid outline",
     .applies = [](long k) { return Elastic_Type(k) && Tapered_Shape(k) && Sec(k).Shape_Area_Bottom > 0.0; },
     .value_of = [](long k, long) { return Value_As_Input(Range_Unit::Area, Sec(k).Shape_Area_Bottom); },
     .relation = true},
    {.name = "Shape_Inertia_Top_Outline", .record = Range_Record::Section, .where = "types 11, 12",
     .value = "moment of inertia (at the top), with the outline at the top", .unit = Range_Unit::Inertia,
     .hi = at_most(3.0), .bound_scale = [](long k) { return Solid_Outline(k, true).inertia; },
     .bound_text = "at most three times the moment of inertia of the solid outline about its stiffer axis",
     .applies = [](long k) { return Elastic_Type(k) && Sec(k).Shape_Inertia_Top > 0.0; },
     .value_of = [](long k, long) { return Value_As_Input(Range_Unit::Inertia, Sec(k).Shape_Inertia_Top); },
     .relation = true},
    {.name = "Shape_Inertia_Bottom_Outline", .record = Range_Record::Section,
     .where = "types 11, 12, shapes 1, 2, 3, 6",
     .value = "moment of inertia at the bottom, with the outline at the bottom", .unit = Range_Unit::Inertia,
     .hi = at_most(3.0), .bound_scale = [](long k) { return Solid_Outline(k, false).inertia; },
     .bound_text = "at most three times the moment of inertia of the solid outline about its stiffer axis",
     .applies = [](long k) { return Elastic_Type(k) && Tapered_Shape(k) && Sec(k).Shape_Inertia_Bottom > 0.0; },
     .value_of = [](long k, long) { return Value_As_Input(Range_Unit::Inertia, Sec(k).Shape_Inertia_Bottom); },
     .relation = true},
    // A curve's stiffness lies between that of a solid round section of the width of timber,
    // by a wide margin for a cracked or yielded section, and of the stiffest steel.
    {.name = "Curve_EI_Width", .record = Range_Record::Section, .where = "type 13",
     .value = "bending stiffness of a curve point, with the diameter or width", .unit = Range_Unit::Bending_Stiffness,
     .lo = at_least(Least_Curve_Modulus_Psi), .hi = at_most(Most_Curve_Modulus_Psi),
     .bound_scale = Round_Stiffness_Per_Psi,
     .bound_text = "from that of a solid round section of the width of a modulus of 10000 psi (68947.6 kPa) to one of 100000000 psi "
                   "(689476000 kPa)",
     .point = Range_Point::Curve_Point,
     .applies = [](long k) { return Input_Curves(k) && Sec(k).b_MC_Input_EI && Sec(k).Section_Diameter > 0.0; },
     .count = User_Curve_Points, .value_of = [](long k, long p) { return Curve_Value(k, p, 0); }, .one_amount = true,
     .relation = true},
    // The largest stiffness of a curve is the section's before it cracks or yields: it holds
    // to the least modulus of an elastic section, the points after it to the floor above.
    {.name = "Curve_EI_Largest", .record = Range_Record::Section, .where = "type 13",
     .value = "largest bending stiffness of a curve, with the diameter or width",
     .unit = Range_Unit::Bending_Stiffness, .lo = at_least(Least_Elastic_Section_Modulus_Psi),
     .bound_scale = Round_Stiffness_Per_Psi,
     .bound_text = "at least that of a solid round section of the width of a modulus of 50000 psi (344738 kPa), the least "
                   "of an elastic section",
     .point = Range_Point::Curve,
     .applies = [](long k) { return Input_Curves(k) && Sec(k).b_MC_Input_EI && Sec(k).Section_Diameter > 0.0; },
     .count = User_Curves, .value_of = Largest_Curve_EI, .one_amount = true, .relation = true},
};
// clang-format on

}  // namespace

const Value_Range* Value_Range_Rows() { return kRows; }
long Value_Range_Count() { return static_cast<long>(sizeof kRows / sizeof kRows[0]); }

}  // namespace kavro
