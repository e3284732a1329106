#include "practice/pictures/template_cut.h"

#include "practice/render/page.h"
#include "practice/render/page_layout.h"

namespace vm::practice {
namespace {

constexpr const char* kSampleQuestion = "Which river flows through the city of Vienna?";

PageState StateOf(Screen screen, Look look) {
  PageState state;
  state.screen = screen;
  state.look = look;
  state.question = kSampleQuestion;
  state.answers = {"Danube", "Rhine", "Elbe", "Vltava"};
  return state;
}

ImageBuffer CutCentred(const ImageBuffer& page, Point centre, int32_t width, int32_t height) {
  ImageBuffer out;
  const int32_t left = centre.x - width / 2, top = centre.y - height / 2;
  CropBitmap(page, {left, top, left + width - 1, top + height - 1}, out);
  return out;
}

struct LetterCut {
  uint16_t plain_id;
  uint16_t hover_id;
  PageState state;
  ButtonAction action;
  size_t first;  // the letters: characters [first, first + count) of the label
  size_t count;
  int32_t top_row;  // the eight rows cut start this far above the baseline
};

std::vector<LetterCut> LetterCuts(Look look) {
  const auto StateOf = [look](Screen screen) { return practice::StateOf(screen, look); };
  PageState over_continue = StateOf(Screen::kGameOver);
  over_continue.game_over_button = GameOverButton::kContinue;
  PageState continue_game = StateOf(Screen::kIntermission);
  continue_game.intermission_back = IntermissionBack::kContinueGame;
  constexpr int32_t kLower = -9;   // x-height band of mixed-case labels
  constexpr int32_t kUpper = -11;  // middle of capitals
  return {
      {185, 186, StateOf(Screen::kQuestion), ButtonAction::kShowChoices, 1, 9, kLower},
      {188, 189, StateOf(Screen::kGameOver), ButtonAction::kMainMenu, 2, 4, kLower},
      {190, 191, over_continue, ButtonAction::kContinue, 2, 4, kLower},
      {192, 193, StateOf(Screen::kRoundEnd), ButtonAction::kContinue, 1, 6, kLower},
      {194, 195, StateOf(Screen::kRoundEnd), ButtonAction::kMainMenu, 2, 4, kLower},
      {196, 197, StateOf(Screen::kStartPlay), ButtonAction::kPlay, 0, 4, kLower},
      {182, 183, StateOf(Screen::kStartProceed), ButtonAction::kProceed, 1, 6, kLower},
      {198, 199, StateOf(Screen::kChooseGame), ButtonAction::kDailyGame, 0, 3, kLower},
      {178, 179, StateOf(Screen::kChooseGame), ButtonAction::kSinglePlayer, 4, 6, kLower},
      {987, 986, StateOf(Screen::kIntermission), ButtonAction::kIntermissionContinue, 0, 8, kUpper},
      {991, 992, StateOf(Screen::kIntermission), ButtonAction::kBackToGame, 1, 10, kUpper},
      {989, 990, continue_game, ButtonAction::kBackToGame, 4, 8, kUpper},
  };
}

ImageBuffer CutLetters(PageState state, const LetterCut& cut, bool hover) {
  state.hover = hover ? cut.action : ButtonAction::kNone;
  const PageLayout layout = LayoutOf(state);
  for (const PageButton& button : layout.buttons) {
    if (button.action != cut.action) continue;
    ImageBuffer out;
    CropBitmap(RenderPage(state), LabelLettersRect(button, cut.first, cut.count, cut.top_row, 8),
               out);
    return out;
  }
  return {};
}

}  // namespace

std::vector<NumberedPicture> CutGameTemplates(Look look) {
  std::vector<NumberedPicture> out;
  struct LocatorCut {
    uint16_t id;
    Screen screen;
    Point centre;
    int32_t width;
    int32_t height;
  };
  const LocatorCut locators[] = {
      {157, Screen::kQuestion, kQuestionKnobCentre, 12, 10},
      {177, Screen::kChooseGame, kRightLocator, 19, 19},
      {180, Screen::kStartPlay, kLeftLocator, 19, 19},
      {181, Screen::kStartProceed, kLeftLocator, 19, 19},
      {184, Screen::kQuestion, kLeftLocator, 19, 19},
      {187, Screen::kRoundEnd, kRightLocator, 27, 27},
      {988, Screen::kStartPlay, kHouseIconCentre, 23, 23},
  };
  for (const LocatorCut& cut : locators) {
    out.push_back({cut.id, CutCentred(RenderPage(StateOf(cut.screen, look)), cut.centre, cut.width,
                                      cut.height)});
  }
  for (const LetterCut& cut : LetterCuts(look)) {
    out.push_back({cut.plain_id, CutLetters(cut.state, cut, false)});
    out.push_back({cut.hover_id, CutLetters(cut.state, cut, true)});
  }
  return out;
}

}  // namespace vm::practice
