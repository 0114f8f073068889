// The service's life as the service control manager sees it: its cycles, its status reports, its
// control handler and the stop-pending heartbeat; and its ordered shutdown: quit flag, wake-ups,
// joins, deletes, and the logger last, so that every step can still write its line.
#include <process.h>

#include "critical_section_lock.h"
#include "rv_connection_object.h"
#include "rv_entry_scanner.h"
#include "rv_service_manager.h"
#include "rv_vpn_object.h"
#include "tarvolt_app.h"

namespace {

const DWORD kWorkerWaitMs = 10000;
const DWORD kHeartbeatMs = 900;
const DWORD kStopWaitHint = 1000;
const DWORD kCycleRestMs = 2000;

RV_TarvoltApp* TheApp() { return static_cast<RV_TarvoltApp*>(AfxGetApp()); }

HANDLE StartThread(unsigned(__stdcall* pThreadProc)(void*), void* pParam, DWORD* pThreadId = nullptr) {
  unsigned threadId = 0;
  HANDLE hThread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, pThreadProc, pParam, 0, &threadId));
  if (pThreadId != nullptr) *pThreadId = threadId;
  return hThread;
}

// Waits for the thread in slices; a handle that cannot be waited on counts as ended.
void JoinInSlices(HANDLE hThread, DWORD dwSliceMs) {
  if (hThread == nullptr) return;
  while (WaitForSingleObject(hThread, dwSliceMs) == WAIT_TIMEOUT) {
  }
}

void WakeNetwork(RV_ConnectionObject* pNetwork) {
  RV_VPNObject* pCurrent = pNetwork->GetCurrentVPNObject();
  if (pCurrent == nullptr) return;
  SetEvent(pCurrent->GetNotifier());
  pNetwork->SetWakeEvent();
}

void Join(HANDLE hThread) {
  if (hThread != nullptr) WaitForSingleObject(hThread, INFINITE);
}

}  // namespace

void WINAPI RV_TarvoltApp::ServiceMain(DWORD, LPSTR*) {
  RV_TarvoltApp* pApp = TheApp();
  pApp->m_bRestart = 1;
  pApp->WriteLog(2, "Tarvolt ServiceMain invoked");
  while (pApp->m_bRestart) {
    pApp->m_bRestart = 0;
    pApp->RegisterServiceHandler();
    while (!pApp->m_bQuit) {
      pApp->ReportServiceStatus(SERVICE_RUNNING, 0, 0, NO_ERROR);
      pApp->CheckRemoteAccessService();
      // After a network thread failed to start, the other may still run on the entries: a new
      // scan would destroy them under it, so its worker uses the last scan's entries.
      bool bKeepEntries = pApp->NetworkThreadLeft();
      if (pApp->m_hWorkerThread != nullptr) CloseHandle(pApp->m_hWorkerThread);
      pApp->m_hWorkerThread = StartThread(ServiceWorkerThread, pApp, &pApp->m_dwWorkerThreadId);
      if (!bKeepEntries) {
        if (!pApp->m_pScanner->StartScan()) break;
        pApp->m_bScanStarted = 1;
      }
      JoinInSlices(pApp->m_hWorkerThread, kWorkerWaitMs);
    }
    Sleep(kCycleRestMs);
    if (pApp->m_bRestart) {
      pApp->m_bQuit = 0;
    } else {
      // A wrapper of its own: a stop's shutdown, on the handler's thread, deletes the application's.
      RV_ServiceManager manager("", "");
      manager.StopService(kServiceName);
      break;
    }
  }
}

bool RV_TarvoltApp::RegisterServiceHandler() {
  m_ServiceStatus.dwServiceType = SERVICE_WIN32;
  m_ServiceStatus.dwCurrentState = SERVICE_START_PENDING;
  m_ServiceStatus.dwControlsAccepted = SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_PAUSE_CONTINUE;
  m_ServiceStatus.dwWin32ExitCode = ERROR_SERVICE_SPECIFIC_ERROR;
  m_ServiceStatus.dwServiceSpecificExitCode = 0;
  m_ServiceStatus.dwCheckPoint = 0;
  m_ServiceStatus.dwWaitHint = 0;
  m_hServiceStatus = RegisterServiceCtrlHandlerA(kServiceName, ServiceCtrlHandler);
  return m_hServiceStatus != nullptr;
}

BOOL RV_TarvoltApp::ReportServiceStatus(DWORD dwState, DWORD dwCheckPoint, DWORD dwWaitHint, DWORD dwExitCode) {
  CriticalSectionLock lock(&m_statusLock);
  m_ServiceStatus.dwCurrentState = dwState;
  m_ServiceStatus.dwCheckPoint = dwCheckPoint;
  m_ServiceStatus.dwWaitHint = dwWaitHint;
  m_ServiceStatus.dwWin32ExitCode = dwExitCode;
  return SetServiceStatus(m_hServiceStatus, &m_ServiceStatus);
}

