// The serial and modem pages' rules: baud codes and list indexes, the
// bit fields of syncFlags and modemFlags, and the modem's counts.
#include "nodeeditor/ports/SerialPortRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Copies the item texts in list order into strings, so one EXPECT_EQ checks wording, order and
// length at once. The codes are dropped and need checks of their own.
std::vector<std::string> Texts(const CodedList& list)
{
    std::vector<std::string> texts;
    for (size_t i = 0; i < list.count; ++i)
        texts.push_back(list.items[i].text);
    return texts;
}

}  // namespace

// The text is the source of the expected code, so a new rate needs a text that starts with the
// plain number. The highest rate, 115200, gives 192 and still fits the byte a code is stored in.
TEST(BaudCodes, EveryItemStoresItsRateOver600RoundedDown)
{
    const std::vector<std::string> async = {"600",   "1200",  "2400",  "4800",  "9600",  "14400",
                                            "19200", "28800", "38400", "56000", "57600", "115200"};
    EXPECT_EQ(Texts(kAsyncBaudList), async);
    // The synchronous list is the first five asynchronous items, 600 to 9600, so an index below 5
    // means the same rate in both lists.
    EXPECT_EQ(Texts(kSyncBaudList), std::vector<std::string>(async.begin(), async.begin() + 5));
    for (size_t i = 0; i < kAsyncBaudList.count; ++i) {
        const CodedItem& item = kAsyncBaudList.items[i];
        // Integer division does the rounding down: 56000 / 600 is 93.3 and is stored as 93, while
        // 57600 / 600 is exactly 96.
        EXPECT_EQ(item.code, std::atoi(item.text) / 600) << item.text;
    }
    EXPECT_EQ(kAsyncBaudList.IndexOf(93), 9);
}

// Reading and writing share one fallback, code 4 (2400), which is item 2 in both lists. A code can
// be known to one list and unknown to the other: 24 is item 5 (14400) when asynchronous but shows
// as item 2 when synchronous.
TEST(BaudCodes, StoredCodeToItemAndBack)
{
    struct Case {
        uint8_t code;
        int asyncItem;
        int syncItem;
    } cases[] = {
        {1, 0, 0},    {2, 1, 1},    {4, 2, 2},     {8, 3, 3},     {16, 4, 4},   {24, 5, 2},
        {32, 6, 2},   {48, 7, 2},   {64, 8, 2},    {93, 9, 2},    {96, 10, 2},  {192, 11, 2},
        // Codes no list offers show 2400.
        {0, 2, 2},    {3, 2, 2},    {200, 2, 2},   {255, 2, 2},   {94, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaudIndex(kAsyncBaudList, c.code), c.asyncItem) << int(c.code);
        EXPECT_EQ(BaudIndex(kSyncBaudList, c.code), c.syncItem) << int(c.code);
    }
    // Goes through the 12 asynchronous items and checks that an index picks the code at the same
    // place in kBaudItems.
    for (int index = 0; index < 12; ++index)
        EXPECT_EQ(BaudCode(kAsyncBaudList, index), kBaudItems[index].code) << index;
    // No selection, or an index the list lacks, stores 2400.
    for (int index : {-1, 12, 100})
        EXPECT_EQ(BaudCode(kAsyncBaudList, index), 4) << index;
    // 5 and 11 are valid asynchronous indexes but lie past the five synchronous items, so the
    // bound has to come from the list passed in and not from kBaudItems.
    for (int index : {-1, 5, 11})
        EXPECT_EQ(BaudCode(kSyncBaudList, index), 4) << index;
    // Item 4 is 9600 and item 2 is 2400, so the two port kinds start with different rates.
    EXPECT_EQ(BaudIndex(kAsyncBaudList, kAsyncInitialBaudCode), 4);
    EXPECT_EQ(BaudIndex(kSyncBaudList, kSyncInitialBaudCode), 2);
}

// An index of -1 stands for no selection. Both helpers then hand back the value already stored, so
// a page that shows nothing for a field does not overwrite it.
TEST(ListIndexes, NoSelectionKeepsTheStoredValue)
{
    EXPECT_EQ(IndexOrKept(0, 3), 0);
    EXPECT_EQ(IndexOrKept(2, 0xFFFF), 2);
    EXPECT_EQ(IndexOrKept(-1, 3), 3);
    // The kept value comes back with all 16 bits, not cut to a byte.
    EXPECT_EQ(IndexOrKept(-1, 0xABCD), 0xABCD);

    // The index shown is the mode less one. Mode 0 therefore becomes -1, and mode 15 becomes 14
    // with no check against the length of the list.
    struct Case {
        int clockMode;
        int shownIndex;
    } modes[] = {{0, -1}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {15, 14}};
    for (const Case& c : modes) {
        EXPECT_EQ(ClockModeIndex(c.clockMode), c.shownIndex) << c.clockMode;
        // Left without a selection (0 and 4..15 show none), the mode
        // stored stays.
        EXPECT_EQ(ClockModeToStore(-1, c.clockMode), c.clockMode) << c.clockMode;
    }
    EXPECT_EQ(ClockModeToStore(0, 0), 1);
    // A real selection wins over the old mode: index 2 stores 3 and the 9 is gone.
    EXPECT_EQ(ClockModeToStore(2, 9), 3);
}

