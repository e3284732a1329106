#include "ui/win32/about_dlg.h"

#include <windowsx.h>

#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "ui/maker_info.h"
#include "ui/resource_ids.h"
#include "ui/win32/web_page.h"

namespace vm {
namespace {

constexpr COLORREF kLinkColour = RGB(0, 0, 255);
constexpr int kBaseDpi = 96;
constexpr int kNoticeFontHeight = 11;
constexpr int kNoticeFontWidth = 5;

}  // namespace

const MessageEntry<CAboutDlg> CAboutDlg::kMessages[] = {
    OnMessage(WM_PAINT, &CAboutDlg::OnPaint),
    OnMessage(WM_SETCURSOR, &CAboutDlg::OnSetCursor),
    OnMessage(WM_LBUTTONDOWN, &CAboutDlg::OnLButtonDown),
};

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

bool CAboutDlg::ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  return DispatchTable(kMessages, *this, message, wparam, lparam, result) ||
         CDialog::ProcessMessage(message, wparam, lparam, result);
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The notices' small font grows with the display's scaling, as the dialog around it does.
  const WindowDc screen(hwnd_, false);
  const int dpi = screen.get() != nullptr ? GetDeviceCaps(screen.get(), LOGPIXELSY) : kBaseDpi;
  notice_font_.Create(MulDiv(kNoticeFontHeight, dpi, kBaseDpi),
                      MulDiv(kNoticeFontWidth, dpi, kBaseDpi), 200, "");
  for (int id : {IDC_LEGAL_TEXT, IDC_TRADEMARK_TEXT, IDC_FILES_TEXT}) {
    SendMessageA(GetDlgItem(id), WM_SETFONT, reinterpret_cast<WPARAM>(notice_font_.GetSafeHandle()),
                 FALSE);
  }
  SetDlgItemText(IDC_LEGAL_TEXT, kLegalWarning);
  SetDlgItemText(IDC_TRADEMARK_TEXT, kTrademarkNotice);
  SetDlgItemText(IDC_FILES_TEXT, FileLocationText());
  return TRUE;
}

RECT CAboutDlg::LinkRect(int id) const {
  RECT r{};
  HWND link = GetDlgItem(id);
  if (link == nullptr) return r;
  GetWindowRect(link, &r);
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int CAboutDlg::LinkAt(POINT pointer) const {
  for (int id : {IDC_WEB_LINK, IDC_CONTACT_LINK}) {
    const RECT r = LinkRect(id);
    if (PtInRect(&r, pointer)) return id;
  }
  return 0;
}

MessageResult CAboutDlg::OnPaint(WPARAM, LPARAM) {
  CPaintDC dc(hwnd_);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(hwnd_, WM_GETFONT, 0, 0));
  Selection selected(dc.GetSafeHdc(), font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kLinkColour);
  const struct {
    int id;
    const char* text;
  } links[] = {{IDC_WEB_LINK, kMakerSiteText}, {IDC_CONTACT_LINK, kContactText}};
  for (const auto& link : links) {
    RECT r = LinkRect(link.id);
    dc.DrawText(link.text, r, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  return Handled();
}

// The hand shows over the links; done on the cursor request so it does not flicker.
MessageResult CAboutDlg::OnSetCursor(WPARAM, LPARAM) {
  POINT pointer{};
  GetCursorPos(&pointer);
  ScreenToClient(hwnd_, &pointer);
  if (LinkAt(pointer) == 0) return kNotHandled;
  SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32649)));  // IDC_HAND
  return Handled(TRUE);
}

MessageResult CAboutDlg::OnLButtonDown(WPARAM, LPARAM lparam) {
  const POINT pointer{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  switch (LinkAt(pointer)) {
    case IDC_WEB_LINK:
      OpenWebPage(JoinPath(GetProgramFolder(), kMakerSitePage));
      break;
    case IDC_CONTACT_LINK:
      OpenWebPage(JoinPath(GetProgramFolder(), kContactPage));
      break;
    default:
      break;
  }
  return kNotHandled;
}

}  // namespace vm
