#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/headless_console.h"
#include "app/headless_timers.h"
#include "platform/platform.h"

namespace vm {

class Engine;
class GameScreen;
class PlayCycle;

// The assistant without its dialog: the real play cycle on a backend's timers, its panes and
// the reader's notes written as console lines, until the games or the time asked for.
class HeadlessRun {
 public:
  HeadlessRun(Platform& platform, GameScreen& screen, Engine& engine, HeadlessOptions options,
              ConsoleLines out = PrintLine);

  // Where the backend's timer ticks go; ticks outside Run are dropped.
  void OnTimer(int id);
  // Plays until a limit is reached or stop() says so: 1 when games were asked for and not all
  // seen, else 0.
  int Run(HeadlessTimers& timers, const std::function<bool()>& stop);

 private:
  // The exit status once a limit is reached.
  std::optional<int> LimitReached(const PlayCycle& play, uint32_t start) const;

  Platform& platform_;
  GameScreen& screen_;
  Engine& engine_;
  HeadlessOptions options_;
  ConsoleLines out_;
  PlayCycle* cycle_ = nullptr;
};

}  // namespace vm
