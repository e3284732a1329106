#pragma once

#include <cstdint>

#include "image/geometry.h"

namespace vm {

// The game as the reader knows it: the buttons it clicks, the screens it tells apart, the
// pictures it searches and where everything lies. Every rectangle is an offset from the
// locator point that located the game (the origin), inclusive on all four sides.

inline constexpr int kTargetCount = 15;
inline constexpr int kAnswerCount = 4;

// Positions of the ScreenState, which are also the click targets; 0, 13 and 14 are never
// tested. The words are the letters the button's pictures show.
enum Target : int {
  kTargetDaily = 1,           // "Dai": the daily game
  kTargetPlay = 2,            // "Play"
  kTargetRoundMenu = 3,       // "in M" between rounds
  kTargetRoundContinue = 4,   // "ontinu" between rounds
  kTargetOverContinue = 5,    // where the end-of-game button may stand
  kTargetOverMenu = 6,        // the other place it may stand
  kTargetShowChoices = 7,     // "how Choic": reveals the answer choices
  kTargetProceed = 8,         // "roceed"
  kTargetSinglePlayer = 9,    // "le Pla"
  kTargetBreakContinue = 10,  // "CONTINUE" on the break page
  kTargetBackToGame = 11,     // "ACK TO GAM" or "INUE GAM" on the break page
  kTargetPlayAgain = 12,      // "in M" or "ntin": present only at the end of a game
  kTargetAnswer = 14,         // the decided answer's point rather than a rectangle
};

// ScreenMode: which locator found the game, and so which tests a read runs.
enum ScreenModeId : int {
  kModeRoundOver = 1,   // between rounds and at the end of a game
  kModeStart = 3,       // "Play" and "Proceed"
  kModeChooseGame = 4,  // "Daily Game" or "Single Player"
  kModeQuestion = 5,    // the question screen
  kModeHouseIcon = 7,   // no locator; placed at the house icon found on this read
  kModeBreak = 8,       // no locator; placed at the last house-icon point
};

// Pictures the reader searches, by resource id.
namespace picture_id {
inline constexpr uint16_t kRoundOverLocator = 187;
inline constexpr uint16_t kQuestionLocator = 184;
inline constexpr uint16_t kStartLocator = 180;
inline constexpr uint16_t kStartLocatorAlt = 181;
inline constexpr uint16_t kChooseGameLocator = 177;
inline constexpr uint16_t kQuestionKnob = 157;
inline constexpr uint16_t kHouseIcon = 988;
}  // namespace picture_id

// A button test: the first picture, then the second only when the first is not found.
struct PicturePair {
  uint16_t first;
  uint16_t second;
};
inline constexpr PicturePair kDailyPictures{198, 199};
inline constexpr PicturePair kPlayPictures{196, 197};
inline constexpr PicturePair kRoundMenuPictures{194, 195};
inline constexpr PicturePair kRoundContinuePictures{192, 193};
inline constexpr PicturePair kShowChoicesPictures{185, 186};
inline constexpr PicturePair kProceedPictures{182, 183};
inline constexpr PicturePair kSinglePlayerPictures{178, 179};
inline constexpr PicturePair kBreakContinuePictures{987, 986};
inline constexpr PicturePair kBackToGamePictures{991, 992};
inline constexpr PicturePair kContinueGamePictures{989, 990};
inline constexpr PicturePair kPlayAgainPictures{188, 189};     // "in M", looked for at target 6
inline constexpr PicturePair kPlayAgainAltPictures{190, 191};  // "ntin", looked for at target 5

// Targets 1..12 lie at these offsets; the untested ones keep kUntestedRect, a window rectangle.
inline constexpr int kFirstTestedTarget = kTargetDaily;
inline constexpr int kLastTestedTarget = kTargetPlayAgain;
inline constexpr Rect kUntestedRect{0, 10, 0, 10};
inline constexpr Rect kTargetOffsets[kTargetCount] = {
    {},
    {-279, 179, -126, 233},
    {430, 481, 624, 531},
    {-42, 503, 125, 546},
    {-340, 473, -130, 522},
    {-220, 498, -81, 544},
    {-235, 467, -71, 517},
    {380, 191, 620, 227},
    {495, 469, 704, 523},
    {-45, 179, 148, 233},
    {-553, 290, -235, 511},
    {-609, -60, -183, 183},
    {-53, -60, 227, 66},
    {},
    {},
};

// The question screen. Answer box i lies kAnswerStep[i] below the first.
inline constexpr int32_t kAnswerStep[kAnswerCount] = {0, 106, 213, 319};
inline constexpr Rect kAnswerBoxOffset{375, 25, 641, 95};
inline constexpr Rect kAnswerMarkerOffset{629, 28, 681, 96};
inline constexpr Rect kQuestionTextOffset{-70, 64, 309, 252};
inline constexpr Rect kChoicesFlagOffset{218, 29, 234, 45};
inline constexpr Rect kQuestionPanelOffset{432, 220, 587, 246};
inline constexpr Rect kAnswerAreaOffset{347, 6, 667, 439};

// Colours the game's design fixes on the question screen, each with the per-channel tolerance
// and the number of its pixels the reader's test needs in its rectangle.
inline constexpr Colour kQuestionPanelColour = MakeColour(0x0D, 0x0D, 0x28);
inline constexpr int32_t kQuestionPanelTolerance = 75;
inline constexpr int32_t kQuestionPanelPixels = 950;
inline constexpr Colour kChoicesFlagColour = MakeColour(0xFF, 0xFF, 0xFF);
inline constexpr int32_t kChoicesFlagTolerance = 35;
inline constexpr int32_t kChoicesFlagPixels = 25;

// The game's page. The reader's offsets and searches were made for a browser window that the
// page fills: the board's own window, the page at (8, 80) of 864 x 689. In a window larger than
// that the page may lie anywhere, and where it lies is taken from the house icon on its
// sidebar, whose centre lies at kHouseIconOnPage.
inline constexpr int32_t kPageWidth = 848;
inline constexpr int32_t kPageHeight = 600;
inline constexpr Point kHouseIconOnPage{820, 84};
// The window that page-sized searches assume, relative to the page's top-left corner.
inline constexpr Rect kPageWindowOnPage{-8, -80, 856, 609};
// A window up to this much larger than the page is taken to be filled by it.
inline constexpr int32_t kPageFillSlackWidth = 100;
inline constexpr int32_t kPageFillSlackHeight = 160;

// The rectangle at an offset from a point.
constexpr Rect OffsetFrom(Point origin, const Rect& offset) {
  return {origin.x + offset.left, origin.y + offset.top, origin.x + offset.right,
          origin.y + offset.bottom};
}

// The same rectangle moved down by dy.
constexpr Rect MovedDown(const Rect& r, int32_t dy) {
  return {r.left, r.top + dy, r.right, r.bottom + dy};
}

}  // namespace vm
