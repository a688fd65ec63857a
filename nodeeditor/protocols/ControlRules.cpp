/*
 * Keeps the message level within 0..5 both ways: reading replaces a higher level with 2, writing
 * clamps it.
 */
#include "nodeeditor/protocols/ControlRules.h"

#include <algorithm>

int MessageLevelOf(uint16_t params)
{
    const int level = params & 0x0F;
    return level > kMessageLevelMax ? kMessageLevelDefault : level;
}

uint16_t WithMessageLevel(uint16_t, long level)
{
    return static_cast<uint16_t>(std::clamp<long>(level, kMessageLevelMin, kMessageLevelMax));
}
