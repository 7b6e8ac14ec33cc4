// Report of the pile sections: geometry, the diameter profile and one block per section,
// with the completion of the user-defined bending curves.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/echo_pile_soil.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

// A unit text composed from unit labels (trailing blanks removed) and fixed pieces.
struct Unit_Text {
  // Holds at most 40 characters, and n counts those in use; add drops every character past the
  // fortieth, so a long composition is cut short rather than written past the array.
  char c[40];
  std::size_t n = 0;
  // Appends s one character at a time and returns *this, so section_units can chain add and label
  // calls on one text.
  Unit_Text& add(std::string_view s) {
    for (char ch : s)
      if (n < sizeof c) c[n++] = ch;
    return *this;
  }
  // Trims the trailing blanks of a padded unit label before appending, so a fixed piece that
  // follows, such as "^2", joins the label with no gap.
  Unit_Text& label(std::string_view s) { return add(trim_right(s)); }
  // The view points into c, so it is valid only while this Unit_Text lives and is not changed.
  std::string_view view() const { return std::string_view(c, n); }
};

// The unit texts of the section blocks (input units).
struct Section_Units {
  // One text per kind of quantity; each is built once per report and passed by reference to every
  // section writer.
  Unit_Text length, dimension, area, inertia, modulus, pole_modulus, stiffness, moment, force;
};

// Composes every text from the model's current unit labels, so the labels must be set before the
// report is written; for example, area is "sq. " followed by the trimmed length label, and inertia
// is the trimmed length label followed by "^4".
Section_Units section_units() {
  Section_Units u;
  u.length.label(M.labels.Label_Depth);
  u.dimension.label(M.labels.Label_Length);
  u.area.add("sq. ").label(M.labels.Label_Length);
  u.inertia.label(M.labels.Label_Length).add("^4");
  u.modulus.label(M.labels.Label_Stress);
  // Force, slash and length labels, each trimmed, then "^2"; the only user is the modulus line of
  // an embedded pole without a moment capacity.
  u.pole_modulus.label(M.labels.Label_Force)
      .label(M.labels.Label_Slash)
      .label(M.labels.Label_Length)
      .add("^2");
  // Force label, a hyphen, the length label and "^2", used for every bending stiffness (EI) line.
  u.stiffness.label(M.labels.Label_Force).add("-").label(M.labels.Label_Length).add("^2");
  u.moment.label(M.labels.Label_Moment);
  u.force.label(M.labels.Label_Force);
  return u;
}

// Label from column 1, "= " in column 56, the value in 12 characters, a blank and the unit.
void value_line(std::string_view label, double x, const Unit_Text& u) {
  // Write_Labelled_Echo leaves the line open, so the blank and the unit land on the same line as
  // the value before the line is ended here.
  Write_Labelled_Echo(label, x);
  Report_File.put(" ");
  Report_File.put(u.view());
  Report_File.end_line();
}

// Label from column 1 and a text from column 56.
void text_line(std::string_view label, std::string_view text) {
  Report_File.put(label);
  // Column 56 matches the "= " column of value_line; for that reason the texts that callers pass
  // begin with "=".
  Report_File.tab_to(56);
  Report_File.put(text);
  Report_File.end_line();
}

void first_line(std::int32_t k, std::string_view phrase) {
  // phrase starts with a blank, so section 3 of a steel pipe reads "   Section 3 is a steel pipe
  // pile".
  Report_File.write("(A,I0,A)", {"   Section ", k, phrase});
}

// A negative capacity is reported as zero, so -1 gives 0 and 250 gives 250; a value that is not a
// number also gives zero, because the comparison fails.
double positive_or_zero(double x) { return x > 0.0 ? x : 0.0; }

