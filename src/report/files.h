// The engine's files: the three output files that every writer appends to (KGO opens and
// closes them), the names of the host's two file lists, and the tests that tell whether a
// name reaches one of the run's own files.
#pragma once

#include <cstdint>
#include <string_view>

#include "report/file_identity.h"
#include "report/format.h"

namespace kavro {

extern Text_File Report_File;   // output report file
extern Text_File Message_File;  // runtime message file
extern Text_File Plot_File;     // plot output file (always a decimal point)

// The host's file lists: the names of the four files of a run, and the M_vs_EI report
// names.
inline constexpr const char* kNames_File = "NAMES.DAT";
inline constexpr const char* kMEI_Names_File = "M_vs_EI_report_names.txt";

// Opens the run's output files together, as if each were created or replaced, but every
// name is tried before any file is changed: an existing file is opened without emptying
// it and a missing one is created. Only when all can be opened are the existing ones
// emptied. Returns -1 when all are open, else the index of the first name that cannot be
// opened, with the system's reason in `reason` (an errno value); then every file is as it
// was (those this call created are removed again) and none of `files` is open.
constexpr int kOutput_Files = 3;
int Open_Output_Files(Text_File* const (&files)[kOutput_Files],
                      const char* const (&paths)[kOutput_Files], int& reason);

// The line added after the message of a file that the run cannot open or read: the file's
// name and the system's reason (`reason`, an errno value, as the failing call left it),
//   File: NAMES.DAT: No such file or directory
// One form for every such file, whatever the message above it says: the label sets the
// line apart from the message's own lines, and name and reason stand as the system's
// tools print them, the name first so that it is read whole. Nothing is written when
// `reason` is not positive: a file that opened but holds the wrong contents, or one that
// is not opened at all (a FIFO), has no reason of the system's.
void Write_File_Reason(Text_File& f, std::string_view name, int reason);

// True when `name` is the same file as the run's input, report, plot or runtime message
// file or one of the host's two file lists: a file the section computations must not
// replace.
bool Names_A_Run_File(std::string_view name);

// True when M_vs_EI report entry `entry` names the file of another entry that this run
// has opened (b_MEI_Report_Opened): a second curve would replace the first.
bool Names_An_Earlier_MEI_Report(std::int32_t entry);

}  // namespace kavro
