#include "ui/panes.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(PaneTexts, EachPaneKeepsItsOwnTextAndNoOtherPaneIsTaken) {
  PaneTexts texts;
  for (int pane = 0; pane < kPaneCount; ++pane) {
    EXPECT_EQ(texts.Get(pane), "");
    EXPECT_TRUE(texts.Set(pane, "text " + std::to_string(pane)));
  }
  for (int pane : {-1, kPaneCount, 1000}) {
    EXPECT_FALSE(texts.Set(pane, "nowhere")) << pane;
    EXPECT_EQ(texts.Get(pane), "") << pane;
  }
  for (int pane = 0; pane < kPaneCount; ++pane) {
    EXPECT_EQ(texts.Get(pane), "text " + std::to_string(pane));
  }
  EXPECT_TRUE(texts.Set(kGamesPane, ""));
  EXPECT_EQ(texts.Get(kGamesPane), "");
  EXPECT_EQ(texts.Get(kLearnedPane), "text 4");
}

}  // namespace
}  // namespace vm
