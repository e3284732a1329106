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
constexpr uint32_t kClockDelayMs = 60000;
constexpr uint32_t kRefocusMs = 500;
constexpr uint32_t kRefocusGraceMs = 3000;
constexpr uint32_t kSinglePlayMs = 3000;
constexpr uint32_t kHoldToStopMs = 3000;
constexpr double kHoldSlackPixels = 15.0;
constexpr int32_t kPointerLift = 25;
// Learned lines that could not be saved are tried again about every five seconds.
constexpr int kSaveRetryTicks = 10;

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
  const int64_t day = ((seconds % 86400) + 86400) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(day / 3600),
                static_cast<int>(day / 60 % 60), static_cast<int>(day % 60));
  return text;
}

PlayCycle::PlayCycle(GameScreen& screen, Engine& engine, TimerService& timers, PlayCycleView& view,
                     WallClock& clock)
    : screen_(screen), engine_(engine), timers_(timers), view_(view), clock_(clock) {}

void PlayCycle::Start() {
  view_.SetPaneText(2, "Games: 0", true);
  view_.SetPaneText(4, "Learned: " + std::to_string(screen_.GetLearnedCount()), true);
  timers_.Arm(IDT_MONITOR, kMonitorMs);
  timers_.Arm(IDT_CLOCK_DELAY, kClockDelayMs);
}

// A learned file that cannot be written matters more than what the game shows.
void PlayCycle::SetStatus(const std::string& text) {
  const std::string problem = screen_.LearnedFileProblem();
  view_.SetPaneText(0, problem.empty() ? text : problem, true);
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
    case IDT_CLOCK_DELAY:
      OnClockDelay();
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
    const std::string state = screen_.ReadScreen();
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
    ArmPlayTimeLimit();
    AutoPlayStart = clock_.NowSeconds();
    timers_.Arm(IDT_ELAPSED_CLOCK, kClockMs);
  } else {
    timers_.Stop(IDT_AUTOPLAY);
    timers_.Stop(IDT_PLAY_TIME_LIMIT);
    timers_.Stop(IDT_ELAPSED_CLOCK);
  }
  if (Settings.PlayTime < 6) Settings.AlwaysPlayAgain = true;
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
  if (!screen_.HasGameWindow()) ToggleAutoPlay();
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
  const std::string state = screen_.ReadScreen();
  UpdateCounters(state);
  view_.SetScreenState(state);
  if (!Settings.AlwaysPlayAgain && state.size() > 12 && state[12] == 'X') {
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
  screen_.ReadScreen();
  if (AnswerPointValid()) {
    if (AutoPlayOn) screen_.ClickTargets({kAnswerTarget});
    if (SinglePlay) ToggleAutoPlay();
  }
  StepReady = true;
  if (AutoPlayOn) ArmAutoPlayTick();
}

void PlayCycle::OnShowHint() {
  if (!screen_.IsGameLocated() || AutoPlayOn || !StepReady) return;
  const std::string state = screen_.ReadScreen();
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
  const std::string state = screen_.ReadScreen();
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
}

void PlayCycle::UpdateCounters(const std::string& state) {
  if (state.size() > 12 && state[12] == 'X') {
    if (GameInProgress) {
      GameInProgress = false;
      ++GamesCount;
      view_.SetPaneText(2, "Games: " + std::to_string(GamesCount), true);
      view_.SetPaneText(4, "Learned: " + std::to_string(screen_.GetLearnedCount()), true);
    }
  } else if (screen_.IsGameForeground()) {
    GameInProgress = true;
  }
}

void PlayCycle::ArmPlayTimeLimit() {
  static constexpr uint32_t kHours[] = {1, 2, 4, 8, 16, 24};
  if (Settings.PlayTime >= 0 && Settings.PlayTime < 6) {
    timers_.Arm(IDT_PLAY_TIME_LIMIT, kHours[Settings.PlayTime] * 3600000u);
  } else if (Settings.PlayTime == 6) {
    timers_.Stop(IDT_PLAY_TIME_LIMIT);
  }
}

void PlayCycle::OnPlayTimeLimit() {
  timers_.Stop(IDT_PLAY_TIME_LIMIT);
  Settings.AlwaysPlayAgain = false;
}

void PlayCycle::OnClockDelay() {
  timers_.Stop(IDT_CLOCK_DELAY);
  ClockEnabled = true;
}

void PlayCycle::OnElapsedClock() {
  if (ClockEnabled) view_.SetPaneText(1, ElapsedText(clock_.NowSeconds() - AutoPlayStart), true);
}

void PlayCycle::OnRefocus() {
  timers_.Stop(IDT_REFOCUS);
  if (!screen_.IsGameForeground() && !IsPrimaryButtonDown()) {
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
