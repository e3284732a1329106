#include "ui/win32/buffer_dc.h"

namespace vm {

CBufferDC::CBufferDC(HWND window) : CPaintDC(window), window_dc_(hdc_) {
  ::GetClientRect(window, &client_);
  const int width = client_.right - client_.left;
  const int height = client_.bottom - client_.top;
  if (window_dc_ == nullptr || width <= 0 || height <= 0) return;
  // Without an off-screen bitmap the painting goes straight to the window.
  auto memory = std::make_unique<MemoryDc>(window_dc_);
  if (memory->get() == nullptr) return;
  GdiBitmap bitmap(CreateCompatibleBitmap(window_dc_, width, height));
  if (bitmap.get() == nullptr) return;
  auto selected = std::make_unique<Selection>(memory->get(), bitmap.get());
  if (!selected->ok()) return;  // the locals give back the bitmap and the context
  memory_ = std::move(memory);
  bitmap_.reset(bitmap.release());
  selected_ = std::move(selected);
  hdc_ = memory_->get();
}

CBufferDC::~CBufferDC() {
  if (memory_ == nullptr) return;
  ::BitBlt(window_dc_, 0, 0, client_.right - client_.left, client_.bottom - client_.top,
           memory_->get(), 0, 0, SRCCOPY);
  selected_.reset();
  bitmap_.reset();
  memory_.reset();
  hdc_ = window_dc_;
}

}  // namespace vm
