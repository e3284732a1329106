#pragma once

#include <string>

#include "game/play_actions.h"
#include "game/play_flags.h"
#include "game/question_store.h"
#include "game/screen_reader.h"
#include "game/window_tracker.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "settings/settings_record.h"

namespace vm {

// The program's hold on the game for one run: the question store, the play flags, the window
// tracker, the reader and the play actions, made together and ended together (the store saves
// what waits for the disk on the way out). The run keeps its own copy of the settings and its
// own random generator, and works on the desktop of the platform it was given.
class GameScreen {
 public:
  explicit GameScreen(Platform& platform, uint32_t seed = ClockSeed());
  ~GameScreen();
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  // One read of the live game: takes one look at the desktop, finds and captures the game
  // window in it and reads the capture where no other window covers it.
  ScreenState ReadScreen();
  // The read of the look the tracker has just taken and located the game in.
  ScreenState ReadLook();
  // The look the last read started with; the play actions click against it.
  const DesktopLook& Look() const { return tracker_.Look(); }

  QuestionStore& Store() { return store_; }
  const QuestionStore& Store() const { return store_; }
  PlayFlags& Flags() { return flags_; }
  const PlayFlags& Flags() const { return flags_; }
  // The pictures the reader searches for; the program points them at the user's folder.
  TemplateCache& Pictures() { return pictures_; }
  ScreenReader& Reader() { return reader_; }
  const ScreenReader& Reader() const { return reader_; }
  WindowTracker& Tracker() { return tracker_; }
  const WindowTracker& Tracker() const { return tracker_; }
  PlayActions& Actions() { return actions_; }
  const PlayActions& Actions() const { return actions_; }
  Platform& System() { return platform_; }
  Random& Rng() { return random_; }
  // The settings the run works by; the program hands in a new copy when they change.
  const SettingsRecord& RunSettings() const { return settings_; }
  void UseSettings(const SettingsRecord& settings);

 private:
  // A question that ended on this read leaves no answer point to click.
  void SettleAnswerPoint();

  Platform& platform_;
  Random random_;
  SettingsRecord settings_;
  QuestionStore store_;
  PlayFlags flags_;
  TemplateCache pictures_;
  ScreenReader reader_{store_, pictures_, settings_.playmodes};
  WindowTracker tracker_{platform_, reader_, flags_};
  PlayActions actions_{platform_, random_, settings_, tracker_, reader_, flags_};
};

}  // namespace vm