// Sections of types 0 to 10: the phrase, the length, the dimension lines, the shear
// capacity.
void write_concrete_or_steel_section(std::int32_t k, const Pile_Section& s,
                                     const Section_Units& u) {
  // One dimension line: its label and its value, both printed with the dimension unit.
  struct Dim {
    std::string_view label;
    double value;
  };
  std::string_view phrase;
  // Three entries are enough, because no case adds more than three; the square prestressed pile
  // with a void is the one that uses all three.
  Dim dims[3];
  int nd = 0;
  // Each case sets the phrase and collects the section's dimension lines in print order;
  // rectangular concrete collects none, so its block has only the length and the shear capacity.
  switch (s.i_Section_Type) {
    case Section_Rectangular_Concrete:
      phrase = " is a rectangular concrete pile";
      break;
    case Section_Drilled_Shaft:
      phrase = " is a round drilled shaft, bored pile, or CIDH pile";
      dims[nd++] = {"   Shaft Diameter", s.Section_Diameter};
      break;
    case Section_Cased_Shaft:
      phrase = " is a drilled shaft with permanent casing";
      dims[nd++] = {"   Casing outside diameter", s.Section_Diameter};
      break;
    case Section_Cased_Shaft_With_Core:
      // The core-fill flag changes only the phrase; the dimension line is the same either way.
      phrase = s.b_FillCoreWithConcrete ? " is a drilled shaft with casing and concrete-filled core"
                                        : " is a drilled shaft with casing and void core";
      dims[nd++] = {"   Section Diameter", s.Section_Diameter};
      break;
    case Section_Steel_Pipe:
      phrase = " is a steel pipe pile";
      dims[nd++] = {"   Pile diameter", s.Section_Diameter};
      break;
    case Section_Prestressed_Round:
      phrase = " is a round prestressed concrete pile";
      dims[nd++] = {"   Pile Diameter", s.Section_Diameter};
      break;
    case Section_Prestressed_Round_Void:
      phrase = " is a circular prestressed concrete pile with void";
      dims[nd++] = {"   Pile Diameter", s.Section_Diameter};
      dims[nd++] = {"   Void Diameter", s.Void_Diameter};
      break;
    case Section_Prestressed_Square:
      phrase = " is a square prestressed concrete pile";
      dims[nd++] = {"   Pile Width", s.Section_Diameter};
      dims[nd++] = {"   Corner Chamfer", s.Corner_Chamfer};
      break;
    case Section_Prestressed_Square_Void:
      phrase = " is a square prestressed concrete pile with void";
      dims[nd++] = {"   Pile Width", s.Section_Diameter};
      dims[nd++] = {"   Void Diameter", s.Void_Diameter};
      dims[nd++] = {"   Corner Chamfer", s.Corner_Chamfer};
      break;
    case Section_Prestressed_Octagon:
      phrase = " is an octagonal prestressed concrete pile";
      dims[nd++] = {"   Pile Width", s.Section_Diameter};
      break;
    case Section_Prestressed_Octagon_Void:
      phrase = " is an octagonal prestressed concrete pile with void";
      dims[nd++] = {"   Pile Width", s.Section_Diameter};
      dims[nd++] = {"   Void Diameter", s.Void_Diameter};
      break;
    default:  // not a type of 0 to 10, which the caller passes
      // Returning here writes nothing more for the section, not even its "Section k" line; the
      // caller has already written the "Pile Section No." heading.
      Report_Section_Type_Without_Branch(s.i_Section_Type, "the report of the pile sections");
      return;
  }
  // The block always runs in this order: the phrase line, the length, the collected dimension
  // lines in the order the case added them, and then the shear capacity.
  first_line(k, phrase);
  value_line("   Length of section", s.Section_Length, u.length);
  for (int i = 0; i < nd; ++i) value_line(dims[i].label, dims[i].value, u.dimension);
  value_line("   Shear capacity of section", positive_or_zero(s.Shear_Capacity), u.force);
}

