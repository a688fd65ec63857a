#include "nodeeditor/protocols/NtpClientRules.h"

namespace {

long Within(long value, long minimum, long maximum)
{
    return value < minimum ? minimum : value > maximum ? maximum : value;
}

}  // namespace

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
    const long interval = Within(updateIntervalHours, kUpdateIntervalMin, kUpdateIntervalMax);
    const long offset = Within(timeZoneOffsetHours, kTimeZoneOffsetMin, kTimeZoneOffsetMax);
    // The low eight bits of a negative offset are its two's complement.
    return static_cast<uint16_t>((interval << 8) | (static_cast<unsigned long>(offset) & 0xFF));
}
