// The board's second look keeps every place and colour the reader measures and changes fonts,
// artwork and decorative colours: the built-in pictures find none of its screens, and pictures
// cut from it where the built-in ones are cut make the reader read it as it reads the first.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/game_layout.h"
#include "image/image_file.h"
#include "image/pixel_tests.h"
#include "practice/pictures/template_cut.h"
#include "practice/render/question_text.h"
#include "tests/practice/board_shots.h"
#include "tests/practice/picture_folder.h"

namespace vm::practice {
namespace {

using test::AllShots;
using test::BoardShot;
using test::Reader;

// What a read of a shot found, as far as the two looks must agree on it.
struct Reading {
  int mode = 0;
  std::string state;
  Point origin;
  int marked = -1;
  bool choices = false;
  bool reveal = false;
  std::vector<Rect> boxes;
  bool question_read = false;
  std::string signature;
};

// Reads each shot as the board shows it: after the changing page of its look, until the game
// is located in the shot's mode (once per search phase at most).
std::vector<Reading> ReadAll(const std::vector<BoardShot>& shots, Look look, int playmodes,
                             const std::string& folder = {}) {
  const ImageBuffer changing = test::CaptureOf(RenderChangingPage(look));
  std::vector<Reading> out;
  for (const BoardShot& shot : shots) {
    const test::Expected& want = playmodes == 1 ? shot.daily : shot.single;
    Reader reader(playmodes, folder);
    reader.Read(changing);
    Reading r;
    r.state = reader.ReadUntil(shot.capture, want.mode);
    r.mode = reader.Kept().ScreenMode;
    r.origin = reader.screen->Origin();
    r.marked = reader.screen->LastMarkedBox();
    r.choices = reader.Question().ChoicesVisible;
    r.reveal = r.mode == kModeQuestion && reader.screen->RevealButtonShows(shot.capture);
    r.boxes = reader.Question().AnswerRects;
    r.question_read = reader.Question().QuestionRead;
    r.signature = reader.Question().QuestionSignature;
    out.push_back(r);
  }
  return out;
}

std::string LayoutSignature(const std::string& question, Face face) {
  const QuestionText text = LayoutQuestion(question, face);
  std::string signature =
      std::to_string(text.lines.size()) + ":" + std::to_string(text.WordCount());
  for (const QuestionLine& line : text.lines) {
    for (const QuestionWord& word : line.words) signature += ":" + std::to_string(word.DarkWidth());
  }
  return signature;
}

TEST(SecondLook, BuiltInPicturesFindNoScreen) {
  const std::vector<BoardShot> shots = AllShots(Look::kSecond);
  ASSERT_GE(shots.size(), 25u);
  for (const BoardShot& shot : shots) {
    SCOPED_TRACE(shot.name);
    EXPECT_EQ(shot.page.look, Look::kSecond);
    Reader reader;
    for (int phase = 1; phase <= 6; ++phase) {
      EXPECT_EQ(reader.Read(shot.capture), std::string(15, '.'));
      EXPECT_FALSE(reader.Kept().GameAreaLocated) << "phase " << phase;
      EXPECT_FALSE(reader.Kept().HomeIconFound) << "phase " << phase;
    }
    // Trusting the browser's size, the reader looks for the break page's buttons: none.
    EXPECT_EQ(reader.screen->Read(shot.capture, true).Text(), std::string(15, '.'));
  }
}

TEST(SecondLook, ItsOwnPicturesMakeItReadAsTheFirstLook) {
  const std::vector<BoardShot> first = AllShots(Look::kFirst);
  const std::vector<BoardShot> second = AllShots(Look::kSecond);
  ASSERT_EQ(first.size(), second.size());
  test::PictureFolder folder;
  ASSERT_TRUE(WritePictures(CutGameTemplates(Look::kSecond), folder.Path()));
  for (const int playmodes : {0, 1}) {
    const std::vector<Reading> want = ReadAll(first, Look::kFirst, playmodes);
    const std::vector<Reading> got = ReadAll(second, Look::kSecond, playmodes, folder.Path());
    for (size_t i = 0; i < first.size(); ++i) {
      SCOPED_TRACE(second[i].name + " playmodes " + std::to_string(playmodes));
      ASSERT_EQ(first[i].name, second[i].name);
      EXPECT_EQ(got[i].mode, want[i].mode);
      EXPECT_EQ(got[i].state, want[i].state);
      EXPECT_EQ(got[i].state, (playmodes == 1 ? second[i].daily : second[i].single).state);
      EXPECT_EQ(got[i].origin, want[i].origin);
      EXPECT_EQ(got[i].marked, want[i].marked);
      EXPECT_EQ(got[i].choices, want[i].choices);
      EXPECT_EQ(got[i].reveal, want[i].reveal);
      EXPECT_EQ(got[i].boxes, want[i].boxes);
      EXPECT_EQ(got[i].question_read, want[i].question_read);
      if (!got[i].question_read) continue;
      // The question is measured as the second look's font sets it, word for word.
      const std::string& question = second[i].page.question;
      EXPECT_EQ(got[i].signature, LayoutSignature(question, Face::kSecondBold));
      EXPECT_EQ(want[i].signature, LayoutSignature(question, Face::kBold));
      EXPECT_NE(got[i].signature, want[i].signature) << "the question's font did not change";
    }
  }
}

// The reader's colour tests on a page: the count with its tolerance, and the pixels of exactly
// the colour. Edges blend into the look's own background, so only the exact pixels must be the
// same in both looks; the counts must fall on the same side of the reader's threshold.
struct ColourTest {
  const char* name;
  Colour colour;
  Rect rect;
  int32_t tolerance;
  int32_t threshold;
};

std::vector<ColourTest> ColourTests() {
  std::vector<ColourTest> tests = {
      {"question panel", MakeColour(0x0D, 0x0D, 0x28), kQuestionPanelRect, 75, 950},
      {"choices flag", MakeColour(0xFF, 0xFF, 0xFF), kChoicesFlagRect, 35, 25}};
  for (int32_t box = 0; box < kAnswerCount; ++box) {
    tests.push_back({"marker", MakeColour(0x00, 0xDB, 0x38), AnswerMarkerRect(box), 35, 100});
  }
  return tests;
}

TEST(SecondLook, KeepsTheColoursTheReaderMeasuresWhereItMeasuresThem) {
  const std::vector<BoardShot> first = AllShots(Look::kFirst);
  const std::vector<BoardShot> second = AllShots(Look::kSecond);
  ASSERT_EQ(first.size(), second.size());
  int questions = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    if (first[i].page.screen != Screen::kQuestion || first[i].name == "changing") continue;
    ++questions;
    const ImageBuffer a = RenderPage(first[i].page);
    const ImageBuffer b = RenderPage(second[i].page);
    for (const ColourTest& t : ColourTests()) {
      SCOPED_TRACE(first[i].name + " " + t.name + " " + std::to_string(t.rect.top));
      EXPECT_EQ(CountColourPixels(b, t.colour, t.rect, 0),
                CountColourPixels(a, t.colour, t.rect, 0));
      EXPECT_EQ(CountColourPixels(b, t.colour, t.rect, t.tolerance) >= t.threshold,
                CountColourPixels(a, t.colour, t.rect, t.tolerance) >= t.threshold);
    }
  }
  EXPECT_GE(questions, 4);
}

TEST(SecondLook, ScreenshotsAreWritten) {
  const std::filesystem::path folder = std::filesystem::path(VERIMIND_BINARY_DIR) / "screens";
  std::filesystem::create_directories(folder);
  for (const BoardShot& shot : AllShots(Look::kSecond)) {
    EXPECT_TRUE(SavePngFile(shot.capture, (folder / ("second_" + shot.name + ".png")).string()));
  }
}

}  // namespace
}  // namespace vm::practice
