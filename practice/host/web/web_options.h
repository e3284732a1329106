#pragma once

#include <string>
#include <vector>

#include "practice/engine/host_options.h"

namespace vm::practice::web {

inline constexpr int kDefaultPort = 8848;

struct WebOptions {
  bool serve = false;
  int port = kDefaultPort;  // 0: any free port (printed)
  bool site_page = false;   // the game centred in a site's page rather than alone
  HostOptions host;
};

// --serve and --port N (or --port=N) here, every other option as the board's hosts read them.
bool ParseWebOptions(const std::vector<std::string>& args, WebOptions& out, std::string& error);

std::string WebUsage(const std::string& program);

}  // namespace vm::practice::web
