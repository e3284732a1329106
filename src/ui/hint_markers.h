#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/engine.h"  // kAnswerTarget: the answer point rather than a button
#include "image/geometry.h"

namespace vm {

inline constexpr int kMarkerCount = 5;
inline constexpr Point kNoMarker{-1, -1};

// The answer-area thumbnail's corner in the hint display and its largest size.
inline constexpr Point kThumbnailOrigin{1, 6};
inline constexpr int32_t kThumbnailMaxWidth = 210;
inline constexpr int32_t kThumbnailMaxHeight = 160;

// The arrow picture is drawn with its top-left this far up and left of the marker point.
inline constexpr int32_t kArrowHotSpot = 12;

// Where the picture of target t and its marker go in the display.
Point TargetPosition(int target);

// The first of the game's buttons (0 to 12) that the state shows, or -1 for the answer area.
int PictureToShow(std::string_view state);

struct Thumbnail {
  int32_t width = 0;
  int32_t height = 0;
  double scale_x = 0;
  double scale_y = 0;
};

// The size of the answer area (inclusive rectangle) shrunk, each side on its own, to fit the
// display; all zero for a rectangle without area.
Thumbnail AnswerThumbnail(const Rect& answer_area);

// Display point of the answer point, both in game coordinates; kNoMarker when the point is not
// valid or the area is empty.
Point AnswerMarker(Point answer_point, const Rect& answer_area);

// The hint display's arrow and its blinking: a fresh marker shows at the next paint; one that
// keeps being given unchanged shows at every other paint while hints are always on, and goes
// away after the seventh paint without a new target. A hint asked for while hints are not
// always on stays, unblinking, until the screen changes.
class HintMarkers {
 public:
  HintMarkers();

  // Only the first target counts.
  void SetTargets(const std::vector<int>& targets, Point answer_point, const Rect& answer_area);

  // The game shows another screen: the marker pointed at something of the one before.
  void ScreenChanged() { markers_.fill(kNoMarker); }

  // One paint of a display that has a state: the point to draw the arrow at this time, or
  // kNoMarker.
  Point Paint(bool always_hint);

  Point Marker() const { return markers_[0]; }
  int PaintCount() const { return paint_count_; }
  bool MarkerUnchanged() const { return marker_unchanged_; }

 private:
  std::array<Point, kMarkerCount> markers_;
  std::array<Point, kMarkerCount> previous_{};
  int paint_count_ = 0;
  bool marker_unchanged_ = false;
};

}  // namespace vm
