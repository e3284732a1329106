#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/read_options.h"
#include "cli/read_run.h"
#include "game/question_store.h"
#include "image/image_file.h"
#include "image/templates.h"
#include "tests/support/process_temp.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

TEST(ReadOptions, UsageErrorsAreExplained) {
  const struct {
    std::vector<std::string> args;
    const char* error;  // empty when the line is fine
  } cases[] = {
      {{"a.png"}, ""},
      {{"--json", "--learned", "l.txt", "--core", "c.txt", "--playmodes", "1", "a.png", "b.png"},
       ""},
      {{}, "no screenshot given"},
      {{"--learned"}, "--learned needs a value"},
      {{"a.png", "--pictures"}, "--pictures needs a value"},
      {{"--playmodes", "x1", "a.png"}, "--playmodes needs a whole number, not 'x1'"},
      {{"--fast", "a.png"}, "unknown option --fast"},
      {{"--learned", "l.txt", "--import", "other.txt"}, ""},
      {{"--import", "other.txt"}, "--import needs --learned, the file to add to"},
      {{"--learned", "l.txt", "--import"}, "--import needs a value"},
  };
  for (const auto& c : cases) {
    ReadOptions options;
    std::string error;
    EXPECT_EQ(ParseReadOptions(c.args, options, error), std::string(c.error).empty()) << c.error;
    EXPECT_EQ(error, c.error);
  }
  ReadOptions options;
  std::string error;
  ASSERT_TRUE(ParseReadOptions({"--playmodes", "1", "--json", "a.png"}, options, error));
  EXPECT_EQ(options.playmodes, 1);
  EXPECT_TRUE(options.json);
  EXPECT_EQ(options.shots, std::vector<std::string>{"a.png"});
}

class ReaderRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = vm::test::ProcessTempFolder() / "verimind_cli_run";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::ofstream(folder_ / "junk.png") << "not a picture";
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Board(const char* name) {
    return std::string(VERIMIND_SOURCE_DIR) + "/tests/fixtures/board/" + name;
  }

  // Runs the reader; returns the printed lines and the status.
  int Run(const std::vector<std::string>& args, std::vector<std::string>& lines,
          std::string& errors) {
    ReadOptions options;
    std::string error;
    EXPECT_TRUE(ParseReadOptions(args, options, error)) << error;
    const fs::path out_path = folder_ / "out.txt", err_path = folder_ / "err.txt";
    std::FILE* out = std::fopen(out_path.string().c_str(), "wb");
    std::FILE* err = std::fopen(err_path.string().c_str(), "wb");
    const int status = RunReader(options, out, err);
    std::fclose(out);
    std::fclose(err);
    std::ifstream in(out_path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::stringstream e;
    e << std::ifstream(err_path).rdbuf();
    errors = e.str();
    return status;
  }

  fs::path folder_;
};

TEST_F(ReaderRun, AQuestionSeenThroughIsLearnedAndKnownTheNextRun) {
  const std::string learned = (folder_ / "questions.txt").string();
  std::vector<std::string> lines;
  std::string errors;
  const int status =
      Run({"--json", "--learned", learned, Board("question_hidden.png"),
           Board("question_shown.png"), (folder_ / "missing.png").string(),
           Board("question_marked.png"), (folder_ / "junk.png").string(), Board("game_over.png"),
           Board("choose_game.png"), Board("intermission.png")},
          lines, errors);
  EXPECT_EQ(status, 1);  // two pictures could not be read; the others were
  EXPECT_NE(errors.find("missing.png"), std::string::npos);
  EXPECT_NE(errors.find("junk.png"), std::string::npos);
  ASSERT_EQ(lines.size(), 6u);
  const struct {
    const char* mode;
    const char* state;
  } expected[] = {{"\"mode\": 5", ".......X......."}, {"\"mode\": 5", "..............."},
                  {"\"mode\": 5", "..............."}, {"\"mode\": 1", "............X.."},
                  {"\"mode\": 4", ".........X....."}, {"\"mode\": 8", "..........XX..."}};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].find("\"located\": true"), std::string::npos) << lines[i];
    EXPECT_NE(lines[i].find(expected[i].mode), std::string::npos) << lines[i];
    EXPECT_NE(lines[i].find(std::string("\"state\": \"") + expected[i].state), std::string::npos)
        << lines[i];
  }
  EXPECT_NE(lines[0].find("\"choices_visible\": false"), std::string::npos);
  EXPECT_NE(lines[1].find("\"counts\": ["), std::string::npos);
  EXPECT_NE(lines[1].find("\"inks\": [["), std::string::npos);
  EXPECT_NE(lines[2].find("\"marked\": 2"), std::string::npos);
  const size_t at = lines[2].find("\"learned\": \"");
  ASSERT_NE(at, std::string::npos);
  const std::string line = lines[2].substr(at + 12, lines[2].find('"', at + 12) - at - 12);
  EXPECT_NE(lines[5].find("\"home_icon\": null"), std::string::npos);

  // Written when the run ended, CR LF as the program writes it.
  std::ifstream in(learned, std::ios::binary);
  std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(stored, line + "\r\n");

  lines.clear();
  ASSERT_EQ(Run({"--json", "--learned", learned, Board("question_hidden.png")}, lines, errors), 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"lookup\": [0, " + line.substr(line.size() - 1) + "]"),
            std::string::npos)
      << lines[0];
}

