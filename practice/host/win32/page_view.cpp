#include "practice/host/win32/page_view.h"

#include <algorithm>

#include "practice/engine/board_page.h"
#include "practice/host/win32/dib_paint.h"
#include "practice/render/palette.h"

namespace vm::practice {
namespace {

// The web page around the game, where the window is larger than the game.
constexpr Colour kBackdrop = Hex(0xE8EDF4);

HostContext* ContextOf(HWND window) {
  return reinterpret_cast<HostContext*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

Point PointOf(LPARAM lparam) {
  return {static_cast<int16_t>(LOWORD(lparam)), static_cast<int16_t>(HIWORD(lparam))};
}

// The board's page at the zoom and display scale, drawn again only when either moved.
const ImageBuffer& ScaledPage(HostContext& c) {
  if (c.board->Version() != c.drawn_version) {
    c.page_picture = RenderBoard(*c.board);
    c.drawn_version = c.board->Version();
  }
  const PageZoom::Factor f = c.Factor();
  if (f.IsOne()) return c.page_picture;
  if (c.scaled_version != c.drawn_version || c.scaled_factor.numerator != f.numerator ||
      c.scaled_factor.denominator != f.denominator) {
    c.scaled_picture = ScalePage(c.page_picture, f);
    c.scaled_version = c.drawn_version;
    c.scaled_factor = f;
  }
  return c.scaled_picture;
}

void Paint(HWND window, HostContext& c) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  if (c.plain) {
    FillArea(dc, client, kBackdrop);
    EndPaint(window, &paint);
    return;
  }
  const ImageBuffer& page = ScaledPage(c);
  PaintPicture(dc, 0, 0, page);
  FillArea(dc, {page.Width(), 0, client.right, client.bottom}, kBackdrop);
  FillArea(dc, {0, page.Height(), std::min<LONG>(client.right, page.Width()), client.bottom},
           kBackdrop);
  EndPaint(window, &paint);
}

// A point of the page view to the page point drawn under it.
Point PagePoint(const HostContext& c, Point client) {
  return ScreenToPage(client, c.Factor());
}

void PointerMoved(HWND window, HostContext& c, Point at) {
  if (!c.tracking_leave) {
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
    c.tracking_leave = TrackMouseEvent(&track) != FALSE;
  }
  c.board->Hover(PagePoint(c, at));
  c.AfterBoardChange();
}

bool SetHandCursor(HWND window, HostContext& c) {
  POINT p;
  if (!GetCursorPos(&p) || !ScreenToClient(window, &p)) return false;
  if (c.plain || HitTest(c.board->Layout(), PagePoint(c, {p.x, p.y})) == ButtonAction::kNone) {
    return false;
  }
  SetCursor(LoadCursor(nullptr, IDC_HAND));
  return true;
}

LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  HostContext* c = ContextOf(window);
  if (c == nullptr || c->board == nullptr) return DefWindowProcA(window, message, wparam, lparam);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(window, *c);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      SetFocus(window);
      if (c->plain) {
        BoardEvent click{BoardEventKind::kClick};
        click.point = PointOf(lparam);
        NoteHostEvent(*c, click);
      } else if (message == WM_LBUTTONDOWN) {
        c->board->Click(PagePoint(*c, PointOf(lparam)), GetTickCount());
        c->AfterBoardChange();
      }
      return 0;
    case WM_MOUSEMOVE:
      if (!c->plain) PointerMoved(window, *c, PointOf(lparam));
      return 0;
    case WM_MOUSELEAVE:
      c->tracking_leave = false;
      c->board->Hover({-1, -1});
      c->AfterBoardChange();
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT && SetHandCursor(window, *c)) return TRUE;
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (HandleKey(*c, wparam)) return 0;
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

bool RegisterPageClass(HINSTANCE instance) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = PageProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kPageClass;
  return RegisterClassA(&wc) != 0;
}

HWND CreatePageView(HWND frame, HostContext& context, const RECT& area) {
  return CreateWindowExA(0, kPageClass, "Chrome Legacy Window", WS_CHILD | WS_VISIBLE, area.left,
                         area.top, area.right - area.left, area.bottom - area.top, frame, nullptr,
                         GetModuleHandleA(nullptr), &context);
}

}  // namespace vm::practice
