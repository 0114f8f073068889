// The rich edit's view: the scroll bars its style asks for come while the text outgrows the view
// and go when it fits again (ES_DISABLENOSCROLL keeps them, disabled), GetScrollInfo follows the
// scrolling, and a tab moves the text after it to the next tab stop, every half inch by default.
#include <windows.h>
#include <richedit.h>

#include <string>

#include "conformance/comctl/comctl_fixture.h"

namespace {

using ComctlTest = comctl_test::ComctlTestOn<::testing::Test>;
using testing_support::W;

class RichEditView : public ComctlTest {
 protected:
  void SetUp() override {
    ComctlTest::SetUp();
    ASSERT_NE(LoadLibraryW(L"Riched20.dll"), nullptr);
  }
  HWND view(DWORD style) {
    HWND edit = CreateWindowExW(0, RICHEDIT_CLASSW, L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | style, 0, 0, 300, 120,
                                parent_, reinterpret_cast<HMENU>(uintptr_t(1016)), nullptr, nullptr);
    EXPECT_NE(edit, nullptr);
    return edit;
  }
  static DWORD bar_state(HWND edit, LONG object) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    EXPECT_TRUE(GetScrollBarInfo(edit, object, &info));
    return info.rgstate[0];
  }
  static bool shown(HWND edit, LONG object) { return !(bar_state(edit, object) & STATE_SYSTEM_INVISIBLE); }
  static SCROLLINFO vertical(HWND edit) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    EXPECT_TRUE(GetScrollInfo(edit, SB_VERT, &si));
    return si;
  }
  static POINTL position(HWND edit, int index) {
    POINTL at{-1, -1};
    SendMessageW(edit, EM_POSFROMCHAR, WPARAM(&at), index);
    return at;
  }
};

std::u16string lines(int count) {
  std::u16string text;
  for (int i = 0; i < count; ++i) text += u"line " + std::u16string(1, char16_t(u'A' + i % 26)) + u"\r\n";
  return text;
}

TEST_F(RichEditView, ScrollBarsShowWhileTheTextOutgrowsTheView) {
  HWND edit = view(ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL);
  SetWindowTextW(edit, L"short");
  EXPECT_FALSE(shown(edit, OBJID_VSCROLL));
  EXPECT_FALSE(shown(edit, OBJID_HSCROLL));
  EXPECT_FALSE(GetWindowLongW(edit, GWL_STYLE) & WS_VSCROLL);

  SetWindowTextW(edit, W(lines(40)));
  EXPECT_TRUE(shown(edit, OBJID_VSCROLL));
  EXPECT_FALSE(shown(edit, OBJID_HSCROLL));
  EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & WS_VSCROLL);
  EXPECT_FALSE(bar_state(edit, OBJID_VSCROLL) & STATE_SYSTEM_UNAVAILABLE);
  SCROLLINFO si = vertical(edit);
  EXPECT_EQ(si.nPos, si.nMin);
  EXPECT_GT(si.nPage, 0u);
  EXPECT_GT(UINT(si.nMax - si.nMin + 1), si.nPage) << "the range holds more than a page";

  SetWindowTextW(edit, W(std::u16string(300, u'w')));  // one line, wider than the view
  EXPECT_TRUE(shown(edit, OBJID_HSCROLL));
  EXPECT_FALSE(shown(edit, OBJID_VSCROLL));
}

TEST_F(RichEditView, TheVerticalBarFollowsTheScrolling) {
  HWND edit = view(WS_VSCROLL);
  SetWindowTextW(edit, W(lines(40)));
  SendMessageW(edit, EM_LINESCROLL, 0, 5);
  EXPECT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 5);
  int down = vertical(edit).nPos;
  EXPECT_GT(down, 0);
  SendMessageW(edit, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_GT(vertical(edit).nPos, down);
  SendMessageW(edit, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(vertical(edit).nPos, 0);
  EXPECT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(RichEditView, DisableNoScrollKeepsTheBarDisabledWhileTheTextFits) {
  HWND edit = view(WS_VSCROLL | ES_DISABLENOSCROLL);
  SetWindowTextW(edit, L"short");
  EXPECT_TRUE(shown(edit, OBJID_VSCROLL));
  EXPECT_TRUE(bar_state(edit, OBJID_VSCROLL) & STATE_SYSTEM_UNAVAILABLE);
  SetWindowTextW(edit, W(lines(40)));
  EXPECT_TRUE(shown(edit, OBJID_VSCROLL));
  EXPECT_FALSE(bar_state(edit, OBJID_VSCROLL) & STATE_SYSTEM_UNAVAILABLE);
}

TEST_F(RichEditView, ATabMovesToTheNextHalfInchStop) {
  HWND edit = view(ES_AUTOHSCROLL);
  SetWindowTextW(edit, L"ab\tc\r\n\t\tx\r\nabcdefghijklmnopqrstuvwxyz\ty");
  HDC dc = GetDC(edit);
  int stop = GetDeviceCaps(dc, LOGPIXELSX) / 2;  // 720 twips
  ReleaseDC(edit, dc);
  POINTL start = position(edit, 0);
  EXPECT_EQ(position(edit, 3).x - start.x, stop);       // c
  POINTL x = position(edit, 7);                         // after two tabs on the next line
  EXPECT_EQ(x.x - start.x, 2 * stop);
  EXPECT_GT(x.y, start.y);
  int z = position(edit, 34).x - start.x;               // the alphabet's last letter
  int y = position(edit, 36).x - start.x;               // past the tab after it
  EXPECT_EQ(y % stop, 0) << y;
  EXPECT_GT(y, z);
}

}  // namespace
