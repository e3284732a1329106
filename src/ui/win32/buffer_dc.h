#pragma once

#include "ui/win32/gdi.h"

namespace vm {

// Paints a window off screen: everything drawn through the object goes to a bitmap of the
// client size, which reaches the window in one copy when the object ends.
class CBufferDC : public CPaintDC {
 public:
  explicit CBufferDC(HWND window);
  ~CBufferDC() override;

  const RECT& ClientRect() const { return client_; }

 private:
  HDC window_dc_ = nullptr;
  HDC memory_dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ replaced_bitmap_ = nullptr;
  RECT client_{};
};

}  // namespace vm
