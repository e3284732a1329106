// The practice board's Windows host, run as its own process (under Wine on the build machine):
// found like a browser, captured with the Win32 backend, read by the reader, clicked with
// synthesized input, resized by the reader as it resizes Chromium.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/desktop_look.h"
#include "game/game_screen.h"
#include "game/play_actions.h"
#include "game/play_flags.h"
#include "game/question_store.h"
#include "game/reading_state.h"
#include "game/window_tracking.h"
#include "image/image_buffer.h"
#include "platform/message_pump.h"
#include "platform/win32/win32_headers.h"
#include "platform/win32/win32_platform.h"
#include "platform/window_capture.h"
#include "platform/window_discovery.h"
#include "practice/bank/question_bank.h"
#include "practice/engine/board.h"
#include "practice/engine/board_page.h"
#include "practice/render/window_frame.h"
#include "settings/settings.h"

namespace vm::practice {
namespace {

constexpr Point kPos{60, 50};
constexpr Point kSize{864, 689};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t CountOf(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Waits, keeping this thread's messages moving, until the condition holds or time runs out.
template <typename Condition>
bool WaitFor(Condition condition, DWORD timeout_ms) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > timeout_ms) return false;
    WaitPumping(ActivePlatform(), 20);
  }
  return true;
}

class HostWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform_ = CreateWin32Platform().release(); }
  static void TearDownTestSuite() { delete platform_; }

  void SetUp() override {
    SetPlatform(platform_);
    Settings = SettingsRecord{};
    log_ = std::filesystem::path(VERIMIND_BINARY_DIR) / "practice_host_test.log";
    std::filesystem::remove(log_);
    SetCursorPos(0, 0);  // away from the window, so no button shows its hover face at first
    const std::string command = "\"" + std::string(VERIMIND_PRACTICE_EXE) + "\" " + args_ +
                                " --pos " + std::to_string(kPos.x) + "," + std::to_string(kPos.y) +
                                " --log \"" + log_.string() + "\"";
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process_))
        << command;
    ASSERT_TRUE(WaitFor([&] { return (frame_ = FindHostWindow()) != 0; }, 30000));
    page_ = FindChildByClass(*platform_, frame_, "Chrome_RenderWidgetHostHWND");
    ASSERT_NE(page_, 0u);
  }

  void TearDown() override {
    if (process_.hProcess != nullptr) {
      if (frame_ != 0) PostMessageA(ToHwnd(frame_), WM_CLOSE, 0, 0);
      if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
      }
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
    SetPlatform(nullptr);
  }

  // The host's top-level window among all windows, as EnumWindows lists them.
  WindowHandle FindHostWindow() const {
    for (WindowHandle w : platform_->TopLevelWindows()) {
      DWORD pid = 0;
      GetWindowThreadProcessId(ToHwnd(w), &pid);
      if (pid == process_.dwProcessId && platform_->IsWindowVisible(w) &&
          platform_->WindowClassName(w) == "Chrome_WidgetWin_1") {
        return w;
      }
    }
    return 0;
  }

  std::string Log() const { return ReadFile(log_); }

  // The window's rectangle (right and bottom exclusive) captured as an inclusive one, as the
  // tracker takes it.
  bool CaptureWindow() {
    Rect r;
    return platform_->GetWindowRect(frame_, r) &&
           CaptureScreenRegion(*platform_, platform_->DesktopWindow(), r,
                               reader_.Tracker().Capture());
  }

  // Captures the window and reads it as the live program does, the browser counting as
  // adjusted once the house icon has been seen.
  std::string Read() {
    EXPECT_TRUE(CaptureWindow());
    const std::string state =
        reader_.Reader().Read(reader_.Tracker().Capture(), house_seen_).Text();
    house_seen_ = house_seen_ || reader_.Reader().Kept().HomeIconFound;
    return state;
  }

  // Reads until the mode and state are the ones expected (the search phases take turns and
  // the host may still be painting); false when they never come.
  bool ReadUntil(int mode, const std::string& state) {
    return WaitFor([&] { return Read() == state && reader_.Reader().Kept().ScreenMode == mode; },
                   5000);
  }

  // Clicks inside the rectangle (window coordinates) as the play actions do, against a look at
  // the desktop taken now, and waits for the board to log it.
  bool ClickAndWait(const Rect& rect) {
    const size_t before = Log().size();
    const DesktopLook look = LookAtDesktop(*platform_, frame_);
    if (!ClickInGameWindow(*platform_, reader_.Rng(), look, rect).sent) return false;
    return WaitFor([&] { return Log().size() > before; }, 3000);
  }

  // The picture the window must show: the frame around the board's page as the same options
  // make it, pixel for pixel.
  ImageBuffer ExpectedWindow(const Board& board) const {
    WindowFrame frame;
    frame.width = kSize.x;
    frame.height = kSize.y;
    return RenderWindow(RenderBoard(board), frame);
  }

  ImageBuffer CaptureInside() {
    ImageBuffer inside;
    if (CaptureWindow()) {
      CropBitmap(
          reader_.Tracker().Capture(),
          {0, 0, reader_.Tracker().Capture().Width() - 2, reader_.Tracker().Capture().Height() - 2},
          inside);
    }
    return inside;
  }

  static Platform* platform_;
  std::string args_ = "--seed 11 --questions 2 --delays 400,400";
  std::filesystem::path log_;
  PROCESS_INFORMATION process_{};
  WindowHandle frame_ = 0;
  WindowHandle page_ = 0;
  GameScreen reader_{*platform_};
  bool house_seen_ = false;
};

