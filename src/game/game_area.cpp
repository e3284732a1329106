#include <initializer_list>

#include "game/captured_window.h"
#include "game/game_screen.h"
#include "image/pixel_tests.h"

namespace vm {
namespace {

struct Locator {
  uint16_t id;
  std::initializer_list<int> phases;
  int mode;
};

// Tried in this order; the first found wins.
const Locator kLocators[] = {
    {picture_id::kRoundOverLocator, {2, 7}, kModeRoundOver},
    {picture_id::kQuestionLocator, {1, 7}, kModeQuestion},
    {picture_id::kStartLocator, {1, 7}, kModeStart},
    {picture_id::kStartLocatorAlt, {1, 7}, kModeStart},
    {picture_id::kChooseGameLocator, {2, 7}, kModeChooseGame},
    {picture_id::kQuestionKnob, {2, 7}, kModeQuestion},
};
constexpr int32_t kLocatorTolerance = 35;
constexpr int32_t kHomeIconTolerance = 45;

Rect PhaseRect(int phase, int32_t w, int32_t h) {
  switch (phase) {
    case 1:
      return {0, 0, w / 2, h / 2};
    case 2:
      return {w / 2, 0, w, h / 2};
    case 3:
      return {0, h / 2, w / 2, h};
    case 4:
      return {w / 2, h / 2, w, h};
    case 5:
      return {w / 2 - 30, 0, w / 2 + 30, h};
    default:
      return {0, h / 2 - 30, w, h / 2 + 30};
  }
}

bool InPhase(const Locator& locator, int phase) {
  for (int p : locator.phases) {
    if (p == phase) return true;
  }
  return false;
}

}  // namespace

Rect GameScreen::FromOrigin(const Rect& offset) const {
  return OffsetFrom(origin_, offset);
}

void GameScreen::BuildTargetRects() {
  target_rects_.fill(kUntestedRect);
  for (int i = kFirstTestedTarget; i <= kLastTestedTarget; ++i) {
    target_rects_[i] = FromOrigin(kTargetOffsets[i]);
  }
  AnswerRects.clear();
  for (int32_t d : kAnswerStep) AnswerRects.push_back(MovedDown(FromOrigin(kAnswerBoxOffset), d));
}

bool GameScreen::LocatorSearch(const Rect& search) {
  for (const Locator& locator : kLocators) {
    if (!InPhase(locator, SearchPhase)) continue;
    Point match;
    if (!FindTemplateApprox(WindowCapture, locator.id, search, match, 10, kLocatorTolerance)) {
      continue;
    }
    origin_ = LocatorPoint = match;
    BuildTargetRects();
    ScreenMode = locator.mode;
    return true;
  }
  return false;
}

bool GameScreen::ShowsGame(WindowHandle window) {
  if (!TakeWindowCapture(window, WindowCapture)) return false;
  const Rect whole{0, 0, WindowCapture.Width() - 1, WindowCapture.Height() - 1};
  for (const Locator& locator : kLocators) {
    Point match;
    if (FindTemplateApprox(WindowCapture, locator.id, whole, match, 10, kLocatorTolerance)) {
      return true;
    }
  }
  return false;
}

bool GameScreen::FindGameArea(int32_t w, int32_t h, bool adjusted_browser) {
  if (++SearchPhase >= 7) SearchPhase = 1;
  Rect search;
  if (GameAreaLocated && ScreenMode != kModeHouseIcon && ScreenMode != kModeBreak) {
    SearchPhase = 7;
    search = {LocatorPoint.x - 25, LocatorPoint.y - 25, LocatorPoint.x + 25, LocatorPoint.y + 25};
  } else {
    search = PhaseRect(SearchPhase, w, h);
  }

  HomeIconFound = FindTemplateApprox(WindowCapture, picture_id::kHouseIcon, {w - 60, 70, w, 375},
                                     HomeIconPoint, 15, kHomeIconTolerance);

  bool located = LocatorSearch(search);
  if (!located && adjusted_browser) {
    // The browser is known to show the page at its size: trust the last house-icon point.
    origin_ = HomeIconPoint;
    BuildTargetRects();
    ScreenMode = HomeIconFound ? kModeHouseIcon : kModeBreak;
    located = true;
  }
  if (!located) origin_ = {0, 0};
  GameAreaLocated = located;
  return located;
}

}  // namespace vm
