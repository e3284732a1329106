#include "platform/file_lock.h"

#include <chrono>
#include <thread>

#include "platform/file_system.h"

namespace vm {
namespace {

constexpr auto kRetryStep = std::chrono::milliseconds(10);

}  // namespace

FileLock::FileLock(const std::string& lock_path, uint32_t wait_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  while ((handle_ = TryLockFile(lock_path)) == -1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kRetryStep);
  }
  held_ = handle_ != -1;
}

FileLock::~FileLock() {
  if (held_) UnlockFile(handle_);
}

}  // namespace vm
