#include "settings/win32/profile_ini_file.h"

#include <windows.h>

#include <vector>

namespace vm {
namespace {

class ProfileIni final : public IniFile {
 public:
  int GetInt(const std::string& file, const std::string& section, const std::string& key,
             int def) override {
    return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key.c_str(), def, file.c_str()));
  }

  std::string GetString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& def) override {
    std::vector<char> buffer(kMaxIniValue + 1);
    const DWORD length =
        GetPrivateProfileStringA(section.c_str(), key.c_str(), def.c_str(), buffer.data(),
                                 static_cast<DWORD>(buffer.size()), file.c_str());
    return std::string(buffer.data(), length);
  }

  bool WriteString(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) override {
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) !=
           FALSE;
  }
};

}  // namespace

IniFile& ProfileIniFile() {
  static ProfileIni ini;
  return ini;
}

IniFile& SystemIniFile() {
  return ProfileIniFile();
}

}  // namespace vm
