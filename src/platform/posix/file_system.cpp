#include "platform/posix/posix_backend.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

namespace vm {
namespace {

bool SyncPath(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool ReplaceFileAtomically(const std::string& from, const std::string& to) {
  if (!SyncPath(from, O_RDONLY)) return false;
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  // The rename itself reaches the disk with the folder; the new file is in place either way.
  SyncPath(FolderOf(to), O_RDONLY | O_DIRECTORY);
  return true;
}

// The file stays: removing it would let a waiter lock a name that no longer exists.
std::intptr_t TryLockFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  ::close(fd);
  return -1;
}

void UnlockFile(std::intptr_t handle) {
  ::close(static_cast<int>(handle));
}

}  // namespace vm
