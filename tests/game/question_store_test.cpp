#include "game/question_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/file_lock.h"
#include "tests/support/question_walk.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unreadable_file.h"

namespace vm {
namespace {

using namespace std::string_literals;

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

class QuestionStoreTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return folder_.File(name); }

  static std::string Numbered(int i) {
    return std::string("2:3:") + std::to_string(i) + ":20:30;1";
  }

  test::TempFolder folder_;
};

// The learned file's last line without a line feed was cut short by a crash (every writer
// ends its lines with one): not taken. The core file is only ever read, and keeps it.
TEST_F(QuestionStoreTest, LoadsLinesAsWritten) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> core;
    std::vector<std::string> learned;
  } cases[] = {
      {"CR LF", "1:0;1\r\n2:1:30;2\r\n", {"1:0;1", "2:1:30;2"}, {"1:0;1", "2:1:30;2"}},
      {"LF", "1:0;1\n2:1:30;2\n", {"1:0;1", "2:1:30;2"}, {"1:0;1", "2:1:30;2"}},
      {"no final line feed", "1:0;1\r\n2:1:30;2", {"1:0;1", "2:1:30;2"}, {"1:0;1"}},
      {"cut after its CR", "1:0;1\r\n2:1:30;2\r", {"1:0;1", "2:1:30;2"}, {"1:0;1"}},
      {"empty lines kept",
       "1:0;1\r\n\r\n\n2:1:30;2\r\n",
       {"1:0;1", "", "", "2:1:30;2"},
       {"1:0;1", "", "", "2:1:30;2"}},
      {"only a line feed", "\n", {""}, {""}},
      {"empty file", "", {}, {}},
      {"one cut line", "2:3:40:2", {"2:3:40:2"}, {}},
      {"NUL drops the rest of its line",
       "1:0;1\0junk\r\n2:1:30;2\n"s,
       {"1:0;1", "2:1:30;2"},
       {"1:0;1", "2:1:30;2"}},
      {"one CR dropped", "1:0;1\r\r\n", {"1:0;1\r"}, {"1:0;1\r"}},
      {"inner CR kept", "1:0\r;1\n", {"1:0\r;1"}, {"1:0\r;1"}},
  };
  for (const Case& c : cases) {
    const std::string path = PathOf("questions.txt");
    WriteBytes(path, c.bytes);
    QuestionStore store;
    EXPECT_TRUE(store.LoadLearnedQuestions(path)) << c.name;
    EXPECT_EQ(store.Learned().Lines(), c.learned) << c.name;
    EXPECT_TRUE(store.LoadCoreQuestions(path)) << c.name;
    EXPECT_EQ(store.Core().Lines(), c.core) << c.name;
  }
}

TEST_F(QuestionStoreTest, LoadingAppendsAndAMissingFileChangesNothing) {
  const std::string path = PathOf("questions.txt");
  WriteBytes(path, "1:0;1\r\n");
  QuestionStore store;
  EXPECT_TRUE(store.LoadLearnedQuestions(path));
  EXPECT_TRUE(store.LoadLearnedQuestions(path));
  EXPECT_FALSE(store.LoadLearnedQuestions(PathOf("missing.txt")));
  EXPECT_FALSE(store.LoadCoreQuestions(PathOf("missing.txt")));
  EXPECT_EQ(store.GetLearnedCount(), 2);
  EXPECT_EQ(store.Core().Size(), 0u);
}

TEST_F(QuestionStoreTest, LastMatchWinsAcrossFileAndLearnedLines) {
  const std::string path = PathOf("questions.txt");
  WriteBytes(path, "2:3:40:22:61;1\r\n2:3:41:22:61;2\r\n");
  QuestionStore store;
  store.LoadLearnedQuestions(path);
  EXPECT_EQ(store.Find(store.Learned(), "2:3:40:22:61", 3), (QuestionMatch{1, 2}));
  store.Learn("2:3:42:23:60;3");
  EXPECT_EQ(store.Find(store.Learned(), "2:3:40:22:61", 3), (QuestionMatch{2, 3}));
  EXPECT_EQ(store.Find(store.Core(), "2:3:40:22:61", 3), (QuestionMatch{-1, -1}));
}

