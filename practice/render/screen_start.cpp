#include "practice/render/draw.h"
#include "practice/render/palette.h"
#include "practice/render/screens.h"
#include "practice/render/second_look_art.h"
#include "practice/render/widgets.h"

namespace vm::practice {
namespace {

constexpr Colour kHeaderBand = Hex(0xEAF2FB);
constexpr Colour kTitleInk = Hex(0x163A70);
constexpr Colour kSubtitleInk = Hex(0x4A5F80);

// The ribbon arrow on the left of the header; its tip is the locator point.
void DrawRibbon(ImageBuffer& page, Look look, Colour blue) {
  if (look == Look::kSecond) {
    DrawSecondRibbon(page, kLeftLocator, blue);
    DrawText(page, 8, kLeftLocator.y + 5, BoldIn(look), 13, "QUIZ", kWhite);
    return;
  }
  const SubPoint tip = PixelCentre(kLeftLocator.x, kLeftLocator.y);
  const int32_t half = 20 * kSub;
  const int32_t neck = tip.x - 20 * kSub;
  const SubPoint outline[5] = {{0, tip.y - half - 20},
                               {neck + 4, tip.y - half - 20},
                               {tip.x + 28, tip.y},
                               {neck + 4, tip.y + half + 20},
                               {0, tip.y + half + 20}};
  SubPoint shadow[5];
  for (int i = 0; i < 5; ++i) shadow[i] = {outline[i].x + 16, outline[i].y + 24};
  FillPolygon(page, shadow, Decor(look, Hex(0x8FA8C8)));
  FillPolygon(page, outline, kWhite);
  const SubPoint body[5] = {{0, tip.y - half},
                            {neck, tip.y - half},
                            {tip.x, tip.y},
                            {neck, tip.y + half},
                            {0, tip.y + half}};
  FillPolygon(page, body, blue);
  const SubPoint eye{tip.x - 10 * kSub, tip.y};
  FillCircle(page, eye, 5 * kSub, kWhite);
  FillCircle(page, eye, 20, blue);
  DrawText(page, 10, kLeftLocator.y + 6, BoldIn(look), 16, "QUIZ", kWhite);
}

void DrawCard(ImageBuffer& page, Look look, const Rect& r) {
  FillRoundRect(page, {r.left + 2, r.top + 4, r.right + 2, r.bottom + 4}, 14,
                Decor(look, Hex(0x24548F)));
  FillRoundRect(page, r, 14, Decor(look, Hex(0xF8FAFD)));
}

void DrawRules(ImageBuffer& page, const PageState& state) {
  const Look look = state.look;
  const Rect card{60, 130, 736, 480};
  DrawCard(page, look, card);
  DrawText(page, 92, 176, BoldIn(look), 24, "How to play", Decor(look, kTitleInk));
  const char* lines[] = {
      "Read the question, then show the four choices.", "Pick the answer you think is right.",
      "A right answer wins the wedge of its colour.", "Collect all six colours to win the game."};
  int32_t y = 214;
  for (const char* line : lines) {
    FillCircle(page, PixelCentre(100, y - 6), 24, Decor(look, kAccentOrange));
    DrawText(page, 116, y, RegularIn(look), 17, line, Decor(look, kCardInk));
    y += 32;
  }
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t x = 92 + (i % 3) * 210;
    const int32_t cy = 370 + (i / 3) * 40;
    FillCircle(page, PixelCentre(x + 10, cy - 6), 80, CategoryColour(look, i));
    DrawText(page, x + 28, cy, RegularIn(look), 16, kCategoryNames[i], Decor(look, kCardInk));
  }
  DrawText(page, 92, 460, RegularIn(look), 14,
           state.daily ? "Today's daily game" : "Single player game", Decor(look, kSubtitleInk));
}

void DrawReady(ImageBuffer& page, const PageState& state) {
  const Look look = state.look;
  const Rect card{60, 130, 736, 480};
  DrawCard(page, look, card);
  DrawText(page, 92, 176, BoldIn(look), 24, "Get ready", Decor(look, kTitleInk));
  DrawText(page, 92, 214, RegularIn(look), 17,
           state.daily ? "The daily game: the same questions for everyone today."
                       : "A single player game at your own pace.",
           Decor(look, kCardInk));
  DrawText(page, 92, 246, RegularIn(look), 17, "Ten questions, one from each spin of the wheel.",
           Decor(look, kCardInk));
  DrawText(page, 92, 278, RegularIn(look), 17, "Press Proceed when you are ready to start.",
           Decor(look, kCardInk));
  for (int32_t i = 0; i < 6; ++i) {
    FillRoundRect(page, {92 + i * 104, 320, 182 + i * 104, 330}, 5, CategoryColour(look, i));
  }
}

}  // namespace

void DrawStartScreen(ImageBuffer& page, const PageState& state, const PageLayout&) {
  const Look look = state.look;
  const bool proceed = state.screen == Screen::kStartProceed;
  FillRect(page, {0, 0, kCanvasRight, 99}, Decor(look, kHeaderBand));
  FillRect(page, {0, 100, kCanvasRight, 102}, Decor(look, Hex(0xBFD3EC)));
  DrawRibbon(page, look, proceed ? Decor(look, Hex(0x1565C0)) : Decor(look, kDarkBlue));
  DrawText(page, 116, 60, BoldIn(look), 34, "Trivia Practice", Decor(look, kTitleInk));
  DrawText(page, 118, 86, RegularIn(look), 16, "Six categories, one wheel, ten questions",
           Decor(look, kSubtitleInk));
  if (proceed) {
    DrawReady(page, state);
  } else {
    DrawRules(page, state);
  }
}

}  // namespace vm::practice
