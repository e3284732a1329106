#include <algorithm>

#include "game/screen_reader.h"
#include "image/pixel_tests.h"

// In a browser window larger than the game's page the page may lie anywhere: at the top left
// of the browser's content, centred in a site's page under its header, scrolled. The reader
// then sweeps the window for the house icon on the page's sidebar, a strip a read, and once it
// is seen searches the window the page would fill as it searches a window sized to the page.
namespace vm {
namespace {

constexpr int32_t kHouseIconTolerance = 45;
constexpr int32_t kHouseIconPercent = 15;
// Either side of the house icon's column where a page lies at the browser content's left (its
// border up to 16 pixels wide) or is centred in it.
constexpr int32_t kLikelyColumnMargin = 60;
constexpr int32_t kLikelyColumnBorder = 16;
// Candidate places a sweep strip holds, so that one read's search takes a few milliseconds.
constexpr int64_t kSweepPlaces = 160000;
constexpr int32_t kNarrowestSweep = 96;
// Strips overlap by more than the icon, so that no placement falls between two.
constexpr int32_t kSweepOverlap = 24;
// Reads the placed page may show neither its icon nor a locator (nor a button of the break
// page, which hides the icon) before it is looked for again.
constexpr int kPageMissReads = 12;
constexpr int kLikelyColumns = 2;

Rect Clipped(const Rect& r, int32_t w, int32_t h) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, w), std::min(r.bottom, h)};
}

int32_t SweepWidth(int32_t h) {
  return std::max<int32_t>(kNarrowestSweep, static_cast<int32_t>(kSweepPlaces / std::max(h, 1)));
}

int SweepCount(int32_t w, int32_t h) {
  const int32_t width = SweepWidth(h);
  return kLikelyColumns + static_cast<int>((w + width - 1) / width);
}

// The likely columns first, then the window from left to right.
Rect SweepStrip(int step, int32_t w, int32_t h) {
  if (step < kLikelyColumns) {
    const int32_t left_page = kHouseIconOnPage.x;
    const int32_t centred_page = (w - kPageWidth) / 2 + kHouseIconOnPage.x;
    const int32_t x = step == 0 ? left_page : centred_page;
    const int32_t border = step == 0 ? kLikelyColumnBorder : 0;
    return Clipped({x - kLikelyColumnMargin, 0, x + border + kLikelyColumnMargin, h}, w, h);
  }
  const int32_t width = SweepWidth(h);
  const int32_t left = (step - kLikelyColumns) * width;
  return Clipped({left, 0, left + width + kSweepOverlap - 1, h}, w, h);
}

Rect PageWindowAt(Point corner) {
  return OffsetFrom(corner, kPageWindowOnPage);
}

Point CornerOfPageAt(Point house_icon) {
  return {house_icon.x - kHouseIconOnPage.x, house_icon.y - kHouseIconOnPage.y};
}

}  // namespace

bool ScreenReader::PageFillsWindow(int32_t w, int32_t h) {
  return w <= kPageWidth + kPageFillSlackWidth && h <= kPageHeight + kPageFillSlackHeight;
}

int ScreenReader::SearchReadsFor(int32_t w, int32_t h) {
  constexpr int kPhases = 6;
  return PageFillsWindow(w, h) ? kPhases : SweepCount(w, h) + kPhases;
}

Rect ScreenReader::SearchFrame(int32_t w, int32_t h) const {
  if (PageFillsWindow(w, h) || !kept_.PagePlaced) return {0, 0, w, h};
  return PageWindowAt(kept_.PageCorner);
}

Rect ScreenReader::NeededArea(int32_t w, int32_t h) const {
  if (PageFillsWindow(w, h)) return {0, 0, w, h};
  if (!kept_.PagePlaced) return SweepStrip(kept_.SweepStep % SweepCount(w, h), w, h);
  return Clipped(SearchFrame(w, h), w, h);
}

std::optional<Rect> ScreenReader::PlacedPage() const {
  if (!kept_.PagePlaced) return std::nullopt;
  const Point c = kept_.PageCorner;
  return Rect{c.x, c.y, c.x + kPageWidth, c.y + kPageHeight};
}

void ScreenReader::PlacePage(Point house_icon) {
  kept_.PagePlaced = true;
  kept_.PageCorner = CornerOfPageAt(house_icon);
  kept_.PageMisses = 0;
}

void ScreenReader::NotePageSeen(bool seen) {
  KeptReading& k = kept_;
  if (seen) {
    k.PageMisses = 0;
    return;
  }
  const bool break_page_buttons =
      k.KeptScreenState.Shows(kTargetBreakContinue) || k.KeptScreenState.Shows(kTargetBackToGame);
  if (++k.PageMisses <= kPageMissReads || break_page_buttons) return;
  k.PagePlaced = false;
  k.SweepStep = 0;
  k.PageMisses = 0;
}

bool ScreenReader::SweepForPage(const ImageBuffer& capture, int32_t w, int32_t h) {
  KeptReading& k = kept_;
  const int count = SweepCount(w, h);
  const Rect strip = SweepStrip(k.SweepStep % count, w, h);
  k.SweepStep = (k.SweepStep + 1) % count;
  Point icon;
  k.HomeIconFound = FindTemplateApprox(capture, pictures_.Picture(picture_id::kHouseIcon), strip,
                                       icon, kHouseIconPercent, kHouseIconTolerance);
  if (k.HomeIconFound) {
    k.HomeIconPoint = icon;
    PlacePage(icon);
  }
  // The capture held the strip only: the locators are searched on the next read.
  origin_ = {0, 0};
  k.GameAreaLocated = false;
  return false;
}

bool ScreenReader::ShowsGame(const ImageBuffer& capture) const {
  if (capture.Empty()) return false;
  const int32_t w = capture.Width() - 1, h = capture.Height() - 1;
  if (PageFillsWindow(w, h)) return AnyLocatorIn(capture, {0, 0, w, h});
  for (int step = 0; step < kLikelyColumns; ++step) {
    Point icon;
    if (FindTemplateApprox(capture, pictures_.Picture(picture_id::kHouseIcon),
                           SweepStrip(step, w, h), icon, kHouseIconPercent, kHouseIconTolerance) &&
        AnyLocatorIn(capture, Clipped(PageWindowAt(CornerOfPageAt(icon)), w, h))) {
      return true;
    }
  }
  return false;
}

}  // namespace vm
