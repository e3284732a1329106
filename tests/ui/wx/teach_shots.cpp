// Pictures of the teaching window at each step, for people to look at: wx-teach-shots
// OUT_FOLDER (on a display of its own, e.g. run_on_xvfb.sh). The game is the practice board's
// second look.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <wx/app.h>
#include <wx/init.h>

#include "image/image_file.h"
#include "platform/x11/x11_platform.h"
#include "tests/ui/wx/page_desk.h"
#include "ui/wx/teach_window.h"
#include "wx_test_support.h"

namespace vm {
namespace {

constexpr int kSameCaptures = 10;

bool SameImage(const ImageBuffer& a, const ImageBuffer& b) {
  return !a.Empty() && SamePixels(a, b);
}

bool Shoot(Platform& platform, wxWindow* window, const std::string& file) {
  window->Raise();
  window->Refresh();
  ImageBuffer last;
  int same = 0;
  const bool settled = test::PumpUntil([&] {
    if (!window->IsShownOnScreen()) return false;
    // The screen rectangle in device pixels, also under a display scale.
    const double scale = window->GetContentScaleFactor();
    const wxRect logical = window->GetScreenRect();
    const wxRect r(
        wxPoint(static_cast<int>(logical.x * scale), static_cast<int>(logical.y * scale)),
        wxSize(static_cast<int>(logical.width * scale), static_cast<int>(logical.height * scale)));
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
  const std::string pictures = folder + "/pictures";
  std::filesystem::remove_all(pictures);
  test::PageDesk desk;
  desk.page.look = practice::Look::kSecond;
  desk.page.screen = practice::Screen::kRoundEnd;
  auto* window = new TeachWindow(nullptr, desk, pictures, {});
  // The round end is the fifth screen.
  while (window->Flow().Lesson().name != "round-end") window->Flow().NextScreen();
  window->ShowFlow();
  window->Move(10, 10);
  window->Show();
  int failures = 0;
  failures += Shoot(*platform, window, folder + "/1-show-screen.png") ? 0 : 1;
  const auto settle = [&] { return test::PumpUntil([&] { return !window->Busy(); }, 20000); };
  window->PressCapture();
  failures += settle() ? 0 : 1;
  window->PointerOver(desk.Landmark());
  failures += Shoot(*platform, window, folder + "/2-captured-magnifier.png") ? 0 : 1;
  window->LandmarkClicked({desk.Landmark().x - 30, desk.Landmark().y});
  failures += settle() ? 0 : 1;
  failures += Shoot(*platform, window, folder + "/3-refused-30px-off.png") ? 0 : 1;
  window->LandmarkClicked(desk.Landmark());
  failures += settle() ? 0 : 1;
  failures += Shoot(*platform, window, folder + "/4-taught.png") ? 0 : 1;
  window->Close();
  test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); });
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vm

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wx-teach-shots OUT_FOLDER\n");
    return 2;
  }
  wxApp::SetInstance(new wxApp);
  int wx_argc = 1;
  if (!wxEntryStart(wx_argc, argv)) return 1;
  wxTheApp->CallOnInit();
  const int status = vm::Run(argv[1]);
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}
