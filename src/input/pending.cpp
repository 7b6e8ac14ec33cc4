// Stand-ins for the section readers this build does not have yet.
#include "engine/placeholder.h"
#include "input/input.h"

namespace kavro {

void Read_Sections() { Not_Available("Read_Sections"); }
void Read_Soil_Layers() { Not_Available("Read_Soil_Layers"); }

}  // namespace kavro
