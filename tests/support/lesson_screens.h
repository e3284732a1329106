#pragma once

// The practice board's page that shows each teaching lesson's screen, by the lesson's name, and
// the buttons a teaching points at there. The tests and the teaching scenes take their pages
// from here; "break-continue-game" is the break page reached from a game in progress.
#include <optional>
#include <string_view>
#include <vector>

#include "practice/render/page.h"

namespace vm::practice::test {

inline std::optional<PageState> PageOfLesson(std::string_view name, Look look = Look::kSecond) {
  PageState s;
  s.look = look;
  if (name == "lobby") {
    s.screen = Screen::kChooseGame;
  } else if (name == "start") {
    s.screen = Screen::kStartPlay;
  } else if (name == "rules") {
    s.screen = Screen::kStartProceed;
  } else if (name == "question" || name == "choices") {
    s.screen = Screen::kQuestion;
    s.choices_shown = name == "choices";
  } else if (name == "round-end") {
    s.screen = Screen::kRoundEnd;
  } else if (name == "game-over" || name == "game-over-continue") {
    s.screen = Screen::kGameOver;
    if (name == "game-over-continue") s.game_over_button = GameOverButton::kContinue;
  } else if (name == "break" || name == "break-continue-game") {
    s.screen = Screen::kIntermission;
    if (name != "break") s.intermission_back = IntermissionBack::kContinueGame;
  } else {
    return std::nullopt;
  }
  return s;
}

// The buttons of the lesson's screen that light under the pointer, in the order the teaching
// visits them.
inline std::vector<ButtonAction> ButtonsOfLesson(std::string_view name) {
  using A = ButtonAction;
  if (name == "lobby") return {A::kDailyGame, A::kSinglePlayer};
  if (name == "start") return {A::kPlay};
  if (name == "rules") return {A::kProceed};
  if (name == "question") return {A::kShowChoices};
  if (name == "round-end") return {A::kMainMenu, A::kContinue};
  if (name == "break") return {A::kIntermissionContinue};
  if (name == "game-over") return {A::kMainMenu};
  if (name == "game-over-continue") return {A::kContinue};
  return {};
}

}  // namespace vm::practice::test
