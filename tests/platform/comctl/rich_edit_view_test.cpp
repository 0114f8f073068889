// How the rich edit paints its view: the scroll bars its style asks for stand at the right and
// the bottom of its client area while the text outgrows the view, the text moves with the
// scrolling, and a tab leaves the gap up to the next half-inch stop.
#include <richedit.h>

#include <string>

#include "platform/comctl/comctl_fixture.h"

namespace {

using comctl_test::ComctlTest;
using testing_support::W;

constexpr int kHalfInch = 48;  // 720 twips at 96 pixels an inch
constexpr int kBar = 17;       // SM_CXVSCROLL

class RichEditLook : public ComctlTest {
 protected:
  void SetUp() override {
    ComctlTest::SetUp();
    ASSERT_NE(LoadLibraryW(L"Riched20.dll"), nullptr);
    ShowWindow(parent_, SW_SHOW);  // a hidden window paints nothing
  }
  // As the wizard's log view is made.
  HWND view(DWORD style = ES_READONLY | ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL) {
    HWND edit = CreateWindowExW(0, RICHEDIT_CLASSW, L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | style, 0, 0, 240, 120,
                                parent_, reinterpret_cast<HMENU>(uintptr_t(1016)), nullptr, nullptr);
    EXPECT_NE(edit, nullptr);
    return edit;
  }
  static COLORREF pixel(HWND edit, int x, int y) {
    UpdateWindow(edit);
    HDC dc = GetDC(edit);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(edit, dc);
    return c;
  }
  // Whether any pixel of the columns [left, right) and rows [top, bottom) is dark: text.
  static bool ink(HWND edit, int left, int right, int top, int bottom) {
    UpdateWindow(edit);
    HDC dc = GetDC(edit);
    bool found = false;
    for (int y = top; y < bottom && !found; ++y)
      for (int x = left; x < right && !found; ++x) {
        COLORREF c = GetPixel(dc, x, y);
        found = GetRValue(c) + GetGValue(c) + GetBValue(c) < 384;
      }
    ReleaseDC(edit, dc);
    return found;
  }
};

std::u16string numbered_lines(int count) {
  std::u16string text;
  for (int i = 0; i < count; ++i) text += u"line " + std::u16string(1, char16_t(u'A' + i % 26)) + u"\r\n";
  return text;
}

TEST_F(RichEditLook, ScrollBarsStandInTheViewWhileTheTextOutgrowsIt) {
  HWND edit = view();
  RECT client;
  GetClientRect(edit, &client);
  int bar_x = client.right - kBar / 2, bar_y = client.bottom - kBar / 2;
  SetWindowTextW(edit, L"a line");
  EXPECT_EQ(pixel(edit, bar_x, client.bottom / 2), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(pixel(edit, client.right / 2, bar_y), GetSysColor(COLOR_WINDOW));

  SetWindowTextW(edit, W(numbered_lines(30)));
  EXPECT_NE(pixel(edit, bar_x, client.bottom / 2), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(pixel(edit, client.right - kBar + 3, 3), GetSysColor(COLOR_BTNFACE));  // the up arrow's box
  EXPECT_EQ(pixel(edit, client.right / 2, bar_y), GetSysColor(COLOR_WINDOW));

  SetWindowTextW(edit, W(std::u16string(100, u'w') + u"\r\n" + numbered_lines(30)));
  EXPECT_NE(pixel(edit, client.right / 2, bar_y), GetSysColor(COLOR_WINDOW));
}

TEST_F(RichEditLook, DisableNoScrollShowsTheBarWithoutText) {
  HWND edit = view(WS_VSCROLL | ES_DISABLENOSCROLL);
  RECT client;
  GetClientRect(edit, &client);
  EXPECT_NE(pixel(edit, client.right - kBar / 2, client.bottom / 2), GetSysColor(COLOR_WINDOW));
}

TEST_F(RichEditLook, TheTextMovesWithTheScrolling) {
  HWND edit = view();
  SetWindowTextW(edit, W(u"XXXXXXXX" + std::u16string(40, u'\r')));
  EXPECT_TRUE(ink(edit, 0, 60, 0, 10));
  SendMessageW(edit, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_FALSE(ink(edit, 0, 60, 0, 30)) << "the first line has left the view";
  SendMessageW(edit, WM_VSCROLL, SB_TOP, 0);
  EXPECT_TRUE(ink(edit, 0, 60, 0, 10));
}

TEST_F(RichEditLook, ATabReachesTheNextHalfInch) {
  HWND edit = view();
  SetWindowTextW(edit, L"ab\tX");
  POINTL a{}, tab{}, x{};
  SendMessageW(edit, EM_POSFROMCHAR, WPARAM(&a), 0);
  SendMessageW(edit, EM_POSFROMCHAR, WPARAM(&tab), 2);
  SendMessageW(edit, EM_POSFROMCHAR, WPARAM(&x), 3);
  EXPECT_EQ(x.x - a.x, kHalfInch);
  EXPECT_FALSE(ink(edit, tab.x + 2, x.x, 0, 20)) << "no box glyph for the tab";
  EXPECT_TRUE(ink(edit, x.x, x.x + 10, 0, 20));
}

}  // namespace
