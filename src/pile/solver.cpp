// The finite-difference solution of the pile as a beam-column on springs.
//
// The five-point difference equations of the nodes are eliminated from the tip upward
// into the recursion y(m) = f(m) + t(m) + b(m) y(m-1) - a(m) y(m-2), without ever
// forming the banded matrix; the pile-head conditions then close a dense system of
// order 5 or 4 (or a closed form), and the deflections follow from the head down. Work
// and storage are linear in the number of nodes; nothing is allocated.
#include <cmath>
#include <cstdint>

#include "model/model.h"
#include "pile/pile_numerics.h"
#include "report/errors.h"
#include "report/files.h"

namespace kavro {

namespace {

using Node_Column = FArray<double, 1, decltype(M.nodes.Node_Y)::hi()>;

// Scratch of the solver. The head system stays between calls: a system of order 4 leaves
// the fifth row and column as they were, and x holds the previous head solution, both of
// which the dump of a failed elimination shows.
struct Solver_Work {
  Node_Column a, b, f, t;
  Head_Matrix A;
  Head_Vector rhs;
  Head_Vector x;
};
Solver_Work W;

// Tip shear force at the tip deflection of the previous solution.
double Tip_Shear_From_Curve(double y_tip) {
  const double u = std::fabs(y_tip);
  const std::int32_t nt = M.tip_shear.i_Tip_Points;
  if (nt < 1) return 0.0;  // no curve: no resistance at the tip
  auto X = [](std::int32_t j) { return M.tip_shear.Tip_Displacement(j); };
  auto F = [](std::int32_t j) { return M.tip_shear.Tip_Shear(j); };
  double T = 0.0;
  bool found = false;
  if (nt >= 2) {
    for (std::int32_t j = 2; j <= nt; ++j) {
      if (X(j) >= u) {
        T = F(j - 1) + (u - X(j - 1)) * (F(j) - F(j - 1)) / (X(j) - X(j - 1));
        found = true;
        break;
      }
    }
  }
  if (u > X(nt)) {
    T = F(nt);
    found = true;
  }
  // A curve of one point, with the tip not beyond it: the curve's own value. Taking the
  // previous call's force here would flip its sign from call to call.
  if (!found) T = F(1);
  if (y_tip < 0.0) T = -T;
  return T;
}

void Write_Vector_Dump(Text_File& file, const char* title, const char* name, const Head_Vector& v) {
  file.blank_lines(2);
  file.line(title);
  file.line("");
  for (int i = 1; i <= 5; ++i) {
    file.write("(A,I0,A,ES12.4)", {name, i, "} = ", v(i)});
  }
  file.line("");
}

void Write_Pivot_Error(Text_File& file, const char* problem, std::int32_t k, double pivot,
                       const Head_Matrix& A, const Head_Vector& b, const Head_Vector& x) {
  file.blank_lines(2);
  file.line(msg::Small_Pivot.heading);
  file.line("");
  file.line(problem);
  file.write("(A,I0)", {"          Node number = ", static_cast<int>(k)});
  file.write("(A,ES12.5)", {"          Pivot value = ", pivot});
  file.line("");
  file.line("Solution: This error usually occurs when a lateral bearing capacity failure occurs. ");
  file.line("          Reduce the load on the pile and repeat the analysis.");
  file.line("          You may also consider increasing pile diameter or pile length.");
  file.blank_lines(2);
  file.line("[A] matrix ");
  file.line("");
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 5; ++j) {
      // Five blanks separate the cells; the line ends with the last value.
      file.write(j == 1 ? "(A,I0,A,I0,A,ES12.4)" : "(5X,A,I0,A,I0,A,ES12.4)",
                 {"A[", i, ",", j, "] = ", A(i, j)}, false);
    }
    file.end_line();
  }
  file.line("");
  Write_Vector_Dump(file, "{b} vector ", "b{", b);
  Write_Vector_Dump(file, "{x} vector ", "x{", x);
}

