// Moves, resizes or covers the practice board's window, as a user would mid-game, or presses
// the assistant's AutoPlay button and closes it:
//   verimind-nudge move X Y | size W H | cover MS | autoplay | close | hint
// "hint" waits up to five seconds for the red marker arrow on the assistant's hint display.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/win32/win32_headers.h"

namespace {

HWND FindBoard() {
  HWND found = nullptr;
  ::EnumWindows(
      [](HWND window, LPARAM out) -> BOOL {
        char name[128] = {};
        ::GetClassNameA(window, name, sizeof name);
        if (std::strcmp(name, "Chrome_WidgetWin_1") != 0 || !::IsWindowVisible(window)) {
          return TRUE;
        }
        *reinterpret_cast<HWND*>(out) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// A plain window over the middle of the board for a while, then gone.
void Cover(HWND board, DWORD ms) {
  RECT r;
  ::GetWindowRect(board, &r);
  HWND cover = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "cover", WS_POPUP | WS_VISIBLE,
                                 r.left + 100, r.top + 150, 500, 350, nullptr, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
  const DWORD start = ::GetTickCount();
  MSG message;
  while (::GetTickCount() - start < ms) {
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
    ::Sleep(10);
  }
  ::DestroyWindow(cover);
}

HWND FindAssistant() {
  return ::FindWindowA(nullptr, "Verimind 1.0 - Pogo version");
}

// Presses AutoPlay (control 1003) or closes the assistant; false when it is not there.
bool TellAssistant(const char* command) {
  HWND assistant = FindAssistant();
  if (assistant == nullptr) return false;
  if (std::strcmp(command, "autoplay") == 0) {
    ::PostMessageA(assistant, WM_COMMAND, MAKEWPARAM(1003, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(assistant, 1003)));
  } else {
    ::PostMessageA(assistant, WM_CLOSE, 0, 0);
  }
  return true;
}

// Red pixels of the marker arrow in the hint display (control 1009), read off the screen.
int MarkerPixels(HWND display) {
  RECT r;
  if (!::GetWindowRect(display, &r)) return 0;
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  int red = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const COLORREF c = ::GetPixel(memory, x, y);
      red += (GetRValue(c) > 190 && GetGValue(c) < 80 && GetBValue(c) < 80) ? 1 : 0;
    }
  }
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return red;
}

int WaitForHintMarker() {
  HWND assistant = FindAssistant();
  HWND display = assistant != nullptr ? ::GetDlgItem(assistant, 1009) : nullptr;
  if (display == nullptr) return 2;
  for (int i = 0; i < 50; ++i) {
    const int red = MarkerPixels(display);
    if (red >= 20) {
      std::printf("hint marker: %d red pixels\n", red);
      return 0;
    }
    ::Sleep(100);
  }
  std::printf("hint marker: none\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "autoplay") == 0 || std::strcmp(argv[1], "close") == 0)) {
    return TellAssistant(argv[1]) ? 0 : 2;
  }
  if (argc == 2 && std::strcmp(argv[1], "hint") == 0) return WaitForHintMarker();
  HWND board = FindBoard();
  if (board == nullptr || argc < 3) {
    std::fprintf(stderr,
                 "verimind-nudge: no board window, or usage: move X Y | size W H | cover MS\n");
    return 2;
  }
  const int a = std::atoi(argv[2]);
  const int b = argc > 3 ? std::atoi(argv[3]) : 0;
  if (std::strcmp(argv[1], "move") == 0) {
    ::SetWindowPos(board, nullptr, a, b, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  } else if (std::strcmp(argv[1], "size") == 0) {
    ::SetWindowPos(board, nullptr, 0, 0, a, b, SWP_NOMOVE | SWP_NOZORDER);
  } else if (std::strcmp(argv[1], "cover") == 0) {
    Cover(board, static_cast<DWORD>(a));
  } else {
    return 2;
  }
  return 0;
}
