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
    q_.ResetQuestionFlags();
    flags_.ForceRedecide = false;
    q_.AnswerRects = {{10, 10, 29, 29}, {10, 40, 29, 59}, {10, 70, 29, 89}, {10, 100, 29, 119}};
    q_.SortedAnswerRects = {q_.AnswerRects[2], q_.AnswerRects[0], q_.AnswerRects[3],
                            q_.AnswerRects[1]};
  }
  void TearDown() override { WaitForWorker(); }

  void WaitForWorker() {
    for (int i = 0; i < 2000 && flags_.DecisionBusy; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  static Point Centre(const Rect& r) {
    return {r.left + (r.right - r.left + 1) / 2, r.top + (r.bottom - r.top + 1) / 2};
  }

  PlayFlags flags_;
  QuestionFacts q_;
  Random random_{7};
  Engine engine_{flags_, random_};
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
    flags_.AnswerPoint = Point{50, 50};
    WaitForWorker();
    const std::vector<int> got = engine_.ChooseTargets(ScreenState::FromText(c.state), q_);
    if (c.targets.empty()) {
      WaitForWorker();  // nothing to click: the worker clears the answer point
      EXPECT_EQ(flags_.AnswerPoint.load(), kNoAnswerPoint) << c.state;
    } else {
      EXPECT_EQ(got, c.targets) << c.state;
      EXPECT_EQ(flags_.AnswerPoint.load(), kNoAnswerPoint) << c.state;
      EXPECT_FALSE(engine_.DecidedState.has_value());
    }
  }
}

TEST_F(EngineTest, StoredAnswerClicksTheBoxOfItsRank) {
  q_.ChoicesVisible = true;
  q_.LookupResult = {4, 1};
  EXPECT_EQ(engine_.ChooseTargets(ScreenState(), q_), std::vector<int>{kAnswerTarget});
  EXPECT_EQ(flags_.AnswerPoint.load(), Centre(q_.AnswerRects[0]));
  // After the game marks the box, nothing more is clicked on this question.
  q_.AnswerMarked = true;
  flags_.AnswerPoint = kNoAnswerPoint;
  EXPECT_TRUE(engine_.ChooseTargets(ScreenState(), q_).empty());
}

TEST_F(EngineTest, AStoredRankOutsideTheBoxesSelectsNothing) {
  q_.ChoicesVisible = true;
  for (int rank : {-1, 4, 1000}) {
    q_.LookupResult = {0, rank};
    flags_.AnswerPoint = kNoAnswerPoint;
    WaitForWorker();
    EXPECT_TRUE(engine_.ChooseTargets(ScreenState(), q_).empty()) << rank;
  }
}

TEST_F(EngineTest, UnknownQuestionsAreGuessedAmongTheBoxes) {
  q_.ChoicesVisible = true;
  std::vector<Point> seen;
  for (int i = 0; i < 40; ++i) {
    ASSERT_EQ(engine_.ChooseTargets(ScreenState(), q_), std::vector<int>{kAnswerTarget});
    seen.push_back(flags_.AnswerPoint);
  }
  int distinct = 0;
  for (const Rect& r : q_.AnswerRects) {
    distinct += std::count(seen.begin(), seen.end(), Centre(r)) > 0 ? 1 : 0;
  }
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                          [&](Point p) {
                            for (const Rect& r : q_.AnswerRects) {
                              if (p == Centre(r)) return true;
                            }
                            return false;
                          }),
            40);
  EXPECT_GT(distinct, 1);  // each call draws again
  // Hidden choices, or a question already learned: no guess.
  for (bool QuestionFacts::*flag :
       {&QuestionFacts::ChoicesVisible, &QuestionFacts::LearnedThisQuestion}) {
    q_.ChoicesVisible = true;
    q_.LearnedThisQuestion = false;
    q_.*flag = !(q_.*flag);
    flags_.AnswerPoint = kNoAnswerPoint;
    WaitForWorker();
    EXPECT_TRUE(engine_.ChooseTargets(ScreenState(), q_).empty());
  }
}

TEST_F(EngineTest, WorkerStartsOncePerNewScreenAndClearsThePoint) {
  const ScreenState empty;
  flags_.AnswerPoint = Point{5, 5};
  EXPECT_TRUE(engine_.ChooseTargets(empty, q_).empty());
  EXPECT_EQ(engine_.DecidedState, empty);
  WaitForWorker();
  EXPECT_FALSE(flags_.DecisionBusy);
  EXPECT_EQ(flags_.AnswerPoint.load(), kNoAnswerPoint);
  // The same screen again: no new worker, and a point set meanwhile is clicked.
  flags_.AnswerPoint = Point{5, 5};
  EXPECT_EQ(engine_.ChooseTargets(empty, q_), std::vector<int>{kAnswerTarget});
  EXPECT_FALSE(flags_.DecisionBusy);
  // ForceRedecide makes the same screen count as changed, once.
  flags_.ForceRedecide = true;
  EXPECT_TRUE(engine_.ChooseTargets(empty, q_).empty());
  EXPECT_FALSE(flags_.ForceRedecide);
  WaitForWorker();
}

TEST_F(EngineTest, StateSeenWhileBusyIsNotTakenAsPending) {
  flags_.DecisionBusy = true;  // as if a worker ran
  const ScreenState old = ScreenState::FromText("X");
  engine_.PendingState = old;
  engine_.ChooseTargets(ScreenState(), q_);
  EXPECT_EQ(engine_.PendingState, old);
  flags_.DecisionBusy = false;
}

}  // namespace
}  // namespace vm
