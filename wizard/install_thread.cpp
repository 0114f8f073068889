#include "install_thread.h"

#include <shellapi.h>

#include "install_batch.h"
#include "program_folder.h"

namespace {

// The service writes its log afresh, so that the error page shows only this installation.
const TCHAR kServiceLogName[] = L"tarvolt.txt";
// Gives the batch file's first command time to start before the page begins to wait.
const DWORD kAfterStartMs = 500;

}  // namespace

UINT InstallThread(LPVOID pParam) {
  InstallSettings* pSettings = static_cast<InstallSettings*>(pParam);
  const bool bWritten = WriteInstallBatch(*pSettings, false);
  ::PostMessageW(pSettings->hPage, WM_INSTALL_PROGRESS, InstallBatchWritten, bWritten ? 1 : 0);
  if (bWritten) {
    if (FileExists(kServiceLogName)) ShellDeleteFile(kServiceLogName);
    SHELLEXECUTEINFOW batch = {};
    batch.cbSize = sizeof batch;
    batch.fMask = SEE_MASK_NOCLOSEPROCESS;
    batch.lpVerb = L"open";
    batch.lpFile = kInstallBatchName;
    batch.lpParameters = L"";
    batch.lpDirectory = L".";
    batch.nShow = SW_HIDE;
    ::ShellExecuteExW(&batch);  // hInstApp holds ShellExecute's result either way
    ::Sleep(kAfterStartMs);
    ::PostMessageW(pSettings->hPage, WM_INSTALL_PROGRESS, InstallBatchStarted,
                   reinterpret_cast<LPARAM>(batch.hInstApp));
    // The credentials stay on disk only while the batch file runs, not until the page's wait
    // ends: a wizard that dies during the wait leaves none behind.
    if (batch.hProcess != nullptr) {
      ::WaitForSingleObject(batch.hProcess, INFINITE);
      ::CloseHandle(batch.hProcess);
      RewriteInstallBatch(*pSettings);
    }
  }
  delete pSettings;
  return 0;
}
