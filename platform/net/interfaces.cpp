#include "net/interfaces.h"

#include <algorithm>

#include "machine/database.h"
#include "net/address.h"
#include "net/world.h"

namespace platform::net {
namespace {

Interface loopback() {
  return {kLoopbackIndex, InterfaceKind::loopback, "Loopback Pseudo-Interface 1", "Software Loopback Interface 1",
          {}, kLoopbackMetric, {{kLoopbackAddress, ipv4(255, 0, 0, 0), kLoopbackIndex, false}}, {}, 0};
}

void add_added_addresses(std::vector<Interface>& list) {
  machine::Statement s("SELECT context, if_index, address, mask FROM net_addresses ORDER BY context");
  while (s.step()) {
    uint32_t index = uint32_t(s.column_int(1));
    for (Interface& i : list)
      if (i.index == index)
        i.addresses.push_back({uint32_t(s.column_int(2)), uint32_t(s.column_int(3)), uint32_t(s.column_int(0)), true});
  }
}

}  // namespace

void add_ppp_connection(uint64_t connection, const PppConnection& ppp) {
  machine::Statement s(
      "INSERT INTO net_ppp_connections(connection, if_index, entry, client, tunnel, server) VALUES(?, ?, ?, ?, ?, ?)");
  s.bind(1, (long long)connection).bind(2, (long long)ppp.if_index).bind(3, ppp.entry);
  s.bind(4, (long long)ppp.client).bind(5, (long long)ppp.tunnel).bind(6, (long long)ppp.server);
  s.step();
}

void remove_ppp_connection(uint64_t connection) {
  machine::Statement s("DELETE FROM net_ppp_connections WHERE connection = ?");
  s.bind(1, (long long)connection).step();
}

std::vector<PppConnection> ppp_connections() {
  machine::Statement s("SELECT if_index, entry, client, tunnel, server FROM net_ppp_connections ORDER BY connection");
  std::vector<PppConnection> result;
  while (s.step())
    result.push_back({uint32_t(s.column_int(0)), s.column_text(1), uint32_t(s.column_int(2)),
                      uint32_t(s.column_int(3)), uint32_t(s.column_int(4))});
  return result;
}

std::vector<Interface> interfaces() {
  std::vector<Interface> list{loopback()};
  for (Adapter& a : adapters())
    list.push_back({a.index, InterfaceKind::ethernet, a.name, a.description, a.mac, a.metric,
                    {{a.address, a.mask, a.index, false}}, a.gateways, 0});
  add_added_addresses(list);
  for (PppConnection& c : ppp_connections())
    list.push_back({c.if_index, InterfaceKind::ppp, c.entry, c.entry, {}, kPppMetric,
                    {{c.client, kHostMask, c.if_index, false}}, {}, c.tunnel});
  return list;
}

std::optional<Interface> find_interface(uint32_t index) {
  for (Interface& i : interfaces())
    if (i.index == index) return std::move(i);
  return std::nullopt;
}

bool is_local_address(uint32_t address) {
  if (is_loopback(address)) return true;
  for (const Interface& i : interfaces())
    for (const LocalAddress& a : i.addresses)
      if (a.address == address) return true;
  return false;
}

bool on_interface_network(uint32_t address) {
  for (const Interface& i : interfaces())
    for (const LocalAddress& a : i.addresses)
      if (on_network(address, a.address, a.mask)) return true;
  return false;
}

}  // namespace platform::net
