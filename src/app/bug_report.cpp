#include "app/bug_report.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/game_screen.h"
#include "image/image_file.h"
#include "platform/local_time.h"

namespace vm {

std::string MakeReportFolder(const std::string& parent) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  LocalTime(now, local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "bugreport-%Y%m%d-%H%M%S", &local);
  for (int n = 0; n < 100; ++n) {
    std::filesystem::path folder = std::filesystem::path(parent) / stamp;
    if (n > 0) folder += "-" + std::to_string(n);
    std::error_code error;
    if (std::filesystem::create_directory(folder, error)) return folder.string();
    if (error) return "";
  }
  return "";
}

std::string FileBugReport(const std::string& parent, BugReportInfo& info,
                          const std::string& description, std::string& folder) {
  static constexpr char kTryAgain[] = ". Your text is kept: press Send to try again.";
  info.description = description;
  folder = MakeReportFolder(parent);
  if (folder.empty()) return "Could not make a report folder in " + parent + kTryAgain;
  if (WriteBugReport(folder, info)) return "";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);  // a half-written report helps no one
  const std::string problem = "Could not write the report into " + folder + kTryAgain;
  folder.clear();
  return problem;
}

std::string BugReportText(const BugReportInfo& info) {
  const SettingsRecord& s = info.settings;
  std::string text = std::string(kProgramVersion) + "\n";
  text += "started from: " + info.from + "\n";
  text += "screen state: " + info.screen_state + "\n";
  text += "screen mode: " + std::to_string(info.screen_mode) + "\n";
  text += "game origin: " + std::to_string(info.game_origin.x) + "," +
          std::to_string(info.game_origin.y) + "\n";
  text += "picture: " + std::string(info.capture.Empty() ? "none" : "screen.png") + "\n";
  text += "settings: PlaySpeed=" + std::to_string(s.PlaySpeed) +
          " AlwaysHint=" + std::to_string(s.AlwaysHint) +
          " MinimizeToTray=" + std::to_string(s.MinimizeToTray) +
          " AlwaysOnTop=" + std::to_string(s.AlwaysOnTop) +
          " AlwaysPlayAgain=" + std::to_string(s.AlwaysPlayAgain) +
          " PlayTime=" + std::to_string(s.PlayTime) +
          " PlaySoundOnStart=" + std::to_string(s.PlaySoundOnStart) + " SoundFile=" + s.SoundFile +
          " playmodes=" + std::to_string(s.playmodes) + "\n";
  text += "\ndescription:\n" + info.description + "\n";
  return text;
}

bool WriteBugReport(const std::string& folder, const BugReportInfo& info) {
  const std::filesystem::path dir(folder);
  bool ok = true;
  if (!info.capture.Empty()) ok = SavePngFile(info.capture, (dir / "screen.png").string());
  std::ofstream out(dir / "report.txt", std::ios::binary);
  out << BugReportText(info);
  out.close();
  return ok && !out.fail();
}

BugReportInfo GameReportInfo(const GameScreen& screen, const std::string& from,
                             WindowHandle game_window) {
  BugReportInfo info;
  info.from = from;
  if (game_window != 0) info.capture = screen.Tracker().Capture();
  info.screen_state = screen.Reader().Kept().KeptScreenState.Text();
  info.screen_mode = screen.Reader().Kept().ScreenMode;
  info.game_origin = screen.Reader().Origin();
  info.settings = Settings;
  return info;
}

GameBugReport::GameBugReport(const GameScreen& screen, const std::string& from,
                             WindowHandle game_window, std::string parent)
    : info_(GameReportInfo(screen, from, game_window)), parent_(std::move(parent)) {}

std::string GameBugReport::Send(const std::string& description) {
  return FileBugReport(parent_, info_, description, folder_);
}

}  // namespace vm
