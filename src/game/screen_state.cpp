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

std::ostream& operator<<(std::ostream& out, const ScreenState& state) {
  return out << state.Text();
}

}  // namespace vm
