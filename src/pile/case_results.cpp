// Results of a converged load case and the equilibrium check of its solution.
#include "pile/case_results.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "pile/pile_numerics.h"
#include "report/files.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

// Carried between calls of Verify_Output_Equilibrium: the moment of the node evaluated
// before the current one, the moment two nodes back, and the bending shear and slope of
// the preceding segment.
struct Verification_State {
  // The moment of node i - 1 when Verify_Output_Equilibrium runs for node i. For the first check
  // (i = 3) the caller seeds it with node 2's moment.
  double M_prev = 0.0;
  // The moment of node i - 2 during a check. The first call sets it from the head's boundary
  // moment instead of a stored node moment.
  double M_back = 0.0;
  // The EI-scaled shear at node i - 2, the top of the segment being checked. It is carried from
  // the previous call's V_i.
  double V_back = 0.0;
  // The slope at node i - 2, carried from the previous call's S_i. Together with V_back it forms
  // the vertical force P * S + V at the top of the segment.
  double S_back = 0.0;
};
// A single state shared by all calls and all load cases. Each case's first check (i <= 3)
// overwrites the carried values, so nothing leaks from one case into the next.
Verification_State V;

// Each of the four cell tables below holds one entry per table column, and Table_Layout::column
// indexes into them.
constexpr int kColumns = 10;

// The columns of the node table: two heading rows and the unit rows of the two unit
// systems, each cell ten characters.
constexpr std::string_view kHeading_1[kColumns] = {
    "   Depth  ", " Deflect. ", "  Bending ", "   Shear  ", "   Slope  ",
    "   Total  ", "  Bending ", " Soil Res.", " Soil Spr.", " Distrib. "};
// These second heading cells line up with kHeading_1 by index. Column 5, for example, reads
// "Slope" over "S".
constexpr std::string_view kHeading_2[kColumns] = {
    "     X    ", "     y    ", "  Moment  ", "   Force  ", "     S    ",
    "  Stress  ", " Stiffness", "     p    ", "   Es*h   ", " Lat. Load"};
// These are the unit cells written under the headings when the run uses USCS.
constexpr std::string_view kUnits_US[kColumns] = {
    "   feet   ", "  inches  ", "  in-lbs  ", "    lbs   ", "  radians ",
    "   psi*   ", "  in-lb^2 ", "  lb/inch ", "  lb/inch ", "  lb/inch "};
// These are the unit cells written under the headings when the run uses SI.
constexpr std::string_view kUnits_SI[kColumns] = {
    "  meters  ", "  meters  ", "   kN-m   ", "    kN    ", "  radians ",
    "   kPa*   ", "  kN-m^2  ", "   kN/m   ", "   kN/m   ", "   kN/m   "};

// A layout of the node table: the columns in order (1-based numbers of the table above),
// the cell width and the blanks after each column.
struct Table_Layout {
  // The number of leading entries of `column` that are printed.
  int count;
  // The column numbers in print order, 1-based into the cell tables. Trailing zeros are never read
  // because only `count` entries are used.
  int column[kColumns];
  // The field width of each value, passed to both Write_Heading_Cell and Write_Real_Value.
  int width;
  // The number of blanks written between columns.
  int gap;
  // When true, the gap also follows the last column.
  bool gap_after_last;
};
// The wide layout prints all ten columns at width 10, with one blank between columns and nothing
// after the last.
constexpr Table_Layout kWide = {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 1, false};
// The narrow layout prints depth, deflection, moment, shear, soil reaction and then bending
// stiffness, in that order. Each is 11 wide with two blanks after every column, including the
// last.
constexpr Table_Layout kNarrow = {6, {1, 2, 3, 4, 8, 7, 0, 0, 0, 0}, 11, 2, true};

// For kWide, positions 0 to 8 get a blank and position 9 gets none. For kNarrow, all six positions
// get two blanks.
void Write_Column_Gap(const Table_Layout& t, int position) {
  if (position < t.count - 1 || t.gap_after_last) Write_Blanks(t.gap);
}

