// Template search and colour counting on an 849 x 601 capture, beside OpenCV on the same pixels.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>

#include "image/image_file.h"
#include "image/pixel_tests.h"
#include "image/templates.h"

namespace {

using vm::ImageBuffer;
using vm::Point;
using vm::Rect;

// A page-like screen: flat panels, light buttons and scattered dark glyph specks.
ImageBuffer SyntheticScreen() {
  ImageBuffer screen(849, 601);
  std::mt19937 rng(1234);
  const vm::Colour panels[] = {0x281010, 0x3A6E1E, 0xF0F0F0, 0x8A4A12, 0x0D0D28};
  for (int i = 0; i < 40; ++i) {
    const int x0 = static_cast<int>(rng() % 849), y0 = static_cast<int>(rng() % 601);
    const int w = 20 + static_cast<int>(rng() % 300), h = 10 + static_cast<int>(rng() % 200);
    const vm::Colour c = panels[rng() % 5];
    for (int y = y0; y < std::min(601, y0 + h); ++y) {
      for (int x = x0; x < std::min(849, x0 + w); ++x) screen.SetPixel(x, y, c);
    }
  }
  for (int i = 0; i < 30000; ++i) {
    screen.SetPixel(static_cast<int>(rng() % 849), static_cast<int>(rng() % 601),
                    rng() % 2 ? 0x282828 : 0xFFFFFF);
  }
  return screen;
}

// The capture every case searches, as a read's capture of the game window would hold it.
ImageBuffer& Capture() {
  static ImageBuffer capture;
  return capture;
}

cv::Mat ToMat(const ImageBuffer& image, const Rect& r) {
  cv::Mat mat(vm::RectHeight(r), vm::RectWidth(r), CV_8UC3);
  for (int y = 0; y < mat.rows; ++y) {
    std::memcpy(mat.ptr(y), image.RowFromTop(r.top + y) + 3 * r.left, mat.cols * 3);
  }
  return mat;
}

struct SearchCase {
  const char* name;
  uint16_t id;
  Rect rect;     // search rectangle in the capture
  Point corner;  // where the template is cut from (inside the rectangle)
  int32_t w, h, percent, tolerance;
};

const SearchCase kCases[] = {
    {"locator_19x19_quarter", 61, {0, 0, 423, 299}, {380, 250}, 19, 19, 10, 35},
    {"house_23x23_strip", 62, {789, 70, 848, 374}, {820, 300}, 23, 23, 15, 45},
    {"button_85x8_rect", 63, {300, 400, 499, 449}, {380, 430}, 85, 8, 20, 55},
};

class Fixture {
 public:
  Fixture() {
    folder_ = std::filesystem::temp_directory_path() / "verimind_bench_templates";
    std::filesystem::create_directories(folder_);
    Capture() = SyntheticScreen();
    std::mt19937 rng(99);
    for (const SearchCase& c : kCases) {
      // The searched thing is a two-tone glyph-like picture, as buttons and icons are.
      for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) {
          Capture().SetPixel(c.corner.x + x, c.corner.y + y, rng() % 3 ? 0xE8D8C0 : 0x6B2010);
        }
      }
      ImageBuffer tpl;
      vm::CropBitmap(Capture(),
                     {c.corner.x, c.corner.y, c.corner.x + c.w - 1, c.corner.y + c.h - 1}, tpl);
      vm::SaveBmpFile(tpl, (folder_ / (std::to_string(c.id) + ".bmp")).string());
    }
    pictures.UseFolder(folder_.string());
  }
  ~Fixture() { std::filesystem::remove_all(folder_); }

  vm::TemplateCache pictures;

 private:
  std::filesystem::path folder_;
};

const Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

void BM_FindTemplateApprox(benchmark::State& state) {
  const SearchCase& c = kCases[state.range(0)];
  const vm::ImageBuffer& templ = TheFixture().pictures.Picture(c.id);
  state.SetLabel(c.name);
  Point found{-1, -1};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        vm::FindTemplateApprox(Capture(), templ, c.rect, found, c.percent, c.tolerance));
  }
  state.counters["found_x"] = found.x;
  state.counters["found_y"] = found.y;
}

void BM_OpenCvMatchTemplate(benchmark::State& state) {
  TheFixture();
  const SearchCase& c = kCases[state.range(0)];
  state.SetLabel(c.name);
  const cv::Mat hay = ToMat(Capture(), c.rect);
  const cv::Mat tpl =
      ToMat(Capture(), {c.corner.x, c.corner.y, c.corner.x + c.w - 1, c.corner.y + c.h - 1});
  cv::Mat result;
  cv::Point best;
  for (auto _ : state) {
    cv::matchTemplate(hay, tpl, result, cv::TM_SQDIFF);
    cv::minMaxLoc(result, nullptr, nullptr, &best, nullptr);
    benchmark::DoNotOptimize(best);
  }
  // The same centre convention as ours, for a side-by-side check of the found point.
  state.counters["found_x"] = c.rect.left + best.x + c.w / 2;
  state.counters["found_y"] = c.rect.top + best.y + c.h / 2;
}

const Rect kCountRect{200, 150, 599, 349};  // 400 x 200

void BM_CountColourPixels(benchmark::State& state) {
  TheFixture();
  int32_t count = 0;
  for (auto _ : state) {
    count = vm::CountColourPixels(Capture(), 0x282828, kCountRect, 75);
    benchmark::DoNotOptimize(count);
  }
  state.counters["count"] = count;
}

void BM_OpenCvInRangeCount(benchmark::State& state) {
  TheFixture();
  const cv::Mat roi = ToMat(Capture(), kCountRect);
  cv::Mat mask;
  int count = 0;
  for (auto _ : state) {
    cv::inRange(roi, cv::Scalar(0, 0, 0), cv::Scalar(115, 115, 115), mask);
    count = cv::countNonZero(mask);
    benchmark::DoNotOptimize(count);
  }
  state.counters["count"] = count;
}

BENCHMARK(BM_FindTemplateApprox)->DenseRange(0, 2);
BENCHMARK(BM_OpenCvMatchTemplate)->DenseRange(0, 2);
BENCHMARK(BM_CountColourPixels);
BENCHMARK(BM_OpenCvInRangeCount);

}  // namespace

BENCHMARK_MAIN();
