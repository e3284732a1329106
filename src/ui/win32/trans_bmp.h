#pragma once

#include "ui/win32/gdi.h"

namespace vm {

// A bitmap drawn with white (#FFFFFF) as its transparent colour.
class CTransBmp : public CBitmap {
 public:
  bool Draw(CDC& dc, int x, int y) const;
  // Scaled into the w x h rectangle at (x, y) with halftone stretching.
  bool StretchDraw(CDC& dc, int x, int y, int width, int height) const;
};

}  // namespace vm
