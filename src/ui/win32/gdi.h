#pragma once

#include <cstdint>
#include <string>

#include "image/image_buffer.h"
#include "platform/win32/gdi_guards.h"
#include "ui/win32/windows_api.h"

namespace vm {

// A device context the object draws through; what owns the context is up to the subclass.
class CDC {
 public:
  CDC() = default;
  explicit CDC(HDC dc) : hdc_(dc) {}
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC GetSafeHdc() const { return hdc_; }

  bool BitBlt(int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop);
  bool StretchBlt(int x, int y, int width, int height, HDC source, int sx, int sy, int swidth,
                  int sheight, DWORD rop);
  HGDIOBJ SelectObject(HGDIOBJ object);
  int SetBkMode(int mode);
  COLORREF SetBkColor(COLORREF colour);
  COLORREF SetTextColor(COLORREF colour);
  int SetStretchBltMode(int mode);
  int DrawText(const std::string& text, RECT& rect, UINT format);
  void FillSolidRect(const RECT& rect, COLORREF colour);
  bool DrawIcon(int x, int y, HICON icon);

 protected:
  HDC hdc_ = nullptr;
};

// A memory context compatible with another one, deleted with the object.
class MemoryDC : public CDC {
 public:
  explicit MemoryDC(HDC compatible_with) : owner_(compatible_with) { hdc_ = owner_.get(); }

 private:
  MemoryDc owner_;
};

// The painting of one WM_PAINT: BeginPaint in the constructor, EndPaint in the destructor.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(HWND window);
  ~CPaintDC() override;

 protected:
  HWND window_;
  PAINTSTRUCT paint_{};
};

// A bitmap handle owned by the object and deleted with it.
class CBitmap {
 public:
  CBitmap() = default;
  virtual ~CBitmap() = default;
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // One of the pictures compiled into the program, by resource id.
  bool LoadPicture(uint16_t id);
  bool CreateFromImage(const ImageBuffer& image);
  void DeleteObject();

  HBITMAP GetSafeHandle() const { return bitmap_.get(); }
  // (0, 0) without a bitmap.
  SIZE GetSize() const;

 protected:
  GdiBitmap bitmap_;
};

// A DIB section holding the image's pixels, owned by the caller; null for an empty image.
HBITMAP CreateBitmapFromImage(const ImageBuffer& image);

// A font owned by the object.
class CFont {
 public:
  CFont() = default;
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;

  bool Create(int height, int width, int weight, const char* face);
  HFONT GetSafeHandle() const { return font_.get(); }

 private:
  GdiFont font_;
};

}  // namespace vm
