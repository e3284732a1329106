#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialog_harness.h"
#include "game/game_screen.h"
#include "image/templates.h"
#include "recording_hooks.h"
#include "tests/support/test_images.h"
#include "ui/button_pictures.h"
#include "ui/hint_picture.h"
#include "ui/main_layout.h"
#include "ui/resource_ids.h"
#include "ui/win32/main_dialog.h"

namespace vm {
namespace {

constexpr Colour kRed = MakeColour(220, 20, 20);
constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kGreen = MakeColour(0, 160, 0);

// Pixels of shot at (sx, sy) that differ from picture at (px, py), over w x h.
int Differences(const ImageBuffer& shot, int32_t sx, int32_t sy, const ImageBuffer& picture,
                int32_t px, int32_t py, int32_t w, int32_t h) {
  int count = 0;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      if (shot.PixelAt(sx + x, sy + y) != picture.PixelAt(px + x, py + y)) ++count;
    }
  }
  return count;
}

bool Inside(const EdgeRect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

class SkinPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveSettingsFile();
    Settings = SettingsRecord{};
    SetCursorPos(0, 0);  // no button lights up by accident
    dialog_ = std::make_unique<CBaseTemplateDlg>(&hooks_);
    ASSERT_TRUE(dialog_->Create());
    dialog_->HintDisplay().ShowGame(&game_);
    PumpFor(200);
  }
  void TearDown() override {
    dialog_.reset();
    RemoveSettingsFile();
  }

  HWND hwnd() const { return dialog_->GetSafeHwnd(); }
  ImageBuffer Shot() {
    PumpFor(100);
    return CaptureClient(hwnd());
  }
  // How the button of this id shows the picture, cut to the button's size.
  int ButtonDifferences(const ImageBuffer& shot, int id, uint16_t picture) {
    const EdgeRect r = ControlRect(hwnd(), id);
    return Differences(shot, r.left, r.top, pictures_.Picture(picture), 0, 0, r.right - r.left,
                       r.bottom - r.top);
  }
  // The hint display's pixel (x, y) on the dialog.
  Colour DisplayPixel(const ImageBuffer& shot, int32_t x, int32_t y) {
    const EdgeRect display = ControlRect(hwnd(), IDC_HINT_DISPLAY);
    return shot.PixelAt(display.left + x, display.top + y);
  }
  Colour SkinAtDisplay(int32_t x, int32_t y) {
    const EdgeRect display = ControlRect(hwnd(), IDC_HINT_DISPLAY);
    return pictures_.Picture(IDB_SKIN_BACKGROUND).PixelAt(display.left + x, display.top + y);
  }

  const TemplateCache pictures_;  // the embedded ones the dialog shows
  RecordingHooks hooks_;
  GameScreen game_{ActivePlatform()};  // the pictures the hint display shows
  std::unique_ptr<CBaseTemplateDlg> dialog_;
};

