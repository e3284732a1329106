#pragma once

// A stand-in game for reader tests: every template is a random picture of its real size, and a
// capture is built by pasting them where a test wants them, centred on a point.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "game/game_screen.h"
#include "game/play_flags.h"
#include "game/question_store.h"
#include "image/image_file.h"
#include "image/templates.h"
#include "platform/fake_platform.h"
#include "settings/settings.h"
#include "tests/support/process_temp.h"
#include "tests/support/test_images.h"

namespace vm::test {

inline Point TemplateSize(uint16_t id) {
  switch (id) {
    case 187:
      return {27, 27};
    case 157:
      return {12, 10};
    case 988:
      return {23, 23};
    case 177:
    case 180:
    case 181:
    case 184:
      return {19, 19};
    default:
      return {60, 8};  // button lettering
  }
}

class SyntheticGame : public ::testing::Test {
 protected:
  static constexpr int32_t kW = 848, kH = 600;  // window size; the capture is one larger

  void SetUp() override {
    folder_ = vm::test::ProcessTempFolder() / "verimind_synthetic_templates";
    std::filesystem::create_directories(folder_);
    uint32_t seed = 100;
    for (int number :
         {157, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191,
          192, 193, 194, 195, 196, 197, 198, 199, 986, 987, 988, 989, 990, 991, 992}) {
      const auto id = static_cast<uint16_t>(number);
      const Point size = TemplateSize(id);
      templates_[id] = RandomImage(size.x, size.y, ++seed);
      SaveBmpFile(templates_[id], (folder_ / (std::to_string(id) + ".bmp")).string());
    }
    Settings = SettingsRecord();
    FreshScreen();
    NewCapture();
  }

  // A screen as the program starts with: nothing read, nothing tracked, nothing learned.
  void FreshScreen() {
    screen_ = std::make_unique<GameScreen>(GamePlatform(), kSeed);
    screen_->Pictures().UseFolder(folder_.string());
  }
  // The desktop the screen works on; a fixture with a desktop of its own names it.
  virtual Platform& GamePlatform() { return no_desktop_; }

  void TearDown() override {
    screen_.reset();
    std::filesystem::remove_all(folder_);
    Settings = SettingsRecord();
  }

  // The parts of the one screen under test.
  ImageBuffer& Capture() { return screen_->Tracker().Capture(); }
  KeptReading& Kept() { return screen_->Reader().Kept(); }
  QuestionFacts& Question() { return screen_->Reader().Question(); }
  PlayFlags& Flags() { return screen_->Flags(); }
  WindowTracking& Tracking() { return screen_->Tracker().Tracking(); }
  QuestionStore& Store() { return screen_->Store(); }

  void NewCapture(Colour ground = 0x909090) { Capture() = Filled(kW + 1, kH + 1, ground); }

  // Pastes the template so that the reader's match point (its centre) is at p.
  void Put(uint16_t id, Point p) {
    const ImageBuffer& t = templates_.at(id);
    Paste(Capture(), t, p.x - t.Width() / 2, p.y - t.Height() / 2);
  }

  void FillRect(const Rect& r, Colour c) {
    for (int32_t y = r.top; y <= r.bottom; ++y) {
      for (int32_t x = r.left; x <= r.right; ++x) Capture().SetPixel(x, y, c);
    }
  }

  static Rect Offset(Point o, int32_t l, int32_t t, int32_t r, int32_t b) {
    return {o.x + l, o.y + t, o.x + r, o.y + b};
  }
  static Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

  // The end-of-game screen with its play-again button (target rectangle 6), as a fresh capture.
  ImageBuffer EndOfGame() {
    NewCapture();
    const Point o{600, 60};
    Put(187, o);
    Put(188, Centre(Offset(o, -235, 467, -71, 517)));
    return Capture();
  }

  // Reads until the game is located, at most one full turn of the phases.
  ScreenState ReadFound() {
    ScreenState state;
    for (int i = 0; i < 6; ++i) {
      state = screen_->Reader().Read(Capture(), false);
      if (Kept().GameAreaLocated) break;
    }
    return state;
  }

  std::filesystem::path folder_;
  std::map<uint16_t, ImageBuffer> templates_;
  static constexpr uint32_t kSeed = 3;  // of the screen's random generator
  FakePlatform no_desktop_;
  std::unique_ptr<GameScreen> screen_;
};

}  // namespace vm::test
