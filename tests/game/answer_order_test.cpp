#include "game/answer_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/question_line.h"

namespace vm {
namespace {

std::string Describe(const std::vector<int>& values) {
  std::string text;
  for (int v : values) text += std::to_string(v) + " ";
  return text;
}

// Boxes with equal counts: the marked box is learned with its rank and ink; then, whatever
// order the game deals the boxes in next time, and with the ink drawn a little differently,
// the box at the learned rank is the marked one.
TEST(AnswerRankOrder, TiedBoxesAreToldApartByTheirInkInEveryDeal) {
  struct Case {
    const char* name;
    std::vector<int> counts;
    std::vector<AnswerInk> inks;
    int marked;
    int rank;  // as learned
  } cases[] = {
      {"two tie, marked first of them",
       {300, 300, 100, 900},
       {{150, 9000}, {100, 6000}, {40, 800}, {200, 40000}},
       0,
       2},
      {"two tie, marked last of them",
       {300, 300, 100, 900},
       {{150, 9000}, {100, 6000}, {40, 800}, {200, 40000}},
       1,
       2},
      {"tie at the fewest",
       {256, 256, 497, 600},
       {{90, 5000}, {80, 4500}, {120, 9000}, {130, 9900}},
       1,
       1},
      {"tie at the most",
       {100, 497, 200, 497},
       {{40, 900}, {151, 9500}, {60, 2000}, {144, 9100}},
       1,
       3},
      // Anagrams as the board draws them: equal widths, the moment tells.
      {"anagrams", {122, 122, 90, 138}, {{32, 1805}, {32, 1766}, {23, 1015}, {32, 2089}}, 1, 2},
      {"three equal, marked middle",
       {147, 147, 147, 148},
       {{32, 2337}, {32, 2328}, {32, 2430}, {32, 2353}},
       1,
       2},
      {"three equal, marked first",
       {147, 147, 147, 148},
       {{32, 2337}, {32, 2328}, {32, 2430}, {32, 2353}},
       0,
       2},
      {"three equal, marked last",
       {147, 147, 147, 148},
       {{32, 2337}, {32, 2328}, {32, 2430}, {32, 2353}},
       2,
       2},
      {"four equal", {300, 300, 300, 300}, {{90, 1}, {100, 2}, {110, 3}, {120, 4}}, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LearnedAnswer learned = AnswerOfMarkedBox(c.counts, c.inks, c.marked);
    EXPECT_EQ(learned.rank, c.rank);
    EXPECT_EQ(learned.ink, c.inks[c.marked]);
    std::vector<int> deal = {0, 1, 2, 3};  // deal[i]: the learned box shown at place i
    do {
      // The marked box a pixel wider or narrower, its moment a little off, the others the
      // other way.
      for (const int drift : {-1, 0, 1}) {
        std::vector<int> counts(4);
        std::vector<AnswerInk> inks(4);
        for (int i = 0; i < 4; ++i) {
          const int sign = deal[i] == c.marked ? 1 : -1;
          counts[i] = c.counts[deal[i]];
          inks[i] = c.inks[deal[i]];
          inks[i].width += sign * drift;
          inks[i].moment += sign * 2 * drift;
        }
        const std::vector<int> order = AnswerRankOrder(counts, inks, learned.rank, learned.ink);
        ASSERT_EQ(order.size(), 4u);
        EXPECT_EQ(deal[order[learned.rank]], c.marked)
            << "deal " << Describe(deal) << "drift " << drift;
        for (int i = 1; i < 4; ++i) EXPECT_LE(counts[order[i - 1]], counts[order[i]]);
      }
    } while (std::next_permutation(deal.begin(), deal.end()));
  }
}

// Where nothing tells the tied boxes apart, the order is by count and then screen order, as
// without ink.
TEST(AnswerRankOrder, FallsBackToScreenOrderWhenNothingTells) {
  const std::vector<int> counts = {300, 100, 300, 900};
  const std::vector<int> plain = {1, 0, 2, 3};
  const std::vector<AnswerInk> inks = {{150, 9000}, {40, 800}, {100, 6000}, {200, 40000}};
  struct Case {
    const char* name;
    std::vector<AnswerInk> inks;
    int rank;
    AnswerInk stored;
  } cases[] = {
      {"nothing stored", inks, 2, {}},
      {"the same ink", {{120, 7000}, {40, 800}, {120, 7000}, {200, 40000}}, 2, {120, 7000}},
      {"equally near", {{120, 6990}, {40, 800}, {120, 7010}, {200, 40000}}, 2, {120, 7000}},
      {"widths alone, equally near", {{118, 1}, {40, 800}, {122, 2}, {200, 40000}}, 2, {120, -1}},
      {"no width within tolerance", inks, 2, {130, 9000}},
      {"rank outside the tie", inks, 3, {100, 6000}},
      {"rank outside the boxes", inks, 4, {100, 6000}},
      {"ink not measured", {}, 2, {150, 9000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnswerRankOrder(counts, c.inks, c.rank, c.stored), plain) << c.name;
  }
  // Ink like that of a box of another count does not pull that box into the tie.
  EXPECT_EQ(AnswerRankOrder(counts, inks, 1, {40, 800}), plain);
  // A stored width without moment (a hand-written line) decides alone.
  EXPECT_EQ(AnswerRankOrder(counts, inks, 2, {149, -1}), (std::vector<int>{1, 2, 0, 3}));
}

TEST(AnswerOfMarkedBox, InkOnlyWhenAnotherBoxHasTheSameCount) {
  const std::vector<AnswerInk> inks = {{137, 5000}, {99, 3000}, {3, 4}, {4, 5}};
  const LearnedAnswer alone = AnswerOfMarkedBox({500, 200, 800, 350}, inks, 0);
  EXPECT_EQ(alone.rank, 2);
  EXPECT_FALSE(alone.ink.Known());
  EXPECT_EQ(AnswerText(alone.rank, alone.ink), "2");
  const LearnedAnswer tied = AnswerOfMarkedBox({300, 300, 100, 900}, inks, 0);
  EXPECT_EQ(AnswerText(tied.rank, tied.ink), "2w137m5000");
}

TEST(TieLacksInk, OnlyAStoredAnswerAmongTiedBoxesWithoutInk) {
  const std::vector<int> counts = {300, 300, 100, 900};
  EXPECT_TRUE(TieLacksInk(counts, 2, {}, 0));
  EXPECT_TRUE(TieLacksInk(counts, 1, {}, 1));            // any place of the tie
  EXPECT_FALSE(TieLacksInk(counts, 2, {137, 5000}, 0));  // already has it
  EXPECT_FALSE(TieLacksInk(counts, 2, {}, 3));           // the marked box's count is its own
  EXPECT_FALSE(TieLacksInk(counts, 3, {}, 0));           // the stored answer was another box
  EXPECT_FALSE(TieLacksInk(counts, 2, {}, -1));          // nothing marked
  EXPECT_FALSE(TieLacksInk(counts, 7, {}, 0));
}

}  // namespace
}  // namespace vm
