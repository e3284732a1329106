#include "game/game_screen.h"

namespace vm {

GameScreen::GameScreen(Platform& platform, uint32_t seed) : platform_(platform), random_(seed) {}

GameScreen::~GameScreen() {
  store_.SavePending();
}

void GameScreen::UseSettings(const SettingsRecord& settings) {
  settings_ = settings;
  reader_.UsePlaymodes(settings_.playmodes);
}

void GameScreen::SettleAnswerPoint() {
  if (reader_.TakeAnswerPointVoid()) flags_.AnswerPoint = kNoAnswerPoint;
}

ScreenState GameScreen::ReadScreen() {
  if (!tracker_.LocateGame()) {
    reader_.LoseGame();
    SettleAnswerPoint();
    return {};
  }
  return ReadLook();
}

ScreenState GameScreen::ReadLook() {
  // While the user holds the button the screen is not read: the last state stands.
  if (tracker_.Look().primary_down) return reader_.Kept().KeptScreenState;
  ScreenState state = reader_.ReadLocated(tracker_.Capture(), tracker_.Look().covers);
  SettleAnswerPoint();
  return state;
}

}  // namespace vm
