#include "platform/fake_platform.h"

#include <algorithm>

#include "platform/mouse_input.h"

namespace vm {
namespace {

// Rectangles here are right- and bottom-exclusive.
Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

bool Contains(const Rect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

FakePlatform::FakePlatform(int32_t screen_width, int32_t screen_height)
    : screen_size{screen_width, screen_height}, desktop(screen_width, screen_height) {}

WindowHandle FakePlatform::AddWindow(FakeWindow window) {
  const WindowHandle handle = next_handle_;
  next_handle_ += 0x10;
  windows_.push_back({handle, std::move(window)});
  return handle;
}

FakeWindow* FakePlatform::Window(WindowHandle window) {
  for (Entry& e : windows_) {
    if (e.handle == window) return &e.window;
  }
  return nullptr;
}

void FakePlatform::RemoveWindow(WindowHandle window) {
  std::vector<WindowHandle> gone{window};
  AppendDescendants(window, gone);
  std::erase_if(windows_, [&](const Entry& e) {
    return std::find(gone.begin(), gone.end(), e.handle) != gone.end();
  });
  if (std::find(gone.begin(), gone.end(), foreground) != gone.end()) foreground = 0;
}

void FakePlatform::BringToTop(WindowHandle window) {
  const auto it = std::find_if(windows_.begin(), windows_.end(),
                               [&](const Entry& e) { return e.handle == window; });
  if (it != windows_.end()) std::rotate(windows_.begin(), it, it + 1);
}

void FakePlatform::PostEvent(std::function<void()> event, uint32_t delay_ms) {
  events_.push_back({tick + delay_ms, std::move(event)});
}

std::vector<MouseEvent> FakePlatform::MouseEvents() const {
  std::vector<MouseEvent> out;
  for (const RecordedInput& in : inputs) {
    if (in.kind == RecordedInput::Kind::kMouse) out.push_back(in.mouse);
  }
  return out;
}

std::vector<KeyEvent> FakePlatform::KeyEvents() const {
  std::vector<KeyEvent> out;
  for (const RecordedInput& in : inputs) {
    if (in.kind == RecordedInput::Kind::kKey) out.push_back(in.key);
  }
  return out;
}

bool FakePlatform::GetWindowRect(WindowHandle window, Rect& out) {
  if (window == kDesktop) {
    out = {0, 0, screen_size.x, screen_size.y};
    return true;
  }
  const FakeWindow* w = Window(window);
  if (w == nullptr) return false;
  out = w->rect;
  return true;
}

bool FakePlatform::CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) {
  ++captures;
  Rect origin;
  const bool known = GetWindowRect(window, origin);
  if (!known) origin = {};
  // A window's device context counts from the window's corner, the desktop's from the screen's.
  const Rect screen_rect{rect.left + origin.left, rect.top + origin.top, rect.right + origin.left,
                         rect.bottom + origin.top};
  CropBitmap(desktop, screen_rect, out);
  if (out.Empty()) return false;
  const Rect area{screen_rect.left, screen_rect.top, screen_rect.right + 1, screen_rect.bottom + 1};
  const std::vector<WindowHandle> top = TopLevelWindows();
  for (auto it = top.rbegin(); it != top.rend(); ++it) PaintWindow(*it, area, area, out);
  return known;
}

void FakePlatform::PaintWindow(WindowHandle window, const Rect& clip, const Rect& area,
                               ImageBuffer& out) {
  const FakeWindow* w = Window(window);
  if (w == nullptr || !w->visible || w->minimized) return;
  const Rect inside = Intersect(clip, w->rect);
  const Rect picture{w->rect.left, w->rect.top, w->rect.left + w->picture.Width(),
                     w->rect.top + w->picture.Height()};
  const Rect paint = Intersect(inside, picture);
  for (int32_t y = paint.top; y < paint.bottom; ++y) {
    for (int32_t x = paint.left; x < paint.right; ++x) {
      out.SetPixel(x - area.left, y - area.top,
                   w->picture.PixelAt(x - w->rect.left, y - w->rect.top));
    }
  }
  const std::vector<WindowHandle> children = ChildrenOf(window);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    PaintWindow(*it, inside, area, out);
  }
}

bool FakePlatform::IsTopLevel(const FakeWindow& window) const {
  return window.parent == 0 || window.parent == kDesktop;
}

std::vector<WindowHandle> FakePlatform::TopLevelWindows() {
  std::vector<WindowHandle> out;
  for (const Entry& e : windows_) {
    if (IsTopLevel(e.window)) out.push_back(e.handle);
  }
  return out;
}

std::vector<WindowHandle> FakePlatform::ChildrenOf(WindowHandle parent) {
  std::vector<WindowHandle> out;
  for (const Entry& e : windows_) {
    if (e.window.parent == parent && !IsTopLevel(e.window)) out.push_back(e.handle);
  }
  return out;
}

void FakePlatform::AppendDescendants(WindowHandle parent, std::vector<WindowHandle>& out) {
  for (WindowHandle child : ChildrenOf(parent)) {
    out.push_back(child);
    AppendDescendants(child, out);
  }
}

std::vector<WindowHandle> FakePlatform::DescendantWindows(WindowHandle parent) {
  std::vector<WindowHandle> out;
  if (Window(parent) != nullptr) AppendDescendants(parent, out);
  return out;
}

std::string FakePlatform::WindowClassName(WindowHandle window) {
  if (window == kDesktop) return "#32769";
  const FakeWindow* w = Window(window);
  return w != nullptr ? w->class_name : std::string();
}

std::string FakePlatform::WindowTitle(WindowHandle window) {
  const FakeWindow* w = Window(window);
  return w != nullptr ? w->title : std::string();
}

bool FakePlatform::IsWindowVisible(WindowHandle window) {
  if (window == kDesktop) return true;
  // Visible only when every ancestor is, as on Windows.
  for (const FakeWindow* w = Window(window); w != nullptr; w = Window(w->parent)) {
    if (!w->visible) return false;
    if (IsTopLevel(*w)) return true;
  }
  return false;
}

bool FakePlatform::IsWindowMinimized(WindowHandle window) {
  const FakeWindow* w = Window(window);
  return w != nullptr && w->minimized;
}

bool FakePlatform::IsWindow(WindowHandle window) {
  return window == kDesktop || Window(window) != nullptr;
}

WindowHandle FakePlatform::GetParent(WindowHandle window) {
  const FakeWindow* w = Window(window);
  return w != nullptr ? w->parent : 0;
}

std::string FakePlatform::WindowProgramName(WindowHandle window) {
  const FakeWindow* w = Window(window);
  while (w != nullptr && !IsTopLevel(*w)) {
    window = w->parent;
    w = Window(window);
  }
  const auto it = w != nullptr ? programs.find(window) : programs.end();
  return it != programs.end() ? it->second : std::string();
}

Rect FakePlatform::VirtualDesktopBounds() {
  Rect all{0, 0, screen_size.x, screen_size.y};
  for (const Rect& m : other_monitors) {
    all = {std::min(all.left, m.left), std::min(all.top, m.top), std::max(all.right, m.right),
           std::max(all.bottom, m.bottom)};
  }
  return all;
}

bool FakePlatform::SetForegroundWindow(WindowHandle window) {
  if (foreground_locked || Window(window) == nullptr) return false;
  foreground = window;
  // Like Windows, the window's top-level ancestor comes to the front.
  for (const FakeWindow* w = Window(window); w != nullptr; w = Window(w->parent)) {
    if (IsTopLevel(*w)) break;
    window = w->parent;
  }
  BringToTop(window);
  return true;
}

WindowHandle FakePlatform::DeepestAt(WindowHandle window, Point p) {
  for (WindowHandle child : ChildrenOf(window)) {
    const FakeWindow* c = Window(child);
    if (c->visible && !c->minimized && Contains(c->rect, p)) return DeepestAt(child, p);
  }
  return window;
}

WindowHandle FakePlatform::WindowFromPoint(Point screen_point) {
  for (WindowHandle top : TopLevelWindows()) {
    const FakeWindow* w = Window(top);
    if (w->visible && !w->minimized && Contains(w->rect, screen_point)) {
      return DeepestAt(top, screen_point);
    }
  }
  return Contains(VirtualDesktopBounds(), screen_point) ? kDesktop : 0;
}

void FakePlatform::MoveDescendants(WindowHandle parent, int32_t dx, int32_t dy) {
  for (WindowHandle child : ChildrenOf(parent)) {
    Rect& r = Window(child)->rect;
    r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    MoveDescendants(child, dx, dy);
  }
}

bool FakePlatform::SetWindowPos(WindowHandle window, int32_t x, int32_t y, int32_t width,
                                int32_t height, uint32_t flags) {
  window_positions.push_back({window, x, y, width, height, flags});
  FakeWindow* w = Window(window);
  if (w == nullptr) return false;
  Rect& r = w->rect;
  if ((flags & kWindowPosNoMove) == 0) {
    const int32_t dx = x - r.left;
    const int32_t dy = y - r.top;
    r = {x, y, r.right + dx, r.bottom + dy};
    MoveDescendants(window, dx, dy);
  }
  if ((flags & kWindowPosNoSize) == 0) r = {r.left, r.top, r.left + width, r.top + height};
  if ((flags & kWindowPosNoZOrder) == 0) BringToTop(window);
  if (on_window_pos) on_window_pos(window);
  return true;
}

bool FakePlatform::GetCursorPos(Point& out) {
  if (!cursor_readable) return false;
  out = cursor;
  return true;
}

bool FakePlatform::IsMouseButtonDown(MouseButton button) {
  return button == MouseButton::kLeft ? left_down : right_down;
}

bool FakePlatform::SendMouseEvent(const MouseEvent& event) {
  inputs.push_back({RecordedInput::Kind::kMouse, event, {}, tick});
  if ((event.flags & kMouseEventMove) != 0) {
    const bool virtual_desk = (event.flags & kMouseEventVirtualDesk) != 0;
    const Rect span =
        virtual_desk ? VirtualDesktopBounds() : Rect{0, 0, screen_size.x, screen_size.y};
    if ((event.flags & kMouseEventAbsolute) != 0) {
      cursor = {span.left + AbsoluteToPixel(event.dx, span.right - span.left),
                span.top + AbsoluteToPixel(event.dy, span.bottom - span.top)};
    } else {
      cursor = {cursor.x + event.dx, cursor.y + event.dy};
    }
    // The system keeps the pointer on the desktop.
    const Rect all = VirtualDesktopBounds();
    cursor = {std::clamp(cursor.x, all.left, std::max(all.right - 1, all.left)),
              std::clamp(cursor.y, all.top, std::max(all.bottom - 1, all.top))};
  }
  if ((event.flags & kMouseEventLeftDown) != 0) left_down = true;
  if ((event.flags & kMouseEventLeftUp) != 0) left_down = false;
  if ((event.flags & kMouseEventRightDown) != 0) right_down = true;
  if ((event.flags & kMouseEventRightUp) != 0) right_down = false;
  return true;
}

bool FakePlatform::SendKeyEvent(const KeyEvent& event) {
  inputs.push_back({RecordedInput::Kind::kKey, {}, event, tick});
  return true;
}

void FakePlatform::Sleep(uint32_t ms) {
  sleeps.push_back(ms);
  tick += ms;
}

bool FakePlatform::DispatchNextEvent() {
  // Due when the clock has reached the event's tick, counted across the wrap of the counter.
  const auto due = std::find_if(events_.begin(), events_.end(), [&](const PendingEvent& e) {
    return static_cast<int32_t>(tick - e.due) >= 0;
  });
  if (due == events_.end()) return false;
  std::function<void()> run = std::move(due->run);
  events_.erase(due);
  ++dispatched;
  run();
  return true;
}

}  // namespace vm
