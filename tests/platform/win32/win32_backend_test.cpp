#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/desktop_look.h"
#include "game/play_actions.h"
#include "image/image_buffer.h"
#include "platform/browser_rules.h"
#include "platform/message_pump.h"
#include "platform/mouse_input.h"
#include "platform/random.h"
#include "platform/win32/image_dib.h"
#include "platform/win32/win32_headers.h"
#include "platform/win32/win32_platform.h"
#include "platform/window_capture.h"
#include "platform/window_discovery.h"
#include "platform/window_geometry.h"
#include "tests/support/test_images.h"

namespace vm {
namespace {

// A browser-like frame with a page child, as Chromium builds its windows, placed where no
// other window of this program lies.
constexpr Rect kFrameRect{60, 40, 960, 740};  // right and bottom exclusive
constexpr Point kPageOffset{26, 70};          // inside the frame
constexpr int32_t kPageWidth = 848;
constexpr int32_t kPageHeight = 600;
constexpr Colour kFrameColour = MakeColour(0x20, 0x60, 0xA0);

struct Received {
  std::vector<Point> left_downs;
  int left_ups = 0;
  int right_downs = 0;
  std::vector<WPARAM> keys;
  int app_messages = 0;
};
Received g_received;
const ImageBuffer* g_page_picture = nullptr;

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      HBRUSH brush = CreateSolidBrush(kFrameColour);  // COLORREF and Colour share a layout
      FillRect(dc, &paint.rcPaint, brush);
      DeleteObject(brush);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_KEYDOWN:
      g_received.keys.push_back(wparam);
      return 0;
    case WM_APP:
      ++g_received.app_messages;
      return 0;
    default:
      return DefWindowProcA(window, message, wparam, lparam);
  }
}

LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      const ImageBuffer& picture = *g_page_picture;
      const BITMAPINFO info = ImageDibInfo(picture.Width(), picture.Height());
      SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(picture.Width()),
                        static_cast<DWORD>(picture.Height()), 0, 0, 0,
                        static_cast<UINT>(picture.Height()), picture.Bits(), &info, DIB_RGB_COLORS);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
      g_received.left_downs.push_back(
          {static_cast<int16_t>(LOWORD(lparam)), static_cast<int16_t>(HIWORD(lparam))});
      return 0;
    case WM_LBUTTONUP:
      ++g_received.left_ups;
      return 0;
    case WM_RBUTTONDOWN:
      ++g_received.right_downs;
      return 0;
    default:
      return DefWindowProcA(window, message, wparam, lparam);
  }
}

void RegisterClassNamed(const char* name, WNDPROC proc) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

