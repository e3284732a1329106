#pragma once

#include <string>

namespace vm {

enum class FileRead { kRead, kMissing, kFailed };

// Reads the file's bytes into text. kMissing only when there is no such file: a file that is
// there but locked, a folder, or a read that fails part way is kFailed.
FileRead ReadWholeFile(const std::string& path, std::string& text);

}  // namespace vm
