#include "app/play_cycle.h"

#include <cmath>
#include <cstdio>

#include "game/engine.h"
#include "game/game_screen.h"
#include "game/play_flags.h"
#include "game/window_tracking.h"
#include "platform/mouse_input.h"
#include "settings/settings.h"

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
// Hours of the limited play times, by Settings.PlayTime; kNoPlayLimit lifts the limit.
constexpr uint32_t kPlayTimeHours[] = {1, 2, 4, 8, 16, 24};
constexpr int kNoPlayLimit = 6;

bool PlayTimeLimited(int play_time) {
  return play_time >= 0 && play_time < kNoPlayLimit;
}

uint32_t Now() {
  return ActivePlatform().TickCount();
}

bool AnswerPointValid() {
  const Point p = AnswerPoint;
  return p.x > -1 && p.y > -1;
}

}  // namespace

bool BugReportWindowOpen() {
  Platform& p = ActivePlatform();
  for (WindowHandle w : p.TopLevelWindows()) {
    if (p.WindowClassName(w) == "libBRDlg" && p.WindowTitle(w) == "Send Bug Report") return true;
  }
  return false;
}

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
    : screen_(screen), engine_(engine), timers_(timers), view_(view), clock_(clock) {}

void PlayCycle::Start() {
  view_.SetPaneText(2, "Games: 0", true);
  ShowLearnedCount(true);
  timers_.Arm(IDT_MONITOR, kMonitorMs);
}

std::string PlayCycle::Read() {
  std::string state = screen_.ReadScreen();
  ShowLearnedCount(false);
  return state;
}

void PlayCycle::ShowLearnedCount(bool always) {
  const int count = screen_.GetLearnedCount();
  if (!always && count == shown_learned_) return;
  shown_learned_ = count;
  view_.SetPaneText(4, "Learned: " + std::to_string(count), true);
}

// What the user must act on comes before what the game shows: learned lines that cannot reach
// the disk, then a click held back, then a display scaling the game cannot be read at.
void PlayCycle::SetStatus(const std::string& text) {
  for (const std::string& problem :
       {screen_.LearnedFileProblem(), screen_.LastClickRefusal(), screen_.DisplayScaleProblem()}) {
    if (!problem.empty()) {
      view_.SetPaneText(0, problem, true);
      return;
    }
  }
  view_.SetPaneText(0, text, true);
}

void PlayCycle::ArmAutoPlayTick() {
  timers_.Arm(IDT_AUTOPLAY, static_cast<uint32_t>(Settings.PlaySpeed) * 301);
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
  if (++save_retry_ticks_ >= kSaveRetryTicks) {
    save_retry_ticks_ = 0;
    screen_.SaveLearnedQuestions();
  }
  if (!BugReportWindowOpen()) {
    if (screen_.IsGameLocated() || screen_.LocateGame()) {
      MonitorTick();
    } else if (!screen_.HasGameWindow()) {
      SetStatus("Game Not Found");
    } else if (!screen_.IsGameLocated()) {
      SetStatus(NewGameWindow ? "searching for game area" : "Searching for game area");
    }
  }
  timers_.Arm(IDT_MONITOR, kMonitorMs);
}

void PlayCycle::MonitorTick() {
  if (!AutoPlayOn) {
    const std::string state = Read();
    UpdateCounters(state);
    view_.SetScreenState(state);
    if (Settings.AlwaysHint) view_.SetTargets(engine_.ChooseTargets(state));
  }
  SetStatus(DecisionBusy ? "Thinking..." : AutoPlayOn ? "Playing..." : "Monitoring game...");
}

void PlayCycle::ToggleAutoPlay() {
  if (!AutoPlayOn && !screen_.LocateGame()) return;
  AutoPlayOn = !AutoPlayOn;
  if (AutoPlayOn && !SinglePlay) {
    Point p;
    // Lifts the pointer off whatever it rests on, so it does not hide the game.
    if (ActivePlatform().GetCursorPos(p)) MoveCursorTo(p.x, p.y - kPointerLift);
  }
  if (!AutoPlayOn) SinglePlay = false;
  if (AutoPlayOn) {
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
  }
  if (Settings.PlayTime < kNoPlayLimit) Settings.AlwaysPlayAgain = true;
  if (AutoPlayOn && !screen_.IsGameForeground()) screen_.ActivateGameWindow();
  if (AutoPlayOn) {
    timers_.Arm(IDT_REFOCUS, kRefocusMs);
  } else {
    timers_.Stop(IDT_REFOCUS);
  }
  view_.SetAutoPlayLook(AutoPlayOn);
}

void PlayCycle::OnAutoPlayTimer() {
  timers_.Stop(IDT_AUTOPLAY);
  if (!hold_clock_started_) {
    hold_clock_started_ = true;
    HoldStart = Now();
  }
  if (StepReady) PlayStep();
  // Only ever switches off: AutoPlay may have stopped during the step.
  if (AutoPlayOn && !screen_.HasGameWindow()) ToggleAutoPlay();
  CheckHoldToStop();
  if (AutoPlayOn) ArmAutoPlayTick();
}

