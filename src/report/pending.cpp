// Routines of the report of input data that this build does not have yet.
#include "engine/placeholder.h"
#include "report/input_data.h"

namespace kavro {

void Write_Pile_Properties() { Not_Available("Write_Pile_Properties"); }
void Write_Soil_Layering() { Not_Available("Write_Soil_Layering"); }

}  // namespace kavro
