// The check of the range table: the walk over its rows and the wording of the block of a
// value refused (Input Data Error 43), with the texts of units and bounds it shares with
// the reference. The rows themselves are input_ranges.cpp.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/echo_pile_soil.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"
#include "report/input_ranges.h"
#include "report/range_records.h"

namespace kavro {

using namespace range_records;

namespace {

using B = Range_Bound;

bool Conventional_Loads() { return Pile_Analysis() && !M.options.UseLRFD; }
bool LRFD_Loads() { return Pile_Analysis() && M.options.UseLRFD; }

}  // namespace

std::string_view Range_Record_Section(Range_Record r) {
  switch (r) {
    case Range_Record::Options:
      return "OPTIONS";
    case Range_Record::Section:
      return "SECTIONS";
    case Range_Record::Axial_Thrusts:
      return "AXIAL THRUST LOADS";
    case Range_Record::Layer:
      return "SOIL LAYERS";
    case Range_Record::Tip_Shear:
      return "TIP SHEAR";
    case Range_Record::Slope_And_Batter:
      return "PILE BATTER AND SLOPE";
    case Range_Record::Group_Row:
      return "GROUPEFF";
    case Range_Record::Load_Case:
    case Range_Record::Distributed_Point:
      return "LOADING";
    case Range_Record::Movement_Point:
      return "SOIL MOVEMENTS";
    case Range_Record::LRFD_Load:
      return "LRFD LOADS";
    case Range_Record::Combination:
      return "LRFD FACTORS AND CASES";
    case Range_Record::PY_Depths:
      return "DEPTHS OF PRINTED P-Y CURVES";
    case Range_Record::Stiffness:
      return "FOUNDATION STIFFNESS";
    case Range_Record::Pushover:
      return "PILE PUSHOVER ANALYSIS DATA";
    case Range_Record::Buckling:
      return "PILE BUCKLING ANALYSIS DATA";
  }
  return "";
}

long Range_Record_Count(Range_Record r) {
  // A record kind that the run does not use has no record to check.
  const bool pile = Pile_Analysis();
  const Analysis_Options& o = M.options;
  switch (r) {
    case Range_Record::Options:
      return 1;
    case Range_Record::Section:
      return Count_Within(M.sections.i_Number_of_Sections, Max_Sections);
    case Range_Record::Layer:
      return pile ? Count_Within(M.soil_layers.i_Number_of_Layers, Max_Layers) : 0;
    case Range_Record::Tip_Shear:
      return pile && o.UseTipShear ? 1 : 0;
    case Range_Record::Slope_And_Batter:
      return pile ? 1 : 0;
    case Range_Record::Group_Row:
      return pile && o.UsePYModifiers ? 1 : 0;
    case Range_Record::Load_Case:
      return Conventional_Loads()
                 ? Count_Within(M.load_cases.i_Number_of_Load_Cases, Max_Load_Cases)
                 : 0;
    case Range_Record::Distributed_Point:
      if (!Conventional_Loads()) return 0;
      if (o.UseDistributedLoading_ONE) return 1;
      return o.UseDistributedLoading_ALL ? Range_Record_Count(Range_Record::Load_Case) : 0;
    case Range_Record::Movement_Point:
      if (!pile) return 0;
      if (o.UseSoilMovement_ONE) return 1;
      return o.UseSoilMovement_ALL
                 ? Count_Within(M.load_cases.i_Number_of_Load_Cases, Max_Load_Cases)
                 : 0;
    case Range_Record::Axial_Thrusts:  // the thrusts of a run of bending properties only
      return pile ? 0 : 1;
    case Range_Record::LRFD_Load:
      return LRFD_Loads() ? Count_Within(M.lrfd_loads.i_Number_of_LRFD_Loads, Max_LRFD_Loads) : 0;
    case Range_Record::Combination:
      return LRFD_Loads()
                 ? Count_Within(M.lrfd_combinations.i_Number_of_Combinations, Max_Combinations)
                 : 0;
    case Range_Record::PY_Depths:
      return 0;
    case Range_Record::Stiffness:
      return pile && o.ComputeKmatrix ? 1 : 0;
    case Range_Record::Pushover:
      return pile && o.ComputePushover ? 1 : 0;
    case Range_Record::Buckling:
      return pile && o.ComputePileBuckling ? 1 : 0;
  }
  return 0;
}

std::string_view Range_Unit_Text(Range_Unit unit, std::int32_t units) {
  struct Texts {
    std::string_view us, si;
  };
  static constexpr Texts kTexts[] = {
      {"", ""},                     // None
      {"ft", "m"},                  // Section_Length
      {"in", "mm"},                 // Dimension
      {"in^2", "mm^2"},             // Area
      {"in^4", "mm^4"},             // Inertia
      {"psi", "kPa"},               // Stress
      {"lb", "kN"},                 // Force
      {"in-lb", "kN-m"},            // Moment
      {"lb-in^2", "kN-m^2"},        // Bending_Stiffness
      {"rad/in", "rad/m"},          // Curvature
      {"pcf", "kN/m^3"},            // Unit_Weight
      {"psf", "kPa"},               // Soil_Stress
      {"pci", "kN/m^3"},            // Subgrade
      {"blows/ft", "blows/0.3 m"},  // Blow_Count
      {"degrees", "degrees"},       // Degree
      {"%", "%"},                   // Percent
      {"in", "m"},                  // Deflection
      {"rad", "rad"},               // Radian
      {"in-lb/rad", "kN-m/rad"},    // Rotational_Stiffness
      {"lb/in", "kN/m"},            // Line_Load
      {"ft", "m"},                  // Depth
      {"ft", "m"},                  // Load_Depth
      {"in", "mm"},                 // Movement
  };
  const Texts& t = kTexts[static_cast<int>(unit)];
  return units == SI ? t.si : t.us;
}

namespace {

// What a walk checks: the rows of magnitudes or the others, of the record kinds from `first`
// to `last`, in each kind every record of the run or only record `record`; and how it reads
// the stored values back as input.
struct Walk_Scope {
  bool magnitudes = false;
  Range_Record first = Range_Record::Options, last = Range_Record::Buckling;  // every kind
  long record = 0;                                                            // 0: every one
  Reading_Mode reading = Reading_Mode::Stored;
};

// The walk under way, if any: the one place that holds the reading mode while the rows are
// evaluated.
const Walk_Scope* Walk_Under_Way = nullptr;

Reading_Mode Reading() {
  return Walk_Under_Way != nullptr ? Walk_Under_Way->reading : Reading_Mode::Stored;
}

}  // namespace

double Value_As_Input(Range_Unit unit, double stored) {
  const bool si = SI_Run();
  const bool scaled = si && Reading() == Reading_Mode::Stored;
  switch (unit) {
    case Range_Unit::Dimension:
      return scaled ? stored * Millimeters_Per_Meter : stored;
    case Range_Unit::Movement:
      return si ? stored * Millimeters_Per_Meter : stored;
    case Range_Unit::Area:
      return scaled ? stored * Square_Millimeters_Per_Square_Meter : stored;
    case Range_Unit::Inertia:
      return scaled ? stored * Quartic_Millimeters_Per_Quartic_Meter : stored;
    case Range_Unit::Load_Depth:
      return si ? stored : stored / Inches_Per_Foot;
    default:
      return stored;
  }
}

namespace {

// A bound as the range text says it: the fewest decimals that show it exactly (up to six).
void Append_Bound_Number(Fmt_Text& t, double v, Decimal dec) {
  int d = 0;
  while (d < 6 && std::fabs(v * std::pow(10.0, d) - std::round(v * std::pow(10.0, d))) > 1e-9) ++d;
  if (d == 0)
    fmt_I(t, static_cast<std::int64_t>(std::round(v)), 0);  // a whole bound reads "90", not "90."
  else
    fmt_F(t, v, 0, d, dec);
}

void Append(Fmt_Text& t, std::string_view s) {
  for (char c : s)
    if (t.n < Fmt_Text::kCap) t.c[t.n++] = c;
}

void Append_Bound(Fmt_Text& t, const Range_Bound& b, bool pair_start, Decimal dec) {
  switch (b.kind) {
    case B::Above:
      Append(t, "above ");
      Append_Bound_Number(t, b.v, dec);
      break;
    case B::At_Least:
      Append_Bound_Number(t, b.v, dec);
      Append(t, " or more");
      break;
    case B::Below:
      Append(t, "below ");
      Append_Bound_Number(t, b.v, dec);
      break;
    case B::At_Most:
      if (!pair_start) Append(t, "at most ");
      Append_Bound_Number(t, b.v, dec);
      if (pair_start) Append(t, " or less");
      break;
    case B::None:
      break;
  }
}

double Bound_Value(const Value_Range& row, const Range_Bound& b, long rec, long j = 1) {
  if (row.point_scale != nullptr) return b.v * row.point_scale(rec, j);
  return row.bound_scale != nullptr ? b.v * row.bound_scale(rec) : b.v;
}

bool Scaled(const Value_Range& row) {
  return row.bound_scale != nullptr || row.point_scale != nullptr;
}

}  // namespace

namespace {

// The factor that takes a value as input in US customary units to the same amount as input
// in SI units, by the conversions of the model.
double SI_Per_US(Range_Unit unit) {
  constexpr double mm2 = Millimeters_Per_Inch * Millimeters_Per_Inch;
  switch (unit) {
    case Range_Unit::Section_Length:
    case Range_Unit::Depth:
    case Range_Unit::Load_Depth:
      return Meters_Per_Foot;
    case Range_Unit::Dimension:
    case Range_Unit::Movement:
      return Millimeters_Per_Inch;
    case Range_Unit::Area:
      return mm2;
    case Range_Unit::Inertia:
      return mm2 * mm2;
    case Range_Unit::Stress:
      return KPa_Per_Ksi / Psi_Per_Ksi;
    case Range_Unit::Force:
      return KN_Per_Pound;
    case Range_Unit::Moment:
      return KN_Per_Pound * Meters_Per_Inch;
    case Range_Unit::Bending_Stiffness:
      return KN_Per_Pound * Meters_Per_Inch * Meters_Per_Inch;
    case Range_Unit::Curvature:
      return 1.0 / Meters_Per_Inch;
    case Range_Unit::Unit_Weight:
      return KN_M3_Per_Pci / Cubic_Inches_Per_Cubic_Foot;
    case Range_Unit::Soil_Stress:
      return 1.0 / Psf_Per_KPa;
    case Range_Unit::Subgrade:
      return KN_M3_Per_Pci;
    case Range_Unit::Deflection:
      return Meters_Per_Inch;
    case Range_Unit::Line_Load:
      return KN_Per_Pound / Meters_Per_Inch;
    default:
      return 1.0;
  }
}

// Significant digits to which a bound converted to SI units is printed.
constexpr int kSI_Bound_Digits = 6;

// A bound of magnitude (US customary, as the row states it) in a unit system: the amount in
// its units, as printed, and the tolerance within which a value counts as on it: half the
// last printed digit of the SI bound, that amount in US customary units too.
struct Magnitude_Bound {
  double exact = 0.0, printed = 0.0, tolerance = 0.0;
};
Magnitude_Bound Bound_In(Range_Unit unit, double us, bool si) {
  if (!(us > 0.0)) return {};
  const double f = SI_Per_US(unit), v = us * f;
  const double step = std::pow(10.0, std::floor(std::log10(v)) - (kSI_Bound_Digits - 1));
  const double half = step / 2.0;
  if (!si) return {us, us, half / f};
  return {v, std::round(v / step) * step, half};
}

// Whether magnitude `a` (as input, in the run's units) lies within US bounds lo and hi.
bool Within(Range_Unit unit, double lo, double hi, double a) {
  const bool si = SI_Run();
  const Magnitude_Bound l = Bound_In(unit, lo, si), h = Bound_In(unit, hi, si);
  if (l.exact > 0.0 && a < l.exact - l.tolerance) return false;
  if (h.exact > 0.0 && a > h.exact + h.tolerance) return false;
  return true;
}

// A bound in the run's units that is one amount in both unit systems: the amount, as
// printed, and its tolerance, as those of the bounds of magnitude.
Magnitude_Bound Amount_In_Run(Range_Unit unit, double b) {
  const bool si = SI_Run();
  return Bound_In(unit, si ? b / SI_Per_US(unit) : b, si);
}

// How far a value may lie beyond a bound b that a factor of the record scales and still
// count as on it: a value on it as typed, whatever the rounding of the product (a void of
// a tenth of 24 in: 2.4 in); for one amount in both unit systems, its tolerance.
double Bound_Slack(const Value_Range& row, double b) {
  const double typed = 1e-9 * std::fabs(b);
  return row.one_amount ? std::fmax(typed, Amount_In_Run(row.unit, b).tolerance) : typed;
}

// The bounds of magnitude of a row in one unit system, with the unit: "from 50 to 40000
// psi", "at most 304.8 m"; a signed value's "a magnitude of at most 225000000 lb" in the
// reference, "whose magnitude is at most ..." in a message.
void Append_Magnitude(Fmt_Text& t, const Value_Range& row, std::int32_t units, Decimal dec,
                      bool message) {
  const Range_Magnitude& m = *row.magnitude;
  const bool si = units == SI;
  const double lo = Bound_In(row.unit, m.lo, si).printed, hi = Bound_In(row.unit, m.hi, si).printed;
  if (m.of_magnitude) Append(t, message ? "whose magnitude is " : "a magnitude of ");
  if (lo > 0.0 && hi > 0.0) {
    Append(t, "from ");
    Append_Bound_Number(t, lo, dec);
    Append(t, " to ");
    Append_Bound_Number(t, hi, dec);
  } else if (hi > 0.0) {
    Append(t, "at most ");
    Append_Bound_Number(t, hi, dec);
  } else {
    Append_Bound_Number(t, lo, dec);
    Append(t, " or more");
  }
  const std::string_view unit = Range_Unit_Text(row.unit, units);
  if (unit.empty()) return;
  Append(t, " ");
  Append(t, unit);
}

}  // namespace

Fmt_Text Range_Text(const Value_Range& row, Decimal dec, std::int32_t units) {
  Fmt_Text t;
  if (row.magnitude != nullptr) {
    if (units == USCS || units == SI) {
      Append_Magnitude(t, row, units, dec, true);
    } else {
      Append_Magnitude(t, row, USCS, dec, false);
      // A value without a unit has the same bounds in both.
      if (Range_Unit_Text(row.unit, SI).empty()) return t;
      Append(t, " (SI: ");
      Append_Magnitude(t, row, SI, dec, false);
      Append(t, ")");
    }
    return t;
  }
  const bool lo = row.lo.kind != B::None, hi = row.hi.kind != B::None;
  // The bound that a factor of the record scales is said by the row's own text.
  const bool scaled_lo = Scaled(row) && lo && !hi;
  const bool scaled_hi = Scaled(row) && hi;
  if (!lo && !hi) {
    Append(t, row.bound_text.empty() ? std::string_view("any") : row.bound_text);
    return t;
  }
  // Both bounds scaled: the text says them (a lower bound of 0 is 0 whatever the scale, and
  // is said as a number).
  if (scaled_hi && lo && row.lo.v != 0.0) {
    Append(t, row.bound_text);
    return t;
  }
  if (scaled_lo) {
    Append(t, row.bound_text);
    return t;
  }
  if (lo && hi && !scaled_hi && row.lo.kind == B::At_Least && row.hi.kind == B::At_Most) {
    Append(t, "from ");
    Append_Bound_Number(t, row.lo.v, dec);
    Append(t, " to ");
    Append_Bound_Number(t, row.hi.v, dec);
    return t;
  }
  if (lo) Append_Bound(t, row.lo, !hi, dec);
  if (lo && hi) Append(t, " and ");
  if (scaled_hi) {
    Append(t, row.bound_text);
  } else if (hi) {
    Append_Bound(t, row.hi, !lo, dec);
  }
  if (!scaled_hi && !row.bound_text.empty()) {
    Append(t, " and ");
    Append(t, row.bound_text);
  }
  return t;
}

bool Value_In_Range(const Value_Range& row, long rec, double v, long j) {
  if (!(v == v)) return false;
  const double lo = Bound_Value(row, row.lo, rec, j), hi = Bound_Value(row, row.hi, rec, j);
  const bool scaled = Scaled(row);
  switch (row.lo.kind) {
    case B::Above:
      if (!(v > lo)) return false;
      break;
    case B::At_Least:
      if (!(v >= lo - (scaled ? Bound_Slack(row, lo) : 0.0))) return false;
      break;
    default:
      break;
  }
  switch (row.hi.kind) {
    case B::Below:
      if (!(v < hi)) return false;
      break;
    case B::At_Most:
      if (!(v <= hi + (scaled ? Bound_Slack(row, hi) : 0.0))) return false;
      break;
    default:
      break;
  }
  if (row.magnitude != nullptr) {
    const Range_Magnitude& m = *row.magnitude;
    if (!m.of_magnitude && v <= 0.0) return true;
    const double a = std::fabs(v);
    // Record 0 (a value of no record, as the slip text tries) is owned by no check.
    if (a < m.zero_below && m.zero_owned != nullptr && rec >= 1 && m.zero_owned(rec)) return true;
    if (!Within(row.unit, m.lo, m.hi, a)) return false;
  }
  return true;
}

namespace {

// Whether `v` (as input) is a value real piles, soils and rocks have, by the row's magnitudes.
bool Real_Value(const Value_Range& row, double v) {
  const Range_Magnitude& m = *row.magnitude;
  if (!(v == v) || (!m.of_magnitude && v <= 0.0)) return false;
  return Within(row.unit, m.real_lo > 0.0 ? m.real_lo : m.lo, m.real_hi > 0.0 ? m.real_hi : m.hi,
                std::fabs(v));
}

}  // namespace

namespace {

// The neighbouring units of a value as input, by unit system: the unit and the factor that
// takes a value in it to the unit of the input. None for a unit that has no smaller or
// larger neighbour a value is written in.
struct Slip {
  std::string_view unit;
  double factor;
};
struct Slips {
  Slip s[3];
};
constexpr double K = Units_Per_Kilo_Unit;

Slips Slips_Of(Range_Unit unit, bool si) {
  switch (unit) {
    case Range_Unit::Section_Length:
    case Range_Unit::Depth:
    case Range_Unit::Load_Depth:
      return si ? Slips{{{"mm", 1.0 / K}}} : Slips{{{"in", 1.0 / Inches_Per_Foot}}};
    case Range_Unit::Dimension:
      return si ? Slips{{{"m", K}, {"cm", 10.0}}} : Slips{{{"ft", Inches_Per_Foot}}};
    case Range_Unit::Area:
      return si ? Slips{{{"m^2", Square_Millimeters_Per_Square_Meter}, {"cm^2", 100.0}}}
                : Slips{{{"ft^2", Square_Inches_Per_Square_Foot}}};
    case Range_Unit::Inertia:
      return si ? Slips{{{"m^4", Quartic_Millimeters_Per_Quartic_Meter}, {"cm^4", 1.0e4}}}
                : Slips{{{"ft^4", Quartic_Inches_Per_Quartic_Foot}}};
    case Range_Unit::Stress:
      return si ? Slips{{{"MPa", K}, {"GPa", K * K}, {"Pa", 1.0 / K}}}
                : Slips{{{"ksi", Psi_Per_Ksi}, {"psf", 1.0 / Square_Inches_Per_Square_Foot}}};
    case Range_Unit::Soil_Stress:
      return si ? Slips{{{"MPa", K}, {"Pa", 1.0 / K}}}
                : Slips{{{"psi", Square_Inches_Per_Square_Foot}, {"ksf", K}}};
    case Range_Unit::Unit_Weight:
      return si ? Slips{{{"N/m^3", 1.0 / K}}} : Slips{{{"pci", Cubic_Inches_Per_Cubic_Foot}}};
    case Range_Unit::Subgrade:
      return si ? Slips{{{"MN/m^3", K}, {"N/m^3", 1.0 / K}}}
                : Slips{{{"pcf", 1.0 / Cubic_Inches_Per_Cubic_Foot}}};
    case Range_Unit::Force:
      return si ? Slips{{{"N", 1.0 / K}}} : Slips{};
    case Range_Unit::Moment:
      return si ? Slips{{{"N-m", 1.0 / K}}} : Slips{};
    case Range_Unit::Bending_Stiffness:
      return si ? Slips{{{"N-m^2", 1.0 / K}}} : Slips{};
    case Range_Unit::Curvature:
      return si ? Slips{} : Slips{{{"rad/ft", 1.0 / Inches_Per_Foot}}};
    case Range_Unit::Line_Load:
      return si ? Slips{{{"N/m", 1.0 / K}}} : Slips{{{"lb/ft", 1.0 / Inches_Per_Foot}}};
    case Range_Unit::Deflection:
      return si ? Slips{{{"mm", 1.0 / K}}} : Slips{};
    case Range_Unit::Radian:
      return Slips{{{"degrees", Radians_Per_Degree}}};
    default:
      return Slips{};
  }
}

}  // namespace

Fmt_Text Slip_Units_Text(const Value_Range& row, double v) {
  Fmt_Text t;
  if (row.magnitude == nullptr) return t;
  for (const Slip& s : Slips_Of(row.unit, SI_Run()).s) {
    if (s.unit.empty() || !Real_Value(row, v * s.factor)) continue;
    if (t.n > 0) Append(t, " or ");
    Append(t, s.unit);
  }
  return t;
}

namespace {

// The record as the message names it: "Section 2 (type 1)", "Layer 3 (API Sand)".
void Append_Record(Fmt_Text& t, Range_Record r, long rec) {
  switch (r) {
    case Range_Record::Section: {
      const Pile_Section& S = Sec(rec);
      std::int32_t type = S.i_Section_Type;
      if (type == Section_Cased_Shaft_With_Core && !S.b_FillCoreWithConcrete)
        type = Section_Input_Empty_Core;
      if (type == Section_Input_Curves && S.b_MC_Input_Curvature)
        type = Section_Input_Curvature_Curves;
      t = format("(A,I0,A,I0,A)", {"Section ", rec, " (type ", type, ")"});
      return;
    }
    case Range_Record::Layer:
      t = format("(A,I0,A,A,A)", {"Layer ", rec, " (", Soil_Type_Name_Text(Code(rec)), ")"});
      return;
    case Range_Record::Load_Case:
      t = format("(A,I0)", {"Load case ", rec});
      return;
    case Range_Record::Distributed_Point:
      t = M.options.UseDistributedLoading_ONE
              ? format("(A)", {"Distributed load of all load cases"})
              : format("(A,I0)", {"Distributed load of load case ", rec});
      return;
    case Range_Record::Movement_Point:
      t = M.options.UseSoilMovement_ONE ? format("(A)", {"Soil movement of all load cases"})
                                        : format("(A,I0)", {"Soil movement of load case ", rec});
      return;
    case Range_Record::LRFD_Load:
      t = format("(A,I0)", {"LRFD load ", rec});
      return;
    case Range_Record::Combination:
      t = format("(A,I0)", {"LRFD combination ", rec});
      return;
    default:  // a record of its own: the section names it
      Append(t, Range_Record_Section(r));
      return;
  }
}

void Append_Point(Fmt_Text& t, const Value_Range& row, long rec, long j) {
  Fmt_Text p;
  switch (row.point) {
    case Range_Point::None:
      return;
    case Range_Point::Line:
      p = format("(A)", {j == 1 ? ", top line" : ", bottom line"});
      break;
    case Range_Point::Bar:
      p = format("(A,I0)", {", bar ", j});
      break;
    case Range_Point::Strand:
      p = format("(A,I0)", {", strand ", j});
      break;
    case Range_Point::Strands:
      p = format("(A,I0,A,I0)", {", ", Sec(rec).i_Number_of_Strands, " strands in pattern ",
                                 Sec(rec).i_Strand_Pattern});
      break;
    case Range_Point::Concrete_Point:
      p = format("(A,I0,A)", {", point ", j, " of the concrete's stress-strain curve"});
      break;
    case Range_Point::Curve:
      p = format("(A,I0)", {", curve ", j});
      break;
    case Range_Point::Curve_Point: {
      long curve = 0, i = 0;
      User_Curve_Point(rec, j, curve, i);
      p = format("(A,I0,A,I0)", {", curve ", curve, ", point ", i});
      break;
    }
    case Range_Point::PY_Pair: {
      const long top = M.user_py.i_UserPY_Points(Point(rec, 1));
      p = format("(A,I0)", {j <= top ? ", top curve, pair " : ", bottom curve, pair ",
                            j <= top ? j : j - top});
      break;
    }
    case Range_Point::Point:
      p = format("(A,I0)", {row.record == Range_Record::Combination ? ", factor " : ", point ", j});
      break;
  }
  Append(t, p.view());
}

// The value as input: three decimals, or four significant digits where that shows nothing;
// `d` of them in place of three.
void Append_Value(Fmt_Text& t, double v, Decimal dec, int d = 3) {
  if (v == 0.0 || std::fabs(v) >= 0.1 || !(v == v))
    fmt_F(t, v, 0, d, dec);
  else
    fmt_ES(t, v, 0, d, 0, dec);
}

// The decimals at which a refused value prints apart from each bound the block shows that
// it does not equal: three, or more where both would print alike (a wall of 12.0004 in
// beside a bound of 12 in), as far as the digits of a number go.
int Decimals_Apart(double v, const double* bounds, int n) {
  const double a = std::fabs(v);
  const int whole = a >= 1.0 ? static_cast<int>(std::floor(std::log10(a))) + 1 : 1;
  const int most = a > 0.0 && a < 0.1 ? 12 : std::max(3, std::min(12, 15 - whole));
  for (int d = 3;; ++d) {
    bool alike = false;
    for (int i = 0; i < n && !alike; ++i) {
      if (bounds[i] == v) continue;  // on an open bound: the value is the bound
      Fmt_Text x, y;
      Append_Value(x, v, Decimal::Point, d);
      Append_Value(y, bounds[i], Decimal::Point, d);
      alike = x.view() == y.view();
    }
    if (!alike || d >= most) return d;
  }
}

// A bound of a row for record `rec` and point j as the block gives it as a figure: an SI
// amount that is one in both unit systems to its six significant digits.
double Figure_Of(const Value_Range& row, const Range_Bound& b, long rec, long j) {
  const double v = Bound_Value(row, b, rec, j);
  return row.one_amount && SI_Run() ? Amount_In_Run(row.unit, v).printed : v;
}

// The decimals at which the block prints refused value v of the row: apart from the bounds
// its range shows (those of magnitude in the run's units, compared with its magnitude).
int Value_Decimals(const Value_Range& row, long rec, long j, double v) {
  double bounds[2];
  int n = 0;
  if (row.magnitude != nullptr) {
    const bool si = SI_Run();
    for (double b : {row.magnitude->lo, row.magnitude->hi})
      if (b > 0.0) bounds[n++] = Bound_In(row.unit, b, si).printed;
    return Decimals_Apart(row.magnitude->of_magnitude ? std::fabs(v) : v, bounds, n);
  }
  for (const Range_Bound* b : {&row.lo, &row.hi})
    if (b->kind != B::None) bounds[n++] = Figure_Of(row, *b, rec, j);
  return Decimals_Apart(v, bounds, n);
}

// A bound that the row says in words ("at most half the diameter") is given as a figure
// too, in the run's units, with `d` decimals: " (12.000 in)", " (0.048 to 4.800 in)"; an SI
// amount that is one in both unit systems to its six significant digits: " (344738 kPa)". A
// bound whose words state its number has none.
void Append_Bound_Figure(Fmt_Text& t, const Value_Range& row, long rec, long j, Decimal dec,
                         int d) {
  if (!Scaled(row) || row.bound_scale == Stated_In_Text) return;
  const bool lo = row.lo.kind != B::None, hi = row.hi.kind != B::None;
  const bool from_lo = lo && (!hi || row.lo.v != 0.0);
  const auto figure = [&](const Range_Bound& b) {
    if (row.one_amount && SI_Run())
      Append_Bound_Number(t, Figure_Of(row, b, rec, j), dec);
    else
      Append_Value(t, Figure_Of(row, b, rec, j), dec, d);
  };
  Append(t, " (");
  if (from_lo) figure(row.lo);
  if (from_lo && hi) Append(t, " to ");
  if (hi) figure(row.hi);
  const std::string_view unit = Range_Unit_Text(row.unit, M.options.IUNITS);
  if (!unit.empty()) {
    Append(t, " ");
    Append(t, unit);
  }
  Append(t, ")");
}

// A value of a section or of the data of the stiffness matrix or the push-over stands on a
// line of its own. A value refused by its magnitudes that real piles have for the value the
// record reads next is most often that value, read in its place because its own line is
// missing: the block asks whether a line is missing above it.
bool Own_Lines(Range_Record r) {
  return r == Range_Record::Section || r == Range_Record::Stiffness || r == Range_Record::Pushover;
}
// The rows of values that the record follows with a line without a unit (the text line of
// the tensile strength after the aggregate size, the counts of bars after their modulus,
// the shape code after the shear capacity at the bottom and after the length of an elastic
// section) or with none: the drilled hole of an elastic section is its last line.
bool Next_Line_Without_Unit(const Value_Range& row, long rec) {
  for (std::string_view name :
       {"Aggregate_Size_Real", "Rebar_Modulus_Real", "Shear_Capacity_Bottom_Real"})
    if (row.name == name) return true;
  if (row.name == "Section_Length_Real") return Type(rec) == Section_Elastic;
  return row.name == "Section_Diameter_Real" && Elastic_Type(rec);
}
bool Line_Missing_Above(const Value_Range& row, long rec, double v) {
  if (row.magnitude == nullptr || !Own_Lines(row.record) || row.point != Range_Point::None ||
      Next_Line_Without_Unit(row, rec))
    return false;
  const Value_Range* rows = Value_Range_Rows();
  const long n = Value_Range_Count();
  long q = 0;
  while (q < n && &rows[q] != &row) ++q;
  for (long i = q + 1; i < n; ++i) {
    const Value_Range& next = rows[i];
    if (next.record == row.record && next.magnitude != nullptr && next.point == Range_Point::None &&
        next.applies != nullptr && next.applies(rec))
      return Real_Value(next, v);
  }
  return false;
}

// ---- What the block of a relation names --------------------------------------------------
// A row that holds its value to other values of the record names each beside its own name,
// with their figures; says its range in the words of the record's own shape, as a figure
// too; and asks to check the others, which may be the ones at fault: "casing wall 0.500 in
// with the casing diameter 432.000 in; give a wall from a 500th to a tenth of the casing
// diameter (0.864 to 43.200 in), or check the casing diameter."
//
// The words stand here, with the rest of the block's wording, rather than beside the rows:
// they are how a refusal reads, and whoever mends a refusal's wording mends it in this
// file. A row finds its words by its name (kRelation_Rows); a row without words is refused
// in the wording of every other row, so that a new row of the table needs no edit here.

// A value the row holds its value to: its name with its article ("the casing diameter",
// "f'c"), its unit and its value as input; or a name alone ("a strand at the centre").
struct Related_Value {
  Fmt_Text name;
  Range_Unit unit = Range_Unit::None;
  double v = 0.0;
  bool figure = true;
};
struct Relation_Words {
  Fmt_Text own;           // the value's name
  std::string_view give;  // what the advice asks for: "a wall"
  Fmt_Text range;         // the range in words
  Fmt_Text advice;        // the other way out; empty: check each of the others
  Related_Value with[3];
  int n = 0;
};

Fmt_Text Text_Of(std::initializer_list<std::string_view> parts) {
  Fmt_Text t;
  for (std::string_view s : parts) Append(t, s);
  return t;
}
Relation_Words Words(std::string_view own, std::string_view give,
                     std::initializer_list<std::string_view> range) {
  Relation_Words w;
  w.own = Text_Of({own});
  w.give = give;
  w.range = Text_Of(range);
  return w;
}
void With(Relation_Words& w, std::initializer_list<std::string_view> name, Range_Unit unit,
          double v, bool figure = true) {
  if (w.n >= 3) return;
  Related_Value& r = w.with[w.n++];
  r.name = Text_Of(name);
  r.unit = unit;
  r.v = v;
  r.figure = figure;
}
constexpr Range_Unit Length = Range_Unit::Dimension;
// An amount stated in US customary units, in the run's units as the bounds of magnitude
// print it: "10000 psi", "68947.6 kPa".
void Append_Amount(Fmt_Text& t, Range_Unit unit, double us, Decimal dec) {
  Append_Bound_Number(t, Bound_In(unit, us, SI_Run()).printed, dec);
  Append(t, " ");
  Append(t, Range_Unit_Text(unit, M.options.IUNITS));
}

// A wall, void, chamfer or cover and the outline it is held to.
Relation_Words Of_Outline(std::string_view own, std::string_view give, std::string_view range,
                          long k) {
  Relation_Words w = Words(own, give, {range, Outline_Name(k)});
  With(w, {"the ", Outline_Name(k)}, Length, Width_As_Input(k));
  return w;
}
Relation_Words Elastic_Pipe_Wall_Words(long k, bool top) {
  const std::string_view at = top ? "at the top" : "at the bottom";
  Relation_Words w = Words(top ? "wall thickness at the top" : "wall thickness at the bottom",
                           "a wall", {"at most half the diameter ", at});
  const Pile_Section& S = Sec(k);
  With(w, {"the diameter ", at}, Length, Dim(top ? S.Shape_Width_Top : S.Shape_Width_Bottom));
  return w;
}
// The offset may bring the bars to the edge of the section: by the cover, or, for one bar
// or one pair at the centre, by the radius (half the depth of a rectangle, the casing's
// inside radius) less half a bar or a bar.
Relation_Words Cage_Offset_Words(long k, long, Decimal) {
  const Pile_Section& S = Sec(k);
  const std::int32_t m = S.i_Bars_Per_Bundle;
  const std::int32_t n = m != 0 ? S.NumBars / m : S.i_Bar_Bundles;
  const std::string_view own = "magnitude of the cage offset";
  if (!(n == 1 && (m == 1 || m == 2))) {
    Relation_Words w = Words(own, "an offset", {"at most the cover"});
    With(w, {"the cover"}, Length, Dim(S.Rebar_Cover));
    return w;
  }
  const std::string_view less = m == 1 ? " less half the bar diameter" : " less the bar diameter";
  const bool rectangle = Type(k) == Section_Rectangular_Concrete, cased = Is_Cased_Shaft(Type(k));
  Relation_Words w = Words(own, "an offset",
                           {rectangle ? "at most half the depth"
                            : cased   ? "at most the inside radius of the casing"
                                      : "at most the radius",
                            less});
  if (rectangle) {
    With(w, {"the depth"}, Length, Dim(S.Rect_Depth));
  } else {
    With(w, {"the ", Outline_Name(k)}, Length, Width_As_Input(k));
    if (cased) With(w, {"the casing wall"}, Length, Dim(S.Casing_Wall_Thickness));
  }
  With(w, {"the bar diameter"}, Length, Dim(S.Circle_Bar_Diameter));
  return w;
}
Relation_Words Strand_Force_Words(long k, long, Decimal) {
  const Pile_Section& S = Sec(k);
  Relation_Words w = Words("prestressing force", "a force",
                           {"at most the strands' area times their tensile strength"});
  double area = 0.0;
  for (long i = 1; i <= Count_Within(S.i_Number_of_Strands, Max_Bars); ++i) area += S.Bar_Area(i);
  With(w, {"the strands' area"}, Range_Unit::Area, Value_As_Input(Range_Unit::Area, area));
  With(w, {"their tensile strength"}, Range_Unit::Stress,
       SI_Run() ? S.Strand_fpu * KPa_Per_Ksi_Strand / Psi_Per_Ksi : S.Strand_fpu);
  w.advice = Text_Of({"check the strands"});
  return w;
}
// The solid outline of an elastic section by its shape, at the top or the bottom.
Relation_Words Outline_Words(long k, bool top, bool inertia) {
  const Pile_Section& S = Sec(k);
  const std::string_view own = inertia ? (top ? Inertia_Top_Name(k) : Inertia_Bottom_Name(k))
                                       : (top ? Area_Top_Name(k) : Area_Bottom_Name(k));
  const std::string_view what = inertia ? "moment of inertia" : "area";
  const std::string_view width = top ? Width_Top_Name(k) : Width_Bottom_Name(k);
  const double b = Dim(top ? S.Shape_Width_Top : S.Shape_Width_Bottom);
  Relation_Words w;
  switch (Shape(k)) {
    case Shape_Rectangle:
    case Shape_H_Strong_Axis:
    case Shape_H_Weak_Axis: {
      const bool bottom = Shape(k) == Shape_Rectangle && !top;
      const std::string_view depth = bottom ? Depth_Bottom_Name(k) : Depth_Top_Name(k);
      w = inertia
              ? Words(own, "a moment of inertia",
                      {"at most three times the moment of inertia of the rectangle of the ", width,
                       " and the ", depth, " about its stiffer axis"})
              : Words(own, "an area", {"at most three times the ", width, " times the ", depth});
      With(w, {"the ", width}, Length, b);
      With(w, {"the ", depth}, Length, Dim(bottom ? S.Shape_Depth_Bottom : S.Shape_Depth_Top));
      return w;
    }
    case Shape_Embedded_Pole:
      w = Words(own, inertia ? "a moment of inertia" : "an area",
                {"at most three times the ", what, " of the square of the larger of the ", width,
                 " and the diameter of the drilled hole"});
      With(w, {"the ", width}, Length, b);
      With(w, {"the diameter of the drilled hole"}, Length, Width_As_Input(k));
      return w;
    default:  // a solid circle or a pipe
      w = Words(own, inertia ? "a moment of inertia" : "an area",
                {"at most three times the ", what, " of the circle of the ", width});
      With(w, {"the ", width}, Length, b);
      return w;
  }
}
Relation_Words Bars_Area_Words(long k, long, Decimal) {
  const Pile_Section& S = Sec(k);
  if (Type(k) == Section_Rectangular_Concrete) {
    Relation_Words w = Words("area of all bars", "an area of all bars",
                             {"below the area of the section, its width times its depth"});
    With(w, {"the width"}, Length, Dim(S.Rect_Width));
    With(w, {"the depth"}, Length, Dim(S.Rect_Depth));
    return w;
  }
  return Of_Outline("area of all bars", "an area of all bars",
                    "below the area of the section, the circle of its ", k);
}

// A bar's area and the round bar of its diameter (stored).
Relation_Words Bar_Area_Words(double diameter) {
  Relation_Words w =
      Words("bar area", "a bar area",
            {"from a tenth to ten times the area of a round bar of the bar diameter"});
  With(w, {"the bar diameter"}, Length, Dim(diameter));
  return w;
}

// The words of the relation rows, by row.
struct Relation_Row {
  std::string_view row;
  Relation_Words (*words)(long rec, long j, Decimal dec);
};
constexpr Relation_Row kRelation_Rows[] = {
    {"Casing_Wall_Proportion",
     [](long k, long, Decimal) {
       Relation_Words w =
           Words("casing wall", "a wall", {"from a 500th to a tenth of the casing diameter"});
       With(w, {"the casing diameter"}, Length, Width_As_Input(k));
       return w;
     }},
    {"Core_Wall_Proportion",
     [](long k, long, Decimal) {
       Relation_Words w =
           Words("core wall", "a wall", {"from a 500th to a fifth of the core diameter"});
       With(w, {"the core diameter"}, Length, Dim(Sec(k).Core_Diameter));
       return w;
     }},
    {"Pipe_Wall_Proportion",
     [](long k, long, Decimal) {
       return Of_Outline("wall thickness", "a wall", "from a 500th to a fifth of the ", k);
     }},
    {"Elastic_Pipe_Wall_Top",
     [](long k, long, Decimal) { return Elastic_Pipe_Wall_Words(k, true); }},
    {"Elastic_Pipe_Wall_Bottom",
     [](long k, long, Decimal) { return Elastic_Pipe_Wall_Words(k, false); }},
    {"Void_Diameter",
     [](long k, long, Decimal) {
       return Of_Outline("void diameter", "a void", "0 or more and below the ", k);
     }},
    {"Void_Proportion",
     [](long k, long, Decimal) {
       return Of_Outline("void diameter", "a void", "at least a tenth of the ", k);
     }},
    {"Corner_Chamfer_Proportion",
     [](long k, long, Decimal) {
       return Of_Outline("corner chamfer", "a chamfer", "at most a fifth of the ", k);
     }},
    {"Strand_Cover",
     [](long k, long, Decimal) {
       return Of_Outline("cover", "a cover", "above 0 and below half the ", k);
     }},
    {"Void_Strands_Placed",
     [](long k, long, Decimal) {
       const Pile_Section& S = Sec(k);
       Relation_Words w = Words(
           "void diameter", "a void",
           {"below the ", Outline_Name(k), " less twice the cover and twice the strand diameter"});
       With(w, {"the ", Outline_Name(k)}, Length, Width_As_Input(k));
       With(w, {"the cover"}, Length, Dim(S.Strand_Cover));
       With(w, {"the strand diameter"}, Length, Dim(S.Strand_Diameter));
       return w;
     }},
    {"Void_Strand_At_Centre",
     [](long, long, Decimal) {
       Relation_Words w =
           Words("void diameter", "a void", {"0 (no void) where a strand lies at the centre"});
       With(w, {"a strand at the centre"}, Range_Unit::None, 0.0, false);
       w.advice = Text_Of({"check the number of strands and their pattern"});
       return w;
     }},
    {"Prestress_Force_Strands_Placed", Strand_Force_Words},
    {"Prestress_Force_Strands_By_Hand", Strand_Force_Words},
    {"Cage_Offset_Room", Cage_Offset_Words},
    {"Concrete_fc_Default_Tensile",
     [](long k, long, Decimal dec) {
       Relation_Words w =
           Words("f'c", "an f'c", {"above the strength at which the default tensile strength, "});
       fmt_F(w.range, 7.5, 0, 1, dec);
       Append(w.range, " sqrt(f'c) in psi, reaches f'c");
       const double psi = Sec(k).Concrete_fc / Stress_Bound(1.0);
       With(w, {"the default tensile strength"}, Range_Unit::Stress,
            Stress_Bound(7.5 * std::sqrt(psi)));
       w.advice =
           Text_Of({"give the tensile strength of a weaker concrete (Override concrete "
                    "tensile strength)"});
       return w;
     }},
    {"Concrete_Curve_Peak",
     [](long k, long, Decimal) {
       Relation_Words w = Words("largest stress of the stress-strain curve", "a largest stress",
                                {"from a quarter of f'c to four times f'c"});
       With(w, {"f'c"}, Range_Unit::Stress, Sec(k).Concrete_fc);
       return w;
     }},
    {"Circle_Bar_Area_Round",
     [](long k, long, Decimal) { return Bar_Area_Words(Sec(k).Circle_Bar_Diameter); }},
    {"Bar_Area_Round",
     [](long k, long j, Decimal) { return Bar_Area_Words(Sec(k).Bar_Diameter(j)); }},
    {"Bars_Area_Section", Bars_Area_Words},
    {"Strand_By_Hand_Void",
     [](long k, long j, Decimal) {
       Relation_Words w =
           Words("distance of the strand's centre from the section's centre", "a distance",
                 {"at least the void's radius and half the strand diameter"});
       With(w, {"the void diameter"}, Length, Dim(Sec(k).Void_Diameter));
       With(w, {"the strand diameter"}, Length, Dim(Sec(k).Bar_Diameter(j)));
       return w;
     }},
    {"Strand_By_Hand_Spacing",
     [](long k, long j, Decimal) {
       const long i = Nearest_Strand_Before(k, j);
       const Fmt_Text other = format("(A,I0,A)", {"strand ", i, "'s"});
       Relation_Words w = Words("", "a distance", {"at least half the sum of their diameters"});
       w.own = Text_Of({"distance between its centre and ", other.view()});
       With(w, {"its diameter"}, Length, Dim(Sec(k).Bar_Diameter(j)));
       With(w, {other.view()}, Length, Dim(Sec(k).Bar_Diameter(i)));
       w.advice = Text_Of({"check the positions of the strands"});
       return w;
     }},
    {"Shape_Area_Top_Outline", [](long k, long, Decimal) { return Outline_Words(k, true, false); }},
    {"Shape_Area_Bottom_Outline",
     [](long k, long, Decimal) { return Outline_Words(k, false, false); }},
    {"Shape_Inertia_Top_Outline",
     [](long k, long, Decimal) { return Outline_Words(k, true, true); }},
    {"Shape_Inertia_Bottom_Outline",
     [](long k, long, Decimal) { return Outline_Words(k, false, true); }},
    {"Curve_EI_Width",
     [](long k, long, Decimal dec) {
       Relation_Words w = Words("bending stiffness", "a bending stiffness",
                                {"from that of a solid round section of the diameter with a "
                                 "modulus of "});
       Append_Amount(w.range, Range_Unit::Stress, Least_Curve_Modulus_Psi, dec);
       Append(w.range, " to that of one with ");
       Append_Amount(w.range, Range_Unit::Stress, Most_Curve_Modulus_Psi, dec);
       With(w, {"the diameter"}, Length, Width_As_Input(k));
       return w;
     }},
    {"Curve_EI_Largest",
     [](long k, long, Decimal dec) {
       Relation_Words w =
           Words("largest bending stiffness of the curve", "a largest bending stiffness",
                 {"at least that of a solid round section of the diameter with a "
                  "modulus of "});
       Append_Amount(w.range, Range_Unit::Stress, Least_Elastic_Section_Modulus_Psi, dec);
       Append(w.range, ", the least of an elastic section");
       With(w, {"the diameter"}, Length, Width_As_Input(k));
       return w;
     }},
    {"Residual_Strength_Given",
     [](long L, long j, Decimal) {
       Relation_Words w = Words("residual strength", "a residual strength", {"0 or more"});
       With(w, {j == 1 ? "the bottom line's" : "the top line's"}, Range_Unit::Soil_Stress,
            Soil().Residual_Strength(Point(L, 3 - j)));
       w.advice = Text_Of({"give 0 or less at both lines for a strength from the blow count"});
       return w;
     }},
    {"Layer_Bottom",
     [](long L, long, Decimal) {
       Relation_Words w =
           Words("bottom depth", "a bottom depth", {"at least the top of the layer"});
       With(w, {"the top of the layer"}, Range_Unit::Depth, M.soil_layers.Layer_Top(L));
       if (L > 1) w.advice = format("(A,I0)", {"check the bottom of layer ", L - 1});
       return w;
     }},
    {"Pushover_Max_Deflection",
     [](long, long, Decimal) {
       Relation_Words w =
           Words("largest deflection", "a largest deflection", {"above the smallest deflection"});
       With(w, {"the smallest deflection"}, Range_Unit::Deflection,
            M.analysis_control.Pushover_Min_Deflection);
       return w;
     }},
};

const Relation_Row* Relation_Of(const Value_Range& row) {
  for (const Relation_Row& r : kRelation_Rows)
    if (r.row == row.name) return &r;
  return nullptr;
}

// "of " before a range that begins with its number or "at": "give a value of at most 1".
void Append_Range(Fmt_Text& line, std::string_view r) {
  if (!r.empty() && (r[0] == '-' || (r[0] >= '0' && r[0] <= '9') || r.starts_with("at ")))
    Append(line, "of ");
  Append(line, r);
}

void Append_Value_With_Unit(Fmt_Text& line, double v, Range_Unit unit, Decimal dec, int d = 3) {
  Append(line, " ");
  Append_Value(line, v, dec, d);
  const std::string_view u = Range_Unit_Text(unit, M.options.IUNITS);
  if (!u.empty()) {
    Append(line, " ");
    Append(line, u);
  }
}

// The block's line of a relation row.
void Append_Relation(Fmt_Text& line, const Value_Range& row, const Relation_Words& w, long rec,
                     long j, double v, Decimal dec) {
  const int d = Value_Decimals(row, rec, j, v);
  Append(line, w.own.view());
  Append_Value_With_Unit(line, v, row.unit, dec, d);
  for (int i = 0; i < w.n; ++i) {
    Append(line, i == 0 ? " with " : i == w.n - 1 ? " and " : ", ");
    Append(line, w.with[i].name.view());
    if (w.with[i].figure) Append_Value_With_Unit(line, w.with[i].v, w.with[i].unit, dec);
  }
  Append(line, "; give ");
  Append(line, w.give);
  Append(line, " ");
  Append_Range(line, w.range.view());
  Append_Bound_Figure(line, row, rec, j, dec, d);
  Append(line, ", or ");
  if (w.advice.n > 0) {
    Append(line, w.advice.view());
  } else {
    Append(line, "check ");
    for (int i = 0; i < w.n; ++i) {
      if (i > 0) Append(line, i == w.n - 1 ? " or " : ", ");
      Append(line, w.with[i].name.view());
    }
  }
  Append(line, ".");
}

// The line of the block, its numbers with the decimal symbol of the file it goes to.
Fmt_Text Out_Of_Range_Line(const Value_Range& row, long rec, long j, double v, Decimal dec) {
  Fmt_Text line;
  Append_Record(line, row.record, rec);
  Append_Point(line, row, rec, j);
  Append(line, ": ");
  if (const Relation_Row* related = Relation_Of(row)) {
    Append_Relation(line, row, related->words(rec, j, dec), rec, j, v, dec);
    return line;
  }
  const int d = Value_Decimals(row, rec, j, v);
  Append(line, row.value_name != nullptr ? row.value_name(rec) : row.value);
  Append_Value_With_Unit(line, v, row.unit, dec, d);
  // A value beyond what real piles, soils and rocks have names the unit it would be right
  // in, and asks whether it is the next value, read in its place.
  const Fmt_Text slip = Slip_Units_Text(row, v);
  const bool missing = Line_Missing_Above(row, rec, v);
  if (slip.n > 0 || missing) {
    Append(line, ": is ");
    if (slip.n > 0) {
      Append(line, "it in ");
      Append(line, slip.view());
    }
    if (slip.n > 0 && missing) Append(line, ", or is ");
    if (missing) Append(line, "a line missing above it");
    Append(line, "? Give a value ");
  } else {
    Append(line, "; give a value ");
  }
  const Fmt_Text range = Range_Text(row, dec, row.magnitude != nullptr ? M.options.IUNITS : 0);
  Append_Range(line, range.view());
  if (row.magnitude == nullptr) Append_Bound_Figure(line, row, rec, j, dec, d);
  Append(line, ".");
  return line;
}

// The block goes to the runtime message file, then to the report.
// A value read from a line that holds a comma between two digits adds the comma note.
void Report_Out_Of_Range(const Value_Range& row, long rec, long j, double v) {
  const long comma_line = Comma_Line_Of_Value(v);
  for (Text_File* f : {&Message_File, &Report_File}) {
    const Fmt_Text line = Out_Of_Range_Line(row, rec, j, v, f->decimal());
    for (std::string_view s : {std::string_view(), std::string_view(),
                               msg::Value_Out_Of_Range.heading, std::string_view(), line.view()})
      f->line(s);
    Write_Comma_Note(*f, comma_line);
    f->line("");
  }
  Record_Error(msg::Value_Out_Of_Range);
}

}  // namespace

bool Names_Related_Values(const Value_Range& row) { return Relation_Of(row) != nullptr; }

namespace {

// Whether row b goes point by point with row a, which counts points: both count the same
// points, and both are relations or neither.
bool Same_Run(const Value_Range& a, const Value_Range& b) {
  return b.count == a.count && b.relation == a.relation;
}

// The rows of the walk's scope. Records in the order of their kind; within a record the rows
// that apply to it in table order, and a run of them over the same points (the values of one
// soil line, of one bar line) point by point. Rows that do not apply to the record do not
// end a run.
bool Walk_Rows(const Walk_Scope& w) {
  const Value_Range* rows = Value_Range_Rows();
  const long n = Value_Range_Count();
  for (int r = static_cast<int>(w.first); r <= static_cast<int>(w.last); ++r) {
    const Range_Record record = static_cast<Range_Record>(r);
    const long records = w.record > 0 ? w.record : Range_Record_Count(record);
    for (long rec = w.record > 0 ? w.record : 1; rec <= records; ++rec) {
      const auto applies = [&](long q) {
        return rows[q].record == record && (rows[q].magnitude != nullptr) == w.magnitudes &&
               rows[q].applies != nullptr && rows[q].applies(rec);
      };
      long a = 0;
      while (a < n) {
        if (!applies(a)) {
          ++a;
          continue;
        }
        const auto count = rows[a].count;
        long b = a + 1;
        while (count != nullptr && b < n && (!applies(b) || Same_Run(rows[a], rows[b]))) ++b;
        const long points = count != nullptr ? count(rec) : 1;
        for (long j = 1; j <= points; ++j) {
          for (long q = a; q < b; ++q) {
            if (!applies(q)) continue;
            const Value_Range& row = rows[q];
            const double v = row.value_of(rec, j);
            if (Value_In_Range(row, rec, v, j)) continue;
            Report_Out_Of_Range(row, rec, j, v);
            return false;
          }
        }
        a = b;
      }
    }
  }
  return true;
}

// A walk holds its scope, and with it its reading mode, while it runs.
bool Walk(const Walk_Scope& w) {
  Walk_Under_Way = &w;
  const bool ok = Walk_Rows(w);
  Walk_Under_Way = nullptr;
  return ok;
}

}  // namespace

bool Check_Input_Magnitudes() { return Walk({.magnitudes = true}); }

bool Check_Input_Ranges() { return Check_Input_Magnitudes() && Walk({.magnitudes = false}); }

bool Check_Section_Magnitudes(long k, bool dimensions_as_read) {
  return Walk(
      {.magnitudes = true,
       .first = Range_Record::Section,
       .last = Range_Record::Section,
       .record = k,
       .reading = dimensions_as_read ? Reading_Mode::Section_As_Read : Reading_Mode::Stored});
}

}  // namespace kavro