// The same question with and without ink, in either order and from either copy of the
// program: the last line's rank holds, and ink learned for that rank is kept.
TEST_F(QuestionStoreTest, LinesWithAndWithoutInkMerge) {
  const std::string path = PathOf("questions.txt");
  const std::string sig = "1:2:40:22";
  WriteBytes(path, sig + ";2\r\n");
  QuestionStore store;
  store.LoadLearnedQuestions(path);
  EXPECT_EQ(store.Find(store.Learned(), sig, 3), (QuestionMatch{0, 2, {}}));
  store.Learn(sig + ";2w137m9012");
  EXPECT_EQ(store.Find(store.Learned(), sig, 3), (QuestionMatch{1, 2, {137, 9012}}));
  EXPECT_EQ(ReadBytes(path), sig + ";2\r\n" + sig + ";2w137m9012\r\n");

  // A copy that writes no ink saves the plain line after ours: the ink stays.
  WriteBytes(path, sig + ";2w137m9012\r\n" + sig + ";2\r\n");
  QuestionStore next_run;
  next_run.LoadLearnedQuestions(path);
  EXPECT_EQ(next_run.Find(next_run.Learned(), "1:2:41:21", 3), (QuestionMatch{1, 2, {137, 9012}}));
  // A later line of another rank wins without the ink of the old one.
  next_run.Learn(sig + ";1");
  EXPECT_EQ(next_run.Find(next_run.Learned(), sig, 3), (QuestionMatch{2, 1, {}}));
  next_run.Learn(sig + ";2");
  EXPECT_EQ(next_run.Find(next_run.Learned(), sig, 3), (QuestionMatch{3, 2, {137, 9012}}));
}

TEST_F(QuestionStoreTest, SaveKeepsEveryDistinctLineWithCrLf) {
  const std::string path = PathOf("questions.txt");
  std::string old_file;
  for (int i = 0; i < 3500; ++i) old_file += Numbered(i) + "\r\n";
  WriteBytes(path, old_file);
  QuestionStore store;
  ASSERT_TRUE(store.LoadLearnedQuestions(path));
  store.Learn(Numbered(3500));
  EXPECT_EQ(store.LearnedSinceSave(), 0);
  EXPECT_EQ(ReadBytes(path), old_file + Numbered(3500) + "\r\n");
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // An exact copy of a line is written once; lines that differ only in rank are both kept.
  store.Learn(Numbered(3500));
  store.Learn("2:3:3500:20:30;2");
  QuestionStore next_run;
  next_run.LoadLearnedQuestions(path);
  EXPECT_EQ(next_run.GetLearnedCount(), 3502);
  EXPECT_EQ(next_run.Learned().Lines().back(), "2:3:3500:20:30;2");
}

TEST_F(QuestionStoreTest, EmptyListWritesNothing) {
  QuestionStore store;
  EXPECT_TRUE(store.SaveLearnedQuestions(PathOf("questions.txt")));
  EXPECT_FALSE(fs::exists(PathOf("questions.txt")));
}

TEST_F(QuestionStoreTest, LearningWithoutALearnedFileKeepsCounting) {
  QuestionStore store;
  for (int i = 0; i < 60; ++i) store.Learn(Numbered(i));
  EXPECT_EQ(store.LearnedSinceSave(), 60);
  EXPECT_FALSE(store.SavePending());
  EXPECT_FALSE(fs::exists(".tmp"));
}

TEST_F(QuestionStoreTest, EveryLearnedLineReachesTheFileAtOnce) {
  const std::string learned = PathOf("questions.txt");
  const std::string core = PathOf("questionsCore.txt");
  WriteBytes(core, "1:0;2\n");
  QuestionStore store;
  EXPECT_FALSE(store.LoadLearnedQuestions(learned));
  EXPECT_EQ(store.LearnedState(), LearnedFileState::kMissing);
  store.LoadCoreQuestions(core);

  for (int i = 0; i < 3; ++i) {
    store.Learn(Numbered(i));
    EXPECT_EQ(store.LearnedSinceSave(), 0);
    QuestionStore reread;
    reread.LoadLearnedQuestions(learned);
    EXPECT_EQ(reread.Learned().Lines(), store.Learned().Lines());
  }
  EXPECT_EQ(store.LearnedFileProblem(), "");
  EXPECT_EQ(ReadBytes(core), "1:0;2\n");
}

