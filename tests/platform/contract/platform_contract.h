#pragma once

// The promises of the Platform interface, written once and run against every backend. A
// backend's test supplies a Scene: its platform plus the means to put windows on its screen
// the way another program would.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "image/image_buffer.h"
#include "platform/mouse_input.h"
#include "platform/platform.h"
#include "platform/window_geometry.h"

namespace vm::contract {

class Scene {
 public:
  virtual ~Scene() = default;
  virtual Platform& platform() = 0;
  // A shown top-level window of this class and title, its own area filled with one colour at
  // the screen rectangle (right and bottom exclusive), in front of the others.
  virtual WindowHandle AddWindow(const std::string& class_name, const std::string& title,
                                 const Rect& rect, Colour fill) = 0;
  // A child window at a rectangle of its parent's area.
  virtual WindowHandle AddChild(WindowHandle parent, const Rect& rect, Colour fill) = 0;
  virtual void Raise(WindowHandle window) = 0;
  virtual void Close(WindowHandle window) = 0;
  // False where the system cannot minimise (X without a window manager).
  virtual bool Minimise(WindowHandle window) = 0;
  // Whether outer rectangles are exactly the areas asked for (no frames drawn round them).
  virtual bool ExactGeometry() const = 0;
  // The screen point where the last press of the primary button reached window; false when
  // none came before the deadline.
  virtual bool WaitForPress(WindowHandle window, Point& at) = 0;
};

// Real systems apply requests a little later; the fake at once.
inline bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

inline size_t IndexOf(const std::vector<WindowHandle>& list, WindowHandle w) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == w) return i;
  }
  return list.size();
}

// A title outside Latin-1: "Quiz", an en dash, "Uber" with an umlaut.
inline const std::string kUnicodeTitle =
    "Quiz \xE2\x80\x93 \xC3\x9C"
    "ber";

template <typename Factory>
class PlatformContract : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = Factory::Make();
    if (scene_ == nullptr) GTEST_SKIP() << "no such system here";
  }
  Platform& P() { return scene_->platform(); }
  std::unique_ptr<Scene> scene_;
};

TYPED_TEST_SUITE_P(PlatformContract);

TYPED_TEST_P(PlatformContract, TopLevelWindowsFrontMostFirstWithClassAndTitle) {
  Scene& s = *this->scene_;
  const WindowHandle back = s.AddWindow("QuizBack", "Back window", {40, 40, 300, 240}, 0x0000FF);
  const WindowHandle front = s.AddWindow("QuizFront", kUnicodeTitle, {100, 90, 400, 300}, 0x00FF00);
  EXPECT_TRUE(Eventually([&] {
    const auto list = this->P().TopLevelWindows();
    return IndexOf(list, front) < IndexOf(list, back) && IndexOf(list, back) < list.size();
  }));
  EXPECT_EQ(this->P().WindowClassName(front), "QuizFront");
  EXPECT_EQ(this->P().WindowTitle(front), kUnicodeTitle);
  EXPECT_EQ(this->P().WindowTitle(back), "Back window");
  EXPECT_TRUE(this->P().IsWindowVisible(front));
  EXPECT_FALSE(this->P().IsWindowMinimized(front));

  s.Raise(back);
  EXPECT_TRUE(Eventually([&] {
    const auto list = this->P().TopLevelWindows();
    return IndexOf(list, back) < IndexOf(list, front) && IndexOf(list, front) < list.size();
  }));
}

TYPED_TEST_P(PlatformContract, DescendantsEachFollowedByItsOwnFrontSiblingFirst) {
  Scene& s = *this->scene_;
  const WindowHandle top = s.AddWindow("QuizTree", "Tree", {50, 50, 450, 350}, 0xFFFFFF);
  const WindowHandle first = s.AddChild(top, {10, 10, 200, 200}, 0x808080);
  const WindowHandle inner = s.AddChild(first, {5, 5, 50, 50}, 0x404040);
  const WindowHandle later = s.AddChild(top, {220, 10, 380, 200}, 0xC0C0C0);
  const std::vector<WindowHandle> expected{later, first, inner};
  EXPECT_EQ(this->P().DescendantWindows(top), expected);
  EXPECT_EQ(this->P().GetParent(inner), first);
  EXPECT_EQ(this->P().GetParent(first), top);
  EXPECT_EQ(this->P().GetParent(top), 0u);
  EXPECT_EQ(TopLevelAncestor(this->P(), inner), top);
  EXPECT_TRUE(this->P().DescendantWindows(inner).empty());
}

