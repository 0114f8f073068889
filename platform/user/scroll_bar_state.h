// A window's standard scroll bar as SetScrollInfo keeps it: range, page and position. Whether
// it shows is the window's WS_VSCROLL or WS_HSCROLL style.
#pragma once

namespace platform::user {

struct ScrollBarState {
  int min = 0;
  int max = 100;  // a standard bar's range until a program sets one
  unsigned page = 0;
  int pos = 0;
  bool disabled = false;  // shown although its range leaves nothing to scroll
  bool made = false;      // a program set it, or the window was created with it
};

// A range that the page covers (or none at all) leaves nothing to scroll.
inline bool can_scroll(const ScrollBarState& s) {
  return s.max > s.min && unsigned(s.max - s.min) + 1 > s.page;
}

}  // namespace platform::user
