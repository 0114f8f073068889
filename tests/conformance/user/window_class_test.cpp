// Which window classes GetClassInfo finds: the system's through a null instance, a program's own
// through its module.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

LRESULT CALLBACK plain_proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcW(h, m, w, l); }

TEST(WindowClass, ANullInstanceFindsTheSystemClassesAndTheModuleItsOwn) {
  WNDCLASSW wc{};
  EXPECT_TRUE(GetClassInfoW(nullptr, L"Button", &wc));

  HINSTANCE module = GetModuleHandleW(nullptr);
  WNDCLASSW own{};
  own.lpfnWndProc = plain_proc;
  own.hInstance = module;
  own.lpszClassName = L"ConformanceOwnClass";
  ASSERT_NE(RegisterClassW(&own), 0);
  EXPECT_FALSE(GetClassInfoW(nullptr, L"ConformanceOwnClass", &wc)) << "a program's class is no system class";
  ASSERT_TRUE(GetClassInfoW(module, L"ConformanceOwnClass", &wc));
  EXPECT_EQ(wc.lpfnWndProc, &plain_proc);
  EXPECT_EQ(wc.hInstance, module);
  EXPECT_TRUE(UnregisterClassW(L"ConformanceOwnClass", module));
  EXPECT_FALSE(GetClassInfoW(module, L"ConformanceOwnClass", &wc));
}

}  // namespace
