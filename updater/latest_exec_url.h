// The index's "latestexec_url" value, "http://" + host + "/" + file name, as the download of the
// newest version splits it.
#pragma once

#include "cstringt.h"

// The file name is the text after the last "/", the host the text before it without any
// "http://"; a folder between host and file name stays in the host.
void SplitLatestExecUrl(const CString& strUrl, CString& strHost, CString& strFileName);
