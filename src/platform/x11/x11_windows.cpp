#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "platform/x11/x11_backend.h"

namespace vm::x11 {
namespace {

constexpr long kNorthWestGravity = 1;
constexpr long kSourcePager = 2;  // asks as a pager would, which window managers always obey
constexpr unsigned long kIconicState = 3;

}  // namespace

std::vector<Window> X11Platform::Children(Window window, Window* parent) {
  std::vector<Window> out;
  ErrorTrap trap(display());
  Window root_return = 0, parent_return = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  const Status status =
      XQueryTree(display(), window, &root_return, &parent_return, &children, &count);
  if (status != 0 && children != nullptr) out.assign(children, children + count);
  if (children != nullptr) XFree(children);
  if (!trap.Ok() || status == 0) return {};
  if (parent != nullptr) *parent = parent_return;
  // X lists children bottom first; callers want the front-most first.
  std::reverse(out.begin(), out.end());
  return out;
}

bool X11Platform::WindowManagerRuns() {
  unsigned long check = 0, self = 0;
  if (!Cardinal(root(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, check)) return false;
  return Cardinal(check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, self) && self == check;
}

bool X11Platform::HasWmState(Window window) {
  unsigned long state = 0;
  return Cardinal(window, "WM_STATE", connection_->atom("WM_STATE"), state);
}

std::vector<WindowHandle> X11Platform::TopLevelWindows() {
  cache_.CatchUp();
  std::vector<WindowHandle> out;
  if (WindowManagerRuns()) {
    std::vector<unsigned long> stacking = Cardinals(root(), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    out.assign(stacking.rbegin(), stacking.rend());
    return out;
  }
  // Without a window manager nobody sets WM_STATE; a mapped window that names its class is a
  // program's window, while leader and clipboard windows stay unmapped.
  for (Window window : RootChildren()) {
    XWindowAttributes a;
    if (!Attributes(window, a) || a.map_state != IsViewable || a.c_class != InputOutput) continue;
    if (HasWmState(window) || !WindowClassName(window).empty()) out.push_back(window);
  }
  return out;
}

void X11Platform::AppendDescendants(Window window, std::vector<WindowHandle>& out) {
  for (Window child : Children(window)) {
    out.push_back(child);
    AppendDescendants(child, out);
  }
}

std::vector<WindowHandle> X11Platform::DescendantWindows(WindowHandle parent) {
  std::vector<WindowHandle> out;
  if (parent != 0) AppendDescendants(static_cast<Window>(parent), out);
  return out;
}

std::string X11Platform::WindowClassName(WindowHandle window) {
  cache_.CatchUp();
  // WM_CLASS holds the instance name and then the class name, each ending in a zero.
  const std::string both = Text(window, "WM_CLASS", XA_STRING);
  const size_t end = both.find('\0');
  if (end == std::string::npos) return {};
  std::string name = both.substr(end + 1);
  const size_t zero = name.find('\0');
  if (zero != std::string::npos) name.resize(zero);
  return name;
}

unsigned long X11Platform::WindowProcessId(WindowHandle window) {
  cache_.CatchUp();
  unsigned long pid = 0;
  return Cardinal(window, "_NET_WM_PID", XA_CARDINAL, pid) ? pid : 0;
}

bool X11Platform::SetWindowClass(WindowHandle window, const std::string& name) {
  std::string instance = name;
  std::string class_name = name;
  XClassHint hint{instance.data(), class_name.data()};
  ErrorTrap trap(display());
  XSetClassHint(display(), window, &hint);
  XFlush(display());
  cache_.ForgetProperty(window, XA_WM_CLASS);
  return trap.Ok();
}

std::string X11Platform::WindowTitle(WindowHandle window) {
  cache_.CatchUp();
  std::string title = Text(window, "_NET_WM_NAME", connection_->atom("UTF8_STRING"));
  if (title.empty()) title = Text(window, "WM_NAME", AnyPropertyType);
  return title;
}

bool X11Platform::IsWindowMinimized(WindowHandle window) {
  cache_.CatchUp();
  const Atom hidden = connection_->atom("_NET_WM_STATE_HIDDEN");
  for (unsigned long state : Cardinals(window, "_NET_WM_STATE", XA_ATOM)) {
    if (state == hidden) return true;
  }
  unsigned long state = 0;
  return Cardinal(window, "WM_STATE", connection_->atom("WM_STATE"), state) &&
         state == kIconicState;
}

bool X11Platform::IsWindowVisible(WindowHandle window) {
  cache_.CatchUp();
  XWindowAttributes a;
  if (!Attributes(window, a)) return false;
  // A minimised window still counts as shown, as it does on Windows.
  return a.map_state == IsViewable || IsWindowMinimized(window);
}

bool X11Platform::IsWindow(WindowHandle window) {
  cache_.CatchUp();
  XWindowAttributes a;
  return Attributes(window, a);
}

WindowHandle X11Platform::GetParent(WindowHandle window) {
  cache_.CatchUp();
  const Window parent = ParentOf(window);
  if (parent == 0) return 0;
  // A program's own window (under a frame or right under the root) has no parent; its owner is
  // the window it is transient for.
  if (parent == root() || HasWmState(window)) {
    Window owner = 0;
    ErrorTrap trap(display());
    const Status got = XGetTransientForHint(display(), window, &owner);
    return trap.Ok() && got != 0 ? owner : 0;
  }
  return parent;
}

Window X11Platform::TopLevelOf(Window window) {
  while (window != 0 && window != root()) {
    if (HasWmState(window)) return window;
    const Window parent = ParentOf(window);
    if (parent == root()) return window;
    window = parent;
  }
  return 0;
}

WindowHandle X11Platform::GetForegroundWindow() {
  cache_.CatchUp();
  if (WindowManagerRuns()) {
    unsigned long active = 0;
    return Cardinal(root(), "_NET_ACTIVE_WINDOW", XA_WINDOW, active) ? active : 0;
  }
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display(), &focus, &revert);
  if (focus == None || focus == PointerRoot) return 0;
  return TopLevelOf(focus);
}

void X11Platform::SendRootMessage(Window window, const char* type, const long (&data)[5]) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = connection_->atom(type);
  event.xclient.format = 32;
  std::copy(std::begin(data), std::end(data), event.xclient.data.l);
  XSendEvent(display(), root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

bool X11Platform::SetForegroundWindow(WindowHandle window) {
  cache_.CatchUp();
  if (!IsWindow(window)) return false;
  ErrorTrap trap(display());
  if (WindowManagerRuns()) {
    SendRootMessage(window, "_NET_ACTIVE_WINDOW", {kSourcePager, CurrentTime, 0, 0, 0});
  } else {
    XRaiseWindow(display(), window);
    XSetInputFocus(display(), window, RevertToParent, CurrentTime);
  }
  return trap.Ok();
}

WindowHandle X11Platform::WindowFromPoint(Point p) {
  Window current = root();
  ErrorTrap trap(display());
  while (true) {
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display(), root(), current, p.x, p.y, &x, &y, &child) ||
        child == None) {
      break;
    }
    current = child;
  }
  return trap.Ok() ? current : 0;
}

X11Platform::Extents X11Platform::FrameExtents(Window window) {
  Extents e;
  std::vector<unsigned long> v = Cardinals(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
  if (v.size() == 4) {
    e = {static_cast<long>(v[0]), static_cast<long>(v[1]), static_cast<long>(v[2]),
         static_cast<long>(v[3])};
  }
  // Client-side decorations draw a shadow inside the window: the outer edge lies inward.
  v = Cardinals(window, "_GTK_FRAME_EXTENTS", XA_CARDINAL);
  if (v.size() == 4) {
    e.left -= static_cast<long>(v[0]);
    e.right -= static_cast<long>(v[1]);
    e.top -= static_cast<long>(v[2]);
    e.bottom -= static_cast<long>(v[3]);
  }
  return e;
}

bool X11Platform::GetClientAreaRect(WindowHandle window, Rect& out) {
  cache_.CatchUp();
  XWindowAttributes a;
  int x = 0, y = 0;
  if (!Attributes(window, a) || !Origin(window, x, y)) return false;
  out = {x, y, x + a.width, y + a.height};
  return true;
}

bool X11Platform::GetWindowRect(WindowHandle window, Rect& out) {
  cache_.CatchUp();
  if (window == root()) {
    const Point size = ScreenSize();
    out = {0, 0, size.x, size.y};
    return true;
  }
  if (!GetClientAreaRect(window, out)) return false;
  const Extents e = FrameExtents(static_cast<Window>(window));
  out = {out.left - static_cast<int32_t>(e.left), out.top - static_cast<int32_t>(e.top),
         out.right + static_cast<int32_t>(e.right), out.bottom + static_cast<int32_t>(e.bottom)};
  return true;
}

bool X11Platform::ResizeWindow(WindowHandle window, int32_t width, int32_t height) {
  return MoveResize(window, std::nullopt, Point{width, height});
}

bool X11Platform::MoveWindow(WindowHandle window, Point position) {
  return MoveResize(window, position, std::nullopt);
}

bool X11Platform::MoveResize(WindowHandle window, std::optional<Point> position,
                             std::optional<Point> size) {
  cache_.CatchUp();
  if (!IsWindow(window)) return false;
  const Extents e = FrameExtents(static_cast<Window>(window));
  // The interface gives the outer size; X sizes the client.
  const Point outer = size.value_or(Point{});
  const long client_w = std::max(1L, static_cast<long>(outer.x) - e.left - e.right);
  const long client_h = std::max(1L, static_cast<long>(outer.y) - e.top - e.bottom);
  const Point at = position.value_or(Point{});
  ErrorTrap trap(display());
  if (WindowManagerRuns()) {
    long what = kNorthWestGravity | (kSourcePager << 12);
    if (position) what |= (1L << 8) | (1L << 9);
    if (size) what |= (1L << 10) | (1L << 11);
    SendRootMessage(window, "_NET_MOVERESIZE_WINDOW", {what, at.x, at.y, client_w, client_h});
  } else if (position) {
    XMoveWindow(display(), window, at.x, at.y);
  } else {
    XResizeWindow(display(), window, static_cast<unsigned>(client_w),
                  static_cast<unsigned>(client_h));
  }
  return trap.Ok();
}

}  // namespace vm::x11
