// Test support for the sliced section model: sections set up in the section model as the
// section driver leaves them (codes, dimensions, materials in ksi or kPa), without the
// driver's reports, and closed forms of circles and rings to compare with.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/model.h"
#include "pile/bar_positions.h"
#include "section/section_fixture.h"
#include "section/section_slices.h"

namespace kavro::test {

constexpr double kKPa = 6894.757291;  // kPa per ksi

// Area of the part of a circle of diameter D within h of its top, by the textbook formula.
inline double Segment(double D, double h) {
  const double r = D / 2.0;
  if (h <= 0.0) return 0.0;
  if (h >= D) return Pi * r * r;
  return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2.0 * r * h - h * h);
}
inline double Circle(double D) { return Pi * D * D / 4.0; }
inline double Ring(double D, double t) { return Circle(D) - Circle(D - 2.0 * t); }
inline double Ring_Inertia(double D, double t) {
  const double d = D - 2.0 * t;
  return Pi / 64.0 * (D * D * D * D - d * d * d * d);
}

inline double Sum(const FArray<double, 1, Max_Slices>& a) {
  double s = 0.0;
  for (long i = 1; i <= Max_Slices; ++i) s += a(i);
  return s;
}

class Slice_Test : public Section_Test {
 protected:
  void SetUp() override {
    Section_Test::SetUp();
    Reset_Slice_Model();
  }

  // Everything these tests read, as a section driver leaves it for a fresh section.
  static void Reset_Slice_Model() {
    M.run.i_Error_Status = 0;
    M.section_model.rd_NumSlices = 100.0;
    M.options.IUNITS = USCS;
    M.section_model.b_Prestress_Reported = false;
    M.section_model.i_Section_Kind = 0;
    M.section_model.i_Geometry_Code = 0;
    M.section_model.i_Material_Code = Material_Bars;
    M.section_model.i_Concrete_Law = Concrete_Law_Section;
    M.section_model.i_Core_Concrete_Law = Concrete_Law_None;
    M.section_model.Section_Depth = 0.0;
    M.section_model.Section_Width = 0.0;
    M.section_model.i_Outline_Vertices = 0;
    M.section_model.i_Num_Cores = 0;
    M.section_model.Core_Centres.x(1) = 0.0;
    M.section_model.Core_Centres.y(1) = 0.0;
    M.section_model.Core_Diameter(1) = 0.0;
    M.section_model.Core_Wall_Thickness = 0.0;
    M.section_model.b_FillCoreWithConcrete = false;
    M.section_model.Casing_Wall_Thickness = 0.0;
    M.section_model.rd_Casing_Fy = M.section_model.rd_Casing_E = 0.0;
    M.section_model.rd_Core_Fy = M.section_model.rd_Core_E = 0.0;
    M.section_model.rd_Fc = 4.0;
    M.section_model.rd_Bar_Fy = 60.0;
    M.section_model.rd_Bar_E = 29000.0;
    M.section_model.NumBars = 0;
    M.section_model.rd_Initial_Prestress = 0.0;
    M.section_model.rd_Prestress_Loss = 0.0;
    M.section_model.Prestress_Steel_Area = 0.0;
    M.section_model.Prestress_Concrete_Strain = 0.0;
    M.section_model.Prestress_Steel_Strain = 0.0;
    M.section_model.b_Section_Cracked = M.section_model.b_Fully_Cracked =
        M.section_model.b_Steel_Yielded = false;
    M.section_curves.i_Current_Thrust = 1;
    M.section_curves.i_curve = 1;
    M.section_curves.rd_Curvature(1, 1) = 0.0;
    M.section_curves.rd_Tens_Strain(1, 1) = 0.0;
    M.section_model.rd_NA_Trial = 0.0;
    M.sections.Pile_Section(1).i_Section_Type = Section_Rectangular_Concrete;
    M.sections.Pile_Section(1).i_Strand_Size = 0;
  }

