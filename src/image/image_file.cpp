#include "image/image_file.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// Refuse absurd sizes before allocating; a damaged header must not cost gigabytes.
#define STBI_MAX_DIMENSIONS (1 << 15)
#define STBI_NO_STDIO
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace vm {
namespace {

struct StbFree {
  void operator()(unsigned char* p) const { stbi_image_free(p); }
};

// Top-down red, green, blue bytes as stb delivers and expects them.
std::vector<uint8_t> ToRgb(const ImageBuffer& image) {
  std::vector<uint8_t> rgb(static_cast<size_t>(image.Width()) * image.Height() * 3);
  uint8_t* out = rgb.data();
  for (int32_t y = 0; y < image.Height(); ++y) {
    const uint8_t* in = image.RowFromTop(y);
    for (int32_t x = 0; x < image.Width(); ++x, out += 3) {
      out[0] = in[3 * x + 2];
      out[1] = in[3 * x + 1];
      out[2] = in[3 * x];
    }
  }
  return rgb;
}

void WriteToFile(void* context, void* data, int size) {
  auto* file = static_cast<std::FILE*>(context);
  if (std::fwrite(data, 1, static_cast<size_t>(size), file) != static_cast<size_t>(size)) {
    std::clearerr(file);  // reported through the final flush check
  }
}

bool WriteWith(const ImageBuffer& image, const std::string& path, bool png) {
  if (image.Empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const std::vector<uint8_t> rgb = ToRgb(image);
  const int ok =
      png ? stbi_write_png_to_func(WriteToFile, file, image.Width(), image.Height(), 3, rgb.data(),
                                   image.Width() * 3)
          : stbi_write_bmp_to_func(WriteToFile, file, image.Width(), image.Height(), 3, rgb.data());
  const bool flushed = std::ferror(file) == 0 && std::fflush(file) == 0;
  return (std::fclose(file) == 0) && ok != 0 && flushed;
}

uint32_t ReadLe(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// stb reads past the end of a short BMP as zeros; a file that cannot hold the pixels its
// header promises is refused here instead. Only uncompressed BMPs are taken.
bool BmpComplete(const uint8_t* data, size_t size) {
  if (size < 54) return false;
  const uint32_t offset = ReadLe(data + 10, 4);
  const int32_t width = static_cast<int32_t>(ReadLe(data + 18, 4));
  const int32_t height = static_cast<int32_t>(ReadLe(data + 22, 4));
  const uint32_t bits = ReadLe(data + 28, 2);
  const uint32_t compression = ReadLe(data + 30, 4);
  if (width <= 0 || height == 0 || height == INT32_MIN) return false;
  if (compression != 0 && compression != 3) return false;
  const uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
  const uint64_t rows = static_cast<uint64_t>(height < 0 ? -static_cast<int64_t>(height) : height);
  return static_cast<uint64_t>(offset) + stride * rows <= size;
}

}  // namespace

ImageBuffer DecodeImage(const uint8_t* data, size_t size) {
  ImageBuffer image;
  if (data == nullptr || size == 0 || size > (1u << 30)) return image;
  if (size >= 2 && data[0] == 'B' && data[1] == 'M' && !BmpComplete(data, size)) return image;
  int w = 0, h = 0, channels = 0;
  std::unique_ptr<unsigned char, StbFree> rgb(
      stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 3));
  if (!rgb) return image;
  ImageBuffer decoded(w, h);
  if (decoded.Empty()) return image;
  const unsigned char* in = rgb.get();
  for (int32_t y = 0; y < h; ++y) {
    uint8_t* out = decoded.RowFromTop(y);
    for (int32_t x = 0; x < w; ++x, in += 3) {
      out[3 * x] = in[2];
      out[3 * x + 1] = in[1];
      out[3 * x + 2] = in[0];
    }
  }
  return decoded;
}

ImageBuffer LoadImageFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return {};
  std::vector<uint8_t> bytes;
  uint8_t chunk[1 << 16];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && bytes.size() < (1u << 30)) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  std::fclose(file);
  return DecodeImage(bytes.data(), bytes.size());
}

bool SaveBmpFile(const ImageBuffer& image, const std::string& path) {
  return WriteWith(image, path, false);
}

bool SavePngFile(const ImageBuffer& image, const std::string& path) {
  return WriteWith(image, path, true);
}

std::vector<uint8_t> EncodePng(const ImageBuffer& image) {
  std::vector<uint8_t> out;
  if (image.Empty()) return out;
  const std::vector<uint8_t> rgb = ToRgb(image);
  const int ok = stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        const auto* begin = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size);
      },
      &out, image.Width(), image.Height(), 3, rgb.data(), image.Width() * 3);
  if (ok == 0) out.clear();
  return out;
}

}  // namespace vm
