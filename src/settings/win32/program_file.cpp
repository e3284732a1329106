#include <windows.h>

#include <string>

#include "settings/file_path.h"

namespace vm {

// A fixed buffer of MAX_PATH would cut a long name silently and put the settings elsewhere.
std::string ProgramFilePath() {
  std::string name(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return std::string();
    if (length < name.size()) {
      name.resize(length);
      return name;
    }
    if (name.size() >= 32768) return std::string();
    name.resize(name.size() * 2);
  }
}

}  // namespace vm
