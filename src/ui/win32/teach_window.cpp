#include "ui/win32/teach_window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/game_screen.h"
#include "ui/resource_ids.h"
#include "ui/win32/gdi.h"
#include "ui/win32/main_dialog.h"

namespace vm {
namespace {

constexpr const char* kWindowClass = "VerimindTeachWindow";
constexpr const char* kViewClass = "VerimindTeachView";
constexpr const char* kTitle = "Teach Verimind the game's look";
constexpr UINT_PTR kTickTimer = 1;
constexpr int kMagnified = 21;    // pixels across the magnifier
constexpr int kPanelWidth = 330;  // the words and pictures beside the capture, at 96 dpi
constexpr int kEmptyCapture[2] = {640, 420};  // the capture's place before there is one

const COLORREF kViewBack = RGB(64, 64, 64);

void RegisterClasses(HINSTANCE instance, WNDPROC window_proc, WNDPROC view_proc) {
  WNDCLASSA wc{};
  if (!::GetClassInfoA(instance, kWindowClass, &wc)) {
    wc = {};
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = ::GetSysColorBrush(COLOR_3DFACE);
    wc.hIcon = ::LoadIconA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME));
    wc.lpszClassName = kWindowClass;
    ::RegisterClassA(&wc);
  }
  if (!::GetClassInfoA(instance, kViewClass, &wc)) {
    wc = {};
    wc.lpfnWndProc = view_proc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursor(nullptr, IDC_CROSS);
    wc.lpszClassName = kViewClass;
    ::RegisterClassA(&wc);
  }
}

// The message font of the screen, at the screen's resolution.
HFONT MessageFont(bool bold) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (!::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    return nullptr;
  }
  if (bold) metrics.lfMessageFont.lfWeight = FW_BOLD;
  return ::CreateFontIndirectA(&metrics.lfMessageFont);
}

int FontHeight(HWND window, HFONT font) {
  const WindowDc dc(window, false);
  const Selection selected(dc.get(), font);
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(dc.get(), &metrics);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

void DrawCentredText(HDC dc, const RECT& area, const char* text) {
  RECT r = area;
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(230, 230, 230));
  ::DrawTextA(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}

void FrameRect(HDC dc, const RECT& r, COLORREF colour) {
  GdiObject<HBRUSH> brush(::CreateSolidBrush(colour));
  ::FrameRect(dc, &r, brush.get());
}

}  // namespace

TeachWindow::TeachWindow(GameScreen& game, std::string pictures_folder,
                         std::function<void()> on_closed)
    : session_(std::move(pictures_folder)),
      desk_(game.Tracker(), game.Pictures()),
      on_closed_(std::move(on_closed)) {}

TeachWindow::~TeachWindow() {
  if (hwnd_ != nullptr) ::DestroyWindow(hwnd_);
}

bool TeachWindow::Create(HWND owner) {
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  RegisterClasses(instance, &TeachWindow::WindowProc, &TeachWindow::ViewProc);
  dpi_ = std::max(96, ScreenResolutionSum() / 2);
  font_.reset(MessageFont(false));
  bold_font_.reset(MessageFont(true));
  hwnd_ =
      ::CreateWindowExA(0, kWindowClass, kTitle,
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                        CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, owner, nullptr, instance, this);
  if (hwnd_ == nullptr) return false;
  MakeControls();
  Refresh();
  PlaceBesideGame();
  ::ShowWindow(hwnd_, SW_SHOW);
  return true;
}

// Beside the game where the screen has room, so that the user can still play to each screen.
void TeachWindow::PlaceBesideGame() {
  RECT own{};
  if (!::GetWindowRect(hwnd_, &own)) return;
  const std::optional<Point> place =
      desk_.PlaceBesideGame({own.left, own.top, own.right, own.bottom});
  if (!place) return;
  ::SetWindowPos(hwnd_, nullptr, place->x, place->y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TeachWindow::BringToFront() const {
  if (hwnd_ == nullptr) return;
  if (::IsIconic(hwnd_)) ::ShowWindow(hwnd_, SW_RESTORE);
  ::SetForegroundWindow(hwnd_);
}

LRESULT CALLBACK TeachWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lparam);
    auto* self = static_cast<TeachWindow*>(create->lpCreateParams);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->hwnd_ = window;
  }
  auto* self = reinterpret_cast<TeachWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self == nullptr || self->hwnd_ != window) {
    return ::DefWindowProcA(window, message, wparam, lparam);
  }
  return self->OnMessage(message, wparam, lparam);
}

