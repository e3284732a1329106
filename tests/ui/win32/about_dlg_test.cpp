#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_harness.h"
#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "ui/maker_info.h"
#include "ui/resource_ids.h"
#include "ui/win32/about_dlg.h"
#include "ui/win32/web_page.h"

namespace vm {
namespace {

std::vector<std::string> g_opened;
void RecordPage(const std::string& url) {
  g_opened.push_back(url);
}

TEST(AboutBox, LinksOpenTheMakersPagesAndNothingElseDoes) {
  g_opened.clear();
  SetWebPageOpener(&RecordPage);
  CAboutDlg about;
  ASSERT_TRUE(about.Create());
  HWND hwnd = about.GetSafeHwnd();
  auto click = [&](POINT p) {
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  };
  auto centre = [&](int id) {
    const RECT r = about.LinkRect(id);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  click(centre(IDC_WEB_LINK));
  click(centre(IDC_CONTACT_LINK));
  click(POINT{2, 2});
  // Both lead to the shipped instructions page, whose "Contact" section stands for the maker.
  const std::string page = JoinPath(GetProgramFolder(), "instructions.html");
  EXPECT_EQ(g_opened, (std::vector<std::string>{page, page}));
  SetWebPageOpener(nullptr);
}

TEST(AboutBox, NoticesHaveTheirTextAndSmallFont) {
  CAboutDlg about;
  ASSERT_TRUE(about.Create());
  EXPECT_EQ(about.GetDlgItemText(IDC_LEGAL_TEXT), kLegalWarning);
  EXPECT_EQ(about.GetDlgItemText(IDC_TRADEMARK_TEXT), kTrademarkNotice);
  // Where this copy keeps its settings, learned questions and bug reports.
  EXPECT_EQ(about.GetDlgItemText(IDC_FILES_TEXT), FileLocationText());
  EXPECT_NE(FileLocationText().find(GetProgramFolder()), std::string::npos);
  HFONT dialog_font = reinterpret_cast<HFONT>(SendMessageA(about.GetSafeHwnd(), WM_GETFONT, 0, 0));
  HFONT notice_font =
      reinterpret_cast<HFONT>(SendMessageA(about.GetDlgItem(IDC_LEGAL_TEXT), WM_GETFONT, 0, 0));
  ASSERT_NE(notice_font, nullptr);
  EXPECT_NE(notice_font, dialog_font);
  LOGFONTA font{};
  GetObjectA(notice_font, sizeof font, &font);
  EXPECT_EQ(font.lfHeight, 11);
  EXPECT_EQ(font.lfWidth, 5);
  // The link areas stay hidden: the box paints the addresses itself.
  EXPECT_FALSE(IsWindowVisible(about.GetDlgItem(IDC_WEB_LINK)));
  const RECT web = about.LinkRect(IDC_WEB_LINK);
  EXPECT_GT(web.right - web.left, 0);
  ClickButton(about.GetSafeHwnd(), IDOK);
  EXPECT_EQ(about.EndResult(), IDOK);
}

}  // namespace
}  // namespace vm
