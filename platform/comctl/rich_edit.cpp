// The rich edit control as plain text: paragraphs end with a lone CR inside (what selections
// count), the window text shows them as CR LF. Change notifications only when the parent asked
// for them with EM_SETEVENTMASK. It scrolls by pixels; the scroll bars its style asks for show
// while the text outgrows the view (ES_DISABLENOSCROLL keeps them, disabled).
#include <richedit.h>

#include <algorithm>
#include <vector>

#include "comctl/control_classes.h"
#include "comctl/rich_edit.h"
#include "comctl/rich_edit_layout.h"
#include "gdi/scaled_font.h"
#include "kernel/out_buffer.h"
#include "kernel/text.h"
#include "user/clipboard.h"
#include "user/controls.h"
#include "user/edit_text.h"
#include "user/fonts.h"
#include "user/paint_geometry.h"
#include "user/scroll_bar_layout.h"
#include "user/update_region.h"
#include "user/window.h"

namespace platform::comctl {
namespace {

// Until a program sets one, the limit cuts the program's WM_SETTEXT as much as typing.
constexpr LONG kDefaultLimit = 32767;
// What a limit of 0 means: 64K characters for EM_EXLIMITTEXT, 64,000 for EM_LIMITTEXT.
constexpr LONG kExLimitOfZero = 65536;
constexpr LONG kLimitOfZero = 64000;

struct RichState : user::ControlState {
  std::u16string doc;
  LONG limit = kDefaultLimit;
  LONG sel_start = 0;
  LONG sel_end = 0;
  DWORD event_mask = ENM_NONE;
  DWORD bars = 0;  // WS_VSCROLL and WS_HSCROLL as created: the scroll bars it may show
  // The room the text takes, kept until the text or its lines' width changes: laying out a log of
  // megabytes is slow.
  struct Extent {
    bool valid = false;
    int wrap_width = -1;  // the lines' width when they wrap, else -1
    int width = 0, height = 0;
  } extent;
  int line_height = 1;
  gdi::Rect view;
  int scroll_x = 0, scroll_y = 0;
};

// CR LF, a lone LF and a lone CR all end a paragraph.
std::u16string to_paragraphs(std::u16string_view in) {
  std::u16string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == u'\r' && i + 1 < in.size() && in[i + 1] == u'\n') continue;
    out += in[i] == u'\n' ? u'\r' : in[i];
  }
  return out;
}

void sync_text(user::Window& w, const RichState& s) {
  std::u16string text;
  for (char16_t c : s.doc) {
    if (c == u'\r') text += u"\r\n";
    else text += c;
  }
  w.text = text;
}

LONG size(const RichState& s) { return LONG(s.doc.size()); }

void set_selection(RichState& s, LONG start, LONG end) {
  // A start of -1 removes the selection; an end of -1 means the end of the text.
  if (start < 0) {
    s.sel_start = s.sel_end;
    return;
  }
  s.sel_start = std::min(start, size(s));
  s.sel_end = end < 0 ? size(s) : std::min(end, size(s));
  if (s.sel_start > s.sel_end) std::swap(s.sel_start, s.sel_end);
}

gdi::ScaledFont font_of(const user::Window& w) { return gdi::ScaledFont(user::fonts::font_of(w.font)); }

gdi::Rect view_of(const user::Window& w) { return user::scroll_bar::view_rect(user::paint::client_area(w), w.style); }

rich_edit::Layout lay_out(const user::Window& w, const RichState& s) {
  return rich_edit::lay_out(font_of(w), s.doc, w.style, view_of(w));
}

const RichState::Extent& extent(const user::Window& w, RichState& s) {
  int wrap_width = user::edit_text::wraps(w.style) ? view_of(w).cx : -1;
  if (!s.extent.valid || s.extent.wrap_width != wrap_width) {
    rich_edit::Layout layout = lay_out(w, s);
    s.extent = {true, wrap_width, layout.width, layout.height};
  }
  return s.extent;
}

// A bar the control was made with follows the text: its range the text's extent, its page the view.
void set_bar(user::Window& w, const RichState& s, int bar, int extent, int page, int pos) {
  if (!(s.bars & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL))) return;
  SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, extent - 1), UINT(std::max(0, page)), pos, 0};
  if (w.style & ES_DISABLENOSCROLL) si.fMask |= SIF_DISABLENOSCROLL;
  SetScrollInfo(w.hwnd, bar, &si, FALSE);
}

