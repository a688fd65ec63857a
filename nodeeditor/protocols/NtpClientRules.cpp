/*
 * Splits the parameter word into interval and time zone and joins them again; 0x18F8 is 24 hours
 * and an offset of -8.
 */
#include "nodeeditor/protocols/NtpClientRules.h"

#include <algorithm>

NtpClientParams NtpClientParamsOf(uint16_t params)
{
    NtpClientParams ntp;
    ntp.updateIntervalHours = params >> 8;
    ntp.timeZoneOffsetHours = static_cast<int8_t>(params & 0xFF);
    return ntp;
}

uint16_t WithNtpClientParams(uint16_t, const NtpClientParams& ntp)
{
    // Clamping to 1..255 keeps the shifted interval within the high byte, and an interval of 0 is
    // stored as 1.
    const long interval = std::clamp<long>(ntp.updateIntervalHours, kUpdateIntervalMin, kUpdateIntervalMax);
    const long offset = std::clamp<long>(ntp.timeZoneOffsetHours, kTimeZoneOffsetMin, kTimeZoneOffsetMax);
    // The low eight bits of a negative offset are its two's complement.
    return static_cast<uint16_t>((interval << 8) | (static_cast<unsigned long>(offset) & 0xFF));
}
