// Pictures of every wx dialog as the X display shows it, for people to look at beside the
// Windows ones: wx-dialog-shots OUT_FOLDER (on a display of its own, e.g. run_on_xvfb.sh).
#include <cstdio>
#include <cstring>
#include <string>

#include <wx/app.h>
#include <wx/init.h>

#include "game/game_screen.h"
#include "image/image_file.h"
#include "image/templates.h"
#include "platform/x11/x11_platform.h"
#include "settings/settings.h"
#include "ui/pane_layout.h"
#include "ui/resource_ids.h"
#include "ui/wx/about_dlg.h"
#include "ui/wx/bug_report_dlg.h"
#include "ui/wx/main_dialog.h"
#include "ui/wx/program_options.h"
#include "wx_test_support.h"

namespace vm {
namespace {

// Captures in a row that must agree before the window counts as settled.
constexpr int kSameCaptures = 10;

bool SameImage(const ImageBuffer& a, const ImageBuffer& b) {
  return GetBitmapSize(a) == GetBitmapSize(b) && !a.Empty() &&
         std::memcmp(a.Bits(), b.Bits(), static_cast<size_t>(a.Stride()) * a.Height()) == 0;
}

// Saves what the screen shows under the window once it has stopped changing.
bool Shoot(Platform& platform, wxWindow* window, const std::string& file) {
  window->Show();
  window->Raise();
  window->Refresh();
  ImageBuffer last;
  int same = 0;
  const bool settled = test::PumpUntil([&] {
    if (!window->IsShownOnScreen()) return false;
    const wxRect r = window->GetScreenRect();
    ImageBuffer now;
    const Rect rect{r.x, r.y, r.x + r.width - 1, r.y + r.height - 1};
    if (!platform.CaptureScreenRegion(platform.DesktopWindow(), rect, now)) return false;
    same = SameImage(now, last) ? same + 1 : 0;
    last = std::move(now);
    return same >= kSameCaptures;
  });
  if (!settled) std::fprintf(stderr, "%s did not settle\n", file.c_str());
  return settled && SavePngFile(last, file);
}

int Run(const std::string& folder) {
  std::unique_ptr<Platform> platform = CreateX11Platform();
  if (!platform) return 1;
  int failures = 0;
  auto* dialog = new CBaseTemplateDlg(nullptr);
  dialog->InitDialog();
  dialog->AdjustToResolution(192);
  dialog->SetPaneText(kStatusPane, "Monitoring game...", true);
  dialog->SetPaneText(kClockPane, "00:12:34", true);
  dialog->SetPaneText(kGamesPane, GamesPaneText(3), true);
  dialog->SetPaneText(kLearnedPane, LearnedPaneText(27), true);
  GameScreen game(*platform);
  game.Reader().Kept().ButtonPictures[0] = CachedTemplate(147);
  dialog->HintDisplay().ShowGame(&game);
  dialog->HintDisplay().SetScreenState("X..............");
  dialog->HintDisplay().SetTargets({0});
  dialog->Move(20, 20);
  failures += Shoot(*platform, dialog, folder + "/main.png") ? 0 : 1;
  dialog->AdjustToResolution(240);
  failures += Shoot(*platform, dialog, folder + "/main-120dpi.png") ? 0 : 1;
  dialog->AdjustToResolution(192);
  dialog->OnCollapse();
  failures += Shoot(*platform, dialog, folder + "/main-collapsed.png") ? 0 : 1;
  dialog->OnCollapse();

  auto* options = new CProgramOptions(nullptr);
  options->Move(300, 20);
  failures += Shoot(*platform, options, folder + "/options.png") ? 0 : 1;
  options->Destroy();
  auto* about = new CAboutDlg(nullptr, nullptr);
  about->Move(300, 20);
  failures += Shoot(*platform, about, folder + "/about.png") ? 0 : 1;
  about->Destroy();
  auto* report = new BugReportDlg(nullptr, nullptr);
  report->Move(300, 20);
  failures += Shoot(*platform, report, folder + "/bug-report.png") ? 0 : 1;
  report->Destroy();
  dialog->Destroy();
  test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); });
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vm

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wx-dialog-shots OUT_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  wxApp::SetInstance(new wxApp);
  int wx_argc = 1;
  if (!wxEntryStart(wx_argc, argv)) return 1;
  wxTheApp->CallOnInit();
  const int status = vm::Run(folder);
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}
