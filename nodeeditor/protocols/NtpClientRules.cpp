#include "nodeeditor/protocols/NtpClientRules.h"

#include <algorithm>

int UpdateIntervalFromParams(uint16_t params)
{
    return params >> 8;
}

int TimeZoneOffsetFromParams(uint16_t params)
{
    return static_cast<int8_t>(params & 0xFF);
}

uint16_t NtpClientParams(long updateIntervalHours, long timeZoneOffsetHours)
{
    const long interval = std::clamp<long>(updateIntervalHours, kUpdateIntervalMin, kUpdateIntervalMax);
    const long offset = std::clamp<long>(timeZoneOffsetHours, kTimeZoneOffsetMin, kTimeZoneOffsetMax);
    // The low eight bits of a negative offset are its two's complement.
    return static_cast<uint16_t>((interval << 8) | (static_cast<unsigned long>(offset) & 0xFF));
}
