#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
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

  bool Click(Point page_point);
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

  Board& board_;
  BoardLogFile& log_;
  std::mutex mutex_;
  std::condition_variable changed_;
  PageSnapshot drawn_;
  bool drawn_valid_ = false;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace vm::practice::web
