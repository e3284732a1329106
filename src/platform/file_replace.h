#pragma once

#include <string>

namespace vm {

// Puts the file `from` in place of `to` in one step, replacing `to` when it exists, after
// pushing `from`'s data to the disk. On failure `to` is untouched and `from` is left where it
// was for the caller to remove.
bool ReplaceFileAtomically(const std::string& from, const std::string& to);

}  // namespace vm
