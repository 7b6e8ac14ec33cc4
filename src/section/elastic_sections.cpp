// Elastic and elastic-plastic sections: curves from the shape values of the input alone,
// the same for every axial thrust.
//
// The curves are stored in kip and inch units in US customary runs (bending stiffness and
// moment divided by 1000, curvature as computed), while the nominal moment capacity is
// kept in inch-pounds; SI runs store kN and m throughout.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "section/section_model.h"

namespace kavro {

namespace {

bool US_Run() { return M.options.IUNITS == USCS; }
double Table_Scale() { return US_Run() ? Pounds_Per_Kip : 1.0; }

// Thrusts of the curves: the factored thrusts in LRFD pile analyses (the echo has copied
// them into the thrust table, so the counts agree), otherwise the run's thrust list (with
// bending properties only no factored list is formed).
std::int32_t Curve_Thrusts() {
  const bool factored = M.options.UseLRFD && Pile_Analysis();
  const std::int32_t n =
      factored ? M.axial_thrusts.i_Number_of_LRFD_Thrusts : M.axial_thrusts.i_Number_of_Thrusts;
  return n < 0 ? 0 : (n > Max_Thrusts ? static_cast<std::int32_t>(Max_Thrusts) : n);
}

// Count record (section 1 only), then per thrust a header record and the curve's points.
void Write_Curve_Records(std::int32_t s, std::int32_t n, std::string_view count_label,
                         std::string_view header_label, std::string_view point_label,
                         std::string_view point_word) {
  if (s == 1) Plot_File.write("(I5,T105,A)", {M.axial_thrusts.i_Number_of_Thrusts, count_label});
  for (std::int32_t t = 1; t <= n; ++t) {
    Plot_File.write("(I5,10X,2ES15.7,T105,A)",
                    {M.mc_tables.i_MC_Points(s, t), M.axial_thrusts.Axial_Thrust(t),
                     M.mc_tables.MC_Moment(s, t, Max_MC_Points), header_label});
    for (std::int32_t p = 1; p <= M.mc_tables.i_MC_Points(s, 1); ++p) {
      Plot_File.write(
          "(3ES15.7,T105,A,I0,A,I0,A,I0)",
          {M.mc_tables.MC_Moment(s, t, p), M.mc_tables.MC_EI(s, t, p),
           M.mc_tables.MC_Curvature(s, t, p), point_label, s, ", AxLd#=", t, point_word, p});
    }
  }
}

double Zero_If_Tiny(double m) { return std::fabs(m) < 9.9999e-99 ? 0.0 : m; }

// v at distance x along the pile, linear between the section's top and bottom values.
double Along_Section(double x, double v_top, double v_bot, const Pile_Section& S) {
  return v_bot + (x - S.Section_Bottom) * (v_bot - v_top) / S.Section_Length;
}

// Moment capacity at distance x along an elastic-plastic section: the plastic moment
// where the cross-section keeps its shape, otherwise the stress of the plastic moment at
// the top on the elastic section modulus at x.
double Moment_Capacity_At(double x, const Pile_Section& S) {
  const double Mp = S.Plastic_Moment_Top;
  const std::int32_t shape = S.i_Elastic_Shape;
  const double D_top = S.Shape_Width_Top, D_bot = S.Shape_Width_Bottom;  // or width (rectangle)
  const double h_top = S.Shape_Depth_Top, h_bot = S.Shape_Depth_Bottom;  // or wall (pipe)
  bool constant = true;
  switch (shape) {
    case Shape_Rectangle:
    case Shape_Circular_Pipe:
      constant = D_top == D_bot && h_top == h_bot;
      break;
    case Shape_Solid_Circle:
    case Shape_Embedded_Pole:
      constant = D_top == D_bot;
      break;
    default:
      break;  // H-piles have one set of values
  }
  if (constant) return Mp;
  double e_top = 0.0, e_x = 0.0, I_x = 0.0;
  if (shape == Shape_Rectangle) {
    const double b = Along_Section(x, D_top, D_bot, S);
    const double h = Along_Section(x, h_top, h_bot, S);
    e_top = h_top / 2.0;
    e_x = h / 2.0;
    I_x = b * h * h * h / 12.0;
  } else {
    const double D = Along_Section(x, D_top, D_bot, S);
    e_top = D_top / 2.0;
    e_x = D / 2.0;
    if (shape == Shape_Circular_Pipe) {
      const double d = D - 2.0 * Along_Section(x, h_top, h_bot, S);
      I_x = Pi * (D * D * D * D - d * d * d * d) / 64.0;
    } else {
      I_x = Pi * D * D * D * D / 64.0;
    }
  }
  const double sigma = Mp * e_top / S.Shape_Inertia_Top;
  return sigma * I_x / e_x;
}

// Distance along the pile at which node i of section S takes its values: the pile head
// those at the top of section 1.
double Node_Place(std::int32_t i, const Pile_Section& S) {
  return i == 1 ? S.Section_Top : M.nodes.Node_X(i);
}

// The shear and moment capacity of node i of elastic-plastic section S.
void Set_Node_Capacity(std::int32_t i, const Pile_Section& S) {
  const double x = Node_Place(i, S);
  M.nodes.Node_Vcap(i) = S.b_Tapered_Section
                             ? Along_Section(x, S.Shear_Capacity, S.Shear_Capacity_Bottom, S)
                             : S.Shear_Capacity;
  M.nodes.Node_Mcap(i) = Moment_Capacity_At(x, S);
}

}  // namespace

void Set_Node_Capacities(std::int32_t n) {
  M.nodes.Node_Mcap.fill(0.0);
  M.nodes.Node_Vcap.fill(0.0);
  for (std::int32_t i = 1; i <= n; ++i) {
    const Pile_Section& S = M.sections.Pile_Section(M.nodes.i_Node_Section(i));
    if (S.i_Section_Type == Section_Elastic_Plastic) Set_Node_Capacity(i, S);
  }
}

void Compute_Elastic_Section_Stiffness(std::int32_t& s) {
  const Pile_Section& S = M.sections.Pile_Section(s);
  const double EI = S.Elastic_Modulus * S.Shape_Inertia_Top;  // the section at its top
  const double f = Table_Scale();
  const std::int32_t n = Curve_Thrusts();
  for (std::int32_t t = 1; t <= n; ++t) {
    for (std::int32_t p = 1; p <= Max_MC_Points; ++p) {
      const double curvature = 10.0 * p;
      M.mc_tables.MC_Curvature(s, t, p) = curvature;
      M.mc_tables.MC_EI(s, t, p) = EI / f;
      M.mc_tables.MC_Moment(s, t, p) = Zero_If_Tiny(curvature * EI) / f;
    }
    M.mc_tables.i_MC_Points(s, t) = static_cast<std::int32_t>(Max_MC_Points);
    M.mc_tables.Nominal_Moment_Capacity(s, t) = M.mc_tables.MC_Moment(s, t, Max_MC_Points) * f;
  }
  if (US_Run()) {
    Write_Curve_Records(
        s, n, "Line 3e : Number of axial thrusts for elastic section",
        "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
        "(in-kips) for linear EI pile at top of section",
        "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
        ", CurvPnt#=");
  } else {
    Write_Curve_Records(
        s, n, "Line 3e : Number of axial thrusts for elastic section",
        "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. "
        "(kN-m) for linear EI pile at top of section",
        "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
        ", CurvPnt#=");
  }
  Report_File.line("Moment-curvature properties were derived from elastic section properties");
  Report_File.blank_lines(2);
}

void Compute_Elastic_Plastic_Section_Stiffness(std::int32_t& s) {
  Message_File.write(
      "(A,I0)",
      {"Start of computing elastic-plastic stiffness and moment capacity of Section ", s});
  const Pile_Section& S = M.sections.Pile_Section(s);
  const double E = S.Elastic_Modulus;
  const double EI_top = E * S.Shape_Inertia_Top;
  const double Mp = S.Plastic_Moment_Top;

  // Nodes of the section. Only a pile analysis has nodes; with bending properties only
  // the pile is never divided and no node is touched. The node map says which nodes the
  // section holds, as it does for their properties and their stiffness updates.
  if (Pile_Analysis()) {
    std::int32_t first = M.nodes.i_First_Node_Of_Section(s);
    if (first < 1) first = 1;
    const std::int32_t last = M.nodes.i_Last_Node_Of_Section(s);
    for (std::int32_t i = first; i <= last; ++i) {
      if (M.nodes.i_Node_Section(i) != s) continue;
      M.nodes.Node_EI(i) = Along_Section(Node_Place(i, S), EI_top, E * S.Shape_Inertia_Bottom, S);
      Set_Node_Capacity(i, S);
      Message_File.write(
          "(A,I3,A,F15.1,A,ES15.6)",
          {"Node ", i, "   Mom. Cap. = ", M.nodes.Node_Mcap(i), "   EI = ", M.nodes.Node_EI(i)});
    }
  }

  // Elastic to the yield curvature, then a plateau of slowly rising moment.
  const double phi_y = Mp / EI_top;
  const double dphi = phi_y / 100.0;
  const double f = Table_Scale();
  const std::int32_t n = Curve_Thrusts();
  for (std::int32_t t = 1; t <= n; ++t) {
    for (std::int32_t p = 1; p <= 100; ++p) {
      const double curvature = p * dphi;
      M.mc_tables.MC_Curvature(s, t, p) = curvature;
      M.mc_tables.MC_EI(s, t, p) = EI_top / f;
      M.mc_tables.MC_Moment(s, t, p) = Zero_If_Tiny(curvature * E * S.Shape_Inertia_Top) / f;
    }
    for (std::int32_t p = 101; p <= Max_MC_Points; ++p) {
      const std::int32_t j = p - 100;
      const double curvature = phi_y + 20.0 * j * dphi;
      const double moment = Mp * (1.0 + 2e-8 * j);  // strictly rising moments
      M.mc_tables.MC_Curvature(s, t, p) = curvature;
      M.mc_tables.MC_EI(s, t, p) = moment / curvature / f;
      M.mc_tables.MC_Moment(s, t, p) = moment / f;
    }
    M.mc_tables.i_MC_Points(s, t) = static_cast<std::int32_t>(Max_MC_Points);
    M.mc_tables.Nominal_Moment_Capacity(s, t) = M.mc_tables.MC_Moment(s, t, Max_MC_Points) * f;
  }
  if (US_Run()) {
    Write_Curve_Records(
        s, n, "Line 3f : Number of axial thrusts for elastic-plastic section",
        "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) "
        "at top of section",
        "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
        ", Pnt#=");
  } else {
    Write_Curve_Records(
        s, n, "Line 3f : Number of axial thrusts for elastic-plastic section",
        "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at "
        "top of section",
        "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=", ", Pnt#=");
  }
  Report_File.line(
      "Moment-curvature properties were derived from elastic-plastic section properties");
  Report_File.blank_lines(2);
  Message_File.write("(A,I0)", {"Completed computing elastic-plastic stiffness of Section ", s});
}

}  // namespace kavro
