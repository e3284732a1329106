// Does to a browser window on an X11 desktop what a user might mid-game, and reports on it:
//   x11-nudge find CLASS SECONDS        prints the id of the first shown window of the class
//   x11-nudge find-title TEXT SECONDS   the same for the first whose title holds TEXT
//   x11-nudge zoom-in ID | zoom-out ID  focuses it and types Ctrl+= or Ctrl+minus
//   x11-nudge client ID                 prints the size of its own area: W H
//   x11-nudge wait-client ID W H SECONDS
//   x11-nudge move ID X Y | size ID W H (its own area) | cover ID MS | minimise ID MS
//   x11-nudge notify ID X Y W H ON_MS OFF_MS
//                                       a small window over X,Y of its own area, shown ON_MS
//                                       every ON_MS + OFF_MS until ended; prints "shown" each time
//   x11-nudge dpi N                     the desktop's Xft.dpi, as a settings program sets it
//   x11-nudge apart ID OTHER            the two windows do not overlap (prints where ID is)
//   x11-nudge point ID X Y | click ID X Y
//                                       the pointer to X,Y of its own area (and a left click)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "platform/x11/x11_backend.h"

namespace {

using Clock = std::chrono::steady_clock;

bool WaitFor(int seconds, const std::function<bool()>& condition) {
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

void Hold(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int Usage() {
  std::fprintf(stderr,
               "usage: x11-nudge find CLASS S | zoom-in ID | client ID | wait-client ID W H S |"
               " move ID X Y | size ID W H | cover ID MS | minimise ID MS |"
               " notify ID X Y W H ON OFF | dpi N | apart ID OTHER | point ID X Y |"
               " click ID X Y\n");
  return 2;
}

// An unmanaged window over the middle of the given one for a while.
void Cover(vm::Platform& p, vm::WindowHandle window, int ms) {
  vm::Rect r;
  if (!p.GetWindowRect(window, r)) return;
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return;
  XSetWindowAttributes a{};
  a.override_redirect = True;
  a.background_pixel = 0x808080;
  const Window cover =
      XCreateWindow(d, DefaultRootWindow(d), r.left + 100, r.top + 150, 500, 350, 0, CopyFromParent,
                    InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
  XMapRaised(d, cover);
  XSync(d, False);
  Hold(ms);
  XDestroyWindow(d, cover);
  XCloseDisplay(d);
}

// A notification: a small window of its own class over part of the given one that never takes
// the keyboard, coming and going until the process is ended (the server then removes it).
int Notify(const vm::Rect& client, char** args) {
  const int x = std::atoi(args[0]), y = std::atoi(args[1]);
  const auto w = static_cast<unsigned>(std::atoi(args[2]));
  const auto h = static_cast<unsigned>(std::atoi(args[3]));
  const int on_ms = std::atoi(args[4]), off_ms = std::atoi(args[5]);
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return 1;
  XSetWindowAttributes a{};
  a.background_pixel = 0xF0F0F0;
  const Window note =
      XCreateWindow(d, DefaultRootWindow(d), client.left + x, client.top + y, w, h, 0,
                    CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &a);
  XClassHint hint{const_cast<char*>("notification"), const_cast<char*>("Notification")};
  XSetClassHint(d, note, &hint);
  XWMHints wm_hints{};
  wm_hints.flags = InputHint;
  wm_hints.input = False;
  XSetWMHints(d, note, &wm_hints);
  for (;;) {
    XMapRaised(d, note);
    XSync(d, False);
    std::printf("shown\n");
    std::fflush(stdout);
    Hold(on_ms);
    XUnmapWindow(d, note);
    XSync(d, False);
    Hold(off_ms);
  }
}

void Minimise(vm::Platform& p, vm::WindowHandle window, int ms) {
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return;
  XIconifyWindow(d, static_cast<Window>(window), DefaultScreen(d));
  XSync(d, False);
  XCloseDisplay(d);
  WaitFor(10, [&] { return p.IsWindowMinimized(window); });
  Hold(ms);
  p.SetForegroundWindow(window);  // a window manager restores a window it activates
  WaitFor(10, [&] { return !p.IsWindowMinimized(window); });
}

// Replaces the root window's resource database with the one entry.
int SetDpi(const char* dpi) {
  const std::string entry = "Xft.dpi:\t" + std::to_string(std::atoi(dpi)) + "\n";
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return 1;
  XChangeProperty(d, DefaultRootWindow(d), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(entry.data()),
                  static_cast<int>(entry.size()));
  XSync(d, False);
  XCloseDisplay(d);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  // The backend itself rather than the interface: moving a window is a test tool's business.
  auto connection = std::make_unique<vm::x11::Connection>(nullptr);
  if (!connection->IsOpen()) {
    std::fprintf(stderr, "x11-nudge: no X display\n");
    return 1;
  }
  vm::x11::X11Platform p(std::move(connection));
  const std::string command = argv[1];
  if (command == "dpi" && argc == 3) return SetDpi(argv[2]);
  if ((command == "find" || command == "find-title") && argc == 4) {
    const bool by_title = command == "find-title";
    vm::WindowHandle found = 0;
    const bool ok = WaitFor(std::atoi(argv[3]), [&] {
      for (vm::WindowHandle w : p.TopLevelWindows()) {
        const bool named = by_title ? p.WindowTitle(w).find(argv[2]) != std::string::npos
                                    : p.WindowClassName(w) == argv[2];
        if (named && p.IsWindowVisible(w)) {
          found = w;
          return true;
        }
      }
      return false;
    });
    if (ok) std::printf("%lu\n", static_cast<unsigned long>(found));
    return ok ? 0 : 1;
  }
  const auto window = static_cast<vm::WindowHandle>(std::strtoul(argv[2], nullptr, 0));
  vm::Rect client, outer;
  if (!p.GetClientAreaRect(window, client) || !p.GetWindowRect(window, outer)) {
    std::fprintf(stderr, "x11-nudge: no window %s\n", argv[2]);
    return 1;
  }
  const int32_t frame_w = (outer.right - outer.left) - (client.right - client.left);
  const int32_t frame_h = (outer.bottom - outer.top) - (client.bottom - client.top);
  if ((command == "zoom-in" || command == "zoom-out") && argc == 3) {
    const vm::Key key = command == "zoom-in" ? vm::Key::kEquals : vm::Key::kMinus;
    p.SetForegroundWindow(window);
    if (!WaitFor(10, [&] { return p.GetForegroundWindow() == window; })) return 1;
    p.PressKey(vm::Key::kControl);
    p.PressKey(key);
    p.ReleaseKey(key);
    p.ReleaseKey(vm::Key::kControl);
    return 0;
  }
  if (command == "client" && argc == 3) {
    std::printf("%d %d\n", client.right - client.left, client.bottom - client.top);
    return 0;
  }
  if (command == "wait-client" && argc == 6) {
    const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
    return WaitFor(std::atoi(argv[5]),
                   [&] {
                     return p.GetClientAreaRect(window, client) &&
                            client.right - client.left == w && client.bottom - client.top == h;
                   })
               ? 0
               : 1;
  }
  if (command == "move" && argc == 5) {
    return p.MoveWindow(window, {std::atoi(argv[3]), std::atoi(argv[4])}) ? 0 : 1;
  }
  if (command == "size" && argc == 5) {
    return p.ResizeWindow(window, std::atoi(argv[3]) + frame_w, std::atoi(argv[4]) + frame_h) ? 0
                                                                                              : 1;
  }
  if (command == "apart" && argc == 4) {
    vm::Rect other;
    const auto other_window = static_cast<vm::WindowHandle>(std::strtoul(argv[3], nullptr, 0));
    if (!p.GetWindowRect(other_window, other)) return 2;
    std::printf("%d,%d to %d,%d\n", outer.left, outer.top, outer.right, outer.bottom);
    const bool overlap = outer.left < other.right && other.left < outer.right &&
                         outer.top < other.bottom && other.top < outer.bottom;
    return overlap ? 1 : 0;
  }
  if (command == "cover" && argc == 4) {
    Cover(p, window, std::atoi(argv[3]));
    return 0;
  }
  if ((command == "point" || command == "click") && argc == 5) {
    const vm::Point at{client.left + std::atoi(argv[3]), client.top + std::atoi(argv[4])};
    if (!p.MovePointer(at)) return 1;
    if (command == "point") return 0;
    return p.PressButton(vm::MouseButton::kLeft) && p.ReleaseButton(vm::MouseButton::kLeft) ? 0 : 1;
  }
  if (command == "notify" && argc == 9) return Notify(client, argv + 3);
  if (command == "minimise" && argc == 4) {
    Minimise(p, window, std::atoi(argv[3]));
    return 0;
  }
  return Usage();
}
