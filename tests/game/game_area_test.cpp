#include "tests/game/synthetic_game.h"

namespace vm::test {
namespace {

using GameArea = SyntheticGame;

TEST_F(GameArea, PhasesTakeTurnsWhileTheGameIsLost) {
  std::vector<int> phases;
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(screen_->Reader().FindGameArea(Capture(), kW, kH, false));
    EXPECT_EQ(screen_->Reader().Origin(), (Point{0, 0}));
    phases.push_back(Kept().SearchPhase);
  }
  EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2}));
}

TEST_F(GameArea, EachLocatorIsFoundInItsPhaseAndSetsItsMode) {
  const struct {
    uint16_t id;
    Point at;  // inside the quarter of its phase
    int phase;
    int mode;
  } cases[] = {
      {187, {600, 100}, 2, 1}, {184, {200, 150}, 1, 5}, {180, {100, 250}, 1, 3},
      {181, {300, 60}, 1, 3},  {177, {700, 200}, 2, 4}, {157, {500, 40}, 2, 5},
  };
  for (const auto& c : cases) {
    FreshScreen();
    NewCapture();
    Put(c.id, c.at);
    int calls = 0;
    while (!screen_->Reader().FindGameArea(Capture(), kW, kH, false) && calls < 10) ++calls;
    EXPECT_EQ(calls + 1, c.phase) << c.id;
    EXPECT_EQ(Kept().ScreenMode, c.mode) << c.id;
    EXPECT_EQ(screen_->Reader().Origin(), c.at) << c.id;
    EXPECT_EQ(Kept().LocatorPoint, c.at) << c.id;
    // Once found it is followed within 25 pixels, whatever the phase.
    EXPECT_TRUE(screen_->Reader().FindGameArea(Capture(), kW, kH, false)) << c.id;
    EXPECT_EQ(Kept().SearchPhase, 7) << c.id;
  }
}

TEST_F(GameArea, ALocatorThatMovesFarIsLostAndSearchedAgain) {
  Put(184, {200, 150});
  ASSERT_TRUE(screen_->Reader().FindGameArea(Capture(), kW, kH, false));
  NewCapture();
  Put(184, {216, 134});  // the whole template still inside 25 pixels around the last point
  ASSERT_TRUE(screen_->Reader().FindGameArea(Capture(), kW, kH, false));
  EXPECT_EQ(screen_->Reader().Origin(), (Point{216, 134}));
  NewCapture();
  Put(184, {234, 134});
  EXPECT_FALSE(screen_->Reader().FindGameArea(Capture(), kW, kH, false));
  EXPECT_FALSE(Kept().GameAreaLocated);
  EXPECT_EQ(screen_->Reader().Origin(), (Point{0, 0}));
}

TEST_F(GameArea, HouseIconFallbackOnlyForAnAdjustedBrowser) {
  const Point icon{kW - 30, 120};
  Put(988, icon);
  EXPECT_FALSE(screen_->Reader().FindGameArea(Capture(), kW, kH, false));
  EXPECT_TRUE(Kept().HomeIconFound);
  EXPECT_EQ(Kept().HomeIconPoint, icon);

  ASSERT_TRUE(screen_->Reader().FindGameArea(Capture(), kW, kH, true));
  EXPECT_EQ(Kept().ScreenMode, 7);
  EXPECT_EQ(screen_->Reader().Origin(), icon);

  // The icon gone (the intermission hides it): mode 8 at the last point it was seen.
  NewCapture();
  ASSERT_TRUE(screen_->Reader().FindGameArea(Capture(), kW, kH, true));
  EXPECT_FALSE(Kept().HomeIconFound);
  EXPECT_EQ(Kept().ScreenMode, 8);
  EXPECT_EQ(screen_->Reader().Origin(), icon);
  // Modes 7 and 8 keep searching through the phases instead of following a point.
  EXPECT_NE(Kept().SearchPhase, 7);
}

TEST_F(GameArea, TargetRectanglesFollowTheOrigin) {
  Put(184, {200, 150});
  ASSERT_TRUE(screen_->Reader().FindGameArea(Capture(), kW, kH, false));
  const auto& rects = screen_->Reader().TargetRects();
  for (int i : {0, 13, 14}) EXPECT_EQ(rects[i], (Rect{0, 10, 0, 10}));
  EXPECT_EQ(rects[7], (Rect{580, 341, 820, 377}));
  EXPECT_EQ(rects[11], (Rect{-409, 90, 17, 333}));
  ASSERT_EQ(Question().AnswerRects.size(), 4u);
  EXPECT_EQ(Question().AnswerRects[0], (Rect{575, 175, 841, 245}));
  EXPECT_EQ(Question().AnswerRects[2], (Rect{575, 388, 841, 458}));
  EXPECT_EQ(Question().AnswerRects[3], (Rect{575, 494, 841, 564}));
}

