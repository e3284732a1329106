#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vm::test {

// Makes a file that is there unreadable to this process until Release. Windows: another
// handle holds it without sharing, as an editor or a backup program might. Elsewhere the file
// is set aside and a name that opens but fails every read stands in for it.
class UnreadableFile {
 public:
  explicit UnreadableFile(std::string path) : path_(std::move(path)) {
#ifdef _WIN32
    handle_ = CreateFileA(path_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
#else
    std::filesystem::rename(path_, path_ + ".aside");
    std::filesystem::create_symlink("/proc/self/mem", path_);
#endif
  }
  ~UnreadableFile() {
    Release();
  }
  UnreadableFile(const UnreadableFile&) = delete;
  UnreadableFile& operator=(const UnreadableFile&) = delete;

  // Gives the file back; false when something replaced the stand-in meanwhile.
  bool Release() {
    if (released_) return true;
    released_ = true;
#ifdef _WIN32
    if (handle_ == INVALID_HANDLE_VALUE) return false;
    CloseHandle(handle_);
    return true;
#else
    std::error_code error;
    const bool intact = std::filesystem::is_symlink(path_, error);
    std::filesystem::remove(path_, error);
    std::filesystem::rename(path_ + ".aside", path_, error);
    return intact;
#endif
  }

 private:
  std::string path_;
  bool released_ = false;
#ifdef _WIN32
  HANDLE handle_ = INVALID_HANDLE_VALUE;
#endif
};

}  // namespace vm::test
