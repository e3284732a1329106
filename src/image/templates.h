#pragma once

#include <cstdint>
#include <string>

#include "image/image_buffer.h"

namespace vm {

// The picture with this numeric id: from the override folder when it holds "<id>.bmp",
// else the one embedded at build time; decoded once and kept; empty when there is none.
const ImageBuffer& CachedTemplate(uint16_t id);

// A folder of user-cut BMPs named by id that take the place of the embedded ones; "" for none.
void SetTemplateOverrideFolder(const std::string& folder);

}  // namespace vm
