// Teaching forgives the user's aim: on every lesson of both looks, a click up to 8 pixels off the
// landmark in any direction teaches exactly the pictures the exact point teaches; 12 pixels off
// it is refused with a sentence that says where to click, and nothing is written. A lesson whose
// pictures would read a screen seen earlier in the teaching otherwise than it showed is refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "game/landmark_fit.h"
#include "game/teach.h"
#include "image/image_buffer.h"
#include "tests/practice/lesson_pages.h"
#include "tests/practice/picture_folder.h"

namespace vm::practice {
namespace {

using test::LessonPage;

constexpr int32_t kFarOff = 12;

// The offsets of the square tried along each axis.
std::vector<int32_t> AimOffsets() {
  std::vector<int32_t> offsets;
#if defined(VERIMIND_WHOLE_AIM_SQUARE)
  for (int32_t d = -kLandmarkReach; d <= kLandmarkReach; ++d) offsets.push_back(d);
#else
  const int32_t r = kLandmarkReach;
  offsets = {-r, -r + 1, -r / 2, -1, 0, 1, r / 2, r - 1, r};
#endif
  return offsets;
}

std::string LookName(Look look) {
  return look == Look::kFirst ? "first look" : "second look";
}

std::string OffText(int32_t dx, int32_t dy) {
  return "off by " + std::to_string(dx) + "," + std::to_string(dy);
}

bool SamePictures(const std::vector<TaughtPicture>& a, const std::vector<TaughtPicture>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].id != b[i].id || !SamePixels(a[i].picture, b[i].picture)) return false;
  }
  return true;
}

class EveryLesson : public testing::TestWithParam<Look> {};

INSTANTIATE_TEST_SUITE_P(BothLooks, EveryLesson, testing::Values(Look::kFirst, Look::kSecond),
                         [](const testing::TestParamInfo<Look>& param) {
                           return param.param == Look::kFirst ? "First" : "Second";
                         });

// Each lesson of each look on its own, so that the shards share the work.
class EachLesson : public testing::TestWithParam<std::tuple<Look, int>> {
 protected:
  Look TheLook() const { return std::get<0>(GetParam()); }
  LessonPage ThePage() const {
    return test::LessonPages(TheLook())[static_cast<size_t>(std::get<1>(GetParam()))];
  }
};

INSTANTIATE_TEST_SUITE_P(
    BothLooks, EachLesson,
    testing::Combine(testing::Values(Look::kFirst, Look::kSecond), testing::Range(0, 9)),
    [](const testing::TestParamInfo<std::tuple<Look, int>>& param) {
      std::string name(
          test::LessonPages(std::get<0>(param.param))[static_cast<size_t>(std::get<1>(param.param))]
              .lesson);
      for (char& c : name) c = c == '-' ? '_' : c;
      return (std::get<0>(param.param) == Look::kFirst ? "first_" : "second_") + name;
    });

// The whole lesson (refined, cut, staged, read with both lobby settings) at every offset of the
// square, compared picture by picture with the exact point's.
TEST_P(EachLesson, AClickUpToEightPixelsOffTeachesTheExactPointsPictures) {
  const LessonPage l = ThePage();
  SCOPED_TRACE(std::string(l.lesson) + ", " + LookName(TheLook()));
  const ScreenLesson& lesson = *LessonNamed(l.lesson);
  const ImageBuffer capture = test::LessonCapture(l.page);
  const std::vector<ImageBuffer> pointers = test::LessonPointerCaptures(l);
  const Point exact = test::LessonLandmark(l.page);
  test::PictureFolder staging;
  const TeachOutcome want = TeachScreen(lesson, capture, exact, pointers, staging.Path(), "");
  ASSERT_TRUE(want.ok) << want.message;
  ASSERT_EQ(want.landmark, exact);
  ASSERT_FALSE(want.pictures.empty());
  const std::vector<int32_t> offsets = AimOffsets();
  size_t taught = 0;
  for (const int32_t dy : offsets) {
    for (const int32_t dx : offsets) {
      SCOPED_TRACE(OffText(dx, dy));
      const Point click{exact.x + dx, exact.y + dy};
      const TeachOutcome got = TeachScreen(lesson, capture, click, pointers, staging.Path(), "");
      ASSERT_TRUE(got.ok) << got.message;
      EXPECT_EQ(got.landmark, exact);
      EXPECT_TRUE(SamePictures(got.pictures, want.pictures));
      taught += got.ok ? 1 : 0;
    }
  }
  EXPECT_EQ(taught, offsets.size() * offsets.size());
}

