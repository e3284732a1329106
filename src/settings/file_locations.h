#pragma once

#include <string>

namespace vm {

// What decides where the settings and question files are kept.
struct LocationInputs {
  std::string program_folder{};
  bool program_folder_writable = true;
  bool always_beside_program = false;  // Windows: the program is a portable tool
  std::string config_home{};           // $XDG_CONFIG_HOME
  std::string data_home{};             // $XDG_DATA_HOME
  std::string home{};                  // $HOME
};

struct FileLocations {
  std::string settings_file;    // full path of "Corvane.ini"
  std::string question_folder;  // folder of "questions.txt" and "questionsCore.txt"
  std::string description;      // one line for the user saying where they are kept
};

inline constexpr const char* kSettingsFileName = "Corvane.ini";

// Beside the program when it must be or its folder is writable; else the XDG config folder
// for the settings and the XDG data folder for the questions, each with "verimind" below it.
FileLocations ChooseFileLocations(const LocationInputs& in);

// True when a file can be created in folder.
bool IsFolderWritable(const std::string& folder);

// The choice for this process, made once; the XDG folders are created when chosen.
const FileLocations& CurrentFileLocations();
std::string SettingsFilePath();
std::string QuestionFolder();
std::string FileLocationText();

}  // namespace vm
