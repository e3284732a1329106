#pragma once

#include <memory>

#include <wx/timer.h>

#include "ui/main_layout.h"
#include "ui/wx/main_dialog_hooks.h"
#include "ui/wx/skin_dialog.h"
#include "ui/wx/tray_icon.h"

namespace vm {

// The assistant's one window: start-up, layout and resolution steps, Collapse/Expand, the
// menus, the tray and closing. The play cycle stands behind the hooks.
class CBaseTemplateDlg : public CSkinDialog {
 public:
  explicit CBaseTemplateDlg(MainDialogHooks* hooks);
  ~CBaseTemplateDlg() override;

  // The start-up sequence; call once, before the window is shown.
  void InitDialog();

  void OnCollapse();
  void AdjustToResolution(int dpi_sum);
  // Always-on-top from the settings; the front only at start-up.
  void ApplyStacking(bool bring_to_front);
  void HideToTray();
  void RestoreFromTray();
  TrayIcon& Tray() { return *tray_; }

  // Runs a menu or tray command as the menu would.
  void RunCommand(int id);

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

  MainDialogHooks default_hooks_;
  MainDialogHooks* hooks_;
  std::unique_ptr<TrayIcon> tray_;
  wxTimer tray_hide_;
  wxIcon icon_;
};

// The sum of the screen's horizontal and vertical logical resolutions (192 at 96 per inch).
int ScreenResolutionSum();

}  // namespace vm