void Write_Heading_Row(const Table_Layout& t, const std::string_view (&cells)[kColumns]) {
  for (int p = 0; p < t.count; ++p) {
    // Column numbers are 1-based, while the cell arrays are 0-based.
    Write_Heading_Cell(cells[t.column[p] - 1], t.width);
    Write_Column_Gap(t, p);
  }
  End_Report_Line();
}

void Write_Table_Heading(const Table_Layout& t) {
  Write_Heading_Row(t, kHeading_1);
  Write_Heading_Row(t, kHeading_2);
  // A unit row is written only for USCS or SI. Any other unit system gets two heading rows and the
  // dashes.
  if (M.options.IUNITS == USCS) Write_Heading_Row(t, kUnits_US);
  if (M.options.IUNITS == SI) Write_Heading_Row(t, kUnits_SI);
  // One underline per column, each as wide as the value field, followed by the same gaps as the
  // values so the dashes line up.
  for (int p = 0; p < t.count; ++p) {
    Write_Dashes_And_Blanks(t.width, 0);
    Write_Column_Gap(t, p);
  }
  End_Report_Line();
}

void Write_Dash_Line(int n) {
  Write_Dashes_And_Blanks(n, 0);
  Report_File.end_line();
}

// The banner of a case's report section. In LRFD runs the title carries "LRFD" and is followed by
// the name of the load combination.
void Write_Title(std::int32_t lc) {
  Report_File.end_line();
  Report_File.end_line();
  Write_Dash_Line(80);
  Report_File.write("(17X,A)", {"Computed Values of Pile Loading and Deflection"});
  if (M.options.UseLRFD) {
    Report_File.write("(17X,A,I0)", {"for Lateral Loading for LRFD Load Case Number ", lc});
  } else {
    Report_File.write("(19X,A,I0)", {"for Lateral Loading for Load Case Number ", lc});
  }
  Write_Dash_Line(80);
  Report_File.end_line();
  if (M.options.UseLRFD) {
    Report_File.end_line();
    Report_File.write("(A,I0,A,A)", {"Load Case No. ", lc, ":  ",
                                     M.lrfd_combinations.Combination_Name(lc).view()});
    Report_File.end_line();
    Report_File.end_line();
  }
}

// One value line of the pile-head conditions: label, "= " in column 56, the number in
// the given edit descriptor, one blank and the unit.
void Write_Condition(std::string_view label, std::string_view number_format, double x,
                     std::string_view unit) {
  // This builds the edit descriptor at run time. With "F12.1" it yields "(A,T56,'= ',F12.1,1X,A)".
  Fmt_Text f;
  fmt_A(f, "(A,T56,'= ',");
  fmt_A(f, number_format);
  fmt_A(f, ",1X,A)");
  Report_File.write(f.view(), {label, x, unit});
}

