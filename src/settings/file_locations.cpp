#include "settings/file_locations.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "settings/file_path.h"

namespace vm {
namespace {

constexpr const char* kAppFolder = "verimind";
constexpr const char* kWindowsAppFolder = "Verimind";

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

// XDG ignores relative paths in its variables.
std::string XdgFolder(const std::string& variable, const std::string& home,
                      const char* fallback_below_home) {
  if (!variable.empty() && variable[0] == '/') return WithoutTrailingSlash(variable);
  if (home.empty() || home[0] != '/') return std::string();
  return WithoutTrailingSlash(home) + "/" + fallback_below_home;
}

bool IsAbsoluteWindowsPath(const std::string& path) {
  return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
         (path.size() >= 2 && path[0] == '\\' && path[1] == '\\');
}

FileLocations AllIn(const std::string& folder, const std::string& where,
                    const std::string& settings_file) {
  FileLocations out;
  out.settings_file = settings_file;
  out.question_folder = folder;
  out.data_folder = folder;
  out.description = "Settings, learned questions and bug reports are kept " + where + ".";
  return out;
}

LocationInputs ThisProcess() {
  LocationInputs in;
  in.program_folder = GetProgramFolder();
  in.program_folder_writable =
      !IsInstalledProgram(in.program_folder) && IsFolderWritable(in.program_folder);
  if (in.program_folder_writable) return in;
  ReadLocationVariables(in);
  return in;
}

FileLocations MakeCurrent() {
  const LocationInputs in = ThisProcess();
  FileLocations out = ChooseFileLocations(in);
  if (out.question_folder != in.program_folder) {
    std::error_code ignored;
    std::filesystem::create_directories(FolderOfFile(out.settings_file), ignored);
    std::filesystem::create_directories(out.question_folder, ignored);
    std::filesystem::create_directories(out.data_folder, ignored);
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
  const FileLocations beside =
      AllIn(in.program_folder, "beside the program, in " + in.program_folder,
            JoinPath(in.program_folder, kSettingsFileName));
  if (in.program_folder_writable) return beside;
  if (IsAbsoluteWindowsPath(in.local_app_data)) {
    const std::string folder = WithoutTrailingSlash(in.local_app_data) + "\\" + kWindowsAppFolder;
    return AllIn(folder, "in " + folder + ", as the program's folder cannot be written",
                 folder + "\\" + kSettingsFileName);
  }
  const std::string config = XdgFolder(in.config_home, in.home, ".config");
  const std::string data = XdgFolder(in.data_home, in.home, ".local/share");
  if (config.empty() || data.empty()) return beside;
  FileLocations out;
  const std::string config_folder = config + "/" + kAppFolder;
  out.settings_file = config_folder + "/" + kSettingsFileName;
  out.question_folder = data + "/" + kAppFolder;
  out.data_folder = out.question_folder;
  out.description = "Settings are kept in " + config_folder +
                    ", learned questions and bug reports in " + out.question_folder + ".";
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

std::string DataFolder() {
  return CurrentFileLocations().data_folder;
}

std::string ShareFolderOf(const std::string& program_folder) {
  const std::string prefix = FolderOfFile(WithoutTrailingSlash(program_folder));
  if (prefix.empty()) return std::string();
  return JoinPath(JoinPath(prefix, "share"), kAppFolder);
}

std::string ShippedFilePathIn(const std::string& program_folder, const std::string& name) {
  const std::string folder = WithoutTrailingSlash(program_folder);
  const std::string share = ShareFolderOf(folder);
  std::error_code ignored;
  if (!share.empty() && std::filesystem::is_regular_file(JoinPath(share, name), ignored)) {
    return JoinPath(share, name);
  }
  return JoinPath(folder, name);
}

std::string ShippedFilePath(const std::string& name) {
  return ShippedFilePathIn(GetProgramFolder(), name);
}

std::string PicturesFolder() {
  const std::string beside = JoinPath(GetProgramFolder(), kPicturesFolderName);
  std::error_code ignored;
  if (std::filesystem::is_directory(beside, ignored)) return beside;
  return JoinPath(DataFolder(), kPicturesFolderName);
}

std::string FileLocationText() {
  return CurrentFileLocations().description;
}

}  // namespace vm
