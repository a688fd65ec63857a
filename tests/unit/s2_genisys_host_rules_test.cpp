// The S2, Genisys and Host parameter words and the poll-time conversions,
// without a display.
#include "nodeeditor/protocols/GenisysRules.h"
#include "nodeeditor/protocols/HostRules.h"
#include "nodeeditor/protocols/PollRules.h"
#include "nodeeditor/protocols/S2Rules.h"

#include <gtest/gtest.h>

#include <climits>

TEST(PollTime, MillisecondsToTheStoredByte)
{
    struct Case {
        long ms;
        int roundedDown;  // S2 Master
        int rounded;      // Genisys Master, Host Slave
    } cases[] = {
        {0, 0, 0},
        {4, 0, 0},
        {5, 0, 1},
        {9, 0, 1},
        {100, 10, 10},
        {200, 20, 20},
        {204, 20, 20},
        {205, 20, 21},
        {500, 50, 50},
        {1000, 100, 100},
        {1009, 100, 101},
        {2544, 254, 254},
        {2545, 254, 255},
        {2550, 255, 255},
        {2554, 255, 255},
        // Beyond the byte: held at its largest value, never wrapped.
        {2555, 255, 255},
        {2559, 255, 255},
        {2560, 255, 255},
        {10000, 255, 255},
        {LONG_MAX, 255, 255},
        {-1, 0, 0},
        {-9, 0, 0},
        {LONG_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(int(PollUnitsRoundedDown(c.ms)), c.roundedDown) << c.ms;
        EXPECT_EQ(int(PollUnitsRounded(c.ms)), c.rounded) << c.ms;
    }
    // Every stored value shows as a number that converts back to itself.
    for (int units = 0; units <= 255; ++units) {
        const long ms = PollMs(static_cast<uint8_t>(units));
        EXPECT_EQ(ms, 10L * units);
        EXPECT_EQ(int(PollUnitsRoundedDown(ms)), units);
        EXPECT_EQ(int(PollUnitsRounded(ms)), units);
    }
}

TEST(S2Params, FramingReadFromTheWord)
{
    struct Case {
        uint16_t params;
        int startFlags, endFlags;
        bool extraControlByte;
        int nrz;
        bool noBitStuffing;
        int noData;
    } cases[] = {
        {0x0000, 0, 0, false, 0, false, 0},
        {0x0011, 1, 1, false, 0, false, 0},
        {0x00A5, 5, 10, false, 0, false, 0},
        {0x3FFF, 15, 15, true, 1, true, 1},
        {0x0100, 0, 0, true, 0, false, 0},
        {0x0200, 0, 0, false, 1, false, 0},
        {0x0400, 0, 0, false, 2, false, 0},
        {0x0600, 0, 0, false, 1, false, 0},
        {0x0800, 0, 0, false, 0, true, 0},
        {0x1000, 0, 0, false, 0, false, 1},
        {0x2000, 0, 0, false, 0, false, 2},
        {0xC000, 0, 0, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        const S2Framing f = S2FramingOf(c.params);
        EXPECT_EQ(f.startFlags, c.startFlags) << std::hex << c.params;
        EXPECT_EQ(f.endFlags, c.endFlags) << std::hex << c.params;
        EXPECT_EQ(f.extraControlByte, c.extraControlByte) << std::hex << c.params;
        EXPECT_EQ(f.nrz, c.nrz) << std::hex << c.params;
        EXPECT_EQ(f.noBitStuffing, c.noBitStuffing) << std::hex << c.params;
        EXPECT_EQ(f.noData, c.noData) << std::hex << c.params;
    }
}

TEST(S2Params, FramingWrittenIntoTheWord)
{
    struct Case {
        uint16_t before;
        S2Framing framing;
        uint16_t after;
    } cases[] = {
        // The panel's initial values over words of other protocols.
        {0x0000, {1, 1, false, 0, false, 0}, 0x0011},
        {0xFFFF, {1, 1, false, 0, false, 0}, 0xC011},
        {0x4000, {1, 1, false, 0, false, 0}, 0x4011},
        {0x0000, {15, 15, true, 1, true, 1}, 0x1BFF},
        {0xC000, {15, 15, true, 2, true, 2}, 0xEDFF},
        {0x0000, {3, 12, false, 2, false, 1}, 0x14C3},
        // A list without a selection writes neither bit of its pair.
        {0x3FFF, {0, 0, false, -1, false, -1}, 0x0000},
        // Only the low four bits of a count reach the word.
        {0x0000, {0x1F, 0x12, false, 0, false, 0}, 0x002F},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithS2Framing(c.before, c.framing), c.after) << std::hex << c.before << " -> " << c.after;

    // Read then written back: only the first bit of each pair survives and
    // bits 14 and 15 stay; a word that pairs no two bits comes back whole.
    const struct {
        uint16_t stored, saved;
    } roundTrips[] = {{0x3FFF, 0x1BFF}, {0xFFFF, 0xDBFF}, {0x0600, 0x0200}, {0x3000, 0x1000},
                      {0x0000, 0x0000}, {0x1234, 0x1234}, {0xADCB, 0xADCB}, {0x8000, 0x8000}};
    for (const auto& r : roundTrips)
        EXPECT_EQ(WithS2Framing(r.stored, S2FramingOf(r.stored)), r.saved) << std::hex << r.stored;
}

TEST(GenisysParams, ChoicesReadAndWritten)
{
    struct Case {
        uint16_t params;
        int noData;
        int implementation;
        uint16_t saved;  // written back unchanged
    } cases[] = {
        {0x0000, 0, 0, 0x0000},
        {0x0004, 1, 0, 0x0004},
        {0x0008, 2, 0, 0x0008},
        {0x000C, 1, 0, 0x0004},
        {0x0010, 0, 1, 0x0010},
        // Bits 4 and 5 both: GE / Harmon, saved as bit 4 alone.
        {0x0030, 0, 1, 0x0010},
        // Bit 5 alone reads as a value the list lacks and is never written.
        {0x0020, 0, 2, 0x0000},
        // Every bit outside 2..5 is kept.
        {0xFFC3, 0, 0, 0xFFC3},
        {0xFFFF, 1, 1, 0xFFD7},
    };
    for (const Case& c : cases) {
        const GenisysChoices choices = GenisysChoicesOf(c.params);
        EXPECT_EQ(choices.noData, c.noData) << std::hex << c.params;
        EXPECT_EQ(choices.implementation, c.implementation) << std::hex << c.params;
        EXPECT_EQ(WithGenisysChoices(c.params, choices), c.saved) << std::hex << c.params;
    }
    // Whatever the implementation list holds, bit 5 stays clear.
    for (int implementation : {-1, 0, 1, 2, 3}) {
        const uint16_t word = WithGenisysChoices(0xFFFF, GenisysChoices{2, implementation});
        EXPECT_EQ(word & 0x0020, 0) << implementation;
        EXPECT_EQ(word & 0x0010, implementation == 1 ? 0x0010 : 0) << implementation;
        EXPECT_EQ(word & 0x000C, 0x0008) << implementation;
    }
}

TEST(GenisysParams, MasterWordWithThePollIntervalInByte2)
{
    // Every stored interval: 0..19 come back as 20 (the control's 200 ms
    // minimum), 20..255 unchanged.
    for (int stored = 0; stored <= 255; ++stored) {
        const uint16_t params = static_cast<uint16_t>(stored << 8 | 0xC0);
        GenisysMasterParams master = GenisysMasterParamsOf(params);
        EXPECT_EQ(master.pollIntervalMs, 10L * stored);
        if (master.pollIntervalMs < 200)
            master.pollIntervalMs = 200;
        EXPECT_EQ(WithGenisysMasterParams(params, master) >> 8, stored < 20 ? 20 : stored) << stored;
    }

    struct Case {
        uint16_t before;
        GenisysMasterParams master;
        uint16_t after;
    } cases[] = {
        // The panel's initial values: the high byte becomes 50, bits 0..5 zero,
        // bits 6 and 7 kept.
        {0xFFFF, {false, false, {0, 0}, 500}, 0x32C0},
        {0x0000, {false, false, {0, 0}, 500}, 0x3200},
        {0x0000, {true, false, {0, 0}, 200}, 0x1401},
        {0x0000, {false, true, {2, 1}, 2550}, 0xFF1A},
        {0x0040, {true, true, {1, 0}, 205}, 0x1547},
        {0x0080, {false, false, {0, 2}, 2554}, 0xFF80},
        // More than the byte holds is stored as its largest value.
        {0x0000, {false, false, {0, 0}, 2560}, 0xFF00},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithGenisysMasterParams(c.before, c.master), c.after) << std::hex << c.before << " -> " << c.after;
    // Across a whole 10 ms at both ends of the range: 1..4 ms over round
    // down, 5..9 ms up.
    for (long tens : {200, 2540}) {
        for (long ms = tens; ms < tens + 10; ++ms) {
            const GenisysMasterParams master{false, false, {0, 0}, ms};
            EXPECT_EQ(WithGenisysMasterParams(0x0000, master) >> 8, tens / 10 + (ms - tens >= 5 ? 1 : 0)) << ms;
        }
    }

    const GenisysMasterParams read = GenisysMasterParamsOf(0x3FFF);
    EXPECT_TRUE(read.securePolls);
    EXPECT_TRUE(read.controlsCheckback);
    EXPECT_EQ(read.choices.noData, 1);
    EXPECT_EQ(read.choices.implementation, 1);
    EXPECT_EQ(read.pollIntervalMs, 630);
    EXPECT_FALSE(GenisysMasterParamsOf(0xFFFC).securePolls);
    EXPECT_FALSE(GenisysMasterParamsOf(0xFFFD).controlsCheckback);
}

TEST(HostParams, LoopNumberAndNoData)
{
    struct Case {
        uint16_t params;
        long loopNumber;
        int noData;
        uint16_t saved;  // written back unchanged
    } cases[] = {
        {0x0000, 0, 0, 0x0000},
        {0x00FF, 255, 0, 0x00FF},
        {0x0107, 7, 1, 0x0107},
        {0x0280, 128, 2, 0x0280},
        // Both no-data bits: the first.
        {0x0301, 1, 1, 0x0101},
        // Bits 10..15 kept.
        {0xFCAB, 0xAB, 0, 0xFCAB},
        {0xFFFF, 255, 1, 0xFDFF},
    };
    for (const Case& c : cases) {
        const HostParams host = HostParamsOf(c.params);
        EXPECT_EQ(host.loopNumber, c.loopNumber) << std::hex << c.params;
        EXPECT_EQ(host.noData, c.noData) << std::hex << c.params;
        EXPECT_EQ(WithHostParams(c.params, host), c.saved) << std::hex << c.params;
    }

    const struct {
        long loopNumber;
        int noData;
        uint16_t after;  // over 0xFFFF
    } writes[] = {
        {0, 0, 0xFC00},
        {255, 2, 0xFEFF},
        // Beyond the byte: its largest value, never a wrapped one.
        {256, 0, 0xFCFF},
        {-1, 0, 0xFC00},
        {12, -1, 0xFC0C},
    };
    for (const auto& w : writes)
        EXPECT_EQ(WithHostParams(0xFFFF, HostParams{w.loopNumber, w.noData}), w.after) << w.loopNumber;
}
