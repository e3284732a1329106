#pragma once

#include <cstddef>
#include <string>

namespace vm {

// A string read returns at most this many characters, as the profile functions do with a
// buffer of 32767.
inline constexpr std::size_t kMaxIniValue = 32766;

// Keys of an initialization file reached by its full path, with the rules of the Windows
// profile functions: names compared without regard to case, a write of an existing key
// replaces it in place, a new key goes to the end of its section, a new section to the end of
// the file, and the rest of the file is kept. Nothing is cached between calls.
class IniFile {
 public:
  virtual ~IniFile() = default;

  // The value read as GetPrivateProfileIntA reads it; def for a missing file, section or
  // key or an empty value.
  virtual int GetInt(const std::string& file, const std::string& section, const std::string& key,
                     int def) = 0;
  // The value, blanks around it removed, at most kMaxIniValue characters; def for a missing
  // file, section or key.
  virtual std::string GetString(const std::string& file, const std::string& section,
                                const std::string& key, const std::string& def) = 0;
  // Sets the value, creating the file, section and key as needed; false when it was not
  // written.
  virtual bool WriteString(const std::string& file, const std::string& section,
                           const std::string& key, const std::string& value) = 0;
};

// The system's own: the profile functions on Windows, SimpleIni elsewhere.
IniFile& SystemIniFile();

}  // namespace vm
