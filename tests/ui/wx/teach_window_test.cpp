// The teaching window on a real X display over a desk that shows the board's second look:
// Capture takes the game's picture with the window out of the way, a landmark 30 pixels off
// saves nothing, the right one saves every picture of the screen (those under the pointer too,
// the pointer put back after) and says so once, and Close hands control back. On the question
// screen Find it teaches without a click; it is off until there is a capture to look in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "image/templates.h"
#include "page_desk.h"
#include "tests/practice/picture_folder.h"
#include "ui/wx/teach_window.h"
#include "wx_test_support.h"

namespace vm {
namespace {

constexpr int kErrandMs = 20000;

size_t FilesIn(const std::string& folder) {
  size_t n = 0;
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(folder, error);
       !error && it != std::filesystem::directory_iterator(); ++it) {
    ++n;
  }
  return n;
}

TEST(TeachWindow, SavesOnlyWhatAReadFindsAndGivesTheGameBack) {
  practice::test::PictureFolder folder;
  test::PageDesk desk;
  desk.page.look = practice::Look::kSecond;
  desk.page.screen = practice::Screen::kRoundEnd;
  bool closed = false;
  int changes = 0;
  auto* window = new TeachWindow(
      nullptr, desk, folder.Path(), [&changes] { ++changes; }, [&closed] { closed = true; });
  while (window->Session().Lesson().name != "round-end") window->Session().NextScreen();
  window->ShowFlow();
  window->Show();
  const auto errand_done = [&] {
    return test::PumpUntil([&] { return !window->Busy(); }, kErrandMs);
  };

  // No capture yet: a click on the empty picture does nothing.
  window->LandmarkClicked(desk.Landmark());
  EXPECT_FALSE(window->Busy());
  EXPECT_EQ(window->Session().Step(), TeachStep::kShowScreen);

  window->PressCapture();
  EXPECT_TRUE(window->Busy());
  EXPECT_FALSE(window->IsShown());  // out of the game's way while it captures
  ASSERT_TRUE(errand_done());
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(window->Session().Step(), TeachStep::kMarkLandmark);
  EXPECT_GE(desk.captures, 2);  // two that agree

  window->LandmarkClicked({desk.Landmark().x - 30, desk.Landmark().y});
  ASSERT_TRUE(errand_done());
  EXPECT_EQ(window->Session().Step(), TeachStep::kRefused);
  EXPECT_NE(window->Session().Result().find("Nothing was saved"), std::string::npos)
      << window->Session().Result();
  EXPECT_EQ(FilesIn(folder.Path()), 0u);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(desk.page.hover, practice::ButtonAction::kNone);

  window->LandmarkClicked(desk.Landmark());
  ASSERT_TRUE(errand_done());
  EXPECT_EQ(window->Session().Step(), TeachStep::kTaught) << window->Session().Result();
  EXPECT_EQ(window->Session().Pictures().size(), window->Session().Lesson().cuts.size());
  EXPECT_EQ(FilesIn(folder.Path()), window->Session().Lesson().cuts.size());
  EXPECT_EQ(changes, 1);  // the tracker searches with the new pictures at once
  EXPECT_EQ(desk.page.hover, practice::ButtonAction::kNone);

  window->Close();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
}

TEST(TeachWindow, FindItTeachesTheQuestionScreenWithoutAClick) {
  practice::test::PictureFolder folder;
  test::PageDesk desk;
  desk.page.look = practice::Look::kSecond;
  desk.page.screen = practice::Screen::kQuestion;
  desk.page.question = "Which river flows through the city of Vienna?";
  auto* window = new TeachWindow(nullptr, desk, folder.Path(), {}, {});
  while (window->Session().Lesson().name != "question") window->Session().NextScreen();
  window->ShowFlow();
  window->Show();
  wxWindow* find = wxWindow::FindWindowByLabel("Find it", window);
  ASSERT_NE(find, nullptr);
  EXPECT_FALSE(find->IsEnabled());
  window->PressFind();
  EXPECT_EQ(window->Session().Step(), TeachStep::kShowScreen);

  window->PressCapture();
  ASSERT_TRUE(test::PumpUntil([&] { return !window->Busy(); }, kErrandMs));
  EXPECT_TRUE(find->IsEnabled());
  window->PressFind();
  ASSERT_TRUE(test::PumpUntil([&] { return !window->Busy(); }, kErrandMs));
  EXPECT_EQ(window->Session().Step(), TeachStep::kTaught) << window->Session().Result();
  EXPECT_EQ(window->Session().Landmark(), desk.Landmark());
  EXPECT_GT(FilesIn(folder.Path()), 0u);
  EXPECT_FALSE(find->IsEnabled());

  window->Close();
  EXPECT_TRUE(test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
}

TEST(TeachWindow, OpensBesideTheGameWhereTheDeskHasRoom) {
  practice::test::PictureFolder folder;
  for (const std::optional<Point> beside :
       {std::optional<Point>{}, std::optional<Point>{{37, 41}}}) {
    test::PageDesk desk;
    desk.beside = beside;
    auto* window = new TeachWindow(nullptr, desk, folder.Path(), {}, {});
    const wxPoint at = window->GetPosition();
    if (beside) {
      EXPECT_EQ(at, wxPoint(37, 41));
    } else {
      EXPECT_NE(at, wxPoint(37, 41));
    }
    window->Destroy();
    EXPECT_TRUE(test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
  }
}

}  // namespace
}  // namespace vm
