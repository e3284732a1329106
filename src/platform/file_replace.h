#pragma once

#include <string>

namespace vm {

// Puts text in place of the file in one step: written beside it (path + ".tmp"), pushed to
// the disk and renamed over it, so a failed write leaves the old file whole and no temporary
// behind. A link is followed; the old file's permissions are kept.
bool ReplaceWholeFile(const std::string& path, const std::string& text);

}  // namespace vm
