#pragma once

#include "settings/config.h"
#include "settings/settings.h"

namespace vm {

// The record as the file holds it, after the load rules (speed outside 1..10 becomes 2; a
// play-time limit forces play-again on).
SettingsRecord ReadSettings(const CConfig& config);
// Writes the nine values in their fixed order, unchecked.
void WriteSettings(CConfig& config, const SettingsRecord& values);

// Fills Settings from the settings file; a missing file leaves every default.
void LoadSettings();
// Writes values to the settings file. Settings itself is not changed: the caller reloads.
void SaveSettings(const SettingsRecord& values);

}  // namespace vm
