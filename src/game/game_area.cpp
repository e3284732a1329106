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
    {187, {2, 7}, 1}, {184, {1, 7}, 5}, {180, {1, 7}, 3},
    {181, {1, 7}, 3}, {177, {2, 7}, 4}, {157, {2, 7}, 5},
};

constexpr uint16_t kHomeIcon = 988;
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

Rect GameScreen::FromOrigin(int32_t l, int32_t t, int32_t r, int32_t b) const {
  return {origin_.x + l, origin_.y + t, origin_.x + r, origin_.y + b};
}

void GameScreen::BuildTargetRects() {
  target_rects_.fill({0, 10, 0, 10});
  target_rects_[1] = FromOrigin(-279, 179, -126, 233);
  target_rects_[2] = FromOrigin(430, 481, 624, 531);
  target_rects_[3] = FromOrigin(-42, 503, 125, 546);
  target_rects_[4] = FromOrigin(-340, 473, -130, 522);
  target_rects_[5] = FromOrigin(-220, 498, -81, 544);
  target_rects_[6] = FromOrigin(-235, 467, -71, 517);
  target_rects_[7] = FromOrigin(380, 191, 620, 227);
  target_rects_[8] = FromOrigin(495, 469, 704, 523);
  target_rects_[9] = FromOrigin(-45, 179, 148, 233);
  target_rects_[10] = FromOrigin(-553, 290, -235, 511);
  target_rects_[11] = FromOrigin(-609, -60, -183, 183);
  target_rects_[12] = FromOrigin(-53, -60, 227, 66);
  AnswerRects.clear();
  for (int32_t d : {0, 106, 213, 319}) AnswerRects.push_back(FromOrigin(375, 25 + d, 641, 95 + d));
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
  if (GameAreaLocated && ScreenMode != 7 && ScreenMode != 8) {
    SearchPhase = 7;
    search = {LocatorPoint.x - 25, LocatorPoint.y - 25, LocatorPoint.x + 25, LocatorPoint.y + 25};
  } else {
    search = PhaseRect(SearchPhase, w, h);
  }

  HomeIconFound = FindTemplateApprox(WindowCapture, kHomeIcon, {w - 60, 70, w, 375}, HomeIconPoint,
                                     15, kHomeIconTolerance);

  bool located = LocatorSearch(search);
  if (!located && adjusted_browser) {
    // The browser is known to show the page at its size: trust the last house-icon point.
    origin_ = HomeIconPoint;
    BuildTargetRects();
    ScreenMode = HomeIconFound ? 7 : 8;
    located = true;
  }
  if (!located) origin_ = {0, 0};
  GameAreaLocated = located;
  return located;
}

}  // namespace vm
