// The plot records that run control writes itself. Numeric fields from column 1, the
// label from column 105; Line 1 has no label.
#include <cstdint>

#include "engine/run_control.h"
#include "model/model.h"
#include "report/files.h"

namespace kavro {

void Write_Plot_Line_1() {
  Plot_File.write("(3I5)",
                  {M.options.i_Analysis_Type, M.options.IUNITS, M.options.ComputeKmatrix ? 1 : 0});
}

void Write_Plot_Line_2() {
  Plot_File.write("(I5,T105,A)",
                  {M.sections.i_Number_of_Sections, "Line 2 : Total number of sections"});
}

// The count is the text "    0", as the host reads it.
void Write_Plot_Line_6_Zero() {
  Plot_File.write("(A,T105,A)", {"    0", "Line 6 : number of output p-y curves"});
}

}  // namespace kavro
