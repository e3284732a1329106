#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "ui/import_run.h"
#include "ui/main_dialog_hooks.h"
#include "ui/main_dialog_view.h"
#include "ui/main_layout.h"
#include "ui/wx/skin_dialog.h"
#include "ui/wx/tray_icon.h"

namespace vm {

class ImportProgress;

// The assistant's one window: start-up, layout and resolution steps, Collapse/Expand, the
// menus, the tray and closing. The play cycle stands behind the hooks; null hooks or support
// leave those parts out.
class CBaseTemplateDlg : public CSkinDialog, public MainDialogView {
 public:
  explicit CBaseTemplateDlg(MainDialogHooks* hooks, SupportCommands* support = nullptr);
  ~CBaseTemplateDlg() override;

  // The start-up sequence; call once, before the window is shown.
  void InitDialog();

  void OnCollapse();
  void AdjustToResolution(int dpi_sum);
  // Always-on-top from the settings; the front only at start-up.
  void ApplyStacking(bool bring_to_front);
  void RestoreFromTray();
  TrayIcon& Tray() { return *tray_; }

  // Runs a menu or tray command as the menu would.
  void RunCommand(int id);

  // MainDialogView.
  bool SetPaneText(int pane, const std::string& text, bool redraw) override {
    return CSkinDialog::SetPaneText(pane, text, redraw);
  }
  void SetAutoPlayLook(bool on) override { CSkinDialog::SetAutoPlayLook(on); }
  void ShowScreenState(const std::string& state) override;
  void ShowTargets(const std::vector<int>& targets) override;
  bool IsAutoPlayButton(WindowHandle window) override;
  void HideToTray() override;
  bool OwnWindowRect(Rect& out) override;
  void MoveOwnWindow(Point top_left) override;
  bool OtherOwnWindowActive() override;

 private:
  void BuildMenus();
  void LayOutButtons();
  void FitClientToSkin();
  void PinSize(const wxRect& rect);
  void OnButton(wxCommandEvent& event);
  void OnMenu(wxCommandEvent& event);
  void OnIconize(wxIconizeEvent& event);
  void OnTrayHide(wxTimerEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnProgramOptions();
  void OnAbout();
  void OnBugReport();
  void OnImportQuestions();
  void OnImportTick(wxTimerEvent& event);

  MainDialogHooks default_hooks_;
  MainDialogHooks* hooks_;
  SupportCommands* support_;
  std::unique_ptr<TrayIcon> tray_;
  wxTimer tray_hide_;
  wxIcon icon_;
  ImportRun import_;
  wxTimer import_timer_;
  ImportProgress* import_window_ = nullptr;  // owned by wx as a child window
};

// The sum of the screen's horizontal and vertical logical resolutions (192 at 96 per inch).
int ScreenResolutionSum();

}  // namespace vm
