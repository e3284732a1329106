// Pictures of the teaching window at each step, for people to look at: wx-teach-shots
// OUT_FOLDER (on a display of its own, e.g. run_on_xvfb.sh). The game is the practice board's
// second look.
#include <filesystem>
#include <string>

#include "tests/ui/wx/page_desk.h"
#include "ui/wx/teach_window.h"
#include "window_shots.h"
#include "wx_test_support.h"

namespace vm {
namespace {

using test::ShootWindow;

int Run(Platform& platform, const std::string& folder) {
  const std::string pictures = folder + "/pictures";
  std::filesystem::remove_all(pictures);
  test::PageDesk desk;
  desk.page.look = practice::Look::kSecond;
  desk.page.screen = practice::Screen::kRoundEnd;
  auto* window = new TeachWindow(nullptr, desk, pictures, {}, {});
  // The round end is the fifth screen.
  while (window->Session().Lesson().name != "round-end") window->Session().NextScreen();
  window->ShowFlow();
  window->Move(10, 10);
  window->Show();
  int failures = 0;
  failures += ShootWindow(platform, window, folder + "/1-show-screen.png") ? 0 : 1;
  const auto settle = [&] { return test::PumpUntil([&] { return !window->Busy(); }, 20000); };
  window->PressCapture();
  failures += settle() ? 0 : 1;
  window->PointerOver(desk.Landmark());
  failures += ShootWindow(platform, window, folder + "/2-captured-magnifier.png") ? 0 : 1;
  // 12 pixels left of the badge is too far: refused with where to click.
  window->LandmarkClicked({desk.Landmark().x - 12, desk.Landmark().y});
  failures += settle() ? 0 : 1;
  failures += ShootWindow(platform, window, folder + "/3-refused-12px-off.png") ? 0 : 1;
  // 5 pixels off, above and left: taught at the exact badge, the click ringed beside it.
  window->LandmarkClicked({desk.Landmark().x - 5, desk.Landmark().y - 5});
  failures += settle() ? 0 : 1;
  failures += ShootWindow(platform, window, folder + "/4-taught-5px-off.png") ? 0 : 1;

  // The break page, taught from a click 5 pixels below the middle of its CONTINUE.
  desk.page.screen = practice::Screen::kIntermission;
  while (window->Session().Lesson().name != "break") window->Session().NextScreen();
  window->ShowFlow();
  window->PressCapture();
  failures += settle() ? 0 : 1;
  window->PointerOver(desk.Landmark());
  failures += ShootWindow(platform, window, folder + "/5-break-captured.png") ? 0 : 1;
  window->LandmarkClicked({desk.Landmark().x, desk.Landmark().y + 5});
  failures += settle() ? 0 : 1;
  failures += ShootWindow(platform, window, folder + "/6-break-taught.png") ? 0 : 1;

  // The question screen, taught with Find it.
  desk.page.screen = practice::Screen::kQuestion;
  desk.page.question = "Which river flows through the city of Vienna?";
  while (window->Session().Lesson().name != "question") window->Session().NextScreen();
  window->ShowFlow();
  window->PressCapture();
  failures += settle() ? 0 : 1;
  failures += ShootWindow(platform, window, folder + "/7-question-captured.png") ? 0 : 1;
  window->PressFind();
  failures += settle() ? 0 : 1;
  failures += ShootWindow(platform, window, folder + "/8-question-found.png") ? 0 : 1;
  window->Close();
  test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); });
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vm

int main(int argc, char** argv) {
  return vm::test::ShotsMain(argc, argv, "wx-teach-shots", vm::Run);
}
