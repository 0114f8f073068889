#include "plain_file_name.h"

bool IsPlainFileName(const CString& strFileName) {
  return !strFileName.IsEmpty() && strFileName != "." && strFileName != ".." && strFileName.FindOneOf("\\/:*?") < 0;
}