// Shown without activation: Wine without a window manager waits two seconds for an active
// window to be withdrawn when it is destroyed.
HWND MakeTop(const char* class_name, const char* title, const Rect& r, bool visible) {
  HWND window =
      CreateWindowExA(0, class_name, title, WS_POPUP, r.left, r.top, r.right - r.left,
                      r.bottom - r.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (window != nullptr && visible) ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

class Win32BackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterClassNamed("Chrome_WidgetWin_1", FrameProc);
    RegisterClassNamed("Chrome_RenderWidgetHostHWND", PageProc);
    platform_ = CreateWin32Platform().release();
    picture_ = new ImageBuffer(test::RandomImage(kPageWidth, kPageHeight, 99));
    g_page_picture = picture_;
  }
  static void TearDownTestSuite() {
    delete platform_;
    delete picture_;
    g_page_picture = nullptr;
  }

  void SetUp() override {
    SetPlatform(platform_);
    g_received = Received{};
    frame_ = MakeTop("Chrome_WidgetWin_1", "Trivia practice - Chromium", kFrameRect, false);
    page_ = CreateWindowExA(0, "Chrome_RenderWidgetHostHWND", "Chrome Legacy Window",
                            WS_CHILD | WS_VISIBLE, kPageOffset.x, kPageOffset.y, kPageWidth,
                            kPageHeight, frame_, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(page_, nullptr);
    ShowWindow(frame_, SW_SHOWNOACTIVATE);
    UpdateWindow(frame_);
    frame_handle_ = FromHwnd(frame_);
    page_handle_ = FromHwnd(page_);
    ASSERT_TRUE(PumpUntil([&] { return ScreenShowsTheFrame(); }));
  }

  void TearDown() override {
    for (HWND extra : extras_) DestroyWindow(extra);
    DestroyWindow(frame_);
    while (platform_->DispatchNextEvent()) {
    }
    SetPlatform(nullptr);
  }

  // The picture the frame should put on the screen, inclusive of its right and bottom edge
  // minus one: exactly the frame's pixels.
  ImageBuffer ExpectedFrame() const {
    ImageBuffer expected = test::Filled(kFrameRect.right - kFrameRect.left,
                                        kFrameRect.bottom - kFrameRect.top, kFrameColour);
    test::Paste(expected, *picture_, kPageOffset.x, kPageOffset.y);
    return expected;
  }

  // Pumps until the condition holds; the bound only keeps a broken system from hanging the test.
  template <typename Condition>
  static bool PumpUntil(Condition condition) {
    const DWORD start = GetTickCount();
    while (!condition()) {
      if (GetTickCount() - start > 5000) return false;
      WaitPumping(*platform_, 10);
    }
    return true;
  }

  // The shown top-level windows that pass the browser filter, as the look at the desktop puts
  // them to it.
  static std::vector<WindowHandle> Candidates() {
    std::vector<WindowHandle> out;
    for (WindowHandle w : platform_->TopLevelWindows()) {
      Rect r;
      if (!platform_->IsWindowVisible(w) || platform_->IsWindowMinimized(w) ||
          !platform_->GetWindowRect(w, r)) {
        continue;
      }
      if (IsCandidateWindow(platform_->WindowTitle(w), platform_->WindowClassName(w), r)) {
        out.push_back(w);
      }
    }
    return out;
  }

  bool ScreenShowsTheFrame() {
    ImageBuffer shot;
    const Rect inclusive{kFrameRect.left, kFrameRect.top, kFrameRect.right - 1,
                         kFrameRect.bottom - 1};
    if (!platform_->CaptureScreenRegion(platform_->DesktopWindow(), inclusive, shot)) return false;
    return SamePixels(shot, ExpectedFrame());
  }

  static Platform* platform_;
  static ImageBuffer* picture_;
  HWND frame_ = nullptr;
  HWND page_ = nullptr;
  WindowHandle frame_handle_ = 0;
  WindowHandle page_handle_ = 0;
  std::vector<HWND> extras_;
};

Platform* Win32BackendTest::platform_ = nullptr;
ImageBuffer* Win32BackendTest::picture_ = nullptr;

TEST_F(Win32BackendTest, ListsTheBrowserAndFindsItsPage) {
  // Windows the filter must pass over: too small, hidden, and of an excluded class.
  extras_.push_back(MakeTop("Chrome_WidgetWin_1", "Small", {1000, 600, 1300, 900}, true));
  extras_.push_back(MakeTop("Chrome_WidgetWin_1", "Hidden", {1000, 0, 1500, 500}, false));
  extras_.push_back(MakeTop("Button", "Big button", {1000, 0, 1500, 500}, true));

  std::vector<WindowHandle> candidates = Candidates();
  EXPECT_NE(std::find(candidates.begin(), candidates.end(), frame_handle_), candidates.end());
  for (HWND extra : extras_) {
    EXPECT_EQ(std::find(candidates.begin(), candidates.end(), FromHwnd(extra)), candidates.end());
  }
  EXPECT_EQ(std::find(candidates.begin(), candidates.end(), page_handle_), candidates.end());

  Platform& p = *platform_;
  EXPECT_EQ(FindChildByClass(p, frame_handle_, "Chrome_RenderWidgetHostHWND"), page_handle_);
  EXPECT_EQ(FindChildByTitle(p, frame_handle_, "chrome legacy window"), page_handle_);
  EXPECT_EQ(FindChildByClass(p, frame_handle_, "Nothing"), 0u);
  EXPECT_EQ(TopLevelAncestor(p, page_handle_), frame_handle_);
  EXPECT_EQ(TopLevelAncestor(p, frame_handle_), frame_handle_);
  EXPECT_EQ(platform_->WindowClassName(frame_handle_), "Chrome_WidgetWin_1");
  EXPECT_EQ(platform_->WindowTitle(frame_handle_), "Trivia practice - Chromium");

  Rect r;
  ASSERT_TRUE(platform_->GetWindowRect(frame_handle_, r));
  EXPECT_EQ(r, kFrameRect);
  ASSERT_TRUE(platform_->GetWindowRect(page_handle_, r));
  EXPECT_EQ(r, (Rect{86, 110, 86 + kPageWidth, 110 + kPageHeight}));
  EXPECT_EQ(platform_->WindowFromPoint({400, 400}), page_handle_);
  EXPECT_EQ(platform_->WindowFromPoint({70, 50}), frame_handle_);

  ShowWindow(frame_, SW_MINIMIZE);
  EXPECT_TRUE(platform_->IsWindowMinimized(frame_handle_));
  candidates = Candidates();
  EXPECT_EQ(std::find(candidates.begin(), candidates.end(), frame_handle_), candidates.end());

  DestroyWindow(frame_);
  frame_ = nullptr;
  EXPECT_FALSE(platform_->IsWindow(frame_handle_));
  EXPECT_TRUE(platform_->IsWindow(platform_->DesktopWindow()));
}

TEST_F(Win32BackendTest, CapturesTheScreenWithExactColours) {
  // SetUp already waited for the exact picture; the window capture adds its extra edge.
  ImageBuffer capture;
  Rect frame_rect;
  ASSERT_TRUE(platform_->GetWindowRect(frame_handle_, frame_rect));
  ASSERT_TRUE(CaptureScreenRegion(*platform_, platform_->DesktopWindow(), frame_rect, capture));
  EXPECT_EQ(GetBitmapSize(capture), (Point{901, 701}));
  ImageBuffer inside;
  CropBitmap(capture, {0, 0, 899, 699}, inside);
  EXPECT_TRUE(SamePixels(inside, ExpectedFrame()));

  // A rectangle reaching off the screen still comes back at its full size.
  const Point screen = platform_->ScreenSize();
  ImageBuffer edge;
  platform_->CaptureScreenRegion(platform_->DesktopWindow(),
                                 {screen.x - 5, screen.y - 5, screen.x + 4, screen.y + 4}, edge);
  EXPECT_EQ(GetBitmapSize(edge), (Point{10, 10}));

  // A maximized window's rectangle starts past the screen's top left: the part on the screen
  // is still copied, the rest is black.
  ImageBuffer on, past;
  ASSERT_TRUE(platform_->CaptureScreenRegion(platform_->DesktopWindow(), {0, 0, 99, 99}, on));
  ASSERT_TRUE(platform_->CaptureScreenRegion(platform_->DesktopWindow(), {-8, -8, 99, 99}, past));
  ImageBuffer shifted;
  CropBitmap(past, {8, 8, 107, 107}, shifted);
  EXPECT_TRUE(SamePixels(shifted, on));
  ImageBuffer border;
  CropBitmap(past, {0, 0, 107, 7}, border);
  EXPECT_TRUE(SamePixels(border, ImageBuffer(108, 8)));
}

TEST_F(Win32BackendTest, ClicksArriveAtThePointAndThePointerComesBack) {
  const Point page{kFrameRect.left + kPageOffset.x, kFrameRect.top + kPageOffset.y};
  const Point back{5, 7};
  for (const Point at : {Point{0, 0}, Point{kPageWidth - 1, kPageHeight - 1}, Point{401, 299}}) {
    SCOPED_TRACE(::testing::Message() << at.x << "," << at.y);
    g_received = Received{};
    ClickAtScreenPoint(*platform_, MouseButton::kLeft, {page.x + at.x, page.y + at.y}, &back, 20,
                       8);
    ASSERT_TRUE(PumpUntil([] { return g_received.left_ups > 0; }));
    ASSERT_EQ(g_received.left_downs.size(), 1u);
    EXPECT_EQ(g_received.left_downs[0], at);
    EXPECT_EQ(g_received.right_downs, 0);
    Point now;
    EXPECT_TRUE(PumpUntil([&] { return platform_->GetCursorPos(now) && now == back; }))
        << "went back to " << now.x << "," << now.y;
  }
}

// The look at the desktop sees a window of another program over the game, and the click there
// is refused; beside it the click goes through.
TEST_F(Win32BackendTest, ATopmostWindowOverThePointGetsNoClick) {
  ASSERT_TRUE(platform_->SetForegroundWindow(frame_handle_));
  const Rect over{kFrameRect.left + 90, kFrameRect.top + 90, kFrameRect.left + 130,
                  kFrameRect.top + 130};
  // A window of its own class: a static control lets the pointer through to what lies below.
  RegisterClassNamed("VerimindCover", DefWindowProcA);
  HWND cover = CreateWindowExA(WS_EX_TOPMOST | WS_EX_NOACTIVATE, "VerimindCover", "cover", WS_POPUP,
                               over.left, over.top, over.right - over.left, over.bottom - over.top,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(cover, nullptr);
  ShowWindow(cover, SW_SHOWNOACTIVATE);
  extras_.push_back(cover);
  DesktopLook look;
  ASSERT_TRUE(PumpUntil([&] {
    look = LookAtDesktop(*platform_, frame_handle_);
    return look.game_window == frame_handle_ && look.GameInFront() && !look.covers.empty();
  }));
  Random random(1);
  g_received = Received{};
  const GameClick covered = ClickInGameWindow(*platform_, random, look, {100, 100, 110, 110});
  EXPECT_FALSE(covered.sent);
  EXPECT_EQ(covered.refusal, "Game covered: no click");
  // Beside the cover the click goes through.
  const GameClick beside = ClickInGameWindow(*platform_, random, look, {300, 300, 310, 310});
  EXPECT_TRUE(beside.sent);
  EXPECT_EQ(beside.refusal, "");
  EXPECT_TRUE(PumpUntil([] { return g_received.left_ups > 0; }));
  EXPECT_EQ(g_received.left_downs.size(), 1u);
}

bool RunningOnWine() {
  return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

TEST_F(Win32BackendTest, SwappedButtonsPressTheOtherPhysicalButton) {
  ASSERT_TRUE(platform_->SetForegroundWindow(frame_handle_));
  SwapMouseButton(TRUE);
  EXPECT_TRUE(platform_->MouseButtonsSwapped());
  ClickAtScreenPoint(*platform_, PrimaryButton(*platform_),
                     {kFrameRect.left + 100, kFrameRect.top + 100}, nullptr, 0, 8);
  const bool arrived =
      PumpUntil([] { return g_received.right_downs > 0 || !g_received.left_downs.empty(); });
  SwapMouseButton(FALSE);
  EXPECT_FALSE(platform_->MouseButtonsSwapped());
  ASSERT_TRUE(arrived);
  // Windows swaps injected presses like physical ones, so the right-button event reaches the
  // window as the primary button; Wine passes injected presses on unswapped.
  if (RunningOnWine()) {
    EXPECT_EQ(g_received.right_downs, 1);
  } else {
    EXPECT_EQ(g_received.left_downs.size(), 1u);
  }
}

TEST_F(Win32BackendTest, PrimaryButtonStateFollowsThePresses) {
  SetCursorPos(400, 400);
  EXPECT_FALSE(IsPrimaryButtonDown(*platform_));
  platform_->PressButton(MouseButton::kLeft);
  EXPECT_TRUE(PumpUntil([] { return IsPrimaryButtonDown(*platform_); }));
  platform_->ReleaseButton(MouseButton::kLeft);
  EXPECT_TRUE(PumpUntil([] { return !IsPrimaryButtonDown(*platform_); }));
}

TEST_F(Win32BackendTest, KeysReachTheForegroundWindow) {
  ASSERT_TRUE(platform_->SetForegroundWindow(frame_handle_));
  EXPECT_EQ(platform_->GetForegroundWindow(), frame_handle_);
  SetFocus(frame_);
  platform_->PressKey(Key::kControl);
  for (const Key key : {Key::kZero, Key::kMinus, Key::kEquals}) {
    EXPECT_TRUE(platform_->PressKey(key));
    EXPECT_TRUE(platform_->ReleaseKey(key));
  }
  platform_->ReleaseKey(Key::kControl);
  ASSERT_TRUE(PumpUntil([] { return g_received.keys.size() >= 4; }));
  EXPECT_EQ(g_received.keys, (std::vector<WPARAM>{VK_CONTROL, '0', VK_OEM_MINUS, VK_OEM_PLUS}));
}

TEST_F(Win32BackendTest, AWindowNamesItsProgramItsScaleAndTheDesktopItsMonitors) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string own(path, length);
  const std::string program = platform_->WindowProgramName(frame_handle_);
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(own.substr(own.size() - program.size()), program);
  EXPECT_EQ(program.find_first_of("\\/"), std::string::npos);
  EXPECT_EQ(platform_->WindowProgramName(0), "");

  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  EXPECT_DOUBLE_EQ(platform_->WindowScale(frame_handle_), dpi / 96.0);

  const Rect desk = platform_->VirtualDesktopBounds();
  const Point primary = platform_->ScreenSize();
  EXPECT_LE(desk.left, 0);
  EXPECT_LE(desk.top, 0);
  EXPECT_GE(desk.right, primary.x);
  EXPECT_GE(desk.bottom, primary.y);
  const std::vector<Rect> areas = platform_->MonitorWorkAreas();
  ASSERT_FALSE(areas.empty());
  EXPECT_EQ(areas.front().left, 0) << "the primary monitor first";
  for (const Rect& a : areas) {
    EXPECT_TRUE(a.left >= desk.left && a.right <= desk.right && a.top >= desk.top &&
                a.bottom <= desk.bottom && a.right > a.left && a.bottom > a.top);
  }
}

TEST_F(Win32BackendTest, ResizeKeepsThePlace) {
  ASSERT_TRUE(platform_->ResizeWindow(frame_handle_, 950, 720));
  Rect r;
  ASSERT_TRUE(platform_->GetWindowRect(frame_handle_, r));
  EXPECT_EQ(r, (Rect{60, 40, 1010, 760}));
  // The page child is drawn by the program: its own area is its whole rectangle.
  Rect page, client;
  ASSERT_TRUE(platform_->GetWindowRect(page_handle_, page));
  ASSERT_TRUE(platform_->GetClientAreaRect(page_handle_, client));
  EXPECT_EQ(client, page);
}

TEST_F(Win32BackendTest, ThePointerLandsOnThePixelOnEveryEdge) {
  const Rect desk = platform_->VirtualDesktopBounds();
  for (const Point p : {Point{desk.left, desk.top}, Point{desk.right - 1, desk.bottom - 1},
                        Point{desk.left + 1, desk.bottom - 2}, Point{401, 299}}) {
    ASSERT_TRUE(platform_->MovePointer(p));
    Point at;
    EXPECT_TRUE(PumpUntil([&] { return platform_->GetCursorPos(at) && at == p; }))
        << p.x << "," << p.y << " went to " << at.x << "," << at.y;
  }
}

TEST_F(Win32BackendTest, TheBrowserRulesFindTheEnginesPageChild) {
  const BrowserRules& rules = platform_->BrowserWindowRules();
  const std::string frame_class = platform_->WindowClassName(frame_handle_);
  EXPECT_TRUE(std::any_of(rules.shared_engine_fragments.begin(),
                          rules.shared_engine_fragments.end(),
                          [&](const std::string& f) { return ContainsText(frame_class, f); }));
  EXPECT_TRUE(rules.page_in_window_classes.empty());
  EXPECT_EQ(FindChildByClass(*platform_, frame_handle_, rules.page_child_fragment), page_handle_);
}

TEST_F(Win32BackendTest, WaitsDispatchAndKeepTheQuitMessage) {
  PostMessageA(frame_, WM_APP, 0, 0);
  const DWORD start = GetTickCount();
  WaitPumping(*platform_, 30);
  EXPECT_GE(GetTickCount() - start, 30u);
  EXPECT_EQ(g_received.app_messages, 1);

  PostQuitMessage(7);
  WaitPumping(*platform_, 5);
  MSG message;
  ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
}

TEST_F(Win32BackendTest, TheProcessCountsRealPixels) {
  using GetContextFn = HANDLE(WINAPI*)();
  using AwarenessFn = int(WINAPI*)(HANDLE);
  HMODULE user32 = GetModuleHandleA("user32.dll");
  auto get_context = reinterpret_cast<GetContextFn>(
      reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
  auto awareness = reinterpret_cast<AwarenessFn>(
      reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
  if (get_context == nullptr || awareness == nullptr) GTEST_SKIP() << "no DPI awareness calls";
  EXPECT_EQ(awareness(get_context()), 2);  // DPI_AWARENESS_PER_MONITOR_AWARE
}

TEST_F(Win32BackendTest, CapturesGiveBackEveryGdiObject) {
  const Rect small{60, 40, 69, 49};
  ImageBuffer shot;
  SetLastError(0);
  const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  const bool counted = before != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED;
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(platform_->CaptureScreenRegion(platform_->DesktopWindow(), small, shot));
  }
  if (counted) {
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before + 2);
  }

  // Where the count is not kept (Wine), fill the object table to a few free places: a capture
  // that kept even one object would run out of them long before the thousandth.
  std::vector<HRGN> filler;
  for (;;) {
    HRGN region = CreateRectRgn(0, 0, 1, 1);
    if (region == nullptr) break;
    filler.push_back(region);
  }
  const size_t filled = filler.size();
  for (int i = 0; i < 16 && !filler.empty(); ++i) {
    DeleteObject(filler.back());
    filler.pop_back();
  }
  int failed = 0;
  for (int i = 0; i < 1000; ++i) {
    if (!platform_->CaptureScreenRegion(platform_->DesktopWindow(), small, shot)) ++failed;
  }
  for (HRGN region : filler) DeleteObject(region);
  EXPECT_GT(filled, 1000u);
  EXPECT_EQ(failed, 0);
}

}  // namespace
}  // namespace vm
