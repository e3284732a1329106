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

// The part of the frame (the window, or the one the page would fill) a phase covers.
Rect PhaseRect(int phase, const Rect& frame) {
  const int32_t w = frame.right - frame.left, h = frame.bottom - frame.top;
  const int32_t x = frame.left, y = frame.top;
  switch (phase) {
    case 1:
      return {x, y, x + w / 2, y + h / 2};
    case 2:
      return {x + w / 2, y, x + w, y + h / 2};
    case 3:
      return {x, y + h / 2, x + w / 2, y + h};
    case 4:
      return {x + w / 2, y + h / 2, x + w, y + h};
    case 5:
      return {x + w / 2 - 30, y, x + w / 2 + 30, y + h};
    default:
      return {x, y + h / 2 - 30, x + w, y + h / 2 + 30};
  }
}

// Where the house icon is searched: a strip along the frame's right edge.
Rect HouseStrip(const Rect& frame) {
  return {frame.right - 60, frame.top + 70, frame.right, frame.top + 375};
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
    if (!FindTemplateApprox(capture, pictures_.Picture(locator.id), search, match, 10,
                            kLocatorTolerance)) {
      continue;
    }
    origin_ = kept_.LocatorPoint = match;
    BuildTargetRects();
    kept_.ScreenMode = locator.mode;
    return true;
  }
  return false;
}

bool ScreenReader::AnyLocatorIn(const ImageBuffer& capture, const Rect& area) const {
  for (const Locator& locator : kLocators) {
    Point match;
    if (FindTemplateApprox(capture, pictures_.Picture(locator.id), area, match, 10,
                           kLocatorTolerance))
      return true;
  }
  return false;
}

bool ScreenReader::FindGameArea(const ImageBuffer& capture, int32_t w, int32_t h,
                                bool adjusted_browser) {
  KeptReading& k = kept_;
  const bool fills = PageFillsWindow(w, h);
  if (!fills && !k.PagePlaced) return SweepForPage(capture, w, h);
  const Rect frame = SearchFrame(w, h);
  if (++k.SearchPhase >= 7) k.SearchPhase = 1;
  Rect search;
  if (k.GameAreaLocated && k.ScreenMode != kModeHouseIcon && k.ScreenMode != kModeBreak) {
    k.SearchPhase = 7;
    search = {k.LocatorPoint.x - 25, k.LocatorPoint.y - 25, k.LocatorPoint.x + 25,
              k.LocatorPoint.y + 25};
  } else {
    search = PhaseRect(k.SearchPhase, frame);
  }

  k.HomeIconFound = FindTemplateApprox(capture, pictures_.Picture(picture_id::kHouseIcon),
                                       HouseStrip(frame), k.HomeIconPoint, 15, kHomeIconTolerance);
  if (!fills && k.HomeIconFound) PlacePage(k.HomeIconPoint);

  bool located = LocatorSearch(capture, search);
  if (!fills) NotePageSeen(located || k.HomeIconFound);
  if (!located && (adjusted_browser || k.PagePlaced)) {
    // The page is known to lie where its house icon was: trust the last house-icon point.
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
