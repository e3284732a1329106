#pragma once

// What the programs that take pictures of the wx windows share: the picture of one window once
// it holds still, and a main that starts wx on the display.

#include <string>

#include "platform/platform.h"

class wxWindow;

namespace vm::test {

// Shows the window and saves what the screen shows under it once it has stopped changing.
bool ShootWindow(Platform& platform, wxWindow* window, const std::string& file);

// The main of a shots program NAME OUT_FOLDER: run takes the X platform and the folder and
// returns the exit status.
int ShotsMain(int argc, char** argv, const char* name,
              int (*run)(Platform& platform, const std::string& folder));

}  // namespace vm::test
