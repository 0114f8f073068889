// libFuzzer target: the service log as the wizard's error page reads it, a file of any bytes up
// to 4 MiB. The file is the input after its first byte, repeated until it reaches the size that
// byte sets: n * 64 bytes, or 4 MiB for 255 (a long log reads for seconds, so only few inputs
// make one). The reader must take every file; its text is the note for an empty log, or every
// line of the file up to a Ctrl+Z (which ends a text file), each ended by "\n".
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_machine.h"
#include "log_file_text.h"

namespace {

using fuzz_support::fail;

const uint8_t kLongLog = 255;
const size_t kSizeStep = 64, kLongLogSize = 4 * 1024 * 1024;
const wchar_t kLog[] = L"C:\\Tarvolt\\Tarvolt.txt";

std::filesystem::path g_log;  // kLog on the host

std::string file_of(const uint8_t* data, size_t size) {
  const std::string piece(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t wanted = data[0] == kLongLog ? kLongLogSize : data[0] * kSizeStep;
  std::string file = piece;
  if (!piece.empty())
    while (file.size() < wanted) file += piece;
  return file;
}

// The text the page shows for a file: its lines up to a Ctrl+Z, a CR LF counting as one line end.
CString expected_text(const std::string& file) {
  std::string lines;
  const std::string text = file.substr(0, file.find('\x1A'));
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
  if (!lines.empty() && lines.back() != '\n') lines += '\n';
  if (lines.size() <= 1) return L"No Information found in log file.";
  return CString(lines.data(), int(lines.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_log = fuzz_support::make_machine("service-log-fuzz") / "drive_c/Tarvolt/Tarvolt.txt";
  std::filesystem::create_directories(g_log.parent_path());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string file = file_of(data, size);
  std::ofstream(g_log, std::ios::binary | std::ios::trunc) << file;
  CString strText;
  if (!ReadLogFileText(kLog, strText)) fail("a log that is there and not locked cannot be read");
  if (strText != expected_text(file)) fail("the text is not the log's lines");
  return 0;
}
