// The Analogue Master node's fields: the settings bits of protocolParams,
// each channel's type bit and its two trigger words, and the threshold
// range of each type.
#include "nodeeditor/protocols/AnalogueRules.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace at = record_test::at;

// The common starting record: a fixed pattern under this node's protocol and port kind. Tests that
// care about the settings or type bits replace protocolParams through WithParams.
NodeRecord Patterned()
{
    return record_test::Patterned(PROTOCOL_ANALOGUE_MASTER, PORT_SPI);
}

NodeRecord WithParams(uint16_t params)
{
    NodeRecord node = Patterned();
    node.SetWord(at::protocolParams, params);
    return node;
}

}  // namespace

// Bits 0 and 1 hold the no-data choice, bit 2 the mode and bit 7 active low. 0x0087 sets all four
// and reads as Triggers, active low, no-data 1; 0xFF78 is its complement and reads as all
// defaults.
TEST(AnalogueRules, SettingsFromProtocolParams)
{
    struct Case {
        uint16_t params;
        int modeItem;
        bool activeLow;
        int noData;
    } cases[] = {
        {0x0000, kModeReadings, false, 0},
        {0x0004, kModeTriggers, false, 0},
        {0x0080, kModeReadings, true, 0},
        {0x0001, kModeReadings, false, 1},
        {0x0002, kModeReadings, false, 2},
        // Both no-data bits: the first wins.
        {0x0003, kModeReadings, false, 1},
        {0x0087, kModeTriggers, true, 1},
        // Bits the settings do not own say nothing.
        {0xFF78, kModeReadings, false, 0},
        {0xFFFF, kModeTriggers, true, 1},
    };
    for (const Case& c : cases) {
        const AnalogueSettings settings = AnalogueSettingsOf(WithParams(c.params));
        EXPECT_EQ(settings.modeItem, c.modeItem) << std::hex << c.params;
        EXPECT_EQ(settings.activeLow, c.activeLow) << std::hex << c.params;
        EXPECT_EQ(settings.noData, c.noData) << std::hex << c.params;
    }
}

// The expected word is the old one with the owned bits (mask 0x0087) cleared and the new settings
// put in. 0x5A5A becomes 0x5A58 when cleared, then gains bit 2 for Triggers and bit 1 for no-data
// 2, which gives 0x5A5E.
TEST(AnalogueRules, SettingsIntoProtocolParamsKeepTheOtherBits)
{
    struct Case {
        uint16_t before;
        AnalogueSettings settings;
        uint16_t after;
    } cases[] = {
        {0x0000, {kModeTriggers, false, 0}, 0x0004},
        {0x0000, {kModeReadings, true, 0}, 0x0080},
        {0x0000, {kModeReadings, false, 1}, 0x0001},
        {0x0000, {kModeReadings, false, 2}, 0x0002},
        {0xFFFF, {kModeReadings, false, 0}, 0xFF78},
        {0xFFFF, {kModeTriggers, true, 2}, 0xFFFE},
        {0xFFFF, {kModeTriggers, true, 1}, 0xFFFD},
        // No Mode item selected is not Triggers; a no-data value the list
        // lacks (or none selected) sets neither bit.
        {0x0004, {-1, false, 0}, 0x0000},
        {0x0003, {kModeTriggers, false, -1}, 0x0004},
        {0x0003, {kModeTriggers, false, 3}, 0x0004},
        // Bits 3..6, 8..11 and the four type bits stay as found.
        {0xA5A5, {kModeReadings, true, 0}, 0xA5A0 | 0x80},
        {0x5A5A, {kModeTriggers, false, 2}, 0x5A5E & ~0x80},
    };
    for (const Case& c : cases) {
        NodeRecord node = WithParams(c.before);
        const NodeRecord before = node;
        node = WithAnalogueSettings(node, c.settings);
        EXPECT_EQ(node.ProtocolParams(), c.after) << std::hex << c.before;
        // The two listed bytes may differ freely here; the word comparison above is what pins
        // them. This check covers the rest of the record.
        record_test::ExpectSameBytesBut(node, before, {at::protocolParams, at::protocolParams + 1}, "settings");
    }
}

