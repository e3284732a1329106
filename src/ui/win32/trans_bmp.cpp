#include "ui/win32/trans_bmp.h"

namespace vm {

bool CTransBmp::Draw(CDC& dc, int x, int y) const {
  const SIZE size = GetSize();
  return StretchDraw(dc, x, y, size.cx, size.cy);
}

// The destination under the picture is copied aside, the picture is laid into it through a
// mask (XOR picture, AND mask, XOR picture), and the result is copied back in one piece.
bool CTransBmp::StretchDraw(CDC& dc, int x, int y, int width, int height) const {
  const SIZE size = GetSize();
  if (size.cx <= 0 || size.cy <= 0 || width <= 0 || height <= 0) return false;
  HDC target = dc.GetSafeHdc();
  MemoryDC picture(target);
  MemoryDC mask(target);
  MemoryDC work(target);
  if (picture.GetSafeHdc() == nullptr || mask.GetSafeHdc() == nullptr ||
      work.GetSafeHdc() == nullptr) {
    return false;
  }
  Selection picture_selected(picture.GetSafeHdc(), bitmap_.get());
  if (!picture_selected.ok()) return false;

  // One bit per pixel: 1 where the picture is white.
  const GdiBitmap mask_bitmap(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
  const GdiBitmap work_bitmap(CreateCompatibleBitmap(target, width, height));
  bool drawn = false;
  if (mask_bitmap.get() != nullptr && work_bitmap.get() != nullptr) {
    Selection mask_selected(mask.GetSafeHdc(), mask_bitmap.get());
    Selection work_selected(work.GetSafeHdc(), work_bitmap.get());
    if (mask_selected.ok() && work_selected.ok()) {
      picture.SetBkColor(RGB(255, 255, 255));
      mask.BitBlt(0, 0, size.cx, size.cy, picture.GetSafeHdc(), 0, 0, SRCCOPY);

      work.BitBlt(0, 0, width, height, target, x, y, SRCCOPY);
      work.SetBkColor(RGB(255, 255, 255));
      work.SetTextColor(RGB(0, 0, 0));
      const bool scaled = width != size.cx || height != size.cy;
      if (scaled) {
        work.SetStretchBltMode(HALFTONE);
        SetBrushOrgEx(work.GetSafeHdc(), 0, 0, nullptr);
      }
      auto combine = [&](HDC source, DWORD rop) {
        return scaled ? work.StretchBlt(0, 0, width, height, source, 0, 0, size.cx, size.cy, rop)
                      : work.BitBlt(0, 0, width, height, source, 0, 0, rop);
      };
      drawn = combine(picture.GetSafeHdc(), SRCINVERT) && combine(mask.GetSafeHdc(), SRCAND) &&
              combine(picture.GetSafeHdc(), SRCINVERT) &&
              dc.BitBlt(x, y, width, height, work.GetSafeHdc(), 0, 0, SRCCOPY);
    }
  }
  return drawn;
}

}  // namespace vm
