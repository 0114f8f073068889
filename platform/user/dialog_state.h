// What the dialog manager keeps for each dialog window.
#pragma once

#include <windows.h>

#include <optional>

#include "gdi/font.h"
#include "user/window.h"

namespace platform::user {

struct DialogState : ControlState {
  gdi::Size base_units{6, 13};
  HFONT font = nullptr;
  bool ended = false;
  INT_PTR result = 0;
  // Set by DM_SETDEFID, else fixed from the BS_DEFPUSHBUTTON control before the focus first
  // moves a frame (0 for none); unset: the BS_DEFPUSHBUTTON control's.
  std::optional<UINT> default_id;
  HWND saved_focus = nullptr;  // the control that had the focus when the dialog lost it
};

// The dialog state of a dialog window; null for any other window.
DialogState* dialog_state(HWND dialog);

}  // namespace platform::user
