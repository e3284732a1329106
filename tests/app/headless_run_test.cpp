// The headless loop on a fake desktop: its own loop timers on the fake clock, its console lines
// collected instead of printed.
#include "app/headless_run.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/headless_console.h"
#include "app/headless_timers.h"
#include "game/engine.h"
#include "platform/fake_platform.h"
#include "tests/game/synthetic_game.h"
#include "ui/panes.h"
#include "ui/timer_ids.h"

namespace vm::test {
namespace {

class HeadlessRunTest : public SyntheticGame {
 protected:
  static constexpr Rect kBrowserRect{100, 50, 100 + kW, 50 + kH};
  // Over the end-of-game button, where the reader measures nothing: only the click is refused.
  static constexpr Rect kCoverRect{440, 560, 660, 640};

  void SetUp() override {
    SyntheticGame::SetUp();
    FreshEngine();
    SetPlatform(&fake_);
    browser_ = fake_.AddWindow(
        {0, "Chrome_WidgetWin_1", "Trivia - Chromium", kBrowserRect, true, false, EndOfGame()});
    fake_.foreground = browser_;
    fake_.cursor = {400, 400};
  }
  void TearDown() override {
    engine_.reset();
    SetPlatform(nullptr);
    SyntheticGame::TearDown();
  }

  // The engine of the current screen, its worker's job done at once.
  void FreshEngine() {
    engine_ = std::make_unique<Engine>(screen_->Flags(), screen_->Rng());
    engine_->SetWorkerLauncher([](std::function<void()> work) {
      work();
      return true;
    });
  }
  HeadlessRun MakeRun(const HeadlessOptions& options) {
    return HeadlessRun(fake_, *screen_, *engine_, options,
                       [this](const std::string& line) { lines_.push_back(line); });
  }
  // Plays until a limit or the fake clock reaches stop_ms; the exit status.
  int Play(const HeadlessOptions& options, uint32_t stop_ms = 600'000) {
    HeadlessRun run = MakeRun(options);
    PlatformLoopTimers timers(fake_, [&run](int id) { run.OnTimer(id); });
    return run.Run(timers, [this, stop_ms] { return fake_.tick >= stop_ms; });
  }
  std::ptrdiff_t Count(const std::string& line) const {
    return std::count(lines_.begin(), lines_.end(), line);
  }

  Platform& GamePlatform() override { return fake_; }

