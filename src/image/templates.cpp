#include "image/templates.h"

#include "image/embedded_pictures.h"
#include "image/image_file.h"

namespace vm {

ImageBuffer LoadPicture(uint16_t id, const std::string& folder) {
  if (!folder.empty()) {
    ImageBuffer user = LoadImageFile(folder + "/" + std::to_string(id) + ".bmp");
    if (!user.Empty()) return user;
  }
  for (const EmbeddedPicture& picture : EmbeddedPictures()) {
    if (picture.id == id) {
      return DecodeImage(picture.begin, static_cast<size_t>(picture.end - picture.begin));
    }
  }
  return {};
}

const ImageBuffer& TemplateCache::Picture(uint16_t id) const {
  auto& slot = pictures_[id];
  if (!slot) slot = std::make_unique<ImageBuffer>(LoadPicture(id, folder_));
  return *slot;
}

void TemplateCache::UseFolder(std::string folder) {
  folder_ = std::move(folder);
  pictures_.clear();
}

}  // namespace vm
