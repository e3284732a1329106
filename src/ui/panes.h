#pragma once

#include <array>
#include <string>

#include "image/geometry.h"

namespace vm {

// The six status texts painted onto the main dialog's skin.
inline constexpr int kPaneCount = 6;

enum Pane : int {
  kStatusPane = 0,
  kClockPane = 1,  // elapsed AutoPlay time
  kGamesPane = 2,
  kScreenPane = 3,  // bug-report screen
  kLearnedPane = 4,
  kSparePane = 5,
};

bool IsPane(int pane);

std::string GamesPaneText(int games);
std::string LearnedPaneText(int learned);
// Screen mode and game origin shown while a bug report is made.
std::string ScreenPaneText(int screen_mode, Point origin);
// What the screen pane holds once the report is done.
inline constexpr const char* kScreenPaneIdle = " ";

// What each pane shows, for whatever paints or prints them.
class PaneTexts {
 public:
  // False, changing nothing, for a pane that does not exist.
  bool Set(int pane, const std::string& text);
  // Empty for a pane that does not exist.
  const std::string& Get(int pane) const;

 private:
  std::array<std::string, kPaneCount> texts_{};
};

}  // namespace vm
