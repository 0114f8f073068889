// Standard scroll bars: a track in the scroll bar colour between two arrow boxes, and the thumb
// while there is something to scroll. A disabled bar, or one with nothing to scroll, greys its
// arrows and shows no thumb.
#include <windows.h>

#include "user/painters.h"
#include "user/scroll_bar_layout.h"

namespace platform::user {

using namespace gdi;
namespace {

// An arrow box with its triangle pointing towards the bar's start (`back`) or its end.
void paint_arrow(Canvas& canvas, const Rect& box, bool vertical, bool back, bool enabled) {
  canvas.fill(box, colors::kBtnFace);
  canvas.raised(box);
  double cx = box.x + box.cx / 2.0, cy = box.y + box.cy / 2.0;
  double tip = back ? -2.5 : 2.5;  // along the bar, from the middle
  // (along, across) from the middle, to the box's pixels.
  auto point = [&](double along, double across) {
    return vertical ? std::pair{cx + across, cy + along} : std::pair{cx + along, cy + across};
  };
  cairo_t* cr = canvas.context();
  cairo_new_path(cr);
  auto [x0, y0] = point(-tip, -4);
  auto [x1, y1] = point(-tip, 4);
  auto [x2, y2] = point(tip, 0);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_close_path(cr);
  canvas.fill_path(enabled ? colors::kWindowText : colors::kGrayText);
}

}  // namespace

void paint_scroll_bar(Canvas& canvas, const Rect& bar, bool vertical, const ScrollBarState& state, bool enabled) {
  bool active = enabled && !state.disabled && can_scroll(state);
  canvas.fill(bar, color_of(GetSysColor(COLOR_SCROLLBAR)));
  int arrow = scroll_bar::kArrowLength;
  Rect first = vertical ? Rect{bar.x, bar.y, bar.cx, arrow} : Rect{bar.x, bar.y, arrow, bar.cy};
  Rect last = vertical ? Rect{bar.x, bar.bottom() - arrow, bar.cx, arrow} : Rect{bar.right() - arrow, bar.y, arrow, bar.cy};
  paint_arrow(canvas, first, vertical, true, active);
  paint_arrow(canvas, last, vertical, false, active);
  scroll_bar::Thumb thumb = scroll_bar::thumb(vertical ? bar.cy : bar.cx, state);
  if (!active || !thumb.length) return;
  Rect knob = vertical ? Rect{bar.x, bar.y + thumb.offset, bar.cx, thumb.length}
                       : Rect{bar.x + thumb.offset, bar.y, thumb.length, bar.cy};
  canvas.fill(knob, colors::kBtnFace);
  canvas.raised(knob);
}

}  // namespace platform::user
