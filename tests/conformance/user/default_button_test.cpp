// The dialog's default push button as WM_NEXTDLGCTL moves the focus: a focused push button wears
// the default frame without becoming the dialog's default, and the frame goes back when the focus
// moves on to a control that is not a push button, so Enter there presses the dialog's default
// (IDOK when it has none), never a button that once had the focus.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/comctl/dialog_template_builder.h"

namespace {

constexpr WORD kOther = 100, kEdit = 101;

std::vector<int>& commands() {
  static std::vector<int> ids;
  return ids;
}

INT_PTR CALLBACK recording_dialog(HWND, UINT msg, WPARAM wp, LPARAM) {
  if (msg == WM_COMMAND) commands().push_back(LOWORD(wp));
  return msg == WM_INITDIALOG;
}

class DefaultButton : public ::testing::Test {
 protected:
  void open(const comctl_test::TemplateBuilder& t) {
    commands().clear();
    dlg_ = CreateDialogIndirectParamW(nullptr, t.get(), nullptr, recording_dialog, 0);
    ASSERT_NE(dlg_, nullptr);
    other_ = GetDlgItem(dlg_, kOther);
    edit_ = GetDlgItem(dlg_, kEdit);
  }
  void TearDown() override {
    if (dlg_) DestroyWindow(dlg_);
    ::testing::Test::TearDown();
  }
  static bool framed(HWND button) { return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }
  void focus(HWND control) { SendMessageW(dlg_, WM_NEXTDLGCTL, WPARAM(control), TRUE); }
  // Enter in the focused control, as the dialog's message loop hands it over.
  std::vector<int> press_enter() {
    commands().clear();
    MSG key{};
    key.hwnd = GetFocus();
    key.message = WM_KEYDOWN;
    key.wParam = VK_RETURN;
    key.lParam = 0x001C0001;
    EXPECT_TRUE(IsDialogMessageW(dlg_, &key));
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    return commands();
  }
  HWND dlg_ = nullptr, other_ = nullptr, edit_ = nullptr;
};

comctl_test::TemplateBuilder form(DWORD first_button_style) {
  comctl_test::TemplateBuilder t(WS_POPUP | WS_CAPTION | WS_VISIBLE, u"Default", 180, 60);
  t.item(u"Button", kOther, 6, 6, 80, 14, first_button_style | WS_TABSTOP, u"Download")
      .item(u"Edit", kEdit, 6, 24, 80, 14, WS_BORDER | WS_TABSTOP)
      .item(u"Button", IDCANCEL, 94, 6, 50, 14, BS_PUSHBUTTON | WS_TABSTOP, u"Cancel");
  return t;
}

TEST_F(DefaultButton, TheFrameLeavesAPushButtonWhenTheFocusMovesToAnEdit) {
  comctl_test::TemplateBuilder t = form(BS_PUSHBUTTON);
  t.item(u"Button", IDOK, 94, 24, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, u"OK");
  open(t);
  HWND ok = GetDlgItem(dlg_, IDOK);

  focus(other_);
  EXPECT_TRUE(framed(other_));
  EXPECT_FALSE(framed(ok));
  EXPECT_EQ(SendMessageW(dlg_, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
  EXPECT_EQ(press_enter(), std::vector<int>{kOther});  // a focused push button is pressed itself

  focus(edit_);
  EXPECT_FALSE(framed(other_));
  EXPECT_TRUE(framed(ok));
  EXPECT_EQ(SendMessageW(dlg_, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
  EXPECT_EQ(press_enter(), std::vector<int>{IDOK});
}

TEST_F(DefaultButton, ADialogWithoutADefaultGetsIdOkFromEnterAfterAPushButtonHadTheFocus) {
  open(form(BS_PUSHBUTTON));
  focus(other_);
  EXPECT_TRUE(framed(other_));
  focus(edit_);
  EXPECT_FALSE(framed(other_));
  EXPECT_EQ(press_enter(), std::vector<int>{IDOK});

  // Between push buttons the frame moves with the focus.
  HWND cancel = GetDlgItem(dlg_, IDCANCEL);
  focus(other_);
  focus(cancel);
  EXPECT_TRUE(framed(cancel));
  EXPECT_FALSE(framed(other_));
}

}  // namespace
