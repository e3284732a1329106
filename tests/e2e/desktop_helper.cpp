// Stands in for the rest of a real desktop in the end-to-end scenes:
//   verimind-desktop wait TITLE MS           a visible window of that title appears in time
//   verimind-desktop front TITLE             puts that window in front
//   verimind-desktop place TITLE BOARD X Y   moves that window to page point (X, Y) of the board
//   verimind-desktop press TITLE ID          presses the dialog's button ID
//   verimind-desktop close TITLE             asks that window to close
//   verimind-desktop apart TITLE BOARD       the two windows do not overlap (prints where the
//                                            first one is)
//   verimind-desktop cover BOARD LOG STOP    a topmost window over answer boxes c and d
//   verimind-desktop watch LOG STOP          only the press log
// The last two log every mouse press on the desktop with the title of the top-level window
// under it ("press x,y title"), and presses the cover itself receives ("cover-press x,y"), until
// the file STOP exists.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win32/win32_headers.h"
#include "practice/render/page_layout.h"

namespace {

FILE* g_log = nullptr;

HWND FindTitled(const char* title) {
  HWND window = ::FindWindowA(nullptr, title);
  return window != nullptr && ::IsWindowVisible(window) ? window : nullptr;
}

void Log(const std::string& line) {
  if (g_log == nullptr) return;
  std::fputs((line + "\n").c_str(), g_log);
  std::fflush(g_log);
}

HWND TopLevel(HWND window) {
  for (HWND parent = window; parent != nullptr; parent = ::GetParent(window)) window = parent;
  return window;
}

LRESULT CALLBACK PressHook(int code, WPARAM message, LPARAM info) {
  if (code == HC_ACTION && (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)) {
    const POINT p = reinterpret_cast<const MSLLHOOKSTRUCT*>(info)->pt;
    char title[256] = {};
    ::GetWindowTextA(TopLevel(::WindowFromPoint(p)), title, sizeof title);
    Log("press " + std::to_string(p.x) + "," + std::to_string(p.y) + " " + title);
  }
  return ::CallNextHookEx(nullptr, code, message, info);
}

LRESULT CALLBACK CoverProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
    Log("cover-press " + std::to_string(static_cast<int16_t>(LOWORD(lparam))) + "," +
        std::to_string(static_cast<int16_t>(HIWORD(lparam))));
    return 0;
  }
  if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  return ::DefWindowProcA(window, message, wparam, lparam);
}

// Screen point of a page point of the board: the page view's corner plus the point.
bool PageToScreen(const char* board_title, POINT& p) {
  HWND board = FindTitled(board_title);
  HWND page = board != nullptr
                  ? ::FindWindowExA(board, nullptr, "Chrome_RenderWidgetHostHWND", nullptr)
                  : nullptr;
  RECT r;
  if (page == nullptr || !::GetWindowRect(page, &r)) return false;
  p.x += r.left;
  p.y += r.top;
  return true;
}

int WaitFor(const char* title, DWORD ms) {
  const DWORD start = ::GetTickCount();
  while (FindTitled(title) == nullptr) {
    if (::GetTickCount() - start > ms) return 1;
    ::Sleep(50);
  }
  return 0;
}

// Pumps messages (the hook runs inside them) until the stop file appears.
int RunUntil(const char* stop) {
  HHOOK hook = ::SetWindowsHookExA(WH_MOUSE_LL, PressHook, ::GetModuleHandleA(nullptr), 0);
  MSG message;
  while (::GetFileAttributesA(stop) == INVALID_FILE_ATTRIBUTES) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
  }
  if (hook != nullptr) ::UnhookWindowsHookEx(hook);
  return 0;
}

int Cover(const char* board_title, const char* stop) {
  // Answer boxes c and d, on the screen; the top edge of c stays free for the question panel
  // the reader checks above it, the bottom edge of d for the break page's button below it.
  const vm::Rect c = vm::practice::AnswerBoxRect(2);
  const vm::Rect d = vm::practice::AnswerBoxRect(3);
  POINT top_left{c.left - 6, c.top + 12};
  POINT bottom_right{d.right + 6, d.bottom - 12};
  if (!PageToScreen(board_title, top_left) || !PageToScreen(board_title, bottom_right)) return 2;
  WNDCLASSA wc{};
  wc.lpfnWndProc = CoverProc;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
  wc.lpszClassName = "VerimindCover";
  ::RegisterClassA(&wc);
  HWND cover =
      ::CreateWindowExA(WS_EX_TOPMOST | WS_EX_NOACTIVATE, "VerimindCover", "cover", WS_POPUP,
                        top_left.x, top_left.y, bottom_right.x - top_left.x,
                        bottom_right.y - top_left.y, nullptr, nullptr, wc.hInstance, nullptr);
  if (cover == nullptr) return 2;
  ::ShowWindow(cover, SW_SHOWNOACTIVATE);
  Log("cover at " + std::to_string(top_left.x) + "," + std::to_string(top_left.y) + " to " +
      std::to_string(bottom_right.x) + "," + std::to_string(bottom_right.y));
  RunUntil(stop);
  ::DestroyWindow(cover);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "wait" && argc == 4) return WaitFor(argv[2], std::strtoul(argv[3], nullptr, 10));
  if (command == "front" && argc == 3) {
    HWND window = FindTitled(argv[2]);
    return window != nullptr && ::SetForegroundWindow(window) ? 0 : 1;
  }
  if (command == "press" && argc == 4) {
    HWND window = FindTitled(argv[2]);
    const int id = std::atoi(argv[3]);
    return window != nullptr && ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                                               reinterpret_cast<LPARAM>(::GetDlgItem(window, id)))
               ? 0
               : 1;
  }
  if (command == "close" && argc == 3) {
    HWND window = FindTitled(argv[2]);
    return window != nullptr && ::PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
  }
  if (command == "apart" && argc == 4) {
    HWND window = FindTitled(argv[2]);
    HWND board = FindTitled(argv[3]);
    RECT a, b, both;
    if (window == nullptr || board == nullptr || !::GetWindowRect(window, &a) ||
        !::GetWindowRect(board, &b))
      return 2;
    std::printf("%ld,%ld to %ld,%ld\n", a.left, a.top, a.right, a.bottom);
    return ::IntersectRect(&both, &a, &b) ? 1 : 0;
  }
  if (command == "place" && argc == 6) {
    HWND window = FindTitled(argv[2]);
    POINT p{std::atoi(argv[4]), std::atoi(argv[5])};
    if (window == nullptr || !PageToScreen(argv[3], p)) return 1;
    return ::SetWindowPos(window, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER) ? 0 : 1;
  }
  if ((command == "cover" && argc == 5) || (command == "watch" && argc == 4)) {
    const char* log = argv[command == "cover" ? 3 : 2];
    g_log = std::fopen(log, "w");
    if (g_log == nullptr) return 2;
    const int status = command == "cover" ? Cover(argv[2], argv[4]) : RunUntil(argv[3]);
    std::fclose(g_log);
    return status;
  }
  std::fprintf(stderr,
               "usage: verimind-desktop wait TITLE MS | front TITLE | place TITLE BOARD X Y |\n"
               "                        press TITLE ID | close TITLE | apart TITLE BOARD |\n"
               "                        cover BOARD LOG STOP |\n"
               "                        watch LOG STOP\n");
  return 2;
}
