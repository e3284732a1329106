#include "app/wx/report_window_class.h"

#include <unistd.h>

#include "platform/platform.h"
#include "platform/x11/x11_backend.h"
#include "platform/x11/x11_platform.h"

namespace vm {
namespace {

constexpr char kReportClass[] = "libBRDlg";

}  // namespace

bool GiveReportWindowClass(const std::string& title) {
  x11::X11Platform* x11 = AsX11Platform(ActivePlatform());
  if (x11 == nullptr) return false;
  const auto own = static_cast<unsigned long>(getpid());
  bool found = false;
  for (WindowHandle window : x11->TopLevelWindows()) {
    if (x11->WindowTitle(window) != title || x11->WindowProcessId(window) != own) continue;
    found = x11->SetWindowClass(window, kReportClass) || found;
  }
  return found;
}

}  // namespace vm
