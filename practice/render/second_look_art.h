#pragma once

#include <cstdint>

#include "image/image_buffer.h"

// The artwork of the board's second look where the first look's locator pictures lie: the
// house icon, the wheel's hub, the time knob, the ribbon's tip, the score panel's corner and
// the lobby's corner. Each has fine rows and columns of contrast, so that a picture cut from it
// is found at its own place only, not a pixel beside.

namespace vm::practice {

void DrawSecondHouseIcon(ImageBuffer& page, Point centre, Colour ground);
void DrawSecondSidebarIcons(ImageBuffer& page, int32_t x, Colour ink, Colour ground);
void DrawSecondWheelHub(ImageBuffer& page, Point hub, int32_t radius);
void DrawSecondKnob(ImageBuffer& page, Point knob);
// A pennant from the page's left edge whose tip is at tip.
void DrawSecondRibbon(ImageBuffer& page, Point tip, Colour body);
// The badge on the score panel's header and the panel's cut corner around it.
void DrawSecondScoreBadge(ImageBuffer& page, Point centre, Colour header);
// The lobby's tab and bar meeting at corner.
void DrawSecondLobbyCorner(ImageBuffer& page, Point corner, Colour tab, Colour bar);

}  // namespace vm::practice
