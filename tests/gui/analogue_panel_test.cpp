// The Analogue Master protocol page: its controls, loading and saving a
// record, the channel switch and the type flip that keep every channel's
// words on the page until it is saved, on a hosted page and inside the
// real node editor.
#include "config/ConfigData.h"
#include "nodeeditor/EditNodeDialog.h"
#include "nodeeditor/protocols/AnalogueRules.h"
#include "nodeeditor/protocols/EditProtocolAnalogueMaster.h"

#include "panel_helpers.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>
#include <utility>
#include <vector>

using panel_test::Bytes;
using panel_test::ExpectSameBytesBut;
using panel_test::Patterned;
namespace at = record_test::at;

namespace {

using Page = panel_test::Hosted<EditProtocolAnalogueMaster>;

// Protocol numbers start at 1 while the editor's protocol list and its array of pages start at 0,
// hence the subtraction here and again where a test chooses a protocol in the dialog.
constexpr int kAnalogueIndex = PROTOCOL_ANALOGUE_MASTER - 1;
constexpr int kNullIndex = PROTOCOL_NULL - 1;

// An Analogue Master record (every byte different otherwise) with the
// given protocolParams and channel words.
NodeRecord Analogue(uint16_t params, std::vector<std::pair<uint16_t, uint16_t>> words = {})
{
    // The base pattern gives the bytes outside the named words recognisable values, so a stray
    // write shows up when the record is compared with its copy. Channels beyond the given words
    // keep their pattern values.
    NodeRecord node = Patterned(PROTOCOL_ANALOGUE_MASTER, PORT_TCP_SERVER);
    // The bits of this word, as the tests below use them: 0 and 1 choose the no-data behaviour, 2
    // is set for Triggers and clear for Readings, 7 is active low, and 12 to 15 are set when
    // channels 1 to 4 are Voltage. So 0x1084 is Triggers, active low, channel 1 on Voltage and the
    // other three on Current.
    node.SetWord(at::protocolParams, params);
    for (size_t c = 0; c < words.size(); ++c) {
        node.SetWord(at::triggerHigh(static_cast<int>(c)), words[c].first);
        node.SetWord(at::triggerLow(static_cast<int>(c)), words[c].second);
    }
    return node;
}

// Reads one flag of protocolParams, counted from the least significant bit. Bit(node, 13) tells
// whether the second channel is Voltage.
bool Bit(const NodeRecord& node, int bit)
{
    return (node.ProtocolParams() >> bit) & 1;
}

// What the channel controls show.
struct Shown {
    int type;
    const char* unit;
    // One upper bound serves both spin controls, so this struct can't describe a fresh page, where
    // High stops at 44000 and Low at 40000.
    int maximum;
    int high;
    int low;
};

// Uses only non-fatal checks, so one wrong control still lets the others be reported. The context
// is the one clue to which step failed, because the failing line is the same for all callers.
void ExpectShown(EditProtocolAnalogueMaster* page, const Shown& shown, const std::string& context)
{
    EXPECT_EQ(page->ChoiceType->GetSelection(), shown.type) << context;
    EXPECT_EQ(page->StaticTextTriggerHighUnit->GetLabel(), shown.unit) << context;
    EXPECT_EQ(page->StaticTextTriggerLowUnit->GetLabel(), shown.unit) << context;
    EXPECT_EQ(page->SpinCtrlHigh->GetMin(), 0) << context;
    EXPECT_EQ(page->SpinCtrlLow->GetMin(), 0) << context;
    EXPECT_EQ(page->SpinCtrlHigh->GetMax(), shown.maximum) << context;
    EXPECT_EQ(page->SpinCtrlLow->GetMax(), shown.maximum) << context;
    EXPECT_EQ(page->SpinCtrlHigh->GetValue(), shown.high) << context;
    EXPECT_EQ(page->SpinCtrlLow->GetValue(), shown.low) << context;
}

// The five controls that only triggers use.
std::vector<wxWindow*> ChannelControls(EditProtocolAnalogueMaster* page)
{
    return {page->CheckBoxActiveLow, page->ChoiceChannel, page->ChoiceType, page->SpinCtrlHigh, page->SpinCtrlLow};
}

using AnaloguePage = panel_test::PageTest;

}  // namespace

