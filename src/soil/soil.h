// Soil response: the p-y dispatch over the soil layers, the criteria (one routine per
// soil-type code, each with a solution mode and a print mode), the soil property look-ups
// they share, the layering correction and the p-y curves reported at specified depths.
#pragma once

#include <cstdint>

#include "model/model.h"

namespace kavro {

// ---- Dispatch -------------------------------------------------------------------------

// One solution-mode pass over every layer that holds nodes; with iteration 1 a secant
// modulus that is not a number becomes 0 afterwards.
void Compute_PY_All_Layers(std::int32_t iteration);

// Steps shared by every solution-mode dispatch pass: the count of rock-like layers is
// reset, each layer that holds nodes gets its criterion, and the rock bookkeeping follows.
// This is the pass of Compute_PY_All_Layers without the final reset; the load-case loop
// uses it after every solution. Returns false when a criterion stopped the pass with a
// positive error status.
bool Compute_PY_Layer_Pass();

// Criterion of the soil-type code of layer L (its text compared with the codes), None for a
// code without criterion.
Soil_Type fn_PY_Criterion_Of_Layer(std::int32_t L);
// The routine of a criterion; none for a soil type without criterion.
using PY_Criterion_Routine = void (*)(std::int32_t L);
PY_Criterion_Routine fn_PY_Criterion_Routine(Soil_Type type);
// Before a pile analysis computes anything: every soil layer the pile reaches (its top
// above the vertical depth of the tip) must have a p-y criterion, since the nodes of a
// layer without one would keep a starting modulus that no input defines. Otherwise an
// input data error naming the first such layer and its type; false. A layer wholly below
// the tip holds no node and is passed over. Sets b_Layer_Moves_With_Soil of every layer
// it passes.
bool Check_Soil_Layer_Criteria();
// True when the criterion of layer L puts the soil movement into the nodes' load term
// (Node_Q = ys Es + q); the rock-like criteria of vuggy limestone, massive rock, loess and
// Piedmont residual soil, and a code without criterion, leave the load term as it is.
bool fn_PY_Criterion_Applies_Soil_Movement(std::int32_t L);
// Calls the criterion of layer L (the caller has set the node range); false when the
// layer's code has no criterion.
bool Call_PY_Criterion(std::int32_t L);
// Rock bookkeeping after the criterion of layer L returned without error.
void Update_Rock_Layer_Bookkeeping(std::int32_t L);

// Which criteria the rock pre-pass of a solution's set-up evaluates: the load cases take
// vuggy limestone and massive rock, the solutions driven by the additional analyses
// vuggy limestone only.
enum class Rock_Pre_Pass_Codes { Vuggy_Limestone_And_Massive_Rock, Vuggy_Limestone };

// The starting soil moduli of a solution: 50000 at and below the ground surface and 0
// above it at every node; then every layer of the codes that holds nodes is evaluated at
// the current (zero) deflections, so that its nodes start with their criterion's modulus,
// and flagged as below rock as the node-by-node set-up leaves it (the count of rock-like
// layers runs on from the last pass; the warnings of the evaluation count once per node).
// Returns false when a criterion stopped with a positive error status.
bool Set_Initial_Soil_Moduli(Rock_Pre_Pass_Codes codes);

// Reports the p-y curves at the specified output depths (print mode of the criteria).
void Compute_PY_At_Output_Depths();

// ---- Criteria (layer number; node range set by the caller) ------------------------------
void Compute_PY_Soft_Clay(std::int32_t L);
void Compute_PY_Soft_Clay_With_J(std::int32_t L);
void Compute_PY_Stiff_Clay_With_Free_Water(std::int32_t L);
void Compute_PY_Stiff_Clay_Without_Free_Water(std::int32_t L);
void Compute_PY_Stiff_Clay_Without_Free_Water_With_K(std::int32_t L);
void Compute_PY_Sand_Reese(std::int32_t L);
void Compute_PY_API_Sand(std::int32_t L);
void Compute_PY_Liquefied_Sand(std::int32_t L);
void Compute_PY_Hybrid_Liquefied_Sand(std::int32_t L);
void Compute_PY_Cemented_C_Phi_Soil(std::int32_t L);
void Compute_PY_User_Input_Curves(std::int32_t L);
void Compute_PY_Weak_Rock(std::int32_t L);
void Compute_PY_Vuggy_Limestone(std::int32_t L);
void Compute_PY_Massive_Rock(std::int32_t L);
void Compute_PY_Loess(std::int32_t L);
void Compute_PY_Piedmont_Residual(std::int32_t L);
void Compute_PY_Elastic_Subgrade(std::int32_t L);

// Per-layer look-ups of the Piedmont and massive-rock criteria (depths below the pile
// head). The initial p-y modulus of Piedmont layer L from its field test, which also
// stores the field value in PY_Cone_Tip_Resistance; 0 for an unknown test or unit system.
double fn_Initial_PY_Modulus_at_Depth_X(std::int32_t L, std::int32_t unit_system, double z);
// Poisson's ratio and the input rock mass modulus of massive-rock layer L, linear between
// its two profile points; their input errors set the status directly.
double fn_Poisson_Ratio_at_Depth_X(double X, std::int32_t L);
double fn_Rock_Mass_Modulus_at_Depth_X(double X, std::int32_t L);
// The Hoek-Brown constant mi and the geological strength index of layer L (top point).
double fn_HB_mi_of_Layer(std::int32_t L);
double fn_GSI_of_Layer(std::int32_t L);

// p on the user curve of profile point j at deflection y.
double fn_User_PY_p_at_y(double y, std::int32_t j);

// ---- p-y tables ---------------------------------------------------------------------------
void Write_PY_Table_Header(std::int32_t unit_system);
void Write_PY_Table_Value(double y, double p);

// ---- Look-ups (depths below the pile head, internal units) -------------------------------
double fn_Cu_at_Depth_X(double X);
double fn_HB_qu_at_Depth_X(double X);
double fn_Phi_at_Depth_X(double X);
double fn_E50_at_Depth_X(double X);
double fn_Avg_Cu_to_Depth_X(double X);
double fn_Intact_Rock_Modulus_at_Depth_X(std::int32_t L, double X);
double fn_k_rm_at_Depth_X(double X, std::int32_t L);
double fn_Avg_Gamma_to_Depth_X(double X);
double fn_J_at_Depth_X(double X);
double fn_RQD_at_Depth_X(double X);
double fn_Eir_at_Depth_X(std::int32_t L, double X);
double fn_Cone_Tip_Resistance_at_Depth_X(std::int32_t L, std::int32_t unit_code, double X);
double fn_pMult_at_Depth_X(double X);
double fn_yMult_at_Depth_X(double X);
double fn_Default_k_Sand(double phi_radians, double gamma, std::int32_t unit_code);
// Whether an average effective unit weight (pci; kN/m3 in other unit systems) is that of
// soil above the water table of a default k whose bound is bound_pci: above the bound by
// more than the tolerance of the default tables, the bound converted in SI runs.
bool fn_Above_Water_Table(double gamma, double bound_pci);
double fn_As_Stiff_Clay_With_Free_Water(double a);
double fn_Ac_Stiff_Clay_With_Free_Water(double a);
void Compute_Sand_Reese_A_B(double x, double b, bool cyclic, double& A, double& B);
double fn_Ratio_Table_Value(double a, double b, const double Y[10], const double X[10]);

// Coefficients A and B of the Reese sand criterion at ten ratios x = depth / pile diameter,
// static and cyclic; the cemented c-phi criterion and the layering correction read the same
// table (through fn_Ratio_Table_Value).
struct Reese_Sand_AB_Columns {
  double X[10];
  double A_Static[10], B_Static[10], A_Cyclic[10], B_Cyclic[10];
};
inline constexpr Reese_Sand_AB_Columns Reese_Sand_AB_Table = {
    {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0},
    {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88},
    {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50},
    {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88},
    {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55}};

// Default subgrade modulus of cemented c-phi soil (pci or kN/m3): a part by cohesion cu
// (psi or kPa) and loading, and a part by friction angle (degrees) above or below water.
double Cem_Silt_Default_k(double cu, double phi_degrees, double gamma);

// (p4 - p2) / (p1 - p3): the slope of the straight line through (p3, p2) and (p1, p4).
double fn_Slope_Two_Points(double p1, double p2, double p3, double p4);

// The soil classes of the strength rules at a layer interface, the numbers the Runtime
// Error 30 block prints: 0 to 5.
inline constexpr int Soil_Class_None = 0;
inline constexpr int Soil_Class_Cohesive = 1;
inline constexpr int Soil_Class_Cohesionless = 2;
inline constexpr int Soil_Class_Rock = 3;
inline constexpr int Soil_Class_User_Curves = 4;
inline constexpr int Soil_Class_Elastic_Subgrade = 5;

// Soil class of layer L at an interface; a "Cem Silt" layer is classed by its strength
// value there.
int fn_Soil_Class_Of_Layer(std::int32_t L, double strength_at_interface);

// ---- Layering correction -----------------------------------------------------------------
void Compute_Layering_Correction();
void Compute_F1(std::int32_t L);
void Compute_Equivalent_Depth_Sand_Reese(std::int32_t L);
void Compute_Equivalent_Depth_API_Sand(std::int32_t L);
void Compute_Equivalent_Depth_Soft_Clay(std::int32_t L);
void Compute_Equivalent_Depth_Stiff_Clay_With_Free_Water(std::int32_t L);
void Compute_Equivalent_Depth_Stiff_Clay_Without_Free_Water(std::int32_t L);
void Compute_Equivalent_Depth_Cemented_C_Phi_Soil(std::int32_t L);

// ---- Minimum and maximum -------------------------------------------------------------------
// min(a, b) and max(a, b) as the criteria write them: the first operand unless the second
// compares smaller (larger), and the second when the first is not a number. So a
// not-a-number operand is passed over (a zero-cohesion clay gets min(NaN, 0) = 0) and only
// two not-a-number operands give not-a-number.
double fn_Min(double a, double b);
double fn_Max(double a, double b);

}  // namespace kavro
