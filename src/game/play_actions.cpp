#include "game/play_actions.h"

#include <utility>

#include "game/engine.h"
#include "game/play_flags.h"
#include "game/screen_reader.h"
#include "game/window_tracker.h"
#include "platform/message_pump.h"
#include "platform/mouse_input.h"

namespace vm {
namespace {

constexpr uint32_t kRevealWaitMs = 1000;
constexpr uint32_t kPointerReturnMs = 20;
constexpr uint32_t kHoldMs = 8;  // the click adds 0..kHoldJitterMs-1 to it

// Why a click at the window point would not reach the game; empty when nothing stands in its
// way.
std::string ClickRefusal(const DesktopLook& look, Point at) {
  if (!look.GameInFront()) return "Game behind: no click";
  // A click on whatever lies over the game would land in that other program.
  if (AnyCovers(look.covers, {at.x, at.y, at.x, at.y})) return "Game covered: no click";
  return {};
}

}  // namespace

GameClick ClickInGameWindow(Platform& platform, Random& random, const DesktopLook& look,
                            const Rect& rect) {
  const int32_t w = look.game_rect.right - look.game_rect.left;
  const int32_t h = look.game_rect.bottom - look.game_rect.top;
  GameClick click;
  if (look.game_window == 0 || rect.left < 0 || rect.top < 0 || rect.right > w || rect.bottom > h ||
      rect.right <= rect.left || rect.bottom <= rect.top) {
    return click;
  }
  const Point at{rect.left + random.Next() % (rect.right - rect.left),
                 rect.top + random.Next() % (rect.bottom - rect.top)};
  click.refusal = ClickRefusal(look, at);
  if (!click.refusal.empty()) return click;
  const uint32_t hold = kHoldMs + static_cast<uint32_t>(random.Next() % kHoldJitterMs);
  ClickAtScreenPoint(platform, look.primary_button,
                     {look.game_rect.left + at.x, look.game_rect.top + at.y},
                     look.pointer_known ? &look.pointer : nullptr, kPointerReturnMs, hold);
  click.sent = true;
  return click;
}

// A browser may show a first reveal click's effect only after the next read: the button's
// place is then an answer box, and a second click there would answer the question unread.
bool PlayActions::RevealButtonStillShown() {
  return tracker_.Recapture() && reader_.RevealButtonShows(tracker_.Capture());
}

bool PlayActions::MayClick(int target) const {
  return flags_.AutoPlayOn &&
         (settings_.AlwaysPlayAgain || flags_.SinglePlay || target != kTargetPlayAgain) &&
         tracker_.IsGameForeground();
}

// The click goes against the read's look: the game window's place, the window in front, the
// windows over the game and the pointer to come back to.
bool PlayActions::ClickInGame(const Rect& rect) {
  click_refusal_.clear();
  const DesktopLook& look = tracker_.Look();
  if (look.game_window != tracker_.GameWindow()) return false;
  GameClick click = ClickInGameWindow(platform_, random_, look, rect);
  click_refusal_ = std::move(click.refusal);
  return click.sent;
}

bool PlayActions::ClickTarget(int target) {
  if (target == kAnswerTarget) {
    const Point p = flags_.AnswerPoint;
    const bool unset = p == kNoAnswerPoint || p == Point{0, 0};
    return !unset && ClickInGame({p.x - 3, p.y - 3, p.x + 3, p.y + 3});
  }
  if (target < 0 || target >= kTargetCount) return false;
  if (target == kTargetShowChoices && !RevealButtonStillShown()) return false;
  const bool clicked = ClickInGame(reader_.TargetRects()[target]);
  if (target == kTargetShowChoices) WaitPumping(platform_, kRevealWaitMs);
  return clicked;
}

// A screen read since the click other than the clicked one frees the next click.
bool PlayActions::ClickedAlready() {
  if (clicked_ && (reader_.ScreenSerial() != clicked_->screen ||
                   platform_.TickCount() - clicked_->at >= kClickAgainMs)) {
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
  // Play Hint asks for this one click, even on a screen clicked a moment ago.
  const bool held_back = !flags_.SinglePlay && ClickedAlready();
  if (tracker_.Look().primary_down || held_back) return true;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!MayClick(targets[i])) return true;
    const Clicked click{reader_.ScreenSerial(), platform_.TickCount()};
    if (ClickTarget(targets[i])) clicked_ = click;
    if (i + 1 < targets.size()) WaitPumping(platform_, PlayPacingMs(settings_.PlaySpeed));
  }
  return true;
}

}  // namespace vm