// The views are children of the window: their messages go to the window's object.
LRESULT CALLBACK TeachWindow::ViewProc(HWND view, UINT message, WPARAM wparam, LPARAM lparam) {
  HWND parent = ::GetParent(view);
  auto* self = reinterpret_cast<TeachWindow*>(::GetWindowLongPtrA(parent, GWLP_USERDATA));
  if (self == nullptr || self->hwnd_ != parent) {
    return ::DefWindowProcA(view, message, wparam, lparam);
  }
  return self->OnViewMessage(view, message, wparam, lparam);
}

void TeachWindow::MakeControls() {
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  const auto make = [&](const char* cls, const char* text, DWORD style, int id) {
    HWND control =
        ::CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, hwnd_,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    HFONT font = id == IDC_TEACH_TITLE ? bold_font_.get() : font_.get();
    ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return control;
  };
  capture_view_ = make(kViewClass, "", WS_BORDER, IDC_TEACH_PICTURE);
  magnifier_ = make(kViewClass, "", WS_BORDER, IDC_TEACH_MAGNIFIER);
  cuts_view_ = make(kViewClass, "", WS_BORDER, IDC_TEACH_CUTS);
  make("STATIC", "", SS_LEFT | SS_NOPREFIX, IDC_TEACH_TITLE);
  make("STATIC", "", SS_LEFT | SS_NOPREFIX, IDC_TEACH_ADVICE);
  make("STATIC", "", SS_LEFT | SS_NOPREFIX, IDC_TEACH_RESULT);
  make("BUTTON", "Capture", BS_DEFPUSHBUTTON | WS_TABSTOP, IDC_TEACH_CAPTURE);
  make("BUTTON", "Find it", BS_PUSHBUTTON | WS_TABSTOP, IDC_TEACH_FIND);
  make("BUTTON", "Previous screen", BS_PUSHBUTTON | WS_TABSTOP, IDC_TEACH_BACK);
  make("BUTTON", "Next screen", BS_PUSHBUTTON | WS_TABSTOP, IDC_TEACH_NEXT);
  make("BUTTON", "Built-in pictures", BS_PUSHBUTTON | WS_TABSTOP, IDC_TEACH_BUILT_IN);
  make("BUTTON", "Close", BS_PUSHBUTTON | WS_TABSTOP, IDC_TEACH_CLOSE);
}