void scroll_to(user::Window& w, RichState& s, int x, int y) {
  const RichState::Extent& e = extent(w, s);
  s.scroll_x = std::clamp(x, 0, std::max(0, e.width - s.view.cx));
  s.scroll_y = std::clamp(y, 0, std::max(0, e.height - s.view.cy));
  set_bar(w, s, SB_HORZ, e.width, s.view.cx, s.scroll_x);
  set_bar(w, s, SB_VERT, e.height, s.view.cy, s.scroll_y);
  user::paint::invalidate_control(w);
}

// After the text, the size or the font changed. A bar that comes or goes changes the view, and
// with it the other bar's need: the layout settles within a few rounds. A control without bars
// lays its text out only once something scrolls it.
void update_view(user::Window& w, RichState& s) {
  s.line_height = std::max(1, font_of(w).cell_height());
  for (int round = 0; round < 3; ++round) {
    DWORD shown = w.style & (WS_VSCROLL | WS_HSCROLL);
    s.view = view_of(w);
    if (s.bars || s.scroll_x || s.scroll_y) scroll_to(w, s, s.scroll_x, s.scroll_y);
    if ((w.style & (WS_VSCROLL | WS_HSCROLL)) == shown) break;
  }
  user::paint::invalidate_control(w);
}

// SB_ requests of WM_VSCROLL and WM_HSCROLL: a line, a page, an end or the thumb's place.
int scrolled(WORD request, int now, int line, int page, int end, int thumb) {
  switch (request) {
    case SB_LINEUP: return now - line;
    case SB_LINEDOWN: return now + line;
    case SB_PAGEUP: return now - page;
    case SB_PAGEDOWN: return now + page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return thumb;
    case SB_TOP: return 0;
    case SB_BOTTOM: return end;
    default: return now;
  }
}

// The POINTL form: the character's place in the client area; an index past the end has none.
LRESULT position_of(const user::Window& w, const RichState& s, POINTL* at, LONG index) {
  if (!at || index < 0 || index > size(s)) return -1;
  rich_edit::Layout layout = lay_out(w, s);
  POINT p = rich_edit::position(layout, font_of(w), s.doc, size_t(index), w.style, s.view, s.scroll_x, s.scroll_y);
  *at = {p.x, p.y};
  return 0;
}

void changed(user::Window& w, RichState& s) {
  sync_text(w, s);
  s.extent.valid = false;
  update_view(w, s);
  if (s.event_mask & ENM_UPDATE) user::controls::notify_parent(w.hwnd, EN_UPDATE);
  if (s.event_mask & ENM_CHANGE) user::controls::notify_parent(w.hwnd, EN_CHANGE);
}

// Replaces the selection within the text limit; the caret ends after the new text.
void replace_selection(user::Window& w, RichState& s, std::u16string text) {
  LONG kept = size(s) - (s.sel_end - s.sel_start);
  if (kept + LONG(text.size()) > s.limit) {
    text.resize(size_t(std::max<LONG>(0, s.limit - kept)));
    if (s.event_mask & ENM_CHANGE) user::controls::notify_parent(w.hwnd, EN_MAXTEXT);
  }
  s.doc.replace(size_t(s.sel_start), size_t(s.sel_end - s.sel_start), text);
  s.sel_start = s.sel_end = s.sel_start + LONG(text.size());
  changed(w, s);
}

void set_all(user::Window& w, RichState& s, std::u16string text) {
  s.sel_start = 0;
  s.sel_end = size(s);
  s.scroll_x = s.scroll_y = 0;
  replace_selection(w, s, std::move(text));
  s.sel_start = s.sel_end = 0;
}

// SF_TEXT: 8-bit text in the ANSI code page, or UTF-16 with SF_UNICODE; the number of
// characters read in.
LRESULT stream_in(user::Window& w, RichState& s, WPARAM format, EDITSTREAM* es) {
  if (!es || !es->pfnCallback || (format & SF_RTF)) return 0;
  std::string bytes;
  BYTE buffer[4096];
  for (;;) {
    LONG got = 0;
    es->dwError = es->pfnCallback(es->dwCookie, buffer, LONG(sizeof buffer), &got);
    if (es->dwError || got <= 0) break;
    bytes.append(reinterpret_cast<const char*>(buffer), size_t(got));
  }
  std::u16string text;
  if (format & SF_UNICODE) text.assign(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
  else text = text::from_ansi(bytes);
  text = to_paragraphs(text);
  if (format & SFF_SELECTION) replace_selection(w, s, text);
  else set_all(w, s, text);
  return LRESULT(text.size());
}

LRESULT line_count(const RichState& s) { return LRESULT(std::count(s.doc.begin(), s.doc.end(), u'\r') + 1); }

void type_char(user::Window& w, RichState& s, char16_t c) {
  if (w.style & ES_READONLY) return;
  if (c == 0x08) {
    if (s.sel_start == s.sel_end && s.sel_start > 0) --s.sel_start;
    replace_selection(w, s, u"");
  } else if (c == u'\r' || c >= 0x20) {
    replace_selection(w, s, std::u16string(1, c));
  }
}

}  // namespace

