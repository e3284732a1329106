#include "platform/file_lock.h"

#include <chrono>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace vm {
namespace {

constexpr auto kRetryStep = std::chrono::milliseconds(10);

#ifdef _WIN32
// No sharing: a second opener fails until the holder closes, or its process ends. The file
// goes with the last handle.
std::intptr_t TryLock(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  return file == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(file);
}
void Unlock(std::intptr_t handle) {
  CloseHandle(reinterpret_cast<HANDLE>(handle));
}
#else
// The file stays: removing it would let a waiter lock a name that no longer exists.
std::intptr_t TryLock(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  ::close(fd);
  return -1;
}
void Unlock(std::intptr_t handle) {
  ::close(static_cast<int>(handle));
}
#endif

}  // namespace

FileLock::FileLock(const std::string& lock_path, uint32_t wait_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  while ((handle_ = TryLock(lock_path)) == -1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kRetryStep);
  }
  held_ = handle_ != -1;
}

FileLock::~FileLock() {
  if (held_) Unlock(handle_);
}

}  // namespace vm
