#pragma once

// The page each teaching lesson is shown on, in either look, as the board's window captures it:
// where its landmark lies and the captures with the pointer on each of its buttons.

#include <string_view>
#include <vector>

#include "image/image_buffer.h"
#include "practice/engine/board_page.h"
#include "practice/render/page_layout.h"
#include "tests/practice/board_reader.h"

namespace vm::practice::test {

inline const WindowFrame kLessonFrame;

struct LessonPage {
  std::string_view lesson;
  PageState page;
  std::vector<ButtonAction> pointer_on;  // a capture with the pointer on each of these
};

inline PageState LessonPageState(Screen screen, Look look) {
  PageState s;
  s.screen = screen;
  s.look = look;
  s.question = "Which river flows through the city of Vienna?";
  s.answers = {"Danube", "Rhine", "Elbe", "Vltava"};
  return s;
}

// In the teaching's order.
inline std::vector<LessonPage> LessonPages(Look look) {
  PageState choices = LessonPageState(Screen::kQuestion, look);
  choices.choices_shown = true;
  PageState over_continue = LessonPageState(Screen::kGameOver, look);
  over_continue.game_over_button = GameOverButton::kContinue;
  using A = ButtonAction;
  return {{"lobby", LessonPageState(Screen::kChooseGame, look), {A::kDailyGame, A::kSinglePlayer}},
          {"start", LessonPageState(Screen::kStartPlay, look), {A::kPlay}},
          {"rules", LessonPageState(Screen::kStartProceed, look), {A::kProceed}},
          {"question", LessonPageState(Screen::kQuestion, look), {A::kShowChoices}},
          {"choices", choices, {}},
          {"round-end", LessonPageState(Screen::kRoundEnd, look), {A::kMainMenu, A::kContinue}},
          {"break", LessonPageState(Screen::kIntermission, look), {A::kIntermissionContinue}},
          {"game-over", LessonPageState(Screen::kGameOver, look), {A::kMainMenu}},
          {"game-over-continue", over_continue, {A::kContinue}}};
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
