// AXIAL THRUST LOADS and the list of axial thrusts built after "END".
#include <cstdint>

#include "input/input.h"
#include "model/model.h"
#include "model/units.h"
#include "report/files.h"

namespace kavro {

namespace {

// The thrusts of the AXIAL THRUST LOADS section of this run, as read and sorted. A run
// with ComputeInteraction takes its list from them. They are the thrusts of as many load
// cases only in a run that computes bending properties only: a pile analysis solves the
// cases of LOADING. The section gives them their cases when read if the analysis type is
// known by then to be that mode; whether it is, is certain only after "END" (OPTIONS may
// follow the section), and there the cases are given or taken back.
FArray<double, 1, Max_Thrusts> Input_Thrusts;
std::int32_t i_Input_Thrusts = 0;  // 0: no AXIAL THRUST LOADS values in this run

enum class Thrust_Cases {
  None,     // no section in this run, or a LOADING section after it
  Pending,  // read, the load cases not touched
  Given,    // read, the load cases set from it; what they held is kept below
};
Thrust_Cases Thrust_Cases_State = Thrust_Cases::None;
std::int32_t Held_Number_of_Load_Cases = 0;
FArray<double, 1, Max_Thrusts> Held_Axial_Thrust_Load;

// The number of load cases and their thrusts from the section (at least one case; without
// a thrust the case keeps the one it held).
void Give_Load_Cases() {
  Held_Number_of_Load_Cases = M.load_cases.i_Number_of_Load_Cases;
  for (std::int32_t i = 1; i <= i_Input_Thrusts; ++i)
    Held_Axial_Thrust_Load(i) = M.load_cases.Axial_Thrust_Load(i);
  M.load_cases.i_Number_of_Load_Cases = i_Input_Thrusts >= 1 ? i_Input_Thrusts : 1;
  for (std::int32_t i = 1; i <= i_Input_Thrusts; ++i)
    M.load_cases.Axial_Thrust_Load(i) = Input_Thrusts(i);
  Thrust_Cases_State = Thrust_Cases::Given;
}

void Take_Back_Load_Cases() {
  M.load_cases.i_Number_of_Load_Cases = Held_Number_of_Load_Cases;
  for (std::int32_t i = 1; i <= i_Input_Thrusts; ++i)
    M.load_cases.Axial_Thrust_Load(i) = Held_Axial_Thrust_Load(i);
  Thrust_Cases_State = Thrust_Cases::Pending;
}

// Ascending by exchange: for each i and each later j, swap when the one at j is smaller.
template <typename A>
void sort_ascending(A& a, std::int32_t n) {
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    for (std::int32_t j = i + 1; j <= n; ++j) {
      if (a(j) < a(i)) {
        const double t = a(i);
        a(i) = a(j);
        a(j) = t;
      }
    }
  }
}

// Fills Axial_Thrust from n values: pounds to kips in a US customary run, ascending, exact
// repeats removed, zeros after the kept values.
template <typename Get>
void build_thrust_list(std::int32_t n, Get value) {
  M.axial_thrusts.i_Number_of_Thrusts = 0;
  for (std::int32_t t = 1; t <= Max_Thrusts; ++t) M.axial_thrusts.Axial_Thrust(t) = 0.0;
  if (n < 0) n = 0;
  if (n > Max_Thrusts) n = Max_Thrusts;  // the counts are checked when read
  M.axial_thrusts.i_Number_of_Thrusts = n;
  for (std::int32_t t = 1; t <= n; ++t) {
    M.axial_thrusts.Axial_Thrust(t) = value(t);
    if (M.options.IUNITS == USCS) M.axial_thrusts.Axial_Thrust(t) /= Pounds_Per_Kip;
  }
  sort_ascending(M.axial_thrusts.Axial_Thrust, n);
  if (n >= 2) {
    std::int32_t kept = 1;
    for (std::int32_t t = 2; t <= n; ++t) {
      const double v = M.axial_thrusts.Axial_Thrust(t);
      bool repeated = false;
      for (std::int32_t q = 1; q <= kept; ++q) {
        if (M.axial_thrusts.Axial_Thrust(q) == v) {
          repeated = true;
          break;
        }
      }
      if (!repeated) M.axial_thrusts.Axial_Thrust(++kept) = v;
    }
    for (std::int32_t t = kept + 1; t <= n; ++t) M.axial_thrusts.Axial_Thrust(t) = 0.0;
    M.axial_thrusts.i_Number_of_Thrusts = kept;
  }
}

}  // namespace

