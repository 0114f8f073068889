#include "simple_exceptions.h"

IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

namespace {
const char kMemoryMessage[] = "Out of memory.";
const char kInvalidArgMessage[] = "An invalid argument was encountered.";
const char kResourceMessage[] = "A required resource was unavailable.";
const char kUserMessage[] = "The operation was stopped after the user was told why.";
}  // namespace

CSimpleException::CSimpleException(LPCSTR lpszMessage, BOOL bAutoDelete)
    : CException(bAutoDelete), m_lpszMessage(lpszMessage) {}

BOOL CSimpleException::GetErrorMessage(CString::PXSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  return CopyMessage(CString(m_lpszMessage), lpszError, nMaxError, pnHelpContext);
}

CMemoryException::CMemoryException() : CSimpleException(kMemoryMessage, TRUE) {}

CMemoryException::CMemoryException(BOOL bAutoDelete) : CSimpleException(kMemoryMessage, bAutoDelete) {}

void AfxThrowMemoryException() {
  static CMemoryException out_of_memory(FALSE);
  throw &out_of_memory;
}

CInvalidArgException::CInvalidArgException() : CSimpleException(kInvalidArgMessage, TRUE) {}

CInvalidArgException::CInvalidArgException(BOOL bAutoDelete) : CSimpleException(kInvalidArgMessage, bAutoDelete) {}

void AfxThrowInvalidArgException() { throw new CInvalidArgException(); }

CResourceException::CResourceException() : CSimpleException(kResourceMessage, TRUE) {}

CResourceException::CResourceException(BOOL bAutoDelete) : CSimpleException(kResourceMessage, bAutoDelete) {}

void AfxThrowResourceException() { throw new CResourceException(); }

CUserException::CUserException() : CSimpleException(kUserMessage, TRUE) {}

CUserException::CUserException(BOOL bAutoDelete) : CSimpleException(kUserMessage, bAutoDelete) {}

void AfxThrowUserException() { throw new CUserException(); }
