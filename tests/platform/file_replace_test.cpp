#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/whole_file.h"
#include "tests/support/temp_folder.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::string text;
  EXPECT_EQ(ReadWholeFile(path, text), FileRead::kRead) << path;
  return text;
}

TEST(ReplaceWholeFile, NewAndOldFilesGetTheTextAndNoTemporaryStays) {
  const struct {
    const char* name;
    bool existed;
  } cases[] = {{"new file", false}, {"old file", true}};
  for (const auto& c : cases) {
    test::TempFolder folder;
    const std::string path = folder.File("list.txt");
    if (c.existed) test::WriteBytes(path, "old text, longer than the new one\r\n");
    ASSERT_TRUE(ReplaceWholeFile(path, "new\r\n")) << c.name;
    EXPECT_EQ(Read(path), "new\r\n") << c.name;
    EXPECT_FALSE(fs::exists(path + ".tmp")) << c.name;
  }
}

// The settings file may be a link into a dotfiles folder: the link stays, its target changes.
TEST(ReplaceWholeFile, ALinkIsFollowed) {
  test::TempFolder folder;
  const std::string target = folder.File("real.ini");
  const std::string link = folder.File("link.ini");
  test::WriteBytes(target, "[a]\r\n");
  std::error_code error;
  fs::create_symlink(target, link, error);
  if (error) GTEST_SKIP() << "no links here";
  ASSERT_TRUE(ReplaceWholeFile(link, "[b]\r\n"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "[b]\r\n");
}

TEST(ReplaceWholeFile, TheOldFilesPermissionsAreKept) {
  test::TempFolder folder;
  const std::string path = folder.File("private.ini");
  test::WriteBytes(path, "x");
  std::error_code error;
  const auto owner_only = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(path, owner_only, error);
  if (error || fs::status(path).permissions() != owner_only) GTEST_SKIP() << "no such rights";
  ASSERT_TRUE(ReplaceWholeFile(path, "y"));
  EXPECT_EQ(fs::status(path).permissions(), owner_only);
}

// A write that fails leaves the old file whole; what it made is removed, what stood in the
// temporary's place and could not be opened is not ours.
TEST(ReplaceWholeFile, AFailedWriteLeavesTheOldFile) {
  test::TempFolder folder;
  const std::string path = folder.File("list.txt");
  test::WriteBytes(path, "kept\r\n");
  fs::create_directory(path + ".tmp");
  EXPECT_FALSE(ReplaceWholeFile(path, "lost\r\n"));
  EXPECT_EQ(Read(path), "kept\r\n");
  EXPECT_TRUE(fs::is_directory(path + ".tmp"));
  fs::remove(path + ".tmp");

  std::error_code error;
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no full device here";
  fs::create_symlink("/dev/full", path + ".tmp", error);
  if (error) GTEST_SKIP() << "no links here";
  EXPECT_FALSE(ReplaceWholeFile(path, "lost\r\n"));
  EXPECT_EQ(Read(path), "kept\r\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
}

}  // namespace
}  // namespace vm
