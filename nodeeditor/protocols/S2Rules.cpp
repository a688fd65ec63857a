/*
 * Unpacks an S2 parameter word into an S2Framing and packs one back, both through the same shifts
 * and masks, so a changed bit position takes effect in both directions.
 */
#include "nodeeditor/protocols/S2Rules.h"

#include "config/FlagPair.h"

namespace {

const int kEndFlagsShift = 4;
const uint16_t kExtraControlByte = 1u << 8;
const int kNrzFirst = 9, kNrzSecond = 10;
const uint16_t kNoBitStuffing = 1u << 11;
const int kNoDataFirst = 12, kNoDataSecond = 13;
const uint16_t kOwnedBits = 0x3FFF;

}  // namespace

// For example, 0x0921 gives 1 start flag, 2 end flags, the extra control byte and no bit stuffing,
// with both flag pairs clear.
S2Framing S2FramingOf(uint16_t params)
{
    S2Framing framing;
    framing.startFlags = params & 0x0F;
    framing.endFlags = (params >> kEndFlagsShift) & 0x0F;
    framing.extraControlByte = (params & kExtraControlByte) != 0;
    framing.nrz = GetFlagPair(params, kNrzFirst, kNrzSecond);
    framing.noBitStuffing = (params & kNoBitStuffing) != 0;
    framing.noData = GetFlagPair(params, kNoDataFirst, kNoDataSecond);
    return framing;
}

uint16_t WithS2Framing(uint16_t params, const S2Framing& framing)
{
    // The ORs below can only set bits, so the old framing is cleared first: 0xC0F3 becomes 0xC000.
    uint16_t word = static_cast<uint16_t>(params & ~kOwnedBits);
    word = static_cast<uint16_t>(word | (framing.startFlags & 0x0F) | ((framing.endFlags & 0x0F) << kEndFlagsShift));
    if (framing.extraControlByte)
        word = static_cast<uint16_t>(word | kExtraControlByte);
    word = SetFlagPair(word, kNrzFirst, kNrzSecond, framing.nrz);
    if (framing.noBitStuffing)
        word = static_cast<uint16_t>(word | kNoBitStuffing);
    return SetFlagPair(word, kNoDataFirst, kNoDataSecond, framing.noData);
}
