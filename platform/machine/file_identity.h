// A file as Linux identifies it: what the machine's tables of files are keyed by.
#pragma once

#include <cstdint>

namespace platform::files {

// `birth` (0 when the file system keeps none) tells a reused inode from the file that had it.
struct Identity {
  int64_t dev = 0;
  int64_t ino = 0;
  int64_t birth_ns = 0;
  bool operator==(const Identity& o) const { return dev == o.dev && ino == o.ino; }
};

}  // namespace platform::files
