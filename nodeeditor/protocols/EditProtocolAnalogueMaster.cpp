/*
 * Edits an Analogue Master node, with one set of type and trigger controls serving four channels.
 * LoadFromNode copies the record's channels into the page; the handlers move values between that
 * copy and the controls as the channel or type changes, and SaveToNode writes back the channels
 * that were shown. currentChannel says which channel the controls stand for, and shownTriggers
 * holds the spin values as last displayed, so that user edits can be told from values the range
 * cut. Edits must be taken before a range changes, and a range set before words are shown.
 */
#include "nodeeditor/protocols/EditProtocolAnalogueMaster.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/PanelItems.h"
#include "nodeeditor/protocols/AnalogueRules.h"
#include "ui/Controls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>

// The identifiers are drawn once during static initialisation and shared by every instance of the
// page; Connect matches events by them.
const long EditProtocolAnalogueMaster::ID_STATICTEXT1 = wxNewId();
const long EditProtocolAnalogueMaster::ID_CHOICEMODE = wxNewId();
const long EditProtocolAnalogueMaster::ID_CHECKBOXACTIVELOW = wxNewId();
const long EditProtocolAnalogueMaster::ID_STATICTEXT5 = wxNewId();
const long EditProtocolAnalogueMaster::ID_CHOICECHANNEL = wxNewId();
const long EditProtocolAnalogueMaster::ID_STATICTEXT2 = wxNewId();
const long EditProtocolAnalogueMaster::ID_STATICTEXT3 = wxNewId();
const long EditProtocolAnalogueMaster::ID_CHOICETYPE = wxNewId();
const long EditProtocolAnalogueMaster::ID_STATICTEXT4 = wxNewId();
const long EditProtocolAnalogueMaster::ID_SPINCTRLHIGH = wxNewId();
const long EditProtocolAnalogueMaster::ID_STATICTEXTTRIGGERHIGHUNIT = wxNewId();
const long EditProtocolAnalogueMaster::ID_STATICTEXT6 = wxNewId();
const long EditProtocolAnalogueMaster::ID_SPINCTRLLOW = wxNewId();
const long EditProtocolAnalogueMaster::ID_STATICTEXTTRIGGERLOWUNIT = wxNewId();
const long EditProtocolAnalogueMaster::ID_CHOICENODATA = wxNewId();
const long EditProtocolAnalogueMaster::ID_PANEL1 = wxNewId();

// The table stays empty because the constructor connects the handlers at run time.
wxBEGIN_EVENT_TABLE(EditProtocolAnalogueMaster, wxPanel)
wxEND_EVENT_TABLE()

namespace {

constexpr int kCentre = wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
constexpr int kLeft = wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL;

// These values also initialise shownTriggers, so the baseline agrees with the spin controls before
// any record is loaded.
constexpr int kHighStart = 20000;
constexpr int kLowStart = 5000;
// Low starts with a narrower range than High; the first type shown gives
// both the same.
constexpr int kLowStartMaximum = 40000;

// A value the user left outside the range counts as the nearer end of it,
// on every toolkit.
uint16_t SpinReading(const wxSpinCtrl* spin)
{
    // The ranges set on this page lie within 0..44000, so the clamped value fits 16 bits.
    return static_cast<uint16_t>(std::clamp(spin->GetValue(), spin->GetMin(), spin->GetMax()));
}

}  // namespace

