#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

enum class FileRead { kRead, kMissing, kFailed };

// Reads the file's bytes into text. kMissing only when there is no such file: a file that is
// there but locked, a folder, or a read that fails part way is kFailed.
FileRead ReadWholeFile(const std::string& path, std::string& text);

// The same from byte `offset` on: nothing when the file is no longer than that.
FileRead ReadFileFrom(const std::string& path, uint64_t offset, std::string& text);

// Adds text at the end of the file, made when missing, and hands it to the system before
// returning, so a crash of this process cannot lose it. False when not all of it was written:
// part of it may then stand at the end of the file.
bool AppendToFile(const std::string& path, std::string_view text);

}  // namespace vm
