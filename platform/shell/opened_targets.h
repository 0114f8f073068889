// The web addresses ShellExecute opens: no browser runs here, so each one is recorded in the
// machine in place of a browser showing it, for the machine's user to read back. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace platform::shell {

// An http:// or https:// address, whose scheme the default browser takes.
bool is_web_address(std::u16string_view target);
// Records the address as opened by the calling process.
void record_opened(const std::u16string& target);

}  // namespace platform::shell

namespace platform::desktop {

struct OpenedTarget {
  int64_t time_ns = 0;  // machine time, UTC
  DWORD pid = 0;
  std::string program;  // the image's file name
  std::string target;   // the address as the program gave it
};

// In the order they were opened.
std::vector<OpenedTarget> opened_targets();

}  // namespace platform::desktop
