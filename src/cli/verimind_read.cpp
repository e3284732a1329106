// Reads stored screenshots of the game window as successive reads of one run.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/read_options.h"
#include "cli/read_report.h"
#include "game/game_screen.h"
#include "game/question_store.h"
#include "image/image_file.h"
#include "image/window_capture.h"
#include "settings/settings.h"

namespace {

// Stands for the game window: any handle but the desktop's makes the tests crop the capture.
constexpr vm::WindowHandle kStoredWindow = 1;
constexpr int kPhases = 6;

// One read per search phase at most, so a lost game is looked for everywhere before it is
// called not found; a house-icon fallback is kept only when no locator turns up.
std::string ReadPicture(vm::GameScreen& screen, bool& browser_adjusted) {
  std::string state;
  for (int attempt = 0; attempt < kPhases; ++attempt) {
    state = screen.ReadCapture(browser_adjusted);
    // A Chromium window is resized once its house icon has been seen; from then on the
    // reader trusts the icon when no locator is found.
    browser_adjusted = browser_adjusted || vm::HomeIconFound;
    const bool fallback = vm::ScreenMode == 7 || vm::ScreenMode == 8;
    if (vm::GameAreaLocated && !fallback) break;
  }
  return state;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  vm::ReadOptions options;
  std::string error;
  if (!vm::ParseReadOptions(args, options, error)) {
    std::fprintf(stderr, "verimind-read: %s\n%s", error.c_str(), vm::kReadUsage);
    return 2;
  }
  vm::Settings.playmodes = options.playmodes;
  vm::BuildInitialScreenState();
  int status = 0;
  {
    vm::GameScreen screen;
    screen.SetGameWindow(kStoredWindow);
    if (!options.learned_file.empty()) screen.LoadLearnedQuestions(options.learned_file);
    if (!options.core_file.empty()) screen.LoadCoreQuestions(options.core_file);
    bool browser_adjusted = false;
    for (const std::string& shot : options.shots) {
      vm::WindowCapture = vm::LoadImageFile(shot);
      if (vm::WindowCapture.Empty()) {
        std::fprintf(stderr, "verimind-read: cannot read picture %s\n", shot.c_str());
        status = 1;
        continue;
      }
      const int before = screen.GetLearnedCount();
      const std::string state = ReadPicture(screen, browser_adjusted);
      std::optional<std::string> learned;
      if (screen.GetLearnedCount() > before) learned = vm::Questions.Learned().Lines().back();
      const vm::ReadReport report = vm::ReportOfRead(shot, screen, state, learned);
      std::printf("%s\n", (options.json ? vm::ReportJson(report) : vm::ReportText(report)).c_str());
      std::fflush(stdout);
    }
    // Leaving the scope saves what was learned, as the program does when it closes.
  }
  return status;
}
