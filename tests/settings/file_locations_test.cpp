#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "tests/support/temp_folder.h"

namespace vm {
namespace {

struct LocationCase {
  const char* name;
  LocationInputs in;
  const char* settings_file;  // null: everything beside the program
  const char* question_folder;
  const char* description;
};

const LocationCase kLocationCases[] = {
    {"WritableFolderKeepsFilesBeside",
     {.program_folder = "/opt/v", .program_folder_writable = true, .home = "/home/u"},
     nullptr,
     nullptr,
     "Settings, learned questions and bug reports are kept beside the program, in /opt/v."},
    {"WindowsPortableWhenWritable",
     {.program_folder = "D:\\Tools\\V",
      .program_folder_writable = true,
      .local_app_data = "C:\\Users\\u\\AppData\\Local"},
     nullptr,
     nullptr,
     "Settings, learned questions and bug reports are kept beside the program, in D:\\Tools\\V."},
    {"WindowsLocalAppDataUnderProgramFiles",
     {.program_folder = "C:\\Program Files\\V",
      .program_folder_writable = false,
      .local_app_data = "C:\\Users\\u\\AppData\\Local\\"},
     "C:\\Users\\u\\AppData\\Local\\Verimind\\Corvane.ini",
     "C:\\Users\\u\\AppData\\Local\\Verimind",
     "Settings, learned questions and bug reports are kept in "
     "C:\\Users\\u\\AppData\\Local\\Verimind, as the program's folder cannot be written."},
    {"WindowsRelativeLocalAppDataIgnored",
     {.program_folder = "C:\\Program Files\\V",
      .program_folder_writable = false,
      .local_app_data = "AppData"},
     nullptr,
     nullptr,
     "Settings, learned questions and bug reports are kept beside the program, in "
     "C:\\Program Files\\V."},
    {"XdgVariables",
     {.program_folder = "/usr/bin",
      .program_folder_writable = false,
      .config_home = "/cfg/",
      .data_home = "/data",
      .home = "/home/u"},
     "/cfg/verimind/Corvane.ini",
     "/data/verimind",
     "Settings are kept in /cfg/verimind, learned questions and bug reports in /data/verimind."},
    {"HomeWhenXdgUnset",
     {.program_folder = "/usr/bin", .program_folder_writable = false, .home = "/home/u"},
     "/home/u/.config/verimind/Corvane.ini",
     "/home/u/.local/share/verimind",
     nullptr},
    {"RelativeXdgIgnored",
     {.program_folder = "/usr/bin",
      .program_folder_writable = false,
      .config_home = "cfg",
      .data_home = "./data",
      .home = "/home/u"},
     "/home/u/.config/verimind/Corvane.ini",
     "/home/u/.local/share/verimind",
     nullptr},
    {"NowhereElseToGo",
     {.program_folder = "/usr/bin", .program_folder_writable = false},
     nullptr,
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
    EXPECT_EQ(got.data_folder, c.question_folder);
  } else {
    EXPECT_EQ(got.settings_file, JoinPath(c.in.program_folder, "Corvane.ini"));
    EXPECT_EQ(got.question_folder, c.in.program_folder);
    EXPECT_EQ(got.data_folder, c.in.program_folder);
  }
  if (c.description) {
    EXPECT_EQ(got.description, c.description);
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
  EXPECT_EQ(DataFolder(), GetProgramFolder());
  EXPECT_NE(FileLocationText().find(GetProgramFolder()), std::string::npos);
}

// A package puts the program in <prefix>/bin and its read-only files in
// <prefix>/share/verimind; a copy unpacked anywhere keeps them beside the program.
TEST(FileLocations, ShippedFilesComeFromTheShareFolderWhenThereIsOne) {
  test::TempFolder prefix;
  const std::string bin = prefix.File("bin");
  const std::string share = JoinPath(JoinPath(prefix.Path(), "share"), "verimind");
  std::filesystem::create_directories(bin);
  struct Case {
    bool share_folder;
    bool file_in_share;
    std::string expected_folder;
    bool installed;
  } cases[] = {
      {false, false, bin, false},
      {true, false, bin, true},
      {true, true, share, true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(prefix.File("share"));
    if (c.share_folder) std::filesystem::create_directories(share);
    if (c.file_in_share) test::WriteBytes(JoinPath(share, kCoreFileName), "x");
    EXPECT_EQ(ShippedFilePathIn(bin, kCoreFileName), JoinPath(c.expected_folder, kCoreFileName));
    EXPECT_EQ(ShippedFilePathIn(bin + "/", kCoreFileName),
              JoinPath(c.expected_folder, kCoreFileName))
        << "a trailing slash names the same folder";
#ifndef _WIN32
    EXPECT_EQ(IsInstalledProgram(bin), c.installed);
#endif
  }
}

}  // namespace
}  // namespace vm
