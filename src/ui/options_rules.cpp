#include "ui/options_rules.h"

#include <cstdio>

namespace vm {

std::string PlaySpeedCaption(int speed) {
  char text[48];
  std::snprintf(text, sizeof text, "Play Speed        %d  ", speed);
  return text;
}

int ListPosition(int value, int count, int fallback) {
  return value >= 0 && value < count ? value : fallback;
}

PlayAgainEffect PlayAgainClicked(bool was_ticked, bool ticked_now) {
  return {ticked_now, was_ticked && !ticked_now};
}

}  // namespace vm