// The capture at 1:1 on the left (scrolled where the screen is too small for it), the words,
// the magnifier, the cut pictures and the buttons on the right.
void TeachWindow::LayOut() {
  const int m = Scaled(8);
  const int line = FontHeight(hwnd_, font_.get());
  const int panel = Scaled(kPanelWidth);
  const int zoom = std::max(7, Scaled(7));
  const int button_h = line + Scaled(12);

  const int title_h = line * 3;
  const int advice_h = line * 4;
  const int magnifier_h = zoom * kMagnified + line + Scaled(6);
  const int cuts_h = Scaled(170);
  const int result_h = line * 6;
  const int panel_h = title_h + advice_h + magnifier_h + cuts_h + result_h + 3 * button_h + 8 * m;

  RECT work{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  RECT frame{0, 0, 0, 0};
  ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrA(hwnd_, GWL_STYLE)), FALSE, 0);
  const int frame_w = frame.right - frame.left, frame_h = frame.bottom - frame.top;
  const int border = 2 * ::GetSystemMetrics(SM_CXBORDER);
  const int want_w = (capture_size_.cx > 0 ? capture_size_.cx : kEmptyCapture[0]) + border;
  const int want_h = (capture_size_.cy > 0 ? capture_size_.cy : kEmptyCapture[1]) + border;
  const int room_w = (work.right - work.left) - frame_w - panel - 3 * m;
  const int room_h = (work.bottom - work.top) - frame_h - 2 * m;
  int view_w = std::min(want_w, std::max(room_w, Scaled(320)));
  int view_h = std::min(want_h, std::max(room_h, Scaled(240)));
  const bool scroll_x = view_w < want_w, scroll_y = view_h < want_h;
  ::ShowScrollBar(capture_view_, SB_HORZ, scroll_x);
  ::ShowScrollBar(capture_view_, SB_VERT, scroll_y);
  if (scroll_x) view_h = std::min(view_h + ::GetSystemMetrics(SM_CYHSCROLL), room_h);
  if (scroll_y) view_w = std::min(view_w + ::GetSystemMetrics(SM_CXVSCROLL), room_w);
  ::MoveWindow(capture_view_, m, m, view_w, view_h, TRUE);
  RECT inside{};
  ::GetClientRect(capture_view_, &inside);
  SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
  si.nMax = std::max(0, static_cast<int>(capture_size_.cx) - 1);
  si.nPage = static_cast<UINT>(inside.right);
  scroll_.x = std::clamp<LONG>(scroll_.x, 0, std::max<LONG>(0, capture_size_.cx - inside.right));
  si.nPos = scroll_.x;
  ::SetScrollInfo(capture_view_, SB_HORZ, &si, TRUE);
  si.nMax = std::max(0, static_cast<int>(capture_size_.cy) - 1);
  si.nPage = static_cast<UINT>(inside.bottom);
  scroll_.y = std::clamp<LONG>(scroll_.y, 0, std::max<LONG>(0, capture_size_.cy - inside.bottom));
  si.nPos = scroll_.y;
  ::SetScrollInfo(capture_view_, SB_VERT, &si, TRUE);

  const int x = m + view_w + m;
  int y = m;
  const auto place = [&](int id, int h) {
    ::MoveWindow(::GetDlgItem(hwnd_, id), x, y, panel, h, TRUE);
    y += h + m;
  };
  place(IDC_TEACH_TITLE, title_h);
  place(IDC_TEACH_ADVICE, advice_h);
  ::MoveWindow(magnifier_, x, y, zoom * kMagnified + border, magnifier_h, TRUE);
  y += magnifier_h + m;
  place(IDC_TEACH_CUTS, cuts_h);
  place(IDC_TEACH_RESULT, result_h);
  const int half = (panel - m) / 2;
  const int row[3][2] = {{IDC_TEACH_CAPTURE, IDC_TEACH_FIND},
                         {IDC_TEACH_BACK, IDC_TEACH_NEXT},
                         {IDC_TEACH_BUILT_IN, IDC_TEACH_CLOSE}};
  for (const auto& ids : row) {
    ::MoveWindow(::GetDlgItem(hwnd_, ids[0]), x, y, half, button_h, TRUE);
    ::MoveWindow(::GetDlgItem(hwnd_, ids[1]), x + half + m, y, half, button_h, TRUE);
    y += button_h + m;
  }
  const int client_w = x + panel + m;
  const int client_h = std::max(view_h + 2 * m, panel_h);
  ::SetWindowPos(hwnd_, nullptr, 0, 0, client_w + frame_w, client_h + frame_h,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TeachWindow::Refresh() {
  if (session_.PictureChanges() != picture_changes_) {
    picture_changes_ = session_.PictureChanges();
    desk_.PicturesChanged();
  }
  const ImageBuffer& capture = session_.Capture();
  if (capture.Width() != capture_size_.cx || capture.Height() != capture_size_.cy ||
      capture_bitmap_.get() == nullptr) {
    capture_size_ = {capture.Width(), capture.Height()};
    scroll_ = {0, 0};
  }
  capture_bitmap_.reset(CreateBitmapFromImage(capture));
  ::SetDlgItemTextA(hwnd_, IDC_TEACH_TITLE, session_.Title().c_str());
  ::SetDlgItemTextA(hwnd_, IDC_TEACH_ADVICE, session_.Advice().c_str());
  ::SetDlgItemTextA(hwnd_, IDC_TEACH_RESULT, session_.Result().c_str());
  ::EnableWindow(::GetDlgItem(hwnd_, IDC_TEACH_CAPTURE), !session_.Busy());
  ::EnableWindow(::GetDlgItem(hwnd_, IDC_TEACH_FIND), session_.CanFindLandmark());
  LayOut();
  ::InvalidateRect(capture_view_, nullptr, FALSE);
  ::InvalidateRect(magnifier_, nullptr, FALSE);
  ::InvalidateRect(cuts_view_, nullptr, FALSE);
}

LRESULT TeachWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wparam));
      return 0;
    case WM_TIMER:
      if (wparam == kTickTimer) OnTick();
      return 0;
    case WM_CLOSE:
      ::DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY: {
      ::KillTimer(hwnd_, kTickTimer);
      session_.Close(desk_);
      ShowOwner();
      hwnd_ = nullptr;
      if (on_closed_) on_closed_();
      return 0;
    }
    default:
      return ::DefWindowProcA(hwnd_, message, wparam, lparam);
  }
}