// The type bits are the top four of protocolParams: channel 0 has 0x1000, channel 3 has 0x8000. A
// set bit means Voltage, a clear one Current.
TEST(AnalogueRules, EachChannelHasItsOwnTypeBit)
{
    for (int channel = 0; channel < kAnalogueChannels; ++channel) {
        const uint16_t bit = static_cast<uint16_t>(1u << (12 + channel));
        EXPECT_EQ(ChannelTypeItemOf(WithParams(bit), channel), kTypeVoltage) << channel;
        // The complement sets every bit but this channel's, so a reader that looked at a
        // neighbour's bit would answer Voltage.
        EXPECT_EQ(ChannelTypeItemOf(WithParams(static_cast<uint16_t>(~bit)), channel), kTypeCurrent) << channel;

        // All clear, all set and mixed words, so that setting and clearing are both tried among
        // neighbouring bits of either value.
        for (uint16_t start : {uint16_t(0x0000), uint16_t(0xFFFF), uint16_t(0x5A5A)}) {
            NodeRecord node = WithParams(start);
            const NodeRecord before = node;
            node = WithChannelTypeItem(node, channel, kTypeVoltage);
            EXPECT_EQ(node.ProtocolParams(), start | bit) << channel;
            node = WithChannelTypeItem(node, channel, kTypeCurrent);
            EXPECT_EQ(node.ProtocolParams(), start & ~bit) << channel;
            // Only the Voltage item sets the bit.
            node = WithChannelTypeItem(node, channel, kTypeVoltage);
            // Voltage is set again first; otherwise the bit would already be clear and the -1
            // would prove nothing.
            node = WithChannelTypeItem(node, channel, -1);
            EXPECT_EQ(node.ProtocolParams(), start & ~bit) << channel;
            // Words are stored low byte first, so bits 12..15 lie in the second byte and the first
            // must not change at all.
            record_test::ExpectSameBytesBut(node, before, {at::protocolParams + 1}, "type bit");
        }
    }
}

// Each channel takes four bytes from offset 66 on, High before Low: channel 0 has 66..69 and
// channel 3 has 78..81.
TEST(AnalogueRules, EachChannelHasItsOwnTriggerWords)
{
    for (int channel = 0; channel < kAnalogueChannels; ++channel) {
        NodeRecord node = Patterned();
        const NodeRecord before = node;
        const size_t high = 66 + 4 * channel;
        const ChannelTriggers stored = ChannelTriggersOf(node, channel);
        EXPECT_EQ(stored.high, node.bytes[high] | node.bytes[high + 1] << 8) << channel;
        EXPECT_EQ(stored.low, node.bytes[high + 2] | node.bytes[high + 3] << 8) << channel;

        node = WithChannelTriggers(node, channel, ChannelTriggers{1000, 0xABCD});
        // 1000 is 0x03E8, so 0xE8 comes first. The bytes are checked one by one because a writer
        // and a reader that swapped them alike would still agree with each other below.
        EXPECT_EQ(node.bytes[high], 0xE8) << channel;
        EXPECT_EQ(node.bytes[high + 1], 0x03) << channel;
        EXPECT_EQ(node.bytes[high + 2], 0xCD) << channel;
        EXPECT_EQ(node.bytes[high + 3], 0xAB) << channel;
        const ChannelTriggers back = ChannelTriggersOf(node, channel);
        EXPECT_EQ(back.high, 1000) << channel;
        EXPECT_EQ(back.low, 0xABCD) << channel;
        record_test::ExpectSameBytesBut(node, before, {high, high + 1, high + 2, high + 3}, "triggers");
    }
}

// Unchecked arithmetic would do harm below zero too: channel -1 would put its triggers at 66 - 4 =
// 62, among the write sizes and the poll time, and its type at bit 11. Writes must leave the
// record alone and reads give zero triggers.
TEST(AnalogueRules, ChannelsBeyondTheFourReachNoByte)
{
    // Channel 4 would be the reserved byte and beyond the record.
    for (int channel : {-1, 4, 5, 1000}) {
        NodeRecord node = Patterned();
        const NodeRecord before = node;
        EXPECT_FALSE(IsAnalogueChannel(channel));
        node = WithChannelTriggers(node, channel, ChannelTriggers{0xFFFF, 0xFFFF});
        node = WithChannelTypeItem(node, channel, kTypeVoltage);
        node = WithChannelTypeItem(node, channel, kTypeCurrent);
        record_test::ExpectSameBytesBut(node, before, {}, "channel " + std::to_string(channel));
        const ChannelTriggers none = ChannelTriggersOf(node, channel);
        EXPECT_EQ(none.high, 0);
        EXPECT_EQ(none.low, 0);
        // All the type bits are set here, so Current can only be the answer for a channel that
        // does not exist.
        EXPECT_EQ(ChannelTypeItemOf(WithParams(0xFFFF), channel), kTypeCurrent);
    }
    for (int channel = 0; channel < kAnalogueChannels; ++channel)
        EXPECT_TRUE(IsAnalogueChannel(channel));
}

// The maximum is in the unit beside it, so the same stored number means millivolts or microamps
// depending on the type.
TEST(AnalogueRules, ThresholdRangeOfEachType)
{
    struct Case {
        int typeItem;
        int maximum;
        const char* unit;
    } cases[] = {
        {kTypeVoltage, 44000, "mV"},
        {kTypeCurrent, 20000, "uA"},
        // No type selected counts as Voltage.
        {-1, 44000, "mV"},
    };
    for (const Case& c : cases) {
        const ThresholdRange range = ThresholdRangeOfTypeItem(c.typeItem);
        EXPECT_EQ(range.maximum, c.maximum) << c.typeItem;
        EXPECT_STREQ(range.unit, c.unit) << c.typeItem;
    }
}

