#include "user/edit_text.h"

#include <windows.h>

#include <algorithm>

#include "gdi/text_layout.h"

namespace platform::user::edit_text {
namespace {

// Calls `piece(x, text)` for each run between tabs, at its place from the line's start.
template <class Piece>
int walk_tabbed(const gdi::ScaledFont& font, std::u16string_view line, int tab_stop, Piece piece) {
  int x = 0;
  for (;;) {
    size_t tab = line.find(u'\t');
    std::u16string_view run = line.substr(0, tab);
    piece(x, run);
    x += font.width(run);
    if (tab == std::u16string_view::npos) return x;
    x = (x / std::max(1, tab_stop) + 1) * std::max(1, tab_stop);
    line.remove_prefix(tab + 1);
  }
}

}  // namespace

bool wraps(uint32_t style) { return (style & ES_MULTILINE) && !(style & (ES_AUTOHSCROLL | WS_HSCROLL)); }

std::vector<std::u16string_view> lines(const gdi::ScaledFont& font, std::u16string_view text, uint32_t style,
                                       int width) {
  if (!(style & ES_MULTILINE)) return {text};
  return wraps(style) ? gdi::wrap_lines(font, text, width) : gdi::split_lines(text);
}

int line_left(uint32_t style, const gdi::Rect& area, int width, int scroll_x) {
  if ((style & ES_RIGHT) == ES_RIGHT) return area.right() - width;
  if (style & ES_CENTER) return area.x + (area.cx - width) / 2;
  return area.x - scroll_x;
}

int tabbed_width(const gdi::ScaledFont& font, std::u16string_view line, int tab_stop) {
  return walk_tabbed(font, line, tab_stop, [](int, std::u16string_view) {});
}

void draw_tabbed(gdi::Canvas& canvas, const gdi::ScaledFont& font, int x, int y, std::u16string_view line,
                 int tab_stop, gdi::Color color) {
  walk_tabbed(font, line, tab_stop, [&](int at, std::u16string_view run) { canvas.text(font, x + at, y, run, color); });
}

}  // namespace platform::user::edit_text
