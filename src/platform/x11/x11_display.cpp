#include "platform/x11/x11_display.h"

#include <X11/Xatom.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace vm::x11 {
namespace {

std::recursive_mutex g_trap_mutex;
ErrorTrap* g_trap = nullptr;
std::function<void()> g_on_lost;

int OnXError(Display* display, XErrorEvent* event) {
  if (g_trap != nullptr) {
    g_trap->Count();
    return 0;
  }
  char text[160] = {};
  XGetErrorText(display, event->error_code, text, sizeof text);
  std::fprintf(stderr, "verimind: X error ignored: %s (request %d)\n", text,
               static_cast<int>(event->request_code));
  return 0;
}

[[noreturn]] int OnIoError(Display*) {
  std::fprintf(stderr, "verimind: the connection to the X display was lost\n");
  if (g_on_lost) g_on_lost();
  std::fprintf(stderr, "verimind: ending\n");
  std::fflush(stderr);
  std::_Exit(3);
}

}  // namespace

Connection::Connection(const char* display_name) {
  XInitThreads();
  display_ = XOpenDisplay(display_name);
  if (display_ != nullptr) root_ = DefaultRootWindow(display_);
}

Connection::~Connection() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

Atom Connection::atom(const char* name) {
  return XInternAtom(display_, name, False);
}

std::vector<unsigned long> Connection::CardinalList(Window window, Atom property, Atom type,
                                                    bool* failed) {
  std::vector<unsigned long> out;
  ErrorTrap trap(display_);
  Atom actual = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display_, window, property, 0, 4096, False, type, &actual,
                                        &format, &count, &after, &data);
  if (status == Success && data != nullptr && format == 32) {
    // Xlib hands 32-bit items back as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    out.assign(items, items + count);
  }
  if (data != nullptr) XFree(data);
  const bool ok = trap.Ok();
  if (!ok) out.clear();
  if (failed != nullptr) *failed = !ok;
  return out;
}

std::string Connection::Text(Window window, Atom property, Atom type, bool* failed) {
  std::string out;
  ErrorTrap trap(display_);
  Atom actual = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display_, window, property, 0, 65536, False, type, &actual,
                                        &format, &count, &after, &data);
  if (status == Success && data != nullptr && format == 8) {
    out.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  const bool ok = trap.Ok();
  if (!ok) out.clear();
  if (failed != nullptr) *failed = !ok;
  return out;
}

// Waits for the server only while a request sent has not been answered yet: a request with a
// reply has had its error, if any, handled by the time the reply was read, and a round trip per
// query is what makes watching a desktop of many windows cost.
void ErrorTrap::SyncIfOutstanding() {
  if (LastKnownRequestProcessed(display_) + 1 != NextRequest(display_)) XSync(display_, False);
}

ErrorTrap::ErrorTrap(Display* display) : display_(display) {
  g_trap_mutex.lock();
  SyncIfOutstanding();
  outer_ = g_trap;
  g_trap = this;
}

ErrorTrap::~ErrorTrap() {
  SyncIfOutstanding();
  g_trap = outer_;
  g_trap_mutex.unlock();
}

bool ErrorTrap::Ok() {
  SyncIfOutstanding();
  return errors_ == 0;
}

void SetOnConnectionLost(std::function<void()> on_lost) {
  g_on_lost = std::move(on_lost);
}

void InstallErrorHandlers() {
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnIoError);
}

}  // namespace vm::x11
