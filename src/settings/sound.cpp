#include "settings/sound.h"

#include <cstdio>

#include "settings/file_path.h"

namespace vm {
namespace {

SoundPlayer* g_player = nullptr;

// A missing file would otherwise make Windows play its default sound instead.
bool IsReadableFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  const bool has_data = std::fgetc(file) != EOF;
  std::fclose(file);
  return has_data;
}

SoundPlayer& CurrentPlayer() {
  return g_player ? *g_player : SystemSoundPlayer();
}

}  // namespace

void SetSoundPlayer(SoundPlayer* player) {
  g_player = player;
}

void PlaySoundFile(const std::string& name) {
  if (name.empty()) return;
  PlaySoundFileFrom(GetProgramFolder(), name);
}

void PlaySoundFileFrom(const std::string& folder, const std::string& name) {
  if (name.empty()) return;
  const std::string path = NativeFilePath(folder, name);
  if (!IsReadableFile(path)) return;
  CurrentPlayer().PlayAsync(path);
}

}  // namespace vm
