#include "settings/ini_file.h"
#include "settings/simpleini/simple_ini_file.h"

namespace vm {

// Built only where the system has no profile functions of its own (see CMakeLists.txt).
IniFile& SystemIniFile() {
  return SimpleIniFile();
}

}  // namespace vm
