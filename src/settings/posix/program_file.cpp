#include <filesystem>
#include <string>
#include <system_error>

#include "settings/file_path.h"

namespace vm {

std::string ProgramFilePath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

}  // namespace vm
