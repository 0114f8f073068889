// The service program's dated archives among the "*.exe" files of the current directory: how
// Zolvane recognises one by its name, and which one the installed program "tarvolt.exe" is a
// copy of, for the dialog's current-version line.
#pragma once

#include "cstringt.h"

// The date number of a file title (a name without its extension): 0 when the title is no
// archive's. "tarvolt20261208" gives 20261208; "Tarvolt" itself, and any title whose text after
// the "TARVOLT"s does not start with a number above 0, give 0.
int ArchiveDateNumber(const CString& strFileTitle);
// The file's name upper-cased without any "TARVOLT" or ".EXE": a downloaded archive's date.
CString VersionTextOfFileName(const CString& strFileName);

// "Current version date: " + the date of the archive with the program's size and last-write
// second (the last such file found wins); "Current version date: Unknown {YYYY-MM-DD}" with the
// program's local write date when none matches; "Current version date: Unknown" without the
// program or when it cannot be examined.
CString CurrentVersionLine();
