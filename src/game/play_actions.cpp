#include "game/play_actions.h"

#include "game/engine.h"
#include "game/play_flags.h"
#include "game/screen_reader.h"
#include "game/window_tracker.h"
#include "platform/message_pump.h"
#include "platform/mouse_input.h"
#include "platform/platform.h"
#include "platform/window_capture.h"
#include "platform/window_geometry.h"
#include "settings/settings.h"

namespace vm {
namespace {

constexpr uint32_t kRevealWaitMs = 1000;
constexpr uint32_t kPointerReturnMs = 20;
constexpr uint32_t kHoldMs = 8;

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
bool PlayActions::RevealButtonStillShown() {
  return tracker_.Recapture() && reader_.RevealButtonShows(tracker_.Capture());
}

bool PlayActions::MayClick(int target) const {
  return flags_.AutoPlayOn &&
         (Settings.AlwaysPlayAgain || flags_.SinglePlay || target != kTargetPlayAgain) &&
         tracker_.IsGameForeground();
}

bool PlayActions::ClickTarget(int target) {
  const WindowHandle game_window = tracker_.GameWindow();
  if (target == kAnswerTarget) {
    const Point p = flags_.AnswerPoint;
    const bool unset = p == kNoAnswerPoint || p == Point{0, 0};
    if (!unset && IsPointInWindow(game_window, p.x - 3, p.y - 3) &&
        IsPointInWindow(game_window, p.x + 3, p.y + 3)) {
      return Click(game_window, {p.x - 3, p.y - 3, p.x + 3, p.y + 3}, click_refusal_);
    }
    return false;
  }
  if (target < 0 || target >= kTargetCount) return false;
  if (target == kTargetShowChoices && !RevealButtonStillShown()) return false;
  const Rect& r = reader_.TargetRects()[target];
  bool clicked = false;
  if (IsPointInWindow(game_window, r.left, r.top) &&
      IsPointInWindow(game_window, r.right, r.bottom)) {
    clicked = Click(game_window, r, click_refusal_);
  }
  if (target == kTargetShowChoices) WaitPumping(kRevealWaitMs);
  return clicked;
}

ScreenKey PlayActions::KeyOfLastRead() const {
  const QuestionFacts& q = reader_.Question();
  return {reader_.Kept().KeptScreenState,
          q.QuestionSignature,
          q.QuestionRead,
          q.ChoicesVisible,
          q.CountsTaken,
          q.AnswerMarked};
}

// A read that found no game says nothing of the screen: it may come back as it was.
void PlayActions::NoteRead() {
  if (clicked_ && tracker_.IsGameLocated() && KeyOfLastRead() != clicked_->screen) {
    clicked_.reset();
  }
}

bool PlayActions::ClickedAlready() {
  if (clicked_ && (KeyOfLastRead() != clicked_->screen ||
                   ActivePlatform().TickCount() - clicked_->at >= kClickAgainMs)) {
    clicked_.reset();
  }
  return clicked_.has_value();
}

bool PlayActions::ClickTargets(const std::vector<int>& targets) {
  if (!tracker_.IsGameLocated() || targets.empty()) {
    // Nothing to click on this read, so nothing is held back either.
    click_refusal_.clear();
    return true;
  }
  if (IsPrimaryButtonDown() || ClickedAlready()) return true;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!MayClick(targets[i])) return true;
    const Clicked click{KeyOfLastRead(), ActivePlatform().TickCount()};
    if (ClickTarget(targets[i])) clicked_ = click;
    if (i + 1 < targets.size()) WaitPumping(PlayPacingMs(Settings.PlaySpeed));
  }
  return true;
}

}  // namespace vm
