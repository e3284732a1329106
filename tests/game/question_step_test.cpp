#include "tests/game/synthetic_game.h"

namespace vm::test {
namespace {

// A question screen drawn from plain blocks: the reveal button and dark panel, question words
// as black bars on white, answer boxes with different amounts of dark text, the green marker.
class QuestionScreen : public SyntheticGame {
 protected:
  static constexpr Point kOrigin{150, 120};

  Rect At(int32_t l, int32_t t, int32_t r, int32_t b) const { return Offset(kOrigin, l, t, r, b); }

  // Lines of word widths; words 8 pixels apart, lines 16 pixels apart.
  void DrawQuestion(const std::vector<std::vector<int>>& lines, bool button = true) {
    NewCapture();
    Put(184, kOrigin);
    FillRect(At(-70, 64, 309, 252), 0xFFFFFF);
    int32_t y = kOrigin.y + 70;
    for (const auto& words : lines) {
      int32_t x = kOrigin.x - 60;
      for (int w : words) {
        FillRect({x, y, x + w - 1, y + 9}, MakeColour(0x20, 0x20, 0x20));
        x += w + 8;
      }
      y += 16;
    }
    if (button) {
      FillRect(At(432, 220, 587, 246), MakeColour(0x0D, 0x0D, 0x28));
      Put(185, Centre(At(380, 191, 620, 227)));
    }
  }

  // Choices shown: the white flag and boxes holding `dark` pixels of answer text each, in rows
  // `span` pixels wide (200 unless given).
  void ShowChoices(const std::vector<int>& dark, int marked = -1,
                   const std::vector<int>& span = {200, 200, 200, 200}) {
    FillRect(At(347, 6, 667, 439), 0x663300);  // the panel and button are gone
    FillRect(At(218, 29, 234, 45), 0xFFFFFF);
    const int32_t step[4] = {0, 106, 213, 319};
    for (int i = 0; i < 4; ++i) {
      const Rect box = At(375, 25 + step[i], 641, 95 + step[i]);
      FillRect(box, 0xF8F8F8);
      for (int p = 0; p < dark[i]; ++p) {
        Capture().SetPixel(box.left + 5 + p % span[i], box.top + 5 + p / span[i], 0x282828);
      }
      if (i == marked)
        FillRect(At(640, 40 + step[i], 660, 60 + step[i]), MakeColour(0, 0xDB, 0x38));
    }
  }

  ScreenState Read() { return screen_->Reader().Read(Capture(), false); }
};

TEST_F(QuestionScreen, SignatureCountsLinesWordsAndWidths) {
  DrawQuestion({{30, 12, 45}, {20, 7}});
  EXPECT_EQ(ReadFound()[7], 'X');
  ASSERT_EQ(Kept().ScreenMode, 5);
  EXPECT_TRUE(Question().QuestionRead);
  EXPECT_EQ(Question().QuestionSignature, "2:5:30:12:45:20:7");
  EXPECT_EQ(Question().LookupResult, (QuestionMatch{-1, -1}));
}

TEST_F(QuestionScreen, NoRevealButtonOrNoPanelMeansNoReading) {
  DrawQuestion({{30}}, false);
  EXPECT_EQ(ReadFound()[7], '.');
  EXPECT_FALSE(Question().QuestionRead);
  Put(185, Centre(At(380, 191, 620, 227)));  // the button without its dark panel
  EXPECT_EQ(Read()[7], '.');
  EXPECT_FALSE(Question().QuestionRead);
}

TEST_F(QuestionScreen, TextMeasuring) {
  // Gaps: 5 blank columns split words, 4 do not; a word touching the right edge is dropped;
  // a line needs two blank rows below it inside the rectangle.
  NewCapture(0xFFFFFF);
  const Rect line{10, 10, 109, 29};
  FillRect({12, 12, 15, 20}, 0);
  FillRect({20, 12, 22, 20}, 0);    // 4 blank columns before: same word
  FillRect({28, 12, 30, 20}, 0);    // 5 blank columns before: a new word
  FillRect({100, 12, 109, 20}, 0);  // runs into the edge
  std::vector<Rect> words;
  EXPECT_EQ(screen_->Reader().MeasureWords(Capture(), line, words), 2);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0], (Rect{2, 0, 12, 19}));
  EXPECT_EQ(words[1], (Rect{18, 0, 20, 19}));

