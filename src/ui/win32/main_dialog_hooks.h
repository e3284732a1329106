#pragma once

#include <string>

#include "image/geometry.h"
#include "platform/platform.h"

namespace vm {

class CBaseTemplateDlg;
class GameScreen;

// What the application adds to the main dialog: the game reader, the question store and the
// play cycle. Every call comes on the user-interface thread; the defaults do nothing, so the
// dialog runs without them.
class MainDialogHooks {
 public:
  virtual ~MainDialogHooks() = default;

  // Start-up, before the settings are loaded: the reading state and the random generator.
  virtual void PrepareStartUp(CBaseTemplateDlg&) {}
  // Start-up, once the window is laid out: the question lists and the cycle's timers.
  virtual void FinishStartUp(CBaseTemplateDlg&) {}
  // Learned questions, for the Learned pane at start-up.
  virtual int LearnedCount() { return 0; }
  // Writes learned questions not yet on the disk: the session is ending.
  virtual void SaveLearned() {}

  // Every tick of a timer that the dialog does not own itself.
  virtual void OnTimer(CBaseTemplateDlg&, unsigned) {}
  // The three play buttons.
  virtual void ToggleAutoPlay(CBaseTemplateDlg&) {}
  virtual void OnShowHint(CBaseTemplateDlg&) {}
  virtual void OnPlayHint(CBaseTemplateDlg&) {}
  // The settings were loaded again after the options dialog's OK.
  virtual void SettingsReloaded(CBaseTemplateDlg&) {}

  // Whether AutoPlay runs, and which locator found the game (0 when none).
  virtual bool AutoPlayOn() { return false; }
  virtual int ScreenMode() { return 0; }
  // The game as a bug report describes it.
  virtual Point GameOrigin() { return {0, 0}; }
  virtual WindowHandle GameWindow() { return 0; }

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
};

}  // namespace vm
