// Which file a name reaches, for the engine's refusal of two run files in one and for the
// host, which names the clash by the same rule.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace kavro {

// The path that opening `name` reaches: absolute, with every symbolic link followed, the
// last one too when its target does not exist yet (opening for writing creates that
// target). Empty when it cannot be formed; then `why` holds the system's reason.
inline std::filesystem::path Opened_Path(std::string_view name, std::error_code& why) {
  namespace fs = std::filesystem;
  std::error_code& ec = why;
  ec.clear();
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
  ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return {};
}

inline std::filesystem::path Opened_Path(std::string_view name) {
  std::error_code ignored;
  return Opened_Path(name, ignored);
}

// Two names (without trailing blanks) refer to one file: the same file on disk, or the same
// path once opened (for files that do not exist yet, also through a link to a missing
// target); two names whose paths cannot be formed, when they are the same text.
inline bool Same_File(std::string_view a, std::string_view b) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::equivalent(fs::path(a), fs::path(b), ec) && !ec) return true;
  const fs::path ca = Opened_Path(a);
  const fs::path cb = Opened_Path(b);
  if (ca.empty() || cb.empty()) return a == b;
  return ca == cb;
}

}  // namespace kavro
