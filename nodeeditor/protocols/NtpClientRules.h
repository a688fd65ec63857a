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

struct NtpClientParams {
    long updateIntervalHours;
    long timeZoneOffsetHours;
};

// The high byte as the interval, 0..255, and the low byte read as signed
// as the offset, -128..127, both unchecked: the controls they go to hold
// them in range.
NtpClientParams NtpClientParamsOf(uint16_t params);

// The word both values are stored as, each held to its range first.  The
// two own the whole word, so nothing of params is kept.
uint16_t WithNtpClientParams(uint16_t params, const NtpClientParams& ntp);

#endif
