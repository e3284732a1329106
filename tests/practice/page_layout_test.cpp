// Clicks the reader makes land on the practice board's buttons.

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/game_layout.h"
#include "image/pixel_tests.h"
#include "image/templates.h"
#include "practice/engine/board_log.h"
#include "practice/engine/board_page.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "practice/render/window_frame.h"
#include "tests/practice/board_reader.h"

namespace vm::practice {
namespace {

struct ClickCase {
  Screen screen;
  int mode;          // the mode the reader finds the screen in
  int32_t position;  // reader's state position, clicked anywhere in its rectangle
  ButtonAction action;
  GameOverButton over = GameOverButton::kMainMenu;
};

Point Add(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}

// The board keeps its own numbers so that a wrong offset in the reader shows; they must be
// the reader's, number for number.
TEST(PageLayout, TheBoardsOffsetsAreTheReaders) {
  struct OffsetCase {
    const char* name;
    Rect board;
    Rect reader;
  };
  const std::vector<OffsetCase> cases = {
      {"daily", page_offset::kDaily, kTargetOffsets[kTargetDaily]},
      {"play", page_offset::kPlay, kTargetOffsets[kTargetPlay]},
      {"round menu", page_offset::kRoundMenu, kTargetOffsets[kTargetRoundMenu]},
      {"round continue", page_offset::kRoundContinue, kTargetOffsets[kTargetRoundContinue]},
      {"over continue", page_offset::kOverContinue, kTargetOffsets[kTargetOverContinue]},
      {"over menu", page_offset::kOverMenu, kTargetOffsets[kTargetOverMenu]},
      {"show choices", page_offset::kShowChoices, kTargetOffsets[kTargetShowChoices]},
      {"proceed", page_offset::kProceed, kTargetOffsets[kTargetProceed]},
      {"single player", page_offset::kSinglePlayer, kTargetOffsets[kTargetSinglePlayer]},
      {"break continue", page_offset::kBreakContinue, kTargetOffsets[kTargetBreakContinue]},
      {"back to game", page_offset::kBackToGame, kTargetOffsets[kTargetBackToGame]},
      {"question text", page_offset::kQuestionText, kQuestionTextOffset},
      {"answer box", page_offset::kAnswerBox, kAnswerBoxOffset},
      {"answer marker", page_offset::kAnswerMarker, kAnswerMarkerOffset},
      {"choices flag", page_offset::kChoicesFlag, kChoicesFlagOffset},
      {"question panel", page_offset::kQuestionPanel, kQuestionPanelOffset},
      {"answer area", page_offset::kAnswerArea, kAnswerAreaOffset},
  };
  for (const OffsetCase& c : cases) EXPECT_EQ(c.board, c.reader) << c.name;
  ASSERT_EQ(std::size(page_offset::kAnswerStep), std::size(kAnswerStep));
  for (size_t i = 0; i < std::size(kAnswerStep); ++i) {
    EXPECT_EQ(page_offset::kAnswerStep[i], kAnswerStep[i]) << "answer " << i;
    EXPECT_EQ(AnswerBoxRect(static_cast<int32_t>(i)),
              MovedDown(OffsetFrom(kLeftLocator, kAnswerBoxOffset), kAnswerStep[i]));
  }
}

TEST(PageLayout, EveryPointOfAReaderRectangleHitsItsButton) {
  const std::vector<ClickCase> cases = {
      {Screen::kChooseGame, kModeChooseGame, 1, ButtonAction::kDailyGame},
      {Screen::kChooseGame, kModeChooseGame, 9, ButtonAction::kSinglePlayer},
      {Screen::kStartPlay, kModeStart, 2, ButtonAction::kPlay},
      {Screen::kStartProceed, kModeStart, 8, ButtonAction::kProceed},
      {Screen::kQuestion, kModeQuestion, 7, ButtonAction::kShowChoices},
      {Screen::kRoundEnd, kModeRoundOver, 3, ButtonAction::kMainMenu},
      {Screen::kRoundEnd, kModeRoundOver, 4, ButtonAction::kContinue},
      {Screen::kGameOver, kModeRoundOver, 6, ButtonAction::kMainMenu},
      {Screen::kGameOver, kModeRoundOver, 5, ButtonAction::kContinue, GameOverButton::kContinue},
  };
  const WindowFrame frame;
  for (const ClickCase& c : cases) {
    PageState state;
    state.screen = c.screen;
    state.game_over_button = c.over;
    const PageLayout layout = LayoutOf(state);
    test::Reader reader;
    reader.ReadUntil(test::CaptureOf(RenderPage(state), frame), c.mode);
    ASSERT_EQ(reader.Kept().ScreenMode, c.mode) << c.position;
    EXPECT_EQ(reader.screen->Origin(), Add(layout.locator, frame.content)) << c.position;
    const Rect r =
        test::ToPage(reader.screen->TargetRects()[static_cast<size_t>(c.position)], frame);
    for (const Point p : {Point{r.left, r.top}, Point{r.right, r.bottom}, Point{r.left, r.bottom},
                          Point{r.right, r.top}}) {
      EXPECT_EQ(HitTest(layout, p), c.action) << c.position << " at " << p.x << "," << p.y;
    }
  }
}

TEST(PageLayout, AnswerBoxesAreClickableOnlyWhileOpen) {
  PageState state;
  state.screen = Screen::kQuestion;
  EXPECT_EQ(HitTest(LayoutOf(state), {590, 110}), ButtonAction::kNone);
  state.choices_shown = true;
  test::Reader reader;
  reader.ReadUntil(test::CaptureOf(RenderPage(state)), kModeQuestion);
  ASSERT_EQ(reader.Kept().ScreenMode, kModeQuestion);
  ASSERT_EQ(reader.Question().AnswerRects.size(), 4u);
  for (int32_t i = 0; i < 4; ++i) {
    const Rect r = test::ToPage(reader.Question().AnswerRects[static_cast<size_t>(i)]);
    const Point centre{r.left + RectWidth(r) / 2, r.top + RectHeight(r) / 2};
    EXPECT_EQ(HitTest(LayoutOf(state), centre),
              static_cast<ButtonAction>(static_cast<int>(ButtonAction::kAnswer0) + i));
  }
  state.marked_box = 1;
  EXPECT_EQ(HitTest(LayoutOf(state), {590, 110}), ButtonAction::kNone);
}

// Where the letters of a button show unaltered in the area: the plain picture, else the one of
// the face under the pointer.
std::optional<Point> ExactLetters(const ImageBuffer& capture, PicturePair pictures,
                                  const Rect& area) {
  Point centre;
  for (const uint16_t id : {pictures.first, pictures.second}) {
    if (FindTemplateApprox(capture, LoadPicture(id, ""), area, centre, 0, 0)) return centre;
  }
  return std::nullopt;
}

// On the break page the reader clicks a 140 x 30 box placed from the letters it found.
TEST(PageLayout, BreakPageClickBoxesStayOnTheButtons) {
  struct BreakCase {
    IntermissionBack back;
    ButtonAction hover;
  };
  const WindowFrame frame;
  const ImageBuffer changing = test::CaptureOf(RenderChangingPage(), frame);
  for (const BreakCase& c :
       {BreakCase{IntermissionBack::kBackToGame, ButtonAction::kNone},
        BreakCase{IntermissionBack::kBackToGame, ButtonAction::kBackToGame},
        BreakCase{IntermissionBack::kContinueGame, ButtonAction::kIntermissionContinue},
        BreakCase{IntermissionBack::kContinueGame, ButtonAction::kBackToGame}}) {
    SCOPED_TRACE(std::string(c.back == IntermissionBack::kBackToGame ? "back" : "continue") +
                 " hover " + std::string(ActionName(c.hover)));
    PageState state;
    state.screen = Screen::kIntermission;
    state.intermission_back = c.back;
    state.hover = c.hover;
    // The break page shows no house icon: the reader places it at the one seen before.
    test::Reader reader;
    reader.Read(changing);
    const ImageBuffer capture = test::CaptureOf(RenderPage(state), frame);
    const std::string read = reader.ReadUntil(capture, kModeBreak);
    ASSERT_EQ(reader.Kept().ScreenMode, kModeBreak);
    EXPECT_EQ(reader.screen->Origin(), Add(kHouseIconCentre, frame.content));
    ASSERT_EQ(read[kTargetBreakContinue], 'X');
    ASSERT_EQ(read[kTargetBackToGame], 'X');
    const PageLayout layout = LayoutOf(state);
    auto inside = [&](const Rect& box, ButtonAction action) {
      for (const Point p : {Point{box.left, box.top}, Point{box.right, box.bottom}}) {
        if (HitTest(layout, p) != action) return false;
      }
      return true;
    };
    const auto& rects = reader.screen->TargetRects();
    EXPECT_TRUE(inside(test::ToPage(rects[kTargetBreakContinue], frame),
                       ButtonAction::kIntermissionContinue));
    EXPECT_TRUE(inside(test::ToPage(rects[kTargetBackToGame], frame), ButtonAction::kBackToGame));
    // Each box stands where the letters of the label the page shows are: the back button's
    // box lies further left around "ACK TO GAM" than around "INUE GAM".
    const Point o = reader.screen->Origin();
    const auto box_at = [](std::optional<Point> m, int32_t left, int32_t right) {
      return m ? Rect{m->x - left, m->y - 15, m->x + right, m->y + 15} : Rect{};
    };
    EXPECT_EQ(rects[kTargetBreakContinue],
              box_at(ExactLetters(capture, kBreakContinuePictures,
                                  OffsetFrom(o, kTargetOffsets[kTargetBreakContinue])),
                     70, 70));
    const Rect back_area = OffsetFrom(o, kTargetOffsets[kTargetBackToGame]);
    const std::optional<Point> back = ExactLetters(capture, kBackToGamePictures, back_area);
    const std::optional<Point> again = ExactLetters(capture, kContinueGamePictures, back_area);
    if (c.back == IntermissionBack::kBackToGame) {
      ASSERT_TRUE(back && !again);
      EXPECT_EQ(rects[kTargetBackToGame], box_at(back, 90, 50));
    } else {
      ASSERT_TRUE(again && !back);
      EXPECT_EQ(rects[kTargetBackToGame], box_at(again, 70, 70));
    }
  }
}

}  // namespace
}  // namespace vm::practice
