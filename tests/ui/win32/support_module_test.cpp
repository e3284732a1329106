// Our support component under Wine: the pages it opens and the bug-report window.
#include "app/win32/support_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialog_harness.h"
#include "game/game_screen.h"
#include "settings/file_path.h"
#include "tests/support/process_temp.h"
#include "ui/win32/web_page.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> g_opened;
void RecordPage(const std::string& url) {
  g_opened.push_back(url);
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SupportModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_opened.clear();
    SetWebPageOpener(&RecordPage);
    folder_ = vm::test::ProcessTempFolder() / "verimind-support-test";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    SetWebPageOpener(nullptr);
    fs::remove_all(folder_);
  }

  // What one bug report shows, typed and sent; Cancel then closes the window if it is still
  // open.
  struct Window {
    bool reported_open = false;  // what the support told the play cycle while it showed
    bool open_after_send = false;
    std::string text_after_send;
    std::string problem;
  };
  Window TypeAndSend(SupportModule& support, const std::string& text) {
    Window seen;
    WhenClassShows("libBRDlg", [&](HWND window) {
      seen.reported_open = support.ReportWindowOpen();
      SetDlgItemTextA(window, kBugReportTextId, text.c_str());
      ClickButton(window, kBugReportSendId);
      seen.open_after_send = IsWindow(window) != FALSE;
      if (!seen.open_after_send) return;
      char buffer[512] = {};
      GetDlgItemTextA(window, kBugReportTextId, buffer, sizeof buffer);
      seen.text_after_send = buffer;
      GetDlgItemTextA(window, kBugReportProblemId, buffer, sizeof buffer);
      seen.problem = buffer;
      ClickButton(window, kBugReportCancelId);
    });
    support.BugReport("hlpmenu", 0);
    return seen;
  }

  GameScreen screen_{ActivePlatform()};
  fs::path folder_;
};

TEST_F(SupportModuleTest, AReportThatCannotBeWrittenKeepsTheWindowAndItsText) {
  const std::string missing = (folder_ / "no" / "such").string();
  SupportModule support(screen_, folder_.string(), missing);
  const Window seen = TypeAndSend(support, "It clicked the wrong box.");
  EXPECT_TRUE(seen.reported_open);
  EXPECT_FALSE(support.ReportWindowOpen());
  EXPECT_TRUE(seen.open_after_send);
  EXPECT_EQ(seen.text_after_send, "It clicked the wrong box.");
  EXPECT_NE(seen.problem.find("Could not make a report folder in " + missing), std::string::npos)
      << seen.problem;
  EXPECT_NE(seen.problem.find("Your text is kept"), std::string::npos);
  EXPECT_TRUE(g_opened.empty());
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(SupportModuleTest, ASentReportIsWrittenAndItsFolderOpened) {
  SupportModule support(screen_, folder_.string(), folder_.string());
  EXPECT_FALSE(support.ReportWindowOpen());
  const Window seen = TypeAndSend(support, "It clicked the wrong box.");
  EXPECT_TRUE(seen.reported_open);
  EXPECT_FALSE(support.ReportWindowOpen());
  EXPECT_FALSE(seen.open_after_send);
  ASSERT_EQ(g_opened.size(), 1u);
  const fs::path report(g_opened[0]);
  EXPECT_EQ(report.parent_path(), folder_);
  EXPECT_NE(ReadText(report / "report.txt").find("It clicked the wrong box."), std::string::npos);
}

TEST_F(SupportModuleTest, TheMakersPagesAreTheShippedInstructions) {
  SupportModule support(screen_, folder_.string(), folder_.string());
  support.HelpFile();
  support.Forum();
  support.RequestAFeature();
  const std::string page = JoinPath(folder_.string(), "instructions.html");
  EXPECT_EQ(g_opened, (std::vector<std::string>{page, page, page}));
  // The page has the section the About box and the menu send the user to.
  const std::string shipped =
      ReadText(fs::path(VERIMIND_SOURCE_DIR) / "docs" / "instructions.html");
  EXPECT_NE(shipped.find("<h2 id=\"contact\">Contact</h2>"), std::string::npos);
  EXPECT_EQ(shipped.find(".example"), std::string::npos);
}

}  // namespace
}  // namespace vm
