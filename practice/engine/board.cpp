#include "practice/engine/board.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace vm::practice {
namespace {

int32_t AnswerBoxOf(ButtonAction action) {
  switch (action) {
    case ButtonAction::kAnswer0:
      return 0;
    case ButtonAction::kAnswer1:
      return 1;
    case ButtonAction::kAnswer2:
      return 2;
    case ButtonAction::kAnswer3:
      return 3;
    default:
      return -1;
  }
}

PageState PageOf(Screen screen, bool daily, int32_t questions) {
  PageState s;
  s.screen = screen;
  s.daily = daily;
  s.question_count = questions;
  return s;
}

}  // namespace

Board::Board(std::vector<BankQuestion> bank, const BoardOptions& options, uint32_t now_ms)
    : bank_(std::move(bank)),
      delays_(options.delays),
      look_(options.look),
      questions_(std::clamp<int32_t>(options.questions, bank_.empty() ? 0 : 1,
                                     static_cast<int32_t>(bank_.size()))),
      rng_(options.seed),
      page_(PageOf(Screen::kChooseGame, false, questions_)) {
  BoardEvent ready{BoardEventKind::kReady};
  ready.seed = options.seed;
  ready.count = questions_;
  ready.bank_size = static_cast<int32_t>(bank_.size());
  ready.value = NumberOf(look_);
  page_.look = look_;
  Record(ready, now_ms);
}

PageLayout Board::Layout() const {
  if (phase_ == Phase::kChanging) return PageLayout{};
  return LayoutOf(page_);
}

bool Board::Click(Point at, uint32_t now_ms) {
  const ButtonAction action =
      phase_ == Phase::kShowing ? HitTest(LayoutOf(page_), at) : ButtonAction::kNone;
  if (action == ButtonAction::kNone || (bank_.empty() && page_.screen == Screen::kChooseGame)) {
    BoardEvent ignored{BoardEventKind::kIgnoredClick};
    ignored.point = at;
    Record(ignored, now_ms);
    return false;
  }
  const int32_t box = AnswerBoxOf(action);
  if (box >= 0) {
    Answer(box, at, now_ms);
    return true;
  }
  BoardEvent button{BoardEventKind::kButton};
  button.button = action;
  button.point = at;
  Record(button, now_ms);
  Act(action, now_ms);
  return true;
}

void Board::Act(ButtonAction action, uint32_t now_ms) {
  const Screen screen = page_.screen;
  switch (action) {
    case ButtonAction::kDailyGame:
    case ButtonAction::kSinglePlayer:
      StartGame(action == ButtonAction::kDailyGame, now_ms);
      ChangeTo(PageOf(Screen::kStartPlay, daily_, questions_), now_ms);
      break;
    case ButtonAction::kPlay:
      ChangeTo(PageOf(Screen::kStartProceed, daily_, questions_), now_ms);
      break;
    case ButtonAction::kProceed:
      ChangeTo(QuestionPage(1), now_ms);
      break;
    case ButtonAction::kShowChoices:
      page_.choices_shown = true;
      ++version_;
      UpdateHover();
      break;
    case ButtonAction::kContinue:
    case ButtonAction::kMainMenu:
      if (screen == Screen::kRoundEnd) {
        PageState pause = PageOf(Screen::kIntermission, daily_, questions_);
        pause.intermission_back =
            game_ % 2 == 1 ? IntermissionBack::kBackToGame : IntermissionBack::kContinueGame;
        ChangeTo(pause, now_ms);
      } else if (action == ButtonAction::kContinue) {
        StartGame(daily_, now_ms);
        ChangeTo(PageOf(Screen::kStartPlay, daily_, questions_), now_ms);
      } else {
        ChangeTo(PageOf(Screen::kChooseGame, false, questions_), now_ms);
      }
      break;
    case ButtonAction::kIntermissionContinue:
    case ButtonAction::kBackToGame:
      ChangeTo(QuestionPage(asked_ + 1), now_ms);
      break;
    default:
      break;
  }
}

void Board::StartGame(bool daily, uint32_t now_ms) {
  ++game_;
  daily_ = daily;
  asked_ = 0;
  score_ = 0;
  // A partial shuffle: the first questions_ places hold the game's questions, no repeats.
  std::vector<int32_t> all(bank_.size());
  std::iota(all.begin(), all.end(), 0);
  for (int32_t i = 0; i < questions_; ++i) {
    const uint32_t left = static_cast<uint32_t>(all.size()) - static_cast<uint32_t>(i);
    std::swap(all[static_cast<size_t>(i)], all[static_cast<size_t>(i) + Draw(left)]);
  }
  drawn_.assign(all.begin(), all.begin() + questions_);
  BoardEvent started{BoardEventKind::kGameStarted};
  started.game = game_;
  started.daily = daily;
  Record(started, now_ms);
}