// Elastic sections (type 11) and elastic sections with a specified moment capacity
// (type 12), by cross-sectional shape.
void write_elastic_section(std::int32_t k, const Pile_Section& s, const Section_Units& u) {
  // Type 12 sets capacity; it changes the wording and padding of some shape lines and adds the
  // moment-capacity, stiffness and shear-capacity lines.
  const bool capacity = s.i_Section_Type == Section_Elastic_Plastic;
  first_line(
      k, capacity ? " is an elastic pile with a specified moment capacity" : " is an elastic pile");
  // EI is the inertia at each end times the section's single modulus; for example, inertia 1000
  // and modulus 29000 give 29,000,000.
  const double ei_top = s.Shape_Inertia_Top * s.Elastic_Modulus;
  const double ei_bottom = s.Shape_Inertia_Bottom * s.Elastic_Modulus;

  // Lines shared by the rectangular, circular and pipe shapes.
  auto widths = [&] {
    // The rectangle, circle and pipe shapes all start with these three lines; the H-pile and the
    // embedded pole write their own length line instead.
    value_line("   Length of section", s.Section_Length, u.length);
    value_line("   Width of top of section", s.Shape_Width_Top, u.dimension);
    value_line("   Width of bottom of section", s.Shape_Width_Bottom, u.dimension);
  };
  auto areas_to_modulus = [&] {
    value_line("   Top Area", s.Shape_Area_Top, u.area);
    value_line("   Bottom Area", s.Shape_Area_Bottom, u.area);
    value_line("   Moment of Inertia at Top", s.Shape_Inertia_Top, u.inertia);
    value_line("   Moment of Inertia at Bottom", s.Shape_Inertia_Bottom, u.inertia);
    value_line("   Elastic Modulus", s.Elastic_Modulus, u.modulus);
  };
  // Only type 12 of the rectangle, circle and pipe shapes writes these lines.
  auto capacities_and_stiffness = [&] {
    value_line("   Plastic Moment Capacity at Top", s.Plastic_Moment_Top, u.moment);
    value_line("   Plastic Moment Capacity at Bottom", s.Plastic_Moment_Bottom, u.moment);
    value_line("   Top Elastic Bending Stiffness", ei_top, u.stiffness);
    value_line("   Bot Elastic Bending Stiffness", ei_bottom, u.stiffness);
  };

  switch (s.i_Elastic_Shape) {
    case Shape_Rectangle:
      // The label's capitals and the padding after "=" differ between types 11 and 12; the texts
      // must stay as they are, character for character.
      text_line(capacity ? "   Cross-sectional Shape" : "   Cross-sectional shape",
                "=     rectangular");
      widths();
      value_line("   Top Section Depth", s.Shape_Depth_Top, u.dimension);
      value_line("   Bottom Section Depth", s.Shape_Depth_Bottom, u.dimension);
      areas_to_modulus();
      if (capacity) capacities_and_stiffness();
      break;
    case Shape_Solid_Circle:
      text_line("   Cross-sectional Shape", capacity ? "=        Circular" : "=   Circular Pile");
      widths();
      areas_to_modulus();
      if (capacity) capacities_and_stiffness();
      break;
    case Shape_Circular_Pipe:
      text_line("   Cross-sectional Shape", "=   Circular Pipe");
      widths();
      // For the pipe, the depth fields hold the wall thickness at the top and at the bottom.
      value_line("   Wall Thickness at Top", s.Shape_Depth_Top, u.dimension);
      value_line("   Wall Thickness at Bottom", s.Shape_Depth_Bottom, u.dimension);
      areas_to_modulus();
      if (capacity) capacities_and_stiffness();
      break;
    case Shape_H_Strong_Axis:
    case Shape_H_Weak_Axis:
      // The two H-pile axes share one branch, and only the text of the shape line differs between
      // them.
      if (s.i_Elastic_Shape == Shape_H_Strong_Axis)
        text_line("   Cross-sectional Shape", capacity ? "=   Strong H-Pile" : "= Strong H-Pile");
      else
        text_line("   Cross-sectional Shape", capacity ? "=     Weak H-Pile" : "=   Weak H-Pile");
      // An H-pile has a single set of dimensions, so only the top fields of width, depth, area and
      // inertia are printed.
      value_line("   Length of section", s.Section_Length, u.length);
      value_line("   Flange Width", s.Shape_Width_Top, u.dimension);
      value_line("   Section Depth", s.Shape_Depth_Top, u.dimension);
      value_line("   Flange Thickness", s.Flange_Thickness, u.dimension);
      value_line("   Web Thickness", s.Web_Thickness, u.dimension);
      value_line("   Section Area", s.Shape_Area_Top, u.area);
      value_line("   Moment of Inertia", s.Shape_Inertia_Top, u.inertia);
      value_line("   Elastic Modulus", s.Elastic_Modulus, u.modulus);
      if (capacity) {
        // Only the top plastic moment is written for an H-pile, though both end stiffnesses
        // follow.
        value_line("   Plastic Moment Capacity", s.Plastic_Moment_Top, u.moment);
        value_line("   Top Elastic Bending Stiffness", ei_top, u.stiffness);
        value_line("   Bot Elastic Bending Stiffness", ei_bottom, u.stiffness);
      }
      break;
    case Shape_Embedded_Pole:
      text_line("   Cross-sectional Shape", capacity ? "=   Embedded Pole" : "= Embedded Pole");
      value_line("   Length of section", s.Section_Length, u.length);
      value_line("   Diameter of drilled hole", s.Section_Diameter, u.dimension);
      value_line("   Diameter of pole at top of section", s.Shape_Width_Top, u.dimension);
      value_line("   Diameter of pole at bottom of section", s.Shape_Width_Bottom, u.dimension);
      value_line("   Area of pole at top of section", s.Shape_Area_Top, u.area);
      value_line("   Area of pole area at bottom of section", s.Shape_Area_Bottom, u.area);
      value_line("   Moment of inertia of pole at top of section", s.Shape_Inertia_Top, u.inertia);
      value_line("   Moment of inertia of pole at bottom of section", s.Shape_Inertia_Bottom,
                 u.inertia);
      // The modulus unit is the stress label for type 12 and the composed force-per-length-squared
      // text for type 11.
      value_line("   Elastic modulus of pole", s.Elastic_Modulus,
                 capacity ? u.modulus : u.pole_modulus);
      value_line("   Computed EI at top of section", ei_top, u.stiffness);
      value_line("   Computed EI at bottom of section", ei_bottom, u.stiffness);
      if (capacity) {
        value_line("   Plastic moment capacity at top of section", s.Plastic_Moment_Top, u.moment);
        value_line("   Plastic moment capacity at bottom of section", s.Plastic_Moment_Bottom,
                   u.moment);
      }
      break;
    // An unknown shape writes nothing after the heading line; for type 12 the two shear-capacity
    // lines below still follow.
    default:
      break;
  }
  // Both lines depend on the top capacity: if it is not positive, both show zero, so a top of 0
  // with a bottom of 50 prints 0 and 0.
  if (capacity) {
    const bool given = s.Shear_Capacity > 0.0;
    value_line("   Shear Capacity at top of section", given ? s.Shear_Capacity : 0.0, u.force);
    value_line("   Shear Capacity at bottom of section", given ? s.Shear_Capacity_Bottom : 0.0,
               u.force);
  }
}

