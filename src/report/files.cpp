#include "report/files.h"

#include <filesystem>
#include <system_error>

#include "model/model.h"

namespace kavro {

Text_File Report_File;
Text_File Message_File;
Text_File Plot_File;

namespace {

// The path that opening `name` reaches: absolute, with every symbolic link followed, the
// last one too when its target does not exist yet (opening for writing creates that
// target). Empty when it cannot be formed.
std::filesystem::path Opened_Path(std::string_view name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(fs::path(name), ec), ec);
  if (ec) return {};
  // weakly_canonical stops at a link whose target is missing; a bounded number of links
  // is followed from there, as the system does (a loop cannot be opened either way).
  for (int hop = 0; hop < 40; ++hop) {
    const fs::file_status st = fs::symlink_status(p, ec);
    if (ec || !fs::is_symlink(st)) return p;
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) return {};
    p = fs::weakly_canonical(target.is_absolute() ? target : p.parent_path() / target, ec);
    if (ec) return {};
  }
  return {};
}

}  // namespace

bool Same_File(std::string_view a, std::string_view b) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path pa(a), pb(b);
  if (fs::equivalent(pa, pb, ec) && !ec) return true;
  const fs::path ca = Opened_Path(a);
  const fs::path cb = Opened_Path(b);
  if (ca.empty() || cb.empty()) return trim_right(a) == trim_right(b);
  return ca == cb;
}

bool Names_A_Run_File(std::string_view name) {
  if (Same_File(name, kNames_File) || Same_File(name, kMEI_Names_File)) return true;
  for (const FileName* f :
       {&M.Input_File_Name, &M.Report_File_Name, &M.Plot_File_Name, &M.Message_File_Name}) {
    if (!f->is_blank() && Same_File(name, f->trimmed())) return true;
  }
  return false;
}

bool Names_An_Earlier_MEI_Report(std::int32_t entry) {
  const std::string_view name = M.MEI_Report_Names(entry).trimmed();
  for (long u = 1; u <= Max_MEI_Reports; ++u) {
    if (u != entry && M.b_MEI_Report_Opened(u) && Same_File(name, M.MEI_Report_Names(u).trimmed()))
      return true;
  }
  return false;
}

}  // namespace kavro