PageState Board::QuestionPage(int32_t number) {
  const BankQuestion& q = bank_[static_cast<size_t>(drawn_[static_cast<size_t>(number - 1)])];
  order_ = {0, 1, 2, 3};
  for (uint32_t i = 3; i > 0; --i) std::swap(order_[i], order_[Draw(i + 1)]);
  PageState s = PageOf(Screen::kQuestion, daily_, questions_);
  s.category = q.category >= 0 ? q.category : (number - 1) % 6;
  s.question_number = number;
  s.score = score_;
  s.question = q.text;
  for (size_t box = 0; box < 4; ++box) {
    s.answers[box] = q.answers[static_cast<size_t>(order_[box])];
    if (order_[box] == q.right) s.right_answer = static_cast<int32_t>(box);
  }
  return s;
}

PageState Board::ScorePage(Screen screen) const {
  PageState s = PageOf(screen, daily_, questions_);
  s.score = score_;
  s.question_number = asked_;
  s.game_over_button = game_ % 2 == 1 ? GameOverButton::kMainMenu : GameOverButton::kContinue;
  return s;
}

void Board::Answer(int32_t box, Point at, uint32_t now_ms) {
  const bool right = box == page_.right_answer;
  if (right) ++score_;
  page_.score = score_;
  page_.marked_box = page_.right_answer;
  page_.wrong_pick = right ? -1 : box;
  phase_ = Phase::kMarked;
  phase_start_ = now_ms;
  ++version_;
  UpdateHover();
  BoardEvent answer{BoardEventKind::kAnswer};
  answer.game = game_;
  answer.question = asked_;
  answer.bank_index = drawn_[static_cast<size_t>(asked_ - 1)];
  answer.box = box;
  answer.right = right;
  answer.point = at;
  Record(answer, now_ms);
}

void Board::ChangeTo(const PageState& next, uint32_t now_ms) {
  next_ = next;
  next_.look = look_;
  phase_ = Phase::kChanging;
  phase_start_ = now_ms;
  page_.hover = ButtonAction::kNone;
  ++version_;
}

bool Board::Tick(uint32_t now_ms) {
  const uint32_t elapsed = now_ms - phase_start_;
  switch (phase_) {
    case Phase::kShowing:
      return false;
    case Phase::kMarked:
      if (elapsed < delays_.marker_ms) return false;
      AfterMarker(now_ms);
      return true;
    case Phase::kChanging:
      if (elapsed < delays_.screen_change_ms) return false;
      Arrive(now_ms);
      return true;
  }
  return false;
}

void Board::AfterMarker(uint32_t now_ms) {
  if (asked_ >= questions_) {
    ChangeTo(ScorePage(Screen::kGameOver), now_ms);
  } else if (questions_ >= 2 && asked_ == questions_ / 2) {
    ChangeTo(ScorePage(Screen::kRoundEnd), now_ms);
  } else {
    ChangeTo(QuestionPage(asked_ + 1), now_ms);
  }
}

void Board::Arrive(uint32_t now_ms) {
  page_ = next_;
  phase_ = Phase::kShowing;
  ++version_;
  UpdateHover();
  if (page_.screen == Screen::kQuestion) {
    asked_ = page_.question_number;
    BoardEvent asked{BoardEventKind::kQuestionAsked};
    asked.game = game_;
    asked.question = asked_;
    asked.bank_index = drawn_[static_cast<size_t>(asked_ - 1)];
    asked.box = page_.right_answer;
    asked.category = page_.category;
    Record(asked, now_ms);
  } else if (page_.screen == Screen::kGameOver) {
    ++games_finished_;
    BoardEvent finished{BoardEventKind::kGameFinished};
    finished.game = game_;
    finished.score = score_;
    finished.count = questions_;
    Record(finished, now_ms);
  }
}

bool Board::Hover(Point at) {
  pointer_ = at;
  const ButtonAction before = page_.hover;
  UpdateHover();
  if (page_.hover == before) return false;
  ++version_;
  return true;
}

void Board::UpdateHover() {
  page_.hover =
      phase_ == Phase::kShowing ? HitTest(LayoutOf(page_), pointer_) : ButtonAction::kNone;
}

void Board::NoteZoomReset(uint32_t now_ms) {
  Record(BoardEvent{BoardEventKind::kZoomReset}, now_ms);
}

void Board::Record(BoardEvent event, uint32_t now_ms) {
  event.time_ms = now_ms;
  events_.push_back(event);
}

uint32_t Board::Draw(uint32_t bound) {
  return static_cast<uint32_t>(rng_()) % bound;
}

}  // namespace vm::practice
