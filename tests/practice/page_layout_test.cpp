// Clicks the reader makes land on the practice board's buttons.

#include <gtest/gtest.h>

#include <vector>

#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "practice/render/window_frame.h"
#include "tests/practice/reader_model.h"

namespace vm::practice {
namespace {

struct ClickCase {
  Screen screen;
  int32_t position;  // reader's state position, clicked anywhere in its rectangle
  ButtonAction action;
  GameOverButton over = GameOverButton::kMainMenu;
};

TEST(PageLayout, EveryPointOfAReaderRectangleHitsItsButton) {
  const std::vector<ClickCase> cases = {
      {Screen::kChooseGame, 1, ButtonAction::kDailyGame},
      {Screen::kChooseGame, 9, ButtonAction::kSinglePlayer},
      {Screen::kStartPlay, 2, ButtonAction::kPlay},
      {Screen::kStartProceed, 8, ButtonAction::kProceed},
      {Screen::kQuestion, 7, ButtonAction::kShowChoices},
      {Screen::kRoundEnd, 3, ButtonAction::kMainMenu},
      {Screen::kRoundEnd, 4, ButtonAction::kContinue},
      {Screen::kGameOver, 6, ButtonAction::kMainMenu},
      {Screen::kGameOver, 5, ButtonAction::kContinue, GameOverButton::kContinue},
  };
  for (const ClickCase& c : cases) {
    PageState state;
    state.screen = c.screen;
    state.game_over_button = c.over;
    const PageLayout layout = LayoutOf(state);
    const Rect r = test::TargetRectsAt(layout.locator)[static_cast<size_t>(c.position)];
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
  for (int32_t i = 0; i < 4; ++i) {
    const Rect r = test::AnswerRectAt(kLeftLocator, i);
    const Point centre{r.left + RectWidth(r) / 2, r.top + RectHeight(r) / 2};
    EXPECT_EQ(HitTest(LayoutOf(state), centre),
              static_cast<ButtonAction>(static_cast<int>(ButtonAction::kAnswer0) + i));
  }
  state.marked_box = 1;
  EXPECT_EQ(HitTest(LayoutOf(state), {590, 110}), ButtonAction::kNone);
}

// On the break page the reader clicks a 140 x 30 box placed from the letters it found.
TEST(PageLayout, BreakPageClickBoxesStayOnTheButtons) {
  struct BreakCase {
    IntermissionBack back;
    ButtonAction hover;
  };
  for (const BreakCase& c :
       {BreakCase{IntermissionBack::kBackToGame, ButtonAction::kNone},
        BreakCase{IntermissionBack::kBackToGame, ButtonAction::kBackToGame},
        BreakCase{IntermissionBack::kContinueGame, ButtonAction::kIntermissionContinue},
        BreakCase{IntermissionBack::kContinueGame, ButtonAction::kBackToGame}}) {
    PageState state;
    state.screen = Screen::kIntermission;
    state.intermission_back = c.back;
    state.hover = c.hover;
    const WindowFrame frame;
    const ImageBuffer window = RenderWindow(RenderPage(state), frame);
    const Point house{kHouseIconCentre.x + frame.content.x, kHouseIconCentre.y + frame.content.y};
    const auto rects = test::TargetRectsAt(house);
    const PageLayout layout = LayoutOf(state);
    auto inside = [&](const Rect& box, ButtonAction action) {
      for (const Point p : {Point{box.left, box.top}, Point{box.right, box.bottom}}) {
        if (HitTest(layout, {p.x - frame.content.x, p.y - frame.content.y}) != action) {
          return false;
        }
      }
      return true;
    };
    Point m;
    ASSERT_TRUE(test::ButtonTest(window, rects[10], 987, 986, m));
    EXPECT_TRUE(
        inside({m.x - 70, m.y - 15, m.x + 70, m.y + 15}, ButtonAction::kIntermissionContinue));
    if (c.back == IntermissionBack::kBackToGame) {
      ASSERT_TRUE(test::ButtonTest(window, rects[11], 991, 992, m));
      EXPECT_TRUE(inside({m.x - 90, m.y - 15, m.x + 50, m.y + 15}, ButtonAction::kBackToGame));
    } else {
      Point unused;
      EXPECT_FALSE(test::ButtonTest(window, rects[11], 991, 992, unused));
      ASSERT_TRUE(test::ButtonTest(window, rects[11], 989, 990, m));
      EXPECT_TRUE(inside({m.x - 70, m.y - 15, m.x + 70, m.y + 15}, ButtonAction::kBackToGame));
    }
  }
}

}  // namespace
}  // namespace vm::practice
