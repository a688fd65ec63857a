#include "nodeeditor/protocols/PollRules.h"

long PollMs(uint8_t units)
{
    return 10L * units;
}

uint8_t PollUnitsRoundedDown(long ms)
{
    return LimitToByte(ms / 10);
}

uint8_t PollUnitsRounded(long ms)
{
    // Below zero nothing is rounded up into a poll time.
    return ms < 0 ? 0 : LimitToByte((ms + 5) / 10);
}

uint8_t LimitToByte(long value)
{
    if (value < 0)
        return 0;
    return value > 255 ? 255 : static_cast<uint8_t>(value);
}
