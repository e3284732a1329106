#pragma once

#include <cstdint>

#include "platform/win32/win32_headers.h"

namespace vm {

// The header of a 24-bit device-independent bitmap laid out as ImageBuffer keeps its pixels:
// rows bottom-up (a positive height), each padded to four bytes.
inline BITMAPINFO ImageDibInfo(int32_t width, int32_t height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace vm
