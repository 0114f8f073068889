// A window's picture as a PNG, painted the way Windows paints it: a top-level window's whole,
// a child's as it shows inside its top-level window. Called on the window's own thread.
#pragma once

#include <windows.h>

#include <string>

namespace platform::user::paint {

// Has the top-level window and its children paint what waits in their update regions (frames,
// backgrounds, WM_PAINT), then writes the part of its surface `hwnd` covers. False for a window
// that is gone or a file that cannot be written.
bool screenshot(HWND hwnd, const std::string& png_path);

}  // namespace platform::user::paint
