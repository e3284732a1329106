#include "platform/fake_platform.h"

#include <algorithm>

#include "platform/windows_browser_classes.h"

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
    : screen_size{screen_width, screen_height},
      desktop(screen_width, screen_height),
      browser_rules(Win32BrowserRules()) {}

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

std::vector<PointerInput> FakePlatform::PointerInputs() const {
  std::vector<PointerInput> out;
  for (const RecordedInput& in : inputs) {
    if (in.kind == RecordedInput::Kind::kPointer) out.push_back(in.pointer);
  }
  return out;
}

std::vector<KeyInput> FakePlatform::KeyInputs() const {
  std::vector<KeyInput> out;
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

bool FakePlatform::CaptureScreenRegionInto(WindowHandle window, const Rect& rect, ImageBuffer& out,
                                           Point at) {
  if (!FitsAt(rect, out, at)) return false;
  ImageBuffer piece;
  if (!CaptureScreenRegion(window, rect, piece)) return false;
  PasteBitmap(piece, at, out);
  return true;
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

std::vector<Rect> FakePlatform::MonitorWorkAreas() {
  if (!work_areas.empty()) return work_areas;
  std::vector<Rect> all{{0, 0, screen_size.x, screen_size.y}};
  all.insert(all.end(), other_monitors.begin(), other_monitors.end());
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

bool FakePlatform::GetClientAreaRect(WindowHandle window, Rect& out) {
  return GetWindowRect(window, out);  // no frames here
}

bool FakePlatform::ResizeWindow(WindowHandle window, int32_t width, int32_t height) {
  resizes.push_back({window, width, height});
  FakeWindow* w = Window(window);
  if (w == nullptr) return false;
  w->rect = {w->rect.left, w->rect.top, w->rect.left + width, w->rect.top + height};
  if (on_resize) on_resize(window);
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

void FakePlatform::RecordPointer(PointerInput input) {
  inputs.push_back({RecordedInput::Kind::kPointer, input, {}, tick});
}

void FakePlatform::RecordKey(KeyInput input) {
  inputs.push_back({RecordedInput::Kind::kKey, {}, input, tick});
}

bool FakePlatform::MovePointer(Point screen) {
  RecordPointer({PointerInput::Kind::kMove, screen});
  // The system keeps the pointer on the desktop.
  const Rect all = VirtualDesktopBounds();
  cursor = {std::clamp(screen.x, all.left, std::max(all.right - 1, all.left)),
            std::clamp(screen.y, all.top, std::max(all.bottom - 1, all.top))};
  return true;
}

bool FakePlatform::PressButton(MouseButton button) {
  RecordPointer({PointerInput::Kind::kPress, {}, button});
  (button == MouseButton::kLeft ? left_down : right_down) = true;
  return true;
}

bool FakePlatform::ReleaseButton(MouseButton button) {
  RecordPointer({PointerInput::Kind::kRelease, {}, button});
  (button == MouseButton::kLeft ? left_down : right_down) = false;
  return true;
}

bool FakePlatform::PressKey(Key key) {
  RecordKey({key, true});
  return true;
}

bool FakePlatform::ReleaseKey(Key key) {
  RecordKey({key, false});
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
