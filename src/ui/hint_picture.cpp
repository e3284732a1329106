#include "ui/hint_picture.h"

#include <algorithm>

namespace vm {
namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);
// The skin's main colour, for a program without its skin picture.
constexpr Colour kSkinFallback = MakeColour(16, 32, 72);

bool Inside(const ImageBuffer& image, int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < image.Width() && y < image.Height();
}

}  // namespace

void DrawTransparent(ImageBuffer& target, const ImageBuffer& picture, int32_t x, int32_t y) {
  for (int32_t py = 0; py < picture.Height(); ++py) {
    for (int32_t px = 0; px < picture.Width(); ++px) {
      const Colour c = picture.PixelAt(px, py);
      if (c != kWhite && Inside(target, x + px, y + py)) target.SetPixel(x + px, y + py, c);
    }
  }
}

void StretchTransparent(ImageBuffer& target, const ImageBuffer& picture, int32_t x, int32_t y,
                        int32_t width, int32_t height) {
  const int64_t sw = picture.Width();
  const int64_t sh = picture.Height();
  if (sw <= 0 || sh <= 0 || width <= 0 || height <= 0) return;
  for (int32_t ty = 0; ty < height; ++ty) {
    const int64_t y0 = ty * sh / height;
    const int64_t y1 = std::max(y0 + 1, (ty + 1) * sh / height);
    for (int32_t tx = 0; tx < width; ++tx) {
      if (!Inside(target, x + tx, y + ty)) continue;
      const int64_t x0 = tx * sw / width;
      const int64_t x1 = std::max(x0 + 1, (tx + 1) * sw / width);
      int64_t r = 0, g = 0, b = 0, opaque = 0, all = 0;
      for (int64_t sy = y0; sy < y1; ++sy) {
        for (int64_t sx = x0; sx < x1; ++sx) {
          const Colour c = picture.PixelAt(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
          ++all;
          if (c == kWhite) continue;
          ++opaque;
          r += RedOf(c);
          g += GreenOf(c);
          b += BlueOf(c);
        }
      }
      if (opaque * 2 <= all) continue;
      target.SetPixel(x + tx, y + ty,
                      MakeColour(static_cast<uint8_t>(r / opaque), static_cast<uint8_t>(g / opaque),
                                 static_cast<uint8_t>(b / opaque)));
    }
  }
}

void HintPicture::SetScreenState(const std::string& state) {
  if (state != state_) markers_.ScreenChanged();
  state_ = state;
}

void HintPicture::SetTargets(const std::vector<int>& targets, Point answer_point,
                             const Rect& answer_area) {
  markers_.SetTargets(targets, answer_point, answer_area);
}

ImageBuffer HintPicture::Paint(int32_t width, int32_t height, const HintSources& sources,
                               bool always_hint) {
  ImageBuffer out(width, height);
  // Past the skin's edge its last column and row go on, as around the dialog.
  const ImageBuffer& skin = sources.skin;
  for (int32_t y = 0; y < out.Height(); ++y) {
    for (int32_t x = 0; x < out.Width(); ++x) {
      const int32_t sx = std::clamp(x + sources.skin_offset.x, 0, skin.Width() - 1);
      const int32_t sy = std::clamp(y + sources.skin_offset.y, 0, skin.Height() - 1);
      out.SetPixel(x, y, skin.Empty() ? kSkinFallback : skin.PixelAt(sx, sy));
    }
  }
  if (state_.empty()) return out;
  DrawGamePicture(out, sources);
  const Point marker = markers_.Paint(always_hint);
  if (marker != kNoMarker) {
    DrawTransparent(out, sources.arrow, marker.x - kArrowHotSpot, marker.y - kArrowHotSpot);
  }
  return out;
}

void HintPicture::DrawGamePicture(ImageBuffer& out, const HintSources& sources) const {
  const int button = PictureToShow(state_);
  if (button >= 0) {
    if (static_cast<size_t>(button) >= sources.buttons.size()) return;
    const Point at = TargetPosition(button);
    DrawTransparent(out, sources.buttons[static_cast<size_t>(button)], at.x, at.y);
    return;
  }
  const Thumbnail thumbnail = AnswerThumbnail(sources.answer_area);
  if (thumbnail.width == 0 || sources.answer_picture.Empty()) return;
  StretchTransparent(out, sources.answer_picture, kThumbnailOrigin.x, kThumbnailOrigin.y,
                     thumbnail.width, thumbnail.height);
}

}  // namespace vm
