#include "comctl/rich_edit_layout.h"

#include <algorithm>

#include "user/edit_text.h"

namespace platform::comctl::rich_edit {
namespace {

namespace edit_text = user::edit_text;

gdi::Rect text_area(const gdi::Rect& view) {
  return {view.x + edit_text::kMargin, view.y, view.cx - 2 * edit_text::kMargin, view.cy};
}

}  // namespace

Layout lay_out(const gdi::ScaledFont& font, std::u16string_view text, DWORD style, const gdi::Rect& view) {
  Layout layout;
  layout.lines = edit_text::lines(font, text, style, text_area(view).cx);
  layout.line_height = font.cell_height();
  int widest = 0;
  for (std::u16string_view line : layout.lines) widest = std::max(widest, edit_text::tabbed_width(font, line, kTabStop));
  layout.width = widest + 2 * edit_text::kMargin;
  layout.height = edit_text::kTop + int(layout.lines.size()) * layout.line_height;
  return layout;
}

POINT position(const Layout& layout, const gdi::ScaledFont& font, std::u16string_view text, size_t index,
               DWORD style, const gdi::Rect& view, int scroll_x, int scroll_y) {
  // The line that holds the index: the last one starting at or before it (a blank at a wrap
  // belongs to none, and stands at the end of the line before).
  size_t row = 0;
  for (size_t i = 0; i < layout.lines.size(); ++i)
    if (size_t(layout.lines[i].data() - text.data()) <= index) row = i;
  std::u16string_view line = layout.lines.empty() ? std::u16string_view() : layout.lines[row];
  size_t column = std::min(index - std::min(index, size_t(line.data() - text.data())), line.size());
  int width = edit_text::tabbed_width(font, line, kTabStop);
  int left = edit_text::line_left(style, text_area(view), width, scroll_x);
  return {left + edit_text::tabbed_width(font, line.substr(0, column), kTabStop),
          view.y + edit_text::kTop + int(row) * layout.line_height - scroll_y};
}

}  // namespace platform::comctl::rich_edit
