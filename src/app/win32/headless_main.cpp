// The assistant without its dialog: the real play cycle on window timers, status written to
// the console. Used to watch it play the practice board and by the end-to-end tests.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/headless_console.h"
#include "app/play_cycle.h"
#include "app/win32/window_timer_service.h"
#include "game/engine.h"
#include "game/game_screen.h"
#include "game/play_flags.h"
#include "platform/win32/win32_headers.h"
#include "platform/win32/win32_platform.h"
#include "settings/settings.h"

int main(int argc, char** argv) {
  vm::HeadlessOptions options;
  if (!vm::ParseHeadlessOptions(argc, argv, options)) return 2;
  std::unique_ptr<vm::Platform> platform = vm::CreateWin32Platform();
  vm::SetPlatform(platform.get());
  vm::PrepareHeadlessRun();
  int status = 0;
  {
    vm::GameScreen screen;
    vm::Engine engine(screen.Flags());
    vm::LoadHeadlessQuestions(screen, options);
    vm::ConsoleView view;
    vm::SystemClock clock;
    vm::PlayCycle* cycle = nullptr;
    vm::TimerWindow window([&cycle](int id) {
      if (cycle != nullptr) cycle->OnTimer(id);
    });
    vm::PlayCycle play(screen, engine, window.Timers(), view, clock);
    cycle = &play;
    play.Start();
    const DWORD start = ::GetTickCount();
    MSG message;
    std::string refusal, scale_problem;
    while (true) {
      if (options.autoplay && !screen.Flags().AutoPlayOn && screen.Tracker().IsGameLocated())
        play.ToggleAutoPlay();
      vm::ReportChange("refused", screen.Actions().LastClickRefusal(), refusal);
      vm::ReportChange("scale", screen.Tracker().DisplayScaleProblem(), scale_problem);
      if (options.games > 0 && view.games >= options.games) break;
      if (options.seconds > 0 &&
          ::GetTickCount() - start >= static_cast<DWORD>(options.seconds) * 1000) {
        status = options.games > 0 ? 1 : 0;  // asked for games and did not see them all
        break;
      }
      // Wakes at least every 100 ms so the limits above are looked at.
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
      while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
      }
    }
    screen.Flags().AutoPlayOn = false;
    cycle = nullptr;
    std::printf("[learned] %d lines\n", screen.Store().GetLearnedCount());
  }  // the reader saves what it learned
  vm::SetPlatform(nullptr);
  return status;
}
