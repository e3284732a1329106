#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/play_cycle_view.h"
#include "app/timer_service.h"
#include "game/screen_state.h"
#include "image/geometry.h"

namespace vm {

class GameScreen;
class Engine;
struct PlayFlags;
struct SettingsRecord;

// The clockwork of the main dialog: timer ticks watch the game, count games, show hints and
// play. Each handler does one short step and re-arms a timer; nothing loops in the background.
class PlayCycle {
 public:
  PlayCycle(GameScreen& screen, Engine& engine, TimerService& timers, PlayCycleView& view,
            WallClock& clock);

  // The cycle's part of start-up: the run's copy of the settings, the counter panes and the
  // first timers.
  void Start();

  void OnTimer(int id);
  void ToggleAutoPlay();
  void OnShowHint();
  void OnPlayHint();
  void PlayStep();
  // looked: the tick has just taken its look at the desktop and found the game in it.
  void MonitorTick(bool looked = false);
  void UpdateCounters(const ScreenState& state);
  void ArmPlayTimeLimit();
  // The settings were loaded again (options dialog OK): the run takes a copy of them.
  void SettingsReloaded();

  // Cycle state, public for the dialog and for tests.
  bool StepReady = true;
  bool GameInProgress = true;
  bool RefocusPending = false;
  int GamesCount = 0;
  uint32_t SinglePlayStart = 0;
  int64_t AutoPlayStart = 0;
  Point HoldAnchor;
  uint32_t HoldStart = 0;

 private:
  // The one source of the settings the cycle works by: the run's copy, never the program's.
  const SettingsRecord& RunSettings() const;
  void OnMonitorTimer();
  void OnAutoPlayTimer();
  // looked: the tick's step took a look at the desktop.
  void CheckHoldToStop(bool looked);
  void OnStepRetry();
  void OnHintRetry();
  void OnPlayTimeLimit();
  void SetAlwaysPlayAgain(bool on);
  // The platform's tick count.
  uint32_t Now();
  void OnElapsedClock();
  void OnRefocus();
  void SetStatus(const std::string& text);
  void ArmAutoPlayTick();
  // A read of the game; a question learned by it shows in the Learned pane at once, and the
  // dialog steps off the game the read's look saw it over.
  // looked: of the look the tick has just taken, instead of a new one.
  ScreenState Read(bool looked = false);
  void ShowLearnedCount(bool always);
  // Moves the dialog off the game it covers, once for each game window, by the last look.
  void StayOutOfTheWay();
  std::optional<Rect> GamePageOnScreen();

  GameScreen& screen_;
  PlayFlags& flags_;
  Engine& engine_;
  TimerService& timers_;
  PlayCycleView& view_;
  WallClock& clock_;
  bool hold_clock_started_ = false;
  int save_retry_ticks_ = 0;
  int shown_learned_ = -1;
  uint32_t play_started_ = 0;  // tick of the latest switch-on
  // The game window the dialog last stepped aside for, and where that window was when no
  // room was found beside it: a window moved or resized is tried again.
  WindowHandle moved_aside_for_ = 0;
  std::optional<Rect> no_room_beside_;
};

// A span of seconds as "%H:%M:%S", the hours going on past 24.
std::string ElapsedText(int64_t seconds);

}  // namespace vm
