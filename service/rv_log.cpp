#include "rv_log.h"

#include "cfilefind.h"

namespace {

const UINT kShareOpen = CFile::modeReadWrite | CFile::shareDenyNone;

CString FolderOf(const CString& strPath) { return strPath.Left(strPath.ReverseFind('\\')); }

CString TemporaryPathBeside(const CString& strPath) { return FolderOf(strPath) + "\\VPNLogger.tmp"; }

// The file's length up to the end of its last whole line.
ULONGLONG WholeLinesLength(CFile& file) {
  char block[4096];
  for (ULONGLONG end = file.GetLength(); end > 0;) {
    UINT count = static_cast<UINT>(end < sizeof(block) ? end : sizeof(block));
    file.Seek(static_cast<LONGLONG>(end - count), CFile::begin);
    if (file.Read(block, count) != count) return end;  // changed meanwhile: left as it is
    for (UINT i = count; i > 0; --i)
      if (block[i - 1] == '\n') return end - count + i;
    end -= count;
  }
  return 0;
}

}  // namespace

RV_Log::RV_Log() : m_pFile(new CFile) {}

RV_Log::RV_Log(const CString&) : m_pFile(nullptr) {}

RV_Log::~RV_Log() { delete m_pFile; }

void RV_Log::Recover(const CString& strPath) {
  // A temporary file that cannot go now is overwritten by the next cut.
  CString strTemp = TemporaryPathBeside(strPath);
  if (FileExists(strPath))
    DeleteFileA(strTemp);
  else
    MoveFileA(strTemp, strPath);
  if (!FileExists(strPath)) return;
  CFile file(strPath, kShareOpen);
  ULONGLONG whole = WholeLinesLength(file);
  if (whole < file.GetLength()) file.SetLength(whole);
  file.Close();
}

BOOL RV_Log::Open(const CString& strPath) {
  m_strPath = strPath;
  delete m_pFile;
  m_pFile = nullptr;
  m_pFile = new CFile;
  return m_pFile->Open(m_strPath, CFile::modeCreate | CFile::modeNoTruncate | kShareOpen);
}

BOOL RV_Log::OpenExclusive() {
  if (!m_pFile) return FALSE;
  return m_pFile->Open(m_strPath, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
}

void RV_Log::WriteLine(RV_Log* pLog, const CString& strText) {
  if (pLog->m_strPath.IsEmpty() || strText.IsEmpty()) return;
  if (!pLog->m_pFile) AfxThrowFileException(CFileException::fileNotFound, -1, pLog->m_strPath);
  // One write per line: a process that dies between two writes would leave a line without
  // its end.
  CString line = strText + "\r\n";
  pLog->m_pFile->Write(line.GetString(), static_cast<UINT>(line.GetLength()));
  pLog->Flush();
}

void RV_Log::Flush() {
  if (!m_strPath.IsEmpty() && m_pFile) m_pFile->Flush();
}

void RV_Log::Close() {
  if (!m_pFile) return;
  CFile* pFile = m_pFile;
  m_pFile = nullptr;
  // The object goes even when closing fails.
  try {
    pFile->Close();
  } catch (...) {
    delete pFile;
    throw;
  }
  delete pFile;
}

BOOL RV_Log::FileExists(const CString& strPath) {
  CFileFind finder;
  return finder.FindFile(strPath);
}

void RV_Log::RotateLogFile() {
  if (!FileExists(m_strPath)) return;
  if (!m_pFile || m_pFile->m_hFile == CFile::hFileNull) return;
  if (m_pFile->GetLength() < kCutSize) {
    m_pFile->SeekToEnd();
    return;
  }
  CutLogFile();
}

void RV_Log::CutLogFile() {
  CString strTemp = TemporaryPathBeside(m_strPath);
  {
    // Created empty: whatever an earlier cut left under this name goes.
    CFile target(strTemp, CFile::modeCreate | CFile::modeWrite);
    m_pFile->Seek(static_cast<LONGLONG>(kKeepFrom), CFile::begin);
    BYTE block[16384];
    for (UINT read; (read = m_pFile->Read(block, sizeof(block))) > 0;) target.Write(block, read);
    // On the disk before it replaces the log.
    target.Flush();
    target.Close();
  }
  Close();
  if (!MoveFileExA(strTemp, m_strPath, MOVEFILE_REPLACE_EXISTING))
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), strTemp);
  if (Open(m_strPath)) m_pFile->SeekToEnd();
}

BOOL RV_Log::Reopen() {
  if (m_strPath.IsEmpty()) return FALSE;
  if (!Open(m_strPath)) return FALSE;
  m_pFile->SeekToEnd();
  return TRUE;
}
