#include "report/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "model/model.h"
#include "report/file_identity.h"

namespace kavro {

Text_File Report_File;
Text_File Message_File;
Text_File Plot_File;

namespace {

// An output opened for writing without emptying it: `fd` is -1 when it cannot be opened,
// and `reason` then the system's reason (errno). `created` is the path of the file that
// opening created (to remove when the run does not go on), empty when the file existed.
struct Tried_Output {
  int fd = -1;
  int reason = 0;
  std::string created;
};

// The file that opening `path` for writing reaches, opened as it is, or created when
// missing (through a link to a missing target, that target), as creating or replacing it
// would; nothing is emptied.
Tried_Output Try_Output(const char* path) {
  Tried_Output t;
  t.fd = ::open(path, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (t.fd >= 0) return t;
  t.reason = errno;
  if (t.reason != ENOENT) return t;
  t.fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  if (t.fd >= 0) {
    t.reason = 0;
    t.created = path;
    return t;
  }
  t.reason = errno;
  if (t.reason != EEXIST) return t;
  // A link whose target does not exist: the target is created, as opening would. Its
  // reason is the target's: that the link itself exists says nothing.
  std::error_code why;
  const std::filesystem::path target = Opened_Path(path, why);
  if (target.empty()) {
    t.reason = why.value();
    return t;
  }
  t.fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  t.reason = t.fd >= 0 ? 0 : errno;
  if (t.fd >= 0) t.created = target.string();
  return t;
}

}  // namespace

int Open_Output_Files(Text_File* const (&files)[kOutput_Files],
                      const char* const (&paths)[kOutput_Files], int& reason) {
  Tried_Output tried[kOutput_Files];
  int failed = -1;
  reason = 0;
  for (int k = 0; k < kOutput_Files && failed < 0; ++k) {
    files[k]->close();
    tried[k] = Try_Output(paths[k]);
    if (tried[k].fd < 0) {
      failed = k;
      reason = tried[k].reason;
    }
  }
  // Every name can be opened: the files that existed are emptied, as replacing them does
  // (a device or a pipe has nothing to empty).
  for (int k = 0; k < kOutput_Files && failed < 0; ++k) {
    struct stat st {};
    if (!tried[k].created.empty() || ::fstat(tried[k].fd, &st) != 0 || !S_ISREG(st.st_mode))
      continue;
    if (::ftruncate(tried[k].fd, 0) != 0) {
      failed = k;
      reason = errno;
    }
  }
  for (int k = 0; k < kOutput_Files && failed < 0; ++k) {
    std::FILE* f = ::fdopen(tried[k].fd, "w");
    if (f == nullptr) {
      failed = k;
      reason = errno;
      break;
    }
    tried[k].fd = -1;  // the stream owns it
    // Refused only for a path too long to keep.
    if (!files[k]->adopt(f, paths[k])) {
      failed = k;
      reason = ENAMETOOLONG;
    }
  }
  if (failed < 0) return -1;
  for (int k = 0; k < kOutput_Files; ++k) {
    files[k]->close();
    if (tried[k].fd >= 0) ::close(tried[k].fd);
    if (!tried[k].created.empty()) ::unlink(tried[k].created.c_str());
  }
  return failed;
}

void Write_File_Reason(Text_File& f, std::string_view name, int reason) {
  if (reason <= 0) return;
  f.write("(4A)", {"File: ", trim_right(name), ": ", std::strerror(reason)});
}

bool Names_A_Run_File(std::string_view name) {
  if (Same_File(name, kNames_File) || Same_File(name, kMEI_Names_File)) return true;
  for (const FileName* f : {&M.files.Input_File_Name, &M.files.Report_File_Name,
                            &M.files.Plot_File_Name, &M.files.Message_File_Name}) {
    if (!f->is_blank() && Same_File(name, f->trimmed())) return true;
  }
  return false;
}

bool Names_An_Earlier_MEI_Report(std::int32_t entry) {
  const std::string_view name = M.files.MEI_Report_Names(entry).trimmed();
  for (long u = 1; u <= Max_MEI_Reports; ++u) {
    if (u != entry && M.files.b_MEI_Report_Opened(u) &&
        Same_File(name, M.files.MEI_Report_Names(u).trimmed()))
      return true;
  }
  return false;
}

}  // namespace kavro
