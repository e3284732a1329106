#include "practice/render/draw.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vm::practice {
namespace {

uint8_t MixChannel(uint8_t a, uint8_t b, int32_t w) {
  return static_cast<uint8_t>((a * (255 - w) + b * w + 127) / 255);
}

Rect Clip(const ImageBuffer& image, const Rect& r) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, image.Width() - 1),
          std::min(r.bottom, image.Height() - 1)};
}

int64_t Square(int64_t v) {
  return v * v;
}

// Bounds in whole pixels of a box given in eighths.
Rect PixelBounds(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  auto down = [](int32_t v) { return v >= 0 ? v / kSub : -((-v + kSub - 1) / kSub); };
  return {down(left), down(top), down(right), down(bottom)};
}

}  // namespace

Colour Mix(Colour a, Colour b, int32_t w) {
  w = std::clamp(w, 0, 255);
  return MakeColour(MixChannel(RedOf(a), RedOf(b), w), MixChannel(GreenOf(a), GreenOf(b), w),
                    MixChannel(BlueOf(a), BlueOf(b), w));
}

void BlendPixel(ImageBuffer& image, int32_t x, int32_t y, Colour colour, int32_t alpha) {
  if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height() || alpha <= 0) return;
  image.SetPixel(x, y, alpha >= 255 ? colour : Mix(image.PixelAt(x, y), colour, alpha));
}

void FillRect(ImageBuffer& image, const Rect& rect, Colour colour) {
  const Rect r = Clip(image, rect);
  if (r.left > r.right) return;
  const uint8_t bgr[3] = {BlueOf(colour), GreenOf(colour), RedOf(colour)};
  for (int32_t y = r.top; y <= r.bottom; ++y) {
    uint8_t* p = image.RowFromTop(y) + 3 * r.left;
    for (int32_t x = r.left; x <= r.right; ++x, p += 3) std::memcpy(p, bgr, 3);
  }
}

void FillVerticalGradient(ImageBuffer& image, const Rect& rect, Colour top, Colour bottom) {
  const int32_t span = std::max(1, rect.bottom - rect.top);
  for (int32_t y = std::max(rect.top, 0); y <= std::min(rect.bottom, image.Height() - 1); ++y) {
    FillRect(image, {rect.left, y, rect.right, y}, Mix(top, bottom, (y - rect.top) * 255 / span));
  }
}

namespace {

// Inside test of a rounded rectangle in eighths.
struct RoundRectShape {
  int32_t l, t, r, b, rad;
  bool operator()(int32_t x, int32_t y) const {
    if (x < l || x >= r || y < t || y >= b) return false;
    const int32_t cx = x < l + rad ? l + rad : x >= r - rad ? r - rad : x;
    const int32_t cy = y < t + rad ? t + rad : y >= b - rad ? b - rad : y;
    return Square(x - cx) + Square(y - cy) <= Square(rad);
  }
};

RoundRectShape ShapeOf(const Rect& rect, int32_t radius) {
  radius = std::clamp(radius, 0, std::min(RectWidth(rect), RectHeight(rect)) / 2);
  return {rect.left * kSub, rect.top * kSub, (rect.right + 1) * kSub, (rect.bottom + 1) * kSub,
          radius * kSub};
}

}  // namespace

// One row of a rounded rectangle: only the pixels near the corners need sampling.
void FillRoundRectRow(ImageBuffer& image, const Rect& rect, const RoundRectShape& shape, int32_t y,
                      Colour colour) {
  const int32_t radius = shape.rad / kSub;
  if (y >= rect.top + radius && y <= rect.bottom - radius) {
    FillRect(image, {rect.left, y, rect.right, y}, colour);
    return;
  }
  FillShape(image, {rect.left, y, rect.left + radius - 1, y}, colour, shape);
  FillRect(image, {rect.left + radius, y, rect.right - radius, y}, colour);
  FillShape(image, {rect.right - radius + 1, y, rect.right, y}, colour, shape);
}

void FillRoundRect(ImageBuffer& image, const Rect& rect, int32_t radius, Colour colour) {
  if (rect.right < rect.left || rect.bottom < rect.top) return;
  const RoundRectShape shape = ShapeOf(rect, radius);
  for (int32_t y = rect.top; y <= rect.bottom; ++y) {
    FillRoundRectRow(image, rect, shape, y, colour);
  }
}

void FillRoundRectGradient(ImageBuffer& image, const Rect& rect, int32_t radius, Colour top,
                           Colour bottom) {
  if (rect.right < rect.left || rect.bottom < rect.top) return;
  const RoundRectShape shape = ShapeOf(rect, radius);
  const int32_t span = std::max(1, rect.bottom - rect.top);
  for (int32_t y = rect.top; y <= rect.bottom; ++y) {
    FillRoundRectRow(image, rect, shape, y, Mix(top, bottom, (y - rect.top) * 255 / span));
  }
}

void FillFramedRoundRect(ImageBuffer& image, const Rect& rect, int32_t radius, int32_t thickness,
                         Colour frame, Colour face) {
  FillRoundRect(image, rect, radius, frame);
  const Rect inner{rect.left + thickness, rect.top + thickness, rect.right - thickness,
                   rect.bottom - thickness};
  FillRoundRect(image, inner, std::max(0, radius - thickness), face);
}

void FillCircle(ImageBuffer& image, SubPoint centre, int32_t radius, Colour colour) {
  const Rect bounds =
      PixelBounds(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
  FillShape(image, bounds, colour, [=](int32_t x, int32_t y) {
    return Square(x - centre.x) + Square(y - centre.y) <= Square(radius);
  });
}

void FillPolygon(ImageBuffer& image, std::span<const SubPoint> points, Colour colour) {
  if (points.size() < 3) return;
  int32_t l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
  for (const SubPoint& p : points) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  }
  const std::vector<SubPoint> poly(points.begin(), points.end());
  // Even-odd rule with integer crossing tests.
  FillShape(image, PixelBounds(l, t, r, b), colour, [&poly](int32_t x, int32_t y) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      const SubPoint& p = poly[i];
      const SubPoint& q = poly[j];
      if ((p.y > y) == (q.y > y)) continue;
      // x < p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y), kept in integers.
      const int64_t lhs = static_cast<int64_t>(x - p.x) * (q.y - p.y);
      const int64_t rhs = static_cast<int64_t>(y - p.y) * (q.x - p.x);
      if ((q.y > p.y) ? lhs < rhs : lhs > rhs) inside = !inside;
    }
    return inside;
  });
}

void FillLine(ImageBuffer& image, SubPoint a, SubPoint b, int32_t width, Colour colour) {
  const int64_t dx = b.x - a.x, dy = b.y - a.y;
  const int64_t length2 = dx * dx + dy * dy;
  const int32_t half = width / 2;
  const Rect bounds = PixelBounds(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half,
                                  std::max(a.x, b.x) + half, std::max(a.y, b.y) + half);
  FillShape(image, bounds, colour, [=](int32_t x, int32_t y) {
    // Distance from the segment, compared squared: inside when within half the width.
    const int64_t px = x - a.x, py = y - a.y;
    const int64_t along = px * dx + py * dy;
    if (length2 == 0 || along <= 0) return px * px + py * py <= Square(half);
    if (along >= length2) return Square(x - b.x) + Square(y - b.y) <= Square(half);
    const int64_t cross = px * dy - py * dx;
    return cross * cross <= Square(half) * length2;
  });
}

}  // namespace vm::practice
