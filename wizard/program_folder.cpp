#include "program_folder.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "cfilefind.h"

const wchar_t* const g_requiredProgramFiles[] = {
    L"tarvolt.exe", L"uninstallservice.bat", L"pardex.exe", L"sornet.exe", L"Quorril.exe", L"dimbrel.exe",
};
const int g_nRequiredProgramFiles = sizeof g_requiredProgramFiles / sizeof g_requiredProgramFiles[0];

bool SetWorkingDirectory(CString& strSavedDirectory) {
  WCHAR szCurrent[MAX_PATH];
  WCHAR szProgram[MAX_PATH];
  DWORD nCurrent = GetCurrentDirectoryW(MAX_PATH, szCurrent);
  if (nCurrent == 0 || nCurrent >= MAX_PATH) return false;
  DWORD nProgram = GetModuleFileNameW(nullptr, szProgram, MAX_PATH);
  if (nProgram == 0 || nProgram >= MAX_PATH) return false;

  CString strFolder(szProgram, static_cast<int>(nProgram));
  int nSlash = strFolder.ReverseFind(L'\\');
  if (nSlash >= 0) strFolder = strFolder.Left(nSlash);
  if (!SetCurrentDirectoryW(strFolder)) return false;
  strSavedDirectory = szCurrent;
  return true;
}

bool FileExists(const CString& strFileName) {
  CFileFind finder;
  return finder.FindFile(strFileName) != FALSE;
}

bool ShellDeleteFile(const CString& strFileName) {
  // The shell takes a list of names, ended by an empty one.
  std::vector<WCHAR> from(static_cast<size_t>(strFileName.GetLength()) + 2, 0);
  for (int i = 0; i < strFileName.GetLength(); ++i) from[static_cast<size_t>(i)] = strFileName[i];

  SHFILEOPSTRUCTW operation = {};
  operation.hwnd = nullptr;
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.data();
  operation.pTo = nullptr;
  operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
  operation.hNameMappings = nullptr;
  operation.lpszProgressTitle = L"";
  return SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
}
