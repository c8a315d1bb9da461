/*
 * Finds the content folder by trying candidates in order and taking the first that holds scenes/
 * and assets/project.json.
 */
#include "app/ContentDir.h"

#include <filesystem>

namespace fs = std::filesystem;

static bool HoldsContent(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "scenes", ec) && fs::is_regular_file(dir / "assets" / "project.json", ec);
}

std::string FindContentDir(const std::string& requested) {
  // A requested folder that fails the test ends the search with an empty result; no other place is
  // tried.
  if (!requested.empty()) return HoldsContent(requested) ? fs::absolute(requested).string() : std::string();
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // /usr/bin/sixdoors leads to /usr/share/sixdoors.
    const fs::path installed = exe.parent_path().parent_path() / "share" / "sixdoors";
    if (HoldsContent(installed)) return installed.string();
  }
  if (HoldsContent(SIXDOORS_SOURCE_CONTENT_DIR)) return SIXDOORS_SOURCE_CONTENT_DIR;
  return {};
}
