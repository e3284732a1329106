#include "game/question_line.h"

#include <gtest/gtest.h>

#include <climits>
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

}  // namespace
}  // namespace vm
