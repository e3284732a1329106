#pragma once

#include <memory>
#include <string>

#include "practice/host/web/web_board.h"

namespace vm::practice::web {

// Serves the board on 127.0.0.1 only until Stop(). Requests that are not understood get a 4xx
// and leave the game alone.
class BoardServer {
 public:
  // site_page: the game in a site's page rather than alone.
  explicit BoardServer(WebBoard& board, bool site_page = false);
  ~BoardServer();
  BoardServer(const BoardServer&) = delete;
  BoardServer& operator=(const BoardServer&) = delete;

  // Binds the port (0: any free one); the port bound, or -1.
  int Bind(int port);
  // Answers requests until Stop(); false when it could not listen.
  bool Run();
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vm::practice::web
