#pragma once

#include "settings/ini_file.h"

namespace vm {

// Initialization files through SimpleIni, read and written whole on every call.
IniFile& SimpleIniFile();

}  // namespace vm
