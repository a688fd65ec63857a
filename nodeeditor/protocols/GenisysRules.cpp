/*
 * Packs and unpacks the Genisys settings in the 16-bit parameter word. The two lists have
 * functions of their own, and the Master functions build on these, adding two flags in the low
 * bits and the poll interval in the high byte.
 */
#include "nodeeditor/protocols/GenisysRules.h"

#include "config/FlagPair.h"
#include "nodeeditor/protocols/PollRules.h"

namespace {

const uint16_t kSecurePolls = 1u << 0;
const uint16_t kControlsCheckback = 1u << 1;
const int kNoDataFirst = 2, kNoDataSecond = 3;
const int kImplementationFirst = 4, kImplementationSecond = 5;
const int kPollIntervalShift = 8;

}  // namespace

GenisysChoices GenisysChoicesOf(uint16_t params)
{
    GenisysChoices choices;
    choices.noData = GetFlagPair(params, kNoDataFirst, kNoDataSecond);
    choices.implementation = GetFlagPair(params, kImplementationFirst, kImplementationSecond);
    return choices;
}

uint16_t WithGenisysChoices(uint16_t params, const GenisysChoices& choices)
{
    // The first pair's result feeds the second call, so both pairs end up in one word.
    const uint16_t word = SetFlagPair(params, kNoDataFirst, kNoDataSecond, choices.noData);
    return SetFlagPair(word, kImplementationFirst, kImplementationSecond, choices.implementation == 1 ? 1 : 0);
}

// For example, 0x3216 gives secure polls off, controls checkback on, both lists at item 1, and a
// high byte of 50, thus 500 ms.
GenisysMasterParams GenisysMasterParamsOf(uint16_t params)
{
    GenisysMasterParams master;
    master.securePolls = (params & kSecurePolls) != 0;
    master.controlsCheckback = (params & kControlsCheckback) != 0;
    master.choices = GenisysChoicesOf(params);
    master.pollIntervalMs = PollMs(static_cast<uint8_t>(params >> kPollIntervalShift));
    return master;
}

uint16_t WithGenisysMasterParams(uint16_t params, const GenisysMasterParams& master)
{
    // Clears the high byte and the two flags, because the steps below only OR bits in. Bits 2 to 5
    // are still the old ones until the final call replaces them.
    uint16_t word = static_cast<uint16_t>(params & 0x00FF & ~(kSecurePolls | kControlsCheckback));
    // The units fit in a byte, so the shift loses nothing: 504 ms becomes 50, stored as 0x3200.
    word = static_cast<uint16_t>(word | (PollUnitsRounded(master.pollIntervalMs) << kPollIntervalShift));
    if (master.securePolls)
        word = static_cast<uint16_t>(word | kSecurePolls);
    if (master.controlsCheckback)
        word = static_cast<uint16_t>(word | kControlsCheckback);
    return WithGenisysChoices(word, master.choices);
}
