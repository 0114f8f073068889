// The program folder, where the wizard works beside the programs it installs: the files that must
// lie there, making it the current directory, and the files the wizard tests for and deletes
// there (names relative to the current directory).
#pragma once

#include "cstringt.h"

// The programs and files that must lie in the program folder beside the wizard.
extern const wchar_t* const g_requiredProgramFiles[];
extern const int g_nRequiredProgramFiles;

// Makes the running program's folder the current directory, so that every file of the wizard is
// found and written beside the programs. True when the old directory was saved in
// strSavedDirectory and the program folder made current.
bool SetWorkingDirectory(CString& strSavedDirectory);

// Whether a file (or folder, or anything a wildcard pattern matches) is there.
bool FileExists(const CString& strFileName);

// Deletes one file through the shell, for good (no recycle bin), without any dialog. True when
// the shell deleted it; a missing file gives false.
bool ShellDeleteFile(const CString& strFileName);