TEST_F(AnaloguePage, ControlsInOrderWithTheirStartingValues)
{
    using P = EditProtocolAnalogueMaster;
    // A new page with no record loaded: the values checked below are those that a record of
    // another protocol leaves on show and that a save then stores.
    Page page;
    // What each control shows is checked one by one below.
    panel_test::ExpectBuiltAs(page, "id",
                              {
                                  {"ID_STATICTEXT1", P::ID_STATICTEXT1},
                                  {"ID_CHOICEMODE", P::ID_CHOICEMODE},
                                  {"ID_CHECKBOXACTIVELOW", P::ID_CHECKBOXACTIVELOW},
                                  {"ID_STATICTEXT5", P::ID_STATICTEXT5},
                                  {"ID_CHOICECHANNEL", P::ID_CHOICECHANNEL},
                                  {"ID_STATICTEXT2", P::ID_STATICTEXT2},
                                  {"ID_STATICTEXT3", P::ID_STATICTEXT3},
                                  {"ID_CHOICETYPE", P::ID_CHOICETYPE},
                                  {"ID_STATICTEXT4", P::ID_STATICTEXT4},
                                  {"ID_SPINCTRLHIGH", P::ID_SPINCTRLHIGH},
                                  {"ID_STATICTEXTTRIGGERHIGHUNIT", P::ID_STATICTEXTTRIGGERHIGHUNIT},
                                  {"ID_STATICTEXT6", P::ID_STATICTEXT6},
                                  {"ID_SPINCTRLLOW", P::ID_SPINCTRLLOW},
                                  {"ID_STATICTEXTTRIGGERLOWUNIT", P::ID_STATICTEXTTRIGGERLOWUNIT},
                                  {"ID_CHOICENODATA", P::ID_CHOICENODATA},
                                  {"ID_PANEL1", P::ID_PANEL1},
                              });
    // The page has no channel words of its own until a load or a save gives it a record. Until
    // then a channel change has nothing to show and is ignored.
    EXPECT_FALSE(page->channels.has_value());
    EXPECT_EQ(page->currentChannel, 0);

    const std::pair<wxStaticText*, const char*> labels[] = {
        {page->StaticText1, "Mode"}, {page->StaticText5, "Channel"}, {page->StaticText2, "Type"},
        {page->StaticText3, "Trigger"}, {page->StaticText4, "High"},   {page->StaticText6, "Low"},
    };
    for (const auto& label : labels)
        EXPECT_EQ(label.first->GetLabel(), label.second);
    // The two boxes are found by walking the panel's children. Comparing the whole vector checks
    // their number and order as well as their labels.
    std::vector<wxString> boxes;
    for (wxWindow* child : page->Panel1->GetChildren()) {
        if (wxStaticBox* box = dynamic_cast<wxStaticBox*>(child))
            boxes.push_back(box->GetLabel());
    }
    EXPECT_EQ(boxes, (std::vector<wxString>{"Inputs", "Triggers"}));

    const std::pair<wxChoice*, std::vector<wxString>> lists[] = {
        {page->ChoiceMode, {"Triggers", "Readings"}},
        {page->ChoiceChannel, {"Ch 1", "Ch 2", "Ch 3", "Ch 4"}},
        {page->ChoiceType, {"Voltage", "Current"}},
        {page->ChoiceNoData,
         {"Don't send anything when no data", "Send all 0's when no data", "Send last known when no data"}},
    };
    for (const auto& list : lists) {
        // The array is built from a count and a pointer to the first string, so a missing, extra
        // or reordered item fails the comparison. The order matters because the selection index is
        // what the page turns into record bits.
        EXPECT_EQ(list.first->GetStrings(), wxArrayString(list.second.size(), list.second.data()))
            << list.first->GetName();
        EXPECT_EQ(list.first->GetSelection(), 0) << list.first->GetName();
    }
    EXPECT_EQ(page->CheckBoxActiveLow->GetLabel(), "Active low");
    EXPECT_FALSE(page->CheckBoxActiveLow->GetValue());

    EXPECT_EQ(page->SpinCtrlHigh->GetMax(), 44000);
    EXPECT_EQ(page->SpinCtrlHigh->GetValue(), 20000);
    // The text is checked apart from the value, since it is what the user sees in the field.
    EXPECT_EQ(page->SpinCtrlHigh->GetTextValue(), "20000");
    // Low starts with a smaller maximum than High. It takes High's maximum once a type has been
    // shown, by a load, a type change or a channel change.
    EXPECT_EQ(page->SpinCtrlLow->GetMax(), 40000);
    EXPECT_EQ(page->SpinCtrlLow->GetValue(), 5000);
    EXPECT_EQ(page->SpinCtrlLow->GetTextValue(), "5000");
    EXPECT_EQ(page->SpinCtrlHigh->GetMin(), 0);
    EXPECT_EQ(page->SpinCtrlLow->GetMin(), 0);
    EXPECT_EQ(page->StaticTextTriggerHighUnit->GetLabel(), "mV");
    EXPECT_EQ(page->StaticTextTriggerLowUnit->GetLabel(), "mV");

    // Both units shown, and in Readings mode.
    Choose(page->ChoiceType, kTypeCurrent);
    // Leaves the page with the uA labels and with the channel controls disabled, so the layout
    // check covers a state other than the one the page was built in.
    Choose(page->ChoiceMode, kModeReadings);
    page.frame->SendSizeEvent();
    frame_test::Settle();
    panel_test::ExpectWholeAndUsable(page.frame, "Current, Readings");
}

// Loading a record of another protocol leaves the controls at their starting values, since its
// words were not written as analogue settings. Saving then turns that same record into an Analogue
// Master one, using what the page shows for channel 1.
TEST_F(AnaloguePage, RecordOfAnotherProtocolIsKeptAndSavedAsTheFreshPageShows)
{
    for (uint8_t protocol : {0, 1, 5, 11, 13, 255}) {
        // The cast makes the message print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << "protocol " << int(protocol));
        // A new page per protocol, so that what an earlier round loaded or saved can't account for
        // the values seen.
        Page page;
        NodeRecord node = Patterned(protocol, PORT_MODEM);
        const NodeRecord before = node;
        EXPECT_TRUE(page->LoadFromNode(node));
        EXPECT_EQ(Bytes(node), Bytes(before)) << "loading writes nothing";
        EXPECT_EQ(page->ChoiceMode->GetSelection(), kModeTriggers);
        EXPECT_EQ(page->SpinCtrlHigh->GetMax(), 44000);
        EXPECT_EQ(page->SpinCtrlLow->GetMax(), 40000) << "no type was shown";
        EXPECT_EQ(page->ChoiceType->GetSelection(), kTypeVoltage);
        EXPECT_EQ(page->SpinCtrlHigh->GetValue(), 20000);
        EXPECT_EQ(page->SpinCtrlLow->GetValue(), 5000);

        EXPECT_TRUE(page->SaveToNode(node));
        // Byte 0 is the protocol, 1 and 2 are protocolParams with the low byte first, 66 and 67
        // are High of channel 1, and 68 and 69 its Low. The words of channels 2 to 4 must come
        // through unchanged although the record changes protocol.
        ExpectSameBytesBut(node, before, {0, 1, 2, 66, 67, 68, 69});
        EXPECT_EQ(node.Protocol(), PROTOCOL_ANALOGUE_MASTER);
        EXPECT_TRUE(Bit(node, 2));
        EXPECT_FALSE(Bit(node, 7));
        EXPECT_FALSE(Bit(node, 0));
        EXPECT_FALSE(Bit(node, 1));
        EXPECT_TRUE(Bit(node, 12));
        // Bits 3..6, 8..11 and 13..15 as the previous protocol left them.
        EXPECT_EQ(node.ProtocolParams() & 0xEF78, before.ProtocolParams() & 0xEF78);
        EXPECT_EQ(node.TriggerHigh(0), 20000);
        EXPECT_EQ(node.TriggerLow(0), 5000);
    }
}

