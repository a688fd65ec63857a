#include "nodeeditor/protocols/ControlRules.h"

#include <algorithm>

int MessageLevelFromParams(uint16_t params)
{
    const int level = params & 0x0F;
    return level > kMessageLevelMax ? kMessageLevelDefault : level;
}

uint16_t ControlParams(long level)
{
    return static_cast<uint16_t>(std::clamp<long>(level, kMessageLevelMin, kMessageLevelMax));
}
