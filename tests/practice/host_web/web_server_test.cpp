// The served board over real loopback HTTP: what a browser's page sends reaches the game, and
// requests it does not understand get a 4xx and leave the game as it was.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "practice/bank/question_bank.h"
#include "practice/engine/board.h"
#include "practice/engine/board_log.h"
#include "practice/host/web/page_overlay.h"
#include "practice/host/web/web_board.h"
#include "practice/host/web/web_server.h"

namespace vm::practice::web {
namespace {

// A board served on a free port for the test's lifetime; the server thread ends with it.
class ServedBoard {
 public:
  ServedBoard()
      : board_(ParseBank(DefaultBankText()).questions, BoardOptions{}),
        shared_(board_, log_),
        server_(shared_) {
    port_ = server_.Bind(0);
    if (port_ > 0) thread_ = std::thread([this] { server_.Run(); });
  }
  ~ServedBoard() {
    server_.Stop();
    if (thread_.joinable()) thread_.join();
  }
  int Port() const { return port_; }
  const Board& Game() const { return board_; }

 private:
  BoardLogFile log_;
  Board board_;
  WebBoard shared_;
  BoardServer server_;
  std::thread thread_;
  int port_ = -1;
};

class WebServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(served_.Port(), 0);
    client_.set_connection_timeout(5);
    // A deadline, not a wait: the first page's picture can take seconds on a loaded machine.
    client_.set_read_timeout(60);
  }
  int Post(const std::string& path) {
    const auto result = client_.Post(path);
    return result ? result->status : -1;
  }

  ServedBoard served_;
  httplib::Client client_{"127.0.0.1", served_.Port()};
};

TEST_F(WebServerTest, RequestsItDoesNotUnderstandLeaveTheGameAlone) {
  const struct {
    const char* path;
    int status;
  } cases[] = {
      {"/click", 400},
      {"/click?x=10", 400},
      {"/click?x=848&y=10", 400},
      {"/click?x=-1&y=10", 400},
      {"/click?x=1e2&y=10", 400},
      {"/hover?x=abc&y=3", 400},
      {"/pixel-ratio", 400},
      {"/pixel-ratio?percent=9", 400},
      {"/pixel-ratio?percent=1001", 400},
      {"/pixel-ratio?percent=150%25", 400},
      {"/no-such-thing", 404},
  };
  const uint64_t version = served_.Game().Version();
  for (const auto& c : cases) EXPECT_EQ(Post(c.path), c.status) << c.path;
  EXPECT_EQ(served_.Game().Version(), version);
  EXPECT_EQ(served_.Game().Events().size(), 1u) << "only the board's ready line";
}

TEST_F(WebServerTest, PageReportsReachTheLog) {
  ASSERT_EQ(Post("/pixel-ratio?percent=150"), 200);
  ASSERT_EQ(Post("/zoom-reset"), 200);
  ASSERT_EQ(Post("/pixel-ratio?percent=100"), 200);
  const auto& events = served_.Game().Events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_NE(FormatEvent(events[1]).find(" pixel-ratio percent=150"), std::string::npos);
  EXPECT_EQ(events[2].kind, BoardEventKind::kZoomReset);
  EXPECT_EQ(events[3].value, 100);
}

// The board is ahead of the browser: a click made on a picture older than the board's last
// change of screen hits nothing, as it would on the page the browser showed.
TEST_F(WebServerTest, AClickOnAnOlderScreenHitsNothing) {
  const Rect face = served_.Game().Layout().buttons.at(0).face;
  const std::string at = "x=" + std::to_string((face.left + face.right) / 2) +
                         "&y=" + std::to_string((face.top + face.bottom) / 2);
  const std::string shown = std::to_string(served_.Game().Version());
  EXPECT_EQ(Post("/click?" + at + "&version=x"), 400);
  ASSERT_EQ(Post("/click?" + at + "&version=" + shown), 200);
  const size_t acted = served_.Game().Events().size();
  ASSERT_GT(served_.Game().Version(), std::stoull(shown));
  ASSERT_EQ(Post("/click?" + at + "&version=" + shown), 200);
  ASSERT_EQ(served_.Game().Events().size(), acted + 1);
  EXPECT_EQ(served_.Game().Events().back().kind, BoardEventKind::kIgnoredClick);
}

TEST_F(WebServerTest, ServesThePageAndItsState) {
  const auto page = client_.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("/pixel-ratio?percent="), std::string::npos);
  const auto state = client_.Get("/state?since=x");
  ASSERT_TRUE(state);
  EXPECT_EQ(state->status, 200);
  EXPECT_NE(state->body.find("\"picture\":\"data:image/png;base64,"), std::string::npos);
}

}  // namespace
}  // namespace vm::practice::web

namespace vm::practice::web {
namespace {

// The question and answers are HTML text in the look's own face, laid out by that face's
// measures; the first look's lines name no family of their own and keep Liberation Sans's.
TEST(PageTexts, EachLookSetsItsTextInItsOwnFace) {
  const EmMetrics liberation = EmMetricsOf(Face::kBold);
  EXPECT_EQ(liberation.ascent, 1854.0 / 2048.0);
  EXPECT_EQ(liberation.descent, 434.0 / 2048.0);
  EXPECT_EQ(liberation.cap_height, 1409.0 / 2048.0);
  PageState state;
  state.screen = Screen::kQuestion;
  state.choices_shown = true;
  state.question = "Which river flows through the city of Vienna on its way to the Black Sea?";
  state.answers = {"Danube", "Rhine", "Elbe", "Vltava"};
  for (const Look look : {Look::kFirst, Look::kSecond}) {
    state.look = look;
    const std::vector<TextLine> lines = TextLines(state);
    ASSERT_GE(lines.size(), 6u);  // two or more lines of the question, one per answer
    for (const TextLine& line : lines) EXPECT_EQ(line.face, BoldIn(look));
    const std::string html = TextLinesHtml(lines);
    EXPECT_EQ(html.find("DejaVu Sans") != std::string::npos, look == Look::kSecond);
  }
}

}  // namespace
}  // namespace vm::practice::web