TEST_F(AnaloguePage, SavedWithNoLoadBeforeItStoresWhatALoadedPageDoes)
{
    // The node editor always loads first; a page saved without it must
    // still find its other channels in the record, not invent them.
    for (uint8_t protocol : {0, 5, 13}) {
        SCOPED_TRACE(testing::Message() << "protocol " << int(protocol));
        NodeRecord node = Patterned(protocol, PORT_MODEM);
        // Bits 13 to 15 make channels 2 to 4 Voltage, which is why Ch 2 is expected in mV at the
        // end. Bit 12 is clear, yet channel 1 is saved as Voltage because the page shows it so.
        node.SetWord(at::protocolParams, 0xE000);
        // This copy takes the usual route of load then save and becomes the reference for the
        // record that is saved without a load.
        NodeRecord loadedFirst = node;
        {
            Page page;
            page->LoadFromNode(loadedFirst);
            page->SaveToNode(loadedFirst);
        }
        Page page;
        page->SaveToNode(node);
        EXPECT_EQ(Bytes(node), Bytes(loadedFirst));
        // The save has given the page its channels, so this switch works, unlike one made on a
        // page that has neither loaded nor saved a record. The words shown must be the record's
        // own.
        Choose(page->ChoiceChannel, 1);
        ExpectShown(page.panel, Shown{kTypeVoltage, "mV", 44000, node.TriggerHigh(1), node.TriggerLow(1)}, "Ch 2");
    }
}

// Each row gives a params word, the two words of channel 1 and what the controls must then show.
// In 0x0FFB bit 2 is clear, giving Readings; bit 7 is set, giving active low; bit 12 is clear,
// giving Current, so 30000 and 65535 both show as 20000.
TEST_F(AnaloguePage, LoadShowsTheRecord)
{
    struct Case {
        uint16_t params;
        uint16_t high, low;  // channel 0
        int mode;
        bool activeLow;
        // Bits 0 and 1 taken together: 0, 1 and 2 select that item, while 3 shows as item 1, as
        // the rows with 0x1007, 0x0FFB and 0xFFFF expect.
        int noData;
        Shown shown;
    } cases[] = {
        {0x1084, 1234, 567, kModeTriggers, true, 0, {kTypeVoltage, "mV", 44000, 1234, 567}},
        {0x0001, 15000, 300, kModeReadings, false, 1, {kTypeCurrent, "uA", 20000, 15000, 300}},
        {0xE006, 0, 20000, kModeTriggers, false, 2, {kTypeCurrent, "uA", 20000, 0, 20000}},
        {0x1007, 44000, 44001, kModeTriggers, false, 1, {kTypeVoltage, "mV", 44000, 44000, 44000}},
        // Stored words beyond the type's range show as its bound.
        {0x0FFB, 30000, 65535, kModeReadings, true, 1, {kTypeCurrent, "uA", 20000, 20000, 20000}},
        {0xFFFF, 65535, 50000, kModeTriggers, true, 1, {kTypeVoltage, "mV", 44000, 44000, 44000}},
    };
    for (const Case& c : cases) {
        const std::string context = testing::PrintToString(c.params);
        Page page;
        // A page that already showed something else shows the record all
        // the same.
        Choose(page->ChoiceType, c.shown.type == kTypeVoltage ? kTypeCurrent : kTypeVoltage);
        // Mode and type are first set to the opposite of what the record holds. A load that forgot
        // to set either one would otherwise pass whenever the starting value happened to match.
        Choose(page->ChoiceMode, c.mode == kModeTriggers ? kModeReadings : kModeTriggers);
        NodeRecord node = Analogue(c.params, {{c.high, c.low}});
        const NodeRecord before = node;
        EXPECT_TRUE(page->LoadFromNode(node));
        // Showing a word cut to its range must not write the cut value back: a stored 65535 stays
        // 65535 in the record until the page is saved.
        EXPECT_EQ(Bytes(node), Bytes(before)) << context;
        EXPECT_EQ(page->currentChannel, 0);
        EXPECT_EQ(page->ChoiceMode->GetSelection(), c.mode) << context;
        EXPECT_EQ(page->CheckBoxActiveLow->GetValue(), c.activeLow) << context;
        EXPECT_EQ(page->ChoiceNoData->GetSelection(), c.noData) << context;
        EXPECT_EQ(page->ChoiceChannel->GetSelection(), 0) << context;
        ExpectShown(page.panel, c.shown, context);
        for (wxWindow* control : ChannelControls(page.panel))
            EXPECT_EQ(control->IsEnabled(), c.mode == kModeTriggers) << context << " " << control->GetName();
    }
}

