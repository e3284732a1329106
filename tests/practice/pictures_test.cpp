// The committed pictures in resources/ are the generator's output, pixel for pixel.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <system_error>

#include "image/image_buffer.h"
#include "image/image_file.h"
#include "practice/pictures/template_cut.h"

namespace vm::practice {
namespace {

namespace fs = std::filesystem;

TEST(Pictures, CommittedPicturesMatchTheGenerator) {
  const vm::test::TempFolder fresh;
  ASSERT_TRUE(WriteAllPictures(fresh.Path()));
  const fs::path committed = fs::path(VERIMIND_SOURCE_DIR) / "resources";
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(fresh.Path())) {
    ++files;
    const std::string name = entry.path().filename().string();
    const ImageBuffer made = LoadImageFile(entry.path().string());
    const ImageBuffer kept = LoadImageFile((committed / name).string());
    ASSERT_FALSE(made.Empty()) << name;
    EXPECT_FALSE(kept.Empty()) << name
                               << " is missing from resources/; run the cut-templates target";
    EXPECT_TRUE(SamePixels(made, kept)) << name << " drifted; run the cut-templates target";
  }
  EXPECT_EQ(files, 61);
}

TEST(Pictures, EveryIdHasItsSize) {
  std::map<int, std::pair<int32_t, int32_t>> want = {
      {157, {12, 10}}, {177, {19, 19}}, {180, {19, 19}},   {181, {19, 19}}, {184, {19, 19}},
      {187, {27, 27}}, {988, {23, 23}}, {156, {227, 328}}, {158, {23, 23}}, {165, {20, 20}},
      {128, {32, 32}}, {133, {32, 32}}, {134, {32, 32}}};
  for (int id = 138; id <= 164; ++id) {
    if (id != 156 && id != 157 && id != 158) want[id] = {106, 33};
  }
  std::map<int, std::pair<int32_t, int32_t>> got;
  for (const auto& pictures : {CutGameTemplates(), DrawDialogPictures()}) {
    for (const NumberedPicture& p : pictures) {
      EXPECT_TRUE(got.emplace(p.id, std::pair{p.picture.Width(), p.picture.Height()}).second)
          << p.id << " twice";
    }
  }
  // Button letters: eight rows, as wide as the letters they show.
  for (int id : {178, 179, 182, 183, 185, 186, 188, 189, 190, 191, 192, 193,
                 194, 195, 196, 197, 198, 199, 986, 987, 989, 990, 991, 992}) {
    ASSERT_TRUE(got.count(id)) << id;
    EXPECT_EQ(got[id].second, 8) << id;
    EXPECT_GE(got[id].first, 18) << id;
    got.erase(id);
  }
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace vm::practice
