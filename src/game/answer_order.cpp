#include "game/answer_order.h"

#include <algorithm>
#include <cstdlib>

#include "image/pixel_tests.h"

namespace vm {
namespace {

// Screen indices ordered by count, equal counts in screen order.
std::vector<int> ByCount(const std::vector<int>& counts) {
  std::vector<int> order(counts.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(),
                   [&counts](int a, int b) { return counts[a] < counts[b]; });
  return order;
}

int CountShared(const std::vector<int>& counts, int value) {
  return static_cast<int>(std::count(counts.begin(), counts.end(), value));
}

// How far a box's ink is from the stored ink; -1 when its width rules it out.
int InkDistance(const AnswerInk& box, const AnswerInk& stored) {
  const int width = std::abs(box.width - stored.width);
  if (width > kInkWidthTolerance) return -1;
  if (stored.moment < 0) return width;
  return width + std::abs(box.moment - stored.moment);
}

// The place in `order` of the only box of places [first, last] whose ink is nearest the stored
// one; -1 when none or several are.
int NearestInk(const std::vector<int>& order, const std::vector<AnswerInk>& inks, int first,
               int last, const AnswerInk& stored) {
  int best = -1, best_distance = -1;
  bool shared = false;
  for (int i = first; i <= last; ++i) {
    if (order[i] >= static_cast<int>(inks.size())) return -1;
    const int distance = InkDistance(inks[order[i]], stored);
    if (distance < 0) continue;
    if (best < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
      shared = false;
    } else if (distance == best_distance) {
      shared = true;
    }
  }
  return shared ? -1 : best;
}

}  // namespace

AnswerInk MeasureInk(const ImageBuffer& capture, Colour colour, const Rect& rect, int tolerance) {
  ImageBuffer region;
  CropBitmap(capture, rect, region);
  std::vector<int> columns(static_cast<size_t>(std::max(region.Width(), 0)), 0);
  for (int32_t y = 0; y < region.Height(); ++y) {
    const uint8_t* row = region.RowFromTop(y);
    for (int32_t x = 0; x < region.Width(); ++x) {
      if (ColourMatches(row + 3 * x, colour, tolerance)) ++columns[x];
    }
  }
  const auto inked = [](int c) { return c > 0; };
  const auto first = std::find_if(columns.begin(), columns.end(), inked);
  if (first == columns.end()) return {0, 0};
  const auto last = std::find_if(columns.rbegin(), columns.rend(), inked).base();
  AnswerInk ink;
  ink.width = static_cast<int>(last - first);
  ink.moment = 0;
  for (auto it = first; it != last; ++it) ink.moment += *it * static_cast<int>(it - first);
  return ink;
}

std::vector<int> AnswerRankOrder(const std::vector<int>& counts, const std::vector<AnswerInk>& inks,
                                 int rank, const AnswerInk& stored) {
  std::vector<int> order = ByCount(counts);
  if (!stored.Known() || rank < 0 || rank >= static_cast<int>(order.size())) return order;
  const int value = counts[order[rank]];
  int first = rank, last = rank;
  while (first > 0 && counts[order[first - 1]] == value) --first;
  while (last + 1 < static_cast<int>(order.size()) && counts[order[last + 1]] == value) ++last;
  if (first == last) return order;
  const int nearest = NearestInk(order, inks, first, last, stored);
  if (nearest < 0) return order;
  // The nearest box to the rank's place; the rest of the tie shifts and keeps its order.
  const int box = order[nearest];
  order.erase(order.begin() + nearest);
  order.insert(order.begin() + rank, box);
  return order;
}

LearnedAnswer AnswerOfMarkedBox(const std::vector<int>& counts, const std::vector<AnswerInk>& inks,
                                int marked) {
  LearnedAnswer answer;
  if (marked < 0 || marked >= static_cast<int>(counts.size())) return answer;
  const int value = counts[marked];
  // In the sorted counts, the last place holding the marked count: one less than how many
  // counts are not larger.
  for (const int c : counts) answer.rank += c <= value ? 1 : 0;
  if (CountShared(counts, value) > 1 && marked < static_cast<int>(inks.size())) {
    answer.ink = inks[marked];
  }
  return answer;
}

bool TieLacksInk(const std::vector<int>& counts, int rank, const AnswerInk& stored, int marked) {
  if (stored.Known() || marked < 0 || marked >= static_cast<int>(counts.size())) return false;
  if (rank < 0 || rank >= static_cast<int>(counts.size())) return false;
  const int value = counts[marked];
  return CountShared(counts, value) > 1 && counts[ByCount(counts)[rank]] == value;
}

}  // namespace vm
