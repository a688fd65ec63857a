#ifndef VHC_NODEEDITOR_PROTOCOLS_ANALOGUERULES_H
#define VHC_NODEEDITOR_PROTOCOLS_ANALOGUERULES_H

// The Analogue Master node's fields: the mode, active-low and no-data bits
// of protocolParams, and per input channel its type bit (bit 12 + channel)
// and its two trigger words.  Lists are given by item index; the items
// themselves are untranslated texts.  The fields reach beyond the
// parameter word, so each group is read from the record and written into
// a copy of it that keeps every other byte.

#include "config/ConfigImage.h"

#include <wx/intl.h>

#include <array>
#include <cstdint>

constexpr int kAnalogueChannels = 4;

inline constexpr const char* kAnalogueModeItems[] = {
    wxTRANSLATE("Triggers"),
    wxTRANSLATE("Readings"),
};
enum AnalogueModeItem { kModeTriggers = 0, kModeReadings = 1 };

inline constexpr const char* kAnalogueChannelItems[] = {
    wxTRANSLATE("Ch 1"),
    wxTRANSLATE("Ch 2"),
    wxTRANSLATE("Ch 3"),
    wxTRANSLATE("Ch 4"),
};
static_assert(sizeof kAnalogueChannelItems / sizeof kAnalogueChannelItems[0] == kAnalogueChannels,
              "one item per input channel");

inline constexpr const char* kAnalogueTypeItems[] = {
    wxTRANSLATE("Voltage"),
    wxTRANSLATE("Current"),
};
enum AnalogueTypeItem { kTypeVoltage = 0, kTypeCurrent = 1 };

bool IsAnalogueChannel(int channel);

// The settings of the whole node, as the Mode, Active low and no-data
// lists show them.
struct AnalogueSettings {
    int modeItem;
    bool activeLow;
    int noData;
};

AnalogueSettings AnalogueSettingsOf(const NodeRecord& node);

// Bit 2 is set only for the Triggers item, bit 7 follows activeLow and the
// no-data pair takes bits 1..0; every other bit of protocolParams is kept.
NodeRecord WithAnalogueSettings(const NodeRecord& node, const AnalogueSettings& settings);

// The Type item of a channel: Voltage when its bit is set, else Current
// (also for a channel outside 0..3).
int ChannelTypeItemOf(const NodeRecord& node, int channel);

// The channel's bit set for the Voltage item and cleared for anything
// else; no other bit changes.  A channel outside 0..3 changes nothing.
NodeRecord WithChannelTypeItem(const NodeRecord& node, int channel, int typeItem);

struct ChannelTriggers {
    uint16_t high;
    uint16_t low;
};

// Both words of a channel; zero for a channel outside 0..3.
ChannelTriggers ChannelTriggersOf(const NodeRecord& node, int channel);

// Both words of a channel written and nothing else; a channel outside
// 0..3 writes nothing.
NodeRecord WithChannelTriggers(const NodeRecord& node, int channel, const ChannelTriggers& triggers);

// What the thresholds of a Type item are counted in and how far they go
// (from 0): a Current channel in uA up to 20000, anything else in mV up to
// 44000.  unit is untranslated.
struct ThresholdRange {
    int maximum;
    const char* unit;
};

ThresholdRange ThresholdRangeOfTypeItem(int typeItem);

// The words as a channel of the Type item stores them: each beyond the
// type's range counts as the range's bound.
ChannelTriggers TriggersWithinRange(const ChannelTriggers& triggers, int typeItem);

// The words of the channel on show once the user has had the spin
// controls: a spin whose value is no longer the one it was given (shown)
// was edited and gives its value (now); an untouched one leaves the word
// kept, which may lie beyond the spin's range.
ChannelTriggers TriggersAfterEdits(const ChannelTriggers& kept, const ChannelTriggers& shown,
                                   const ChannelTriggers& now);

// One channel as the Analogue page holds it between loading and saving.
// Only a channel the page has shown is written back, so one never shown
// keeps the record's bit and words whatever they are.
struct AnalogueChannel {
    int typeItem;
    ChannelTriggers triggers;
    bool shown;
};

using AnalogueChannels = std::array<AnalogueChannel, kAnalogueChannels>;

// Every channel's Type item and words, none of them shown yet.
AnalogueChannels AnalogueChannelsOf(const NodeRecord& node);

// The type bit and both words of every shown channel; nothing else.
NodeRecord WithShownChannels(const NodeRecord& node, const AnalogueChannels& channels);

#endif
