// Edit controls: a field in the parent's brush (by default white, or the dialog's grey when
// read-only or disabled), the text or the password characters standing for it, and the caret
// when focused.
#include <windows.h>

#include <algorithm>

#include "gdi/scaled_font.h"
#include "user/dialog_units.h"
#include "user/edit_text.h"
#include "user/painters.h"

namespace platform::user {

using namespace gdi;
namespace {

// An edit control's tab stops: every 32 horizontal dialog units of its font.
constexpr int kEditTabStopUnits = 32;

std::u16string shown_text(const Node& node) {
  if ((node.style & ES_PASSWORD) && !(node.style & ES_MULTILINE))
    return std::u16string(node.text.size(), node.password_char ? node.password_char : u'*');
  return node.text;
}

}  // namespace

void paint_edit_field(Canvas& canvas, const Node& node, const Rect& client, const EditView& view) {
  bool grey = !node.enabled || (node.style & ES_READONLY);
  canvas.fill(client, node.background.value_or(grey ? colors::kBtnFace : colors::kWindow));

  ScaledFont font(node.font);
  int height = font.cell_height();
  std::u16string text = shown_text(node);
  bool multiline = node.style & ES_MULTILINE;
  Rect area{view.area.x + edit_text::kMargin, view.area.y, view.area.cx - 2 * edit_text::kMargin, view.area.cy};
  std::vector<std::u16string_view> lines = edit_text::lines(font, text, node.style, area.cx);

  // A single line sits in the middle of the field; more lines start at its top.
  int top = multiline ? area.y + edit_text::kTop - view.scroll_y : area.y + (area.cy - height) / 2;
  auto left_of = [&](int width) { return edit_text::line_left(node.style, area, width, view.scroll_x); };
  Color color = node.enabled ? node.text_color : colors::kGrayText;
  canvas.clip(view.area);
  // Only the lines in view are drawn: a log of megabytes has a great many.
  size_t first = size_t(std::max(0, (view.scroll_y - edit_text::kTop) / height));
  for (size_t i = first; i < lines.size(); ++i) {
    int y = top + int(i) * height;
    if (y >= view.area.bottom()) break;
    int width = edit_text::tabbed_width(font, lines[i], view.tab_stop);
    edit_text::draw_tabbed(canvas, font, left_of(width), y, lines[i], view.tab_stop, color);
  }
  // The caret stands after the last line.
  if (node.focused && node.enabled) {
    std::u16string_view last = lines.empty() ? std::u16string_view() : lines.back();
    int width = edit_text::tabbed_width(font, last, view.tab_stop);
    int row = std::max(0, int(lines.size()) - 1);
    canvas.fill({left_of(width) + width, top + row * height, 1, height}, colors::kWindowText);
  }
  canvas.leave();
}

void paint_edit(Canvas& canvas, const Node& node, const Rect& client) {
  int tab_stop = dialog_units::base_units(node.font).cx * kEditTabStopUnits / 4;
  paint_edit_field(canvas, node, client, {client, 0, 0, tab_stop});
}

}  // namespace platform::user
