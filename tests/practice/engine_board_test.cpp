// The practice board's game flow: screens in order, clicks that count and clicks that do not,
// delays, the question draw and the log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "practice/engine/board.h"
#include "practice/engine/board_log.h"
#include "tests/practice/engine_driver.h"

namespace vm::practice {
namespace {

using test::ClickButton;
using test::FirstChoice;
using test::SmallBank;

BoardOptions Options(int32_t questions, uint32_t seed = 5, BoardDelays delays = {0, 0}) {
  BoardOptions o;
  o.questions = questions;
  o.seed = seed;
  o.delays = delays;
  return o;
}

// A screen as a short name: what a person would call the page now.
std::string ScreenName(const Board& board) {
  if (board.Changing()) return "changing";
  const PageState& p = board.Page();
  switch (p.screen) {
    case Screen::kChooseGame:
      return "lobby";
    case Screen::kStartPlay:
      return "start";
    case Screen::kStartProceed:
      return "rules";
    case Screen::kQuestion:
      return "q" + std::to_string(p.question_number) +
             (p.marked_box >= 0 ? "-marked"
              : p.choices_shown ? "-choices"
                                : "");
    case Screen::kRoundEnd:
      return "round-end";
    case Screen::kGameOver:
      return p.game_over_button == GameOverButton::kMainMenu ? "over-menu" : "over-continue";
    case Screen::kIntermission:
      return p.intermission_back == IntermissionBack::kBackToGame ? "break-back" : "break-game";
  }
  return "?";
}

// Plays until `done` holds (or gives up), clicking what `pick` names on each screen with
// buttons and ticking otherwise; returns the screens seen, without repeats in a row.
template <typename Done, typename Pick>
std::vector<std::string> PlayUntil(Board& board, uint32_t& now, Done done, Pick pick) {
  std::vector<std::string> seen{ScreenName(board)};
  for (int step = 0; step < 500; ++step) {
    const ButtonAction action = pick(board);
    if (action != ButtonAction::kNone) {
      EXPECT_TRUE(ClickButton(board, action, now)) << seen.back();
    } else {
      board.Tick(now);
    }
    now += 10;
    if (ScreenName(board) != seen.back()) seen.push_back(ScreenName(board));
    if (done(board)) return seen;
  }
  ADD_FAILURE() << "never done; last screen " << seen.back();
  return seen;
}

// A person who answers box 0, takes the round end's `round_button` and the break's
// `break_button`.
auto Person(ButtonAction round_button, ButtonAction break_button) {
  return [=](const Board& board) {
    const PageState& p = board.Page();
    if (board.Changing() || p.marked_box >= 0) return ButtonAction::kNone;
    switch (p.screen) {
      case Screen::kChooseGame:
        return ButtonAction::kSinglePlayer;
      case Screen::kStartPlay:
        return ButtonAction::kPlay;
      case Screen::kStartProceed:
        return ButtonAction::kProceed;
      case Screen::kQuestion:
        return p.choices_shown ? ButtonAction::kAnswer0 : ButtonAction::kShowChoices;
      case Screen::kRoundEnd:
        return round_button;
      case Screen::kIntermission:
        return break_button;
      case Screen::kGameOver:
        return p.game_over_button == GameOverButton::kMainMenu ? ButtonAction::kMainMenu
                                                               : ButtonAction::kContinue;
    }
    return ButtonAction::kNone;
  };
}

TEST(BoardFlow, AWholeGameByClicksOnButtonCentres) {
  Board board(SmallBank(12), Options(4));
  uint32_t now = 1000;
  const auto at = [](Screen screen, int32_t games) {
    return [=](const Board& b) {
      return b.GamesFinished() == games && !b.Changing() && b.Page().screen == screen;
    };
  };
  const std::vector<std::string> first =
      PlayUntil(board, now, at(Screen::kChooseGame, 1),
                Person(ButtonAction::kContinue, ButtonAction::kBackToGame));
  const std::vector<std::string> expected_first = {
      "lobby",     "changing",   "start",     "changing", "rules",      "changing",
      "q1",        "q1-choices", "q1-marked", "changing", "q2",         "q2-choices",
      "q2-marked", "changing",   "round-end", "changing", "break-back", "changing",
      "q3",        "q3-choices", "q3-marked", "changing", "q4",         "q4-choices",
      "q4-marked", "changing",   "over-menu", "changing", "lobby"};
  EXPECT_EQ(first, expected_first);

  // The second game offers the other variants, and its Continue starts the next game at once.
  const std::vector<std::string> second =
      PlayUntil(board, now, at(Screen::kStartPlay, 2),
                Person(ButtonAction::kMainMenu, ButtonAction::kIntermissionContinue));
  EXPECT_NE(std::find(second.begin(), second.end(), "break-game"), second.end());
  EXPECT_EQ(second[second.size() - 3], "over-continue");
  EXPECT_EQ(board.GamesFinished(), 2);
  EXPECT_TRUE(board.Page().screen == Screen::kStartPlay && !board.Changing());
}

TEST(BoardFlow, TheReadersFirstButtonKeepsPlayingGameAfterGame) {
  for (const bool daily : {false, true}) {
    SCOPED_TRACE(daily ? "daily" : "single");
    Board board(SmallBank(30), Options(6));
    uint32_t now = 0;
    std::set<std::pair<Screen, ButtonAction>> shown;
    std::set<std::string> screens;
    int answer = 0;
    for (int step = 0; step < 2000 && board.GamesFinished() < 4; ++step) {
      for (const PageButton& b : board.Layout().buttons)
        shown.insert({board.Page().screen, b.action});
      const std::string name = ScreenName(board);
      screens.insert(name[0] == 'q' ? name.substr(0, name.find('-')) : name);
      const ButtonAction action = FirstChoice(board, daily, answer++ % 4);
      if (action != ButtonAction::kNone) {
        ASSERT_TRUE(ClickButton(board, action, now));
      } else {
        board.Tick(now);
      }
      now += 7;
    }
    EXPECT_EQ(board.GamesFinished(), 4);
    const std::set<std::pair<Screen, ButtonAction>> every = {
        {Screen::kChooseGame, ButtonAction::kDailyGame},
        {Screen::kChooseGame, ButtonAction::kSinglePlayer},
        {Screen::kStartPlay, ButtonAction::kPlay},
        {Screen::kStartProceed, ButtonAction::kProceed},
        {Screen::kQuestion, ButtonAction::kShowChoices},
        {Screen::kQuestion, ButtonAction::kAnswer0},
        {Screen::kQuestion, ButtonAction::kAnswer1},
        {Screen::kQuestion, ButtonAction::kAnswer2},
        {Screen::kQuestion, ButtonAction::kAnswer3},
        {Screen::kRoundEnd, ButtonAction::kContinue},
        {Screen::kRoundEnd, ButtonAction::kMainMenu},
        {Screen::kIntermission, ButtonAction::kIntermissionContinue},
        {Screen::kIntermission, ButtonAction::kBackToGame},
        {Screen::kGameOver, ButtonAction::kMainMenu},
        {Screen::kGameOver, ButtonAction::kContinue}};
    EXPECT_EQ(shown, every);
    EXPECT_EQ(screens, (std::set<std::string>{"changing", "lobby", "start", "rules", "q1", "q2",
                                              "q3", "q4", "q5", "q6", "round-end", "break-back",
                                              "break-game", "over-menu", "over-continue"}));
    int started = 0;
    for (const BoardEvent& e : board.Events()) {
      if (e.kind == BoardEventKind::kGameStarted) {
        EXPECT_EQ(e.daily, daily);
        ++started;
      }
    }
    EXPECT_EQ(started, 4);
  }
}

// Points next to every button (one pixel outside each side), the page's corners and its
// middle: none of them may do anything on any screen.
std::vector<Point> PointsOffButtons(const PageLayout& layout) {
  std::vector<Point> points = {{0, 0},
                               {kPageWidth - 1, 0},
                               {0, kPageHeight - 1},
                               {kPageWidth - 1, kPageHeight - 1},
                               {-5, 40},
                               {900, 300},
                               {kHouseIconCentre.x, kHouseIconCentre.y}};
  for (const PageButton& b : layout.buttons) {
    const Point c = test::Centre(b.face);
    points.push_back({b.face.left - 1, c.y});
    points.push_back({b.face.right + 1, c.y});
    points.push_back({c.x, b.face.top - 1});
    points.push_back({c.x, b.face.bottom + 1});
  }
  std::vector<Point> off;
  for (const Point& p : points) {
    if (HitTest(layout, p) == ButtonAction::kNone) off.push_back(p);
  }
  return off;
}

TEST(BoardFlow, ClicksOffTheButtonsDoNothing) {
  Board board(SmallBank(12), Options(4, 9, {100, 50}));
  uint32_t now = 0;
  int screens_tried = 0;
  auto person = Person(ButtonAction::kMainMenu, ButtonAction::kBackToGame);
  for (int step = 0; step < 400 && board.GamesFinished() < 2; ++step) {
    const uint64_t version = board.Version();
    const size_t events = board.Events().size();
    const std::vector<Point> off = PointsOffButtons(board.Layout());
    for (const Point& p : off) EXPECT_FALSE(board.Click(p, now)) << ScreenName(board);
    EXPECT_EQ(board.Version(), version) << ScreenName(board);
    for (size_t i = events; i < board.Events().size(); ++i) {
      EXPECT_EQ(board.Events()[i].kind, BoardEventKind::kIgnoredClick);
    }
    // While the screen changes or the marker shows, even the last screen's buttons are dead.
    if (board.Changing() || board.Page().marked_box >= 0) {
      for (const PageButton& b : LayoutOf(board.Page()).buttons) {
        EXPECT_FALSE(board.Click(test::Centre(b.face), now));
      }
      EXPECT_EQ(board.Version(), version);
    }
    ++screens_tried;
    const ButtonAction action = person(board);
    if (action != ButtonAction::kNone) {
      ClickButton(board, action, now);
    } else {
      board.Tick(now);
    }
    now += 30;
  }
  EXPECT_EQ(board.GamesFinished(), 2);
  EXPECT_GT(screens_tried, 40);
}

TEST(BoardFlow, DelaysHoldTheMarkerAndTheChangingPage) {
  // Start near the end of the clock's range: the delays count across its wrap.
  uint32_t now = 0xFFFFFF00u;
  Board board(SmallBank(8), Options(4, 3, {1000, 300}), now);
  ASSERT_TRUE(ClickButton(board, ButtonAction::kSinglePlayer, now));
  EXPECT_TRUE(board.Changing());
  EXPECT_FALSE(board.Tick(now + 299));
  EXPECT_TRUE(board.Changing());
  EXPECT_TRUE(board.Tick(now + 300));
  EXPECT_EQ(board.Page().screen, Screen::kStartPlay);
  now += 300;
  for (ButtonAction a : {ButtonAction::kPlay, ButtonAction::kProceed}) {
    ASSERT_TRUE(ClickButton(board, a, now));
    now += 300;
    ASSERT_TRUE(board.Tick(now));
  }
  ASSERT_EQ(board.Page().screen, Screen::kQuestion);
  ASSERT_TRUE(ClickButton(board, ButtonAction::kShowChoices, now));
  EXPECT_FALSE(board.Changing());  // the choices open on the same screen
  const int32_t right = board.Page().right_answer;
  const int32_t wrong = (right + 1) % 4;
  ASSERT_TRUE(ClickButton(
      board, static_cast<ButtonAction>(static_cast<int32_t>(ButtonAction::kAnswer0) + wrong), now));
  EXPECT_EQ(board.Page().marked_box, right);
  EXPECT_EQ(board.Page().wrong_pick, wrong);
  EXPECT_FALSE(board.Tick(now + 999));
  EXPECT_EQ(board.Page().marked_box, right);
  EXPECT_TRUE(board.Tick(now + 1000));
  EXPECT_TRUE(board.Changing());
  EXPECT_FALSE(board.Tick(now + 1299));
  EXPECT_TRUE(board.Tick(now + 1300));
  EXPECT_EQ(board.Page().question_number, 2);
  EXPECT_EQ(board.Page().marked_box, -1);
  EXPECT_EQ(board.Page().score, 0);
}

TEST(BoardFlow, ZeroDelaysStillShowEachStepUntilTheNextTick) {
  Board board(SmallBank(8), Options(2));
  ASSERT_TRUE(ClickButton(board, ButtonAction::kSinglePlayer, 5));
  EXPECT_TRUE(board.Changing());
  EXPECT_TRUE(board.Tick(5));
  EXPECT_FALSE(board.Tick(5));
  EXPECT_EQ(board.Page().screen, Screen::kStartPlay);
}

// The questions of every game, by bank index, from the log.
std::vector<std::vector<int32_t>> GamesAsked(const Board& board) {
  std::vector<std::vector<int32_t>> games;
  for (const BoardEvent& e : board.Events()) {
    if (e.kind != BoardEventKind::kQuestionAsked) continue;
    if (static_cast<int32_t>(games.size()) < e.game) games.resize(static_cast<size_t>(e.game));
    games[static_cast<size_t>(e.game - 1)].push_back(e.bank_index);
  }
  return games;
}

std::vector<std::string> PlayGames(Board& board, int games) {
  uint32_t now = 0;
  int answer = 0;
  for (int step = 0; step < 5000 && board.GamesFinished() < games; ++step) {
    const ButtonAction a = FirstChoice(board, false, answer++ % 4);
    if (a != ButtonAction::kNone) {
      ClickButton(board, a, now);
    } else {
      board.Tick(now);
    }
    now += 3;
  }
  std::vector<std::string> lines;
  for (const BoardEvent& e : board.Events()) lines.push_back(FormatEvent(e));
  return lines;
}

TEST(BoardDraw, SameSeedSameGamesAndNoRepeatsWithinAGame) {
  const std::vector<BankQuestion> bank = ParseBank(DefaultBankText()).questions;
  Board a(bank, Options(10, 77)), b(bank, Options(10, 77)), c(bank, Options(10, 78));
  EXPECT_EQ(PlayGames(a, 6), PlayGames(b, 6));
  PlayGames(c, 6);
  EXPECT_NE(GamesAsked(a), GamesAsked(c));
  for (const std::vector<int32_t>& game : GamesAsked(a)) {
    EXPECT_EQ(game.size(), 10u);
    EXPECT_EQ(std::set<int32_t>(game.begin(), game.end()).size(), game.size());
  }
}

TEST(BoardDraw, AGameAsLongAsTheBankAsksEveryQuestionOnce) {
  Board board(SmallBank(6), Options(50));
  EXPECT_EQ(board.QuestionsPerGame(), 6);
  PlayGames(board, 5);
  const auto games = GamesAsked(board);
  ASSERT_EQ(games.size(), 5u);
  for (size_t g = 0; g < 5; ++g) {
    EXPECT_EQ(std::set<int32_t>(games[g].begin(), games[g].end()),
              (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
  }
}

TEST(BoardDraw, TheRightAnswerMovesBetweenBoxesAndIsScored) {
  Board board(SmallBank(40), Options(10, 11));
  PlayGames(board, 3);
  std::map<int32_t, int> right_boxes;
  int right = 0, answers = 0;
  for (const BoardEvent& e : board.Events()) {
    if (e.kind == BoardEventKind::kQuestionAsked) ++right_boxes[e.box];
    if (e.kind == BoardEventKind::kAnswer) {
      ++answers;
      right += e.right ? 1 : 0;
    }
  }
  EXPECT_EQ(right_boxes.size(), 4u);
  EXPECT_EQ(answers, 30);
  int scored = 0;
  for (const BoardEvent& e : board.Events()) {
    if (e.kind == BoardEventKind::kGameFinished) scored += e.score;
  }
  EXPECT_EQ(scored, right);
}

TEST(BoardDraw, AnEmptyBankNeverStartsAGame) {
  Board board({}, Options(10));
  const uint64_t version = board.Version();
  EXPECT_FALSE(ClickButton(board, ButtonAction::kSinglePlayer, 0));
  EXPECT_EQ(board.Version(), version);
  EXPECT_EQ(board.Page().screen, Screen::kChooseGame);
}

TEST(BoardLog, LinesNameWhatHappened) {
  Board board(SmallBank(4), Options(2, 42));
  ClickButton(board, ButtonAction::kSinglePlayer, 10);
  board.Click({1, 1}, 11);
  board.Tick(12);
  board.NoteZoomReset(13);
  std::vector<std::string> lines;
  for (const BoardEvent& e : board.Events()) lines.push_back(FormatEvent(e));
  const Point single = test::Centre(kSingleRect);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "0 ready seed=42 questions=2 bank=4 look=1",
                       "10 button action=single-player at=" + std::to_string(single.x) + "," +
                           std::to_string(single.y),
                       "10 start game=1 kind=single", "11 ignored at=1,1", "13 zoom-reset"}));

