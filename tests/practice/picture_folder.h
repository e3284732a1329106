#pragma once

// A folder of the user's pictures for the game reader, made for one test: the reader takes its
// templates from it while the object lives, and the built-in ones again after.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "image/templates.h"

namespace vm::practice::test {

class PictureFolder {
 public:
  PictureFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("verimind-taught-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~PictureFolder() {
    SetTemplateOverrideFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;

  std::string Path() const { return path_.string(); }
  // The reader's templates come from the folder from now on.
  void Use() const { SetTemplateOverrideFolder(Path()); }
  bool Empty() const { return std::filesystem::is_empty(path_); }

 private:
  std::filesystem::path path_;
};

}  // namespace vm::practice::test
