#pragma once

#include <cstdint>
#include <string>

namespace vm {

// An exclusive lock between processes on a file beside the one it guards, held for the
// object's lifetime and given up by the system when the holder dies. Two copies of the
// program saving the same learned file take turns instead of overwriting each other.
class FileLock {
 public:
  // Waits at most wait_ms for another holder to let go.
  FileLock(const std::string& lock_path, uint32_t wait_ms);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return held_; }

 private:
  std::intptr_t handle_ = -1;
  bool held_ = false;
};

}  // namespace vm