Platform* HostWindowTest::platform_ = nullptr;

TEST_F(HostWindowTest, LooksLikeABrowserAndShowsTheLobbyPixelForPixel) {
  EXPECT_EQ(platform_->WindowTitle(frame_), "Trivia Practice - Chromium");
  // The look at the desktop takes it for a browser.
  const std::vector<WindowHandle> browsers = LookAtDesktop(*platform_).browsers;
  EXPECT_NE(std::find(browsers.begin(), browsers.end(), frame_), browsers.end());
  Rect outer, inner;
  ASSERT_TRUE(platform_->GetWindowRect(frame_, outer));
  ASSERT_TRUE(platform_->GetWindowRect(page_, inner));
  EXPECT_EQ(outer, (Rect{kPos.x, kPos.y, kPos.x + kSize.x, kPos.y + kSize.y}));
  EXPECT_EQ(inner, (Rect{kPos.x + 8, kPos.y + 80, kPos.x + 8 + 848, kPos.y + 80 + 600}));

  const std::vector<BankQuestion> bank = ParseBank(DefaultBankText()).questions;
  const Board lobby(bank, BoardOptions{2, 11, {400, 400}});
  const ImageBuffer expected = ExpectedWindow(lobby);
  EXPECT_TRUE(WaitFor([&] { return SamePixels(CaptureInside(), expected); }, 5000));
  EXPECT_TRUE(ReadUntil(4, ".........X....."));
  EXPECT_NE(Log().find(" ready seed=11 questions=2 bank=216 look=1\n"), std::string::npos);
}

