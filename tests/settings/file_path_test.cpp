#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "settings/file_path.h"

namespace vm {
namespace {

struct ResolveCase {
  const char* name;
  const char* folder;
  const char* file;
  const char* expected;
};

const ResolveCase kResolveCases[] = {
    {"BareName", "C:\\Games\\Verimind", "Corvane.wav", "C:\\Games\\Verimind\\Corvane.wav"},
    {"FolderWithSlashes", "C:/Games/Verimind/", "Corvane.wav", "C:\\Games\\Verimind\\Corvane.wav"},
    {"FolderWithDoubledBackslashes", "C:\\\\Games\\\\Verimind\\\\\\", "a.wav",
     "C:\\Games\\Verimind\\a.wav"},
    {"DriveLetterUnchanged", "C:\\Games\\Verimind", "D:\\Sounds/x.wav", "D:\\Sounds/x.wav"},
    {"DriveRelativeUnchanged", "C:\\Games\\Verimind", "d:x.wav", "d:x.wav"},
    {"DotDotNotFolded", "C:\\Games\\Verimind", "..\\x.wav", "C:\\Games\\Verimind\\..\\x.wav"},
    // The doubled separator is harmless to every file function.
    {"LeadingBackslashStaysBelowFolder", "C:\\Games\\Verimind", "\\x.wav",
     "C:\\Games\\Verimind\\\\x.wav"},
    {"SubfolderKept", "C:\\Games\\Verimind", "sounds/x.wav", "C:\\Games\\Verimind\\sounds/x.wav"},
    {"NoExtension", "C:\\Games\\Verimind", "beep", "C:\\Games\\Verimind\\beep"},
    {"DotsInNames", "C:\\My.Games\\V", "a.b.wav", "C:\\My.Games\\V\\a.b.wav"},
    {"DriveOnlyFolder", "C:", "x.wav", "C:\\x.wav"},
    {"NetworkShareKept", "\\\\server\\share\\V", "x.wav", "\\\\server\\share\\V\\x.wav"},
    {"EmptyFolder", "", "x.wav", "\\x.wav"},
    {"PosixFolder", "/opt/verimind", "x.wav", "\\opt\\verimind\\x.wav"},
};

class ResolveFilePathCases : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveFilePathCases, Resolves) {
  EXPECT_EQ(ResolveFilePath(GetParam().folder, GetParam().file), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResolveFilePathCases, ::testing::ValuesIn(kResolveCases),
                         [](const ::testing::TestParamInfo<ResolveCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(NativeFilePath, OpensWhatThisSystemUnderstands) {
#ifdef _WIN32
  EXPECT_EQ(NativeFilePath("C:\\V", "sub\\a.wav"), "C:\\V\\sub\\a.wav");
  EXPECT_EQ(NativeFilePath("C:\\V", "D:\\a.wav"), "D:\\a.wav");
#else
  EXPECT_EQ(NativeFilePath("/opt/v", "sub\\a.wav"), "/opt/v/sub/a.wav");
  EXPECT_EQ(NativeFilePath("/opt/v", "..\\a.wav"), "/opt/v/../a.wav");
  EXPECT_EQ(NativeFilePath("/opt/v", "/home/u/a b.wav"), "/home/u/a b.wav");
  EXPECT_EQ(NativeFilePath("/opt/v/", "a.wav"), "/opt/v/a.wav");
#endif
}

TEST(FolderOfFile, CutsBeforeLastSeparator) {
  EXPECT_EQ(FolderOfFile("C:\\Games\\V\\verimind.exe"), "C:\\Games\\V");
  EXPECT_EQ(FolderOfFile("/opt/v/verimind"), "/opt/v");
  EXPECT_EQ(FolderOfFile("verimind.exe"), "");
}

TEST(GetProgramFolder, HoldsTheRunningProgram) {
  const std::string folder = GetProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), kPathSeparator);
#ifdef _WIN32
  const std::string program = JoinPath(folder, "settings_tests.exe");
#else
  const std::string program = JoinPath(folder, "settings_tests");
#endif
  std::FILE* file = std::fopen(program.c_str(), "rb");
  EXPECT_NE(file, nullptr) << program;
  if (file) std::fclose(file);
}

}  // namespace
}  // namespace vm
