#pragma once

// A desk whose game window is a practice board page in a browser-like frame: the pointer on a
// button lights it, as the served board does.

#include <optional>
#include <string>

#include "game/teach_session.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "practice/render/window_frame.h"

namespace vm::test {

class PageDesk : public TeachDesk {
 public:
  practice::PageState page;
  practice::WindowFrame frame;
  int captures = 0;
  std::optional<Point> beside;  // where the game leaves room for a window

  bool CaptureGame(ImageBuffer& out, std::string&) override {
    ++captures;
    out = practice::RenderWindow(practice::RenderPage(page), frame);
    return true;
  }
  void PointAt(Point in_capture) override {
    const Point on_page{in_capture.x - frame.content.x, in_capture.y - frame.content.y};
    page.hover = practice::HitTest(practice::LayoutOf(page), on_page);
  }
  // The page does not see the pointer leave: the button it last lit stays lit.
  void PointerBack() override {}
  std::optional<Point> PlaceBesideGame(const Rect&) override { return beside; }

  // Where the user clicks for the page's landmark, in the capture.
  Point Landmark() const {
    const Point p = practice::LandmarkOf(practice::LayoutOf(page));
    return {p.x + frame.content.x, p.y + frame.content.y};
  }
};

}  // namespace vm::test
