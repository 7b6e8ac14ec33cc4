// The range table: every numeric value of the input file, with the record that holds it,
// its name as the input-file reference names it, its unit and its range.
//
// Check_Input_Ranges walks the table after the report of input data and its checks and
// before anything is computed from the input: first the rows of magnitudes, then the
// others, each record by record in the order of the input file (sections, soil layers,
// then the loading and the analyses), and within a record in reading order. The first value
// outside its range stops the run with Input Data Error 43, whose block names the record,
// the value, the value as input with its unit, and the range. Where the range comes from
// other values of the run, the block names those values with theirs, gives the range as
// figures and says what to change; where a magnitude would be in range had a line of the
// record been left out above it, the block asks whether one is missing.
//
// A row's bounds are what the check refuses. Where another check already refuses part of
// a value's range with its own number (a reader's, the report's or a criterion's), the
// row leaves that part to it and its note names it; where the input gives a value out of
// its bounds a meaning (0 or less takes a default, 0 is none), the row accepts it and the
// note says what it means. docs/input-file.md shows every row ("Ranges of the values").
//
// The rows and the helpers they read are input_ranges.cpp; the walk, the texts of units
// and bounds and the wording of the block are range_check.cpp.
#pragma once

#include <cstdint>
#include <string_view>

#include "report/format.h"

