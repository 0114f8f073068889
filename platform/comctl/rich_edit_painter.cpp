// Rich edit controls look like multiline edits, except that read-only ones stay white: their
// background is their own colour, not the dialog's. Their text keeps the tab stops of the rich
// edit and scrolls with the scroll bars their style shows.
#include <windows.h>

#include "comctl/painters.h"
#include "comctl/rich_edit_layout.h"
#include "user/painters.h"
#include "user/scroll_bar_layout.h"

namespace platform::comctl {

using namespace gdi;
using user::Node;
namespace scroll_bar = user::scroll_bar;

void paint_rich_edit(Canvas& canvas, const Node& node, const Rect& client) {
  Node shown = node;
  shown.style &= ~uint32_t(ES_READONLY);
  shown.focused = node.focused && !(node.style & ES_READONLY);
  bool vertical = node.style & WS_VSCROLL, horizontal = node.style & WS_HSCROLL;
  user::EditView view{scroll_bar::view_rect(client, node.style), 0, 0, rich_edit::kTabStop};
  if (horizontal) view.scroll_x = node.scroll_bars[SB_HORZ].pos;
  if (vertical) view.scroll_y = node.scroll_bars[SB_VERT].pos;
  user::paint_edit_field(canvas, shown, client, view);
  for (int bar : {SB_HORZ, SB_VERT})
    if (node.style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL))
      user::paint_scroll_bar(canvas, scroll_bar::bar_rect(client, node.style, bar), bar == SB_VERT,
                             node.scroll_bars[size_t(bar)], node.enabled);
  // The square where the two bars meet.
  if (vertical && horizontal)
    canvas.fill({view.area.right(), view.area.bottom(), scroll_bar::kWidth, scroll_bar::kWidth}, colors::kBtnFace);
}

}  // namespace platform::comctl
