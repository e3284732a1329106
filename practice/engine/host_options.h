#pragma once

#include <string>
#include <vector>

#include "image/geometry.h"
#include "practice/engine/board.h"

namespace vm::practice {

// What a host of the board is told on its command line.
struct HostOptions {
  BoardOptions board;
  bool seed_given = false;  // else the host picks one from the clock (and logs it)
  std::string bank_path;    // empty: the bank built into the program
  std::string log_path;     // empty: no log file
  Point pos{40, 40};        // outer window position on the screen
  Point size{864, 689};     // outer window size; 864 x 689 shows the page whole
  bool plain = false;       // a plain page, no game: logs every key, resize and click
  std::string title;        // window title; empty: the practice board's own
  bool help = false;
};

// Reads the arguments after the program name: --bank FILE, --seed N, --delays MARKER,CHANGE,
// --questions N, --look N, --log FILE, --pos X,Y, --size W,H, --title TEXT, --plain, --help;
// "--name=value" works too.
// False with a message naming the option on the first fault.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& out, std::string& error);

std::string HostUsage(const std::string& program);

}  // namespace vm::practice