// The elimination; false after a small pivot (error written and recorded).
bool Gauss_Eliminate(Head_Matrix& A, Head_Vector& b, Head_Vector& x, std::int32_t n) {
  for (std::int32_t k = 1; k <= n - 1; ++k) {
    if (std::fabs(A(k, k)) < 1e-50) {
      const double pivot = A(k, k);
      Write_Pivot_Error(Report_File,
                        "Problem:  Solution failed due to small pivot value in Gauss solver.", k,
                        pivot, A, b, x);
      Write_Pivot_Error(Message_File, "Problem:  Solution failed due to small pivot value.", k,
                        pivot, A, b, x);
      Record_Error(msg::Small_Pivot);
      return false;
    }
    for (std::int32_t i = k + 1; i <= n; ++i) {
      if (A(i, k) == 0.0) continue;
      const double r = A(i, k) / A(k, k);
      for (std::int32_t j = k + 1; j <= n; ++j) A(i, j) = A(i, j) - r * A(k, j);
      b(i) = b(i) - r * b(k);
    }
  }
  x(n) = b(n) / A(n, n);
  for (std::int32_t i = n - 1; i >= 1; --i) {
    double sum = 0.0;
    for (std::int32_t j = i + 1; j <= n; ++j) sum = sum + A(i, j) * x(j);
    x(i) = (b(i) - sum) / A(i, i);
  }
  return true;
}

}  // namespace

Case_Head_Loads fn_Case_Head_Loads(std::int32_t lc) {
  if (M.options.UseLRFD) {
    return {Head_Shear_And_Moment, M.lrfd_combinations.Factored_Shear(lc),
            M.lrfd_combinations.Factored_Moment(lc), M.lrfd_combinations.Factored_Axial(lc)};
  }
  return {M.load_cases.i_Load_Type(lc), M.load_cases.Load_Condition_1(lc),
          M.load_cases.Load_Condition_2(lc), M.load_cases.Axial_Thrust_Load(lc)};
}

void Set_Pile_Head_Condition(std::int32_t type, double condition_1, double condition_2,
                             double axial) {
  M.head.Tip_Shear_Force = 0.0;
  M.head.i_Type_BC = type;
  M.head.Axial_Load = axial;
  switch (type) {
    case Head_Shear_And_Moment:
      M.head.BC_Shear = condition_1;
      M.head.BC_Moment = condition_2;
      break;
    case Head_Shear_And_Slope:
      M.head.BC_Shear = condition_1;
      M.head.BC_Slope = condition_2;
      break;
    case Head_Shear_And_Rotational_Stiffness:
      M.head.BC_Shear = condition_1;
      M.head.BC_Rot_Stiffness = condition_2;
      break;
    case Head_Deflection_And_Moment:
      M.head.BC_Deflection = condition_1;
      M.head.BC_Moment = condition_2;
      break;
    case Head_Deflection_And_Slope:
      M.head.BC_Deflection = condition_1;
      M.head.BC_Slope = condition_2;
      break;
    default:
      break;
  }
}

void Give_Node_2_The_Head_Stiffness() {
  if (fn_Is_Elastic_Section(M.nodes.i_Node_Section(2)) == 0)
    M.nodes.Node_EI(2) = M.nodes.Node_EI(1);
}

void Clear_Solver_Work() {
  W.A.fill(0.0);
  W.rhs.fill(0.0);
  W.x.fill(0.0);
}

void Gauss_Solver(Head_Matrix& A, Head_Vector& b, Head_Vector& x, std::int32_t n) {
  Gauss_Eliminate(A, b, x, n);
}

