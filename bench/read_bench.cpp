// One read of the rendered practice board, from the capture to the screen state.
#include <benchmark/benchmark.h>

#include "game/question_store.h"
#include "game/screen_reader.h"
#include "image/pixel_tests.h"
#include "image/templates.h"
#include "practice/render/page.h"
#include "practice/render/window_frame.h"
#include "settings/settings.h"

namespace {

using vm::practice::PageState;
using vm::practice::Screen;

vm::ImageBuffer Window(const PageState& state) {
  return vm::practice::RenderWindow(vm::practice::RenderPage(state));
}

PageState QuestionHidden() {
  PageState s;
  s.screen = Screen::kQuestion;
  s.question = "Which planet in our solar system has the most moons?";
  s.answers = {"Saturn", "Jupiter", "Uranus and Neptune together", "Mars"};
  return s;
}

struct Reader {
  explicit Reader(vm::ImageBuffer picture) : capture(std::move(picture)) {}
  // Reads until located, so that the timed reads follow a known game.
  void Settle() {
    for (int i = 0; i < 7 && !screen.Kept().GameAreaLocated; ++i) screen.Read(capture, false);
  }
  vm::ImageBuffer capture;
  vm::QuestionStore store;
  vm::TemplateCache pictures;
  vm::ScreenReader screen{store, pictures};
};

// A located question screen: the question is measured and looked up on every read, as on the
// first read of each new question.
void BM_ReadLocatedQuestion(benchmark::State& state) {
  Reader reader(Window(QuestionHidden()));
  reader.Settle();
  for (auto _ : state) {
    reader.screen.Question().ResetQuestionFlags();
    benchmark::DoNotOptimize(reader.screen.Read(reader.capture, false));
  }
  state.SetLabel(reader.screen.Question().QuestionSignature);
}

void BM_ReadLocatedButtons(benchmark::State& state) {
  PageState s;
  s.screen = Screen::kGameOver;
  Reader reader(Window(s));
  reader.Settle();
  vm::ScreenState read;
  for (auto _ : state) read = reader.screen.Read(reader.capture, false);
  state.SetLabel(read.Text());
}

// The search of a lost game in one phase: nothing is found, so every locator of the phase
// and the house icon are searched in full.
void BM_LostGameSearch(benchmark::State& state) {
  Reader reader(vm::ImageBuffer(865, 690));
  const int phase = static_cast<int>(state.range(0));
  for (auto _ : state) {
    reader.screen.Kept().GameAreaLocated = false;
    reader.screen.Kept().SearchPhase = phase - 1;
    benchmark::DoNotOptimize(reader.screen.FindGameArea(reader.capture, 864, 689, false));
  }
}

// A maximized window on a 1920 x 1200 screen with the game at the top left of its page: the
// house icon searched over the whole window, as a search that knows nothing of the page would.
void BM_HouseIconWholeMaximized(benchmark::State& state) {
  PageState s;  // the break page covers the house icon: nothing is found, every place is tried
  s.screen = Screen::kIntermission;
  vm::practice::WindowFrame frame;
  frame.width = 1904;
  frame.height = 1150;
  const vm::ImageBuffer window = vm::practice::RenderWindow(vm::practice::RenderPage(s), frame);
  const vm::Rect whole{0, 0, frame.width - 1, frame.height - 1};
  vm::Point at;
  const vm::ImageBuffer templ = vm::LoadPicture(static_cast<uint16_t>(state.range(0)), "");
  for (auto _ : state) {
    benchmark::DoNotOptimize(vm::FindTemplateApprox(window, templ, whole, at, 15, 45));
  }
}

// A game lost in a maximized window at its break page, whose buttons hide the house icon: each
// read sweeps one strip of the window for it and finds nothing, the dearest step there is.
void BM_LostSweepStepMaximized(benchmark::State& state) {
  PageState s;
  s.screen = Screen::kIntermission;
  vm::practice::WindowFrame frame;
  frame.width = static_cast<int32_t>(state.range(0));
  frame.height = static_cast<int32_t>(state.range(1));
  Reader reader(vm::practice::RenderWindow(vm::practice::RenderPage(s), frame));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        reader.screen.FindGameArea(reader.capture, frame.width, frame.height, false));
  }
}

BENCHMARK(BM_ReadLocatedQuestion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadLocatedButtons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseIconWholeMaximized)->Arg(988)->Arg(184)->Arg(187)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LostGameSearch)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);
// Maximized on 1920 x 1080 and 2560 x 1440 screens.
BENCHMARK(BM_LostSweepStepMaximized)
    ->Args({1904, 1030})
    ->Args({2544, 1390})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
