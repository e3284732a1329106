#include "practice/render/draw.h"
#include "practice/render/palette.h"
#include "practice/render/screens.h"
#include "practice/render/widgets.h"

namespace vm::practice {
namespace {

constexpr Colour kBarBlue = Hex(0x123C7C);

// The green lobby tab ends on the blue bar at the locator point.
void DrawLobbyHeader(ImageBuffer& page) {
  const int32_t x = kRightLocator.x, y = kRightLocator.y;
  const SubPoint tab[4] = {
      {0, 0}, {(x - 12) * kSub, 0}, {(x + 1) * kSub, (y + 1) * kSub}, {0, (y + 1) * kSub}};
  FillPolygon(page, tab, kLobbyGreen);
  FillRect(page, {0, y + 1, kCanvasRight, y + 26}, kBarBlue);
  FillRect(page, {0, y + 1, kCanvasRight, y + 2}, kWhite);
  FillRect(page, {0, y + 1, x, y + 2}, Hex(0xA6E3BD));
  FillCircle(page, PixelCentre(x, y + 1), 4 * kSub, kWhite);
  FillCircle(page, PixelCentre(x, y + 1), 2 * kSub, kLobbyGreen);
  DrawText(page, 20, 22, Face::kBold, 20, "Game Lobby", kWhite);
  DrawText(page, 20, y + 20, Face::kBold, 14, "CHOOSE YOUR GAME", Hex(0xCFE0F7));
}

void DrawChoiceNotes(ImageBuffer& page) {
  const int32_t dc = (kDailyRect.left + kDailyRect.right) / 2;
  const int32_t sc = (kSingleRect.left + kSingleRect.right) / 2;
  DrawTextCentred(page, dc, 296, Face::kRegular, 15, "Everyone plays the", kPaleText);
  DrawTextCentred(page, dc, 316, Face::kRegular, 15, "same questions today", kPaleText);
  DrawTextCentred(page, sc, 296, Face::kRegular, 15, "Play at your own pace,", kPaleText);
  DrawTextCentred(page, sc, 316, Face::kRegular, 15, "any time you like", kPaleText);
}

void DrawCategoryStrip(ImageBuffer& page) {
  FillRoundRect(page, {60, 372, 736, 540}, 14, Hex(0x24548F));
  DrawText(page, 88, 408, Face::kBold, 18, "Categories in play", kWhite);
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t x = 88 + (i % 3) * 216;
    const int32_t y = 452 + (i / 3) * 46;
    FillRoundRect(page, {x, y - 18, x + 196, y + 10}, 8, kCategoryColours[i]);
    DrawText(page, x + 12, y, Face::kBold, 15, kCategoryNames[i], kWhite);
  }
}

}  // namespace

void DrawChooseGameScreen(ImageBuffer& page, const PageState&, const PageLayout&) {
  DrawLobbyHeader(page);
  DrawTextCentred(page, 400, 126, Face::kBold, 30, "Pick a game", kWhite);
  DrawTextCentred(page, 400, 156, Face::kRegular, 16, "Trivia for one player, six categories",
                  kPaleText);
  DrawChoiceNotes(page);
  DrawCategoryStrip(page);
}

}  // namespace vm::practice
