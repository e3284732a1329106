#pragma once

#include <cstdint>
#include <string>

namespace vm {

// The operating system's half of the file helpers; each backend folder implements it.

// Puts the file `from` in place of `to` in one step, replacing `to` when it exists, after
// pushing `from`'s data to the disk. On failure `to` is untouched and `from` is left where it
// was for the caller to remove.
bool ReplaceFileAtomically(const std::string& from, const std::string& to);

// An exclusive lock on the file (made when missing), or -1 when another holder has it.
std::intptr_t TryLockFile(const std::string& path);
void UnlockFile(std::intptr_t handle);

}  // namespace vm
