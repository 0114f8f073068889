// How a standard scroll bar lays out: where it stands and its thumb. The machine's bars stand
// inside the client area, the vertical one at its right and the horizontal one at its bottom,
// and the control's procedure (clicks, its view) and its painter have to agree on them.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "gdi/canvas.h"
#include "user/scroll_bar_state.h"

namespace platform::user::scroll_bar {

constexpr int kWidth = 17;        // SM_CXVSCROLL, SM_CYHSCROLL
constexpr int kArrowLength = 17;  // SM_CYVSCROLL, SM_CXHSCROLL
constexpr int kMinThumb = 8;

struct Thumb {
  int offset = 0;  // from the bar's start
  int length = 0;  // 0: no thumb (nothing to scroll, or no room)
};

// The thumb on the track between the arrows of a bar `length` long.
inline Thumb thumb(int length, const ScrollBarState& s) {
  int track = length - 2 * kArrowLength;
  if (!can_scroll(s) || track < kMinThumb) return {};
  int range = s.max - s.min + 1;
  int page = int(std::max(s.page, 1u));
  int size = std::clamp(int(int64_t(track) * page / range), kMinThumb, track);
  int travel = std::max(1, range - page);
  return {kArrowLength + int(int64_t(track - size) * std::clamp(s.pos - s.min, 0, travel) / travel), size};
}

// Where the bar of `style`'s SB_HORZ or SB_VERT stands in a client area.
inline gdi::Rect bar_rect(const gdi::Rect& client, DWORD style, int bar) {
  int corner = (style & WS_VSCROLL) && (style & WS_HSCROLL) ? kWidth : 0;
  if (bar == SB_VERT) return {client.right() - kWidth, client.y, kWidth, std::max(0, client.cy - corner)};
  return {client.x, client.bottom() - kWidth, std::max(0, client.cx - corner), kWidth};
}

// The client area that the shown bars leave to the control's contents.
inline gdi::Rect view_rect(const gdi::Rect& client, DWORD style) {
  gdi::Rect view = client;
  if (style & WS_VSCROLL) view.cx = std::max(0, view.cx - kWidth);
  if (style & WS_HSCROLL) view.cy = std::max(0, view.cy - kWidth);
  return view;
}

}  // namespace platform::user::scroll_bar