  std::vector<Rect> lines;
  // Rows 12..20 inked, then blank to 29: one line, ending at the second blank row.
  EXPECT_EQ(screen_->Reader().MeasureLines(Capture(), {10, 10, 109, 22}, lines), 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (Rect{10, 12, 109, 22}));
  lines.clear();
  EXPECT_EQ(screen_->Reader().MeasureLines(Capture(), {10, 10, 109, 21}, lines),
            0);  // one blank row only
}

TEST_F(QuestionScreen, LearnsTheRankOfTheMarkedBoxAndAnswersFromItNextTime) {
  DrawQuestion({{30, 12, 45}});
  ReadFound();
  ShowChoices({500, 200, 800, 350});
  EXPECT_EQ(Read()[7], '.');
  EXPECT_TRUE(Question().ChoicesVisible);
  ASSERT_TRUE(Question().CountsTaken);
  EXPECT_EQ(Question().AnswerCounts, (std::vector<int>{500, 200, 800, 350}));
  ASSERT_EQ(Question().SortedAnswerRects.size(), 4u);
  EXPECT_EQ(Question().SortedAnswerRects[0], Question().AnswerRects[1]);
  EXPECT_EQ(Question().SortedAnswerRects[3], Question().AnswerRects[2]);

  ShowChoices({500, 200, 800, 350}, 0);  // box 0 holds the third fewest: rank 2
  screen_->Reader().TakeAnswerPointVoid();
  Read();
  EXPECT_TRUE(Question().AnswerMarked);
  // The marked answer ends the question: no answer point of it may be clicked any more.
  EXPECT_TRUE(screen_->Reader().TakeAnswerPointVoid());
  EXPECT_TRUE(Question().LearnedThisQuestion);
  ASSERT_EQ(Store().GetLearnedCount(), 1);
  EXPECT_EQ(Store().Learned().Lines()[0], "1:3:30:12:45;2");
  Read();
  EXPECT_EQ(Store().GetLearnedCount(), 1);  // once per question

  // Leaving the question screen clears the question; the same question is then known.
  NewCapture();
  Read();
  EXPECT_FALSE(Question().QuestionRead);
  DrawQuestion({{31, 12, 44}});
  ReadFound();
  EXPECT_EQ(Question().LookupResult, (QuestionMatch{0, 2}));
}

TEST_F(QuestionScreen, AQuestionRightAfterAnotherIsReadAfresh) {
  DrawQuestion({{30, 12, 45}});
  ReadFound();
  ShowChoices({500, 200, 800, 350});
  Read();
  ShowChoices({500, 200, 800, 350}, 0);
  Read();
  ASSERT_EQ(Store().GetLearnedCount(), 1);
  // The next question with no other screen between: read, measured and learned on its own.
  DrawQuestion({{20, 40}});
  Read();
  EXPECT_EQ(Question().QuestionSignature, "1:2:20:40");
  EXPECT_FALSE(Question().AnswerMarked);
  ShowChoices({100, 200, 300, 400});
  Read();
  ShowChoices({100, 200, 300, 400}, 3);
  Read();
  ASSERT_EQ(Store().GetLearnedCount(), 2);
  EXPECT_EQ(Store().Learned().Lines()[1], "1:2:20:40;3");
}

TEST_F(QuestionScreen, EqualCountsKeepScreenOrderAndLearnTheLaterRank) {
  DrawQuestion({{40}});
  ReadFound();
  ShowChoices({300, 300, 100, 900});
  Read();
  EXPECT_EQ(Question().SortedAnswerRects[1], Question().AnswerRects[0]);
  EXPECT_EQ(Question().SortedAnswerRects[2], Question().AnswerRects[1]);
  ShowChoices({300, 300, 100, 900}, 0);
  Read();
  // The later rank, with the ink that tells the two apart.
  EXPECT_EQ(Store().Learned().Lines().back(), "1:1:40;" + AnswerText(2, Question().AnswerInks[0]));
}

