// The teaching window from the main dialog's menu: one window, the application told while it
// is open (so nothing is clicked in the game), every control inside the window, and nothing
// opened where there is no game to teach.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_harness.h"
#include "game/game_screen.h"
#include "recording_hooks.h"
#include "ui/resource_ids.h"
#include "ui/win32/main_dialog.h"

namespace vm {
namespace {

constexpr const char* kTeachTitle = "Teach Verimind the game's look";

class TeachingHooks : public RecordingHooks {
 public:
  GameScreen* TeachingGame() override { return &game; }
  void TeachingOpen(bool open) override { calls.push_back(open ? "teaching" : "taught"); }
  GameScreen game{ActivePlatform()};
};

int CountTeachWindows() {
  int count = 0;
  ::EnumWindows(
      [](HWND window, LPARAM out) -> BOOL {
        char title[64] = {};
        ::GetWindowTextA(window, title, sizeof title);
        if (std::string(title) == kTeachTitle) ++*reinterpret_cast<int*>(out);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

std::string ItemText(HWND window, int id) {
  char text[512] = {};
  ::GetDlgItemTextA(window, id, text, sizeof text);
  return text;
}

TEST(TeachWindow, OpensOnceFromTheMenuWithEveryControlInsideAndTellsTheApplication) {
  TeachingHooks hooks;
  CBaseTemplateDlg dialog(&hooks);
  ASSERT_TRUE(dialog.Create());
  PumpFor(100);
  ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, ID_TEACH_LOOK, 0);
  ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, ID_TEACH_LOOK, 0);
  PumpFor(100);
  EXPECT_EQ(CountTeachWindows(), 1);
  ASSERT_NE(dialog.Teaching(), nullptr);
  HWND teach = dialog.Teaching()->GetSafeHwnd();
  EXPECT_EQ(hooks.calls.back(), "teaching");
  EXPECT_EQ(ItemText(teach, IDC_TEACH_TITLE).rfind("Screen 1 of ", 0), 0u);
  EXPECT_NE(ItemText(teach, IDC_TEACH_ADVICE).find("Capture"), std::string::npos);

  RECT client{};
  ::GetClientRect(teach, &client);
  for (const int id : {IDC_TEACH_PICTURE, IDC_TEACH_MAGNIFIER, IDC_TEACH_CUTS, IDC_TEACH_TITLE,
                       IDC_TEACH_ADVICE, IDC_TEACH_RESULT, IDC_TEACH_CAPTURE, IDC_TEACH_FIND,
                       IDC_TEACH_BACK, IDC_TEACH_NEXT, IDC_TEACH_BUILT_IN, IDC_TEACH_CLOSE}) {
    HWND control = ::GetDlgItem(teach, id);
    ASSERT_NE(control, nullptr) << id;
    RECT r{};
    ::GetWindowRect(control, &r);
    ::MapWindowPoints(nullptr, teach, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
        << id << ": " << r.left << "," << r.top << " to " << r.right << "," << r.bottom;
    EXPECT_GT(r.right - r.left, 0) << id;
  }

  // Nothing captured yet to look for a landmark in.
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(teach, IDC_TEACH_FIND)));
  ClickButton(teach, IDC_TEACH_NEXT);
  PumpFor(50);
  EXPECT_EQ(ItemText(teach, IDC_TEACH_TITLE).rfind("Screen 2 of ", 0), 0u);
  ClickButton(teach, IDC_TEACH_BACK);
  PumpFor(50);
  EXPECT_EQ(ItemText(teach, IDC_TEACH_TITLE).rfind("Screen 1 of ", 0), 0u);
  ClickButton(teach, IDC_TEACH_CLOSE);
  PumpFor(50);
  EXPECT_FALSE(::IsWindow(teach));
  EXPECT_EQ(dialog.Teaching(), nullptr);
  EXPECT_EQ(hooks.calls.back(), "taught");
  dialog.EndDialog(IDCANCEL);
}

TEST(TeachWindow, NothingOpensWithoutAGameToTeach) {
  RecordingHooks hooks;
  CBaseTemplateDlg dialog(&hooks);
  ASSERT_TRUE(dialog.Create());
  ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, ID_TEACH_LOOK, 0);
  PumpFor(50);
  EXPECT_EQ(dialog.Teaching(), nullptr);
  EXPECT_EQ(CountTeachWindows(), 0);
  dialog.EndDialog(IDCANCEL);
}

}  // namespace
}  // namespace vm
