// The exceptions that carry only a fixed text of their kind (memory, resources, arguments, the
// user's), and the functions that throw them. AfxThrowMemoryException and
// AfxThrowInvalidArgException are declared in framework_throw.h, which the string templates
// include without these classes.
#pragma once

#include "cexception.h"
#include "framework_throw.h"

class CSimpleException : public CException {
  DECLARE_DYNAMIC(CSimpleException)

 public:
  BOOL GetErrorMessage(CString::PXSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

 protected:
  CSimpleException(LPCSTR lpszMessage, BOOL bAutoDelete);

 private:
  LPCSTR m_lpszMessage;  // ASCII
};

// Out of memory. One object serves every throw, since allocating one could fail too.
class CMemoryException : public CSimpleException {
  DECLARE_DYNAMIC(CMemoryException)

 public:
  CMemoryException();
  explicit CMemoryException(BOOL bAutoDelete);
};

// An argument outside what the operation accepts (a string index out of range, ...).
class CInvalidArgException : public CSimpleException {
  DECLARE_DYNAMIC(CInvalidArgException)

 public:
  CInvalidArgException();
  explicit CInvalidArgException(BOOL bAutoDelete);
};

// A system resource (a handle, a synchronisation object) could not be created.
class CResourceException : public CSimpleException {
  DECLARE_DYNAMIC(CResourceException)

 public:
  CResourceException();
  explicit CResourceException(BOOL bAutoDelete);
};

[[noreturn]] void AfxThrowResourceException();

// The user has been told what went wrong (a message box about an entry that failed validation);
// the exception only stops the operation, with nothing more to report.
class CUserException : public CSimpleException {
  DECLARE_DYNAMIC(CUserException)

 public:
  CUserException();
  explicit CUserException(BOOL bAutoDelete);
};

[[noreturn]] void AfxThrowUserException();
