#pragma once

// The practice board's page (second look) that shows each lesson's screen, by the names the
// teaching scenes use: lobby start rules question choices round-end game-over
// game-over-continue break break-continue-game.
#include <optional>
#include <string_view>

#include "practice/render/page.h"

namespace vm::practice::test {

inline std::optional<PageState> PageOfLesson(std::string_view name) {
  PageState s;
  s.look = Look::kSecond;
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

}  // namespace vm::practice::test
