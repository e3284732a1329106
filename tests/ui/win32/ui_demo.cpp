// Opens the main dialog with no game behind it, so the windows can be looked at.
//
//   verimind-ui-demo [--collapsed] [--autoplay] [--hint] [--answer IMAGE] [--options] [--about]
//                    [--measure FILE] [--quit-after MS]
//
// --hint fills the hint display with a sample button picture and its arrow; --answer shows
// IMAGE as the answer area's thumbnail with the arrow on its centre; --options and
// --about open those dialogs over the main one; --measure writes the window's geometry to FILE
// and ends.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/engine.h"
#include "game/game_screen.h"
#include "image/image_file.h"
#include "image/templates.h"
#include "ui/panes.h"
#include "ui/resource_ids.h"
#include "ui/win32/about_dlg.h"
#include "ui/win32/main_dialog.h"
#include "ui/win32/program_options.h"

namespace vm {
namespace {

struct DemoOptions {
  bool collapsed = false;
  bool autoplay = false;
  bool hint = false;
  bool options = false;
  bool about = false;
  std::string answer_image;
  std::string measure_file;
  unsigned quit_after_ms = 0;
};

DemoOptions ParseArguments(const std::vector<std::string>& args) {
  DemoOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--collapsed") o.collapsed = true;
    if (a == "--autoplay") o.autoplay = true;
    if (a == "--hint") o.hint = true;
    if (a == "--options") o.options = true;
    if (a == "--about") o.about = true;
    if (a == "--answer" && i + 1 < args.size()) o.answer_image = args[++i];
    if (a == "--measure" && i + 1 < args.size()) o.measure_file = args[++i];
    if (a == "--quit-after" && i + 1 < args.size()) {
      o.quit_after_ms = static_cast<unsigned>(std::strtoul(args[++i].c_str(), nullptr, 10));
    }
  }
  return o;
}

constexpr unsigned kQuitTimer = 900;
constexpr unsigned kShowTimer = 901;

void WriteMeasurement(HWND dialog, const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (out == nullptr) return;
  RECT window{};
  GetWindowRect(dialog, &window);
  RECT display{};
  GetWindowRect(GetDlgItem(dialog, IDC_HINT_DISPLAY), &display);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&display), 2);
  std::fprintf(out, "dpi_sum %d\nwindow %ld %ld\ndisplay %ld %ld %ld %ld\n", ScreenResolutionSum(),
               window.right - window.left, window.bottom - window.top, display.left, display.top,
               display.right - display.left, display.bottom - display.top);
  std::fclose(out);
}

// Cancels the dialogs open over the main one, then closes it.
void Quit(HWND main) {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM main_window) -> BOOL {
        if (window != reinterpret_cast<HWND>(main_window) && IsWindowVisible(window)) {
          PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(main));
  PostMessageA(main, WM_CLOSE, 0, 0);
}

// The picture stands for an answer area taken at the game window's corner.
void ShowAnswerArea(CBaseTemplateDlg& dlg, GameScreen& game, const std::string& file) {
  KeptReading& kept = game.Reader().Kept();
  kept.AnswerAreaPicture = LoadImageFile(file);
  const int32_t width = kept.AnswerAreaPicture.Width();
  const int32_t height = kept.AnswerAreaPicture.Height();
  kept.AnswerAreaRect = {0, 0, width - 1, height - 1};
  game.Flags().AnswerPoint = Point{width / 2, height / 2};
  dlg.HintDisplay().ShowGame(&game);
  dlg.HintDisplay().SetScreenState(std::string(kTargetCount, '.'));
  dlg.HintDisplay().SetTargets({kAnswerTarget});
}

// Plays the part of the application: quits, measures or opens the other dialogs once the
// main one shows.
class DemoHooks : public MainDialogHooks {
 public:
  explicit DemoHooks(DemoOptions options) : options_(std::move(options)) {}

  void FinishStartUp(CBaseTemplateDlg& dlg) override {
    dialog_ = &dlg;
    dlg.SetPaneText(kStatusPane, "Monitoring game...", true);
    dlg.SetPaneText(kClockPane, "00:12:41", true);
    dlg.ArmTimer(kShowTimer, 50);
    if (options_.quit_after_ms > 0) dlg.ArmTimer(kQuitTimer, options_.quit_after_ms);
  }

  void OnTimer(unsigned id) override {
    CBaseTemplateDlg& dlg = *dialog_;
    dlg.StopTimer(id);
    if (id == kQuitTimer) {
      Quit(dlg.GetSafeHwnd());
      return;
    }
    if (id != kShowTimer) return;
    if (!options_.measure_file.empty()) {
      WriteMeasurement(dlg.GetSafeHwnd(), options_.measure_file);
      PostMessageA(dlg.GetSafeHwnd(), WM_CLOSE, 0, 0);
      return;
    }
    if (options_.hint) {
      game_.Reader().Kept().ButtonPictures[4] = LoadPicture(147, "");
      dlg.HintDisplay().ShowGame(&game_);
      dlg.HintDisplay().SetScreenState("....X..........");
      dlg.HintDisplay().SetTargets({4});
    }
    if (!options_.answer_image.empty()) ShowAnswerArea(dlg, game_, options_.answer_image);
    if (options_.autoplay) dlg.SetAutoPlayLook(true);
    if (options_.collapsed) dlg.OnCollapse();
    if (options_.options) dlg.OnProgramOptions();
    if (options_.about) SendMessageA(dlg.GetSafeHwnd(), WM_COMMAND, ID_APP_ABOUT, 0);
  }

 private:
  DemoOptions options_;
  CBaseTemplateDlg* dialog_ = nullptr;  // the one it was started in
  GameScreen game_{ActivePlatform()};   // only the pictures the hint display shows
};

}  // namespace
}  // namespace vm

int main(int argc, char** argv) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  vm::DemoHooks hooks(vm::ParseArguments(std::vector<std::string>(argv + 1, argv + argc)));
  vm::CBaseTemplateDlg dialog(&hooks);
  dialog.DoModal();
  return 0;
}
