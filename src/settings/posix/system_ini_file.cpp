#include "settings/ini_file.h"
#include "settings/simpleini/simple_ini_file.h"

namespace vm {

IniFile& SystemIniFile() {
  return SimpleIniFile();
}

}  // namespace vm