// Position and size are accepted but unused; the sizers lay the page out. currentChannel starts at
// 0 to match the first item selected in the channel list.
EditProtocolAnalogueMaster::EditProtocolAnalogueMaster(wxWindow* parent, wxWindowID id, const wxPoint&,
                                                       const wxSize&)
    : currentChannel(0),
      shownTriggers{kHighStart, kLowStart}
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {0}, {0});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(4, 1, {0}, {0, 1, 2, 3});

    wxStaticBoxSizer* inputsBox = new wxStaticBoxSizer(wxHORIZONTAL, Panel1, _("Inputs"));
    wxFlexGridSizer* inputsGrid = NewFlexGrid(1, 3, {0, 1}, {0});
    StaticText1 = NewLabel(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", _("Mode"));
    inputsGrid->Add(StaticText1, 1, wxALL | kCentre, 5);
    ChoiceMode = NewChoice(Panel1, ID_CHOICEMODE, "ID_CHOICEMODE", kAnalogueModeItems, kModeTriggers);
    inputsGrid->Add(ChoiceMode, 1, wxALL | kLeft, 5);
    CheckBoxActiveLow = NewCheckBox(Panel1, ID_CHECKBOXACTIVELOW, "ID_CHECKBOXACTIVELOW", _("Active low"));
    inputsGrid->Add(CheckBoxActiveLow, 1, wxALL | kCentre, 5);
    inputsBox->Add(inputsGrid, 1, wxALL | wxEXPAND, 1);
    innerSizer->Add(inputsBox, 1, wxALL | wxEXPAND, 1);

    wxStaticBoxSizer* triggersBox = new wxStaticBoxSizer(wxHORIZONTAL, Panel1, _("Triggers"));
    wxFlexGridSizer* triggersGrid = NewFlexGrid(4, 2, {0, 1}, {0, 1, 2, 3});
    StaticText5 = NewLabel(Panel1, ID_STATICTEXT5, "ID_STATICTEXT5", _("Channel"));
    triggersGrid->Add(StaticText5, 1, wxALL | kCentre, 5);
    ChoiceChannel = NewChoice(Panel1, ID_CHOICECHANNEL, "ID_CHOICECHANNEL", kAnalogueChannelItems, 0);
    triggersGrid->Add(ChoiceChannel, 1, wxALL | kLeft, 5);
    StaticText2 = NewLabel(Panel1, ID_STATICTEXT2, "ID_STATICTEXT2", _("Type"));
    triggersGrid->Add(StaticText2, 1, wxALL | kCentre, 1);
    StaticText3 = NewLabel(Panel1, ID_STATICTEXT3, "ID_STATICTEXT3", _("Trigger"));
    triggersGrid->Add(StaticText3, 1, wxALL | kCentre, 1);
    ChoiceType = NewChoice(Panel1, ID_CHOICETYPE, "ID_CHOICETYPE", kAnalogueTypeItems, kTypeVoltage);
    triggersGrid->Add(ChoiceType, 1, wxALL | kLeft, 1);

    // The unit is an untranslated table text, so it passes through wxGetTranslation when a label
    // is made, here and in ShowTypeRange.
    const ThresholdRange voltage = ThresholdRangeOfTypeItem(kTypeVoltage);
    wxFlexGridSizer* levelsGrid = NewFlexGrid(2, 3, {0, 1, 2}, {0, 1});
    StaticText4 = NewLabel(Panel1, ID_STATICTEXT4, "ID_STATICTEXT4", _("High"));
    levelsGrid->Add(StaticText4, 1, wxALL | kCentre, 1);
    SpinCtrlHigh = NewSpin(Panel1, ID_SPINCTRLHIGH, "ID_SPINCTRLHIGH", 0, voltage.maximum, kHighStart);
    levelsGrid->Add(SpinCtrlHigh, 1, wxALL | kCentre, 1);
    StaticTextTriggerHighUnit = NewLabel(Panel1, ID_STATICTEXTTRIGGERHIGHUNIT, "ID_STATICTEXTTRIGGERHIGHUNIT",
                                         wxGetTranslation(voltage.unit));
    levelsGrid->Add(StaticTextTriggerHighUnit, 1, wxALL | kCentre, 1);
    StaticText6 = NewLabel(Panel1, ID_STATICTEXT6, "ID_STATICTEXT6", _("Low"));
    levelsGrid->Add(StaticText6, 1, wxALL | kCentre, 1);
    SpinCtrlLow = NewSpin(Panel1, ID_SPINCTRLLOW, "ID_SPINCTRLLOW", 0, kLowStartMaximum, kLowStart);
    levelsGrid->Add(SpinCtrlLow, 1, wxALL | kCentre, 1);
    StaticTextTriggerLowUnit = NewLabel(Panel1, ID_STATICTEXTTRIGGERLOWUNIT, "ID_STATICTEXTTRIGGERLOWUNIT",
                                        wxGetTranslation(voltage.unit));
    levelsGrid->Add(StaticTextTriggerLowUnit, 1, wxALL | kCentre, 1);
    triggersGrid->Add(levelsGrid, 1, wxALL | wxEXPAND, 1);
    triggersBox->Add(triggersGrid, 1, wxALL | wxEXPAND, 1);
    innerSizer->Add(triggersBox, 1, wxALL | wxEXPAND, 1);

    ChoiceNoData = NewChoice(Panel1, ID_CHOICENODATA, "ID_CHOICENODATA", kNoDataItems, 0);
    innerSizer->Add(ChoiceNoData, 1, wxALL | kCentre, 5);

    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).Expand().Border(wxALL, 5));

    // Connected once all controls exist, since the handlers use several of them without checking
    // for null.
    Connect(ID_CHOICEMODE, wxEVT_CHOICE, wxCommandEventHandler(EditProtocolAnalogueMaster::OnChoiceModeSelect));
    Connect(ID_CHOICECHANNEL, wxEVT_CHOICE,
            wxCommandEventHandler(EditProtocolAnalogueMaster::OnChoiceChannelSelect));
    Connect(ID_CHOICETYPE, wxEVT_CHOICE, wxCommandEventHandler(EditProtocolAnalogueMaster::OnChoiceTypeSelect));
}

