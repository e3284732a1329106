#include "game/question_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace vm {
namespace {

using namespace std::string_literals;

TEST(LenientInt, ReadsLikeAtoiAndSaturates) {
  struct Case {
    std::string text;
    int value;
  } cases[] = {
      {"42", 42},
      {"42;3", 42},
      {"  7", 7},
      {"\t-7x", -7},
      {"+5", 5},
      {"+-5", 0},
      {"- 5", 0},
      {"", 0},
      {"abc", 0},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"99999999999999999999999999", INT_MAX},
      {"-99999999999999999999999999", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(LenientInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseSignature, SplitsLikeStrtok) {
  struct Case {
    std::string text;
    std::vector<int> numbers;
  } cases[] = {
      {"2:5:40:22:61:35:18;2", {2, 5, 40, 22, 61, 35, 18}},
      {"1:0", {1, 0}},
      {"", {}},
      {":::", {}},
      {";", {0}},
      {"::2::3:", {2, 3}},
      {" 2: x:-4", {2, 0, -4}},
      {"1:2\0:3"s, {1, 2}},
  };
  std::vector<int> numbers{99};
  for (const Case& c : cases) {
    ParseSignature(c.text, numbers);
    EXPECT_EQ(numbers, c.numbers) << '"' << c.text << '"';
  }
}

TEST(ParseRank, TakesTheLastSemicolonField) {
  struct Case {
    std::string text;
    int rank;
  } cases[] = {
      {"2:5:40:22:61:35:18;2", 2},
      {"2:3:40:22:61", 2},  // no ';': the first number
      {"2:3:40;1;3", 3},
      {"2:3:40;1;;", 1},
      {"2:3:40;", 2},
      {"2:3:40; 3", 3},
      {"2:3:40;x", 0},
      {";;;", -1},
      {"", -1},
      {"2:3:40;99999999999", INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRank(c.text), c.rank) << '"' << c.text << '"';
}

TEST(ParseAnswerInk, OnlyStraightAfterTheRanksDigits) {
  struct Case {
    std::string text;
    AnswerInk ink;
  } cases[] = {
      {"2:5:40:22:61:35:18;2w137m9012", {137, 9012}},
      {"2:5:40:22:61:35:18;2w137", {137, -1}},
      {"1:0;0w0m0", {0, 0}},
      {"2:3:40;1w90;3w12m5", {12, 5}},  // the last field, as for the rank
      {"2:3:40;1w90;3", {}},
      {"2:3:40;2", {}},
      {"2:3:40;2w", {}},
      {"2:3:40;2wm5", {}},
      {"2:3:40;2w-5", {}},
      {"2:3:40;2 w5", {}},
      {"2:3:40;w5", {}},
      {"2:3:40;+2w5", {}},
      {"2:3:40;2x5", {}},
      {"2:3:40w5", {}},  // no ';': the field starts with the signature
      {"2:3:40;2w13x", {13, -1}},
      {"2:3:40;2w13m", {13, -1}},
      {"2:3:40;2w13m-4", {13, -1}},
      {"2:3:40;2w13 m4", {13, -1}},
      {"2:3:40;2w99999999999m7", {INT_MAX, 7}},
      {"2:3:40;2w1m2\0:3"s, {1, 2}},
      {";;;", {}},
  };
  for (const Case& c : cases) {
    const AnswerInk ink = ParseAnswerInk(c.text);
    EXPECT_EQ(ink.width, c.ink.width) << '"' << c.text << '"';
    EXPECT_EQ(ink.moment, c.ink.moment) << '"' << c.text << '"';
  }
}

// Lines written with ink read, by a reader that converts the rank up to its first non-digit
// (atoi), as the same signature and rank as the line without it.
TEST(AnswerText, ReadersThatStopAtTheFirstNonDigitSeeTheSameRank) {
  for (const std::string signature : {"2:5:40:22:61:35:18", "1:0", "1:1:7"}) {
    for (int rank = 0; rank < kAnswerBoxes; ++rank) {
      for (const AnswerInk ink : {AnswerInk{0, 0}, AnswerInk{7, -1}, AnswerInk{137, 9012}}) {
        const std::string plain = signature + ";" + AnswerText(rank, {});
        const std::string inked = signature + ";" + AnswerText(rank, ink);
        SCOPED_TRACE(inked);
        EXPECT_EQ(plain, signature + ";" + std::to_string(rank));
        EXPECT_EQ(std::atoi(inked.substr(inked.rfind(';') + 1).c_str()), rank);
        EXPECT_EQ(ParseRank(inked), rank);
        EXPECT_EQ(ParseAnswerInk(inked), ink);
        EXPECT_FALSE(ParseAnswerInk(plain).Known());
        std::vector<int> a, b;
        ParseSignature(plain, a);
        ParseSignature(inked, b);
        EXPECT_EQ(a, b);
      }
    }
  }
  EXPECT_EQ(AnswerText(2, {137, 9012}), "2w137m9012");
}

}  // namespace
}  // namespace vm
