// Every practice screen, rendered in the browser frame, read back by the game reader: locators
// per search phase, button letters per state test, colour spots.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/game_layout.h"
#include "image/image_file.h"
#include "practice/engine/board_page.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "practice/render/window_frame.h"
#include "tests/practice/board_reader.h"

namespace vm::practice {
namespace {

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
  int32_t mode;               // 8: the break page, found by the house icon only
  std::string single;         // state read with the single-player setting
  std::string daily;          // state read with the daily setting (differs in mode 4 only)
  bool reveal_shows = false;  // the reveal button over its ready panel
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

// A capture of a window (one pixel larger) with the size of the window and where the page
// lies in it.
struct Shot {
  ImageBuffer capture;
  int32_t w;
  int32_t h;
  Point content;
};

// The default browser frame, and the bare page (a capture of the content area alone).
std::vector<Shot> ShotsOf(const PageState& state) {
  const ImageBuffer page = RenderPage(state);
  const WindowFrame frame;
  return {{test::CaptureOf(page, frame), frame.width, frame.height, frame.content},
          {test::OnePixelLarger(page), page.Width(), page.Height(), {0, 0}}};
}

// A fresh reader that has located the game at the locator of the page.
void LocateOn(test::Reader& reader, const Shot& shot) {
  for (int i = 0; i < 6 && !reader.Kept().GameAreaLocated; ++i) {
    reader.screen->FindGameArea(shot.capture, shot.w, shot.h, false);
  }
}

class ScreenTable : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenTable, LocatorIsFoundOnlyInItsPhaseAtItsPoint) {
  const ScreenCase& c = GetParam();
  const bool left = c.mode == kModeStart || c.mode == kModeQuestion;
  const bool right = c.mode == kModeRoundOver || c.mode == kModeChooseGame;
  for (const Shot& shot : ShotsOf(c.state)) {
    SCOPED_TRACE(std::string(c.name) + (shot.content == Point{0, 0} ? " bare" : " framed"));
    const Point origin = ExpectedOrigin(c, shot.content);
    // The first search of a fresh reader covers phase 1; after a search of an empty picture
    // the next one covers phase 2.
    test::Reader one;
    EXPECT_EQ(one.screen->FindGameArea(shot.capture, shot.w, shot.h, false), left);
    EXPECT_EQ(one.Kept().SearchPhase, 1);
    test::Reader two;
    EXPECT_FALSE(two.screen->FindGameArea(ImageBuffer(shot.capture.Width(), shot.capture.Height()),
                                          shot.w, shot.h, false));
    EXPECT_EQ(two.screen->FindGameArea(shot.capture, shot.w, shot.h, false), right);
    EXPECT_EQ(two.Kept().SearchPhase, 2);
    for (const test::Reader* found : {&one, &two}) {
      if (!found->Kept().GameAreaLocated) continue;
      EXPECT_EQ(found->Kept().ScreenMode, c.mode);
      EXPECT_EQ(found->Kept().LocatorPoint, origin);
      EXPECT_EQ(found->screen->Origin(), origin);
    }
    // Located before at one of the two points: the search then covers 25 pixels around it.
    const PageState before_left = Simple(Screen::kStartPlay);
    const PageState before_right = Simple(Screen::kRoundEnd);
    for (const PageState* before : {&before_left, &before_right}) {
      test::Reader reader;
      const Shot was = ShotsOf(*before)[shot.content == Point{0, 0} ? 1 : 0];
      LocateOn(reader, was);
      ASSERT_TRUE(reader.Kept().GameAreaLocated);
      const Point last = reader.Kept().LocatorPoint;
      const bool here = c.mode != kModeBreak && last == origin;
      EXPECT_EQ(reader.screen->FindGameArea(shot.capture, shot.w, shot.h, false), here)
          << "around " << last.x << "," << last.y;
      EXPECT_EQ(reader.Kept().SearchPhase, 7);
      if (here) {
        EXPECT_EQ(reader.Kept().ScreenMode, c.mode);
        EXPECT_EQ(reader.Kept().LocatorPoint, origin);
      }
    }
    EXPECT_EQ(one.Kept().HomeIconFound, c.mode != kModeBreak);
    if (one.Kept().HomeIconFound) {
      EXPECT_EQ(one.Kept().HomeIconPoint, Add(kHouseIconCentre, shot.content));
    }
  }
}

TEST_P(ScreenTable, StateAndColourTestsHoldAtTheOrigin) {
  const ScreenCase& c = GetParam();
  const WindowFrame frame;
  const ImageBuffer capture = test::CaptureOf(RenderPage(c.state), frame);
  for (const int playmodes : {0, 1}) {
    SCOPED_TRACE(std::string(c.name) + " playmodes " + std::to_string(playmodes));
    test::Reader reader(playmodes);
    if (c.mode == kModeBreak) reader.Read(test::CaptureOf(RenderChangingPage(), frame));
    const std::string state = reader.ReadUntil(capture, c.mode);
    ASSERT_EQ(reader.Kept().ScreenMode, c.mode);
    EXPECT_EQ(reader.screen->Origin(), ExpectedOrigin(c, frame.content));
    EXPECT_EQ(state, playmodes == 1 ? c.daily : c.single);
    if (c.mode != kModeQuestion) continue;
    EXPECT_EQ(reader.screen->RevealButtonShows(capture), c.reveal_shows);
    EXPECT_EQ(reader.Question().ChoicesVisible, c.choices_visible);
    EXPECT_EQ(reader.screen->LastMarkedBox(), c.marked_box);
  }
}

bool OnThePage(const Rect& r, Point content) {
  return r.left >= content.x && r.top >= content.y && r.right < content.x + kPageWidth &&
         r.bottom < content.y + kPageHeight;
}

TEST_P(ScreenTable, EveryReaderRectangleOfTheModeLiesOnThePage) {
  const ScreenCase& c = GetParam();
  const WindowFrame frame;
  test::Reader reader;
  if (c.mode == kModeBreak) reader.Read(test::CaptureOf(RenderChangingPage(), frame));
  reader.ReadUntil(test::CaptureOf(RenderPage(c.state), frame), c.mode);
  ASSERT_EQ(reader.Kept().ScreenMode, c.mode) << c.name;
  const Point o = reader.screen->Origin();
  const auto& r = reader.screen->TargetRects();
  std::vector<Rect> used;
  switch (c.mode) {
    case kModeRoundOver:
      used = {r[3], r[4], r[5], r[6]};
      break;
    case kModeStart:
      used = {r[2], r[8]};
      break;
    case kModeChooseGame:
      used = {r[1], r[9]};
      break;
    case kModeBreak:
      used = {r[10], r[11]};
      break;
    case kModeQuestion:
      used = {r[7], OffsetFrom(o, kQuestionTextOffset), OffsetFrom(o, kQuestionPanelOffset),
              OffsetFrom(o, kChoicesFlagOffset), reader.Kept().AnswerAreaRect};
      for (int32_t i = 0; i < kAnswerCount; ++i) {
        used.push_back(MovedDown(OffsetFrom(o, kAnswerMarkerOffset), kAnswerStep[i]));
      }
      for (const Rect& box : reader.Question().AnswerRects) used.push_back(box);
      EXPECT_EQ(reader.Question().AnswerRects.size(), 4u) << c.name;
      break;
  }
  for (const Rect& rect : used) {
    EXPECT_TRUE(OnThePage(rect, frame.content))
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
