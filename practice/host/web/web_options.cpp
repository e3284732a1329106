#include "practice/host/web/web_options.h"

#include <charconv>

namespace vm::practice::web {
namespace {

constexpr int kMaxPort = 65535;

bool ParsePort(const std::string& text, int& out) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kMaxPort) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

bool ParseWebOptions(const std::vector<std::string>& args, WebOptions& out, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--serve") {
      out.serve = true;
    } else if (arg == "--site") {
      out.site_page = true;
    } else if (arg == "--port" || arg.rfind("--port=", 0) == 0) {
      std::string value;
      if (arg == "--port") {
        if (i + 1 >= args.size()) {
          error = "--port needs a number";
          return false;
        }
        value = args[++i];
      } else {
        value = arg.substr(7);
      }
      if (!ParsePort(value, out.port)) {
        error = "--port " + value + ": not a port number (0 to 65535)";
        return false;
      }
    } else {
      rest.push_back(arg);
    }
  }
  return ParseHostOptions(rest, out.host, error);
}

std::string WebUsage(const std::string& program) {
  return "usage: " + program + " --serve [--port N] [options]\n" +
         "  serves the practice board on http://127.0.0.1:N/ (default " +
         std::to_string(kDefaultPort) + ", 0 picks a free port)\n" +
         "  --site: the game centred in a site's page under a header, between side columns\n" +
         HostUsage(program);
}

}  // namespace vm::practice::web
