// The results of a converged load case: the node table of the output report, the plot
// records of the nodes, the values kept for the summaries, and the equilibrium check of
// the finite-difference solution.
#pragma once

#include <cstdint>

namespace kavro {

// Evaluates every node of the converged solution again, stores the case's results in
// Case_Results, writes plot Line 9 (case 1) and one Line 10 per node, and, unless only a
// summary is asked for, the case's section of the report. `iterations` is the number of
// iterations the case took.
void Write_Load_Case_Results(std::int32_t lc, std::int32_t iterations);

// Equilibrium of the segment from node i - 2 to node i - 1, after node i has been
// evaluated; called for consecutive nodes from 3 upward. The largest moment and force
// imbalances with their nodes are kept in Node_Response.
void Verify_Output_Equilibrium(std::int32_t i, std::int32_t print_flag);

// One evaluated node i of case lc: the pile and section maxima of moment and shear (a
// strictly greater magnitude replaces, so the upper node wins ties) and the soil reaction
// of the node in Soil_Reaction_at_Node.
void Track_Node_Maxima(std::int32_t i, std::int32_t lc);

}  // namespace kavro
