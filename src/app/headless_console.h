#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/play_cycle_view.h"
#include "app/system_clock.h"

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

// The reading state, the random generator and the user's pictures, as the dialog's start-up
// makes them.
void PrepareHeadlessRun();
// The learned and core lists from the options' folder (the program's folder when none).
void LoadHeadlessQuestions(GameScreen& screen, const HeadlessOptions& options);

// The play cycle's panes as console lines, each printed when its text changes; no dialog, so
// no hint display, tray or windows of our own.
class ConsoleView : public PlayCycleView {
 public:
  int games = 0;
  bool SetPaneText(int pane, const std::string& text, bool redraw) override;
  void SetAutoPlayLook(bool on) override;
  void SetScreenState(const std::string&) override {}
  void SetTargets(const std::vector<int>&) override {}
  bool IsAutoPlayButton(WindowHandle) override { return false; }
  void HideToTray() override {}
  bool OwnWindowActive() override { return false; }

 private:
  static constexpr int kPanes = 6;
  std::string last_[kPanes];
};

// Prints a reader's note when it changes to a new, non-empty text.
void ReportChange(const char* name, const std::string& text, std::string& last);

}  // namespace vm
