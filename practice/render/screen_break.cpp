#include "practice/render/draw.h"
#include "practice/render/palette.h"
#include "practice/render/screens.h"
#include "practice/render/widgets.h"

namespace vm::practice {

// The break page covers the whole page, the sidebar and its house icon too.
void DrawIntermission(ImageBuffer& page, const PageState& state, const PageLayout&) {
  const Look look = state.look;
  FillVerticalGradient(page, {0, 0, kPageWidth - 1, kPageHeight - 1}, Decor(look, Hex(0x161B28)),
                       Decor(look, Hex(0x0F131C)));
  DrawTextCentred(page, 424, 96, BoldIn(look), 30, "Intermission", kWhite);
  DrawTextCentred(page, 424, 130, RegularIn(look), 16, "The game is paused for a short break.",
                  Decor(look, Hex(0xA9B4C8)));
  const Rect board{224, 262, 624, 420};
  FillRoundRect(page, board, 14, Decor(look, Hex(0x1F2638)));
  DrawTextCentred(page, 424, 318, BoldIn(look), 22, "Take a breath", Decor(look, Hex(0xE3E8F2)));
  DrawTextCentred(page, 424, 350, RegularIn(look), 16, "Your game waits right where you left it.",
                  Decor(look, Hex(0xA9B4C8)));
  for (int32_t i = 0; i < 6; ++i) {
    FillCircle(page, PixelCentre(349 + i * 30, 388), 7 * kSub, CategoryColour(look, i));
  }
}

}  // namespace vm::practice
