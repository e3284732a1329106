// The game reader against the practice board: every screen the board can show, drawn in the
// browser frame, must read as the right mode and state; and a player that clicks what the
// reader finds plays whole games, learns the questions and answers them when they come back.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/answer_order.h"
#include "practice/engine/board.h"
#include "practice/engine/board_page.h"
#include "practice/render/window_frame.h"
#include "tests/practice/board_reader.h"
#include "tests/practice/board_shots.h"
#include "tests/practice/engine_driver.h"

namespace vm::practice {
namespace {

const WindowFrame kFrame;  // the page at (8, 80) of an 864 x 689 window

using test::AllShots;
using test::BoardShot;
using test::CaptureOf;
using test::Expected;
using test::Reader;

TEST(ReaderOnBoard, EveryScreenReadsAsItsModeAndState) {
  const std::vector<BoardShot> shots = AllShots();
  ASSERT_GE(shots.size(), 25u);
  const ImageBuffer changing = CaptureOf(RenderChangingPage());
  for (const int playmodes : {0, 1}) {
    for (const BoardShot& shot : shots) {
      const Expected& want = playmodes == 1 ? shot.daily : shot.single;
      // As the board shows it: after the changing page; and, where the page has the house
      // icon, straight after start-up too (the phases of the search take turns).
      for (const bool after_change : {true, false}) {
        if (!after_change && (want.mode == 8 || shot.hover)) continue;
        SCOPED_TRACE(shot.name + (after_change ? " after the changing page" : " from start") +
                     " playmodes " + std::to_string(playmodes));
        Reader reader(playmodes);
        if (after_change) reader.Read(changing);
        std::string state;
        int reads = 0;
        do {
          state = reader.Read(shot.capture);
        } while (++reads < 6 &&
                 !(reader.Kept().GameAreaLocated && reader.Kept().ScreenMode == want.mode));
        EXPECT_EQ(reader.Kept().ScreenMode, want.mode);
        EXPECT_EQ(state, want.state);
        // Found, it stays found.
        EXPECT_EQ(reader.Read(shot.capture), want.state);
        EXPECT_EQ(reader.Kept().ScreenMode, want.mode);
        if (want.mode == 5) {
          EXPECT_EQ(reader.screen->LastMarkedBox(), shot.marked);
          EXPECT_EQ(reader.Question().ChoicesVisible, shot.choices);
        }
      }
    }
  }
}

// A player that clicks as the live program does: the first present button, else the stored
// answer's box, else a guess; clicks land at rectangle centres, in page coordinates.
struct Player {
  Reader reader;
  int guesses = 0;
  std::optional<Point> Choose(const std::string& state) {
    for (size_t i = 0; i <= 12; ++i) {
      if (state[i] != 'X') continue;
      return ToPage(test::Centre(reader.screen->TargetRects()[i]));
    }
    const QuestionFacts& q = reader.Question();
    if (reader.Kept().ScreenMode != 5 || !q.ChoicesVisible || q.AnswerMarked || !q.CountsTaken)
      return std::nullopt;
    if (q.LookupResult.entry >= 0) {
      return ToPage(test::Centre(q.SortedAnswerRects[static_cast<size_t>(q.LookupResult.rank)]));
    }
    if (q.LearnedThisQuestion) return std::nullopt;
    return ToPage(test::Centre(q.AnswerRects[static_cast<size_t>(guesses++ % 4)]));
  }
  static Point ToPage(Point window) {
    return {window.x - kFrame.content.x, window.y - kFrame.content.y};
  }
};

TEST(ReaderOnBoard, AReaderDrivenPlayerPlaysLearnsAndAnswersFromItsStore) {
  // Eight questions of the default bank, six a game: they come back often.
  std::vector<BankQuestion> bank = ParseBank(DefaultBankText()).questions;
  bank.resize(8);
  constexpr int kGames = 4;
  for (const int playmodes : {0, 1}) {
    SCOPED_TRACE("playmodes " + std::to_string(playmodes));
    Board board(bank, BoardOptions{6, 1234, {500, 400}});
    Player player{Reader(playmodes)};
    int games_seen = 0;
    char last_end = '.';
    uint32_t now = 0;
    uint64_t drawn = ~uint64_t{0};
    ImageBuffer capture;
    for (int step = 0; step < 3000 && games_seen < kGames; ++step, now += 250) {
      board.Tick(now);
      if (board.Version() != drawn) {
        capture = CaptureOf(RenderBoard(board));
        drawn = board.Version();
      }
      const std::string state = player.reader.Read(capture);
      if (state[12] == 'X' && last_end != 'X') ++games_seen;
      last_end = state[12];
      if (const std::optional<Point> at = player.Choose(state)) {
        EXPECT_TRUE(board.Click(*at, now)) << "state " << state << " at " << at->x << "," << at->y;
      }
    }
    ASSERT_EQ(games_seen, kGames);
    EXPECT_EQ(board.GamesFinished(), kGames);

    // Every question was answered once; those the reader had learned were answered right.
    std::set<int32_t> learned_before;
    int asked = 0, answered = 0, from_store = 0, wrong_from_store = 0;
    for (const BoardEvent& e : board.Events()) {
      if (e.kind == BoardEventKind::kQuestionAsked) ++asked;
      if (e.kind != BoardEventKind::kAnswer) continue;
      ++answered;
      if (learned_before.count(e.bank_index)) {
        ++from_store;
        if (!e.right) ++wrong_from_store;
      }
      learned_before.insert(e.bank_index);
    }
    EXPECT_EQ(asked, 6 * kGames);
    EXPECT_EQ(answered, 6 * kGames);
    EXPECT_EQ(player.reader.store->GetLearnedCount(), static_cast<int>(learned_before.size()));
    EXPECT_GE(from_store, 6 * kGames - 8);
    EXPECT_EQ(wrong_from_store, 0);
  }
}

// One question whose right answer has the same dark count as two others (years whose digits
// are each other's anagrams): learned once, then asked again and again with the boxes dealt
// anew, it is answered right every time, also where the rank alone would pick another box.
TEST(ReaderOnBoard, AnAnswerTiedWithOthersIsAnsweredRightWhereverItIsDealt) {
  const std::vector<BankQuestion> bank = ParseBank(
                                             "Q: In which year did Columbus first reach the "
                                             "Americas?\n*A: 1492\nA: 1942\nA: 1249\nA: 1066\n")
                                             .questions;
  ASSERT_EQ(bank.size(), 1u);
  const std::array<std::string, 4>& answers = bank[0].answers;

  // The tie is real: measured as the reader measures, three boxes hold the same count.
  {
    Player player{Reader()};
    PageState page;
    page.screen = Screen::kQuestion;
    page.question = bank[0].text;
    page.answers = answers;
    player.reader.ReadUntil(CaptureOf(RenderPage(page)), kModeQuestion);
    page.choices_shown = true;
    player.reader.Read(CaptureOf(RenderPage(page)));
    const std::vector<int>& counts = player.reader.Question().AnswerCounts;
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts[1], counts[0]);
    EXPECT_EQ(counts[2], counts[0]);
    EXPECT_NE(counts[3], counts[0]);
  }

