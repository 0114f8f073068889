#include "update_index.h"

#include <string.h>

int GetIndexValue(LPCSTR pszKey, const CString& strText, CString& strValue) {
  int nKey = pszKey != nullptr ? strText.Find(pszKey) : -1;
  if (nKey >= 0) {
    // No "=" makes the start 0: the value is then the text's first line.
    int nStart = strText.Find('=', nKey) + 1;
    if (nStart < strText.GetLength()) {
      int nEnd = strText.Find("\r\n", nStart);
      if (nEnd < 0) nEnd = strText.GetLength();
      strValue = strText.Mid(nStart, nEnd - nStart);
      return strValue.GetLength();
    }
  }
  strValue = "Key Not Found";
  return -1;
}

void SplitLatestExecUrl(const CString& strUrl, CString& strHost, CString& strFileName) {
  int nSlash = strUrl.ReverseFind('/');
  strFileName = strUrl.Mid(nSlash + 1);
  strHost = strUrl.Left(nSlash < 0 ? 0 : nSlash);
  strHost.Replace("http://", "");
}

bool IsPlainFileName(const CString& strFileName) {
  // Windows drops the dots and blanks that end a name: one with nothing else ("." and ".." among
  // them) is the folder itself.
  CString strKept = strFileName;
  strKept.TrimRight(". ");
  // The file system sees a name only up to a NUL.
  bool bWhole = static_cast<int>(strlen(strFileName)) == strFileName.GetLength();
  return !strKept.IsEmpty() && bWhole && strFileName.FindOneOf("\\/:*?") < 0;
}
