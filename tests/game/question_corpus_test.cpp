#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/question_store.h"
#include "tests/support/question_walk.h"

namespace vm {
namespace {

// Every seed of the line fuzzer loads as a question file and looks up like the plain walk,
// so builds without the fuzzer still run them.
TEST(QuestionCorpus, SeedsLoadAndLookUpLikeThePlainWalk) {
  const std::filesystem::path corpus =
      std::filesystem::path(VERIMIND_SOURCE_DIR) / "tests" / "fuzz" / "corpus";
  ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus.string();
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    QuestionStore store;
    ASSERT_TRUE(store.LoadCoreQuestions(entry.path().string())) << entry.path().string();
    EXPECT_EQ(test::FirstDisagreement(store.Core(), 64), std::nullopt) << entry.path().string();
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace vm
