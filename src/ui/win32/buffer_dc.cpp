#include "ui/win32/buffer_dc.h"

namespace vm {

CBufferDC::CBufferDC(HWND window) : CPaintDC(window), window_dc_(hdc_) {
  ::GetClientRect(window, &client_);
  const int width = client_.right - client_.left;
  const int height = client_.bottom - client_.top;
  if (window_dc_ == nullptr || width <= 0 || height <= 0) return;
  memory_dc_ = CreateCompatibleDC(window_dc_);
  bitmap_ = memory_dc_ != nullptr ? CreateCompatibleBitmap(window_dc_, width, height) : nullptr;
  if (bitmap_ != nullptr) replaced_bitmap_ = ::SelectObject(memory_dc_, bitmap_);
  if (replaced_bitmap_ != nullptr && replaced_bitmap_ != HGDI_ERROR) {
    hdc_ = memory_dc_;
    return;
  }
  // Without an off-screen bitmap the painting goes straight to the window.
  replaced_bitmap_ = nullptr;
  if (bitmap_ != nullptr) ::DeleteObject(bitmap_);
  if (memory_dc_ != nullptr) DeleteDC(memory_dc_);
  bitmap_ = nullptr;
  memory_dc_ = nullptr;
}

CBufferDC::~CBufferDC() {
  if (memory_dc_ == nullptr) return;
  ::BitBlt(window_dc_, 0, 0, client_.right - client_.left, client_.bottom - client_.top, memory_dc_,
           0, 0, SRCCOPY);
  ::SelectObject(memory_dc_, replaced_bitmap_);
  ::DeleteObject(bitmap_);
  DeleteDC(memory_dc_);
  hdc_ = window_dc_;
}

}  // namespace vm