// Two copies of the program on one learned file: each save keeps what the other wrote, and
// each copy then knows the other's questions.
TEST_F(QuestionStoreTest, SavesMergeWithAnotherCopysLines) {
  const std::string path = PathOf("questions.txt");
  WriteBytes(path, "1:0;1\r\n");
  QuestionStore first;
  QuestionStore second;
  first.LoadLearnedQuestions(path);
  second.LoadLearnedQuestions(path);
  first.Learn("1:1:10;0");
  second.Learn("1:1:50;2");
  first.Learn("1:1:90;3");
  EXPECT_EQ(ReadBytes(path), "1:0;1\r\n1:1:10;0\r\n1:1:50;2\r\n1:1:90;3\r\n");
  EXPECT_EQ(first.Find(first.Learned(), "1:1:51", 3).rank, 2);
  EXPECT_EQ(first.GetLearnedCount(), 4);
}

// A learned line is added at the end of the file itself: a second name of the same file sees
// it, and the file's own lines stay as they were written, line endings included.
TEST_F(QuestionStoreTest, ALearnedLineIsAppendedNotTheFileRewritten) {
  const std::string path = PathOf("questions.txt");
  WriteBytes(path, "1:0;1\n1:1:10;0\n");
  fs::create_hard_link(path, PathOf("same.txt"));
  QuestionStore store;
  store.LoadLearnedQuestions(path);
  store.Learn("1:1:50;2");
  store.Learn("1:1:90;3");
  EXPECT_EQ(ReadBytes(PathOf("same.txt")), "1:0;1\n1:1:10;0\n1:1:50;2\r\n1:1:90;3\r\n");
}

// A line cut short, at start-up or left by another copy since, is cut off before the next line
// is written, so it never glues to it; every whole line is kept.
TEST_F(QuestionStoreTest, ALineCutShortNeverSpoilsTheNextOne) {
  struct Case {
    const char* name;
    std::string at_load;
    std::string added_since;  // by another copy after this one loaded
    std::string file_after;
    std::vector<std::string> lines_after;
  } cases[] = {
      {"cut before start-up", "1:0;1\r\n2:3:4", "", "1:0;1\r\n1:1:50;2\r\n", {"1:0;1", "1:1:50;2"}},
      {"cut after its CR",
       "1:0;1\r\n2:3:40;1\r",
       "",
       "1:0;1\r\n1:1:50;2\r\n",
       {"1:0;1", "1:1:50;2"}},
      {"cut by another copy",
       "1:0;1\r\n",
       "2:3:40:22:61;1\r\n2:3:4",
       "1:0;1\r\n2:3:40:22:61;1\r\n1:1:50;2\r\n",
       {"1:0;1", "2:3:40:22:61;1", "1:1:50;2"}},
      {"only a cut line", "2:3:4", "", "1:1:50;2\r\n", {"1:1:50;2"}},
      {"zeros of a lost write",
       "1:0;1\r\n"s + std::string(64, '\0'),
       "",
       "1:0;1\r\n1:1:50;2\r\n",
       {"1:0;1", "1:1:50;2"}},
  };
  for (const Case& c : cases) {
    const std::string path = PathOf("questions.txt");
    WriteBytes(path, c.at_load);
    QuestionStore store;
    store.LoadLearnedQuestions(path);
    if (!c.added_since.empty())
      std::ofstream(path, std::ios::binary | std::ios::app) << c.added_since;
    store.Learn("1:1:50;2");
    EXPECT_EQ(store.LearnedSinceSave(), 0) << c.name;
    EXPECT_EQ(ReadBytes(path), c.file_after) << c.name;
    QuestionStore reread;
    reread.LoadLearnedQuestions(path);
    EXPECT_EQ(reread.Learned().Lines(), c.lines_after) << c.name;
    EXPECT_FALSE(fs::exists(path + ".tmp")) << c.name;
  }
}

