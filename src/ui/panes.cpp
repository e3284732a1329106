#include "ui/panes.h"

#include <cstdio>

namespace vm {

bool IsPane(int pane) {
  return pane >= 0 && pane < kPaneCount;
}

std::string GamesPaneText(int games) {
  return "Games: " + std::to_string(games);
}

std::string LearnedPaneText(int learned) {
  return "Learned: " + std::to_string(learned);
}

std::string ScreenPaneText(int screen_mode, Point origin) {
  char text[64];
  std::snprintf(text, sizeof text, "Screen: %d:%d,%d", screen_mode, origin.x, origin.y);
  return text;
}

bool PaneTexts::Set(int pane, const std::string& text) {
  if (!IsPane(pane)) return false;
  texts_[static_cast<size_t>(pane)] = text;
  return true;
}

const std::string& PaneTexts::Get(int pane) const {
  static const std::string kNone;
  return IsPane(pane) ? texts_[static_cast<size_t>(pane)] : kNone;
}

}  // namespace vm
