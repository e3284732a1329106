#include "platform/win32/screen_capture.h"

#include <cstring>

#include "platform/win32/gdi_guards.h"

namespace vm {
namespace {

// A 24-bit bottom-up section bitmap kept selected in its own memory context from one capture
// to the next: BitBlt writes the buffer's own layout straight into it, so a capture needs no
// bitmap creation and no GetDIBits conversion. Recreated only when the size changes; given
// back when the program ends.
class CaptureSurface {
 public:
  ~CaptureSurface() { Release(); }

  bool Fit(int32_t width, int32_t height) {
    if (bitmap_ != nullptr && width == width_ && height == height_) return true;
    Release();
    dc_ = CreateCompatibleDC(nullptr);
    if (dc_ == nullptr) return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // positive: bottom-up, as ImageBuffer stores rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (bitmap_ == nullptr || bits_ == nullptr) {
      Release();
      return false;
    }
    previous_ = SelectObject(dc_, bitmap_);
    width_ = width;
    height_ = height;
    return true;
  }

  HDC dc() const { return dc_; }
  const void* bits() const { return bits_; }

 private:
  void Release() {
    if (dc_ != nullptr && previous_ != nullptr) SelectObject(dc_, previous_);
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    if (dc_ != nullptr) DeleteDC(dc_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    previous_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
  }

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

CaptureSurface& Surface() {
  static CaptureSurface surface;
  return surface;
}

}  // namespace

bool CaptureWindowArea(HWND window, const Rect& rect, ImageBuffer& out) {
  out = ImageBuffer(RectWidth(rect), RectHeight(rect));
  if (out.Empty()) return false;
  const WindowDc source(window);
  if (source.get() == nullptr) return false;
  CaptureSurface& surface = Surface();
  if (!surface.Fit(out.Width(), out.Height())) return false;
  if (!BitBlt(surface.dc(), 0, 0, out.Width(), out.Height(), source.get(), rect.left, rect.top,
              SRCCOPY)) {
    return false;
  }
  GdiFlush();  // the section's memory is read directly below
  std::memcpy(out.Bits(), surface.bits(), static_cast<size_t>(out.Stride()) * out.Height());
  return true;
}

}  // namespace vm
