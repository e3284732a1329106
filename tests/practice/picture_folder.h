#pragma once

// A folder of the user's pictures for the game reader, made for one test: the reader takes its
// templates from it while the object lives, and the built-in ones again after.

#include <filesystem>
#include <string>

#include "image/templates.h"
#include "tests/support/temp_folder.h"

namespace vm::practice::test {

class PictureFolder {
 public:
  PictureFolder() = default;
  ~PictureFolder() { SetTemplateOverrideFolder(""); }
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;

  std::string Path() const { return folder_.Path(); }
  // The reader's templates come from the folder from now on.
  void Use() const { SetTemplateOverrideFolder(Path()); }
  bool Empty() const { return std::filesystem::is_empty(folder_.Path()); }

 private:
  vm::test::TempFolder folder_;
};

}  // namespace vm::practice::test