TYPED_TEST_P(PlatformContract, GeometryPointAndCaptureAgree) {
  Scene& s = *this->scene_;
  const Rect asked{120, 80, 420, 280};
  const WindowHandle top = s.AddWindow("QuizGeo", "Geometry", asked, 0x3366CC);
  const WindowHandle child = s.AddChild(top, {100, 50, 160, 90}, 0x11AA22);
  Rect outer;
  ASSERT_TRUE(Eventually([&] {
    return this->P().GetWindowRect(top, outer) && outer.right - outer.left >= 300 &&
           outer.bottom - outer.top >= 200;
  }));
  if (s.ExactGeometry()) {
    EXPECT_EQ(outer, asked);
  }
  Rect inner;
  ASSERT_TRUE(this->P().GetWindowRect(child, inner));
  EXPECT_EQ(inner.right - inner.left, 60);
  EXPECT_EQ(inner.bottom - inner.top, 40);

  const Point in_child{inner.left + 30, inner.top + 20};
  EXPECT_TRUE(Eventually([&] { return this->P().WindowFromPoint(in_child) == child; }));
  EXPECT_EQ(TopLevelAncestor(this->P(), this->P().WindowFromPoint({inner.left - 20, inner.top})),
            top);

  // Exact colours, the child over its parent, the screen black past its edge.
  ImageBuffer shot;
  const Rect around{inner.left - 10, inner.top, inner.right + 9, inner.top};
  ASSERT_TRUE(this->P().CaptureScreenRegion(this->P().DesktopWindow(), around, shot));
  ASSERT_EQ(shot.Width(), RectWidth(around));
  EXPECT_EQ(shot.PixelAt(0, 0), MakeColour(0x33, 0x66, 0xCC));
  EXPECT_EQ(shot.PixelAt(15, 0), MakeColour(0x11, 0xAA, 0x22));
  // The window's own rectangle counts from its outer corner.
  ASSERT_TRUE(this->P().CaptureScreenRegion(top,
                                            {inner.left - outer.left, inner.top - outer.top,
                                             inner.left - outer.left, inner.top - outer.top},
                                            shot));
  EXPECT_EQ(shot.PixelAt(0, 0), MakeColour(0x11, 0xAA, 0x22));
  const Point screen = this->P().ScreenSize();
  ASSERT_TRUE(this->P().CaptureScreenRegion(this->P().DesktopWindow(),
                                            {screen.x - 2, 0, screen.x + 5, 3}, shot));
  EXPECT_EQ(shot.Width(), 8);
  EXPECT_EQ(shot.PixelAt(7, 2), 0u);

  // Into a larger picture at a point: the rest of the picture stays as it was, the part off
  // the screen is black, and a rectangle that does not fit there copies nothing.
  ImageBuffer big(100, 6);
  for (int32_t y = 0; y < 6; ++y) {
    for (int32_t x = 0; x < 100; ++x) big.SetPixel(x, y, MakeColour(0x77, 0x77, 0x77));
  }
  ASSERT_TRUE(this->P().CaptureScreenRegionInto(this->P().DesktopWindow(), around, big, {3, 2}));
  EXPECT_EQ(big.PixelAt(3, 2), MakeColour(0x33, 0x66, 0xCC));
  EXPECT_EQ(big.PixelAt(18, 2), MakeColour(0x11, 0xAA, 0x22));
  EXPECT_EQ(big.PixelAt(2, 2), MakeColour(0x77, 0x77, 0x77));
  EXPECT_EQ(big.PixelAt(3, 1), MakeColour(0x77, 0x77, 0x77));
  EXPECT_EQ(big.PixelAt(3, 3), MakeColour(0x77, 0x77, 0x77));
  ASSERT_TRUE(this->P().CaptureScreenRegionInto(this->P().DesktopWindow(),
                                                {screen.x - 2, 0, screen.x + 5, 3}, big, {90, 0}));
  EXPECT_EQ(big.PixelAt(97, 2), 0u);
  EXPECT_EQ(big.PixelAt(98, 2), MakeColour(0x77, 0x77, 0x77));
  EXPECT_FALSE(this->P().CaptureScreenRegionInto(this->P().DesktopWindow(), around, big, {30, 0}));
  EXPECT_EQ(big.PixelAt(30, 0), MakeColour(0x77, 0x77, 0x77));
}

TYPED_TEST_P(PlatformContract, ClickArrivesWhereSentAndButtonStateFollows) {
  Scene& s = *this->scene_;
  const WindowHandle top = s.AddWindow("QuizClick", "Click", {200, 150, 600, 450}, 0xEEEEEE);
  Rect r;
  ASSERT_TRUE(Eventually([&] { return this->P().GetWindowRect(top, r); }));
  ASSERT_TRUE(Eventually([&] {
    return this->P().WindowFromPoint({r.left + 150, r.top + 120}) == top;
  }));
  this->P().MovePointer({r.left + 150, r.top + 120});
  Point cursor;
  ASSERT_TRUE(Eventually([&] {
    return this->P().GetCursorPos(cursor) && cursor == Point{r.left + 150, r.top + 120};
  }));
  ASSERT_TRUE(this->P().PressButton(MouseButton::kLeft));
  EXPECT_TRUE(Eventually([&] { return this->P().IsMouseButtonDown(MouseButton::kLeft); }));
  EXPECT_FALSE(this->P().IsMouseButtonDown(MouseButton::kRight));
  ASSERT_TRUE(this->P().ReleaseButton(MouseButton::kLeft));
  EXPECT_TRUE(Eventually([&] { return !this->P().IsMouseButtonDown(MouseButton::kLeft); }));
  Point at;
  ASSERT_TRUE(s.WaitForPress(top, at));
  EXPECT_EQ(at, (Point{r.left + 150, r.top + 120}));
}

