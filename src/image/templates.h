#pragma once

#include <cstdint>
#include <string>

#include "image/image_buffer.h"

namespace vm {

// The picture with this numeric id: from the override folder when it holds "<id>.bmp",
// else the one embedded at build time; empty when there is none.
ImageBuffer LoadTemplateBitmap(uint16_t id);

// The same picture without a copy, decoded once and kept; never null (empty when missing).
const ImageBuffer& CachedTemplate(uint16_t id);

// A folder of user-cut BMPs named by id that take the place of the embedded ones; "" for none.
void SetTemplateOverrideFolder(const std::string& folder);

}  // namespace vm