  BoardOptions second = Options(2, 42);
  second.look = Look::kSecond;
  EXPECT_EQ(FormatEvent(Board(SmallBank(4), second).Events().front()),
            "0 ready seed=42 questions=2 bank=4 look=2");

  BoardEvent asked{BoardEventKind::kQuestionAsked};
  asked.time_ms = 7;
  asked.game = 2;
  asked.question = 3;
  asked.bank_index = 17;
  asked.box = 1;
  asked.category = 4;
  EXPECT_EQ(FormatEvent(asked), "7 question game=2 number=3 bank=17 right=1 category=4");
  BoardEvent answer = asked;
  answer.kind = BoardEventKind::kAnswer;
  answer.box = 2;
  answer.point = {603, 312};
  EXPECT_EQ(FormatEvent(answer), "7 answer game=2 number=3 bank=17 box=2 result=wrong at=603,312");
  BoardEvent finished{BoardEventKind::kGameFinished};
  finished.game = 2;
  finished.score = 7;
  finished.count = 10;
  EXPECT_EQ(FormatEvent(finished), "0 finished game=2 score=7 questions=10");
}

TEST(BoardLog, TheFileGetsEachEventOnceAsItHappens) {
  const std::filesystem::path path =
      std::filesystem::path(VERIMIND_BINARY_DIR) / "engine_board_log_test.txt";
  Board board(SmallBank(4), Options(2));
  {
    BoardLogFile file;
    ASSERT_TRUE(file.Open(path.string()));
    ASSERT_TRUE(file.WriteNew(board.Events()));
    ClickButton(board, ButtonAction::kDailyGame, 3);
    ASSERT_TRUE(file.WriteNew(board.Events()));
    ASSERT_TRUE(file.WriteNew(board.Events()));
    // Another reader sees every line while the board still writes.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), board.Events().size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], FormatEvent(board.Events()[i]));
  }
  std::error_code ignored;
  std::filesystem::remove(path, ignored);

  BoardLogFile nowhere;
  EXPECT_FALSE(
      nowhere.Open((std::filesystem::path(VERIMIND_BINARY_DIR) / "no" / "dir" / "x").string()));
  EXPECT_FALSE(nowhere.WriteNew(board.Events()));
}

}  // namespace
}  // namespace vm::practice
