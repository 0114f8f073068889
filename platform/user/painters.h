// The painters of the window system's own classes. Each paints one window's client area with
// the origin at its top left: `client` is {0, 0, width, height}.
#pragma once

#include "gdi/canvas.h"
#include "user/painting.h"
#include "user/scroll_bar_state.h"

namespace platform::user {

void paint_button(gdi::Canvas& canvas, const Node& node, const gdi::Rect& client);
void paint_edit(gdi::Canvas& canvas, const Node& node, const gdi::Rect& client);
// How a field shows its text: the part of the client area the text fills (what scroll bars
// leave), how far it is scrolled, and the pixels between its tab stops.
struct EditView {
  gdi::Rect area;
  int scroll_x = 0;
  int scroll_y = 0;
  int tab_stop = 1;
};
// An edit field's background over `client` and its text as `view` places it.
void paint_edit_field(gdi::Canvas& canvas, const Node& node, const gdi::Rect& client, const EditView& view);
void paint_static(gdi::Canvas& canvas, const Node& node, const gdi::Rect& client);
void paint_list_box(gdi::Canvas& canvas, const Node& node, const gdi::Rect& client);

// A standard scroll bar at `bar`, greyed when the control is disabled.
void paint_scroll_bar(gdi::Canvas& canvas, const gdi::Rect& bar, bool vertical, const ScrollBarState& state,
                      bool enabled);

// Border, dialog frame, caption and edges of a window at `window`; gives its client area.
gdi::Rect paint_non_client(gdi::Canvas& canvas, const Node& node, const gdi::Rect& window);

}  // namespace platform::user
