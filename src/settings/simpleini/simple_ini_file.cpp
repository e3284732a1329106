#include "settings/simpleini/simple_ini_file.h"

// 8-bit text as it stands: the settings file is in the system's code page, not always UTF-8.
// Debian's header keeps the template bodies behind SI_IMPLEMENTATION; taking them here needs
// no library at run time and serves the Windows build too.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <optional>

#include "platform/file_replace.h"
#include "platform/whole_file.h"
#include "settings/profile_int.h"

namespace vm {
namespace {

// Names without regard to case, "key=value" without blanks, quotes around a value dropped as
// the profile functions drop them, and lines without "=" kept rather than lost on a write.
void Configure(CSimpleIniA& ini) {
  ini.SetSpaces(false);
  ini.SetQuotes(true);
  ini.SetAllowKeyOnly(true);
}

std::optional<std::string> Lookup(const std::string& file, const std::string& section,
                                  const std::string& key) {
  std::string text;
  if (ReadWholeFile(file, text) != FileRead::kRead) return std::nullopt;
  CSimpleIniA ini;
  Configure(ini);
  if (ini.LoadData(text) < 0) return std::nullopt;
  const char* value = ini.GetValue(section.c_str(), key.c_str(), nullptr);
  if (!value) return std::nullopt;
  return std::string(value);
}

class SimpleIni final : public IniFile {
 public:
  int GetInt(const std::string& file, const std::string& section, const std::string& key,
             int def) override {
    const std::optional<std::string> value = Lookup(file, section, key);
    return value ? ProfileIntFromText(*value, def) : def;
  }

  std::string GetString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& def) override {
    const std::optional<std::string> value = Lookup(file, section, key);
    return value ? value->substr(0, kMaxIniValue) : def;
  }

  // A file that exists but cannot be read or parsed is left alone: writing it back would lose
  // everything but the new key.
  bool WriteString(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) override {
    std::string text;
    const FileRead read = ReadWholeFile(file, text);
    if (read == FileRead::kFailed) return false;
    CSimpleIniA ini;
    Configure(ini);
    if (read == FileRead::kRead && ini.LoadData(text) < 0) return false;
    if (ini.SetValue(section.c_str(), key.c_str(), value.c_str()) < 0) return false;
    // Empty values go out as "key=", which the profile functions read as empty, not missing.
    ini.SetAllowKeyOnly(false);
    std::string out;
    if (ini.Save(out, false) < 0) return false;
    return ReplaceWholeFile(file, out);
  }
};

}  // namespace

IniFile& SimpleIniFile() {
  static SimpleIni ini;
  return ini;
}

}  // namespace vm
