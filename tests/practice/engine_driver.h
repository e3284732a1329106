#pragma once

// Helpers for tests that play the practice board: small banks, button lookup, and a player
// that clicks what the game reader would click first.

#include <optional>
#include <string>
#include <vector>

#include "practice/bank/question_bank.h"
#include "practice/engine/board.h"
#include "practice/render/page_layout.h"

namespace vm::practice::test {

// A bank of n questions "Question k?" with the right answer "Right k" in place k % 4.
inline std::vector<BankQuestion> SmallBank(int32_t n) {
  std::string text;
  for (int32_t k = 0; k < n; ++k) {
    text += "Q: Question " + std::to_string(k) + "?\n";
    for (int32_t a = 0; a < 4; ++a) {
      text += (a == k % 4 ? "*A: Right " : "A: Wrong " + std::to_string(a) + " ") +
              std::to_string(k) + "\n";
    }
    text += "\n";
  }
  return ParseBank(text).questions;
}

inline Point Centre(const Rect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline std::optional<PageButton> FindButton(const Board& board, ButtonAction action) {
  for (const PageButton& b : board.Layout().buttons) {
    if (b.action == action) return b;
  }
  return std::nullopt;
}

// Clicks the centre of the button; false when the page shows no such button.
inline bool ClickButton(Board& board, ButtonAction action, uint32_t now_ms) {
  const std::optional<PageButton> b = FindButton(board, action);
  return b && board.Click(Centre(b->face), now_ms);
}

// The ScreenState position the game reader gives a button of this page; -1 for answer boxes.
inline int32_t ReaderPosition(const PageState& page, ButtonAction action) {
  switch (action) {
    case ButtonAction::kDailyGame:
      return 1;
    case ButtonAction::kPlay:
      return 2;
    case ButtonAction::kShowChoices:
      return 7;
    case ButtonAction::kProceed:
      return 8;
    case ButtonAction::kSinglePlayer:
      return 9;
    case ButtonAction::kIntermissionContinue:
      return 10;
    case ButtonAction::kBackToGame:
      return 11;
    case ButtonAction::kMainMenu:
      return page.screen == Screen::kGameOver ? 12 : 3;
    case ButtonAction::kContinue:
      return page.screen == Screen::kGameOver ? 12 : 4;
    default:
      return -1;
  }
}

// What an auto-player clicks: the button of the lowest reader position (of the two game
// choices only the one the reader tests), else an answer box; kNone when nothing shows.
inline ButtonAction FirstChoice(const Board& board, bool daily, int32_t answer_box) {
  ButtonAction best = ButtonAction::kNone;
  int32_t best_position = 99;
  bool answers = false;
  for (const PageButton& b : board.Layout().buttons) {
    if (b.is_answer) {
      answers = true;
      continue;
    }
    if (b.action == (daily ? ButtonAction::kSinglePlayer : ButtonAction::kDailyGame)) continue;
    const int32_t position = ReaderPosition(board.Page(), b.action);
    if (position < best_position) {
      best_position = position;
      best = b.action;
    }
  }
  if (best == ButtonAction::kNone && answers) {
    return static_cast<ButtonAction>(static_cast<int32_t>(ButtonAction::kAnswer0) + answer_box);
  }
  return best;
}

}  // namespace vm::practice::test
