#include "practice/render/page_layout.h"

#include <algorithm>

#include "practice/render/text.h"

namespace vm::practice {
namespace {

constexpr Rect Centred(Point c, int32_t w, int32_t h) {
  return {c.x - w / 2, c.y - h / 2, c.x - w / 2 + w - 1, c.y - h / 2 + h - 1};
}

PageButton Button(ButtonAction action, const Rect& face, std::string_view label) {
  return {action, face, label, face, 18, false, false, Face::kBold};
}

// The break page's buttons sit well inside the areas the reader searches; their click boxes
// (140 x 30 around the letters it finds) stay on the faces.
inline constexpr Rect kBreakBackFace = Centred({424, 200}, 220, 48);
inline constexpr Rect kBreakContinueFace = Centred({424, 480}, 200, 48);

void AddScreenButtons(const PageState& state, PageLayout& layout) {
  switch (state.screen) {
    case Screen::kStartPlay:
      layout.buttons.push_back(Button(ButtonAction::kPlay, kPlayRect, "Play"));
      break;
    case Screen::kStartProceed:
      layout.buttons.push_back(Button(ButtonAction::kProceed, kProceedRect, "Proceed"));
      break;
    case Screen::kChooseGame:
      layout.buttons.push_back(Button(ButtonAction::kDailyGame, kDailyRect, "Daily Game"));
      layout.buttons.push_back(Button(ButtonAction::kSinglePlayer, kSingleRect, "Single Player"));
      break;
    case Screen::kQuestion:
      if (!state.choices_shown) {
        layout.buttons.push_back(
            Button(ButtonAction::kShowChoices, kShowChoicesRect, "Show Choices"));
      } else if (state.marked_box < 0) {
        for (int32_t i = 0; i < 4; ++i) {
          PageButton box =
              Button(static_cast<ButtonAction>(static_cast<int>(ButtonAction::kAnswer0) + i),
                     AnswerBoxRect(i), "");
          box.is_answer = true;
          layout.buttons.push_back(box);
        }
      }
      break;
    case Screen::kRoundEnd: {
      // The label keeps left of the areas where the end-of-game letters are looked for.
      PageButton next = Button(ButtonAction::kContinue, kRoundContinueRect, "Continue");
      next.label_box = {kRoundContinueRect.left, kRoundContinueRect.top, 322,
                        kRoundContinueRect.bottom};
      next.arrow_emblem = true;
      layout.buttons.push_back(next);
      layout.buttons.push_back(Button(ButtonAction::kMainMenu, kRoundMenuRect, "Main Menu"));
      break;
    }
    case Screen::kGameOver:
      if (state.game_over_button == GameOverButton::kContinue) {
        layout.buttons.push_back(Button(ButtonAction::kContinue, kOverContinueRect, "Continue"));
      } else {
        layout.buttons.push_back(Button(ButtonAction::kMainMenu, kOverMenuRect, "Main Menu"));
      }
      break;
    case Screen::kIntermission: {
      const bool back = state.intermission_back == IntermissionBack::kBackToGame;
      layout.buttons.push_back(Button(ButtonAction::kBackToGame, kBreakBackFace,
                                      back ? "BACK TO GAME" : "CONTINUE GAME"));
      layout.buttons.push_back(
          Button(ButtonAction::kIntermissionContinue, kBreakContinueFace, "CONTINUE"));
      break;
    }
  }
}

int32_t CapHeight(Face face, int32_t size) {
  return -RenderText(face, size, "H").top;
}

}  // namespace

PageLayout LayoutOf(const PageState& state) {
  PageLayout layout;
  switch (state.screen) {
    case Screen::kStartPlay:
      layout.locator_id = 180;
      layout.locator = kLeftLocator;
      break;
    case Screen::kStartProceed:
      layout.locator_id = 181;
      layout.locator = kLeftLocator;
      break;
    case Screen::kQuestion:
      layout.locator_id = 184;
      layout.locator = kLeftLocator;
      break;
    case Screen::kChooseGame:
      layout.locator_id = 177;
      layout.locator = kRightLocator;
      break;
    case Screen::kRoundEnd:
    case Screen::kGameOver:
      layout.locator_id = 187;
      layout.locator = kRightLocator;
      break;
    case Screen::kIntermission:
      layout.house_icon = false;
      break;
  }
  AddScreenButtons(state, layout);
  layout.look = state.look;
  for (PageButton& button : layout.buttons) button.label_face = BoldIn(state.look);
  return layout;
}

Point LandmarkOf(const PageLayout& layout) {
  if (layout.locator_id != 0) return layout.locator;
  for (const PageButton& b : layout.buttons) {
    if (b.action == ButtonAction::kIntermissionContinue) {
      return {(b.face.left + b.face.right) / 2, (b.face.top + b.face.bottom) / 2};
    }
  }
  return layout.locator;
}

ButtonAction HitTest(const PageLayout& layout, Point p) {
  for (const PageButton& b : layout.buttons) {
    if (p.x >= b.face.left && p.x <= b.face.right && p.y >= b.face.top && p.y <= b.face.bottom) {
      return b.action;
    }
  }
  return ButtonAction::kNone;
}

LabelPlacement PlaceLabel(const PageButton& button) {
  const Rect& box = button.label_box;
  const int32_t advance = TextWidth(button.label_face, button.label_size, button.label);
  return {box.left + (RectWidth(box) - advance) / 2,
          box.top + (RectHeight(box) + CapHeight(button.label_face, button.label_size)) / 2};
}

Rect LabelLettersRect(const PageButton& button, size_t first, size_t count, int32_t top_row,
                      int32_t rows) {
  const LabelPlacement at = PlaceLabel(button);
  const TextRun run = LayoutText(button.label_face, button.label_size, button.label);
  int32_t left = INT32_MAX, right = INT32_MIN;
  for (size_t i = first; i < std::min(run.glyphs.size(), first + count); ++i) {
    const PlacedGlyph& g = run.glyphs[i];
    if (g.ink_right < g.ink_left) continue;
    left = std::min(left, g.ink_left);
    right = std::max(right, g.ink_right);
  }
  if (left > right) return {0, 0, -1, -1};
  return {at.pen_x + left, at.baseline + top_row, at.pen_x + right,
          at.baseline + top_row + rows - 1};
}

}  // namespace vm::practice
