// Whatever world `winsim world set` makes, `winsim world show` prints as a world file that
// `winsim init --world` reads back to a world that shows the same. Statements are drawn at random
// (a fixed seed) from words on and off the adapters' networks, names that need quoting and
// keywords used as names; each one the language accepts is applied and the world round-tripped
// through the machine database, as the commands do.
#include <map>
#include <random>

#include "platform/net/net_fixture.h"

namespace {

using namespace platform::net;

class StatementDraw {
 public:
  explicit StatementDraw(unsigned seed) : random_(seed) {}

  std::vector<std::string> next() {
    switch (below(7)) {
      case 0: return adapter();
      case 1: return router();
      case 2: return host();
      case 3: return vpn();
      case 4: return account();
      case 5: return link();
      default: return {"remote-access", pick({"running", "stopped"})};
    }
  }

 private:
  using Pool = std::initializer_list<const char*>;

  size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  bool one_in(size_t n) { return below(n) == 0; }
  std::string pick(Pool pool) { return pool.begin()[below(pool.size())]; }
  static void add(std::vector<std::string>& statement, std::initializer_list<std::string> words) {
    statement.insert(statement.end(), words);
  }

  std::string address() {
    return pick({"192.168.1.1", "192.168.1.2", "192.168.1.3", "192.168.1.7", "10.0.0.1", "10.0.0.9",
                 "172.16.0.1", "203.0.113.10", "198.51.100.4", "127.0.0.1"});
  }
  std::string text() { return pick({"LAN", "Local Area Connection", "Wi#Fi", "", "none", "up", "tab\tbed", "two\nlines"}); }
  std::string server() { return pick({"vpn1.example.net", "VPN2.example.net", "vpn 3", "port", "#4"}); }
  std::string duration() { return pick({"0", "40ms", "3s", "25"}); }

  std::vector<std::string> adapter() {
    std::vector<std::string> s{"adapter", pick({"Local Area Connection", "Spare", "Wi#Fi", "none"})};
    if (!one_in(3)) {
      // Moves to another network, with a gateway there.
      switch (below(3)) {
        case 0: add(s, {"address", "10.0.0.5", "gateway", "10.0.0.1"}); break;
        case 1: add(s, {"address", "172.16.0.5", "gateway", pick({"172.16.0.1", "none"})}); break;
        default: add(s, {"address", "192.168.1.10", "gateway", pick({"192.168.1.1", "192.168.1.3,192.168.1.1"})});
      }
    }
    if (!one_in(3)) add(s, {"mask", pick({"255.255.255.0", "255.0.0.0", "255.255.0.0", "255.255.255.252"})});
    if (one_in(4)) add(s, {"gateway", pick({"none", "192.168.1.2", "10.0.0.9,10.0.0.1", "172.16.0.1"})});
    if (one_in(4)) add(s, {"index", pick({"2", "11", "12", "255"})});
    if (one_in(4)) add(s, {"mac", "02-00-00-00-00-2A"});
    if (one_in(4)) add(s, {"metric", "35"});
    if (one_in(4)) add(s, {"description", text()});
    return s;
  }

  std::vector<std::string> router() {
    std::vector<std::string> s{"router", address()};
    if (!one_in(3)) s.push_back(pick({"up", "down"}));
    return s;
  }

  std::vector<std::string> host() {
    std::vector<std::string> s{"host", pick({"localhost", "www.example.net", "two words", "dials", "none", "Port"})};
    if (!one_in(3)) s.push_back(pick({"none", "127.0.0.1", "198.51.100.4"}));
    if (one_in(3)) add(s, {"port", pick({"80", "443"}), pick({"8080", "none"})});
    return s;
  }

  std::vector<std::string> vpn() {
    std::vector<std::string> s{"vpn", server()};
    if (!one_in(3)) add(s, {"address", pick({"203.0.113.10", "198.51.100.4"}), "client", pick({"10.8.0.2", "10.7.0.2-10.7.0.9"}), "tunnel", "10.8.0.1"});
    if (one_in(3)) add(s, {"dial", duration()});
    if (one_in(3)) add(s, {"psk", pick({"k3y", "two words", "up", "none", "#"})});
    if (one_in(3)) s.push_back(pick({"up", "down"}));
    if (one_in(3)) add(s, {"echo", pick({"on", "off"})});
    return s;
  }

  std::vector<std::string> account() {
    std::vector<std::string> s{"account", server(), pick({"alice", "Bob", "dials", "x y"}), pick({"secret", "pass word", "", "none"})};
    if (one_in(3)) add(s, {"dials", pick({"0", "3"})});
    return s;
  }

  std::vector<std::string> link() {
    std::vector<std::string> s{"link", address(), pick({"vpn1.example.net", "vpn 3", "www.example.net", "203.0.113.20", "10.0.0.9"})};
    if (!one_in(3)) add(s, {"delay", duration()});
    if (one_in(3)) add(s, {"loss", pick({"0", "15", "100"})});
    if (one_in(3)) s.push_back(pick({"lost", "ok"}));
    return s;
  }

  std::mt19937 random_;
};

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + std::string("[") + word + "]";
  return text;
}

class WorldRoundTrip : public net_testing::NetTest {};

TEST_F(WorldRoundTrip, EveryWorldThatSetMakesShowsAsAFileThatReadsBackAlike) {
  StatementDraw draw(1103);
  std::map<std::string, int> accepted;
  for (int i = 0; i < 1500; ++i) {
    std::vector<std::string> statement = draw.next();
    try {
      change_world([&](World& world) { apply_statement(world, statement); });
    } catch (const WorldError&) {
      continue;
    }
    ++accepted[statement[0]];
    std::string shown = format_world(load_world());
    World read;
    try {
      read = parse_world(shown);
    } catch (const WorldError& error) {
      FAIL() << "after " << joined(statement) << " the world does not read back: " << error.what() << "\n" << shown;
    }
    store_world(read);
    ASSERT_EQ(format_world(load_world()), shown) << "after " << joined(statement);
  }
  for (const char* kind : {"adapter", "router", "host", "vpn", "account", "link", "remote-access"})
    EXPECT_GE(accepted[kind], 20) << "too few " << kind << " statements were accepted to tell";
}

TEST_F(WorldRoundTrip, AWorldPrintsAlikeJustReadAndOnceStored) {
  // Read, the gateway is the first router and the adapters stand in the file's order.
  World read = parse_world(
      "adapter Second index 12 address 10.0.0.5 mask 255.0.0.0 gateway 10.0.0.9\n"
      "adapter First index 11 address 192.168.1.10 mask 255.255.255.0 gateway none\n"
      "router 10.0.0.1\n");
  std::string text = format_world(read);
  store_world(read);
  EXPECT_EQ(format_world(load_world()), text);
}

}  // namespace
