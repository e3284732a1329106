#include "practice/host/win32/dib_paint.h"

#include "platform/win32/image_dib.h"

namespace vm::practice {

void PaintPicture(HDC dc, int32_t x, int32_t y, const ImageBuffer& picture) {
  if (picture.Empty()) return;
  const BITMAPINFO info = ImageDibInfo(picture.Width(), picture.Height());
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
