#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/game_layout.h"
#include "image/geometry.h"
#include "practice/render/page.h"
#include "practice/render/text.h"

namespace vm::practice {

// Where the reader looks, in page coordinates. Every rectangle the reader uses on a screen
// is an offset from the centre of that screen's locator picture; the start and question
// screens share one locator point, the menu and score screens another.
inline constexpr Point kLeftLocator{84, 50};    // start (180/181) and question (184)
inline constexpr Point kRightLocator{560, 30};  // choose game (177), round end, game over (187)
inline constexpr Point kHouseIconCentre{820, 84};
inline constexpr Point kQuestionKnobCentre{160, 560};  // 157; lies where no locator search goes

// Button rectangles of the reader's own table, placed at the locator points above.
constexpr Rect TargetAt(Point locator, int target) {
  return OffsetFrom(locator, kTargetOffsets[target]);
}
inline constexpr Rect kDailyRect = TargetAt(kRightLocator, kTargetDaily);
inline constexpr Rect kSingleRect = TargetAt(kRightLocator, kTargetSinglePlayer);
inline constexpr Rect kPlayRect = TargetAt(kLeftLocator, kTargetPlay);
inline constexpr Rect kProceedRect = TargetAt(kLeftLocator, kTargetProceed);
inline constexpr Rect kShowChoicesRect = TargetAt(kLeftLocator, kTargetShowChoices);
inline constexpr Rect kRoundMenuRect = TargetAt(kRightLocator, kTargetRoundMenu);
inline constexpr Rect kRoundContinueRect = TargetAt(kRightLocator, kTargetRoundContinue);
inline constexpr Rect kOverContinueRect = TargetAt(kRightLocator, kTargetOverContinue);
inline constexpr Rect kOverMenuRect = TargetAt(kRightLocator, kTargetOverMenu);
// The break page's buttons are searched in these areas around the house icon.
inline constexpr Rect kBreakContinueArea = TargetAt(kHouseIconCentre, kTargetBreakContinue);
inline constexpr Rect kBreakBackArea = TargetAt(kHouseIconCentre, kTargetBackToGame);

// Question screen: the text card, the answer boxes and the colour spots.
inline constexpr Rect kQuestionTextRect = OffsetFrom(kLeftLocator, kQuestionTextOffset);
constexpr Rect AnswerBoxRect(int32_t i) {
  return MovedDown(OffsetFrom(kLeftLocator, kAnswerBoxOffset), kAnswerStep[i]);
}
constexpr Rect AnswerMarkerRect(int32_t i) {
  return MovedDown(OffsetFrom(kLeftLocator, kAnswerMarkerOffset), kAnswerStep[i]);
}
inline constexpr Rect kChoicesFlagRect = OffsetFrom(kLeftLocator, kChoicesFlagOffset);
inline constexpr Rect kQuestionPanelRect = OffsetFrom(kLeftLocator, kQuestionPanelOffset);
inline constexpr Rect kAnswerAreaRect = OffsetFrom(kLeftLocator, kAnswerAreaOffset);

// A clickable button: its face (which is also where a click counts), its label and the box
// the label is centred in (inside the face; some labels keep clear of a neighbour's area).
struct PageButton {
  ButtonAction action = ButtonAction::kNone;
  Rect face;
  std::string_view label;
  Rect label_box;
  int32_t label_size = 18;
  bool arrow_emblem = false;  // an arrow in the part of the face right of the label box
  bool is_answer = false;     // answer boxes are drawn by the question screen itself
  Face label_face = Face::kBold;
};

struct PageLayout {
  std::vector<PageButton> buttons;
  uint16_t locator_id = 0;  // template that finds this screen; 0 on the break page
  Point locator;            // its centre in page coordinates
  bool house_icon = true;   // the break page covers the house icon
  Look look = Look::kFirst;
};

PageLayout LayoutOf(const PageState& state);

// The action of the button under the point, kNone when it hits none.
ButtonAction HitTest(const PageLayout& layout, Point page_point);

// Where a button's label is drawn: pen origin and baseline.
struct LabelPlacement {
  int32_t pen_x = 0;
  int32_t baseline = 0;
};
LabelPlacement PlaceLabel(const PageButton& button);

// Page columns covered by the ink of the characters [first, first + count) of the label;
// the template cutter takes its letters from here.
Rect LabelLettersRect(const PageButton& button, size_t first, size_t count, int32_t top_row,
                      int32_t rows);

}  // namespace vm::practice
