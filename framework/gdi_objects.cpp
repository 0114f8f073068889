#include "gdi_objects.h"

#include "cdc.h"
#include "gdi_handle_map.h"
#include "resource_instance.h"
#include "simple_exceptions.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

namespace {

using ObjectMap = framework::GdiHandleMap<CGdiObject, HGDIOBJ, &CGdiObject::m_hObject>;

// A temporary wrapper of the class of the object's kind, so that CFont::FromHandle and the
// others hand out objects of their own class.
CGdiObject* NewWrapperOfKind(HGDIOBJ hObject) {
  switch (::GetObjectType(hObject)) {
    case OBJ_FONT:
      return new CFont;
    case OBJ_BITMAP:
      return new CBitmap;
    case OBJ_BRUSH:
      return new CBrush;
    case OBJ_PEN:
      return new CPen;
    default:
      return new CGdiObject;
  }
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
  return ObjectMap::Current().FromHandle(hObject, [hObject] { return NewWrapperOfKind(hObject); });
}

void CGdiObject::DeleteTempMap() { ObjectMap::Current().DeleteTemporaries(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  if (hObject == nullptr) return FALSE;
  DeleteObject();
  m_hObject = hObject;
  ObjectMap::Current().SetPermanent(hObject, this);
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ hObject = m_hObject;
  if (hObject != nullptr) ObjectMap::Current().RemovePermanent(hObject);
  m_hObject = nullptr;
  return hObject;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObject(m_hObject, nCount, lpObject); }

UINT CGdiObject::GetObjectType() const { return static_cast<UINT>(::GetObjectType(m_hObject)); }

BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

BOOL CBitmap::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }

BOOL CBitmap::LoadBitmap(CString::PCXSTR lpszResourceName) {
  return Attach(::LoadBitmap(framework::ResourceInstance(), lpszResourceName));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
  return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush::CBrush(COLORREF crColor) {
  if (!CreateSolidBrush(crColor)) AfxThrowResourceException();
}

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) { return Attach(::CreateFontIndirect(lpLogFont)); }

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, CString::PCXSTR lpszFacename) {
  return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                             nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, lpszFacename));
}

BOOL CFont::CreatePointFont(int nPointSize, CString::PCXSTR lpszFaceName, CDC* pDC) {
  LOGFONT logFont = {};
  logFont.lfCharSet = DEFAULT_CHARSET;
  if (lpszFaceName != nullptr) {
    CString face = CString(lpszFaceName).Left(LF_FACESIZE - 1);
    for (int i = 0; i < face.GetLength(); ++i) logFont.lfFaceName[i] = face[i];
  }
  HDC hScreen = pDC == nullptr ? ::GetDC(nullptr) : nullptr;
  int nPixelsPerInch = ::GetDeviceCaps(pDC != nullptr ? pDC->m_hAttribDC : hScreen, LOGPIXELSY);
  if (hScreen != nullptr) ::ReleaseDC(nullptr, hScreen);
  // A negative height asks for the character height, rounded to the nearest pixel.
  logFont.lfHeight = -((nPointSize * nPixelsPerInch + 360) / 720);
  return CreateFontIndirect(&logFont);
}

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
  if (!CreatePen(nPenStyle, nWidth, crColor)) AfxThrowResourceException();
}
