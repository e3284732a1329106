#pragma once

#include <optional>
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
  // What the read with the new pictures found, or why they are refused. When the click was too
  // far from the landmark, a whole sentence that says where to click.
  std::string message;
  bool missed = false;     // refused for the click's aim: nothing near it fits
  Point landmark{-1, -1};  // the exact landmark found near the click
  std::vector<TaughtPicture> pictures;
};

// A screen captured earlier in the same teaching: what the user said it shows, and where its
// landmark lies when it was taught (then the read must find all of it).
struct SeenScreen {
  const ScreenLesson* lesson = nullptr;
  const ImageBuffer* capture = nullptr;
  std::optional<Point> landmark;
};

// Finds the exact landmark near the click (window coordinates; see RefineLandmark), cuts the
// lesson's pictures from the capture there, each under-the-pointer one from the pointer capture
// in which that button's picture differs from the plain capture (none: that picture is not
// taught), then reads the capture with them: they are good only when the read locates the
// screen at the landmark in its mode, with its buttons and no other, the house icon where it
// belongs and every picture showing detail, and when every screen seen before reads as the user
// showed it. The pictures are tried from the folder staging, with the pictures of restore that
// they do not replace, by readers of their own: no other reader sees them.
TeachOutcome TeachScreen(const ScreenLesson& lesson, const ImageBuffer& capture, Point click,
                         const std::vector<ImageBuffer>& pointer_captures,
                         const std::string& staging, const std::string& restore,
                         const std::vector<SeenScreen>& seen = {});

// The way from one point to another in words: "5 pixels right and 2 pixels up".
std::string MoveWords(Point from, Point to);

// The sentence that refuses a click too far from the landmark: where to click instead.
std::string MissedSentence(const ScreenLesson& lesson, const ImageBuffer& capture, Point click);

// Writes the pictures as "<id>.bmp" (24-bit) into the folder; false when one fails.
bool SaveTaughtPictures(const std::vector<TaughtPicture>& pictures, const std::string& folder);

}  // namespace vm
