#include "game/browser_choice.h"

#include <algorithm>

#include "game/screen_reader.h"
#include "game/window_tracking.h"

namespace vm {
namespace {

constexpr uint64_t kHashStart = 14695981039346656037ull;

void HashBytes(uint64_t& hash, const uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
}

void HashValue(uint64_t& hash, int64_t value) {
  uint8_t bytes[sizeof value];
  for (size_t i = 0; i < sizeof value; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  HashBytes(hash, bytes, sizeof bytes);
}

void HashPixels(uint64_t& hash, const ImageBuffer& image) {
  for (int32_t y = 0; y < image.Height(); ++y) {
    HashBytes(hash, image.RowFromTop(y), static_cast<size_t>(image.Width()) * 3);
  }
}

// One line across the middle of the window and one down it: a page that changes as a whole,
// as when the game comes up, crosses both.
std::array<Rect, 2> StripRects(const Rect& r) {
  const int32_t mid_x = r.left + (r.right - r.left) / 2;
  const int32_t mid_y = r.top + (r.bottom - r.top) / 2;
  return {Rect{r.left, mid_y, r.right - 1, mid_y}, Rect{mid_x, r.top, mid_x, r.bottom - 1}};
}

}  // namespace

uint64_t BrowserChoice::Look(const BrowserView& view) {
  uint64_t hash = kHashStart;
  for (int32_t v : {view.rect.left, view.rect.top, view.rect.right, view.rect.bottom}) {
    HashValue(hash, v);
  }
  HashValue(hash, view.foreground ? 1 : 0);
  if (view.rect.right <= view.rect.left || view.rect.bottom <= view.rect.top) return hash;
  const std::array<Rect, 2> rects = StripRects(view.rect);
  for (size_t i = 0; i < rects.size(); ++i) {
    const bool copied = capture_(rects[i], strips_[i]);
    HashValue(hash, copied ? 1 : 0);
    if (copied) HashPixels(hash, strips_[i]);
  }
  return hash;
}

void BrowserChoice::ForgetClosed(const std::vector<BrowserView>& browsers) {
  for (auto it = watched_.begin(); it != watched_.end();) {
    const bool listed = std::any_of(browsers.begin(), browsers.end(),
                                    [&](const BrowserView& v) { return v.window == it->first; });
    it = listed ? std::next(it) : watched_.erase(it);
  }
  if (watched_.count(candidate_) == 0) candidate_ = 0;
}

void BrowserChoice::Notice(const BrowserView& view, uint32_t now) {
  const uint64_t look = Look(view);
  const auto [it, added] = watched_.try_emplace(view.window);
  Watch& watch = it->second;
  watch.foreground = view.foreground;
  watch.reads_to_cover = ScreenReader::SearchReadsFor(view.rect.right - view.rect.left,
                                                      view.rect.bottom - view.rect.top);
  if (!added && look == watch.look) return;
  watch.look = look;
  if (view.window == candidate_) {
    watch.searches = 0;  // every phase again from this picture on
  } else if (added || !watch.pending) {
    watch.pending = true;
    watch.pending_since = now;
  }
}

bool BrowserChoice::CandidateDone(uint32_t now) {
  Watch& watch = watched_.at(candidate_);
  // The tracker resets the zoom of the window in front once it has had it for the delay; a
  // read that comes late on a busy machine must still find it handed over.
  const bool zoom_due =
      watch.foreground && watched_.size() == 1 && now - watch.taken_at <= 2 * kZoomResetDelayMs;
  if (watch.searches >= watch.reads_to_cover && !zoom_due) return true;
  // Changed while it was searched: after one whole turn, the others waiting come first.
  const bool others_wait = std::any_of(watched_.begin(), watched_.end(), [&](const auto& entry) {
    return entry.first != candidate_ && entry.second.pending;
  });
  if (watch.reads >= watch.reads_to_cover && watch.searches < watch.reads_to_cover && others_wait) {
    watch.pending = true;
    watch.pending_since = now;
    return true;
  }
  return false;
}

WindowHandle BrowserChoice::NextPending(const std::vector<BrowserView>& browsers) const {
  WindowHandle next = 0;
  uint32_t since = 0;
  for (const BrowserView& view : browsers) {  // front-most first: it wins a tie
    const Watch& watch = watched_.at(view.window);
    if (watch.pending && (next == 0 || watch.pending_since < since)) {
      next = view.window;
      since = watch.pending_since;
    }
  }
  return next;
}

WindowHandle BrowserChoice::Take(WindowHandle window, uint32_t now) {
  if (window != candidate_) {
    candidate_ = window;
    Watch& watch = watched_.at(window);
    watch.pending = false;
    watch.searches = watch.reads = 0;
    watch.taken_at = now;
  }
  Watch& watch = watched_.at(window);
  ++watch.searches;
  ++watch.reads;
  return window;
}

// Costs one whole capture and every locator over it, but only once in a window's life, so that
// the game behind many new windows is not found a turn of the search per window late.
WindowHandle BrowserChoice::FirstSight(const std::vector<BrowserView>& browsers, uint32_t now,
                                       bool& looked) {
  looked = false;
  for (const BrowserView& view : browsers) {
    Watch& watch = watched_.at(view.window);
    if (watch.seen_whole) continue;
    watch.seen_whole = looked = true;
    const bool shows = capture_(view.rect, whole_) && reader_.ShowsGame(whole_);
    // A lone browser in front is searched anyway: its zoom may hide the game until it is
    // reset. Among several, the zoom keys would reach a program that only looks like one.
    if (shows || (view.foreground && browsers.size() == 1)) return Take(view.window, now);
    watch.pending = false;
    return 0;
  }
  return 0;
}

WindowHandle BrowserChoice::Choose(const std::vector<BrowserView>& browsers, WindowHandle located,
                                   uint32_t now) {
  ForgetClosed(browsers);
  for (const BrowserView& view : browsers) Notice(view, now);
  if (located != 0 && watched_.count(located) != 0) {
    watched_.at(located).pending = false;
    return located;
  }
  if (candidate_ != 0 && !CandidateDone(now)) return Take(candidate_, now);
  candidate_ = 0;
  bool looked = false;
  const WindowHandle new_one = FirstSight(browsers, now, looked);
  if (looked) return new_one;
  const WindowHandle next = NextPending(browsers);
  return next == 0 ? 0 : Take(next, now);
}

}  // namespace vm