void Reset_Axial_Thrust_Input() {
  i_Input_Thrusts = 0;
  Thrust_Cases_State = Thrust_Cases::None;
}

void Read_Axial_Thrust_Loads() {
  for (std::int32_t t = 1; t <= Max_Thrusts; ++t) M.axial_thrusts.Axial_Thrust(t) = 0.0;
  if (Thrust_Cases_State == Thrust_Cases::Given) Take_Back_Load_Cases();  // a second section
  i_Input_Thrusts = 0;
  Thrust_Cases_State = Thrust_Cases::None;
  std::int32_t n = 0;
  if (!Read_Values({n}, "AXIAL THRUST LOADS")) return;
  if (!Check_Count(Input_Count::Axial_Thrusts, n, "AXIAL THRUST LOADS")) return;
  if (n >= 1) {
    Message_File.line("Reading axial thrust force data for EI-only computations");
    for (std::int32_t i = 1; i <= n; ++i) {
      std::int32_t k = 0;
      double thrust = 0.0;
      if (!Read_Values({k, thrust}, "AXIAL THRUST LOADS")) return;
      Input_Thrusts(i) = thrust;
    }
    sort_ascending(Input_Thrusts, n);
    i_Input_Thrusts = n;
  }
  Thrust_Cases_State = Thrust_Cases::Pending;
  // Sections read after this one (soil movements per load case) count these cases. The
  // type may be unset yet (0, no OPTIONS line so far): not Pile_Analysis(), which would
  // take that for bending properties only.
  if (M.options.i_Analysis_Type == Analysis_Type_EI_Only) Give_Load_Cases();
}

void Note_Load_Cases_Read() { Thrust_Cases_State = Thrust_Cases::None; }

void Settle_Axial_Thrust_Cases() {
  const bool ei_only = !Pile_Analysis();
  if (ei_only && Thrust_Cases_State == Thrust_Cases::Pending) Give_Load_Cases();
  if (!ei_only && Thrust_Cases_State == Thrust_Cases::Given) Take_Back_Load_Cases();
}

void Set_Axial_Thrusts_For_Sections() {
  if (M.sections.i_Number_of_Sections < 1) return;
  if (M.options.ComputeInteraction) {
    // The list is the input's own thrusts, not those of the load cases; without an AXIAL
    // THRUST LOADS section in this run it is empty rather than a previous run's list.
    build_thrust_list(i_Input_Thrusts, [](std::int32_t t) { return Input_Thrusts(t); });
    return;
  }
  // Every section gets the same list, so one build serves them all.
  if (M.options.UseLRFD) {
    Set_Axial_Thrusts_From_LRFD_Loads();
  } else {
    Set_Axial_Thrusts_From_Loading();
  }
}

void Set_Axial_Thrusts_From_Loading() {
  build_thrust_list(M.load_cases.i_Number_of_Load_Cases,
                    [](std::int32_t t) { return M.load_cases.Axial_Thrust_Load(t); });
}

void Set_Axial_Thrusts_From_LRFD_Loads() {
  build_thrust_list(M.lrfd_loads.i_Number_of_LRFD_Loads,
                    [](std::int32_t t) { return M.lrfd_loads.LRFD_Axial_Load(t); });
}

}  // namespace kavro
