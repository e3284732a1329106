#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "image/geometry.h"
#include "practice/bank/question_bank.h"
#include "practice/engine/board_log.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"

namespace vm::practice {

struct BoardDelays {
  uint32_t marker_ms = 1500;         // how long the right box stays marked before the game goes on
  uint32_t screen_change_ms = 1000;  // how long the plain page shows between two screens
};

struct BoardOptions {
  int32_t questions = 10;  // per game; at most the bank's size
  uint32_t seed = 1;       // the same seed and clicks give the same games
  BoardDelays delays;
  Look look = Look::kFirst;  // how the pages are drawn; the game is the same
};

// The game flow of the practice board. It never sleeps and never reads a clock: the caller
// passes the time (milliseconds, any origin, wrapping) with every click and tick.
//
//   lobby (Daily Game | Single Player) -> start (Play) -> rules (Proceed) -> question 1
//   question: Show Choices -> four choices -> a click on one marks the right box green (and a
//             wrong pick red) for marker_ms -> next question, or
//             after question questions/2: round end (Continue | Main Menu) -> break page
//             (CONTINUE | BACK TO GAME or CONTINUE GAME) -> next question, or
//             after the last: game over (Main Menu -> lobby, or Continue -> start, a new game
//             of the same kind)
//
// Every change of screen shows the plain page (canvas and sidebar, no locator) for
// screen_change_ms, and for at least one tick even at 0 ms. Odd games offer "Main Menu" at the
// end and "BACK TO GAME" on the break, even games "Continue" and "CONTINUE GAME".
class Board {
 public:
  Board(std::vector<BankQuestion> bank, const BoardOptions& options, uint32_t now_ms = 0);

  const PageState& Page() const { return page_; }
  // A screen change is under way: the plain page shows and nothing can be clicked.
  bool Changing() const { return phase_ == Phase::kChanging; }
  // The buttons a click can hit now (none while changing or while the marker shows).
  PageLayout Layout() const;

  // A press of the primary button at a page point; true when it hit a button and acted.
  bool Click(Point page_point, uint32_t now_ms);
  // Moves the game on when a delay has run out; true when the picture changed.
  bool Tick(uint32_t now_ms);
  // The pointer is over this page point; true when a button face changed its look.
  bool Hover(Point page_point);
  void NoteZoomReset(uint32_t now_ms);
  // Records what the host saw happen around the page (zoom steps, keys, sizes, clicks).
  void Note(BoardEvent event, uint32_t now_ms) { Record(event, now_ms); }

  const std::vector<BoardEvent>& Events() const { return events_; }
  int32_t GamesFinished() const { return games_finished_; }
  int32_t QuestionsPerGame() const { return questions_; }
  // Changes with every change of the picture, so a host repaints only when it moved.
  uint64_t Version() const { return version_; }

 private:
  enum class Phase { kShowing, kMarked, kChanging };

  void StartGame(bool daily, uint32_t now_ms);
  void Act(ButtonAction action, uint32_t now_ms);
  void Answer(int32_t box, Point at, uint32_t now_ms);
  void ChangeTo(const PageState& next, uint32_t now_ms);
  void AfterMarker(uint32_t now_ms);
  PageState QuestionPage(int32_t number);
  PageState ScorePage(Screen screen) const;
  void Arrive(uint32_t now_ms);
  void UpdateHover();
  void Record(BoardEvent event, uint32_t now_ms);
  uint32_t Draw(uint32_t bound);

  std::vector<BankQuestion> bank_;
  BoardDelays delays_;
  Look look_ = Look::kFirst;
  int32_t questions_ = 0;
  std::mt19937 rng_;

  PageState page_;
  PageState next_;
  Phase phase_ = Phase::kShowing;
  uint32_t phase_start_ = 0;
  uint64_t version_ = 0;

  int32_t game_ = 0;  // number of the game under way or last played
  bool daily_ = false;
  int32_t asked_ = 0;  // number of the question last shown in this game
  int32_t score_ = 0;
  Point pointer_{-1, -1};           // where the pointer was last seen over the page
  std::vector<int32_t> drawn_;      // bank indices of this game's questions
  std::array<int32_t, 4> order_{};  // bank answer shown in each box
  int32_t games_finished_ = 0;
  std::vector<BoardEvent> events_;
};

}  // namespace vm::practice
