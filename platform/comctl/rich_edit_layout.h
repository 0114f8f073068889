// How the rich edit lays out its text in its view (the client area less its shown scroll bars):
// its scroll ranges and character positions follow the lines its painter draws.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "gdi/canvas.h"
#include "gdi/scaled_font.h"

namespace platform::comctl::rich_edit {

// Tab stops every 720 twips: half an inch, at 96 pixels an inch.
constexpr int kTabStop = 48;

struct Layout {
  std::vector<std::u16string_view> lines;  // parts of the text laid out
  int line_height = 0;
  int width = 0;   // of the widest line, with the margins
  int height = 0;  // of all lines, with the top margin
};

Layout lay_out(const gdi::ScaledFont& font, std::u16string_view text, DWORD style, const gdi::Rect& view);

// The top left of the character at `index` of the text laid out (its end past the last one),
// in the view scrolled by `scroll_x`, `scroll_y`.
POINT position(const Layout& layout, const gdi::ScaledFont& font, std::u16string_view text, size_t index,
               DWORD style, const gdi::Rect& view, int scroll_x, int scroll_y);

}  // namespace platform::comctl::rich_edit