void Write_Pile_Head_Conditions(std::int32_t lc) {
  const bool us = M.options.IUNITS == USCS;
  const bool si = M.options.IUNITS == SI;
  // The loads the case was solved under.
  const Case_Head_Loads head = fn_Case_Head_Loads(lc);
  const std::int32_t type = head.type;
  const double c1 = head.condition_1, c2 = head.condition_2, ax = head.axial;
  if (!us && !si) {
    // Generic units: no condition lines, only the slope note of a shear and slope.
  } else {
    switch (type) {
      case Head_Shear_And_Moment:
        Report_File.line("Pile-head conditions are Shear and Moment (Loading Type 1)");
        Report_File.end_line();
        // USCS prints forces and moments with one decimal and SI with three, because kN values are
        // smaller in magnitude.
        Write_Condition("Shear force at pile head           ", us ? "F12.1" : "F12.3", c1,
                        us ? "lbs" : "kN");
        Write_Condition("Applied moment at pile head        ", us ? "F12.1" : "F12.3", c2,
                        us ? "in-lbs" : "kN-m");
        Write_Condition("Axial thrust load on pile head     ", us ? "F12.1" : "F12.3", ax,
                        us ? "lbs" : "kN");
        Report_File.end_line();
        break;
      case Head_Shear_And_Slope:
        Report_File.line("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
        Report_File.end_line();
        Write_Condition("Shear force at pile head", "F12.1", c1, us ? "lbs" : "kN");
        // A rotation is printed in exponent form, whatever the unit system.
        Write_Condition("Rotation of pile head   ", "ES12.3", c2, "radians");
        Write_Condition("Axial load at pile head ", "F12.1", ax, us ? "lbs" : "kN");
        Report_File.end_line();
        break;
      case Head_Shear_And_Rotational_Stiffness:
        Report_File.line(
            "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
        Write_Condition("Shear force at pile head", us ? "F12.1" : "F12.3", c1, us ? "lb" : "kN");
        Write_Condition("Rotational stiffness    ", us ? "F12.1" : "F12.3", c2,
                        us ? "in-lb/rad" : "kN-m/rad");
        Write_Condition("Axial load at pile head ", us ? "F12.1" : "F12.3", ax, us ? "lbs" : "kN");
        Report_File.end_line();
        break;
      case Head_Deflection_And_Moment:
        Report_File.line("Pile-head conditions are Displacement and Moment (Loading Type 4)");
        Write_Condition("Displacement of pile head", "F12.6", c1, us ? "inches" : "meters");
        Write_Condition("Moment at pile head      ", us ? "F12.1" : "F12.3", c2,
                        us ? "in-lbs" : "kN-m");
        Write_Condition("Axial load at pile head  ", us ? "F12.1" : "F12.3", ax, us ? "lbs" : "kN");
        Report_File.end_line();
        break;
      case Head_Deflection_And_Slope:
        Report_File.line(
            "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
        Write_Condition("Displacement of pile head", "F12.6", c1, us ? "inches" : "meters");
        Write_Condition("Rotation of pile head    ", "ES12.3", c2, "radians");
        Write_Condition("Axial load on pile head  ", us ? "F12.1" : "F12.3", ax, us ? "lbs" : "kN");
        Report_File.end_line();
        break;
      default:
        break;
    }
  }
  // This note is written even in generic units, where the condition lines above were skipped. A
  // slope with magnitude under 1e-10 counts as fixed head.
  if (type == Head_Shear_And_Slope) {
    if (std::fabs(c2) < 1.0e-10) {
      Report_File.line("(Zero slope for this load indicates fixed-head conditions)");
    } else {
      Report_File.line("(Non-zero slope for this load does indicates rotated pile-head condition)");
    }
    Report_File.end_line();
  }
}

// The note on total stress calls the stresses actual only when every section is elastic
// (type 11): an elastic-plastic section (type 12) counts as nonlinear here.
bool All_Sections_Type_11_Elastic() {
  // This loop stops at the first section that is not elastic. With no sections at all it returns
  // true.
  for (std::int32_t s = 1; s <= M.sections.i_Number_of_Sections; ++s) {
    if (M.sections.Pile_Section(s).i_Section_Type != Section_Elastic) return false;
  }
  return true;
}

// The table fills the total stress wherever the section has an area and a moment of
// inertia: steel pipes, elastic and elastic-plastic sections. The note names them all.
void Write_Total_Stress_Note() {
  // A run with any non-elastic section gets the long caveat. A run with only elastic sections gets
  // the one-line note.
  if (!All_Sections_Type_11_Elastic()) {
    Report_File.end_line();
    Report_File.line(
        "* This analysis computed pile response using nonlinear moment-curvature rela-  ");
    Report_File.line(
        "  tionships. Values of total stress due to combined axial and bending stresses ");
    Report_File.line(
        "  are computed only for pipe and elastic sections and do not equal the actual  ");
    Report_File.line(
        "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
    Report_File.line(
        "  polated from the output for nonlinear bending properties relative to the     ");
    Report_File.line("  magnitude of bending moment developed in the pile.");
    Report_File.end_line();
  } else {
    Report_File.end_line();
    Report_File.line(
        "* The above values of total stress are combined axial and bending stresses. ");
    Report_File.end_line();
  }
}

// Output form of a result: magnitudes below 1e-20 are written as 0.
double Output_Value(double x) { return std::fabs(x) < 1.0e-20 ? 0.0 : x; }

// Writes the label, then the value in a 14-character field, then the unit text, all on one report
// line.
void Write_Summary_Value(std::string_view label, double x, std::string_view unit) {
  Report_File.put(label);
  Write_Real_Value(x, 14);
  Report_File.put(unit);
  End_Report_Line();
}

void Write_Output_Summary(std::int32_t lc, std::int32_t iterations) {
  Report_File.end_line();
  Report_File.write("(A,I0,A)", {"Output Summary for Load Case No. ", lc, ":"});
  Report_File.end_line();
  const bool us = M.options.IUNITS == USCS;
  // In unit systems other than USCS and SI, only the summary heading is written.
  if (!us && M.options.IUNITS != SI) return;
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  // A change of sign between two non-zero deflections, the tip and the node below it
  // included.
  std::int32_t zero_points = 0;
  for (std::int32_t j = 1; j <= n; ++j) {
    const double a = M.nodes.Node_Y(j);
    const double b = M.nodes.Node_Y(j + 1);
    // A zero deflection breaks the count. For example, 0.2, 0.0, -0.1 counts no crossing, because
    // each pair contains a zero.
    if (a != 0.0 && b != 0.0 && ((a < 0.0) != (b < 0.0))) ++zero_points;
  }
  // The stored depths are divided by Inches_Per_Foot to print feet in USCS. In SI they stay in
  // meters.
  const double depth = us ? Inches_Per_Foot : 1.0;
  Write_Summary_Value("Pile-head deflection             = ", M.nodes.Node_Y(1),
                      us ? " inches" : " meters");
  Write_Summary_Value("Computed slope at pile head      = ", M.response.Head_Slope, " radians");
  Write_Summary_Value("Maximum bending moment           = ", M.response.Max_Moment,
                      us ? " inch-lbs" : " kN-m");
  Write_Summary_Value("Maximum shear force              = ", M.response.Max_Shear,
                      us ? " lbs" : " kN");
  // This prints the depth saved in X_Max_Moment, which is the Node_X of the node that set the
  // maximum, not an interpolated point.
  Write_Summary_Value("Depth of maximum bending moment  = ", M.response.X_Max_Moment / depth,
                      us ? " feet below pile head" : " meters below pile head");
  Write_Summary_Value("Depth of maximum shear force     = ", M.response.X_Max_Shear / depth,
                      us ? " feet below pile head" : " meters below pile head");
  Report_File.write("(A,I14)", {"Number of iterations             = ", iterations});
  Report_File.write("(A,I14)", {"Number of zero deflection points = ", zero_points});
  Report_File.end_line();
}

}  // namespace

// This reads Moment_at_Node and Shear_at_Node, so Compute_Moment_Shear_Slope_At_Node must run for
// node i first. The pile maxima are compared against values the caller resets to 0 before the
// first node.
void Track_Node_Maxima(std::int32_t i, std::int32_t lc) {
  const double moment = M.response.Moment_at_Node;
  const double shear = M.response.Shear_at_Node;
  // The section maxima are kept per section and per case, each with the number of the node that
  // set it.
  const std::int32_t s = M.nodes.i_Node_Section(i);
  if (std::fabs(moment) > std::fabs(M.response.Max_Moment)) {
    M.response.Max_Moment = moment;
    M.response.X_Max_Moment = M.nodes.Node_X(i);
  }
  if (std::fabs(moment) > std::fabs(M.case_results.Section_Max_Moment(s, lc))) {
    M.case_results.Section_Max_Moment(s, lc) = moment;
    M.case_results.i_Section_Max_Moment_Node(s, lc) = i;
  }
  if (std::fabs(shear) > std::fabs(M.response.Max_Shear)) {
    M.response.Max_Shear = shear;
    M.response.X_Max_Shear = M.nodes.Node_X(i);
  }
  if (std::fabs(shear) > std::fabs(M.case_results.Section_Max_Shear(s, lc))) {
    M.case_results.Section_Max_Shear(s, lc) = shear;
    M.case_results.i_Section_Max_Shear_Node(s, lc) = i;
  }

  // Soil reaction: the spring force the solution carries. With moving soil a criterion that
  // puts the movement into the load term springs from the soil's position, -(y - ys) Es;
  // one that leaves the load term alone (rock that does not move with the soil) from the
  // pile's rest position, -Es y.
  const double y = M.nodes.Node_Y(i);
  double p = -M.nodes.Node_Es(i) * y;
  // A result of 0 means the node falls in no layer, so the rest-position form is kept.
  const std::int32_t L = fn_PY_Layer_Of_Node(i);
  if ((M.options.UseSoilMovement_ONE || M.options.UseSoilMovement_ALL) && L > 0 &&
      M.soil_layers.b_Layer_Moves_With_Soil(L)) {
    p = -(y - M.nodes.Node_Soil_Movement(i)) * M.nodes.Node_Es(i);
  }
  // If Es is infinite, 0 * Es gives NaN at a node with no deflection. That reaction is taken as 0.
  if (std::isnan(p) && y == 0.0) p = 0.0;
  M.response.Soil_Reaction_at_Node = p;
}

void Verify_Output_Equilibrium(std::int32_t i, std::int32_t /*print_flag*/) {
  // The results report checks the segments from node 1 to node n - 2 and prints no
  // verdict; the imbalances stay in Node_Response for whoever wants them.
  const double h = M.nodes.Increment_Length;
  const double P = M.head.Axial_Load;
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  // Indices 0 and below reach the deflections held for the points above the head. The head checks
  // use y(0) and y(-1).
  auto y = [](std::int32_t j) { return j <= 0 ? M.iteration.Y_Above_Head(j) : M.nodes.Node_Y(j); };
  // This is the net distributed load at node j: the applied load Q minus the spring force Es * y.
  // It is always measured from the rest position.
  auto r = [](std::int32_t j) {
    return M.nodes.Node_Q(j) - M.nodes.Node_Es(j) * M.nodes.Node_Y(j);
  };

  // The first check of a case restarts the carried state. V_back is EI times the central third
  // difference at node 1, and S_back is the central slope at node 1.
  if (i <= 3) {
    V.M_back = M.head.BC_Moment;
    V.V_back = M.nodes.Node_EI(1) * (y(3) - 2.0 * y(2) + 2.0 * y(0) - y(-1)) / (2.0 * h * h * h);
    V.S_back = (y(2) - y(0)) / (2.0 * h);
  }
  const double moment = M.response.Moment_at_Node;
  double V_i = 0.0;
  double S_i = 0.0;
  double M_p = 0.0;
  // Within the pile, V_i and S_i are the central differences at node i - 1. For example, V_i =
  // (M(i) - M(i - 2)) / 2h. Past the last node, the tip form uses a one-sided slope and only the
  // axial component of shear.
  if (i <= n) {
    V_i = (moment - V.M_back) / (2.0 * h);
    S_i = (y(i) - y(i - 2)) / (2.0 * h);
    M_p = V.M_prev;
  } else {
    S_i = (y(n) - y(n - 1)) / h;
    V_i = -P * S_i;
    M_p = 0.0;
  }
  // This is the moment balance of the segment from i - 2 to i - 1. It combines the top force times
  // h, half the distributed load's lever arm, the P-delta moment, and the change in bending
  // moment.
  const double E_m = h * (V.V_back + P * V.S_back + 0.5 * h * r(i - 2)) +
                     P * (y(i - 2) - y(i - 1)) + (V.M_back - M_p);
  // This is the force balance of the segment: the vertical force at the top minus the vertical
  // force at the bottom, plus the trapezoidal distributed load over h.
  double E_f = (V.V_back + P * V.S_back) - (P * S_i + V_i) + 0.5 * h * (r(i - 2) + r(i - 1));
  if (i == n + 1) E_f -= M.head.Tip_Shear_Force;
  // Only a strictly larger magnitude replaces the stored maximum, so the first node with a given
  // imbalance is the one that is kept.
  if (std::fabs(E_m) > std::fabs(M.response.Max_Moment_Imbalance)) {
    M.response.Max_Moment_Imbalance = E_m;
    M.response.i_Node_Max_Moment_Imbalance = i;
  }
  if (std::fabs(E_f) > std::fabs(M.response.Max_Force_Imbalance)) {
    M.response.Max_Force_Imbalance = E_f;
    M.response.i_Node_Max_Force_Imbalance = i;
  }
  // These values shift one node down: node i - 1's moment becomes the segment-top moment for the
  // next call, and node i's moment becomes M_prev.
  V.M_back = M_p;
  V.M_prev = moment;
  V.V_back = V_i;
  V.S_back = S_i;
}

void Write_Load_Case_Results(std::int32_t lc, std::int32_t iterations) {
  const bool report = !M.options.PrintSummaryOnly;
  // The node table and its stress note are written only when Pile_Analysis() holds. The plot lines
  // and the stored results are written either way.
  const bool pile = Pile_Analysis();
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  const double h = M.nodes.Increment_Length;

  if (report) Write_Title(lc);
  if (lc == 1) {
    Plot_File.write("(3I5,T105,A)", {M.load_cases.i_Number_of_Load_Cases, n, M.options.IUNITS,
                                     "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"});
  }
  if (report) Write_Pile_Head_Conditions(lc);

  // These maxima must start at 0 for each case, because Track_Node_Maxima and
  // Verify_Output_Equilibrium only replace larger magnitudes. A case with no non-zero moment keeps
  // X_Max_Moment at 0.
  M.response.Max_Moment_Imbalance = 0.0;
  M.response.i_Node_Max_Moment_Imbalance = 0;
  M.response.Max_Force_Imbalance = 0.0;
  M.response.i_Node_Max_Force_Imbalance = 0;
  M.response.Max_Moment = 0.0;
  M.response.X_Max_Moment = 0.0;
  M.response.Max_Total_Stress = 0.0;
  M.response.Max_Shear = 0.0;
  M.response.X_Max_Shear = 0.0;

  const Table_Layout& t = M.options.PrintNarrowReport ? kNarrow : kWide;
  if (report && pile) Write_Table_Heading(t);

  // A non-positive increment prints every node. An increment of 5 prints nodes 1, 6, 11 and so on.
  const std::int32_t step = M.options.Printing_Increment > 0 ? M.options.Printing_Increment : 1;
  const std::string_view line10 =
      M.options.IUNITS == USCS
          ? ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
          : ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";

  for (std::int32_t i = 1; i <= n; ++i) {
    Compute_Moment_Shear_Slope_At_Node(i);
    Track_Node_Maxima(i, lc);
    const double yi = M.nodes.Node_Y(i);
    const double p = M.response.Soil_Reaction_at_Node;

    // Nodes 1 and 2 only seed M_prev, which ends up holding node 2's moment for the check at node
    // 3. Node n is evaluated but never checked.
    if (i <= 2) {
      V.M_prev = M.response.Moment_at_Node;
    } else if (i < n) {
      Verify_Output_Equilibrium(i, 1);
    }

    // Node results are stored for every node, whether or not the node is printed.
    M.case_results.Case_Node_Y(i, lc) = yi;
    M.case_results.Case_Node_Moment(i, lc) = M.response.Moment_at_Node;
    M.case_results.Case_Node_Shear(i, lc) = M.response.Shear_at_Node;
    M.case_results.Case_Node_p(i, lc) = p;
    M.case_results.Case_Node_EI(i, lc) = M.nodes.Node_EI(i);

    const double y_out = Output_Value(yi);
    const double m_out = Output_Value(M.response.Moment_at_Node);
    const double v_out = Output_Value(M.response.Shear_at_Node);
    const double p_out = Output_Value(p);

    // The head shear is kept in its output form: the summary tables show what the node
    // table shows.
    if (i == 1) {
      // Both head-shear entries take the rounded output value. The moment and deflection stored
      // for the head are unrounded.
      M.case_results.Case_Top_Shear(lc) = v_out;
      M.case_results.Case_Head_Shear(lc) = v_out;
      M.case_results.Case_Head_Slope(lc) = M.response.Head_Slope;
      M.case_results.Case_Head_Moment(lc) = M.response.Moment_at_Node;
      M.case_results.Case_Head_Y(lc) = yi;
    }

    // "(6ES15.7,T105,A,I3,A)", field by field: the format of the one line of every node.
    for (double x : {M.nodes.Node_X(i), y_out, m_out, v_out, p_out, M.nodes.Node_EI(i)})
      Plot_File.field_ES(x, 15, 7);
    Plot_File.tab_to(105);
    Plot_File.put("Line 10(");
    Plot_File.field_I(i, 3);
    Plot_File.put(line10);
    Plot_File.end_line();

    // The node is printed when (i - 1) is a multiple of the step, so node 1 is always printed.
    if ((i - 1) % step == 0 && report && pile) {
      // Each end node has only half an increment of soil. For example, with h = 12 and Es = 100,
      // the ends get 600 and the interior nodes get 1200.
      const double es_h =
          (i == 1 || i == n) ? M.nodes.Node_Es(i) * h / 2.0 : M.nodes.Node_Es(i) * h;
      for (int c = 0; c < t.count; ++c) {
        double x = 0.0;
        switch (t.column[c]) {
          case 1:
            // Node_X is divided by Inches_Per_Foot to print feet in USCS.
            x = M.options.IUNITS == USCS ? M.nodes.Node_X(i) / Inches_Per_Foot : M.nodes.Node_X(i);
            break;
          case 2:
            x = y_out;
            break;
          case 3:
            x = m_out;
            break;
          case 4:
            x = v_out;
            break;
          case 5:
            x = M.response.Slope_at_Node;
            break;
          case 6:
            x = M.response.Total_Stress_at_Node;
            break;
          case 7:
            x = M.nodes.Node_EI(i);
            break;
          case 8:
            x = p_out;
            break;
          case 9:
            x = es_h;
            break;
          default:
            // Column 10, the distributed lateral load, is the only column the switch sends to
            // default.
            x = M.nodes.Node_Q(i);
            break;
        }
        Write_Real_Value(x, t.width);
        Write_Column_Gap(t, c);
      }
      End_Report_Line();
    }
  }

  // The narrow layout has no total-stress column, so it gets no note about it.
  if (report && pile && !M.options.PrintNarrowReport) Write_Total_Stress_Note();

  // The top deflection is stored unrounded, and the top rotation repeats the head slope stored at
  // node 1.
  M.case_results.Case_Top_Y(lc) = M.nodes.Node_Y(1);
  M.case_results.Case_Top_Rotation(lc) = M.case_results.Case_Head_Slope(lc);
  M.case_results.Case_Max_Moment(lc) = M.response.Max_Moment;
  M.case_results.Case_Max_Shear(lc) = M.response.Max_Shear;
  M.case_results.Case_X_Max_Moment(lc) = M.response.X_Max_Moment;
  M.case_results.Case_X_Max_Shear(lc) = M.response.X_Max_Shear;

  // The summary prints the maxima that Track_Node_Maxima collected over all nodes, not only over
  // the printed ones.
  if (report) Write_Output_Summary(lc, iterations);
}

}  // namespace kavro