void TeachWindow::OnCommand(int id) {
  if (session_.Busy()) return;
  switch (id) {
    case IDC_TEACH_CAPTURE:
      session_.StartCapture();
      StepAside();
      return;
    case IDC_TEACH_FIND:
      session_.LookForLandmark();
      AfterLandmark();
      return;
    case IDC_TEACH_BACK:
      session_.PreviousScreen();
      break;
    case IDC_TEACH_NEXT:
      session_.NextScreen();
      break;
    case IDC_TEACH_BUILT_IN:
      session_.RestoreBuiltIn();
      break;
    case IDC_TEACH_CLOSE:
    case IDCANCEL:
      ::DestroyWindow(hwnd_);
      return;
    default:
      return;
  }
  Refresh();
}

// The window leaves the screen while the game is captured and the pointer visits the buttons,
// so that neither sees the window.
void TeachWindow::StepAside() {
  ::ShowWindow(hwnd_, SW_HIDE);
  // The program's main dialog may lie over the game too.
  HWND owner = ::GetWindow(hwnd_, GW_OWNER);
  hid_owner_ = owner != nullptr && ::IsWindowVisible(owner);
  if (hid_owner_) ::ShowWindow(owner, SW_HIDE);
  ::SetTimer(hwnd_, kTickTimer, TeachSession::kTickMs, nullptr);
}

// A landmark taken: the pointer visits the buttons out of the window's way, or the try is shown.
void TeachWindow::AfterLandmark() {
  if (session_.Busy()) {
    StepAside();
  } else {
    Refresh();
  }
}

void TeachWindow::OnTick() {
  if (!session_.Tick(desk_) || session_.Busy()) return;
  ::KillTimer(hwnd_, kTickTimer);
  if (session_.Step() == TeachStep::kMarkLandmark) pointer_ = {-1, -1};  // a new capture
  Refresh();
  ShowOwner();
  ::ShowWindow(hwnd_, SW_SHOW);
  ::SetForegroundWindow(hwnd_);
}

void TeachWindow::ShowOwner() {
  if (hid_owner_) ::ShowWindow(::GetWindow(hwnd_, GW_OWNER), SW_SHOWNOACTIVATE);
  hid_owner_ = false;
}

