#include "settings/file_locations.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "settings/file_path.h"

namespace vm {
namespace {

constexpr const char* kAppFolder = "verimind";
#ifdef _WIN32
// A portable tool: its files travel with it.
constexpr bool kAlwaysBesideProgram = true;
#else
constexpr bool kAlwaysBesideProgram = false;
#endif

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// XDG ignores relative paths in its variables.
std::string XdgFolder(const std::string& variable, const std::string& home,
                      const char* fallback_below_home) {
  if (!variable.empty() && variable[0] == '/') return WithoutTrailingSlash(variable);
  if (home.empty() || home[0] != '/') return std::string();
  return WithoutTrailingSlash(home) + "/" + fallback_below_home;
}

FileLocations BesideProgram(const std::string& folder) {
  FileLocations out;
  out.settings_file = JoinPath(folder, kSettingsFileName);
  out.question_folder = folder;
  out.description = "Settings and question files are kept beside the program, in " + folder + ".";
  return out;
}

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

LocationInputs ThisProcess() {
  LocationInputs in;
  in.program_folder = GetProgramFolder();
  in.always_beside_program = kAlwaysBesideProgram;
  if (in.always_beside_program) return in;
  in.program_folder_writable = IsFolderWritable(in.program_folder);
  in.config_home = EnvOrEmpty("XDG_CONFIG_HOME");
  in.data_home = EnvOrEmpty("XDG_DATA_HOME");
  in.home = EnvOrEmpty("HOME");
  return in;
}

FileLocations MakeCurrent() {
  const LocationInputs in = ThisProcess();
  FileLocations out = ChooseFileLocations(in);
  if (out.question_folder != in.program_folder) {
    std::error_code ignored;
    std::filesystem::create_directories(FolderOfFile(out.settings_file), ignored);
    std::filesystem::create_directories(out.question_folder, ignored);
  }
  return out;
}

}  // namespace

// Creating a file is the only test that holds for every kind of folder and account.
bool IsFolderWritable(const std::string& folder) {
  if (folder.empty()) return false;
  const std::string probe = JoinPath(folder, ".verimind-write-probe");
  std::FILE* file = std::fopen(probe.c_str(), "wb");
  if (!file) return false;
  std::fclose(file);
  std::remove(probe.c_str());
  return true;
}

FileLocations ChooseFileLocations(const LocationInputs& in) {
  if (in.always_beside_program || in.program_folder_writable) {
    return BesideProgram(in.program_folder);
  }
  const std::string config = XdgFolder(in.config_home, in.home, ".config");
  const std::string data = XdgFolder(in.data_home, in.home, ".local/share");
  if (config.empty() || data.empty()) return BesideProgram(in.program_folder);
  FileLocations out;
  const std::string config_folder = config + "/" + kAppFolder;
  out.settings_file = config_folder + "/" + kSettingsFileName;
  out.question_folder = data + "/" + kAppFolder;
  out.description =
      "Settings are kept in " + config_folder + ", question files in " + out.question_folder + ".";
  return out;
}

const FileLocations& CurrentFileLocations() {
  static const FileLocations current = MakeCurrent();
  return current;
}

std::string SettingsFilePath() {
  return CurrentFileLocations().settings_file;
}

std::string QuestionFolder() {
  return CurrentFileLocations().question_folder;
}

std::string FileLocationText() {
  return CurrentFileLocations().description;
}

}  // namespace vm
