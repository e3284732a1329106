#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "image/geometry.h"
#include "practice/render/page.h"

namespace vm::practice {

enum class BoardEventKind {
  kReady,          // the board was set up: seed, questions per game, bank size
  kGameStarted,    // a game began: daily or single player
  kButton,         // a button of the page was clicked
  kQuestionAsked,  // a question came on the screen
  kAnswer,         // an answer box was clicked
  kGameFinished,   // the game-over screen came: the score
  kIgnoredClick,   // a click that hit no button, or came while nothing could be clicked
  kZoomReset,      // Ctrl+0 reached the page
  kZoomOut,        // Ctrl+minus reached the page: the zoom after it
  kZoomIn,         // Ctrl+plus reached the page: the zoom after it
  kDisplay,        // the host's display: its dots per inch and the page's zoom
  kKey,            // a plain page received a key
  kResize,         // a plain page's window took a new size
  kClick,          // a plain page was clicked
  kPixelRatio,     // a browser's screen pixels per page pixel, in percent (display scale x zoom)
};

// One thing that happened on the board. Fields not used by a kind keep their defaults.
struct BoardEvent {
  explicit BoardEvent(BoardEventKind k = BoardEventKind::kReady) : kind(k) {}

  BoardEventKind kind;
  uint32_t time_ms = 0;
  int32_t game = 0;      // number of the game, from 1
  int32_t question = 0;  // number of the question within its game, from 1
  int32_t bank_index = -1;
  int32_t box = -1;       // the box clicked (kAnswer) or the right box (kQuestionAsked)
  bool right = false;     // kAnswer: the click was on the right box
  bool daily = false;     // kGameStarted
  int32_t score = 0;      // kGameFinished: right answers
  int32_t count = 0;      // kGameFinished: questions; kReady: questions per game
  int32_t category = -1;  // kQuestionAsked
  uint32_t seed = 0;      // kReady
  int32_t bank_size = 0;  // kReady
  ButtonAction button = ButtonAction::kNone;  // kButton
  Point point;        // page point of a click; kResize: the window's outer size
  int32_t value = 0;  // kZoomOut, kZoomIn, kDisplay: zoom in percent; kKey: the virtual key;
                      // kPixelRatio: percent; kReady: the look
  int32_t dpi = 0;    // kDisplay
};

// The name a log line gives a button: "play", "single-player", "back-to-game", ...
std::string_view ActionName(ButtonAction action);

// One line, without its newline: the time, the kind, then key=value fields, e.g.
// "5120 answer game=1 number=3 bank=17 box=2 result=wrong at=603,312".
std::string FormatEvent(const BoardEvent& event);

// The --log file: every event on its own line, flushed as it is written, so another process
// can follow the game while it runs.
class BoardLogFile {
 public:
  bool Open(const std::string& path);
  bool IsOpen() const { return out_.is_open(); }
  // Counts the first events as written without writing them.
  void SkipWritten(size_t count);
  // Writes the events past those already written; false when the file could not take them.
  bool WriteNew(const std::vector<BoardEvent>& events);

 private:
  std::ofstream out_;
  size_t written_ = 0;
};

}  // namespace vm::practice