// The bound itself is still in range: 20000 stays for Current, while 20001 reads as 20000. Each
// word is limited on its own, and {0, 30000} passing unchanged shows that Low may exceed High.
TEST(AnalogueRules, WordsBeyondTheTypesRangeReadAsItsBound)
{
    struct Case {
        ChannelTriggers words;
        int typeItem;
        ChannelTriggers read;
    } cases[] = {
        {{20000, 19999}, kTypeCurrent, {20000, 19999}},
        {{20001, 65535}, kTypeCurrent, {20000, 20000}},
        {{44000, 20001}, kTypeVoltage, {44000, 20001}},
        {{44001, 65535}, kTypeVoltage, {44000, 44000}},
        {{0, 30000}, kTypeVoltage, {0, 30000}},
        {{50000, 0}, -1, {44000, 0}},
    };
    for (const Case& c : cases) {
        const ChannelTriggers read = TriggersWithinRange(c.words, c.typeItem);
        EXPECT_EQ(read.high, c.read.high) << c.words.high << " type " << c.typeItem;
        EXPECT_EQ(read.low, c.read.low) << c.words.low << " type " << c.typeItem;
    }
}

// kept is the pair in the record, shown what the spins first displayed, now what they hold at the
// end. In "High edited" 15000 differs from the 20000 shown and is taken, while Low still equals
// its 20000, so the stored 25000 survives. Without this, merely opening a record with words beyond
// the range would cut them down.
TEST(AnalogueRules, OnlyAnEditedSpinReplacesItsWord)
{
    struct Case {
        const char* what;
        ChannelTriggers kept, shown, now, after;
    } cases[] = {
        {"untouched, beyond the range shown", {30000, 25000}, {20000, 20000}, {20000, 20000}, {30000, 25000}},
        {"High edited", {30000, 25000}, {20000, 20000}, {15000, 20000}, {15000, 25000}},
        {"Low edited", {30000, 25000}, {20000, 20000}, {20000, 0}, {30000, 0}},
        {"both edited", {1, 2}, {1, 2}, {3, 4}, {3, 4}},
        {"untouched within the range", {100, 200}, {100, 200}, {100, 200}, {100, 200}},
    };
    for (const Case& c : cases) {
        const ChannelTriggers after = TriggersAfterEdits(c.kept, c.shown, c.now);
        EXPECT_EQ(after.high, c.after.high) << c.what;
        EXPECT_EQ(after.low, c.after.low) << c.what;
    }
}

// Loading leaves shown false for every channel, so a caller has to mark a channel before
// WithShownChannels writes it.
TEST(AnalogueRules, OnlyShownChannelsAreWrittenBack)
{
    NodeRecord node = WithParams(0xA5A5);
    const AnalogueChannels loaded = AnalogueChannelsOf(node);
    for (int c = 0; c < kAnalogueChannels; ++c) {
        const AnalogueChannel& channel = loaded[static_cast<size_t>(c)];
        EXPECT_EQ(channel.typeItem, ChannelTypeItemOf(node, c)) << c;
        EXPECT_EQ(channel.triggers.high, node.TriggerHigh(c)) << c;
        EXPECT_EQ(channel.triggers.low, node.TriggerLow(c)) << c;
        EXPECT_FALSE(channel.shown) << c;
    }

    // Nothing shown, nothing written.
    const NodeRecord before = node;
    node = WithShownChannels(node, loaded);
    record_test::ExpectSameBytesBut(node, before, {}, "none shown");

    // Channels 1 and 3 shown, with another type and other words; 0 and 2
    // changed but never shown.
    AnalogueChannels channels = loaded;
    for (AnalogueChannel& channel : channels) {
        // The type is flipped rather than set to one value, so that a wrongly written channel
        // changes its bit whichever type it had.
        channel.typeItem = channel.typeItem == kTypeVoltage ? kTypeCurrent : kTypeVoltage;
        channel.triggers = ChannelTriggers{0x1234, 0xFEDC};
    }
    channels[1].shown = true;
    channels[3].shown = true;
    node = WithShownChannels(node, channels);
    // Byte 2 holds the type bits, 70..73 are channel 1's triggers and 78..81 channel 3's. Channel
    // 2's 74..77 are left out and so must be unchanged.
    record_test::ExpectSameBytesBut(node, before, {2, 70, 71, 72, 73, 78, 79, 80, 81}, "1 and 3 shown");
    // The top digit 0xA has the bits of channels 1 and 3 set, both Voltage. Flipped to Current
    // they clear, giving 0x05A5; had channels 0 and 2 been written too, the digit would be 5.
    EXPECT_EQ(node.ProtocolParams(), 0xA5A5 ^ 0xA000);
    for (int c : {1, 3}) {
        EXPECT_EQ(node.TriggerHigh(c), 0x1234) << c;
        EXPECT_EQ(node.TriggerLow(c), 0xFEDC) << c;
    }
}
