#include "practice/render/page.h"

#include "practice/render/screens.h"
#include "practice/render/widgets.h"

namespace vm::practice {

ImageBuffer RenderPage(const PageState& state) {
  ImageBuffer page(kPageWidth, kPageHeight);
  const PageLayout layout = LayoutOf(state);
  if (state.screen != Screen::kIntermission) {
    DrawCanvas(page, state.look);
    DrawSidebar(page, state.look);
  }
  switch (state.screen) {
    case Screen::kStartPlay:
    case Screen::kStartProceed:
      DrawStartScreen(page, state, layout);
      break;
    case Screen::kChooseGame:
      DrawChooseGameScreen(page, state, layout);
      break;
    case Screen::kQuestion:
      DrawQuestionScreen(page, state, layout);
      break;
    case Screen::kRoundEnd:
    case Screen::kGameOver:
      DrawScoreScreen(page, state, layout);
      break;
    case Screen::kIntermission:
      DrawIntermission(page, state, layout);
      break;
  }
  DrawScreenButtons(page, layout, state.hover);
  return page;
}

}  // namespace vm::practice