// The low byte holds the mode in bits 0 to 3, CTS in bit 4, the NRZ pair in bits 5 and 6 and the
// idle flags in bit 7; the high byte is kept. For the first row 0x02 + 0x10 + 0x40 + 0x80 = 0xD2,
// under the old 0xAB.
TEST(SyncFlagsWord, FieldsAndTheirBits)
{
    struct Case {
        uint16_t word;
        SyncFlags flags;
        uint16_t written;  // the flags written over word
    } cases[] = {
        {0xAB00, {2, true, 2, true}, 0xABD2},
        {0x0000, {1, false, 0, false}, 0x0001},
        {0xFFFF, {0, false, 0, false}, 0xFF00},
        {0x00FF, {3, true, 1, false}, 0x0033},
        {0x1234, {15, false, 2, true}, 0x12CF},
        // The NRZ pair is bit 5 first, bit 6 second; anything else clears
        // both.
        {0x0060, {0, false, 1, false}, 0x0020},
        {0x0060, {0, false, 3, false}, 0x0000},
        {0x0060, {0, false, -1, false}, 0x0000},
        // A mode wider than four bits is cut, never spills into CTS.
        {0x0000, {0x1F, false, 0, false}, 0x000F},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithSyncFlags(c.word, c.flags), c.written) << std::hex << c.word;

    const SyncFlags read = SyncFlagsOf(0xABD2);
    EXPECT_EQ(read.clockMode, 2);
    EXPECT_TRUE(read.useCts);
    EXPECT_EQ(read.nrz, 2);
    EXPECT_TRUE(read.sendIdleFlags);
    // A full high byte must not leak into any field.
    const SyncFlags none = SyncFlagsOf(0xFF00);
    EXPECT_EQ(none.clockMode, 0);
    EXPECT_FALSE(none.useCts);
    EXPECT_EQ(none.nrz, 0);
    EXPECT_FALSE(none.sendIdleFlags);
    EXPECT_EQ(SyncFlagsOf(0x006F).clockMode, 15);
}

// The counter is wider than 16 bits because a uint16_t would wrap from 0xFFFF to 0 and the loop
// would not end. The one word form that changes has both NRZ bits set: 0x00FF comes back as
// 0x00BF.
TEST(SyncFlagsWord, EveryWordSurvivesReadThenWrite)
{
    for (unsigned word = 0; word <= 0xFFFF; ++word) {
        const uint16_t w = static_cast<uint16_t>(word);
        const bool bothNrz = (w & 0x60) == 0x60;
        // Both NRZ bits read as the first one alone.
        const uint16_t expected = bothNrz ? static_cast<uint16_t>(w & ~0x40) : w;
        ASSERT_EQ(WithSyncFlags(w, SyncFlagsOf(w)), expected) << std::hex << word;
    }
}

