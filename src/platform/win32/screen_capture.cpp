#include "platform/win32/screen_capture.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/win32/gdi_guards.h"
#include "platform/win32/image_dib.h"

namespace vm {
namespace {

// A 24-bit bottom-up section bitmap kept selected in its own memory context from one capture
// to the next: BitBlt writes the buffer's own layout straight into it, so a capture needs no
// bitmap creation and no GetDIBits conversion. Recreated only when the size changes; given
// back when the program ends.
class CaptureSurface {
 public:
  bool Fit(int32_t width, int32_t height) {
    if (bitmap_.get() != nullptr && width == width_ && height == height_) return true;
    Release();
    auto dc = std::make_unique<MemoryDc>(nullptr);
    if (dc->get() == nullptr) return false;
    const BITMAPINFO info = ImageDibInfo(width, height);
    void* bits = nullptr;
    GdiBitmap bitmap(CreateDIBSection(dc->get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (bitmap.get() == nullptr || bits == nullptr) return false;
    dc_ = std::move(dc);
    bitmap_.reset(bitmap.release());
    selected_ = std::make_unique<Selection>(dc_->get(), bitmap_.get());
    bits_ = bits;
    width_ = width;
    height_ = height;
    return true;
  }

  HDC dc() const { return dc_->get(); }
  void Clear() {
    GdiFlush();
    const size_t stride = (static_cast<size_t>(width_) * 3 + 3) & ~size_t{3};
    std::memset(bits_, 0, stride * static_cast<size_t>(height_));
  }
  const void* bits() const { return bits_; }

 private:
  void Release() {
    selected_.reset();
    bitmap_.reset();
    dc_.reset();
    bits_ = nullptr;
    width_ = height_ = 0;
  }

  // Given back in reverse order: the selection, then the bitmap, then the context.
  std::unique_ptr<MemoryDc> dc_;
  GdiBitmap bitmap_;
  std::unique_ptr<Selection> selected_;
  void* bits_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

// The part of an inclusive rectangle on the virtual desktop.
Rect OnScreen(const Rect& r) {
  const int32_t left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int32_t top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int32_t right = left + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1;
  const int32_t bottom = top + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1;
  return {std::max(r.left, left), std::max(r.top, top), std::min(r.right, right),
          std::min(r.bottom, bottom)};
}

CaptureSurface& Surface() {
  static CaptureSurface surface;
  return surface;
}

// Copies the rectangle into the kept surface, fitted to its size.
bool CaptureToSurface(HWND window, const Rect& rect, CaptureSurface& surface) {
  const WindowDc source(window);
  if (source.get() == nullptr) return false;
  if (!surface.Fit(RectWidth(rect), RectHeight(rect))) return false;
  // A maximized window's border lies past the screen's edge, and Wine copies nothing at all of
  // a block that reaches past it: only the part on the screen is copied, the rest stays black.
  const Rect on_screen = window == GetDesktopWindow() ? OnScreen(rect) : rect;
  if (on_screen.right < on_screen.left || on_screen.bottom < on_screen.top) return false;
  if (on_screen != rect) surface.Clear();
  if (!BitBlt(surface.dc(), on_screen.left - rect.left, on_screen.top - rect.top,
              RectWidth(on_screen), RectHeight(on_screen), source.get(), on_screen.left,
              on_screen.top, SRCCOPY)) {
    return false;
  }
  GdiFlush();  // the section's memory is read directly after
  return true;
}

}  // namespace

bool CaptureWindowArea(HWND window, const Rect& rect, ImageBuffer& out) {
  out = ImageBuffer(RectWidth(rect), RectHeight(rect));
  if (out.Empty()) return false;
  CaptureSurface& surface = Surface();
  if (!CaptureToSurface(window, rect, surface)) return false;
  std::memcpy(out.Bits(), surface.bits(), static_cast<size_t>(out.Stride()) * out.Height());
  return true;
}

bool CaptureWindowAreaInto(HWND window, const Rect& rect, ImageBuffer& out, Point at) {
  if (!FitsAt(rect, out, at)) return false;
  CaptureSurface& surface = Surface();
  if (!CaptureToSurface(window, rect, surface)) return false;
  const int32_t w = RectWidth(rect), h = RectHeight(rect);
  const size_t stride = ImageBuffer::StrideFor(w);
  const auto* bits = static_cast<const uint8_t*>(surface.bits());
  for (int32_t y = 0; y < h; ++y) {  // the surface is bottom-up
    std::memcpy(out.RowFromTop(at.y + y) + static_cast<size_t>(at.x) * 3,
                bits + static_cast<size_t>(h - 1 - y) * stride, static_cast<size_t>(w) * 3);
  }
  return true;
}

}  // namespace vm
