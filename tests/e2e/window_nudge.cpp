// Moves, resizes or covers the practice board's window, as a user would mid-game, drives the
// assistant's dialog, or holds a file locked as another program might:
//   verimind-nudge move X Y | size W H | cover MS | maximize | maximized | filling W H
//   verimind-nudge wait-assistant S | autoplay | close | hint S | play-hint | answer-hint S
//   verimind-nudge hold FILE MARKER
// "autoplay" makes sure AutoPlay runs (exit 1 while the assistant refuses it), "close" closes
// every copy of the assistant, "wait-assistant" and "hint" wait up to S seconds for the dialog
// and for the red marker arrow on its hint display. "play-hint" presses Play Hint once (exit 1
// while it is disabled); "answer-hint" presses Show Hint until the marker points into the
// answers' thumbnail rather than at a button, up to S seconds. "hold" opens FILE without sharing,
// creates MARKER once it holds it and keeps it until ended. "maximized" says whether the board's
// window is, "filling" whether it is at least W x H.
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

constexpr const char* kAssistantTitle = "Verimind 1.0 - Pogo version";
constexpr int kAutoPlayButton = 1003;
constexpr int kShowHintButton = 1004;
constexpr int kPlayHintButton = 1005;
constexpr int kHintDisplay = 1009;

HWND FindAssistant() {
  HWND assistant = ::FindWindowA(nullptr, kAssistantTitle);
  return assistant != nullptr && ::IsWindowVisible(assistant) ? assistant : nullptr;
}

// Waits for a condition, pumping nothing: the windows asked about belong to other programs.
template <typename Condition>
bool WaitFor(int seconds, Condition done) {
  const DWORD start = ::GetTickCount();
  while (!done()) {
    if (::GetTickCount() - start >= static_cast<DWORD>(seconds) * 1000) return false;
    ::Sleep(100);
  }
  return true;
}

void Press(HWND assistant, int button) {
  ::SendMessageA(assistant, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(assistant, button)));
}

// Play Hint is disabled exactly while AutoPlay runs, so a second press never stops it.
int EnsureAutoPlay() {
  HWND assistant = FindAssistant();
  if (assistant == nullptr) return 2;
  HWND play_hint = ::GetDlgItem(assistant, kPlayHintButton);
  if (!::IsWindowEnabled(play_hint)) return 0;
  Press(assistant, kAutoPlayButton);
  return ::IsWindowEnabled(play_hint) ? 1 : 0;
}

int CloseAssistants() {
  int closed = 0;
  ::EnumWindows(
      [](HWND window, LPARAM count) -> BOOL {
        char title[64] = {};
        ::GetWindowTextA(window, title, sizeof title);
        if (std::strcmp(title, kAssistantTitle) == 0) {
          ::PostMessageA(window, WM_CLOSE, 0, 0);
          ++*reinterpret_cast<int*>(count);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&closed));
  return closed > 0 ? 0 : 2;
}

int HoldFile(const char* path, const char* marker) {
  HANDLE file =
      ::CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  HANDLE note = ::CreateFileA(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (note != INVALID_HANDLE_VALUE) ::CloseHandle(note);
  ::Sleep(INFINITE);
  ::CloseHandle(file);
  return 0;
}

// Red pixels of the marker arrow in the hint display (control 1009), read off the screen; the
// mean column of them goes to red_x.
int MarkerPixels(HWND display, int* red_x = nullptr) {
  RECT r;
  if (!::GetWindowRect(display, &r)) return 0;
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  int red = 0;
  long columns = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const COLORREF c = ::GetPixel(memory, x, y);
      const bool is_red = GetRValue(c) > 190 && GetGValue(c) < 80 && GetBValue(c) < 80;
      red += is_red ? 1 : 0;
      columns += is_red ? x : 0;
    }
  }
  if (red_x != nullptr) *red_x = red > 0 ? static_cast<int>(columns / red) : -1;
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return red;
}

int WaitForHintMarker(int seconds) {
  HWND assistant = FindAssistant();
  HWND display = assistant != nullptr ? ::GetDlgItem(assistant, kHintDisplay) : nullptr;
  if (display == nullptr) return 2;
  int red = 0;
  if (WaitFor(seconds, [&] { return (red = MarkerPixels(display)) >= 20; })) {
    std::printf("hint marker: %d red pixels\n", red);
    return 0;
  }
  std::printf("hint marker: none\n");
  return 1;
}

// A button's marker stands at column 60 of the display; an answer's lies right of it, over the
// middle of the answers' thumbnail.
constexpr int kAnswerMarkerColumn = 85;

int WaitForAnswerHint(int seconds) {
  HWND assistant = FindAssistant();
  HWND display = assistant != nullptr ? ::GetDlgItem(assistant, kHintDisplay) : nullptr;
  if (display == nullptr) return 2;
  int column = -1;
  const bool shown = WaitFor(seconds, [&] {
    Press(assistant, kShowHintButton);
    ::Sleep(300);  // the dialog paints
    return MarkerPixels(display, &column) >= 20 && column >= kAnswerMarkerColumn;
  });
  std::printf("answer hint: %s\n", shown ? "shown" : "none");
  return shown ? 0 : 1;
}

int PressPlayHint() {
  HWND assistant = FindAssistant();
  if (assistant == nullptr) return 2;
  if (!::IsWindowEnabled(::GetDlgItem(assistant, kPlayHintButton))) return 1;
  Press(assistant, kPlayHintButton);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto is = [&](const char* command, int args) {
    return argc == args + 2 && std::strcmp(argv[1], command) == 0;
  };
  if (is("autoplay", 0)) return EnsureAutoPlay();
  if (is("close", 0)) return CloseAssistants();
  if (is("hint", 1)) return WaitForHintMarker(std::atoi(argv[2]));
  if (is("answer-hint", 1)) return WaitForAnswerHint(std::atoi(argv[2]));
  if (is("play-hint", 0)) return PressPlayHint();
  if (is("wait-assistant", 1)) {
    return WaitFor(std::atoi(argv[2]), [] { return FindAssistant() != nullptr; }) ? 0 : 1;
  }
  if (is("hold", 2)) return HoldFile(argv[2], argv[3]);
  HWND board = FindBoard();
  if (board != nullptr && is("maximize", 0)) {
    ::ShowWindow(board, SW_MAXIMIZE);
    return ::IsZoomed(board) ? 0 : 1;
  }
  if (board != nullptr && is("maximized", 0)) return ::IsZoomed(board) ? 0 : 1;
  if (board != nullptr && is("filling", 2)) {
    RECT r;
    return ::GetWindowRect(board, &r) && r.right - r.left >= std::atoi(argv[2]) &&
                   r.bottom - r.top >= std::atoi(argv[3])
               ? 0
               : 1;
  }
  if (board == nullptr || argc < 3) {
    std::fprintf(stderr,
                 "verimind-nudge: no board window, or usage: move X Y | size W H | cover MS |"
                 " maximize\n");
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
