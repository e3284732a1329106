#include "practice/host/win32/board_window.h"

#include <algorithm>

#include "platform/win32/dpi_awareness.h"
#include "practice/host/win32/dib_paint.h"
#include "practice/host/win32/page_view.h"
#include "practice/render/window_frame.h"

namespace vm::practice {
namespace {

constexpr UINT_PTR kTickTimer = 1;
constexpr UINT kTickMs = 20;
constexpr int32_t kResizeBorder = 6;
constexpr int32_t kMinWidth = 320;
constexpr int32_t kMinHeight = 240;

// The look of the frame, and the margins around the content area it implies: with the
// default 864 x 689 window the content area is the 848 x 600 page at (8, 80).
WindowFrame FrameOfSize(int32_t width, int32_t height) {
  WindowFrame frame;
  const WindowFrame standard;
  frame.width = width;
  frame.height = height;
  frame.content = standard.content;
  return frame;
}

RECT ContentArea(int32_t width, int32_t height) {
  const WindowFrame standard;
  const int32_t right_margin = standard.width - kPageWidth - standard.content.x;
  const int32_t bottom_margin = standard.height - kPageHeight - standard.content.y;
  return {standard.content.x, standard.content.y,
          std::max(standard.content.x, width - right_margin),
          std::max(standard.content.y, height - bottom_margin)};
}

HostContext* ContextOf(HWND window) {
  return reinterpret_cast<HostContext*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void Paint(HWND window, HostContext& c) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  if (c.frame_picture.Width() != client.right || c.frame_picture.Height() != client.bottom) {
    c.frame_picture = RenderWindow(ImageBuffer(), FrameOfSize(client.right, client.bottom));
  }
  PaintPicture(dc, 0, 0, c.frame_picture);
  EndPaint(window, &paint);
}

// Resize edges on the window's sides, the tab strip to drag it by, the rest for clicks.
LRESULT HitTestFrame(HWND window, LPARAM lparam) {
  RECT r;
  GetWindowRect(window, &r);
  const int32_t x = static_cast<int16_t>(LOWORD(lparam)) - r.left;
  const int32_t y = static_cast<int16_t>(HIWORD(lparam)) - r.top;
  const bool left = x < kResizeBorder, right = x >= r.right - r.left - kResizeBorder;
  const bool top = y < kResizeBorder / 2, bottom = y >= r.bottom - r.top - kResizeBorder;
  if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
  if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  return y < WindowFrame{}.content.y - 40 ? HTCAPTION : HTCLIENT;
}

void Resized(HWND window, HostContext& c, int32_t width, int32_t height) {
  if (c.plain && c.shown) {
    RECT outer;
    GetWindowRect(window, &outer);
    BoardEvent resize{BoardEventKind::kResize};
    resize.point = {outer.right - outer.left, outer.bottom - outer.top};
    NoteHostEvent(c, resize);
  }
  if (c.page == nullptr) return;
  const RECT area = ContentArea(width, height);
  MoveWindow(c.page, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
  InvalidateRect(c.frame, nullptr, FALSE);
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  HostContext* c = ContextOf(window);
  switch (message) {
    case WM_NCCALCSIZE:
      return 0;  // the client area is the whole window, as in Chromium

    case WM_NCHITTEST:
      return HitTestFrame(window, lparam);
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      if (c == nullptr) break;
      Paint(window, *c);
      return 0;
    case WM_SIZE:
      if (c != nullptr) Resized(window, *c, LOWORD(lparam), HIWORD(lparam));
      return 0;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
      info->ptMinTrackSize = {kMinWidth, kMinHeight};
      return 0;
    }
    case WM_SETFOCUS:
      if (c != nullptr && c->page != nullptr) SetFocus(c->page);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (c != nullptr && HandleKey(*c, wparam)) return 0;
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (c != nullptr && c->plain) {
        BoardEvent click{BoardEventKind::kClick};
        click.point = {static_cast<int16_t>(LOWORD(lparam)), static_cast<int16_t>(HIWORD(lparam))};
        NoteHostEvent(*c, click);
        return 0;
      }
      break;
    case WM_TIMER:
      if (c != nullptr && wparam == kTickTimer) {
        c->board->Tick(GetTickCount());
        c->AfterBoardChange();
        return 0;
      }
      break;
    case WM_DESTROY:
      KillTimer(window, kTickTimer);
      if (c != nullptr) c->frame = c->page = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

bool RegisterFrameClass(HINSTANCE instance) {
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kFrameClass;
  return RegisterClassA(&wc) != 0;
}

HWND CreateBoardWindow(HostContext& context, Point pos, Point size, const std::string& title) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  if (!RegisterFrameClass(instance) || !RegisterPageClass(instance)) return nullptr;
  const char* text = title.empty() ? kFrameTitle : title.c_str();
  HWND frame = CreateWindowExA(0, kFrameClass, text, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, pos.x,
                               pos.y, size.x, size.y, nullptr, nullptr, instance, &context);
  if (frame == nullptr) return nullptr;
  context.frame = frame;
  context.dpi = WindowDpi(frame);
  if (!context.plain) {
    BoardEvent display{BoardEventKind::kDisplay};
    display.dpi = static_cast<int32_t>(context.dpi);
    display.value = context.zoom.Percent();
    NoteHostEvent(context, display);
  }
  RECT client;
  GetClientRect(frame, &client);
  context.page = CreatePageView(frame, context, ContentArea(client.right, client.bottom));
  if (context.page == nullptr || SetTimer(frame, kTickTimer, kTickMs, nullptr) == 0) {
    DestroyWindow(frame);
    return nullptr;
  }
  ShowWindow(frame, SW_SHOWNORMAL);
  UpdateWindow(frame);
  SetForegroundWindow(frame);
  context.shown = true;
  return frame;
}

}  // namespace vm::practice