void WINAPI RV_TarvoltApp::ServiceCtrlHandler(DWORD dwControl) {
  RV_TarvoltApp* pApp = TheApp();
  switch (dwControl) {
    case SERVICE_CONTROL_STOP: {
      pApp->WriteLog(1, kLogRule);
      pApp->WriteLog(1, "Service STOP initiated externally");
      pApp->WriteLog(1, kLogRule);
      // The check point is taken before the heartbeat starts counting on.
      pApp->ReportServiceStatus(SERVICE_STOP_PENDING, pApp->m_dwCheckPoint++, kStopWaitHint, NO_ERROR);
      HANDLE hHeartbeat = StartThread(StopPendingThread, pApp);
      pApp->ShutdownServices();
      SetEvent(pApp->m_hStopEvent);
      // No stop-pending report may follow the stopped one.
      if (hHeartbeat != nullptr) {
        WaitForSingleObject(hHeartbeat, INFINITE);
        CloseHandle(hHeartbeat);
        CloseHandle(pApp->m_hStopEvent);
        pApp->m_hStopEvent = nullptr;
      }
      pApp->ReportServiceStatus(SERVICE_STOPPED, 0, 0, NO_ERROR);
      break;
    }
    case SERVICE_CONTROL_PAUSE: {
      CriticalSectionLock lock(&pApp->m_statusLock);
      pApp->m_ServiceStatus.dwCurrentState = SERVICE_PAUSED;
      break;
    }
    case SERVICE_CONTROL_CONTINUE: {
      CriticalSectionLock lock(&pApp->m_statusLock);
      pApp->m_ServiceStatus.dwCurrentState = SERVICE_RUNNING;
      break;
    }
    default:
      break;
  }
}

unsigned __stdcall RV_TarvoltApp::StopPendingThread(void* pParam) {
  RV_TarvoltApp* pApp = static_cast<RV_TarvoltApp*>(pParam);
  while (WaitForSingleObject(pApp->m_hStopEvent, kHeartbeatMs) == WAIT_TIMEOUT)
    pApp->ReportServiceStatus(SERVICE_STOP_PENDING, pApp->m_dwCheckPoint++, kStopWaitHint, NO_ERROR);
  return 0;
}

void RV_TarvoltApp::ShutdownServices() {
  BYTE bWasInProgress = m_bShutdownInProgress.exchange(1);
  if (bWasInProgress) {
    WriteLog(3, "Service Shutdown in progress");
    return;
  }
  WriteLog(3, "ShutdownServices Part 1");
  m_bQuit = 1;
  WriteLog(3, "ShutdownServices Part 2");
  WakeNetwork(GetNetworkA());
  WriteLog(3, "ShutdownServices Part 3");
  WakeNetwork(GetNetworkB());
  WriteLog(3, "ShutdownServices Part 4");
  WriteLog(3, "ShutdownServices Part 5");
  if (GetNetworkA()->GetVPNObjectCount() > 0) Join(m_hNetworkThreadA);
  WriteLog(3, "ShutdownServices Part 6");
  if (GetNetworkB()->GetVPNObjectCount() > 0) Join(m_hNetworkThreadB);
  WriteLog(3, "ShutdownServices Part 7");
  WriteLog(3, "ShutdownServices Part 8");
  JoinThreadsThatReachTheNetworks();
  delete m_pNetworkA;
  m_pNetworkA = nullptr;
  delete m_pNetworkB;
  m_pNetworkB = nullptr;
  WriteLog(3, "ShutdownServices Part 9");
  WriteLog(3, "ShutdownServices Part 10");
  delete m_pScanner;
  m_pScanner = nullptr;
  WriteLog(3, "ShutdownServices Part 11");
  delete m_pServiceManager;
  m_pServiceManager = nullptr;
  WriteLog(3, "All the threads are closed");
  CloseLogger();
  m_bShutdownInProgress = 0;
}

void RV_TarvoltApp::JoinThreadsThatReachTheNetworks() {
  // A scan still fills the networks until its done event; a scan that never started leaves the
  // network threads waiting for that event, which the quit flag now makes them pass.
  if (m_pScanner != nullptr) {
    if (m_bScanStarted)
      WaitForSingleObject(m_pScanner->GetDoneEvent(), INFINITE);
    else
      SetEvent(m_pScanner->GetDoneEvent());
  }
  // With the quit flag set, network threads and the worker end without a new loop.
  Join(m_hNetworkThreadA);
  Join(m_hNetworkThreadB);
  // The worker runs this shutdown itself when neither network has an entry.
  if (GetCurrentThreadId() != m_dwWorkerThreadId) Join(m_hWorkerThread);
}
