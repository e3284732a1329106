#include "image/templates.h"

#include <map>
#include <memory>

#include "image/embedded_pictures.h"
#include "image/image_file.h"

namespace vm {
namespace {

struct TemplateCache {
  std::string override_folder;
  std::map<uint16_t, std::unique_ptr<ImageBuffer>> pictures;
};

TemplateCache& Cache() {
  static TemplateCache cache;
  return cache;
}

ImageBuffer DecodeTemplate(uint16_t id) {
  const std::string& folder = Cache().override_folder;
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

}  // namespace

const ImageBuffer& CachedTemplate(uint16_t id) {
  auto& slot = Cache().pictures[id];
  if (!slot) slot = std::make_unique<ImageBuffer>(DecodeTemplate(id));
  return *slot;
}

void SetTemplateOverrideFolder(const std::string& folder) {
  Cache().override_folder = folder;
  Cache().pictures.clear();
}

}  // namespace vm