void write_micropile_section(const Pile_Section& s, const Section_Units& u) {
  // A micropile block has no "Section k" line; the caller's "Pile Section No." heading is the only
  // one it gets.
  text_line("   Section type", "= Micropile");
  value_line("   Length of section", s.Section_Length, u.length);
  value_line("   Section Width", s.Section_Diameter, u.dimension);
}

// A completed curve must not leave a point without bending stiffness: the section model
// forms curvature = moment / EI from these points.
void zero_stiffness_error(std::int32_t section, std::int32_t curve, std::int32_t point) {
  // Builds the problem line with the point, curve and section numbers; for example, point 4 of
  // curve 2 of section 1.
  const Fmt_Text where = format(
      "(A,I0,A,I0,A,I0,A)", {"Problem:  Point ", point, " of curve ", curve, " of pile section ",
                             section, " has a bending stiffness of zero"});
  Write_Message_Block({"", msg::Zero_Curve_Stiffness.heading, "", where.view(),
                       "          after its missing column was computed.", "",
                       "Solution: Correct the moment-curvature or moment-EI data of",
                       "          this curve.", ""});
  // The error is recorded and writing goes on with the next curve; the missing columns already
  // formed stay in the section record.
  Record_Error(msg::Zero_Curve_Stiffness);
}