void Solve_Finite_Difference_Equations(std::int32_t iteration) {
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  const double h = M.nodes.Increment_Length;
  const double P = M.head.Axial_Load;
  const double h2 = h * h;
  const double h3 = h * h2;
  const double h4 = h2 * h2;
  const double Ph2 = P * h2;
  auto& R = M.nodes.Node_EI;
  auto& k = M.nodes.Node_Es;
  auto& q = M.nodes.Node_Q;
  auto& y = M.nodes.Node_Y;
  auto& a = W.a;
  auto& b = W.b;
  auto& f = W.f;
  auto& t = W.t;

  // Preparation: node 2 takes the head's stiffness, the first iteration has no previous
  // change, and the tip shear comes from its curve.
  Give_Node_2_The_Head_Stiffness();
  if (iteration == 1) M.iteration.Prev_Max_Change_Y = 0.0;
  const double T = M.options.UseTipShear ? Tip_Shear_From_Curve(y(n)) : 0.0;
  M.head.Tip_Shear_Force = T;

  // Elimination from the tip. f carries the lateral load terms, t the tip shear.
  {
    const double S = R(n - 1) + R(n);
    const double d = k(n) * h4 + S - 2.0 * Ph2;
    a(n) = S / d;
    b(n) = 2.0 * (S - Ph2) / d;
    f(n) = q(n) * h4 / d;
    t(n) = -2.0 * T * h3 / d;
  }
  {
    const std::int32_t m = n - 1;
    const double G = 2.0 * R(m) - Ph2;
    const double d = R(m - 1) + 4.0 * R(m) + k(m) * h4 - 2.0 * Ph2 - b(n) * G;
    a(m) = R(m - 1) / d;
    b(m) = (2.0 * R(m) + 2.0 * R(m - 1) - Ph2 - a(n) * G) / d;
    f(m) = (q(m) * h4 + G * f(n)) / d;
    t(m) = G * t(n) / d;
  }
  if (n > 2) {
    for (std::int32_t m = n - 2; m >= 1; --m) {
      const double Rm1 = m == 1 ? R(1) : R(m - 1);  // R(0) := R(1) at the head
      const double G = 2.0 * R(m) + (2.0 - b(m + 2)) * R(m + 1) - Ph2;
      const double d =
          Rm1 + 4.0 * R(m) + R(m + 1) - 2.0 * Ph2 + k(m) * h4 - a(m + 2) * R(m + 1) - b(m + 1) * G;
      a(m) = Rm1 / d;
      b(m) = (2.0 * Rm1 + 2.0 * R(m) - Ph2 - a(m + 1) * G) / d;
      f(m) = (q(m) * h4 + G * f(m + 1) - R(m + 1) * f(m + 2)) / d;
      t(m) = (G * t(m + 1) - R(m + 1) * t(m + 2)) / d;
    }
  }

  // The pile-head system.
  auto e = [&](std::int32_t m) { return f(m) + t(m); };
  const double y1o = y(1), y2o = y(2);
  double y1 = y(1), y2 = y(2), y0 = M.iteration.Y_Above_Head(0), ym1 = M.iteration.Y_Above_Head(-1);
  const std::int32_t type_bc = M.head.i_Type_BC;
  if (type_bc == Head_Shear_And_Moment || type_bc == Head_Shear_And_Slope ||
      type_bc == Head_Shear_And_Rotational_Stiffness) {
    Head_Matrix& A = W.A;
    Head_Vector& r = W.rhs;
    const double c0 = 2.0 - Ph2 / R(1);
    // The shear row, scaled by 2h^3 / R(1): V = (M(2) - M(0)) / (2h) + P (y(2) - y(0)) / (2h)
    // with M(j) = R(j) (y(j+1) - 2y(j) + y(j-1)) / h^2 and R(0) = R(1), as node 1's row
    // takes it; so the head shear is the one the rows below carry down to the soil, also
    // when the stiffness changes below the head. With R(2) = R(1), r2 is 1 and the row is
    // the third difference over the head's stiffness alone.
    const double r2 = R(2) / R(1);
    A.fill(0.0);
    A(1, 1) = r2;
    A(1, 2) = -(2.0 * r2 - Ph2 / R(1));
    A(1, 3) = r2 - 1.0;
    A(1, 4) = c0;
    A(1, 5) = -1.0;
    r(1) = 2.0 * M.head.BC_Shear * h3 / R(1);
    A(2, 1) = 1.0;
    A(2, 2) = -b(3);
    A(2, 3) = a(3);
    r(2) = e(3);
    A(3, 2) = 1.0;
    A(3, 3) = -b(2);
    A(3, 4) = a(2);
    r(3) = e(2);
    if (type_bc == Head_Shear_And_Moment) {
      A(4, 2) = 1.0;
      A(4, 3) = -2.0;
      A(4, 4) = 1.0;
      r(4) = M.head.BC_Moment * h2 / R(1);
    } else if (type_bc == Head_Shear_And_Slope) {
      A(4, 2) = 1.0;
      A(4, 4) = -1.0;
      r(4) = 2.0 * h * M.head.BC_Slope;
    } else {
      const double hk = h * M.head.BC_Rot_Stiffness / (2.0 * R(1));
      A(4, 2) = 1.0 - hk;
      A(4, 3) = -2.0;
      A(4, 4) = 1.0 + hk;
      r(4) = 0.0;
    }
    A(5, 3) = 1.0;
    A(5, 4) = -b(1);
    A(5, 5) = a(1);
    r(5) = e(1);
    if (!Gauss_Eliminate(A, r, W.x, 5)) return;  // every deflection keeps its value
    y2 = W.x(2);
    y1 = W.x(3);
    y0 = W.x(4);
    ym1 = W.x(5);
  } else if (type_bc == Head_Deflection_And_Moment) {
    Head_Matrix& A = W.A;
    Head_Vector& r = W.rhs;
    for (int i = 1; i <= 4; ++i) {
      for (int j = 1; j <= 4; ++j) A(i, j) = 0.0;
    }
    A(1, 1) = 1.0;
    A(1, 2) = -2.0;
    A(1, 3) = 1.0;
    r(1) = M.head.BC_Moment * h2 / R(1);
    A(2, 2) = 1.0;
    r(2) = M.head.BC_Deflection;
    A(3, 1) = 1.0;
    A(3, 2) = -b(2);
    A(3, 3) = a(2);
    r(3) = e(2);
    A(4, 2) = 1.0;
    A(4, 3) = -b(1);
    A(4, 4) = a(1);
    r(4) = e(1);
    if (!Gauss_Eliminate(A, r, W.x, 4)) return;
    y2 = W.x(1);
    y1 = W.x(2);
    y0 = W.x(3);
    ym1 = W.x(4);
  } else if (type_bc == Head_Deflection_And_Slope) {
    const double g = 2.0 * h * M.head.BC_Slope;
    y1 = M.head.BC_Deflection + M.nodes.Node_Soil_Movement(1);
    y2 = (e(2) + b(2) * y1 + a(2) * g) / (1.0 + a(2));
    y0 = y2 - g;
    ym1 = (e(1) + b(1) * y0 - y1) / a(1);
  }
  y(1) = y1;
  y(2) = y2;
  M.iteration.Y_Above_Head(0) = y0;
  M.iteration.Y_Above_Head(-1) = ym1;

  // Deflections from the head down, and the largest change against the previous
  // solution. A change that is not a number is kept, so that the caller sees it.
  const double c1 = std::fabs(y1o - y(1)), c2 = std::fabs(y2o - y(2));
  M.iteration.i_Node_Max_Change = 2;
  M.iteration.Max_Change_Y = (std::isnan(c1) || std::isnan(c2)) ? c1 + c2 : (c2 > c1 ? c2 : c1);
  for (std::int32_t m = 3; m <= n; ++m) {
    const double old = y(m);
    y(m) = f(m) + t(m) + b(m) * y(m - 1) - a(m) * y(m - 2);
    const double change = std::fabs(old - y(m));
    if (change > M.iteration.Max_Change_Y) {
      M.iteration.i_Node_Max_Change = m;
      M.iteration.Max_Change_Y = change;
    }
  }
  M.iteration.Delta_Max_Change_Y =
      std::fabs(M.iteration.Max_Change_Y - M.iteration.Prev_Max_Change_Y);
  M.iteration.Prev_Max_Change_Y = M.iteration.Max_Change_Y;
  y(n + 1) = 2.0 * y(n) - y(n - 1);
}

