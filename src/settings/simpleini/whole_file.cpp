#include "settings/simpleini/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace vm {
namespace fs = std::filesystem;

bool ReplaceWholeFile(const std::string& path, const std::string& text) {
  std::error_code error;
  fs::path target(path);
  if (fs::is_symlink(target, error)) {
    target = fs::weakly_canonical(target, error);
    if (error) return false;
  }
  const fs::file_status old_status = fs::status(target, error);
  const fs::path temp = target.string() + ".new";
  std::FILE* file = std::fopen(temp.string().c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fflush(file) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok && fs::exists(old_status)) {
    fs::permissions(temp, old_status.permissions(), error);
  }
  if (ok) {
    fs::rename(temp, target, error);
    ok = !error;
  }
  if (!ok) fs::remove(temp, error);
  return ok;
}

}  // namespace vm
