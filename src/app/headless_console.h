#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/play_cycle_view.h"
#include "ui/panes.h"

namespace vm {

class GameScreen;

// What the headless assistant is asked to do.
struct HeadlessOptions {
  bool autoplay = false;
  int games = 0;       // stop after this many counted games; 0 for no limit
  int seconds = 0;     // stop after this long; 0 for no limit
  std::string folder;  // where questions.txt and questionsCore.txt are
};

// Reads the command line (the play speed goes to the settings); false after printing the usage.
bool ParseHeadlessOptions(int argc, char** argv, HeadlessOptions& options);

// The run reads with the user's pictures, as the dialog's start-up makes it.
void PrepareHeadlessRun(GameScreen& screen);
// The learned and core lists from the options' folder (the program's folder when none).
void LoadHeadlessQuestions(GameScreen& screen, const HeadlessOptions& options);

// Where the headless assistant's lines go, one call per line without its line end.
using ConsoleLines = std::function<void(const std::string& line)>;
// Standard output, flushed at every line: scripts wait for them.
void PrintLine(const std::string& line);

// The play cycle's panes as console lines, each printed when its text changes; no dialog, so
// no hint display, tray or windows of our own.
class ConsoleView : public PlayCycleView {
 public:
  explicit ConsoleView(ConsoleLines out) : out_(std::move(out)) {}

  bool SetPaneText(int pane, const std::string& text, bool redraw) override;
  void SetAutoPlayLook(bool on) override;
  void SetScreenState(const std::string&) override {}
  void SetTargets(const std::vector<int>&) override {}
  bool IsAutoPlayButton(WindowHandle) override { return false; }
  void HideToTray() override {}
  bool OwnWindowActive() override { return false; }

  // A reader's note under its name, printed when it changes to a new, non-empty text.
  void Note(const std::string& name, const std::string& text);

 private:
  ConsoleLines out_;
  PaneTexts panes_;
  std::map<std::string, std::string> notes_;
};

}  // namespace vm
