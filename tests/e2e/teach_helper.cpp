// The user's hands in the teaching scene: brings the practice board to a screen with real
// clicks, waits until the board shows that screen, and works the assistant's teaching window.
//   verimind-teacher click BOARD SCREEN ACTION     clicks that button of the screen
//   verimind-teacher wait-page BOARD SCREEN S      the board shows the screen within S seconds
//   verimind-teacher landmark TEACH BOARD SCREEN DX DY
//                                                  clicks the screen's landmark, moved by DX, DY,
//                                                  in the teaching window's capture
//   verimind-teacher point TEACH BOARD SCREEN DX DY   only moves the pointer there
//   verimind-teacher press TITLE ID                presses a button of that window
//   verimind-teacher wait-text TITLE ID TEXT S     the control's text holds TEXT within S seconds
//   verimind-teacher front TITLE                   puts that window in front
//   verimind-teacher move TITLE X Y                moves that window's corner there
//   verimind-teacher settle TITLE                  that window has painted itself
// SCREEN: lobby start rules question choices round-end game-over game-over-continue break
// break-continue-game.
// The pointer is parked off the board after each click, so no button shows its lighter face.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/win32_headers.h"
#include "practice/engine/board_log.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "tests/support/lesson_screens.h"

namespace {

using vm::practice::ButtonAction;
using vm::practice::PageState;

HWND FindShown(const char* title) {
  HWND window = ::FindWindowA(nullptr, title);
  return window != nullptr && ::IsWindowVisible(window) ? window : nullptr;
}

template <typename Condition>
bool WaitFor(int seconds, Condition done) {
  const DWORD start = ::GetTickCount();
  while (!done()) {
    if (::GetTickCount() - start >= static_cast<DWORD>(seconds) * 1000) return false;
    ::Sleep(50);
  }
  return true;
}

bool PageOfScreen(const std::string& name, PageState& out) {
  const std::optional<PageState> page = vm::practice::test::PageOfLesson(name);
  if (page) out = *page;
  return page.has_value();
}

HWND PageWindow(HWND board) {
  return board != nullptr ? ::FindWindowExA(board, nullptr, "Chrome_RenderWidgetHostHWND", nullptr)
                          : nullptr;
}

void SendMouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  ::SendInput(1, &input, sizeof input);
}

// A real click at a screen point, then the pointer parked at the screen's bottom right.
void ClickAt(POINT p) {
  ::SetCursorPos(p.x, p.y);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  SendMouse(MOUSEEVENTF_LEFTUP);
  ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2);
}

int ClickButton(const char* board_title, const std::string& screen, const std::string& action) {
  PageState page;
  RECT r;
  HWND view = PageWindow(FindShown(board_title));
  if (!PageOfScreen(screen, page) || view == nullptr || !::GetWindowRect(view, &r)) return 2;
  for (const vm::practice::PageButton& b : vm::practice::LayoutOf(page).buttons) {
    if (vm::practice::ActionName(b.action) != action) continue;
    ClickAt({r.left + (b.face.left + b.face.right) / 2, r.top + (b.face.top + b.face.bottom) / 2});
    return 0;
  }
  std::fprintf(stderr, "no button %s on %s\n", action.c_str(), screen.c_str());
  return 2;
}

// The page as the screen shows it, rows top first, 0x00RRGGBB.
std::vector<uint32_t> ScreenPage(const RECT& page) {
  const int w = vm::practice::kPageWidth, h = vm::practice::kPageHeight;
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, w, h, screen, page.left, page.top, SRCCOPY);
  ::SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  ::GetDIBits(memory, bitmap, 0, h, out.data(), &info, DIB_RGB_COLORS);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  for (uint32_t& p : out) p &= 0xFFFFFFu;
  return out;
}

bool Matches(const std::vector<uint32_t>& shown, const vm::ImageBuffer& page, const vm::Rect& r) {
  for (int y = r.top; y <= r.bottom; ++y) {
    for (int x = r.left; x <= r.right; ++x) {
      const vm::Colour c = page.PixelAt(x, y);
      const uint32_t want =
          (uint32_t{vm::RedOf(c)} << 16) | (uint32_t{vm::GreenOf(c)} << 8) | vm::BlueOf(c);
      if (shown[static_cast<size_t>(y) * vm::practice::kPageWidth + x] != want) return false;
    }
  }
  return true;
}

// What tells the screen apart: its landmark and its buttons' faces (the answer boxes only by
// their top rows, above the answers' words).
std::vector<vm::Rect> Telling(const PageState& page) {
  const vm::practice::PageLayout layout = vm::practice::LayoutOf(page);
  std::vector<vm::Rect> rects;
  if (layout.locator_id != 0) {
    const vm::Point p = layout.locator;
    rects.push_back({p.x - 9, p.y - 9, p.x + 9, p.y + 9});
  }
  for (const vm::practice::PageButton& b : layout.buttons) {
    vm::Rect face = b.face;
    if (b.is_answer) face.bottom = face.top + 2;
    rects.push_back(face);
  }
  return rects;
}

