#pragma once

#include <cstdint>

#include "image/image_buffer.h"

namespace vm {

// A picture of the dialogs themselves (skin, buttons, icons): the user's from the pictures
// folder when it holds one, else the embedded one. Read when a window is made; teaching never
// changes these.
ImageBuffer DialogPicture(uint16_t id);

}  // namespace vm