TEST_F(AnaloguePage, LoadShowsTheChannelTheListShows)
{
    // Loading keeps the Channel item and shows that channel of the record.
    Page page;
    // Channel 3 is Voltage here (bit 14 set) and Current in the second record (bit 14 clear), so a
    // type or range left over from the first load would be noticed.
    NodeRecord first = Analogue(0x4004, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    page->LoadFromNode(first);
    Choose(page->ChoiceChannel, 2);
    NodeRecord second = Analogue(0x1004, {{11, 12}, {13, 14}, {30000, 16}, {17, 18}});
    const NodeRecord before = second;
    page->LoadFromNode(second);
    EXPECT_EQ(page->ChoiceChannel->GetSelection(), 2);
    EXPECT_EQ(page->currentChannel, 2);
    // The second record holds 30000 for High of channel 3. Under Current it shows as 20000, while
    // 16 is within range and shows as it is.
    ExpectShown(page.panel, Shown{kTypeCurrent, "uA", 20000, 20000, 16}, "channel 3");
    EXPECT_EQ(Bytes(second), Bytes(before));
}

TEST_F(AnaloguePage, ChannelSwitchKeepsEachChannelOnThePageUntilSaved)
{
    for (bool secondIsVoltage : {false, true}) {
        SCOPED_TRACE(testing::Message() << "bit 13 " << secondIsVoltage);
        Page page;
        // Channel 1 is Voltage in both rounds, and bit 13 decides whether the switch to channel 2
        // also changes the unit and the range.
        const uint16_t params = static_cast<uint16_t>(0x1004 | (secondIsVoltage ? 0x2000 : 0));
        // Channel 3 is Current (bit 14 clear) yet holds words far above 20000. Since it is never
        // shown, the save must leave them whole, and their bytes are absent from the list checked
        // at the end.
        NodeRecord node = Analogue(params, {{20, 30}, {12000, 3000}, {40000, 40001}, {1, 2}});
        const NodeRecord loaded = node;
        page->LoadFromNode(node);
        // This edit is in the spin control alone. The switch that follows has to take it over
        // before the controls are filled with channel 2.
        SpinTo(page->SpinCtrlHigh, 1000);

        Choose(page->ChoiceChannel, 1);
        ExpectSameBytesBut(node, loaded, {}, "a channel change writes nothing");
        EXPECT_EQ(page->currentChannel, 1);
        ExpectShown(page.panel,
                    secondIsVoltage ? Shown{kTypeVoltage, "mV", 44000, 12000, 3000}
                                    : Shown{kTypeCurrent, "uA", 20000, 12000, 3000},
                    "Ch 2");

        // The first channel shows again as it was left.
        SpinTo(page->SpinCtrlLow, 77);
        Choose(page->ChoiceType, secondIsVoltage ? kTypeCurrent : kTypeVoltage);
        Choose(page->ChoiceChannel, 0);
        ExpectSameBytesBut(node, loaded, {}, "nor does the way back");
        // High is the edited 1000 and Low the loaded 30, so the words come from the page and not
        // from a second reading of the record, which still holds 20.
        ExpectShown(page.panel, Shown{kTypeVoltage, "mV", 44000, 1000, 30}, "Ch 1 again");

        // Saving stores both channels, each into its own place.
        page->SaveToNode(node);
        // 1000 is 0x03E8. Checking the two bytes by hand fixes the low-byte-first order without
        // relying on the record's own accessors.
        EXPECT_EQ(node.bytes[66], 0xE8);
        EXPECT_EQ(node.bytes[67], 0x03);
        EXPECT_EQ(node.TriggerLow(0), 30);
        EXPECT_EQ(node.TriggerHigh(1), 12000);
        EXPECT_EQ(node.TriggerLow(1), 77);
        // The type was flipped while channel 2 was on show, so its bit must be the opposite of the
        // one loaded, while bit 12 of channel 1 stays set.
        EXPECT_EQ(Bit(node, 13), !secondIsVoltage);
        EXPECT_TRUE(Bit(node, 12));
        // Only the upper byte of protocolParams is listed, because mode, active low and no-data
        // lie in the lower one and were not touched. High of channel 1 (66, 67) and Low of channel
        // 2 (72, 73) are the two edited words.
        ExpectSameBytesBut(node, loaded, {2, 66, 67, 72, 73});
    }
}

TEST_F(AnaloguePage, ChannelSwitchLeavesEveryRecordAlone)
{
    // A record of another protocol gives the channels the page has not
    // shown yet, and keeps every byte.
    Page page;
    NodeRecord node = Patterned(PROTOCOL_HOST_SLAVE, PORT_SPI);
    // With bit 13 set channel 2 reads as Voltage. The other flags are clear, so channel 1 would be
    // Current if its type were read from here rather than kept as the page shows it.
    node.SetWord(at::protocolParams, 0x2000);
    node.SetWord(at::triggerHigh(1), 300);
    node.SetWord(at::triggerLow(1), 200);
    const NodeRecord before = node;
    page->LoadFromNode(node);
    Choose(page->ChoiceChannel, 1);
    ExpectShown(page.panel, Shown{kTypeVoltage, "mV", 44000, 300, 200}, "Ch 2 of the loaded record");
    SpinTo(page->SpinCtrlHigh, 4000);
    Choose(page->ChoiceChannel, 0);
    ExpectShown(page.panel, Shown{kTypeVoltage, "mV", 44000, 20000, 5000}, "Ch 1 as the fresh page showed it");
    ExpectSameBytesBut(node, before, {}, "loaded record");

    // Saving writes the channels shown into the record saved to, the
    // others stay as that record has them, and no later switch reaches
    // either record.
    NodeRecord other = Patterned(PROTOCOL_ANALOGUE_MASTER, PORT_TCP_SERVER, 0x11);
    // Channels 3 and 4 are Voltage in this record but Current in the loaded one, which makes it
    // visible from which record their type bits come.
    other.SetWord(at::protocolParams, 0xC004);
    const NodeRecord otherBefore = other;
    page->SaveToNode(other);
    const NodeRecord afterSave = other;
    ExpectSameBytesBut(other, otherBefore, {2, 66, 67, 68, 69, 70, 71, 72, 73});
    // 0xC004 gains bits 12 and 13 from the two channels that were shown, and bits 14 and 15 stay
    // as this record had them: 0xF004.
    EXPECT_EQ(other.ProtocolParams(), 0xF004);
    EXPECT_EQ(other.TriggerHigh(0), 20000);
    EXPECT_EQ(other.TriggerLow(0), 5000);
    EXPECT_EQ(other.TriggerHigh(1), 4000);
    EXPECT_EQ(other.TriggerLow(1), 200);
    Choose(page->ChoiceChannel, 3);
    SpinTo(page->SpinCtrlLow, 9);
    Choose(page->ChoiceChannel, 2);
    ExpectSameBytesBut(node, before, {}, "loaded record after the save");
    ExpectSameBytesBut(other, afterSave, {}, "saved record");
}

TEST_F(AnaloguePage, ChannelChangeBeforeAnyRecordDoesNothing)
{
    Page page;
    SpinTo(page->SpinCtrlHigh, 1234);
    Choose(page->ChoiceType, kTypeCurrent);
    Choose(page->ChoiceChannel, 2);
    EXPECT_FALSE(page->channels.has_value());
    // The Channel list itself now stands at its third item, but the page still counts the controls
    // as those of channel 1. The typed 1234 therefore stays on show and isn't filed under another
    // channel.
    EXPECT_EQ(page->currentChannel, 0);
    // Choosing Current lowered the maximum to 20000, and 1234 and 5000 both fit below it, so
    // neither is cut.
    ExpectShown(page.panel, Shown{kTypeCurrent, "uA", 20000, 1234, 5000}, "nothing shown");
}

TEST_F(AnaloguePage, ThresholdsBeyondTheTypesRangeAreStoredAsItsBound)
{
    {
        // The High control holds 30000 when the type narrows the range, so it drops to 20000 at
        // once. Going to Ch 2 and back must then bring back 20000 and not the 30000 typed earlier.
        SCOPED_TRACE("Voltage to Current with High at 30000");
        Page page;
        NodeRecord node = Analogue(0x1004, {{100, 200}});
        page->LoadFromNode(node);
        SpinTo(page->SpinCtrlHigh, 30000);
        Choose(page->ChoiceType, kTypeCurrent);
        Choose(page->ChoiceChannel, 1);
        Choose(page->ChoiceChannel, 0);
        ExpectShown(page.panel, Shown{kTypeCurrent, "uA", 20000, 20000, 200}, "Ch 1 again");
        page->SaveToNode(node);
        EXPECT_EQ(node.TriggerHigh(0), 20000);
        EXPECT_EQ(node.TriggerLow(0), 200);
        EXPECT_FALSE(Bit(node, 12));
    }
    {
        SCOPED_TRACE("50000 on Voltage channels");
        Page page;
        // All four channels are Voltage here. The load shows channel 1 and the switch shows
        // channel 2, so those two are cut to 44000, the 45000 included.
        NodeRecord node = Analogue(0xF004, {{50000, 50000}, {50000, 45000}, {50000, 50000}, {50000, 50000}});
        page->LoadFromNode(node);
        Choose(page->ChoiceChannel, 1);
        page->SaveToNode(node);
        EXPECT_EQ(node.TriggerHigh(0), 44000);
        EXPECT_EQ(node.TriggerLow(0), 44000);
        EXPECT_EQ(node.TriggerHigh(1), 44000);
        EXPECT_EQ(node.TriggerLow(1), 44000);
        // Never shown, never cut.
        for (int c : {2, 3}) {
            EXPECT_EQ(node.TriggerHigh(c), 50000) << c;
            EXPECT_EQ(node.TriggerLow(c), 50000) << c;
        }
    }
    {
        // Coming from a Current channel, a Voltage channel's words above
        // 20000 are shown and stored whole, and a Current channel's words
        // are cut to 20000 coming from a Voltage one.
        struct Case {
            uint16_t params;
            int type;
            uint16_t stored;
        } cases[] = {
            {0x2004, kTypeVoltage, 30000},
            {0x1004, kTypeCurrent, 20000},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "from channel 1 of params " << c.params);
            Page page;
            NodeRecord node = Analogue(c.params, {{10, 20}, {30000, 25000}});
            // The controls now have the range of channel 1. The switch has to set the range of
            // channel 2 before its values: filled in first under a Current range, 30000 would be
            // cut to 20000 and then stored that way.
            page->LoadFromNode(node);
            Choose(page->ChoiceChannel, 1);
            // Low is stored as 25000 in both cases: it fits the Voltage range and is cut to 20000
            // by the Current one.
            const int shownLow = c.stored == 30000 ? 25000 : 20000;
            ExpectShown(page.panel,
                        Shown{c.type, c.type == kTypeVoltage ? "mV" : "uA", c.type == kTypeVoltage ? 44000 : 20000,
                              c.stored, shownLow},
                        "Ch 2");
            page->SaveToNode(node);
            EXPECT_EQ(node.TriggerHigh(1), c.stored);
            EXPECT_EQ(node.TriggerLow(1), shownLow);
        }
    }
}

