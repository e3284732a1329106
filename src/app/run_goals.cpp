#include "app/run_goals.h"

#include <cstdlib>

#include "game/game_screen.h"

namespace vm {

std::optional<int> GamesCount(const std::string& text) {
  char* end = nullptr;
  const long games = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || games < 1 || games > kMostGames) return std::nullopt;
  return static_cast<int>(games);
}

bool AutoPlayDue(bool asked, const GameScreen& screen) {
  return asked && !screen.Flags().AutoPlayOn && screen.Tracker().IsGameLocated();
}

bool GamesDone(int asked, int played) {
  return asked > 0 && played >= asked;
}

}  // namespace vm
