#include "install_batch.h"

#include "pardex_command.h"
#include "program_folder.h"

namespace {

const TCHAR* const kEntryNames[kMaxServers] = {L"AUTO-A0", L"AUTO-A1", L"AUTO-A2"};
const TCHAR kNoRouter[] = L"0.0.0.0";
// The two lines the short file keeps: they hold no secret.
const TCHAR kTarvoltLineStart[] = L"Tarvolt -i ";
const TCHAR kNetStartLine[] = L"net start halvorn";
const char kLineEnd[] = "\r\n";
// A shorter server text cannot name a server (such as "a.b").
const int kMinServerLength = 4;

// Each character is the one byte of its code.
class BatchText {
 public:
  void AddLine(const CString& strLine) {
    for (int i = 0; i < strLine.GetLength(); ++i) {
      wchar_t ch = strLine[i];
      if (ch > 0xFF) m_bFits = false;
      m_bytes += static_cast<char>(ch);
    }
    m_bytes += kLineEnd;
  }
  // False once a character has had no byte of its own.
  bool Fits() const { return m_bFits; }
  const CStringA& Bytes() const { return m_bytes; }

 private:
  CStringA m_bytes;
  bool m_bFits = true;
};

CString PardexLine(const InstallSettings& settings, int nServer) {
  PardexEntry entry;
  entry.strEntry = kEntryNames[nServer];
  entry.strServer = settings.strServers[nServer];
  entry.strUser = settings.strUser;
  entry.strPassword = settings.strPassword;
  entry.strPreSharedKey = settings.strPreSharedKey;
  entry.bRemoteGateway = !settings.bNoRemoteGateway;
  return PardexCommandLine(entry, true);
}

CString TarvoltLine(const InstallSettings& settings) {
  CString strLine = kTarvoltLineStart;
  if (!settings.strRequiredIp.IsEmpty()) strLine += L" -ip " + settings.strRequiredIp;
  for (const CString& strRouter : settings.strRouters) {
    if (strRouter != kNoRouter) strLine += L" -r " + strRouter;
  }
  return strLine;
}

bool WriteBytes(const CStringA& bytes) {
  HANDLE hFile = ::CreateFileW(kInstallBatchName, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return false;
  DWORD dwWritten = 0;
  BOOL bWritten = ::WriteFile(hFile, bytes.GetString(), static_cast<DWORD>(bytes.GetLength()), &dwWritten, nullptr);
  ::CloseHandle(hFile);
  return bWritten && dwWritten == static_cast<DWORD>(bytes.GetLength());
}

// The file as it stands; false when there is none or it cannot be read.
bool ReadBytes(CStringA& bytes) {
  HANDLE hFile = ::CreateFileW(kInstallBatchName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return false;
  bool bRead = true;
  for (;;) {
    char buffer[4096];
    DWORD dwRead = 0;
    bRead = ::ReadFile(hFile, buffer, sizeof buffer, &dwRead, nullptr) != FALSE;
    if (!bRead || dwRead == 0) break;
    bytes += CStringA(buffer, static_cast<int>(dwRead));
  }
  ::CloseHandle(hFile);
  return bRead;
}

BatchText MakeBatchText(InstallSettings& settings, bool bShort) {
  BatchText text;
  if (!bShort) {
    text.AddLine(L"sornet.exe AUTO-A");
    text.AddLine(PardexLine(settings, 0));
    for (int i = 1; i < kMaxServers; ++i) {
      settings.strServers[i].Trim();
      if (settings.strServers[i].GetLength() >= kMinServerLength) text.AddLine(PardexLine(settings, i));
    }
  }
  settings.strRequiredIp.Trim();
  text.AddLine(TarvoltLine(settings));
  text.AddLine(kNetStartLine);
  return text;
}

// Deleted first: a short file that cannot be written leaves no file rather than the full one.
void ReplaceWithShortFile(const BatchText& text) {
  ShellDeleteFile(kInstallBatchName);
  if (text.Fits() && !text.Bytes().IsEmpty()) WriteBytes(text.Bytes());
}

bool IsKeptLine(const CString& strLine) {
  const int nStartLength = sizeof kTarvoltLineStart / sizeof kTarvoltLineStart[0] - 1;
  return strLine.Left(nStartLength) == kTarvoltLineStart || strLine == kNetStartLine;
}

}  // namespace

const TCHAR kInstallBatchName[] = L"installservice.bat";

bool WriteInstallBatch(InstallSettings& settings, bool bShort) {
  BatchText text = MakeBatchText(settings, bShort);
  return text.Fits() && WriteBytes(text.Bytes());
}

void RewriteInstallBatch(InstallSettings& settings) { ReplaceWithShortFile(MakeBatchText(settings, true)); }

void ScrubInstallBatch() {
  CStringA bytes;
  if (!ReadBytes(bytes)) return;
  BatchText kept;
  bool bOtherLines = false;
  int nStart = 0;
  while (nStart < bytes.GetLength()) {
    int nEnd = bytes.Find('\n', nStart);
    // A line without its line end was cut off while the file was written.
    const bool bComplete = nEnd >= 0;
    if (!bComplete) nEnd = bytes.GetLength();
    int nStop = nEnd;
    if (bComplete && nStop > nStart && bytes[nStop - 1] == '\r') --nStop;
    CString strLine;
    for (int i = nStart; i < nStop; ++i) strLine += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
    if (bComplete && IsKeptLine(strLine))
      kept.AddLine(strLine);
    else
      bOtherLines = true;
    nStart = nEnd + 1;
  }
  if (bOtherLines) ReplaceWithShortFile(kept);
}
