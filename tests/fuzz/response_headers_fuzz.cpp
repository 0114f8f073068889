// libFuzzer target: arbitrary bytes as the raw response headers of a download, read as the
// updater reads their Last-Modified time: the text cut out of the headers, its date part, and
// the framework's date parser, whose moment becomes the file's times. A moment the parser
// gives is one that exists; written in the header's own form ("08 Dec 2026 10:30:05") it
// reads back to itself; and the file time made of it is made or refused with an exception.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "cexception.h"
#include "coledatetime.h"
#include "ctime.h"
#include "fuzz_machine.h"
#include "get_web_file.h"

namespace {

using fuzz_support::fail;

bool same_moment(const COleDateTime& a, const COleDateTime& b) {
  return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay() &&
         a.GetHour() == b.GetHour() && a.GetMinute() == b.GetMinute() && a.GetSecond() == b.GetSecond();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::make_machine("response-headers-fuzz");  // the time zone for the file times
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CString strHeaders(reinterpret_cast<const char*>(data), int(size));
  const CString strLastModified = CutLastModifiedText(strHeaders);
  COleDateTime modified;
  modified.ParseDateTime(LastModifiedDateText(strLastModified), 0, LANG_USER_DEFAULT);
  if (modified.GetStatus() != COleDateTime::valid) return 0;

  const int nYear = modified.GetYear();
  if (nYear < 100 || nYear > 9999 || modified.GetMonth() < 1 || modified.GetDay() < 1 || modified.GetHour() < 0 ||
      modified.GetMinute() < 0 || modified.GetSecond() < 0)
    fail("the parser gave a moment that does not exist");
  const CString strHeaderForm = modified.Format("%d %b %Y %H:%M:%S");
  COleDateTime again;
  if (!again.ParseDateTime(strHeaderForm, 0, LANG_USER_DEFAULT) || !same_moment(again, modified)) {
    fprintf(stderr, "\"%s\" read back as %s\n", strHeaderForm.GetString(), again.Format().GetString());
    fail("a moment in the header's form does not read back");
  }
  try {
    CTime tModified(nYear, modified.GetMonth(), modified.GetDay(), modified.GetHour(), modified.GetMinute(),
                    modified.GetSecond(), -1);
  } catch (CException* e) {
    e->Delete();  // a moment the file times cannot take
  }
  return 0;
}