  int replays = 0, rank_alone_wrong = 0;
  for (const uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Board board(bank, BoardOptions{1, seed, {500, 400}});
    Player player{Reader()};
    uint32_t now = 0;
    uint64_t drawn = ~uint64_t{0};
    ImageBuffer capture;
    bool measured = false;
    for (int step = 0; step < 3000 && board.GamesFinished() < 6; ++step, now += 250) {
      board.Tick(now);
      if (board.Version() != drawn) {
        capture = CaptureOf(RenderBoard(board));
        drawn = board.Version();
        measured = false;
      }
      const std::string state = player.reader.Read(capture);
      const QuestionFacts& q = player.reader.Question();
      if (!measured && q.CountsTaken && !q.AnswerMarked && q.LookupResult.entry >= 0) {
        // What the rank alone would click here, for the record.
        measured = true;
        ++replays;
        const std::vector<int> plain =
            AnswerRankOrder(q.AnswerCounts, q.AnswerInks, q.LookupResult.rank, AnswerInk{});
        if (plain[static_cast<size_t>(q.LookupResult.rank)] != board.Page().right_answer)
          ++rank_alone_wrong;
      }
      if (const std::optional<Point> at = player.Choose(state)) board.Click(*at, now);
    }
    ASSERT_EQ(board.GamesFinished(), 6);
    ASSERT_EQ(player.reader.store->GetLearnedCount(), 1);
    EXPECT_NE(player.reader.store->Learned().Lines()[0].find(";2w"), std::string::npos)
        << player.reader.store->Learned().Lines()[0];

    std::vector<BoardEvent> picks;
    for (const BoardEvent& e : board.Events()) {
      if (e.kind == BoardEventKind::kAnswer) picks.push_back(e);
    }
    ASSERT_EQ(picks.size(), 6u);
    for (size_t i = 1; i < picks.size(); ++i) EXPECT_TRUE(picks[i].right) << "game " << i + 1;
  }
  EXPECT_EQ(replays, 15);
  // The deals put the right answer where the rank alone misses it, so the ink decided.
  EXPECT_GE(rank_alone_wrong, 5);
}

}  // namespace
}  // namespace vm::practice
