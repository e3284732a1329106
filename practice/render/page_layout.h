#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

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

// The board's own copy of the reader's offsets, inclusive on all four sides: a wrong number on
// either side then shows as a click that misses, and a test compares the two.
namespace page_offset {
inline constexpr Rect kDaily{-279, 179, -126, 233};
inline constexpr Rect kPlay{430, 481, 624, 531};
inline constexpr Rect kRoundMenu{-42, 503, 125, 546};
inline constexpr Rect kRoundContinue{-340, 473, -130, 522};
inline constexpr Rect kOverContinue{-220, 498, -81, 544};
inline constexpr Rect kOverMenu{-235, 467, -71, 517};
inline constexpr Rect kShowChoices{380, 191, 620, 227};
inline constexpr Rect kProceed{495, 469, 704, 523};
inline constexpr Rect kSinglePlayer{-45, 179, 148, 233};
inline constexpr Rect kBreakContinue{-553, 290, -235, 511};  // from the house icon
inline constexpr Rect kBackToGame{-609, -60, -183, 183};     // from the house icon
inline constexpr Rect kQuestionText{-70, 64, 309, 252};
inline constexpr Rect kAnswerBox{375, 25, 641, 95};  // the first; the others lie kAnswerStep below
inline constexpr Rect kAnswerMarker{629, 28, 681, 96};
inline constexpr Rect kChoicesFlag{218, 29, 234, 45};
inline constexpr Rect kQuestionPanel{432, 220, 587, 246};
inline constexpr Rect kAnswerArea{347, 6, 667, 439};
inline constexpr int32_t kAnswerStep[4] = {0, 106, 213, 319};
}  // namespace page_offset

constexpr Rect PageRectAt(Point origin, const Rect& offset) {
  return {origin.x + offset.left, origin.y + offset.top, origin.x + offset.right,
          origin.y + offset.bottom};
}

// Button rectangles, placed at the locator points above.
inline constexpr Rect kDailyRect = PageRectAt(kRightLocator, page_offset::kDaily);
inline constexpr Rect kSingleRect = PageRectAt(kRightLocator, page_offset::kSinglePlayer);
inline constexpr Rect kPlayRect = PageRectAt(kLeftLocator, page_offset::kPlay);
inline constexpr Rect kProceedRect = PageRectAt(kLeftLocator, page_offset::kProceed);
inline constexpr Rect kShowChoicesRect = PageRectAt(kLeftLocator, page_offset::kShowChoices);
inline constexpr Rect kRoundMenuRect = PageRectAt(kRightLocator, page_offset::kRoundMenu);
inline constexpr Rect kRoundContinueRect = PageRectAt(kRightLocator, page_offset::kRoundContinue);
inline constexpr Rect kOverContinueRect = PageRectAt(kRightLocator, page_offset::kOverContinue);
inline constexpr Rect kOverMenuRect = PageRectAt(kRightLocator, page_offset::kOverMenu);
// The break page's buttons are searched in these areas around the house icon.
inline constexpr Rect kBreakContinueArea =
    PageRectAt(kHouseIconCentre, page_offset::kBreakContinue);
inline constexpr Rect kBreakBackArea = PageRectAt(kHouseIconCentre, page_offset::kBackToGame);

// Question screen: the text card, the answer boxes and the colour spots.
inline constexpr Rect kQuestionTextRect = PageRectAt(kLeftLocator, page_offset::kQuestionText);
constexpr Rect AnswerBoxRect(int32_t i) {
  return PageRectAt({kLeftLocator.x, kLeftLocator.y + page_offset::kAnswerStep[i]},
                    page_offset::kAnswerBox);
}
constexpr Rect AnswerMarkerRect(int32_t i) {
  return PageRectAt({kLeftLocator.x, kLeftLocator.y + page_offset::kAnswerStep[i]},
                    page_offset::kAnswerMarker);
}
inline constexpr Rect kChoicesFlagRect = PageRectAt(kLeftLocator, page_offset::kChoicesFlag);
inline constexpr Rect kQuestionPanelRect = PageRectAt(kLeftLocator, page_offset::kQuestionPanel);
inline constexpr Rect kAnswerAreaRect = PageRectAt(kLeftLocator, page_offset::kAnswerArea);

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

// Where a user points to teach the screen: its locator's centre, or on the break page, which
// has none, the middle of its CONTINUE button.
Point LandmarkOf(const PageLayout& layout);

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
