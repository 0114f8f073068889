// The caption's buttons as a screenshot shows them: Close alone, or with Minimise and Maximise
// beside it when the style asks for either, the one it lacks greyed.
#include <gtest/gtest.h>
#include <windows.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/gdi/png_image.h"
#include "platform/user/desk_fixture.h"
#include "user/screenshot.h"

namespace {

class CaptionButtons : public testing_support::DeskTest {
 protected:
  void TearDown() override {
    std::filesystem::remove(shot_);
    DeskTest::TearDown();
  }
  // The darkest pixel of each of the two boxes left of Close, as a window of `style` shows them.
  std::pair<int, int> marks(DWORD style) {
    HWND w = CreateWindowExW(0, L"#32770", L"Caption", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | style, 10,
                             10, 300, 120, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(platform::user::paint::screenshot(w, shot_.string()));
    DestroyWindow(w);
    testing_support::Png png(shot_.string());
    EXPECT_TRUE(png.ok());
    // The frame is 3 pixels, the boxes 16 wide and 14 high below a 2-pixel margin, with a 2-pixel
    // gap before Close.
    int close_left = 300 - 3 - 2 - 16, maximize_left = close_left - 2 - 16, minimize_left = maximize_left - 16;
    return {png.darkest(minimize_left + 3, 7, 10, 10), png.darkest(maximize_left + 3, 7, 10, 10)};
  }
  std::filesystem::path shot_ =
      std::filesystem::temp_directory_path() / ("caption_buttons_" + std::to_string(getpid()) + ".png");
};

TEST_F(CaptionButtons, EitherBoxStyleBringsBothTheOneItLacksGreyed) {
  auto [minimize, maximize] = marks(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  EXPECT_LT(minimize, 40);
  EXPECT_LT(maximize, 40);
  auto [only_minimize, greyed_maximize] = marks(WS_MINIMIZEBOX);
  EXPECT_LT(only_minimize, 40);
  EXPECT_GT(greyed_maximize, 80);
  EXPECT_LT(greyed_maximize, 160);
  // Without either, the caption's gradient is there: no box, no mark.
  auto [none_left, none_right] = marks(0);
  EXPECT_GT(none_left, 40);
  EXPECT_GT(none_right, 40);
}

}  // namespace
