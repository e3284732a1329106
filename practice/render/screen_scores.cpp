#include <string>

#include "practice/render/draw.h"
#include "practice/render/palette.h"
#include "practice/render/screens.h"
#include "practice/render/second_look_art.h"
#include "practice/render/widgets.h"

namespace vm::practice {
namespace {

constexpr Colour kPanelHeader = Hex(0x143A7A);
constexpr Colour kGold = Hex(0xF2C230);

// The scoreboard panel; its top-left corner is the locator point.
void DrawScorePanel(ImageBuffer& page, const PageState& state, bool final_scores) {
  const Look look = state.look;
  // The medal on the header sits on the locator point, 12 pixels in from the corner.
  const int32_t x = kRightLocator.x - 12, y = kRightLocator.y - 12;
  const Rect panel{x, y, 783, 470};
  FillRoundRect(page, {x + 3, y + 4, panel.right + 3, panel.bottom + 4}, 8,
                Decor(look, Hex(0x1A3F73)));
  FillFramedRoundRect(page, panel, 8, 3, kWhite, Decor(look, kPanelBlue));
  FillRoundRect(page, {x + 3, y + 3, panel.right - 3, y + 44}, 5, Decor(look, kPanelHeader));
  FillRect(page, {x + 3, y + 45, panel.right - 3, y + 46}, Decor(look, kGold));
  if (look == Look::kSecond) {
    DrawSecondScoreBadge(page, kRightLocator, Decor(look, kPanelHeader));
  } else {
    const SubPoint medal = PixelCentre(kRightLocator.x, kRightLocator.y);
    FillCircle(page, medal, 7 * kSub, kGold);
    FillCircle(page, medal, 4 * kSub, kPanelHeader);
    FillCircle(page, medal, 12, kGold);
  }
  DrawText(page, x + 28, y + 36, BoldIn(look), 17, final_scores ? "Final scores" : "Scoreboard",
           kWhite);
  const char* names[] = {"You", "Alex", "Sam", "Robin"};
  const int32_t scores[] = {state.score, 6, 4, 3};
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t row = y + 90 + i * 52;
    FillRoundRect(page, {x + 16, row - 24, panel.right - 16, row + 14}, 8,
                  i == 0 ? Decor(look, Hex(0x2C63B8)) : Decor(look, Hex(0x235AAA)));
    DrawText(page, x + 30, row, BoldIn(look), 17, names[i], kWhite);
    const std::string points = std::to_string(scores[i]);
    DrawText(page, panel.right - 30 - TextWidth(BoldIn(look), 17, points), row, BoldIn(look), 17,
             points, Decor(look, kGold));
  }
}

void DrawWedges(ImageBuffer& page, Look look, int32_t collected) {
  for (int32_t i = 0; i < 6; ++i) {
    const SubPoint c = PixelCentre(70 + i * 56, 300);
    FillCircle(page, c, 20 * kSub, Decor(look, Hex(0x1E4A85)));
    FillCircle(page, c, 17 * kSub,
               i < collected ? CategoryColour(look, i) : Decor(look, Hex(0x3567A8)));
  }
}

}  // namespace

void DrawScoreScreen(ImageBuffer& page, const PageState& state, const PageLayout&) {
  const Look look = state.look;
  const bool over = state.screen == Screen::kGameOver;
  DrawScorePanel(page, state, over);
  DrawText(page, 40, 96, BoldIn(look), 32, over ? "Game over" : "Round complete", kWhite);
  const std::string result = "You answered " + std::to_string(state.score) + " of " +
                             std::to_string(state.question_count) + " questions right.";
  DrawText(page, 42, 140, RegularIn(look), 18, result, Decor(look, kPaleText));
  DrawText(
      page, 42, 170, RegularIn(look), 18,
      over ? "Thanks for playing the practice board." : "The next round starts when you continue.",
      Decor(look, kPaleText));
  DrawText(page, 42, 250, BoldIn(look), 17, "Wedges collected", kWhite);
  DrawWedges(page, look, state.score * 6 / (state.question_count > 0 ? state.question_count : 1));
}

}  // namespace vm::practice