TYPED_TEST_P(PlatformContract, ForegroundAndResizeAreApplied) {
  Scene& s = *this->scene_;
  const WindowHandle a = s.AddWindow("QuizA", "A", {60, 60, 360, 260}, 0x202020);
  const WindowHandle b = s.AddWindow("QuizB", "B", {90, 90, 390, 290}, 0x303030);
  ASSERT_TRUE(this->P().SetForegroundWindow(a));
  EXPECT_TRUE(Eventually([&] { return this->P().GetForegroundWindow() == a; }));
  const auto a_before_b = [&] {
    const auto list = this->P().TopLevelWindows();
    return IndexOf(list, a) < IndexOf(list, b) && IndexOf(list, b) < list.size();
  };
  EXPECT_TRUE(Eventually(a_before_b));

  Rect before;
  ASSERT_TRUE(this->P().GetWindowRect(a, before));
  const int32_t frame_w = (before.right - before.left) - 300;
  const int32_t frame_h = (before.bottom - before.top) - 200;
  ASSERT_TRUE(this->P().ResizeWindow(a, 500 + frame_w, 320 + frame_h));
  Rect after;
  EXPECT_TRUE(Eventually([&] {
    return this->P().GetWindowRect(a, after) && after.right - after.left == 500 + frame_w &&
           after.bottom - after.top == 320 + frame_h;
  }));
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  // The program's own area lies inside the outer rectangle, and is all of it without frames.
  Rect client;
  ASSERT_TRUE(this->P().GetClientAreaRect(a, client));
  EXPECT_TRUE(client.left >= after.left && client.top >= after.top && client.right <= after.right &&
              client.bottom <= after.bottom);
  if (s.ExactGeometry()) {
    EXPECT_EQ(client, after);
  }

  // A resize never raises: the window behind stays behind.
  Rect back;
  ASSERT_TRUE(this->P().GetWindowRect(b, back));
  ASSERT_TRUE(this->P().ResizeWindow(b, back.right - back.left + 20, back.bottom - back.top + 10));
  EXPECT_TRUE(Eventually([&] {
    Rect now;
    return this->P().GetWindowRect(b, now) && now.right - now.left == back.right - back.left + 20;
  }));
  EXPECT_TRUE(a_before_b());
}

TYPED_TEST_P(PlatformContract, VanishedWindowFailsEveryCall) {
  Scene& s = *this->scene_;
  const WindowHandle w = s.AddWindow("QuizGone", "Gone", {10, 10, 310, 210}, 0x123456);
  s.Close(w);
  ASSERT_TRUE(Eventually([&] { return !this->P().IsWindow(w); }));
  Rect r;
  EXPECT_FALSE(this->P().GetWindowRect(w, r));
  EXPECT_EQ(this->P().WindowClassName(w), "");
  EXPECT_EQ(this->P().WindowTitle(w), "");
  EXPECT_FALSE(this->P().IsWindowVisible(w));
  EXPECT_TRUE(this->P().DescendantWindows(w).empty());
  EXPECT_FALSE(this->P().ResizeWindow(w, 100, 100));
  EXPECT_FALSE(this->P().GetClientAreaRect(w, r));
  EXPECT_FALSE(this->P().SetForegroundWindow(w));
  ImageBuffer shot;
  EXPECT_FALSE(this->P().CaptureScreenRegion(w, {0, 0, 9, 9}, shot));
  EXPECT_EQ(shot.Width(), 10);
  // Under a window manager the list is its own, which it mends a moment after the window went.
  EXPECT_TRUE(Eventually([&] {
    const std::vector<WindowHandle> list = this->P().TopLevelWindows();
    return IndexOf(list, w) == list.size();
  }));
}

TYPED_TEST_P(PlatformContract, MinimisedWindowStaysListedAndSaysSo) {
  Scene& s = *this->scene_;
  const WindowHandle w = s.AddWindow("QuizMin", "Min", {30, 30, 330, 230}, 0x654321);
  if (!s.Minimise(w)) GTEST_SKIP() << "this system cannot minimise";
  EXPECT_TRUE(Eventually([&] { return this->P().IsWindowMinimized(w); }));
  EXPECT_TRUE(this->P().IsWindowVisible(w));
  const auto list = this->P().TopLevelWindows();
  EXPECT_LT(IndexOf(list, w), list.size());
}

TYPED_TEST_P(PlatformContract, TicksCountSleptTime) {
  const uint32_t start = this->P().TickCount();
  this->P().Sleep(30);
  EXPECT_GE(this->P().TickCount() - start, 30u);
}

REGISTER_TYPED_TEST_SUITE_P(PlatformContract, TopLevelWindowsFrontMostFirstWithClassAndTitle,
                            DescendantsEachFollowedByItsOwnFrontSiblingFirst,
                            GeometryPointAndCaptureAgree,
                            ClickArrivesWhereSentAndButtonStateFollows,
                            ForegroundAndResizeAreApplied, VanishedWindowFailsEveryCall,
                            MinimisedWindowStaysListedAndSaysSo, TicksCountSleptTime);

}  // namespace vm::contract
