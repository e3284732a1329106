#pragma once

#include "settings/settings_record.h"

namespace vm {

// The program-wide record: defaults from process start, then whatever LoadSettings read.
extern SettingsRecord Settings;

}  // namespace vm
