// The wizard's fonts: its one typeface, and the sheet's text font on a page's controls.
#pragma once

#include <initializer_list>

#include "cwnd.h"
#include "gdi_objects.h"

// Arial at a height in pixels, for titles, texts and the step list.
void CreateArialFont(CFont& font, int nHeight);

// The sheet's text font on the further texts and fields of a page (the body static 1044 gets it
// from the page's base).
void SetTextFont(CWnd& page, const CFont& font, std::initializer_list<int> controlIds);