  FakePlatform fake_{1920, 1080};
  std::unique_ptr<Engine> engine_;
  WindowHandle browser_ = 0;
  std::vector<std::string> lines_;
};

TEST_F(HeadlessRunTest, ItEndsAtTheGamesAskedForOrAtTheTimeLimit) {
  const struct {
    const char* name;
    bool end_screen;  // the game counts one game at once; otherwise no game is found
    int games, seconds;
    int status;
    bool timed_out;
  } cases[] = {
      {"the game seen", true, 1, 30, 0, false},
      {"games asked for, none seen", false, 1, 2, 1, true},
      {"only a time asked for", false, 0, 2, 0, true},
      {"a game seen but more asked for", true, 2, 2, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshScreen();
    FreshEngine();
    lines_.clear();
    fake_.tick = 0;
    fake_.Window(browser_)->picture = c.end_screen ? EndOfGame() : Filled(kW + 1, kH + 1, 0x909090);
    HeadlessOptions options;
    options.games = c.games;
    options.seconds = c.seconds;
    EXPECT_EQ(Play(options), c.status);
    const uint32_t limit_ms = static_cast<uint32_t>(c.seconds) * 1000;
    EXPECT_EQ(fake_.tick >= limit_ms, c.timed_out) << fake_.tick;
    EXPECT_EQ(Count("[games] Games: 1"), c.end_screen ? 1 : 0);
    ASSERT_FALSE(lines_.empty());
    EXPECT_EQ(lines_.back(), "[learned] 0 lines");
  }
}

// A note is printed when it appears, not at every turn of the loop while it stays.
TEST_F(HeadlessRunTest, ClickRefusalsAndScaleProblemsArePrintedOnceEach) {
  Settings.AlwaysPlayAgain = true;
  const WindowHandle cover =
      fake_.AddWindow({0, "Notification", "Note", kCoverRect, true, false, {}});
  fake_.BringToTop(cover);
  fake_.display_scale = 1.75;
  HeadlessOptions options;
  options.autoplay = true;
  EXPECT_EQ(Play(options, 5000), 0);
  EXPECT_EQ(Count("[autoplay] on"), 1);
  EXPECT_EQ(Count("[refused] Game covered: no click"), 1);
  EXPECT_EQ(
      Count("[scale] Scaling 175 % cannot be used: set the display to 100, 125, 150 or 200 %"), 1);
  for (const PointerInput& e : fake_.PointerInputs()) {
    EXPECT_TRUE(e.kind != PointerInput::Kind::kPress) << "a click under the cover";
  }
}

// A backend's timer may still tick after the run: the cycle it would reach is gone.
TEST_F(HeadlessRunTest, AStopEndsTheRunAndLaterTicksAreDropped) {
  HeadlessOptions options;
  options.autoplay = true;
  HeadlessRun run = MakeRun(options);
  PlatformLoopTimers timers(fake_, [&run](int id) { run.OnTimer(id); });
  EXPECT_EQ(run.Run(timers, [this] { return fake_.tick >= 3000; }), 0);
  EXPECT_EQ(Count("[autoplay] on"), 1);
  EXPECT_FALSE(Flags().AutoPlayOn);
  EXPECT_EQ(lines_.back(), "[learned] 0 lines");
  const size_t printed = lines_.size();
  fake_.tick += 10'000;
  timers.WaitAndRun(0);
  run.OnTimer(IDT_MONITOR);
  EXPECT_EQ(lines_.size(), printed);
}

TEST(ConsoleView, EachPaneIsPrintedUnderItsNameWhenItChangesAndTheClockNever) {
  std::vector<std::string> lines;
  ConsoleView view([&lines](const std::string& line) { lines.push_back(line); });
  const struct {
    int pane;
    const char* text;
    bool taken;
    const char* line;  // empty: nothing printed
  } steps[] = {
      {kStatusPane, "Monitoring game...", true, "[status] Monitoring game..."},
      {kStatusPane, "Monitoring game...", true, ""},
      {kClockPane, "00:00:01", true, ""},
      {kGamesPane, "Games: 1", true, "[games] Games: 1"},
      {kScreenPane, "Screen: 1:0,0", true, "[report] Screen: 1:0,0"},
      {kLearnedPane, "Learned: 3", true, "[learned] Learned: 3"},
      {kStatusPane, "Playing...", true, "[status] Playing..."},
      {kPaneCount, "nowhere", false, ""},
      {-1, "nowhere", false, ""},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.pane);
    lines.clear();
    EXPECT_EQ(view.SetPaneText(s.pane, s.text, true), s.taken);
    EXPECT_EQ(lines, std::string(s.line).empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{s.line});
  }
  lines.clear();
  view.SetAutoPlayLook(true);
  view.Note("refused", "");
  view.Note("refused", "Game covered: no click");
  view.Note("refused", "Game covered: no click");
  view.Note("scale", "Game covered: no click");
  view.Note("refused", "");
  view.Note("refused", "Game covered: no click");
  EXPECT_EQ(lines, (std::vector<std::string>{"[autoplay] on", "[refused] Game covered: no click",
                                             "[scale] Game covered: no click",
                                             "[refused] Game covered: no click"}));
}

// The program without a dialog takes the counts of --games the desktop program takes.
TEST(HeadlessOptions, GamesTakeACountFromOneToTheMost) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    int games;
  } cases[] = {
      {{"--games", "3"}, true, 3},
      {{"--games", "100000"}, true, 100000},
      {{}, true, 0},
      {{"--games"}, false, 0},
      {{"--games", "0"}, false, 0},
      {{"--games", "-2"}, false, 0},
      {{"--games", "3x"}, false, 0},
      {{"--games", ""}, false, 0},
      {{"--games", "100001"}, false, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> storage{"verimind-headless"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& text : storage) argv.push_back(text.data());
    HeadlessOptions options;
    const std::string name = c.args.empty() ? "(none)" : c.args.back();
    EXPECT_EQ(ParseHeadlessOptions(static_cast<int>(argv.size()), argv.data(), options), c.ok)
        << name;
    if (c.ok) {
      EXPECT_EQ(options.games, c.games) << name;
    }
  }
}

}  // namespace
}  // namespace vm::test
