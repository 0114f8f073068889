// A window's standard scroll bars: SetScrollInfo keeps their parameters and shows or hides them by
// the WS_HSCROLL and WS_VSCROLL styles; GetScrollInfo and GetScrollBarInfo read them. A window
// that draws its contents draws its bars too (the machine's bars stand inside the client area).
#include <windows.h>

#include <algorithm>

#include "user/deliver.h"
#include "user/geometry.h"
#include "user/paint_geometry.h"
#include "user/scroll_bar_layout.h"
#include "user/update_region.h"
#include "user/window.h"

using namespace platform;
using namespace platform::user;

namespace {

DWORD style_of_bar(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

bool exists(const Window& w, int bar) { return w.scroll_bars[size_t(bar)].made || (w.style & style_of_bar(bar)); }

// The page fits the range and the position the page's travel, as SetScrollInfo's checks keep them.
void keep_in_range(ScrollBarState& s) {
  int64_t range = int64_t(s.max) - s.min + 1;
  s.page = unsigned(std::clamp<int64_t>(s.page, 0, std::max<int64_t>(range, 0)));
  int last = int(std::max<int64_t>(s.min, int64_t(s.max) - std::max<int64_t>(int64_t(s.page) - 1, 0)));
  s.pos = std::clamp(s.pos, s.min, last);
}

int set_scroll_info(Window& w, int bar, const SCROLLINFO& si, bool redraw) {
  ScrollBarState& s = w.scroll_bars[size_t(bar)];
  s.made = true;
  if (si.fMask & SIF_RANGE) {
    s.min = si.nMin;
    s.max = si.nMax;
  }
  if (si.fMask & SIF_PAGE) s.page = si.nPage;
  if (si.fMask & SIF_POS) s.pos = si.nPos;
  keep_in_range(s);
  // New bounds decide whether the bar is needed: if not, it goes, or stays disabled when asked.
  if (si.fMask & (SIF_RANGE | SIF_PAGE)) {
    bool needed = can_scroll(s);
    bool shown = needed || (si.fMask & SIF_DISABLENOSCROLL);
    s.disabled = !needed;
    if (shown) w.style |= style_of_bar(bar);
    else w.style &= ~style_of_bar(bar);
  }
  if (redraw) paint::invalidate_control(w);
  return s.pos;
}

bool bar_of_object(LONG object, int& bar) {
  if (object == OBJID_VSCROLL) bar = SB_VERT;
  else if (object == OBJID_HSCROLL) bar = SB_HORZ;
  else return false;
  return true;
}

void fill_bar_info(const Window& w, int bar, SCROLLBARINFO& info) {
  const ScrollBarState& s = w.scroll_bars[size_t(bar)];
  gdi::Rect client = paint::client_area(w);
  gdi::Rect at = scroll_bar::bar_rect(client, w.style, bar);
  RECT screen = geometry::client_rect_on_screen(w);
  info.rcScrollBar = {screen.left + at.x, screen.top + at.y, screen.left + at.right(), screen.top + at.bottom()};
  info.dxyLineButton = scroll_bar::kArrowLength;
  scroll_bar::Thumb thumb = scroll_bar::thumb(bar == SB_VERT ? at.cy : at.cx, s);
  info.xyThumbTop = thumb.offset;
  info.xyThumbBottom = thumb.offset + thumb.length;
  info.reserved = 0;
  DWORD state = 0;
  if (!(w.style & style_of_bar(bar))) state |= STATE_SYSTEM_INVISIBLE;
  if (s.disabled || !can_scroll(s) || (w.style & WS_DISABLED)) state |= STATE_SYSTEM_UNAVAILABLE;
  std::fill(std::begin(info.rgstate), std::end(info.rgstate), state);
  if (!thumb.length) info.rgstate[3] |= STATE_SYSTEM_INVISIBLE;  // the thumb
}

}  // namespace

extern "C" {

int WINAPI SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw) {
  if (!lpsi || lpsi->cbSize != sizeof(SCROLLINFO) || (nBar != SB_HORZ && nBar != SB_VERT)) return 0;
  SCROLLINFO si = *lpsi;
  return int(as_owner(hwnd, [=] {
    WindowPtr w = find_window(hwnd);
    return w ? LRESULT(set_scroll_info(*w, nBar, si, redraw)) : 0;
  }));
}

BOOL WINAPI GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi) {
  if (!lpsi || lpsi->cbSize != sizeof(SCROLLINFO) || (nBar != SB_HORZ && nBar != SB_VERT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!window_of(hwnd)) return FALSE;
  bool found = as_owner(hwnd, [=] {
    WindowPtr w = find_window(hwnd);
    if (!w || !exists(*w, nBar)) return LRESULT(FALSE);
    const ScrollBarState& s = w->scroll_bars[size_t(nBar)];
    if (lpsi->fMask & SIF_RANGE) {
      lpsi->nMin = s.min;
      lpsi->nMax = s.max;
    }
    if (lpsi->fMask & SIF_PAGE) lpsi->nPage = s.page;
    if (lpsi->fMask & SIF_POS) lpsi->nPos = s.pos;
    if (lpsi->fMask & SIF_TRACKPOS) lpsi->nTrackPos = s.pos;  // no thumb is being dragged
    return LRESULT(TRUE);
  });
  if (!found) SetLastError(ERROR_NO_SCROLLBARS);
  return found;
}

BOOL WINAPI GetScrollBarInfo(HWND hwnd, LONG idObject, PSCROLLBARINFO psbi) {
  int bar = SB_VERT;
  if (!psbi || psbi->cbSize != sizeof(SCROLLBARINFO) || !bar_of_object(idObject, bar)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!window_of(hwnd)) return FALSE;
  return BOOL(as_owner(hwnd, [=] {
    WindowPtr w = find_window(hwnd);
    if (!w) return LRESULT(FALSE);
    fill_bar_info(*w, bar, *psbi);
    return LRESULT(TRUE);
  }));
}

}  // extern "C"