TEST_F(AnaloguePage, TypeFlipsAloneRewriteNoThreshold)
{
    // A spin control holds no value beyond its range (GTK moves it into a
    // narrower one at once), so only what the user types may change a
    // word; a word beyond the type's range is cut where it is read.
    enum Act { kToVoltage, kToCurrent, kTypeHigh, kTypeLow };
    struct Step {
        Act act;
        // Used by the two typing acts only; the type changes carry 0 as a filler.
        int typed;      // kTypeHigh, kTypeLow
        int high, low;  // shown afterwards
    };
    struct Case {
        const char* what;
        uint16_t params;  // bit 12: Ch 1 is Voltage
        ChannelTriggers stored;
        std::vector<Step> steps;
        // What the save must store: the words behind the controls, cut to the range of the type
        // chosen last. After Voltage, Current, Voltage they are 30000 and 25000 again, although
        // both controls stood at 20000 in between.
        ChannelTriggers saved;
    } cases[] = {
        {"Voltage, Current, Voltage", 0x1004, {30000, 25000},
         {{kToCurrent, 0, 20000, 20000}, {kToVoltage, 0, 30000, 25000}}, {30000, 25000}},
        {"Current, Voltage, Current", 0x0004, {30000, 25000},
         {{kToVoltage, 0, 30000, 25000}, {kToCurrent, 0, 20000, 20000}}, {20000, 20000}},
        {"Current, Voltage", 0x0004, {30000, 25000}, {{kToVoltage, 0, 30000, 25000}}, {30000, 25000}},
        {"Voltage at the top, flipped twice", 0x1004, {44000, 20001},
         {{kToCurrent, 0, 20000, 20000},
          {kToVoltage, 0, 44000, 20001},
          {kToCurrent, 0, 20000, 20000},
          {kToVoltage, 0, 44000, 20001}},
         {44000, 20001}},
        {"High typed under Current", 0x1004, {30000, 25000},
         {{kToCurrent, 0, 20000, 20000}, {kTypeHigh, 15000, 15000, 20000}, {kToVoltage, 0, 15000, 25000}},
         {15000, 25000}},
        {"Low typed under Voltage, then Current and back", 0x0004, {30000, 25000},
         {{kToVoltage, 0, 30000, 25000},
          {kTypeLow, 40000, 30000, 40000},
          {kToCurrent, 0, 20000, 20000},
          {kToVoltage, 0, 30000, 40000}},
         {30000, 40000}},
        {"High typed under Voltage, kept by Current", 0x1004, {30000, 25000},
         {{kTypeHigh, 35000, 35000, 25000}, {kToCurrent, 0, 20000, 20000}}, {20000, 20000}},
    };
    // In the row where High is typed under Current, the typed 15000 replaces the 30000 behind
    // High, while Low was never typed and keeps 25000 behind its displayed 20000. Going back to
    // Voltage therefore shows 15000 and 25000.
    for (const Case& c : cases) {
        // Every row runs twice, since the words leave the controls by two routes: straight into
        // the save, or through a channel switch first.
        for (bool viaChannelChange : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (viaChannelChange ? ", Ch 2 and back" : ""));
            Page page;
            // Channel 2 is Current in every row, as bit 13 is never set. The trip there narrows
            // both controls to 20000, which must not harm a channel 1 that holds 30000 on Voltage.
            NodeRecord node = Analogue(c.params, {{c.stored.high, c.stored.low}, {1, 2}});
            page->LoadFromNode(node);
            int step = 0;
            for (const Step& s : c.steps) {
                if (s.act == kToVoltage || s.act == kToCurrent)
                    Choose(page->ChoiceType, s.act == kToVoltage ? kTypeVoltage : kTypeCurrent);
                else
                    SpinTo(s.act == kTypeHigh ? page->SpinCtrlHigh : page->SpinCtrlLow, s.typed);
                EXPECT_EQ(page->SpinCtrlHigh->GetValue(), s.high) << "step " << step;
                EXPECT_EQ(page->SpinCtrlLow->GetValue(), s.low) << "step " << step;
                ++step;
            }
            const int type = page->ChoiceType->GetSelection();
            if (viaChannelChange) {
                Choose(page->ChoiceChannel, 1);
                Choose(page->ChoiceChannel, 0);
                EXPECT_EQ(page->ChoiceType->GetSelection(), type);
                // After the round trip the controls already show what the save will store, so the
                // cut to the final type's range happens when the channel is left or shown, not at
                // the save alone.
                EXPECT_EQ(page->SpinCtrlHigh->GetValue(), c.saved.high);
                EXPECT_EQ(page->SpinCtrlLow->GetValue(), c.saved.low);
            }
            page->SaveToNode(node);
            EXPECT_EQ(node.TriggerHigh(0), c.saved.high);
            EXPECT_EQ(node.TriggerLow(0), c.saved.low);
            EXPECT_EQ(Bit(node, 12), type == kTypeVoltage);
        }
    }
}

