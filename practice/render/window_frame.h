#pragma once

#include <cstdint>
#include <string>

#include "image/image_buffer.h"

namespace vm::practice {

// A plain Chromium-like browser window around the page: a tab strip and a toolbar above,
// thin borders on the other sides. The defaults put the 848 x 600 page at (8, 80) of an
// 864 x 689 window; with them every locator lies in the window quarter the reader searches
// it in and the house icon in its strip at the right.
struct WindowFrame {
  int32_t width = 864;
  int32_t height = 689;
  Point content{8, 80};
  std::string title = "Trivia Practice";
  std::string address = "127.0.0.1/practice";
};

// The window picture with the page at the frame's content offset (clipped to the window).
ImageBuffer RenderWindow(const ImageBuffer& page, const WindowFrame& frame = {});

}  // namespace vm::practice
