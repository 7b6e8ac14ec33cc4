// The engine's output files. KGO opens and closes them; every writer appends to them.
#pragma once

#include "report/format.h"

namespace kavro {

extern Text_File Report_File;   // output report file
extern Text_File Message_File;  // runtime message file
extern Text_File Plot_File;     // plot output file (always a decimal point)

}  // namespace kavro
