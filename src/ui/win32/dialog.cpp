#include "ui/win32/dialog.h"

#include <vector>

namespace vm {
namespace {

// Messages whose result a dialog procedure returns itself instead of through DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message) {
  return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ||
         message == WM_COMPAREITEM || message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
         message == WM_QUERYDRAGICON || message == WM_INITDIALOG;
}

}  // namespace

CDialog::CDialog(UINT template_id) : template_id_(template_id) {}

CDialog::~CDialog() {
  if (hwnd_ != nullptr && !modal_) DestroyWindow(hwnd_);
}

INT_PTR CDialog::DoModal(HWND parent) {
  modal_ = true;
  end_result_ = -1;
  const INT_PTR result =
      DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(template_id_), parent,
                      &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
  modal_ = false;
  return result;
}

bool CDialog::Create(HWND parent) {
  modal_ = false;
  end_result_ = -1;
  return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(template_id_), parent,
                            &CDialog::DialogProc, reinterpret_cast<LPARAM>(this)) != nullptr;
}

void CDialog::EndDialog(INT_PTR result) {
  end_result_ = result;
  if (hwnd_ == nullptr) return;
  if (modal_) {
    ::EndDialog(hwnd_, result);
  } else {
    DestroyWindow(hwnd_);
  }
}

std::string CDialog::GetDlgItemText(int id) const {
  HWND item = GetDlgItem(id);
  const int length = item != nullptr ? GetWindowTextLengthA(item) : 0;
  if (length <= 0) return std::string();
  std::vector<char> text(static_cast<size_t>(length) + 1);
  const int got = GetWindowTextA(item, text.data(), length + 1);
  return std::string(text.data(), static_cast<size_t>(got > 0 ? got : 0));
}

void CDialog::SetDlgItemText(int id, const std::string& text) const {
  ::SetDlgItemTextA(hwnd_, id, text.c_str());
}

void CDialog::EnableDlgItem(int id, bool enable) const {
  if (HWND item = GetDlgItem(id)) EnableWindow(item, enable ? TRUE : FALSE);
}

bool CDialog::ProcessMessage(UINT message, WPARAM wparam, LPARAM, LRESULT&) {
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
    if (LOWORD(wparam) == IDOK) {
      OnOK();
      return true;
    }
    if (LOWORD(wparam) == IDCANCEL) {
      OnCancel();
      return true;
    }
  }
  return false;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  CDialog* self = nullptr;
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<CDialog*>(lparam);
    SetWindowLongPtrA(window, DWLP_USER, lparam);
    self->hwnd_ = window;
    return self->OnInitDialog();
  }
  self = reinterpret_cast<CDialog*>(GetWindowLongPtrA(window, DWLP_USER));
  if (self == nullptr) return FALSE;
  if (message == WM_DRAWITEM) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
    CWnd* control = item != nullptr ? CWnd::FromSubclassed(item->hwndItem) : nullptr;
    if (control != nullptr && control->DrawItem(*item)) {
      SetWindowLongPtrA(window, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
  }
  LRESULT result = 0;
  const bool handled = self->ProcessMessage(message, wparam, lparam, result);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, DWLP_USER, 0);
    self->hwnd_ = nullptr;
  }
  if (!handled) return FALSE;
  if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(result);
  SetWindowLongPtrA(window, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace vm
