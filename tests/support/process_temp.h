#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace vm::test {

// A folder of this test program's own below the system's temporary folder, removed when the
// program ends: two test programs running at once never share a file.
inline const std::filesystem::path& ProcessTempFolder() {
  struct Folder {
    Folder() {
      std::random_device random;
      path = std::filesystem::temp_directory_path() /
             ("verimind-test-" + std::to_string(random()) + std::to_string(random()));
      std::filesystem::create_directories(path);
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };
  static const Folder folder;
  return folder.path;
}

}  // namespace vm::test
