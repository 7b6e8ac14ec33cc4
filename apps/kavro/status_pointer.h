// The end of the host's status line: where the explanation of a run's status stands. The
// message table says for every error and warning where its block is written; the host
// names those of its outputs that this run wrote.
#pragma once

#include <cstdint>
#include <string>

#include "report/messages.h"

namespace kavro::host {

// The row a run status belongs to; null for a status without a row (0, -300). A remark
// leaves the status alone; a number of several rows gives the first, whose place they share.
inline const Message* Row_Of_Status(std::int32_t status) {
  for (const Message& m : Messages)
    if (m.kind != Message_Kind::Remark && m.status == status) return &m;
  return nullptr;
}

// "; see the report", "; see the runtime messages", "; see the report and the runtime
// messages", "; see the standard error output", or "" when no place holds more than the
// status says. `report_written` and `messages_written`: this run wrote that output.
inline std::string Status_Pointer(std::int32_t status, bool report_written, bool messages_written) {
  if (status == 0) return "";
  Block_Place place = Block_Place::None;
  if (status == -300) {
    // Warnings of several numbers: the summary of the report holds the text of each.
    place = Block_Place::Report;
  } else if (const Message* row = Row_Of_Status(status)) {
    place = row->place;
  }
  // A block on the standard error stream alone came before the files were opened; the
  // host's line for it names the file at fault (Runtime Error 17) or the error.
  if (place == Block_Place::Standard_Error) return "";
  // A block written to every output (an output that could not be written in full): only
  // the standard error stream is sure to hold it.
  if (place == Block_Place::Everywhere) return "; see the standard error output";
  const bool report = In_Report(place) && report_written;
  const bool messages = In_Messages(place) && messages_written;
  if (report && messages) return "; see the report and the runtime messages";
  if (report) return "; see the report";
  if (messages) return "; see the runtime messages";
  return "";
}

}  // namespace kavro::host
