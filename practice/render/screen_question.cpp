#include <string>

#include "practice/render/answer_text.h"
#include "practice/render/draw.h"
#include "practice/render/palette.h"
#include "practice/render/question_text.h"
#include "practice/render/screens.h"
#include "practice/render/widgets.h"

namespace vm::practice {
namespace {

// The card centres the reader's question text area, as the game's does: the teaching window
// finds the wheel from it.
constexpr Rect kCard{kQuestionTextRect.left - 10, kQuestionTextRect.top - 13,
                     kQuestionTextRect.right + 10, kQuestionTextRect.bottom + 13};
constexpr Rect kHiddenPanel{449, 64, 735, 476};

void DrawHeader(ImageBuffer& page, const PageState& state) {
  const Look look = state.look;
  DrawCategoryWheel(page, look, kLeftLocator, 34);
  const int32_t category = state.category >= 0 && state.category < 6 ? state.category : 0;
  DrawText(page, 136, 44, BoldIn(look), 22, kCategoryNames[category], kWhite);
  const std::string progress = "Question " + std::to_string(state.question_number) + " of " +
                               std::to_string(state.question_count);
  DrawText(page, 137, 70, RegularIn(look), 15, progress, Decor(look, kPaleText));
}

// The white flag that tells the choices are showing; only its outline while they are not.
void DrawChoicesFlag(ImageBuffer& page, Look look, bool shown) {
  const Rect pill{kChoicesFlagRect.left - 6, kChoicesFlagRect.top - 2, kChoicesFlagRect.right + 6,
                  kChoicesFlagRect.bottom + 2};
  if (!shown) {
    FillFramedRoundRect(page, pill, 6, 1, Decor(look, Hex(0x9DB8DD)), Decor(look, Hex(0x3570BC)));
    return;
  }
  FillRoundRect(page, pill, 6, kWhite);
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t x = pill.left + 5 + i * 5;
    FillRect(page, {x, pill.bottom - 5, x + 2, pill.bottom - 3}, CategoryColour(look, i));
  }
}

void DrawQuestionCard(ImageBuffer& page, const PageState& state) {
  const Look look = state.look;
  FillRoundRect(page, {kCard.left + 2, kCard.top + 4, kCard.right + 2, kCard.bottom + 4}, 12,
                Decor(look, Hex(0x24548F)));
  FillRoundRect(page, kCard, 12, kWhite);
  const int32_t category = state.category >= 0 && state.category < 6 ? state.category : 0;
  FillRoundRect(page, {kCard.left + 10, kCard.top + 4, kCard.right - 10, kCard.top + 7}, 2,
                CategoryColour(look, category));
  DrawQuestion(page, LayoutQuestion(state.question, BoldIn(look)));
}

void DrawScoreArea(ImageBuffer& page, const PageState& state) {
  const Look look = state.look;
  DrawText(page, 20, 360, BoldIn(look), 18, state.daily ? "Daily Game" : "Single Player", kWhite);
  DrawText(page, 20, 388, RegularIn(look), 16, "Score: " + std::to_string(state.score),
           Decor(look, kPaleText));
  DrawText(page, 20, 540, RegularIn(look), 14, "Time", Decor(look, kPaleText));
  DrawTimeBar(page, look, 24, 396, kQuestionKnobCentre);
}

void DrawHiddenChoices(ImageBuffer& page, Look look) {
  FillRoundRect(page, kHiddenPanel, 14, kQuestionPanel);
  const int32_t cx = (kHiddenPanel.left + kHiddenPanel.right) / 2;
  DrawTextCentred(page, cx, 150, BoldIn(look), 20, "Four choices", Decor(look, kPanelText));
  DrawTextCentred(page, cx, 182, RegularIn(look), 16, "Read the question first,",
                  Decor(look, kPanelText));
  DrawTextCentred(page, cx, 204, RegularIn(look), 16, "then show the answers.",
                  Decor(look, kPanelText));
  for (int32_t i = 0; i < 4; ++i) {
    FillCircle(page, PixelCentre(cx - 45 + i * 30, 340), 8 * kSub, CategoryColour(look, i));
  }
}

void DrawAnswerText(ImageBuffer& page, Look look, const Rect& box, const std::string& text) {
  const AnswerTextPlan plan = PlanAnswerText(box, text, BoldIn(look));
  for (const AnswerTextLine& line : plan.lines) {
    const TextMask mask = RenderText(BoldIn(look), plan.size, line.text);
    const int32_t x = plan.centre_x - TextWidth(BoldIn(look), plan.size, line.text) / 2;
    DrawMaskClipped(page, x, line.baseline, mask, kAnswerText, plan.clip);
  }
}

void DrawVerdict(ImageBuffer& page, int32_t box, bool right) {
  const Rect r = AnswerBoxRect(box);
  const SubPoint c = PixelCentre(AnswerMarkerRect(box).right - 16, (r.top + r.bottom) / 2);
  FillCircle(page, c, 15 * kSub, right ? kMarkerGreen : kWrongRed);
  if (right) {
    FillLine(page, {c.x - 7 * kSub, c.y}, {c.x - 2 * kSub, c.y + 5 * kSub}, 24, kWhite);
    FillLine(page, {c.x - 2 * kSub, c.y + 5 * kSub}, {c.x + 7 * kSub, c.y - 6 * kSub}, 24, kWhite);
  } else {
    FillLine(page, {c.x - 6 * kSub, c.y - 6 * kSub}, {c.x + 6 * kSub, c.y + 6 * kSub}, 24, kWhite);
    FillLine(page, {c.x + 6 * kSub, c.y - 6 * kSub}, {c.x - 6 * kSub, c.y + 6 * kSub}, 24, kWhite);
  }
}

void DrawAnswers(ImageBuffer& page, const PageState& state) {
  const Look look = state.look;
  static const char* kLetters[4] = {"A", "B", "C", "D"};
  for (int32_t i = 0; i < 4; ++i) {
    const Rect box = AnswerBoxRect(i);
    const Colour frame = i == state.marked_box   ? kMarkerGreen
                         : i == state.wrong_pick ? kWrongRed
                                                 : kAnswerBorder;
    FillRoundRect(page, {box.left + 2, box.top + 4, box.right + 2, box.bottom + 4}, 10,
                  Hex(0x24548F));
    // The boxes are where the reader counts text and looks for the marker: the same colours
    // in every look, so that its counts do not depend on the look's decoration.
    FillFramedRoundRect(page, box, 10, 3, frame, kAnswerFace);
    const SubPoint badge = PixelCentre(box.left + 24, (box.top + box.bottom) / 2);
    FillCircle(page, badge, 14 * kSub, CategoryColour(look, i));
    DrawTextCentred(page, box.left + 25, (box.top + box.bottom) / 2 + 6, BoldIn(look), 17,
                    kLetters[i], kWhite);
    DrawAnswerText(page, look, box, state.answers[static_cast<size_t>(i)]);
  }
  if (state.wrong_pick >= 0 && state.wrong_pick < 4 && state.wrong_pick != state.marked_box) {
    DrawVerdict(page, state.wrong_pick, false);
  }
  if (state.marked_box >= 0 && state.marked_box < 4) DrawVerdict(page, state.marked_box, true);
}

}  // namespace

void DrawQuestionScreen(ImageBuffer& page, const PageState& state, const PageLayout&) {
  DrawHeader(page, state);
  DrawChoicesFlag(page, state.look, state.choices_shown);
  DrawQuestionCard(page, state);
  DrawScoreArea(page, state);
  if (state.choices_shown) {
    DrawAnswers(page, state);
  } else {
    DrawHiddenChoices(page, state.look);
  }
}

}  // namespace vm::practice
