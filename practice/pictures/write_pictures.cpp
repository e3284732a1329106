#include <string>

#include "image/image_file.h"
#include "practice/pictures/template_cut.h"

namespace vm::practice {

bool WritePictures(const std::vector<NumberedPicture>& pictures, const std::string& folder) {
  bool ok = true;
  for (const NumberedPicture& p : pictures) {
    ok = SaveBmpFile(p.picture, folder + "/" + std::to_string(p.id) + ".bmp") && ok;
  }
  return ok;
}

bool WriteAllPictures(const std::string& folder) {
  const bool game = WritePictures(CutGameTemplates(), folder);
  return WritePictures(DrawDialogPictures(), folder) && game;
}

}  // namespace vm::practice
