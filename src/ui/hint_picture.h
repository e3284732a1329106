#pragma once

#include <span>
#include <string>
#include <vector>

#include "image/geometry.h"
#include "image/image_buffer.h"
#include "ui/hint_markers.h"

namespace vm {

// Draws picture with its top-left at (x, y), its white pixels letting the target show through;
// parts outside the target are cut off.
void DrawTransparent(ImageBuffer& target, const ImageBuffer& picture, int32_t x, int32_t y);

// The same, shrunk or grown into width x height: each target pixel averages the picture's
// pixels it covers, and keeps the target where at least half of them are white.
void StretchTransparent(ImageBuffer& target, const ImageBuffer& picture, int32_t x, int32_t y,
                        int32_t width, int32_t height);

// What a paint of the hint display draws from: the skin it sits on, the arrow, the pictures of
// the game's buttons by target, and the answer area's picture with its game rectangle.
struct HintSources {
  const ImageBuffer& skin;
  Point skin_offset;  // where the display sits on the skin
  const ImageBuffer& arrow;
  std::span<const ImageBuffer> buttons;
  const ImageBuffer& answer_picture;
  const Rect& answer_area;
};

// The hint display as a picture, for any front end: the picture of the first button the game
// shows, or a thumbnail of its answer area, with the blinking arrow on the chosen target.
class HintPicture {
 public:
  void SetScreenState(const std::string& state);
  void SetTargets(const std::vector<int>& targets, Point answer_point, const Rect& answer_area);

  // One paint of a width x height display; each call is one blink step of the arrow.
  ImageBuffer Paint(int32_t width, int32_t height, const HintSources& sources, bool always_hint);

  const std::string& ScreenState() const { return state_; }
  const HintMarkers& Markers() const { return markers_; }

 private:
  void DrawGamePicture(ImageBuffer& out, const HintSources& sources) const;

  std::string state_;
  HintMarkers markers_;
};

}  // namespace vm
