#include "game/engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/play_flags.h"
#include "game/reading_state.h"
#include "platform/random.h"

namespace vm {
namespace {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetQuestionFlags();
    DecidedState.clear();
    PendingState.clear();
    ForceRedecide = false;
    AnswerRects = {{10, 10, 29, 29}, {10, 40, 29, 59}, {10, 70, 29, 89}, {10, 100, 29, 119}};
    SortedAnswerRects = {AnswerRects[2], AnswerRects[0], AnswerRects[3], AnswerRects[1]};
    SeedRandom(7);
  }
  void TearDown() override { WaitForWorker(); }

  static void WaitForWorker() {
    for (int i = 0; i < 2000 && DecisionBusy; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  static Point Centre(const Rect& r) {
    return {r.left + (r.right - r.left + 1) / 2, r.top + (r.bottom - r.top + 1) / 2};
  }

  Engine engine_;
};

TEST_F(EngineTest, TheLowestPresentButtonWinsAndPositionsPast12AreIgnored) {
  const struct {
    const char* state;
    std::vector<int> targets;
  } cases[] = {
      {".......X....X..", {7}},
      {"............X..", {12}},
      {"X..............", {0}},
      {".............XX", {}},
  };
  for (const auto& c : cases) {
    AnswerPoint = Point{50, 50};
    WaitForWorker();
    const std::vector<int> got = engine_.ChooseTargets(c.state);
    if (c.targets.empty()) {
      WaitForWorker();  // nothing to click: the worker clears the answer point
      EXPECT_EQ(AnswerPoint.load(), kNoAnswerPoint) << c.state;
    } else {
      EXPECT_EQ(got, c.targets) << c.state;
      EXPECT_EQ(AnswerPoint.load(), kNoAnswerPoint) << c.state;
      EXPECT_TRUE(DecidedState.empty());
    }
  }
}

TEST_F(EngineTest, StoredAnswerClicksTheBoxOfItsRank) {
  ChoicesVisible = true;
  LookupResult = {4, 1};
  EXPECT_EQ(engine_.ChooseTargets(std::string(15, '.')), std::vector<int>{kAnswerTarget});
  EXPECT_EQ(AnswerPoint.load(), Centre(AnswerRects[0]));
  // After the game marks the box, nothing more is clicked on this question.
  AnswerMarked = true;
  AnswerPoint = kNoAnswerPoint;
  EXPECT_TRUE(engine_.ChooseTargets(std::string(15, '.')).empty());
}

TEST_F(EngineTest, AStoredRankOutsideTheBoxesSelectsNothing) {
  ChoicesVisible = true;
  for (int rank : {-1, 4, 1000}) {
    LookupResult = {0, rank};
    AnswerPoint = kNoAnswerPoint;
    WaitForWorker();
    EXPECT_TRUE(engine_.ChooseTargets(std::string(15, '.')).empty()) << rank;
  }
}

TEST_F(EngineTest, UnknownQuestionsAreGuessedAmongTheBoxes) {
  ChoicesVisible = true;
  std::vector<Point> seen;
  for (int i = 0; i < 40; ++i) {
    ASSERT_EQ(engine_.ChooseTargets(std::string(15, '.')), std::vector<int>{kAnswerTarget});
    seen.push_back(AnswerPoint);
  }
  int distinct = 0;
  for (const Rect& r : AnswerRects) {
    distinct += std::count(seen.begin(), seen.end(), Centre(r)) > 0 ? 1 : 0;
  }
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                          [&](Point p) {
                            for (const Rect& r : AnswerRects) {
                              if (p == Centre(r)) return true;
                            }
                            return false;
                          }),
            40);
  EXPECT_GT(distinct, 1);  // each call draws again
  // Hidden choices, or a question already learned: no guess.
  for (auto set : {+[] { ChoicesVisible = false; }, +[] { LearnedThisQuestion = true; }}) {
    ChoicesVisible = true;
    LearnedThisQuestion = false;
    set();
    AnswerPoint = kNoAnswerPoint;
    WaitForWorker();
    EXPECT_TRUE(engine_.ChooseTargets(std::string(15, '.')).empty());
  }
}

TEST_F(EngineTest, WorkerStartsOncePerNewScreenAndClearsThePoint) {
  const std::string empty(15, '.');
  AnswerPoint = Point{5, 5};
  EXPECT_TRUE(engine_.ChooseTargets(empty).empty());
  EXPECT_EQ(DecidedState, empty);
  WaitForWorker();
  EXPECT_FALSE(DecisionBusy);
  EXPECT_EQ(AnswerPoint.load(), kNoAnswerPoint);
  // The same screen again: no new worker, and a point set meanwhile is clicked.
  AnswerPoint = Point{5, 5};
  EXPECT_EQ(engine_.ChooseTargets(empty), std::vector<int>{kAnswerTarget});
  EXPECT_FALSE(DecisionBusy);
  // ForceRedecide makes the same screen count as changed, once.
  ForceRedecide = true;
  EXPECT_TRUE(engine_.ChooseTargets(empty).empty());
  EXPECT_FALSE(ForceRedecide);
  WaitForWorker();
}

TEST_F(EngineTest, StateSeenWhileBusyIsNotTakenAsPending) {
  DecisionBusy = true;  // as if a worker ran
  PendingState = "old";
  engine_.ChooseTargets(std::string(15, '.'));
  EXPECT_EQ(PendingState, "old");
  DecisionBusy = false;
}

}  // namespace
}  // namespace vm
