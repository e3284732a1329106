#include "settings/file_path.h"

#include <algorithm>
#include <cstddef>

namespace vm {
namespace {

struct PathParts {
  std::string drive;
  std::string dir;
  std::string base;
  std::string ext;
};

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

bool IsDriveLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

PathParts SplitPath(const std::string& path) {
  PathParts parts;
  std::size_t pos = 0;
  if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':') {
    parts.drive = path.substr(0, 2);
    pos = 2;
  }
  const std::size_t last_sep = path.find_last_of("\\/");
  std::size_t name_start = pos;
  if (last_sep != std::string::npos && last_sep >= pos) {
    parts.dir = path.substr(pos, last_sep + 1 - pos);
    name_start = last_sep + 1;
  }
  const std::size_t dot = path.rfind('.');
  const std::size_t ext_start = (dot != std::string::npos && dot >= name_start) ? dot : path.size();
  parts.base = path.substr(name_start, ext_start - name_start);
  parts.ext = path.substr(ext_start);
  return parts;
}

// Backslashes only, one at the end, none doubled. A leading pair marks a network share and is
// kept, or the folder would turn into one on the current drive.
std::string NormalizeFolder(std::string folder) {
  std::replace(folder.begin(), folder.end(), '/', '\\');
  const bool network_share = folder.size() >= 2 && folder[0] == '\\' && folder[1] == '\\';
  folder += '\\';
  std::string out;
  for (char c : folder) {
    if (c == '\\' && !out.empty() && out.back() == '\\') continue;
    out += c;
  }
  return network_share ? "\\" + out : out;
}

}  // namespace

std::string FolderOfFile(const std::string& path) {
  const std::size_t last_sep = path.find_last_of("\\/");
  return last_sep == std::string::npos ? std::string() : path.substr(0, last_sep);
}

std::string GetProgramFolder() {
  return FolderOfFile(ProgramFilePath());
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || IsSeparator(folder.back())) return folder + name;
  return folder + kPathSeparator + name;
}

std::string ResolveFilePath(const std::string& folder, const std::string& name) {
  const PathParts file = SplitPath(name);
  if (!file.drive.empty()) return name;
  const PathParts base = SplitPath(NormalizeFolder(folder));
  return base.drive + base.dir + file.dir + file.base + file.ext;
}

}  // namespace vm
