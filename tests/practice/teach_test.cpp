// Teaching a look from captures: each screen of the second look, shown with one landmark,
// gives pictures with which the reader locates every screen of that look and finds its buttons,
// the break page's too; a landmark 30 pixels off is refused with nothing kept; and on the first
// look the lessons cut the built-in pictures. Find it finds every screen's landmark from the
// button faces, on the question screens near the card whatever its margins.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/landmark_find.h"
#include "game/teach.h"
#include "image/image_buffer.h"
#include "practice/pictures/template_cut.h"
#include "tests/practice/board_shots.h"
#include "tests/practice/lesson_pages.h"
#include "tests/practice/picture_folder.h"

namespace vm::practice {
namespace {

const WindowFrame& kFrame = test::kLessonFrame;
using test::LessonPage;
using test::LessonPages;

PageState Page(Screen screen, Look look) {
  return test::LessonPageState(screen, look);
}

Point Landmark(const PageState& page) {
  return test::LessonLandmark(page);
}

std::vector<ImageBuffer> PointerCaptures(const LessonPage& l) {
  return test::LessonPointerCaptures(l);
}

// Teaches every screen of the look; the pictures by id, or an empty map when one failed.
std::map<uint16_t, ImageBuffer> TeachAll(Look look, Point off = {0, 0}) {
  std::map<uint16_t, ImageBuffer> taught;
  for (const LessonPage& l : LessonPages(look)) {
    SCOPED_TRACE(std::string(l.lesson));
    const ScreenLesson* lesson = LessonNamed(l.lesson);
    if (lesson == nullptr) {
      ADD_FAILURE() << "no lesson";
      return {};
    }
    const ImageBuffer capture = test::CaptureOf(RenderPage(l.page), kFrame);
    const Point at{Landmark(l.page).x + off.x, Landmark(l.page).y + off.y};
    test::PictureFolder staging;
    const TeachOutcome outcome =
        TeachScreen(*lesson, capture, at, PointerCaptures(l), staging.Path(), "");
    if (!outcome.ok) {
      EXPECT_TRUE(outcome.pictures.empty()) << outcome.message;
      return {};
    }
    EXPECT_FALSE(outcome.pictures.empty());
    for (const TaughtPicture& p : outcome.pictures) taught[p.id] = p.picture;
  }
  return taught;
}

TEST(Teach, OnTheFirstLookTheLessonsCutTheBuiltInPictures) {
  const std::map<uint16_t, ImageBuffer> taught = TeachAll(Look::kFirst);
  ASSERT_FALSE(taught.empty());
  int compared = 0;
  for (const NumberedPicture& built_in : CutGameTemplates(Look::kFirst)) {
    const auto found = taught.find(built_in.id);
    // The break page's word is cut with margins that show it centred, unlike the built-in one.
    if (found == taught.end() || built_in.id == kBreakContinuePictures.first ||
        built_in.id == kBreakContinuePictures.second) {
      continue;
    }
    ++compared;
    EXPECT_TRUE(SamePixels(found->second, built_in.picture)) << built_in.id;
  }
  EXPECT_EQ(compared, 25);
}

TEST(Teach, TaughtPicturesLocateEveryScreenOfTheSecondLook) {
  const std::map<uint16_t, ImageBuffer> taught = TeachAll(Look::kSecond);
  ASSERT_EQ(taught.size(), 27u);
  test::PictureFolder folder;
  std::vector<TaughtPicture> pictures;
  for (const auto& [id, picture] : taught) pictures.push_back({id, picture});
  ASSERT_TRUE(SaveTaughtPictures(pictures, folder.Path()));
  const ImageBuffer changing = test::CaptureOf(RenderChangingPage(Look::kSecond));
  const ImageBuffer round_end = test::CaptureOf(RenderPage(Page(Screen::kRoundEnd, Look::kSecond)));
  for (const test::BoardShot& shot : test::AllShots(Look::kSecond)) {
    for (const int playmodes : {0, 1}) {
      const test::Expected& want = playmodes == 1 ? shot.daily : shot.single;
      SCOPED_TRACE(shot.name + " playmodes " + std::to_string(playmodes));
      test::Reader reader(playmodes, folder.Path());
      // The break page is placed from the house icon the screen before it showed.
      if (want.mode == kModeBreak) reader.Read(round_end);
      reader.Read(changing);
      std::string state = want.state;
      // The break page teaches its CONTINUE, the button a game goes on with.
      if (want.mode == kModeBreak) state[kTargetBackToGame] = '.';
      EXPECT_EQ(reader.ReadUntil(shot.capture, want.mode), state);
      EXPECT_EQ(reader.Kept().ScreenMode, want.mode);
    }
  }
}

TEST(Teach, ALandmarkThirtyPixelsOffIsRefusedAndNothingIsKept) {
  for (const Point off : {Point{30, 0}, Point{-30, 0}, Point{0, 30}, Point{0, -30}}) {
    for (const LessonPage& l : LessonPages(Look::kSecond)) {
      SCOPED_TRACE(std::string(l.lesson) + " off by " + std::to_string(off.x) + "," +
                   std::to_string(off.y));
      const ImageBuffer capture = test::CaptureOf(RenderPage(l.page), kFrame);
      const Point at{Landmark(l.page).x + off.x, Landmark(l.page).y + off.y};
      test::PictureFolder staging;
      const TeachOutcome outcome =
          TeachScreen(*LessonNamed(l.lesson), capture, at, PointerCaptures(l), staging.Path(), "");
      EXPECT_FALSE(outcome.ok) << outcome.message;
      EXPECT_TRUE(outcome.pictures.empty());
      EXPECT_FALSE(outcome.message.empty());
    }
  }
}

// The break page's CONTINUE is found wherever its word is cut, so only the margins the cut
// leaves either side of the word tell a click on the button's middle from one beside it.
TEST(Teach, TheBreakPageTakesAClickNearTheButtonsMiddleAndRefusesOneBesideIt) {
  const LessonPage l = LessonPages(Look::kSecond)[6];
  ASSERT_EQ(l.lesson, "break");
  const ImageBuffer capture = test::CaptureOf(RenderPage(l.page), kFrame);
  const struct {
    int32_t dx, dy;
    bool taught;
  } cases[] = {{0, 0, true}, {3, 0, true}, {-3, 1, true}, {15, 0, false}, {-15, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    const Point at{Landmark(l.page).x + c.dx, Landmark(l.page).y + c.dy};
    test::PictureFolder staging;
    const TeachOutcome outcome =
        TeachScreen(*LessonNamed(l.lesson), capture, at, PointerCaptures(l), staging.Path(), "");
    EXPECT_EQ(outcome.ok, c.taught) << outcome.message;
    EXPECT_EQ(outcome.pictures.size(), c.taught ? 2u : 0u);
  }
}

// Both looks: every screen's landmark is found where the board puts it, from the button faces
// (near the card on the question screens, whose colours must be the right screen's), and
// teaches.
TEST(Teach, FindItFindsEveryScreensLandmarkFromTheButtonFaces) {
  for (const Look look : {Look::kFirst, Look::kSecond}) {
    for (const LessonPage& l : LessonPages(look)) {
      SCOPED_TRACE(std::string(l.lesson) + (look == Look::kFirst ? " first look" : " second look"));
      const ScreenLesson& lesson = *LessonNamed(l.lesson);
      const ImageBuffer capture = test::CaptureOf(RenderPage(l.page), kFrame);
      const std::optional<Point> found = FindLandmark(lesson, capture);
      ASSERT_TRUE(found.has_value());
      // Exactly: a pixel off moves every button rectangle of the reader, and a click at a
      // rectangle's edge then lands beside the button.
      EXPECT_EQ(*found, Landmark(l.page));
      test::PictureFolder staging;
      const TeachOutcome outcome =
          TeachScreen(lesson, capture, *found, PointerCaptures(l), staging.Path(), "");
      EXPECT_TRUE(outcome.ok) << outcome.message;
    }
  }
}

// The card's margins around the question text, moved side by side: positive widens the margin
// on that side, negative narrows it (window coordinates of the board's card).
struct Margins {
  int32_t left, right, top, bottom;
};

void ReshapeCard(ImageBuffer& capture, const Margins& m) {
  // The board's card: the question text area and 10 / 13 pixels about it.
  const Rect card{kQuestionTextRect.left - 10 + kFrame.content.x,
                  kQuestionTextRect.top - 13 + kFrame.content.y,
                  kQuestionTextRect.right + 10 + kFrame.content.x,
                  kQuestionTextRect.bottom + 13 + kFrame.content.y};
  constexpr int32_t kCorner = 14;  // clear of the rounded corners
  constexpr Colour kCardWhite = MakeColour(0xFF, 0xFF, 0xFF);
  const auto column = [&](int32_t x, int32_t from_x, bool grow) {
    for (int32_t y = card.top + kCorner; y <= card.bottom - kCorner; ++y) {
      capture.SetPixel(x, y, grow ? kCardWhite : capture.PixelAt(from_x, y));
    }
  };
  const auto row = [&](int32_t y, int32_t from_y, bool grow) {
    for (int32_t x = card.left + kCorner; x <= card.right - kCorner; ++x) {
      capture.SetPixel(x, y, grow ? kCardWhite : capture.PixelAt(x, from_y));
    }
  };
  // Narrowed sides take the page beyond the card and its shadow.
  for (int32_t i = 0; i < std::abs(m.left); ++i) {
    m.left > 0 ? column(card.left - 1 - i, 0, true) : column(card.left + i, card.left - 6, false);
  }
  for (int32_t i = 0; i < std::abs(m.right); ++i) {
    m.right > 0 ? column(card.right + 1 + i, 0, true)
                : column(card.right - i, card.right + 8, false);
  }
  for (int32_t i = 0; i < std::abs(m.top); ++i) {
    m.top > 0 ? row(card.top - 1 - i, 0, true) : row(card.top + i, card.top - 6, false);
  }
  for (int32_t i = 0; i < std::abs(m.bottom); ++i) {
    m.bottom > 0 ? row(card.bottom + 1 + i, 0, true)
                 : row(card.bottom - i, card.bottom + 10, false);
  }
}

// Find it takes the card only for where to look: cards whose margins differ by up to 3 pixels
// side to side and top to bottom give the exact wheel. (The white flag showing the choices lies
// 3 pixels above the card, so there the top margin is only narrowed.)
TEST(Teach, FindItGivesTheExactWheelOnACardWithUnevenMargins) {
  std::vector<Margins> table;
  for (int32_t k = -3; k <= 3; ++k) {
    table.push_back({k, 0, 0, 0});
    table.push_back({0, k, 0, 0});
    table.push_back({0, 0, k, 0});
    table.push_back({0, 0, 0, k});
  }
  table.push_back({3, 0, 0, 3});
  table.push_back({0, 3, -3, 0});
  table.push_back({-3, 0, 3, 0});
  table.push_back({2, -1, 1, -2});
  int found = 0;
  for (const Look look : {Look::kFirst, Look::kSecond}) {
    for (const bool choices : {false, true}) {
      PageState page = Page(Screen::kQuestion, look);
      page.choices_shown = choices;
      const ScreenLesson& lesson = *LessonNamed(choices ? "choices" : "question");
      const ImageBuffer shown = test::CaptureOf(RenderPage(page), kFrame);
      for (const Margins& m : table) {
        if (choices && m.top > 0) continue;
        SCOPED_TRACE(std::string(lesson.name) + (look == Look::kFirst ? " first" : " second") +
                     " look, margins " + std::to_string(m.left) + "," + std::to_string(m.right) +
                     "," + std::to_string(m.top) + "," + std::to_string(m.bottom));
        ImageBuffer capture = shown;
        ReshapeCard(capture, m);
        const std::optional<Point> at = FindLandmark(lesson, capture);
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(*at, Landmark(page));
        ++found;
      }
    }
  }
  EXPECT_GT(found, 100);
}

TEST(Teach, FindItFindsNothingWhereTheCaptureShowsAnotherScreenOrHidesTheCardOrTheHouse) {
  PageState question = Page(Screen::kQuestion, Look::kSecond);
  PageState choices = question;
  choices.choices_shown = true;
  PageState long_question = question;
  long_question.question =
      "Which of these rivers, all of them longer than a thousand kilometres and crossing more "
      "than one country of central and eastern Europe, flows through Vienna?";
  const ImageBuffer blank(kFrame.width, kFrame.height);
  ImageBuffer white = blank;
  for (int32_t y = 0; y < white.Height(); ++y) {
    std::fill_n(white.RowFromTop(y), static_cast<size_t>(white.Width()) * 3, uint8_t{0xFF});
  }
  ImageBuffer covered = test::CaptureOf(RenderPage(question), kFrame);
  const Point wheel = Landmark(question);
  for (int32_t y = wheel.y + 150; y < wheel.y + 170; ++y) {  // a bar across the card
    std::fill_n(covered.RowFromTop(y), static_cast<size_t>(covered.Width()) * 3, uint8_t{0x40});
  }
  // The sidebar painted over the house icon, as a page that is not the game's would show it.
  ImageBuffer no_house =
      test::CaptureOf(RenderPage(Page(Screen::kRoundEnd, Look::kSecond)), kFrame);
  const Point house{kHouseIconCentre.x + kFrame.content.x, kHouseIconCentre.y + kFrame.content.y};
  const Colour ground = no_house.PixelAt(house.x, house.y + 25);
  for (int32_t y = house.y - 15; y <= house.y + 15; ++y) {
    for (int32_t x = house.x - 15; x <= house.x + 15; ++x) no_house.SetPixel(x, y, ground);
  }
  const struct {
    const char* name;
    std::string_view lesson;
    ImageBuffer capture;
    bool found;
  } cases[] = {
      {"the round end", "round-end",
       test::CaptureOf(RenderPage(Page(Screen::kRoundEnd, Look::kSecond)), kFrame), true},
      {"the round end without its house icon", "round-end", no_house, false},
      {"the round end as the end of a game", "game-over",
       test::CaptureOf(RenderPage(Page(Screen::kRoundEnd, Look::kSecond)), kFrame), false},
      {"choices showing", "question", test::CaptureOf(RenderPage(choices), kFrame), false},
      {"choices hidden", "choices", test::CaptureOf(RenderPage(question), kFrame), false},
      {"the lobby", "question",
       test::CaptureOf(RenderPage(Page(Screen::kChooseGame, Look::kSecond)), kFrame), false},
      {"a black capture", "question", blank, false},
      {"a white capture", "choices", white, false},
      {"a bar across the card", "question", covered, false},
      {"a long question", "question", test::CaptureOf(RenderPage(long_question), kFrame), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindLandmark(*LessonNamed(c.lesson), c.capture).has_value(), c.found);
  }
}

}  // namespace
}  // namespace vm::practice
