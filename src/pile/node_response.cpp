// The pile's internal forces read off a deflected shape, node by node, and the bending
// stiffness of every node brought up to date with the moment it now carries.
#include <cmath>
#include <cstdint>

#include "model/model.h"
#include "model/units.h"
#include "pile/pile_numerics.h"

namespace kavro {

namespace {

// Deflection of node j, including the two imaginary nodes above the head.
double Y_At(std::int32_t j) {
  if (j >= 1) return M.nodes.Node_Y(j);
  return M.iteration.Y_Above_Head(j);
}

// Moment-curvature tables are in kips and inches in US customary runs.
double Table_Factor() { return M.options.IUNITS == USCS ? Pounds_Per_Kip : 1.0; }

// Curvature at node i from the deflections; none at the tip, where the moment is 0.
double Curvature_At_Node(std::int32_t i) {
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  const double h2 = M.nodes.Increment_Length * M.nodes.Increment_Length;
  if (i >= n) return 0.0;
  return std::fabs(Y_At(i + 1) - 2.0 * Y_At(i) + Y_At(i - 1)) / h2;
}

}  // namespace

void Compute_Moment_Shear_Slope_At_Node(std::int32_t i) {
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  const double h = M.nodes.Increment_Length;
  const double h2 = h * h;
  const double h3 = h * h2;
  const double P = M.head.Axial_Load;
  auto& R = M.nodes.Node_EI;
  const std::int32_t section = M.nodes.i_Node_Section(i);
  const bool elastic = fn_Is_Elastic_Section(section) != 0;

  M.response.Shear_at_Node = M.head.Tip_Shear_Force;
  // The solver's rule for node 2. Node 2's section decides, not node i's: below a head of
  // another section (a top section that ends between the first two nodes) an elastic node
  // 2 would keep the head's stiffness for good, as no update writes it back.
  if (i <= 2) Give_Node_2_The_Head_Stiffness();

  if (i == 1) {
    const double y_m1 = Y_At(-1), y0 = Y_At(0), y1 = Y_At(1), y2 = Y_At(2), y3 = Y_At(3);
    double S1 = (y2 - y0) / (2.0 * h);
    const double M1 = R(1) * (y2 - 2.0 * y1 + y0) / h2;
    // The shear (M(2) - M(0)) / (2h) + P S1, M(0) with the head's stiffness as node 1's row
    // takes it: the third difference over R(1), plus what a stiffness that changes below
    // the head adds to the moment at node 2.
    double V1 = R(1) * (y3 - 2.0 * y2 + 2.0 * y0 - y_m1) / (2.0 * h3) + P * S1;
    if (R(2) != R(1)) V1 += (R(2) - R(1)) * (y1 - 2.0 * y2 + y3) / (2.0 * h3);
    const std::int32_t type = M.head.i_Type_BC;
    if (type == Head_Deflection_And_Slope) {
      // The head slope is the one the solution was made for; the shear follows from a
      // one-sided difference of the moments, as the imaginary nodes carry no shear here.
      S1 = M.head.BC_Slope;
      const double M2 = R(2) * (y1 - 2.0 * y2 + y3) / h2;
      const double M3 = R(3) * (y2 - 2.0 * y3 + Y_At(4)) / h2;
      V1 = P * S1 + (4.0 * M2 - 3.0 * M1 - M3) / (2.0 * h);
    }
    // What the solution gives at the head where the type does not prescribe it.
    if (type == Head_Deflection_And_Moment || type == Head_Deflection_And_Slope)
      M.head.BC_Shear = V1;
    if (type == Head_Shear_And_Slope || type == Head_Shear_And_Rotational_Stiffness ||
        type == Head_Deflection_And_Slope)
      M.head.BC_Moment = M1;
    M.response.Moment_at_Node = M1;
    M.response.Shear_at_Node = V1;
    M.response.Slope_at_Node = S1;
    M.response.Head_Slope = S1;
    M.nodes.Node_Moment(1) = M1;
  } else if (i == n) {
    M.response.Moment_at_Node = 0.0;
    M.nodes.Node_Moment(n) = 0.0;
    M.response.Slope_at_Node = (M.nodes.Node_Y(n) - M.nodes.Node_Y(n - 1)) / h;
  } else {
    const double Mi = R(i) * (Y_At(i - 1) - 2.0 * Y_At(i) + Y_At(i + 1)) / h2;
    const double S = (Y_At(i + 1) - Y_At(i - 1)) / (2.0 * h);
    const double M_next = R(i + 1) * (Y_At(i) - 2.0 * Y_At(i + 1) + Y_At(i + 2)) / h2;
    const double V = P * S + (M_next - M.nodes.Node_Moment(i - 1)) / (2.0 * h);
    M.response.Moment_at_Node = Mi;
    M.nodes.Node_Moment(i) = Mi;
    M.response.Slope_at_Node = S;
    M.response.Shear_at_Node = V;
  }

  Pile_Properties_At_Node(i, M.nodes.Node_X(i));

  M.response.Total_Stress_at_Node = 0.0;
  if (M.at_depth.Inertia_at_X != 0.0 && M.at_depth.Area_at_X != 0.0) {
    // The fibre distance is half the depth in the bending direction: the p-y width for
    // round shapes, the pole's own diameter for an embedded pole, and for a rectangle (at
    // the node) and an H-pile the depth that their moment of inertia is taken over.
    const std::int32_t shape = elastic ? M.sections.Pile_Section(section).i_Elastic_Shape : 0;
    const bool own_depth = Has_Own_Bending_Depth(shape);
    const double e = (own_depth ? M.at_depth.Stress_Diameter_at_X : M.at_depth.Diameter_at_X) / 2.0;
    M.response.Total_Stress_at_Node =
        std::fabs(P) / M.at_depth.Area_at_X +
        std::fabs(M.response.Moment_at_Node) * e / M.at_depth.Inertia_at_X;
  }
  if (std::fabs(M.response.Total_Stress_at_Node) > std::fabs(M.response.Max_Total_Stress)) {
    M.response.Max_Total_Stress = M.response.Total_Stress_at_Node;
  }
}

double fn_Nonlinear_EI_at_Node(std::int32_t i, std::int32_t s, std::int32_t t) {
  const double f = Table_Factor();
  const std::int32_t np = M.mc_tables.i_MC_Points(s, t);
  auto K = [s, t](std::int32_t p) { return M.mc_tables.MC_Curvature(s, t, p); };
  auto E = [s, t](std::int32_t p) { return M.mc_tables.MC_EI(s, t, p); };
  auto Mc = [s, t](std::int32_t p) { return M.mc_tables.MC_Moment(s, t, p); };

  // The second point of a curve carries its initial (elastic) stiffness.
  M.nodes.Node_EI0(i) = f * E(2);
  if (np < 2) return f * E(2);  // no curve beyond its initial stiffness
  const double moment = M.nodes.Node_Moment(i) / f;
  if (std::fabs(moment) <= Mc(2)) return f * E(2);
  const double phi = Curvature_At_Node(i);
  if (phi <= K(2)) return f * E(2);
  // Beyond the curve the moment stays at its last point.
  if (phi >= K(np)) return f * Mc(np) / phi;
  // Curvatures that do not rise leave no interval holding phi: the last point stands.
  double Mi = Mc(np);
  for (std::int32_t p = 2; p <= np - 1; ++p) {
    if (K(p) < phi && phi <= K(p + 1)) {
      Mi = Mc(p) == Mc(p + 1) ? Mc(p)
                              : Mc(p) + (Mc(p + 1) - Mc(p)) * (phi - K(p)) / (K(p + 1) - K(p));
      break;
    }
  }
  return f * Mi / phi;
}

double Head_Axial_Load_In_Table_Units() {
  return M.options.IUNITS == USCS ? M.head.Axial_Load / Pounds_Per_Kip : M.head.Axial_Load;
}

void Update_Nodal_EI(std::int32_t k, double P) {
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  const std::int32_t nt = M.axial_thrusts.i_Number_of_Thrusts;
  const double f = Table_Factor();
  // Only a thrust index of the table names a curve; an empty table gives index 0, which
  // the load-case loop reports, and no curve is ever read for it.
  const bool has_curve = k >= 1 && k <= nt;

  for (std::int32_t i = 1; i <= n; ++i) {
    // The node's own section gives its curve, as it gives its type and its properties.
    const std::int32_t j = M.nodes.i_Node_Section(i);
    const std::int32_t type = M.sections.Pile_Section(j).i_Section_Type;
    if (type == Section_Elastic) continue;  // elastic sections keep their stiffness

    Compute_Moment_Shear_Slope_At_Node(i);
    const double moment = M.nodes.Node_Moment(i) / f;

    if (type == Section_Elastic_Plastic) {
      const double Mp = M.nodes.Node_Mcap(i) / f;
      const double Mt = has_curve && M.mc_tables.MC_Moment(j, k, 2) > std::fabs(moment)
                            ? M.mc_tables.MC_Moment(j, k, 2)
                            : std::fabs(moment);
      if (Mp <= Mt) {
        const double phi = Curvature_At_Node(i);
        if (phi != 0.0) {
          M.nodes.Node_EI(i) = std::fabs(Mp / phi) * f;
          continue;
        }
      }
      M.nodes.Node_EI(i) = M.at_depth.EI_at_X;
      M.nodes.Node_EI0(i) = M.at_depth.EI_at_X;
      continue;
    }

    if (!has_curve) continue;
    const double E1 = fn_Nonlinear_EI_at_Node(i, j, k);
    M.nodes.Node_EI(i) = E1;
    // Two equal thrusts in the table leave nothing to interpolate: the lower curve holds.
    if (k < nt && P > M.axial_thrusts.Axial_Thrust(1) &&
        M.axial_thrusts.Axial_Thrust(k + 1) != M.axial_thrusts.Axial_Thrust(k)) {
      const double E2 = fn_Nonlinear_EI_at_Node(i, j, k + 1);
      M.nodes.Node_EI(i) =
          E2 - (E2 - E1) * (M.axial_thrusts.Axial_Thrust(k + 1) - P) /
                   (M.axial_thrusts.Axial_Thrust(k + 1) - M.axial_thrusts.Axial_Thrust(k));
    }
  }
}

}  // namespace kavro
