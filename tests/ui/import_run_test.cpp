#include "ui/import_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/question_store.h"
#include "tests/support/process_temp.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

class ImportRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test::ProcessTempFolder() / "import_run";
    fs::create_directories(folder_);
    learned_ = (folder_ / "questions.txt").string();
    theirs_ = (folder_ / "theirs.txt").string();
    std::ofstream(learned_, std::ios::binary) << "1:1:40;2\r\n";
    store_.LoadLearnedQuestions(learned_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  std::string learned_, theirs_;
  QuestionStore store_;
};

// A file of several chunks: the bar moves with each tick and is full at the end, when the
// message says what was done.
TEST_F(ImportRunTest, TicksThroughTheFileAndSaysWhatWasDone) {
  const size_t questions = 2 * kImportQuestionsPerTick + 5;
  {
    std::ofstream out(theirs_, std::ios::binary);
    for (size_t i = 0; i < questions; ++i) out << "2:3:" << 10 * i << ":20:30;1\n";
  }
  ImportRun run;
  std::string message;
  ASSERT_TRUE(run.Start(store_, theirs_, message)) << message;
  EXPECT_TRUE(run.Running());
  EXPECT_EQ(run.Progress(), 0);
  std::vector<int> bar;
  while (run.Tick(message)) bar.push_back(run.Progress());
  EXPECT_EQ(bar, (std::vector<int>{49, 99}));
  EXPECT_FALSE(run.Running());
  EXPECT_EQ(run.Progress(), kImportBarRange);
  EXPECT_EQ(run.ProgressText(), "Importing questions: 4005 of 4005");
  EXPECT_EQ(message, "4005 new questions, 0 already known, 0 in conflict.");
  EXPECT_EQ(store_.GetLearnedCount(), static_cast<int>(questions) + 1);
  EXPECT_EQ(store_.LearnedSinceSave(), 0);
}

TEST_F(ImportRunTest, ARefusedFileAddsNothingAndSaysSo) {
  std::ofstream(theirs_, std::ios::binary) << "GIF89a";
  ImportRun run;
  std::string message;
  EXPECT_FALSE(run.Start(store_, theirs_, message));
  EXPECT_EQ(message,
            "theirs.txt is not a questions file: line 1 is not of the form "
            "lines:words:widths;answer. Nothing was added.");
  EXPECT_FALSE(run.Running());
  EXPECT_FALSE(run.Tick(message));
  EXPECT_EQ(store_.GetLearnedCount(), 1);
}

}  // namespace
}  // namespace vm
