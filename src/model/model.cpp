#include "model/model.h"

namespace kavro {

Model M;

}  // namespace kavro
