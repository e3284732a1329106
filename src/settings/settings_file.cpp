#include "settings/settings_file.h"

namespace vm {

SettingsRecord ReadSettings(const CConfig& config) {
  const SettingsRecord defaults;
  SettingsRecord s;
  s.PlaySpeed = config.GetInt("SPEED", "PlaySpeed:", defaults.PlaySpeed);
  s.AlwaysHint = config.GetInt("GENERAL", "AlwaysHint:", defaults.AlwaysHint) != 0;
  s.MinimizeToTray = config.GetInt("GENERAL", "MinimizeToTray:", defaults.MinimizeToTray) != 0;
  s.AlwaysOnTop = config.GetInt("GENERAL", "AlwaysOnTop:", defaults.AlwaysOnTop) != 0;
  s.AlwaysPlayAgain = config.GetInt("AUTO-PLAY", "AlwaysPlayAgain:", defaults.AlwaysPlayAgain) != 0;
  s.PlayTime = config.GetInt("AUTO-PLAY", "PlayTime:", defaults.PlayTime);
  s.PlaySoundOnStart = config.GetInt("SOUND", "PlaySoundOnStart2:", defaults.PlaySoundOnStart) != 0;
  s.SoundFile = config.GetString("SOUND", "SoundFile:", defaults.SoundFile);
  s.playmodes = config.GetInt("GAME", "playmodes", defaults.playmodes);
  s.PlaySpeed = RepairedPlaySpeed(s.PlaySpeed);
  // A time limit ends play between games, so the next game must be started.
  if (s.PlayTime < kNoPlayTimeLimit) s.AlwaysPlayAgain = true;
  return s;
}

void WriteSettings(CConfig& config, const SettingsRecord& values) {
  config.WriteInt("SPEED", "PlaySpeed:", values.PlaySpeed);
  config.WriteInt("GENERAL", "AlwaysHint:", values.AlwaysHint ? 1 : 0);
  config.WriteInt("GENERAL", "MinimizeToTray:", values.MinimizeToTray ? 1 : 0);
  config.WriteInt("GENERAL", "AlwaysOnTop:", values.AlwaysOnTop ? 1 : 0);
  config.WriteInt("AUTO-PLAY", "AlwaysPlayAgain:", values.AlwaysPlayAgain ? 1 : 0);
  config.WriteInt("AUTO-PLAY", "PlayTime:", values.PlayTime);
  config.WriteInt("SOUND", "PlaySoundOnStart2:", values.PlaySoundOnStart ? 1 : 0);
  config.WriteString("SOUND", "SoundFile:", values.SoundFile);
  config.WriteInt("GAME", "playmodes", values.playmodes);
}

void LoadSettings() {
  const CConfig config;
  Settings = ReadSettings(config);
}

void SaveSettings(const SettingsRecord& values) {
  CConfig config;
  WriteSettings(config, values);
}

}  // namespace vm
