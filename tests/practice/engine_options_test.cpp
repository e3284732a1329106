// The command line of the board's hosts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/engine/host_options.h"

namespace vm::practice {
namespace {

TEST(HostOptions, DefaultsShowThePageWholeWithTheBuiltInBank) {
  HostOptions o;
  std::string error;
  ASSERT_TRUE(ParseHostOptions({}, o, error));
  EXPECT_TRUE(o.bank_path.empty());
  EXPECT_TRUE(o.log_path.empty());
  EXPECT_FALSE(o.seed_given);
  EXPECT_EQ(o.board.questions, 10);
  EXPECT_EQ(o.board.delays.marker_ms, 1500u);
  EXPECT_EQ(o.board.delays.screen_change_ms, 1000u);
  EXPECT_EQ(o.size, (Point{864, 689}));
  EXPECT_EQ(o.board.look, Look::kFirst);
}

TEST(HostOptions, ReadsEveryOptionInBothForms) {
  HostOptions o;
  std::string error;
  ASSERT_TRUE(
      ParseHostOptions({"--bank", "my bank.txt", "--seed=4294967295", "--delays", "0,250",
                        "--questions", "4", "--look", "2", "--log=run.log", "--pos", "-20,30",
                        "--size=1000,800", "--title", "main.cpp - Visual Studio Code", "--plain"},
                       o, error))
      << error;
  EXPECT_EQ(o.bank_path, "my bank.txt");
  EXPECT_EQ(o.board.seed, 4294967295u);
  EXPECT_TRUE(o.seed_given);
  EXPECT_EQ(o.board.delays.marker_ms, 0u);
  EXPECT_EQ(o.board.delays.screen_change_ms, 250u);
  EXPECT_EQ(o.board.questions, 4);
  EXPECT_EQ(o.board.look, Look::kSecond);
  EXPECT_EQ(o.log_path, "run.log");
  EXPECT_EQ(o.pos, (Point{-20, 30}));
  EXPECT_EQ(o.size, (Point{1000, 800}));
  EXPECT_EQ(o.title, "main.cpp - Visual Studio Code");
  EXPECT_TRUE(o.plain);
  EXPECT_FALSE(o.help);
  ASSERT_TRUE(ParseHostOptions({"--help"}, o, error));
  EXPECT_TRUE(o.help);
}

struct BadLine {
  std::vector<std::string> args;
  std::string error;
};

TEST(HostOptions, FaultsNameTheOptionAndStopTheParse) {
  const std::vector<BadLine> cases = {
      {{"--seed", "-1"}, "--seed: \"-1\" is not a number from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "--seed: \"4294967296\" is not a number from 0 to 4294967295"},
      {{"--seed", "12x"}, "--seed: \"12x\" is not a number from 0 to 4294967295"},
      {{"--questions", "0"}, "--questions: \"0\" is not a number of questions from 1"},
      {{"--delays", "100"},
       "--delays: \"100\" is not MARKER,CHANGE in milliseconds (0 to 600000 each)"},
      {{"--delays", "100,-1"},
       "--delays: \"100,-1\" is not MARKER,CHANGE in milliseconds (0 to 600000 each)"},
      {{"--size", "50,600"}, "--size: \"50,600\" is not W,H in pixels (100 to 16384 each)"},
      {{"--pos", "1;2"}, "--pos: \"1;2\" is not X,Y in screen pixels"},
      {{"--look", "0"}, "--look: \"0\" is not 1 or 2"},
      {{"--look=3"}, "--look: \"3\" is not 1 or 2"},
      {{"--bank="}, "--bank: \"\" is not a file name"},
      {{"--log"}, "--log needs a value"},
      {{"--title="}, "--title: \"\" is not a window title"},
      {{"--zoom", "2"}, "unknown option --zoom"},
      {{"board.txt"}, "unexpected argument \"board.txt\""},
      {{"--"}, "unexpected argument \"--\""},
  };
  for (const BadLine& c : cases) {
    HostOptions o;
    std::string error;
    EXPECT_FALSE(ParseHostOptions(c.args, o, error)) << c.args[0];
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace vm::practice
