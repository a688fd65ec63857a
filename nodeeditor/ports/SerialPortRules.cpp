/*
 * Converts between what the serial and modem pages' controls show and what the record stores.
 * Codes and indexes are translated through a CodedList, and flag words are unpacked into structs
 * and packed again over the old word, so bits without a field survive a load and save.
 */
#include "nodeeditor/ports/SerialPortRules.h"

#include "config/FlagPair.h"

#include <algorithm>

int CodedList::IndexOf(unsigned code) const
{
    for (size_t i = 0; i < count; ++i) {
        if (items[i].code == code)
            return static_cast<int>(i);
    }
    return -1;
}

uint8_t CodedList::CodeAt(int index, uint8_t fallback) const
{
    if (index < 0 || static_cast<size_t>(index) >= count)
        return fallback;
    return items[index].code;
}

int BaudIndex(const CodedList& list, uint8_t code)
{
    const int index = list.IndexOf(code);
    // The fallback code is item 2 in the asynchronous and the synchronous list alike, so either
    // yields a real index. Code 32 (19200 baud) is missing from the five synchronous items and
    // gives 2 there.
    return index >= 0 ? index : list.IndexOf(kFallbackBaudCode);
}

uint8_t BaudCode(const CodedList& list, int selection)
{
    return list.CodeAt(selection, kFallbackBaudCode);
}

uint16_t IndexOrKept(int selection, uint16_t stored)
{
    return selection < 0 ? stored : static_cast<uint16_t>(selection);
}

int ClockModeIndex(int clockMode)
{
    // Mode 0 gives -1, which wxWidgets uses for no selection.
    return clockMode - 1;
}

int ClockModeToStore(int selection, int storedClockMode)
{
    return selection < 0 ? storedClockMode : selection + 1;
}

SyncFlags SyncFlagsOf(uint16_t word)
{
    SyncFlags flags;
    // For example, 0x1293 gives clock mode 3 with useCts and sendIdleFlags set; 0x12 is ignored.
    flags.clockMode = word & 0x0F;
    flags.useCts = (word & 0x10) != 0;
    flags.nrz = GetFlagPair(word, kSyncNrzFirstBit, kSyncNrzSecondBit);
    flags.sendIdleFlags = (word & 0x80) != 0;
    return flags;
}

uint16_t WithSyncFlags(uint16_t word, const SyncFlags& flags)
{
    // Masking the clock mode keeps a value above 15 from spilling into the CTS bit.
    uint16_t result = static_cast<uint16_t>((word & 0xFF00) | (flags.clockMode & 0x0F));
    if (flags.useCts)
        result |= 0x10;
    if (flags.sendIdleFlags)
        result |= 0x80;
    return SetFlagPair(result, kSyncNrzFirstBit, kSyncNrzSecondBit, flags.nrz);
}

ModemFlags ModemFlagsOf(uint16_t word)
{
    ModemFlags flags;
    // The word has 16 bits, so the shift alone leaves the four mode bits. 0x5FC0 gives mode 5 and
    // both attenuations 7.
    flags.mode = word >> 12;
    flags.rxAttenuation = (word >> 9) & 0x07;
    flags.txAttenuation = (word >> 6) & 0x07;
    flags.nrz = GetFlagPair(word, kModemNrzFirstBit, kModemNrzSecondBit);
    flags.continuousCarrier = (word & 0x02) != 0;
    flags.reversePtt = (word & 0x01) != 0;
    return flags;
}

uint16_t WithModemFlags(uint16_t word, const ModemFlags& flags)
{
    uint16_t result = static_cast<uint16_t>((word & 0x0030) | ((flags.mode & 0x0F) << 12) |
                                            ((flags.rxAttenuation & 0x07) << 9) |
                                            ((flags.txAttenuation & 0x07) << 6));
    if (flags.continuousCarrier)
        result |= 0x02;
    if (flags.reversePtt)
        result |= 0x01;
    return SetFlagPair(result, kModemNrzFirstBit, kModemNrzSecondBit, flags.nrz);
}

uint8_t AmbleByte(int count)
{
    // The clamp comes before the narrowing: 300 becomes 50, where a bare cast would give 44.
    return static_cast<uint8_t>(std::clamp<int>(count, kAmbleMin, kAmbleMax));
}
