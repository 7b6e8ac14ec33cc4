// The run-wide model: every record of a run as a plain struct, gathered into one
// process-wide instance `M` that holds each record as a named member. The algorithms read
// and write the records' members by name, as in `M.nodes.Node_Y(j)` or
// `M.options.IUNITS`; DEVELOPERS.md has a glossary of the prefixes and the abbreviations.
//
// Conventions
//  - Arrays are FArray with fixed index ranges (1-based as a rule); each range is given
//    with its array.
//  - Texts are FString<N>, blank-padded; compare with ==, trailing blanks ignored.
//  - Switches are bool; a switch stored as a number (prefix ib_) is int32_t holding -1
//    for true and 0 for false.
//  - The error status of the run is M.run.i_Error_Status (0 none, 100 + N input data error N,
//    200 + N runtime error N, 999 internal error).
//  - Every member is zero, false or blank at process start; a run keeps what the previous
//    run in the process left, except what Reset_Run_Model clears or puts back (model.cpp).
//  - Model holds each record as a named member: M.soil_layers.Layer_Top(L). A routine that
//    uses one record often may bind it at its top (const auto& soil = M.soil_layers).
//  - Each record's opening comment names the floors that write it ("Written by:", and
//    "Also written:" for a member that a further floor writes, with the reason);
//    .ci/check-writes fails on a write from any other floor.
//  - The model is large (moment-curvature tables, per-case node results): it exists once,
//    as the static `M`. Never put a Model on the stack.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/fixed_array.h"
#include "model/fixed_string.h"

