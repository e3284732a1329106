#pragma once

#include <optional>
#include <string>

namespace vm {

class GameScreen;

// What a command line may ask of a run, the same for the programs with a dialog and without:
// AutoPlay once the game is located, and an end after so many games.

inline constexpr int kMostGames = 100000;

// The count given to --games: a whole number from 1 to kMostGames, else nothing.
std::optional<int> GamesCount(const std::string& text);
// AutoPlay was asked for, is off, and the game is located: it is to be switched on now.
bool AutoPlayDue(bool asked, const GameScreen& screen);
// Games were asked for (asked > 0) and as many were played.
bool GamesDone(int asked, int played);

}  // namespace vm
