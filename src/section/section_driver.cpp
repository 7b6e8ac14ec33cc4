// The entry of the pile section model: sets up the current section in the section model,
// writes its dimension and property block with its capacities, and hands it to the
// bending computation of its type; sections with input moment-curvature curves are
// converted here.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "pile/bar_positions.h"
#include "report/errors.h"
#include "report/files.h"
#include "section/section_model.h"

namespace kavro {

namespace {

bool US_Run() { return M.options.IUNITS == USCS; }

struct Section_Codes {
  std::int32_t kind, geometry, material, core_concrete_law;  // Material_None: set by the strands
};

// By section type 0 to 10; the strand type sets the material of prestressed sections,
// and a corner chamfer changes the geometry of square ones.
constexpr Section_Codes kCodes[Section_Prestressed_Octagon_Void + 1] = {
    {Kind_Rectangular_Concrete, Geometry_Rectangle, Material_Bars, Concrete_Law_None},
    {Kind_Drilled_Shaft, Geometry_Circle, Material_Bars, Concrete_Law_None},
    {Kind_Cased_Shaft, Geometry_Cased_Circle, Material_Bars, Concrete_Law_None},
    {Kind_Cased_Shaft_With_Core, Geometry_Cased_Circle_With_Core, Material_Bars,
     Concrete_Law_Section},
    {Kind_Steel_Pipe, Geometry_Pipe, Material_Steel, Concrete_Law_None},
    {Kind_Prestressed_Round, Geometry_Circle, Material_None, Concrete_Law_None},
    {Kind_Prestressed_Round_Void, Geometry_Circle_With_Void, Material_None, Concrete_Law_None},
    {Kind_Prestressed_Polygon, Geometry_Rectangle, Material_None, Concrete_Law_None},
    {Kind_Prestressed_Polygon_Void, Geometry_Rectangle_With_Void, Material_None, Concrete_Law_None},
    {Kind_Prestressed_Polygon, Geometry_Polygon, Material_None, Concrete_Law_None},
    {Kind_Prestressed_Polygon_Void, Geometry_Polygon_With_Void, Material_None, Concrete_Law_None},
};

void Set_Constants() {
  M.section_model.rd_NumSlices = 100.0;
  M.section_model.b_Prestress_Reported = false;
}

void Set_Section_Unit_Labels() {
  if (M.options.IUNITS == USCS) {
    M.section_labels.Lbl_Length = "in";
    M.section_labels.Lbl_Stress = "ksi";
    M.section_labels.Lbl_Force = "kips";
    M.section_labels.Lbl_Curvature = "rad/in";
    M.section_labels.Lbl_Area = "sq. in.";
    M.section_labels.Lbl_Inertia = "in^4";
    M.section_labels.Lbl_Stiffness = "kip-in^2";
    M.labels.Label_Force = "lbs";
    M.labels.Label_Stress = "psi ";
    M.labels.Label_Moment_Wide = "in-kip";
  } else if (M.options.IUNITS == SI) {
    M.section_labels.Lbl_Length = "m";
    M.section_labels.Lbl_Stress = "kPa";
    M.section_labels.Lbl_Force = "kN";
    M.section_labels.Lbl_Curvature = "rad/m";
    M.section_labels.Lbl_Area = "sq. m";
    M.section_labels.Lbl_Inertia = "m^4";
    M.section_labels.Lbl_Stiffness = "kN-m^2";
    M.labels.Label_Force = "kN";
    M.labels.Label_Stress = "kPa ";
    M.labels.Label_Moment_Wide = "kN-m";
  }
}

// The 8-vertex outline, counter-clockwise from the lower right.
void Set_Outline(double h, double r) {
  const double x[8] = {h, r, r, h, -h, -r, -r, -h};
  const double y[8] = {-r, -h, h, r, r, h, -h, -r};
  M.section_model.i_Outline_Vertices = 8;
  for (long k = 1; k <= 8; ++k) {
    M.section_model.Outline_Polygon.x(k) = x[k - 1];
    M.section_model.Outline_Polygon.y(k) = y[k - 1];
  }
}

// One core or void at the centre of the section, or none.
void Set_Core(std::int32_t cores, double diameter, double wall) {
  M.section_model.i_Num_Cores = cores;
  M.section_model.Core_Centres.x(1) = 0.0;
  M.section_model.Core_Centres.y(1) = 0.0;
  M.section_model.Core_Diameter(1) = diameter;
  M.section_model.Core_Wall_Thickness = wall;
}

// Dimensions and materials of types 0 to 10; stresses and moduli in ksi in US customary
// runs (the section records keep psi as read).
void Load_Section_Values(const Pile_Section& S, std::int32_t type) {
  const double f = US_Run() ? Psi_Per_Ksi : 1.0;
  const double D = S.Section_Diameter;
  if (Is_Bar_Or_Pipe_Section(type)) {
    M.section_model.Casing_Wall_Thickness = 0.0;
    M.section_model.rd_Casing_Fy = 0.0;
    M.section_model.rd_Casing_E = 0.0;
  }
  if (type != Section_Steel_Pipe) M.section_model.rd_Aggregate_Size = S.Aggregate_Size;
  switch (type) {
    case Section_Rectangular_Concrete:
      M.section_model.Section_Depth = S.Rect_Depth;
      M.section_model.Section_Width = S.Rect_Width;
      break;
    case Section_Drilled_Shaft:
      M.section_model.Section_Depth = D;
      break;
    case Section_Cased_Shaft:
    case Section_Cased_Shaft_With_Core:
    case Section_Steel_Pipe:
      M.section_model.Section_Depth = D;
      M.section_model.Casing_Wall_Thickness = S.Casing_Wall_Thickness;
      M.section_model.rd_Casing_Fy = S.Casing_Yield_Stress / f;
      M.section_model.rd_Casing_E = S.Casing_Modulus / f;
      if (type == Section_Cased_Shaft_With_Core) {
        Set_Core(1, S.Core_Diameter, S.Core_Wall_Thickness);
        M.section_model.rd_Core_Fy = S.Core_Yield_Stress / f;
        M.section_model.rd_Core_E = S.Core_Modulus / f;
        M.section_model.b_FillCoreWithConcrete = S.b_FillCoreWithConcrete;
        M.section_model.rd_Fc_Core = S.b_FillCoreWithConcrete ? M.section_model.rd_Fc : 0.0;
      }
      break;
    case Section_Prestressed_Round:
    case Section_Prestressed_Round_Void:
    case Section_Prestressed_Square:
    case Section_Prestressed_Square_Void:
    case Section_Prestressed_Octagon:
    case Section_Prestressed_Octagon_Void: {
      M.section_model.Section_Depth = D;
      if (Is_Prestressed_Square(type) || Is_Prestressed_Octagon(type))
        M.section_model.Section_Width = D;
      const bool hollow = Is_Prestressed_With_Void(type);
      Set_Core(hollow ? 1 : 0, hollow ? S.Void_Diameter : 0.0, 0.0);
      const bool chamfered = Is_Prestressed_Square(type) && S.Corner_Chamfer > 0.0;
      if (chamfered) {
        M.section_model.i_Geometry_Code =
            type == Section_Prestressed_Square ? Geometry_Polygon : Geometry_Polygon_With_Void;
        Set_Outline(0.5 * D - S.Corner_Chamfer, 0.5 * D);
      } else if (Is_Prestressed_Octagon(type)) {
        // 0.2071 D stands for the half side of the octagon.
        Set_Outline(0.2071 * D, 0.5 * D);
      }
      break;
    }
    default:  // not a type of 0 to 10, which the caller passes
      Report_Section_Type_Without_Branch(type, "the section model's dimensions");
      return;
  }
}

// Bars of types 0 to 3. Returns false when their placement on a circle failed.
bool Load_Bars(Pile_Section& S, std::int32_t type) {
  const double f = US_Run() ? Psi_Per_Ksi : 1.0;
  M.section_model.NumBars = S.NumBars;
  M.section_model.rd_Bar_Area = S.Circle_Bar_Area;
  M.section_model.rd_Bar_Fy = S.Rebar_Yield_Stress / f;
  M.section_model.rd_Bar_E = S.Steel_Modulus / f;
  M.section_model.rd_Bar_Cover = S.Rebar_Cover;
  M.section_model.rd_Bar_Spacing = 0.0;
  const std::int32_t n = M.section_model.NumBars;

  if (!M.section_model.b_Rebar_In_Circle) {
    M.section_model.rd_Total_Bar_Area = 0.0;
    for (long k = 1; k <= n; ++k) {
      M.section_model.Bar_Diameter(k) = S.Bar_Diameter(k);
      M.section_model.Bar_Area(k) = S.Bar_Area(k);
      M.section_model.Bar_Positions.x(k) = S.Bar_X(k);
      M.section_model.Bar_Positions.y(k) = S.Bar_Y(k);
      M.section_model.rd_Total_Bar_Area =
          M.section_model.rd_Total_Bar_Area + M.section_model.Bar_Area(k);
    }
    return true;
  }

  for (long k = 1; k <= n; ++k) {
    M.section_model.Bar_Diameter(k) = S.Circle_Bar_Diameter;
    M.section_model.Bar_Area(k) = S.Circle_Bar_Area;
  }
  M.section_model.rd_Total_Bar_Area = n * S.Circle_Bar_Area;
  if (type == Section_Rectangular_Concrete) {
    // A rectangle is not placed here: it keeps the circle the reader placed on its depth,
    // offset included.
    for (long k = 1; k <= n; ++k) {
      M.section_model.Bar_Positions.x(k) = S.Bar_X(k);
      M.section_model.Bar_Positions.y(k) = S.Bar_Y(k);
    }
    return true;
  }
  // A section without bars has nothing to place (its circle flag may be an earlier one's).
  if (n < 1) return true;

  // Inside a casing the bars lie on the circle of its inside diameter.
  double D = type == Section_Drilled_Shaft ? S.Section_Diameter
                                           : S.Section_Diameter - 2.0 * S.Casing_Wall_Thickness;
  double cover = S.Rebar_Cover;
  double bar = S.Circle_Bar_Diameter;
  std::int32_t per_bundle = S.i_Bars_Per_Bundle;
  std::int32_t bundles = per_bundle != 0 ? n / per_bundle : S.i_Bar_Bundles;
  bool placed = false;
  Compute_Bar_Positions_On_Circle(
      Bar_Position_Row(S.Bar_X), Bar_Position_Row(S.Bar_Y), D, cover, bar, bundles, per_bundle,
      placed, type == Section_Drilled_Shaft ? "pile diameter " : "inside diameter of the casing ");
  if (!placed || Failed()) return false;
  for (long k = 1; k <= n; ++k) {
    M.section_model.Bar_Positions.x(k) = S.Bar_X(k);
    M.section_model.Bar_Positions.y(k) = S.Bar_Y(k) + S.Cage_Offset;
  }
  // Edge to edge between neighbouring bundles.
  long a = 1, b = 2;
  if (per_bundle == 2) {
    a = 2;
    b = 3;
  } else if (per_bundle == 3) {
    a = 2;
    b = 4;
  }
  if (b <= n) {
    const double dx = M.section_model.Bar_Positions.x(a) - M.section_model.Bar_Positions.x(b);
    const double dy = M.section_model.Bar_Positions.y(a) - M.section_model.Bar_Positions.y(b);
    M.section_model.rd_Bar_Spacing = std::sqrt(dx * dx + dy * dy) - S.Circle_Bar_Diameter;
  }
  return true;
}

// Strands of types 5 to 10 as bars: their fpu (kept in psi in both unit systems) and
// modulus, the material of their grade, the prestress and its loss, and each strand into
// the bar arrays.
void Load_Strands(const Pile_Section& S) {
  M.section_model.rd_Bar_Fy =
      US_Run() ? S.Strand_fpu / Psi_Per_Ksi : S.Strand_fpu * KPa_Per_Ksi_Strand / Psi_Per_Ksi;
  M.section_model.rd_Bar_E = S.Steel_Modulus;
  M.section_model.rd_Bar_Cover = S.Strand_Cover;
  if (Is_Strand_Grade(S.i_Strand_Grade))
    M.section_model.i_Material_Code = Strand_Material(S.i_Strand_Grade);
  M.section_model.rd_Initial_Prestress = S.Prestress_Force;
  M.section_model.rd_Prestress_Loss = S.Prestress_Loss_Fraction;
  M.section_model.NumBars = S.i_Number_of_Strands;
  for (long k = 1; k <= M.section_model.NumBars; ++k) {
    M.section_model.Bar_Diameter(k) = S.Bar_Diameter(k);
    M.section_model.Bar_Positions.x(k) = S.Bar_X(k);
    M.section_model.Bar_Positions.y(k) = S.Bar_Y(k);
    M.section_model.Bar_Area(k) = S.b_Strands_Autopositioned ? S.Strand_Area : S.Bar_Area(k);
  }
}

// The section's own concrete input: a tensile strength given in place of the default, and
// a stress-strain curve given in place of the internal one (both in the unit of f'c).
// Sections without concrete input keep the internal values.
void Load_Concrete_Input(const Pile_Section& S, std::int32_t type) {
  const bool concrete = Is_Concrete_Section(type);
  const double f = US_Run() ? Psi_Per_Ksi : 1.0;  // psi to ksi
  M.section_model.b_Fr_Override = concrete && !S.b_Default_Tensile_Strength;
  // A strength in tension: its sign in the input does not matter.
  M.section_model.rd_Fr_Override =
      M.section_model.b_Fr_Override ? -std::fabs(S.Concrete_Tensile_Strength) / f : 0.0;
  const std::int32_t n = concrete && S.b_Input_Concrete_Curve ? S.i_Concrete_Curve_Points : 0;
  M.section_model.i_Input_Law_Points = n;
  for (std::int32_t i = 1; i <= n; ++i) {
    M.section_model.rd_Input_Law_Strain(i) = S.Concrete_Strain(i);
    M.section_model.rd_Input_Law_Stress(i) = S.Concrete_Stress(i) / f;
  }
}

// The factored thrusts belong to the combinations of a pile analysis; with bending
// properties only the run's list holds the thrusts of its own input (with LRFD the
// distinct unfactored axial loads).
void Copy_Section_Thrust_List() {
  if (M.options.UseLRFD && Pile_Analysis()) {
    for (long k = 1; k <= Max_Thrusts; ++k)
      M.section_thrusts.Section_Thrust(k) = M.axial_thrusts.LRFD_Thrust(k);
    M.section_thrusts.i_Section_Thrusts = M.axial_thrusts.i_Number_of_LRFD_Thrusts;
  } else {
    for (long k = 1; k <= Max_Thrusts; ++k)
      M.section_thrusts.Section_Thrust(k) = M.axial_thrusts.Axial_Thrust(k);
    M.section_thrusts.i_Section_Thrusts = M.axial_thrusts.i_Number_of_Thrusts;
  }
  M.section_thrusts.i_Listed_Thrusts = M.section_thrusts.i_Section_Thrusts;
}

// ---------------------------------------------------------------------------------------
// Input data checks of sections whose curves need more than the input gives
// ---------------------------------------------------------------------------------------

void Section_Input_Error(const Message& e, std::initializer_list<std::string_view> problem,
                         std::string_view solution) {
  for (Text_File* file : {&Message_File, &Report_File}) {
    file->blank_lines(2);
    file->line(e.heading);
    file->end_line();
    for (std::string_view line : problem) file->line(line);
    file->end_line();
    file->line(solution);
    file->end_line();
  }
  Record_Error(e);
}

// The curve of an elastic-plastic section steps in fractions of the yield curvature
// Mp / EI: without a positive bending stiffness and plastic moment at its top it has none.
bool Check_Elastic_Plastic_Section(std::int32_t s) {
  const Pile_Section& S = M.sections.Pile_Section(s);
  const double EI = S.Elastic_Modulus * S.Shape_Inertia_Top;
  if (EI > 0.0 && S.Plastic_Moment_Top > 0.0) return true;
  Fmt_Text problem = format(
      "(A,I0,A)", {"Problem:  The elastic-plastic section ", s,
                   " needs a positive elastic modulus, moment of inertia and plastic moment."});
  Section_Input_Error(msg::Elastic_Plastic_Values, {problem.view()},
                      "Solution: Specify positive values for the top of the section.");
  return false;
}

// Thrust (kips in US customary runs) of input curve t of section S.
double Input_Curve_Thrust(const Pile_Section& S, long t) {
  return US_Run() ? S.MC_Input_Thrust(t) / Pounds_Per_Kip : S.MC_Input_Thrust(t);
}

bool Same_Thrust(double a, double b) {
  const double scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) <= 1e-9 * scale;
}

// A section with input curves replaces the run's thrust list with the thrusts of its
// curves. In a pile analysis the solver brackets each load's thrust in that list and
// reads every section's curve at the same index, and the LRFD combinations keep indexes
// into the factored thrusts. So the replacement is accepted when its thrusts rise, and
// either equal the list that is there or leave no curve behind that was computed for
// another list: not in LRFD runs, and no earlier section other than elastic and
// elastic-plastic ones, whose curves do not depend on the thrust (they are extended to
// the new count). The mode for bending properties only has no solver and no combinations;
// there the section keeps its curves to itself and the list stays as it is.
bool Reconcile_Input_Curve_Thrusts(std::int32_t s) {
  if (!Pile_Analysis()) return true;
  const Pile_Section& S = M.sections.Pile_Section(s);
  const std::int32_t n = S.i_MC_Input_Thrusts;
  for (long t = 2; t <= n; ++t) {
    if (!(Input_Curve_Thrust(S, t) > Input_Curve_Thrust(S, t - 1))) {
      Fmt_Text problem =
          format("(A,I0,A)",
                 {"Problem:  The axial thrusts of the input moment-curvature curves of section ", s,
                  " do not increase from curve to curve."});
      Section_Input_Error(msg::Input_Curve_Thrusts, {problem.view()},
                          "Solution: Give the curves in order of increasing axial thrust.");
      return false;
    }
  }
  for (long t = 1; t <= n; ++t) {
    // The solver reads the first two points of every curve.
    const std::int32_t m = S.i_MC_Input_Points(t);
    const std::int32_t work_points = m + (m >= 1 && S.MC_Input_Moment(1, t) != 0.0 ? 1 : 0);
    if (work_points < 2) {
      Fmt_Text problem =
          format("(A,I0,A,I0,A)", {"Problem:  Input moment-curvature curve ", t, " of section ", s,
                                   " has fewer than two points."});
      Section_Input_Error(msg::Input_Curve_Thrusts, {problem.view()},
                          "Solution: Give at least two points on every curve.");
      return false;
    }
  }
  bool same = n == M.axial_thrusts.i_Number_of_Thrusts;
  for (long t = 1; same && t <= n; ++t)
    same = Same_Thrust(Input_Curve_Thrust(S, t), M.axial_thrusts.Axial_Thrust(t));
  if (same) return true;

  std::int32_t conflict = 0;  // an earlier section whose curves belong to the present list
  const std::int32_t old_count = M.axial_thrusts.i_Number_of_Thrusts;
  for (std::int32_t k = 1; k < s && conflict == 0; ++k) {
    const std::int32_t type = M.sections.Pile_Section(k).i_Section_Type;
    const bool thrust_free = Is_Elastic_Shape_Section(type) && (n <= old_count || old_count >= 1);
    if (!thrust_free) conflict = k;
  }
  if (M.options.UseLRFD || conflict != 0) {
    Fmt_Text problem = format(
        "(A,I0,A)", {"Problem:  The axial thrusts of the input moment-curvature curves of section ",
                     s, " differ from the axial thrusts"});
    Fmt_Text other = M.options.UseLRFD
                         ? format("(A)", {"          of the LRFD load combinations."})
                         : format("(A,I0,A)", {"          for which the curves of section ",
                                               conflict, " were computed."});
    Section_Input_Error(msg::Input_Curve_Thrusts, {problem.view(), other.view()},
                        "Solution: Give every section's curves for the same axial thrusts.");
    return false;
  }
  // Earlier elastic and elastic-plastic sections: the same curve at the added indexes.
  for (std::int32_t k = 1; k < s; ++k) {
    for (std::int32_t t = old_count + 1; t <= n; ++t) {
      M.mc_tables.i_MC_Points(k, t) = M.mc_tables.i_MC_Points(k, 1);
      for (long p = 1; p <= Max_MC_Points; ++p) {
        M.mc_tables.MC_Curvature(k, t, p) = M.mc_tables.MC_Curvature(k, 1, p);
        M.mc_tables.MC_EI(k, t, p) = M.mc_tables.MC_EI(k, 1, p);
        M.mc_tables.MC_Moment(k, t, p) = M.mc_tables.MC_Moment(k, 1, p);
      }
      M.mc_tables.Nominal_Moment_Capacity(k, t) = M.mc_tables.Nominal_Moment_Capacity(k, 1);
    }
  }
  return true;
}

// The input curves of a type-13 section into the tables, refined to up to 150 points by
// straight lines between the input points; curvature = moment / bending stiffness.
FArray<double, 1, Max_Thrusts> Largest_Moment;  // of each curve, in table units

void Convert_Input_Curves(std::int32_t s) {
  const Pile_Section& S = M.sections.Pile_Section(s);
  std::int32_t n = S.i_MC_Input_Thrusts;
  if (n < 0) n = 0;
  if (n > Max_Thrusts) n = static_cast<std::int32_t>(Max_Thrusts);
  const double f = US_Run() ? Pounds_Per_Kip : 1.0;
  if (s == 1) {
    Plot_File.write("(I5,T105,A)", {n, "Line 3b : Number of axial thrusts for input M-EI section"});
  }
  // A pile analysis reads every section's curves at the indexes of the thrusts of these
  // curves, so they become the run's list. With bending properties only nothing reads the
  // list but the sections after this one, which compute their curves for the run's own
  // thrusts.
  const bool replace_list = Pile_Analysis();
  if (replace_list) M.axial_thrusts.i_Number_of_Thrusts = n;
  for (std::int32_t t = 1; t <= n; ++t) {
    if (replace_list) M.axial_thrusts.Axial_Thrust(t) = Input_Curve_Thrust(S, t);
    // The reader holds a curve to 150 points; the tables have room for no more.
    std::int32_t m = S.i_MC_Input_Points(t);
    if (m < 0) m = 0;
    if (m > Max_MC_Points) m = static_cast<std::int32_t>(Max_MC_Points);
    // Work points: a leading point of zero moment when the curve does not start at zero.
    double w_moment[Max_MC_Points + 1];
    double w_ei[Max_MC_Points + 1];
    const std::int32_t u = m >= 1 && S.MC_Input_Moment(1, t) != 0.0 ? 1 : 0;
    if (u == 1) {
      w_moment[0] = 0.0;
      w_ei[0] = S.MC_Input_EI(1, t) / f;
    }
    for (std::int32_t p = 1; p <= m; ++p) {
      w_moment[u + p - 1] = S.MC_Input_Moment(p, t) / f;
      w_ei[u + p - 1] = S.MC_Input_EI(p, t) / f;
    }
    const std::int32_t Y = u + m - 1;  // intervals
    const std::int32_t Z = Y > 0 ? (static_cast<std::int32_t>(Max_MC_Points) - m) / Y : 0;
    auto store = [&](std::int32_t p, double moment, double ei) {
      M.mc_tables.MC_Moment(s, t, p) = moment;
      M.mc_tables.MC_EI(s, t, p) = ei;
      M.mc_tables.MC_Curvature(s, t, p) = moment / ei;
    };
    if (Z == 0) {
      for (std::int32_t p = 1; p <= m; ++p) store(p, w_moment[u + p - 1], w_ei[u + p - 1]);
      M.mc_tables.i_MC_Points(s, t) = m;
    } else {
      std::int32_t p = 0;
      for (std::int32_t i = 0; i < Y; ++i) {
        store(++p, w_moment[i], w_ei[i]);
        const double dm = (w_moment[i + 1] - w_moment[i]) / Z;
        const double de = (w_ei[i + 1] - w_ei[i]) / Z;
        double moment = w_moment[i], ei = w_ei[i];
        for (std::int32_t k = 1; k <= Z - 1; ++k) {
          moment = moment + dm;
          ei = ei + de;
          store(++p, moment, ei);
        }
      }
      store(++p, w_moment[Y], w_ei[Y]);
      M.mc_tables.i_MC_Points(s, t) = Y * Z + 1;
    }
    if (t == 1) {
      Report_File.write("(A,I0,A)", {"Moment-Curvature properties for Section ", s,
                                     " were determined from input nonlinear "});
      Report_File.line(
          "M-EI properties. Bending stiffness values for computations will be determined by ");
      Report_File.line(
          "interpolation along and in between curves using curvature and axial thrust values. ");
      Report_File.end_line();
    }
    double largest = M.mc_tables.MC_Moment(s, t, 1);
    for (std::int32_t p = 2; p <= M.mc_tables.i_MC_Points(s, t); ++p) {
      if (M.mc_tables.MC_Moment(s, t, p) > largest) largest = M.mc_tables.MC_Moment(s, t, p);
    }
    Largest_Moment(t) = largest;
    M.mc_tables.Nominal_Moment_Capacity(s, t) = largest * f;
  }

  const bool us = M.options.IUNITS == USCS;
  const std::string_view header_label =
      us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
           "Cap. (in-kips), Section "
         : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. "
           "(kN-m), Section ";
  const std::string_view point_label =
      us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
         : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=";
  for (std::int32_t t = 1; t <= n; ++t) {
    Plot_File.write("(I5,10X,2ES15.7,T105,A,I0)",
                    {M.mc_tables.i_MC_Points(s, t), Input_Curve_Thrust(S, t), Largest_Moment(t),
                     header_label, s});
    for (std::int32_t p = 1; p <= M.mc_tables.i_MC_Points(s, t); ++p) {
      Plot_File.write(
          "(3ES15.7,T105,A,I0,A,I0,A,I0)",
          {M.mc_tables.MC_Moment(s, t, p), M.mc_tables.MC_EI(s, t, p),
           M.mc_tables.MC_Curvature(s, t, p), point_label, s, ", AxLd#=", t, ", CurvPnt#=", p});
    }
  }
}

}  // namespace

