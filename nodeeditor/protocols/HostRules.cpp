/*
 * Packs and unpacks the Host loop number and no-data action; for example, 0x0205 holds loop number
 * 5 and item 2.
 */
#include "nodeeditor/protocols/HostRules.h"

#include "config/FlagPair.h"
#include "nodeeditor/protocols/PollRules.h"

namespace {

const int kNoDataFirst = 8, kNoDataSecond = 9;

}  // namespace

HostParams HostParamsOf(uint16_t params)
{
    HostParams host;
    host.loopNumber = params & 0xFF;
    host.noData = GetFlagPair(params, kNoDataFirst, kNoDataSecond);
    return host;
}

uint16_t WithHostParams(uint16_t params, const HostParams& host)
{
    // Limiting first keeps a large loop number out of the no-data bits: 300 is stored as 255.
    const uint16_t word = static_cast<uint16_t>((params & 0xFF00) | LimitToByte(host.loopNumber));
    return SetFlagPair(word, kNoDataFirst, kNoDataSecond, host.noData);
}
