/*
 * Writes the not-available line to each open message or report file, or to standard error when
 * neither is open, and sets status 999 unless one is already positive.
 */
#include "engine/placeholder.h"

#include <cstdio>

#include "model/model.h"
#include "report/files.h"

namespace kavro {

void Not_Available(std::string_view routine) {
  Fmt_Text t = format("(A,A)", {routine, " is not available in this build."});
  bool written = false;
  for (Text_File* f : {&Message_File, &Report_File}) {
    if (f->is_open()) {
      f->line(t.view());
      written = true;
    }
  }
  if (!written) std::fprintf(stderr, "%.*s\n", static_cast<int>(t.n), t.c);
  // A status already above zero is kept, so an earlier error stays the run's status.
  if (M.i_Error_Status <= 0) M.i_Error_Status = 999;
}

}  // namespace kavro
