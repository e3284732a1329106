#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "platform/x11/windows_input_translation.h"
#include "platform/x11/x11_backend.h"

namespace vm::x11 {

Point X11Platform::ScreenSize() {
  const int screen = DefaultScreen(display());
  return {DisplayWidth(display(), screen), DisplayHeight(display(), screen)};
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
  unsigned char map[8] = {};
  const int count = XGetPointerMapping(display(), map, sizeof map);
  return count >= 3 && map[0] == 3;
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

bool X11Platform::SendMouseEvent(const MouseEvent& event) {
  const std::vector<PointerStep> steps = PointerSteps(event, ScreenSize());
  if (steps.empty()) return false;
  bool ok = true;
  for (const PointerStep& step : steps) {
    switch (step.kind) {
      case PointerStep::Kind::kMoveTo:
        ok = XTestFakeMotionEvent(display(), DefaultScreen(display()), step.point.x, step.point.y,
                                  CurrentTime) != 0 &&
             ok;
        break;
      case PointerStep::Kind::kMoveBy:
        ok =
            XTestFakeRelativeMotionEvent(display(), step.point.x, step.point.y, CurrentTime) != 0 &&
            ok;
        break;
      case PointerStep::Kind::kButton:
        ok = XTestFakeButtonEvent(display(), step.button, step.press ? True : False, CurrentTime) !=
                 0 &&
             ok;
        break;
    }
  }
  XFlush(display());
  return ok;
}

bool X11Platform::SendKeyEvent(const KeyEvent& event) {
  const unsigned long keysym = KeySymOfVirtualKey(event.virtual_key);
  if (keysym == 0) return false;
  const KeyCode code = XKeysymToKeycode(display(), keysym);
  if (code == 0) return false;
  const Bool press = (event.flags & kKeyEventKeyUp) ? False : True;
  const bool ok = XTestFakeKeyEvent(display(), code, press, CurrentTime) != 0;
  XFlush(display());
  return ok;
}

}  // namespace vm::x11
