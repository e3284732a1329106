#pragma once

#include <optional>

#include "game/teach_lessons.h"
#include "image/image_buffer.h"

namespace vm {

// Whether FindLandmark can look for this screen's landmark.
bool LandmarkFindable(const ScreenLesson& lesson);

// The screen's landmark in a capture of the game window, found from what the game's design
// fixes rather than from its artwork: the button faces (answer boxes) fitted to the pixel; on
// the question screens near the white card the question is printed on, which about centres the
// reader's question text area, checked by the dark choices panel or the white choices flag where
// they belong from it; elsewhere where they fit best in the whole capture, the house icon
// showing where it belongs from there. Nothing when the
// capture does not show them, or shows them at two places alike.
std::optional<Point> FindLandmark(const ScreenLesson& lesson, const ImageBuffer& capture);

}  // namespace vm
