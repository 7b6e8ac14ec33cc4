// The distributed lateral loads of the LRFD load groups at the nodes: per load type the
// mean unfactored intensity over each node's tributary length.
#include <cstdint>
#include <string_view>

#include "analyses/analyses.h"
#include "model/model.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"

namespace kavro {

namespace {

constexpr std::string_view kLoad_Type_Names[LRFD_Load_Types] = {
    "Dead Loads",      "Live Loads",  "Earthquake Loads", "Impact Loads",
    "Wind Loads",      "Water Loads", "Ice Loads",        "Horizontal Soil Pressures",
    "Live Roof Loads", "Rain Loads",  "Snow Loads",       "Temperature Loads",
    "Special Loads"};

// One profile of points along the pile (positions ascending, as the input gives them).
struct Profile {
  FArray<double, 1, Max_LRFD_Dist_Points> D;
  FArray<double, 1, Max_LRFD_Dist_Points> Q;
  std::int32_t n = 0;
};

// Intensity at x on the segment that ends at point b (D(b - 1) < x <= D(b)): Q(b) at the
// point itself, otherwise linear between the two points. The first point has no segment
// before it and gives its own intensity.
double Interpolated(const Profile& p, std::int32_t b, double x) {
  if (b == 1 || x == p.D(b)) return p.Q(b);
  const std::int32_t a = b - 1;
  return p.Q(a) + (p.Q(b) - p.Q(a)) * (x - p.D(a)) / (p.D(b) - p.D(a));
}

// Cursors of the point searches, carried from node to node: the tributary intervals of
// ascending nodes move down the pile, so each search resumes where the last one ended and
// one load costs one pass over its points.
struct Search {
  std::int32_t e = 1;  // no point before it lies at or below the last lower end
  std::int32_t d = 1;  // no point before it lies at or below the last upper end
  double lo = 0.0;
  double hi = 0.0;
};

// Integral of the profile over [lo, hi], cut to its first and last points. At a step (two
// points at one position) the part above takes the first point's intensity and the part
// below the second's. Returns false when the interval holds no part of the profile.
bool Integrate(const Profile& p, double lo, double hi, Search& s, double& integral) {
  const std::int32_t n = p.n;
  if (lo > p.D(n) || hi <= p.D(1)) return false;
  // A node above the last one restarts the searches (the layouts of the analyses never
  // do this, but a search must not skip points that it has not seen).
  if (lo < s.lo || hi < s.hi) s = Search{};
  s.lo = lo;
  s.hi = hi;

  // Lower end. The searches stop at the last point, so a position that is not a number
  // gives a sum that is not a number, never a point outside the profile.
  while (s.e < n && !(p.D(s.e) >= lo)) ++s.e;
  std::int32_t e = s.e;
  double q_lo = 0.0;
  if (e == 1 && lo < p.D(1)) {
    lo = p.D(1);
    q_lo = p.Q(1);
  } else {
    q_lo = Interpolated(p, e, lo);
    if (lo == p.D(e) && e < n && p.D(e + 1) == p.D(e)) {
      e += 1;
      q_lo = p.Q(e);
    }
  }

  // Upper end.
  std::int32_t d = n;
  double q_hi = 0.0;
  if (hi > p.D(n)) {
    hi = p.D(n);
    q_hi = p.Q(n);
  } else {
    while (s.d < n && !(p.D(s.d) >= hi)) ++s.d;
    d = s.d;
    q_hi = Interpolated(p, d, hi);
  }

  if (d <= e) {
    integral = (q_lo + q_hi) * (hi - lo) / 2.0;
    return true;
  }
  double sum = (p.D(e) - lo) * (q_lo + p.Q(e)) / 2.0;
  for (std::int32_t j = e; j <= d - 2; ++j) {
    sum += (p.D(j + 1) - p.D(j)) * (p.Q(j) + p.Q(j + 1)) / 2.0;
  }
  sum += (hi - p.D(d - 1)) * (p.Q(d - 1) + q_hi) / 2.0;
  integral = sum;
  return true;
}

void Write_Load_Type_Block(std::int32_t k, std::int32_t N) {
  Text_File& r = Report_File;
  r.blank_lines(2);
  r.line("Distributed Lateral Loads for LRFD:");
  r.line("-----------------------------------");
  r.end_line();
  r.end_line();
  r.put("Sums of Distributed Lateral Load Per Unit Length due to ");
  r.line(M.lrfd_combinations.LRFD_Load_Type_Names(k).view());
  r.end_line();
  r.line("   Depth     Distributed Load");
  r.write("(T5,A,T19,A)", {M.labels.Label_Length.view(), M.labels.Label_Line_Load.trimmed()});
  r.line("----------   ----------------");
  for (std::int32_t i = 1; i <= N; ++i) {
    const double q = M.lrfd_combinations.Factored_Dist_Load(i, k);
    if (q != 0.0) r.write("(F10.2,TR3,F10.2)", {M.nodes.Node_X(i), q});
  }
  r.blank_lines(2);
}

}  // namespace

void Compute_LRFD_Distributed_Loads() {
  for (std::int32_t k = 1; k <= LRFD_Load_Types; ++k) {
    M.lrfd_combinations.LRFD_Load_Type_Names(k) = kLoad_Type_Names[k - 1];
  }
  M.lrfd_combinations.Factored_Dist_Load.fill(0.0);

  const std::int32_t N = Count_Within(M.nodes.i_Number_of_Nodes, Max_Node_Slots);
  const double h = M.nodes.Increment_Length;
  const double L = M.geometry.Pile_Length;
  const std::int32_t loads = Count_Within(M.lrfd_loads.i_Number_of_LRFD_Loads, Max_LRFD_Loads);

  Profile p;
  for (std::int32_t k = 1; k <= LRFD_Load_Types; ++k) {
    for (std::int32_t g = 1; g <= loads; ++g) {
      if (M.lrfd_loads.i_LRFD_Load_Type(g) != k) continue;
      p.n = Count_Within(M.lrfd_loads.i_LRFD_Dist_Points(g), Max_LRFD_Dist_Points);
      if (p.n < 1) continue;
      for (std::int32_t j = 1; j <= p.n; ++j) {
        p.D(j) = M.lrfd_loads.LRFD_Dist_Depth(j, g);
        p.Q(j) = M.lrfd_loads.LRFD_Dist_Load(j, g);
      }
      Search s;
      for (std::int32_t i = 1; i <= N; ++i) {
        const double x = M.nodes.Node_X(i);
        const double lo = x - h / 2.0 > 0.0 ? x - h / 2.0 : 0.0;
        const double hi = x + h / 2.0 < L ? x + h / 2.0 : L;
        double integral = 0.0;
        if (Integrate(p, lo, hi, s, integral))
          M.lrfd_combinations.Factored_Dist_Load(i, k) += integral;
      }
    }
  }

  // Mean intensities: the head and the tip have half a tributary length.
  for (std::int32_t k = 1; k <= LRFD_Load_Types; ++k) {
    for (std::int32_t i = 1; i <= N; ++i) {
      const double length = (i == 1 || i == N) ? h / 2.0 : h;
      M.lrfd_combinations.Factored_Dist_Load(i, k) =
          M.lrfd_combinations.Factored_Dist_Load(i, k) / length;
    }
  }

  // A block for every load type that reaches a node; a value that is not a number counts.
  for (std::int32_t k = 1; k <= LRFD_Load_Types; ++k) {
    bool any = false;
    for (std::int32_t i = 1; i <= N && !any; ++i)
      any = M.lrfd_combinations.Factored_Dist_Load(i, k) != 0.0;
    if (any) Write_Load_Type_Block(k, N);
  }
}

}  // namespace kavro
