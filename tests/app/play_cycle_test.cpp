// The play cycle driven by a manual scheduler on a fake desktop whose browser window shows a
// synthetic game; the tests switch the pictures the game would show.
#include "app/play_cycle.h"

#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "game/engine.h"
#include "game/question_store.h"
#include "game/window_tracking.h"
#include "platform/file_lock.h"
#include "tests/game/synthetic_game.h"
#include "tests/support/manual_scheduler.h"
#include "tests/support/process_temp.h"
#include "ui/panes.h"

namespace vm::test {
namespace {

class RecordingView : public PlayCycleView {
 public:
  std::map<int, std::string> panes;
  std::map<int, int> pane_writes;
  std::vector<bool> looks;
  std::vector<std::string> states;
  std::vector<std::vector<int>> targets;
  WindowHandle autoplay_button = 0;
  int hidden = 0;
  bool own_window_active = false;
  bool report_window_open = false;
  std::optional<Rect> own_rect;  // the dialog on the screen; none while hidden
  std::vector<Point> moves;

  bool SetPaneText(int pane, const std::string& text, bool) override {
    panes[pane] = text;
    ++pane_writes[pane];
    return IsPane(pane);
  }
  void SetAutoPlayLook(bool on) override { looks.push_back(on); }
  void SetScreenState(const std::string& state) override { states.push_back(state); }
  void SetTargets(const std::vector<int>& t) override { targets.push_back(t); }
  bool IsAutoPlayButton(WindowHandle window) override { return window == autoplay_button; }
  void HideToTray() override { ++hidden; }
  bool OwnWindowActive() override { return own_window_active; }
  bool OwnWindowRect(Rect& out) override {
    if (own_rect) out = *own_rect;
    return own_rect.has_value();
  }
  bool ReportWindowOpen() override { return report_window_open; }
  void MoveOwnWindow(Point p) override {
    moves.push_back(p);
    *own_rect = {p.x, p.y, p.x + own_rect->right - own_rect->left,
                 p.y + own_rect->bottom - own_rect->top};
  }
};

// Counts the questions about the desktop, each kind apart and per window where one is named.
class AskCountingPlatform : public SchedulingPlatform {
 public:
  using SchedulingPlatform::SchedulingPlatform;
  std::map<std::string, int> asked;

 private:
  // The fake answers some questions by asking itself others: only the outer one counts.
  struct Asking {
    Asking(AskCountingPlatform& p, const std::string& question) : platform(p) {
      if (platform.depth_++ == 0) ++platform.asked[question];
    }
    ~Asking() { --platform.depth_; }
    AskCountingPlatform& platform;
  };
  int depth_ = 0;

 public:
  std::vector<WindowHandle> TopLevelWindows() override {
    const Asking asking(*this, "TopLevelWindows");
    return SchedulingPlatform::TopLevelWindows();
  }
  bool GetWindowRect(WindowHandle w, Rect& out) override {
    const Asking asking(*this, "GetWindowRect " + std::to_string(w));
    return SchedulingPlatform::GetWindowRect(w, out);
  }
  bool GetClientAreaRect(WindowHandle w, Rect& out) override {
    const Asking asking(*this, "GetClientAreaRect " + std::to_string(w));
    return SchedulingPlatform::GetClientAreaRect(w, out);
  }
  bool IsWindowVisible(WindowHandle w) override {
    const Asking asking(*this, "IsWindowVisible " + std::to_string(w));
    return SchedulingPlatform::IsWindowVisible(w);
  }
  bool IsWindow(WindowHandle w) override {
    const Asking asking(*this, "IsWindow " + std::to_string(w));
    return SchedulingPlatform::IsWindow(w);
  }
  std::string WindowClassName(WindowHandle w) override {
    const Asking asking(*this, "WindowClassName " + std::to_string(w));
    return SchedulingPlatform::WindowClassName(w);
  }
  WindowHandle GetForegroundWindow() override {
    const Asking asking(*this, "GetForegroundWindow");
    return SchedulingPlatform::GetForegroundWindow();
  }
  WindowHandle WindowFromPoint(Point p) override {
    const Asking asking(*this,
                        "WindowFromPoint " + std::to_string(p.x) + "," + std::to_string(p.y));
    return SchedulingPlatform::WindowFromPoint(p);
  }
  bool GetCursorPos(Point& out) override {
    const Asking asking(*this, "GetCursorPos");
    return SchedulingPlatform::GetCursorPos(out);
  }
  bool MouseButtonsSwapped() override {
    const Asking asking(*this, "MouseButtonsSwapped");
    return SchedulingPlatform::MouseButtonsSwapped();
  }
  bool IsMouseButtonDown(MouseButton b) override {
    const Asking asking(*this, "IsMouseButtonDown");
    return SchedulingPlatform::IsMouseButtonDown(b);
  }
  double WindowScale(WindowHandle w) override {
    const Asking asking(*this, "WindowScale " + std::to_string(w));
    return SchedulingPlatform::WindowScale(w);
  }
  bool CaptureScreenRegion(WindowHandle w, const Rect& r, ImageBuffer& out) override {
    const Asking asking(*this, "CaptureScreenRegion " + std::to_string(r.left) + "," +
                                   std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                                   std::to_string(r.bottom));
    return SchedulingPlatform::CaptureScreenRegion(w, r, out);
  }
};

class ManualClock : public WallClock {
 public:
  int64_t now = 1'000'000;
  int64_t NowSeconds() override { return now; }
};

class PlayCycleTest : public SyntheticGame {
 protected:
  static constexpr Rect kBrowserRect{100, 50, 100 + kW, 50 + kH};

