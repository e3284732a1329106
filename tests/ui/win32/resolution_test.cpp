// Starts the demo program under each screen resolution and measures its window. The
// resolution is the system's logical pixels per inch, which a process reads once at start, so
// every case is a new process; ctest gives this program a Wine prefix of its own.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "ui/win32/windows_api.h"

namespace vm {
namespace {

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of("\\/"));
}

// Where the system and Wine keep the logical resolution.
void SetLogPixels(DWORD dpi) {
  const struct {
    HKEY root;
    const char* key;
  } places[] = {{HKEY_CURRENT_USER, "Control Panel\\Desktop"},
                {HKEY_CURRENT_CONFIG, "Software\\Fonts"}};
  for (const auto& place : places) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(place.root, place.key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
      continue;
    }
    RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    RegCloseKey(key);
  }
}

struct Measurement {
  int dpi_sum = 0;
  int window_width = 0;
  int window_height = 0;
  int display[4] = {0, 0, 0, 0};
};

bool RunDemo(Measurement& out) {
  const std::string folder = ProgramFolder();
  const std::string report = folder + "\\resolution-measure.txt";
  std::remove(report.c_str());
  std::string command = "\"" + folder + "\\verimind-ui-demo.exe\" --measure \"" + report + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  const bool ended = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  std::ifstream in(report);
  std::string word;
  in >> word >> out.dpi_sum >> word >> out.window_width >> out.window_height >> word >>
      out.display[0] >> out.display[1] >> out.display[2] >> out.display[3];
  std::remove(report.c_str());
  return ended && in.good();
}

TEST(ScreenResolution, WindowSizeForEachStep) {
  struct Case {
    DWORD dpi;
    int width, height;  // 0: the template's size
    int display_width, display_height;
  } cases[] = {
      {96, 0, 0, 212, 177},
      {120, 233, 387, 220, 180},
      {144, 233, 396, 220, 180},
      {192, 233, 455, 220, 180},
  };
  for (const Case& c : cases) {
    SetLogPixels(c.dpi);
    Measurement m;
    ASSERT_TRUE(RunDemo(m)) << c.dpi;
    std::printf("%lu per inch: sum %d, window %d x %d, display %d,%d %d x %d\n", c.dpi, m.dpi_sum,
                m.window_width, m.window_height, m.display[0], m.display[1], m.display[2],
                m.display[3]);
    EXPECT_EQ(m.dpi_sum, static_cast<int>(2 * c.dpi));
    if (c.width > 0) {
      EXPECT_EQ(m.window_width, c.width);
      EXPECT_EQ(m.window_height, c.height);
    }
    EXPECT_EQ(m.display[0], 8);
    EXPECT_EQ(m.display[1], 11);
    EXPECT_EQ(m.display[2], c.display_width);
    EXPECT_EQ(m.display[3], c.display_height);
  }
  SetLogPixels(96);
}

}  // namespace
}  // namespace vm