// Disabling the controls is a matter of display: their values remain the page's values and are
// stored in Readings mode too, so a change of mode loses no thresholds.
TEST_F(AnaloguePage, ReadingsDisablesTheChannelControlsYetSavingStoresThem)
{
    Page page;
    NodeRecord node = Analogue(0x1004, {{100, 200}});
    page->LoadFromNode(node);
    Tick(page->CheckBoxActiveLow, true);
    SpinTo(page->SpinCtrlHigh, 1234);
    SpinTo(page->SpinCtrlLow, 99);
    Choose(page->ChoiceType, kTypeCurrent);
    Choose(page->ChoiceNoData, 2);

    Choose(page->ChoiceMode, kModeReadings);
    for (wxWindow* control : ChannelControls(page.panel))
        EXPECT_FALSE(control->IsEnabled()) << control->GetName();
    // The other children, among them the Mode list, have to stay enabled; with that list disabled
    // the user couldn't get back to Triggers.
    for (wxWindow* child : page->Panel1->GetChildren()) {
        bool channelControl = false;
        for (wxWindow* control : ChannelControls(page.panel))
            channelControl = channelControl || control == child;
        if (!channelControl) {
            EXPECT_TRUE(child->IsEnabled()) << child->GetName();
        }
    }

    const NodeRecord before = node;
    page->SaveToNode(node);
    // Both bytes of protocolParams are listed this time: mode, active low and no-data change the
    // lower one, and the switch to Current clears bit 12 in the upper one. Channels 2 to 4 were
    // not shown and keep their words.
    ExpectSameBytesBut(node, before, {1, 2, 66, 67, 68, 69});
    EXPECT_FALSE(Bit(node, 2));
    EXPECT_TRUE(Bit(node, 7));
    EXPECT_FALSE(Bit(node, 12));
    EXPECT_EQ(node.TriggerHigh(0), 1234);
    EXPECT_EQ(node.TriggerLow(0), 99);
    EXPECT_EQ(node.ProtocolParams() & 3, 2);

    // Going back to Triggers after the save has to enable the five controls again without a new
    // load.
    Choose(page->ChoiceMode, kModeTriggers);
    for (wxWindow* control : ChannelControls(page.panel))
        EXPECT_TRUE(control->IsEnabled()) << control->GetName();
}

