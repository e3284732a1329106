#pragma once

#include "image/image_buffer.h"
#include "practice/engine/board.h"

namespace vm::practice {

// The page shown between two screens: the game area and the sidebar with its house icon, and
// no locator picture, so a reader sees the site but no screen of the game.
ImageBuffer RenderChangingPage(Look look = Look::kFirst);

// The 848 x 600 page the board shows now.
ImageBuffer RenderBoard(const Board& board);

}  // namespace vm::practice
