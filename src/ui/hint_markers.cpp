#include "ui/hint_markers.h"

#include <algorithm>

namespace vm {
namespace {

constexpr int kButtonTargets = 13;
constexpr int kTargetPositions = 15;
// After this many paints without new targets the marker is taken down.
constexpr int kMarkerPaints = 5;

}  // namespace

Point TargetPosition(int target) {
  return target == 0 || target == 12 ? Point{60, 60} : Point{60, 80};
}

int PictureToShow(std::string_view state) {
  const int n = std::min<int>(kButtonTargets, static_cast<int>(state.size()));
  for (int i = 0; i < n; ++i) {
    if (state[static_cast<size_t>(i)] == 'X') return i;
  }
  return -1;
}

Thumbnail AnswerThumbnail(const Rect& area) {
  const int32_t w = RectWidth(area);
  const int32_t h = RectHeight(area);
  if (w <= 0 || h <= 0) return {};
  Thumbnail t;
  t.width = std::min(kThumbnailMaxWidth, w);
  t.height = std::min(kThumbnailMaxHeight, h);
  t.scale_x = static_cast<double>(t.width) / w;
  t.scale_y = static_cast<double>(t.height) / h;
  return t;
}

Point AnswerMarker(Point answer_point, const Rect& area) {
  if (answer_point.x <= -1 || answer_point.y <= -1) return kNoMarker;
  const Thumbnail t = AnswerThumbnail(area);
  if (t.width == 0) return kNoMarker;
  return {static_cast<int32_t>((answer_point.x - area.left) * t.scale_x + kThumbnailOrigin.x),
          static_cast<int32_t>((answer_point.y - area.top) * t.scale_y + kThumbnailOrigin.y)};
}

HintMarkers::HintMarkers() {
  markers_.fill(kNoMarker);
}

void HintMarkers::SetTargets(const std::vector<int>& targets, Point answer_point,
                             const Rect& answer_area) {
  paint_count_ = 0;
  markers_.fill(kNoMarker);
  if (!targets.empty()) {
    const int t = targets.front();
    if (t == kAnswerTarget) {
      markers_[0] = AnswerMarker(answer_point, answer_area);
    } else if (t >= 0 && t < kTargetPositions) {
      markers_[0] = TargetPosition(t);
    }
  }
  marker_unchanged_ = marker_unchanged_ && markers_ == previous_;
  previous_ = markers_;
}

Point HintMarkers::Paint(bool always_hint) {
  Point drawn = kNoMarker;
  Point& marker = markers_[0];
  if (marker.x > -1 && marker.y > -1) {
    if (!(marker_unchanged_ && always_hint)) drawn = marker;
    if (always_hint && paint_count_ > kMarkerPaints) marker = kNoMarker;
  }
  ++paint_count_;
  marker_unchanged_ = !marker_unchanged_;
  return drawn;
}

}  // namespace vm
