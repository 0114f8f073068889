// The update index, lines of "key=value" joined by CR LF, and what the download of the newest
// version takes from it: the "latestexec_url" value, split into host and file name, and the rule
// for the file name it writes.
#pragma once

#include "cstringt.h"

// The value after the first "=" that follows the first occurrence of pszKey (case-sensitive),
// up to the next CR LF or the end of the text; returns its length. When the key is missing, or
// no text follows its "=", strValue is "Key Not Found" and the result -1. A key without any
// "=" after it yields the text's first line.
int GetIndexValue(LPCSTR pszKey, const CString& strText, CString& strValue);

// The "latestexec_url" value is "http://" + host + "/" + file name. The file name is the text
// after the last "/", the host the text before it without any "http://"; a folder between host
// and file name stays in the host.
void SplitLatestExecUrl(const CString& strUrl, CString& strHost, CString& strFileName);

// The one rule for the names the downloads write: the index's file name and the typed date's
// archive name both come from outside the program. A name that stays in the current directory
// and names one file: neither empty nor only dots and blanks (".", "..", "..." and " " name the
// directory itself), and without "\", "/", ":", a wildcard or a NUL. A name that could reach
// elsewhere, or match several files, is refused.
bool IsPlainFileName(const CString& strFileName);
