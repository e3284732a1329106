#include "game/screen_state.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vm {
namespace {

// Texts come back from logs and bug reports: whatever their length or letters, a state has
// fifteen places and only an 'X' shows a target.
TEST(ScreenStateText, ReadsBackAsFifteenPlaces) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"", "..............."},
      {".......X.......", ".......X......."},
      {"X", "X.............."},
      {"x..?-X", ".....X........."},
      {"..............XXXX", "..............X"},
  };
  for (const auto& c : cases) {
    const ScreenState state = ScreenState::FromText(c.text);
    EXPECT_EQ(state.Text(), c.expected) << c.text;
    std::ostringstream printed;
    printed << state;
    EXPECT_EQ(printed.str(), c.expected);
  }
}

TEST(ScreenStateText, TargetsOutsideTheFifteenAreNeverShown) {
  ScreenState state;
  EXPECT_TRUE(state.ShowsNothing());
  for (int target : {-1, kTargetCount, 1000}) {
    state.Mark(target);
    EXPECT_FALSE(state.Shows(target));
    EXPECT_EQ(state[static_cast<size_t>(target)], '.');
  }
  EXPECT_TRUE(state.ShowsNothing());
  state.Mark(kTargetPlayAgain);
  EXPECT_TRUE(state.Shows(kTargetPlayAgain));
  EXPECT_EQ(state, "............X..");
  state.Mark(kTargetPlayAgain, false);
  EXPECT_EQ(state, ScreenState());
}

}  // namespace
}  // namespace vm
