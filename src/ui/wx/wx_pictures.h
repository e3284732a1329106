#pragma once

#include <wx/bitmap.h>

#include "image/image_buffer.h"

namespace vm {

// A native bitmap for painting; an empty buffer gives an invalid bitmap.
wxBitmap ToWxBitmap(const ImageBuffer& image);

// The embedded (or user-overridden) picture with this resource id as a bitmap.
wxBitmap PictureBitmap(uint16_t id);

// The same picture as an icon, white made transparent (the icons are drawn on white).
wxIcon PictureIcon(uint16_t id);

}  // namespace vm
