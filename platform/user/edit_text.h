// How edit fields lay out their text, shared by the edit control and the rich edit: the margins,
// the lines, and text whose tabs reach the next tab stop.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gdi/canvas.h"
#include "gdi/scaled_font.h"

namespace platform::user::edit_text {

constexpr int kMargin = 2;  // left and right of the text, as the margins a dialog font gives
constexpr int kTop = 1;     // above the first line of a multiline field

// A multiline field wraps its lines unless it scrolls sideways (ES_AUTOHSCROLL, WS_HSCROLL).
bool wraps(uint32_t style);

// The lines a field shows: a single-line field's one; a multiline field's split at its line ends,
// and wrapped to `width` when it wraps.
std::vector<std::u16string_view> lines(const gdi::ScaledFont& font, std::u16string_view text, uint32_t style,
                                       int width);

// Where a line `width` wide starts in `area` (the view less the margins), as the field's alignment
// style says; a left-aligned one moves left as the field scrolls sideways.
int line_left(uint32_t style, const gdi::Rect& area, int width, int scroll_x);

// A line's width when each tab reaches the next multiple of `tab_stop` pixels from its start.
int tabbed_width(const gdi::ScaledFont& font, std::u16string_view line, int tab_stop);
void draw_tabbed(gdi::Canvas& canvas, const gdi::ScaledFont& font, int x, int y, std::u16string_view line,
                 int tab_stop, gdi::Color color);

}  // namespace platform::user::edit_text
