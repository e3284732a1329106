#pragma once

#include <string>
#include <vector>

#include "game/teach_lessons.h"
#include "image/image_buffer.h"

namespace vm {

struct TaughtPicture {
  uint16_t id = 0;
  ImageBuffer picture;
};

struct TeachOutcome {
  bool ok = false;
  std::string message;  // what the read with the new pictures found, or why they are refused
  std::vector<TaughtPicture> pictures;
};

// Cuts the lesson's pictures from a capture of the game window at the landmark (window
// coordinates), each under-the-pointer one from the pointer capture in which that button's
// picture differs from the plain capture (none: that picture is not taught), then reads
// the capture with them: they are good only when the read locates the screen at the landmark in
// its mode, with its buttons, the house icon where it belongs and every picture showing detail.
// The pictures are tried from the empty folder staging; the reader takes its pictures from
// restore again afterwards.
TeachOutcome TeachScreen(const ScreenLesson& lesson, const ImageBuffer& capture, Point landmark,
                         const std::vector<ImageBuffer>& pointer_captures,
                         const std::string& staging, const std::string& restore);

// Writes the pictures as "<id>.bmp" (24-bit) into the folder; false when one fails.
bool SaveTaughtPictures(const std::vector<TaughtPicture>& pictures, const std::string& folder);

}  // namespace vm
