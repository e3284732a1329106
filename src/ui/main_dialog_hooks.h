#pragma once

#include <string>

#include "image/geometry.h"
#include "platform/platform.h"

namespace vm {

// Each front end's main dialog; the hooks only pass it back to the program that made it.
class CBaseTemplateDlg;
class GameScreen;
class QuestionStore;

// What the application adds to the main dialog: the game reader, the question store and the
// play cycle. Every call comes on the user-interface thread; the defaults do nothing, so the
// dialog runs without them.
class MainDialogHooks {
 public:
  virtual ~MainDialogHooks() = default;

  // Start-up, before the settings are loaded.
  virtual void PrepareStartUp(CBaseTemplateDlg&) {}
  // Start-up, once the window is laid out: the question lists and the cycle's timers.
  virtual void FinishStartUp(CBaseTemplateDlg&) {}
  // Learned questions, for the Learned pane at start-up.
  virtual int LearnedCount() { return 0; }
  // The questions an import adds to; null where there are none.
  virtual QuestionStore* Questions() { return nullptr; }
  // Writes learned questions not yet on the disk: the session is ending.
  virtual void SaveLearned() {}
  // The window is closing: the cycle stops; what was learned is saved by the owner.
  virtual void Closing() {}

  // A tick of a window timer that the dialog does not own itself (front ends whose play cycle
  // runs on the dialog's own timers).
  virtual void OnTimer(unsigned) {}
  // The three play buttons.
  virtual void ToggleAutoPlay() {}
  virtual void OnShowHint() {}
  virtual void OnPlayHint() {}
  // The settings were loaded again after the options dialog's OK.
  virtual void SettingsReloaded() {}

  // Whether AutoPlay runs, and which locator found the game (0 when none).
  virtual bool AutoPlayOn() { return false; }
  virtual int ScreenMode() { return 0; }
  // The game as a bug report describes it; 0 when no game window is known.
  virtual Point GameOrigin() { return {0, 0}; }
  virtual WindowHandle GameWindow() { return 0; }
  // Opens the wx window that teaches the game's look; nothing is clicked in the game while it
  // is open.
  virtual void TeachLook() {}
  // The game a teaching window captures; null where there is none to teach.
  virtual GameScreen* TeachingGame() { return nullptr; }
  // A teaching window opened or closed: nothing is clicked in the game while it is open.
  virtual void TeachingOpen(bool) {}
};

// The maker's support component: help, web site, feature requests and bug reports. Calls
// return when the component is done; nothing comes back.
class SupportCommands {
 public:
  virtual ~SupportCommands() = default;
  virtual void HelpFile() = 0;
  virtual void Forum() = 0;
  virtual void RequestAFeature() = 0;
  // from names where the report was started; game_window is 0 when no game window is known.
  virtual void BugReport(const std::string& from, WindowHandle game_window) = 0;
  // Whether the window in which the user writes a bug report is open now.
  virtual bool ReportWindowOpen() const { return false; }
};

}  // namespace vm
