#include "ui/game_hint.h"

#include "game/game_screen.h"
#include "image/templates.h"
#include "ui/main_layout.h"
#include "ui/resource_ids.h"

namespace vm {

HintSources GameHintSources(const GameScreen* game) {
  static const KeptReading kNoGame;
  const KeptReading& kept = game == nullptr ? kNoGame : game->Reader().Kept();
  return HintSources{CachedTemplate(IDB_SKIN_BACKGROUND),
                     {kAdjustedHintDisplay.x, kAdjustedHintDisplay.y},
                     CachedTemplate(IDB_HINT_ARROW),
                     kept.ButtonPictures,
                     kept.AnswerAreaPicture,
                     kept.AnswerAreaRect};
}

void SetGameHintTargets(HintPicture& picture, const std::vector<int>& targets,
                        const GameScreen* game) {
  if (game == nullptr) {
    picture.SetTargets(targets, kNoAnswerPoint, {});
    return;
  }
  picture.SetTargets(targets, game->Flags().AnswerPoint.load(),
                     game->Reader().Kept().AnswerAreaRect);
}

}  // namespace vm
