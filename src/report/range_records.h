// What the rows of the range table (input_ranges.cpp) and its check (range_check.cpp) both
// read of a record: the section or the layer under check, the names of a section's values by
// its type and shape, the points of its curves and of its strands. Only those two files
// include it; the rest of the engine reads the table through input_ranges.h.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/input_data.h"
#include "report/input_ranges.h"

namespace kavro::range_records {

inline bool SI_Run() { return M.options.IUNITS == SI; }

// The scale of a bound that its text states as a number ("0 (no void) ..."): 1. The block of
// a value refused by such a bound gives it no figure beside its words.
inline double Stated_In_Text(long) { return 1.0; }

// ---- Sections --------------------------------------------------------------------------

inline const Pile_Section& Sec(long k) { return M.sections.Pile_Section(k); }
inline std::int32_t Type(long k) { return Sec(k).i_Section_Type; }
inline bool Elastic_Type(long k) { return Is_Elastic_Shape_Section(Type(k)); }
inline std::int32_t Shape(long k) { return Sec(k).i_Elastic_Shape; }

// A dimension as input from its stored value (SI sections store meters), and the width of
// section k as input.
inline double Dim(double stored) { return Value_As_Input(Range_Unit::Dimension, stored); }
inline double Width_As_Input(long k) { return Dim(Sec(k).Section_Diameter); }
// A stress bound of the run's unit system from its value in psi (kPa in SI runs).
inline double Stress_Bound(double psi) {
  return SI_Run() ? psi * (KPa_Per_Ksi / Psi_Per_Ksi) : psi;
}

inline long User_Curves(long k) {
  return Count_Within(Sec(k).i_MC_Input_Thrusts, Max_MC_Input_Curves);
}
// Curve j and point i of the flat index p of the user-defined curves of section k, whose
// points are counted in reading order.
inline void User_Curve_Point(long k, long p, long& j, long& i) {
  j = 1;
  while (j < User_Curves(k) && p > Sec(k).i_MC_Input_Points(j)) p -= Sec(k).i_MC_Input_Points(j++);
  i = p;
}

// A value's name as the input-file reference gives it for the record: the outline by section
// type, the values of an elastic section by shape.
inline std::string_view Outline_Name(long k) {
  if (Is_Cased_Shaft(Type(k))) return "casing diameter";
  if (Elastic_Type(k)) return "diameter of the drilled hole";
  if (Is_Prestressed_Square(Type(k)) || Is_Prestressed_Octagon(Type(k))) return "width";
  return "diameter";
}
inline std::string_view Shape_Name(long k, std::string_view rectangle, std::string_view circle,
                                   std::string_view h_shape, std::string_view pole) {
  if (Shape(k) == Shape_Rectangle) return rectangle;
  if (Is_H_Shape(Shape(k))) return h_shape;
  return Shape(k) == Shape_Embedded_Pole ? pole : circle;
}
inline std::string_view Width_Top_Name(long k) {
  return Shape_Name(k, "width at the top", "diameter at the top", "flange width",
                    "pole diameter at the top");
}
inline std::string_view Width_Bottom_Name(long k) {
  return Shape_Name(k, "width at the bottom", "diameter at the bottom", "",
                    "pole diameter at the bottom");
}
inline std::string_view Depth_Top_Name(long k) {
  return Shape_Name(k, "depth at the top", "wall thickness at the top", "section depth", "");
}
inline std::string_view Depth_Bottom_Name(long k) {
  return Shape_Name(k, "depth at the bottom", "wall thickness at the bottom", "", "");
}
inline std::string_view Area_Top_Name(long k) {
  return Shape_Name(k, "area at the top", "area at the top", "area", "pole area at the top");
}
inline std::string_view Area_Bottom_Name(long k) {
  return Shape_Name(k, "area at the bottom", "area at the bottom", "", "pole area at the bottom");
}
inline std::string_view Inertia_Top_Name(long k) {
  return Shape_Name(k, "moment of inertia at the top", "moment of inertia at the top",
                    "moment of inertia", "pole moment of inertia at the top");
}
inline std::string_view Inertia_Bottom_Name(long k) {
  return Shape_Name(k, "moment of inertia at the bottom", "moment of inertia at the bottom", "",
                    "pole moment of inertia at the bottom");
}

// The strand placed by hand before strand j whose edge comes nearest to its own (0 for the
// first).
inline long Nearest_Strand_Before(long k, long j) {
  const Pile_Section& S = Sec(k);
  long nearest = 0;
  double clear = 0.0;
  for (long i = 1; i < j; ++i) {
    const double c = std::hypot(S.Bar_X(i) - S.Bar_X(j), S.Bar_Y(i) - S.Bar_Y(j)) -
                     (S.Bar_Diameter(i) + S.Bar_Diameter(j)) / 2.0;
    if (nearest == 0 || c < clear) {
      nearest = i;
      clear = c;
    }
  }
  return nearest;
}

// ---- Soil layers -----------------------------------------------------------------------

inline std::int32_t Code(long L) { return M.soil_layers.i_SoilLayer_py_Type(L); }
// The profile point of line j (1 top, 2 bottom) of layer L.
inline long Point(long L, long j) { return 2 * L - 2 + j; }
inline const Soil_Property_Profile& Soil() { return M.soil_profile; }

}  // namespace kavro::range_records
