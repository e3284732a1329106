#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "temp_folder.h"

namespace vm {
namespace {

struct LocationCase {
  const char* name;
  LocationInputs in;
  const char* settings_file;  // null: beside the program
  const char* question_folder;
};

const LocationCase kLocationCases[] = {
    {"WritableFolderKeepsFilesBeside",
     {.program_folder = "/opt/v", .program_folder_writable = true, .home = "/home/u"},
     nullptr,
     nullptr},
    {"WindowsAlwaysBeside",
     {.program_folder = "C:\\Program Files\\V",
      .program_folder_writable = false,
      .always_beside_program = true,
      .home = "/home/u"},
     nullptr,
     nullptr},
    {"XdgVariables",
     {.program_folder = "/usr/bin",
      .program_folder_writable = false,
      .config_home = "/cfg/",
      .data_home = "/data",
      .home = "/home/u"},
     "/cfg/verimind/Corvane.ini",
     "/data/verimind"},
    {"HomeWhenXdgUnset",
     {.program_folder = "/usr/bin", .program_folder_writable = false, .home = "/home/u"},
     "/home/u/.config/verimind/Corvane.ini",
     "/home/u/.local/share/verimind"},
    {"RelativeXdgIgnored",
     {.program_folder = "/usr/bin",
      .program_folder_writable = false,
      .config_home = "cfg",
      .data_home = "./data",
      .home = "/home/u"},
     "/home/u/.config/verimind/Corvane.ini",
     "/home/u/.local/share/verimind"},
    {"NowhereElseToGo",
     {.program_folder = "/usr/bin", .program_folder_writable = false},
     nullptr,
     nullptr},
};

class FileLocationCases : public ::testing::TestWithParam<LocationCase> {};

TEST_P(FileLocationCases, Chooses) {
  const LocationCase& c = GetParam();
  const FileLocations got = ChooseFileLocations(c.in);
  if (c.settings_file) {
    EXPECT_EQ(got.settings_file, c.settings_file);
    EXPECT_EQ(got.question_folder, c.question_folder);
    EXPECT_EQ(got.description, "Settings are kept in " + FolderOfFile(c.settings_file) +
                                   ", question files in " + c.question_folder + ".");
  } else {
    EXPECT_EQ(got.settings_file, JoinPath(c.in.program_folder, "Corvane.ini"));
    EXPECT_EQ(got.question_folder, c.in.program_folder);
    EXPECT_EQ(got.description, "Settings and question files are kept beside the program, in " +
                                   c.in.program_folder + ".");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FileLocationCases, ::testing::ValuesIn(kLocationCases),
                         [](const ::testing::TestParamInfo<LocationCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(FileLocations, WritableFolderIsOneAFileCanBeMadeIn) {
  test::TempFolder folder;
  EXPECT_TRUE(IsFolderWritable(folder.Path()));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "the probe is removed";
  EXPECT_FALSE(IsFolderWritable(folder.File("missing")));
  EXPECT_FALSE(IsFolderWritable(""));
}

// The test program's folder is writable, so this process keeps its files beside it.
TEST(FileLocations, ThisProcessKeepsFilesBesideTheProgram) {
  EXPECT_EQ(SettingsFilePath(), JoinPath(GetProgramFolder(), "Corvane.ini"));
  EXPECT_EQ(QuestionFolder(), GetProgramFolder());
  EXPECT_NE(FileLocationText().find(GetProgramFolder()), std::string::npos);
}

}  // namespace
}  // namespace vm
