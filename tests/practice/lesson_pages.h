#pragma once

// The page each teaching lesson is shown on, in either look, as the board's window captures it:
// where its landmark lies and the captures with the pointer on each of its buttons.

#include <optional>
#include <string_view>
#include <vector>

#include "game/teach_lessons.h"
#include "image/image_buffer.h"
#include "practice/engine/board_page.h"
#include "practice/render/page_layout.h"
#include "tests/practice/board_reader.h"
#include "tests/support/lesson_screens.h"

namespace vm::practice::test {

inline const WindowFrame kLessonFrame;

struct LessonPage {
  std::string_view lesson;
  PageState page;
  std::vector<ButtonAction> pointer_on;  // a capture with the pointer on each of these
};

inline PageState WithQuestion(PageState s) {
  s.question = "Which river flows through the city of Vienna?";
  s.answers = {"Danube", "Rhine", "Elbe", "Vltava"};
  return s;
}

inline PageState LessonPageState(Screen screen, Look look) {
  PageState s;
  s.screen = screen;
  s.look = look;
  return WithQuestion(s);
}

// Every lesson the teaching has, in its order.
inline std::vector<LessonPage> LessonPages(Look look) {
  std::vector<LessonPage> pages;
  for (const ScreenLesson& lesson : ScreenLessons()) {
    // A lesson the board has no page for gets an empty one, which no test reads as its screen.
    const PageState page = WithQuestion(PageOfLesson(lesson.name, look).value_or(PageState{}));
    pages.push_back({lesson.name, page, ButtonsOfLesson(lesson.name)});
  }
  return pages;
}

// The exact landmark in the window's capture.
inline Point LessonLandmark(const PageState& page) {
  const Point p = LandmarkOf(LayoutOf(page));
  return {p.x + kLessonFrame.content.x, p.y + kLessonFrame.content.y};
}

inline ImageBuffer LessonCapture(const PageState& page) {
  return CaptureOf(RenderPage(page), kLessonFrame);
}

inline std::vector<ImageBuffer> LessonPointerCaptures(const LessonPage& l) {
  std::vector<ImageBuffer> out;
  for (const ButtonAction on : l.pointer_on) {
    PageState hover = l.page;
    hover.hover = on;
    out.push_back(LessonCapture(hover));
  }
  return out;
}

}  // namespace vm::practice::test
