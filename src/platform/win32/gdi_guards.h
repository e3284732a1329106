#pragma once

#include "platform/win32/win32_headers.h"

namespace vm {

// The one family of GDI owners, so each resource is given back on every path out.

// A context got from a window (GetDC, or GetWindowDC when whole_window), released with the
// object; a null window is the screen.
class WindowDc {
 public:
  explicit WindowDc(HWND window, bool whole_window = true)
      : window_(window), dc_(whole_window ? GetWindowDC(window) : GetDC(window)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

class MemoryDc {
 public:
  explicit MemoryDc(HDC compatible_with) : dc_(CreateCompatibleDC(compatible_with)) {}
  ~MemoryDc() {
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// A bitmap, font or other object deleted with the owner or when another one replaces it.
template <typename Handle>
class GdiObject {
 public:
  explicit GdiObject(Handle object = nullptr) : object_(object) {}
  ~GdiObject() { reset(); }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  Handle get() const { return object_; }
  void reset(Handle object = nullptr) {
    if (object_ != nullptr) ::DeleteObject(object_);
    object_ = object;
  }
  // Hands the object to the caller, who deletes it.
  Handle release() {
    Handle object = object_;
    object_ = nullptr;
    return object;
  }

 private:
  Handle object_;
};

using GdiBitmap = GdiObject<HBITMAP>;
using GdiFont = GdiObject<HFONT>;

// Selects an object into a device context for the guard's lifetime.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
  ~Selection() {
    if (ok()) ::SelectObject(dc_, previous_);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  bool ok() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace vm
