#pragma once

// A folder of the user's pictures for the game reader, made for one test and removed after.

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace vm::practice::test {

class PictureFolder {
 public:
  PictureFolder() = default;
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;

  std::string Path() const { return folder_.Path(); }
  bool Empty() const { return std::filesystem::is_empty(folder_.Path()); }

 private:
  vm::test::TempFolder folder_;
};

}  // namespace vm::practice::test