TEST_F(GameArea, EndScreenButtonDecidesThePlayAgainRectangle) {
  const Point o{600, 60};
  const struct {
    uint16_t at_six;  // template in rectangle 6, 0 for none
    uint16_t at_five;
    char expected;
    int rect;
  } cases[] = {{188, 0, 'X', 6}, {189, 190, 'X', 6}, {0, 191, 'X', 5}, {0, 0, '.', 5}};
  for (const auto& c : cases) {
    FreshScreen();
    NewCapture();
    Put(187, o);
    if (c.at_six) Put(c.at_six, Centre(Offset(o, -235, 467, -71, 517)));
    if (c.at_five) Put(c.at_five, Centre(Offset(o, -220, 498, -81, 544)));
    const ScreenState state = ReadFound();
    ASSERT_EQ(Kept().ScreenMode, 1);
    EXPECT_EQ(state[12], c.expected) << c.at_six << "/" << c.at_five;
    EXPECT_EQ(screen_->Reader().TargetRects()[12], screen_->Reader().TargetRects()[c.rect]);
  }
}

TEST_F(GameArea, ButtonsOfEachModeReachTheirPositions) {
  const struct {
    uint16_t locator;
    int playmodes;
    std::vector<std::pair<int, uint16_t>> buttons;  // position, template put in its rectangle
    const char* state;
  } cases[] = {
      {180, 0, {{2, 197}, {8, 182}}, "..X.....X......"},
      {180, 0, {{8, 183}}, "........X......"},
      {177, 0, {{9, 178}, {1, 198}}, ".........X....."},
      {177, 1, {{9, 178}, {1, 199}}, ".X............."},
  };
  for (const auto& c : cases) {
    FreshScreen();
    SettingsRecord settings;
    settings.playmodes = c.playmodes;
    screen_->UseSettings(settings);
    NewCapture();
    // Each locator sits in its phase's quarter, placed so that its buttons fit the window.
    Put(c.locator, c.locator == 177 ? Point{600, 150} : Point{100, 60});
    EXPECT_TRUE(ReadFound().ShowsNothing());
    ASSERT_TRUE(Kept().GameAreaLocated);
    for (auto [position, id] : c.buttons)
      Put(id, Centre(screen_->Reader().TargetRects()[position]));
    EXPECT_EQ(screen_->Reader().Read(Capture(), false), c.state)
        << c.locator << " playmodes " << c.playmodes;
  }
}

TEST_F(GameArea, IntermissionButtonsGetRectanglesAroundTheirMatch) {
  const Point icon{kW - 30, 90};
  Put(988, icon);
  ASSERT_FALSE(screen_->Reader().FindGameArea(Capture(), kW, kH, false));
  ASSERT_TRUE(Kept().HomeIconFound);
  NewCapture();  // the intermission hides the icon
  ASSERT_TRUE(screen_->Reader().FindGameArea(Capture(), kW, kH, true));
  ASSERT_EQ(Kept().ScreenMode, 8);
  const Point cont{icon.x - 400, icon.y + 400};
  const Point back{icon.x - 400, icon.y + 60};
  Put(986, cont);
  Put(992, back);
  Kept().GameAreaLocated = false;
  Kept().ButtonPictures[10] = RandomImage(3, 3, 1);
  const ScreenState state = screen_->Reader().Read(Capture(), true);
  EXPECT_EQ(state, "..........XX...");
  EXPECT_EQ(screen_->Reader().TargetRects()[10],
            (Rect{cont.x - 70, cont.y - 15, cont.x + 70, cont.y + 15}));
  EXPECT_EQ(screen_->Reader().TargetRects()[11],
            (Rect{back.x - 90, back.y - 15, back.x + 50, back.y + 15}));
  // The old picture of CONTINUE was dropped and taken again from the new rectangle.
  EXPECT_EQ(GetBitmapSize(Kept().ButtonPictures[10]), (Point{141, 31}));

  // "CONTINUE GAME" is the other rendering of the second button.
  NewCapture();
  Put(989, back);
  const ScreenState second = screen_->Reader().Read(Capture(), true);
  EXPECT_EQ(second, "...........X...");
  EXPECT_EQ(screen_->Reader().TargetRects()[11],
            (Rect{back.x - 70, back.y - 15, back.x + 70, back.y + 15}));
}

}  // namespace
}  // namespace vm::test
