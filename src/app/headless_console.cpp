#include "app/headless_console.h"

#include <cstdio>
#include <cstdlib>

#include "app/run_goals.h"
#include "game/game_screen.h"
#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "settings/settings.h"

namespace vm {
namespace {

std::string PaneName(int pane) {
  switch (pane) {
    case kStatusPane:
      return "status";
    case kClockPane:
      return "time";
    case kGamesPane:
      return "games";
    case kScreenPane:
      return "report";
    case kLearnedPane:
      return "learned";
    default:
      return "";
  }
}

}  // namespace

bool ParseHeadlessOptions(int argc, char** argv, HeadlessOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--games" && has_value) {
      const std::optional<int> games = GamesCount(argv[++i]);
      if (!games) {
        std::fprintf(stderr, "verimind-headless: --games wants a count from 1 to %d\n", kMostGames);
        return false;
      }
      options.games = *games;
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

void PrepareHeadlessRun(GameScreen& screen) {
  screen.Pictures().UseFolder(PicturesFolder());
}

void LoadHeadlessQuestions(GameScreen& screen, const HeadlessOptions& options) {
  const std::string folder = options.folder.empty() ? GetProgramFolder() : options.folder;
  screen.Store().LoadLearnedQuestions(JoinPath(folder, kLearnedFileName));
  screen.Store().LoadCoreQuestions(JoinPath(folder, kCoreFileName));
}

void PrintLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

bool ConsoleView::SetPaneText(int pane, const std::string& text, bool) {
  if (!IsPane(pane)) return false;
  if (text == panes_.Get(pane)) return true;
  panes_.Set(pane, text);
  // The clock would print a line a second.
  if (pane != kClockPane) out_("[" + PaneName(pane) + "] " + text);
  return true;
}

void ConsoleView::SetAutoPlayLook(bool on) {
  out_(std::string("[autoplay] ") + (on ? "on" : "off"));
}

void ConsoleView::Note(const std::string& name, const std::string& text) {
  std::string& last = notes_[name];
  if (text == last) return;
  last = text;
  if (!text.empty()) out_("[" + name + "] " + text);
}

}  // namespace vm
