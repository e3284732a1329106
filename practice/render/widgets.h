#pragma once

#include <string_view>

#include "image/image_buffer.h"
#include "practice/render/page_layout.h"
#include "practice/render/text.h"

namespace vm::practice {

// The game area left of the site's sidebar.
inline constexpr int32_t kCanvasRight = 795;

void DrawCanvas(ImageBuffer& page, Look look);
// The site's dark sidebar on the right with the house icon at kHouseIconCentre.
void DrawSidebar(ImageBuffer& page, Look look);
// The first look's house icon.
void DrawHouseIcon(ImageBuffer& page, Point centre, Colour ink);

void DrawButton(ImageBuffer& page, const PageButton& button, bool hover, Look look);
void DrawScreenButtons(ImageBuffer& page, const PageLayout& layout, ButtonAction hover);

// The six-colour category wheel around its hub.
void DrawCategoryWheel(ImageBuffer& page, Look look, Point hub, int32_t radius);
// A time bar with its knob.
void DrawTimeBar(ImageBuffer& page, Look look, int32_t left, int32_t right, Point knob);

// The category's colour in the look.
Colour CategoryColour(Look look, int32_t category);

// Text centred on a column, left-aligned or right-aligned at a pen position.
void DrawTextCentred(ImageBuffer& page, int32_t centre_x, int32_t baseline, Face face, int32_t size,
                     std::string_view text, Colour colour);

}  // namespace vm::practice
