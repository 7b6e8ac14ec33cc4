#include "report/files.h"

namespace kavro {

Text_File Report_File;
Text_File Message_File;
Text_File Plot_File;

}  // namespace kavro