void Compute_Nonlinear_Bending_Properties() {
  Set_Constants();
  if (M.sections.i_Number_of_Sections < 1) M.sections.i_Number_of_Sections = 1;
  std::int32_t s = M.run.i_Current_Section;
  Pile_Section& S = M.sections.Pile_Section(s);
  const std::int32_t type = S.i_Section_Type;

  if (Is_Material_Section(type)) {
    const Section_Codes& c = kCodes[type];
    M.section_model.i_Section_Kind = c.kind;
    M.section_model.i_Geometry_Code = c.geometry;
    M.section_model.i_Core_Concrete_Law = c.core_concrete_law;
  } else if (Is_Elastic_Or_Input_Section(type)) {
    M.section_model.i_Section_Kind = Kind_Of_Elastic_Or_Input_Section(type);
  }
  if (type == Section_Steel_Pipe) {
    const double D = S.Section_Diameter;
    M.section_model.Pipe_Steel_Area = Ring_Area(D, S.Casing_Wall_Thickness);
    M.section_model.Pipe_Radius = D / 2.0;
    M.section_model.Pipe_Fy = S.Casing_Yield_Stress;
    M.section_model.Pipe_E = S.Casing_Modulus;
  }
  M.section_model.b_Rebar_In_Circle = S.b_Rebar_In_Circle;
  Set_Section_Unit_Labels();

  M.section_model.rd_Fc = US_Run() ? S.Concrete_fc / Psi_Per_Ksi : S.Concrete_fc;
  Load_Concrete_Input(S, type);
  M.section_model.i_Concrete_Law = Concrete_Law_Section;
  S.Axial_Compression_Capacity = 0.0;
  S.Axial_Tension_Capacity = 0.0;
  if (Is_Material_Section(type)) {
    if (kCodes[type].material != Material_None)
      M.section_model.i_Material_Code = kCodes[type].material;
    if (type == Section_Steel_Pipe) M.section_model.i_Concrete_Law = Concrete_Law_None;
    Load_Section_Values(S, type);
    if (Failed()) return;
  }
  if (Is_Bar_Section(type) && !Load_Bars(S, type)) return;
  if (Is_Prestressed_Section(type)) Load_Strands(S);

  if (Is_Material_Section(type)) {
    Write_Section_Properties_Block();
    if (Failed()) return;
  }
  if (Is_Bar_Or_Pipe_Section(type)) {
    Compute_Axial_Structural_Capacities();
    Compute_Tensile_Capacities();
    const double f = US_Run() ? Pounds_Per_Kip : 1.0;  // pounds
    S.Axial_Compression_Capacity = M.section_model.Nominal_Compression_Capacity * f;
    S.Axial_Tension_Capacity = M.section_model.Nominal_Tension_Capacity * f;
    if (type == Section_Rectangular_Concrete && !M.section_model.b_Rebar_In_Circle)
      Write_Rectangular_Bar_Details();
    if (Is_Bar_Section(type) && type != Section_Rectangular_Concrete)
      Write_Rebar_Dimensions_And_Positions();
  }

  Copy_Section_Thrust_List();

  if (type == Section_Micropile) {
    // A micropile carries no dimensions or materials of its own: its curves would be cut
    // from what the section before it left in the section model.
    Fmt_Text problem = format("(A,I0,A)", {"Problem:  Section ", s,
                                           " is a micropile section (type 14), whose bending "
                                           "properties cannot be computed."});
    Section_Input_Error(msg::Micropile_Section, {problem.view()},
                        "Solution: Describe the section by another section type.");
    return;
  }
  if (Is_Material_Section(type)) {
    std::int32_t mode = 1;
    Compute_Moment_Curvature(mode);
  } else if (type == Section_Elastic) {
    Compute_Elastic_Section_Stiffness(s);
  } else if (type == Section_Elastic_Plastic) {
    if (!Check_Elastic_Plastic_Section(s)) return;
    Compute_Elastic_Plastic_Section_Stiffness(s);
  } else if (type == Section_Input_Curves) {
    if (!Reconcile_Input_Curve_Thrusts(s)) return;
    Convert_Input_Curves(s);
  }
}

}  // namespace kavro
