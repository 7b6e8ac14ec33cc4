// The analyses after the load cases of a pile analysis: the summary of pile-head
// responses, the pile-head stiffness matrix, the push-over and the buckling analysis.
#pragma once

namespace kavro {

// Summary tables of the pile-head responses of all load cases (with the LRFD performance
// table in LRFD runs) and one plot Line 13 per load case.
void Write_Pile_Response_Summary();

// Pile-head stiffness matrix: its loading steps, solved like load cases, and their
// results; then the report section and plot Lines 14 and 15 of the values.
void Compute_Pile_Head_Stiffness_Matrix();
void Write_Stiffness_Matrix_Values();

// Push-over analysis with plot Lines 16 and 17.
void Compute_Pushover_Analysis();

// Buckling analysis with plot Lines 17a/17b and 18.
void Compute_Buckling_Analysis();

}  // namespace kavro
