// Which browser window the tracker searches while no game is located: several browsers on the
// fake desktop, some showing rendered screens of the practice board, read at the monitor's pace.
#include "game/browser_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/game_screen.h"
#include "image/image_file.h"
#include "image/templates.h"
#include "platform/fake_platform.h"
#include "settings/settings.h"
#include "tests/support/test_images.h"

namespace vm::test {
namespace {

constexpr uint32_t kMonitorMs = 500;
constexpr int kReadsInThreeSeconds = 3000 / kMonitorMs;

// Tells the tracker's captures apart: whole windows, and the thin strips a change shows in.
class CountingFake : public FakePlatform {
 public:
  using FakePlatform::FakePlatform;
  bool CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) override {
    ++(RectWidth(rect) > 1 && RectHeight(rect) > 1 ? whole : strips);
    return FakePlatform::CaptureScreenRegion(window, rect, out);
  }
  int whole = 0;
  int strips = 0;
};

class BrowserChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings = SettingsRecord();
    SetPlatform(&fake_);
    screen_ = std::make_unique<GameScreen>(fake_);
  }
  void TearDown() override {
    screen_.reset();
    SetPlatform(nullptr);
    Settings = SettingsRecord();
  }

  static ImageBuffer Board(const std::string& name) {
    return LoadImageFile(std::string(VERIMIND_SOURCE_DIR) + "/tests/fixtures/board/" + name);
  }
  // An ordinary page of one colour, in a window just large enough to be a browser's, or as
  // large as the board's.
  static ImageBuffer Page(Colour colour, bool board_size = false) {
    return board_size ? Filled(864, 689, colour) : Filled(452, 402, colour);
  }

  // A browser window behind those added before, in its own place of a grid; its picture is
  // one pixel larger than the window, as the board's screenshots are.
  WindowHandle AddBrowser(const ImageBuffer& picture) {
    const int32_t x = 880 * (added_ % 4), y = 700 * (added_ / 4);
    ++added_;
    return fake_.AddWindow({0,
                            "Chrome_WidgetWin_1",
                            "Page - Chromium",
                            {x, y, x + picture.Width() - 1, y + picture.Height() - 1},
                            true,
                            false,
                            picture});
  }
  // Pages front-most first; those that turn to the game later are of the board's size.
  std::vector<WindowHandle> AddPages(int count, std::vector<int> board_size = {}) {
    std::vector<WindowHandle> windows;
    for (int i = 0; i < count; ++i) {
      const bool big = std::find(board_size.begin(), board_size.end(), i) != board_size.end();
      windows.push_back(AddBrowser(Page(0x202020 + 0x101010 * i, big)));
    }
    return windows;
  }

  // One read of the monitor timer.
  bool Read() {
    fake_.tick += kMonitorMs;
    return screen_->Tracker().LocateGame();
  }
  // A read of a desktop without the game: it captures one whole window at most.
  void ReadWithoutGame() {
    const int whole = fake_.whole;
    EXPECT_FALSE(Read());
    EXPECT_LE(fake_.whole - whole, 1) << "at tick " << fake_.tick;
  }
  // Reads until located, at most the given number; the number of reads taken, or -1.
  int ReadsToLocate(int limit) {
    for (int read = 1; read <= limit; ++read) {
      if (Read()) return read;
    }
    return -1;
  }
  // Reads until every new browser window has been searched whole, one per read.
  void Settle(size_t windows) {
    for (size_t i = 0; i < windows + 1; ++i) ReadWithoutGame();
  }

  CountingFake fake_{3600, 2100};
  std::unique_ptr<GameScreen> screen_;
  int added_ = 0;
};

TEST_F(BrowserChoiceTest, SearchedPagesCostOnlyTheirStripsUntilTheyChange) {
  for (int count : {1, 4, 10}) {
    SCOPED_TRACE(count);
    TearDown();
    SetUp();
    for (WindowHandle w : fake_.TopLevelWindows()) fake_.RemoveWindow(w);
    added_ = 0;
    const std::vector<WindowHandle> pages = AddPages(count);
    Settle(pages.size());
    fake_.whole = fake_.strips = 0;
    for (int read = 0; read < 20; ++read) ReadWithoutGame();
    EXPECT_EQ(fake_.whole, 0);
    EXPECT_LE(fake_.strips, 2 * count * 20);
    EXPECT_FALSE(screen_->Tracker().HasGameWindow());
    // A page that changes is searched one whole turn, then left alone again.
    fake_.Window(pages.back())->picture = Page(0xE0E0E0);
    fake_.whole = 0;
    for (int read = 0; read < 20; ++read) ReadWithoutGame();
    EXPECT_EQ(fake_.whole, 6);
  }
}

