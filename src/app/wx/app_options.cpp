#include "app/wx/app_options.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/run_goals.h"

namespace vm {

bool ParseAppOptions(int argc, char** argv, AppOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--version") {
      options.version = true;
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--log") {
      options.log = true;
    } else if (arg == "--games" && i + 1 < argc) {
      const std::optional<int> games = GamesCount(argv[++i]);
      if (!games) {
        std::fprintf(stderr, "verimind: --games wants a count from 1 to %d\n", kMostGames);
        return false;
      }
      options.games = *games;
    } else {
      std::fprintf(stderr, "usage: verimind [--version] [--autoplay] [--games N] [--log]\n");
      return false;
    }
  }
  return true;
}

}  // namespace vm
