#include "platform/win32/screen_capture.h"

#include "platform/win32/gdi_guards.h"

namespace vm {
namespace {

bool CopyToBitmap(HDC source, HDC memory, HBITMAP bitmap, const Rect& rect) {
  const Selection selected(memory, bitmap);
  if (!selected.ok()) return false;
  return BitBlt(memory, 0, 0, RectWidth(rect), RectHeight(rect), source, rect.left, rect.top,
                SRCCOPY) != FALSE;
}

// The bitmap must not be selected into a context while its bits are read.
bool ReadBits(HDC dc, HBITMAP bitmap, ImageBuffer& out) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = out.Width();
  info.bmiHeader.biHeight = out.Height();  // positive: bottom-up, the buffer's own layout
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  const int rows =
      GetDIBits(dc, bitmap, 0, static_cast<UINT>(out.Height()), out.Bits(), &info, DIB_RGB_COLORS);
  return rows == out.Height();
}

}  // namespace

bool CaptureWindowArea(HWND window, const Rect& rect, ImageBuffer& out) {
  out = ImageBuffer(RectWidth(rect), RectHeight(rect));
  if (out.Empty()) return false;
  const WindowDc source(window);
  if (source.get() == nullptr) return false;
  const MemoryDc memory(source.get());
  if (memory.get() == nullptr) return false;
  const GdiBitmap bitmap(CreateCompatibleBitmap(source.get(), out.Width(), out.Height()));
  if (bitmap.get() == nullptr) return false;
  if (!CopyToBitmap(source.get(), memory.get(), bitmap.get(), rect)) return false;
  if (ReadBits(memory.get(), bitmap.get(), out)) return true;
  out = ImageBuffer(RectWidth(rect), RectHeight(rect));
  return false;
}

}  // namespace vm
