#include "app/headless_console.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/game_screen.h"
#include "image/templates.h"
#include "platform/random.h"
#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "settings/settings.h"

namespace vm {
namespace {

constexpr const char* kPaneNames[] = {"status", "time", "games", "report", "learned", ""};
constexpr int kClockPane = 1;
constexpr int kGamesPane = 2;

}  // namespace

bool ParseHeadlessOptions(int argc, char** argv, HeadlessOptions& options) {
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
      Settings.PlaySpeed = std::atoi(argv[++i]);
    } else if (arg == "--folder" && has_value) {
      options.folder = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: verimind-headless [--autoplay] [--games N] [--seconds S] "
                   "[--speed 1..10] [--folder DIR]\n");
      return false;
    }
  }
  Settings.PlaySpeed = RepairedPlaySpeed(Settings.PlaySpeed);
  return true;
}

void PrepareHeadlessRun() {
  SeedRandomFromClock();
  SetTemplateOverrideFolder(PicturesFolder());
}

void LoadHeadlessQuestions(GameScreen& screen, const HeadlessOptions& options) {
  const std::string folder = options.folder.empty() ? GetProgramFolder() : options.folder;
  screen.Store().LoadLearnedQuestions(JoinPath(folder, kLearnedFileName));
  screen.Store().LoadCoreQuestions(JoinPath(folder, kCoreFileName));
}

bool ConsoleView::SetPaneText(int pane, const std::string& text, bool) {
  if (pane < 0 || pane >= kPanes) return false;
  if (text != last_[pane]) {
    last_[pane] = text;
    // The clock would print a line a second.
    if (pane != kClockPane) std::printf("[%s] %s\n", kPaneNames[pane], text.c_str());
    std::fflush(stdout);
  }
  if (pane == kGamesPane) games = std::atoi(text.c_str() + std::strlen("Games: "));
  return true;
}

void ConsoleView::SetAutoPlayLook(bool on) {
  std::printf("[autoplay] %s\n", on ? "on" : "off");
  std::fflush(stdout);
}

void ReportChange(const char* name, const std::string& text, std::string& last) {
  if (text == last) return;
  last = text;
  if (text.empty()) return;
  std::printf("[%s] %s\n", name, text.c_str());
  std::fflush(stdout);
}

}  // namespace vm
