#include "game/question_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/question_store.h"
#include "tests/support/temp_folder.h"

namespace vm {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

TEST(QuestionLineForm, OnlyTheFormTheProgramWritesPasses) {
  const struct {
    const char* line;
    bool question;
  } cases[] = {
      {"2:5:40:22:61:35:18;2", true},
      {"1:0;1", true},
      {"1:2:40:22;2w137m9012", true},
      {"1:2:40:22;2w137", true},
      {"2:5:40;2", false},  // fewer widths than words
      {"1:0;4", false},
      {"1:0", false},
      {"1:0;", false},
      {"a:0;1", false},
      {"1:0;1 ", false},
      {"-1:0;1", false},
      {"1::0;1", false},
      {"1:0;1w", false},
      {"1:0;1m5", false},
      {"1:0;12", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsQuestionLine(c.line), c.question) << c.line;
}

class QuestionImportTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return folder_.File(name); }
  test::TempFolder folder_;
};

TEST_F(QuestionImportTest, AddsWhatTheFileLacksAndListsConflicts) {
  const std::string ours = "1:1:40;2\r\n1:2:30:30;1\r\n";
  struct Case {
    const char* name;
    std::string theirs;
    std::string core;
    ImportCounts counts;
    std::string added;      // the lines the learned file gains
    std::string conflicts;  // the conflicts file; empty: none written
  } cases[] = {
      {"new, known and in conflict",
       "1:1:41;2\r\n1:2:30:31;3\r\n2:2:10:10;0\r\n",
       "",
       {1, 1, 1},
       "2:2:10:10;0\r\n",
       "1:2:30:31;3\r\n"},
      {"line feeds only",
       "2:2:10:10;0\n2:1:50;1w12m40\n",
       "",
       {2, 0, 0},
       "2:2:10:10;0\r\n2:1:50;1w12m40\r\n",
       ""},
      {"the file's own later line answers",
       "2:2:10:10;0\r\n2:2:11:10;3\r\n",
       "",
       {1, 0, 0},
       "2:2:11:10;3\r\n",
       ""},
      {"known from the core list", "3:1:9;1\r\n", "3:1:9;1\r\n", {0, 1, 0}, "", ""},
      {"in conflict with the core list",
       "3:1:9;2\r\n",
       "3:1:9;1\r\n",
       {0, 0, 1},
       "",
       "3:1:9;2\r\n"},
      {"empty lines and a cut last line",
       "\r\n2:2:10:10;0\r\n\r\n2:2:1",
       "",
       {1, 0, 0},
       "2:2:10:10;0\r\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string learned = PathOf("questions.txt");
    WriteBytes(learned, ours);
    fs::remove(ConflictsPathFor(learned));
    WriteBytes(PathOf("theirs.txt"), c.theirs);
    WriteBytes(PathOf("core.txt"), c.core);
    QuestionStore store;
    store.LoadLearnedQuestions(learned);
    store.LoadCoreQuestions(PathOf("core.txt"));

    QuestionImport import;
    std::string refusal;
    ASSERT_TRUE(import.Open(PathOf("theirs.txt"), learned, refusal)) << refusal;
    while (import.Step(store, 1)) {
    }
    EXPECT_EQ(import.Counts().added, c.counts.added);
    EXPECT_EQ(import.Counts().known, c.counts.known);
    EXPECT_EQ(import.Counts().conflicts, c.counts.conflicts);
    std::string summary;
    EXPECT_TRUE(FinishImport(import, learned, summary));
    EXPECT_EQ(ReadBytes(learned), ours + c.added);
    EXPECT_EQ(store.LearnedSinceSave(), 0);
    EXPECT_EQ(fs::exists(ConflictsPathFor(learned)), !c.conflicts.empty());
    if (!c.conflicts.empty()) {
      EXPECT_EQ(ReadBytes(ConflictsPathFor(learned)), c.conflicts);
    }
  }
}

TEST_F(QuestionImportTest, SaysWhatItDidInASentence) {
  const std::string learned = PathOf("questions.txt");
  WriteBytes(learned, "1:1:40;2\r\n");
  WriteBytes(PathOf("theirs.txt"), "1:1:40;3\r\n2:2:10:10;0\r\n");
  QuestionStore store;
  store.LoadLearnedQuestions(learned);
  QuestionImport import;
  std::string refusal;
  ASSERT_TRUE(import.Open(PathOf("theirs.txt"), learned, refusal));
  while (import.Step(store, 10)) {
  }
  std::string summary;
  ASSERT_TRUE(FinishImport(import, learned, summary));
  EXPECT_EQ(summary,
            "1 new question, 0 already known, 1 in conflict. Your own answers were kept; "
            "the other file's are listed in " +
                ConflictsPathFor(learned) + ".");
  EXPECT_EQ(fs::path(ConflictsPathFor(learned)).filename(), "questions-conflicts.txt");
}

TEST_F(QuestionImportTest, AFileThatIsNotAQuestionsFileIsRefusedWithTheReason) {
  const std::string learned = PathOf("questions.txt");
  struct Case {
    const char* name;
    std::string bytes;  // written to theirs.txt
    std::string path;   // opened instead of theirs.txt when given
    std::string refusal;
  } cases[] = {
      {"text", "2:2:10:10;0\r\nDear diary\r\n", "",
       "theirs.txt is not a questions file: line 2 is not of the form lines:words:widths;answer."},
      {"a picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, "",
       "theirs.txt is not a questions file: line 1 is not of the form "
       "lines:words:widths;answer."},
      {"empty", "", "", "theirs.txt holds no questions."},
      {"only empty lines", "\r\n\n", "", "theirs.txt holds no questions."},
      {"missing", "", PathOf("missing.txt"), "missing.txt could not be read."},
      {"the learned file", "", learned,
       "questions.txt is the file the program learns into; it already knows its lines."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(learned, "1:1:40;2\r\n");
    WriteBytes(PathOf("theirs.txt"), c.bytes);
    QuestionStore store;
    store.LoadLearnedQuestions(learned);
    QuestionImport import;
    std::string refusal;
    EXPECT_FALSE(import.Open(c.path.empty() ? PathOf("theirs.txt") : c.path, learned, refusal));
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_FALSE(import.Step(store, 100));
    EXPECT_EQ(store.GetLearnedCount(), 1);
    EXPECT_EQ(ReadBytes(learned), "1:1:40;2\r\n");
  }
}

// A large file goes in a chunk at a time; the game learns between the chunks and nothing of
// either is lost.
TEST_F(QuestionImportTest, ALargeFileGoesInByChunksWhileTheGameLearns) {
  const std::string learned = PathOf("questions.txt");
  std::string theirs;
  for (int i = 0; i < 1000; ++i) theirs += "2:3:" + std::to_string(10 * i) + ":20:30;1\n";
  WriteBytes(PathOf("theirs.txt"), theirs);
  QuestionStore store;
  store.LoadLearnedQuestions(learned);
  QuestionImport import;
  std::string refusal;
  ASSERT_TRUE(import.Open(PathOf("theirs.txt"), learned, refusal));
  ASSERT_EQ(import.Total(), 1000u);
  int steps = 0;
  size_t done = 0;
  while (import.Step(store, 64)) {
    EXPECT_GT(import.Done(), done);
    done = import.Done();
    store.Learn("1:1:" + std::to_string(steps++) + ";2");
  }
  EXPECT_EQ(steps, 15);
  EXPECT_EQ(import.Counts().added, 1000);
  QuestionStore reread;
  reread.LoadLearnedQuestions(learned);
  EXPECT_EQ(reread.GetLearnedCount(), 1015);
  EXPECT_EQ(reread.Find(reread.Learned(), "2:3:9990:20:30", 3).rank, 1);
}

}  // namespace
}  // namespace vm
