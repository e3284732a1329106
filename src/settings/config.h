#pragma once

#include <string>

#include "settings/ini_file.h"

namespace vm {

// Reads and writes single keys of one settings file. Short-lived: it caches nothing, every
// call goes to the file.
class CConfig {
 public:
  // The settings file at its usual place, through the system's ini functions.
  CConfig();
  CConfig(std::string file, IniFile& ini);
  virtual ~CConfig() = default;

  int GetInt(const std::string& section, const std::string& key, int def) const;
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& def) const;
  // Writes value as "%d" would format it.
  bool WriteInt(const std::string& section, const std::string& key, int value);
  // False when nothing was written; a value, key or section with a line break is refused, as
  // it would add lines of its own to the file.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);

  // Full path of the settings file.
  std::string path;

 private:
  IniFile* ini_;
};

}  // namespace vm
