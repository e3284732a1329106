#include "ui/win32/main_dialog.h"

#include <commdlg.h>

#include <string>

#include "settings/file_locations.h"
#include "settings/settings_file.h"
#include "ui/maker_info.h"
#include "ui/pane_layout.h"
#include "ui/timer_ids.h"
#include "ui/win32/about_dlg.h"
#include "ui/win32/program_options.h"
#include "ui/win32/web_page.h"

namespace vm {

void CBaseTemplateDlg::OnProgramOptions() {
  // Owned by the main window, so a topmost main window cannot cover it.
  CProgramOptions options;
  if (options.DoModal(hwnd_) != IDOK) return;
  LoadSettings();
  ApplyStacking(false);
  hooks_->SettingsReloaded();
}

void CBaseTemplateDlg::OnTeachLook() {
  if (Teaching() != nullptr) {
    teach_->BringToFront();
    return;
  }
  GameScreen* game = hooks_->TeachingGame();
  if (game == nullptr) return;
  teach_ = std::make_unique<TeachWindow>(*game, PicturesFolder(),
                                         [this] { hooks_->TeachingOpen(false); });
  if (!teach_->Create(hwnd_)) {
    teach_.reset();
    return;
  }
  hooks_->TeachingOpen(true);
}

TeachWindow* CBaseTemplateDlg::Teaching() const {
  return teach_ != nullptr && teach_->IsOpen() ? teach_.get() : nullptr;
}

void CBaseTemplateDlg::OnImportQuestions() {
  if (import_.Running()) {
    import_window_.Raise();
    return;
  }
  QuestionStore* store = hooks_->Questions();
  if (store == nullptr) return;
  char file[MAX_PATH] = "";
  OPENFILENAMEA open{};
  open.lStructSize = sizeof open;
  open.hwndOwner = hwnd_;
  open.lpstrFilter = "Questions files (*.txt)\0*.txt\0All files\0*.*\0";
  open.lpstrFile = file;
  open.nMaxFile = sizeof file;
  open.lpstrTitle = kImportTitle;
  open.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (!GetOpenFileNameA(&open)) return;
  std::string message;
  if (!import_.Start(*store, file, message)) {
    MessageBoxA(hwnd_, message.c_str(), kImportTitle, MB_OK | MB_ICONWARNING);
    return;
  }
  import_window_.Show(hwnd_, import_.Progress(), import_.ProgressText());
  ArmTimer(IDT_IMPORT, kImportTickMs);
}

// A message box is modal but keeps the window's timers running, so the game goes on while it
// shows.
void CBaseTemplateDlg::OnImportTick() {
  std::string message;
  if (import_.Tick(message)) {
    import_window_.Show(hwnd_, import_.Progress(), import_.ProgressText());
    return;
  }
  StopTimer(IDT_IMPORT);
  import_window_.Close();
  MessageBoxA(hwnd_, message.c_str(), kImportTitle, MB_OK | MB_ICONINFORMATION);
}

void CBaseTemplateDlg::OnAbout() {
  CAboutDlg about;
  about.DoModal(hwnd_);
}

void CBaseTemplateDlg::OnTriviaRoom() {
  OpenWebPage(kTriviaGameUrl);
}

void CBaseTemplateDlg::OnRequestFeature() {
  if (support_ != nullptr) support_->RequestAFeature();
}

void CBaseTemplateDlg::OnWebsite() {
  if (support_ != nullptr) support_->Forum();
}

void CBaseTemplateDlg::OnInstructions() {
  if (support_ != nullptr) support_->HelpFile();
}

void CBaseTemplateDlg::OnBugReport() {
  const int mode = hooks_->ScreenMode();
  if (mode != 0) SetPaneText(kScreenPane, ScreenPaneText(mode, hooks_->GameOrigin()), true);
  if (support_ != nullptr) support_->BugReport("hlpmenu", hooks_->GameWindow());
  SetPaneText(kScreenPane, kScreenPaneIdle, true);
}

}  // namespace vm
