#pragma once

// Every page the practice board shows over two games, in either look, with the reading the
// game reader must make of it.

#include <set>
#include <string>
#include <vector>

#include "practice/engine/board.h"
#include "practice/engine/board_page.h"
#include "tests/practice/board_reader.h"
#include "tests/practice/engine_driver.h"

namespace vm::practice::test {

struct Expected {
  int mode;
  std::string state;
};

inline Expected ExpectedRead(const Board& board, bool daily) {
  if (board.Changing()) return {7, std::string(15, '.')};
  const PageState& p = board.Page();
  switch (p.screen) {
    case Screen::kChooseGame:
      return {4, daily ? ".X............." : ".........X....."};
    case Screen::kStartPlay:
      return {3, "..X............"};
    case Screen::kStartProceed:
      return {3, "........X......"};
    case Screen::kQuestion:
      return {5, p.choices_shown ? std::string(15, '.') : ".......X......."};
    case Screen::kRoundEnd:
      return {1, "...XX.........."};
    case Screen::kGameOver:
      return {1, "............X.."};
    case Screen::kIntermission:
      return {8, "..........XX..."};
  }
  return {0, ""};
}

// Every page the board shows over two games (both variants of each screen), each also with
// the pointer over each of its buttons; with the reading expected of it.
struct BoardShot {
  std::string name;
  bool hover = false;
  ImageBuffer capture;
  Expected single;
  Expected daily;
  int32_t marked = -1;
  bool choices = false;
  PageState page;  // what the board showed (the plain page while changing)
};

inline std::vector<BoardShot> AllShots(Look look = Look::kFirst) {
  BoardOptions options{4, 21, {0, 0}};
  options.look = look;
  Board board(SmallBank(10), options);
  std::vector<BoardShot> shots;
  std::set<std::string> named;
  uint32_t now = 0;
  int answer = 0;
  while (board.GamesFinished() < 2 || board.Page().screen != Screen::kChooseGame) {
    const PageState& p = board.Page();
    const std::string name =
        board.Changing()
            ? "changing"
            : "screen" + std::to_string(static_cast<int>(p.screen)) + "_" +
                  std::to_string(p.choices_shown) + std::to_string(p.marked_box >= 0) +
                  std::to_string(p.wrong_pick >= 0) +
                  std::to_string(static_cast<int>(p.game_over_button)) +
                  std::to_string(static_cast<int>(p.intermission_back)) + (p.daily ? "d" : "s");
    if (named.insert(name).second) {
      const int32_t marked = board.Changing() ? -1 : p.marked_box;
      const bool choices = !board.Changing() && p.choices_shown;
      shots.push_back({name, false, CaptureOf(RenderBoard(board)), ExpectedRead(board, false),
                       ExpectedRead(board, true), marked, choices, p});
      if (!board.Changing()) {
        for (const PageButton& b : board.Layout().buttons) {
          if (b.is_answer) continue;
          PageState hover = p;
          hover.hover = b.action;
          shots.push_back({name + "_hover_" + std::string(ActionName(b.action)), true,
                           CaptureOf(RenderPage(hover)), ExpectedRead(board, false),
                           ExpectedRead(board, true), marked, choices, hover});
        }
      }
    }
    // Wrong and right picks in turn; the lobby alternates between the two games.
    const bool daily = board.GamesFinished() == 1;
    const ButtonAction a = FirstChoice(board, daily, answer++ % 4);
    if (a != ButtonAction::kNone) {
      ClickButton(board, a, now);
    } else {
      board.Tick(now);
    }
    ++now;
  }
  return shots;
}

}  // namespace vm::practice::test
