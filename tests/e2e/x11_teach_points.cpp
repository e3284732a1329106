// What the teaching scene knows of the served board's second look from the board's own layout:
//   x11-teach-points landmark LESSON          prints "X Y", the lesson's landmark on the page
//   x11-teach-points button SCREEN ACTION     prints "X Y", the middle of that button's face
//   x11-teach-points shows LESSON SHOT [ACTION]
//                                             0 when the capture (page at its top left) shows the
//                                             lesson's screen, with the pointer on ACTION if
//                                             given: every picture the lesson cuts, and the
//                                             choices flag, are the board's own pixels there
// SCREEN is a lesson's name or "break"; ACTION a board log's action name.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_layout.h"
#include "game/teach_lessons.h"
#include "image/image_buffer.h"
#include "image/image_file.h"
#include "practice/engine/board_log.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "tests/support/lesson_screens.h"

namespace {

using vm::practice::ButtonAction;
using vm::practice::PageState;
using vm::practice::Screen;
using vm::practice::test::PageOfLesson;

int Usage() {
  std::fprintf(stderr,
               "usage: x11-teach-points landmark LESSON | button SCREEN ACTION |"
               " shows LESSON SHOT [ACTION]\n");
  return 2;
}

std::optional<ButtonAction> ActionNamed(std::string_view name) {
  for (int a = static_cast<int>(ButtonAction::kNone);
       a <= static_cast<int>(ButtonAction::kBackToGame); ++a) {
    if (vm::practice::ActionName(static_cast<ButtonAction>(a)) == name) {
      return static_cast<ButtonAction>(a);
    }
  }
  return std::nullopt;
}

bool SameAt(const vm::ImageBuffer& shot, const vm::ImageBuffer& page, const vm::Rect& r) {
  if (r.left < 0 || r.top < 0 || r.right >= page.Width() || r.bottom >= page.Height() ||
      r.right >= shot.Width() || r.bottom >= shot.Height()) {
    return false;
  }
  for (int32_t y = r.top; y <= r.bottom; ++y) {
    for (int32_t x = r.left; x <= r.right; ++x) {
      if (shot.PixelAt(x, y) != page.PixelAt(x, y)) return false;
    }
  }
  return true;
}

int Shows(const vm::ScreenLesson& lesson, PageState page, const char* shot_path,
          std::optional<ButtonAction> hover) {
  const vm::ImageBuffer shot = vm::LoadImageFile(shot_path);
  if (shot.Empty()) {
    std::fprintf(stderr, "x11-teach-points: cannot read %s\n", shot_path);
    return 2;
  }
  if (hover) page.hover = *hover;
  const vm::ImageBuffer drawn = vm::practice::RenderPage(page);
  const vm::Point at = vm::practice::LandmarkOf(vm::practice::LayoutOf(page));
  for (const vm::TeachCut& cut : lesson.cuts) {
    if (!SameAt(shot, drawn, vm::OffsetFrom(at, cut.rect))) return 1;
  }
  if (page.screen == Screen::kQuestion && !SameAt(shot, drawn, vm::practice::kChoicesFlagRect)) {
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string_view command = argv[1];
  const std::optional<PageState> page = PageOfLesson(argv[2]);
  if (!page) return Usage();
  if (command == "landmark" && argc == 3) {
    const vm::Point p = vm::practice::LandmarkOf(vm::practice::LayoutOf(*page));
    std::printf("%d %d\n", p.x, p.y);
    return 0;
  }
  if (command == "button" && argc == 4) {
    const std::optional<ButtonAction> action = ActionNamed(argv[3]);
    for (const vm::practice::PageButton& b : vm::practice::LayoutOf(*page).buttons) {
      if (action && b.action == *action) {
        std::printf("%d %d\n", (b.face.left + b.face.right) / 2, (b.face.top + b.face.bottom) / 2);
        return 0;
      }
    }
    std::fprintf(stderr, "x11-teach-points: no button %s on %s\n", argv[3], argv[2]);
    return 1;
  }
  const vm::ScreenLesson* lesson = vm::LessonNamed(argv[2]);
  if (command == "shows" && lesson != nullptr && (argc == 4 || argc == 5)) {
    std::optional<ButtonAction> hover;
    if (argc == 5) {
      hover = ActionNamed(argv[4]);
      if (!hover) return Usage();
    }
    return Shows(*lesson, *page, argv[3], hover);
  }
  return Usage();
}
