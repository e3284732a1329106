#include "game/landmark_find.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/game_layout.h"
#include "game/landmark_fit.h"
#include "game/question_colours.h"
#include "image/pixel_tests.h"

namespace vm {
namespace {

// The card's edge blends into its shadow; only pixels as white as the choices flag count.
constexpr int32_t kCardTolerance = kChoicesFlagTolerance;
// The card hugs the question text area: neither side may be longer by more than this.
constexpr int32_t kCardSlackPercent = 30;

struct Blob {
  Rect box{};
  int64_t pixels = 0;
};

// 1 where the capture is white, else 0.
std::vector<uint8_t> WhiteMask(const ImageBuffer& capture) {
  const int32_t w = capture.Width(), h = capture.Height();
  std::vector<uint8_t> mask(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int32_t y = 0; y < h; ++y) {
    const uint8_t* p = capture.RowFromTop(y);
    uint8_t* out = mask.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    for (int32_t x = 0; x < w; ++x, p += 3) {
      out[x] = ColourMatches(p, kChoicesFlagColour, kCardTolerance) ? 1 : 0;
    }
  }
  return mask;
}

// The white region that starts at start, marked as visited (2) in the mask.
Blob FillFrom(std::vector<uint8_t>& mask, int32_t w, int32_t h, size_t start,
              std::vector<size_t>& stack) {
  const auto sx = static_cast<int32_t>(start % static_cast<size_t>(w));
  const auto sy = static_cast<int32_t>(start / static_cast<size_t>(w));
  Blob blob{{sx, sy, sx, sy}, 0};
  const auto visit = [&](size_t i) {
    if (mask[i] != 1) return;
    mask[i] = 2;
    stack.push_back(i);
  };
  visit(start);
  while (!stack.empty()) {
    const size_t i = stack.back();
    stack.pop_back();
    const auto x = static_cast<int32_t>(i % static_cast<size_t>(w));
    const auto y = static_cast<int32_t>(i / static_cast<size_t>(w));
    ++blob.pixels;
    blob.box = {std::min(blob.box.left, x), std::min(blob.box.top, y), std::max(blob.box.right, x),
                std::max(blob.box.bottom, y)};
    if (x > 0) visit(i - 1);
    if (x + 1 < w) visit(i + 1);
    if (y > 0) visit(i - static_cast<size_t>(w));
    if (y + 1 < h) visit(i + static_cast<size_t>(w));
  }
  return blob;
}

// The largest white region of the capture, four-connected.
Blob LargestWhite(const ImageBuffer& capture) {
  std::vector<uint8_t> mask = WhiteMask(capture);
  std::vector<size_t> stack;
  Blob best;
  for (size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] != 1) continue;
    const Blob blob = FillFrom(mask, capture.Width(), capture.Height(), i, stack);
    if (blob.pixels > best.pixels) best = blob;
  }
  return best;
}

bool Hugs(int32_t card, int32_t text) {
  return card >= text && (card - text) * 100 <= text * kCardSlackPercent;
}

// The landmark that centres the question text area on the card; nothing when the region is not
// shaped like the card.
std::optional<Point> LandmarkOfCard(const Rect& card) {
  const Rect& text = kQuestionTextOffset;
  if (!Hugs(RectWidth(card), RectWidth(text)) || !Hugs(RectHeight(card), RectHeight(text))) {
    return std::nullopt;
  }
  const int32_t twice_x = card.left + card.right - text.left - text.right;
  const int32_t twice_y = card.top + card.bottom - text.top - text.bottom;
  if (twice_x < 0 || twice_y < 0) return std::nullopt;
  return Point{twice_x / 2, twice_y / 2};
}

// The house icon shows where the lesson cuts it from the landmark: its rows are not plain.
bool HouseShows(const ScreenLesson& lesson, const EdgeMap& edges, Point at) {
  for (const TeachCut& cut : lesson.cuts) {
    if (cut.id != picture_id::kHouseIcon) continue;
    const Rect r = OffsetFrom(at, cut.rect);
    int32_t rows_with_edges = 0;
    for (int32_t y = r.top; y <= r.bottom; ++y) {
      rows_with_edges += edges.EdgesAbove(y, r.left, r.right) > 0 ? 1 : 0;
    }
    if (rows_with_edges * 2 < RectHeight(r)) return false;
  }
  return true;
}

}  // namespace

bool LandmarkFindable(const ScreenLesson& lesson) {
  return !lesson.faces.empty();
}

std::optional<Point> FindLandmark(const ScreenLesson& lesson, const ImageBuffer& capture) {
  if (!LandmarkFindable(lesson) || capture.Empty()) return std::nullopt;
  if (lesson.mode != kModeQuestion) {
    const EdgeMap edges(capture);
    const std::optional<Point> at = FitAnywhere(lesson, edges);
    return at && HouseShows(lesson, edges, *at) ? at : std::nullopt;
  }
  // The card's margins need not be even: it only tells where to fit the faces.
  const std::optional<Point> near = LandmarkOfCard(LargestWhite(capture).box);
  if (!near) return std::nullopt;
  const std::optional<Point> at = RefineLandmark(lesson, capture, *near);
  if (!at) return std::nullopt;
  const bool shows = lesson.choices_shown
                         ? ChoicesFlagShows(capture, *at)
                         : !ChoicesFlagShows(capture, *at) && QuestionPanelShows(capture, *at);
  return shows ? at : std::nullopt;
}

}  // namespace vm
