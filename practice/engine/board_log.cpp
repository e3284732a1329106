#include "practice/engine/board_log.h"

namespace vm::practice {
namespace {

std::string At(Point p) {
  return " at=" + std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string Field(std::string_view key, int64_t value) {
  return " " + std::string(key) + "=" + std::to_string(value);
}

}  // namespace

std::string_view ActionName(ButtonAction action) {
  switch (action) {
    case ButtonAction::kNone:
      return "none";
    case ButtonAction::kPlay:
      return "play";
    case ButtonAction::kProceed:
      return "proceed";
    case ButtonAction::kDailyGame:
      return "daily-game";
    case ButtonAction::kSinglePlayer:
      return "single-player";
    case ButtonAction::kShowChoices:
      return "show-choices";
    case ButtonAction::kAnswer0:
      return "answer-a";
    case ButtonAction::kAnswer1:
      return "answer-b";
    case ButtonAction::kAnswer2:
      return "answer-c";
    case ButtonAction::kAnswer3:
      return "answer-d";
    case ButtonAction::kContinue:
      return "continue";
    case ButtonAction::kMainMenu:
      return "main-menu";
    case ButtonAction::kIntermissionContinue:
      return "break-continue";
    case ButtonAction::kBackToGame:
      return "back-to-game";
  }
  return "unknown";
}

std::string FormatEvent(const BoardEvent& e) {
  std::string line = std::to_string(e.time_ms);
  switch (e.kind) {
    case BoardEventKind::kReady:
      line += " ready" + Field("seed", e.seed) + Field("questions", e.count) +
              Field("bank", e.bank_size) + Field("look", e.value);
      break;
    case BoardEventKind::kGameStarted:
      line += " start" + Field("game", e.game) + (e.daily ? " kind=daily" : " kind=single");
      break;
    case BoardEventKind::kButton:
      line += " button action=" + std::string(ActionName(e.button)) + At(e.point);
      break;
    case BoardEventKind::kQuestionAsked:
      line += " question" + Field("game", e.game) + Field("number", e.question) +
              Field("bank", e.bank_index) + Field("right", e.box) + Field("category", e.category);
      break;
    case BoardEventKind::kAnswer:
      line += " answer" + Field("game", e.game) + Field("number", e.question) +
              Field("bank", e.bank_index) + Field("box", e.box) +
              (e.right ? " result=right" : " result=wrong") + At(e.point);
      break;
    case BoardEventKind::kGameFinished:
      line += " finished" + Field("game", e.game) + Field("score", e.score) +
              Field("questions", e.count);
      break;
    case BoardEventKind::kIgnoredClick:
      line += " ignored" + At(e.point);
      break;
    case BoardEventKind::kZoomReset:
      line += " zoom-reset";
      break;
    case BoardEventKind::kZoomOut:
      line += " zoom-out" + Field("zoom", e.value);
      break;
    case BoardEventKind::kZoomIn:
      line += " zoom-in" + Field("zoom", e.value);
      break;
    case BoardEventKind::kDisplay:
      line += " display" + Field("dpi", e.dpi) + Field("zoom", e.value);
      break;
    case BoardEventKind::kKey:
      line += " key" + Field("vk", e.value);
      break;
    case BoardEventKind::kResize:
      line += " resize size=" + std::to_string(e.point.x) + "," + std::to_string(e.point.y);
      break;
    case BoardEventKind::kClick:
      line += " click" + At(e.point);
      break;
    case BoardEventKind::kPixelRatio:
      line += " pixel-ratio" + Field("percent", e.value);
      break;
  }
  return line;
}

bool BoardLogFile::Open(const std::string& path) {
  out_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  written_ = 0;
  return out_.is_open();
}

void BoardLogFile::SkipWritten(size_t count) {
  written_ = count;
}

bool BoardLogFile::WriteNew(const std::vector<BoardEvent>& events) {
  if (!out_.is_open()) return false;
  for (; written_ < events.size(); ++written_) out_ << FormatEvent(events[written_]) << '\n';
  out_.flush();
  return static_cast<bool>(out_);
}

}  // namespace vm::practice
