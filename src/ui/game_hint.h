#pragma once

#include <vector>

#include "image/image_buffer.h"
#include "ui/hint_picture.h"

namespace vm {

class GameScreen;

// The skin and the arrow the hint display draws, read once per display.
struct HintArt {
  HintArt();
  ImageBuffer skin;
  ImageBuffer arrow;
};

// The hint display of the main dialog as both front ends draw it from a game: the skin and
// arrow pictures and, when a game is shown (game not null), the reader's pictures of it.
HintSources GameHintSources(const HintArt& art, const GameScreen* game);

// Marks the targets on the picture, the answer at the point the engine decided.
void SetGameHintTargets(HintPicture& picture, const std::vector<int>& targets,
                        const GameScreen* game);

}  // namespace vm
