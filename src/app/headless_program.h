#pragma once

#include <functional>

#include "app/headless_console.h"
#include "app/headless_run.h"
#include "app/headless_timers.h"
#include "game/engine.h"
#include "game/game_screen.h"
#include "platform/platform.h"

namespace vm {

// verimind-headless on a backend's platform: installs it, makes the reader and the engine with
// the question lists of the options' folder, and plays until a limit, Ctrl+C or SIGTERM. What
// was learned is saved when this goes, the platform still installed.
class HeadlessProgram {
 public:
  HeadlessProgram(Platform& platform, const HeadlessOptions& options);
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  // For the backend's timers, which are made after this and go before it.
  std::function<void(int)> TickHandler();
  GameScreen& Screen() { return screen_; }
  // The program's exit status.
  int Run(HeadlessTimers& timers);

 private:
  // Made first and gone last: the platform is installed for as long as the reader lives.
  class Installed {
   public:
    explicit Installed(Platform& platform);
    ~Installed();
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
  };

  Installed installed_;
  GameScreen screen_;
  Engine engine_{screen_.Flags(), screen_.Rng()};
  HeadlessRun run_;
};

}  // namespace vm