// Every point of the square 12 pixels out: refused for its aim, with the landmark named and the
// way to it told, and nothing written into the folder the pictures are tried in.
TEST_P(EveryLesson, AClickTwelvePixelsOffIsRefusedWithWhereToClickAndNothingSaved) {
  for (const LessonPage& l : test::LessonPages(GetParam())) {
    SCOPED_TRACE(std::string(l.lesson) + ", " + LookName(GetParam()));
    const ScreenLesson& lesson = *LessonNamed(l.lesson);
    const ImageBuffer capture = test::LessonCapture(l.page);
    const std::vector<ImageBuffer> pointers = test::LessonPointerCaptures(l);
    const Point exact = test::LessonLandmark(l.page);
    test::PictureFolder staging;
    for (int32_t dy = -kFarOff; dy <= kFarOff; ++dy) {
      for (int32_t dx = -kFarOff; dx <= kFarOff; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != kFarOff) continue;
        SCOPED_TRACE(OffText(dx, dy));
        const TeachOutcome got = TeachScreen(lesson, capture, {exact.x + dx, exact.y + dy},
                                             pointers, staging.Path(), "");
        EXPECT_FALSE(got.ok);
        EXPECT_TRUE(got.missed) << got.message;
        EXPECT_TRUE(got.pictures.empty());
        EXPECT_NE(got.message.find("Click on " + std::string(lesson.landmark)), std::string::npos)
            << got.message;
        EXPECT_TRUE(staging.Empty());
      }
    }
    // The sentence tells the way back to the landmark.
    const std::string told =
        MissedSentence(lesson, capture, {exact.x - kFarOff, exact.y + kFarOff});
    EXPECT_NE(told.find("12 pixels right and 12 pixels up"), std::string::npos) << told;
  }
}

// A capture that shows no button faces where the lesson puts them fits nowhere.
TEST(TeachAim, NothingFitsOnAPlainCaptureOrAnotherScreen) {
  const ImageBuffer plain(test::kLessonFrame.width, test::kLessonFrame.height);
  const ImageBuffer lobby =
      test::LessonCapture(test::LessonPageState(Screen::kChooseGame, Look::kSecond));
  for (const LessonPage& l : test::LessonPages(Look::kSecond)) {
    SCOPED_TRACE(std::string(l.lesson));
    const ScreenLesson& lesson = *LessonNamed(l.lesson);
    const Point exact = test::LessonLandmark(l.page);
    EXPECT_FALSE(RefineLandmark(lesson, plain, exact).has_value());
    if (l.lesson != "lobby") {
      EXPECT_FALSE(RefineLandmark(lesson, lobby, exact).has_value());
    }
  }
}

// The screens seen before in the teaching are read with the new pictures too. Shown as the
// round-end screen, a game-over capture would read a Main Menu between rounds that it does not
// show; a screen taught at another point would no longer be found where it was.
TEST(TeachAim, ALessonThatMisreadsAScreenSeenBeforeIsRefused) {
  const std::vector<LessonPage> pages = test::LessonPages(Look::kSecond);
  const auto page_of = [&](std::string_view name) -> const LessonPage& {
    for (const LessonPage& l : pages) {
      if (l.lesson == name) return l;
    }
    return pages.front();
  };
  const LessonPage& over = page_of("game-over");
  const LessonPage& round = page_of("round-end");
  const ImageBuffer over_capture = test::LessonCapture(over.page);
  const ImageBuffer round_capture = test::LessonCapture(round.page);
  const Point round_at = test::LessonLandmark(round.page);
  const ScreenLesson* round_lesson = LessonNamed("round-end");
  const struct {
    const char* name;
    SeenScreen seen;
    bool taught;
  } cases[] = {
      {"the round-end screen as it was", {round_lesson, &round_capture, round_at}, true},
      {"the round-end screen not yet taught", {round_lesson, &round_capture, {}}, true},
      {"the end of a game shown as the round-end screen", {round_lesson, &over_capture, {}}, false},
      {"the round-end screen taught elsewhere",
       {round_lesson, &round_capture, Point{round_at.x, round_at.y + 6}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::PictureFolder folder;
    test::PictureFolder staging;
    const TeachOutcome before = TeachScreen(*round_lesson, round_capture, round_at,
                                            test::LessonPointerCaptures(round), staging.Path(), "");
    ASSERT_TRUE(before.ok) << before.message;
    ASSERT_TRUE(SaveTaughtPictures(before.pictures, folder.Path()));
    const TeachOutcome got =
        TeachScreen(*LessonNamed("game-over"), over_capture, test::LessonLandmark(over.page),
                    test::LessonPointerCaptures(over), staging.Path(), folder.Path(), {c.seen});
    EXPECT_EQ(got.ok, c.taught) << got.message;
    EXPECT_FALSE(got.missed);
    EXPECT_EQ(got.pictures.empty(), !c.taught);
    // Only the round-end screen's pictures are in the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/188.bmp"));
  }
}

}  // namespace
}  // namespace vm::practice