// Type 13: user-defined nonlinear bending properties. Forms the missing column of every
// curve (before its rows are written) and keeps it in the section record.
void write_user_curve_section(std::int32_t k, Pile_Section& s, const Section_Units& u) {
  // Writes the same layout as first_line, but with the phrase of type 13.
  Report_File.write(
      "(A,I0,A)", {"   Section ", k, " is a pile with user-defined nonlinear bending properties"});
  value_line("   Length of section", s.Section_Length, u.length);
  value_line("   Section diameter", s.Section_Diameter, u.dimension);
  value_line("   Shear capacity of section", positive_or_zero(s.Shear_Capacity), u.force);
  // Prints the thrust count as it was given, while the loop below takes its bound from
  // Count_Within against Max_MC_Input_Curves.
  Report_File.write("(A,T56,'= ',I12)",
                    {"   Number of axial thrust force values", s.i_MC_Input_Thrusts});

  const std::int32_t curves = Count_Within(s.i_MC_Input_Thrusts, Max_MC_Input_Curves);
  for (std::int32_t j = 1; j <= curves; ++j) {
    const std::int32_t n = Count_Within(s.i_MC_Input_Points(j), Max_MC_Input_Points);
    Report_File.end_line();
    // The false argument leaves the line open, so the thrust value, a blank and the force unit
    // follow on it.
    Report_File.write("(A,I0,A,T56,'= ')", {"   Axial Thrust Force No. (", j, ")"}, false);
    Write_Real_Value(s.MC_Input_Thrust(j), 12);
    Report_File.put(" ");
    Report_File.put(M.labels.Label_Force.trimmed());
    Report_File.end_line();

    // EI input takes precedence: when both flags are set, the curvatures are computed from EI.
    // When neither is set, the curve gets its thrust line but no table and no zero check.
    if (s.b_MC_Input_EI) {
      Report_File.write("(A,I0,T56,'= ',I15)",
                        {"   Number of Moment-vs.-EI Points on Curve ", j, n});
      Report_File.end_line();
      Report_File.line(
          "   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
      // Only USCS and SI write a units line; any other unit setting leaves it out.
      if (M.options.IUNITS == USCS)
        Report_File.line(
            "    No.              in-lbs                  lb-in2                  radians/inch   ");
      else if (M.options.IUNITS == SI)
        Report_File.line(
            "    No.            kN-meters                 kN-m2                  radians/meter   ");
      // An EI of zero gives the quotient of the division (infinite or not a number); the
      // point is rejected below.
      for (std::int32_t p = 1; p <= n; ++p)
        s.MC_Input_Curvature(p, j) = s.MC_Input_Moment(p, j) / s.MC_Input_EI(p, j);
    } else if (s.b_MC_Input_Curvature) {
      Report_File.write("(A,I0,T56,'= ',I15)",
                        {"   Number of Moment-vs.-Curvature Points on Curve ", j, n});
      Report_File.end_line();
      Report_File.line(
          "   Point         Bending Moment            Computed EI            Bending Curvature ");
      if (M.options.IUNITS == USCS)
        Report_File.line(
            "    No.              in-lbs                   lb-in2                 radians/inch   ");
      else if (M.options.IUNITS == SI)
        Report_File.line(
            "    No.            kN-meters                  kN-m2                 radians/meter   ");
      // Curvature input gives EI = moment / curvature; for example, 100 / 0.002 gives 50000, and a
      // zero curvature gives an EI of zero instead of a division.
      for (std::int32_t p = 1; p <= n; ++p) {
        const double phi = s.MC_Input_Curvature(p, j);
        s.MC_Input_EI(p, j) = phi != 0.0 ? s.MC_Input_Moment(p, j) / phi : 0.0;
      }
      // A curve that starts at zero moment and zero curvature takes the stiffness of its
      // second point there. A one-point curve has no second point to take it from.
      if (n >= 2 && s.MC_Input_EI(1, j) == 0.0) s.MC_Input_EI(1, j) = s.MC_Input_EI(2, j);
    } else {
      // Skips the table and the zero check for a curve that has neither input form.
      continue;
    }
    // The table is written after the missing column is formed, so it prints the computed values
    // next to the input ones.
    Report_File.line(
        "   -----      --------------------     --------------------     --------------------");
    for (std::int32_t p = 1; p <= n; ++p) {
      Report_File.put("   ");
      Write_Integer_Value(p, 4);
      Report_File.put("       ");
      Write_Real_Value(s.MC_Input_Moment(p, j), 20);
      Report_File.put("     ");
      Write_Real_Value(s.MC_Input_EI(p, j), 20);
      Report_File.put("     ");
      Write_Real_Value(s.MC_Input_Curvature(p, j), 20);
      End_Report_Line();
    }
    // Runs after the table; break makes it report only the first zero-EI point of each curve, and
    // later zero points of that curve are not reported.
    for (std::int32_t p = 1; p <= n; ++p) {
      if (s.MC_Input_EI(p, j) == 0.0) {
        zero_stiffness_error(k, j, p);
        break;
      }
    }
  }
  Report_File.blank_lines(2);
}

}  // namespace

