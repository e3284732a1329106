// Window tracking, the live read and the clicks, on a fake desktop holding one browser window
// whose picture is a synthetic game.
#include <set>

#include "game/engine.h"
#include "game/window_tracking.h"
#include "platform/fake_platform.h"
#include "platform/random.h"
#include "tests/game/synthetic_game.h"

namespace vm::test {
namespace {

class LiveRead : public SyntheticGame {
 protected:
  static constexpr Rect kBrowserRect{100, 50, 100 + kW, 50 + kH};  // right, bottom exclusive
  static constexpr Point kLocator{200, 150};

  void SetUp() override {
    SyntheticGame::SetUp();
    Flags().AutoPlayOn = Flags().SinglePlay = false;
    SetPlatform(&fake_);
    Put(184, kLocator);
    Put(988, {kW - 30, 120});
    browser_ = fake_.AddWindow(
        {0, "Chrome_WidgetWin_1", "Trivia - Chromium", kBrowserRect, true, false, Capture()});
    content_ = fake_.AddWindow({browser_,
                                "Chrome_RenderWidgetHostHWND",
                                "",
                                {108, 130, 108 + 848, 130 + 600},
                                true,
                                false,
                                {}});
    fake_.foreground = browser_;
  }
  void TearDown() override {
    SetPlatform(nullptr);
    Flags().AutoPlayOn = Flags().SinglePlay = false;
    SyntheticGame::TearDown();
  }

  // A plain screen reading no game.
  void Repaint(const ImageBuffer& picture) { fake_.Window(browser_)->picture = picture; }

  Platform& GamePlatform() override { return fake_; }

