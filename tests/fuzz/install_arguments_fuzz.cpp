// libFuzzer target: arbitrary bytes as "installservice.bat", read as the updater reads it for the
// service's reinstallation. A file that is there must read; the arguments hold no line end and
// no blank at either end, come from the file, and are empty when no line names Tarvolt.
#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "cexception.h"
#include "fuzz_machine.h"
#include "reinstall_dialer_service.h"

namespace {

using fuzz_support::fail;

std::filesystem::path g_batch;  // C:\Work\installservice.bat on the host

bool names_tarvolt(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text.find("TARVOLT") != std::string::npos;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path& root = fuzz_support::make_machine("install-arguments-fuzz");
  std::filesystem::create_directories(root / "drive_c/Work");
  g_batch = root / "drive_c/Work/installservice.bat";
  if (!SetCurrentDirectoryA("C:\\Work")) fuzz_support::fail("no work folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  std::ofstream(g_batch, std::ios::binary | std::ios::trunc) << file;
  CString strArguments;
  try {
    strArguments = ReadInstallArguments();
  } catch (CException* e) {
    e->Delete();
    fail("a batch file that is there and not locked cannot be read");
  }
  const std::string arguments(strArguments.GetString(), size_t(strArguments.GetLength()));
  if (arguments.empty()) return 0;
  if (arguments.find('\n') != std::string::npos) fail("the arguments hold a line end");
  if (blank(arguments.front()) || blank(arguments.back())) fail("the arguments are not trimmed");
  if (file.find(arguments) == std::string::npos) fail("the arguments are not the file's");
  if (!names_tarvolt(file)) fail("arguments without a Tarvolt line");
  return 0;
}
