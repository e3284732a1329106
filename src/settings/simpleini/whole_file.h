#pragma once

#include <string>

namespace vm {

enum class FileRead { kRead, kMissing, kFailed };

// Reads the file's bytes into text.
FileRead ReadWholeFile(const std::string& path, std::string& text);
// Writes text beside the file and renames it over the file, so a failed write leaves the old
// file whole. A link is followed; the old file's permissions are kept.
bool ReplaceWholeFile(const std::string& path, const std::string& text);

}  // namespace vm