TEST_F(ReaderRun, PlainTextSaysWhatWasFound) {
  std::vector<std::string> lines;
  std::string errors;
  ASSERT_EQ(Run({Board("game_over.png"), Board("start_play.png")}, lines, errors), 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("mode 1"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("mode 3"), std::string::npos) << lines[1];
}

// Nothing learned before is dropped when a run adds a line, however long the file.
TEST_F(ReaderRun, ALongLearnedFileKeepsEveryLine) {
  const std::string learned = (folder_ / "questions.txt").string();
  std::string before;
  for (int i = 0; i < 3500; ++i) before += "9:9:" + std::to_string(i) + ":1:1:1:1:1:1:1;1\r\n";
  std::ofstream(learned, std::ios::binary) << before;
  std::vector<std::string> lines;
  std::string errors;
  ASSERT_EQ(Run({"--learned", learned, Board("question_hidden.png"), Board("question_shown.png"),
                 Board("question_marked.png")},
                lines, errors),
            0);
  std::ifstream in(learned, std::ios::binary);
  const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(after.compare(0, before.size(), before), 0);
  EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 3501);
}

// Another player's file from the command line: what it added, knew and disagreed with, said in
// one line; a file that is not a questions file adds nothing and says why.
TEST_F(ReaderRun, ImportsAnotherQuestionsFile) {
  const std::string learned = (folder_ / "questions.txt").string();
  const std::string theirs = (folder_ / "theirs.txt").string();
  std::ofstream(learned, std::ios::binary) << "1:1:40;2\r\n";
  std::ofstream(theirs, std::ios::binary) << "1:1:40;3\n2:2:10:10;0\n";
  std::vector<std::string> lines;
  std::string errors;
  ASSERT_EQ(Run({"--learned", learned, "--import", theirs}, lines, errors), 0) << errors;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("1 new question, 0 already known, 1 in conflict.", 0), 0u) << lines[0];
  std::ifstream in(learned, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1:1:40;2\r\n2:2:10:10;0\r\n");

  lines.clear();
  std::ofstream(theirs, std::ios::binary) << "hello\n";
  EXPECT_EQ(Run({"--learned", learned, "--import", theirs}, lines, errors), 1);
  EXPECT_EQ(errors,
            "verimind-read: theirs.txt is not a questions file: line 1 is not of the form "
            "lines:words:widths;answer. Nothing was added.\n");
  EXPECT_TRUE(lines.empty());
}

// The user's own pictures take the built-in ones' place: start-screen locators that no longer
// look like the board's are not found; a damaged file leaves the built-in picture in use.
TEST_F(ReaderRun, PicturesFolderReplacesTemplates) {
  const fs::path pictures = folder_ / "pictures";
  fs::create_directories(pictures);
  ImageBuffer blank(19, 19);
  for (int32_t y = 0; y < 19; ++y) {
    for (int32_t x = 0; x < 19; ++x) blank.SetPixel(x, y, MakeColour(255, 0, 255));
  }
  std::vector<std::string> lines;
  std::string errors;
  ASSERT_EQ(Run({"--json", Board("start_play.png")}, lines, errors), 0);
  ASSERT_NE(lines.at(0).find("\"mode\": 3"), std::string::npos) << lines[0];

  // Either ribbon tip locates the start screen.
  ASSERT_TRUE(SaveBmpFile(blank, (pictures / "180.bmp").string()));
  ASSERT_TRUE(SaveBmpFile(blank, (pictures / "181.bmp").string()));
  lines.clear();
  ASSERT_EQ(
      Run({"--json", "--pictures", pictures.string(), Board("start_play.png")}, lines, errors), 0);
  EXPECT_EQ(lines.at(0).find("\"mode\": 3"), std::string::npos) << lines[0];

  // A damaged file is no picture: the built-in one stays.
  std::ofstream(pictures / "180.bmp", std::ios::binary) << "BM junk";
  fs::remove(pictures / "181.bmp");
  lines.clear();
  ASSERT_EQ(
      Run({"--json", "--pictures", pictures.string(), Board("start_play.png")}, lines, errors), 0);
  EXPECT_NE(lines.at(0).find("\"mode\": 3"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace vm
