#include <string>

#include "image/image_file.h"
#include "practice/pictures/template_cut.h"

namespace vm::practice {

bool WriteAllPictures(const std::string& folder) {
  bool ok = true;
  for (auto* make : {&CutGameTemplates, &DrawDialogPictures}) {
    for (const NumberedPicture& p : make()) {
      ok = SaveBmpFile(p.picture, folder + "/" + std::to_string(p.id) + ".bmp") && ok;
    }
  }
  return ok;
}

}  // namespace vm::practice