// The mode is in bits 12 to 15, the receive attenuation in 9 to 11, the transmit attenuation in 6
// to 8, the NRZ pair in 3 and 2, and the two switches in the lowest two bits. So {13, 1, 2, 2,
// true, true} gives 0xD000 + 0x200 + 0x80 + 0x04 + 0x03 = 0xD287.
TEST(ModemFlagsWord, FieldsAndTheirBits)
{
    struct Case {
        uint16_t word;
        ModemFlags flags;
        uint16_t written;
    } cases[] = {
        // A new modem port over a word with every bit set: only bits 5..4
        // of the old word remain.
        {0xFFFF, {5, 7, 7, 0, false, false}, 0x5FF0},
        {0x0000, {5, 7, 7, 0, false, false}, 0x5FC0},
        {0x0000, {2, 0, 0, 1, false, false}, 0x2008},
        {0x0000, {13, 1, 2, 2, true, true}, 0xD287},
        {0x0030, {1, 0, 0, 0, false, false}, 0x1030},
        {0x000C, {0, 0, 0, 1, false, false}, 0x0008},
        {0x000C, {0, 0, 0, -1, false, false}, 0x0000},
        // Values wider than their fields are cut, never spill over.
        {0x0000, {0x1F, 8, 9, 0, false, false}, 0xF040},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithModemFlags(c.word, c.flags), c.written) << std::hex << c.word;

    const ModemFlags read = ModemFlagsOf(0xD287);
    EXPECT_EQ(read.mode, 13);
    EXPECT_EQ(read.rxAttenuation, 1);
    EXPECT_EQ(read.txAttenuation, 2);
    EXPECT_EQ(read.nrz, 2);
    EXPECT_TRUE(read.continuousCarrier);
    EXPECT_TRUE(read.reversePtt);
    const ModemFlags all = ModemFlagsOf(0xFFFF);
    EXPECT_EQ(all.mode, 15);
    EXPECT_EQ(all.rxAttenuation, 7);
    EXPECT_EQ(all.txAttenuation, 7);
    EXPECT_EQ(all.nrz, 1);
    // Bits 4 and 5 lie next to the NRZ pair but belong to no field, so they must not be read as
    // part of it.
    EXPECT_EQ(ModemFlagsOf(0x0030).nrz, 0);
}

TEST(ModemFlagsWord, EveryWordSurvivesReadThenWrite)
{
    for (unsigned word = 0; word <= 0xFFFF; ++word) {
        const uint16_t w = static_cast<uint16_t>(word);
        // Here bit 3 is the first of the pair, so bit 2 is the one lost: 0x000F comes back as
        // 0x000B.
        const bool bothNrz = (w & 0x0C) == 0x0C;
        const uint16_t expected = bothNrz ? static_cast<uint16_t>(w & ~0x04) : w;
        ASSERT_EQ(WithModemFlags(w, ModemFlagsOf(w)), expected) << std::hex << word;
    }
}

TEST(ModemLists, ModesAndAttenuations)
{
    const std::vector<std::string> modes = {
        "Bell202 FSK 150",    "Bell202 FSK 1200", "V23 FSK 75",      "V23 FSK 1200",
        "Bell103 300 FSK Lo", "Bell103 300 FSK Hi", "V21 300 FSK Lo", "V21 300 FSK Hi",
        "V22 600 DPSK Lo",    "V22 600 DPSK Hi",  "V22 1200 DPSK Lo", "V22 1200 DPSK Hi"};
    EXPECT_EQ(Texts(kModemModeList), modes);
    for (unsigned mode = 0; mode < 16; ++mode) {
        const int index = kModemModeList.IndexOf(mode);
        // Items start at mode 2, so the index is the mode less two. Modes 0, 1, 14 and 15 fit in
        // the four bits but have no item.
        EXPECT_EQ(index, mode >= 2 && mode <= 13 ? int(mode) - 2 : -1) << mode;
        if (index >= 0) {
            EXPECT_EQ(kModemModeList.CodeAt(index, kModemModeUnselected), mode);
        }
    }
    // An index outside the list stores 1, which itself has no item, so the port shows no selection
    // again when it is read back.
    EXPECT_EQ(kModemModeList.CodeAt(-1, kModemModeUnselected), 1);
    EXPECT_EQ(kModemModeList.CodeAt(12, kModemModeUnselected), 1);
    // Item 3 is mode 5, "V23 FSK 1200".
    EXPECT_EQ(kModemModeList.IndexOf(kModemInitialMode), 3);

    // The stored value is the index itself, in steps of 1.5 dB from 0 for -10.5 dB up to 7 for no
    // attenuation.
    const std::vector<std::string> attenuations = {"-10.5 dB", "-9.0 dB", "-7.5 dB", "-6.0 dB",
                                                   "-4.5 dB",  "-3.0 dB", "-1.5 dB", "0 dB"};
    EXPECT_EQ(Texts(kModemAttenuationList), attenuations);
    for (unsigned value = 0; value < 8; ++value)
        EXPECT_EQ(kModemAttenuationList.IndexOf(value), int(value));
    EXPECT_EQ(kModemAttenuationList.IndexOf(kModemInitialAttenuation), 7);
    EXPECT_EQ(kModemAttenuationList.CodeAt(-1, 3), 3);
}

// The count has to be limited before it is narrowed to a byte: 256 cut to eight bits would store 0
// instead of 50.
TEST(ModemAmbles, CountsAreHeldToTheirRange)
{
    struct Case {
        int count;
        uint8_t stored;
    } cases[] = {{-1, 0}, {0, 0}, {3, 3}, {50, 50}, {51, 50}, {255, 50}, {256, 50}, {100000, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(AmbleByte(c.count), c.stored) << c.count;
}
