#include "cli/read_run.h"

#include <optional>
#include <string>

#include "cli/read_report.h"
#include "game/captured_window.h"
#include "game/game_screen.h"
#include "game/question_store.h"
#include "image/image_file.h"
#include "image/templates.h"
#include "settings/settings.h"

namespace vm {
namespace {

// Stands for the game window: any handle but the desktop's makes the tests crop the capture.
constexpr WindowHandle kStoredWindow = 1;
constexpr int kPhases = 6;

// One read per search phase at most, so a lost game is looked for everywhere before it is
// called not found; a house-icon fallback is kept only when no locator turns up.
std::string ReadPicture(GameScreen& screen, bool& browser_adjusted) {
  std::string state;
  for (int attempt = 0; attempt < kPhases; ++attempt) {
    state = screen.ReadCapture(browser_adjusted);
    // A Chromium window is resized once its house icon has been seen; from then on the
    // reader trusts the icon when no locator is found.
    browser_adjusted = browser_adjusted || HomeIconFound;
    const bool fallback = ScreenMode == kModeHouseIcon || ScreenMode == kModeBreak;
    if (GameAreaLocated && !fallback) break;
  }
  return state;
}

}  // namespace

int RunReader(const ReadOptions& options, std::FILE* out, std::FILE* err) {
  Settings.playmodes = options.playmodes;
  SetTemplateOverrideFolder(options.pictures_folder);
  BuildInitialScreenState();
  int status = 0;
  GameScreen screen;  // saves what was learned when it goes, as the program does at exit
  screen.SetGameWindow(kStoredWindow);
  if (!options.learned_file.empty()) screen.LoadLearnedQuestions(options.learned_file);
  if (!options.core_file.empty()) screen.LoadCoreQuestions(options.core_file);
  bool browser_adjusted = false;
  for (const std::string& shot : options.shots) {
    WindowCapture = LoadImageFile(shot);
    if (WindowCapture.Empty()) {
      std::fprintf(err, "verimind-read: cannot read picture %s\n", shot.c_str());
      status = 1;
      continue;
    }
    const int before = screen.GetLearnedCount();
    const std::string state = ReadPicture(screen, browser_adjusted);
    std::optional<std::string> learned;
    if (screen.GetLearnedCount() > before) learned = Questions.Learned().Lines().back();
    const ReadReport report = ReportOfRead(shot, screen, state, learned);
    std::fprintf(out, "%s\n", (options.json ? ReportJson(report) : ReportText(report)).c_str());
    std::fflush(out);
  }
  return status;
}

}  // namespace vm
