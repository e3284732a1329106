#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/question_list.h"
#include "tests/support/question_walk.h"

namespace vm {
namespace {

QuestionList ListOf(const std::vector<std::string>& lines) {
  QuestionList list;
  for (const std::string& line : lines) list.Add(line);
  return list;
}

struct FindCase {
  const char* name;
  std::vector<std::string> lines;
  std::string signature;
  int tolerance;
  QuestionMatch expected;
};

const FindCase kFindCases[] = {
    {"exact", {"2:3:40:22:61;1"}, "2:3:40:22:61", 3, {0, 1}},
    {"fewer numbers", {"2:3:40:22:61;1"}, "2:3:40:22", 3, {-1, -1}},
    {"more numbers", {"2:3:40:22:61;1"}, "2:3:40:22:61:5", 3, {-1, -1}},
    {"widths off by 3", {"2:3:40:22:61;1"}, "2:3:43:19:64", 3, {0, 1}},
    {"width off by 4", {"2:3:40:22:61;1"}, "2:3:44:22:61", 3, {-1, -1}},
    {"width off by 4, tolerance 4", {"2:3:40:22:61;1"}, "2:3:36:22:61", 4, {0, 1}},
    {"line count exact", {"2:3:40:22:61;1"}, "3:3:40:22:61", 3, {-1, -1}},
    {"word count exact", {"2:3:40:22:61;1"}, "2:4:40:22:61", 3, {-1, -1}},
    {"last match wins",
     {"2:3:40:22:61;1", "2:3:41:22:61;2", "2:3:90:22:61;3"},
     "2:3:40:22:61",
     3,
     {1, 2}},
    {"no ';' gives the first number", {"2:3:40:22:61"}, "2:3:40:22:61", 3, {0, 2}},
    {"empty line never matches", {""}, "", 3, {-1, -1}},
    {"empty line keeps its index", {"", "1:0;2"}, "1:0", 3, {1, 2}},
    {"1:0 matches only 1:0", {"1:0;2", "1:0:5;1", "1:1;3"}, "1:0", 3, {0, 2}},
    {"separator runs", {"2:3:40:22:61;1"}, "::2:3:40::22:61:", 3, {0, 1}},
    {"query with a rank", {"2:3:40:22:61;1"}, "2:3:40:22:61;3", 3, {0, 1}},
    {"negative numbers", {"-2:-3:-40:22:61;1"}, "-2:-3:-37:22:61", 3, {0, 1}},
    {"huge numbers saturate", {"2:3:99999999999:22:61;1"}, "2:3:2147483644:22:61", 3, {0, 1}},
    {"huge numbers beyond tolerance",
     {"2:3:99999999999:22:61;1"},
     "2:3:2147483643:22:61",
     3,
     {-1, -1}},
    {"extreme difference", {"1:1:-2147483648;0"}, "1:1:2147483647", 3, {-1, -1}},
    {"spaced rank", {"2:3:40:22:61; 2"}, "2:3:40:22:61", 3, {0, 2}},
    {"empty signature", {"2:3:40:22:61;1"}, "", 3, {-1, -1}},
    // A rank outside 0..3 must never reach the four boxes: such a line is passed over.
    {"rank 7 skipped", {"2:3:40:22:61;0", "2:3:40:22:61;7"}, "2:3:40:22:61", 3, {0, 0}},
    {"rank 4", {"2:3:40:22:61;4"}, "2:3:40:22:61", 3, {-1, -1}},
    {"rank -1", {"2:3:40:22:61;-1"}, "2:3:40:22:61", 3, {-1, -1}},
    {"rank 3", {"2:3:40:22:61;3"}, "2:3:40:22:61", 3, {0, 3}},
    {"huge rank", {"2:3:40:22:61;99999999999"}, "2:3:40:22:61", 3, {-1, -1}},
    {"no ';', first number 5", {"5:3:40:22:61"}, "5:3:40:22:61", 3, {-1, -1}},
    {"only semicolons", {";;;"}, "0", 3, {-1, -1}},
};

TEST(QuestionFind, MatchingRules) {
  for (const FindCase& c : kFindCases) {
    const QuestionList list = ListOf(c.lines);
    EXPECT_EQ(list.Find(c.signature, c.tolerance), c.expected) << c.name;
    EXPECT_EQ(test::PlainWalk(c.lines, c.signature, c.tolerance), c.expected) << c.name;
  }
}

std::vector<std::string> TrickyLines() {
  std::vector<std::string> lines = {
      "",
      "1:0",
      "1:0;2",
      "2:3:40:22:61;1",
      "2:3:40:22:61",
      "::2:3::40:22:61;1",
      ":2:3:40:22:61;2",
      "2:3:40:22:61:;3",
      "+2:3:40:22:61;1",
      "-2:3:40:22:61;1",
      " 2: 3: 40:22:61;0",
      "2 :3:40:22:61;1",
      "2:3:4a0:22:61;1",
      "2:3:40:22:61;1;2",
      "2:3:40:22:61;;",
      "2:3:40:22:61;",
      "2;1:3:40",
      "abc",
      ";;;",
      ":::",
      ";",
      "0",
      "0:0;0",
      "2:3:40:22:61;1\r",
      "\t2:3:41:22:61;2",
      "2:3:40:22:61;-1",
      "2:3:40:22:61;4",
      "99999999999:3:40:22:61;1",
      "-99999999999:3:40:22:61;1",
      "2147483647:3:40:22:61;2",
      "2:3:40:22:61;99999999999",
      "2:3:40:22:64;3",
      "2:3:37:19:58;0",
  };
  std::string many = "1:3000";
  for (int i = 0; i < 3000; ++i) (many += ':') += std::to_string(i % 120);
  lines.push_back(many + ";2");
  lines.push_back(many);
  return lines;
}

TEST(QuestionFind, IndexedLookupEqualsPlainWalkOnTrickyLines) {
  const std::vector<std::string> lines = TrickyLines();
  const QuestionList list = ListOf(lines);
  std::vector<std::string> signatures = lines;
  for (const char* extra : {"2:3:43:25:58", "2:3:44:22:61", "2:3", "2", "", ":::", "x",
                            "-2147483648:3:40:22:61", "2147483647:3:40:22:61"}) {
    signatures.push_back(extra);
  }
  for (const std::string& signature : signatures) {
    for (int tolerance : {-1, 0, 3, 4, 1 << 30}) {
      EXPECT_EQ(list.Find(signature, tolerance), test::PlainWalk(lines, signature, tolerance))
          << '"' << signature.substr(0, 40) << "\" tolerance " << tolerance;
    }
  }
}

// Small numbers and a small alphabet, so that keys collide and junk lands among good lines.
std::string RandomLine(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_int_distribution<int> small(0, 6);
  std::string line;
  if (kind(rng) == 0) {
    const char alphabet[] = "0123456789::;;-+ x\r";
    const int length = small(rng) * 3;
    for (int i = 0; i < length; ++i) line += alphabet[rng() % (sizeof alphabet - 1)];
    return line;
  }
  const int words = small(rng) % 4;
  line = std::to_string(1 + small(rng) % 2) + ":" + std::to_string(words);
  for (int i = 0; i < words; ++i) (line += ':') += std::to_string(10 + small(rng) * 2);
  if (small(rng) != 0) (line += ';') += std::to_string(small(rng) - 1);
  return line;
}

TEST(QuestionFind, IndexedLookupEqualsPlainWalkOnRandomLines) {
  std::mt19937 rng(20240611);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) lines.push_back(RandomLine(rng));
    const QuestionList list = ListOf(lines);
    for (int q = 0; q < 100; ++q) {
      const std::string signature = RandomLine(rng);
      for (int tolerance : {0, 3, 4}) {
        ASSERT_EQ(list.Find(signature, tolerance), test::PlainWalk(lines, signature, tolerance))
            << '"' << signature << "\" tolerance " << tolerance << " round " << round;
      }
    }
    EXPECT_EQ(test::FirstDisagreement(list, 50), std::nullopt);
  }
}

}  // namespace
}  // namespace vm
