#include "settings/simpleini/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace vm {
namespace fs = std::filesystem;

FileRead ReadWholeFile(const std::string& path, std::string& text) {
  text.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return errno == ENOENT ? FileRead::kMissing : FileRead::kFailed;
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return failed ? FileRead::kFailed : FileRead::kRead;
}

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
