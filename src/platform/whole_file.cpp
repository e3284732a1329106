#include "platform/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace vm {
namespace {

// Large files need the 64-bit seek of each C library.
bool SeekTo(std::FILE* file, uint64_t offset) {
#ifdef _WIN32
  return _fseeki64(file, static_cast<long long>(offset), SEEK_SET) == 0;
#else
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

// The bytes expected from offset on, read straight into text; a size that cannot be had reads
// nothing here and leaves it all to the chunks that follow.
bool ReadExpected(const std::string& path, uint64_t offset, std::FILE* file, std::string& text) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size <= offset || size - offset >= (uintmax_t{1} << 32)) return true;
  text.resize(static_cast<size_t>(size - offset));
  text.resize(std::fread(text.data(), 1, text.size(), file));
  return std::ferror(file) == 0;
}

}  // namespace

FileRead ReadWholeFile(const std::string& path, std::string& text) {
  return ReadFileFrom(path, 0, text);
}

FileRead ReadFileFrom(const std::string& path, uint64_t offset, std::string& text) {
  text.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return errno == ENOENT ? FileRead::kMissing : FileRead::kFailed;
  bool failed = offset > 0 && !SeekTo(file, offset);
  failed = failed || !ReadExpected(path, offset, file, text);
  // Whatever the file grew by meanwhile, or all of it when its size was not known.
  char chunk[1 << 16];
  std::size_t got = 0;
  while (!failed && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  failed = failed || std::ferror(file) != 0;
  std::fclose(file);
  return failed ? FileRead::kFailed : FileRead::kRead;
}

bool AppendToFile(const std::string& path, std::string_view text) {
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fflush(file) == 0 && ok;
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

}  // namespace vm
