#include "nodeeditor/protocols/PollRules.h"

uint8_t PollUnitsRoundedDown(long ms)
{
    return LimitToByte(ms / 10);
}

uint8_t PollUnitsRounded(long ms)
{
    // Rounded from the remainder, so no sum can overflow; below zero
    // nothing is rounded up into a poll time.
    if (ms < 0)
        return 0;
    return LimitToByte(ms / 10 + (ms % 10 >= 5 ? 1 : 0));
}

uint8_t LimitToByte(long value)
{
    if (value < 0)
        return 0;
    return value > 255 ? 255 : static_cast<uint8_t>(value);
}