TEST_F(HostWindowTest, TheReaderPlaysTwoGamesWithSynthesizedClicks) {
  ASSERT_TRUE(ReadUntil(4, ".........X....."));
  ASSERT_TRUE(ClickAndWait(reader_.Reader().TargetRects()[9]));
  EXPECT_NE(Log().find(" button action=single-player at="), std::string::npos);
  ASSERT_TRUE(ReadUntil(3, "..X............"));

  // From here on, what the reader finds is what gets clicked.
  int answers = 0;
  const DWORD start = GetTickCount();
  while (CountOf(Log(), " finished ") < 2 && GetTickCount() - start < 90000) {
    const std::string state = Read();
    const size_t first = state.find('X');
    // After each click, the next decision waits for the screen to show its effect, as the
    // live program's pacing does.
    if (first != std::string::npos && first <= 12) {
      ASSERT_TRUE(ClickAndWait(reader_.Reader().TargetRects()[first])) << state;
      EXPECT_TRUE(WaitFor([&] { return Read() != state; }, 3000)) << state;
    } else if (reader_.Reader().Kept().ScreenMode == 5 &&
               reader_.Reader().Question().ChoicesVisible &&
               reader_.Reader().Question().CountsTaken &&
               !reader_.Reader().Question().AnswerMarked) {
      const Rect box = reader_.Reader().Question().AnswerRects[static_cast<size_t>(answers++ % 4)];
      const Point c{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
      ASSERT_TRUE(ClickAndWait({c.x - 3, c.y - 3, c.x + 3, c.y + 3}));
      EXPECT_TRUE(WaitFor(
          [&] { return !Read().empty() && reader_.Reader().Question().AnswerMarked; }, 3000));
    } else {
      WaitPumping(*platform_, 50);
    }
  }
  const std::string log = Log();
  EXPECT_EQ(CountOf(log, " finished "), 2u) << log;
  EXPECT_EQ(CountOf(log, " question game="), 4u);
  EXPECT_EQ(CountOf(log, " answer game="), 4u);
  EXPECT_EQ(CountOf(log, " ignored "), 0u) << log;  // every click landed on a button
  for (const char* action :
       {"play", "proceed", "show-choices", "main-menu", "break-continue", "single-player"}) {
    EXPECT_NE(log.find(std::string(" button action=") + action + " "), std::string::npos) << action;
  }
  EXPECT_GE(reader_.Store().GetLearnedCount(), 2);
}

TEST_F(HostWindowTest, ResizesLikeABrowserAndTheReaderBringsItBack) {
  const std::vector<BankQuestion> bank = ParseBank(DefaultBankText()).questions;
  const Board lobby(bank, BoardOptions{2, 11, {400, 400}});
  const ImageBuffer page = RenderBoard(lobby);
  ASSERT_TRUE(WaitFor([&] { return SamePixels(CaptureInside(), ExpectedWindow(lobby)); }, 5000));

  // Larger: the content area grows, the page keeps its size and place.
  ASSERT_TRUE(platform_->ResizeWindow(frame_, 1000, 760));
  Rect inner;
  ASSERT_TRUE(WaitFor(
      [&] { return platform_->GetWindowRect(page_, inner) && inner.right - inner.left == 984; },
      3000));
  EXPECT_EQ(inner.bottom - inner.top, 671);
  ImageBuffer shown;
  EXPECT_TRUE(WaitFor(
      [&] {
        ImageBuffer all = CaptureInside();
        CropBitmap(all, {8, 80, 8 + 847, 80 + 599}, shown);
        return SamePixels(shown, page) &&
               all.PixelAt(8 + 900, 80 + 300) == all.PixelAt(8 + 848, 80);
      },
      5000));

  // The reader finds the window, sees the house icon (still inside its strip at the right
  // edge) and sizes the content to the page again; after a while in front it also resets the
  // zoom, which the page notes and ignores.
  ASSERT_TRUE(platform_->ResizeWindow(frame_, 870, 700));
  ASSERT_TRUE(platform_->SetForegroundWindow(frame_));
  Rect outer;
  EXPECT_TRUE(WaitFor(
      [&] {
        reader_.ReadScreen();
        return platform_->GetWindowRect(frame_, outer) && outer.right - outer.left == kSize.x &&
               outer.bottom - outer.top == kSize.y;
      },
      10000));
  ASSERT_TRUE(platform_->GetWindowRect(page_, inner));
  EXPECT_EQ(inner.right - inner.left, 848);
  EXPECT_EQ(inner.bottom - inner.top, 600);
  EXPECT_TRUE(WaitFor([&] { return reader_.ReadScreen() == ".........X....."; }, 5000));
  EXPECT_TRUE(WaitFor([&] { return SamePixels(CaptureInside(), ExpectedWindow(lobby)); }, 5000));
  EXPECT_TRUE(WaitFor(
      [&] {
        reader_.ReadScreen();
        return Log().find(" zoom-reset") != std::string::npos;
      },
      8000));
}

}  // namespace
}  // namespace vm::practice