LRESULT CALLBACK rich_edit_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  user::WindowPtr w = user::find_window(hwnd);
  if (!w) return 0;
  RichState& s = w->state_as<RichState>();
  switch (msg) {
    case WM_CREATE:
      s.doc = to_paragraphs(w->text);
      s.bars = w->style & (WS_VSCROLL | WS_HSCROLL);
      sync_text(*w, s);
      update_view(*w, s);
      return 0;
    case WM_SIZE:
    case WM_SETFONT: {
      LRESULT result = DefWindowProcW(hwnd, msg, wp, lp);
      if (msg == WM_SETFONT) s.extent.valid = false;
      update_view(*w, s);
      return result;
    }
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      if ((w->style & ES_MULTILINE) && (w->style & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETTEXT:
      set_all(*w, s, to_paragraphs(out::in(reinterpret_cast<LPCWSTR>(lp))));
      return TRUE;
    case WM_CHAR:
      type_char(*w, s, char16_t(wp));
      return 0;
    case EM_STREAMIN: return stream_in(*w, s, wp, reinterpret_cast<EDITSTREAM*>(lp));
    case EM_GETSEL:
      if (wp) *reinterpret_cast<DWORD*>(wp) = DWORD(s.sel_start);
      if (lp) *reinterpret_cast<DWORD*>(lp) = DWORD(s.sel_end);
      return MAKELRESULT(s.sel_start, s.sel_end);
    case EM_SETSEL:
      set_selection(s, LONG(int(wp)), LONG(lp));
      return 0;
    case EM_EXGETSEL:
      if (lp) *reinterpret_cast<CHARRANGE*>(lp) = {s.sel_start, s.sel_end};
      return 0;
    case EM_EXSETSEL:
      if (lp) set_selection(s, reinterpret_cast<CHARRANGE*>(lp)->cpMin, reinterpret_cast<CHARRANGE*>(lp)->cpMax);
      return s.sel_end;
    case WM_COPY:
      if (s.sel_end > s.sel_start)
        user::clipboard::copy_text(hwnd, std::u16string_view(s.doc).substr(size_t(s.sel_start), size_t(s.sel_end - s.sel_start)));
      return 0;
    case EM_REPLACESEL:
      replace_selection(*w, s, to_paragraphs(out::in(reinterpret_cast<LPCWSTR>(lp))));
      return 0;
    case EM_LIMITTEXT:
      s.limit = wp ? LONG(wp) : kLimitOfZero;
      return 0;
    case EM_EXLIMITTEXT:
      s.limit = lp ? LONG(lp) : kExLimitOfZero;
      return 0;
    case EM_GETLIMITTEXT: return s.limit;
    case EM_SETREADONLY:
      if (wp) w->style |= ES_READONLY;
      else w->style &= ~DWORD(ES_READONLY);
      return TRUE;
    case EM_SETEVENTMASK: {
      DWORD old = s.event_mask;
      s.event_mask = DWORD(lp);
      return old;
    }
    case EM_GETEVENTMASK: return s.event_mask;
    case EM_GETLINECOUNT: return line_count(s);
    case EM_GETFIRSTVISIBLELINE: return s.scroll_y / s.line_height;
    case EM_LINESCROLL:
      scroll_to(*w, s, s.scroll_x, s.scroll_y + int(lp) * s.line_height);
      return TRUE;
    case WM_VSCROLL:
      scroll_to(*w, s, s.scroll_x, scrolled(LOWORD(wp), s.scroll_y, s.line_height, s.view.cy, extent(*w, s).height, HIWORD(wp)));
      return 0;
    case WM_HSCROLL:
      scroll_to(*w, s, scrolled(LOWORD(wp), s.scroll_x, s.line_height, s.view.cx, extent(*w, s).width, HIWORD(wp)), s.scroll_y);
      return 0;
    case EM_POSFROMCHAR: return position_of(*w, s, reinterpret_cast<POINTL*>(wp), LONG(lp));
    case EM_SCROLLCARET: return 0;
    case EM_CANUNDO: return FALSE;
    case EM_EMPTYUNDOBUFFER: return 0;
    default: return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

void register_rich_edit_classes() {
  register_control_class(u"RichEdit20W", rich_edit_proc);
  register_control_class(u"RICHEDIT50W", rich_edit_proc);
}

}  // namespace platform::comctl
