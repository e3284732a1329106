#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/desktop_look.h"
#include "game/screen_state.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "settings/settings_record.h"

namespace vm {

class ScreenReader;
class WindowTracker;
struct PlayFlags;

// A click made for one screen must not land on the next: a page acts on a click at whatever
// it shows there by then. After a click the same screen is left alone until it changed, or
// until this long has passed without a change (the game missed the click). A browser on a
// busy machine was seen to show a page change of 1.5 s only 3 s after the click.
inline constexpr uint32_t kClickAgainMs = 5000;

// What one click on the game did.
struct GameClick {
  bool sent = false;
  std::string refusal;  // why another window or program kept it back, as the status pane says
};

// Clicks the primary button once on the look's game window at a point drawn from the columns
// left..right-1 and rows top..bottom-1 of rect (window coordinates; the whole of it, right and
// bottom edge included, lies in the window), only where the game is in front and no other
// window lies over the point; the pointer goes back where the look saw it. Every click the
// program sends goes through here.
GameClick ClickInGameWindow(Platform& platform, Random& random, const DesktopLook& look,
                            const Rect& rect);

// Turns the engine's targets into clicks on the game window, and only where the game is in
// front, uncovered and AutoPlay runs; at most once per screen.
class PlayActions {
 public:
  // settings: the run's copy, read at each click.
  PlayActions(Platform& platform, Random& random, const SettingsRecord& settings,
              WindowTracker& tracker, const ScreenReader& reader, const PlayFlags& flags)
      : platform_(platform),
        random_(random),
        settings_(settings),
        tracker_(tracker),
        reader_(reader),
        flags_(flags) {}

  // Clicks the targets in order; always true.
  bool ClickTargets(const std::vector<int>& targets);
  // Why the last click was held back (another window over the point, or the game not in
  // front), for the status pane; empty once a click went through, a read had nothing to
  // click, or AutoPlay stopped.
  const std::string& LastClickRefusal() const { return click_refusal_; }
  void ForgetClickRefusal() { click_refusal_.clear(); }

 private:
  struct Clicked {
    uint64_t screen = 0;  // the reader's ScreenSerial
    uint32_t at = 0;
  };

  bool ClickedAlready();
  bool MayClick(int target) const;
  bool ClickTarget(int target);
  bool ClickInGame(const Rect& rect);
  bool RevealButtonStillShown();

  Platform& platform_;
  Random& random_;
  const SettingsRecord& settings_;
  WindowTracker& tracker_;
  const ScreenReader& reader_;
  const PlayFlags& flags_;
  std::string click_refusal_;
  std::optional<Clicked> clicked_;
};

}  // namespace vm
