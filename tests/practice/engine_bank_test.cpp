// The question bank format: what it accepts, the faults it names by line, and the default bank.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "practice/bank/question_bank.h"
#include "practice/render/page_layout.h"
#include "practice/render/question_text.h"
#include "practice/render/text.h"

namespace vm::practice {
namespace {

TEST(BankParse, ReadsBlocksCommentsCategoriesAndLineEnds) {
  const std::string text =
      "\xEF\xBB\xBF# a comment\r\n"
      "\r\n"
      "C: science & nature\r\n"
      "Q:   Which gas do plants take in?  \r\n"
      "A: Oxygen\r\n"
      "# comments may sit inside a block\r\n"
      "*A:Carbon dioxide\r\n"
      "A: Nitrogen\r\n"
      "A: Helium\r\n"
      "\r\n\r\n"
      "  Q: Second?\n"
      "A: a\n"
      "A: b\n"
      "A: c\n"
      "*A: d";
  const BankParse bank = ParseBank(text);
  ASSERT_TRUE(bank.Ok()) << bank.Describe();
  ASSERT_EQ(bank.questions.size(), 2u);
  const BankQuestion& q = bank.questions[0];
  EXPECT_EQ(q.text, "Which gas do plants take in?");
  EXPECT_EQ(q.answers,
            (std::array<std::string, 4>{"Oxygen", "Carbon dioxide", "Nitrogen", "Helium"}));
  EXPECT_EQ(q.right, 1);
  EXPECT_EQ(q.category, 4);
  EXPECT_EQ(q.line, 4);
  EXPECT_EQ(bank.questions[1].right, 3);
  EXPECT_EQ(bank.questions[1].category, -1);
  EXPECT_EQ(bank.questions[1].line, 12);
}

struct BadBank {
  const char* name;
  std::string text;
  int32_t line;
  std::string message;
};

const std::string kGood = "Q: Fine?\n*A: 1\nA: 2\nA: 3\nA: 4\n\n";

class BankErrors : public ::testing::TestWithParam<BadBank> {};

TEST_P(BankErrors, NameTheLineAndTheFault) {
  const BadBank& c = GetParam();
  const BankParse bank = ParseBank(c.text);
  ASSERT_EQ(bank.errors.size(), 1u) << bank.Describe();
  EXPECT_TRUE(bank.questions.empty());
  EXPECT_EQ(bank.errors[0].line, c.line);
  EXPECT_NE(bank.errors[0].message.find(c.message), std::string::npos) << bank.errors[0].message;
  if (c.line > 0) {
    EXPECT_EQ(bank.errors[0].Describe().rfind("line " + std::to_string(c.line) + ": ", 0), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BankErrors,
    ::testing::Values(
        BadBank{"answer_first", kGood + "A: stray\n", 7, "an answer before the block's \"Q:\""},
        BadBank{"three_answers", kGood + "Q: Short?\n*A: a\nA: b\nA: c\n", 7,
                "has 3 answers; it needs four"},
        BadBank{"one_answer", "Q: Short?\n*A: a\n", 1, "has 1 answer; it needs four"},
        BadBank{"five_answers", "Q: Long?\n*A: a\nA: b\nA: c\nA: d\nA: e\n", 6, "a fifth answer"},
        BadBank{"two_right", "Q: Two?\nA: a\n*A: b\nA: c\n*A: d\n", 5,
                "a second right answer (the first is at line 3)"},
        BadBank{"no_right", kGood + "\n\nQ: None?\nA: a\nA: b\nA: c\nA: d\n", 9,
                "no right answer; mark one with \"*A:\""},
        BadBank{"bad_line", "Q: Odd?\n*A: a\nAnswer: b\nA: c\nA: d\n", 3, "unrecognised line"},
        BadBank{"lower_case_tag", "q: lower?\n*A: a\nA: b\nA: c\nA: d\n", 1, "unrecognised line"},
        BadBank{"empty_question", "Q:   \n*A: a\nA: b\nA: c\nA: d\n", 1,
                "the question has no text"},
        BadBank{"empty_answer", "Q: Gap?\n*A: a\nA:\nA: c\nA: d\n", 3, "the answer has no text"},
        BadBank{"no_blank_between", "Q: One?\n*A: a\nA: b\nA: c\nA: d\nQ: Two?\n", 6,
                "a second \"Q:\" in one block (the question at line 1"},
        BadBank{"question_after_answers", "*A: a\nQ: Late?\n", 1, "an answer before"},
        BadBank{"unknown_category", "C: Cooking\nQ: Hot?\n*A: a\nA: b\nA: c\nA: d\n", 1,
                "unknown category \"Cooking\"; use one of Geography, Entertainment"},
        BadBank{"category_late", "Q: Late?\nC: History\n*A: a\nA: b\nA: c\nA: d\n", 2,
                "\"C:\" must come before"},
        BadBank{"category_twice", "C: History\nC: Geography\nQ: Twice?\n*A: a\nA: b\nA: c\nA: d\n",
                2, "a second category in one block (the first is at line 1)"},
        BadBank{"category_alone", kGood + "C: History\n", 7, "a category without a \"Q:\""},
        BadBank{"same_answers", "Q: Same?\n*A: x\nA: y\nA: x\nA: z\n", 1,
                "answers 1 and 3 are the same"},
        BadBank{"repeated_question", kGood + "Q: Fine?\n*A: 5\nA: 6\nA: 7\nA: 8\n", 7,
                "the same question as at line 1"},
        BadBank{"crlf_line_numbers", "# c\r\n\r\nQ: W?\r\n*A: a\r\nA: b\r\nA: c\r\n", 3,
                "has 3 answers"},
        BadBank{"only_comments", "# nothing here\n\n# at all\n", 0, "the bank holds no questions"},
        BadBank{"empty_text", "", 0, "the bank holds no questions"}),
    [](const ::testing::TestParamInfo<BadBank>& p) { return std::string(p.param.name); });

TEST(BankParse, EveryBrokenBlockIsReportedAndOthersStillCounted) {
  const BankParse bank = ParseBank(kGood + "Q: Bad?\nA: a\n\n" + "Q: Worse?\nX\n\n" +
                                   "Q: Good?\n*A: 1\nA: 2\nA: 3\nA: 4\n");
  ASSERT_EQ(bank.errors.size(), 2u);
  EXPECT_EQ(bank.errors[0].line, 7);
  EXPECT_EQ(bank.errors[1].line, 11);
  EXPECT_TRUE(bank.questions.empty());  // a bank with faults is rejected whole
  EXPECT_EQ(bank.Describe("my.txt"),
            "my.txt: line 7: the question has 1 answer; it needs four\n"
            "my.txt: line 11: unrecognised line; expected \"Q:\", \"A:\", \"*A:\", \"C:\", a "
            "'#' comment or a blank line\n");
}

TEST(BankFile, ReadsAFileAndNamesOneThatCannotBeRead) {
  const std::filesystem::path dir = std::filesystem::path(VERIMIND_BINARY_DIR);
  const std::filesystem::path path = dir / "engine_bank_test.txt";
  std::ofstream(path, std::ios::binary) << kGood;
  const BankParse good = LoadBankFile(path.string());
  EXPECT_TRUE(good.Ok()) << good.Describe();
  EXPECT_EQ(good.questions.size(), 1u);
  std::filesystem::remove(path);

  for (const std::filesystem::path& missing : {path, dir}) {
    const BankParse bad = LoadBankFile(missing.string());
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_EQ(bad.errors[0].line, 0);
    EXPECT_EQ(bad.Describe(missing.string()), missing.string() + ": cannot read the bank file\n");
  }
}

TEST(DefaultBank, IsTheFileBesideTheSourcesAndParses) {
  std::ifstream in(std::filesystem::path(VERIMIND_SOURCE_DIR) / "practice/bank/default_bank.txt",
                   std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(DefaultBankText(), file);
  const BankParse bank = ParseBank(DefaultBankText());
  ASSERT_TRUE(bank.Ok()) << bank.Describe();
  EXPECT_GE(bank.questions.size(), 200u);
  std::map<int32_t, int> per_category;
  std::map<int32_t, int> per_right;
  for (const BankQuestion& q : bank.questions) {
    ++per_category[q.category];
    ++per_right[q.right];
  }
  EXPECT_EQ(per_category.size(), 6u);
  EXPECT_EQ(per_category.count(-1), 0u);
  for (const auto& [category, count] : per_category) EXPECT_GE(count, 30) << category;
  EXPECT_EQ(per_right.size(), 4u);
}

size_t WordsOf(const std::string& text) {
  size_t words = 0;
  bool in_word = false;
  for (char c : text) {
    const bool space = c == ' ';
    words += !space && !in_word ? 1 : 0;
    in_word = !space;
  }
  return words;
}

TEST(DefaultBank, QuestionsFillOneToFourLinesWholeAndAnswersFitTheirBoxes) {
  const BankParse bank = ParseBank(DefaultBankText());
  std::map<size_t, int> per_lines;
  const int32_t room = RectWidth(AnswerBoxRect(0)) - 58;  // the answer text's width
  for (const BankQuestion& q : bank.questions) {
    const QuestionText laid = LayoutQuestion(q.text);
    ++per_lines[laid.lines.size()];
    EXPECT_EQ(static_cast<size_t>(laid.WordCount()), WordsOf(q.text)) << q.text;
    for (const std::string& a : q.answers) {
      if (TextWidth(Face::kBold, 17, a) <= room) continue;
      // Two lines at most: the renderer breaks at the last space that lets the first fit.
      size_t cut = std::string::npos;
      for (size_t i = a.find(' '); i != std::string::npos; i = a.find(' ', i + 1)) {
        if (TextWidth(Face::kBold, 17, a.substr(0, i)) > room) break;
        cut = i;
      }
      ASSERT_NE(cut, std::string::npos) << a;
      EXPECT_LE(TextWidth(Face::kBold, 16, a.substr(cut + 1)), room) << a;
    }
  }
  for (size_t lines = 1; lines <= 4; ++lines) {
    EXPECT_GE(per_lines[lines], 10) << lines << " lines";
  }
  EXPECT_EQ(per_lines.size(), 4u);
}

TEST(BankCategories, MatchTheWheelNamesWithoutRegardToCase) {
  EXPECT_EQ(CategoryIndex("Geography"), 0);
  EXPECT_EQ(CategoryIndex("ARTS & LITERATURE"), 3);
  EXPECT_EQ(CategoryIndex("sports & leisure"), 5);
  EXPECT_EQ(CategoryIndex("Sports"), -1);
  EXPECT_EQ(CategoryIndex(""), -1);
}

}  // namespace
}  // namespace vm::practice
