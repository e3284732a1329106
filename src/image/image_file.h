#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "image/image_buffer.h"

namespace vm {

// Decodes a BMP or PNG held in memory; empty on anything malformed or truncated.
ImageBuffer DecodeImage(const uint8_t* data, size_t size);
// Reads a BMP or PNG file; empty when it is missing or cannot be decoded.
ImageBuffer LoadImageFile(const std::string& path);

// Writes 24-bit pictures; false when the image is empty or the file cannot be written.
bool SaveBmpFile(const ImageBuffer& image, const std::string& path);
bool SavePngFile(const ImageBuffer& image, const std::string& path);
// The PNG file's bytes; empty for an empty image.
std::vector<uint8_t> EncodePng(const ImageBuffer& image);

}  // namespace vm
