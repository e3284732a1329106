#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "image/image_buffer.h"
#include "practice/render/look.h"

// The practice board: our own replica of the trivia game, drawn so that the game reader finds
// it exactly as it finds the game. RenderPage draws a page for a state; page_layout.h tells
// where its buttons and locator are; window_frame.h puts a page into a browser window picture.

namespace vm::practice {

// The game page, the browser's content area at 100 % zoom.
inline constexpr int32_t kPageWidth = 848;
inline constexpr int32_t kPageHeight = 600;

enum class Screen {
  kStartPlay,     // welcome page with "Play"
  kStartProceed,  // rules page with "Proceed"
  kChooseGame,    // "Daily Game" or "Single Player"
  kQuestion,      // question text; choices hidden, shown, or shown with the right box marked
  kRoundEnd,      // between rounds: "Continue" and "Main Menu"
  kGameOver,      // end of game: "Main Menu", or "Continue" to play again
  kIntermission,  // break page over everything: "CONTINUE" and "BACK TO GAME"
};

enum class GameOverButton { kMainMenu, kContinue };
enum class IntermissionBack { kBackToGame, kContinueGame };

// What a click on a button of the page does; the practice engine maps clicks with it.
enum class ButtonAction {
  kNone,
  kPlay,
  kProceed,
  kDailyGame,
  kSinglePlayer,
  kShowChoices,
  kAnswer0,
  kAnswer1,
  kAnswer2,
  kAnswer3,
  kContinue,
  kMainMenu,
  kIntermissionContinue,
  kBackToGame,
};

struct PageState {
  Screen screen = Screen::kStartPlay;
  bool daily = false;    // the daily game rather than single player; shown in the headings
  int32_t category = 0;  // 0..5: the category wedge of the question
  int32_t question_number = 1;
  int32_t question_count = 10;
  int32_t score = 0;
  std::string question;
  std::array<std::string, 4> answers;
  bool choices_shown = false;
  int32_t right_answer = 0;  // kept for the engine; only marked_box is drawn
  int32_t marked_box = -1;   // box the game marks as right (green); -1 for none
  int32_t wrong_pick = -1;   // box the player picked wrongly (red); -1 for none
  GameOverButton game_over_button = GameOverButton::kMainMenu;
  IntermissionBack intermission_back = IntermissionBack::kBackToGame;
  ButtonAction hover = ButtonAction::kNone;  // this button shows its lighter face
  Look look = Look::kFirst;
};

// The 848 x 600 page of the state. The same state gives the same pixels on every build.
ImageBuffer RenderPage(const PageState& state);

}  // namespace vm::practice