TEST_F(AnaloguePage, LowTakesHighsMaximumOnceATypeIsShown)
{
    {
        Page page;
        // 44000 is within High's range but beyond Low's starting one, so the control holds 40000.
        SpinTo(page->SpinCtrlLow, 44000);
        EXPECT_EQ(page->SpinCtrlLow->GetValue(), 40000) << "before any type is shown";
    }
    struct Case {
        const char* what;
        // Takes the page and the record by reference so that captureless lambdas can serve as
        // plain function pointers. The steps that need no record leave the second parameter
        // unnamed.
        void (*step)(Page& page, NodeRecord& node);
        int maximum;
    } cases[] = {
        {"load", [](Page& page, NodeRecord& node) { page->LoadFromNode(node); }, 44000},
        {"type change to Current", [](Page& page, NodeRecord&) { Choose(page->ChoiceType, kTypeCurrent); }, 20000},
        {"type change to Voltage", [](Page& page, NodeRecord&) { Choose(page->ChoiceType, kTypeVoltage); }, 44000},
        {"channel change after keeping a record of another protocol",
         [](Page& page, NodeRecord& node) {
             // Turns the record into one of another protocol, whose load shows no type. Low must
             // still stop at 40000 after it, and only the channel change widens the range.
             node.bytes[at::protocol] = PROTOCOL_NULL;
             page->LoadFromNode(node);
             EXPECT_EQ(page->SpinCtrlLow->GetMax(), 40000);
             Choose(page->ChoiceChannel, 1);
         },
         44000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page page;
        // Bits 12 and 13 make channels 1 and 2 Voltage, so both the load and the switch to Ch 2
        // lead to 44000.
        NodeRecord node = Analogue(0x3004);
        c.step(page, node);
        EXPECT_EQ(page->SpinCtrlHigh->GetMax(), c.maximum);
        EXPECT_EQ(page->SpinCtrlLow->GetMax(), c.maximum);
        // Typing the maximum itself shows that Low accepts the bound it reports.
        SpinTo(page->SpinCtrlLow, c.maximum);
        EXPECT_EQ(page->SpinCtrlLow->GetValue(), c.maximum);
    }
}

// The page inside the real node editor, run by the holder as the main
// window runs it.
class AnalogueInEditor : public AnaloguePage {
protected:
    // GTK reports a notebook page's position relative to the notebook's
    // parent, so the page is placed in screen coordinates.
    static void ExpectWholeInTheEditor(EditNodeDialog* dialog, wxWindow* page)
    {
        frame_test::Settle();
        panel_test::ExpectWholeAndUsable(page, "in the editor");
        const wxSize best = page->GetBestSize(), size = page->GetSize();
        // A page smaller than its best size would have controls squeezed or cut even while it lies
        // wholly inside the notebook.
        EXPECT_GE(size.x, best.x);
        EXPECT_GE(size.y, best.y);
        const wxRect notebook(dialog->Notebook->ClientToScreen(wxPoint(0, 0)), dialog->Notebook->GetClientSize());
        EXPECT_TRUE(notebook.Contains(page->GetScreenRect())) << "the page is cut by the notebook";
        // GetRect is relative to the notebook's parent, so the panel's area is taken from the
        // origin here and no screen coordinates are needed.
        EXPECT_TRUE(wxRect(wxPoint(0, 0), dialog->Panel1->GetClientSize()).Contains(dialog->Notebook->GetRect()));
    }

    // Has to be called again after each change of protocol, because the pointer it gave before
    // belongs to a page that has been replaced. The cast yields null when the page is of another
    // kind, and since the checks here don't stop the test, callers assert on the result.
    static EditProtocolAnalogueMaster* PageOf(EditNodeDialog* dialog)
    {
        EXPECT_EQ(dialog->protocolIndex, kAnalogueIndex);
        EXPECT_EQ(dialog->Notebook->GetPage(0), dialog->protocolPanels[kAnalogueIndex]);
        return dynamic_cast<EditProtocolAnalogueMaster*>(dialog->protocolPanels[kAnalogueIndex]);
    }
};

TEST_F(AnalogueInEditor, ARebuiltPageStartsFromTheRecordAndOkStoresTheLastOne)
{
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        ConfigData data;
        data.image.nodeCount = 1;
        data.image.nodes[0] = Analogue(0x3004, {{100, 200}, {300, 400}, {500, 600}, {700, 800}});
        // The pattern would otherwise leave an arbitrary slave count in this byte.
        data.image.nodes[0].bytes[at::slaveCount] = 0;
        data.modified = false;
        // A copy of the whole image, so that Cancel can be shown to leave every byte of it alone,
        // not just those of the edited node.
        const std::vector<uint8_t> image(data.image.Bytes(), data.image.Bytes() + ConfigImage::kSize);
        // The checks on the dialog live in the handler, which runs only if the dialog opens.
        // Without this flag a dialog that never appeared would skip them unnoticed.
        bool ran = false;
        // Registered before EditNode is called further down, because that call doesn't return
        // until the dialog has been closed by the click at the end of this handler.
        WhenModal<EditNodeDialog>([&](EditNodeDialog* dialog) {
            ran = true;
            EditProtocolAnalogueMaster* page = PageOf(dialog);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(dialog->Notebook->GetPageText(0), "Analogue Master");
            ExpectWholeInTheEditor(dialog, page);
            ExpectShown(page, Shown{kTypeVoltage, "mV", 44000, 100, 200}, "opened");
            // These edits, to High of channel 1 and the type of channel 2, must be gone after the
            // rebuild; the values checked then are the record's 100 and 200, and Ch 2 on Voltage
            // again.
            SpinTo(page->SpinCtrlHigh, 9999);
            Choose(page->ChoiceChannel, 1);
            Choose(page->ChoiceType, kTypeCurrent);
            Choose(page->ChoiceChannel, 0);

            // A replaced page is dropped with its edits.
            Choose(dialog->ChoiceProtocol, kNullIndex);
            Choose(dialog->ChoiceProtocol, kAnalogueIndex);
            // The old pointer refers to the replaced page and must not be used from here on.
            page = PageOf(dialog);
            ASSERT_NE(page, nullptr);
            ExpectShown(page, Shown{kTypeVoltage, "mV", 44000, 100, 200}, "Ch 1 rebuilt");
            Choose(page->ChoiceChannel, 1);
            ExpectShown(page, Shown{kTypeVoltage, "mV", 44000, 300, 400}, "Ch 2 rebuilt");

            Choose(page->ChoiceChannel, 0);
            SpinTo(page->SpinCtrlHigh, 1111);
            SpinTo(page->SpinCtrlLow, 222);
            Choose(page->ChoiceChannel, 1);
            SpinTo(page->SpinCtrlHigh, 3333);
            Choose(page->ChoiceType, kTypeCurrent);
            Choose(page->ChoiceChannel, 2);
            // Bit 14 of 0x3004 is clear, so channel 3 is Current. It is the channel on show when
            // OK is clicked, while the edits to channels 1 and 2 are held by the page.
            ExpectShown(page, Shown{kTypeCurrent, "uA", 20000, 500, 600}, "Ch 3");
            Click(accept ? dialog->ButtonOK : dialog->ButtonCancel);
        });
        EXPECT_EQ(data.EditNode(nullptr, 0, 0), accept);
        EXPECT_TRUE(ran);
        EXPECT_EQ(data.modified, accept);
        if (!accept) {
            EXPECT_EQ(std::vector<uint8_t>(data.image.Bytes(), data.image.Bytes() + ConfigImage::kSize), image);
            continue;
        }
        const NodeRecord& node = data.image.nodes[0];
        EXPECT_EQ(node.Protocol(), PROTOCOL_ANALOGUE_MASTER);
        // 0x3004 without bit 13: channel 2 was turned to Current on the last page, and the other
        // flags are as loaded.
        EXPECT_EQ(node.ProtocolParams(), 0x1004);
        // Low of channel 2 was not typed and stays 400. Channel 3 was shown but not edited, and
        // channel 4 never shown, so both keep the words they were loaded with.
        const std::pair<uint16_t, uint16_t> words[] = {{1111, 222}, {3333, 400}, {500, 600}, {700, 800}};
        for (int c = 0; c < kAnalogueChannels; ++c) {
            EXPECT_EQ(node.TriggerHigh(c), words[c].first) << c;
            EXPECT_EQ(node.TriggerLow(c), words[c].second) << c;
        }
    }
}

