// A learned file that ranks the wrong box for every question of a game: the game on the board
// asks them all, the marker shows the right box each time and each is learned again, and a
// replay, read from the file as the next start of the program reads it, answers all of them
// right.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/question_line.h"
#include "practice/engine/board.h"
#include "practice/engine/board_page.h"
#include "practice/render/window_frame.h"
#include "tests/practice/board_reader.h"
#include "tests/practice/engine_driver.h"
#include "tests/support/process_temp.h"
#include "tests/support/temp_folder.h"

namespace vm::practice::healing {
namespace {

constexpr int32_t kQuestions = 20;
const WindowFrame kFrame;

// Clicks what the live program clicks: the first button present, else the box of the stored
// answer, else a guess.
struct Player {
  practice::test::Reader reader;
  int guesses = 0;

  std::optional<Point> Choose(const std::string& state) {
    for (size_t i = 0; i <= 12; ++i) {
      if (state[i] == 'X') return ToPage(practice::test::Centre(reader.screen->TargetRects()[i]));
    }
    const QuestionFacts& q = reader.Question();
    if (reader.Kept().ScreenMode != 5 || !q.ChoicesVisible || q.AnswerMarked || !q.CountsTaken)
      return std::nullopt;
    if (q.LookupResult.entry >= 0) {
      return ToPage(
          practice::test::Centre(q.SortedAnswerRects[static_cast<size_t>(q.LookupResult.rank)]));
    }
    return ToPage(practice::test::Centre(q.AnswerRects[static_cast<size_t>(guesses++ % 4)]));
  }
  static Point ToPage(Point window) {
    return {window.x - kFrame.content.x, window.y - kFrame.content.y};
  }
};

// One whole game of the board; its answers, right or wrong.
std::vector<bool> PlayOneGame(const std::vector<BankQuestion>& bank, uint32_t seed,
                              Player& player) {
  Board board(bank, BoardOptions{kQuestions, seed, {500, 400}});
  uint32_t now = 0;
  uint64_t drawn = ~uint64_t{0};
  ImageBuffer capture;
  for (int step = 0; step < 6000 && board.GamesFinished() < 1; ++step, now += 250) {
    board.Tick(now);
    if (board.Version() != drawn) {
      capture = practice::test::CaptureOf(RenderBoard(board));
      drawn = board.Version();
    }
    if (const std::optional<Point> at = player.Choose(player.reader.Read(capture))) {
      board.Click(*at, now);
    }
  }
  std::vector<bool> answers;
  for (const BoardEvent& e : board.Events()) {
    if (e.kind == BoardEventKind::kAnswer) answers.push_back(e.right);
  }
  return answers;
}

int CountOf(const std::vector<bool>& answers, bool right) {
  return static_cast<int>(std::count(answers.begin(), answers.end(), right));
}

TEST(HealingStore, AFileRankingTheWrongBoxesIsMendedByOneGame) {
  std::vector<BankQuestion> bank = ParseBank(DefaultBankText()).questions;
  bank.resize(kQuestions);
  const std::string path = (vm::test::ProcessTempFolder() / "healing_questions.txt").string();

  // What the game teaches: one line per question, each ranking the box the marker showed.
  Player teacher{practice::test::Reader()};
  ASSERT_EQ(PlayOneGame(bank, 1, teacher).size(), static_cast<size_t>(kQuestions));
  const QuestionList& taught = teacher.reader.store->Learned();
  ASSERT_EQ(taught.Size(), static_cast<size_t>(kQuestions));

  // The same lines with the rank moved two places: another box for every question. Written
  // without the ink of a tie, so no line can find its way back to the right box.
  std::string wrong;
  for (size_t i = 0; i < taught.Size(); ++i) {
    const std::string_view line = taught.Line(i);
    const std::string_view signature = line.substr(0, line.find(';'));
    wrong += std::string(signature) + ";" + std::to_string((ParseRank(line) + 2) % 4) + "\r\n";
  }
  std::ofstream(path, std::ios::binary) << wrong;

  // A game asks them all: each stored answer is wrong, the marker shows the right box, and the
  // question is learned again.
  Player misled{practice::test::Reader()};
  ASSERT_TRUE(misled.reader.store->LoadLearnedQuestions(path));
  const std::vector<bool> first = PlayOneGame(bank, 2, misled);
  ASSERT_EQ(first.size(), static_cast<size_t>(kQuestions));
  EXPECT_EQ(CountOf(first, false), kQuestions);
  EXPECT_EQ(misled.guesses, 0);
  EXPECT_EQ(misled.reader.store->LearnedSinceSave(), 0);
  // The old lines stay as written; the corrections follow them.
  const std::string file = vm::test::ReadBytes(path);
  EXPECT_EQ(file.substr(0, wrong.size()), wrong);
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2 * kQuestions);

  // The replay, read from the file by a new start: every answer right, nothing more learned.
  Player replay{practice::test::Reader()};
  ASSERT_TRUE(replay.reader.store->LoadLearnedQuestions(path));
  const std::vector<bool> second = PlayOneGame(bank, 3, replay);
  ASSERT_EQ(second.size(), static_cast<size_t>(kQuestions));
  EXPECT_EQ(CountOf(second, true), kQuestions);
  EXPECT_EQ(replay.guesses, 0);
  EXPECT_EQ(replay.reader.store->GetLearnedCount(), 2 * kQuestions);
}

}  // namespace
}  // namespace vm::practice::healing
