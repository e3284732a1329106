#pragma once

namespace vm {

// The command line of the desktop program. Only switches and a count: nothing on it names a
// file or a command.
struct AppOptions {
  bool version = false;
  // Press AutoPlay, through the dialog's own button, once the game is first found.
  bool autoplay = false;
  // Close the window, as its close box does, once this many games were counted; 0 never.
  int games = 0;
  // Write the status panes to the standard output.
  bool log = false;
};

// False, after printing the usage, for anything it does not know.
bool ParseAppOptions(int argc, char** argv, AppOptions& options);

}  // namespace vm