  // Type 1, a round reinforced shaft of diameter D.
  static void Round_Shaft(double D) {
    M.section_model.i_Section_Kind = Kind_Drilled_Shaft;
    M.section_model.i_Geometry_Code = Geometry_Circle;
    M.section_model.Section_Depth = D;
    M.sections.Pile_Section(1).i_Section_Type = Section_Drilled_Shaft;
  }
  // Type 4, a steel pipe (ksi).
  static void Steel_Pipe(double D, double t, double Fy, double E) {
    M.section_model.i_Section_Kind = Kind_Steel_Pipe;
    M.section_model.i_Geometry_Code = Geometry_Pipe;
    M.section_model.i_Material_Code = Material_Steel;
    M.section_model.i_Concrete_Law = Concrete_Law_None;
    M.section_model.Section_Depth = D;
    M.section_model.Casing_Wall_Thickness = t;
    M.section_model.rd_Casing_Fy = Fy;
    M.section_model.rd_Casing_E = E;
    M.sections.Pile_Section(1).i_Section_Type = Section_Steel_Pipe;
  }
  // Type 0, a rectangle d deep and w wide.
  static void Rectangle(double d, double w) {
    M.section_model.i_Section_Kind = Kind_Rectangular_Concrete;
    M.section_model.i_Geometry_Code = Geometry_Rectangle;
    M.section_model.Section_Depth = d;
    M.section_model.Section_Width = w;
  }
  // Types 2 and 3: a shaft in a casing, with a core of diameter Do and wall tw (none for
  // Do = 0), filled with concrete or hollow.
  static void Cased_Shaft(double D, double t, double Do, double tw, bool filled) {
    M.section_model.i_Section_Kind = Do > 0.0 ? Kind_Cased_Shaft_With_Core : Kind_Cased_Shaft;
    M.section_model.i_Geometry_Code =
        Do > 0.0 ? Geometry_Cased_Circle_With_Core : Geometry_Cased_Circle;
    M.section_model.i_Core_Concrete_Law = Do > 0.0 ? Concrete_Law_Section : Concrete_Law_None;
    M.section_model.Section_Depth = D;
    M.section_model.Casing_Wall_Thickness = t;
    M.section_model.rd_Casing_Fy = 36.0;
    M.section_model.rd_Casing_E = 29000.0;
    if (Do > 0.0) {
      M.section_model.i_Num_Cores = 1;
      M.section_model.Core_Diameter(1) = Do;
      M.section_model.Core_Wall_Thickness = tw;
      M.section_model.b_FillCoreWithConcrete = filled;
      M.section_model.rd_Core_Fy = 50.0;
      M.section_model.rd_Core_E = 29000.0;
    }
    M.sections.Pile_Section(1).i_Section_Type =
        Do > 0.0 ? Section_Cased_Shaft_With_Core : Section_Cased_Shaft;
  }
  // The 8-vertex outline counter-clockwise from the lower right, as the driver builds it.
  static void Outline(double h, double r) {
    const double x[8] = {h, r, r, h, -h, -r, -r, -h};
    const double y[8] = {-r, -h, h, r, r, h, -h, -r};
    M.section_model.i_Outline_Vertices = 8;
    for (long k = 1; k <= 8; ++k) {
      M.section_model.Outline_Polygon.x(k) = x[k - 1];
      M.section_model.Outline_Polygon.y(k) = y[k - 1];
    }
  }
  // Types 9 and 10: an octagonal prestressed pile of width b, with a void of diameter Dv.
  static void Octagon(double b, double Dv) {
    M.section_model.i_Section_Kind =
        Dv > 0.0 ? Kind_Prestressed_Polygon_Void : Kind_Prestressed_Polygon;
    M.section_model.i_Geometry_Code = Dv > 0.0 ? Geometry_Polygon_With_Void : Geometry_Polygon;
    M.section_model.i_Material_Code = Material_Strand_270;
    M.section_model.Section_Depth = b;
    M.section_model.Section_Width = b;
    Outline(0.2071 * b, 0.5 * b);
    M.section_model.i_Num_Cores = Dv > 0.0 ? 1 : 0;
    M.section_model.Core_Diameter(1) = Dv;
    M.sections.Pile_Section(1).i_Section_Type =
        Dv > 0.0 ? Section_Prestressed_Octagon_Void : Section_Prestressed_Octagon;
  }
  // Type 7 with a corner chamfer c.
  static void Chamfered_Square(double b, double c) {
    M.section_model.i_Section_Kind = Kind_Prestressed_Polygon;
    M.section_model.i_Geometry_Code = Geometry_Polygon;
    M.section_model.i_Material_Code = Material_Strand_270;
    M.section_model.Section_Depth = b;
    M.section_model.Section_Width = b;
    Outline(0.5 * b - c, 0.5 * b);
    M.sections.Pile_Section(1).i_Section_Type = Section_Prestressed_Square;
  }
  // Types 5 and 6: a round prestressed pile, hollow with a void of diameter Dv.
  static void Round_Prestressed(double D, double Dv) {
    M.section_model.i_Section_Kind =
        Dv > 0.0 ? Kind_Prestressed_Round_Void : Kind_Prestressed_Round;
    M.section_model.i_Geometry_Code = Dv > 0.0 ? Geometry_Circle_With_Void : Geometry_Circle;
    M.section_model.i_Material_Code = Material_Strand_270;
    M.section_model.Section_Depth = D;
    M.section_model.i_Num_Cores = Dv > 0.0 ? 1 : 0;
    M.section_model.Core_Diameter(1) = Dv;
    M.sections.Pile_Section(1).i_Section_Type =
        Dv > 0.0 ? Section_Prestressed_Round_Void : Section_Prestressed_Round;
  }

  // n equal bars of diameter d and area A evenly on the circle of a section of diameter D
  // with cover e, from angle 0, shifted up by `offset`.
  static void Bars_On_Circle(std::int32_t n, double d, double A, double D, double e,
                             double offset = 0.0) {
    FArray<double, 1, Max_Bars> x, y;
    std::int32_t one = 1;
    bool placed = false;
    Compute_Bar_Positions_On_Circle(Bar_Position_Row(x), Bar_Position_Row(y), D, e, d, n, one,
                                    placed);
    ASSERT_TRUE(placed);
    M.section_model.NumBars = n;
    for (long k = 1; k <= n; ++k) {
      M.section_model.Bar_Diameter(k) = d;
      M.section_model.Bar_Area(k) = A;
      M.section_model.Bar_Positions.x(k) = x(k);
      M.section_model.Bar_Positions.y(k) = y(k) + offset;
    }
  }
  static void One_Bar(double d, double A, double y) {
    M.section_model.NumBars = 1;
    M.section_model.Bar_Diameter(1) = d;
    M.section_model.Bar_Area(1) = A;
    M.section_model.Bar_Positions.x(1) = 0.0;
    M.section_model.Bar_Positions.y(1) = y;
  }

  // The point under computation: curvature phi, trial depth dn.
  static void At_Point(double phi, double dn) {
    M.section_curves.rd_Curvature(M.section_curves.i_Current_Thrust, M.section_curves.i_curve) =
        phi;
    M.section_model.rd_NA_Trial = dn;
  }
};

}  // namespace kavro::test
