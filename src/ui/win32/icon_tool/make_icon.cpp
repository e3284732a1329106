// Build-time tool, compiled for the build machine: turns a 24-bit BMP picture into a Windows
// icon file with a 32-bit image (white pixels fully transparent) at the picture's size and,
// when that size is even, a box-filtered one at half the size.
//
//   make_icon IN.bmp OUT.ico

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bgra;  // top row first
};

uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Read16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

bool ReadBmp(const char* path, Picture& out) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t offset = Read32(b, 10);
  const int width = static_cast<int32_t>(Read32(b, 18));
  const int signed_height = static_cast<int32_t>(Read32(b, 22));
  const int bits = Read16(b, 28);
  if (width <= 0 || signed_height == 0 || width > 256 || (bits != 24 && bits != 32)) return false;
  if (Read32(b, 30) != 0 && !(bits == 32 && Read32(b, 30) == 3)) return false;  // uncompressed
  const int height = signed_height < 0 ? -signed_height : signed_height;
  if (height > 256) return false;
  const size_t bytes = static_cast<size_t>(bits / 8);
  const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
  if (offset + stride * height > b.size()) return false;
  out.width = width;
  out.height = height;
  out.bgra.assign(static_cast<size_t>(width) * height * 4, 0);
  for (int y = 0; y < height; ++y) {
    const int stored = signed_height < 0 ? y : height - 1 - y;
    const uint8_t* row = b.data() + offset + stride * stored;
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = row + x * bytes;
      uint8_t* q = out.bgra.data() + (static_cast<size_t>(y) * width + x) * 4;
      const bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
      q[0] = white ? 0 : p[0];
      q[1] = white ? 0 : p[1];
      q[2] = white ? 0 : p[2];
      q[3] = white ? 0 : 255;
    }
  }
  return true;
}

// Each 2 x 2 block averaged with its alpha as weight, so transparent pixels add no colour.
Picture Half(const Picture& p) {
  Picture h;
  h.width = p.width / 2;
  h.height = p.height / 2;
  h.bgra.assign(static_cast<size_t>(h.width) * h.height * 4, 0);
  for (int y = 0; y < h.height; ++y) {
    for (int x = 0; x < h.width; ++x) {
      uint32_t sum[3] = {0, 0, 0};
      uint32_t alpha = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const uint8_t* s =
              p.bgra.data() + (static_cast<size_t>(2 * y + dy) * p.width + 2 * x + dx) * 4;
          for (int c = 0; c < 3; ++c) sum[c] += s[c] * s[3];
          alpha += s[3];
        }
      }
      uint8_t* d = h.bgra.data() + (static_cast<size_t>(y) * h.width + x) * 4;
      for (int c = 0; c < 3; ++c) d[c] = alpha ? static_cast<uint8_t>(sum[c] / alpha) : 0;
      d[3] = static_cast<uint8_t>(alpha / 4);
    }
  }
  return h;
}

void Put16(std::vector<uint8_t>& o, uint32_t v) {
  o.push_back(static_cast<uint8_t>(v));
  o.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& o, uint32_t v) {
  Put16(o, v & 0xFFFF);
  Put16(o, v >> 16);
}

// One icon image: header with the height doubled, colour rows bottom first, then the mask.
std::vector<uint8_t> IconImage(const Picture& p) {
  std::vector<uint8_t> o;
  Put32(o, 40);
  Put32(o, static_cast<uint32_t>(p.width));
  Put32(o, static_cast<uint32_t>(p.height * 2));
  Put16(o, 1);
  Put16(o, 32);
  for (int i = 0; i < 6; ++i) Put32(o, 0);
  for (int y = p.height - 1; y >= 0; --y) {
    const uint8_t* row = p.bgra.data() + static_cast<size_t>(y) * p.width * 4;
    o.insert(o.end(), row, row + p.width * 4);
  }
  const size_t mask_stride = (static_cast<size_t>(p.width) + 31) / 32 * 4;
  for (int y = p.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(mask_stride, 0);
    for (int x = 0; x < p.width; ++x) {
      if (p.bgra[(static_cast<size_t>(y) * p.width + x) * 4 + 3] < 128) {
        row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
    o.insert(o.end(), row.begin(), row.end());
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icon IN.bmp OUT.ico\n");
    return 2;
  }
  Picture picture;
  if (!ReadBmp(argv[1], picture)) {
    std::fprintf(stderr, "make_icon: %s is not a 24- or 32-bit BMP of at most 256 x 256\n",
                 argv[1]);
    return 1;
  }
  std::vector<Picture> sizes{picture};
  if (picture.width % 2 == 0 && picture.height % 2 == 0 && picture.width >= 32) {
    sizes.push_back(Half(picture));
  }
  std::vector<std::vector<uint8_t>> images;
  for (const Picture& p : sizes) images.push_back(IconImage(p));

  std::vector<uint8_t> file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<uint32_t>(images.size()));
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    file.push_back(static_cast<uint8_t>(sizes[i].width == 256 ? 0 : sizes[i].width));
    file.push_back(static_cast<uint8_t>(sizes[i].height == 256 ? 0 : sizes[i].height));
    file.push_back(0);
    file.push_back(0);
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<uint32_t>(images[i].size());
  }
  for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return out.good() ? 0 : 1;
}
