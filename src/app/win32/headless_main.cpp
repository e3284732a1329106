// The assistant without its dialog: the real play cycle on window timers, status written to
// the console. Used to watch it play the practice board and by the end-to-end tests.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/play_cycle.h"
#include "app/win32/window_timer_service.h"
#include "game/engine.h"
#include "game/game_screen.h"
#include "game/play_flags.h"
#include "image/templates.h"
#include "platform/random.h"
#include "platform/win32/win32_headers.h"
#include "platform/win32/win32_platform.h"
#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "settings/settings.h"

namespace {

struct Options {
  bool autoplay = false;
  int games = 0;       // stop after this many counted games; 0 for no limit
  int seconds = 0;     // stop after this long; 0 for no limit
  std::string folder;  // where questions.txt and questionsCore.txt are
};

class ConsoleView : public vm::PlayCycleView {
 public:
  int games = 0;
  bool SetPaneText(int pane, const std::string& text, bool) override {
    if (pane >= 6) return false;
    if (text != last_[pane]) {
      last_[pane] = text;
      if (pane != 1) std::printf("[%s] %s\n", kNames[pane], text.c_str());
      std::fflush(stdout);
    }
    if (pane == 2) games = std::atoi(text.c_str() + std::strlen("Games: "));
    return true;
  }
  void SetAutoPlayLook(bool on) override {
    std::printf("[autoplay] %s\n", on ? "on" : "off");
    std::fflush(stdout);
  }
  void SetScreenState(const std::string&) override {}
  void SetTargets(const std::vector<int>&) override {}
  bool IsAutoPlayButton(vm::WindowHandle) override { return false; }
  void HideToTray() override {}
  bool OwnWindowActive() override { return false; }

 private:
  static constexpr const char* kNames[6] = {"status", "time", "games", "report", "learned", ""};
  std::string last_[6];
};

class SystemClock : public vm::WallClock {
 public:
  int64_t NowSeconds() override { return static_cast<int64_t>(std::time(nullptr)); }
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--games" && has_value) {
      options.games = std::atoi(argv[++i]);
    } else if (arg == "--seconds" && has_value) {
      options.seconds = std::atoi(argv[++i]);
    } else if (arg == "--speed" && has_value) {
      vm::Settings.PlaySpeed = std::atoi(argv[++i]);
    } else if (arg == "--folder" && has_value) {
      options.folder = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: verimind-headless [--autoplay] [--games N] [--seconds S] "
                   "[--speed 1..10] [--folder DIR]\n");
      return false;
    }
  }
  if (vm::Settings.PlaySpeed < 1 || vm::Settings.PlaySpeed > 10) vm::Settings.PlaySpeed = 2;
  return true;
}

// Prints a reader's note when it changes to a new, non-empty text.
void ReportChange(const char* name, const std::string& text, std::string& last) {
  if (text == last) return;
  last = text;
  if (text.empty()) return;
  std::printf("[%s] %s\n", name, text.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  std::unique_ptr<vm::Platform> platform = vm::CreateWin32Platform();
  vm::SetPlatform(platform.get());
  vm::BuildInitialScreenState();
  vm::SeedRandomFromClock();
  vm::SetTemplateOverrideFolder(vm::PicturesFolder());
  const std::string folder = options.folder.empty() ? vm::GetProgramFolder() : options.folder;
  int status = 0;
  {
    vm::Engine engine;
    vm::GameScreen screen;
    screen.LoadLearnedQuestions(vm::JoinPath(folder, vm::kLearnedFileName));
    screen.LoadCoreQuestions(vm::JoinPath(folder, vm::kCoreFileName));
    ConsoleView view;
    SystemClock clock;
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
      if (options.autoplay && !vm::AutoPlayOn && screen.IsGameLocated()) play.ToggleAutoPlay();
      ReportChange("refused", screen.LastClickRefusal(), refusal);
      ReportChange("scale", screen.DisplayScaleProblem(), scale_problem);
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
    vm::AutoPlayOn = false;
    cycle = nullptr;
    std::printf("[learned] %d lines\n", screen.GetLearnedCount());
  }  // the reader saves what it learned
  vm::SetPlatform(nullptr);
  return status;
}