// Writes the pile heading, the diameter-vs-depth table and one block per section, in that order,
// and then checks the diameters; type 13 sections are changed along the way by their computed
// curve columns.
void Write_Pile_Properties() {
  Write_Section_Heading("Pile Structural Properties and Geometry");
  Report_File.write("(A,T56,'= ',I12)",
                    {"Number of pile sections defined ", M.sections.i_Number_of_Sections});
  // The pile length uses the depth label's full view, while the ground-surface depth uses the
  // trimmed label.
  Report_File.write("(A,T56,'= ',F12.3,1X,A)",
                    {"Total length of pile ", M.geometry.Pile_Length, M.labels.Label_Depth.view()});
  Report_File.write("(A,T56,'= ',F12.4,1X,A)",
                    {"Depth of ground surface below top of pile", M.geometry.Ground_Surface_Depth,
                     M.labels.Label_Depth.trimmed()});
  Report_File.end_line();
  Report_File.write("(A,I0,A)",
                    {"Pile diameters used for p-y curve computations are defined using ",
                     M.property_profile.i_Number_of_Property_Points, " points."});
  Report_File.end_line();
  Report_File.line(
      "p-y curves are computed using pile diameter values interpolated with depth over ");
  Report_File.line(
      "the length of the pile. A summary of values of pile diameter vs. depth follows.");
  Report_File.end_line();

  Report_File.line("            Depth Below           Pile    ");
  Report_File.line("Point        Pile Head          Diameter  ");
  if (M.options.IUNITS == USCS)
    Report_File.line(" No.            feet             inches   ");
  else if (M.options.IUNITS == SI)
    Report_File.line("               meters         millimeters ");
  Report_File.line("-----      -------------     -------------");
  const std::int32_t points =
      Count_Within(M.property_profile.i_Number_of_Property_Points, Max_Property_Points);
  // Each row holds the point number in 3 columns, the depth and the diameter; SI converts meters
  // to millimeters, so 0.6 m prints as 600.00.
  for (std::int32_t i = 1; i <= points; ++i) {
    Write_Integer_Value(i, 3);
    Report_File.write("(8X,F10.3,5X)", {M.property_profile.Prop_Depth(i)}, false);
    if (M.options.IUNITS == SI)
      Report_File.write("(F13.2)", {M.property_profile.Prop_Diameter(i) * Millimeters_Per_Meter});
    else
      Report_File.write("(F13.4)", {M.property_profile.Prop_Diameter(i)});
  }

  Report_File.blank_lines(2);
  Report_File.line("Input Structural Properties for Pile Sections:");
  Report_File.line("----------------------------------------------");

  // Built once and shared by every section block.
  const Section_Units u = section_units();
  const std::int32_t sections = Count_Within(M.sections.i_Number_of_Sections, Max_Sections);
  // The model's current-section index serves as the loop variable, so it names the section being
  // written; after the loop it is one past the last section.
  for (M.run.i_Current_Section = 1; M.run.i_Current_Section <= sections;
       ++M.run.i_Current_Section) {
    const std::int32_t k = M.run.i_Current_Section;
    Pile_Section& s = M.sections.Pile_Section(k);
    Report_File.end_line();
    Report_File.write("(A,I0,A)", {"Pile Section No. ", k, ":"});
    Report_File.end_line();
    // Tried in this order; a type that fits none of the four writes only the "Pile Section No."
    // heading.
    if (Is_Material_Section(s.i_Section_Type))
      write_concrete_or_steel_section(k, s, u);
    else if (Is_Elastic_Shape_Section(s.i_Section_Type))
      write_elastic_section(k, s, u);
    else if (s.i_Section_Type == Section_Input_Curves)
      write_user_curve_section(k, s, u);
    else if (s.i_Section_Type == Section_Micropile)
      write_micropile_section(s, u);
  }

  // Checked only after all section blocks are written; the first zero or negative diameter writes
  // the block to both files, records the error and returns without the closing blank lines.
  for (std::int32_t i = 1; i <= points; ++i) {
    if (M.property_profile.Prop_Diameter(i) <= 0.0) {
      static constexpr std::string_view kBlock[] = {
          "",
          msg::Zero_Pile_Diameter.heading,
          "",
          "Problem:  Zero values for one of the following values were entered for ",
          "          one or more values of pile diameter.",
          "",
          "Solution: NONE of these values may be zero. Correct the pile property ",
          "          data in your input data.",
          ""};
      for (std::string_view line : kBlock) Report_File.line(line);
      for (std::string_view line : kBlock) Message_File.line(line);
      Record_Error(msg::Zero_Pile_Diameter);
      return;
    }
  }
  Report_File.blank_lines(3);
}

}  // namespace kavro