// Another copy of an older kind rewrites the whole file: its lines are taken in, and whatever
// of this list the rewrite lacks is written again.
TEST_F(QuestionStoreTest, AFileRewrittenByAnotherCopyIsReadWhole) {
  const std::string path = PathOf("questions.txt");
  WriteBytes(path, "1:0;1\r\n1:1:10;0\r\n");
  QuestionStore store;
  store.LoadLearnedQuestions(path);
  store.Learn("1:1:50;2");
  WriteBytes(path, "1:0;1\n1:1:10;0\n1:1:70;1\n");  // rewritten with LF, our line lost
  store.Learn("1:1:90;3");
  EXPECT_EQ(ReadBytes(path), "1:0;1\n1:1:10;0\n1:1:70;1\n1:1:50;2\r\n1:1:90;3\r\n");
  EXPECT_EQ(store.Find(store.Learned(), "1:1:70", 3).rank, 1);
  EXPECT_EQ(store.GetLearnedCount(), 5);

  WriteBytes(path, "1:0;1\r\n");  // replaced by an older, shorter file
  store.Learn("1:1:30;0");
  QuestionStore reread;
  reread.LoadLearnedQuestions(path);
  EXPECT_EQ(reread.GetLearnedCount(), 6);
}

TEST_F(QuestionStoreTest, SaveWaitsForAnotherCopysLock) {
  const std::string path = PathOf("questions.txt");
  QuestionStore store;
  store.LoadLearnedQuestions(path);
  {
    FileLock other(path + ".lock", 0);
    ASSERT_TRUE(other.Held());
    store.Learn(Numbered(1));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(store.LearnedSinceSave(), 1);
    EXPECT_EQ(store.LearnedFileProblem(), "questions.txt not saved");
  }
  EXPECT_TRUE(store.SavePending());
  EXPECT_EQ(ReadBytes(path), Numbered(1) + "\r\n");
  EXPECT_EQ(store.LearnedFileProblem(), "");
}

TEST_F(QuestionStoreTest, LearnedLineWithLineFeedReadsBackAsOneLine) {
  QuestionStore store;
  store.Learn("2:1:30;2\n1:0;1");
  EXPECT_EQ(store.Learned().Lines(), std::vector<std::string>{"2:1:30;2"});
}

// Cutting off a line left unfinished takes the one whole write; when it fails, the old file
// stays whole and the lines wait for the next save.
TEST_F(QuestionStoreTest, FailedMendKeepsTheOldFileAndIsRetried) {
  const std::string path = PathOf("questions.txt");
  WriteBytes(path, "1:0;1\r\n2:3:4");
  QuestionStore store;
  store.LoadLearnedQuestions(path);
  // The temporary file cannot be made where a folder of that name stands.
  fs::create_directory(path + ".tmp");
  for (int i = 0; i < 5; ++i) store.Learn(Numbered(i));
  EXPECT_FALSE(store.SaveLearnedQuestions(path));
  EXPECT_EQ(ReadBytes(path), "1:0;1\r\n2:3:4");
  EXPECT_TRUE(fs::is_directory(path + ".tmp"));
  EXPECT_EQ(store.LearnedSinceSave(), 5);

  fs::remove(path + ".tmp");
  store.Learn(Numbered(5));
  EXPECT_EQ(store.LearnedSinceSave(), 0);
  std::string want = "1:0;1\r\n";
  for (int i = 0; i < 6; ++i) want += Numbered(i) + "\r\n";
  EXPECT_EQ(ReadBytes(path), want);
  EXPECT_EQ(store.GetLearnedCount(), 7);
}

