#pragma once

#include <string>

#include "platform/whole_file.h"

namespace vm {
// Writes text beside the file and renames it over the file, so a failed write leaves the old
// file whole. A link is followed; the old file's permissions are kept.
bool ReplaceWholeFile(const std::string& path, const std::string& text);

}  // namespace vm
