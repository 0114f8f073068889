// How a list box lays out its rows and its vertical scroll bar: its procedure (clicks, scrolling)
// and its painter have to agree. The scroll bar stands inside the client area, at its right.
#pragma once

#include <windows.h>

#include <algorithm>

#include "user/scroll_bar_layout.h"

namespace platform::user::list_box {

// Rows wholly in view in a client area `height` high; at least one.
inline int full_rows(int height, int item_height) { return std::max(1, height / std::max(1, item_height)); }

// The highest top index that still fills the view down to the last item.
inline int last_top(int count, int height, int item_height) {
  return std::max(0, count - full_rows(height, item_height));
}

inline bool overflows(int count, int height, int item_height) { return count > full_rows(height, item_height); }

// WS_VSCROLL shows the bar while the items overflow; LBS_DISABLENOSCROLL keeps it, disabled.
inline bool shows_scroll_bar(DWORD style, int count, int height, int item_height) {
  return (style & WS_VSCROLL) && ((style & LBS_DISABLENOSCROLL) || overflows(count, height, item_height));
}

// The list as its scroll bar counts it: a position per item, a page of the rows in view.
inline ScrollBarState scroll_state(int count, int height, int item_height, int top) {
  ScrollBarState s;
  s.max = std::max(0, count - 1);
  s.page = unsigned(full_rows(height, item_height));
  s.pos = top;
  return s;
}

}  // namespace platform::user::list_box
