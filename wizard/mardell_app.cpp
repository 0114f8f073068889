#include "mardell_app.h"

#include <commctrl.h>

#include "afxsock.h"

#include "install_batch.h"
#include "program_folder.h"
#include "uninstall_dialer_service.h"
#include "wait_dlg_thread.h"
#include "wizard_prop_sheet.h"

CMardellApp::CMardellApp() : m_nExitCode(ExitSucceeded), m_hInstanceMutex(nullptr) {
  // A failure leaves the program in the directory it was started in.
  SetWorkingDirectory(m_strSavedDirectory);
  // Shared for reading only: a second instance cannot empty the running one's log.
  m_logFile.Open(L"unattended.log",
                 CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite | CFile::typeText);
}

CMardellApp::~CMardellApp() {
  if (!m_strSavedDirectory.IsEmpty()) SetCurrentDirectoryW(m_strSavedDirectory);
  if (m_logFile.m_hFile != CFile::hFileNull) m_logFile.Close();
}

int CMardellApp::ExitInstance() {
  if (m_hInstanceMutex != nullptr) CloseHandle(m_hInstanceMutex);
  m_hInstanceMutex = nullptr;
  CWinApp::ExitInstance();
  return m_nExitCode;
}

CMardellApp* GetMardellApp() { return static_cast<CMardellApp*>(AfxGetApp()); }

BOOL CMardellApp::InitInstance() {
  m_hInstanceMutex = CreateMutexW(nullptr, TRUE, L"Mardell");
  if (GetLastError() == ERROR_ALREADY_EXISTS) {  // another wizard runs: end silently
    m_nExitCode = ExitAlreadyRunning;
    return FALSE;
  }
  // A wizard that died on its final page may have left the credentials in the batch file. Only
  // after the mutex: a running wizard's batch file may still be running.
  ScrubInstallBatch();

  INITCOMMONCONTROLSEX controls = {};
  controls.dwSize = sizeof controls;
  controls.dwICC = 0xFF;  // list view, tree view, bars, tab, up-down, progress, hot key, animation
  InitCommonControlsEx(&controls);
  CWinApp::InitInstance();
  AttachConsole(ATTACH_PARENT_PROCESS);

  ParseCommandLine(m_cmdInfo);
  if (m_cmdInfo.m_nMode & CWizardCommandLineInfo::ModeError)
    return EndWithMessage(ExitCommandLine, m_cmdInfo.m_strErrors, L"Invalid Command Line Args");
  CString strDecryptionPassword;
  if (!GetDecryptionPassword(strDecryptionPassword))
    return EndWithMessage(ExitDecryption, L"A decryption password was not specified.", L"ERROR");
  if (!DecryptParameters(strDecryptionPassword))
    return EndWithMessage(ExitDecryption, L"Unable to decrypt encrypted parameters.", L"ERROR");
  if (!AfxSocketInit()) return EndWithMessage(ExitSockets, L"Windows sockets initialization failed.", L"Winsock Error");
  CString strMissing;
  if (!CheckDependencies(strMissing))
    return EndWithMessage(ExitDependencies,
                          L"Setup is missing some dependencies. \n" + strMissing + L"\nExiting setup wizard now",
                          L"Dependency Error");

  CWizardPropSheet sheet;
  CWinThread* pWaitThread = AfxBeginThread(RUNTIME_CLASS(CWaitDlgThread));
  UninstallDialerService();
  if (pWaitThread != nullptr) ::PostThreadMessageW(pWaitThread->m_nThreadID, WM_CLOSE_WAIT_DLG, 0, 0);
  // Unattended, only the service's connection or a failure of its own ends the sheet.
  m_nExitCode = IsUnattended() ? ExitNotInstalled : ExitSucceeded;
  sheet.DoModal();
  return FALSE;
}

BOOL CMardellApp::EndWithMessage(MardellExitCode nExitCode, LPCTSTR lpszText, LPCTSTR lpszCaption) {
  ShowMessage(lpszText, lpszCaption);
  m_nExitCode = nExitCode;
  return FALSE;
}

bool CMardellApp::IsUnattended() const { return (m_cmdInfo.m_nMode & CWizardCommandLineInfo::ModeUnattended) != 0; }

void CMardellApp::ShowMessage(LPCTSTR lpszText, LPCTSTR lpszCaption) {
  HANDLE hOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  if (hOutput == nullptr || hOutput == INVALID_HANDLE_VALUE || m_cmdInfo.m_nMode == 0) {
    MessageBoxW(nullptr, lpszText, lpszCaption, MB_OK);
    return;
  }
  CString strLine;
  if (lpszCaption != nullptr)
    strLine.Format(L"%s:\n%s\n", lpszCaption, lpszText);
  else
    strLine = lpszText;
  DWORD dwWritten = 0;
  WriteConsoleW(hOutput, strLine.GetString(), static_cast<DWORD>(strLine.GetLength()), &dwWritten, nullptr);
  // Without the log (it could not be opened) the console still has the message.
  if (m_logFile.m_hFile != CFile::hFileNull) m_logFile.WriteString(strLine);
}