EditProtocolAnalogueMaster::~EditProtocolAnalogueMaster() = default;

// A record of this protocol replaces the page's channel copy, which discards unsaved edits and
// clears the shown marks. The channel selected in the list stays selected, so the user sees the
// same channel of the new record.
bool EditProtocolAnalogueMaster::LoadFromNode(NodeRecord& node)
{
    if (node.Protocol() != PROTOCOL_ANALOGUE_MASTER) {
        // The controls keep what they show; a channel change shows the
        // record's other channels.
        TakeChannelsOf(node);
        return true;
    }
    const AnalogueSettings settings = AnalogueSettingsOf(node);
    SelectStoredIndex(ChoiceMode, settings.modeItem);
    CheckBoxActiveLow->SetValue(settings.activeLow);
    SelectStoredIndex(ChoiceNoData, settings.noData);
    // Comes before the Show calls, which read the channel that currentChannel names.
    TakeChosenChannel();
    channels = AnalogueChannelsOf(node);
    wxCommandEvent none;
    // Selecting an item from code raises no choice event, so the handler is called directly to
    // enable or disable the trigger controls for the loaded mode.
    OnChoiceModeSelect(none);
    // The type sets the spin range and so goes before the triggers; a voltage word of 30000 would
    // be cut to 20000 under a range left from a Current channel.
    ShowChannelType();
    ShowChannelTriggers();
    return true;
}

// Writes the page into the record whether or not one was loaded before. Disabled trigger controls
// are saved too, so choosing Readings does not erase the channel's thresholds.
bool EditProtocolAnalogueMaster::SaveToNode(NodeRecord& node)
{
    node.SetProtocol(PROTOCOL_ANALOGUE_MASTER);
    // Without an earlier load, the other channels come from the record being saved and the
    // displayed one from the controls.
    if (!channels)
        TakeChannelsOf(node);
    // Both calls mark the current channel as shown, so it is written even if the user never
    // touched it.
    StoreChannelTriggers();
    StoreChannelType();
    node = WithShownChannels(node, *channels);
    const AnalogueSettings settings{ChoiceMode->GetSelection(), CheckBoxActiveLow->GetValue(),
                                    ChoiceNoData->GetSelection()};
    // This changes only bits 0..2 and 7 of protocolParams, so the type bits just written stay.
    node = WithAnalogueSettings(node, settings);
    return true;
}

// Brings the current channel's words up to date and limits them to its type's range. This is where
// an untouched word beyond the range is finally cut: 60000 on a Voltage channel becomes 44000.
void EditProtocolAnalogueMaster::StoreChannelTriggers()
{
    if (!channels)
        return;
    TakeSpinEdits();
    AnalogueChannel& channel = ChannelShown();
    // The limit follows the Type list rather than channel.typeItem, which still holds the old type
    // until StoreChannelType runs.
    channel.triggers = TriggersWithinRange(channel.triggers, ChoiceType->GetSelection());
    channel.shown = true;
}

void EditProtocolAnalogueMaster::StoreChannelType()
{
    if (!channels)
        return;
    AnalogueChannel& channel = ChannelShown();
    channel.typeItem = ChoiceType->GetSelection();
    channel.shown = true;
}

void EditProtocolAnalogueMaster::ShowChannelTriggers()
{
    if (!channels)
        return;
    const ChannelTriggers& triggers = ChannelShown().triggers;
    ShowInSpin(SpinCtrlHigh, triggers.high);
    ShowInSpin(SpinCtrlLow, triggers.low);
    // The baseline is read back from the controls rather than copied from the words. If 60000
    // appears as 44000, comparing with 44000 shows that nothing was edited, and the full word is
    // kept.
    shownTriggers = SpinReadings();
}

