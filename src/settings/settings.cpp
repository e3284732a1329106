#include "settings/settings.h"

namespace vm {

// Constant-initialised, so code that runs before main already sees the defaults.
constinit SettingsRecord Settings{};

}  // namespace vm
