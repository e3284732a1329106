#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "image/geometry.h"
#include "image/image_buffer.h"
#include "platform/platform.h"

namespace vm {

class ScreenReader;

// A browser window as one look at the desktop shows it.
struct BrowserView {
  WindowHandle window = 0;
  Rect rect;  // on the screen, right and bottom exclusive
  bool foreground = false;
};

// Copies an inclusive screen rectangle into out; false when it could not be copied.
using ScreenCapture = std::function<bool(const Rect& rect, ImageBuffer& out)>;

// Chooses which browser window the tracker searches for the game while none is located, so
// that watching stays cheap however many browsers are open. A new window is searched whole
// once, one per read, front-most first; the one showing the game, or the one in front, is then
// handed to the tracker. A window whose picture changes is handed to the tracker for as many
// reads as its locator search needs to cover it (longer while it is in front, so that a new
// window's zoom can be reset), one window at a time, the longest waiting first and of those the
// front-most. Otherwise a window is left alone: two thin strips of the screen under it, taken
// on every read, tell when its picture changes.
class BrowserChoice {
 public:
  // reader: tells whether a whole window's picture shows the game.
  BrowserChoice(ScreenCapture capture, const ScreenReader& reader)
      : capture_(std::move(capture)), reader_(reader) {}

  // The window to search on this read, or 0 when every browser has been searched and none
  // changed since. browsers: front-most first. located: the window the game was found in on
  // the last read (0 when none); it is kept. now: a millisecond clock.
  WindowHandle Choose(const std::vector<BrowserView>& browsers, WindowHandle located, uint32_t now);

  // Forgets every window: each is searched whole again (the pictures the search uses changed).
  void Forget() {
    watched_.clear();
    candidate_ = 0;
  }

  // How many windows are remembered (only those of the last list).
  size_t WatchedCount() const { return watched_.size(); }

 private:
  struct Watch {
    uint64_t look = 0;  // rectangle, foreground and strips, hashed
    bool foreground = false;
    bool pending = true;  // changed since it was last searched whole
    uint32_t pending_since = 0;
    int searches = 0;        // reads of it since it was taken or last changed
    int reads_to_cover = 0;  // reads the search takes to cover it once at its size
    int reads = 0;           // reads of it since it was taken
    uint32_t taken_at = 0;
    bool seen_whole = false;  // searched whole once, when it was first listed
  };

  void ForgetClosed(const std::vector<BrowserView>& browsers);
  void Notice(const BrowserView& view, uint32_t now);
  bool CandidateDone(uint32_t now);
  WindowHandle FirstSight(const std::vector<BrowserView>& browsers, uint32_t now, bool& looked);
  WindowHandle NextPending(const std::vector<BrowserView>& browsers) const;
  WindowHandle Take(WindowHandle window, uint32_t now);
  uint64_t Look(const BrowserView& view);

  ScreenCapture capture_;
  const ScreenReader& reader_;
  std::map<WindowHandle, Watch> watched_;
  WindowHandle candidate_ = 0;
  std::array<ImageBuffer, 2> strips_;
  ImageBuffer whole_;
};

}  // namespace vm
