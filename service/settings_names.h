// The names under the service's settings key (kSettingsKey): the command line writes these values
// and the service reads them, so that both sides name each one here only.
#pragma once

// Values of the settings key itself, one byte each.
inline constexpr char kGenerateLogValue[] = "GenerateLog";
inline constexpr char kMaxConnectionHoursValue[] = "MaxConnectionHours";
inline constexpr char kGatewayCountValue[] = "GatewayCount";

// The subkey of the local routers: one four-byte address per router, numbered from 1.
inline constexpr char kGatewaysSubkey[] = "Gateways";
inline constexpr char kGatewayValueFormat[] = "Gateway_IP%d";

// The subkeys of the two networks, each with the four-byte address its connection must be given.
inline constexpr char kNetworkASubkey[] = "AUTO-A";
inline constexpr char kNetworkBSubkey[] = "AUTO-B";
inline constexpr char kRequiredIpValue[] = "Required_IP";