// A learned file that is there but cannot be read (locked by another program, a read error)
// would lose everything if replaced by this run's few lines.
TEST_F(QuestionStoreTest, AFileThatCannotBeReadIsNeverReplaced) {
  const std::string path = PathOf("questions.txt");
  WriteBytes(path, "1:0;1\r\n");
  std::string before;
  {
    test::UnreadableFile unreadable(path);
    QuestionStore store;
    EXPECT_FALSE(store.LoadLearnedQuestions(path));
    EXPECT_EQ(store.LearnedState(), LearnedFileState::kUnreadable);
    EXPECT_EQ(store.LearnedFileProblem(), "questions.txt unreadable");
    store.Learn(Numbered(1));
    store.Learn(Numbered(2));
    EXPECT_FALSE(store.SavePending());
    EXPECT_EQ(store.LearnedSinceSave(), 2);
    EXPECT_TRUE(unreadable.Release());
    EXPECT_EQ(ReadBytes(path), "1:0;1\r\n");

    // Once it reads again, the next save keeps its lines and adds this run's.
    EXPECT_TRUE(store.SavePending());
    EXPECT_EQ(store.LearnedFileProblem(), "");
    EXPECT_EQ(store.GetLearnedCount(), 3);
  }
  EXPECT_EQ(ReadBytes(path), "1:0;1\r\n" + Numbered(1) + "\r\n" + Numbered(2) + "\r\n");
}

TEST_F(QuestionStoreTest, FailedReplaceLeavesNoTemporaryFile) {
  // A folder where the file should go cannot be replaced by a file.
  const std::string path = PathOf("questions.txt");
  fs::create_directory(path);
  QuestionStore store;
  store.Learn(Numbered(1));
  EXPECT_FALSE(store.SaveLearnedQuestions(path));
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_EQ(store.LearnedSinceSave(), 1);
}

#ifndef _WIN32
TEST_F(QuestionStoreTest, FullDiskKeepsTheOldFile) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string path = PathOf("questions.txt");
  WriteBytes(path, "old\r\ncut");  // a cut line makes the save a whole write
  fs::create_symlink("/dev/full", path + ".tmp");
  QuestionStore store;
  store.Learn(Numbered(1));
  EXPECT_FALSE(store.SaveLearnedQuestions(path));
  EXPECT_EQ(ReadBytes(path), "old\r\ncut");
  EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
}
#endif

TEST_F(QuestionStoreTest, DamagedFilesLoadAndLookUpLikeThePlainWalk) {
  std::mt19937 rng(7);
  std::string junk(64 * 1024, '\0');
  for (char& c : junk) c = static_cast<char>(rng());
  std::string megabyte_line;
  while (megabyte_line.size() < (1u << 20)) megabyte_line += "1:";
  std::string many_numbers = "1:5000";
  for (int i = 0; i < 5000; ++i) (many_numbers += ':') += std::to_string(5 + i % 116);

  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"binary junk", junk},
      {"NUL bytes", "2:3:40\0:22:61;1\n\0\0\n2:3:40:22:61;2\n"s},
      {"1 MB line", megabyte_line + "\n2:1:30;2\n" + megabyte_line},
      {"thousands of numbers", many_numbers + ";3\r\n" + many_numbers + "\r\n"},
      {"missing ';'", "2:3:40:22:61\r\n1:0\r\n3:1:20\r\n"},
      {"ink",
       "1:2:40:22;2w137m9012\r\n1:2:40:22;2\r\n1:2:41:22;1w90m7\r\n1:2:40:22;2w30m\r\n1:2:40:22;"
       "3w\r\n"
       "1:2:40:22;w5\r\n1:2:40:22;+2w8\r\n1:2:40:23;1\r\n1:2:40:22;1 w4\r\n"},
      {"negative numbers", "-2:-3:-40:-22:-61;-2\r\n-2:-3:-40:-22:-61;1\r\n-1:0;3\r\n"},
  };
  for (const Case& c : cases) {
    const std::string path = PathOf("questionsCore.txt");
    WriteBytes(path, c.bytes);
    QuestionStore store;
    ASSERT_TRUE(store.LoadCoreQuestions(path)) << c.name;
    EXPECT_EQ(test::FirstDisagreement(store.Core(), 200), std::nullopt) << c.name;
  }
}

}  // namespace
}  // namespace vm
