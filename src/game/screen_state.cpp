#include "game/screen_state.h"

#include <ostream>

namespace vm {

ScreenState ScreenState::FromText(std::string_view text) {
  ScreenState state;
  for (size_t i = 0; i < text.size() && i < state.text_.size(); ++i) {
    if (text[i] == 'X') state.text_[i] = 'X';
  }
  return state;
}

bool ScreenState::Shows(int target) const {
  return target >= 0 && target < kTargetCount && text_[static_cast<size_t>(target)] == 'X';
}

void ScreenState::Mark(int target, bool shown) {
  if (target < 0 || target >= kTargetCount) return;
  text_[static_cast<size_t>(target)] = shown ? 'X' : '.';
}

std::ostream& operator<<(std::ostream& out, const ScreenState& state) {
  return out << state.Text();
}

}  // namespace vm