TEST_F(SkinPaintTest, SkinAndDisplayJoinSeamlesslyAroundButtonsAndPanes) {
  const ImageBuffer shot = Shot();
  const ImageBuffer skin = LoadPicture(IDB_SKIN_BACKGROUND, "");
  ASSERT_EQ(shot.Width(), skin.Width());
  ASSERT_EQ(shot.Height(), skin.Height());
  int outside = 0;
  int text_pixels = 0;
  for (int32_t y = 0; y < shot.Height(); ++y) {
    for (int32_t x = 0; x < shot.Width(); ++x) {
      if (shot.PixelAt(x, y) == skin.PixelAt(x, y)) continue;
      bool covered = false;
      for (const ControlPlacement& p : kPlayButtonLayout) {
        covered = covered || Inside(EdgeRectAt(p.x, p.y, p.width, p.height), x, y);
      }
      for (int pane : {kGamesPane, kLearnedPane}) {
        if (Inside(dialog_->PaneRect(pane), x, y)) {
          covered = true;
          ++text_pixels;
        }
      }
      if (!covered) ++outside;
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(text_pixels, 20);
}

TEST_F(SkinPaintTest, ButtonsShowTheirPicturesCutNotScaled) {
  const ImageBuffer shot = Shot();
  EXPECT_EQ(ButtonDifferences(shot, IDC_AUTOPLAY, 150), 0);
  EXPECT_EQ(ButtonDifferences(shot, IDC_SHOW_HINT, 147), 0);
  EXPECT_EQ(ButtonDifferences(shot, IDC_PLAY_HINT, 144), 0);
  EXPECT_EQ(ButtonDifferences(shot, IDC_COLLAPSE, 138), 0);

  dialog_->SetAutoPlayLook(true);
  SendMessageA(GetDlgItem(hwnd(), IDC_COLLAPSE), BM_SETSTATE, TRUE, 0);
  const ImageBuffer playing = Shot();
  EXPECT_EQ(ButtonDifferences(playing, IDC_AUTOPLAY, 153), 0);
  EXPECT_EQ(ButtonDifferences(playing, IDC_PLAY_HINT, 162), 0);  // disabled
  EXPECT_EQ(ButtonDifferences(playing, IDC_SHOW_HINT, 163), 0);
  EXPECT_EQ(ButtonDifferences(playing, IDC_COLLAPSE, 140), 0);  // pressed
}

TEST_F(SkinPaintTest, ButtonLightsUpUnderThePointer) {
  HWND button = GetDlgItem(hwnd(), IDC_AUTOPLAY);
  RECT r{};
  GetWindowRect(button, &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(50, 16));
  EXPECT_TRUE(dialog_->AutoPlayButton().Highlighted());
  EXPECT_EQ(GetCapture(), button);
  EXPECT_EQ(ButtonDifferences(Shot(), IDC_AUTOPLAY, 151), 0);

  SetCursorPos(0, 0);
  POINT p{0, 0};
  ScreenToClient(button, &p);
  SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  EXPECT_FALSE(dialog_->AutoPlayButton().Highlighted());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(ButtonDifferences(Shot(), IDC_AUTOPLAY, 150), 0);
}

TEST_F(SkinPaintTest, PaneTextsAreBlackOnTheBarAndWhiteAboveTheButtons) {
  const ImageBuffer before = Shot();
  dialog_->SetPaneText(kStatusPane, "Monitoring game...", true);
  dialog_->SetPaneText(kGamesPane, "Games: 12", true);
  const ImageBuffer after = Shot();
  int dark = 0;
  int light = 0;
  int elsewhere = 0;
  for (int32_t y = 0; y < after.Height(); ++y) {
    for (int32_t x = 0; x < after.Width(); ++x) {
      const Colour c = after.PixelAt(x, y);
      if (c == before.PixelAt(x, y)) continue;
      if (Inside(dialog_->PaneRect(kStatusPane), x, y)) {
        dark += RedOf(c) < 80 && GreenOf(c) < 80 && BlueOf(c) < 80;
      } else if (Inside(dialog_->PaneRect(kGamesPane), x, y)) {
        light += RedOf(c) > 200 && GreenOf(c) > 200 && BlueOf(c) > 200;
      } else {
        ++elsewhere;
      }
    }
  }
  EXPECT_GT(dark, 30);
  EXPECT_GT(light, 5);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(SkinPaintTest, ALargerClientContinuesTheSkinsEdges) {
  const EdgeRect window = WindowRectOf(hwnd());
  SetWindowPos(hwnd(), nullptr, 0, 0, window.right - window.left + 6,
               window.bottom - window.top + 9, SWP_NOMOVE | SWP_NOZORDER);
  const ImageBuffer shot = Shot();
  const ImageBuffer skin = LoadPicture(IDB_SKIN_BACKGROUND, "");
  ASSERT_EQ(shot.Width(), skin.Width() + 6);
  ASSERT_EQ(shot.Height(), skin.Height() + 9);
  const int32_t last_x = skin.Width() - 1;
  const int32_t last_y = skin.Height() - 1;
  int wrong = 0;
  for (int32_t y = 0; y < shot.Height(); ++y) {
    for (int32_t x = 0; x < shot.Width(); ++x) {
      if (x <= last_x && y <= last_y) continue;
      if (Inside(dialog_->PaneRect(kStatusPane), x, y)) continue;
      wrong += shot.PixelAt(x, y) != skin.PixelAt(std::min(x, last_x), std::min(y, last_y));
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(SkinPaintTest, CollapsedSkinIsDrawnFromRow232) {
  dialog_->OnCollapse();
  const ImageBuffer shot = Shot();
  const ImageBuffer skin = LoadPicture(IDB_SKIN_BACKGROUND, "");
  ASSERT_EQ(shot.Height(), 96);
  // The strip between the counters and the buttons, and the left margin beside the buttons.
  EXPECT_EQ(Differences(shot, 0, 0, skin, 0, 232, shot.Width(), 1), 0);
  EXPECT_EQ(Differences(shot, 0, 80, skin, 0, 312, 9, 16), 0);
  EXPECT_EQ(ButtonDifferences(shot, IDC_COLLAPSE, 141), 0);  // "Expand"
}

TEST_F(SkinPaintTest, HintDisplayShowsTheFirstButtonWithWhiteTransparent) {
  ImageBuffer picture = test::Filled(40, 20, kRed);
  picture.SetPixel(5, 5, kWhite);
  game_.Reader().Kept().ButtonPictures[4] = picture;
  game_.Reader().Kept().ButtonPictures[12] = test::Filled(30, 10, kGreen);
  dialog_->HintDisplay().SetScreenState("....X.......X..");
  ImageBuffer shot = Shot();
  EXPECT_EQ(DisplayPixel(shot, 60, 80), kRed);
  EXPECT_EQ(DisplayPixel(shot, 99, 99), kRed);
  EXPECT_EQ(DisplayPixel(shot, 65, 85), SkinAtDisplay(65, 85));
  EXPECT_EQ(DisplayPixel(shot, 100, 80), SkinAtDisplay(100, 80));

  dialog_->HintDisplay().SetScreenState("............X..");
  shot = Shot();
  EXPECT_EQ(DisplayPixel(shot, 60, 60), kGreen);
  EXPECT_EQ(DisplayPixel(shot, 60, 80), SkinAtDisplay(60, 80));
}

// Pixels of the arrow on a button's place, (60, 80), as drawn and as drawn over.
struct ArrowPixels {
  int drawn = 0;
  int wrong = 0;
};
ArrowPixels ArrowOnButton(const ImageBuffer& shot, const EdgeRect& display) {
  const ImageBuffer arrow = LoadPicture(IDB_HINT_ARROW, "");
  ArrowPixels pixels;
  for (int32_t y = 0; y < arrow.Height(); ++y) {
    for (int32_t x = 0; x < arrow.Width(); ++x) {
      if (arrow.PixelAt(x, y) == kWhite) continue;
      const Colour c = shot.PixelAt(display.left + 48 + x, display.top + 68 + y);
      (c == arrow.PixelAt(x, y) ? pixels.drawn : pixels.wrong) += 1;
    }
  }
  return pixels;
}

TEST_F(SkinPaintTest, ArrowMarksTheChosenButton) {
  game_.Reader().Kept().ButtonPictures[4] = test::Filled(40, 20, kRed);
  dialog_->HintDisplay().SetScreenState("....X..........");
  Shot();
  dialog_->HintDisplay().SetTargets({4});
  const ArrowPixels arrow = ArrowOnButton(Shot(), ControlRect(hwnd(), IDC_HINT_DISPLAY));
  EXPECT_GT(arrow.drawn, 50);
  EXPECT_EQ(arrow.wrong, 0);
}

TEST_F(SkinPaintTest, WithoutAlwaysHintAShownHintStaysUntilTheScreenChanges) {
  Settings.AlwaysHint = false;
  game_.Reader().Kept().ButtonPictures[4] = test::Filled(40, 20, kRed);
  game_.Reader().Kept().ButtonPictures[5] = test::Filled(40, 20, kGreen);
  const EdgeRect display = ControlRect(hwnd(), IDC_HINT_DISPLAY);
  KestleDisplay& hints = dialog_->HintDisplay();
  hints.SetScreenState("....X..........");
  hints.SetTargets({4});  // Show Hint
  for (int read = 0; read < 4; ++read) {
    hints.SetScreenState("....X..........");  // the watching reads, every 500 ms
    EXPECT_GT(ArrowOnButton(Shot(), display).drawn, 50) << read;
  }
  hints.SetScreenState(".....X.........");
  EXPECT_EQ(ArrowOnButton(Shot(), display).drawn, 0);
}

TEST_F(SkinPaintTest, AnswerAreaThumbnailAndItsArrow) {
  game_.Reader().Kept().AnswerAreaPicture = test::Filled(321, 434, kGreen);
  game_.Reader().Kept().AnswerAreaRect = {100, 50, 420, 483};
  game_.Flags().AnswerPoint = Point{260, 268};
  dialog_->HintDisplay().SetScreenState("...............");
  dialog_->HintDisplay().SetTargets({14});
  const ImageBuffer shot = Shot();
  EXPECT_EQ(DisplayPixel(shot, 1, 6), kGreen);
  EXPECT_EQ(DisplayPixel(shot, 210, 165), kGreen);
  EXPECT_EQ(DisplayPixel(shot, 211, 100), SkinAtDisplay(211, 100));
  EXPECT_EQ(DisplayPixel(shot, 100, 166), SkinAtDisplay(100, 166));
  EXPECT_EQ(DisplayPixel(shot, 0, 100), SkinAtDisplay(0, 100));
  // Marker (105, 86): the arrow's red shaft runs down its middle column.
  const ImageBuffer arrow = LoadPicture(IDB_HINT_ARROW, "");
  EXPECT_EQ(DisplayPixel(shot, 105 - 12 + 11, 86 - 12 + 11), arrow.PixelAt(11, 11));
}

// Every pixel says where it is, so a copy that is flipped, shifted or scaled wrongly shows.
ImageBuffer CoordinatePicture(int32_t w, int32_t h) {
  ImageBuffer image(w, h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      image.SetPixel(x, y, MakeColour(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90));
    }
  }
  return image;
}

TEST_F(SkinPaintTest, HintDisplayShowsThePortablePicturePixelForPixel) {
  Settings.AlwaysHint = false;  // the arrow stays however often the display is painted
  KeptReading& kept = game_.Reader().Kept();
  kept.ButtonPictures[4] = CoordinatePicture(40, 20);
  kept.AnswerAreaPicture = CoordinatePicture(240, 200);
  kept.AnswerAreaRect = {100, 50, 339, 249};
  game_.Flags().AnswerPoint = Point{220, 150};
  struct Case {
    std::string state;
    std::vector<int> targets;
  } cases[] = {{"....X..........", {4}}, {"...............", {kAnswerTarget}}};
  const EdgeRect r = ControlRect(hwnd(), IDC_HINT_DISPLAY);
  const HintSources sources{pictures_.Picture(IDB_SKIN_BACKGROUND),
                            {r.left, r.top},
                            pictures_.Picture(IDB_HINT_ARROW),
                            kept.ButtonPictures,
                            kept.AnswerAreaPicture,
                            kept.AnswerAreaRect};
  for (const Case& c : cases) {
    dialog_->HintDisplay().SetScreenState(c.state);
    dialog_->HintDisplay().SetTargets(c.targets);
    HintPicture expected;
    expected.SetScreenState(c.state);
    expected.SetTargets(c.targets, game_.Flags().AnswerPoint.load(), kept.AnswerAreaRect);
    ASSERT_NE(expected.Markers().Marker(), kNoMarker) << c.state;
    const ImageBuffer picture = expected.Paint(r.right - r.left, r.bottom - r.top, sources, false);
    EXPECT_EQ(Differences(Shot(), r.left, r.top, picture, 0, 0, picture.Width(), picture.Height()),
              0)
        << c.state;
  }
}

}  // namespace
}  // namespace vm