namespace kavro {

// The record a value belongs to, in the order the check visits them.
enum class Range_Record : std::uint8_t {
  Options,            // OPTIONS
  Section,            // section k of SECTIONS
  Axial_Thrusts,      // AXIAL THRUST LOADS
  Layer,              // soil layer L of SOIL LAYERS
  Tip_Shear,          // TIP SHEAR, point j
  Slope_And_Batter,   // PILE BATTER AND SLOPE
  Group_Row,          // GROUPEFF, row j
  Load_Case,          // LOADING, load case i
  Distributed_Point,  // LOADING, a point of a distributed-load profile
  Movement_Point,     // SOIL MOVEMENTS, a point of a profile
  PY_Depths,          // DEPTHS OF PRINTED P-Y CURVES
  LRFD_Load,          // LRFD LOADS, load i
  Combination,        // LRFD FACTORS AND CASES, combination i
  Stiffness,          // FOUNDATION STIFFNESS
  Pushover,           // PILE PUSHOVER ANALYSIS DATA
  Buckling,           // PILE BUCKLING ANALYSIS DATA
};

// The section keyword of a record kind, as the input file writes it.
std::string_view Range_Record_Section(Range_Record r);

// What the value measures: its unit in each unit system, and how the stored value is
// turned back into the value as input (SI section dimensions are stored in meters, the
// depths of distributed loads in inches).
enum class Range_Unit : std::uint8_t {
  None,
  Section_Length,  // ft, m
  Dimension,       // in, mm (stored in m)
  Area,            // in^2, mm^2 (stored in m^2)
  Inertia,         // in^4, mm^4 (stored in m^4)
  Stress,          // psi, kPa: concrete, steel, elastic moduli, rock
  Force,           // lb, kN
  Moment,          // in-lb, kN-m
  Bending_Stiffness,
  Curvature,
  Unit_Weight,  // pcf, kN/m^3
  Soil_Stress,  // psf, kPa: strengths of clays and cemented silt, residual strength
  Subgrade,     // pci, kN/m^3
  Blow_Count,
  Degree,
  Percent,
  Deflection,  // in, m
  Radian,
  Rotational_Stiffness,
  Line_Load,   // lb/in, kN/m
  Depth,       // ft, m
  Load_Depth,  // ft, m (US stored in inches)
  Movement,    // in, mm (SI stored in m)
};

// One bound of a range: none, above v, v or more, below v, v or less.
struct Range_Bound {
  enum Kind : std::uint8_t { None, Above, At_Least, Below, At_Most };
  Kind kind = None;
  double v = 0.0;
};

// The bounds of what a value can be in a real pile, soil or rock, with a wide margin (0: no
// such bound). Each bound is one amount, stated in US customary units as input; SI runs take
// it converted, and the reference prints it rounded to six significant digits. A value
// within half the last of those digits of a bound counts as on it, in either unit system,
// so that a value and its exact twin in the other system take the same side. A signed value
// is held to them by its magnitude; an unsigned one only when above 0 (0 or less is left to
// the rows that give it a meaning or refuse it).
struct Range_Magnitude {
  double lo = 0.0, hi = 0.0;
  bool of_magnitude = false;
  // A magnitude below `zero_below` in a record where `zero_owned` holds is a zero that a
  // check of its own refuses: the bounds leave it to that check.
  double zero_below = 0.0;
  bool (*zero_owned)(long) = nullptr;
  // The values real piles, soils and rocks have, without the margin (0: the bound): a value
  // refused is said to be in another unit only where it would lie within them in that unit.
  double real_lo = 0.0, real_hi = 0.0;
};

// Which point of a record a value belongs to, for the message.
enum class Range_Point : std::uint8_t {
  None,
  Line,            // the top (1) or bottom (2) line of a soil layer
  Bar,             // bar j of a section
  Strand,          // strand j
  Strands,         // the strands placed by the engine: their number and pattern
  Concrete_Point,  // point j of the concrete's stress-strain curve
  Curve,           // user-defined bending curve j
  Curve_Point,     // a point of a user-defined bending curve (flat index)
  PY_Pair,         // a (y, p) pair of an input p-y curve (flat index)
  Point,           // point j of a profile or a list
};

// A row of the table. Every field has a default (none, empty, null), so that a row written
// with designated initialisers names only the fields it sets.
struct Value_Range {
  std::string_view name{};  // identifier of the row
  Range_Record record{};
  std::string_view where{};  // which records hold it: "types 1 to 3", "codes 6, 7"
  std::string_view value{};  // its name in the input-file reference
  Range_Unit unit{};
  Range_Bound lo{}, hi{};
  // A bound of the form "below half the width" is the bound's v times this factor of the
  // record (null: the bound is v itself); `bound_text` then says what it is.
  double (*bound_scale)(long rec) = nullptr;
  std::string_view bound_text{};
  // What a value out of the bounds means to the engine, or the checks that refuse the
  // rest of the range; empty when there are none.
  std::string_view note{};
  Range_Point point = Range_Point::None;
  // True when record `rec` holds the value in this run; null: the walk leaves the value
  // alone (its range is any, or the checks its note names refuse what lies outside it).
  bool (*applies)(long rec) = nullptr;
  // How many values the record holds (points of a curve, bars, lines): 1 when null.
  long (*count)(long rec) = nullptr;
  // The stored value at point j (1 to count).
  double (*value_of)(long rec, long j) = nullptr;
  // Bounds of magnitude by unit system, for a row of the magnitudes of real piles, soils
  // and rocks (lo and hi are then none); null for the other rows.
  const Range_Magnitude* magnitude = nullptr;
  // The value's name for record `rec` where it differs by record (the diameter of a casing,
  // the flange width of an H shape), as the input-file reference names it; null: `value`.
  std::string_view (*value_name)(long rec) = nullptr;
  // A bound that differs from point to point (a bar's own diameter): the bound's v times
  // this factor of point j of record `rec`, in place of `bound_scale`; null for the others.
  double (*point_scale)(long rec, long j) = nullptr;
  // A scaled bound that is one amount in both unit systems, as the bounds of magnitude are:
  // a value within half the last of the six significant digits of its SI amount counts as
  // on it, and SI runs print it to those digits.
  bool one_amount = false;
  // A row of the relations of the values of real piles, at the end of the table: it holds a
  // value to others of its record that rows before it check. A run of the walk over the same
  // points (see Check_Input_Ranges) takes relations or other rows, never both, so that a
  // relation is checked after every other row over its points.
  bool relation = false;
};

// The rows, in the order of the check.
const Value_Range* Value_Range_Rows();
long Value_Range_Count();

// The number of records of a kind in this run (sections, layers, load cases, ...).
long Range_Record_Count(Range_Record r);

// The range of a row as the message and the reference say it: "above 0", "0 to 1",
// "0 or more and below half the width"; its numbers with the decimal symbol `dec` (the
// reference's with a point, the message's with that of the file it goes to). The bounds of
// magnitude of a row are those of unit system `units` with their unit, or with 0 those of
// both ("from 50 to 40000 psi (SI: from 300 to 300000 kPa)").
Fmt_Text Range_Text(const Value_Range& row, Decimal dec = Decimal::Point, std::int32_t units = 0);

// The unit text of a row in a unit system (1 US customary, 2 SI); empty for none.
std::string_view Range_Unit_Text(Range_Unit unit, std::int32_t units);

// True when the block of a value refused by the row names the values the row holds it to,
// each beside its own name with its figure (a wall and its diameter).
bool Names_Related_Values(const Value_Range& row);

// The neighbouring units in which a value (as input) refused by a row of magnitudes would
// lie within its bounds, as the message asks: "MPa", "psi or ksf"; empty when none does.
Fmt_Text Slip_Units_Text(const Value_Range& row, double v);

// How a walk reads the stored values back as input. SI runs store a section's dimensions,
// areas and inertias in m, m^2 and m^4; the reader checks the magnitudes of a section once
// before it scales them, while they are still in mm, mm^2 and mm^4 as read.
enum class Reading_Mode : std::uint8_t { Stored, Section_As_Read };

// The value as input, from its stored value, in the reading mode of the walk under way (as
// stored outside a walk).
double Value_As_Input(Range_Unit unit, double stored);

// True when `v` (as input) lies within the row's bounds for record `rec` and its point `j`
// (bounds of magnitude: those of the run's unit system).
bool Value_In_Range(const Value_Range& row, long rec, double v, long j = 1);

// Walks the table; the first value out of its range records Input Data Error 43 with its
// block (runtime message file, then report). Returns true when every value is in range.
// The rows of magnitudes come first, record by record, so that a value beyond what real
// piles have is refused by its own row before any relation it enters. Within a record the
// rows that apply go in table order, and a run of them that count the same points (the
// values of a soil line, of a bar) goes point by point; a relation row joins no run of the
// other rows, so that it is checked after all of them.
bool Check_Input_Ranges();

// The rows of magnitudes alone, every record: before the report's checks of the soil
// profile against the pile, which a value in the wrong unit would trip first.
bool Check_Input_Magnitudes();

// The rows of magnitudes of section k as far as it is read, before the reader's checks of
// its geometry (a wall against its diameter, bars against the outline); values not read yet
// are 0 and pass. With `dimensions_as_read` the walk reads the section's dimensions, areas
// and inertias as read (Reading_Mode::Section_As_Read).
bool Check_Section_Magnitudes(long k, bool dimensions_as_read);

}  // namespace kavro
