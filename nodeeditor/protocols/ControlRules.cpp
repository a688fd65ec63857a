#include "nodeeditor/protocols/ControlRules.h"

int MessageLevelFromParams(uint16_t params)
{
    const int level = params & 0x0F;
    return level > kMessageLevelMax ? kMessageLevelDefault : level;
}

uint16_t ControlParams(long level)
{
    if (level < kMessageLevelMin)
        level = kMessageLevelMin;
    if (level > kMessageLevelMax)
        level = kMessageLevelMax;
    return static_cast<uint16_t>(level);
}
