#pragma once

// The game reader on practice board pictures, made as at program start with a store of its
// own, reading captures taken as the live program takes them.

#include <memory>
#include <ostream>
#include <string>

#include "game/question_store.h"
#include "game/screen_reader.h"
#include "image/image_buffer.h"
#include "image/templates.h"
#include "practice/render/window_frame.h"
#include "settings/settings.h"

namespace vm {

// Points and rectangles in failure messages as their numbers.
inline void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

}  // namespace vm

namespace vm::practice::test {

// The live capture of a window is one column and one row larger than the window.
inline ImageBuffer OnePixelLarger(const ImageBuffer& window) {
  ImageBuffer capture;
  CropBitmap(window, {0, 0, window.Width(), window.Height()}, capture);
  return capture;
}

// The capture of the browser window showing the page.
inline ImageBuffer CaptureOf(const ImageBuffer& page, const WindowFrame& frame = {}) {
  return OnePixelLarger(RenderWindow(page, frame));
}

// A rectangle of the window in page coordinates.
inline Rect ToPage(const Rect& r, const WindowFrame& frame = {}) {
  return {r.left - frame.content.x, r.top - frame.content.y, r.right - frame.content.x,
          r.bottom - frame.content.y};
}

// One read as the live program makes it on a Chromium window: the browser counts as adjusted
// once the house icon has been seen.
struct Reader {
  // folder: the user's pictures the reader takes instead of the built-in ones; "" for none.
  explicit Reader(int playmodes = 0, const std::string& folder = {})
      : pictures(std::make_unique<TemplateCache>(folder)),
        screen(std::make_unique<ScreenReader>(*store, *pictures, playmodes)) {}
  std::unique_ptr<QuestionStore> store = std::make_unique<QuestionStore>();
  std::unique_ptr<TemplateCache> pictures;
  std::unique_ptr<ScreenReader> screen;
  bool house_seen = false;

  // Every read of the practice tests goes through here, so a change of what a read returns
  // touches this line alone.
  std::string Read(const ImageBuffer& capture) {
    const std::string state = screen->Read(capture, house_seen).Text();
    house_seen = house_seen || Kept().HomeIconFound;
    return state;
  }

  // Reads until the game is located in the mode, at most once per search phase; the state of
  // the last read.
  std::string ReadUntil(const ImageBuffer& capture, int mode) {
    std::string state;
    int reads = 0;
    do {
      state = Read(capture);
    } while (++reads < 6 && !(Kept().GameAreaLocated && Kept().ScreenMode == mode));
    return state;
  }

  const KeptReading& Kept() const { return screen->Kept(); }
  const QuestionFacts& Question() const { return screen->Question(); }
};

}  // namespace vm::practice::test