  void SetUp() override {
    SyntheticGame::SetUp();
    engine_ = std::make_unique<Engine>(screen_->Flags(), screen_->Rng());
    fake_.scheduler = &timers_;
    SetPlatform(&fake_);
    question_ = QuestionPicture();
    end_ = EndOfGame();
    browser_ = fake_.AddWindow(
        {0, "Chrome_WidgetWin_1", "Trivia - Chromium", kBrowserRect, true, false, question_});
    fake_.foreground = browser_;
    fake_.cursor = {400, 400};
    cycle_ = std::make_unique<PlayCycle>(*screen_, *engine_, timers_, view_, clock_);
    timers_.on_tick = [this](int id) { cycle_->OnTimer(id); };
    // The worker's whole job done at once, so no test depends on a thread's timing.
    engine_->SetWorkerLauncher([](std::function<void()> work) {
      work();
      return true;
    });
  }
  // The run takes its copy of the settings as the program's start does.
  void HandSettings() { screen_->UseSettings(Settings); }
  void TearDown() override {
    cycle_.reset();
    engine_.reset();
    SetPlatform(nullptr);
    SyntheticGame::TearDown();
  }

  // The question with its reveal button: the button (position 7) is to be clicked.
  ImageBuffer QuestionPicture() {
    NewCapture();
    const Point o{150, 120};
    Put(184, o);
    FillRect(Offset(o, 432, 220, 587, 246), MakeColour(0x0D, 0x0D, 0x28));
    Put(185, Centre(Offset(o, 380, 191, 620, 227)));
    return Capture();
  }
  // The same question with its choices shown, `dark` pixels of answer text in each box, and
  // the game's green marker on one box when `marked` is given.
  ImageBuffer ChoicesPicture(int marked = -1) {
    NewCapture();
    const Point o{150, 120};
    Put(184, o);
    FillRect(Offset(o, 347, 6, 667, 439), 0x663300);
    FillRect(Offset(o, 218, 29, 234, 45), 0xFFFFFF);
    for (int i = 0; i < kAnswerCount; ++i) {
      const Rect box = Offset(o, 375, 25 + kAnswerStep[i], 641, 95 + kAnswerStep[i]);
      FillRect(box, 0xF8F8F8);
      for (int p = 0; p < 40 * (i + 1); ++p) {
        Capture().SetPixel(box.left + 5 + p % 200, box.top + 5 + p / 200, 0x282828);
      }
      if (i == marked) {
        FillRect(Offset(o, 640, 40 + kAnswerStep[i], 660, 60 + kAnswerStep[i]),
                 MakeColour(0, 0xDB, 0x38));
      }
    }
    return Capture();
  }
  // The question screen with nothing to click: no reveal button, no choices.
  ImageBuffer NothingToClick() {
    NewCapture();
    Put(184, {150, 120});
    return Capture();
  }
  void Show(const ImageBuffer& picture) { fake_.Window(browser_)->picture = picture; }
  // Locates the game now, turning through the search phases as the monitor would.
  void LocateNow() {
    for (int i = 0; i < 7 && !screen_->Tracker().LocateGame(); ++i) {
    }
    ASSERT_TRUE(screen_->Tracker().IsGameLocated());
  }
  // AutoPlay on, its first click held back by a window over the end-of-game button, where the
  // reader measures nothing, so only the click is refused.
  void RefuseTheFirstClick() {
    Settings.AlwaysPlayAgain = true;
    Show(end_);
    cycle_->Start();
    const WindowHandle cover =
        fake_.AddWindow({0, "Notification", "Note", {440, 560, 660, 640}, true, false, {}});
    fake_.BringToTop(cover);
    LocateNow();
    cycle_->ToggleAutoPlay();
    timers_.Advance(3000);
    ASSERT_EQ(Presses(), 0u);
    ASSERT_EQ(view_.panes[kStatusPane], "Game covered: no click");
  }
  size_t Presses() const {
    size_t n = 0;
    for (const PointerInput& e : fake_.PointerInputs()) {
      n += e == PointerInput{PointerInput::Kind::kPress, {}, MouseButton::kLeft} ? 1 : 0;
    }
    return n;
  }

  Platform& GamePlatform() override { return fake_; }

