#ifndef VHC_NODEEDITOR_PROTOCOLS_NTPCLIENTRULES_H
#define VHC_NODEEDITOR_PROTOCOLS_NTPCLIENTRULES_H

#include <cstdint>

// The NTP Client node's protocolParams as two bytes: the low byte (record
// byte 1) the time zone offset in hours, signed (two's complement), the
// high byte (record byte 2) the update interval in hours.

constexpr int kUpdateIntervalMin = 1;
// The largest interval the byte holds, so what is shown is what is stored.
constexpr int kUpdateIntervalMax = UINT8_MAX;
constexpr int kUpdateIntervalDefault = 24;

constexpr int kTimeZoneOffsetMin = -12;
constexpr int kTimeZoneOffsetMax = 12;
constexpr int kTimeZoneOffsetDefault = 8;

// The high byte, 0..255, unchecked: the control it goes to holds it in
// range.
int UpdateIntervalFromParams(uint16_t params);

// The low byte read as signed, -128..127, unchecked.
int TimeZoneOffsetFromParams(uint16_t params);

// The word both values are stored as, each held to its range first.
uint16_t NtpClientParams(long updateIntervalHours, long timeZoneOffsetHours);

#endif
