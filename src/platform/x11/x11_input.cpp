#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "platform/steady_clock.h"
#include "platform/x11/key_symbols.h"
#include "platform/x11/x11_backend.h"

namespace vm::x11 {

Point X11Platform::ScreenSize() {
  const int screen = DefaultScreen(display());
  return {DisplayWidth(display(), screen), DisplayHeight(display(), screen)};
}

Rect X11Platform::VirtualDesktopBounds() {
  const Point size = ScreenSize();
  return {0, 0, size.x, size.y};
}

// One screen: the window manager's work area of the first desktop, else the whole screen.
std::vector<Rect> X11Platform::MonitorWorkAreas() {
  const Rect screen = VirtualDesktopBounds();
  const std::vector<unsigned long> area = Cardinals(root(), "_NET_WORKAREA", XA_CARDINAL);
  if (area.size() < 4 || area[2] == 0 || area[3] == 0) return {screen};
  const auto at = [&](size_t i) { return static_cast<int32_t>(area[i]); };
  return {{at(0), at(1), at(0) + at(2), at(1) + at(3)}};
}

bool X11Platform::GetCursorPos(Point& out) {
  Window root_return = 0, child = 0;
  int x = 0, y = 0, wx = 0, wy = 0;
  unsigned int mask = 0;
  if (!XQueryPointer(display(), root(), &root_return, &child, &x, &y, &wx, &wy, &mask)) {
    return false;  // the pointer is on another screen
  }
  out = {x, y};
  return true;
}

bool X11Platform::MouseButtonsSwapped() {
  cache_.CatchUp();  // a MappingNotify forgets the mapping
  if (const std::optional<bool> known = cache_.ButtonsSwapped()) return *known;
  unsigned char map[8] = {};
  const int count = XGetPointerMapping(display(), map, sizeof map);
  const bool swapped = count >= 3 && map[0] == 3;
  cache_.StoreButtonsSwapped(swapped);
  return swapped;
}

bool X11Platform::IsMouseButtonDown(MouseButton button) {
  Window root_return = 0, child = 0;
  int x = 0, y = 0, wx = 0, wy = 0;
  unsigned int mask = 0;
  XQueryPointer(display(), root(), &root_return, &child, &x, &y, &wx, &wy, &mask);
  // The state bits follow the logical buttons; a swap puts the physical left one on 3.
  const bool swapped = MouseButtonsSwapped();
  const bool left = button == MouseButton::kLeft;
  const unsigned int bit = left != swapped ? Button1Mask : Button3Mask;
  return (mask & bit) != 0;
}

bool X11Platform::MovePointer(Point screen) {
  const bool ok = XTestFakeMotionEvent(display(), DefaultScreen(display()), screen.x, screen.y,
                                       CurrentTime) != 0;
  XFlush(display());
  return ok;
}

bool X11Platform::SendButton(MouseButton button, bool press) {
  // XTest takes physical buttons, before the pointer mapping swaps them.
  const unsigned int number = button == MouseButton::kLeft ? Button1 : Button3;
  const bool ok = XTestFakeButtonEvent(display(), number, press ? True : False, CurrentTime) != 0;
  XFlush(display());
  return ok;
}

bool X11Platform::PressButton(MouseButton button) {
  return SendButton(button, true);
}
bool X11Platform::ReleaseButton(MouseButton button) {
  return SendButton(button, false);
}

bool X11Platform::SendKey(Key key, bool press) {
  const KeyCode code = XKeysymToKeycode(display(), KeySymOf(key));
  if (code == 0) return false;
  const bool ok = XTestFakeKeyEvent(display(), code, press ? True : False, CurrentTime) != 0;
  XFlush(display());
  return ok;
}

bool X11Platform::PressKey(Key key) {
  return SendKey(key, true);
}
bool X11Platform::ReleaseKey(Key key) {
  return SendKey(key, false);
}

uint32_t X11Platform::TickCount() {
  return SteadyTickCount();
}
void X11Platform::Sleep(uint32_t ms) {
  SleepFor(ms);
}
bool X11Platform::DispatchNextEvent() {
  return dispatch_ ? dispatch_() : false;
}

}  // namespace vm::x11
