#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "image/image_buffer.h"
#include "platform/browser_rules.h"
#include "platform/platform.h"

namespace vm {

// A window of the fake system. Rectangles are screen coordinates with right and bottom
// exclusive, for child windows too, as GetWindowRect gives them.
struct FakeWindow {
  WindowHandle parent = 0;  // 0 (or the desktop) for a top-level window
  std::string class_name;
  std::string title;
  Rect rect;
  bool visible = true;
  bool minimized = false;
  // Painted at the rectangle's top-left corner, clipped to the rectangle and to the parents';
  // an empty picture paints nothing, so what lies behind shows through.
  ImageBuffer picture;
};

// One pointer input: a move to the screen point, or a press or release of the button.
struct PointerInput {
  enum class Kind { kMove, kPress, kRelease };
  Kind kind = Kind::kMove;
  Point point;                              // kMove
  MouseButton button = MouseButton::kLeft;  // kPress, kRelease
  friend bool operator==(const PointerInput&, const PointerInput&) = default;
};

struct KeyInput {
  Key key = Key::kControl;
  bool down = true;
  friend bool operator==(const KeyInput&, const KeyInput&) = default;
};

// One input as the fake received it, with the tick at which it was sent.
struct RecordedInput {
  enum class Kind { kPointer, kKey };
  Kind kind = Kind::kPointer;
  PointerInput pointer;
  KeyInput key;
  uint32_t tick = 0;
};

struct RecordedResize {
  WindowHandle window = 0;
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const RecordedResize&, const RecordedResize&) = default;
};

// A whole system in memory for tests: a window list in stacking order, a desktop picture that
// captures read from with the windows' pictures painted over it, a recording input sink, a
// manual clock and a queue of pending user-interface events. Its windows have no frames, and
// its browsers are those of a Windows desktop unless a test sets other rules.
class FakePlatform : public Platform {
 public:
  static constexpr WindowHandle kDesktop = 0x10;

  explicit FakePlatform(int32_t screen_width = 1920, int32_t screen_height = 1080);

  // Adds a window behind its existing siblings and returns its new handle.
  WindowHandle AddWindow(FakeWindow window);
  // The stored window, to change it in place; null for an unknown handle or the desktop.
  FakeWindow* Window(WindowHandle window);
  // Closes the window and its descendants.
  void RemoveWindow(WindowHandle window);
  // Moves the window in front of its siblings.
  void BringToTop(WindowHandle window);

  // Queues a user-interface event that becomes due delay_ms ticks from now.
  void PostEvent(std::function<void()> event, uint32_t delay_ms = 0);
  size_t PendingEvents() const { return events_.size(); }

  std::vector<PointerInput> PointerInputs() const;
  std::vector<KeyInput> KeyInputs() const;

  // The scene and the devices, set freely by tests.
  Point screen_size;  // the primary monitor, at (0, 0)
  // Monitors besides the primary one, right and bottom exclusive, e.g. {-1280, 0, 0, 1024}.
  std::vector<Rect> other_monitors;
  std::vector<Rect> work_areas;  // none: each monitor whole
  double display_scale = 1.0;    // of every monitor
  // File name of the program owning each top-level window; a window not named here cannot be
  // queried. Children answer with their top-level window's.
  std::map<WindowHandle, std::string> programs;
  ImageBuffer desktop;  // the screen behind every window, black where it does not reach
  WindowHandle foreground = 0;
  bool foreground_locked = false;  // SetForegroundWindow refuses, as Windows may
  Point cursor;
  bool cursor_readable = true;
  bool buttons_swapped = false;
  bool left_down = false;
  bool right_down = false;
  uint32_t tick = 0;
  BrowserRules browser_rules;

  // What happened.
  std::vector<RecordedInput> inputs;
  std::vector<uint32_t> sleeps;
  std::vector<RecordedResize> resizes;
  int dispatched = 0;
  int captures = 0;
  // Called after a resize has been applied, e.g. to lay out a browser's content child.
  std::function<void(WindowHandle)> on_resize;

  WindowHandle DesktopWindow() override { return kDesktop; }
  bool GetWindowRect(WindowHandle window, Rect& out) override;
  bool CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) override;
  bool CaptureScreenRegionInto(WindowHandle window, const Rect& rect, ImageBuffer& out,
                               Point at) override;

  std::vector<WindowHandle> TopLevelWindows() override;
  std::vector<WindowHandle> DescendantWindows(WindowHandle parent) override;
  std::string WindowClassName(WindowHandle window) override;
  std::string WindowTitle(WindowHandle window) override;
  bool IsWindowVisible(WindowHandle window) override;
  bool IsWindowMinimized(WindowHandle window) override;
  bool IsWindow(WindowHandle window) override;
  WindowHandle GetParent(WindowHandle window) override;
  std::string WindowProgramName(WindowHandle window) override;
  double WindowScale(WindowHandle) override { return display_scale; }
  WindowHandle GetForegroundWindow() override { return foreground; }
  bool SetForegroundWindow(WindowHandle window) override;
  WindowHandle WindowFromPoint(Point screen_point) override;
  bool GetClientAreaRect(WindowHandle window, Rect& out) override;
  bool ResizeWindow(WindowHandle window, int32_t width, int32_t height) override;
  const BrowserRules& BrowserWindowRules() override { return browser_rules; }

  bool GetCursorPos(Point& out) override;
  Point ScreenSize() override { return screen_size; }
  Rect VirtualDesktopBounds() override;
  std::vector<Rect> MonitorWorkAreas() override;
  bool MouseButtonsSwapped() override { return buttons_swapped; }
  bool IsMouseButtonDown(MouseButton button) override;
  bool MovePointer(Point screen) override;
  bool PressButton(MouseButton button) override;
  bool ReleaseButton(MouseButton button) override;
  bool PressKey(Key key) override;
  bool ReleaseKey(Key key) override;

  uint32_t TickCount() override { return tick; }
  void Sleep(uint32_t ms) override;
  bool DispatchNextEvent() override;

 private:
  struct Entry {
    WindowHandle handle;
    FakeWindow window;
  };
  struct PendingEvent {
    uint32_t due;
    std::function<void()> run;
  };

  bool IsTopLevel(const FakeWindow& window) const;
  std::vector<WindowHandle> ChildrenOf(WindowHandle parent);
  void AppendDescendants(WindowHandle parent, std::vector<WindowHandle>& out);
  WindowHandle DeepestAt(WindowHandle window, Point p);
  void PaintWindow(WindowHandle window, const Rect& clip, const Rect& area, ImageBuffer& out);
  void RecordPointer(PointerInput input);
  void RecordKey(KeyInput input);

  std::vector<Entry> windows_;  // siblings keep their stacking order, front first
  std::vector<PendingEvent> events_;
  WindowHandle next_handle_ = 0x1000;
};

}  // namespace vm
