#include "user/screenshot.h"

#include <algorithm>

#include "user/window.h"
#include "user/window_surface.h"
#include "user/window_tree.h"

namespace platform::user::paint {

bool screenshot(HWND hwnd, const std::string& png_path) {
  WindowPtr w = find_window(hwnd);
  HWND top = tree::root_of(hwnd);
  WindowPtr root = find_window(top);
  if (!w || !root) return false;
  // As on a screen, what was painted stays; only what waits to be painted is painted now.
  UpdateWindow(top);
  std::shared_ptr<gdi::Surface> picture = surface_of(*root);
  if (hwnd == top) return picture->write_png(png_path);
  // A control is the part of its window's picture it covers.
  RECT outer, part;
  GetWindowRect(top, &outer);
  GetWindowRect(hwnd, &part);
  gdi::Surface control(std::max(1, int(part.right - part.left)), std::max(1, int(part.bottom - part.top)), gdi::colors::kBtnFace);
  control.copy_from(*picture, part.left - outer.left, part.top - outer.top);
  return control.write_png(png_path);
}

}  // namespace platform::user::paint
