#pragma once

#include <cstdio>

#include "cli/read_options.h"

namespace vm {

// Reads the pictures of the options as successive reads of one run, printing one report per
// picture to out and problems to err. Learned lines go to the learned file when the run ends.
// 0 when every picture could be read, 1 otherwise.
int RunReader(const ReadOptions& options, std::FILE* out, std::FILE* err);

}  // namespace vm
