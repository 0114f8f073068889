// How many VPN servers and local routers the wizard configures: the command line, the pages and
// the installation batch file all hold this many, one entry (AUTO-A0 to AUTO-A2) per server.
#pragma once

inline constexpr int kMaxServers = 3;
inline constexpr int kMaxRouters = 3;
