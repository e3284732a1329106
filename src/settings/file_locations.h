#pragma once

#include <string>

namespace vm {

// What decides where the settings, question files, bug reports and pictures are kept.
struct LocationInputs {
  std::string program_folder{};
  bool program_folder_writable = true;
  std::string local_app_data{};  // Windows: %LOCALAPPDATA%
  std::string config_home{};     // $XDG_CONFIG_HOME
  std::string data_home{};       // $XDG_DATA_HOME
  std::string home{};            // $HOME
};

// Fills the inputs that come from the system's environment variables; each backend reads its
// own.
void ReadLocationVariables(LocationInputs& in);

struct FileLocations {
  std::string settings_file;    // full path of "Corvane.ini"
  std::string question_folder;  // folder of "questions.txt"
  std::string data_folder;      // bug reports and the user's "pictures" folder
  std::string description;      // one line for the user saying where they are kept
};

inline constexpr const char* kSettingsFileName = "Corvane.ini";
inline constexpr const char* kLearnedFileName = "questions.txt";
inline constexpr const char* kCoreFileName = "questionsCore.txt";
inline constexpr const char* kPicturesFolderName = "pictures";

// Beside the program when its folder is writable (a portable tool). Else, on Windows, all in
// %LOCALAPPDATA%\Verimind; elsewhere the XDG config folder for the settings and the XDG data
// folder for the rest, each with "verimind" below it. Beside the program when neither is
// known.
FileLocations ChooseFileLocations(const LocationInputs& in);

// True when a file can be created in folder.
bool IsFolderWritable(const std::string& folder);

// The choice for this process, made once; the folders chosen are created.
const FileLocations& CurrentFileLocations();
std::string SettingsFilePath();
std::string QuestionFolder();
std::string DataFolder();
std::string FileLocationText();

// The folder of the read-only files a package installs with a program in <prefix>/bin:
// <prefix>/share/verimind. Empty for a program whose folder has no parent.
std::string ShareFolderOf(const std::string& program_folder);

// A file shipped with the program (the core question list, the instructions page): from the
// share folder when it is there, else beside the program.
std::string ShippedFilePathIn(const std::string& program_folder, const std::string& name);
std::string ShippedFilePath(const std::string& name);

// An installed program (one with a share folder) never writes beside itself, even when run
// by an account that could write there.
bool IsInstalledProgram(const std::string& program_folder);

// The user's folder of replacement pictures: "pictures" beside the program when there is
// one, else in the data folder (which need not exist).
std::string PicturesFolder();

}  // namespace vm