void PlayCycle::CheckHoldToStop() {
  Platform& p = ActivePlatform();
  if (!IsPrimaryButtonDown() || !AutoPlayOn) {
    HoldStart = Now();
    return;
  }
  Point at;
  if (!p.GetCursorPos(at)) at = HoldAnchor;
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
  const std::string state = Read();
  UpdateCounters(state);
  view_.SetScreenState(state);
  if (!Settings.AlwaysPlayAgain && state.size() > kTargetPlayAgain &&
      state[kTargetPlayAgain] == 'X') {
    ToggleAutoPlay();
    return;
  }
  StepReady = false;
  const std::vector<int> targets = engine_.ChooseTargets(state);
  if (DecisionBusy) {
    timers_.Arm(IDT_STEP_RETRY, kRetryMs);
    return;
  }
  StepReady = screen_.ClickTargets(targets);
  if (SinglePlay && (!targets.empty() || Now() - SinglePlayStart >= kSinglePlayMs)) {
    ToggleAutoPlay();
  }
}

void PlayCycle::OnStepRetry() {
  if (DecisionBusy) return;
  timers_.Stop(IDT_STEP_RETRY);
  Read();
  if (AnswerPointValid()) {
    if (AutoPlayOn) screen_.ClickTargets({kAnswerTarget});
    if (SinglePlay) ToggleAutoPlay();
  }
  StepReady = true;
  if (AutoPlayOn) ArmAutoPlayTick();
}

void PlayCycle::OnShowHint() {
  if (!screen_.IsGameLocated() || AutoPlayOn || !StepReady) return;
  const std::string state = Read();
  view_.SetScreenState(state);
  UpdateCounters(state);
  const std::vector<int> targets = engine_.ChooseTargets(state);
  if (DecisionBusy) {
    timers_.Arm(IDT_HINT_RETRY, kRetryMs);
  } else {
    view_.SetTargets(targets);
  }
}

void PlayCycle::OnHintRetry() {
  if (DecisionBusy) return;
  timers_.Stop(IDT_HINT_RETRY);
  const std::string state = Read();
  if (AnswerPointValid()) {
    view_.SetScreenState(state);
    view_.SetTargets({kAnswerTarget});
  }
}

void PlayCycle::OnPlayHint() {
  if (!screen_.IsGameLocated() || AutoPlayOn || !StepReady) return;
  SinglePlayStart = Now();
  SinglePlay = true;
  ToggleAutoPlay();
  // The fresh search for the game failed: no single play is under way.
  if (!AutoPlayOn) SinglePlay = false;
}

void PlayCycle::UpdateCounters(const std::string& state) {
  if (state.size() > kTargetPlayAgain && state[kTargetPlayAgain] == 'X') {
    if (GameInProgress) {
      GameInProgress = false;
      ++GamesCount;
      view_.SetPaneText(2, "Games: " + std::to_string(GamesCount), true);
      ShowLearnedCount(true);
    }
  } else if (screen_.IsGameForeground()) {
    GameInProgress = true;
  }
}

void PlayCycle::ArmPlayTimeLimit() {
  if (PlayTimeLimited(Settings.PlayTime)) {
    timers_.Arm(IDT_PLAY_TIME_LIMIT, kPlayTimeHours[Settings.PlayTime] * kHourMs);
  } else if (Settings.PlayTime == kNoPlayLimit) {
    timers_.Stop(IDT_PLAY_TIME_LIMIT);
  }
}

void PlayCycle::SettingsReloaded() {
  if (!AutoPlayOn) return;
  // The reload forces play-again on under a limit; the running AutoPlay's limit is still
  // counted from its switch-on, so one that has run out stays run out.
  if (PlayTimeLimited(Settings.PlayTime)) {
    const uint32_t limit = kPlayTimeHours[Settings.PlayTime] * kHourMs;
    const uint32_t played = Now() - play_started_;
    if (played >= limit) {
      OnPlayTimeLimit();
    } else {
      timers_.Arm(IDT_PLAY_TIME_LIMIT, limit - played);
    }
  } else if (Settings.PlayTime == kNoPlayLimit) {
    timers_.Stop(IDT_PLAY_TIME_LIMIT);
  }
}

void PlayCycle::OnPlayTimeLimit() {
  timers_.Stop(IDT_PLAY_TIME_LIMIT);
  Settings.AlwaysPlayAgain = false;
}

void PlayCycle::OnElapsedClock() {
  view_.SetPaneText(1, ElapsedText(clock_.NowSeconds() - AutoPlayStart), true);
}

void PlayCycle::OnRefocus() {
  timers_.Stop(IDT_REFOCUS);
  if (view_.OwnWindowActive()) {
    // The user works in one of our windows; once it closes the game gets its grace again.
    RefocusPending = false;
  } else if (!screen_.IsGameForeground() && !IsPrimaryButtonDown()) {
    if (!RefocusPending) {
      RefocusPending = true;
      timers_.Arm(IDT_REFOCUS, kRefocusGraceMs);
      return;
    }
    screen_.ActivateGameWindow();
    RefocusPending = false;
  }
  timers_.Arm(IDT_REFOCUS, kRefocusMs);
}

}  // namespace vm