void Write_Error_Node_Table(std::int32_t load_condition, std::int32_t error_status) {
  Text_File& out = Report_File;
  out.line("");
  if (error_status <= 199) {
    out.write("(A,I0)", {"Error Report After Input Error ", static_cast<int>(error_status - 100)});
  } else {
    out.write("(A,I0)",
              {"Error Report After Runtime Error ", static_cast<int>(error_status - 200)});
  }
  out.line("");
  out.write("(A,I0)", {"Pile-head loading condition = ", static_cast<int>(load_condition)});
  out.line("");
  out.write("(A10,5(4X,A10))", {"Node", "Depth", "Layer", "y", "EI", "Es"});
  for (std::int32_t i = 1; i <= M.nodes.i_Number_of_Nodes; ++i) {
    std::int32_t layer = 0;
    for (std::int32_t L = 1; L <= decltype(M.soil_layers.i_TopNodeInLayer)::hi(); ++L) {
      if (M.soil_layers.i_TopNodeInLayer(L) <= i && i <= M.soil_layers.i_BottomNodeInLayer(L)) {
        layer = L;
        break;
      }
    }
    out.write("(I10,2X,ES12.3,2X,I10,4X,ES12.3,2X,ES12.3,2X,ES12.3)",
              {static_cast<int>(i), M.nodes.Node_X(i), static_cast<int>(layer), M.nodes.Node_Y(i),
               M.nodes.Node_EI(i), M.nodes.Node_Es(i)});
  }
}

}  // namespace kavro
