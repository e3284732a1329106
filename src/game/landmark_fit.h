#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/teach_lessons.h"
#include "image/image_buffer.h"

namespace vm {

// How far from the exact landmark a click may land and still teach.
inline constexpr int32_t kLandmarkReach = 8;

// Where neighbouring pixels of a capture differ as much as a button's frame differs from what
// lies around it, summed so that any run of a row or a column is counted at once.
// Coordinates are the capture's; only the area (inclusive, within the capture) is mapped.
class EdgeMap {
 public:
  explicit EdgeMap(const ImageBuffer& capture);
  EdgeMap(const ImageBuffer& capture, const Rect& area);

  const Rect& Area() const { return area_; }
  // Edges between columns x - 1 and x on rows y0..y1.
  int32_t EdgesLeftOf(int32_t x, int32_t y0, int32_t y1) const;
  // Edges between rows y - 1 and y on columns x0..x1.
  int32_t EdgesAbove(int32_t y, int32_t x0, int32_t x1) const;

 private:
  Rect area_{0, 0, -1, -1};
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<int32_t> down_columns_;  // per column x, edges left of x on rows above y
  std::vector<int32_t> along_rows_;    // per row y, edges above y on columns left of x
};

// How well the lesson's button faces, placed at the landmark, lie on edges of the capture: the
// number of their sides' pixels that do; nothing unless every side of every face does along
// nearly its whole length (rounded corners aside).
std::optional<int32_t> FaceFit(const ScreenLesson& lesson, const EdgeMap& edges, Point landmark);

// The one point within `reach` of the click (in both directions) where the faces fit best;
// nothing when none fits there or two fit equally well.
std::optional<Point> FitNear(const ScreenLesson& lesson, const EdgeMap& edges, Point click,
                             int32_t reach);

// The one point of the whole capture where the faces fit best; nothing when none or two do.
std::optional<Point> FitAnywhere(const ScreenLesson& lesson, const EdgeMap& edges);

// The part of the capture the faces can lie on from points within reach of the click.
Rect FitArea(const ScreenLesson& lesson, const ImageBuffer& capture, Point click, int32_t reach);

// The exact landmark near a click: the faces fitted within kLandmarkReach of it.
std::optional<Point> RefineLandmark(const ScreenLesson& lesson, const ImageBuffer& capture,
                                    Point click);

}  // namespace vm