void EditProtocolAnalogueMaster::ShowChannelType()
{
    if (!channels)
        return;
    // The selection must be in place first, because ShowTypeRange takes the type from the list.
    SelectStoredIndex(ChoiceType, ChannelShown().typeItem);
    ShowTypeRange();
}

void EditProtocolAnalogueMaster::OnChoiceTypeSelect(wxCommandEvent&)
{
    // A spin control moves its value into a narrower range the moment the
    // range is set (GTK does), so the words live on in channels and are
    // shown again under the new range: flipping the type away and back
    // gives back what was there.
    TakeSpinEdits();
    // Edits have to be in channels by now, as the new range may cut the spins. A Voltage word of
    // 30000 appears as 20000 under Current, yet returns as 30000 on switching back, provided no
    // save or channel change came between. The channel's typeItem is left for StoreChannelType to
    // update.
    ShowTypeRange();
    ShowChannelTriggers();
}

void EditProtocolAnalogueMaster::OnChoiceModeSelect(wxCommandEvent&)
{
    // Readings leave the triggers unused; the no-data action still counts.
    const bool triggers = ChoiceMode->GetSelection() != kModeReadings;
    // LoadFromNode also calls this with an empty event, so the state comes from the list and not
    // from the event.
    CheckBoxActiveLow->Enable(triggers);
    ChoiceChannel->Enable(triggers);
    ChoiceType->Enable(triggers);
    SpinCtrlHigh->Enable(triggers);
    SpinCtrlLow->Enable(triggers);
}

void EditProtocolAnalogueMaster::OnChoiceChannelSelect(wxCommandEvent&)
{
    // Before any record the page has no other channel to show.
    if (!channels)
        return;
    // The list already names the new channel while currentChannel still names the old one. Going
    // from Ch 1 to Ch 3, the controls' values must go to channel 0 before currentChannel becomes
    // 2, or they would overwrite the channel about to be shown.
    StoreChannelTriggers();
    StoreChannelType();
    TakeChosenChannel();
    // The new channel's range stands before its words are shown: a spin
    // control holds no value beyond its range, so under the previous
    // channel's narrower range it would show a word cut.
    ShowChannelType();
    ShowChannelTriggers();
}

void EditProtocolAnalogueMaster::TakeChosenChannel()
{
    const int chosen = ChoiceChannel->GetSelection();
    // An empty selection leaves currentChannel as it was, which keeps it within 0..3 for
    // ChannelShown.
    if (IsAnalogueChannel(chosen))
        currentChannel = chosen;
}

// Fills channels from the record, then lays the control values over the current channel, so the
// copy agrees with what the user sees. No channel is marked as shown here; the Store methods do
// that.
void EditProtocolAnalogueMaster::TakeChannelsOf(const NodeRecord& node)
{
    channels = AnalogueChannelsOf(node);
    // With a fresh baseline, the values taken here no longer count as edits, and only later
    // changes do.
    shownTriggers = SpinReadings();
    AnalogueChannel& shown = ChannelShown();
    shown.typeItem = ChoiceType->GetSelection();
    shown.triggers = shownTriggers;
}

void EditProtocolAnalogueMaster::TakeSpinEdits()
{
    if (!channels)
        return;
    ChannelTriggers& kept = ChannelShown().triggers;
    // The baseline is not moved, so a repeated call gives the same result until the words are
    // shown again.
    kept = TriggersAfterEdits(kept, shownTriggers, SpinReadings());
}

void EditProtocolAnalogueMaster::ShowTypeRange()
{
    const ThresholdRange range = ThresholdRangeOfTypeItem(ChoiceType->GetSelection());
    StaticTextTriggerHighUnit->SetLabel(wxGetTranslation(range.unit));
    StaticTextTriggerLowUnit->SetLabel(wxGetTranslation(range.unit));
    // Setting a range can change the spin's value, so callers must already have saved or replaced
    // the words it stands for.
    SpinCtrlHigh->SetRange(0, range.maximum);
    SpinCtrlLow->SetRange(0, range.maximum);
    // The unit labels differ in width; keep them centred in their cells.
    Panel1->Layout();
}

AnalogueChannel& EditProtocolAnalogueMaster::ChannelShown()
{
    // Needs channels to be filled; callers either check that or have just filled it. The reference
    // points into the page's own copy, so changes through it reach the record only on save.
    return (*channels)[static_cast<size_t>(currentChannel)];
}

ChannelTriggers EditProtocolAnalogueMaster::SpinReadings() const
{
    return ChannelTriggers{SpinReading(SpinCtrlHigh), SpinReading(SpinCtrlLow)};
}
