#include "app/win32/support_module.h"
#include "ui/win32/windows_api.h"

namespace vm {
namespace {

constexpr char kClassName[] = "libBRDlg";
constexpr COLORREF kProblemColour = RGB(170, 0, 0);

struct Exchange {
  const ReportSender* send = nullptr;
  WindowHandle* shown = nullptr;
  bool sent = false;
  bool done = false;
};

std::string EditText(HWND window) {
  HWND edit = ::GetDlgItem(window, kBugReportTextId);
  std::string text(static_cast<size_t>(::GetWindowTextLengthA(edit)) + 1, '\0');
  text.resize(
      static_cast<size_t>(::GetWindowTextA(edit, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Send hands the text on; when that fails the window stays, with the text and the reason.
void OnSend(HWND window, Exchange& exchange) {
  const std::string problem = (*exchange.send)(EditText(window));
  if (problem.empty()) {
    exchange.sent = true;
    ::DestroyWindow(window);
    return;
  }
  ::SetDlgItemTextA(window, kBugReportProblemId, problem.c_str());
  ::SetFocus(::GetDlgItem(window, kBugReportTextId));
}

LRESULT CALLBACK ReportProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* exchange = reinterpret_cast<Exchange*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_COMMAND && exchange != nullptr) {
    const int id = LOWORD(wparam);
    if (id == kBugReportSendId) OnSend(window, *exchange);
    if (id == kBugReportCancelId) ::DestroyWindow(window);
    return 0;
  }
  if (message == WM_CTLCOLORSTATIC &&
      ::GetDlgCtrlID(reinterpret_cast<HWND>(lparam)) == kBugReportProblemId) {
    HDC dc = reinterpret_cast<HDC>(wparam);
    ::SetTextColor(dc, kProblemColour);
    ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
  }
  if (message == WM_CLOSE) {
    ::DestroyWindow(window);
    return 0;
  }
  if (message == WM_DESTROY && exchange != nullptr) {
    exchange->done = true;
    if (exchange->shown != nullptr) *exchange->shown = 0;
  }
  return ::DefWindowProcA(window, message, wparam, lparam);
}

HWND Child(HWND parent, const char* type, const char* text, DWORD style, int id, int x, int y,
           int w, int h) {
  HWND child = ::CreateWindowExA(0, type, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 ::GetModuleHandleA(nullptr), nullptr);
  ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                 TRUE);
  return child;
}

}  // namespace

bool AskForDescription(const ReportSender& send, WindowHandle* shown) {
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ReportProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    return ::RegisterClassA(&wc) != 0;
  }();
  (void)registered;
  Exchange exchange;
  exchange.send = &send;
  exchange.shown = shown;
  HWND window = ::CreateWindowExA(WS_EX_TOPMOST, kClassName, "Send Bug Report",
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 200, 200, 420,
                                  300, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
  if (window == nullptr) return false;
  ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&exchange));
  if (shown != nullptr) *shown = FromHwnd(window);
  Child(window, "STATIC", "What happened? The report keeps a picture of the game window only.", 0,
        -1, 10, 10, 390, 20);
  Child(window, "EDIT", "", WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL,
        kBugReportTextId, 10, 34, 390, 140);
  Child(window, "STATIC", "", 0, kBugReportProblemId, 10, 180, 390, 32);
  Child(window, "BUTTON", "Send", BS_DEFPUSHBUTTON, kBugReportSendId, 220, 220, 85, 26);
  Child(window, "BUTTON", "Cancel", BS_PUSHBUTTON, kBugReportCancelId, 315, 220, 85, 26);
  MSG message;
  while (!exchange.done) {
    const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The program is ending: leave the quit request for the main loop.
      if (got == 0) ::PostQuitMessage(static_cast<int>(message.wParam));
      ::DestroyWindow(window);
      break;
    }
    if (!::IsDialogMessageA(window, &message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
  }
  return exchange.sent;
}

}  // namespace vm
