#pragma once

#include <memory>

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
  // Given back in reverse order: the selection, then the bitmap, then the context.
  std::unique_ptr<MemoryDc> memory_;
  GdiBitmap bitmap_;
  std::unique_ptr<Selection> selected_;
  RECT client_{};
};

}  // namespace vm
