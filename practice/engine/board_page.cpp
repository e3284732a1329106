#include "practice/engine/board_page.h"

#include "practice/render/draw.h"
#include "practice/render/palette.h"
#include "practice/render/widgets.h"

namespace vm::practice {

ImageBuffer RenderChangingPage(Look look) {
  ImageBuffer page(kPageWidth, kPageHeight);
  DrawCanvas(page, look);
  DrawSidebar(page, look);
  // A row of category dots in the middle of the game area, as a loading sign.
  for (int32_t i = 0; i < 6; ++i) {
    FillCircle(page, PixelCentre(323 + i * 30, 300), 6 * kSub, CategoryColour(look, i));
  }
  return page;
}

ImageBuffer RenderBoard(const Board& board) {
  return board.Changing() ? RenderChangingPage(board.Page().look) : RenderPage(board.Page());
}

}  // namespace vm::practice
