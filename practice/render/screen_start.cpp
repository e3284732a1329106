#include "practice/render/draw.h"
#include "practice/render/palette.h"
#include "practice/render/screens.h"
#include "practice/render/widgets.h"

namespace vm::practice {
namespace {

constexpr Colour kHeaderBand = Hex(0xEAF2FB);
constexpr Colour kTitleInk = Hex(0x163A70);
constexpr Colour kSubtitleInk = Hex(0x4A5F80);

// The ribbon arrow on the left of the header; its tip is the locator point.
void DrawRibbon(ImageBuffer& page, Colour blue) {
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
  FillPolygon(page, shadow, Hex(0x8FA8C8));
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
  DrawText(page, 10, kLeftLocator.y + 6, Face::kBold, 16, "QUIZ", kWhite);
}

void DrawCard(ImageBuffer& page, const Rect& r) {
  FillRoundRect(page, {r.left + 2, r.top + 4, r.right + 2, r.bottom + 4}, 14, Hex(0x24548F));
  FillRoundRect(page, r, 14, Hex(0xF8FAFD));
}

void DrawRules(ImageBuffer& page, const PageState& state) {
  const Rect card{60, 130, 736, 480};
  DrawCard(page, card);
  DrawText(page, 92, 176, Face::kBold, 24, "How to play", kTitleInk);
  const char* lines[] = {
      "Read the question, then show the four choices.", "Pick the answer you think is right.",
      "A right answer wins the wedge of its colour.", "Collect all six colours to win the game."};
  int32_t y = 214;
  for (const char* line : lines) {
    FillCircle(page, PixelCentre(100, y - 6), 24, kAccentOrange);
    DrawText(page, 116, y, Face::kRegular, 17, line, kCardInk);
    y += 32;
  }
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t x = 92 + (i % 3) * 210;
    const int32_t cy = 370 + (i / 3) * 40;
    FillCircle(page, PixelCentre(x + 10, cy - 6), 80, kCategoryColours[i]);
    DrawText(page, x + 28, cy, Face::kRegular, 16, kCategoryNames[i], kCardInk);
  }
  DrawText(page, 92, 460, Face::kRegular, 14,
           state.daily ? "Today's daily game" : "Single player game", kSubtitleInk);
}

void DrawReady(ImageBuffer& page, const PageState& state) {
  const Rect card{60, 130, 736, 480};
  DrawCard(page, card);
  DrawText(page, 92, 176, Face::kBold, 24, "Get ready", kTitleInk);
  DrawText(page, 92, 214, Face::kRegular, 17,
           state.daily ? "The daily game: the same questions for everyone today."
                       : "A single player game at your own pace.",
           kCardInk);
  DrawText(page, 92, 246, Face::kRegular, 17, "Ten questions, one from each spin of the wheel.",
           kCardInk);
  DrawText(page, 92, 278, Face::kRegular, 17, "Press Proceed when you are ready to start.",
           kCardInk);
  for (int32_t i = 0; i < 6; ++i) {
    FillRoundRect(page, {92 + i * 104, 320, 182 + i * 104, 330}, 5, kCategoryColours[i]);
  }
}

}  // namespace

void DrawStartScreen(ImageBuffer& page, const PageState& state, const PageLayout&) {
  const bool proceed = state.screen == Screen::kStartProceed;
  FillRect(page, {0, 0, kCanvasRight, 99}, kHeaderBand);
  FillRect(page, {0, 100, kCanvasRight, 102}, Hex(0xBFD3EC));
  DrawRibbon(page, proceed ? Hex(0x1565C0) : kDarkBlue);
  DrawText(page, 116, 60, Face::kBold, 34, "Trivia Practice", kTitleInk);
  DrawText(page, 118, 86, Face::kRegular, 16, "Six categories, one wheel, ten questions",
           kSubtitleInk);
  if (proceed) {
    DrawReady(page, state);
  } else {
    DrawRules(page, state);
  }
}

}  // namespace vm::practice
