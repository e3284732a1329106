#pragma once

#include <string>

#include "ui/win32/wnd.h"

namespace vm {

// A dialog made from a template of the program's resources, run modally, or modeless for a
// host that keeps its own message loop (tests, demos).
class CDialog : public CWnd {
 public:
  explicit CDialog(UINT template_id);
  ~CDialog() override;

  // Runs the dialog until EndDialog; returns its code, or -1 when it could not be created.
  INT_PTR DoModal(HWND parent = nullptr);
  // Creates the dialog and returns; EndDialog then destroys it.
  bool Create(HWND parent = nullptr);

  void EndDialog(INT_PTR result);
  // The code given to EndDialog; -1 until then.
  INT_PTR EndResult() const { return end_result_; }

  HWND GetDlgItem(int id) const { return ::GetDlgItem(hwnd_, id); }
  std::string GetDlgItemText(int id) const;
  void SetDlgItemText(int id, const std::string& text) const;
  void EnableDlgItem(int id, bool enable) const;

 protected:
  virtual BOOL OnInitDialog() { return TRUE; }
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }

  // Passes owner-draw requests to the control objects and OK / Cancel to their handlers.
  bool ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  UINT template_id_;
  bool modal_ = false;
  INT_PTR end_result_ = -1;
};

}  // namespace vm
