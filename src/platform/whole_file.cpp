#include "platform/whole_file.h"

#include <cerrno>
#include <cstdio>

namespace vm {

FileRead ReadWholeFile(const std::string& path, std::string& text) {
  text.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return errno == ENOENT ? FileRead::kMissing : FileRead::kFailed;
  char chunk[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return failed ? FileRead::kFailed : FileRead::kRead;
}

}  // namespace vm
