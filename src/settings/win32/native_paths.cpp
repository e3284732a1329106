#include <cstdlib>

#include "settings/file_locations.h"
#include "settings/file_path.h"

namespace vm {

const char kPathSeparator = '\\';

std::string NativeFilePath(const std::string& folder, const std::string& name) {
  return ResolveFilePath(folder, name);
}

// A Windows program keeps its files beside it, wherever it was put.
bool IsInstalledProgram(const std::string&) {
  return false;
}

void ReadLocationVariables(LocationInputs& in) {
  const char* value = std::getenv("LOCALAPPDATA");
  in.local_app_data = value != nullptr ? value : "";
}

}  // namespace vm
