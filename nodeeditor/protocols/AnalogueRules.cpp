/*
 * Reads the analogue fields out of a node record and writes them into copies of it, leaving the
 * record passed in unchanged. The page loads through AnalogueChannelsOf, adjusts the channels with
 * TriggersAfterEdits and TriggersWithinRange, and saves through WithShownChannels and
 * WithAnalogueSettings. The type bits and the node settings share protocolParams but occupy
 * different bits, so either group can be written without disturbing the other.
 */
#include "nodeeditor/protocols/AnalogueRules.h"

#include "config/FlagPair.h"

#include <algorithm>

namespace {

// Places in protocolParams.
constexpr int kNoDataFirstBit = 0;
constexpr int kNoDataSecondBit = 1;
constexpr uint16_t kTriggersModeBit = 1u << 2;
constexpr uint16_t kActiveLowBit = 1u << 7;
constexpr int kFirstVoltageBit = 12;

uint16_t WithBit(uint16_t word, uint16_t bit, bool set)
{
    return static_cast<uint16_t>(set ? (word | bit) : (word & ~bit));
}

uint16_t VoltageBit(int channel)
{
    // Channels 0..3 map to bits 12..15, so channel 2 is 0x4000. Callers check the channel first,
    // because a higher one has no bit in the word and a negative one could reach the settings
    // bits.
    return static_cast<uint16_t>(1u << (kFirstVoltageBit + channel));
}

}  // namespace

bool IsAnalogueChannel(int channel)
{
    return channel >= 0 && channel < kAnalogueChannels;
}

AnalogueSettings AnalogueSettingsOf(const NodeRecord& node)
{
    const uint16_t params = node.ProtocolParams();
    AnalogueSettings settings;
    settings.modeItem = (params & kTriggersModeBit) ? kModeTriggers : kModeReadings;
    settings.activeLow = (params & kActiveLowBit) != 0;
    settings.noData = GetFlagPair(params, kNoDataFirstBit, kNoDataSecondBit);
    return settings;
}

NodeRecord WithAnalogueSettings(const NodeRecord& node, const AnalogueSettings& settings)
{
    uint16_t params = node.ProtocolParams();
    // Only an exact match sets the bit, so a list without a selection is stored as Readings.
    params = WithBit(params, kTriggersModeBit, settings.modeItem == kModeTriggers);
    params = WithBit(params, kActiveLowBit, settings.activeLow);
    params = SetFlagPair(params, kNoDataFirstBit, kNoDataSecondBit, settings.noData);
    NodeRecord written = node;
    written.SetWord(NodeRecord::kProtocolParams, params);
    return written;
}

int ChannelTypeItemOf(const NodeRecord& node, int channel)
{
    // The range check must come first, since VoltageBit makes none of its own.
    if (IsAnalogueChannel(channel) && (node.ProtocolParams() & VoltageBit(channel)))
        return kTypeVoltage;
    return kTypeCurrent;
}

NodeRecord WithChannelTypeItem(const NodeRecord& node, int channel, int typeItem)
{
    NodeRecord written = node;
    if (IsAnalogueChannel(channel)) {
        written.SetWord(NodeRecord::kProtocolParams,
                        WithBit(node.ProtocolParams(), VoltageBit(channel), typeItem == kTypeVoltage));
    }
    return written;
}

ChannelTriggers ChannelTriggersOf(const NodeRecord& node, int channel)
{
    if (!IsAnalogueChannel(channel))
        return ChannelTriggers{0, 0};
    return ChannelTriggers{node.TriggerHigh(channel), node.TriggerLow(channel)};
}

NodeRecord WithChannelTriggers(const NodeRecord& node, int channel, const ChannelTriggers& triggers)
{
    NodeRecord written = node;
    if (IsAnalogueChannel(channel)) {
        written.SetTriggerHigh(channel, triggers.high);
        written.SetTriggerLow(channel, triggers.low);
    }
    return written;
}

ThresholdRange ThresholdRangeOfTypeItem(int typeItem)
{
    // Must agree with ChannelTypeItemOf on the item numbers; a missing selection (-1) falls
    // through to the voltage range.
    if (typeItem == kTypeCurrent)
        return ThresholdRange{20000, wxTRANSLATE("uA")};
    return ThresholdRange{44000, wxTRANSLATE("mV")};
}

ChannelTriggers TriggersWithinRange(const ChannelTriggers& triggers, int typeItem)
{
    const int maximum = ThresholdRangeOfTypeItem(typeItem).maximum;
    // The comparison is made in int and both maxima fit 16 bits, so the cast loses nothing. For a
    // Current channel 30000 becomes 20000 and 5000 stays.
    return ChannelTriggers{static_cast<uint16_t>(std::min<int>(triggers.high, maximum)),
                           static_cast<uint16_t>(std::min<int>(triggers.low, maximum))};
}

ChannelTriggers TriggersAfterEdits(const ChannelTriggers& kept, const ChannelTriggers& shown,
                                   const ChannelTriggers& now)
{
    // High and low are judged separately. With 60000 kept and 44000 shown, a reading of 44000
    // returns 60000, while a reading of 43000 returns 43000.
    return ChannelTriggers{now.high != shown.high ? now.high : kept.high,
                           now.low != shown.low ? now.low : kept.low};
}

AnalogueChannels AnalogueChannelsOf(const NodeRecord& node)
{
    AnalogueChannels channels;
    for (int c = 0; c < kAnalogueChannels; ++c) {
        AnalogueChannel& channel = channels[static_cast<size_t>(c)];
        // The words are taken unclamped, so a value beyond the type's range is still there if the
        // user changes the type.
        channel = AnalogueChannel{ChannelTypeItemOf(node, c), ChannelTriggersOf(node, c), false};
    }
    return channels;
}

NodeRecord WithShownChannels(const NodeRecord& node, const AnalogueChannels& channels)
{
    NodeRecord written = node;
    for (int c = 0; c < kAnalogueChannels; ++c) {
        const AnalogueChannel& channel = channels[static_cast<size_t>(c)];
        if (!channel.shown)
            continue;
        // Each step starts from written, not node; starting from node again would drop the
        // channels already written.
        written = WithChannelTypeItem(written, c, channel.typeItem);
        written = WithChannelTriggers(written, c, channel.triggers);
    }
    return written;
}
