#pragma once

#include <string>
#include <vector>

namespace vm {

struct ReadOptions {
  std::string learned_file;  // learned lines are read from and written to it
  std::string core_file;
  std::string pictures_folder;  // BMPs named by id that replace the built-in pictures
  std::string import_file;      // another questions file to take into the learned file
  int playmodes = 0;
  bool json = false;
  std::vector<std::string> shots;
};

// Parses the command line (without the program name); false with a message on bad usage.
bool ParseReadOptions(const std::vector<std::string>& args, ReadOptions& options,
                      std::string& error);

extern const char* const kReadUsage;

}  // namespace vm
