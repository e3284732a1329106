#include "settings/config.h"

#include <utility>

#include "settings/file_locations.h"

namespace vm {
namespace {

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

CConfig::CConfig() : CConfig(SettingsFilePath(), SystemIniFile()) {}

CConfig::CConfig(std::string file, IniFile& ini) : path(std::move(file)), ini_(&ini) {}

int CConfig::GetInt(const std::string& section, const std::string& key, int def) const {
  return ini_->GetInt(path, section, key, def);
}

std::string CConfig::GetString(const std::string& section, const std::string& key,
                               const std::string& def) const {
  return ini_->GetString(path, section, key, def);
}

bool CConfig::WriteInt(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool CConfig::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  return ini_->WriteString(path, section, key, value);
}

}  // namespace vm