  FakePlatform fake_{1920, 1080};
  WindowHandle browser_ = 0;
  WindowHandle content_ = 0;
};

TEST_F(LiveRead, TheFrontMostBrowserIsTakenAndTheGameLocated) {
  fake_.AddWindow({0, "Notepad", "notes", {0, 0, 500, 500}, true, false, {}});
  const WindowHandle back = fake_.AddWindow(
      {0, "Chrome_WidgetWin_1", "Other - Chromium", {0, 0, 900, 700}, true, false, {}});
  (void)back;
  ASSERT_TRUE(screen_->Tracker().LocateGame());
  EXPECT_EQ(screen_->Tracker().GameWindow(), browser_);
  // The window's rectangle is captured as an inclusive one: a column and a row more.
  EXPECT_EQ(GetBitmapSize(Capture()), (Point{kW + 1, kH + 1}));
  EXPECT_EQ(Kept().ScreenMode, 5);
  EXPECT_EQ(screen_->Reader().Origin(), kLocator);
  EXPECT_TRUE(screen_->Tracker().IsGameForeground());
}

// The nearest the game can come to the window's corner still places it, and a window that
// shows no game leaves nothing located.
TEST_F(LiveRead, AGameInTheWindowsCornerIsLocatedUntilItGoes) {
  NewCapture();
  const Point corner{TemplateSize(184).x / 2, TemplateSize(184).y / 2};
  Put(184, corner);
  Repaint(Capture());
  bool located = false;
  for (int read = 0; read < 6 && !located; ++read) located = screen_->Tracker().LocateGame();
  ASSERT_TRUE(located);
  EXPECT_EQ(screen_->Reader().Origin(), corner);
  EXPECT_TRUE(screen_->Tracker().IsGameLocated());
  NewCapture();
  Repaint(Capture());
  for (int read = 0; read < 6; ++read) screen_->Tracker().LocateGame();
  EXPECT_FALSE(screen_->Reader().OriginKnown());
  EXPECT_FALSE(screen_->Tracker().IsGameLocated());
}

TEST_F(LiveRead, ACoveredGameAreaFailsUntilCachedThenTheCacheHolds) {
  ASSERT_TRUE(screen_->Tracker().LocateGame());
  // A window over the game area before the browser was cached: the read fails.
  const WindowHandle cover = fake_.AddWindow(
      {0, "Notepad", "notes", {250, 150, 450, 350}, true, false, test::Filled(200, 200, 0x123456)});
  fake_.BringToTop(cover);
  EXPECT_FALSE(screen_->Tracker().LocateGame());
  EXPECT_FALSE(screen_->Tracker().HasGameWindow());
  EXPECT_EQ(Tracking().CachedGameWindow, 0u);
  // Uncovered, it is found again and then cached; covered again, the cached window stays in
  // use.
  fake_.RemoveWindow(cover);
  int reads = 0;
  for (; reads < 6 && Tracking().CachedGameWindow == 0; ++reads, fake_.tick += 500) {
    screen_->Tracker().LocateGame();
  }
  ASSERT_EQ(Tracking().CachedGameWindow, browser_) << "never cached";
  EXPECT_TRUE(screen_->Tracker().IsGameLocated());
  const WindowHandle cover2 = fake_.AddWindow(
      {0, "Notepad", "notes", {250, 150, 450, 350}, true, false, test::Filled(200, 200, 0x123456)});
  fake_.BringToTop(cover2);
  screen_->Tracker().LocateGame();
  EXPECT_EQ(screen_->Tracker().GameWindow(), browser_);
}

// The board restarts: its window closes, and a while later a new one shows the game where it
// was. The window cached for the old one must not make the new one look covered: once found
// there, the game stays found on every read, whether the new window comes up in front or not.
TEST_F(LiveRead, AReplacedGameWindowIsFoundAndKept) {
  for (const bool in_front : {true, false}) {
    SCOPED_TRACE(in_front ? "new window in front" : "new window behind");
    const WindowHandle old = browser_;
    ASSERT_TRUE(screen_->Tracker().LocateGame());
    ASSERT_TRUE(screen_->Tracker().LocateGame());
    ASSERT_EQ(Tracking().CachedGameWindow, old);
    const ImageBuffer page = fake_.Window(old)->picture;
    fake_.RemoveWindow(old);
    fake_.tick += 1000;
    EXPECT_FALSE(screen_->Tracker().LocateGame());
    fake_.tick += 10000;
    browser_ = fake_.AddWindow(
        {0, "Chrome_WidgetWin_1", "Trivia - Chromium", kBrowserRect, true, false, page});
    fake_.foreground = in_front ? browser_ : 0;
    int reads = 0;
    while (reads < 6 && !screen_->Tracker().LocateGame()) ++reads;
    ASSERT_LT(reads, 6) << "the game in the new window was never found";
    for (int i = 0; i < 8; ++i) {
      fake_.tick += 1000;
      EXPECT_TRUE(screen_->Tracker().LocateGame()) << "read " << i << " after it was found";
      EXPECT_EQ(screen_->Tracker().GameWindow(), browser_);
    }
  }
}

TEST_F(LiveRead, ASizeChangeSearchesAgainFromTheQuarters) {
  ASSERT_TRUE(screen_->Tracker().LocateGame());
  ASSERT_TRUE(screen_->Tracker().LocateGame());
  EXPECT_EQ(Kept().SearchPhase, 7);
  fake_.Window(browser_)->rect.right += 1;
  screen_->Tracker().LocateGame();
  EXPECT_NE(Kept().SearchPhase, 7);
}

TEST_F(LiveRead, ZoomResetIsSentOnceAfterThreeSeconds) {
  fake_.tick = 1000;
  screen_->Tracker().LocateGame();
  fake_.tick = 3999;
  screen_->Tracker().LocateGame();
  EXPECT_TRUE(fake_.KeyInputs().empty());
  fake_.tick = 4000;
  screen_->Tracker().LocateGame();
  const std::vector<KeyInput> expected = {
      {Key::kControl, true}, {Key::kZero, true}, {Key::kZero, false}, {Key::kControl, false}};
  EXPECT_EQ(fake_.KeyInputs(), expected);
  fake_.tick = 20000;
  screen_->Tracker().LocateGame();
  EXPECT_EQ(fake_.KeyInputs().size(), 4u);
}

TEST_F(LiveRead, NoZoomResetWhileAutoPlayRunsOrInTheBackground) {
  fake_.tick = 5000;
  screen_->Tracker().LocateGame();
  fake_.tick = 9000;
  Flags().AutoPlayOn = true;
  screen_->Tracker().LocateGame();
  Flags().AutoPlayOn = false;
  fake_.foreground = 0;
  screen_->Tracker().LocateGame();
  EXPECT_TRUE(fake_.KeyInputs().empty());
}

TEST_F(LiveRead, AnEditorOfTheBrowsersEngineInFrontGetsNoKeysAndNoResize) {
  fake_.programs[browser_] = "chrome.exe";
  const WindowHandle editor = fake_.AddWindow({0,
                                               "Chrome_WidgetWin_1",
                                               "main.cpp - Visual Studio Code",
                                               {1000, 0, 1900, 800},
                                               true,
                                               false,
                                               test::Filled(900, 800, 0x1E1E1E)});
  fake_.programs[editor] = "Code.exe";
  fake_.BringToTop(editor);
  fake_.foreground = editor;
  fake_.tick = 1000;
  ASSERT_TRUE(screen_->Tracker().LocateGame());
  EXPECT_EQ(screen_->Tracker().GameWindow(), browser_);
  fake_.tick = 9000;
  screen_->Tracker().LocateGame();
  EXPECT_TRUE(fake_.KeyInputs().empty());  // the editor has the keyboard
  fake_.foreground = browser_;
  screen_->Tracker().LocateGame();
  screen_->Tracker().LocateGame();
  EXPECT_EQ(fake_.KeyInputs().size(), 4u);
  for (const RecordedResize& resize : fake_.resizes) EXPECT_EQ(resize.window, browser_);
}

TEST_F(LiveRead, OfTwoBrowsersTheOneShowingTheGameIsTakenAndOnlyItIsResized) {
  fake_.Window(content_)->rect = {108, 130, 108 + 848, 130 + 601};
  const WindowHandle other = fake_.AddWindow({0,
                                              "Chrome_WidgetWin_1",
                                              "News - Google Chrome",
                                              {1000, 0, 1900, 800},
                                              true,
                                              false,
                                              test::Filled(900, 800, 0xFFFFFF)});
  fake_.AddWindow(
      {other, "Chrome_RenderWidgetHostHWND", "", {1008, 80, 1890, 790}, true, false, {}});
  fake_.BringToTop(other);
  // The front one is searched first, a whole turn of the search, then the one behind it.
  bool located = false;
  for (int read = 0; read < 16 && !located; ++read, fake_.tick += 500) {
    located = screen_->Tracker().LocateGame();
  }
  ASSERT_TRUE(located);
  EXPECT_EQ(screen_->Tracker().GameWindow(), browser_);
  screen_->Tracker().LocateGame();
  ASSERT_FALSE(fake_.resizes.empty());
  for (const RecordedResize& resize : fake_.resizes) EXPECT_EQ(resize.window, browser_);
  // Without the game anywhere, each is searched whole once, front-most first; among several,
  // none is taken for its zoom, which could send the keys to a program that only looks like one.
  FreshScreen();
  Repaint(test::Filled(kW + 1, kH + 1, 0x909090));
  for (int read = 0; read < 2; ++read) {
    EXPECT_FALSE(screen_->Tracker().LocateGame());
    EXPECT_FALSE(screen_->Tracker().HasGameWindow());
  }
}

TEST_F(LiveRead, TheZoomUndoesTheDisplayScale) {
  const KeyInput ctrl{Key::kControl, true}, ctrl_up{Key::kControl, false};
  const KeyInput zero{Key::kZero, true}, zero_up{Key::kZero, false};
  const KeyInput minus{Key::kMinus, true}, minus_up{Key::kMinus, false};
  const struct {
    double scale;
    int minus_presses;  // -1: no keys at all
    std::string problem;
  } cases[] = {
      {1.0, 0, ""},
      {1.25, 2, ""},
      {1.5, 4, ""},
      {2.0, 5, ""},
      {3.0, 6, ""},
      {1.75, -1, "Scaling 175 % cannot be used: set the display to 100, 125, 150 or 200 %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    FreshScreen();
    fake_.inputs.clear();
    fake_.display_scale = c.scale;
    fake_.tick = 0;
    screen_->Tracker().LocateGame();
    fake_.tick = 3000;
    screen_->Tracker().LocateGame();
    std::vector<KeyInput> expected;
    if (c.minus_presses >= 0) {
      expected = {ctrl, zero, zero_up};
      for (int i = 0; i < c.minus_presses; ++i) {
        expected.push_back(minus);
        expected.push_back(minus_up);
      }
      expected.push_back(ctrl_up);
    }
    EXPECT_EQ(fake_.KeyInputs(), expected);
    EXPECT_EQ(screen_->Tracker().DisplayScaleProblem(), c.problem);
  }
}

TEST_F(LiveRead, ContentAreaIsResizedTo848By600) {
  const struct {
    int32_t content_w, content_h;
    std::vector<RecordedResize> expected;
  } cases[] = {
      // The outer window is 848 x 600 too: the frame adds nothing in this fake.
      {848, 601, {{0, 843, 599}}},
      {849, 600, {{0, 842, 600}}},
      {847, 600, {{0, 849, 600}}},
      {848, 600, {}},
  };
  for (const auto& c : cases) {
    FreshScreen();
    fake_.resizes.clear();
    fake_.Window(browser_)->rect = kBrowserRect;
    fake_.Window(content_)->rect = {108, 130, 108 + c.content_w, 130 + c.content_h};
    fake_.tick = 0;
    screen_->Tracker().LocateGame();  // a new window: zoom first (not due yet), icon seen
    screen_->Tracker().LocateGame();
    std::vector<RecordedResize> expected = c.expected;
    for (auto& e : expected) e.window = browser_;
    EXPECT_EQ(fake_.resizes, expected) << c.content_w << "x" << c.content_h;
  }
}

TEST_F(LiveRead, HoldingThePrimaryButtonFreezesTheRead) {
  const ScreenState first = screen_->ReadScreen();
  Repaint(test::Filled(kW + 1, kH + 1, 0x909090));
  fake_.left_down = true;
  EXPECT_EQ(screen_->ReadScreen(), first);
  fake_.left_down = false;
  fake_.buttons_swapped = true;
  fake_.right_down = true;  // the primary button of a swapped mouse
  EXPECT_EQ(screen_->ReadScreen(), first);
  fake_.right_down = false;
  screen_->ReadScreen();
  EXPECT_TRUE(screen_->ReadScreen().ShowsNothing());
}

// An answer point decided before the game window went is never clicked on what comes next.
TEST_F(LiveRead, ALostGameVoidsTheDecidedAnswerPoint) {
  screen_->ReadScreen();
  ASSERT_TRUE(screen_->Tracker().IsGameLocated());
  Flags().AnswerPoint = Point{400, 300};
  screen_->ReadScreen();
  EXPECT_EQ(Flags().AnswerPoint.load(), (Point{400, 300})) << "still the same question";
  fake_.RemoveWindow(browser_);
  EXPECT_TRUE(screen_->ReadScreen().ShowsNothing());
  EXPECT_EQ(Flags().AnswerPoint.load(), kNoAnswerPoint);
}

class Clicks : public LiveRead {
 protected:
  void SetUp() override {
    LiveRead::SetUp();
    fake_.cursor = {5, 5};
    ASSERT_TRUE(screen_->Tracker().LocateGame());
    Flags().AutoPlayOn = true;
  }
  // The clicks go against the look of the last read: a change to the desktop shows to them
  // once a read has seen it.
  void LookAgain() { ASSERT_TRUE(screen_->Tracker().LocateGame()); }
  // The question screen's reveal button and the dark panel under it, on the window.
  void ShowRevealButton() {
    FillRect(Offset(kLocator, 432, 220, 587, 246), MakeColour(0x0D, 0x0D, 0x28));
    Put(185, Centre(Offset(kLocator, 380, 191, 620, 227)));
    Repaint(Capture());
  }
  // The screen point each button-down happened at.
  std::vector<Point> PressPoints() const {
    std::vector<Point> points;
    Point at;
    for (const PointerInput& e : fake_.PointerInputs()) {
      if (e.kind == PointerInput::Kind::kMove) at = e.point;
      if (e.kind == PointerInput::Kind::kPress) points.push_back(at);
    }
    return points;
  }
};

TEST_F(Clicks, ARevealClickLandsInItsRectangleAndWaitsASecond) {
  ShowRevealButton();
  screen_->Actions().ClickTargets({7});
  const std::vector<Point> presses = PressPoints();
  ASSERT_EQ(presses.size(), 1u);
  const Rect r = screen_->Reader().TargetRects()[7];
  EXPECT_GE(presses[0].x, kBrowserRect.left + r.left - 1);
  EXPECT_LE(presses[0].x, kBrowserRect.left + r.right);
  EXPECT_GE(presses[0].y, kBrowserRect.top + r.top - 1);
  EXPECT_LE(presses[0].y, kBrowserRect.top + r.bottom);
  const std::vector<PointerInput> events = fake_.PointerInputs();
  ASSERT_EQ(events.size(), 4u);  // move, down, up, move back
  EXPECT_EQ(events[3], (PointerInput{PointerInput::Kind::kMove, {5, 5}}));
  EXPECT_EQ(fake_.tick >= 1000u, true);
}

// The read saw the button, but the page has since shown the choices (a slow browser showing an
// earlier reveal click late): the button's place is an answer box now and gets no click.
TEST_F(Clicks, ARevealClickWaitsForTheButtonToStillShow) {
  ShowRevealButton();
  ASSERT_TRUE(screen_->Reader().RevealButtonShows(Capture()));
  NewCapture();
  Put(184, kLocator);
  Put(988, {kW - 30, 120});
  Repaint(Capture());
  screen_->Actions().ClickTargets({7});
  EXPECT_TRUE(PressPoints().empty());
}

TEST_F(Clicks, AnswerClicksGoAroundTheAnswerPointAndNeverToZero) {
  const Point centre = RectCenter(Question().AnswerRects[1]);
  Flags().AnswerPoint = centre;
  screen_->Actions().ClickTargets({kAnswerTarget});
  ASSERT_EQ(PressPoints().size(), 1u);
  EXPECT_LE(std::abs(PressPoints()[0].x - (kBrowserRect.left + centre.x)), 4);
  EXPECT_LE(std::abs(PressPoints()[0].y - (kBrowserRect.top + centre.y)), 4);
  fake_.inputs.clear();
  Flags().AnswerPoint = Point{0, 0};
  screen_->Actions().ClickTargets({kAnswerTarget});
  EXPECT_TRUE(fake_.inputs.empty());
}

TEST_F(Clicks, AWindowOverTheTargetGetsNoClickAndTheRefusalIsTold) {
  ShowRevealButton();
  const Rect r = screen_->Reader().TargetRects()[7];
  const Rect on_screen{kBrowserRect.left + r.left - 5, kBrowserRect.top + r.top - 5,
                       kBrowserRect.left + r.right + 5, kBrowserRect.top + r.bottom + 5};
  const WindowHandle dialog =
      fake_.AddWindow({0, "#32770", "Verimind 1.0 - Pogo version", on_screen, true, false, {}});
  fake_.BringToTop(dialog);
  LookAgain();
  screen_->Actions().ClickTargets({7});
  EXPECT_TRUE(PressPoints().empty());
  EXPECT_TRUE(fake_.PointerInputs().empty());
  EXPECT_EQ(screen_->Actions().LastClickRefusal(), "Game covered: no click");
  fake_.RemoveWindow(dialog);
  LookAgain();
  screen_->Actions().ClickTargets({7});
  EXPECT_EQ(PressPoints().size(), 1u);
  EXPECT_EQ(screen_->Actions().LastClickRefusal(), "");
}

// Only a game in front gets clicks, and only where no other program's window lies over the
// point; the status pane is told of a cover.
TEST_F(Clicks, ClicksGoOnlyToTheGameInFrontAndUncoveredAtThePoint) {
  ShowRevealButton();
  const Rect r = screen_->Reader().TargetRects()[7];
  const Rect target_on_screen{kBrowserRect.left + r.left - 5, kBrowserRect.top + r.top - 5,
                              kBrowserRect.left + r.right + 5, kBrowserRect.top + r.bottom + 5};
  const struct {
    const char* name;
    bool game_in_front;
    Rect cover;           // a topmost window of another program; empty for none
    bool cover_is_child;  // the covering window is the game's own child instead
    bool clicked;
    const char* refusal;
  } cases[] = {
      {"nothing over the game", true, {}, false, true, ""},
      {"another program in front", false, {}, false, false, ""},
      {"a window over the point", true, target_on_screen, false, false, "Game covered: no click"},
      {"a window beside the point", true, {900, 600, 940, 640}, false, true, ""},
      {"the game's own child at the point", true, target_on_screen, true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake_.inputs.clear();
    fake_.tick += kClickAgainMs;  // the click of an earlier case holds none back
    WindowHandle cover = 0;
    if (c.cover.right > 0) {
      cover = fake_.AddWindow({c.cover_is_child ? browser_ : 0,
                               "#32770",
                               "Verimind 1.0 - Pogo version",
                               c.cover,
                               true,
                               false,
                               {}});
      if (!c.cover_is_child) fake_.BringToTop(cover);
    }
    fake_.foreground = c.game_in_front ? browser_ : cover;
    LookAgain();
    screen_->Actions().ClickTargets({7});
    EXPECT_EQ(screen_->Actions().LastClickRefusal(), c.refusal);
    EXPECT_EQ(fake_.PointerInputs().size(), c.clicked ? 4u : 0u);
    EXPECT_EQ(fake_.cursor, (Point{5, 5}));
    if (cover != 0) fake_.RemoveWindow(cover);
  }
  fake_.foreground = browser_;
}

// A click rectangle gives its columns left..right-1 and rows top..bottom-1; one reaching out of
// the window gets no click at all.
TEST_F(Clicks, ClickPointsCoverTheRectangleWithoutItsLastColumnAndRow) {
  Flags().SinglePlay = true;  // Play Hint: every call clicks
  const Point centre{400, 300};
  Flags().AnswerPoint = centre;
  std::set<int32_t> columns, rows;
  for (int i = 0; i < 200; ++i) {
    fake_.inputs.clear();
    screen_->Actions().ClickTargets({kAnswerTarget});
    ASSERT_EQ(PressPoints().size(), 1u);
    columns.insert(PressPoints()[0].x - kBrowserRect.left);
    rows.insert(PressPoints()[0].y - kBrowserRect.top);
  }
  EXPECT_EQ(columns, (std::set<int32_t>{397, 398, 399, 400, 401, 402}));
  EXPECT_EQ(rows, (std::set<int32_t>{297, 298, 299, 300, 301, 302}));
  for (const Point edge : {Point{2, 300}, Point{400, 2}, Point{kW - 2, 300}, Point{400, kH - 2}}) {
    fake_.inputs.clear();
    Flags().AnswerPoint = edge;
    screen_->Actions().ClickTargets({kAnswerTarget});
    EXPECT_TRUE(fake_.inputs.empty()) << edge.x << "," << edge.y;
  }
}

// The click goes with the button the user has as the primary one, and back to where the pointer
// was only when the read could tell where that was.
TEST_F(Clicks, TheClickUsesThePrimaryButtonAndReturnsOnlyToAKnownPointer) {
  const struct {
    const char* name;
    bool swapped;
    bool pointer_readable;
  } cases[] = {
      {"as set up", false, true},
      {"swapped buttons", true, true},
      {"unreadable pointer", false, false},
  };
  Flags().SinglePlay = true;
  Flags().AnswerPoint = Point{400, 300};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake_.inputs.clear();
    fake_.sleeps.clear();
    fake_.buttons_swapped = c.swapped;
    fake_.cursor_readable = c.pointer_readable;
    LookAgain();
    screen_->Actions().ClickTargets({kAnswerTarget});
    const MouseButton button = c.swapped ? MouseButton::kRight : MouseButton::kLeft;
    const std::vector<PointerInput> events = fake_.PointerInputs();
    ASSERT_EQ(events.size(), c.pointer_readable ? 4u : 3u);
    EXPECT_EQ(events[1], (PointerInput{PointerInput::Kind::kPress, {}, button}));
    EXPECT_EQ(events[2], (PointerInput{PointerInput::Kind::kRelease, {}, button}));
    if (c.pointer_readable) {
      EXPECT_EQ(events[3], (PointerInput{PointerInput::Kind::kMove, {5, 5}}));
    }
    EXPECT_FALSE(fake_.left_down || fake_.right_down);
  }
  fake_.buttons_swapped = false;
  fake_.cursor_readable = true;
}

// A read that finds the game window closed leaves nothing to click.
TEST_F(Clicks, AClosedGameWindowGetsNoClick) {
  Flags().SinglePlay = true;
  Flags().AnswerPoint = Point{400, 300};
  fake_.RemoveWindow(browser_);
  EXPECT_FALSE(screen_->Tracker().LocateGame());
  screen_->Actions().ClickTargets({kAnswerTarget});
  EXPECT_TRUE(fake_.inputs.empty());
  EXPECT_EQ(screen_->Actions().LastClickRefusal(), "");
}

TEST_F(Clicks, AClickOnAMonitorLeftOfThePrimaryLandsAndReturnsExactly) {
  fake_.other_monitors = {{-1280, 0, 0, 1024}};
  const Point shift{-1200 - kBrowserRect.left, 0};
  for (const WindowHandle w : {browser_, content_}) {
    Rect& r = fake_.Window(w)->rect;
    r = {r.left + shift.x, r.top, r.right + shift.x, r.bottom};
  }
  fake_.cursor = {1500, 700};
  LookAgain();
  Flags().SinglePlay = true;
  const Point centre{400, 300};
  Flags().AnswerPoint = centre;
  screen_->Actions().ClickTargets({kAnswerTarget});
  ASSERT_EQ(PressPoints().size(), 1u);
  EXPECT_LE(std::abs(PressPoints()[0].x - (-1200 + centre.x)), 3);
  EXPECT_LE(std::abs(PressPoints()[0].y - (kBrowserRect.top + centre.y)), 3);
  EXPECT_EQ(fake_.cursor, (Point{1500, 700}));
}

// AutoPlay clicks a screen once until it changes; the user's Play Hint gets its click anyway.
TEST_F(Clicks, AScreenJustClickedIsClickedAgainOnlyForPlayHint) {
  ShowRevealButton();
  screen_->Actions().ClickTargets({7});
  ASSERT_EQ(PressPoints().size(), 1u);
  fake_.inputs.clear();
  LookAgain();
  screen_->Actions().ClickTargets({7});
  EXPECT_TRUE(PressPoints().empty());
  Flags().SinglePlay = true;
  screen_->Actions().ClickTargets({7});
  EXPECT_EQ(PressPoints().size(), 1u);
}

TEST_F(Clicks, StopConditions) {
  ShowRevealButton();
  const struct {
    const char* name;
    void (*setup)(FakePlatform&, PlayFlags&, SettingsRecord&);
    std::vector<int> targets;
    size_t presses;
  } cases[] = {
      {"autoplay off",
       [](FakePlatform&, PlayFlags& flags, SettingsRecord&) { flags.AutoPlayOn = false; },
       {7},
       0},
      {"play again not allowed",
       [](FakePlatform&, PlayFlags&, SettingsRecord& s) { s.AlwaysPlayAgain = false; },
       {12},
       0},
      {"play again by play hint",
       [](FakePlatform&, PlayFlags& flags, SettingsRecord& s) {
         s.AlwaysPlayAgain = false;
         flags.SinglePlay = true;
       },
       {12},
       1},
      {"not in front",
       [](FakePlatform& f, PlayFlags&, SettingsRecord&) { f.foreground = 0; },
       {7},
       0},
      {"button held",
       [](FakePlatform& f, PlayFlags&, SettingsRecord&) { f.left_down = true; },
       {7},
       0},
      {"autoplay stopped during the wait",
       [](FakePlatform& f, PlayFlags& flags, SettingsRecord&) {
         f.PostEvent([&flags] { flags.AutoPlayOn = false; }, 10);
       },
       {7, 9},
       1},
  };
  for (const auto& c : cases) {
    fake_.inputs.clear();
    fake_.tick += kClickAgainMs;  // the click of an earlier case holds none back
    fake_.left_down = false;
    fake_.foreground = browser_;
    Flags().AutoPlayOn = true;
    Flags().SinglePlay = false;
    SettingsRecord settings;
    c.setup(fake_, Flags(), settings);
    screen_->UseSettings(settings);
    LookAgain();
    EXPECT_TRUE(screen_->Actions().ClickTargets(c.targets));
    EXPECT_EQ(PressPoints().size(), c.presses) << c.name;
  }
}

}  // namespace
}  // namespace vm::test
