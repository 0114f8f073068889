// "installservice.bat" in the current directory (the program folder): the file that recreates
// the AUTO-A entries with their credentials, installs the dialer service with its settings and
// starts it. The updater reads its Tarvolt line back.
#pragma once

#include <windows.h>

#include "cstringt.h"
#include "wizard_limits.h"

extern const TCHAR kInstallBatchName[];

// The settings the file is made from; made on the heap by the final page, owned and freed by
// InstallThread.
struct InstallSettings {
  CString strServers[kMaxServers];  // trimmed
  CString strUser;
  CString strPassword;
  CString strPreSharedKey;          // may be empty
  CString strRouters[kMaxRouters];  // "0.0.0.0" for none
  CString strRequiredIp;            // empty when any address will do
  HWND hPage = nullptr;             // receives InstallThread's reports
  bool bNoRemoteGateway = false;
};

// The whole file, or (bShort) only the Tarvolt and "net start" lines, which hold no secret.
// Trims servers 2 and 3 and the required IP in the record. False when the file could not be
// opened, or when a character of it has no single byte (above 255): then nothing is written.
bool WriteInstallBatch(InstallSettings& settings, bool bShort);
// The file again with only its Tarvolt and "net start" lines, once nothing needs its
// credentials. Deletes it first, so that a short file that cannot be written leaves none.
void RewriteInstallBatch(InstallSettings& settings);
// A file that holds more than those two lines (an earlier wizard died before it rewrote the
// file) keeps only them, each as it stands; no file when neither is there. Any other file is
// left untouched.
void ScrubInstallBatch();
