#pragma once

namespace vm {

// The main dialog's timers, known by id to the dialog and to the play cycle.
enum TimerIds : int {
  IDT_TRAY_HIDE = 103,
  IDT_MONITOR = 104,
  IDT_AUTOPLAY = 105,
  IDT_PLAY_TIME_LIMIT = 106,
  IDT_ELAPSED_CLOCK = 107,
  IDT_REFOCUS = 109,
  IDT_HINT_RETRY = 110,
  IDT_STEP_RETRY = 112,
  IDT_IMPORT = 113,  // an import of questions, a chunk each tick
};

}  // namespace vm
