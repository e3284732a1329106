#include "ui/game_hint.h"

#include "game/game_screen.h"
#include "ui/dialog_pictures.h"
#include "ui/main_layout.h"
#include "ui/resource_ids.h"

namespace vm {

HintArt::HintArt()
    : skin(DialogPicture(IDB_SKIN_BACKGROUND)), arrow(DialogPicture(IDB_HINT_ARROW)) {}

HintSources GameHintSources(const HintArt& art, const GameScreen* game) {
  static const KeptReading kNoGame;
  const KeptReading& kept = game == nullptr ? kNoGame : game->Reader().Kept();
  return HintSources{art.skin,
                     {kAdjustedHintDisplay.x, kAdjustedHintDisplay.y},
                     art.arrow,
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
