#pragma once

#include <string>
#include <vector>

namespace vm {

class ScreenReader;
class WindowTracker;
struct PlayFlags;

// Turns the engine's targets into clicks on the game window, and only where the game is in
// front, uncovered and AutoPlay runs.
class PlayActions {
 public:
  PlayActions(WindowTracker& tracker, const ScreenReader& reader, const PlayFlags& flags)
      : tracker_(tracker), reader_(reader), flags_(flags) {}

  // Clicks the targets in order; always true.
  bool ClickTargets(const std::vector<int>& targets);
  // Why the last click was held back (another window over the point, or the game not in
  // front), for the status pane; empty once a click went through.
  const std::string& LastClickRefusal() const { return click_refusal_; }

 private:
  bool MayClick(int target) const;
  bool ClickTarget(int target);
  bool RevealButtonStillShown();

  WindowTracker& tracker_;
  const ScreenReader& reader_;
  const PlayFlags& flags_;
  std::string click_refusal_;
};

}  // namespace vm
