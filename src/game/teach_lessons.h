#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "image/geometry.h"

namespace vm {

// One picture a screen teaches: its id and where it is cut, relative to the screen's landmark
// (inclusive). Under-the-pointer pictures come from a capture with the pointer on the button.
struct TeachCut {
  uint16_t id = 0;
  Rect rect;
  bool under_pointer = false;
  bool centred = false;  // across a button's word, which its middle (the landmark) centres
};

// A screen the user shows to teach its pictures: the landmark they point at, the reader's mode
// there, and the buttons (screen-state positions) a read with the new pictures must find.
struct ScreenLesson {
  std::string_view name;      // on the command line: lobby, start, rules, question, ...
  std::string_view screen;    // the screen, in the user's words
  std::string_view landmark;  // what to point at, in the user's words
  int mode = 0;
  std::vector<int> buttons{};  // positions that must read 'X' (the lobby's depend on playmodes)
  bool choices_shown = false;  // the question screen with its choices: the white flag shows
  std::vector<TeachCut> cuts{};
  // The screen's button faces (the answer boxes on the question screen with its choices),
  // framed rectangles whose edges place the landmark to the pixel.
  std::vector<Rect> faces{};
  // Buttons the screen shows that the lesson does not teach: a read may find them.
  std::vector<int> untaught{};
  // Where the reader places the screen, from the landmark. The break page covers the house icon
  // it is placed from, so a read of it takes the icon's point from the screens before.
  Point origin{};
};

// Every screen that can be taught, in the order a game shows them.
const std::vector<ScreenLesson>& ScreenLessons();
// The lesson of that name, or nullptr.
const ScreenLesson* LessonNamed(std::string_view name);

}  // namespace vm
