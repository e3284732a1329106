#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "practice/engine/board.h"
#include "practice/engine/board_log.h"

namespace vm::practice::web {

// What the browser shows for one version of the board: the page picture without its texts
// (a PNG data URL) and the texts as HTML.
struct PageSnapshot {
  uint64_t version = 0;
  std::string picture_url;
  std::string texts_html;
};

// The board shared between the server's threads: every call takes the lock, passes the
// board's own millisecond clock and writes new events to the log.
class WebBoard {
 public:
  WebBoard(Board& board, BoardLogFile& log);

  // A click on the page as the browser showed it at version shown; a click on a page older
  // than the board's last change of screen hits nothing, as a click does in a browser.
  bool Click(Point page_point, std::optional<uint64_t> shown = std::nullopt);
  void Hover(Point page_point);
  void ZoomReset();
  // The browser's screen pixels per page pixel changed (display scale x zoom), in percent.
  void PixelRatio(int32_t percent);
  // Moves the game on when a delay ran out; wakes waiting readers when the picture changed.
  void Tick();
  // The snapshot of the current version, drawn once per version; waits up to max_wait for a
  // version other than seen first.
  PageSnapshot Snapshot(uint64_t seen, std::chrono::milliseconds max_wait);
  uint32_t NowMs() const;

 private:
  void AfterChange();
  // Notes a change of the picture other than a button face under the pointer.
  void NoteScreenChange(uint64_t before);

  Board& board_;
  BoardLogFile& log_;
  std::mutex mutex_;
  std::condition_variable changed_;
  PageSnapshot drawn_;
  bool drawn_valid_ = false;
  uint64_t screen_version_ = 0;  // the version of the last change that was not a hover
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace vm::practice::web
