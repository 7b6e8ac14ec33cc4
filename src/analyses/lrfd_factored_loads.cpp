// The LRFD factored loads: the sums of the unfactored loads by load type, the factored
// pile-head loads of every combination (turned for the pile batter), and the list of
// distinct factored axial loads that becomes the list of axial thrusts of the
// moment-curvature curves. Formed once per run, in the units of the input, before the
// report of input data writes them.
#include <cmath>
#include <cstdint>

#include "analyses/analyses.h"
#include "model/model.h"
#include "model/units.h"
#include "report/input_data.h"

namespace kavro {

namespace {

// Factored axial loads closer than this are one thrust.
constexpr double kThrustMergeTolerance = 1e-15;

// A load of a type outside the thirteen has no place among the totals.
void Sum_LRFD_Loads_By_Type(std::int32_t n) {
  M.lrfd_combinations.LRFD_Type_Shear.fill(0.0);
  M.lrfd_combinations.LRFD_Type_Moment.fill(0.0);
  M.lrfd_combinations.LRFD_Type_Axial.fill(0.0);
  M.lrfd_combinations.i_LRFD_Type_Loads.fill(0);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t t = M.lrfd_loads.i_LRFD_Load_Type(i);
    if (t < 1 || t > LRFD_Load_Types) continue;
    M.lrfd_combinations.LRFD_Type_Shear(t) += M.lrfd_loads.LRFD_Condition_1(i);
    M.lrfd_combinations.LRFD_Type_Moment(t) += M.lrfd_loads.LRFD_Condition_2(i);
    M.lrfd_combinations.LRFD_Type_Axial(t) += M.lrfd_loads.LRFD_Axial_Load(i);
    M.lrfd_combinations.i_LRFD_Type_Loads(t) += 1;
  }
}

// Every factor enters the sums, whatever its sign. Shear and axial load start as the
// horizontal and vertical force; the batter may turn them afterwards.
void Factor_LRFD_Combinations(std::int32_t m) {
  M.lrfd_combinations.Factored_Horizontal_Force.fill(0.0);
  M.lrfd_combinations.Factored_Vertical_Force.fill(0.0);
  M.lrfd_combinations.Factored_Shear.fill(0.0);
  M.lrfd_combinations.Factored_Moment.fill(0.0);
  M.lrfd_combinations.Factored_Axial.fill(0.0);
  for (std::int32_t k = 1; k <= m; ++k) {
    double shear = 0.0;
    double moment = 0.0;
    double axial = 0.0;
    for (std::int32_t t = 1; t <= LRFD_Load_Types; ++t) {
      const double f = M.lrfd_combinations.Load_Factor(t, k);
      shear += f * M.lrfd_combinations.LRFD_Type_Shear(t);
      moment += f * M.lrfd_combinations.LRFD_Type_Moment(t);
      axial += f * M.lrfd_combinations.LRFD_Type_Axial(t);
    }
    M.lrfd_combinations.Factored_Horizontal_Force(k) = shear;
    M.lrfd_combinations.Factored_Vertical_Force(k) = axial;
    M.lrfd_combinations.Factored_Shear(k) = shear;
    M.lrfd_combinations.Factored_Moment(k) = moment;
    M.lrfd_combinations.Factored_Axial(k) = axial;
  }
}

// The horizontal and vertical force of a battered pile as transverse shear and axial load;
// the moment stays.
void Turn_Factored_Loads_For_Batter(std::int32_t m) {
  const double b = M.geometry.Pile_Batter_Angle;
  if (!Batter_Turns_LRFD_Loads(b)) return;
  const double c = std::cos(b);
  const double s = std::sin(b);
  for (std::int32_t k = 1; k <= m; ++k) {
    const double v = M.lrfd_combinations.Factored_Horizontal_Force(k);
    const double p = M.lrfd_combinations.Factored_Vertical_Force(k);
    M.lrfd_combinations.Factored_Shear(k) = v * c + p * s;
    M.lrfd_combinations.Factored_Axial(k) = -v * s + p * c;
  }
}

// The distinct factored axial loads, ascending, in the unit of the loads. Places behind
// the count are cleared so that no thrust of an earlier run stays in the list.
void List_Distinct_Factored_Thrusts(std::int32_t m) {
  FArray<double, 1, Max_Thrusts>& list = M.axial_thrusts.LRFD_Thrust_Load;
  list.fill(0.0);
  for (std::int32_t k = 1; k <= m; ++k) list(k) = M.lrfd_combinations.Factored_Axial(k);
  for (std::int32_t i = 1; i <= m - 1; ++i) {
    for (std::int32_t j = i + 1; j <= m; ++j) {
      if (list(j) < list(i)) {
        const double x = list(i);
        list(i) = list(j);
        list(j) = x;
      }
    }
  }
  std::int32_t count = m;
  for (std::int32_t i = 1; i <= count; ++i) {
    std::int32_t j = i + 1;
    while (j <= count) {
      if (std::fabs(list(i) - list(j)) < kThrustMergeTolerance) {
        for (std::int32_t q = j; q < count; ++q) list(q) = list(q + 1);
        list(count) = 0.0;
        count -= 1;
      } else {
        j += 1;
      }
    }
  }
  M.axial_thrusts.i_Number_of_LRFD_Thrusts = count;
}

// A merged load is not equal to the thrust that absorbed it, only within the merge
// tolerance of it: a combination's index is the last thrust within that tolerance.
void Index_Combination_Thrusts(std::int32_t m) {
  M.lrfd_combinations.i_LRFD_Thrust_Index.fill(0);
  const std::int32_t count = M.axial_thrusts.i_Number_of_LRFD_Thrusts;
  if (count < 1) return;
  for (std::int32_t k = 1; k <= m; ++k) {
    std::int32_t index = 0;
    for (std::int32_t t = 1; t <= count; ++t) {
      if (std::fabs(M.axial_thrusts.LRFD_Thrust_Load(t) - M.lrfd_combinations.Factored_Axial(k)) <
          kThrustMergeTolerance)
        index = t;
    }
    M.lrfd_combinations.i_LRFD_Thrust_Index(k) = index;
  }
}

// The thrusts in the unit of the moment-curvature curves (kips in a US customary run),
// which replace the list built after reading for the rest of the run.
void Set_Axial_Thrusts_From_Factored_Loads() {
  const bool kips = M.options.IUNITS == USCS && M.axial_thrusts.i_Number_of_LRFD_Thrusts >= 1;
  for (long t = 1; t <= Max_Thrusts; ++t) {
    M.axial_thrusts.LRFD_Thrust(t) = kips ? M.axial_thrusts.LRFD_Thrust_Load(t) / Pounds_Per_Kip
                                          : M.axial_thrusts.LRFD_Thrust_Load(t);
  }
  for (long t = 1; t <= Max_Thrusts; ++t)
    M.axial_thrusts.Axial_Thrust(t) = M.axial_thrusts.LRFD_Thrust(t);
  M.axial_thrusts.i_Number_of_Thrusts = M.axial_thrusts.i_Number_of_LRFD_Thrusts;
}

}  // namespace

void Compute_LRFD_Factored_Loads() {
  const std::int32_t n = Count_Within(M.lrfd_loads.i_Number_of_LRFD_Loads, Max_LRFD_Loads);
  const std::int32_t m =
      Count_Within(M.lrfd_combinations.i_Number_of_Combinations, Max_Combinations);
  Sum_LRFD_Loads_By_Type(n);
  Factor_LRFD_Combinations(m);
  Turn_Factored_Loads_For_Batter(m);
  List_Distinct_Factored_Thrusts(m);
  Index_Combination_Thrusts(m);
  Set_Axial_Thrusts_From_Factored_Loads();
}

}  // namespace kavro