TEST_F(AnalogueInEditor, AnotherProtocolComesBackFromTheAnaloguePageWithEveryByte)
{
    // What OK stores for a node left on its own protocol, with and without
    // a look at the Analogue page in between, channel changes and all.
    struct Case {
        uint8_t protocol;
        uint16_t params;
    } cases[] = {
        {PROTOCOL_S2_MASTER, 0x0000},
        {PROTOCOL_S2_MASTER, 0xC000},
        {PROTOCOL_HOST_SLAVE, 0x0000},
        {PROTOCOL_HOST_SLAVE, 0xA12A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "protocol " << int(c.protocol) << " params " << c.params);
        // The record is rebuilt for each case and both runs copy it, so the detour is the only
        // difference between them.
        NodeRecord node = Patterned(c.protocol, PORT_TCP_SERVER);
        node.SetWord(at::protocolParams, c.params);
        node.bytes[at::slaveCount] = 0;
        // Indexed by the bool of the loop below: 0 holds the result without the detour, 1 the one
        // with it.
        std::vector<uint8_t> stored[2];
        for (bool detour : {false, true}) {
            NodeRecord edited = node;
            EXPECT_TRUE(panel_test::RunEditor(edited, [&](EditNodeDialog* dialog) {
                if (detour) {
                    Choose(dialog->ChoiceProtocol, kAnalogueIndex);
                    EditProtocolAnalogueMaster* page = PageOf(dialog);
                    ASSERT_NE(page, nullptr);
                    // Edits two channels and one type on the Analogue page, so that there is
                    // something to leak into the record if the page is dropped wrongly when the
                    // protocol changes back.
                    Choose(page->ChoiceChannel, 1);
                    SpinTo(page->SpinCtrlHigh, 1234);
                    Choose(page->ChoiceType, kTypeCurrent);
                    Choose(page->ChoiceChannel, 3);
                    SpinTo(page->SpinCtrlLow, 4321);
                    Choose(page->ChoiceChannel, 0);
                    // Back to the node's own protocol before OK, so the Analogue page is no longer
                    // the one that gets saved.
                    Choose(dialog->ChoiceProtocol, c.protocol - 1);
                }
                Click(dialog->ButtonOK);
            }));
            stored[detour] = Bytes(edited);
            // The bytes the Analogue page would write.
            for (size_t offset : {size_t(0), size_t(1), size_t(2)})
                EXPECT_EQ(int(edited.bytes[offset]), int(node.bytes[offset])) << "byte " << offset;
            // The threshold words are compared with the original record for all four channels,
            // including those the detour edited to 1234 and 4321.
            for (int channel = 0; channel < kAnalogueChannels; ++channel) {
                EXPECT_EQ(edited.TriggerHigh(channel), node.TriggerHigh(channel)) << channel;
                EXPECT_EQ(edited.TriggerLow(channel), node.TriggerLow(channel)) << channel;
            }
        }
        // The two results are compared with each other and not with the original, so a byte that
        // the protocol's own page rewrites on OK doesn't count as a trace of the detour.
        EXPECT_EQ(stored[true], stored[false]);
    }
}
