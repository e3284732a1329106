#pragma once

#include <vector>

#include "ui/hint_picture.h"

namespace vm {

class GameScreen;

// The hint display of the main dialog as both front ends draw it from a game: the skin and
// arrow pictures and, when a game is shown (game not null), the reader's pictures of it.
HintSources GameHintSources(const GameScreen* game);

// Marks the targets on the picture, the answer at the point the engine decided.
void SetGameHintTargets(HintPicture& picture, const std::vector<int>& targets,
                        const GameScreen* game);

}  // namespace vm
