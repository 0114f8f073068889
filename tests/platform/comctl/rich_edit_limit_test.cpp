// The rich edit's text limit as a program that shows a long log meets it: 32,767 characters
// until the program raises it, for its own WM_SETTEXT as for typing; EM_EXLIMITTEXT raises it to
// whatever the text needs (a log of 10 MiB shows and copies whole), and the two limit messages
// read a 0 as Windows documents them.
#include <richedit.h>

#include <algorithm>
#include <string>

#include "platform/comctl/comctl_fixture.h"

namespace {

using comctl_test::ComctlTest;
using testing_support::W;

class RichEditLimit : public ComctlTest {
 protected:
  void SetUp() override {
    ComctlTest::SetUp();
    ASSERT_NE(LoadLibraryW(L"Riched20.dll"), nullptr);
    edit_ = make(RICHEDIT_CLASSW, ES_MULTILINE | ES_READONLY, 1016);
    ASSERT_NE(edit_, nullptr);
  }
  LRESULT limit() { return SendMessageW(edit_, EM_GETLIMITTEXT, 0, 0); }
  // The characters the control holds, a line end counting once.
  size_t characters() {
    SendMessageW(edit_, EM_SETSEL, 0, -1);
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, 0, LPARAM(&end));
    return size_t(end);
  }

  HWND edit_ = nullptr;
};

TEST_F(RichEditLimit, SetTextIsCutAtTheDefaultUntilEmExLimitTextRaisesIt) {
  EXPECT_EQ(limit(), 32767);
  std::u16string log;
  while (log.size() < 10u << 20) log += u"A line of the service's log, long enough to add up.\n";
  log += u"the newest line\n";
  SetWindowTextW(edit_, W(log));
  EXPECT_EQ(characters(), 32767u) << "the newest lines are lost";

  SendMessageW(edit_, EM_EXLIMITTEXT, 0, LPARAM(log.size()));
  EXPECT_EQ(limit(), LRESULT(log.size()));
  SetWindowTextW(edit_, W(log));
  EXPECT_EQ(characters(), log.size());
  // Each line end shows as CR LF in the window text and on the clipboard.
  const size_t lines = size_t(std::count(log.begin(), log.end(), u'\n'));
  EXPECT_EQ(size_t(GetWindowTextLengthW(edit_)), log.size() + lines);

  SendMessageW(edit_, WM_COPY, 0, 0);
  ASSERT_TRUE(OpenClipboard(parent_));
  HGLOBAL copied = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(copied, nullptr);
  std::u16string text = testing_support::U(static_cast<const WCHAR*>(GlobalLock(copied)));
  GlobalUnlock(copied);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(text.size(), log.size() + lines);
  EXPECT_EQ(text.substr(text.size() - 17), u"the newest line\r\n");
}

TEST_F(RichEditLimit, ALimitOfZeroIs64KForEmExLimitTextAnd64000ForEmLimitText) {
  SendMessageW(edit_, EM_EXLIMITTEXT, 0, 0);
  EXPECT_EQ(limit(), 65536);
  SendMessageW(edit_, EM_LIMITTEXT, 0, 0);
  EXPECT_EQ(limit(), 64000);
  SendMessageW(edit_, EM_LIMITTEXT, 100, 0);
  EXPECT_EQ(limit(), 100);
}

}  // namespace
