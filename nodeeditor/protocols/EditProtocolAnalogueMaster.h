#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLANALOGUEMASTER_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLANALOGUEMASTER_H

#include "config/ConfigImage.h"
#include "nodeeditor/protocols/AnalogueRules.h"

#include <wx/panel.h>

#include <optional>

class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxSpinCtrl;
class wxStaticText;

// The Analogue Master protocol page: the mode, active low and no-data
// action of the node, and the type and trigger thresholds of one of its
// four input channels at a time.  The page holds all four channels itself
// from loading to saving, as every page keeps its edits to itself: a page
// left for another protocol leaves the record as it was.
class EditProtocolAnalogueMaster : public wxPanel {
public:
    EditProtocolAnalogueMaster(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolAnalogueMaster();

    static const long ID_STATICTEXT1;
    static const long ID_CHOICEMODE;
    static const long ID_CHECKBOXACTIVELOW;
    static const long ID_STATICTEXT5;
    static const long ID_CHOICECHANNEL;
    static const long ID_STATICTEXT2;
    static const long ID_STATICTEXT3;
    static const long ID_CHOICETYPE;
    static const long ID_STATICTEXT4;
    static const long ID_SPINCTRLHIGH;
    static const long ID_STATICTEXTTRIGGERHIGHUNIT;
    static const long ID_STATICTEXT6;
    static const long ID_SPINCTRLLOW;
    static const long ID_STATICTEXTTRIGGERLOWUNIT;
    static const long ID_CHOICENODATA;
    static const long ID_PANEL1;

    wxStaticText* StaticText1;
    wxChoice* ChoiceMode;
    wxCheckBox* CheckBoxActiveLow;
    wxStaticText* StaticText5;
    wxChoice* ChoiceChannel;
    wxStaticText* StaticText2;
    wxStaticText* StaticText3;
    wxChoice* ChoiceType;
    wxStaticText* StaticText4;
    wxSpinCtrl* SpinCtrlHigh;
    wxStaticText* StaticTextTriggerHighUnit;
    wxStaticText* StaticText6;
    wxSpinCtrl* SpinCtrlLow;
    wxStaticText* StaticTextTriggerLowUnit;
    wxChoice* ChoiceNoData;
    wxPanel* Panel1;

    // Every channel's type and words, taken from the record given to
    // LoadFromNode (or to SaveToNode, when no load came first) and written
    // into a record only by SaveToNode; none until then.
    std::optional<AnalogueChannels> channels;
    // The channel whose type and thresholds the controls show, 0..3.
    int currentChannel;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

    // Between the controls and channels, for the current channel;
    // StoreChannelTriggers cuts each word to the range of the type shown.
    void StoreChannelTriggers();
    void StoreChannelType();
    void ShowChannelTriggers();
    void ShowChannelType();

    void OnChoiceTypeSelect(wxCommandEvent& event);
    void OnChoiceModeSelect(wxCommandEvent& event);
    void OnChoiceChannelSelect(wxCommandEvent& event);

private:
    // currentChannel := the Channel choice's item, when it names a channel.
    void TakeChosenChannel();
    // channels := those of node, the current one as the controls show it.
    void TakeChannelsOf(const NodeRecord& node);
    // The current channel's words := the spin values the user changed.
    void TakeSpinEdits();
    // The units and the spin ranges of the type the Type choice shows.
    void ShowTypeRange();
    // The current channel in channels, which must hold the channels.
    AnalogueChannel& ChannelShown();
    ChannelTriggers SpinReadings() const;

    // What the spin controls held right after they were last given the
    // current channel's words; a value that differs was typed since.
    ChannelTriggers shownTriggers;

    wxDECLARE_EVENT_TABLE();
};

#endif
