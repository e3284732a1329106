// The assistant without a dialog on an X11 desktop: the real play cycle on a plain timer loop,
// status written to the console. Used to watch it play the practice board in a real browser
// and by the end-to-end tests.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/loop_timer_service.h"
#include "app/play_cycle.h"
#include "game/engine.h"
#include "game/game_screen.h"
#include "game/play_flags.h"
#include "image/templates.h"
#include "platform/random.h"
#include "platform/x11/x11_platform.h"
#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "settings/settings.h"

namespace {

constexpr uint32_t kLoopCapMs = 100;  // the limits below are looked at this often at least

volatile std::sig_atomic_t g_stop = 0;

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
    if (pane < 0 || pane >= 6) return false;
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

// Runs the cycle until a limit or a signal; 1 when games were asked for and not all seen.
int RunLoop(vm::Platform& platform, vm::GameScreen& screen, vm::Engine& engine,
            const Options& options) {
  ConsoleView view;
  SystemClock clock;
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
    if (options.autoplay && !vm::AutoPlayOn && screen.IsGameLocated()) play.ToggleAutoPlay();
    if (options.games > 0 && view.games >= options.games) break;
    if (options.seconds > 0 &&
        platform.TickCount() - start >= static_cast<uint32_t>(options.seconds) * 1000) {
      status = options.games > 0 ? 1 : 0;
      break;
    }
    platform.Sleep(timers.WaitMs(kLoopCapMs));
    timers.RunDue();
  }
  vm::AutoPlayOn = false;
  cycle = nullptr;
  std::printf("[learned] %d lines\n", screen.GetLearnedCount());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  std::unique_ptr<vm::Platform> platform = vm::CreateX11Platform();
  if (platform == nullptr) {
    std::fprintf(stderr, "verimind-headless: cannot open the X display (is DISPLAY set?)\n");
    return 1;
  }
  std::signal(SIGINT, [](int) { g_stop = 1; });
  std::signal(SIGTERM, [](int) { g_stop = 1; });
  vm::SetPlatform(platform.get());
  vm::BuildInitialScreenState();
  vm::SeedRandomFromClock();
  vm::SetTemplateOverrideFolder(vm::PicturesFolder());
  const std::string folder = options.folder.empty() ? vm::GetProgramFolder() : options.folder;
  int status = 0;
  {
    vm::Engine engine;
    vm::GameScreen screen;
    screen.LoadLearnedQuestions(vm::JoinPath(folder, "questions.txt"));
    screen.LoadCoreQuestions(vm::JoinPath(folder, "questionsCore.txt"));
    vm::SetX11ConnectionLostHandler([&screen] { screen.SaveLearnedQuestions(); });
    status = RunLoop(*platform, screen, engine, options);
    vm::SetX11ConnectionLostHandler(nullptr);
  }  // the reader saves what it learned
  vm::SetPlatform(nullptr);
  return status;
}
