#include "game/captured_window.h"
#include "game/engine.h"
#include "game/game_screen.h"
#include "game/play_flags.h"
#include "platform/message_pump.h"
#include "platform/mouse_input.h"
#include "platform/window_capture.h"
#include "platform/window_geometry.h"
#include "settings/settings.h"

namespace vm {
namespace {

constexpr uint32_t kRevealWaitMs = 1000;
constexpr uint32_t kPointerReturnMs = 20;
constexpr uint32_t kHoldMs = 8;

bool MayClick(const GameScreen& screen, int target) {
  return AutoPlayOn && (Settings.AlwaysPlayAgain || SinglePlay || target != kTargetPlayAgain) &&
         screen.IsGameForeground();
}

std::string RefusalText(ClickRefusal refusal) {
  switch (refusal) {
    case ClickRefusal::kCovered:
      return "Game covered: no click";
    case ClickRefusal::kNotInFront:
      return "Game behind: no click";
    case ClickRefusal::kNone:
    case ClickRefusal::kNoWindow:
      break;
  }
  return {};
}

// The click itself adds 0..7 ms to the hold.
bool Click(WindowHandle window, const Rect& rect, std::string& refusal_text) {
  ClickRefusal refusal = ClickRefusal::kNone;
  const bool clicked =
      ClickInWindowRect(window, rect, true, kPointerReturnMs, 0, kHoldMs, &refusal);
  refusal_text = RefusalText(refusal);
  return clicked;
}

}  // namespace

// A browser may show a first reveal click's effect only after the next read: the button's
// place is then an answer box, and a second click there would answer the question unread.
bool GameScreen::RevealButtonStillShown() {
  return TakeWindowCapture(game_window_, WindowCapture) && TestQuestionButton();
}

bool GameScreen::ClickTarget(int target) {
  if (target == kAnswerTarget) {
    const Point p = AnswerPoint;
    const bool unset = p == kNoAnswerPoint || p == Point{0, 0};
    if (!unset && IsPointInWindow(game_window_, p.x - 3, p.y - 3) &&
        IsPointInWindow(game_window_, p.x + 3, p.y + 3)) {
      return Click(game_window_, {p.x - 3, p.y - 3, p.x + 3, p.y + 3}, click_refusal_);
    }
    return false;
  }
  if (target < 0 || target >= kTargetCount) return false;
  if (target == kTargetShowChoices && !RevealButtonStillShown()) return false;
  const Rect& r = target_rects_[target];
  bool clicked = false;
  if (IsPointInWindow(game_window_, r.left, r.top) &&
      IsPointInWindow(game_window_, r.right, r.bottom)) {
    clicked = Click(game_window_, r, click_refusal_);
  }
  if (target == kTargetShowChoices) WaitPumping(kRevealWaitMs);
  return clicked;
}

bool GameScreen::ClickTargets(const std::vector<int>& targets) {
  if (!IsGameLocated() || IsPrimaryButtonDown() || targets.empty()) return true;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!MayClick(*this, targets[i])) return true;
    ClickTarget(targets[i]);
    if (i + 1 < targets.size()) WaitPumping(static_cast<uint32_t>(Settings.PlaySpeed) * 301);
  }
  return true;
}

}  // namespace vm
