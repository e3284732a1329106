#include "app/wx/app_options.h"

#include <cstdio>
#include <cstdlib>
#include <string>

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
      char* end = nullptr;
      const long games = std::strtol(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || games < 1 || games > 100000) {
        std::fprintf(stderr, "verimind: --games wants a count from 1 to 100000\n");
        return false;
      }
      options.games = static_cast<int>(games);
    } else {
      std::fprintf(stderr, "usage: verimind [--version] [--autoplay] [--games N] [--log]\n");
      return false;
    }
  }
  return true;
}

}  // namespace vm