// Two boxes with the same count and text of different widths: the marked one is learned with
// its ink, and found by it when the game deals the boxes the other way round.
TEST_F(QuestionScreen, EqualCountsLearnTheInkAndFindTheBoxByIt) {
  DrawQuestion({{40}});
  ReadFound();
  ShowChoices({300, 300, 100, 900}, -1, {150, 100, 200, 200});
  Read();
  ASSERT_EQ(Question().AnswerInks.size(), 4u);
  EXPECT_EQ(Question().AnswerInks[0].width, 150);
  EXPECT_EQ(Question().AnswerInks[1].width, 100);
  const AnswerInk ink = Question().AnswerInks[0];
  ShowChoices({300, 300, 100, 900}, 0, {150, 100, 200, 200});
  Read();
  EXPECT_EQ(Store().Learned().Lines().back(), "1:1:40;" + AnswerText(2, ink));

  for (const bool swapped : {true, false}) {
    NewCapture();
    Read();
    DrawQuestion({{40}});
    ReadFound();
    EXPECT_EQ(Question().LookupResult, (QuestionMatch{0, 2, ink}));
    const std::vector<int> spans =
        swapped ? std::vector<int>{100, 151, 200, 200} : std::vector<int>{149, 100, 200, 200};
    ShowChoices({300, 300, 100, 900}, -1, spans);
    Read();
    EXPECT_EQ(Question().SortedAnswerRects[2], Question().AnswerRects[swapped ? 1 : 0]);
    EXPECT_EQ(Question().SortedAnswerRects[1], Question().AnswerRects[swapped ? 0 : 1]);
  }
}

// A line without ink (the core list, an older learned file) whose answer ties with another box
// is learned once more, with the ink of the box the game marked.
TEST_F(QuestionScreen, AKnownAnswerAmongEqualCountsIsLearnedAgainWithItsInk) {
  const std::string core = (folder_ / "core.txt").string();
  {
    std::FILE* f = std::fopen(core.c_str(), "wb");
    std::fputs("1:1:41;2\r\n1:2:30:30;2\r\n", f);
    std::fclose(f);
  }
  ASSERT_TRUE(Store().LoadCoreQuestions(core));
  DrawQuestion({{40}});
  ReadFound();
  EXPECT_EQ(Question().LookupResult, (QuestionMatch{0, 2, {}}));
  ShowChoices({300, 300, 100, 900}, -1, {150, 100, 200, 200});
  Read();
  ShowChoices({300, 300, 100, 900}, 1, {150, 100, 200, 200});
  Read();
  ASSERT_EQ(Store().GetLearnedCount(), 1);
  EXPECT_EQ(Store().Learned().Lines()[0], "1:1:40;" + AnswerText(2, Question().AnswerInks[1]));
  EXPECT_EQ(Question().AnswerInks[1].width, 100);

  // No tie: the known answer is not learned again.
  NewCapture();
  Read();
  DrawQuestion({{30, 30}});
  ReadFound();
  ShowChoices({300, 200, 100, 900});
  Read();
  ShowChoices({300, 200, 100, 900}, 0);
  Read();
  EXPECT_EQ(Store().GetLearnedCount(), 1);
}

