// Pictures of every wx dialog as the X display shows it, for people to look at beside the
// Windows ones: wx-dialog-shots OUT_FOLDER (on a display of its own, e.g. run_on_xvfb.sh).
#include <string>

#include "game/game_screen.h"
#include "image/templates.h"
#include "settings/settings.h"
#include "ui/pane_layout.h"
#include "ui/resource_ids.h"
#include "ui/wx/about_dlg.h"
#include "ui/wx/bug_report_dlg.h"
#include "ui/wx/import_progress.h"
#include "ui/wx/main_dialog.h"
#include "ui/wx/program_options.h"
#include "window_shots.h"
#include "wx_test_support.h"

namespace vm {
namespace {

using test::ShootWindow;

int Run(Platform& platform, const std::string& folder) {
  int failures = 0;
  auto* dialog = new CBaseTemplateDlg(nullptr);
  dialog->InitDialog();
  dialog->AdjustToResolution(192);
  dialog->SetPaneText(kStatusPane, "Monitoring game...", true);
  dialog->SetPaneText(kClockPane, "00:12:34", true);
  dialog->SetPaneText(kGamesPane, GamesPaneText(3), true);
  dialog->SetPaneText(kLearnedPane, LearnedPaneText(27), true);
  GameScreen game(platform);
  game.Reader().Kept().ButtonPictures[0] = LoadPicture(147, "");
  dialog->HintDisplay().ShowGame(&game);
  dialog->HintDisplay().SetScreenState("X..............");
  dialog->HintDisplay().SetTargets({0});
  dialog->Move(20, 20);
  failures += ShootWindow(platform, dialog, folder + "/main.png") ? 0 : 1;
  dialog->AdjustToResolution(240);
  failures += ShootWindow(platform, dialog, folder + "/main-120dpi.png") ? 0 : 1;
  dialog->AdjustToResolution(192);
  dialog->OnCollapse();
  failures += ShootWindow(platform, dialog, folder + "/main-collapsed.png") ? 0 : 1;
  dialog->OnCollapse();

  auto* options = new CProgramOptions(nullptr);
  options->Move(300, 20);
  failures += ShootWindow(platform, options, folder + "/options.png") ? 0 : 1;
  options->Destroy();
  auto* about = new CAboutDlg(nullptr, nullptr);
  about->Move(300, 20);
  failures += ShootWindow(platform, about, folder + "/about.png") ? 0 : 1;
  about->Destroy();
  auto* report = new BugReportDlg(nullptr, nullptr);
  report->Move(300, 20);
  failures += ShootWindow(platform, report, folder + "/bug-report.png") ? 0 : 1;
  report->Destroy();
  auto* import = new ImportProgress(dialog);
  import->Move(300, 20);
  import->ShowProgress(37, "Importing questions: 37000 of 100000");
  failures += ShootWindow(platform, import, folder + "/import-progress.png") ? 0 : 1;
  import->Destroy();
  dialog->Destroy();
  test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); });
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vm

int main(int argc, char** argv) {
  return vm::test::ShotsMain(argc, argv, "wx-dialog-shots", vm::Run);
}
