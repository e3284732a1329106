// Every practice screen, rendered in the browser frame, read back the way the game reader
// reads the game: locators per search phase, button letters per state test, colour spots.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "image/image_file.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "practice/render/window_frame.h"
#include "tests/practice/reader_model.h"

namespace vm::practice {
namespace {

using test::FindHouse;
using test::FindLocator;
using test::LocatorHit;
using test::PhaseRect;

PageState QuestionState(bool shown, int32_t marked, int32_t wrong) {
  PageState s;
  s.screen = Screen::kQuestion;
  s.question = "Which planet in our solar system has the most moons?";
  s.answers = {"Saturn", "Jupiter", "Uranus and Neptune together", "Mars"};
  s.choices_shown = shown;
  s.marked_box = marked;
  s.wrong_pick = wrong;
  s.question_number = 4;
  s.score = 3;
  s.category = 4;
  return s;
}

PageState Simple(Screen screen, ButtonAction hover = ButtonAction::kNone) {
  PageState s;
  s.screen = screen;
  s.hover = hover;
  return s;
}

struct ScreenCase {
  const char* name;
  PageState state;
  int32_t mode;        // 8: the break page, found by the house icon only
  std::string single;  // state read with the single-player setting
  std::string daily;   // state read with the daily setting (differs in mode 4 only)
  bool panel_ready = false;
  bool choices_visible = false;
  int32_t marked_box = -1;
};

std::vector<ScreenCase> Cases() {
  PageState over_continue = Simple(Screen::kGameOver);
  over_continue.game_over_button = GameOverButton::kContinue;
  PageState over_continue_hover = over_continue;
  over_continue_hover.hover = ButtonAction::kContinue;
  PageState continue_game = Simple(Screen::kIntermission);
  continue_game.intermission_back = IntermissionBack::kContinueGame;
  PageState continue_game_hover = continue_game;
  continue_game_hover.hover = ButtonAction::kBackToGame;
  PageState long_answers = QuestionState(true, 1, 2);
  long_answers.question =
      "Which of these works was written by the author of a novel about a white whale, and in "
      "which year was it first published?";
  long_answers.answers = {"Typee: A Peep at Polynesian Life, 1846", "Omoo, 1847",
                          "Bartleby, the Scrivener: A Story of Wall Street, 1853",
                          "Billy Budd, Sailor (An Inside Narrative), published in 1924"};
  PageState hidden_hover = QuestionState(false, -1, -1);
  hidden_hover.hover = ButtonAction::kShowChoices;
  const std::string none(15, '.');
  return {
      {"start_play", Simple(Screen::kStartPlay), 3, "..X............", "..X............"},
      {"start_play_hover", Simple(Screen::kStartPlay, ButtonAction::kPlay), 3, "..X............",
       "..X............"},
      {"start_proceed", Simple(Screen::kStartProceed), 3, "........X......", "........X......"},
      {"start_proceed_hover", Simple(Screen::kStartProceed, ButtonAction::kProceed), 3,
       "........X......", "........X......"},
      {"choose_game", Simple(Screen::kChooseGame), 4, ".........X.....", ".X............."},
      {"choose_game_hover_daily", Simple(Screen::kChooseGame, ButtonAction::kDailyGame), 4,
       ".........X.....", ".X............."},
      {"choose_game_hover_single", Simple(Screen::kChooseGame, ButtonAction::kSinglePlayer), 4,
       ".........X.....", ".X............."},
      {"question_hidden", QuestionState(false, -1, -1), 5, ".......X.......", ".......X.......",
       true, false, -1},
      {"question_hidden_hover", hidden_hover, 5, ".......X.......", ".......X.......", true, false,
       -1},
      {"question_shown", QuestionState(true, -1, -1), 5, none, none, false, true, -1},
      {"question_marked", QuestionState(true, 2, -1), 5, none, none, false, true, 2},
      {"question_marked_wrong_pick", QuestionState(true, 0, 3), 5, none, none, false, true, 0},
      {"question_marked_last", QuestionState(true, 3, 1), 5, none, none, false, true, 3},
      {"question_long_answers", long_answers, 5, none, none, false, true, 1},
      {"round_end", Simple(Screen::kRoundEnd), 1, "...XX..........", "...XX.........."},
      {"round_end_hover_continue", Simple(Screen::kRoundEnd, ButtonAction::kContinue), 1,
       "...XX..........", "...XX.........."},
      {"round_end_hover_menu", Simple(Screen::kRoundEnd, ButtonAction::kMainMenu), 1,
       "...XX..........", "...XX.........."},
      {"game_over", Simple(Screen::kGameOver), 1, "............X..", "............X.."},
      {"game_over_hover", Simple(Screen::kGameOver, ButtonAction::kMainMenu), 1, "............X..",
       "............X.."},
      {"game_over_continue", over_continue, 1, "............X..", "............X.."},
      {"game_over_continue_hover", over_continue_hover, 1, "............X..", "............X.."},
      {"break_back", Simple(Screen::kIntermission), 8, "..........XX...", "..........XX..."},
      {"break_back_hover", Simple(Screen::kIntermission, ButtonAction::kBackToGame), 8,
       "..........XX...", "..........XX..."},
      {"break_continue_hover", Simple(Screen::kIntermission, ButtonAction::kIntermissionContinue),
       8, "..........XX...", "..........XX..."},
      {"break_continue_game", continue_game, 8, "..........XX...", "..........XX..."},
      {"break_continue_game_hover", continue_game_hover, 8, "..........XX...", "..........XX..."},
  };
}

Point Add(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}

// Where the screen's locator is in the window, and the phase quarter it must be found in.
Point ExpectedOrigin(const ScreenCase& c, Point content) {
  if (c.mode == 8) return Add(kHouseIconCentre, content);
  return Add(c.mode == 1 || c.mode == 4 ? kRightLocator : kLeftLocator, content);
}

class ScreenTable : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenTable, LocatorIsFoundOnlyInItsPhaseAtItsPoint) {
  const ScreenCase& c = GetParam();
  const ImageBuffer page = RenderPage(c.state);
  const WindowFrame frame;
  // The default browser frame, and the bare page (a capture of the content area alone).
  for (const auto& [capture, content] :
       {std::pair{RenderWindow(page, frame), frame.content}, std::pair{page, Point{0, 0}}}) {
    const int32_t w = capture.Width(), h = capture.Height();
    const bool left = c.mode == 3 || c.mode == 5;
    const bool right = c.mode == 1 || c.mode == 4;
    const Point origin = ExpectedOrigin(c, content);
    const LocatorHit one = FindLocator(capture, 1, PhaseRect(1, w, h));
    const LocatorHit two = FindLocator(capture, 2, PhaseRect(2, w, h));
    EXPECT_EQ(one.mode, left ? c.mode : 0) << c.name << " phase 1";
    EXPECT_EQ(two.mode, right ? c.mode : 0) << c.name << " phase 2";
    if (left) {
      EXPECT_EQ(one.centre, origin) << c.name;
    }
    if (right) {
      EXPECT_EQ(two.centre, origin) << c.name;
    }
    // Located before at one of the two points: the search then covers 25 pixels around it.
    for (const Point& last : {Add(kLeftLocator, content), Add(kRightLocator, content)}) {
      const LocatorHit near = FindLocator(capture, 7, test::Around(last, -25, -25, 25, 25));
      const bool here = c.mode != 8 && last == origin;
      EXPECT_EQ(near.mode, here ? c.mode : 0) << c.name << " around " << last.x << "," << last.y;
      if (here) {
        EXPECT_EQ(near.centre, origin) << c.name;
      }
    }
    Point house;
    const bool found = FindHouse(capture, house);
    EXPECT_EQ(found, c.mode != 8) << c.name;
    if (found) {
      EXPECT_EQ(house, Add(kHouseIconCentre, content)) << c.name;
    }
  }
}

TEST_P(ScreenTable, StateAndColourTestsHoldAtTheOrigin) {
  const ScreenCase& c = GetParam();
  const WindowFrame frame;
  const ImageBuffer window = RenderWindow(RenderPage(c.state), frame);
  const Point origin = ExpectedOrigin(c, frame.content);
  EXPECT_EQ(test::StateTests(window, c.mode, origin, false), c.single) << c.name;
  EXPECT_EQ(test::StateTests(window, c.mode, origin, true), c.daily) << c.name;
  if (c.mode != 5) return;
  const test::QuestionColours q = test::ReadQuestionColours(window, origin);
  EXPECT_EQ(q.panel_ready, c.panel_ready) << c.name;
  EXPECT_EQ(q.choices_visible, c.choices_visible) << c.name;
  EXPECT_EQ(q.marked_box, c.marked_box) << c.name;
}

TEST_P(ScreenTable, EveryReaderRectangleOfTheModeLiesOnThePage) {
  const ScreenCase& c = GetParam();
  const Point o = ExpectedOrigin(c, {0, 0});
  const auto r = test::TargetRectsAt(o);
  std::vector<Rect> used;
  switch (c.mode) {
    case 1:
      used = {r[3], r[4], r[5], r[6]};
      break;
    case 3:
      used = {r[2], r[8]};
      break;
    case 4:
      used = {r[1], r[9]};
      break;
    case 8:
      used = {r[10], r[11]};
      break;
    case 5:
      used = {r[7], test::Around(o, -70, 64, 309, 252), test::Around(o, 432, 220, 587, 246),
              test::Around(o, 218, 29, 234, 45), test::Around(o, 347, 6, 667, 439)};
      for (int32_t i = 0; i < 4; ++i) {
        used.push_back(test::AnswerRectAt(o, i));
        used.push_back(test::MarkerRectAt(o, i));
      }
      break;
  }
  for (const Rect& rect : used) {
    EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right < kPageWidth &&
                rect.bottom < kPageHeight)
        << c.name << " " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
  }
}

TEST_P(ScreenTable, ScreenshotIsWritten) {
  const ScreenCase& c = GetParam();
  const std::filesystem::path folder = std::filesystem::path(VERIMIND_BINARY_DIR) / "screens";
  std::filesystem::create_directories(folder);
  const ImageBuffer window = RenderWindow(RenderPage(c.state));
  EXPECT_TRUE(SavePngFile(window, (folder / (std::string(c.name) + ".png")).string()));
}

INSTANTIATE_TEST_SUITE_P(Practice, ScreenTable, ::testing::ValuesIn(Cases()),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace vm::practice
