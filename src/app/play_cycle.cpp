#include "app/play_cycle.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "game/engine.h"
#include "game/game_screen.h"
#include "game/own_window_place.h"
#include "platform/mouse_input.h"
#include "settings/settings.h"
#include "ui/panes.h"

namespace vm {
namespace {

constexpr uint32_t kMonitorMs = 500;
constexpr uint32_t kFirstAutoPlayMs = 500;
constexpr uint32_t kRetryMs = 20;
constexpr uint32_t kClockMs = 1000;
constexpr uint32_t kRefocusMs = 500;
constexpr uint32_t kRefocusGraceMs = 3000;
constexpr uint32_t kSinglePlayMs = 3000;
constexpr uint32_t kHoldToStopMs = 3000;
constexpr double kHoldSlackPixels = 15.0;
constexpr int32_t kPointerLift = 25;
// Learned lines that could not be saved are tried again about every five seconds.
constexpr int kSaveRetryTicks = 10;
constexpr uint32_t kHourMs = 3'600'000;
// Hours of the limited play times, by the settings' PlayTime; kNoPlayTimeLimit lifts the limit.
constexpr uint32_t kPlayTimeHours[] = {1, 2, 4, 8, 16, 24};
static_assert(std::size(kPlayTimeHours) == kNoPlayTimeLimit);

bool PlayTimeLimited(int play_time) {
  return play_time >= 0 && play_time < kNoPlayTimeLimit;
}

}  // namespace

std::string ElapsedText(int64_t seconds) {
  // A clock set back shows no time rather than a negative one.
  const int64_t s = seconds < 0 ? 0 : seconds;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(s / 3600),
                static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
  return text;
}

PlayCycle::PlayCycle(GameScreen& screen, Engine& engine, TimerService& timers, PlayCycleView& view,
                     WallClock& clock)
    : screen_(screen),
      flags_(screen.Flags()),
      engine_(engine),
      timers_(timers),
      view_(view),
      clock_(clock) {}

const SettingsRecord& PlayCycle::RunSettings() const {
  return screen_.RunSettings();
}

uint32_t PlayCycle::Now() {
  return screen_.System().TickCount();
}

void PlayCycle::Start() {
  screen_.UseSettings(Settings);
  view_.SetPaneText(kGamesPane, GamesPaneText(0), true);
  ShowLearnedCount(true);
  timers_.Arm(IDT_MONITOR, kMonitorMs);
}

ScreenState PlayCycle::Read(bool looked) {
  ScreenState state = looked ? screen_.ReadLook() : screen_.ReadScreen();
  StayOutOfTheWay();
  ShowLearnedCount(false);
  return state;
}

void PlayCycle::ShowLearnedCount(bool always) {
  const int count = screen_.Store().GetLearnedCount();
  if (!always && count == shown_learned_) return;
  shown_learned_ = count;
  view_.SetPaneText(kLearnedPane, LearnedPaneText(count), true);
}

// What the user must act on comes before what the game shows: learned lines that cannot reach
// the disk, then a window over the question, then a click held back, then a display scaling
// the game cannot be read at.
void PlayCycle::SetStatus(const std::string& text) {
  for (const std::string& problem :
       {screen_.Store().LearnedFileProblem(),
        screen_.Reader().CoveredProblem(screen_.Look().cover_titles),
        screen_.Actions().LastClickRefusal(), screen_.Tracker().DisplayScaleProblem()}) {
    if (!problem.empty()) {
      view_.SetPaneText(kStatusPane, problem, true);
      return;
    }
  }
  view_.SetPaneText(kStatusPane, text, true);
}

void PlayCycle::ArmAutoPlayTick() {
  timers_.Arm(IDT_AUTOPLAY, PlayPacingMs(RunSettings().PlaySpeed));
}

void PlayCycle::OnTimer(int id) {
  switch (id) {
    case IDT_TRAY_HIDE:
      timers_.Stop(IDT_TRAY_HIDE);
      view_.HideToTray();
      break;
    case IDT_MONITOR:
      OnMonitorTimer();
      break;
    case IDT_AUTOPLAY:
      OnAutoPlayTimer();
      break;
    case IDT_PLAY_TIME_LIMIT:
      OnPlayTimeLimit();
      break;
    case IDT_ELAPSED_CLOCK:
      OnElapsedClock();
      break;
    case IDT_REFOCUS:
      OnRefocus();
      break;
    case IDT_HINT_RETRY:
      OnHintRetry();
      break;
    case IDT_STEP_RETRY:
      OnStepRetry();
      break;
    default:
      break;
  }
}

void PlayCycle::OnMonitorTimer() {
  timers_.Stop(IDT_MONITOR);
  // The tick never waits for another copy's lock; a save that found it taken tries again on
  // the next tick.
  if (screen_.Store().LockWasTaken() || ++save_retry_ticks_ >= kSaveRetryTicks) {
    save_retry_ticks_ = 0;
    screen_.Store().TrySavePending();
  }
  if (!view_.ReportWindowOpen()) {
    // A tick that had to look for the game reads what that look saw.
    const bool located = screen_.Tracker().IsGameLocated();
    if (located || screen_.Tracker().LocateGame()) {
      MonitorTick(!located);
    } else if (!screen_.Tracker().HasGameWindow()) {
      SetStatus("Game Not Found");
    } else if (!screen_.Tracker().IsGameLocated()) {
      SetStatus(screen_.Tracker().Tracking().NewGameWindow ? "searching for game area"
                                                           : "Searching for game area");
    }
  }
  timers_.Arm(IDT_MONITOR, kMonitorMs);
}

// Where the window manager or the user left the dialog over the game, the reader cannot see
// the game and no click may go through it. The user who puts it back there keeps it there;
// where no room was found, the game window moved or resized is tried again. The game window's
// place and the button come from the last read's look.
void PlayCycle::StayOutOfTheWay() {
  WindowTracker& tracker = screen_.Tracker();
  const DesktopLook& look = screen_.Look();
  const WindowHandle game = tracker.GameWindow();
  if (!tracker.IsGameLocated() || look.game_window != game || look.primary_down) return;
  const Rect window = look.game_rect;
  const bool tried = game == moved_aside_for_;
  if (tried && (!no_room_beside_ || *no_room_beside_ == window)) return;
  Rect own;
  if (!view_.OwnWindowRect(own) || !ScreenRectsOverlap(own, window)) return;
  moved_aside_for_ = game;
  const std::optional<Rect> page = GamePageOnScreen();
  if (screen_.Reader().PlacedPage() && !ScreenRectsOverlap(own, *page)) {
    no_room_beside_.reset();  // over the browser's other parts only
    return;
  }
  const std::vector<Rect> areas = screen_.System().MonitorWorkAreas();
  std::optional<Point> place = PlaceBesideGame(own, window, areas);
  // A browser as large as its monitor: beside its page at least.
  if (!place && page) place = PlaceBesideGame(own, *page, areas);
  if (place) {
    no_room_beside_.reset();
    view_.MoveOwnWindow(*place);
  } else {
    no_room_beside_ = window;
  }
}

// The game's page in screen coordinates: where the reader placed it in a window larger than
// the page, else the bottom left of the drawing area of a window the tracker sized to it.
std::optional<Rect> PlayCycle::GamePageOnScreen() {
  const Rect window = screen_.Look().game_rect;
  if (const std::optional<Rect> placed = screen_.Reader().PlacedPage()) {
    return Rect{window.left + placed->left, window.top + placed->top, window.left + placed->right,
                window.top + placed->bottom};
  }
  Rect client;
  if (!screen_.System().GetClientAreaRect(screen_.Tracker().GameWindow(), client)) {
    return std::nullopt;
  }
  return Rect{client.left, client.bottom - kPageHeight, client.left + kPageWidth, client.bottom};
}

void PlayCycle::MonitorTick(bool looked) {
  if (!flags_.AutoPlayOn) {
    const ScreenState state = Read(looked);
    UpdateCounters(state);
    view_.SetScreenState(state.Text());
    if (RunSettings().AlwaysHint)
      view_.SetTargets(engine_.ChooseTargets(state, screen_.Reader().Question()));
  }
  SetStatus(flags_.DecisionBusy ? "Thinking..."
            : flags_.AutoPlayOn ? "Playing..."
                                : "Monitoring game...");
}

void PlayCycle::ToggleAutoPlay() {
  if (!flags_.AutoPlayOn && !screen_.Tracker().LocateGame()) return;
  flags_.AutoPlayOn = !flags_.AutoPlayOn;
  if (flags_.AutoPlayOn && !flags_.SinglePlay) {
    Point p;
    // Lifts the pointer off whatever it rests on, so it does not hide the game.
    Platform& platform = screen_.System();
    if (platform.GetCursorPos(p)) platform.MovePointer({p.x, p.y - kPointerLift});
  }
  if (!flags_.AutoPlayOn) flags_.SinglePlay = false;
  if (flags_.AutoPlayOn) {
    timers_.Arm(IDT_AUTOPLAY, kFirstAutoPlayMs);
    play_started_ = Now();
    ArmPlayTimeLimit();
    AutoPlayStart = clock_.NowSeconds();
    OnElapsedClock();
    timers_.Arm(IDT_ELAPSED_CLOCK, kClockMs);
  } else {
    timers_.Stop(IDT_AUTOPLAY);
    timers_.Stop(IDT_PLAY_TIME_LIMIT);
    timers_.Stop(IDT_ELAPSED_CLOCK);
    // Nothing is clicked now, so nothing is held back.
    screen_.Actions().ForgetClickRefusal();
  }
  if (RunSettings().PlayTime < kNoPlayTimeLimit) SetAlwaysPlayAgain(true);
  if (flags_.AutoPlayOn && !screen_.Tracker().IsGameForeground())
    screen_.Tracker().ActivateGameWindow();
  if (flags_.AutoPlayOn) {
    timers_.Arm(IDT_REFOCUS, kRefocusMs);
  } else {
    timers_.Stop(IDT_REFOCUS);
  }
  view_.SetAutoPlayLook(flags_.AutoPlayOn);
}

void PlayCycle::OnAutoPlayTimer() {
  timers_.Stop(IDT_AUTOPLAY);
  if (!hold_clock_started_) {
    hold_clock_started_ = true;
    HoldStart = Now();
  }
  const bool looked = StepReady;
  if (StepReady) PlayStep();
  // Only ever switches off: AutoPlay may have stopped during the step.
  if (flags_.AutoPlayOn && !screen_.Tracker().HasGameWindow()) ToggleAutoPlay();
  CheckHoldToStop(looked);
  if (flags_.AutoPlayOn) ArmAutoPlayTick();
}

// A tick whose step read the game takes the button and the pointer from that read's look.
void PlayCycle::CheckHoldToStop(bool looked) {
  Platform& p = screen_.System();
  const DesktopLook& look = screen_.Look();
  if (!flags_.AutoPlayOn || !(looked ? look.primary_down : IsPrimaryButtonDown(p))) {
    HoldStart = Now();
    return;
  }
  Point at = look.pointer;
  if (looked ? !look.pointer_known : !p.GetCursorPos(at)) at = HoldAnchor;
  const double dx = static_cast<double>(at.x) - HoldAnchor.x;
  const double dy = static_cast<double>(at.y) - HoldAnchor.y;
  if (std::sqrt(dx * dx + dy * dy) > kHoldSlackPixels) {
    HoldAnchor = at;
    HoldStart = Now();
  }
  if (Now() - HoldStart >= kHoldToStopMs && !view_.IsAutoPlayButton(p.WindowFromPoint(at))) {
    ToggleAutoPlay();
  }
}

void PlayCycle::PlayStep() {
  const ScreenState state = Read();
  UpdateCounters(state);
  view_.SetScreenState(state.Text());
  if (!RunSettings().AlwaysPlayAgain && state.Shows(kTargetPlayAgain)) {
    ToggleAutoPlay();
    return;
  }
  StepReady = false;
  const std::vector<int> targets = engine_.ChooseTargets(state, screen_.Reader().Question());
  if (flags_.DecisionBusy) {
    timers_.Arm(IDT_STEP_RETRY, kRetryMs);
    return;
  }
  StepReady = screen_.Actions().ClickTargets(targets);
  if (flags_.SinglePlay && (!targets.empty() || Now() - SinglePlayStart >= kSinglePlayMs)) {
    ToggleAutoPlay();
  }
}

void PlayCycle::OnStepRetry() {
  if (flags_.DecisionBusy) return;
  timers_.Stop(IDT_STEP_RETRY);
  Read();
  if (flags_.AnswerPointValid()) {
    if (flags_.AutoPlayOn) screen_.Actions().ClickTargets({kAnswerTarget});
    if (flags_.SinglePlay) ToggleAutoPlay();
  } else {
    screen_.Actions().ForgetClickRefusal();
  }
  StepReady = true;
  if (flags_.AutoPlayOn) ArmAutoPlayTick();
}

void PlayCycle::OnShowHint() {
  if (!screen_.Tracker().IsGameLocated() || flags_.AutoPlayOn || !StepReady) return;
  const ScreenState state = Read();
  view_.SetScreenState(state.Text());
  UpdateCounters(state);
  const std::vector<int> targets = engine_.ChooseTargets(state, screen_.Reader().Question());
  if (flags_.DecisionBusy) {
    timers_.Arm(IDT_HINT_RETRY, kRetryMs);
  } else {
    view_.SetTargets(targets);
  }
}

void PlayCycle::OnHintRetry() {
  if (flags_.DecisionBusy) return;
  timers_.Stop(IDT_HINT_RETRY);
  const ScreenState state = Read();
  if (flags_.AnswerPointValid()) {
    view_.SetScreenState(state.Text());
    view_.SetTargets({kAnswerTarget});
  }
}

void PlayCycle::OnPlayHint() {
  if (!screen_.Tracker().IsGameLocated() || flags_.AutoPlayOn || !StepReady) return;
  SinglePlayStart = Now();
  flags_.SinglePlay = true;
  ToggleAutoPlay();
  // The fresh search for the game failed: no single play is under way.
  if (!flags_.AutoPlayOn) flags_.SinglePlay = false;
}

void PlayCycle::UpdateCounters(const ScreenState& state) {
  if (state.Shows(kTargetPlayAgain)) {
    if (GameInProgress) {
      GameInProgress = false;
      ++GamesCount;
      view_.SetPaneText(kGamesPane, GamesPaneText(GamesCount), true);
      ShowLearnedCount(true);
    }
  } else if (screen_.Tracker().IsGameForeground()) {
    GameInProgress = true;
  }
}

void PlayCycle::ArmPlayTimeLimit() {
  if (PlayTimeLimited(RunSettings().PlayTime)) {
    timers_.Arm(IDT_PLAY_TIME_LIMIT, kPlayTimeHours[RunSettings().PlayTime] * kHourMs);
  } else if (RunSettings().PlayTime == kNoPlayTimeLimit) {
    timers_.Stop(IDT_PLAY_TIME_LIMIT);
  }
}

void PlayCycle::SettingsReloaded() {
  screen_.UseSettings(Settings);
  // New options may decide differently on the same screen.
  flags_.ForceRedecide = true;
  if (!flags_.AutoPlayOn) return;
  // The reload forces play-again on under a limit; the running AutoPlay's limit is still
  // counted from its switch-on, so one that has run out stays run out.
  if (PlayTimeLimited(RunSettings().PlayTime)) {
    const uint32_t limit = kPlayTimeHours[RunSettings().PlayTime] * kHourMs;
    const uint32_t played = Now() - play_started_;
    if (played >= limit) {
      OnPlayTimeLimit();
    } else {
      timers_.Arm(IDT_PLAY_TIME_LIMIT, limit - played);
    }
  } else if (RunSettings().PlayTime == kNoPlayTimeLimit) {
    timers_.Stop(IDT_PLAY_TIME_LIMIT);
  }
}

void PlayCycle::OnPlayTimeLimit() {
  timers_.Stop(IDT_PLAY_TIME_LIMIT);
  SetAlwaysPlayAgain(false);
}

// The play-time limit switches the setting itself: the options dialog shows the switched
// value, and the run's copy must click by it.
void PlayCycle::SetAlwaysPlayAgain(bool on) {
  Settings.AlwaysPlayAgain = on;
  SettingsRecord run = screen_.RunSettings();
  run.AlwaysPlayAgain = on;
  screen_.UseSettings(run);
}

void PlayCycle::OnElapsedClock() {
  view_.SetPaneText(kClockPane, ElapsedText(clock_.NowSeconds() - AutoPlayStart), true);
}

void PlayCycle::OnRefocus() {
  timers_.Stop(IDT_REFOCUS);
  if (view_.OwnWindowActive()) {
    // The user works in one of our windows; once it closes the game gets its grace again.
    RefocusPending = false;
  } else if (!screen_.Tracker().IsGameForegroundNow() && !IsPrimaryButtonDown(screen_.System())) {
    if (!RefocusPending) {
      RefocusPending = true;
      timers_.Arm(IDT_REFOCUS, kRefocusGraceMs);
      return;
    }
    screen_.Tracker().ActivateGameWindow();
    RefocusPending = false;
  }
  timers_.Arm(IDT_REFOCUS, kRefocusMs);
}

}  // namespace vm
