#include "wizard_fonts.h"

void CreateArialFont(CFont& font, int nHeight) {
  font.CreateFont(nHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, L"Arial");
}

void SetTextFont(CWnd& page, const CFont& font, std::initializer_list<int> controlIds) {
  for (int nID : controlIds)
    page.SendDlgItemMessage(nID, WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
}
