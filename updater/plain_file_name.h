// The one rule for the names the downloads write: the index's file name and the typed date's
// archive name both come from outside the program.
#pragma once

#include "cstringt.h"

// A name that stays in the current directory and names one file: neither empty nor only dots and
// blanks (".", "..", "..." and " " name the directory itself), and without "\", "/", ":", a
// wildcard or a NUL. A name that could reach elsewhere, or match several files, is refused.
bool IsPlainFileName(const CString& strFileName);
