#include "practice/host/web/web_server.h"

#include <httplib.h>

#include <charconv>
#include <optional>

#include "image/json_text.h"
#include "practice/host/web/page_html.h"
#include "practice/render/page.h"

namespace vm::practice::web {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr auto kLongPoll = std::chrono::milliseconds(2000);
// Browsers zoom from 25 % to 500 %, on displays up to 300 %.
constexpr int32_t kMinPixelRatioPercent = 10;
constexpr int32_t kMaxPixelRatioPercent = 1000;

std::optional<int32_t> Number(const httplib::Request& req, const char* name, int32_t limit) {
  if (!req.has_param(name)) return std::nullopt;
  const std::string text = req.get_param_value(name);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value >= limit) {
    return std::nullopt;
  }
  return value;
}

std::optional<uint64_t> Version(const std::string& text) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A page point from the x and y parameters; false (and a 400) when either is missing or off
// the page.
bool PagePoint(const httplib::Request& req, httplib::Response& res, Point& out) {
  const auto x = Number(req, "x", kPageWidth);
  const auto y = Number(req, "y", kPageHeight);
  if (!x || !y) {
    res.status = 400;
    res.set_content("x and y must be page points, 0..847 and 0..599\n", "text/plain");
    return false;
  }
  out = {*x, *y};
  return true;
}

}  // namespace

struct BoardServer::Impl {
  httplib::Server server;
};

BoardServer::BoardServer(WebBoard& board, bool site_page) : impl_(std::make_unique<Impl>()) {
  httplib::Server& s = impl_->server;
  s.Get("/", [html = BoardPageHtml(site_page)](const httplib::Request&, httplib::Response& res) {
    res.set_header("Cache-Control", "no-store");
    res.set_content(html, "text/html; charset=utf-8");
  });
  s.Get("/state", [&board](const httplib::Request& req, httplib::Response& res) {
    uint64_t seen = UINT64_MAX;
    if (req.has_param("since")) seen = Version(req.get_param_value("since")).value_or(UINT64_MAX);
    const PageSnapshot snap = board.Snapshot(seen, kLongPoll);
    res.set_header("Cache-Control", "no-store");
    res.set_content("{\"version\":" + std::to_string(snap.version) +
                        ",\"picture\":" + JsonString(snap.picture_url) +
                        ",\"texts\":" + JsonString(snap.texts_html) + "}",
                    "application/json");
  });
  s.Post("/click", [&board](const httplib::Request& req, httplib::Response& res) {
    Point p;
    if (!PagePoint(req, res, p)) return;
    std::optional<uint64_t> shown;
    if (req.has_param("version")) {
      shown = Version(req.get_param_value("version"));
      if (!shown) {
        res.status = 400;
        res.set_content("version must be a number\n", "text/plain");
        return;
      }
    }
    res.set_content(board.Click(p, shown) ? "hit\n" : "missed\n", "text/plain");
  });
  s.Post("/hover", [&board](const httplib::Request& req, httplib::Response& res) {
    Point p;
    if (!PagePoint(req, res, p)) return;
    board.Hover(p);
    res.set_content("ok\n", "text/plain");
  });
  s.Post("/zoom-reset", [&board](const httplib::Request&, httplib::Response& res) {
    board.ZoomReset();
    res.set_content("ok\n", "text/plain");
  });
  s.Post("/pixel-ratio", [&board](const httplib::Request& req, httplib::Response& res) {
    const auto percent = Number(req, "percent", kMaxPixelRatioPercent + 1);
    if (!percent || *percent < kMinPixelRatioPercent) {
      res.status = 400;
      res.set_content("percent must be 10..1000\n", "text/plain");
      return;
    }
    board.PixelRatio(*percent);
    res.set_content("ok\n", "text/plain");
  });
  s.set_payload_max_length(4096);
}

BoardServer::~BoardServer() = default;

int BoardServer::Bind(int port) {
  if (port == 0) return impl_->server.bind_to_any_port(kLoopback);
  return impl_->server.bind_to_port(kLoopback, port) ? port : -1;
}

bool BoardServer::Run() {
  return impl_->server.listen_after_bind();
}

void BoardServer::Stop() {
  impl_->server.stop();
}

}  // namespace vm::practice::web
