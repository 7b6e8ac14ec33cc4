// The analyses of a pile analysis: the LRFD factored and distributed loads, and after the
// load cases the summary of pile-head responses, the pile-head stiffness matrix, the
// push-over and the buckling analysis.
#pragma once

#include <cstdint>

namespace kavro {

// Summary tables of the pile-head responses of all load cases (with the LRFD performance
// table in LRFD runs) and one plot Line 13 per load case.
void Write_Pile_Response_Summary();

// Pile-head stiffness matrix: its loading steps, solved like load cases, and their
// results; then the report section and plot Lines 14 and 15 of the values.
void Compute_Pile_Head_Stiffness_Matrix();
void Write_Stiffness_Matrix_Values();

// Push-over analysis; its results (report section, plot Lines 16 and 17) are written by
// Write_Pushover_Results once every step has converged.
void Compute_Pushover_Analysis();
void Write_Pushover_Results();

// Buckling analysis: the trials, then Write_Buckling_Results. Its results from the stored
// trials: the report section, the hyperbolic fit and plot Lines 17a and 18, or Runtime
// Error 47 (status 247) with the header form of Line 18 when no trial was accepted.
void Compute_Buckling_Analysis();
void Write_Buckling_Results();

// The LRFD factored loads of a pile analysis, formed once per run before the report of
// input data writes them, in the units of the input: the sums of the unfactored loads by
// load type, every combination's factored loads (turned for the pile batter), the list of
// distinct factored axial loads with each combination's place in it, and that list as the
// run's axial thrusts (kips in a US customary run). Cannot fail.
void Compute_LRFD_Factored_Loads();

// Per node and LRFD load type the unfactored distributed lateral load of the load groups
// as a mean intensity over the node's tributary length (Factored_Dist_Load), for the node
// layout current at the call; one report block per load type that reaches a node.
void Compute_LRFD_Distributed_Loads();

// Pile-head deflection against pile length for load case lc (plot Lines 11a/12 or 11b);
// restores the pile length, the increment and the number of load cases.
void Compute_Top_Y_Vs_Pile_Length(std::int32_t lc);

// The plot records of an analysis that is off: Line 11 with no points for a load case
// without a length study, Line 16 with no push-over steps, Line 18 with no buckling
// points (also written when no buckling trial was accepted).
void Write_Plot_Line_11_Zero(std::int32_t load_case);
void Write_Plot_Line_16_Zero();
void Write_Plot_Line_18_Zero();

// LRFD performance table in the columns of LRFD_Table_Layout (LRFD_Performance_Tables
// keeps the values and the governing pairs), and the governing combinations after it.
void Check_LRFD_Performance();
// Warning 400 once for every combination that fails a check of moment or, with a shear
// capacity, of shear in any section, after the tables: the narrow report's two tables
// show the two checks apart.
void Warn_Failed_LRFD_Combinations();
void Write_LRFD_Governing_Case();

}  // namespace kavro