// A stored answer whose box the game's marker contradicts is learned again: the new line comes
// last, so it answers from then on. The question is "1:1:40"; the boxes hold 300, 200, 100 and
// 900 dark pixels (box 0 has rank 2) unless a tie is drawn.
TEST_F(QuestionScreen, AStoredAnswerTheMarkerContradictsIsLearnedAgain) {
  const std::vector<int> plain = {300, 200, 100, 900};
  const std::vector<int> tie = {300, 300, 100, 900};  // boxes 0 and 1 share rank 1..2
  const std::vector<int> tie_spans = {150, 100, 200, 200};
  struct Case {
    const char* name;
    std::vector<std::string> learned;  // the learned list before
    std::string core;                  // the core list, one line or none
    bool tied;
    int marked;
    bool covered;       // a window over the boxes while the choices show
    std::string added;  // the line learned; "ink" for rank 2 with the marked box's ink
  } cases[] = {
      {"stored right", {"1:1:40;2"}, "", false, 0, false, ""},
      {"stored wrong", {"1:1:40;1"}, "", false, 0, false, "1:1:40;2"},
      {"last line wrong", {"1:1:40;2", "1:1:41;3"}, "", false, 0, false, "1:1:40;2"},
      {"core line wrong", {}, "1:1:40;0", false, 0, false, "1:1:40;2"},
      {"tie, stored ink right", {"1:1:40;2w100"}, "", true, 1, false, ""},
      {"tie, stored ink wrong", {"1:1:40;2w150"}, "", true, 1, false, "ink"},
      {"tie, no ink stored", {"1:1:40;2"}, "", true, 1, false, "ink"},
      {"shared signature, three corrections",
       {"1:1:40;0", "1:1:40;1", "1:1:40;0", "1:1:40;1"},
       "",
       false,
       0,
       false,
       "1:1:40;2"},
      {"shared signature, four corrections",
       {"1:1:40;0", "1:1:40;1", "1:1:40;0", "1:1:40;1", "1:1:40;0"},
       "",
       false,
       0,
       false,
       ""},
      {"covered boxes, stored wrong", {"1:1:40;1"}, "", false, 0, true, ""},
      {"covered boxes, unknown", {}, "", false, 0, true, ""},
  };
  const std::string core = (folder_ / "core.txt").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshScreen();
    for (const std::string& line : c.learned) Store().Learn(line);
    {
      std::FILE* f = std::fopen(core.c_str(), "wb");
      std::fputs((c.core + "\r\n").c_str(), f);
      std::fclose(f);
    }
    if (!c.core.empty()) {
      ASSERT_TRUE(Store().LoadCoreQuestions(core));
    }
    const int before = Store().GetLearnedCount();
    const std::vector<int>& dark = c.tied ? tie : plain;
    const std::vector<int> spans = c.tied ? tie_spans : std::vector<int>{200, 200, 200, 200};

    DrawQuestion({{40}});
    ReadFound();
    ASSERT_EQ(Question().LookupResult.entry >= 0, !c.learned.empty() || !c.core.empty());
    ShowChoices(dark, -1, spans);
    const Rect boxes = At(375, 25, 641, 414);
    screen_->Reader().Read(Capture(), false,
                           c.covered ? std::vector<Rect>{boxes} : std::vector<Rect>{});
    ShowChoices(dark, c.marked, spans);
    Read();
    ASSERT_TRUE(Question().AnswerMarked);

    if (c.added.empty()) {
      EXPECT_EQ(Store().GetLearnedCount(), before);
      continue;
    }
    ASSERT_EQ(Store().GetLearnedCount(), before + 1);
    const std::string want =
        c.added == "ink" ? "1:1:40;" + AnswerText(2, Question().AnswerInks[c.marked]) : c.added;
    EXPECT_EQ(Store().Learned().LastLine(), want);
    // Asked again, the new line answers with the marked box.
    NewCapture();
    Read();
    DrawQuestion({{40}});
    ReadFound();
    ShowChoices(dark, -1, spans);
    Read();
    EXPECT_EQ(Question().StoredBox, c.marked);
  }
}

TEST_F(QuestionScreen, NothingIsLearnedWithoutMeasuredChoicesOrWhenKnown) {
  // Marked before the choices were ever measured (started mid-question).
  DrawQuestion({{40}});
  ShowChoices({300, 200, 100, 900}, 3);
  ReadFound();
  EXPECT_EQ(Store().GetLearnedCount(), 0);

  // Found in the core list with the box the game marks: not learned.
  FreshScreen();
  Store().LoadCoreQuestions("");
  DrawQuestion({{40}});
  const std::string core = (folder_ / "core.txt").string();
  {
    std::FILE* f = std::fopen(core.c_str(), "wb");
    std::fputs("1:1:41;1\r\n", f);
    std::fclose(f);
  }
  ASSERT_TRUE(Store().LoadCoreQuestions(core));
  ReadFound();
  EXPECT_EQ(Question().LookupResult, (QuestionMatch{0, 1}));
  ShowChoices({300, 200, 100, 900});
  Read();
  ShowChoices({300, 200, 100, 900}, 1);
  Read();
  EXPECT_EQ(Store().GetLearnedCount(), 0);
}

TEST_F(QuestionScreen, MarkerThresholdAndTheLaterBoxWins) {
  DrawQuestion({{40}});
  ReadFound();
  ShowChoices({300, 200, 100, 900});
  Read();
  // Exactly 100 green pixels mark a box; with two marked boxes the later one counts.
  for (int32_t i = 0; i < 100; ++i)
    Capture().SetPixel(kOrigin.x + 630 + i % 50, kOrigin.y + 30 + i / 50,
                       MakeColour(0, 0xDB, 0x38));
  for (int32_t i = 0; i < 99; ++i)
    Capture().SetPixel(kOrigin.x + 630 + i % 50, kOrigin.y + 350 + i / 50,
                       MakeColour(0, 0xDB, 0x38));
  Read();
  EXPECT_EQ(screen_->Reader().LastMarkedBox(), 0);
  Capture().SetPixel(kOrigin.x + 679, kOrigin.y + 360, MakeColour(0, 0xDB, 0x38));
  Question().ResetQuestionFlags();
  Read();
  EXPECT_EQ(screen_->Reader().LastMarkedBox(), 3);
}

}  // namespace
}  // namespace vm::test
