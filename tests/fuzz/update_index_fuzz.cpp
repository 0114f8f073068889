// libFuzzer target: arbitrary bytes as the update index, read as the download of the newest
// version reads it: the "latestexec_url" value, split into host and file name, and the rule
// for the name it writes. The value is a piece of one line after the key; the file name is
// the address's last part; and a name the rule lets through, put after ".\" as the download
// does, names an entry of the current folder in a machine of its own.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "fuzz_machine.h"
#include "update_index.h"

namespace {

using fuzz_support::fail;

const char kWorkFolder[] = "C:\\Work";

// The folder that the full path of ".\" + name lies in, and its last part.
bool parent_and_entry(const CString& strName, CString& strParent, CString& strEntry) {
  const CString strPath = ".\\" + strName;
  std::string full(GetFullPathNameA(strPath, 0, nullptr, nullptr), '\0');
  if (full.empty() || GetFullPathNameA(strPath, DWORD(full.size()), full.data(), nullptr) != full.size() - 1)
    return false;
  CString strFull(full.c_str());
  int nSlash = strFull.ReverseFind('\\');
  strParent = strFull.Left(nSlash);
  strEntry = strFull.Mid(nSlash + 1);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::filesystem::create_directories(fuzz_support::make_machine("update-index-fuzz") / "drive_c/Work");
  if (!SetCurrentDirectoryA(kWorkFolder)) fail("no work folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CString strIndex(reinterpret_cast<const char*>(data), int(size));
  CString strUrl;
  const int nLength = GetIndexValue("latestexec_url", strIndex, strUrl);
  if (nLength < 0) {
    if (nLength != -1 || strUrl != "Key Not Found") fail("a missing key gives another answer");
    return 0;
  }
  if (nLength != strUrl.GetLength()) fail("the length is not the value's");
  if (strUrl.Find("\r\n") >= 0) fail("the value runs over a line end");
  if (strIndex.Find(strUrl) < 0) fail("the value is not the index's");
  if (nLength < 1) return 0;  // the download stops here

  CString strHost, strName;
  SplitLatestExecUrl(strUrl, strHost, strName);
  if (strName.Find('/') >= 0 || strUrl.Right(strName.GetLength()) != strName)
    fail("the file name is not the address's last part");
  if (!IsPlainFileName(strName)) return 0;
  CString strParent, strEntry;
  if (!parent_and_entry(strName, strParent, strEntry)) fail("a plain file name has no full path");
  if (strParent.CompareNoCase(kWorkFolder) != 0 || strEntry.IsEmpty()) {
    fprintf(stderr, "name \"%s\": folder \"%s\", entry \"%s\"\n", strName.GetString(), strParent.GetString(),
            strEntry.GetString());
    fail("a plain file name names no entry of the current folder");
  }
  return 0;
}
