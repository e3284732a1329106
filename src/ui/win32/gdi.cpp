#include "ui/win32/gdi.h"

#include <cstring>

#include "platform/win32/image_dib.h"
#include "ui/dialog_pictures.h"

namespace vm {

bool CDC::BitBlt(int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  return ::BitBlt(hdc_, x, y, width, height, source, sx, sy, rop) != FALSE;
}

bool CDC::StretchBlt(int x, int y, int width, int height, HDC source, int sx, int sy, int swidth,
                     int sheight, DWORD rop) {
  return ::StretchBlt(hdc_, x, y, width, height, source, sx, sy, swidth, sheight, rop) != FALSE;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
  return ::SelectObject(hdc_, object);
}

int CDC::SetBkMode(int mode) {
  return ::SetBkMode(hdc_, mode);
}

COLORREF CDC::SetBkColor(COLORREF colour) {
  return ::SetBkColor(hdc_, colour);
}

COLORREF CDC::SetTextColor(COLORREF colour) {
  return ::SetTextColor(hdc_, colour);
}

int CDC::SetStretchBltMode(int mode) {
  return ::SetStretchBltMode(hdc_, mode);
}

int CDC::DrawText(const std::string& text, RECT& rect, UINT format) {
  return ::DrawTextA(hdc_, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour) {
  const COLORREF old = ::SetBkColor(hdc_, colour);
  ::ExtTextOutA(hdc_, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  ::SetBkColor(hdc_, old);
}

bool CDC::DrawIcon(int x, int y, HICON icon) {
  return ::DrawIcon(hdc_, x, y, icon) != FALSE;
}

CPaintDC::CPaintDC(HWND window) : window_(window) {
  hdc_ = BeginPaint(window_, &paint_);
}

CPaintDC::~CPaintDC() {
  EndPaint(window_, &paint_);
}

bool CBitmap::LoadPicture(uint16_t id) {
  return CreateFromImage(DialogPicture(id));
}

bool CBitmap::CreateFromImage(const ImageBuffer& image) {
  bitmap_.reset(CreateBitmapFromImage(image));
  return bitmap_.get() != nullptr;
}

void CBitmap::DeleteObject() {
  bitmap_.reset();
}

SIZE CBitmap::GetSize() const {
  BITMAP info{};
  if (bitmap_.get() == nullptr || GetObjectA(bitmap_.get(), sizeof info, &info) == 0) return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

HBITMAP CreateBitmapFromImage(const ImageBuffer& image) {
  if (image.Empty()) return nullptr;
  const BITMAPINFO info = ImageDibInfo(image.Width(), image.Height());
  void* bits = nullptr;
  GdiBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (bitmap.get() == nullptr || bits == nullptr) return nullptr;
  std::memcpy(bits, image.Bits(), static_cast<size_t>(image.Stride()) * image.Height());
  return bitmap.release();
}

bool CFont::Create(int height, int width, int weight, const char* face) {
  font_.reset(::CreateFontA(height, width, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                            face));
  return font_.get() != nullptr;
}

}  // namespace vm
