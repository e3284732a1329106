#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "image/geometry.h"
#include "practice/render/page.h"

namespace vm::practice {

// Where the reader looks, in page coordinates. Every rectangle the reader uses on a screen
// is an offset from the centre of that screen's locator picture; the start and question
// screens share one locator point, the menu and score screens another.
inline constexpr Point kLeftLocator{84, 50};    // start (180/181) and question (184)
inline constexpr Point kRightLocator{560, 30};  // choose game (177), round end, game over (187)
inline constexpr Point kHouseIconCentre{820, 84};
inline constexpr Point kQuestionKnobCentre{160, 560};  // 157; lies where no locator search goes

constexpr Rect OffsetRect(Point o, int32_t l, int32_t t, int32_t r, int32_t b) {
  return {o.x + l, o.y + t, o.x + r, o.y + b};
}

// Button rectangles of the reader's table, taken from the locator points above.
inline constexpr Rect kDailyRect = OffsetRect(kRightLocator, -279, 179, -126, 233);
inline constexpr Rect kSingleRect = OffsetRect(kRightLocator, -45, 179, 148, 233);
inline constexpr Rect kPlayRect = OffsetRect(kLeftLocator, 430, 481, 624, 531);
inline constexpr Rect kProceedRect = OffsetRect(kLeftLocator, 495, 469, 704, 523);
inline constexpr Rect kShowChoicesRect = OffsetRect(kLeftLocator, 380, 191, 620, 227);
inline constexpr Rect kRoundMenuRect = OffsetRect(kRightLocator, -42, 503, 125, 546);
inline constexpr Rect kRoundContinueRect = OffsetRect(kRightLocator, -340, 473, -130, 522);
inline constexpr Rect kOverContinueRect = OffsetRect(kRightLocator, -220, 498, -81, 544);
inline constexpr Rect kOverMenuRect = OffsetRect(kRightLocator, -235, 467, -71, 517);
// The break page's buttons are searched in these areas around the house icon.
inline constexpr Rect kBreakContinueArea = OffsetRect(kHouseIconCentre, -553, 290, -235, 511);
inline constexpr Rect kBreakBackArea = OffsetRect(kHouseIconCentre, -609, -60, -183, 183);

// Question screen: the text card, the answer boxes and the colour spots.
inline constexpr Rect kQuestionTextRect = OffsetRect(kLeftLocator, -70, 64, 309, 252);
inline constexpr int32_t kAnswerStep[4] = {0, 106, 213, 319};
constexpr Rect AnswerBoxRect(int32_t i) {
  return OffsetRect(kLeftLocator, 375, 25 + kAnswerStep[i], 641, 95 + kAnswerStep[i]);
}
constexpr Rect AnswerMarkerRect(int32_t i) {
  return OffsetRect(kLeftLocator, 629, 28 + kAnswerStep[i], 681, 96 + kAnswerStep[i]);
}
inline constexpr Rect kChoicesFlagRect = OffsetRect(kLeftLocator, 218, 29, 234, 45);
inline constexpr Rect kQuestionPanelRect = OffsetRect(kLeftLocator, 432, 220, 587, 246);
inline constexpr Rect kAnswerAreaRect = OffsetRect(kLeftLocator, 347, 6, 667, 439);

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
};

struct PageLayout {
  std::vector<PageButton> buttons;
  uint16_t locator_id = 0;  // template that finds this screen; 0 on the break page
  Point locator;            // its centre in page coordinates
  bool house_icon = true;   // the break page covers the house icon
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