// Each screen's locator lies in its own part of the window, which the search reaches on its own
// read; the window that shows it may stand anywhere among the others.
TEST_F(BrowserChoiceTest, APageTurningToTheGameIsFoundWithinThreeSeconds) {
  const struct {
    const char* screen;
    size_t place;
  } cases[] = {{"question_hidden.png", 2}, {"choose_game.png", 0}, {"round_end.png", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " at " + std::to_string(c.place));
    TearDown();
    SetUp();
    for (WindowHandle w : fake_.TopLevelWindows()) fake_.RemoveWindow(w);
    added_ = 0;
    const std::vector<WindowHandle> pages = AddPages(3, {static_cast<int>(c.place)});
    Settle(pages.size());
    fake_.Window(pages[c.place])->picture = Board(c.screen);
    const int reads = ReadsToLocate(12);
    EXPECT_GE(reads, 1);
    EXPECT_LE(reads, kReadsInThreeSeconds);
    EXPECT_EQ(screen_->Tracker().GameWindow(), pages[c.place]);
  }
}

// At start each new window is searched whole once, one per read, so the game behind others is
// taken a read per window ahead of it; later, two that turn to the game together are searched
// front-most first.
TEST_F(BrowserChoiceTest, TheFrontMostShowingTheGameWins) {
  const struct {
    const char* name;
    bool settled_first;  // the pages were searched before two of them turned to the game
    int max_reads;
  } cases[] = {{"at start", false, 1 + kReadsInThreeSeconds},
               {"later", true, kReadsInThreeSeconds}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (WindowHandle w : fake_.TopLevelWindows()) fake_.RemoveWindow(w);
    added_ = 0;
    const std::vector<WindowHandle> pages = AddPages(3, {1, 2});
    if (c.settled_first) Settle(pages.size());
    fake_.Window(pages[1])->picture = Board("choose_game.png");
    fake_.Window(pages[2])->picture = Board("question_hidden.png");
    const int reads = ReadsToLocate(20);
    EXPECT_GE(reads, 1);
    EXPECT_LE(reads, c.max_reads);
    EXPECT_EQ(screen_->Tracker().GameWindow(), pages[1]);
  }
}

// A page that never stops changing (a video) is searched a turn at a time and does not keep the
// game behind it from being found.
TEST_F(BrowserChoiceTest, ABusyPageDoesNotHideTheGame) {
  const std::vector<WindowHandle> pages = AddPages(3, {2});
  Settle(pages.size());
  fake_.Window(pages[2])->picture = Board("question_hidden.png");
  int reads = 0;
  for (Colour c = 1; reads < 30; ++reads, c += 0x010101) {
    fake_.Window(pages[0])->picture = Page(c);
    if (Read()) break;
  }
  EXPECT_LE(reads, 2 * kReadsInThreeSeconds + 2);
  EXPECT_EQ(screen_->Tracker().GameWindow(), pages[2]);
}

// A lone browser in front is searched until its zoom can be reset, as a new game window is.
TEST_F(BrowserChoiceTest, ABrowserInFrontIsWatchedUntilItsZoomIsReset) {
  const WindowHandle page = AddPages(1).front();
  fake_.foreground = page;
  // Twice the zoom-reset delay and a little more: then it is let go.
  for (int read = 0; read < 2 * kReadsInThreeSeconds + 4; ++read) Read();
  EXPECT_EQ(fake_.KeyInputs().size(), 4u);  // control, 0 down and up, control up
  EXPECT_FALSE(screen_->Tracker().HasGameWindow());
}

TEST_F(BrowserChoiceTest, ClosedWindowsAreForgotten) {
  const std::vector<WindowHandle> pages = AddPages(3);
  BrowserChoice choice(
      [this](const Rect& rect, ImageBuffer& out) {
        return fake_.CaptureScreenRegion(FakePlatform::kDesktop, rect, out);
      },
      screen_->Reader());
  auto views = [this](const std::vector<WindowHandle>& windows, WindowHandle front) {
    std::vector<BrowserView> list;
    for (WindowHandle w : windows) list.push_back({w, fake_.Window(w)->rect, w == front});
    return list;
  };
  uint32_t now = 0;
  // Among several, the one in front is searched whole on its first read, and not handed on.
  EXPECT_EQ(choice.Choose(views(pages, pages[0]), 0, now), 0u);
  EXPECT_EQ(choice.WatchedCount(), 3u);
  // It closes while it is searched: the others are looked at, the next one on this read.
  EXPECT_EQ(choice.Choose(views({pages[1], pages[2]}, 0), 0, now += kMonitorMs), 0u);
  EXPECT_EQ(choice.WatchedCount(), 2u);
  EXPECT_EQ(choice.Choose(views({pages[1], pages[2]}, pages[2]), 0, now += kMonitorMs), 0u);
  // Windows come and go all day; only those open are remembered.
  for (int i = 0; i < 8; ++i) {
    const WindowHandle passing = AddBrowser(ImageBuffer());
    fake_.Window(passing)->rect = {0, 1400, 460, 1810};
    choice.Choose(views({pages[1], passing}, 0), 0, now += kMonitorMs);
    fake_.RemoveWindow(passing);
    EXPECT_LE(choice.WatchedCount(), 2u);
  }
  EXPECT_EQ(choice.Choose({}, 0, now += kMonitorMs), 0u);
  EXPECT_EQ(choice.WatchedCount(), 0u);
}

}  // namespace
}  // namespace vm::test