  AskCountingPlatform fake_{1920, 1080};
  ManualScheduler timers_{fake_};
  RecordingView view_;
  ManualClock clock_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<PlayCycle> cycle_;
  ImageBuffer question_, end_;
  WindowHandle browser_ = 0;
};

TEST_F(PlayCycleTest, GamesAreCountedOnceEachAndAtStartOnTheEndScreen) {
  Show(end_);
  cycle_->Start();
  EXPECT_EQ(view_.panes[kGamesPane], "Games: 0");
  timers_.Advance(3000);  // several reads of the end screen
  EXPECT_EQ(cycle_->GamesCount, 1);
  EXPECT_EQ(view_.panes[kGamesPane], "Games: 1");
  EXPECT_EQ(view_.panes[kLearnedPane], "Learned: 0");
  // A new screen is found again within a few reads (its locator may sit in another quarter).
  Show(question_);
  timers_.Advance(2000);
  Show(end_);
  timers_.Advance(2000);
  EXPECT_EQ(cycle_->GamesCount, 2);
  // Another screen read while the game window is behind does not re-arm the count.
  fake_.foreground = 0;
  // A new screen is found again within a few reads (its locator may sit in another quarter).
  Show(question_);
  timers_.Advance(2000);
  Show(end_);
  timers_.Advance(2000);
  EXPECT_EQ(cycle_->GamesCount, 2);
}

TEST_F(PlayCycleTest, StatusTextFollowsTheSearch) {
  Show(test::Filled(kW + 1, kH + 1, 0x909090));
  cycle_->Start();
  timers_.Advance(600);
  EXPECT_EQ(view_.panes[kStatusPane],
            "searching for game area");  // a new window, zoom not reset yet
  fake_.RemoveWindow(browser_);
  timers_.Advance(600);
  EXPECT_EQ(view_.panes[kStatusPane], "Game Not Found");
}

// Learned lines that cannot reach the disk matter more than the game's state; once they can,
// the retry saves them and the status speaks of the game again.
TEST_F(PlayCycleTest, AnUnreadableLearnedFileShowsUntilItIsSaved) {
  namespace fs = std::filesystem;
  const fs::path folder = vm::test::ProcessTempFolder() / "verimind_cycle_unreadable";
  fs::remove_all(folder);
  const fs::path learned = folder / "questions.txt";
  fs::create_directories(learned);  // a folder in its place reads as nothing
  Store().LoadLearnedQuestions(learned.string());
  Store().Learn("1:1:40;2");
  Show(question_);
  cycle_->Start();
  timers_.Advance(600);
  EXPECT_EQ(view_.panes[kStatusPane], "questions.txt unreadable");
  fs::remove(learned);
  timers_.Advance(5000);
  EXPECT_EQ(view_.panes[kStatusPane], "Monitoring game...");
  EXPECT_EQ(Store().LearnedSinceSave(), 0);
  EXPECT_TRUE(fs::is_regular_file(learned));
  fs::remove_all(folder);
}

// Another copy holds the learned file's lock when a question is learned: the tick goes on with
// the line waiting, each monitor tick tries again without waiting, and the first one after the
// lock is free writes it.
TEST_F(PlayCycleTest, ALineLearnedWhileAnotherCopyHoldsTheLockIsSavedOnALaterTick) {
  namespace fs = std::filesystem;
  const fs::path folder = vm::test::ProcessTempFolder() / "verimind_cycle_lock";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path learned = folder / "questions.txt";
  Store().LoadLearnedQuestions(learned.string());
  Settings.PlaySpeed = 1;
  cycle_->Start();
  cycle_->ToggleAutoPlay();
  timers_.Advance(500);  // the question read, its reveal button clicked
  auto other = std::make_unique<FileLock>(learned.string() + ".lock", 0);
  ASSERT_TRUE(other->Held());
  Show(ChoicesPicture());
  timers_.Advance(301);  // measured and answered
  Show(ChoicesPicture(1));
  timers_.Advance(301);  // the game marks its answer: learned
  ASSERT_EQ(Store().GetLearnedCount(), 1);
  EXPECT_EQ(Store().LearnedSinceSave(), 1);
  timers_.Advance(2000);
  EXPECT_TRUE(Store().LockWasTaken());
  EXPECT_FALSE(fs::exists(learned));
  EXPECT_EQ(view_.panes[0], "questions.txt not saved");
  other.reset();
  timers_.Advance(500);
  EXPECT_EQ(Store().LearnedSinceSave(), 0);
  EXPECT_FALSE(Store().LockWasTaken());
  QuestionStore reread;
  ASSERT_TRUE(reread.LoadLearnedQuestions(learned.string()));
  EXPECT_EQ(reread.Learned().Lines(), Store().Learned().Lines());
  EXPECT_EQ(view_.panes[0], "Playing...");
  cycle_->ToggleAutoPlay();
  fs::remove_all(folder);
}

TEST_F(PlayCycleTest, AutoPlayIsRefusedWhileTheGameCannotBeLocated) {
  Show(test::Filled(kW + 1, kH + 1, 0x909090));
  cycle_->ToggleAutoPlay();
  EXPECT_FALSE(Flags().AutoPlayOn);
  EXPECT_FALSE(timers_.Armed(IDT_AUTOPLAY));
  EXPECT_TRUE(view_.looks.empty());
  EXPECT_TRUE(fake_.PointerInputs().empty());
}

TEST_F(PlayCycleTest, AutoPlayLiftsThePointerAndPlayHintDoesNot) {
  cycle_->ToggleAutoPlay();
  ASSERT_TRUE(Flags().AutoPlayOn);
  ASSERT_EQ(fake_.PointerInputs().size(), 1u);
  EXPECT_EQ(fake_.PointerInputs()[0], (PointerInput{PointerInput::Kind::kMove, {400, 375}}));
  EXPECT_EQ(view_.looks, std::vector<bool>{true});
  for (int id : {IDT_AUTOPLAY, IDT_ELAPSED_CLOCK, IDT_REFOCUS}) EXPECT_TRUE(timers_.Armed(id));
  cycle_->ToggleAutoPlay();
  for (int id : {IDT_AUTOPLAY, IDT_ELAPSED_CLOCK, IDT_REFOCUS, IDT_PLAY_TIME_LIMIT}) {
    EXPECT_FALSE(timers_.Armed(id));
  }
  fake_.inputs.clear();
  ASSERT_TRUE(screen_->Tracker().LocateGame());
  cycle_->OnPlayHint();
  EXPECT_TRUE(Flags().AutoPlayOn && Flags().SinglePlay);
  EXPECT_TRUE(fake_.PointerInputs().empty());
}

TEST_F(PlayCycleTest, AutoPlayClicksTheRevealButtonAtThePlaySpeed) {
  Settings.PlaySpeed = 1;
  HandSettings();
  cycle_->ToggleAutoPlay();
  timers_.Advance(500);  // the first tick: one click, then a second of waiting
  EXPECT_EQ(Presses(), 1u);
  EXPECT_TRUE(cycle_->StepReady);
  EXPECT_EQ(timers_.Period(IDT_AUTOPLAY), 301u);
}

TEST_F(PlayCycleTest, ANestedAutoPlayTickDuringAClickDoesNothing) {
  cycle_->ToggleAutoPlay();
  // Delivered inside the second that follows the reveal click.
  fake_.PostEvent([this] { cycle_->OnTimer(IDT_AUTOPLAY); }, 600);
  timers_.Advance(500);
  EXPECT_EQ(Presses(), 1u);
}

TEST_F(PlayCycleTest, WithoutPlayAgainAutoPlayStopsAtTheEndAfterCounting) {
  Settings.AlwaysPlayAgain = false;
  HandSettings();
  Show(end_);
  LocateNow();
  cycle_->ToggleAutoPlay();
  ASSERT_TRUE(Flags().AutoPlayOn);
  timers_.Advance(500);
  EXPECT_FALSE(Flags().AutoPlayOn);
  EXPECT_EQ(cycle_->GamesCount, 1);
  EXPECT_EQ(Presses(), 0u);
}

TEST_F(PlayCycleTest, PlayTimeLimitThenStopAtTheNextEndOfGame) {
  Settings.PlayTime = 0;
  Settings.AlwaysPlayAgain = false;  // as stored
  HandSettings();
  cycle_->ToggleAutoPlay();
  EXPECT_TRUE(Settings.AlwaysPlayAgain);
  ASSERT_TRUE(timers_.Armed(IDT_PLAY_TIME_LIMIT));
  EXPECT_EQ(timers_.Period(IDT_PLAY_TIME_LIMIT), 3'600'000u);
  cycle_->OnTimer(IDT_PLAY_TIME_LIMIT);
  EXPECT_FALSE(Settings.AlwaysPlayAgain);
  EXPECT_TRUE(Flags().AutoPlayOn);
  Show(end_);
  timers_.Advance(3000);
  EXPECT_FALSE(Flags().AutoPlayOn);
}

TEST_F(PlayCycleTest, ElapsedClockShowsFromTheFirstSecondAndCountsPastADay) {
  cycle_->Start();
  cycle_->ToggleAutoPlay();
  EXPECT_EQ(view_.panes[kClockPane], "00:00:00");
  clock_.now += 1;
  timers_.Advance(1000);
  EXPECT_EQ(view_.panes[kClockPane], "00:00:01");
  clock_.now += 24 * 3600 + 3600 + 62;
  cycle_->OnTimer(IDT_ELAPSED_CLOCK);
  EXPECT_EQ(view_.panes[kClockPane], "25:01:03");
  struct Case {
    int64_t seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},     {59, "00:00:59"},      {86399, "23:59:59"},
               {86400, "24:00:00"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(ElapsedText(c.seconds), c.text) << c.seconds;
}

TEST_F(PlayCycleTest, PlayHintEndsAfterOneActionOrThreeSeconds) {
  ASSERT_TRUE(screen_->Tracker().LocateGame());
  cycle_->OnPlayHint();
  timers_.Advance(500);
  EXPECT_EQ(Presses(), 1u);
  EXPECT_FALSE(Flags().AutoPlayOn);
  EXPECT_FALSE(Flags().SinglePlay);

  // Nothing to click: the play hint runs out at the first step three seconds after the press.
  NewCapture();
  Put(184, {150, 120});
  Show(Capture());
  LocateNow();
  cycle_->OnPlayHint();
  timers_.Advance(2500);
  EXPECT_TRUE(Flags().AutoPlayOn);
  timers_.Advance(1500);
  EXPECT_FALSE(Flags().AutoPlayOn);
  EXPECT_EQ(Presses(), 1u);
}

TEST_F(PlayCycleTest, AStepWaitsForTheBusyWorker) {
  NewCapture();
  Put(184, {150, 120});
  Show(Capture());
  cycle_->ToggleAutoPlay();
  Flags().DecisionBusy = true;  // a worker that has not finished
  timers_.Advance(500);
  EXPECT_FALSE(cycle_->StepReady);
  EXPECT_TRUE(timers_.Armed(IDT_STEP_RETRY));
  timers_.Advance(2000);
  EXPECT_FALSE(cycle_->StepReady);  // AutoPlay ticks pass it by
  Flags().DecisionBusy = false;
  timers_.Advance(25);
  EXPECT_TRUE(cycle_->StepReady);
  EXPECT_FALSE(timers_.Armed(IDT_STEP_RETRY));
  EXPECT_TRUE(timers_.Armed(IDT_AUTOPLAY));
}

TEST_F(PlayCycleTest, HoldingTheButtonThreeSecondsStopsAutoPlay) {
  NewCapture();
  Put(184, {150, 120});
  Show(Capture());  // nothing to click, so the ticks only watch the hold
  const WindowHandle button =
      fake_.AddWindow({0, "Button", "AutoPlay", {0, 0, 50, 50}, true, false, {}});
  view_.autoplay_button = button;
  cycle_->ToggleAutoPlay();
  timers_.Advance(700);
  fake_.left_down = true;
  fake_.cursor = {10, 10};  // on the AutoPlay button: never stops
  timers_.Advance(5000);
  EXPECT_TRUE(Flags().AutoPlayOn);
  fake_.cursor = {300, 300};
  timers_.Advance(2500);
  EXPECT_TRUE(Flags().AutoPlayOn);
  fake_.cursor = {316, 300};  // moved 16 pixels: the three seconds start again
  timers_.Advance(2500);
  EXPECT_TRUE(Flags().AutoPlayOn);
  timers_.Advance(1000);
  EXPECT_FALSE(Flags().AutoPlayOn);
}

TEST_F(PlayCycleTest, ShowHintMarksTheNextClickWithoutClicking) {
  cycle_->OnShowHint();  // not located yet: nothing happens
  EXPECT_TRUE(view_.targets.empty());
  LocateNow();
  cycle_->OnShowHint();
  ASSERT_EQ(view_.targets.size(), 1u);
  EXPECT_EQ(view_.targets.back(), std::vector<int>{7});
  EXPECT_EQ(view_.states.back()[7], 'X');
  EXPECT_EQ(Presses(), 0u);
  // A hint while the decision worker runs is finished by the retry once it is done.
  view_.targets.clear();
  Flags().DecisionBusy = true;
  cycle_->OnShowHint();
  EXPECT_TRUE(view_.targets.empty());
  EXPECT_TRUE(timers_.Armed(IDT_HINT_RETRY));
  Flags().DecisionBusy = false;
  Flags().AnswerPoint = Point{600, 300};
  Question().LookupResult = {0, 1};
  timers_.Advance(25);
  EXPECT_FALSE(timers_.Armed(IDT_HINT_RETRY));
  ASSERT_FALSE(view_.targets.empty());
  EXPECT_EQ(view_.targets.back(), std::vector<int>{kAnswerTarget});
}

TEST_F(PlayCycleTest, RefocusGivesOneGraceThenActivates) {
  cycle_->ToggleAutoPlay();
  fake_.foreground = 0;
  cycle_->OnTimer(IDT_REFOCUS);
  EXPECT_TRUE(cycle_->RefocusPending);
  EXPECT_EQ(timers_.Period(IDT_REFOCUS), 3000u);
  EXPECT_EQ(fake_.foreground, 0u);
  cycle_->OnTimer(IDT_REFOCUS);
  EXPECT_EQ(fake_.foreground, browser_);
  EXPECT_FALSE(cycle_->RefocusPending);
  EXPECT_EQ(timers_.Period(IDT_REFOCUS), 500u);
}

TEST_F(PlayCycleTest, TheBugReportWindowPausesWatching) {
  Show(end_);
  view_.report_window_open = true;
  cycle_->Start();
  timers_.Advance(2000);
  EXPECT_EQ(cycle_->GamesCount, 0);
  EXPECT_EQ(view_.pane_writes[kStatusPane], 0);
  EXPECT_TRUE(timers_.Armed(IDT_MONITOR));
  // The report sent, the watching goes on where it stood.
  view_.report_window_open = false;
  timers_.Advance(3000);
  EXPECT_EQ(cycle_->GamesCount, 1);
  EXPECT_EQ(view_.panes[0], "Monitoring game...");
}

// Only this program's own report window pauses the watching; another program's window of
// that class and title is just a window.
TEST_F(PlayCycleTest, AnotherProgramsReportWindowDoesNotPauseWatching) {
  Show(end_);
  fake_.AddWindow({0, "libBRDlg", "Send Bug Report", {0, 0, 300, 300}, true, false, {}});
  cycle_->Start();
  timers_.Advance(3000);
  EXPECT_EQ(cycle_->GamesCount, 1);
}

TEST_F(PlayCycleTest, APlayHintThatCannotFindTheGameLeavesNoSinglePlayBehind) {
  LocateNow();
  Show(test::Filled(kW + 1, kH + 1, 0x909090));  // the screen changed: the fresh search fails
  cycle_->OnPlayHint();
  EXPECT_FALSE(Flags().AutoPlayOn);
  EXPECT_FALSE(Flags().SinglePlay);
  // The next AutoPlay press is a whole AutoPlay: the pointer is lifted and it goes on after
  // its first click.
  Show(question_);
  LocateNow();
  cycle_->ToggleAutoPlay();
  ASSERT_TRUE(Flags().AutoPlayOn);
  EXPECT_EQ(fake_.PointerInputs().size(), 1u);
  timers_.Advance(500);
  EXPECT_EQ(Presses(), 1u);
  EXPECT_TRUE(Flags().AutoPlayOn);
}

TEST_F(PlayCycleTest, TheAutoPlayTickNeverSwitchesAutoPlayOn) {
  cycle_->ToggleAutoPlay();
  // While the first click waits for the choices, the user presses Stop and the browser is
  // minimised long enough for a watching read to lose it; then it comes back.
  fake_.PostEvent(
      [this] {
        cycle_->ToggleAutoPlay();
        fake_.Window(browser_)->minimized = true;
        screen_->ReadScreen();
        fake_.Window(browser_)->minimized = false;
      },
      600);
  timers_.Advance(500);
  ASSERT_EQ(Presses(), 1u);
  EXPECT_FALSE(Flags().AutoPlayOn);
  EXPECT_EQ(view_.looks, (std::vector<bool>{true, false}));
  timers_.Advance(3000);
  EXPECT_FALSE(Flags().AutoPlayOn);
  EXPECT_EQ(Presses(), 1u);
}

// The options dialog's OK reloads the settings, and the reload forces play-again on whenever
// a limit is chosen; the running AutoPlay keeps counting its limit from its switch-on.
TEST_F(PlayCycleTest, ReloadedSettingsKeepTheLimitCountedFromTheSwitchOn) {
  constexpr uint32_t kMinute = 60'000;
  struct Case {
    int play_time_before;
    uint32_t minutes_played;
    int play_time_after;
    bool limit_armed;
    uint32_t remaining_minutes;
    bool play_again;
  } cases[] = {
      {0, 70, 0, false, 0, false},  // an hour that ran out stays run out
      {6, 30, 0, true, 30, true},   // a limit chosen while playing counts from the start
      {1, 90, 0, false, 0, false},  // a limit already passed runs out at once
      {0, 70, 6, false, 0, true},   // "Never Stop" lifts a limit that ran out
      {2, 10, 1, true, 110, true},  // a changed limit is counted from the start, too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.play_time_before << " after " << c.minutes_played
                                    << " min, then " << c.play_time_after);
    Settings.PlayTime = c.play_time_before;
    Settings.AlwaysPlayAgain = true;
    HandSettings();
    cycle_->ToggleAutoPlay();
    ASSERT_TRUE(Flags().AutoPlayOn);
    // Time passes without ticks; a limit that was due has run out.
    fake_.tick += c.minutes_played * kMinute;
    if (timers_.Armed(IDT_PLAY_TIME_LIMIT) &&
        c.minutes_played * kMinute >= timers_.Period(IDT_PLAY_TIME_LIMIT)) {
      cycle_->OnTimer(IDT_PLAY_TIME_LIMIT);
    }
    // What the reload puts into memory.
    Settings.PlayTime = c.play_time_after;
    Settings.AlwaysPlayAgain = true;
    cycle_->SettingsReloaded();
    EXPECT_EQ(timers_.Armed(IDT_PLAY_TIME_LIMIT), c.limit_armed);
    if (c.limit_armed) {
      EXPECT_EQ(timers_.Period(IDT_PLAY_TIME_LIMIT), c.remaining_minutes * kMinute);
    }
    EXPECT_EQ(Settings.AlwaysPlayAgain, c.play_again);
    // The run clicks by what the dialog shows.
    EXPECT_EQ(screen_->RunSettings().AlwaysPlayAgain, c.play_again);
    cycle_->ToggleAutoPlay();
    ASSERT_FALSE(Flags().AutoPlayOn);
  }
}

TEST_F(PlayCycleTest, ReloadedSettingsWhileAutoPlayIsOffChangeNoTimer) {
  Settings.PlayTime = 0;
  cycle_->SettingsReloaded();
  EXPECT_FALSE(timers_.Armed(IDT_PLAY_TIME_LIMIT));
  EXPECT_TRUE(Settings.AlwaysPlayAgain);
  // The same screen is decided again under the new options.
  EXPECT_TRUE(Flags().ForceRedecide);
}

// The options dialog's OK hands the run the options it stored: from then on, and not before,
// the lobby is read for the game button of the chosen mode.
TEST_F(PlayCycleTest, TheGameModeChosenInTheOptionsIsReadFromTheReloadOn) {
  NewCapture();
  Put(177, {600, 150});
  Show(Capture());
  cycle_->Start();
  LocateNow();
  const Rect daily = screen_->Reader().TargetRects()[kTargetDaily];
  const Rect single = screen_->Reader().TargetRects()[kTargetSinglePlayer];
  NewCapture();
  Put(177, {600, 150});
  Put(199, Centre(daily));
  Put(178, Centre(single));
  Show(Capture());
  const std::string single_shown = ".........X.....", daily_shown = ".X.............";
  cycle_->MonitorTick();
  EXPECT_EQ(view_.states.back(), single_shown);
  Settings.playmodes = 1;  // saved by the dialog and loaded again
  cycle_->MonitorTick();
  EXPECT_EQ(view_.states.back(), single_shown);
  cycle_->SettingsReloaded();
  cycle_->MonitorTick();
  EXPECT_EQ(view_.states.back(), daily_shown);
  Settings.playmodes = 0;
  cycle_->SettingsReloaded();
  cycle_->MonitorTick();
  EXPECT_EQ(view_.states.back(), single_shown);
}

TEST_F(PlayCycleTest, TheLearnedPaneFollowsEveryLearn) {
  cycle_->Start();
  timers_.Advance(1000);
  ASSERT_EQ(view_.panes[kLearnedPane], "Learned: 0");
  const int writes = view_.pane_writes[kLearnedPane];
  Store().Learn("1:3:40:52:18;2");  // as a read of a marked answer would
  timers_.Advance(500);
  EXPECT_EQ(view_.panes[kLearnedPane], "Learned: 1");
  timers_.Advance(2000);
  EXPECT_EQ(view_.pane_writes[kLearnedPane], writes + 1);  // once per change, not per read
  // The AutoPlay step's read refreshes it as well.
  cycle_->ToggleAutoPlay();
  Store().Learn("2:5:40:52:18:30:33;0");
  timers_.Advance(500);
  EXPECT_EQ(view_.panes[kLearnedPane], "Learned: 2");
}

TEST_F(PlayCycleTest, RefocusWaitsWhileOneOfOurOwnWindowsIsInFront) {
  const WindowHandle options =
      fake_.AddWindow({0, "#32770", "Program options", {300, 300, 600, 700}, true, false, {}});
  cycle_->ToggleAutoPlay();
  fake_.foreground = options;
  view_.own_window_active = true;
  timers_.Advance(10'000);
  EXPECT_EQ(fake_.foreground, options);
  EXPECT_FALSE(cycle_->RefocusPending);
  EXPECT_TRUE(timers_.Armed(IDT_REFOCUS));
  // Closed: our main dialog is in front; the game gets its grace, then the focus.
  view_.own_window_active = false;
  fake_.foreground = 0;
  timers_.Advance(600);
  EXPECT_TRUE(cycle_->RefocusPending);
  EXPECT_EQ(fake_.foreground, 0u);
  timers_.Advance(3000);
  EXPECT_EQ(fake_.foreground, browser_);
}

// A page acts on a click at whatever it shows there by then: a second click on a screen that
// has not changed yet lands on the next screen.
TEST_F(PlayCycleTest, AScreenIsClickedOnceUntilItChanges) {
  Settings.PlaySpeed = 1;
  HandSettings();
  cycle_->ToggleAutoPlay();
  timers_.Advance(500);
  ASSERT_EQ(Presses(), 1u);  // the reveal button
  timers_.Advance(1200);     // ticks on the unchanged screen
  EXPECT_EQ(Presses(), 1u);
  // The choices came: a new screen, clicked at the next tick.
  Show(ChoicesPicture());
  timers_.Advance(301);
  ASSERT_EQ(Presses(), 2u);
  const Point answer = Flags().AnswerPoint;
  ASSERT_TRUE(Flags().AnswerPointValid());
  // An unknown question is guessed afresh at every tick: the guard, not the guess, keeps the
  // second box unclicked.
  timers_.Advance(2000);
  EXPECT_EQ(Presses(), 2u);
  // The game marks the answer, and the next question shows its reveal button: clicked at once.
  Show(ChoicesPicture(1));
  timers_.Advance(301);
  Show(question_);
  timers_.Advance(301);
  EXPECT_EQ(Presses(), 3u);
  EXPECT_NE(answer, Point{});
}

// The tick takes one look at the desktop; the reader, the engine and the click all use it, and
// the dialog's place beside the game too.
TEST_F(PlayCycleTest, AnAutoPlayStepAsksEachQuestionAboutTheDesktopOnce) {
  Settings.PlaySpeed = 1;
  HandSettings();
  view_.own_rect = Rect{1000, 100, 1233, 500};  // beside the game
  const WindowHandle note =
      fake_.AddWindow({0, "Notification", "Note", {20, 20, 140, 90}, true, false, {}});
  fake_.BringToTop(note);  // shown, but over nothing of the game
  cycle_->ToggleAutoPlay();
  timers_.Advance(500);
  ASSERT_EQ(Presses(), 1u);  // the reveal button
  Show(ChoicesPicture());
  for (const bool held : {false, true}) {
    fake_.left_down = held;
    fake_.asked.clear();
    const size_t before = Presses();
    cycle_->OnTimer(IDT_AUTOPLAY);
    EXPECT_EQ(Presses(), before + (held ? 0u : 1u));  // the answer, and none while held
    ASSERT_FALSE(fake_.asked.empty());
    for (const auto& [question, times] : fake_.asked) {
      EXPECT_EQ(times, 1) << question << (held ? " with the button held" : "");
    }
  }
}

TEST_F(PlayCycleTest, AMissedClickIsMadeAgainAfterTheDeadline) {
  Settings.PlaySpeed = 1;
  HandSettings();
  cycle_->ToggleAutoPlay();
  timers_.Advance(500);
  ASSERT_EQ(Presses(), 1u);
  const uint32_t clicked = fake_.tick - 1000;  // the reveal click waits a second after itself
  while (fake_.tick - clicked < kClickAgainMs - 301) timers_.Advance(301);
  EXPECT_EQ(Presses(), 1u);
  timers_.Advance(1000);
  EXPECT_EQ(Presses(), 2u);
  // The game lost for a read says nothing of the screen: it came back unchanged.
  fake_.Window(browser_)->minimized = true;
  timers_.Advance(301);
  fake_.Window(browser_)->minimized = false;
  timers_.Advance(1200);
  EXPECT_EQ(Presses(), 2u);
}

TEST_F(PlayCycleTest, TwoQuestionsInARowWithTheSameButtonsAreEachAnswered) {
  Settings.PlaySpeed = 1;
  HandSettings();
  Show(ChoicesPicture());
  cycle_->ToggleAutoPlay();
  timers_.Advance(500);
  ASSERT_EQ(Presses(), 1u);
  // Marked, then the next question with its choices at once: the same buttons (none) as the
  // clicked screen, told apart by the marked screen read between them.
  Show(ChoicesPicture(2));
  timers_.Advance(301);
  Show(question_);
  timers_.Advance(301 + 1000);
  ASSERT_EQ(Presses(), 2u);
  Show(ChoicesPicture());
  timers_.Advance(301);
  EXPECT_EQ(Presses(), 3u);
}

// The refusal tells why the game waits; once nothing is held back it must go, or it would
// stay for good.
TEST_F(PlayCycleTest, TheClickRefusalGoesWhenAutoPlayStops) {
  RefuseTheFirstClick();
  cycle_->ToggleAutoPlay();
  timers_.Advance(1000);
  EXPECT_EQ(view_.panes[kStatusPane], "Monitoring game...");
}

TEST_F(PlayCycleTest, TheClickRefusalGoesWhenAReadHasNothingToClick) {
  RefuseTheFirstClick();
  Show(NothingToClick());
  timers_.Advance(1000);
  EXPECT_EQ(view_.panes[kStatusPane], "Playing...");
}

TEST_F(PlayCycleTest, TheClickRefusalGoesWithTheBrowser) {
  RefuseTheFirstClick();
  fake_.RemoveWindow(browser_);
  timers_.Advance(1000);
  EXPECT_FALSE(Flags().AutoPlayOn);
  EXPECT_EQ(view_.panes[kStatusPane], "Game Not Found");
}

TEST_F(PlayCycleTest, TheDialogMovesOffTheGameOncePerGameWindow) {
  // Over the right part of the browser (100..948 x 50..650) on a 1920 x 1080 screen.
  view_.own_rect = Rect{700, 100, 933, 500};
  cycle_->Start();
  timers_.Advance(600);
  ASSERT_EQ(view_.moves, (std::vector<Point>{Point{948, 100}}));
  // The user puts it back over the game: it stays, and the refusal says why nothing is clicked.
  view_.own_rect = Rect{600, 300, 900, 700};
  const WindowHandle dialog =
      fake_.AddWindow({0, "#32770", "Verimind", *view_.own_rect, true, false, {}});
  fake_.BringToTop(dialog);
  cycle_->ToggleAutoPlay();
  timers_.Advance(2000);
  EXPECT_EQ(view_.moves.size(), 1u);
  EXPECT_EQ(Presses(), 0u);
  // It covers the question, which is then not read at all.
  EXPECT_EQ(view_.panes[kStatusPane], "Game covered by Verimind");
  cycle_->ToggleAutoPlay();
  fake_.RemoveWindow(dialog);
  // Another game window: moved once more, beside that one (no room right, so left).
  fake_.RemoveWindow(browser_);
  timers_.Advance(600);
  browser_ = fake_.AddWindow({0,
                              "Chrome_WidgetWin_1",
                              "Trivia - Chromium",
                              {1000, 50, 1848, 650},
                              true,
                              false,
                              question_});
  fake_.foreground = browser_;
  view_.own_rect = Rect{1500, 100, 1733, 500};
  timers_.Advance(3000);
  ASSERT_EQ(view_.moves.size(), 2u);
  EXPECT_EQ(view_.moves.back(), (Point{767, 100}));
}

TEST_F(PlayCycleTest, TheDialogFindsRoomAboveTheTaskBarOrTriesAgainWhenTheGameMoves) {
  // A 1100 x 700 work area: no side of the browser (100..948 x 50..650) has room.
  fake_.work_areas = {{0, 0, 1100, 700}};
  view_.own_rect = Rect{700, 100, 933, 500};
  cycle_->Start();
  timers_.Advance(2000);
  EXPECT_TRUE(view_.moves.empty());
  // The user moves the browser to the left: now the right has room, within the work area.
  fake_.Window(browser_)->rect = {0, 50, 848, 650};
  timers_.Advance(1000);
  EXPECT_EQ(view_.moves, (std::vector<Point>{Point{848, 100}}));
  // Once moved aside, it stays wherever the user puts it.
  view_.own_rect = Rect{600, 300, 833, 700};
  fake_.Window(browser_)->rect = {10, 50, 858, 650};
  timers_.Advance(1000);
  EXPECT_EQ(view_.moves.size(), 1u);
}

TEST_F(PlayCycleTest, TheDialogStaysWhereItCoversNothingOrIsHeldOrHidden) {
  cycle_->Start();
  view_.own_rect = Rect{1000, 100, 1233, 500};  // beside the game
  timers_.Advance(1000);
  view_.own_rect.reset();  // hidden in the tray
  timers_.Advance(1000);
  view_.own_rect = Rect{700, 100, 933, 500};
  fake_.left_down = true;  // the user drags it
  timers_.Advance(1000);
  EXPECT_TRUE(view_.moves.empty());
  fake_.left_down = false;  // let go over the game, never moved before: now it goes
  timers_.Advance(600);
  EXPECT_EQ(view_.moves, (std::vector<Point>{Point{948, 100}}));
}

}  // namespace
}  // namespace vm::test
