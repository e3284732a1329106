#include <gtest/gtest.h>

#include <optional>

#include "ui/button_pictures.h"
#include "ui/main_layout.h"
#include "ui/options_rules.h"
#include "ui/pane_layout.h"

namespace vm {
namespace {

TEST(PaneLayout, FollowsTheClientSize) {
  // Expanded at 96 per inch, and the same window collapsed by 232 pixels.
  const std::array<EdgeRect, kPaneCount> expanded{{
      {9, 309, 152, 326},
      {168, 309, 227, 324},
      {9, 190, 111, 203},
      {112, 190, 222, 203},
      {9, 203, 111, 218},
      {112, 203, 222, 218},
  }};
  EXPECT_EQ(PaneRects(227, 328), expanded);
  const std::array<EdgeRect, kPaneCount> collapsed = PaneRects(227, 96);
  for (int pane = 0; pane < kPaneCount; ++pane) {
    EXPECT_EQ(collapsed[pane], Shifted(expanded[pane], 0, -232)) << pane;
  }
}

TEST(PaneLayout, ColoursFontAndTexts) {
  for (int pane = 0; pane < kPaneCount; ++pane) {
    EXPECT_EQ(PaneColour(pane), pane < 2 ? 0x000000u : 0xFFFFFFu) << pane;
  }
  EXPECT_EQ(kPaneFontHeight, -13);
  EXPECT_FALSE(IsPane(-1));
  EXPECT_TRUE(IsPane(5));
  EXPECT_FALSE(IsPane(6));
  EXPECT_EQ(GamesPaneText(0), "Games: 0");
  EXPECT_EQ(LearnedPaneText(1234), "Learned: 1234");
  EXPECT_EQ(ScreenPaneText(5, {120, -3}), "Screen: 5:120,-3");
}

TEST(ResolutionAdjustment, SizeStepsBySumOfResolutions) {
  struct Case {
    int32_t sum;
    std::optional<WindowSize> size;
  } cases[] = {
      {192, std::nullopt}, {193, std::nullopt}, {194, WindowSize{233, 387}}, {240, {{233, 387}}},
      {241, {{233, 387}}}, {242, {{233, 396}}}, {288, {{233, 396}}},         {289, {{233, 396}}},
      {290, {{233, 455}}}, {384, {{233, 455}}}, {0, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(AdjustedWindowSize(c.sum, 227, 328), c.size) << c.sum;
}

TEST(CollapseGeometry, CollapseThenExpandRestoresEveryRectangle) {
  CollapseGeometry start;
  start.window = {300, 200, 533, 580};
  for (size_t i = 0; i < kPlayButtonLayout.size(); ++i) {
    const ControlPlacement& p = kPlayButtonLayout[i];
    start.buttons[i] = EdgeRectAt(p.x, p.y, p.width, p.height);
  }
  const CollapseGeometry collapsed = ToggledGeometry(start, true);
  EXPECT_EQ(collapsed.window, (EdgeRect{300, 200, 533, 348}));
  EXPECT_EQ(collapsed.buttons[0], (EdgeRect{2, 1, 106, 33}));
  EXPECT_EQ(collapsed.buttons[3], (EdgeRect{119, 36, 223, 68}));
  EXPECT_EQ(ToggledGeometry(collapsed, false), start);
}

TEST(ButtonPictures, PressedThenHighlightedThenDisabled) {
  struct Case {
    bool pressed, highlighted, disabled;
    ButtonLook look;
  } cases[] = {
      {false, false, false, ButtonLook::kNormal}, {false, false, true, ButtonLook::kDisabled},
      {false, true, false, ButtonLook::kHover},   {false, true, true, ButtonLook::kHover},
      {true, false, false, ButtonLook::kPressed}, {true, false, true, ButtonLook::kPressed},
      {true, true, false, ButtonLook::kPressed},  {true, true, true, ButtonLook::kPressed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseButtonLook(c.pressed, c.highlighted, c.disabled), c.look)
        << c.pressed << c.highlighted << c.disabled;
  }
}

TEST(ButtonPictures, SetsPerButtonAndState) {
  struct Case {
    ButtonPictureSet set;
    uint16_t normal, hover, pressed, disabled;
  } cases[] = {
      {AutoPlayPictures(false), 150, 151, 152, 164}, {AutoPlayPictures(true), 153, 154, 155, 159},
      {kPlayHintPictures, 144, 145, 146, 162},       {kShowHintPictures, 147, 148, 149, 163},
      {CollapsePictures(true), 138, 139, 140, 160},  {CollapsePictures(false), 141, 142, 143, 161},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureFor(c.set, ButtonLook::kNormal), c.normal);
    EXPECT_EQ(PictureFor(c.set, ButtonLook::kHover), c.hover);
    EXPECT_EQ(PictureFor(c.set, ButtonLook::kPressed), c.pressed);
    EXPECT_EQ(PictureFor(c.set, ButtonLook::kDisabled), c.disabled);
  }
}

TEST(ButtonPictures, ShowHintNeedsExpandedAndAutoPlayOff) {
  EXPECT_TRUE(ShowHintEnabled(true, false));
  EXPECT_FALSE(ShowHintEnabled(true, true));
  EXPECT_FALSE(ShowHintEnabled(false, false));
  EXPECT_FALSE(ShowHintEnabled(false, true));
}

TEST(OptionRules, SpeedCaptionAndRepair) {
  EXPECT_EQ(PlaySpeedCaption(2), "Play Speed        2  ");
  EXPECT_EQ(PlaySpeedCaption(10), "Play Speed        10  ");
  struct Case {
    int speed, repaired;
  } cases[] = {{1, 1}, {10, 10}, {5, 5}, {0, 2}, {11, 2}, {-7, 2}};
  for (const Case& c : cases) EXPECT_EQ(RepairedPlaySpeed(c.speed), c.repaired) << c.speed;
}

TEST(OptionRules, StoredValuesOutsideAListMeanItsFallback) {
  struct Case {
    int value, position;
  } cases[] = {{0, 0}, {6, 6}, {3, 3}, {7, 6}, {-1, 6}, {-100, 6}, {2147483647, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(ListPosition(c.value, static_cast<int>(kPlayTimeTexts.size()), kNoPlayTimeLimit),
              c.position)
        << c.value;
  }
  EXPECT_EQ(ListPosition(1, static_cast<int>(kPlayModeTexts.size()), kSinglePlayer), 1);
  EXPECT_EQ(ListPosition(2, static_cast<int>(kPlayModeTexts.size()), kSinglePlayer), 0);
}

TEST(OptionRules, UntickingPlayAgainTakesTheLimitAway) {
  struct Case {
    bool was, now;
    PlayAgainEffect effect;
  } cases[] = {
      {true, false, {false, true}},
      {false, true, {true, false}},
      {true, true, {true, false}},
      {false, false, {false, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayAgainClicked(c.was, c.now), c.effect);
  EXPECT_STREQ(kPlayTimeTexts[kNoPlayTimeLimit], "Never Stop");
  EXPECT_STREQ(kPlayModeTexts[0], "Single player");
}

}  // namespace
}  // namespace vm
