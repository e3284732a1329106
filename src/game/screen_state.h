#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "game/game_layout.h"

namespace vm {

// Which of the fifteen targets one read found on the screen. Its text, an 'X' for a target
// shown and a '.' for one not, is what the status pane, the logs and the bug reports show.
class ScreenState {
 public:
  // A screen that shows none of the targets.
  ScreenState() = default;
  // From its text; anything but 'X' counts as not shown, and the text is cut or filled with '.'
  // to fifteen.
  static ScreenState FromText(std::string_view text);

  bool Shows(int target) const {
    return target >= 0 && target < kTargetCount && text_[static_cast<size_t>(target)] == 'X';
  }
  void Mark(int target, bool shown = true) {
    if (target < 0 || target >= kTargetCount) return;
    text_[static_cast<size_t>(target)] = shown ? 'X' : '.';
  }
  bool ShowsNothing() const { return text_.find('X') == std::string::npos; }

  const std::string& Text() const { return text_; }
  char operator[](size_t target) const { return target < text_.size() ? text_[target] : '.'; }

  friend bool operator==(const ScreenState&, const ScreenState&) = default;
  bool operator==(std::string_view text) const { return text_ == text; }

 private:
  std::string text_ = std::string(kTargetCount, '.');
};

std::ostream& operator<<(std::ostream& out, const ScreenState& state);

}  // namespace vm
