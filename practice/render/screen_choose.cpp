#include "practice/render/draw.h"
#include "practice/render/palette.h"
#include "practice/render/screens.h"
#include "practice/render/second_look_art.h"
#include "practice/render/widgets.h"

namespace vm::practice {
namespace {

constexpr Colour kBarBlue = Hex(0x123C7C);

// The green lobby tab ends on the blue bar at the locator point.
void DrawLobbyHeader(ImageBuffer& page, Look look) {
  const int32_t x = kRightLocator.x, y = kRightLocator.y;
  if (look == Look::kSecond) {
    DrawSecondLobbyCorner(page, kRightLocator, Decor(look, kLobbyGreen), Decor(look, kBarBlue));
    DrawText(page, 20, 22, BoldIn(look), 18, "Game Lobby", kWhite);
    DrawText(page, 20, y + 20, BoldIn(look), 12, "CHOOSE YOUR GAME", Decor(look, Hex(0xCFE0F7)));
    return;
  }
  const SubPoint tab[4] = {
      {0, 0}, {(x - 12) * kSub, 0}, {(x + 1) * kSub, (y + 1) * kSub}, {0, (y + 1) * kSub}};
  FillPolygon(page, tab, Decor(look, kLobbyGreen));
  FillRect(page, {0, y + 1, kCanvasRight, y + 26}, Decor(look, kBarBlue));
  FillRect(page, {0, y + 1, kCanvasRight, y + 2}, kWhite);
  FillRect(page, {0, y + 1, x, y + 2}, Decor(look, Hex(0xA6E3BD)));
  FillCircle(page, PixelCentre(x, y + 1), 4 * kSub, kWhite);
  FillCircle(page, PixelCentre(x, y + 1), 2 * kSub, Decor(look, kLobbyGreen));
  DrawText(page, 20, 22, BoldIn(look), 20, "Game Lobby", kWhite);
  DrawText(page, 20, y + 20, BoldIn(look), 14, "CHOOSE YOUR GAME", Decor(look, Hex(0xCFE0F7)));
}

void DrawChoiceNotes(ImageBuffer& page, Look look) {
  const int32_t dc = (kDailyRect.left + kDailyRect.right) / 2;
  const int32_t sc = (kSingleRect.left + kSingleRect.right) / 2;
  DrawTextCentred(page, dc, 296, RegularIn(look), 15, "Everyone plays the", Decor(look, kPaleText));
  DrawTextCentred(page, dc, 316, RegularIn(look), 15, "same questions today",
                  Decor(look, kPaleText));
  DrawTextCentred(page, sc, 296, RegularIn(look), 15, "Play at your own pace,",
                  Decor(look, kPaleText));
  DrawTextCentred(page, sc, 316, RegularIn(look), 15, "any time you like", Decor(look, kPaleText));
}

void DrawCategoryStrip(ImageBuffer& page, Look look) {
  FillRoundRect(page, {60, 372, 736, 540}, 14, Decor(look, Hex(0x24548F)));
  DrawText(page, 88, 408, BoldIn(look), 18, "Categories in play", kWhite);
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t x = 88 + (i % 3) * 216;
    const int32_t y = 452 + (i / 3) * 46;
    FillRoundRect(page, {x, y - 18, x + 196, y + 10}, 8, CategoryColour(look, i));
    DrawText(page, x + 12, y, BoldIn(look), 15, kCategoryNames[i], kWhite);
  }
}

}  // namespace

void DrawChooseGameScreen(ImageBuffer& page, const PageState& state, const PageLayout&) {
  const Look look = state.look;
  DrawLobbyHeader(page, look);
  DrawTextCentred(page, 400, 126, BoldIn(look), 30, "Pick a game", kWhite);
  DrawTextCentred(page, 400, 156, RegularIn(look), 16, "Trivia for one player, six categories",
                  Decor(look, kPaleText));
  DrawChoiceNotes(page, look);
  DrawCategoryStrip(page, look);
}

}  // namespace vm::practice
