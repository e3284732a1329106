#include "window_shots.h"

#include <cstdio>
#include <memory>
#include <utility>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/window.h>

#include "image/image_file.h"
#include "platform/x11/x11_platform.h"
#include "wx_test_support.h"

namespace vm::test {
namespace {

// Captures in a row that must agree before the window counts as settled.
constexpr int kSameCaptures = 10;

}  // namespace

bool ShootWindow(Platform& platform, wxWindow* window, const std::string& file) {
  window->Show();
  window->Raise();
  window->Refresh();
  ImageBuffer last;
  int same = 0;
  const bool settled = PumpUntil([&] {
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
    same = !now.Empty() && SamePixels(now, last) ? same + 1 : 0;
    last = std::move(now);
    return same >= kSameCaptures;
  });
  if (!settled) std::fprintf(stderr, "%s did not settle\n", file.c_str());
  return settled && SavePngFile(last, file);
}

int ShotsMain(int argc, char** argv, const char* name,
              int (*run)(Platform& platform, const std::string& folder)) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_FOLDER\n", name);
    return 2;
  }
  const std::string folder = argv[1];
  wxApp::SetInstance(new wxApp);
  int wx_argc = 1;
  if (!wxEntryStart(wx_argc, argv)) return 1;
  wxTheApp->CallOnInit();
  int status = 1;
  if (std::unique_ptr<Platform> platform = CreateX11Platform()) status = run(*platform, folder);
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}

}  // namespace vm::test
