#pragma once

#include <string>

#include "image/geometry.h"

namespace vm {

class CBaseTemplateDlg;

// What the main dialog asks of the program around it: the play cycle, the question store and
// the support commands. The defaults do nothing, so the dialog can be tested on its own.
class MainDialogHooks {
 public:
  virtual ~MainDialogHooks() = default;
  // End of start-up: question lists loaded, play cycle started.
  virtual void FinishStartUp(CBaseTemplateDlg&) {}
  virtual void ToggleAutoPlay() {}
  virtual void OnShowHint() {}
  virtual void OnPlayHint() {}
  virtual void SettingsReloaded() {}
  virtual int LearnedCount() { return 0; }
  virtual Point GameOrigin() { return {}; }
  // Whether AutoPlay runs, and which locator found the game (0 when none).
  virtual bool AutoPlayOn() { return false; }
  virtual int ScreenMode() { return 0; }
  // The pages of the Help menu, by file name beside the program or in its share folder.
  virtual void OpenPage(const std::string&) {}
  // Shows the bug-report window and writes the report; returns when the user is done.
  virtual void BugReport() {}
  // Opens the window that teaches the game's look; nothing is clicked in the game while it is
  // open.
  virtual void TeachLook() {}
  // The window is closing: timers stop, what was learned is saved by the owner.
  virtual void Closing() {}
};

}  // namespace vm
