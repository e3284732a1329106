#include "practice/host/win32/dib_paint.h"

namespace vm::practice {

void PaintPicture(HDC dc, int32_t x, int32_t y, const ImageBuffer& picture) {
  if (picture.Empty()) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = picture.Width();
  info.bmiHeader.biHeight = picture.Height();  // bottom row first, as the buffer keeps it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(picture.Width()),
                    static_cast<DWORD>(picture.Height()), 0, 0, 0,
                    static_cast<UINT>(picture.Height()), picture.Bits(), &info, DIB_RGB_COLORS);
}

void FillArea(HDC dc, const RECT& area, Colour colour) {
  if (area.right <= area.left || area.bottom <= area.top) return;
  HBRUSH brush = CreateSolidBrush(colour);  // Colour and COLORREF share the 0x00BBGGRR layout
  if (brush == nullptr) return;
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

}  // namespace vm::practice
