#pragma once

#include "settings/ini_file.h"

namespace vm {

// GetPrivateProfileIntA, GetPrivateProfileStringA and WritePrivateProfileStringA.
IniFile& ProfileIniFile();

}  // namespace vm
