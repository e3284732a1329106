#pragma once

#include <string>

#include "image/image_buffer.h"
#include "settings/program_version.h"
#include "settings/settings.h"

namespace vm {

// What a bug report holds: the last capture of the game window (empty when no game window
// was read), what the reader made of it, the settings, and the user's words.
struct BugReportInfo {
  std::string from;
  ImageBuffer capture;
  std::string screen_state;
  int screen_mode = 0;
  Point game_origin;
  SettingsRecord settings;
  std::string description;
};

// A new folder for one report inside parent, named by the local time ("bugreport-YYYYMMDD-
// HHMMSS", with a number added when taken); empty when it cannot be made.
std::string MakeReportFolder(const std::string& parent);

// Writes report.txt and, when there is a capture, screen.png into the folder.
bool WriteBugReport(const std::string& folder, const BugReportInfo& info);

// The text of report.txt.
std::string BugReportText(const BugReportInfo& info);

// A new report folder below parent holding the report with the user's description: its path
// in folder and an empty answer, or what to tell the user (whose text is kept for another
// try) with folder empty. A report that could not be written whole is removed.
std::string FileBugReport(const std::string& parent, BugReportInfo& info,
                          const std::string& description, std::string& folder);

}  // namespace vm
