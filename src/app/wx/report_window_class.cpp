#include "app/wx/report_window_class.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <memory>

#include "platform/platform.h"

namespace vm {
namespace {

constexpr char kReportClass[] = "libBRDlg";

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// The process that owns the window, from _NET_WM_PID; 0 when it does not say.
long WindowPid(Display* display, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &after, &data) != Success) {
    return 0;
  }
  long pid = 0;
  if (data != nullptr && format == 32 && items == 1) pid = *reinterpret_cast<long*>(data);
  if (data != nullptr) XFree(data);
  return pid;
}

}  // namespace

bool GiveReportWindowClass(const std::string& title) {
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) return false;
  Platform& platform = ActivePlatform();
  bool found = false;
  for (WindowHandle handle : platform.TopLevelWindows()) {
    const auto window = static_cast<Window>(handle);
    if (platform.WindowTitle(handle) != title || WindowPid(display.get(), window) != getpid()) {
      continue;
    }
    XClassHint hint;
    hint.res_name = const_cast<char*>(kReportClass);
    hint.res_class = const_cast<char*>(kReportClass);
    XSetClassHint(display.get(), window, &hint);
    found = true;
  }
  XFlush(display.get());
  return found;
}

}  // namespace vm
