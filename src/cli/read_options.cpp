#include "cli/read_options.h"

#include <charconv>

namespace vm {

const char* const kReadUsage =
    "usage: verimind-read [--learned FILE] [--core FILE] [--pictures DIR] [--playmodes N] [--json] "
    "SHOT.png [SHOT.png ...]\n"
    "       verimind-read --learned FILE [--core FILE] --import OTHER_FILE\n";

bool ParseReadOptions(const std::vector<std::string>& args, ReadOptions& options,
                      std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takes_value = arg == "--learned" || arg == "--core" || arg == "--pictures" ||
                             arg == "--playmodes" || arg == "--import";
    if (takes_value && i + 1 >= args.size()) {
      error = arg + " needs a value";
      return false;
    }
    if (arg == "--learned") {
      options.learned_file = args[++i];
    } else if (arg == "--import") {
      options.import_file = args[++i];
    } else if (arg == "--core") {
      options.core_file = args[++i];
    } else if (arg == "--pictures") {
      options.pictures_folder = args[++i];
    } else if (arg == "--playmodes") {
      const std::string& value = args[++i];
      const auto [end, ec] =
          std::from_chars(value.data(), value.data() + value.size(), options.playmodes);
      if (ec != std::errc() || end != value.data() + value.size()) {
        error = "--playmodes needs a whole number, not '" + value + "'";
        return false;
      }
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else {
      options.shots.push_back(arg);
    }
  }
  if (!options.import_file.empty() && options.learned_file.empty()) {
    error = "--import needs --learned, the file to add to";
    return false;
  }
  if (options.shots.empty() && options.import_file.empty()) {
    error = "no screenshot given";
    return false;
  }
  return true;
}

}  // namespace vm