int WaitPage(const char* board_title, const std::string& screen, int seconds) {
  PageState page;
  if (!PageOfScreen(screen, page)) return 2;
  const vm::ImageBuffer rendered = vm::practice::RenderPage(page);
  // A pointer that left the page over a button can leave that button lit: a move over a bare
  // corner of the page puts it out.
  RECT corner;
  HWND board_page = PageWindow(FindShown(board_title));
  if (board_page != nullptr && ::GetWindowRect(board_page, &corner)) {
    ::SetCursorPos(corner.left + 2, corner.top + 2);
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2);
  }
  const std::vector<vm::Rect> rects = Telling(page);
  const bool shown = WaitFor(seconds, [&] {
    RECT r;
    HWND view = PageWindow(FindShown(board_title));
    if (view == nullptr || !::GetWindowRect(view, &r)) return false;
    const std::vector<uint32_t> now = ScreenPage(r);
    for (const vm::Rect& rect : rects) {
      if (!Matches(now, rendered, rect)) return false;
    }
    return true;
  });
  if (!shown) std::printf("the board never showed %s\n", screen.c_str());
  return shown ? 0 : 1;
}

// The capture in the teaching window is the board's whole window, drawn at 1:1 from the corner
// of its picture control.
int ClickLandmark(const char* teach_title, const char* board_title, const std::string& screen,
                  int dx, int dy, bool click) {
  constexpr int kPictureControl = 1073;
  PageState page;
  HWND board = FindShown(board_title);
  HWND view = PageWindow(board);
  HWND teach = FindShown(teach_title);
  HWND picture = teach != nullptr ? ::GetDlgItem(teach, kPictureControl) : nullptr;
  RECT outer, inner;
  if (!PageOfScreen(screen, page) || view == nullptr || picture == nullptr ||
      !::GetWindowRect(board, &outer) || !::GetWindowRect(view, &inner)) {
    return 2;
  }
  const vm::Point mark = vm::practice::LandmarkOf(vm::practice::LayoutOf(page));
  POINT at{inner.left - outer.left + mark.x + dx, inner.top - outer.top + mark.y + dy};
  ::ClientToScreen(picture, &at);
  if (!click) return ::SetCursorPos(at.x, at.y) ? 0 : 1;
  ClickAt(at);
  std::printf("landmark of %s at %ld,%ld\n", screen.c_str(), at.x, at.y);
  return 0;
}

std::string ItemText(HWND window, int id) {
  char text[1024] = {};
  ::GetDlgItemTextA(window, id, text, sizeof text);
  return text;
}

int WaitText(const char* title, int id, const char* want, int seconds) {
  std::string seen;
  const bool found = WaitFor(seconds, [&] {
    HWND window = FindShown(title);
    if (window == nullptr) return false;
    seen = ItemText(window, id);
    return seen.find(want) != std::string::npos;
  });
  std::printf("%s\n", seen.c_str());
  return found ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const auto is = [&](const char* command, int args) {
    return argc == args + 2 && std::strcmp(argv[1], command) == 0;
  };
  if (is("click", 3)) return ClickButton(argv[2], argv[3], argv[4]);
  if (is("wait-page", 3)) return WaitPage(argv[2], argv[3], std::atoi(argv[4]));
  if (is("landmark", 5) || is("point", 5)) {
    return ClickLandmark(argv[2], argv[3], argv[4], std::atoi(argv[5]), std::atoi(argv[6]),
                         argv[1][0] == 'l');
  }
  if (is("press", 2)) {
    HWND window = FindShown(argv[2]);
    const int id = std::atoi(argv[3]);
    return window != nullptr && ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                                               reinterpret_cast<LPARAM>(::GetDlgItem(window, id)))
               ? 0
               : 1;
  }
  if (is("settle", 1)) {
    HWND window = FindShown(argv[2]);
    return window != nullptr && ::RedrawWindow(window, nullptr, nullptr,
                                               RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN)
               ? 0
               : 1;
  }
  if (is("move", 3)) {
    HWND window = FindShown(argv[2]);
    return window != nullptr &&
                   ::SetWindowPos(window, nullptr, std::atoi(argv[3]), std::atoi(argv[4]), 0, 0,
                                  SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)
               ? 0
               : 1;
  }
  if (is("front", 1)) {
    HWND window = FindShown(argv[2]);
    return window != nullptr && ::SetForegroundWindow(window) ? 0 : 1;
  }
  if (is("wait-text", 4)) return WaitText(argv[2], std::atoi(argv[3]), argv[4], std::atoi(argv[5]));
  std::fprintf(stderr,
               "usage: verimind-teacher click BOARD SCREEN ACTION | wait-page BOARD SCREEN S |\n"
               "       landmark TEACH BOARD SCREEN DX DY | press TITLE ID |\n"
               "       wait-text TITLE ID TEXT S\n");
  return 2;
}
