#include "practice/render/window_frame.h"

#include <algorithm>
#include <cstring>

#include "practice/render/draw.h"
#include "practice/render/palette.h"
#include "practice/render/text.h"

namespace vm::practice {
namespace {

constexpr Colour kFrameGrey = Hex(0xDEE1E6);
constexpr Colour kFrameEdge = Hex(0xB4B8BF);
constexpr Colour kToolbar = Hex(0xFFFFFF);
constexpr Colour kOmnibox = Hex(0xF1F3F4);
constexpr Colour kFrameInk = Hex(0x3C4043);
constexpr Colour kGlyph = Hex(0x5F6368);

void DrawTab(ImageBuffer& w, const WindowFrame& f, int32_t toolbar_top) {
  const Rect tab{f.content.x + 2, 8, f.content.x + 240, toolbar_top + 6};
  FillRoundRect(w, tab, 8, kToolbar);
  FillCircle(w, PixelCentre(tab.left + 18, (8 + toolbar_top) / 2 + 1), 6 * kSub, kCanvasTop);
  FillCircle(w, PixelCentre(tab.left + 18, (8 + toolbar_top) / 2 + 1), 3 * kSub, kWhite);
  DrawText(w, tab.left + 32, (8 + toolbar_top) / 2 + 6, Face::kRegular, 13, f.title, kFrameInk);
  const int32_t cx = tab.right - 16, cy = (8 + toolbar_top) / 2 + 1;
  FillLine(w, PixelCentre(cx - 4, cy - 4), PixelCentre(cx + 4, cy + 4), 10, kGlyph);
  FillLine(w, PixelCentre(cx + 4, cy - 4), PixelCentre(cx - 4, cy + 4), 10, kGlyph);
}

void DrawToolbar(ImageBuffer& w, const WindowFrame& f, int32_t top) {
  FillRect(w, {1, top, f.width - 2, f.content.y - 2}, kToolbar);
  FillRect(w, {1, f.content.y - 1, f.width - 2, f.content.y - 1}, kFrameEdge);
  const int32_t cy = (top + f.content.y - 1) / 2;
  // Back, forward and reload glyphs.
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t cx = 22 + i * 30;
    const int32_t dir = i == 0 ? -1 : 1;
    FillLine(w, PixelCentre(cx - 6, cy), PixelCentre(cx + 6, cy), 14, kGlyph);
    FillLine(w, PixelCentre(cx + 6 * dir, cy), PixelCentre(cx, cy - 6), 14, kGlyph);
    FillLine(w, PixelCentre(cx + 6 * dir, cy), PixelCentre(cx, cy + 6), 14, kGlyph);
  }
  FillCircle(w, PixelCentre(82, cy), 7 * kSub, kGlyph);
  FillCircle(w, PixelCentre(82, cy), 5 * kSub, kToolbar);
  FillRect(w, {83, cy - 8, 90, cy - 1}, kToolbar);
  const Rect omnibox{104, cy - 14, std::max(110, f.width - 48), cy + 14};
  FillRoundRect(w, omnibox, 14, kOmnibox);
  DrawText(w, omnibox.left + 18, cy + 5, Face::kRegular, 14, f.address, kFrameInk);
  for (int32_t i = 0; i < 3; ++i) {
    FillCircle(w, PixelCentre(f.width - 24, cy - 6 + i * 6), 12, kGlyph);
  }
}

void CopyPage(ImageBuffer& w, const ImageBuffer& page, Point at) {
  for (int32_t y = 0; y < page.Height(); ++y) {
    const int32_t wy = at.y + y;
    if (wy < 0 || wy >= w.Height()) continue;
    const int32_t x0 = std::max(0, -at.x);
    const int32_t x1 = std::min(page.Width(), w.Width() - at.x);
    if (x1 <= x0) continue;
    std::memcpy(w.RowFromTop(wy) + 3 * (at.x + x0), page.RowFromTop(y) + 3 * x0,
                static_cast<size_t>(x1 - x0) * 3);
  }
}

}  // namespace

ImageBuffer RenderWindow(const ImageBuffer& page, const WindowFrame& frame) {
  ImageBuffer window(frame.width, frame.height);
  if (window.Empty()) return window;
  FillRect(window, {0, 0, frame.width - 1, frame.height - 1}, kFrameEdge);
  FillRect(window, {1, 1, frame.width - 2, frame.height - 2}, kFrameGrey);
  const int32_t toolbar_top = std::max(1, frame.content.y - 40);
  if (toolbar_top > 12) DrawTab(window, frame, toolbar_top);
  DrawToolbar(window, frame, toolbar_top);
  CopyPage(window, page, frame.content);
  return window;
}

}  // namespace vm::practice
