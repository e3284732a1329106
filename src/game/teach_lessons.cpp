#include "game/teach_lessons.h"

#include "game/game_layout.h"

namespace vm {
namespace {

// A w x h picture centred on (dx, dy) from the landmark, as the locators are cut.
constexpr Rect Centred(int32_t dx, int32_t dy, int32_t w, int32_t h) {
  return {dx - w / 2, dy - h / 2, dx - w / 2 + w - 1, dy - h / 2 + h - 1};
}

// A band of a button's letters: its left and top from the landmark, its width; 8 rows high.
constexpr Rect Letters(int32_t dx, int32_t dy, int32_t w) {
  return {dx, dy, dx + w - 1, dy + 7};
}

// The plain picture and the one under the pointer, cut at the same place.
void AddButton(std::vector<TeachCut>& cuts, PicturePair ids, const Rect& rect) {
  cuts.push_back({ids.first, rect, false});
  cuts.push_back({ids.second, rect, true});
}

// The house icon lies 736, 34 from the left locator and 260, 54 from the right one.
constexpr Rect kHouseFromLeft = Centred(736, 34, 23, 23);
constexpr Rect kHouseFromRight = Centred(260, 54, 23, 23);
// The break page's CONTINUE button lies in the middle of the area the reader searches it in,
// this far from the house icon.
constexpr Point kBreakContinueFromHouse{-396, 396};
// Wide enough for the word and a margin on both sides.
constexpr Rect kBreakWord = Centred(0, 0, 140, 8);
// The CONTINUE button's face, 200 x 48, around its middle (which rounds up and left).
constexpr Rect kBreakContinueFace{-99, -23, 100, 24};

const Rect& Face(int target) {
  return kTargetOffsets[target];
}

std::vector<Rect> AnswerBoxes() {
  std::vector<Rect> boxes;
  for (const int32_t step : kAnswerStep) boxes.push_back(MovedDown(kAnswerBoxOffset, step));
  return boxes;
}

std::vector<ScreenLesson> MakeLessons() {
  using namespace picture_id;
  std::vector<ScreenLesson> lessons;
  ScreenLesson lobby{"lobby",
                     "the lobby, where you choose Daily Game or Single Player",
                     "the small tag where the top bar changes colour",
                     kModeChooseGame,
                     {kTargetDaily, kTargetSinglePlayer}};
  lobby.cuts = {{kChooseGameLocator, Centred(0, 0, 19, 19)}, {kHouseIcon, kHouseFromRight}};
  AddButton(lobby.cuts, kDailyPictures, Letters(-245, 203, 24));
  AddButton(lobby.cuts, kSinglePlayerPictures, Letters(37, 203, 42));
  lobby.faces = {Face(kTargetDaily), Face(kTargetSinglePlayer)};
  lessons.push_back(lobby);

  ScreenLesson start{"start",
                     "the start page with the Play button",
                     "the tip of the ribbon arrow",
                     kModeStart,
                     {kTargetPlay}};
  start.cuts = {{kStartLocator, Centred(0, 0, 19, 19)}, {kHouseIcon, kHouseFromLeft}};
  AddButton(start.cuts, kPlayPictures, Letters(512, 503, 32));
  start.faces = {Face(kTargetPlay)};
  lessons.push_back(start);

  ScreenLesson rules{"rules",
                     "the rules page with the Proceed button",
                     "the tip of the ribbon arrow",
                     kModeStart,
                     {kTargetProceed}};
  rules.cuts = {{kStartLocatorAlt, Centred(0, 0, 19, 19)}, {kHouseIcon, kHouseFromLeft}};
  AddButton(rules.cuts, kProceedPictures, Letters(580, 493, 51));
  rules.faces = {Face(kTargetProceed)};
  lessons.push_back(rules);

  ScreenLesson question{"question",
                        "a question before its choices show (Show Choices)",
                        "the centre of the wheel",
                        kModeQuestion,
                        {kTargetShowChoices}};
  question.cuts = {{kQuestionLocator, Centred(0, 0, 19, 19)},
                   {kQuestionKnob, Centred(76, 510, 12, 10)},
                   {kHouseIcon, kHouseFromLeft}};
  AddButton(question.cuts, kShowChoicesPictures, Letters(457, 206, 80));
  question.faces = {Face(kTargetShowChoices)};
  lessons.push_back(question);

  ScreenLesson choices{"choices",
                       "a question with its four choices showing",
                       "the centre of the wheel",
                       kModeQuestion,
                       {},
                       true};
  choices.cuts = {{kQuestionLocator, Centred(0, 0, 19, 19)}, {kHouseIcon, kHouseFromLeft}};
  choices.faces = AnswerBoxes();
  lessons.push_back(choices);

  ScreenLesson round{"round-end",
                     "the end of a round (Continue and Main Menu)",
                     "the badge on the score panel's corner",
                     kModeRoundOver,
                     {kTargetRoundMenu, kTargetRoundContinue}};
  round.cuts = {{kRoundOverLocator, Centred(0, 0, 27, 27)}, {kHouseIcon, kHouseFromRight}};
  AddButton(round.cuts, kRoundContinuePictures, Letters(-312, 495, 48));
  AddButton(round.cuts, kRoundMenuPictures, Letters(23, 522, 31));
  round.faces = {Face(kTargetRoundContinue), Face(kTargetRoundMenu)};
  lessons.push_back(round);

  ScreenLesson pause{"break",
                     "the break page after a round (CONTINUE)",
                     "the middle of the CONTINUE button",
                     kModeBreak,
                     {kTargetBreakContinue}};
  pause.cuts = {{kBreakContinuePictures.first, kBreakWord, false, true},
                {kBreakContinuePictures.second, kBreakWord, true, true}};
  pause.origin = {-kBreakContinueFromHouse.x, -kBreakContinueFromHouse.y};
  pause.faces = {kBreakContinueFace};
  pause.untaught = {kTargetBackToGame};
  lessons.push_back(pause);

  ScreenLesson over_menu{"game-over",
                         "the end of a game with the Main Menu button",
                         "the badge on the score panel's corner",
                         kModeRoundOver,
                         {kTargetPlayAgain}};
  over_menu.cuts = {{kRoundOverLocator, Centred(0, 0, 27, 27)}, {kHouseIcon, kHouseFromRight}};
  AddButton(over_menu.cuts, kPlayAgainPictures, Letters(-171, 489, 31));
  over_menu.faces = {Face(kTargetOverMenu)};
  lessons.push_back(over_menu);

  ScreenLesson over_continue{"game-over-continue",
                             "the end of a game with the Continue button",
                             "the badge on the score panel's corner",
                             kModeRoundOver,
                             {kTargetPlayAgain}};
  over_continue.cuts = {{kRoundOverLocator, Centred(0, 0, 27, 27)}, {kHouseIcon, kHouseFromRight}};
  AddButton(over_continue.cuts, kPlayAgainAltPictures, Letters(-163, 518, 28));
  over_continue.faces = {Face(kTargetOverContinue)};
  lessons.push_back(over_continue);
  return lessons;
}

}  // namespace

const std::vector<ScreenLesson>& ScreenLessons() {
  static const std::vector<ScreenLesson> lessons = MakeLessons();
  return lessons;
}

const ScreenLesson* LessonNamed(std::string_view name) {
  for (const ScreenLesson& lesson : ScreenLessons()) {
    if (lesson.name == name) return &lesson;
  }
  return nullptr;
}

}  // namespace vm
