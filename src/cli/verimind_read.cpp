// Reads stored screenshots of the game window as successive reads of one run.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/read_options.h"
#include "cli/read_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  vm::ReadOptions options;
  std::string error;
  if (!vm::ParseReadOptions(args, options, error)) {
    std::fprintf(stderr, "verimind-read: %s\n%s", error.c_str(), vm::kReadUsage);
    return 2;
  }
  return vm::RunReader(options, stdout, stderr);
}
