#include "ui/dialog_pictures.h"

#include "image/templates.h"
#include "settings/file_locations.h"

namespace vm {

ImageBuffer DialogPicture(uint16_t id) {
  return LoadPicture(id, PicturesFolder());
}

}  // namespace vm
