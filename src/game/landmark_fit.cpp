#include "game/landmark_fit.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace vm {
namespace {

// As a step the reader's tolerances tell apart.
constexpr int32_t kEdgeStep = 35;
// Rounded corners and their shading are left out of a side: this many pixels at each end, at
// most a quarter of the side.
constexpr int32_t kCornerSkip = 12;
// A side lies on an edge when this share of its pixels does.
constexpr int32_t kSideFitPercent = 85;

bool Differ(const uint8_t* a, const uint8_t* b) {
  return std::abs(a[0] - b[0]) > kEdgeStep || std::abs(a[1] - b[1]) > kEdgeStep ||
         std::abs(a[2] - b[2]) > kEdgeStep;
}

size_t Index(int32_t a, int32_t b, int32_t stride) {
  return static_cast<size_t>(a) * static_cast<size_t>(stride) + static_cast<size_t>(b);
}

// Edges counted along a side of n pixels; nothing when too few lie on one.
std::optional<int32_t> Side(int32_t edges, int32_t n) {
  if (n <= 0 || edges * 100 < n * kSideFitPercent) return std::nullopt;
  return edges;
}

struct Best {
  std::optional<Point> at;
  int32_t score = -1;
  bool tied = false;

  void Offer(const ScreenLesson& lesson, const EdgeMap& edges, Point p) {
    const std::optional<int32_t> s = FaceFit(lesson, edges, p);
    if (!s || *s < score) return;
    tied = *s == score;
    score = *s;
    at = p;
  }
  std::optional<Point> Result() const { return tied ? std::nullopt : at; }
};

}  // namespace

EdgeMap::EdgeMap(const ImageBuffer& capture)
    : EdgeMap(capture, {0, 0, capture.Width() - 1, capture.Height() - 1}) {}

EdgeMap::EdgeMap(const ImageBuffer& capture, const Rect& area) {
  area_ = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, capture.Width() - 1),
           std::min(area.bottom, capture.Height() - 1)};
  if (capture.Empty() || area_.left > area_.right || area_.top > area_.bottom) {
    area_ = {0, 0, -1, -1};
    return;
  }
  const int32_t w = width_ = RectWidth(area_), h = height_ = RectHeight(area_);
  down_columns_.assign(Index(w, 0, h + 1), 0);
  along_rows_.assign(Index(h, 0, w + 1), 0);
  for (int32_t y = 0; y < h; ++y) {
    const uint8_t* row = capture.RowFromTop(area_.top + y) + static_cast<size_t>(area_.left) * 3;
    const uint8_t* above =
        y > 0 ? capture.RowFromTop(area_.top + y - 1) + static_cast<size_t>(area_.left) * 3
              : nullptr;
    int32_t run = 0;
    for (int32_t x = 0; x < w; ++x) {
      const uint8_t* p = row + static_cast<size_t>(x) * 3;
      const bool left = x > 0 && Differ(p - 3, p);
      down_columns_[Index(x, y + 1, h + 1)] = down_columns_[Index(x, y, h + 1)] + (left ? 1 : 0);
      run += above != nullptr && Differ(above + static_cast<size_t>(x) * 3, p) ? 1 : 0;
      along_rows_[Index(y, x + 1, w + 1)] = run;
    }
  }
}

int32_t EdgeMap::EdgesLeftOf(int32_t x, int32_t y0, int32_t y1) const {
  x -= area_.left;
  y0 = std::max(y0 - area_.top, 0);
  y1 = std::min(y1 - area_.top, height_ - 1);
  if (x < 0 || x >= width_ || y0 > y1) return 0;
  return down_columns_[Index(x, y1 + 1, height_ + 1)] - down_columns_[Index(x, y0, height_ + 1)];
}

int32_t EdgeMap::EdgesAbove(int32_t y, int32_t x0, int32_t x1) const {
  y -= area_.top;
  x0 = std::max(x0 - area_.left, 0);
  x1 = std::min(x1 - area_.left, width_ - 1);
  if (y < 0 || y >= height_ || x0 > x1) return 0;
  return along_rows_[Index(y, x1 + 1, width_ + 1)] - along_rows_[Index(y, x0, width_ + 1)];
}

std::optional<int32_t> FaceFit(const ScreenLesson& lesson, const EdgeMap& edges, Point landmark) {
  if (lesson.faces.empty()) return std::nullopt;
  int32_t score = 0;
  for (const Rect& offset : lesson.faces) {
    const Rect r = OffsetFrom(landmark, offset);
    // Both sides of every edge must lie in the map.
    const Rect& a = edges.Area();
    if (r.left - 1 < a.left || r.top - 1 < a.top || r.right + 1 > a.right ||
        r.bottom + 1 > a.bottom) {
      return std::nullopt;
    }
    const int32_t cx = std::min(kCornerSkip, RectWidth(r) / 4);
    const int32_t cy = std::min(kCornerSkip, RectHeight(r) / 4);
    const int32_t x0 = r.left + cx, x1 = r.right - cx, y0 = r.top + cy, y1 = r.bottom - cy;
    const std::optional<int32_t> sides[] = {
        Side(edges.EdgesLeftOf(r.left, y0, y1), y1 - y0 + 1),
        Side(edges.EdgesLeftOf(r.right + 1, y0, y1), y1 - y0 + 1),
        Side(edges.EdgesAbove(r.top, x0, x1), x1 - x0 + 1),
        Side(edges.EdgesAbove(r.bottom + 1, x0, x1), x1 - x0 + 1),
    };
    for (const std::optional<int32_t>& side : sides) {
      if (!side) return std::nullopt;
      score += *side;
    }
  }
  return score;
}

std::optional<Point> FitNear(const ScreenLesson& lesson, const EdgeMap& edges, Point click,
                             int32_t reach) {
  Best best;
  for (int32_t dy = -reach; dy <= reach; ++dy) {
    for (int32_t dx = -reach; dx <= reach; ++dx)
      best.Offer(lesson, edges, {click.x + dx, click.y + dy});
  }
  return best.Result();
}

std::optional<Point> FitAnywhere(const ScreenLesson& lesson, const EdgeMap& edges) {
  Best best;
  const Rect& a = edges.Area();
  for (int32_t y = a.top; y <= a.bottom; ++y) {
    for (int32_t x = a.left; x <= a.right; ++x) best.Offer(lesson, edges, {x, y});
  }
  return best.Result();
}

Rect FitArea(const ScreenLesson& lesson, const ImageBuffer& capture, Point click, int32_t reach) {
  Rect area{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const Rect& f : lesson.faces) {
    area = {std::min(area.left, f.left), std::min(area.top, f.top), std::max(area.right, f.right),
            std::max(area.bottom, f.bottom)};
  }
  if (lesson.faces.empty() || capture.Empty()) return {0, 0, -1, -1};
  // One pixel beyond each side is compared too.
  const int32_t pad = reach + 1;
  return {click.x + area.left - pad, click.y + area.top - pad, click.x + area.right + pad,
          click.y + area.bottom + pad};
}

std::optional<Point> RefineLandmark(const ScreenLesson& lesson, const ImageBuffer& capture,
                                    Point click) {
  if (capture.Empty()) return std::nullopt;
  const EdgeMap edges(capture, FitArea(lesson, capture, click, kLandmarkReach));
  return FitNear(lesson, edges, click, kLandmarkReach);
}

}  // namespace vm
