// The protocolParams layouts of the Control, Null, NTP Client, IO Master
// and UCE nodes: what a stored word shows as, and what a shown value is
// stored as.
#include "nodeeditor/protocols/ControlRules.h"
#include "nodeeditor/protocols/IoUceRules.h"
#include "nodeeditor/protocols/NtpClientRules.h"
#include "nodeeditor/protocols/NullRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

// The word is masked with 0x0F first and compared with the top level 5 afterwards. 0x0035 leaves 5
// and is shown, while 0x000F leaves 15 and falls back to level 2.
TEST(ControlRules, OnlyTheLowFourBitsCountAndUnknownLevelsShowTheDefault)
{
    struct Case {
        uint16_t params;
        int level;
    } cases[] = {
        {0x0002, 2}, {0x0000, 0}, {0x0005, 5}, {0x0035, 5}, {0x000F, 2}, {0x0006, 2},
        {0x0010, 0}, {0xFF03, 3}, {0x00F1, 1}, {0xFFFF, 2}, {0x0100, 0},
        // Bit 3 counts: read without it, these would be levels 0 and 5.
        {0x0008, 2}, {0x000D, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageLevelOf(c.params), c.level) << std::hex << c.params;
}

// The old word is 0xFFFF in each row, so a bit left over from it would show in the result. Unlike
// reading, which turns an unknown level into 2, storing moves it to the nearest end: 6 becomes 5
// and -1 becomes 0. The comparison must be made on the long, since 256 cut to a byte would be 0.
TEST(ControlRules, TheLevelIsHeldToItsRangeAndFillsTheWholeWord)
{
    struct Case {
        long level;
        uint16_t params;
    } cases[] = {
        {0, 0x0000}, {2, 0x0002}, {5, 0x0005}, {6, 0x0005}, {-1, 0x0000},
        {256, 0x0005}, {LONG_MAX, 0x0005}, {LONG_MIN, 0x0000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithMessageLevel(0xFFFF, c.level), c.params) << c.level;
}

// The high byte is ignored, so 0xAB07 shows as "07", and small values keep their leading zero.
TEST(NullRules, TheFillByteShowsAsTwoUpperCaseHexDigits)
{
    struct Case {
        uint16_t params;
        const char* text;
    } cases[] = {
        {0x000A, "0A"}, {0x00FF, "FF"}, {0x0000, "00"}, {0xAB07, "07"}, {0x00C3, "C3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillTextOf(c.params), c.text) << std::hex << c.params;
}

// Reading stops at the first character that fits no hex number, so "1G" is 1 and "a b" is 10; a
// text with no number at all stores 0. The result replaces the whole old word, whose high byte
// ends up 0.
TEST(NullRules, TheFillTextIsReadAsTheCLibraryReadsHex)
{
    // The text is a std::string so that rows can be built to an exact length. Thirty zeros and
    // "1F" make 32 characters: the F is past the limit and 1 is stored. Twenty-nine spaces and
    // "AB" make exactly 31, and both digits count.
    struct Case {
        std::string text;
        uint16_t params;
    } cases[] = {
        {"FF", 255},
        {"ff", 255},
        {"0xff", 255},
        {"0XFF", 255},
        {"7", 7},
        {"00", 0},
        {"1G", 1},
        {"a b", 10},
        {"  \t2a", 42},
        {"+1F", 31},
        {"xyz", 0},
        {"", 0},
        {"   ", 0},
        {"G1", 0},
        {"- 5", 0},
        {"+-5", 0},
        // Above the byte: the largest byte, never the low bits of the number.
        {"1FF", 255},
        {"100", 255},
        {"FFFFFFFFFFFFFFFFFFFFFFFF", 255},
        // A minus sign would wrap round to a large value in C: stored as 0.
        {"-1", 0},
        {"-0x5", 0},
        {"-FF", 0},
        {"-0", 0},
        // Only the first 31 characters are read.
        {std::string(30, '0') + "1F", 1},
        {std::string(31, ' ') + "5", 0},
        {std::string(29, ' ') + "AB", 0xAB},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithFillText(0xFFFF, wxString::FromUTF8(c.text)), c.params) << '"' << c.text << '"';
}

// The interval is the high byte and the offset the low byte in two's complement: 0x18F4 splits
// into 0x18 = 24 and 0xF4 = 244 - 256 = -12. Reading applies no limits, so an interval of 0 or an
// offset of 127 is reported as stored.
TEST(NtpClientRules, TheOffsetIsSignedAndTheIntervalUnsigned)
{
    struct Case {
        uint16_t params;
        int interval;
        int offset;
    } cases[] = {
        {0x18F4, 24, -12}, {0x0108, 1, 8},    {0x00FF, 0, -1},    {0xFF00, 255, 0},
        {0x0C0C, 12, 12},  {0x207F, 32, 127}, {0x2080, 32, -128}, {0x200D, 32, 13},
    };
    for (const Case& c : cases) {
        const NtpClientParams ntp = NtpClientParamsOf(c.params);
        EXPECT_EQ(ntp.updateIntervalHours, c.interval) << std::hex << c.params;
        EXPECT_EQ(ntp.timeZoneOffsetHours, c.offset) << std::hex << c.params;
    }
}

// Storing holds the interval to 1 to 255 and the offset to -12 to 12, each on its own: {-5, -13}
// becomes 1 and -12, which is 0x01F4. The fields are long, so the limits apply before anything is
// cut to a byte.
TEST(NtpClientRules, BothValuesAreHeldToTheirRangesWhenStored)
{
    struct Case {
        long interval;
        long offset;
        uint16_t params;
    } cases[] = {
        {24, 8, 0x1808},   {1, -12, 0x01F4},  {255, 12, 0xFF0C},  {24, -1, 0x18FF}, {24, 0, 0x1800},
        // Values no control of the page offers.
        {256, 0, 0xFF00},  {0, 0, 0x0100},    {LONG_MAX, 13, 0xFF0C}, {-5, -13, 0x01F4},
        {24, LONG_MIN, 0x18F4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithNtpClientParams(0xFFFF, NtpClientParams{c.interval, c.offset}), c.params)
            << c.interval << ", " << c.offset;
}

// Inside the limits nothing may be clamped or lose its sign. Each assertion prints the other value
// of the pair, because gtest already shows the one that differs.
TEST(NtpClientRules, EveryValueInRangeComesBackAsItWasStored)
{
    for (long interval = kUpdateIntervalMin; interval <= kUpdateIntervalMax; ++interval) {
        for (long offset = kTimeZoneOffsetMin; offset <= kTimeZoneOffsetMax; ++offset) {
            const uint16_t params = WithNtpClientParams(0x0000, NtpClientParams{interval, offset});
            const NtpClientParams back = NtpClientParamsOf(params);
            ASSERT_EQ(back.updateIntervalHours, interval) << offset;
            ASSERT_EQ(back.timeZoneOffsetHours, offset) << interval;
        }
    }
}

// Bit 0 stands for item 1 and bit 1 for item 2, and with both set item 1 is shown.
TEST(IoUceRules, TheNoDataPairPrefersBitZeroAndKeepsTheOtherBits)
{
    struct Case {
        uint16_t params;
        int shown;
    } loads[] = {
        {0x0000, 0}, {0x0001, 1}, {0x0002, 2}, {0x0003, 1}, {0xFFFC, 0}, {0xFFFE, 2}, {0xFFFF, 1},
    };
    for (const Case& c : loads)
        EXPECT_EQ(IoUceNoDataOf(c.params), c.shown) << std::hex << c.params;

    // Both bits are cleared before the chosen one is set, so the pair is left with at most one
    // bit: 0x0005 with item 2 goes to 0x0004 and then 0x0006. Items other than 1 and 2, -1 and 3
    // among them, leave the pair clear.
    struct Store {
        uint16_t params;
        int item;
        uint16_t stored;
    } stores[] = {
        {0xFFFF, 0, 0xFFFC}, {0xFFFF, 1, 0xFFFD}, {0xFFFF, 2, 0xFFFE}, {0x0000, 2, 0x0002},
        {0x0005, 2, 0x0006}, {0x0003, -1, 0x0000}, {0xABCF, 3, 0xABCC},
    };
    for (const Store& s : stores)
        EXPECT_EQ(WithIoUceNoData(s.params, s.item), s.stored) << std::hex << s.params << " item " << s.item;
}
