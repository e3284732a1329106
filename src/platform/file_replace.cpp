#include "platform/file_replace.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/file_system.h"

namespace vm {
namespace fs = std::filesystem;

namespace {

bool WriteAndClose(std::FILE* file, const std::string& text) {
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fflush(file) == 0 && ok && std::ferror(file) == 0;
  // A close that fails may have lost buffered data.
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

}  // namespace

bool ReplaceWholeFile(const std::string& path, const std::string& text) {
  std::error_code error;
  fs::path target(path);
  if (fs::is_symlink(target, error)) {
    target = fs::weakly_canonical(target, error);
    if (error) return false;
  }
  const fs::file_status old_status = fs::status(target, error);
  const fs::path temporary = target.string() + ".tmp";
  // What stands in the temporary's place and cannot be opened (a folder) is not ours to remove.
  std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = WriteAndClose(file, text);
  if (ok && fs::exists(old_status)) fs::permissions(temporary, old_status.permissions(), error);
  ok = ok && ReplaceFileAtomically(temporary.string(), target.string());
  if (!ok) fs::remove(temporary, error);
  return ok;
}

}  // namespace vm