LRESULT TeachWindow::OnViewMessage(HWND view, UINT message, WPARAM wparam, LPARAM lparam) {
  const POINT at{static_cast<int16_t>(LOWORD(lparam)) + scroll_.x,
                 static_cast<int16_t>(HIWORD(lparam)) + scroll_.y};
  const bool inside = at.x >= 0 && at.y >= 0 && at.x < capture_size_.cx && at.y < capture_size_.cy;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(view, &ps);
      PaintView(view, dc);
      ::EndPaint(view, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEMOVE:
      if (view == capture_view_ && inside) {
        pointer_ = at;
        ::InvalidateRect(magnifier_, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONDOWN:
      if (view == capture_view_ && inside && session_.TakesLandmark()) {
        session_.MarkLandmark({at.x, at.y});
        AfterLandmark();
      }
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      const int bar = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
      SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
      ::GetScrollInfo(view, bar, &si);
      int pos = si.nPos;
      const int page = static_cast<int>(si.nPage);
      switch (LOWORD(wparam)) {
        case SB_LINEUP:
          pos -= 16;
          break;
        case SB_LINEDOWN:
          pos += 16;
          break;
        case SB_PAGEUP:
          pos -= page;
          break;
        case SB_PAGEDOWN:
          pos += page;
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          pos = si.nTrackPos;
          break;
        default:
          break;
      }
      pos = std::clamp(pos, 0, std::max(0, si.nMax + 1 - page));
      ::SetScrollPos(view, bar, pos, TRUE);
      (bar == SB_HORZ ? scroll_.x : scroll_.y) = pos;
      ::InvalidateRect(view, nullptr, FALSE);
      return 0;
    }
    default:
      return ::DefWindowProcA(view, message, wparam, lparam);
  }
}

void TeachWindow::PaintView(HWND view, HDC dc) {
  RECT area{};
  ::GetClientRect(view, &area);
  // Drawn off the screen first, so the magnifier does not flicker as the pointer moves.
  MemoryDc memory(dc);
  GdiBitmap canvas(::CreateCompatibleBitmap(dc, area.right, area.bottom));
  {
    const Selection selected(memory.get(), canvas.get());
    const Selection font(memory.get(), font_.get());
    GdiObject<HBRUSH> back(::CreateSolidBrush(kViewBack));
    ::FillRect(memory.get(), &area, back.get());
    if (view == capture_view_) PaintCapture(memory.get(), area);
    if (view == magnifier_) PaintMagnifier(memory.get(), area);
    if (view == cuts_view_) PaintCuts(memory.get(), area);
    ::BitBlt(dc, 0, 0, area.right, area.bottom, memory.get(), 0, 0, SRCCOPY);
  }
}

void TeachWindow::PaintCapture(HDC dc, const RECT& area) {
  if (capture_bitmap_.get() == nullptr) {
    DrawCentredText(dc, area, "The game's capture shows here.");
    return;
  }
  MemoryDc source(dc);
  const Selection picture(source.get(), capture_bitmap_.get());
  ::BitBlt(dc, 0, 0, area.right, area.bottom, source.get(), scroll_.x, scroll_.y, SRCCOPY);
  // The click the exact landmark was found from, where the two differ.
  const Point click = session_.Click();
  const Point mark = session_.Landmark();
  if (click.x >= 0 && !(click == mark)) {
    const int cx = click.x - scroll_.x, cy = click.y - scroll_.y;
    FrameRect(dc, {cx - 3, cy - 3, cx + 4, cy + 4}, RGB(255, 255, 0));
  }
  if (mark.x < 0) return;
  const int x = mark.x - scroll_.x, y = mark.y - scroll_.y;
  const COLORREF red = RGB(255, 0, 0);
  FrameRect(dc, {x - 6, y - 6, x + 7, y + 7}, red);
  FrameRect(dc, {x - 1, y - 1, x + 2, y + 2}, red);
}

void TeachWindow::PaintMagnifier(HDC dc, const RECT& area) {
  const int zoom = (area.right) / kMagnified;
  const RECT lens{0, 0, zoom * kMagnified, zoom * kMagnified};
  RECT below{0, lens.bottom, area.right, area.bottom};
  if (capture_bitmap_.get() == nullptr || pointer_.x < 0) {
    DrawCentredText(dc, lens, "Point into the capture to magnify it.");
    return;
  }
  MemoryDc source(dc);
  const Selection picture(source.get(), capture_bitmap_.get());
  ::SetStretchBltMode(dc, COLORONCOLOR);
  const int half = kMagnified / 2;
  ::StretchBlt(dc, 0, 0, lens.right, lens.bottom, source.get(), pointer_.x - half,
               pointer_.y - half, kMagnified, kMagnified, SRCCOPY);
  const int c = half * zoom;
  FrameRect(dc, {c - 1, c - 1, c + zoom + 1, c + zoom + 1}, RGB(255, 255, 255));
  FrameRect(dc, {c - 2, c - 2, c + zoom + 2, c + zoom + 2}, RGB(0, 0, 0));
  const std::string where =
      "Pixel " + std::to_string(pointer_.x) + ", " + std::to_string(pointer_.y);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(230, 230, 230));
  ::DrawTextA(dc, where.c_str(), -1, &below, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Each cut picture enlarged, so that a cut that missed its button shows at a glance.
void TeachWindow::PaintCuts(HDC dc, const RECT& area) {
  const std::vector<TaughtPicture>& pictures = session_.Pictures();
  if (pictures.empty()) {
    DrawCentredText(dc, area, "The pictures cut from the capture show here.");
    return;
  }
  const int zoom = std::max(2, Scaled(3));
  const int gap = Scaled(6);
  int x = gap, y = gap, row_h = 0;
  ::SetStretchBltMode(dc, COLORONCOLOR);
  for (const TaughtPicture& p : pictures) {
    // A wide picture is enlarged less, so that it shows whole.
    const int room = static_cast<int>(area.right) - 2 * gap;
    const int fit = std::max(1, std::min(zoom, room / std::max(1, p.picture.Width())));
    const int w = p.picture.Width() * fit, h = p.picture.Height() * fit;
    if (x + w + gap > area.right && x > gap) {
      x = gap;
      y += row_h + gap;
      row_h = 0;
    }
    GdiBitmap bitmap(CreateBitmapFromImage(p.picture));
    MemoryDc source(dc);
    const Selection picture(source.get(), bitmap.get());
    ::StretchBlt(dc, x, y, w, h, source.get(), 0, 0, p.picture.Width(), p.picture.Height(),
                 SRCCOPY);
    FrameRect(dc, {x - 1, y - 1, x + w + 1, y + h + 1}, RGB(200, 200, 200));
    x += w + gap;
    row_h = std::max(row_h, h);
  }
}

}  // namespace vm
