// The assistant without a dialog on an X11 desktop: the real play cycle on a plain timer loop,
// status written to the console. Used to watch it play the practice board in a real browser
// and by the end-to-end tests.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/headless_console.h"
#include "app/loop_timer_service.h"
#include "app/play_cycle.h"
#include "game/engine.h"
#include "game/game_screen.h"
#include "game/play_flags.h"
#include "platform/x11/x11_platform.h"
#include "settings/settings.h"

namespace {

constexpr uint32_t kLoopCapMs = 100;  // the limits below are looked at this often at least

volatile std::sig_atomic_t g_stop = 0;

// Runs the cycle until a limit or a signal; 1 when games were asked for and not all seen.
int RunLoop(vm::Platform& platform, vm::GameScreen& screen, vm::Engine& engine,
            const vm::HeadlessOptions& options) {
  vm::ConsoleView view;
  vm::SystemClock clock;
  vm::PlayCycle* cycle = nullptr;
  vm::LoopTimerService timers([&platform] { return platform.TickCount(); },
                              [&cycle](int id) {
                                if (cycle != nullptr) cycle->OnTimer(id);
                              });
  vm::PlayCycle play(screen, engine, timers, view, clock);
  cycle = &play;
  play.Start();
  const uint32_t start = platform.TickCount();
  int status = 0;
  while (g_stop == 0) {
    if (options.autoplay && !screen.Flags().AutoPlayOn && screen.Tracker().IsGameLocated())
      play.ToggleAutoPlay();
    if (options.games > 0 && view.games >= options.games) break;
    if (options.seconds > 0 &&
        platform.TickCount() - start >= static_cast<uint32_t>(options.seconds) * 1000) {
      status = options.games > 0 ? 1 : 0;
      break;
    }
    platform.Sleep(timers.WaitMs(kLoopCapMs));
    timers.RunDue();
  }
  screen.Flags().AutoPlayOn = false;
  cycle = nullptr;
  std::printf("[learned] %d lines\n", screen.Store().GetLearnedCount());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  vm::HeadlessOptions options;
  if (!vm::ParseHeadlessOptions(argc, argv, options)) return 2;
  std::unique_ptr<vm::Platform> platform = vm::CreateX11Platform();
  if (platform == nullptr) {
    std::fprintf(stderr, "verimind-headless: cannot open the X display (is DISPLAY set?)\n");
    return 1;
  }
  std::signal(SIGINT, [](int) { g_stop = 1; });
  std::signal(SIGTERM, [](int) { g_stop = 1; });
  vm::SetPlatform(platform.get());
  vm::PrepareHeadlessRun();
  int status = 0;
  {
    vm::GameScreen screen;
    vm::Engine engine(screen.Flags());
    vm::LoadHeadlessQuestions(screen, options);
    vm::SetX11ConnectionLostHandler([&screen] { screen.Store().SavePending(); });
    status = RunLoop(*platform, screen, engine, options);
    vm::SetX11ConnectionLostHandler(nullptr);
  }  // the reader saves what it learned
  vm::SetPlatform(nullptr);
  return status;
}
