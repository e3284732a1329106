#pragma once

#include <cstdint>
#include <span>

namespace vm {

// A BMP file compiled into the program, named by its numeric id.
struct EmbeddedPicture {
  uint32_t id;
  const unsigned char* begin;
  const unsigned char* end;
};

// Every picture of resources/ that was embedded at build time.
std::span<const EmbeddedPicture> EmbeddedPictures();

}  // namespace vm
