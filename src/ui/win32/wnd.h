#pragma once

#include "ui/win32/windows_api.h"

namespace vm {

// A window object: binds one window's messages to the handlers of a class through its static
// message table. Controls of a dialog are taken over with SubclassDlgItem; dialogs bind
// themselves when they are created (see CDialog).
class CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND GetSafeHwnd() const { return hwnd_; }

  // Routes the window's messages through this object first; what it leaves unhandled goes on
  // to the window's own class.
  bool SubclassWindow(HWND window);
  bool SubclassDlgItem(int id, HWND parent);
  void UnsubclassWindow();

  // The object that took over a window, or null.
  static CWnd* FromSubclassed(HWND window);

  // Paints an owner-drawn control; the parent passes its draw requests on.
  virtual bool DrawItem(const DRAWITEMSTRUCT& item);

  void Invalidate(bool erase = true) const;
  bool IsWindowEnabled() const;
  RECT GetClientRect() const;

 protected:
  // Called once the window is taken over, before its first message comes here.
  virtual void PreSubclassWindow() {}
  // True when the message was handled, with its result.
  virtual bool ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  // The window class's own processing of the message being handled.
  LRESULT Default();

  HWND hwnd_ = nullptr;

 private:
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR id, DWORD_PTR self);

  struct CurrentMessage {
    UINT message = 0;
    WPARAM wparam = 0;
    LPARAM lparam = 0;
  };
  CurrentMessage current_;
  bool subclassed_ = false;
};

}  // namespace vm
