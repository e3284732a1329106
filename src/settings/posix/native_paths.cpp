#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "settings/file_locations.h"
#include "settings/file_path.h"

namespace vm {
namespace {

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

const char kPathSeparator = '/';

std::string NativeFilePath(const std::string& folder, const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  std::string path = ResolveFilePath(folder, name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// Installed under a prefix, the program's files lie in its share folder.
bool IsInstalledProgram(const std::string& program_folder) {
  const std::string share = ShareFolderOf(program_folder);
  std::error_code ignored;
  return !share.empty() && std::filesystem::is_directory(share, ignored);
}

void ReadLocationVariables(LocationInputs& in) {
  in.config_home = EnvOrEmpty("XDG_CONFIG_HOME");
  in.data_home = EnvOrEmpty("XDG_DATA_HOME");
  in.home = EnvOrEmpty("HOME");
}

}  // namespace vm
