#include "plain_file_name.h"

#include <string.h>

bool IsPlainFileName(const CString& strFileName) {
  // Windows drops the dots and blanks that end a name: one with nothing else ("." and ".." among
  // them) is the folder itself.
  CString strKept = strFileName;
  strKept.TrimRight(". ");
  // The file system sees a name only up to a NUL.
  bool bWhole = static_cast<int>(strlen(strFileName)) == strFileName.GetLength();
  return !strKept.IsEmpty() && bWhole && strFileName.FindOneOf("\\/:*?") < 0;
}
