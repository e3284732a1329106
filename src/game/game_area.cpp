#include <initializer_list>

#include "game/screen_reader.h"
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

void ScreenReader::BuildTargetRects() {
  target_rects_.fill(kUntestedRect);
  for (int i = kFirstTestedTarget; i <= kLastTestedTarget; ++i) {
    target_rects_[i] = FromOrigin(kTargetOffsets[i]);
  }
  std::vector<Rect>& boxes = question_.AnswerRects;
  boxes.clear();
  for (int32_t d : kAnswerStep) boxes.push_back(MovedDown(FromOrigin(kAnswerBoxOffset), d));
}

bool ScreenReader::LocatorSearch(const ImageBuffer& capture, const Rect& search) {
  for (const Locator& locator : kLocators) {
    if (!InPhase(locator, kept_.SearchPhase)) continue;
    Point match;
    if (!FindTemplateApprox(capture, locator.id, search, match, 10, kLocatorTolerance)) {
      continue;
    }
    origin_ = kept_.LocatorPoint = match;
    BuildTargetRects();
    kept_.ScreenMode = locator.mode;
    return true;
  }
  return false;
}

bool ScreenReader::ShowsGame(const ImageBuffer& capture) {
  if (capture.Empty()) return false;
  const Rect whole{0, 0, capture.Width() - 1, capture.Height() - 1};
  for (const Locator& locator : kLocators) {
    Point match;
    if (FindTemplateApprox(capture, locator.id, whole, match, 10, kLocatorTolerance)) return true;
  }
  return false;
}

bool ScreenReader::FindGameArea(const ImageBuffer& capture, int32_t w, int32_t h,
                                bool adjusted_browser) {
  KeptReading& k = kept_;
  if (++k.SearchPhase >= 7) k.SearchPhase = 1;
  Rect search;
  if (k.GameAreaLocated && k.ScreenMode != kModeHouseIcon && k.ScreenMode != kModeBreak) {
    k.SearchPhase = 7;
    search = {k.LocatorPoint.x - 25, k.LocatorPoint.y - 25, k.LocatorPoint.x + 25,
              k.LocatorPoint.y + 25};
  } else {
    search = PhaseRect(k.SearchPhase, w, h);
  }

  k.HomeIconFound = FindTemplateApprox(capture, picture_id::kHouseIcon, {w - 60, 70, w, 375},
                                       k.HomeIconPoint, 15, kHomeIconTolerance);

  bool located = LocatorSearch(capture, search);
  if (!located && adjusted_browser) {
    // The browser is known to show the page at its size: trust the last house-icon point.
    origin_ = k.HomeIconPoint;
    BuildTargetRects();
    k.ScreenMode = k.HomeIconFound ? kModeHouseIcon : kModeBreak;
    located = true;
  }
  if (!located) origin_ = {0, 0};
  k.GameAreaLocated = located;
  return located;
}

}  // namespace vm
