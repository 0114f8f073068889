// The transfer of one file over HTTP into the current directory, with the server's Last-Modified
// time as the file's times.
#pragma once

#include <windows.h>

#include "cstringt.h"

// The code GetWebFile returns when the file was received with status 200 and written.
const int WEB_FILE_RECEIVED = 9999;

// GETs strObjectPath from port 80 of pszHost (following one redirect of 301, 302 or 303) and
// writes the body to ".\" + strLocalName once it arrived whole. WEB_FILE_RECEIVED; 401 or another
// HTTP status of the answer; 0 for a WinInet failure (a body cut short among them: an earlier file
// of that name then stays as it was), a redirect without a location or with one that is no URL. A
// local file that cannot be created throws.
int GetWebFile(LPCSTR pszAgent, LPCSTR pszHost, CString strObjectPath, CString strLocalName);

// The server's Last-Modified time as GetWebFile reads it out of the raw response headers: from
// the first "Last-Modified" (the start of the headers when there is none) up to and including
// the first " GMT" after it (only 3 characters when there is none), without any
// "Last-Modified: ": "Tue, 08 Dec 2026 10:00:00 GMT" for a normal header line.
CString CutLastModifiedText(const CString& strRawHeaders);
// The date and time of such a text for the date parser: without the weekday (everything up to
// the first "," and the character after it, or the first character without a ",") and without
// " GMT": "08 Dec 2026 10:00:00".
CString LastModifiedDateText(const CString& strLastModified);
