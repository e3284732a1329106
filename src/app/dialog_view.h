#pragma once

#include <string>
#include <vector>

#include "app/play_cycle_view.h"
#include "ui/main_dialog_hooks.h"
#include "ui/main_dialog_view.h"
#include "ui/pane_layout.h"
#include "ui/panes.h"

namespace vm {

// The play cycle's view on every front end: what the cycle shows goes to the main dialog while
// there is one, and the support component says whether its bug-report window is open.
class DialogView : public PlayCycleView {
 public:
  // Null while there is no dialog: before start-up and once it closes.
  void Attach(MainDialogView* dialog) { dialog_ = dialog; }
  void UseSupport(const SupportCommands* support) { support_ = support; }
  // Pane texts also go to the standard output, each when it changes (for scripts watching
  // the program); the ticking clock does not.
  void LogPanes(bool on) { log_panes_ = on; }

  bool SetPaneText(int pane, const std::string& text, bool redraw) override;
  void SetAutoPlayLook(bool on) override;
  void SetScreenState(const std::string& state) override;
  void SetTargets(const std::vector<int>& targets) override;
  bool IsAutoPlayButton(WindowHandle window) override;
  void HideToTray() override;
  bool OwnWindowActive() override;
  bool OwnWindowRect(Rect& out) override;
  void MoveOwnWindow(Point top_left) override;
  bool ReportWindowOpen() override;

 private:
  MainDialogView* dialog_ = nullptr;
  const SupportCommands* support_ = nullptr;
  bool log_panes_ = false;
  PaneTexts logged_;  // as last printed
};

}  // namespace vm