namespace kavro {

// ---------------------------------------------------------------------------------------
// Fixed bounds of the model. Readers check input counts against these before storing.
// ---------------------------------------------------------------------------------------
inline constexpr long Max_Node_Slots = 505;  // per-node arrays (n + 1 <= 502 used)
inline constexpr long Max_Nodes = 501;       // NumberPileIncrements (<= 500) + 1
inline constexpr long Max_Sections = 20;
inline constexpr long Max_Property_Points = 40;  // two per section
inline constexpr long Max_Layers = 40;
inline constexpr long Max_Layer_Slots = 80;     // per-layer arrays have room for 80
inline constexpr long Max_Profile_Points = 80;  // two per layer
inline constexpr long Max_UserPY_Pairs = 49;
inline constexpr long Max_Load_Cases = 100;  // results are stored for 100 cases
inline constexpr long Max_Load_Slots = 204;  // room for the stiffness-matrix steps
inline constexpr long Max_Profiles = 100;    // per-case profiles 1..100, 0 for all
inline constexpr long Max_Dist_Points = 50;
inline constexpr long Max_Movement_Points = 100;
inline constexpr long Max_Tip_Points = 51;
inline constexpr long Max_Modifiers = 80;
inline constexpr long Max_LRFD_Loads = 100;
inline constexpr long Max_LRFD_Dist_Points = 100;  // the reader accepts up to 100 points
inline constexpr long Max_Combinations = 100;
inline constexpr long LRFD_Load_Types = 13;
inline constexpr long Max_PY_Depths = 100;
inline constexpr long Max_PY_Y_Values = 50;
inline constexpr long Max_Analysis_Points =
    101;  // stiffness points, push-over steps, buckling loads
inline constexpr long Max_Pushover_Slots = 204;
inline constexpr long Length_Trials = 20;  // trial lengths of a pile-length study
inline constexpr long Max_Thrusts = 100;
inline constexpr long Max_MC_Points = 150;
inline constexpr long Max_Bars = 300;
inline constexpr long Max_Strand_Codes = 150;
inline constexpr long Max_Concrete_Curve_Points = 100;
inline constexpr long Max_MC_Input_Curves = 100;
inline constexpr long Max_MC_Input_Points = 150;
inline constexpr long Max_Warning_Number = 10000;
inline constexpr long Max_Warning_Count = 10000;
inline constexpr long Max_MEI_Reports = 37;
// Option lines of one OPTIONS section that the reader passes over and names in its notes;
// any further ones are counted.
inline constexpr long Max_Options_Passed_Over = 20;
inline constexpr long Title_Lines = 5;
// Values of a file that separates values by commas kept with their line numbers.
inline constexpr long Max_Comma_Line_Values = 5000;
inline constexpr long Soil_Type_Codes = 20;
inline constexpr long File_Name_Length = 256;

// Room that the algorithms rely on.
static_assert(Max_Node_Slots >= Max_Nodes + 1, "the solver writes the node below the tip");
static_assert(Max_Property_Points == 2 * Max_Sections, "two property points per section");
static_assert(Max_Profile_Points == 2 * Max_Layers, "two profile points per layer");
static_assert(Max_Load_Slots >= 2 * Max_Analysis_Points, "two stiffness steps per point");

// The values of i_Analysis_Type and IUNITS; code compares with these names, not numbers.
inline constexpr std::int32_t Analysis_Type_EI_Only = 2;  // nonlinear bending properties only
inline constexpr std::int32_t Analysis_Type_Pile = 3;     // pile under its load cases
inline constexpr std::int32_t USCS = 1;                   // US customary input
inline constexpr std::int32_t SI = 2;
inline constexpr std::int32_t Generic_Units = 3;  // known to the unit labels only

// True in a pile analysis: the one question code asks of the analysis type (defined after
// M). The type is 0 until an OPTIONS line sets it, and the reader refuses an input that
// leaves it so: only the reader's own sections can ask before it is 2 or 3, and false
// there does not mean bending properties only.
inline bool Pile_Analysis();

// Pi as a double, for angles and circle properties.
inline constexpr double Pi = 3.141592653589793;
// Its fractions are exact: code writes Pi / 4.0 and the like for them.
static_assert(Pi / 4.0 == 0.7853981633974483 && Pi / 2.0 == 1.5707963267948966);
static_assert(Pi / 16.0 == 0.19634954084936207 && Pi / 64.0 == 0.04908738521234052);
static_assert(2.0 * Pi == 6.283185307179586);

// A switch stored as a number.
inline constexpr std::int32_t ib_True = -1;
inline constexpr std::int32_t ib_False = 0;

using FileName = FString<File_Name_Length>;

// ---------------------------------------------------------------------------------------
// Run settings and run state
// ---------------------------------------------------------------------------------------

// Settings of a run, from the OPTIONS section; Decimal_Symbol comes from the caller.
// Written by: input (the OPTIONS section), model (the start-of-run reset),
//    engine (Decimal_Symbol from the caller; the load-case loop prints p-y curves with the
//    first load case only and puts PrintPYCurves back).
// Also written: ConvergenceTolerance by report (the report of the options gives a tolerance
//    of 0 or less its default for the run; Held_Input_Records puts the input's back).
// Also written: PrintPYCurves by report (the report of the p-y depths keeps the curves on
//    only when a depth lies on the pile).
// Also written: Number_of_Cycles by soil (a criterion takes a count of 0 or less as one
//    cycle for the rest of the run).
struct Analysis_Options {
  std::int32_t i_Analysis_Type = 0;  // 2 bending properties only, 3 pile analysis
  std::int32_t IUNITS = 0;           // 1 USCS, 2 SI (3 generic: unit labels only)
  bool UseLRFD = false;
  bool Loading_CYCLIC = false;
  double Number_of_Cycles = 0.0;
  bool UsePYModifiers = false;
  bool UseTipShear = false;
  bool UseDistributedLoading_ONE = false;  // profile 0 for all load cases
  bool UseDistributedLoading_ALL = false;  // one profile per load case
  bool UseSoilMovement_ONE = false;
  bool UseSoilMovement_ALL = false;
  bool ComputeKmatrix = false;
  bool ComputePushover = false;
  bool ComputePileBuckling = false;
  bool ComputeShearCapacity = false;      // recorded only
  bool ComputeInteraction = false;        // thrusts of the curves from the input list
  std::int32_t Interaction_Code = 0;      // 1 AASHTO, 2 ACI318, 3 Eurocode2; stored only
  std::int32_t NumberPileIncrements = 0;  // 40 to 500
  std::int32_t IterationsLimit = 0;       // 30 to 1000
  double MaxDeflectionLimit = 0.0;
  double ConvergenceTolerance = 0.0;
  std::int32_t PrintPYCurves = 0;  // 1 report p-y curves at the output depths
  bool PrintSummaryOnly = false;
  std::int32_t Printing_Increment = 0;
  bool PrintNarrowReport = false;
  FString<5> Decimal_Symbol;  // "COMMA" or "POINT"
};

// Names of the data and output files of the run.
// Written by: engine (KGO reads NAMES.DAT and the M_vs_EI list), model (the
//    start-of-run reset clears the names).
// Also written: b_MEI_Report_Opened by section (the moment-curvature output marks the files
//    it has written).
struct Run_Files {
  FileName Input_File_Name;    // NAMES.DAT line 1
  FileName Report_File_Name;   // line 2
  FileName Plot_File_Name;     // line 3
  FileName Message_File_Name;  // line 4
  // Name (k - 1) x n + j belongs to pile section k and axial thrust j of n thrusts.
  FArray<FileName, 1, Max_MEI_Reports> MEI_Report_Names;
  std::int32_t i_Number_of_MEI_Reports = 0;
  // Why the list of these names could not be opened or read to its end: the system's
  // reason (errno), named with every curve left without a name; 0 when it could.
  std::int32_t i_MEI_Names_Reason = 0;
  FArray<bool, 1, Max_MEI_Reports> b_MEI_Report_Opened;  // this run has written entry k
  FString<11> Engine_Version;
};

// The five title lines of the input, printed at the head of the report.
// Written by: input.
struct Problem_Title {
  FArray<FString<256>, 1, Title_Lines> Title_Line;
};

// Control state of the run.
// Written by: engine (run control and the load-case loop), model (the start-of-run
//    reset), report (i_Error_Status: Record_Error and Set_Error_Status; the section under
//    report), input (the section under reading, the options passed over, the
//    conversion's flag), analyses (the case and the head-loads switch of the solutions
//    they drive).
struct Run_State {
  std::int32_t i_Error_Status = 0;  // the run's error status
  std::int32_t i_Current_Section = 0;
  std::int32_t i_Cases_In_Run = 0;  // LRFD combinations when UseLRFD, else load cases
  // The load case (LRFD combination) the load-case loop solves; 0 while an analysis solves
  // the pile itself.
  std::int32_t i_Current_Load_Case = 0;
  std::int32_t i_Distributed_Profile = 0;  // the case when UseDistributedLoading_ALL, else 0
  bool b_Stiffness_Run = false;
  // A solution of the stiffness matrix or the push-over runs: no soil movement term.
  bool b_Head_Loads_Only = false;
  bool b_Input_Converted = false;
  // The option lines of this run's OPTIONS section that are no option of this engine,
  // passed over by the reader and named in notes of the report and the runtime messages.
  std::int32_t i_Options_Passed_Over = 0;
  FArray<FString<256>, 1, Max_Options_Passed_Over> Option_Passed_Over;
};

// Counts of every warning number the run has raised.
// Written by: report (Add_Warning), model (the start-of-run reset clears it).
// Also written: Warning_Count, i_Warnings_Counted, i_Last_Warning_Number by soil (the rock
//    pre-pass takes back the warnings of its trial pass).
struct Warning_Registry {
  FArray<std::int32_t, 1, Max_Warning_Number> Warning_Count;  // capped at 10000
  std::int32_t i_Warnings_Counted = 0;
  std::int32_t i_Last_Warning_Number = 0;  // the number registered last
  // Room for every number the registry holds, so a flag is never out of range.
  FArray<bool, 1, Max_Warning_Number> b_Warning_Text_Printed;
};

// The soil-type codes by number: Reset_Run_Model stores code k in Soil_Type_Code(k) from
// Soil_Type_Code_Texts[k - 1]. The reader turns a layer's code into its Soil_Type here;
// everything else decides by the Soil_Type.
inline constexpr std::string_view Soil_Type_Code_Texts[Soil_Type_Codes] = {
    "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK",  "Sand",     "API Sand",
    "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont",  "MassRock", "KS Loess",
    "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};

// The soil types by the number a layer stores (i_SoilLayer_py_Type): type k has the code
// Soil_Type_Code_Texts[k - 1]. Types 1 to 17 (Soft_Clay to User_PY_Curves) each have a p-y
// criterion (Has_Criterion); frozen soil (18) has parameter lines but no criterion; 19 and
// 20 are undefined and, like 0 or a number outside 1 to 20, are None. Code compares and
// sets soil types with these names, never with their numbers.
enum class Soil_Type : std::int32_t {
  None = 0,
  Soft_Clay = 1,                         // "SoftClay"
  Soft_Clay_With_J,                      // "SoftClyJ"
  Stiff_Clay_With_Free_Water,            // "StfClyBW"
  Stiff_Clay_Without_Free_Water,         // "StfClyAW"
  Stiff_Clay_Without_Free_Water_With_K,  // "StfClyAK"
  Sand_Reese,                            // "Sand"
  API_Sand,                              // "API Sand"
  Liquefied_Sand,                        // "Liq Sand"
  Hybrid_Liquefied_Sand,                 // "HyLiqSnd"
  Weak_Rock,                             // "WeakRock"
  Vuggy_Limestone,                       // "Vuggy LS"
  Piedmont_Residual,                     // "Piedmont"
  Massive_Rock,                          // "MassRock"
  Loess,                                 // "KS Loess"
  Cemented_Silt,                         // "Cem Silt"
  Elastic_Subgrade,                      // "Elast SG"
  User_PY_Curves,                        // "User p-y"
  Frozen_Soil,                           // "Frz Soil"
};
// The last enumerator: the soil types are the numbers 1 to Last_Soil_Type. A soil type
// added after it takes this name over.
inline constexpr Soil_Type Last_Soil_Type = Soil_Type::Frozen_Soil;

// The number a layer stores for a soil type, and the soil type of a stored number.
constexpr std::int32_t Soil_Type_Number(Soil_Type t) { return static_cast<std::int32_t>(t); }
constexpr Soil_Type Soil_Type_Of_Number(std::int32_t k) {
  return k >= 1 && k <= Soil_Type_Number(Last_Soil_Type) ? static_cast<Soil_Type>(k)
                                                         : Soil_Type::None;
}
// The code text of a soil type other than None.
constexpr std::string_view Soil_Type_Code_Text(Soil_Type t) {
  return Soil_Type_Code_Texts[Soil_Type_Number(t) - 1];
}
// Every soil type has a code of its own: a new type takes one of the "Undefined" places.
constexpr bool Every_Soil_Type_Has_A_Code() {
  if (Soil_Type_Number(Last_Soil_Type) > Soil_Type_Codes) return false;
  for (std::int32_t k = 1; k <= Soil_Type_Number(Last_Soil_Type); ++k)
    if (Soil_Type_Code_Texts[k - 1] == "Undefined") return false;
  return true;
}
static_assert(Every_Soil_Type_Has_A_Code(), "a soil type without a code text");

// The families of soil types, each decided in one switch without a default, so that a new
// soil type does not compile until it is placed in or out of each family.
// Has a criterion: every type with a p-y criterion of its own (all but frozen soil, whose
// layers have parameter lines and no curve, and None).
constexpr bool Has_Criterion(Soil_Type t) {
  switch (t) {
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Loess:
    case Soil_Type::Cemented_Silt:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
      return true;
    case Soil_Type::None:
    case Soil_Type::Frozen_Soil:
      return false;
  }
  return false;
}
// Rock: weak rock, vuggy limestone and massive rock (the rock class of the interface rules,
// and the rock above a weak-rock layer that counts towards its depth below the rock top).
constexpr bool Is_Rock(Soil_Type t) {
  switch (t) {
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Massive_Rock:
      return true;
    case Soil_Type::None:
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Loess:
    case Soil_Type::Cemented_Silt:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
    case Soil_Type::Frozen_Soil:
      return false;
  }
  return false;
}
// Cohesive soil: the five clays (soft clay with and without J, stiff clay with free water,
// without it and with k). Cemented silt is cohesive only where it has a cohesion.
constexpr bool Is_Cohesive_Soil(Soil_Type t) {
  switch (t) {
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
      return true;
    case Soil_Type::None:
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Loess:
    case Soil_Type::Cemented_Silt:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
    case Soil_Type::Frozen_Soil:
      return false;
  }
  return false;
}
// Sand and the soils the interface rules treat as sand (cohesionless): both sand criteria,
// liquefied sand and its hybrid model, loess and Piedmont residual soil. Cemented silt is
// cohesionless only where it has no cohesion.
constexpr bool Is_Cohesionless_Soil(Soil_Type t) {
  switch (t) {
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Loess:
      return true;
    case Soil_Type::None:
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Cemented_Silt:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
    case Soil_Type::Frozen_Soil:
      return false;
  }
  return false;
}

// The criteria whose layers need an effective unit weight above 0: both sand criteria of the
// friction angle, Reese's sand and API sand. Every other criterion takes 0 or more (the rows
// of the unit weight in the range table decide by this family).
constexpr bool Needs_Unit_Weight_Above_Zero(Soil_Type t) {
  switch (t) {
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
      return true;
    case Soil_Type::None:
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Loess:
    case Soil_Type::Cemented_Silt:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
    case Soil_Type::Frozen_Soil:
      return false;
  }
  return false;
}
// The soils that weigh as sand: both sand criteria, liquefied sand and its hybrid model, and
// cemented silt, none of which lies below about 20 pcf under water; the other criteria's
// soils (a submerged peat) weigh less. The magnitudes of the unit weight in the range table
// decide by this family.
constexpr bool Weighs_As_Sand(Soil_Type t) {
  switch (t) {
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Cemented_Silt:
      return true;
    case Soil_Type::None:
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Loess:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
    case Soil_Type::Frozen_Soil:
      return false;
  }
  return false;
}
// Undrained cohesion: the five clays and cemented silt, whose layers give a cohesion and an
// epsilon-50 for the top and the bottom; an epsilon-50 of zero asks for the default.
constexpr bool Has_Undrained_Cohesion(Soil_Type t) {
  switch (t) {
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
    case Soil_Type::Cemented_Silt:
      return true;
    case Soil_Type::None:
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Loess:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
    case Soil_Type::Frozen_Soil:
      return false;
  }
  return false;
}
// Subgrade modulus: the types whose layers give k for the top and the bottom (zero at both
// asks for the criterion's default): stiff clay with free water, stiff clay without free
// water using k, both sands and cemented silt. Weak rock's initial modulus is not one.
constexpr bool Has_Subgrade_k(Soil_Type t) {
  switch (t) {
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Cemented_Silt:
      return true;
    case Soil_Type::None:
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Loess:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
    case Soil_Type::Frozen_Soil:
      return false;
  }
  return false;
}
// Liquefied sand and its hybrid model, whose criteria are recommended to a depth of 6 m
// below the ground only.
constexpr bool Is_Liquefied_Sand(Soil_Type t) {
  switch (t) {
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
      return true;
    case Soil_Type::None:
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Loess:
    case Soil_Type::Cemented_Silt:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
    case Soil_Type::Frozen_Soil:
      return false;
  }
  return false;
}

// Soil-type codes; a layer stores the number of its code (i_SoilLayer_py_Type).
// Written by: model (the start-of-run reset stores the codes).
struct Soil_Type_Catalog {
  FArray<FString<10>, 1, Soil_Type_Codes> Soil_Type_Code;
};

// ---------------------------------------------------------------------------------------
// Pile discretisation, solver and node response
// ---------------------------------------------------------------------------------------

// Lengths in feet as read, inches after the US conversion, meters in SI; angles radians.
// Written by: input (the reader and the unit conversion), model (the start-of-run
//    reset puts back the unconverted length).
// Also written: Pile_Length by engine, analyses (the study of deflection against pile length
//    shortens the pile and puts its length back).
struct Pile_Geometry {
  double Pile_Length = 0.0;
  double Ground_Surface_Depth = 0.0;
  double Ground_Slope_Angle = 0.0;
  double Pile_Batter_Angle = 0.0;
  double Effective_Slope_Angle = 0.0;
};

// Nodes 1 (head) to n (tip); Node_Y(n + 1) is the imaginary node below the tip. The two
// imaginary nodes above the head are Y_Above_Head of Iteration_State.
// Written by: pile (discretisation, solver, bending stiffness), soil (Node_Es and
//    Node_Q: the springs and load terms of the criteria; the p-y curves printed at their
//    depths lay out nodes of their own), section (Node_EI, Node_Mcap, Node_Vcap of elastic
//    and elastic-plastic sections; the capacities again for every layout of the nodes),
//    engine and analyses (the solutions they drive set the nodes up and put them back),
//    model (the start-of-run reset).
struct Pile_Nodes {
  std::int32_t i_Number_of_Nodes = 0;  // NumberPileIncrements + 1, at most 501
  double Increment_Length = 0.0;
  FArray<double, 1, Max_Node_Slots> Node_X;  // distance along the pile
  FArray<double, 1, Max_Node_Slots> Node_Z;  // vertical depth
  FArray<double, 1, Max_Node_Slots> Node_Y;
  FArray<double, 1, Max_Node_Slots> Node_Es;
  FArray<double, 1, Max_Node_Slots> Node_EI;
  FArray<double, 1, Max_Node_Slots> Node_EI0;  // elastic bending stiffness
  FArray<double, 1, Max_Node_Slots> Node_Q;
  FArray<double, 1, Max_Node_Slots> Node_Moment;
  FArray<double, 1, Max_Node_Slots> Node_Mcap;
  FArray<double, 1, Max_Node_Slots> Node_Vcap;  // shear capacity, elastic-plastic sections
  FArray<double, 1, Max_Node_Slots> Node_Soil_Movement;
  FArray<std::int32_t, 1, Max_Node_Slots> i_Node_Section;
  FArray<std::int32_t, 1, Max_Sections> i_First_Node_Of_Section;
  FArray<std::int32_t, 1, Max_Sections> i_Last_Node_Of_Section;
};

// The load types of the pile-head condition (i_Type_BC, and i_Load_Type of a load case):
// the two values the head is given, its condition 1 and condition 2. Code compares and
// sets with these names, not numbers.
inline constexpr std::int32_t Head_Shear_And_Moment = 1;
inline constexpr std::int32_t Head_Shear_And_Slope = 2;
inline constexpr std::int32_t Head_Shear_And_Rotational_Stiffness = 3;
inline constexpr std::int32_t Head_Deflection_And_Moment = 4;
inline constexpr std::int32_t Head_Deflection_And_Slope = 5;

// Boundary condition at the pile head; set by every caller before the solver.
// Written by: pile (Set_Pile_Head_Condition, through which every caller sets the
//    condition before the solver; the solver stores the tip shear; the node response the
//    head shear and moment of a head given by its deflection).
struct Pile_Head_Condition {
  std::int32_t i_Type_BC = 0;  // one of the load types above
  double BC_Deflection = 0.0;
  double BC_Shear = 0.0;
  double BC_Moment = 0.0;
  double BC_Slope = 0.0;
  double BC_Rot_Stiffness = 0.0;
  double Axial_Load = 0.0;
  double Tip_Shear_Force = 0.0;
};

// Convergence state of the iteration of a solution, and the two imaginary nodes above the head.
// Written by: pile (the solver), engine and analyses (the iterations they drive), model
//    (the start-of-run reset clears Y_Above_Head).
struct Iteration_State {
  double Max_Change_Y = 0.0;
  std::int32_t i_Node_Max_Change = 0;
  double Prev_Max_Change_Y = 0.0;
  double Delta_Max_Change_Y = 0.0;
  double Min_Max_Change_Y = 0.0;
  // Indexed by node number: Y_Above_Head(0) one increment above node 1, (-1) two above.
  FArray<double, -1, 0> Y_Above_Head;
};

// Response of the node under computation and the maxima of the last solution.
// Written by: pile (node response), engine and analyses (the maxima of the solutions they
//    drive start from zero).
struct Node_Response {
  double Moment_at_Node = 0.0;
  double Shear_at_Node = 0.0;
  double Slope_at_Node = 0.0;
  double Total_Stress_at_Node = 0.0;
  double Head_Slope = 0.0;
  double Max_Total_Stress = 0.0;
  double Max_Moment = 0.0;
  double X_Max_Moment = 0.0;
  double Max_Shear = 0.0;
  double X_Max_Shear = 0.0;
  double Soil_Reaction_at_Node = 0.0;
  double Max_Force_Imbalance = 0.0;
  std::int32_t i_Node_Max_Force_Imbalance = 0;
  double Max_Moment_Imbalance = 0.0;
  std::int32_t i_Node_Max_Moment_Imbalance = 0;
};

// Overwritten by every call of Compute_Pile_Properties_At_Depth.
// Written by: pile (pile properties), model (the start-of-run reset).
struct Pile_Properties_At_Depth {
  double Diameter_at_X = 0.0;
  double Inertia_at_X = 0.0;
  double Area_at_X = 0.0;
  double EI_at_X = 0.0;
  double Stress_Diameter_at_X = 0.0;
  // The same values at nodes 1..i_Node_Properties as the last node layout of the run
  // formed them, each with the distance it was formed for (Pile_Properties_At_Node).
  std::int32_t i_Node_Properties = 0;
  FArray<double, 1, Max_Nodes> Node_Property_X;
  FArray<double, 1, Max_Nodes> Node_Property_Diameter;
  FArray<double, 1, Max_Nodes> Node_Property_Inertia;
  FArray<double, 1, Max_Nodes> Node_Property_Area;
  FArray<double, 1, Max_Nodes> Node_Property_EI;
  FArray<double, 1, Max_Nodes> Node_Property_Stress_Diameter;
};

// Results of each load case for the summaries, the LRFD table and the stiffness matrix.
// Written by: pile (load-case results), engine (the load-case loop starts a
//    case's section maxima from zero), analyses (the stiffness-matrix steps), model (the
//    start-of-run reset).
struct Case_Results {
  FArray<double, 1, Max_Node_Slots, 1, Max_Load_Cases> Case_Node_Y;  // (node, case)
  FArray<double, 1, Max_Node_Slots, 1, Max_Load_Cases> Case_Node_Moment;
  FArray<double, 1, Max_Node_Slots, 1, Max_Load_Cases> Case_Node_Shear;
  FArray<double, 1, Max_Node_Slots, 1, Max_Load_Cases> Case_Node_p;
  FArray<double, 1, Max_Node_Slots, 1, Max_Load_Cases> Case_Node_EI;
  // The stiffness-matrix analysis writes its steps (up to twice 101) into these four.
  FArray<double, 1, Max_Load_Slots> Case_Head_Y;
  FArray<double, 1, Max_Load_Slots> Case_Head_Slope;
  FArray<double, 1, Max_Load_Slots> Case_Head_Moment;
  FArray<double, 1, Max_Load_Slots> Case_Head_Shear;
  FArray<double, 1, Max_Load_Cases> Case_Top_Y;
  FArray<double, 1, Max_Load_Cases> Case_Top_Rotation;
  FArray<double, 1, Max_Load_Cases> Case_Top_Shear;
  FArray<double, 1, Max_Load_Cases> Case_Max_Moment;
  FArray<double, 1, Max_Load_Cases> Case_Max_Shear;
  FArray<double, 1, Max_Load_Cases> Case_X_Max_Moment;
  FArray<double, 1, Max_Load_Cases> Case_X_Max_Shear;
  FArray<double, 1, Max_Sections, 1, Max_Load_Cases> Section_Max_Moment;  // (section, case)
  FArray<std::int32_t, 1, Max_Sections, 1, Max_Load_Cases> i_Section_Max_Moment_Node;
  FArray<double, 1, Max_Sections, 1, Max_Load_Cases> Section_Max_Shear;
  FArray<std::int32_t, 1, Max_Sections, 1, Max_Load_Cases> i_Section_Max_Shear_Node;
};

// Short unit names put after values in the report, chosen once per run.
// Written by: report (the labels of the run's unit system).
// Also written: Label_Force, Label_Stress, Label_Moment_Wide by section (the section reports
//    set their own labels).
struct Unit_Labels {
  FString<2> Label_Depth;
  FString<2> Label_Small_Length;
  FString<3> Label_Length;
  FString<3> Label_Force;
  FString<4> Label_Stress;
  FString<4> Label_Pressure;
  FString<5> Label_Line_Load;
  FString<5> Label_Unit_Weight;
  FString<5> Label_Unit_Weight_In;
  FString<5> Label_Moment;
  FString<8> Label_Moment_Wide;
  FString<1> Label_Slash;
  FString<1> Label_Dash;
};

// ---------------------------------------------------------------------------------------
// Pile sections
// ---------------------------------------------------------------------------------------

// The section types of a pile section (i_Section_Type of Pile_Section): 0 to 14, nothing
// else. The input writes two variants as negative numbers, which the reader stores as
// their type with a switch: -3 (Section_Input_Empty_Core, a cased shaft whose core is left
// empty: b_FillCoreWithConcrete false) and -13 (Section_Input_Curvature_Curves, input
// curves of moment with curvature: b_MC_Input_Curvature). Code compares and sets with
// these names and the families below, not numbers.
inline constexpr std::int32_t Section_Rectangular_Concrete = 0;
inline constexpr std::int32_t Section_Drilled_Shaft = 1;
inline constexpr std::int32_t Section_Cased_Shaft = 2;
inline constexpr std::int32_t Section_Cased_Shaft_With_Core = 3;
inline constexpr std::int32_t Section_Steel_Pipe = 4;
inline constexpr std::int32_t Section_Prestressed_Round = 5;
inline constexpr std::int32_t Section_Prestressed_Round_Void = 6;
inline constexpr std::int32_t Section_Prestressed_Square = 7;
inline constexpr std::int32_t Section_Prestressed_Square_Void = 8;
inline constexpr std::int32_t Section_Prestressed_Octagon = 9;
inline constexpr std::int32_t Section_Prestressed_Octagon_Void = 10;
inline constexpr std::int32_t Section_Elastic = 11;
inline constexpr std::int32_t Section_Elastic_Plastic = 12;
inline constexpr std::int32_t Section_Input_Curves = 13;
inline constexpr std::int32_t Section_Micropile = 14;
inline constexpr std::int32_t Section_Input_Empty_Core = -3;
inline constexpr std::int32_t Section_Input_Curvature_Curves = -13;

// Families of section types.
// A type the pile can be built of.
constexpr bool Is_Known_Section_Type(std::int32_t type) {
  return type >= Section_Rectangular_Concrete && type <= Section_Micropile;
}
// Concrete and steel sections (0 to 10): curves computed from the materials.
constexpr bool Is_Material_Section(std::int32_t type) {
  return type >= Section_Rectangular_Concrete && type <= Section_Prestressed_Octagon_Void;
}
// Reinforced concrete with bars (0 to 3).
constexpr bool Is_Bar_Section(std::int32_t type) {
  return type >= Section_Rectangular_Concrete && type <= Section_Cased_Shaft_With_Core;
}
// Bars or the steel pipe (0 to 4): the sections whose axial capacities come from their
// materials' strengths (the prestressed ones from the prestress).
constexpr bool Is_Bar_Or_Pipe_Section(std::int32_t type) {
  return type >= Section_Rectangular_Concrete && type <= Section_Steel_Pipe;
}
// Prestressed concrete with strands (5 to 10).
constexpr bool Is_Prestressed_Section(std::int32_t type) {
  return type >= Section_Prestressed_Round && type <= Section_Prestressed_Octagon_Void;
}
// Sections with concrete (0 to 3 and 5 to 10): all material sections but the pipe.
constexpr bool Is_Concrete_Section(std::int32_t type) {
  return Is_Bar_Section(type) || Is_Prestressed_Section(type);
}
// A drilled shaft in a permanent casing (2, 3).
constexpr bool Is_Cased_Shaft(std::int32_t type) {
  return type == Section_Cased_Shaft || type == Section_Cased_Shaft_With_Core;
}
// Prestressed sections with a round void (6, 8, 10).
constexpr bool Is_Prestressed_With_Void(std::int32_t type) {
  return type == Section_Prestressed_Round_Void || type == Section_Prestressed_Square_Void ||
         type == Section_Prestressed_Octagon_Void;
}
// Square prestressed sections (7, 8), with or without a void.
constexpr bool Is_Prestressed_Square(std::int32_t type) {
  return type == Section_Prestressed_Square || type == Section_Prestressed_Square_Void;
}
// Octagonal prestressed sections (9, 10), with or without a void.
constexpr bool Is_Prestressed_Octagon(std::int32_t type) {
  return type == Section_Prestressed_Octagon || type == Section_Prestressed_Octagon_Void;
}
// Elastic and elastic-plastic sections (11, 12): a shape code and a modulus, one curve
// whatever the thrust.
constexpr bool Is_Elastic_Shape_Section(std::int32_t type) {
  return type == Section_Elastic || type == Section_Elastic_Plastic;
}
// Elastic, elastic-plastic and input-curve sections (11 to 13): curves not computed from
// materials.
constexpr bool Is_Elastic_Or_Input_Section(std::int32_t type) {
  return type >= Section_Elastic && type <= Section_Input_Curves;
}

// The shape of an elastic or elastic-plastic section (i_Elastic_Shape, 1 to 6; 0 before
// the reader sets it).
inline constexpr std::int32_t Shape_Rectangle = 1;
inline constexpr std::int32_t Shape_Solid_Circle = 2;
inline constexpr std::int32_t Shape_Circular_Pipe = 3;
inline constexpr std::int32_t Shape_H_Strong_Axis = 4;
inline constexpr std::int32_t Shape_H_Weak_Axis = 5;
inline constexpr std::int32_t Shape_Embedded_Pole = 6;
constexpr bool Is_Known_Elastic_Shape(std::int32_t shape) {
  return shape >= Shape_Rectangle && shape <= Shape_Embedded_Pole;
}
// The H shapes (4, 5): one set of values for the whole section.
constexpr bool Is_H_Shape(std::int32_t shape) {
  return shape == Shape_H_Strong_Axis || shape == Shape_H_Weak_Axis;
}
// The shapes with values at the top and at the bottom (1, 2, 3, 6): every known shape but
// the H shapes.
constexpr bool May_Taper(std::int32_t shape) {
  return Is_Known_Elastic_Shape(shape) && !Is_H_Shape(shape);
}
// The shapes whose total stresses take their fibre distance from a depth of their own in
// the bending direction, not from the width the soil sees (1, 4, 5, 6).
constexpr bool Has_Own_Bending_Depth(std::int32_t shape) {
  return shape == Shape_Rectangle || Is_H_Shape(shape) || shape == Shape_Embedded_Pole;
}

// One record per pile section, in the units the SECTIONS reader leaves them. In US
// customary runs the strengths and moduli of concrete, bars, casing, core and pipe are in
// psi as read (the section model divides them by 1000); Strand_fpu is in psi and the
// strand modulus that the strand table sets in Steel_Modulus is in ksi already.
struct Pile_Section {
  double Section_Length = 0.0;
  double Rect_Width = 0.0;
  double Rect_Depth = 0.0;
  double Section_Diameter = 0.0;
  double Corner_Chamfer = 0.0;
  double Section_Top = 0.0;
  double Section_Bottom = 0.0;
  double Casing_Yield_Stress = 0.0;
  double Casing_Modulus = 0.0;
  double Casing_Wall_Thickness = 0.0;
  double Core_Diameter = 0.0;
  double Core_Wall_Thickness = 0.0;
  double Void_Diameter = 0.0;
  double Core_Yield_Stress = 0.0;
  double Core_Modulus = 0.0;
  double Rebar_Yield_Stress = 0.0;
  double Steel_Modulus = 0.0;
  double Circle_Bar_Diameter = 0.0;
  double Circle_Bar_Area = 0.0;
  double Rebar_Cover = 0.0;
  double Strand_fpu = 0.0;  // psi in both unit systems
  double Strand_Diameter = 0.0;
  double Strand_Area = 0.0;
  double Strand_Cover = 0.0;
  FArray<double, 1, Max_Bars> Bar_Diameter;  // bars and strands share these four
  FArray<double, 1, Max_Bars> Bar_Area;
  FArray<double, 1, Max_Bars> Bar_X;
  FArray<double, 1, Max_Bars> Bar_Y;
  double Cage_Offset = 0.0;
  double Concrete_fc = 0.0;
  double Concrete_Tensile_Strength = 0.0;
  double Aggregate_Size = 0.0;
  FArray<double, 1, Max_Concrete_Curve_Points> Concrete_Strain;
  FArray<double, 1, Max_Concrete_Curve_Points> Concrete_Stress;
  double Prestress_Force = 0.0;
  double Prestress_Loss_Fraction = 0.0;
  double Shape_Depth_Top = 0.0;
  double Shape_Depth_Bottom = 0.0;
  double Flange_Thickness = 0.0;
  double Web_Thickness = 0.0;
  double Elastic_Modulus = 0.0;
  double Shape_Width_Top = 0.0;
  double Shape_Width_Bottom = 0.0;
  double Shape_Area_Top = 0.0;
  double Shape_Area_Bottom = 0.0;
  double Shape_Inertia_Top = 0.0;
  double Shape_Inertia_Bottom = 0.0;
  double Plastic_Moment_Top = 0.0;
  double Plastic_Moment_Bottom = 0.0;
  double Shear_Capacity = 0.0;
  double Shear_Capacity_Bottom = 0.0;
  // Type 13 input curves: (point, curve).
  FArray<double, 1, Max_MC_Input_Points, 1, Max_MC_Input_Curves> MC_Input_EI;
  FArray<double, 1, Max_MC_Input_Points, 1, Max_MC_Input_Curves> MC_Input_Moment;
  FArray<double, 1, Max_MC_Input_Curves> MC_Input_Thrust;
  FArray<double, 1, Max_MC_Input_Points, 1, Max_MC_Input_Curves> MC_Input_Curvature;
  std::int32_t i_Section_Type = 0;   // one of the section types above
  std::int32_t i_Elastic_Shape = 0;  // Shape_Rectangle ... Shape_Embedded_Pole
  std::int32_t NumBars = 0;
  std::int32_t i_Bars_Per_Bundle = 0;
  std::int32_t i_Bar_Bundles = 0;
  FArray<std::int32_t, 1, Max_Bars> Bar_Index;
  std::int32_t i_Number_of_Strands = 0;
  std::int32_t i_Strand_Grade = 0;  // Strand_Grade_250 ... Strand_Grade_Deformed_Bars
  std::int32_t i_Strand_Size = 0;   // a row of the grade's strand table (Deformed_Bar_... for 5)
  std::int32_t i_Strand_Pattern = 0;
  FArray<std::int32_t, 1, Max_Strand_Codes> Strand_Size_Code;
  std::int32_t i_Concrete_Curve_Points = 0;
  std::int32_t i_MC_Input_Thrusts = 0;
  FArray<std::int32_t, 1, Max_MC_Input_Curves> i_MC_Input_Points;
  bool b_Strands_Autopositioned = false;
  bool b_FillCoreWithConcrete = false;
  bool b_Input_Concrete_Curve = false;
  bool b_Plastic_Moment_Given = false;
  bool b_User_Shear_Capacity = false;
  bool b_MC_Input_Curvature = false;
  bool b_User_MC_Curves = false;
  bool b_MC_Input_EI = false;
  bool b_Rebar_In_Circle = false;
  bool b_Tapered_Section = false;
  bool b_Default_Tensile_Strength = false;
  // Filled by the pile section model (pounds in US customary runs).
  double Axial_Compression_Capacity = 0.0;
  double Axial_Tension_Capacity = 0.0;
};

// The sections of the pile, numbered from the head: M.sections.Pile_Section(k).Section_Length.
// Written by: input (the reader and the unit conversion), section (the
//    capacities and properties the section model derives), model (the start-of-run
//    reset puts back the unconverted lengths).
// Also written: Pile_Section by report (the report of a section with input bending curves
//    completes each curve: the curvatures from the moments and stiffnesses, or the
//    stiffnesses from the moments and curvatures).
struct Pile_Section_Table {
  std::int32_t i_Number_of_Sections = 0;
  FArray<kavro::Pile_Section, 1, Max_Sections> Pile_Section;
};

// Pile properties at the section ends: section k owns points 2k - 1 (top) and 2k (bottom).
// Written by: input (the reader), model (the start-of-run reset).
struct Pile_Property_Profile {
  std::int32_t i_Number_of_Property_Points = 0;
  FArray<double, 1, Max_Property_Points> Prop_Depth;
  FArray<double, 1, Max_Property_Points> Prop_Diameter;
  FArray<double, 1, Max_Property_Points> Prop_Stress_Diameter;
  FArray<double, 1, Max_Property_Points> Prop_Inertia;
  FArray<double, 1, Max_Property_Points> Prop_Modulus;
  FArray<double, 1, Max_Property_Points> Prop_Area;
};

// Moment-curvature curves per section s and thrust t (index of Axial_Thrust_Table), points
// p = 1..i_MC_Points(s, t). Kip and inch units in US customary runs.
// Written by: section.
struct Moment_Curvature_Tables {
  FArray<std::int32_t, 1, Max_Sections, 1, Max_Thrusts> i_MC_Points;
  FArray<double, 1, Max_Sections, 1, Max_Thrusts, 1, Max_MC_Points> MC_Curvature;
  FArray<double, 1, Max_Sections, 1, Max_Thrusts, 1, Max_MC_Points> MC_EI;
  FArray<double, 1, Max_Sections, 1, Max_Thrusts, 1, Max_MC_Points> MC_Moment;
  FArray<double, 1, Max_Sections, 1, Max_Thrusts> Nominal_Moment_Capacity;  // in-lb or kN-m
};

inline constexpr long Max_Polygon_Vertices = 300;
inline constexpr long Max_Cores = 1;     // every section type with a core has one, at the centre
inline constexpr long Max_Slices = 100;  // every section is cut into 100 slices
inline constexpr long MC_Table_Columns = 12;  // positions of the curve-point table

// A plane outline or a set of points of a section (vertices, bar centres, core centres),
// from the section centre: x across the bending direction, y in it. The number of points
// in use is kept beside each polygon.
struct Section_Polygon {
  FArray<double, 1, Max_Polygon_Vertices> x;
  FArray<double, 1, Max_Polygon_Vertices> y;
};

// Codes of the section under analysis (Section_Slice_Model). Code compares and sets with
// these names, not numbers.
//
// The section kind (i_Section_Kind): the section type's own kind, except that a square and
// an octagonal prestressed section are one kind, solid or with a void; 0 before a section
// sets it. Elastic, elastic-plastic and input-curve sections follow at 12 to 14.
inline constexpr std::int32_t Kind_Rectangular_Concrete = 1;
inline constexpr std::int32_t Kind_Drilled_Shaft = 2;
inline constexpr std::int32_t Kind_Cased_Shaft = 3;
inline constexpr std::int32_t Kind_Cased_Shaft_With_Core = 4;
inline constexpr std::int32_t Kind_Steel_Pipe = 5;
inline constexpr std::int32_t Kind_Prestressed_Round = 6;
inline constexpr std::int32_t Kind_Prestressed_Round_Void = 7;
inline constexpr std::int32_t Kind_Prestressed_Polygon = 8;
inline constexpr std::int32_t Kind_Prestressed_Polygon_Void = 9;
inline constexpr std::int32_t Kind_Elastic = 12;
inline constexpr std::int32_t Kind_Elastic_Plastic = 13;
inline constexpr std::int32_t Kind_Input_Curves = 14;
// The kind of an elastic, elastic-plastic or input-curve section type (11 to 13).
constexpr std::int32_t Kind_Of_Elastic_Or_Input_Section(std::int32_t type) {
  return Kind_Elastic + (type - Section_Elastic);
}

// The geometry code (i_Geometry_Code): the plane shape that is sliced and the parts it
// holds; 0 before a section sets it. 4 and 8 are not used.
inline constexpr std::int32_t Geometry_Rectangle = 1;            // also a square, unchamfered
inline constexpr std::int32_t Geometry_Rectangle_With_Void = 2;  // square with a round void
inline constexpr std::int32_t Geometry_Circle = 3;
inline constexpr std::int32_t Geometry_Circle_With_Void = 5;
inline constexpr std::int32_t Geometry_Cased_Circle = 6;
inline constexpr std::int32_t Geometry_Cased_Circle_With_Core = 7;
inline constexpr std::int32_t Geometry_Pipe = 9;      // the steel wall alone
inline constexpr std::int32_t Geometry_Polygon = 10;  // octagon or chamfered square
inline constexpr std::int32_t Geometry_Polygon_With_Void = 11;
// Shapes sliced from an outline polygon (a rectangle's is formed when it is sliced).
constexpr bool Is_Outline_Geometry(std::int32_t g) {
  return g == Geometry_Rectangle || g == Geometry_Rectangle_With_Void || g == Geometry_Polygon ||
         g == Geometry_Polygon_With_Void;
}
// Shapes sliced as circles.
constexpr bool Is_Circular_Geometry(std::int32_t g) {
  return g == Geometry_Circle || g == Geometry_Circle_With_Void || g == Geometry_Cased_Circle ||
         g == Geometry_Cased_Circle_With_Core || g == Geometry_Pipe;
}
// A code that one of the shapes above holds (the unused 4 and 8 included).
constexpr bool Is_Known_Geometry(std::int32_t g) {
  return g >= Geometry_Rectangle && g <= Geometry_Polygon_With_Void;
}

// The material code (i_Material_Code): steel alone, concrete with bars, or concrete with
// strands of one strand type (grade 0 to 5 of the strand table in order: 4 to 9). 0: not
// set (a prestressed type leaves it to its strands); 3 is not used.
inline constexpr std::int32_t Material_None = 0;
inline constexpr std::int32_t Material_Steel = 1;
inline constexpr std::int32_t Material_Bars = 2;
inline constexpr std::int32_t Material_Strand_250 = 4;  // seven-wire strand, 250 ksi
inline constexpr std::int32_t Material_Strand_270 = 5;
inline constexpr std::int32_t Material_Strand_300 = 6;
inline constexpr std::int32_t Material_Smooth_Bars_145 = 7;  // high-strength bars as strands
inline constexpr std::int32_t Material_Smooth_Bars_160 = 8;
inline constexpr std::int32_t Material_Deformed_Bars = 9;
// The material of strands of grade `grade` (0 to 5).
constexpr std::int32_t Strand_Material(std::int32_t grade) { return Material_Strand_250 + grade; }
// Concrete with strands: a prestressed section.
constexpr bool Is_Strand_Material(std::int32_t code) {
  return code >= Material_Strand_250 && code <= Material_Deformed_Bars;
}
// A grade of the strand table (i_Strand_Grade of a pile section: 0 to 5), one per strand
// material.
constexpr bool Is_Strand_Grade(std::int32_t grade) {
  return grade >= 0 && grade <= Material_Deformed_Bars - Material_Strand_250;
}
// The grades by name, in the order of their materials: seven-wire strand of 250, 270 and
// 300 ksi (0 to 2), then the high-strength bars (3 to 5).
inline constexpr std::int32_t Strand_Grade_250 = Material_Strand_250 - Material_Strand_250;
inline constexpr std::int32_t Strand_Grade_270 = Material_Strand_270 - Material_Strand_250;
inline constexpr std::int32_t Strand_Grade_300 = Material_Strand_300 - Material_Strand_250;
inline constexpr std::int32_t Strand_Grade_Smooth_Bars_145 =
    Material_Smooth_Bars_145 - Material_Strand_250;
inline constexpr std::int32_t Strand_Grade_Smooth_Bars_160 =
    Material_Smooth_Bars_160 - Material_Strand_250;
inline constexpr std::int32_t Strand_Grade_Deformed_Bars =
    Material_Deformed_Bars - Material_Strand_250;
// Seven-wire strand (grades 0 to 2), as opposed to the high-strength bars.
constexpr bool Is_Seven_Wire_Strand_Grade(std::int32_t grade) {
  return grade >= Strand_Grade_250 && grade <= Strand_Grade_300;
}
// The size codes of deformed bars (i_Strand_Size of grade Strand_Grade_Deformed_Bars): the
// bar diameter in inches and the tensile strength in ksi.
inline constexpr std::int32_t Deformed_Bar_0625_In_157_Ksi = 0;
inline constexpr std::int32_t Deformed_Bar_1_In_150_Ksi = 1;
inline constexpr std::int32_t Deformed_Bar_1_In_160_Ksi = 2;
inline constexpr std::int32_t Deformed_Bar_125_In_150_Ksi = 3;
inline constexpr std::int32_t Deformed_Bar_125_In_160_Ksi = 4;
inline constexpr std::int32_t Deformed_Bar_1375_In_150_Ksi = 5;

// The concrete law of the section (i_Concrete_Law) and of the concrete inside its core
// (i_Core_Concrete_Law): none (no concrete: the steel pipe, or a core without concrete of
// its own) or the section's concrete law (the internal one, or input points); 0 before a
// section sets it.
inline constexpr std::int32_t Concrete_Law_None = 1;
inline constexpr std::int32_t Concrete_Law_Section = 2;

// Working model of the section under analysis: one section at a time, overwritten by the
// next. US customary runs work in kips, ksi and inches here; SI runs in kN, kPa and m.
// Written by: section.
struct Section_Slice_Model {
  // Constants set on every section.
  double rd_NumSlices = 0.0;          // the number of slices (Max_Slices) as a real, for divisions
  bool b_Prestress_Reported = false;  // the prestress block of the section is written

  // Codes of the section.
  std::int32_t i_Section_Kind = 0;       // Kind_... above
  std::int32_t i_Geometry_Code = 0;      // Geometry_... above
  std::int32_t i_Material_Code = 0;      // Material_... above
  std::int32_t i_Concrete_Law = 0;       // Concrete_Law_... above
  std::int32_t i_Core_Concrete_Law = 0;  // Concrete_Law_... above

  // Dimensions and materials as set up for the section.
  double Section_Depth = 0.0;  // depth of a rectangle, otherwise diameter or width
  double Section_Width = 0.0;
  std::int32_t i_Outline_Vertices = 0;
  Section_Polygon Outline_Polygon;
  std::int32_t i_Num_Cores = 0;
  Section_Polygon Core_Centres;
  FArray<double, 1, Max_Cores> Core_Diameter;  // core outside diameter, or the void
  double Core_Wall_Thickness = 0.0;
  double rd_Fc = 0.0;
  double rd_Aggregate_Size = 0.0;
  bool b_FillCoreWithConcrete = false;
  double rd_Fc_Core = 0.0;             // 0 when the core is hollow
  double Casing_Wall_Thickness = 0.0;  // casing, or the wall of a steel pipe
  double rd_Casing_Fy = 0.0;
  double rd_Casing_E = 0.0;
  double rd_Core_Fy = 0.0;
  double rd_Core_E = 0.0;
  double rd_Bar_Fy = 0.0;  // bars; fpu of strands
  double rd_Bar_E = 0.0;
  double rd_Bar_Cover = 0.0;
  double rd_Bar_Area = 0.0;  // single-bar area
  std::int32_t NumBars = 0;  // bars or strands
  Section_Polygon Bar_Positions;
  FArray<double, 1, Max_Bars> Bar_Diameter;
  FArray<double, 1, Max_Bars> Bar_Area;
  bool b_Rebar_In_Circle = false;
  double rd_Total_Bar_Area = 0.0;  // of the report
  double rd_Bar_Spacing = 0.0;     // edge to edge, of bars placed on a circle
  // Steel pipe: wall area, half diameter, yield stress and modulus as input (psi in US
  // customary runs; the moment-curvature computation takes them to ksi).
  double Pipe_Steel_Area = 0.0;
  double Pipe_Radius = 0.0;
  double Pipe_Fy = 0.0;
  double Pipe_E = 0.0;
  double rd_Initial_Prestress = 0.0;  // pounds or kN
  double rd_Prestress_Loss = 0.0;     // fraction

  // Capacities and concrete tensile values.
  double Bar_Area_Sum = 0.0;
  double Nominal_Compression_Capacity = 0.0;  // positive
  double Nominal_Tension_Capacity = 0.0;      // negative
  double Cracking_Tension_Load = 0.0;         // negative; 0 without a cracking rule
  double rd_Fr = 0.0;                         // modulus of rupture, negative
  double rd_Ec = 0.0;
  double rd_Eps0 = 0.0;
  double rd_Eps_Crack = 0.0;  // negative
  // The concrete as the section's input gives it: a tensile strength that replaces the
  // default modulus of rupture (negative, working stress unit), and a compression law of
  // input points (working stress unit) whose last strain is the crushing strain.
  bool b_Fr_Override = false;
  double rd_Fr_Override = 0.0;
  std::int32_t i_Input_Law_Points = 0;  // 0: the internal law
  FArray<double, 1, Max_Concrete_Curve_Points> rd_Input_Law_Strain;
  FArray<double, 1, Max_Concrete_Curve_Points> rd_Input_Law_Stress;

  // Slice layout, formed anew by every Initialize_EI_Vars. Slice i lies between SliceY(i)
  // (its lower boundary) and SliceY(i - 1); SliceY(0) is the top of the section.
  double rd_Depth = 0.0;  // depth across the bending direction
  double rd_Width = 0.0;
  double rd_Ymin = 0.0;  // extent of the outline (polygon geometries)
  double rd_Ymax = 0.0;
  double SliceThickness = 0.0;
  FArray<double, 0, Max_Slices> SliceY;
  FArray<double, 1, Max_Slices> SliceCentroidDepth;  // below the top: the lever-arm coordinate
  std::int32_t Core_Top_Slice = 0;  // slices holding the top and bottom of the core's circle
  std::int32_t Core_Bottom_Slice = 0;

  // Areas of the components per slice.
  FArray<double, 1, Max_Slices> Concrete_Slice_Area;  // net of bars, casing and cores
  FArray<double, 1, Max_Slices> Rebar_Slice_Area;     // bars or strands
  FArray<double, 1, Max_Slices> Casing_Slice_Area;    // casing ring, or the pipe wall
  FArray<double, 1, Max_Slices> Core_Slice_Area;      // core steel ring, or a void's circle
  FArray<double, 1, Max_Slices> Inner_Concrete_Slice_Area;
  double Total_Concrete_Area = 0.0;
  double Total_Rebar_Area = 0.0;

  // One force evaluation at a trial neutral-axis depth: strains, stresses and forces
  // (compression positive), and the component moments about the middle of the depth.
  FArray<double, 1, Max_Slices> SliceStrain;
  FArray<double, 1, Max_Slices> Concrete_Slice_Stress;
  FArray<double, 1, Max_Slices> Inner_Concrete_Slice_Stress;
  FArray<double, 1, Max_Slices> Rebar_Slice_Stress;
  FArray<double, 1, Max_Slices> Core_Slice_Stress;
  FArray<double, 1, Max_Slices> Casing_Slice_Stress;
  FArray<double, 1, Max_Slices> Rebar_Slice_Force;
  FArray<double, 1, Max_Slices> Casing_Slice_Force;
  FArray<double, 1, Max_Slices> Core_Slice_Force;
  double Concrete_Force = 0.0;
  double Rebar_Force = 0.0;
  double Casing_Force = 0.0;
  double Core_Force = 0.0;
  double Inner_Concrete_Force = 0.0;
  double Total_Axial_Force = 0.0;
  double Concrete_Moment = 0.0;
  double Rebar_Moment = 0.0;
  double Casing_Moment = 0.0;  // also the wall of a steel pipe
  double Core_Moment = 0.0;
  double Inner_Concrete_Moment = 0.0;

  // Prestress after losses (0 for sections without strands).
  double Prestress_Steel_Area = 0.0;       // strand area of the slices
  double Prestress_Concrete_Strain = 0.0;  // positive
  double Prestress_Steel_Strain = 0.0;     // negative: tension

  // Run flags of the current curve point, and the neutral-axis search.
  bool b_Section_Cracked = false;
  bool b_Fully_Cracked = false;  // tensile thrust beyond the cracking load
  bool b_Steel_Yielded = false;
  double rd_NA_Trial = 0.0;  // trial depth from the compression edge
  double rd_NA_Start = 0.0;  // start of the next search
};

// The moment-curvature curves of the section under analysis, by thrust j and point i,
// overwritten for every section; i_Current_Thrust and i_curve name the point under
// computation for the force, stress and moment routines.
// Written by: section.
struct Section_Curve_Tables {
  FArray<double, 1, Max_Thrusts, 1, Max_MC_Points> rd_Curvature;
  FArray<double, 1, Max_Thrusts, 1, Max_MC_Points> rd_NA_Depth;  // from the compression edge
  FArray<double, 1, Max_Thrusts, 1, Max_MC_Points> rd_Moment;
  FArray<double, 1, Max_Thrusts, 1, Max_MC_Points> rd_EI;
  FArray<double, 1, Max_Thrusts, 1, Max_MC_Points> rd_Comp_Strain;
  FArray<double, 1, Max_Thrusts, 1, Max_MC_Points> rd_Tens_Strain;  // negative in tension
  FArray<double, 1, Max_Thrusts, 1, Max_MC_Points> rd_Max_Concrete_Stress;
  FArray<double, 1, Max_Thrusts, 1, Max_MC_Points> rd_Max_Steel_Stress;
  FArray<double, 1, Max_Thrusts, 1, Max_MC_Points> rd_Max_Casing_Stress;
  FArray<double, 1, Max_Thrusts, 1, Max_MC_Points> rd_Max_Core_Stress;
  FArray<double, 1, Max_Thrusts, 1, Max_MC_Points> rd_Rebar_Strain;
  FArray<FString<3>, 1, Max_Thrusts, 1, Max_MC_Points> Run_Message;
  FArray<std::int32_t, 1, Max_Thrusts> i_Curve_Points;
  FArray<double, 1, Max_Thrusts> rd_Mcap;
  FArray<double, 1, Max_Thrusts> rd_Mcap_Strain;
  std::int32_t i_Current_Thrust = 0;
  std::int32_t i_curve = 0;
  // Columns of the report's table of curve points: identifiers 1 to 12 in order, 0 after
  // the last; the cell width W and the gap G between cells.
  FArray<std::int32_t, 1, MC_Table_Columns> MC_Column_List;
  std::int32_t i_MC_Cell_Width = 0;
  std::int32_t i_MC_Gap = 0;
};

// Unit names of the section reports, set by the unit system (IUNITS) of every section.
// Written by: section.
struct Section_Unit_Labels {
  FString<8> Lbl_Length;
  FString<8> Lbl_Stress;
  FString<8> Lbl_Force;
  FString<8> Lbl_Curvature;
  FString<8> Lbl_Area;
  FString<8> Lbl_Inertia;
  FString<8> Lbl_Stiffness;
};

// The axial thrusts for which the current section's curves are computed.
// Written by: section.
struct Section_Thrust_List {
  std::int32_t i_Section_Thrusts = 0;
  FArray<double, 1, Max_Thrusts> Section_Thrust;  // kips or kN
  // The thrusts of the run's list the section was given, before those beyond its axial
  // capacities were dropped (bending properties only): every section counts its M_vs_EI
  // report entries in these, so that no two curves of a run share an entry.
  std::int32_t i_Listed_Thrusts = 0;
};

// ---------------------------------------------------------------------------------------
// Soil
// ---------------------------------------------------------------------------------------
// The soil types (Soil_Type, their code texts, Has_Criterion and the other families) stand
// before the pile records, beside Soil_Type_Catalog; a layer's type is fn_Layer_Soil_Type.

// Layer L owns profile points 2L - 1 (top) and 2L (bottom). Per-layer arrays have room
// for 80 entries.
// Written by: input (the reader and the unit conversion), soil (the layering
//    correction, the node range of a criterion, the rock flags, the subgrade moduli a
//    criterion works with: Held_Input_Records puts the input's back), pile (the nodes of
//    each layer), model (the start-of-run reset).
// Also written: Layer_Top by engine (run control makes every layer begin where the one
//    above it ends, the first at the ground).
struct Soil_Layer_Table {
  std::int32_t i_Number_of_Layers = 0;
  FArray<std::int32_t, 1, Max_Layer_Slots>
      i_SoilLayer_py_Type;  // 1..20 in Soil_Type_Code (Soil_Type)
  FArray<double, 1, Max_Layer_Slots> Layer_Top;
  FArray<double, 1, Max_Layer_Slots> Layer_Bottom;
  FArray<double, 1, Max_Layer_Slots> Layer_k_Top;  // WeakRock: initial rock modulus
  FArray<double, 1, Max_Layer_Slots> Layer_k_Bottom;
  FArray<std::int32_t, 1, Max_Layer_Slots> i_TopNodeInLayer;  // 0 when none
  FArray<std::int32_t, 1, Max_Layer_Slots> i_BottomNodeInLayer;
  FArray<double, 1, Max_Layer_Slots> Layer_Equivalent_Depth;
  FArray<double, 1, Max_Layer_Slots> Layer_F0;
  FArray<double, 1, Max_Layer_Slots> Layer_F1;
  // Set by the p-y dispatchers for a layer at or below a rock-like layer; a plain switch
  // (no test compares it with -1). Cleared for every layer when a run starts.
  FArray<bool, 1, Max_Layer_Slots> b_Below_Rock_Layer;
  // Set for every layer before a pile analysis computes anything: the layer's criterion
  // puts the soil movement into the nodes' load term, so that the soil reaction of its
  // nodes springs from the soil's position. Kept here so that the results of a load case
  // need not ask the criteria.
  FArray<bool, 1, Max_Layer_Slots> b_Layer_Moves_With_Soil;
  std::int32_t i_Rock_Layer_Count = 0;  // rock-like layers met so far in a p-y pass
  std::int32_t i_First_Node_py = 0;     // index range of the criterion being called
  std::int32_t i_Last_Node_py = 0;
};

// Soil and rock parameters at the profile points, in input units until the US conversion.
// Written by: input (the reader and the unit conversion), model (the
//    start-of-run reset puts back the unconverted values).
// Also written: HB_mi by report (the report of a rock layer sets mi from its rock type).
// Also written: Profile_Depth, Unit_Weight_Depth by engine (run control places the top
//    point of every layer where the layer begins, after the report of input data).
struct Soil_Property_Profile {
  std::int32_t i_Number_of_Profile_Points = 0;
  FArray<double, 1, Max_Profile_Points> Profile_Depth;
  FArray<double, 1, Max_Profile_Points> Soil_Strength;   // cu, or qu of WeakRock, Vuggy LS
  FArray<double, 1, Max_Profile_Points> Friction_Angle;  // degrees
  FArray<double, 1, Max_Profile_Points> Epsilon_50;
  FArray<double, 1, Max_Profile_Points> J_Factor;
  FArray<double, 1, Max_Profile_Points> RQD;
  FArray<double, 1, Max_Profile_Points> SPT_Blowcount;
  FArray<double, 1, Max_Profile_Points> Cone_Tip_Resistance;
  FArray<double, 1, Max_Profile_Points> Dilatometer_Modulus;
  FArray<double, 1, Max_Profile_Points> Pressuremeter_Modulus;
  FArray<double, 1, Max_Profile_Points> Elastic_Subgrade_Modulus;
  FArray<double, 1, Max_Profile_Points> Intact_Rock_Strength;
  FArray<double, 1, Max_Profile_Points> HB_mi;
  FArray<double, 1, Max_Profile_Points> GSI;
  FArray<double, 1, Max_Profile_Points> Poisson_Ratio;
  FArray<double, 1, Max_Profile_Points> Rock_Mass_Modulus;
  FArray<double, 1, Max_Profile_Points> Intact_Rock_Modulus;
  FArray<double, 1, Max_Profile_Points> k_rm;
  std::int32_t i_Number_of_Unit_Weight_Points = 0;
  FArray<double, 1, Max_Profile_Points> Unit_Weight_Depth;
  FArray<double, 1, Max_Profile_Points> Unit_Weight;
  FArray<double, 1, Max_Profile_Points> Residual_Strength;
  FArray<std::int32_t, 1, Max_Profile_Points> Rock_Type;        // 1 to 71
  FArray<std::int32_t, 1, Max_Profile_Points> Field_Test_Type;  // Field_Test_SPT ... _PMT
};

// The field test of a profile point of a Piedmont residual layer (Field_Test_Type), and the
// profile values each test reads, by test.
inline constexpr std::int32_t Field_Test_SPT = 1;  // standard penetration: SPT_Blowcount
inline constexpr std::int32_t Field_Test_CPT = 2;  // cone penetration: Cone_Tip_Resistance
inline constexpr std::int32_t Field_Test_DMT = 3;  // dilatometer: Dilatometer_Modulus
inline constexpr std::int32_t Field_Test_PMT = 4;  // pressuremeter: Pressuremeter_Modulus
inline constexpr std::int32_t Field_Tests = Field_Test_PMT;
constexpr bool Is_Field_Test(std::int32_t test) {
  return test >= Field_Test_SPT && test <= Field_Test_PMT;
}
inline constexpr FArray<double, 1, Max_Profile_Points> Soil_Property_Profile::*
    Field_Test_Values[Field_Tests] = {
        &Soil_Property_Profile::SPT_Blowcount, &Soil_Property_Profile::Cone_Tip_Resistance,
        &Soil_Property_Profile::Dilatometer_Modulus, &Soil_Property_Profile::Pressuremeter_Modulus};

// Input p-y curves, one per profile point j of a "User p-y" layer; pairs are (pair, point).
// Written by: input (the reader and the unit conversion), model (the start-of-run
//    reset puts back the unconverted depths).
// Also written: UserPY_Depth by engine (run control places the top curve of every layer
//    where the layer begins, after the report of input data).
struct User_PY_Curves {
  FArray<double, 1, Max_Profile_Points> UserPY_Depth;
  FArray<std::int32_t, 1, Max_Profile_Points> i_UserPY_Points;
  FArray<double, 1, Max_UserPY_Pairs, 1, Max_Profile_Points> UserPY_y;
  FArray<double, 1, Max_UserPY_Pairs, 1, Max_Profile_Points> UserPY_p;
};

// Soil values of the point whose p-y curve is being evaluated; shared by the criteria and
// the layering correction.
// Written by: soil, model (the start-of-run reset).
struct PY_Point_State {
  double PY_Diameter = 0.0;
  double PY_Cohesion = 0.0;
  double PY_Avg_Cohesion = 0.0;
  double PY_J_Soft_Clay = 0.0;  // 0.5 from every run start
  double PY_J_Input = 0.0;
  double PY_Cone_Tip_Resistance = 0.0;
};

// Set by the strength look-ups at every call: the depth lies at a layer interface.
// Written by: soil.
struct Soil_Lookup_State {
  bool b_AtNode = false;
  // Profile points of the layer last used by the cone-tip-resistance look-up.
  std::int32_t i_Layer_Top_Point = 0;
  std::int32_t i_Layer_Bottom_Point = 0;
};

// ---------------------------------------------------------------------------------------
// Loading and analysis control
// ---------------------------------------------------------------------------------------

// The load cases of the LOADING section: head condition, its two values and the axial thrust.
// Written by: input (the reader and the unit conversion), engine and analyses (a pile
//    analysis works in the load-case slots: the LRFD combinations, the steps of the
//    stiffness-matrix, push-over and buckling analyses; Held_Input_Records puts the
//    input's back), model (the start-of-run reset).
struct Load_Cases {
  std::int32_t i_Number_of_Load_Cases = 0;
  FArray<std::int32_t, 1, Max_Load_Slots> i_Load_Type;  // 1 to 5
  FArray<double, 1, Max_Load_Slots> Load_Condition_1;
  FArray<double, 1, Max_Load_Slots> Load_Condition_2;
  FArray<double, 1, Max_Load_Slots> Axial_Thrust_Load;
  FArray<bool, 1, Max_Load_Slots> b_Top_Y_vs_Length;
};

// Profile 0 serves all load cases, profile n load case n; points are (point, profile).
// Written by: input.
struct Distributed_Load_Profiles {
  FArray<std::int32_t, 0, Max_Profiles> i_Distributed_Points;
  FArray<double, 1, Max_Dist_Points, 0, Max_Profiles> Dist_Load_Depth;
  FArray<double, 1, Max_Dist_Points, 0, Max_Profiles> Dist_Load_Intensity;
};

// Lateral soil movement against depth: profile 0 for all cases, profile n for case n.
// Written by: input (the reader and the unit conversion), model (the start-of-run reset
//    puts back the unconverted depths).
struct Soil_Movement_Profiles {
  FArray<std::int32_t, 0, Max_Profiles> i_Movement_Points;
  FArray<double, 1, Max_Movement_Points, 0, Max_Profiles> Movement_Depth;
  FArray<double, 1, Max_Movement_Points, 0, Max_Profiles> Soil_Movement;
};

// The tip shear against tip displacement, of TIP SHEAR.
// Written by: input.
struct Tip_Shear_Curve {
  std::int32_t i_Tip_Points = 0;
  FArray<double, 1, Max_Tip_Points> Tip_Displacement;
  FArray<double, 1, Max_Tip_Points> Tip_Shear;
};

// p- and y-multipliers against depth, of GROUPEFF.
// Written by: input (the reader and the unit conversion), model (the start-of-run reset
//    puts back the unconverted depths).
struct Group_Action_Table {
  std::int32_t i_Number_of_Modifiers = 0;
  FArray<double, 1, Max_Modifiers> Modifier_Depth;
  FArray<double, 1, Max_Modifiers> P_Multiplier;
  FArray<double, 1, Max_Modifiers> Y_Multiplier;
};

// Unfactored LRFD loads; distributed points are (point, load).
// Written by: input (the reader and the unit conversion), model (the start-of-run
//    reset puts back the unconverted depths).
struct LRFD_Load_Groups {
  std::int32_t i_Number_of_LRFD_Loads = 0;
  FArray<std::int32_t, 1, Max_LRFD_Loads> i_LRFD_Load_Type;  // 1 to 13
  FArray<double, 1, Max_LRFD_Loads> LRFD_Condition_1;        // shear
  FArray<double, 1, Max_LRFD_Loads> LRFD_Condition_2;        // moment
  FArray<double, 1, Max_LRFD_Loads> LRFD_Axial_Load;
  FArray<std::int32_t, 1, Max_LRFD_Loads> i_LRFD_Dist_Points;
  FArray<double, 1, Max_LRFD_Dist_Points, 1, Max_LRFD_Loads> LRFD_Dist_Depth;
  FArray<double, 1, Max_LRFD_Dist_Points, 1, Max_LRFD_Loads> LRFD_Dist_Load;
};

// The LRFD factors of each combination, as read, and the factored loads formed from them.
// Written by: input (the factors and resistance factors), analyses (the factored loads).
struct LRFD_Combinations {
  std::int32_t i_Number_of_Combinations = 0;
  FArray<double, 1, LRFD_Load_Types, 1, Max_Combinations> Load_Factor;  // (type, combination)
  FArray<double, 1, Max_Combinations> Phi_Moment;
  FArray<double, 1, Max_Combinations> Phi_Shear;
  FArray<FString<256>, 1, Max_Combinations> Combination_Name;
  FArray<double, 1, Max_Combinations> Factored_Shear;
  FArray<double, 1, Max_Combinations> Factored_Moment;
  FArray<double, 1, Max_Combinations> Factored_Axial;
  FArray<std::int32_t, 1, Max_Combinations> i_LRFD_Thrust_Index;
  // Formed with the factored loads for the report of input data: the sums of the
  // unfactored loads by load type with their number, and every combination's factored
  // horizontal and vertical force before the pile batter turns them into shear and axial
  // load.
  FArray<double, 1, LRFD_Load_Types> LRFD_Type_Shear;
  FArray<double, 1, LRFD_Load_Types> LRFD_Type_Moment;
  FArray<double, 1, LRFD_Load_Types> LRFD_Type_Axial;
  FArray<std::int32_t, 1, LRFD_Load_Types> i_LRFD_Type_Loads;
  FArray<double, 1, Max_Combinations> Factored_Horizontal_Force;
  FArray<double, 1, Max_Combinations> Factored_Vertical_Force;
  // Mean intensity over the node's tributary length, per node and load type, before the
  // load factors.
  FArray<double, 1, Max_Node_Slots, 1, LRFD_Load_Types> Factored_Dist_Load;
  // Names of the load types of the distributed-load tables, 30 characters each.
  FArray<FString<30>, 1, LRFD_Load_Types> LRFD_Load_Type_Names;
};

// Depths of reported p-y curves, sorted; record k is PY_Depth(k), PY_Y_Count(k) and the
// optional y-values PY_Y_Values(i, k).
// Written by: input (the reader and the unit conversion), model (the start-of-run
//    reset clears them), report (the report of the depths keeps those on the
//    pile), soil (the depth each printed curve was formed at).
struct PY_Output_Depths {
  std::int32_t i_Number_of_PY_Depths = 0;
  FArray<double, 1, Max_PY_Depths> PY_Depth;
  FArray<double, 1, Max_PY_Y_Values, 1, Max_PY_Depths> PY_Y_Values;
  FArray<std::int32_t, 1, Max_PY_Depths> PY_Y_Count;
  FArray<double, 1, Max_PY_Depths> PY_Print_Depth;
};

// The codes of the additional analyses' control data, as the input gives them; the report
// of the input refuses any other value. Code compares and sets them with these names.
// Stiffness_Method: what the largest head deflection and rotation of the steps are.
inline constexpr std::int32_t Stiffness_Case_1_Loads = 0;          // the loads of case 1
inline constexpr std::int32_t Stiffness_Case_1_Displacements = 1;  // case 1's head response
inline constexpr std::int32_t Stiffness_User_Displacements = 2;    // the two maxima given
constexpr bool Is_Stiffness_Method(std::int32_t m) {
  return m == Stiffness_Case_1_Loads || m == Stiffness_Case_1_Displacements ||
         m == Stiffness_User_Displacements;
}
// Stiffness_Distribution, and Pushover_Method with its list besides: how the steps lie
// between the smallest and the largest value.
inline constexpr std::int32_t Distribution_Logarithmic = 0;
inline constexpr std::int32_t Distribution_Arithmetic = 1;
inline constexpr std::int32_t Pushover_User_Deflections = 2;  // Pushover_Method only
constexpr bool Is_Stiffness_Distribution(std::int32_t d) {
  return d == Distribution_Logarithmic || d == Distribution_Arithmetic;
}
constexpr bool Is_Pushover_Method(std::int32_t m) {
  return m == Distribution_Logarithmic || m == Distribution_Arithmetic ||
         m == Pushover_User_Deflections;
}
// Pushover_Fixity: the head conditions the push-over solves.
inline constexpr std::int32_t Pushover_Free_Head = 0;
inline constexpr std::int32_t Pushover_Fixed_Head = 1;
inline constexpr std::int32_t Pushover_Free_And_Fixed_Head = 2;
constexpr bool Is_Pushover_Fixity(std::int32_t f) {
  return f == Pushover_Free_Head || f == Pushover_Fixed_Head || f == Pushover_Free_And_Fixed_Head;
}
// Buckling_Head_Condition: the second head value beside the shear.
inline constexpr std::int32_t Buckling_Shear_And_Moment = 0;
inline constexpr std::int32_t Buckling_Shear_And_Slope = 1;
inline constexpr std::int32_t Buckling_Shear_And_Rotational_Stiffness = 2;
constexpr bool Is_Buckling_Head_Condition(std::int32_t c) {
  return c == Buckling_Shear_And_Moment || c == Buckling_Shear_And_Slope ||
         c == Buckling_Shear_And_Rotational_Stiffness;
}

// Control data of the additional analyses, as input.
// Written by: input (the reader and the unit conversion), engine (the
//    reference loads of the stiffness matrix from the first load case or combination),
//    analyses (the stiffness matrix's default reference shear; the buckling analysis caps
//    its maximum load: Held_Input_Records puts the input's back), model (the
//    start-of-run reset).
struct Additional_Analysis_Control {
  std::int32_t Stiffness_Method = 0;  // Stiffness_Case_1_Loads ... (above)
  std::int32_t i_Stiffness_Points = 0;
  std::int32_t Stiffness_Distribution = 0;  // Distribution_Logarithmic or _Arithmetic
  double Stiffness_Max_Deflection = 0.0;
  double Stiffness_Max_Rotation = 0.0;
  double Stiffness_Ref_Condition_1 = 0.0;
  double Stiffness_Ref_Condition_2 = 0.0;
  double Stiffness_Ref_Axial = 0.0;
  std::int32_t Pushover_Fixity = 0;  // Pushover_Free_Head ...
  std::int32_t Pushover_Method = 0;  // a distribution, or Pushover_User_Deflections
  std::int32_t i_Pushover_Steps = 0;
  double Pushover_Min_Deflection = 0.0;
  double Pushover_Max_Deflection = 0.0;
  FArray<double, 1, Max_Pushover_Slots> Pushover_Deflections;
  double Pushover_Axial_Load = 0.0;
  std::int32_t Buckling_Head_Condition = 0;  // Buckling_Shear_And_Moment ...
  std::int32_t i_Buckling_Loads = 0;
  double Buckling_Shear = 0.0;
  double Buckling_Moment = 0.0;
  double Buckling_Slope = 0.0;
  double Buckling_Rot_Stiffness = 0.0;
  double Buckling_Max_Load = 0.0;
};

// Results of the additional analyses, per step or trial, in internal units.
// Written by: analyses.
struct Additional_Analysis_Results {
  // Pile-head stiffness matrix: the loading step that the deflection limit stopped (0 when
  // none did); it and the steps after it have no results.
  std::int32_t i_Stiffness_Failed_Step = 0;
  // Pile-head stiffness matrix stepped to the displacements of load case 1, whose head
  // condition held the deflection (the rotation) at 0: the lateral (rotational) steps then
  // go to round-off displacements only and give small-strain stiffnesses.
  bool b_Stiffness_Deflection_Held = false;
  bool b_Stiffness_Rotation_Held = false;
  // Push-over analysis, per step: pile-head deflection and shear, the largest moment and
  // shear magnitudes over the nodes and the distances along the pile where they occur.
  FArray<double, 1, Max_Pushover_Slots> PO_Top_Y;
  FArray<double, 1, Max_Pushover_Slots> PO_Head_Shear;
  FArray<double, 1, Max_Pushover_Slots> PO_Max_Moment;
  FArray<double, 1, Max_Pushover_Slots> PO_Max_Shear;
  FArray<double, 1, Max_Pushover_Slots> PO_Depth_Max_Moment;
  FArray<double, 1, Max_Pushover_Slots> PO_Depth_Max_Shear;
  std::int32_t i_Free_Head_Points = 0;   // converged steps of load type 4
  std::int32_t i_Fixed_Head_Points = 0;  // converged steps of load type 5
  // Pile-head deflection against pile length: accepted trial lengths per load case, and
  // per accepted point of the last study the pile length, the head deflection and the
  // signed moment and shear of largest magnitude over the nodes.
  FArray<std::int32_t, 1, Max_Load_Cases> i_Length_Points;
  FArray<double, 1, Length_Trials> Length_Trial;
  FArray<double, 1, Length_Trials> Length_Top_Y;
  FArray<double, 1, Length_Trials> Length_Max_Moment;
  FArray<double, 1, Length_Trials> Length_Max_Shear;
  // Buckling analysis: per accepted trial the thrust, the head deflection and the signed
  // moment and shear of largest magnitude; the fitted capacity and line v = b + a x.
  std::int32_t i_Buckling_Points = 0;
  FArray<double, 1, Max_Analysis_Points> Buckling_Thrust;
  FArray<double, 1, Max_Analysis_Points> Buckling_Top_Y;
  FArray<double, 1, Max_Analysis_Points> Buckling_Max_Moment;
  FArray<double, 1, Max_Analysis_Points> Buckling_Max_Shear;
  double Buckling_Capacity = 0.0;
  double Buckling_Fit_A = 0.0;
  double Buckling_Fit_B = 0.0;
};

// A place of an LRFD table layout that shows no column.
inline constexpr std::int32_t LRFD_Empty_Column = 17;

// Columns of the LRFD performance table, chosen by the summary before each use: 15
// positions holding column numbers 1 to 15, or 16 or LRFD_Empty_Column for no column.
// Written by: analyses.
struct LRFD_Table_Layout {
  FArray<std::int32_t, 1, 15> i_LRFD_Table_Column;  // column numbers in order
  std::int32_t i_LRFD_Column_Width = 0;             // cell width
  std::int32_t i_LRFD_Column_Gap = 0;               // blanks between cells
};

// Factored capacities, developed values and fractions of capacity per section and LRFD
// combination (section, combination), with the governing pairs; written by the performance
// table, read by the governing blocks after it. Moments in in-lb or kN-m, shears in lb or kN.
// Written by: analyses.
struct LRFD_Performance_Tables {
  FArray<double, 1, Max_Sections, 1, Max_Combinations> LRFD_Moment_Capacity;
  FArray<double, 1, Max_Sections, 1, Max_Combinations> LRFD_Developed_Moment;
  FArray<double, 1, Max_Sections, 1, Max_Combinations> LRFD_Moment_Fraction;
  FArray<double, 1, Max_Sections, 1, Max_Combinations> LRFD_Shear_Capacity;
  FArray<double, 1, Max_Sections, 1, Max_Combinations> LRFD_Developed_Shear;
  FArray<double, 1, Max_Sections, 1, Max_Combinations> LRFD_Shear_Fraction;
  // The node of the developed moment chosen by the node scan of a tapered elastic-plastic
  // section, 0 when no scan chose one; the node of the developed shear: the scan's choice
  // in a tapered elastic-plastic section, otherwise that of the section's largest shear (1
  // in a section without nodes).
  FArray<std::int32_t, 1, Max_Sections, 1, Max_Combinations> Governing_Moment_Node;
  FArray<std::int32_t, 1, Max_Sections, 1, Max_Combinations> Governing_Shear_Node;
  std::int32_t i_Governing_Moment_Case = 0;
  std::int32_t i_Governing_Moment_Section = 0;
  std::int32_t i_Governing_Shear_Case = 0;
  std::int32_t i_Governing_Shear_Section = 0;
  std::int32_t i_LRFD_Fail_Count = 0;  // FAIL cells written by the current table
};

// Axial thrusts of the moment-curvature curves, ascending and distinct.
// Written by: input (AXIAL THRUST LOADS), analyses (the factored thrusts of
//    an LRFD run), section (in a pile analysis the thrusts of the curves a section
//    computes or is given; with bending properties only the list stays whole, and every
//    section keeps from it the thrusts within its own capacities).
struct Axial_Thrust_Table {
  std::int32_t i_Number_of_Thrusts = 0;
  FArray<double, 1, Max_Thrusts> Axial_Thrust;  // kips in US customary runs
  std::int32_t i_Number_of_LRFD_Thrusts = 0;
  FArray<double, 1, Max_Thrusts> LRFD_Thrust;
  // The same distinct thrusts in the unit of the loads (pounds or kilonewtons), as the
  // report of input data lists them.
  FArray<double, 1, Max_Thrusts> LRFD_Thrust_Load;
};

// In a file that separates values by commas: the values read from its lines that hold a
// comma between two digits, in reading order, each with the number of its line in the
// input file (the first Max_Comma_Line_Values of them), so that a later refusal of such a
// value can say that a decimal comma there would have split a number.
// Written by: input (the section readers), model (the start-of-run reset empties it).
struct Comma_Line_Values {
  std::int32_t i_Count = 0;
  FArray<double, 1, Max_Comma_Line_Values> Value;  // as read (integers as reals)
  FArray<std::int32_t, 1, Max_Comma_Line_Values> i_Line_Number;
};

// The quantities that the US customary conversion scales in place, as they stood just
// before it (in the units of their input). A record that the next input omits keeps the
// previous input's values; Reset_Run_Model puts these back so that it is converted once,
// from what that input said, and echoed as it said it.
// Written by: model (saved before the US conversion, put back by the reset).
struct Unconverted_Input {
  bool b_Unconverted_Held = false;  // a conversion has saved them since the last reset
  double Unconverted_Pile_Length = 0.0;
  double Unconverted_Ground_Surface_Depth = 0.0;
  FArray<double, 1, Max_Layer_Slots> Unconverted_Layer_Top;
  FArray<double, 1, Max_Layer_Slots> Unconverted_Layer_Bottom;
  FArray<double, 1, Max_Profile_Points> Unconverted_Profile_Depth;
  FArray<double, 1, Max_Profile_Points> Unconverted_Unit_Weight_Depth;
  FArray<double, 1, Max_Profile_Points> Unconverted_Soil_Strength;
  FArray<double, 1, Max_Profile_Points> Unconverted_Residual_Strength;
  FArray<double, 1, Max_Profile_Points> Unconverted_Unit_Weight;
  FArray<double, 1, Max_Movement_Points, 0, Max_Profiles> Unconverted_Movement_Depth;
  FArray<double, 1, Max_Property_Points> Unconverted_Prop_Depth;
  FArray<double, 1, Max_Modifiers> Unconverted_Modifier_Depth;
  FArray<double, 1, Max_Profile_Points> Unconverted_UserPY_Depth;
  FArray<double, 1, Max_Sections> Unconverted_Section_Length;
  FArray<double, 1, Max_Sections> Unconverted_Section_Top;
  FArray<double, 1, Max_Sections> Unconverted_Section_Bottom;
  FArray<double, 1, Max_LRFD_Dist_Points, 1, Max_LRFD_Loads> Unconverted_LRFD_Dist_Depth;
};

// Input records that a run changes as its working values, as the input left them:
// Reset_Run_Model puts them back, so that the next input that omits them finds what its
// predecessor's input said, never the values that run worked with.
// Written by: model (saved and put back), report (the tolerance that the
//    report of the options changes), analyses (the maximum load that the buckling
//    analysis caps).
struct Held_Input_Records {
  // A pile analysis uses the load-case slots as working storage (the count of LRFD
  // combinations, the steps of the stiffness-matrix, push-over and buckling analyses).
  bool b_Load_Cases_Held = false;
  Load_Cases Held_Load_Cases;
  // A tolerance of 0 or less is reset for the run by the report of the options.
  bool b_Convergence_Tolerance_Held = false;
  double Held_Convergence_Tolerance = 0.0;
  // The buckling analysis caps its maximum load at the axial capacity of section 1.
  bool b_Buckling_Max_Load_Held = false;
  double Held_Buckling_Max_Load = 0.0;
  // Criteria store the subgrade moduli they work with (0 for a default, the top value
  // for a missing bottom one).
  bool b_Subgrade_k_Held = false;
  FArray<double, 1, Max_Layer_Slots> Held_Layer_k_Top;
  FArray<double, 1, Max_Layer_Slots> Held_Layer_k_Bottom;
  // Run control places the top point of every layer's profiles where the layer begins.
  bool b_Layer_Top_Points_Held = false;
  FArray<double, 1, Max_Profile_Points> Held_Profile_Depth;
  FArray<double, 1, Max_Profile_Points> Held_Unit_Weight_Depth;
  FArray<double, 1, Max_Profile_Points> Held_UserPY_Depth;
};

// ---------------------------------------------------------------------------------------
// All records; each is a plain struct, and the model is their aggregate.
// ---------------------------------------------------------------------------------------
struct Model {
  Analysis_Options options;
  Run_Files files;
  Problem_Title title;
  Run_State run;
  Warning_Registry warnings;
  Soil_Type_Catalog soil_types;
  Pile_Geometry geometry;
  Pile_Nodes nodes;
  Pile_Head_Condition head;
  Iteration_State iteration;
  Node_Response response;
  Pile_Properties_At_Depth at_depth;
  Case_Results case_results;
  Unit_Labels labels;
  Pile_Section_Table sections;
  Pile_Property_Profile property_profile;
  Moment_Curvature_Tables mc_tables;
  Section_Slice_Model section_model;
  Section_Curve_Tables section_curves;
  Section_Unit_Labels section_labels;
  Section_Thrust_List section_thrusts;
  Soil_Layer_Table soil_layers;
  Soil_Property_Profile soil_profile;
  User_PY_Curves user_py;
  PY_Point_State py_point;
  Soil_Lookup_State soil_lookup;
  Load_Cases load_cases;
  Distributed_Load_Profiles distributed_loads;
  Soil_Movement_Profiles soil_movements;
  Tip_Shear_Curve tip_shear;
  Group_Action_Table group_action;
  LRFD_Load_Groups lrfd_loads;
  LRFD_Combinations lrfd_combinations;
  PY_Output_Depths py_depths;
  Additional_Analysis_Control analysis_control;
  Additional_Analysis_Results analysis_results;
  LRFD_Table_Layout lrfd_layout;
  LRFD_Performance_Tables lrfd_tables;
  Axial_Thrust_Table axial_thrusts;
  Comma_Line_Values comma_values;
  Unconverted_Input unconverted;
  Held_Input_Records held;
};

extern Model M;

inline bool Pile_Analysis() { return M.options.i_Analysis_Type == Analysis_Type_Pile; }

// The soil type of layer L, from the number the reader stored once it had found its code
// among the soil-type codes (None for an undefined number).
inline Soil_Type fn_Layer_Soil_Type(std::int32_t L) {
  return Soil_Type_Of_Number(M.soil_layers.i_SoilLayer_py_Type(L));
}

// The start-of-run reset of the model (model.cpp), made by KGO once the interface number
// is accepted: stores the soil-type codes, clears what every run starts without and
// puts back the unconverted input of the last conversion (Unconverted_Input) and the input
// records that the last run changed as its working values (Held_Input_Records);
// everything else keeps the previous run's values. Decimal_Symbol and Engine_Version are
// KGO's own, stored before the interface check.
void Reset_Run_Model();

// Saves the quantities of Unconverted_Input from the model; the US customary conversion
// calls it just before it scales them.
void Save_Unconverted_Input();

// Saves the load cases as the input left them (Held_Input_Records); a pile analysis calls
// it before it changes any of them.
void Save_Input_Load_Cases();

// Saves the subgrade moduli of the soil layers as the input left them
// (Held_Input_Records); a pile analysis calls it before its first p-y curve.
void Save_Input_Subgrade_Moduli();

// Saves the depths of the soil profiles and of the input p-y curves as the input left them
// (Held_Input_Records); run control calls it before it places the layers' top points.
void Save_Input_Profile_Depths();

}  // namespace kavro
