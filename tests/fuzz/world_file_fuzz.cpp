// libFuzzer target: arbitrary bytes as a world file, read as `winsim init --world` reads one. The
// reader either refuses the file with a WorldError or gives a world; that world, stored in a
// machine of its own, shows as the text `winsim world show` prints, and that text reads back to
// a world that shows the same.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <string>
#include <string_view>

#include "fuzz_machine.h"
#include "net/world_store.h"
#include "net/world_text.h"

namespace {

using fuzz_support::fail;
namespace net = platform::net;

// The world as the machine shows it once stored.
std::string shown_after_storing(const net::World& world) {
  net::store_world(world);
  return net::format_world(net::load_world());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::make_machine("world-file-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  net::World world;
  try {
    world = net::parse_world(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const net::WorldError&) {
    return 0;
  }
  const std::string text = net::format_world(world);
  if (shown_after_storing(world) != text) fail("the stored world shows otherwise than the world read");

  net::World again;
  try {
    again = net::parse_world(text);
  } catch (const net::WorldError& error) {
    fprintf(stderr, "%s\n%s\n", text.c_str(), error.what());
    fail("the shown world does not read back");
  }
  const std::string text_again = net::format_world(again);
  if (text_again != text) {
    fprintf(stderr, "shown:\n%s\nread back:\n%s\n", text.c_str(), text_again.c_str());
    fail("the shown world reads back to another world");
  }
  return 0;
}
